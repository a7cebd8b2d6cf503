/* The active national-annex set stored with a position: the id entry of the
   position's annex file, written and found in its text (the file itself is
   read by the position's reader, TARV31_DATA::Annex_Datei_Lesen), and the
   choice of the active set by name. */
#include "annex/nad_activ.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "annex/nad_files.h"
#include "annex/nad_select.h"
#include "annex/nad_set.h"
#include "platform/kvxstdio.h"

// "Deutschland" when no set has been chosen yet (without the program filter).
static void activ_first_use(void)
{
    if (!ACTIV_NADNAME) {
        Load_NADNames();
        Prepare_Activ_NAD_Named(NAD_NAME_DEUTSCHLAND);
    }
}

void Write_Activ_NAD_ID(FILE *file)
{
    activ_first_use();
    if (!file)
        return;
    fprintf(file, "\n\nACTIV_NADNAME\n«%s»\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
}

// The reason of an id entry that names no set, with the line it concerns.
static const char *id_grund(const char *format, int zeile)
{
    static char grund[160];
    snprintf(grund, sizeof grund, format, zeile);
    return grund;
}

int NAD_ID_Zeile(const char *text, size_t at)
{
    int zeile = 1;
    for (size_t i = 0; i < at; ++i)
        zeile += text[i] == '\n';
    return zeile;
}

// The end of the line from at on without its white space: a stray CR of a
// Windows line end and blanks count as such.
static size_t id_inhalt_ende(const char *text, size_t at, size_t zeilenende)
{
    size_t e = zeilenende;
    while (e > at && (text[e - 1] == '\r' || text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    return e;
}

int NAD_ID_Lesen(const char *text, size_t n, char *name, size_t *ende, const char **grund)
{
    static const char KEY[] = "ACTIV_NADNAME";
    name[0] = '\0';
    *ende = 0;
    *grund = "";
    // What this program writes is text of code page 850, whole: an empty,
    // cut or binary file, or one that another editor saved as UTF-8, names
    // no set that could be trusted, whatever a search might still find in it.
    if (!text || n == 0) {
        *grund = "sie ist leer";
        return 0;
    }
    if (const char *null = (const char *)memchr(text, '\0', n)) {
        *grund = id_grund("Zeile %d enthält ein Nullbyte", NAD_ID_Zeile(text, (size_t)(null - text)));
        return 0;
    }
    if (n >= 3 && memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        *grund = "sie beginnt mit einer Byte-Order-Markierung (UTF-8), geschrieben wird sie in Codepage 850";
        return 0;
    }
    if (text[n - 1] != '\n') {
        *grund = id_grund("sie endet vorzeitig in Zeile %d", NAD_ID_Zeile(text, n - 1));
        return 0;
    }
    // The key line: the key alone, not a line that merely begins with it.
    size_t at = 0;
    for (;;) {
        if (at >= n) {
            *grund = "die Zeile ACTIV_NADNAME fehlt";
            return 0;
        }
        const size_t zeilenende = (size_t)((const char *)memchr(text + at, '\n', n - at) - text);
        const size_t e = id_inhalt_ende(text, at, zeilenende);
        const int gefunden = e - at == sizeof KEY - 1 && memcmp(text + at, KEY, sizeof KEY - 1) == 0;
        at = zeilenende + 1;
        if (gefunden)
            break;
    }
    const int zeile = NAD_ID_Zeile(text, at);
    if (at >= n) {
        *grund = id_grund("nach der Zeile ACTIV_NADNAME fehlt in Zeile %d der Name des Satzes", zeile);
        return 0;
    }
    // The name runs from its opening guillemet to the first closing one, as
    // the set list reads it from a set file.
    const char *schluss = (const char *)memchr(text + at, (unsigned char)'»', n - at);
    if ((unsigned char)text[at] != (unsigned char)'«' || !schluss) {
        *grund = id_grund("Zeile %d: der Name des Satzes steht nicht zwischen « und »", zeile);
        return 0;
    }
    const size_t laenge = (size_t)(schluss - (text + at + 1));
    if (laenge == 0) {
        *grund = id_grund("Zeile %d: der Name des Satzes zwischen « und » ist leer", zeile);
        return 0;
    }
    if (laenge > 99) {
        *grund = id_grund("Zeile %d: der Name des Satzes ist länger als 99 Zeichen", zeile);
        return 0;
    }
    const size_t hinter = (size_t)(schluss - text) + 1;
    const size_t zeilenende = (size_t)((const char *)memchr(text + hinter, '\n', n - hinter) - text);
    if (id_inhalt_ende(text, hinter, zeilenende) != hinter) {
        *grund = id_grund("Zeile %d: hinter dem Namen des Satzes steht noch Text", NAD_ID_Zeile(text, zeilenende));
        return 0;
    }
    memcpy(name, text + at + 1, laenge);
    name[laenge] = '\0';
    *ende = zeilenende + 1;
    return 1;
}

void Set_Activ_NADName(const char *name)
{
    Load_NADNames();
    if (!name || NAD_Alte_Kennung(name)) {
        Prepare_Activ_NAD_Named(NAD_NAME_DEUTSCHLAND);
        return;
    }
    // The name asked for is kept apart: it may be the active name's own
    // storage, which the preparation replaces.
    char *asked = (char *)malloc(strlen(name) + 1);
    if (!asked)
        return;
    strcpy(asked, name);
    Prepare_Activ_NAD_Named(asked);
    int missing = !ACTIV_NADNAME || strcmp(ACTIV_NADNAME, asked) != 0;
    if (missing && NAD_Missing_Warning(asked, ACTIV_NADNAME ? ACTIV_NADNAME : ""))
        NAD_Selection();
    free(asked);
}

int Waehle_Activ_NADName(const char *name, int warnen)
{
    // Reading the list anew frees its names, which name may be.
    char *asked = name ? strdup(name) : NULL;
    if (name && !asked)
        return 0;
    Load_NADNames();
    // The two built-in sets have their own stand-ins, which tell that they
    // stand in.
    if (!asked || NAD_Alte_Kennung(asked) || strcmp(asked, NAD_NAME_STANDARD) == 0 ||
        strcmp(asked, NAD_NAME_DEUTSCHLAND) == 0) {
        if (warnen)
            Set_Activ_NADName(asked);
        else
            Prepare_Activ_NAD_Named(asked);
        free(asked);
        return 1;
    }
    const char *pfad = "", *grund = "";
    int gewaehlt = NAD_Satz_Pruefen(asked, &pfad, &grund);
    if (gewaehlt) {
        Prepare_Activ_NAD_Named(asked);
        gewaehlt = ACTIV_NADNAME && strcmp(ACTIV_NADNAME, asked) == 0;
        // Its file changed between the look and the load.
        if (!gewaehlt) {
            pfad = "";
            grund = Inquire_ActivNadErsetzt();
        }
    } else {
        // A set another would stand in for is no choice: whatever set is
        // active stays, prepared now should it not be yet, lest a later
        // inquiry's first preparation count as a choice.
        Inquire_ActivNadEC5Params();
    }
    if (!gewaehlt)
        Set_ActivNadWahlfehlerSatz(asked, pfad, grund);
    free(asked);
    return gewaehlt;
}

int Write_Activ_NAD_Params(const char *path_base)
{
    activ_first_use();
    if (!path_base)
        return 0;
    size_t n = strlen(path_base) + sizeof "_EC2.NAD";
    char *path = (char *)malloc(n);
    if (!path)
        return 0;
    snprintf(path, n, "%s_EC2.NAD", path_base);
    FILE *file = kvx_fopen(path, "w");
    free(path);
    if (!file)
        return 0;
    Write_NAD(file, &ACTIV_NAD_DATA);
    return fclose(file);
}

/* Edition switches, the version text of an installed program and the
 * designations of the standards that printouts put into their headings. */
#include "normen.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/ifile.h"
#include "platform/kvxstdio.h"

int DIN_7_01 = 1;
int ENV_1992_1_2 = 0;

void Set_DIN_7_01(int on)
{
    DIN_7_01 = on;
}

int Get_DIN_7_01(void)
{
    return DIN_7_01;
}

void Set_ENV_1992_1_2(int on)
{
    ENV_1992_1_2 = on;
}

int Get_ENV_1992_1_2(void)
{
    return ENV_1992_1_2;
}

static void zeilenende_weg(char *text)
{
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r'))
        text[--n] = 0;
}

static int ist_zeilenende(char c)
{
    return c == 0 || c == '\n' || c == '\r';
}

const char *Versionsnummer(const char *program)
{
    static char VERSION[VERSIONSNUMMER_LAENGE];
    const char *exec = getenv("EXEC");
    if (!exec)
        return NULL;
    char path[1024];
    snprintf(path, sizeof path, "%s\\%s\\VERSION", exec, program ? program : "");
    /* A version text is no reason to wait or to fill the memory. */
    FILE *f = IFILE_OeffneLesen(path, "r", NULL);
    if (!f)
        return NULL;

    char line[VERSIONSNUMMER_LAENGE];
    VERSION[0] = 0;
    if (fgets(line, sizeof line, f)) {
        /* The rest of an overlong first line is no further line. */
        if (!strchr(line, '\n')) {
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n')
                ;
        }
        zeilenende_weg(line);
        snprintf(VERSION, sizeof VERSION, "%s", line);
        /* Each "<" of a later line brings two characters that replace the
         * last two of the version text; the last one of the file wins. */
        while (fgets(line, sizeof line, f)) {
            for (char *p = strchr(line, '<'); p; p = strchr(p + 1, '<')) {
                size_t n = strlen(VERSION);
                if (n < 2 || ist_zeilenende(p[1]) || ist_zeilenende(p[2]))
                    continue;
                VERSION[n - 2] = p[1];
                VERSION[n - 1] = p[2];
            }
        }
    }
    fclose(f);
    return VERSION;
}

/* One designation: long and short form, edition date ("" none). */
typedef struct {
    const char *lang;
    const char *kurz;
    const char *datum;
} NormText;

static NormText norm_text(NORM_TYP code)
{
    const char *fb = DIN_7_01 ? "3.03" : "3.09";
    switch (code) {
    case 0: return {"DIN 1045", "DIN 1045", "7.88"};
    case 1: return {"DIN 1045-1", "DIN 1045-1", DIN_7_01 ? "7.01" : "8.08"};
    case 2: return {"DIN-Fachbericht 102", "DIN-Fb 102", fb};
    case 3: return {"ÖNORM B 4700", "ÖN B 4700", "6.01"};
    case 4: return {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11"};
    case 5: return {"DIN-Fachbericht 101", "DIN-Fb 101", fb};
    case 6: return {"DIN-Fachbericht 103", "DIN-Fb 103", fb};
    case 7: return {"DIN-Fachbericht 104", "DIN-Fb 104", fb};
    case 8: return {"DIN 1055-100", "DIN 1055-100", "3.01"};
    case 9: return {"DIN 1053-100", "DIN 1053-100", "9.07"};
    case 10: return {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10"};
    case 11: return {"EN 1990 (EC 0)", "EC 0", "12.10"};
    case 12: return {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10"};
    case 13: return {"EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10"};
    case 16:
    case 25: return {"DIN 18800", "DIN 18800", "11.08"};
    case 21: return {"EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10"};
    case 22: return {"EN 1996-1-1 (EC 6)", "EC 6", "2.13"};
    case 23: return {"EN 1991 (EC 1)", "EC 1", "12.10"};
    case 24: return {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19"};
    case 26: return {"EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10"};
    case 27: return {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10"};
    case 29: return {"EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14"};
    case 31: return {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10"};
    case 32: return {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10"};
    default: return {"", "", ""};
    }
}

char *Normenbezeichnung(NORM_TYP code, int withDate, int shortForm)
{
    static char BEZEICHNUNG[NORMEN_BEZEICHNUNG_LAENGE];
    NormText t = norm_text(code);
    const char *name = shortForm ? t.kurz : t.lang;
    if (!withDate || !t.datum[0]) {
        snprintf(BEZEICHNUNG, sizeof BEZEICHNUNG, "%s", name);
    } else if (code == 1 && !shortForm && DIN_7_01) {
        /* The corrigendum belongs to the long form of the 2001 edition. */
        snprintf(BEZEICHNUNG, sizeof BEZEICHNUNG, "%s (%s) mit Ber.2 (6.05)", name, t.datum);
    } else {
        size_t n = strlen(name);
        if (!shortForm && n > 0 && name[n - 1] == ')')
            snprintf(BEZEICHNUNG, sizeof BEZEICHNUNG, "%.*s, %s)", (int)(n - 1), name, t.datum);
        else
            snprintf(BEZEICHNUNG, sizeof BEZEICHNUNG, "%s (%s)", name, t.datum);
    }
    return BEZEICHNUNG;
}

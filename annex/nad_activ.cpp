/* The active national-annex set stored with a position: the id entry of the
   position's annex file and the choice of the active set by name. */
#include "annex/nad_activ.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "annex/nad_files.h"
#include "annex/nad_select.h"
#include "annex/nad_set.h"
#include "base/guillemet.h"
#include "base/spool.h"
#include "platform/kvxstdio.h"
#include "sheets/sheettools.h"

// The old id of the former single definitions file; positions of the old
// versions may carry more behind it.
static const char OLD_ID[] = "lokale Definitionen";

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

void Read_Activ_NAD_ID(FILE *file)
{
    char name[100];
    if (file && Spool_to_Keyword("ACTIV_NADNAME", file, NULL) && Get_VELK_String(file, name) > 0) {
        Set_Activ_NADName(name);
        return;
    }
    Load_NADNames();
    Prepare_Activ_NAD_Named(NAD_NAME_DEUTSCHLAND);
}

int Check_Activ_NAD_ID(FILE *file, char *name, const char **pfad, const char **grund)
{
    name[0] = '\0';
    *pfad = *grund = "";
    // Without an entry the position names no set: "Deutschland" stands, as
    // on reading.
    if (!file || !Spool_to_Keyword("ACTIV_NADNAME", file, NULL) || Get_VELK_String(file, name) <= 0) {
        name[0] = '\0';
        return 1;
    }
    return NAD_Satz_Pruefen(name, pfad, grund);
}

void Set_Activ_NADName(const char *name)
{
    Load_NADNames();
    if (!name || strncmp(name, OLD_ID, sizeof OLD_ID - 1) == 0) {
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

/* The active national-annex set: the one static record whose blocks the checks
   read, its name, the set list, and the preparation of a named set. */
#include "annex/nad_set.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "annex/nad_files.h"
#include "annex/nad_filter.h"
#include "base/ifile.h"
#include "base/spool.h"

NAD_SET ACTIV_NAD_DATA = {-1, -1, -1, {0}, {}, {}, {}, {}, {}, {}, {}};
char *ACTIV_NADNAME = NULL;
int ACTIV_NADSYMBOL = 0;
char *NADNAME[NAD_MAX_SETS];
int NADNUMBER[NAD_MAX_SETS];
int NADSYMBOL[NAD_MAX_SETS];
int N_NADNAMES = 0;

// The empty wind and snow tables of the active record are built once.
static int firsttime = 1;
// Set by the first preparation of the active record: until then it holds
// no set's values, whatever name stands.
static int nad_vorbereitet = 0;

// The new name is copied before the old one is freed: the caller may pass
// the active name's own storage.
static void nad_set_activ_name(const char *name)
{
    char *copy = strdup(name ? name : NAD_NAME_DEUTSCHLAND);
    if (!copy)
        return;
    free(ACTIV_NADNAME);
    ACTIV_NADNAME = copy;
}

// The recommended values of every block, name "EC-Standard", flag 19.
static void nad_default_fill(NAD_SET *set)
{
    if (firsttime)
        Build_NAD_EC1_Empty_Tabs(&set->EC1);
    set->nad_symbol = 19;
    set->user_flag = 0;
    set->nad_nation = 0;
    snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
    Set_Default_NAD_File_Blocks(set);
    Set_Default_NAD_EC1_Params(&set->EC1);
    firsttime = 0;
}

// A set whose values could not be loaded must not be reported under its own
// name: the record holds the recommended values, which is the built-in set
// "EC-Standardparameter".
// Set when the recommended values stand in for a set that could not be
// loaded, cleared by every set that loads.
static int nad_ersatz = 0;

int Inquire_ActivNadErsatz(void)
{
    return nad_ersatz;
}

// The reason a set asked for could not be loaded although its file is there.
static char nad_ladefehler[640];
static size_t nad_ladefehler_grund;

const char *Inquire_ActivNadLadefehler(void)
{
    return nad_ladefehler;
}

const char *Inquire_ActivNadLadefehlerGrund(void)
{
    return nad_ladefehler + nad_ladefehler_grund;
}

// Why the set asked for by the last preparation was replaced, for the
// warning: "" when it was not.
static char nad_ersetzt[700];

const char *Inquire_ActivNadErsetzt(void)
{
    return nad_ersetzt;
}

// Why the position's choice was refused; "" while a set counts as chosen.
// For a set that cannot be loaded also its name and file.
static char nad_wahlfehler[700];
static char nad_wahlfehler_satz[100];
static char nad_wahlfehler_pfad[1200];

const char *Inquire_ActivNadWahlfehler(void)
{
    return nad_wahlfehler;
}

const char *Inquire_ActivNadWahlfehlerSatz(void)
{
    return nad_wahlfehler_satz;
}

const char *Inquire_ActivNadWahlfehlerPfad(void)
{
    return nad_wahlfehler_pfad;
}

void Set_ActivNadWahlfehlerSatz(const char *satz, const char *pfad, const char *grund)
{
    snprintf(nad_wahlfehler, sizeof nad_wahlfehler, "%s", grund && *grund ? grund : "?");
    snprintf(nad_wahlfehler_satz, sizeof nad_wahlfehler_satz, "%s", satz ? satz : "");
    snprintf(nad_wahlfehler_pfad, sizeof nad_wahlfehler_pfad, "%s", pfad ? pfad : "");
}

void Set_ActivNadWahlfehler(const char *grund)
{
    Set_ActivNadWahlfehlerSatz(NULL, NULL, grund);
}

// The first list entry of that name; N_NADNAMES when none bears it.
static int nad_eintrag(const char *name)
{
    int i = 0;
    while (i < N_NADNAMES && !(name && NADNAME[i] && strcmp(NADNAME[i], name) == 0))
        i++;
    return i;
}

int NAD_Alte_Kennung(const char *name)
{
    static const char OLD_ID[] = "lokale Definitionen";
    // A set of the list keeps its name, even one that begins like the old
    // id: the position that chose it gets it back.
    return name && strncmp(name, OLD_ID, sizeof OLD_ID - 1) == 0 && nad_eintrag(name) >= N_NADNAMES;
}

// The reason of a set name that is not in the list: the files the list
// could not read may hold it.
static void nad_nicht_in_der_liste(char *text, size_t size)
{
    const char *faults = NAD_List_Faults();
    snprintf(text, size, "kein Satz dieses Namens unter den Parametersätzen%s%.600s",
             *faults ? "; nicht lesbar: " : "", faults);
}

// The file's name without its folder, for a short reason.
static const char *nad_dateiname(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static void nad_report_standard(void)
{
    nad_ersatz = 1;
    nad_set_activ_name(NAD_NAME_STANDARD);
    ACTIV_NADSYMBOL = N_NADNAMES > 0 ? NADSYMBOL[0] : 19;
}

// Defaults, then the file of list entry i: the built-in file "Standard" for
// entry 0, "Deutschland" for entry 1, the user file of its number otherwise.
static int nad_load_entry(int i)
{
    int listed = i >= 0 && i < N_NADNAMES;
    int number = listed ? NADNUMBER[i] : 0;
    ACTIV_NADSYMBOL = listed ? NADSYMBOL[i] : i == 0 ? 19 : 18;
    char builtin[32];
    snprintf(builtin, sizeof builtin, "%s", i == 0 ? NAD_FILE_STANDARD : NAD_FILE_DEUTSCHLAND);
    nad_default_fill(&ACTIV_NAD_DATA);
    return Load_NAD(number, builtin, &ACTIV_NAD_DATA);
}

// A set that cannot be used is replaced by "Deutschland".
static int nad_take_deutschland(void)
{
    if (IODUMP)
        printf("Can't find %s, taking Deutschland instead\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
    nad_set_activ_name(NAD_NAME_DEUTSCHLAND);
    return 1;
}

int Prepare_Activ_NAD(void)
{
    nad_vorbereitet = 1;
    nad_wahlfehler[0] = nad_wahlfehler_satz[0] = nad_wahlfehler_pfad[0] = '\0';
    int i = nad_eintrag(ACTIV_NADNAME);
    nad_ersetzt[0] = '\0';
    if (i >= N_NADNAMES) {
        nad_nicht_in_der_liste(nad_ersetzt, sizeof nad_ersetzt);
        i = nad_take_deutschland();
    }
    nad_ladefehler[0] = '\0';
    nad_ladefehler_grund = 0;
    int loaded = nad_load_entry(i);
    // The file of the set asked for is there but cannot be used: whatever
    // stands in, a caller who sees no warning must learn it.
    if (!loaded) {
        snprintf(nad_ladefehler, sizeof nad_ladefehler, "%s", NAD_Load_Fault());
        nad_ladefehler_grund = (size_t)(NAD_Load_Fault_Reason() - NAD_Load_Fault());
        if (!nad_ersetzt[0]) {
            char path[sizeof nad_ladefehler];
            snprintf(path, sizeof path, "%.*s", (int)nad_ladefehler_grund, nad_ladefehler);
            // The path before the reason ends in ": ".
            const size_t n = strlen(path);
            if (n >= 2)
                path[n - 2] = '\0';
            const char *reason = NAD_Load_Fault_Reason();
            snprintf(nad_ersetzt, sizeof nad_ersetzt, "%s%s%s", nad_dateiname(path), *path ? ": " : "",
                     *reason ? reason : IFILE_Grund(IFILE_FEHLT));
        }
    }
    // A listed user set whose file cannot be read is treated like a missing
    // one.
    if (!loaded && i > 1) {
        i = nad_take_deutschland();
        loaded = nad_load_entry(i);
    }
    // The standard set's values are the defaults just filled in, so it keeps
    // its name even when its file is missing; any other set does not.
    if (!loaded && i != 0)
        nad_report_standard();
    else
        nad_ersatz = 0;
    return loaded;
}

int NAD_Satz_Pruefen(const char *name, const char **pfad, const char **grund)
{
    static char ordner[1200], warum[700];
    ordner[0] = warum[0] = '\0';
    *pfad = ordner;
    *grund = warum;
    Load_NADNames();
    if (!name || NAD_Alte_Kennung(name))
        name = NAD_NAME_DEUTSCHLAND;
    int i = nad_eintrag(name);
    if (i >= N_NADNAMES) {
        const char *dram = getenv("DRAM");
        if (dram)
            snprintf(ordner, sizeof ordner, "%s/NADS", dram);
        nad_nicht_in_der_liste(warum, sizeof warum);
        return 0;
    }
    char builtin[32];
    snprintf(builtin, sizeof builtin, "%s", i == 0 ? NAD_FILE_STANDARD : NAD_FILE_DEUTSCHLAND);
    if (NAD_Load_Check(NADNUMBER[i], builtin))
        return 1;
    // A user set's file that went since the list was read is a missing file.
    const char *fault = NAD_Load_Fault(), *reason = NAD_Load_Fault_Reason();
    const size_t pfadlaenge = (size_t)(reason - fault);
    snprintf(ordner, sizeof ordner, "%.*s", (int)(pfadlaenge >= 2 ? pfadlaenge - 2 : 0), fault);
    snprintf(warum, sizeof warum, "%s", *reason ? reason : IFILE_Grund(IFILE_FEHLT));
    return 0;
}

int Prepare_Activ_NAD_Named(const char *name)
{
    nad_set_activ_name(name);
    if (IODUMP)
        printf("\nSET: Preparing %s ...\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
    return Prepare_Activ_NAD();
}

// Every inquiry: the program filter, and "Deutschland" when no set has been
// chosen yet.
static void nad_first_use(void)
{
    Prepare_Filter();
    if (!ACTIV_NADNAME) {
        Load_NADNames();
        Prepare_Activ_NAD_Named(NAD_NAME_DEUTSCHLAND);
    }
}

// The block inquiries also fill a record that was never prepared. The set
// list names the active set before any set is loaded (Load_NADNames makes
// it "Deutschland" when none is chosen): that set is loaded now, and only
// one that cannot be is reported as replaced, with its true reason. A set
// whose file gives a negative flag holds the recommended values.
static NAD_SET *nad_ready(void)
{
    nad_first_use();
    if (!nad_vorbereitet)
        Prepare_Activ_NAD();
    if (ACTIV_NAD_DATA.nad_symbol < 0) {
        nad_default_fill(&ACTIV_NAD_DATA);
        if (ACTIV_NADNAME && strcmp(ACTIV_NADNAME, NAD_NAME_STANDARD) != 0)
            nad_report_standard();
    }
    return &ACTIV_NAD_DATA;
}

EC0_PARAMS *Inquire_ActivNadEC0Params(void) { return &nad_ready()->EC0; }
EC1_TABS *Inquire_ActivNadEC1Params(void) { return &nad_ready()->EC1; }
EC2_PARAMS *Inquire_ActivNadEC2Params(void) { return &nad_ready()->EC2; }
EC3_PARAMS *Inquire_ActivNadEC3Params(void) { return &nad_ready()->EC3; }
EC5_PARAMS *Inquire_ActivNadEC5Params(void) { return &nad_ready()->EC5; }
EC6_PARAMS *Inquire_ActivNadEC6Params(void) { return &nad_ready()->EC6; }
EC9_PARAMS *Inquire_ActivNadEC9Params(void) { return &nad_ready()->EC9; }

int Inquire_Activ_GermanFlag(void)
{
    return nad_ready()->nad_nation;
}

char *Inquire_ActivNadName(void)
{
    nad_first_use();
    return ACTIV_NADNAME;
}

char *Inquire_DetailedActivNadName(void)
{
    // Room for the longest list name (99 characters) with its suffix.
    static char detailed[128];
    nad_first_use();
    if (!ACTIV_NADNAME)
        return ACTIV_NADNAME;
    if (strcmp(ACTIV_NADNAME, NAD_NAME_DEUTSCHLAND) == 0 || strcmp(ACTIV_NADNAME, NAD_NAME_STANDARD) == 0)
        return ACTIV_NADNAME;
    snprintf(detailed, sizeof detailed, "%.99s (benutzerdefiniert)", ACTIV_NADNAME);
    return detailed;
}

int Inquire_ActivNadSymbol(void)
{
    nad_first_use();
    return ACTIV_NADSYMBOL;
}

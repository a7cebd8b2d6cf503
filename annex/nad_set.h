/* The national-annex set record and the one active set: the set list, the
   inquiries that prepare the active set on first use and return its blocks,
   and the preparation of a named set from its file. */
#ifndef NAD_SET_H
#define NAD_SET_H

#include "annex/nad_ec0.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Room of the set list (built-in entries included). */
#define NAD_MAX_SETS 300
/* Characters of a set name inside a record (plus the terminating zero). */
#define NAD_NAME_LEN 27
/* The names of the two built-in sets in the list, and the file names of
   their NAD files in DATA/NAD. */
#define NAD_NAME_STANDARD "EC-Standardparameter"
#define NAD_NAME_DEUTSCHLAND "Deutschland"
#define NAD_FILE_STANDARD "Standard"
#define NAD_FILE_DEUTSCHLAND "Deutschland"

typedef struct NAD_SET {
    int nad_symbol;            /* flag picture (row of the flag strip); < 0: not prepared */
    int user_flag;             /* 1 loaded from a user file, 0 built-in */
    int nad_nation;            /* 0 recommended values, nonzero national annex */
    char name[NAD_NAME_LEN + 1];
    EC0_PARAMS EC0;
    EC1_TABS EC1;
    EC2_PARAMS EC2;
    EC3_PARAMS EC3;
    EC5_PARAMS EC5;
    EC6_PARAMS EC6;
    EC9_PARAMS EC9;
} NAD_SET;

/* The active set. Its blocks never move, so pointers into it stay valid for
   the whole run; only their contents change when a set is prepared. */
extern NAD_SET ACTIV_NAD_DATA;
/* Name of the active set as chosen (heap copy owned here; null at start). */
extern char *ACTIV_NADNAME;
/* Flag picture of the active set, from the set list. */
extern int ACTIV_NADSYMBOL;

/* The set list, built by Load_NADNames: name (heap copy), file number (0 for
   a built-in set, n for the user file n) and flag picture. Entry 0 is
   "EC-Standardparameter" (flag 19), entry 1 "Deutschland" (flag 18). */
extern char *NADNAME[NAD_MAX_SETS];
extern int NADNUMBER[NAD_MAX_SETS];
extern int NADSYMBOL[NAD_MAX_SETS];
extern int N_NADNAMES;

/* Blocks of the active set, prepared on first use; never null. */
EC0_PARAMS *Inquire_ActivNadEC0Params(void);
EC1_TABS *Inquire_ActivNadEC1Params(void);
EC2_PARAMS *Inquire_ActivNadEC2Params(void);
EC3_PARAMS *Inquire_ActivNadEC3Params(void);
EC5_PARAMS *Inquire_ActivNadEC5Params(void);
EC6_PARAMS *Inquire_ActivNadEC6Params(void);
EC9_PARAMS *Inquire_ActivNadEC9Params(void);
/* The nation flag of the active set. */
int Inquire_Activ_GermanFlag(void);
/* The active set's name. */
char *Inquire_ActivNadName(void);
/* The same, a user set's name followed by " (benutzerdefiniert)" (static
   buffer, valid until the next call). */
char *Inquire_DetailedActivNadName(void);
/* Flag picture of the active set. */
int Inquire_ActivNadSymbol(void);

/* Loads the set named by ACTIV_NADNAME into ACTIV_NAD_DATA: the record is
   filled with the defaults and then read from the set's file. A name not in
   the list, and a listed user set whose file cannot be read, become
   "Deutschland". 1 loaded, 0 not. A set whose file cannot be loaded is not
   reported under its own name: the record then holds the recommended values
   and the active name becomes "EC-Standardparameter" (the failure of a
   built-in file is reported on standard error). */
int Prepare_Activ_NAD(void);
/* Makes name the active name (the copy is made before the old name is
   freed, so ACTIV_NADNAME itself may be passed; null gives "Deutschland")
   and prepares it: the result of Prepare_Activ_NAD. No warning. */
int Prepare_Activ_NAD_Named(const char *name);
/* 1 when the active record holds the recommended values only because the set
   asked for could not be loaded (its file or the data folder missing or
   damaged), else 0. */
int Inquire_ActivNadErsatz(void);
/* Why the set asked for by the last preparation could not be loaded although
   its file is there (a damaged set file, "<path>: <reason>", the path as its
   bytes stand, the reason in code page 850), another set standing in; ""
   when the set asked for loaded or its file is merely missing. */
const char *Inquire_ActivNadLadefehler(void);
/* The reason alone: Inquire_ActivNadLadefehler() past the path. */
const char *Inquire_ActivNadLadefehlerGrund(void);
/* Why the set asked for by the last preparation was replaced by another, in
   code page 850, a file named without its folder ("1.NAD: der Block #EC0 ist
   unvollständig", "kein Satz dieses Namens unter den Parametersätzen;
   nicht lesbar: 1.NAD (die Datei ist leer)"); "" when it was not. */
const char *Inquire_ActivNadErsetzt(void);
/* 1 when name is the old id of the former single definitions file, which
   stands for "Deutschland": it begins with "lokale Definitionen" (positions
   of the old versions may carry more behind it) and no set of the list as
   read last bears it, else 0. */
int NAD_Alte_Kennung(const char *name);
/* Why the position's own choice of a set was refused, in code page 850:
   its annex choice file names no set that can be read, or the user set it
   names (or the user picked) cannot be loaded; "" when a set counts as
   chosen. Set by Set_ActivNadWahlfehler and Set_ActivNadWahlfehlerSatz,
   cleared by every preparation of a set (a set read from a position, or
   chosen by the user). While it is set, the active record is not the
   position's set: nothing may be designed with it. */
const char *Inquire_ActivNadWahlfehler(void);
void Set_ActivNadWahlfehler(const char *grund);
/* The same for a set that cannot be loaded: satz its name (code page 850),
   pfad the file or folder concerned as its bytes stand ("" when none),
   grund the reason. */
void Set_ActivNadWahlfehlerSatz(const char *satz, const char *pfad, const char *grund);
/* The set and the file or folder of the refusal; "" when the annex choice
   file itself was refused, or none was. */
const char *Inquire_ActivNadWahlfehlerSatz(void);
const char *Inquire_ActivNadWahlfehlerPfad(void);
/* Whether the set named name (null or the old id "lokale Definitionen":
   "Deutschland") can be prepared as itself, without preparing it: 1, or 0
   with *pfad the file or folder concerned (as its bytes stand; "" when
   none) and *grund the reason in code page 850, both in static buffers
   valid until the next call. Rebuilds the set list. */
int NAD_Satz_Pruefen(const char *name, const char **pfad, const char **grund);

#ifdef __cplusplus
}
#endif

#endif

/* Material and fastener type codes, and the is_ predicates that classify them.
   Every member, sheathing and fastener travels through the library as these plain ints. */
#ifndef MATERIALS_TYPCODES_H
#define MATERIALS_TYPCODES_H

#ifdef __cplusplus
extern "C" {
#endif

/* Material group of a member or sheathing; the grade is an index inside the group. */
typedef int HOLZ_TYP;
/* Kind of fastener (nail, staple, screw classes, connectors, dowel, bolt). */
typedef int VERBINDUNGSMITTEL_TYP;
/* Load-duration class: 0 ständig, 1 lang, 2 mittel, 3 kurz, 4 sehr kurz,
   5 kurz/sehr kurz, 6 außergewöhnlich, 7 Erdbeben. */
typedef int LASTEINWIRKUNGSDAUER_TAB_F1;

/* Material codes. */
enum {
    HOLZTYP_NADELVOLLHOLZ = 0,
    HOLZTYP_LAUBHOLZ = 1,
    HOLZTYP_BSH_EC = 2,
    HOLZTYP_BSH_DIN = 3,
    HOLZTYP_OSB = 4,
    HOLZTYP_GIPSKARTON = 5,
    HOLZTYP_SPERRHOLZ = 6,
    HOLZTYP_SPANPLATTE = 7,
    HOLZTYP_FASERPLATTE = 8,
    HOLZTYP_FERMACELL = 9,
    HOLZTYP_KERTO_S = 10,
    HOLZTYP_KERTO_Q = 11,
    HOLZTYP_STAHLBLECH = 12,
    HOLZTYP_13 = 13,          /* no group of its own; strengths treat it as softwood */
    HOLZTYP_FREI = 14,        /* user-defined material (MATFREI_DATA) */
    HOLZTYP_OHNE = 15,        /* no sheathing */
    HOLZTYP_ALUBLECH = 16,
    HOLZTYP_BAUBUCHE_GL75 = 17,
    HOLZTYP_BAUBUCHE = 18,
    HOLZTYP_STEICO_LVL = 19,
    HOLZTYP_VOLLHOLZ_10 = -10, /* solid softwood without a grade table of its own */
    HOLZTYP_STEICO_GLVL = -11,
    HOLZTYP_STEICO_WALL = -12,
    HOLZTYP_STEICO_JOIST = -13,
    HOLZTYP_FREI_RECHNUNG = -999 /* user-defined material as the diaphragm calculation passes it */
};

/* Fastener codes that callers name often. */
enum {
    VMTYP_OHNE_VERBUND = -2,
    VMTYP_KLEBUNG = -1,
    VMTYP_NAGEL = 0,
    VMTYP_KLAMMER = 1,
    VMTYP_SCHRAUBE_1A = 2,
    VMTYP_STABDUEBEL = 29,
    VMTYP_BOLZEN = 30,
    VMTYP_ASSY_FREI = 43,
    VMTYP_SPAX_FREI = 44
};

/* Fastener predicates: 1 or 0. */
int is_Schraube(int typ);
int is_SpaxSchraube(int typ);
int is_AssySchraube(int typ);
int is_Sondernagel(int typ);
int is_Nagel(int typ);
int is_Nagel_or_Schraube(int typ);
int is_Nagel_or_Schraube_or_Klammer(int typ);
int kann_freie_Abmessungen(int typ);
int verbindungsmittel_kann_2seitig(int typ);
int is_Duebel_Scheiben(int typ);

/* With a product attribute: the thread kind is the position in the ASSY or SPAX
   thread picker list, the head kind the position in the head picker list. */
int is_VollgewindeSchraube(int typ, int assy_gewinde, int spax_gewinde);
int is_Senkkopf(int typ, int kopfform);
/* Type under which a screw is designed laterally: 30 (bolt) above 6 mm, else 0 (nail). */
int is_Schraube_871_4_5(int typ, double d);

/* Material predicates: 1 or 0. The user-defined material (14, -999) answers 0 to all. */
int is_Vollholz(int holztyp);
int is_Brettschichtholz(int holztyp);
int is_holz(int holztyp);
int is_Holzwerkstoff(int holztyp);
int is_Holzwerkstoff_ohne_Holz(int holztyp);
int is_Blech(int holztyp);
int isSteicoTrager(int holztyp);

#ifdef __cplusplus
}
#endif

#endif

/* Fastener catalogue: the program-wide tables of nails, staples, screws, special
   nails and connectors, each read once from its library file in the object's data
   folder, and the fixed dowel and bolt diameter lists. */
#ifndef MATERIALS_VMLIB_H
#define MATERIALS_VMLIB_H

#ifdef __cplusplus
extern "C" {
#endif

/* Capacity of every table: rows (diameters) and lengths per row. */
#define VMLIB_MAX_D 30
#define VMLIB_MAX_L 30

/* One diameter of a nail, staple or screw family; lengths in mm. A value that
   the family's file does not give stays 0. */
typedef struct VERBINDUNGSMITTEL_LIB_ZEILE {
    double d;       /* nominal diameter */
    double d1;      /* thread root diameter of screws */
    double dk;      /* head diameter (crown width of staples) */
    double ds;      /* shank diameter of partially threaded screws */
    double fak_lef; /* effective length / length (wood screws, ASSY version 1) */
    double k;       /* further screw value, carried by name */
    double xLE100;  /* SPAX full thread: length deduction below 100 mm */
    double xLE200;  /* ... from 100 to below 200 mm */
    double xGT200;  /* ... from 200 mm */
    int n_l;
    double l[VMLIB_MAX_L];
    double l_ef[VMLIB_MAX_L];
} VERBINDUNGSMITTEL_LIB_ZEILE;

typedef struct VERBINDUNGSMITTEL_LIB {
    int format_version;
    int n_d;
    VERBINDUNGSMITTEL_LIB_ZEILE zeilen[VMLIB_MAX_D];
} VERBINDUNGSMITTEL_LIB;

/* One size of a ring, shear-plate or toothed-plate connector; dimensions in mm
   as the product data names them, F the area in mm² that one connector takes
   out of a member's cross-section. */
typedef struct SCHEIBENDUEBEL_LIB_ZEILE {
    double dc, hc, he, t, r, t1, a1, a2, d1, d2, d3, d4, d5, h1, h2, h3;
    double db_min, db_max; /* smallest and largest bolt diameter */
    double F;
    int wert1, wert2;      /* integer product values; no lookup returns them */
} SCHEIBENDUEBEL_LIB_ZEILE;

typedef struct SCHEIBENDUEBEL_LIB {
    int format_version;
    int n_d;
    SCHEIBENDUEBEL_LIB_ZEILE zeilen[VMLIB_MAX_D];
} SCHEIBENDUEBEL_LIB;

/* Dowel and bolt diameters in mm. */
typedef struct DURCHMESSER_LISTE {
    int n_d;
    double d[VMLIB_MAX_D];
} DURCHMESSER_LISTE;

extern VERBINDUNGSMITTEL_LIB lib_nagel;             /* type 0 */
extern VERBINDUNGSMITTEL_LIB lib_klammer;           /* 1 */
extern VERBINDUNGSMITTEL_LIB lib_schraube;          /* 2..10 */
extern VERBINDUNGSMITTEL_LIB lib_spax_s_tg;         /* 11 */
extern VERBINDUNGSMITTEL_LIB lib_spax_t_tg;         /* 12 */
extern VERBINDUNGSMITTEL_LIB lib_spax_s_vg;         /* 13 */
extern VERBINDUNGSMITTEL_LIB lib_assy_plus_vg_z;    /* 14 */
extern VERBINDUNGSMITTEL_LIB lib_assy_plus_vg_s;    /* 15 */
extern VERBINDUNGSMITTEL_LIB lib_sondernagel;       /* 16..24, 34..42 */
extern VERBINDUNGSMITTEL_LIB lib_simpson_cna;       /* 45, reached by no lookup */
extern VERBINDUNGSMITTEL_LIB lib_simpson_csa;       /* 46, reached by no lookup */
extern SCHEIBENDUEBEL_LIB lib_ringduebel_A1;        /* 25 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_C1;    /* 26 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_C5;    /* 27 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_C10;   /* 28 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_B1;    /* 31 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_C2;    /* 32 */
extern SCHEIBENDUEBEL_LIB lib_scheibenduebel_C11;   /* 33 */
extern DURCHMESSER_LISTE lib_stabduebel;            /* 29 */
extern DURCHMESSER_LISTE lib_bolzen;                /* 30 */

/* Each reader loads its table once per run from its file ("ec5_nagel.dat" ...)
   in CurOb_Privat_Datapath(): 1 when the table is loaded (now or earlier), 0
   when the file is missing, a line does not parse or a row's derived lengths
   are not finite (that row is emptied, the rows read before it stay, and the
   next call tries again). */
int Lies_lib_nagel(void);
int Lies_lib_klammer(void);
int Lies_lib_schraube(void);
int Lies_lib_spax_s_tg(void);
int Lies_lib_spax_t_tg(void);
int Lies_lib_spax_s_vg(void);
int Lies_lib_assy_plus_vg_z(void);
int Lies_lib_assy_plus_vg_s(void);
int Lies_lib_sondernagel(void);
int Lies_lib_simpson_cna(void);
int Lies_lib_simpson_csa(void);
int Lies_lib_ringduebel_a1(void);
int Lies_lib_scheibenduebel_c1(void);
int Lies_lib_scheibenduebel_c5(void);
int Lies_lib_scheibenduebel_c10(void);
int Lies_lib_scheibenduebel_b1(void);
int Lies_lib_scheibenduebel_c2(void);
int Lies_lib_scheibenduebel_c11(void);
/* Fills the dowel and bolt diameter lists (no file); 1. */
int Lies_lib_lib_stabduebel(void);

/* Empties every table and clears every read-once flag, so that the next reader
   call reads its file again. The program never calls it; tests do. */
void Lies_lib_Reset(void);

#ifdef __cplusplus
}
#endif

#endif

/* The records of one fastener design: the request Parameter_Verbindungsmittel
   that a caller fills, the answer Erg_Verbindungsmittel, and the program-wide
   lists of error and note codes raised while a design runs.
   Lengths in mm, forces in N (kN when in_kN asks for it), strengths in N/mm²,
   densities in kg/m³, angles in degrees. */
#ifndef CHECKS_VERBINDUNGSMITTEL_H
#define CHECKS_VERBINDUNGSMITTEL_H

#include "materials/etaschraube.h"
#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Design methods of pin fasteners (field verfahren). */
enum {
    VM_VERFAHREN_VEREINFACHT = 0,  /* simplified method */
    VM_VERFAHREN_GENAU = 1,        /* Johansen equations */
    VM_VERFAHREN_BEMESSUNG = 2     /* design-value method */
};

/* The request. Passed by value: the design works on its own copy. */
typedef struct Parameter_Verbindungsmittel {
    int typ;                  /* fastener type code */
    int index_d;              /* catalogue row 0 .. 29: the chosen diameter */
    int vorgebohrt;           /* 1: predrilled */
    int passbolzen;           /* 1: fitted bolt, no hole clearance */
    int passbolzen_fh;        /* bolts: 1 the bolt is a threaded rod */
    int n_gruppe;             /* fasteners acting together in the axial group rule */
    int fichte_tanne_kiefer;  /* timber is spruce, fir or pine */
    int douglasie;            /* timber is Douglas fir */
    int t_nach_818;           /* minimum timber thickness by (8.18) instead of (8.19) */
    int stahlguete;           /* steel grade id of the fastener; negative: f_u counts */
    int NKL1;                 /* service class of member 1 */
    int NKL2;                 /* service class of member 2 */
    int KLED;                 /* load-duration class */
    int vorgebohrt_dkern;     /* special nails predrilled with d <= d_core */
    int lochspiel;            /* bolts: spacings with d + 1 even when fitted */
    double d;                 /* nominal diameter; staples: wire diameter */
    double d1;                /* core or inner thread diameter */
    double d_ax;              /* diameter of the axial and dowel rules (set by the design) */
    double dk;                /* head diameter; staples: crown width */
    double l;                 /* length */
    double l_ef;              /* thread or profiled length */
    double d_bolzen;          /* bolt diameter of a ring or disc connector */
    int n_scherfugen;         /* shear planes: 1 or 2 */
    int verfahren;            /* VM_VERFAHREN_... */
    int erhoehung_rand;       /* with erhoehung_scheibe: capacity of pin fasteners x 1.2 */
    int seilwirkung;          /* 1: add the rope effect */
    int erhoehung_scheibe;
    int mat1;                 /* material code of member 1 (the sheathing or side plate) */
    int mat2;                 /* material code of member 2 (the rib) */
    int guete1;               /* grade of member 1; -999 user material */
    int guete2;
    int geharzt;              /* resin-coated staples */
    int fasersaettigung;      /* timber at fibre saturation */
    int stahlart;             /* 0 carbon steel, 1 stainless */
    double t1;                /* thickness of member 1 */
    double t2;                /* thickness of member 2 */
    double alpha1;            /* force/grain angle in member 1 */
    double alpha2;
    double theta1;            /* staple crown/grain angle in member 1 */
    double theta2;
    double epsilon;           /* fastener axis/grain angle */
    double holzfeuchte;       /* moisture content at installation, % */
    double gamma_M1;          /* partial factors of member 1, member 2 and the steel */
    double gamma_M2;
    double gamma_M_stahl;
    double d_unterleg;        /* washer outer diameter; -1 no washer */
    double f_u;               /* tensile strength of the fastener steel */
    double kmod;              /* k_mod given directly (kmod_aus_kled 0, at least 1e-7) */
    int in_kN;                /* nonzero: forces returned in kN */
    int kmod_aus_kled;        /* 1: k_mod of each member from KLED and its service class */
    int unterleg_bei_blech;   /* washer still limits the DIN axial capacity under a plate */
    int n_ef_gruppe;          /* nonzero: axial group rule n^0.9 / n */
    ETA_SCHRAUBE eta_assy;    /* user-defined ASSY screw (type 43) */
    ETA_SCHRAUBE eta_spax;    /* user-defined SPAX screw (type 44) */
    MATFREI_DATA matfrei;     /* user material of the side */
} Parameter_Verbindungsmittel;

/* The answer. The design zeroes it as a whole once the input is accepted. */
typedef struct Erg_Verbindungsmittel {
    double Rk;                /* characteristic lateral capacity of the pin part */
    double Rk_duebel;         /* characteristic capacity of a connector part */
    double Rd_duebel;
    double Rd;
    double gamma_vm;          /* partial factor of the pin part */
    double gamma_duebel;      /* partial factor of the connector part */
    double k_t;               /* governing thickness ratio of the pin rule */
    double f_uk;              /* tensile strength used by the lateral rule */
    double beta;              /* f_h,2 / f_h,1 */
    double t_einschlag;       /* penetration depth in member 2 */
    double FvRk;              /* Rk + Rk_duebel */
    double FvRd;              /* Rd_duebel + Rd */
    /* axial values */
    double fheadk;
    double Rax_kopfseite;
    double Rax_aus;
    double Rax_kopf;
    double lef_kopfseite;
    double lef_spitze;
    double Raxk_EC;
    double Raxk;              /* characteristic axial capacity */
    double Raxd;
    double faxk_info;
    double fheadk_info;
    double dRk;               /* rope-effect increase added to Rk */
    double kd;
    double faxk;
    double k_ax;
    double k_n;
    double k_platte;          /* panel factor of the panel nail rule */
    double k_blech;           /* plate factor of the nail rule with outer plates */
    double rho_k1;            /* characteristic densities of the members */
    double rho_k2;
    /* connector factors */
    double k_alpha;
    double k_rho;
    double k_t_duebel;
    double k_a3;
    double a3t_duebel;
    double k90;               /* dowel rules with plates */
    double fh0k;
    double Myk;               /* yield moment and embedment strengths of the lateral rule */
    double fh1k;
    double fh2k;
    double Myd;               /* their design values (design-value method) */
    double fh1d;
    double fh2d;
    double t1_req;            /* required thicknesses from the penetration check */
    double t2_req;
    double blech_anteil;      /* share of the thick-plate rule */
    double kmod1;
    double kmod2;
    int fall_d;               /* governing equation of the design-value method */
    int fall_k;               /* governing equation of the characteristic rule; 30 aluminium bearing */
    int a_code1;              /* rule set of the spacings of member 1 and member 2 */
    int a_code2;
    int einschlag_fall;       /* penetration flag, or the shear planes of dowel-type paths */
    int stahl_massgebend;     /* steel tension limited the withdrawal capacity */
    double a1_1, a2_1, a3t_1, a3c_1, a4t_1, a4c_1; /* minimum spacings, member 1 */
    double a1_2, a2_2, a3t_2, a3c_2, a4t_2, a4c_2; /* member 2 */
    double av_min;            /* smallest spacing along the edge (set by the diaphragm calculation) */
    double Kser;              /* slip modulus of one fastener */
    /* compression of SPAX and ASSY screws */
    double kappa_c;
    double lambda_k;
    double k_c;
    double Nki_k;
    double Npl_k;
    double Npl_d;
    double fyk;
    double c_h;
    double E_s;
    double I_s;
    double gamma_M1_stahl;
    double Rc_knick_k;
    double Rc_aus_k;
    double Rc_knick_d;
    double Rc_aus_d;
    double faxk_c;
    double faxd_c;
    double Rc_k;
    double Rc_d;
    int knick_k;
    int knick_d;
    int blech_fall;           /* outer plate: 0 thin, 1 intermediate, 2 thick */
    /* aluminium plate bearing */
    double fu_alu;
    double gamma_alu;
    double k1_alu;
    double alpha_b_alu;
    double Rb_alu;
    double Rbd_alu;
    int meldung;              /* last note or error code of a capacity function */
} Erg_Verbindungsmittel;

/* Room of each code list. */
#define VM_MELDUNGEN_MAX 500

/* The lists of one design. The global instance carries the type's name, so
   the type is written "struct HOLZ_VERBINDUNGSMITTEL_MESSAGES". */
struct HOLZ_VERBINDUNGSMITTEL_MESSAGES {
    int fehler[VM_MELDUNGEN_MAX];   /* codes 8, 85, 86, 87, 137 ... */
    int hinweise[VM_MELDUNGEN_MAX]; /* codes 84, 88 ... */
    int n_fehler;
    int n_hinweise;
};

/* Codes of the design now running; the counts go back to 0 when a design
   starts, the entries beyond them stay. */
extern struct HOLZ_VERBINDUNGSMITTEL_MESSAGES HOLZ_VERBINDUNGSMITTEL_MESSAGES;

/* Appends a code to the first (fehler) or second (hinweise) list: 0 when
   stored, -1 when the list already holds VM_MELDUNGEN_MAX codes; the code is
   then not stored, the count stays and the loss is counted. */
int VM_Meldung_Fehler(int code);
int VM_Meldung_Hinweis(int code);
/* Both counts and the loss count to 0 (the start of a design). */
void VM_Meldung_Reset(void);
/* Codes lost to full lists since the last reset. */
int VM_Meldung_Verloren(void);

/* Designs one fastener connection of member 1 and member 2 from the request
   under the active rule set (DIN 1052 while no EC5 block is active, else
   EN 1995-1-1 with the block's values): densities, minimum spacings, slip
   modulus, k_mod, penetration, axial and lateral capacities, rope effect and
   design values into e. Under EN the lateral rules take a wood screw as a
   pin of its effective diameter (8.7.1, cal_d_ef_Holzschraube); everything
   else keeps its nominal diameter. Returns 0, or the code of the first failing check:
   a code of check_Verbindungsmittel (e untouched), 4 for a pin fastener
   without diameter, 6, 7 or 8 when it is too short or penetrates too little,
   157 when a capacity could not be determined; e then keeps what was
   computed up to that point. */
int cal_Verbindungsmittel(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *e);
/* k_mod of both members into e->kmod1 and e->kmod2: the value given in the
   request, or, with kmod_aus_kled (or no value given), each member's own from
   its service class and the load-duration class; a plate takes the other
   member's. Both members read the user material of the side. */
void cal_Verbindungsmittel_kmod(const Parameter_Verbindungsmittel *p, Erg_Verbindungsmittel *e);
/* 0 when the request may be designed, else the code of the first test that
   fails (fastener, members, materials and thicknesses under the rule set in
   force and the product approvals; under EN 160 for a wood screw whose core
   diameter is given but no core, or missing where the thread governs).
   Writes nothing. */
int check_Verbindungsmittel(Parameter_Verbindungsmittel p);

/* German text (code page 850) of an error code, or of a note code, in the
   wording of the rule set in force: null for 0, " " for a code without a
   text. The text lies in a static buffer of each function that its next call
   overwrites. */
const char *get_error_text(int code);
const char *get_message_text(int code);

#ifdef __cplusplus
}
#endif

#endif

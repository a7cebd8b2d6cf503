/* Concrete block of a national-annex set: the nationally determined
   parameters of EN 1992-1-1, EN 1992-1-2 and EN 1992-2, with defaults, the
   DIN 1045-1 set, text form (version 18), reader of every older version,
   consistency check, compare and copy. */
#ifndef NAD_EC2_H
#define NAD_EC2_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Version of the text form that the writer writes. */
#define NAD_EC2_VERSION 18

/* Mode flags: 1 a fixed value, 2 the formula or the national rule. */
typedef struct EC2_PARAMS {
    int nation_flag;
    int version;                  /* version of the text read (the writer writes 18) */
    char expo_klasse[12][5];      /* exposure class names */
    char fugen_name[4][11];       /* joint surface names */
    char situation_name[4][21];   /* design situation names */
    double c_min_dur[12];         /* 4.4.1.2(5) minimum cover per exposure class [cm] */
    double dc_dur_gamma[12];      /* 4.4.1.2(6) additive safety element [cm] */
    double gamma_c[4];            /* 2.4.2.4(1) persistent, fatigue, seismic, accidental */
    double gamma_s[4];
    double gamma_c_bruecke[4];    /* the same for bridges */
    double gamma_s_bruecke[4];
    double gamma_c_GZG;           /* 2.4.2.4(2) serviceability */
    double gamma_s_GZG;
    double dc_dev;                /* 4.4.1.3(1)P allowance for deviation [cm] */
    double dc_dur_st;             /* 4.4.1.2(7) stainless steel */
    double dc_dur_add;            /* 4.4.1.2(8) additional protection */
    double alpha_cc;              /* 3.1.6(1)P */
    double alpha_ct;              /* 3.1.6(2)P */
    double alpha_cc_pl;           /* 12.3.1(1) plain concrete */
    double alpha_ct_pl;
    double alpha_lcc;             /* 11.3.5(1), (2) lightweight concrete */
    double alpha_lct;
    double gamma_cE;              /* 5.8.6(3) */
    double As_min_fctm;           /* 9.2.1.1(1) */
    double As_min_NEd;            /* 9.5.2(2) */
    double As_vmin;               /* 9.6.2(1) */
    double As_min_btd;            /* 9.2.1.1(1) lower bound */
    double As_min_Ac;             /* 9.5.2(2) second term */
    double k1_umlag;              /* 5.5(4) redistribution k1 .. k6 */
    double k2_umlag;
    double k3_umlag;
    double k4_umlag;
    double k5_umlag;
    double k6_umlag;
    double beiwert_v12;           /* stored from text version 12 on */
    double C_Rd_c;                /* 6.2.2(1) */
    double v_min;
    double k1_querkraft;
    double nu_V;                  /* 6.2.2(6) */
    double nu_T;                  /* 6.3.2(4) */
    double C_lRd_c;               /* 11.6.1(1) */
    double v_l_min;
    double k_l1;
    double nu_l_V;                /* 11.6.1(2) */
    double nu_l_T;
    double cot_theta_min;         /* 6.2.3(2) */
    double cot_theta_max;
    double nu_1;                  /* 6.2.3(3) */
    double nu_1l;                 /* 11.6.2(1) */
    double alpha_cw;              /* 6.2.3(3) */
    double k_anschluss;           /* 6.2.4(6) */
    double fuge_c[4];             /* 6.2.5(1) per joint surface */
    double fuge_mu[4];
    double fuge_nu[4];
    double rho_w_min;             /* 9.2.2(5) */
    double cot_theta_fz;          /* 6.2.4(4) tension flange */
    double cot_theta_fd;          /* compression flange */
    double k_p;                   /* 12.6.3(2) */
    double k3_riss;               /* 7.3.4(3) */
    double k4_riss;
    double k1_ermuedung;          /* 6.8.7(1) */
    double gamma_F_fat;           /* 6.8.4(1) */
    double K_schlankheit[5];      /* 7.4.2(2) */
    double k1_stababstand;        /* 8.2(2) */
    double beta_1;                /* 9.2.1.2(1) */
    double beta_2;                /* 9.2.1.4(1) */
    double theta_0_nenner;        /* 5.2(6) theta_0 = 1 / value */
    double x_leitf;               /* EN 1992-1-2 3.3.3(1) */
    double k_hfb;                 /* EN 1992-1-2 6.4.2.1(3) */
    double k_m_hfb;               /* EN 1992-1-2 6.4.2.2(2) */
    double lambda_lim;            /* 5.8.3.1(1) */
    double alpha_cc_br;           /* EN 1992-2 3.1.6(101)P, (102)P */
    double alpha_ct_br;
    double C_Rd_c_br;             /* EN 1992-2 6.2.2(101) */
    double v_min_br;
    double k1_br;
    double cot_theta_min_br;      /* EN 1992-2 6.2.3(2) */
    double cot_theta_max_br;
    double alpha_cw_br;           /* EN 1992-2 6.2.3(103) */
    double nu_1_br;
    double k1_ermuedung_br;       /* EN 1992-2 6.8.7(101) */
    double k_kriechen[5];         /* EN 1992-2 7.2(102) k1, 7.2(3) k2 .. k5 */
    double As_min_NEd_br;         /* EN 1992-2 9.5.2(2) */
    double As_min_Ac_br;
    double P_sup_sofort;          /* 5.10.9(1)P prestress factors */
    double P_sup_nachtr;
    double P_inf_sofort;
    double P_inf_nachtr;
    int modus_As_min;
    int modus_As_min_NEd;
    int modus_As_vmin;
    int modus_k2;
    int modus_k4;
    int modus_v_min;
    int modus_nu;
    int modus_v_l_min;
    int modus_nu_l;
    int modus_nu_1;
    int modus_nu_1l;
    int modus_rho_w_min;
    int modus_leitf;              /* 1 limit values, else x_leitf */
    int stahlklasse_brand;        /* 1 class X, else class N */
    int hfb_klasse;               /* 1 .. 3 */
    int modus_lambda_lim;
    int modus_As_min_br;
    int modus_v_min_br;
    int modus_nu_1_br;
    double zusatz_nu_1l;          /* stored only */
    double zusatz_cot_theta;      /* stored only */
    int zusatz_int;               /* stored only, 0 .. 2 */
} EC2_PARAMS;

/* The recommended values (the block is not cleared first); returns it. */
EC2_PARAMS *Set_Default_NAD_EC2_Params(EC2_PARAMS *block);
/* The values of a standard: 4 and 21 the recommended values, any other
   number the DIN 1045-1 set (joint factors by the edition switch). */
EC2_PARAMS *Set_NAD_EC2_Default_Params(int standard, EC2_PARAMS *block);
/* The EC2 block of the built-in set "Deutschland" (its set file is read on
   the first call; without it, the recommended values with the German flag). */
EC2_PARAMS *Set_GermanDefault_NAD_EC2_Params(EC2_PARAMS *block);
/* The national values beyond the recommended ones that a German set holds:
   those the reader fills in for a national block of an older text (bridge
   values, creep, bridge partial and prestress factors of DIN EN 1992-2/NA)
   and k_hfb = k_m_hfb = 1 (DIN EN 1992-1-2/NA); the rest of the block stays
   as it is. Returns the block. */
EC2_PARAMS *Set_National_NAD_EC2_Params(EC2_PARAMS *block);
/* Text form of version 18 (C numeric locale). 0 when written, 1 when a write failed. */
int Write_NAD_EC2_Params(FILE *file, const EC2_PARAMS *block);
/* Reads a block of any version at the current position: 1 when all that
   its version holds was read, else 0. */
int Read_NAD_EC2_Params(FILE *file, EC2_PARAMS *block);
/* Range test of the mode flags (repair nonzero: an out-of-range flag is set
   to its fallback); a national block gets k_hfb = k_m_hfb = 1. Number of
   flags found out of range. */
int Check_NAD_EC2_Params(EC2_PARAMS *block, int repair);
/* nation_flag = flag; returns the block. */
EC2_PARAMS *Set_NationFlag_EC2(EC2_PARAMS *block, int flag);
/* 1 when the blocks DIFFER, else 0 (texts and version not compared). */
int Compare_NAD_EC2_Params(const EC2_PARAMS *a, const EC2_PARAMS *b);
/* Everything but version, zusatz_nu_1l and zusatz_cot_theta. */
void Copy_NAD_EC2_Params(EC2_PARAMS *dst, const EC2_PARAMS *src);

#ifdef __cplusplus
}
#endif

#endif

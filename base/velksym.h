/* Symbol characters of the document and sheet fonts: named constant byte
 * strings (Greek letters, comparison and section signs, indexed names) and the
 * few helpers that print comparisons and turn such texts into Windows text. */
#ifndef VELKSYM_H
#define VELKSYM_H

/* Inline codes of OLI text: 0xCE and "\" starts a subscript, 0xCE and "/" a
 * superscript, 0xCE and "r" returns to regular text. Kept as separate
 * literals so that a following letter can never extend the hex escape. */
#define VELK_CODE_SUB "\xCE" "\\"
#define VELK_CODE_SUP "\xCE" "/"
#define VELK_CODE_REG "\xCE" "r"

/* Single symbol bytes of the document and sheet fonts. */
#define VELK_parallel       "\x86"
#define VELK_senkrecht      "\x87"
#define VELK_daraus_folgt   "\x88"
#define VELK_Promille       "\x89"
#define VELK_Durchmesser    "\x8C"
#define VELK_Alpha          "\xA0"
#define VELK_Beta           "\xA1"
#define VELK_Chi            "\xA2"
#define VELK_Delta          "\xA3"
#define VELK_Epsilon        "\xA4"
#define VELK_Phi            "\xA5"
#define VELK_Gamma          "\xA6"
#define VELK_Eta            "\xA7"
#define VELK_Iota           "\xA8"
#define VELK_gtheta         "\xA9"
#define VELK_Kappa          "\xAA"
#define VELK_Nue            "\xAD"
#define VELK_Omikron        "\xAE"
#define VELK_Pi             "\xAF"
#define VELK_Theta          "\xB0"
#define VELK_Rho            "\xB1"
#define VELK_Sigma          "\xB2"
#define VELK_Tau            "\xB3"
#define VELK_gzeta          "\xB5"
#define VELK_Omega          "\xB6"
#define VELK_Xsi            "\xB7"
#define VELK_Psi            "\xB8"
#define VELK_Zeta           "\xB9"
#define VELK_alpha          "\xBA"
#define VELK_beta           "\xBB"
#define VELK_chi            "\xBC"
#define VELK_delta          "\xBD"
#define VELK_epsilon        "\xBE"
#define VELK_gphi           "\xBF"
#define VELK_gamma          "\xC0"
#define VELK_eta            "\xC1"
#define VELK_iota           "\xC2"
#define VELK_lambda         "\xC5"
#define VELK_mue            "\xC6"
#define VELK_nue            "\xC7"
#define VELK_omikron        "\xC8"
#define VELK_pi             "\xC9"
#define VELK_theta          "\xCA"
#define VELK_rho            "\xCB"
#define VELK_sigma          "\xCC"
#define VELK_omega_tilde    "\xCF"
#define VELK_omega          "\xD0"
#define VELK_xsi            "\xD1"
#define VELK_psi            "\xD2"
#define VELK_zeta           "\xD3"
#define VELK_gypsilon       "\xD4"
#define VELK_kappa          "\xD5"
#define VELK_tau            "\xD6"
#define VELK_Lambda         "\xD7"
#define VELK_Mue            "\xD8"
#define VELK_GYpsilon       "\xD9"
#define VELK_phi            "\xDA"
#define VELK_mult           "\xDF"
#define VELK_GEQ            "\xF2"
#define VELK_LEQ            "\xF3"

/* Section signs. */
#define VELK_2LEisen      "\x8F" " " "\x90"
#define VELK_2UEisen      "\x91" " " "\x92"
#define VELK_2FlachEisen  "\x93" " " "\x93"

/* Units with a superscript. */
#define VELK_cm4        "cm" VELK_CODE_SUP "4" VELK_CODE_REG
#define VELK_cm2        "cm" VELK_CODE_SUP "2" VELK_CODE_REG
#define VELK_m2         "m" VELK_CODE_SUP "2" VELK_CODE_REG
#define VELK_kN_cm2     "kN/cm" VELK_CODE_SUP "2" VELK_CODE_REG

/* Indexed names: base letter, subscript index, back to regular text. */
#define VELK_ZRd         "Z" VELK_CODE_SUB "R,d" VELK_CODE_REG
#define VELK_Wel         "W" VELK_CODE_SUB "el" VELK_CODE_REG
#define VELK_sigma_y     "\xCC" VELK_CODE_SUB "y" VELK_CODE_REG
#define VELK_tPr         "t" VELK_CODE_SUB "Pr" VELK_CODE_REG
#define VELK_hPr         "h" VELK_CODE_SUB "Pr" VELK_CODE_REG
#define VELK_dp          "d" VELK_CODE_SUB "p" VELK_CODE_REG
#define VELK_FARd        "F" VELK_CODE_SUB "A,R,d" VELK_CODE_REG
#define VELK_FKRd        "F" VELK_CODE_SUB "K,R,d" VELK_CODE_REG
#define VELK_cA          "c" VELK_CODE_SUB "A" VELK_CODE_REG
#define VELK_cK          "c" VELK_CODE_SUB "K" VELK_CODE_REG
#define VELK_MBd         "M" VELK_CODE_SUB "B,d" VELK_CODE_REG
#define VELK_Mmd         "M" VELK_CODE_SUB "m,d" VELK_CODE_REG
#define VELK_MAd         "M" VELK_CODE_SUB "A,d" VELK_CODE_REG
#define VELK_AD          "A" VELK_CODE_SUB "D" VELK_CODE_REG
#define VELK_c_theta_Ak  "c" VELK_CODE_SUB "\xA9" "A,k" VELK_CODE_REG
#define VELK_Ieff        "I" VELK_CODE_SUB "eff" VELK_CODE_REG
#define VELK_K2          "K" VELK_CODE_SUB "2" VELK_CODE_REG
#define VELK_K1          "K" VELK_CODE_SUB "1" VELK_CODE_REG
#define VELK_kappa_K     "\xD5" VELK_CODE_SUB "K" VELK_CODE_REG
#define VELK_zeta_y      "\xD3" VELK_CODE_SUB "y" VELK_CODE_REG
#define VELK_zeta_z      "\xD3" VELK_CODE_SUB "z" VELK_CODE_REG
#define VELK_zp          "z" VELK_CODE_SUB "p" VELK_CODE_REG
#define VELK_Mz2d        "M" VELK_CODE_SUB "z2,d" VELK_CODE_REG
#define VELK_MzQd        "M" VELK_CODE_SUB "zQ,d" VELK_CODE_REG
#define VELK_Mz1d        "M" VELK_CODE_SUB "z1,d" VELK_CODE_REG
#define VELK_My2d        "M" VELK_CODE_SUB "y2,d" VELK_CODE_REG
#define VELK_MyQd        "M" VELK_CODE_SUB "yQ,d" VELK_CODE_REG
#define VELK_My1d        "M" VELK_CODE_SUB "y1,d" VELK_CODE_REG
#define VELK_MKi         "M" VELK_CODE_SUB "Ki,k" VELK_CODE_REG
#define VELK_M2d         "M" VELK_CODE_SUB "2,d" VELK_CODE_REG
#define VELK_MQd         "M" VELK_CODE_SUB "Q,d" VELK_CODE_REG
#define VELK_M1d         "M" VELK_CODE_SUB "1,d" VELK_CODE_REG
#define VELK_V2d         "V" VELK_CODE_SUB "2,d" VELK_CODE_REG
#define VELK_VQd         "V" VELK_CODE_SUB "Q,d" VELK_CODE_REG
#define VELK_V1d         "V" VELK_CODE_SUB "1,d" VELK_CODE_REG
#define VELK_t2          "t" VELK_CODE_SUB "2" VELK_CODE_REG
#define VELK_b2          "b" VELK_CODE_SUB "2" VELK_CODE_REG
#define VELK_t3          "t" VELK_CODE_SUB "3" VELK_CODE_REG
#define VELK_b3          "b" VELK_CODE_SUB "3" VELK_CODE_REG
#define VELK_t1          "t" VELK_CODE_SUB "1" VELK_CODE_REG
#define VELK_b1          "b" VELK_CODE_SUB "1" VELK_CODE_REG
#define VELK_beta_0      "\xBB" VELK_CODE_SUB "0" VELK_CODE_REG
#define VELK_beta_z      "\xBB" VELK_CODE_SUB "z" VELK_CODE_REG
#define VELK_beta_y      "\xBB" VELK_CODE_SUB "y" VELK_CODE_REG
#define VELK_hW          "h" VELK_CODE_SUB "W" VELK_CODE_REG
#define VELK_bZ          "b" VELK_CODE_SUB "Z" VELK_CODE_REG
#define VELK_lZ          "l" VELK_CODE_SUB "Z" VELK_CODE_REG
#define VELK_tRV         "t" VELK_CODE_SUB "RV" VELK_CODE_REG
#define VELK_bRV         "b" VELK_CODE_SUB "RV" VELK_CODE_REG
#define VELK_tR          "t" VELK_CODE_SUB "R" VELK_CODE_REG
#define VELK_bR          "b" VELK_CODE_SUB "R" VELK_CODE_REG
#define VELK_gamma_B     "\xC0" VELK_CODE_SUB "B" VELK_CODE_REG
#define VELK_gamma_M     "\xC0" VELK_CODE_SUB "M" VELK_CODE_REG
#define VELK_tSr         "t" VELK_CODE_SUB "Sr" VELK_CODE_REG
#define VELK_tRr         "t" VELK_CODE_SUB "Rr" VELK_CODE_REG
#define VELK_tGl         "t" VELK_CODE_SUB "Gl" VELK_CODE_REG
#define VELK_Md          "M" VELK_CODE_SUB "d" VELK_CODE_REG
#define VELK_Vd          "V" VELK_CODE_SUB "d" VELK_CODE_REG
#define VELK_Nd          "N" VELK_CODE_SUB "d" VELK_CODE_REG
#define VELK_ez          "e" VELK_CODE_SUB "z" VELK_CODE_REG
#define VELK_eo          "e" VELK_CODE_SUB "o" VELK_CODE_REG
#define VELK_ex          "e" VELK_CODE_SUB "x" VELK_CODE_REG
#define VELK_eW          "e" VELK_CODE_SUB "W" VELK_CODE_REG
#define VELK_eA          "e" VELK_CODE_SUB "A" VELK_CODE_REG
#define VELK_er          "e" VELK_CODE_SUB "r" VELK_CODE_REG
#define VELK_e3          "e" VELK_CODE_SUB "3" VELK_CODE_REG
#define VELK_e2          "e" VELK_CODE_SUB "2" VELK_CODE_REG
#define VELK_e1          "e" VELK_CODE_SUB "1" VELK_CODE_REG
#define VELK_tS          "t" VELK_CODE_SUB "S" VELK_CODE_REG
#define VELK_hS          "h" VELK_CODE_SUB "S" VELK_CODE_REG
#define VELK_tiG         "t" VELK_CODE_SUB "iG" VELK_CODE_REG
#define VELK_biG         "b" VELK_CODE_SUB "iG" VELK_CODE_REG
#define VELK_taG         "t" VELK_CODE_SUB "aG" VELK_CODE_REG
#define VELK_baG         "b" VELK_CODE_SUB "aG" VELK_CODE_REG
#define VELK_tG          "t" VELK_CODE_SUB "G" VELK_CODE_REG
#define VELK_bG          "b" VELK_CODE_SUB "G" VELK_CODE_REG
#define VELK_tz          "t" VELK_CODE_SUB "z" VELK_CODE_REG
#define VELK_tb          "t" VELK_CODE_SUB "b" VELK_CODE_REG

/* Stresses with a side index below and an edge index above. */
#define VELK_sigma_ur "\xCC" VELK_CODE_SUB "u" VELK_CODE_REG VELK_CODE_SUP "r" VELK_CODE_REG
#define VELK_sigma_or "\xCC" VELK_CODE_SUB "o" VELK_CODE_REG VELK_CODE_SUP "r" VELK_CODE_REG
#define VELK_sigma_ul "\xCC" VELK_CODE_SUB "u" VELK_CODE_REG VELK_CODE_SUP "l" VELK_CODE_REG
#define VELK_sigma_ol "\xCC" VELK_CODE_SUB "o" VELK_CODE_REG VELK_CODE_SUP "l" VELK_CODE_REG

#ifdef __cplusplus
extern "C" {
#endif

/* Code page 850 byte -> Windows-1252 byte; characters Windows lacks become
 * the nearest plain sign (box drawing to '+', '-', the broken bar 0xA6 or '_'). */
extern const unsigned char _OemToAnsi[256];

/* The sign to print between a and b of a check that asks for a <= b:
 * "<", ">" or VELK_LEQ when they are equal. */
char *VELK_CMP_LT(float a, float b);
/* The same for a check that asks for a >= b: ">", "<" or VELK_GEQ. */
char *VELK_CMP_GT(float a, float b);

/* Formatted text in one static buffer of 100 bytes, valid until the next
 * call; a text of 100 characters or more gives the empty text. */
char *VELK_PRINTF(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* In place: with strip the inline codes are removed (0xCE and the byte after
 * it, a 0xCE "{" group up to its "}"), with convert every byte is then mapped
 * through _OemToAnsi. Returns the text, null for null. */
char *VELK_CONVERT_STRING(char *text, int strip, int convert);

#ifdef __cplusplus
}
#endif

#endif

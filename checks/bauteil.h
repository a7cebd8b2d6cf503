/* Design values of timber members: design strengths in bending, shear,
   tension and compression from the characteristic values of the grade
   tables, the reduced tension of members in fastener connections, the size
   and crack factors, and the fire design values k_fi, k0, k_mod,fi for
   bending and the effective charring depth. Strengths in N/mm², lengths in
   mm, times in minutes. A value the input cannot give (a partial factor, a
   crack strength or a factor k3 that is not positive) is returned as -1. */
#ifndef CHECKS_BAUTEIL_H
#define CHECKS_BAUTEIL_H

#ifdef __cplusplus
extern "C" {
#endif

/* k_mod f_m,k / gamma_M of a member h x b (service class 2); k_h receives the
   size factor applied, where one is (k_h null: none applied). */
double cal_fmd(int code, int grade, int stress_case, double h, double b, double kmod, double gamma_M, double *k_h);
/* k_mod f_v,k / gamma_M; under an EC5 block f_v,k of softwood and glulam is
   the German annex's 4.0 and 3.5, or k_cr 0.67 times the grade's with the
   recommended values. */
double cal_fvd(int code, int grade, int stress_case, double h, double kmod, double gamma_M);
/* k_mod f_t,0,k / gamma_M; the first two parameters are not read. */
double cal_ftd(int nicht_gelesen1, int nicht_gelesen2, int code, int grade, int stress_case, double h, double b,
               double kmod, double gamma_M, double *k_h);
/* Tension of a member in a connection with fasteners of type typ: factor
   f_t,0,k (characteristic) and factor k_mod f_t,0,k / gamma_M (design). The
   factor is 1 under an EC5 block without NA.8.1.6, else 0.4 for staples and
   dowels, 2/3 for nails (0.4 with variant nonzero) and 2/3 for every other
   fastener. */
double cal_ftk_Zug(int typ, int variant, int code, int grade, int stress_case, double h, double b, double *k_h);
double cal_ftd_Zug(int typ, int variant, int code, int grade, int stress_case, double h, double b, double kmod,
                   double gamma_M, double *k_h);
/* k_mod f_c,0,k / gamma_M; the fourth parameter is not read. */
double cal_fcd(int code, int grade, int service_class, int nicht_gelesen, double h, double kmod, double gamma_M);
/* Size factor: solid timber min((150 / h)^0.2, 1.3) for 1 < h < 150.1, glulam
   min((600 / h)^0.1, 1.1) for 1 < h < 600.1, else 1. */
double cal_kh(int code, double h);
/* Crack factor k_cr for shear (EN 1995-1-1 6.1.7(2)) with the characteristic
   shear strength f_vk [N/mm²]; 1 without an EC5 block. */
double cal_k_cr_EC_613(int code, double f_vk);

/* k_fi of a material (EN 1995-1-2 Table 2.1): 1.25 solid timber, 1.15
   glulam and panels, 1.1 LVL; 1 for every other code. */
double cal_k_fi(int code);
/* k0 of the zero-strength layer (EN 1995-1-2 Table 4.1): t / t_ch for a
   protected member with t_ch >= 20 min, else t / 20; at most 1. */
double cal_k0_422(int geschuetzt, double t, double t_ch);
/* k_mod,fi for bending of a b x h member charred to d_ef (all three in m):
   1 - p / (225 A_r) with the residual perimeter p and area A_r, by exposure
   0 (four sides), 1 or 3 (three, a horizontal side protected), 2 or 4
   (three, a vertical side protected); 1 for any other exposure; 0.001 when
   nothing of the section is left. */
double cal_kmod_fi_Biegung(int exposure, double d_ef, double b, double h);
/* Effective charring depth [mm]: charring plus k0 x 7 mm, with the charring
   rate beta [mm/min] after t minutes; t_f the failure time of a protection
   that starts charring at t_ch, k2 and k3 the factors of EN 1995-1-2 3.4.3. */
double cal_d_brand(double beta, double t, double t_f, double t_ch, double k2, double k3);

#ifdef __cplusplus
}
#endif

#endif

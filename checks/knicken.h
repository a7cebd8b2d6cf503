/* Stability factors of timber members: flexural buckling k_c in single steps
   and complete, lateral-torsional buckling k_crit of a rectangular beam, the
   relative slenderness for bending, and the running sums of a transformed
   cross-section. */
#ifndef CHECKS_KNICKEN_H
#define CHECKS_KNICKEN_H

#ifdef __cplusplus
extern "C" {
#endif

/* Relative slenderness standing for a member without stiffness: k_c follows
   as practically 0. */
#define KNICK_LAMBDA_REL_OHNE_STEIFIGKEIT 1.0e6

/* beta_c: 0.2 for solid timber (codes 0, 1), else 0.1. */
double cal_beta_65(int code);
/* lambda_rel,c = lambda / pi sqrt(f_c,0,k / E_0,05); 0 without strength,
   KNICK_LAMBDA_REL_OHNE_STEIFIGKEIT without stiffness. */
double cal_lambda_relc_66(double lambda, double f_c0k, double E_005);
/* k = 0.5 (1 + beta_c (lambda_rel - 0.3) + lambda_rel²). */
double k_65(double beta_c, double lambda_rel);
/* k_c = 1 / (k + sqrt(k² - lambda_rel²)), at most 1; 0 when no factor can be
   formed. */
double cal_kc64(double k, double lambda_rel);
/* lambda_rel,m = sqrt(f_m,k / sigma_m,crit); 0 for |sigma| <= 1e-17. */
double cal_lambda_rel_m_630(double f_mk, double sigma_mcrit);
/* k_c of a rectangular member of depth h and buckling length l_ef, with the
   radius of gyration, slenderness, relative slenderness and k written to the
   given pointers. A member without depth or stiffness gives 0. */
double Calc_KnickValue_64(double E_005, double f_c0k, double beta_c, double l_ef, double h, double *i_out,
                          double *lambda_out, double *lambdarel_out, double *k_out);
/* The same with E_0,05, f_c,0,k and beta_c of a material code and grade; t is
   the thickness given to the material lookups. Codes without values give 0. */
double Calc_KnickValue_64_Holz(int code, int grade, double l_ef, double h, double t, double *i_out,
                               double *lambda_out, double *lambdarel_out, double *k_out);
/* k_crit of a rectangular beam dim1 x dim2 with the buckling length l_ef;
   use_factor nonzero applies the active set's kipp_faktor. 0 for a section
   without thickness or stiffness. */
double Calc_KippValue(int use_factor, double dim1, double dim2, double l_ef, double f_mk, double E, double G);
/* Adds a line element from z1 to z2 of width w and stiffness ratio n (counted
   beyond the base material) to the running inertia I about the centroid, the
   centroid z_s, the first moment S and the area A; null pointers read as 0
   and are not written. */
void Add_ideell_Linie(double *I, double *z_s, double *S, double *A, double z1, double z2, double w, double n);

#ifdef __cplusplus
}
#endif

#endif

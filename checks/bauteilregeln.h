/* One-formula rules of timber members: floor vibration (fundamental
   frequencies, the stiffness limit b, plate factors), notched beams and
   tapered edges (k_v, k_m,alpha), compression at an angle to the grain and
   the German annex clauses on holes and tension perpendicular to the grain.
   Parameters in call order p1, p2, ...; result pointers may be null. A rule
   whose input would divide by zero or take the root of a negative number
   returns -1 (no value). */
#ifndef CHECKS_BAUTEILREGELN_H
#define CHECKS_BAUTEILREGELN_H

#ifdef __cplusplus
extern "C" {
#endif

/* Single span of length p1 [m], bending stiffness p2, mass p3 per area:
   pi/2 / p1² sqrt(p2 / p3) (EN 1995-1-1 (7.5)). */
double cal_freq_einfeld_balken(double p1, double p2, double p3);
/* Plate of span p1 and width p2 with stiffnesses p3 (along) and p4
   (across), mass p5: pi/2 / p1² sqrt(p3 / p5) sqrt(1 + p4 / p3 (p1 / p2)^4). */
double cal_freq_einfeld_platte(double p1, double p2, double p3, double p4, double p5);
/* p1 / p2 (p3 / p4)^(1/4). */
double cal_freq_platte_alpha(double p1, double p2, double p3, double p4);
/* sqrt(1 + 1 / p1^4). */
double cal_f1_alpha(double p1);
/* Polynomial in c = p1 / p2 of the frequency factor k_f. */
double cal_freq_kf(double p1, double p2);
/* Limit b of EN 1995-1-1 Figure 7.2 for a deflection p1 [mm] under 1 kN:
   150 .. 120 .. 80 .. 50 from 0.5 over 1 and 2 to 4 mm; -1 outside. */
double cal_b_Bild_72_EC5(double p1);
/* Step factor of the acceleration: 0.912 + p1 Delta / 0.1 for the step of
   p1 below 0.1, 0.2, ..., 0.9; 2.0 from 0.9 on. */
double cal_beschl_gamma(double p1);

/* Notched beam at the loaded side (EN 1995-1-1 (6.62)): factor k_n, notch
   slope i, depth h, ratio alpha = h_ef / h, distance x; at most 1. */
double cal_kv_EC5_662(double k_n, double i, double h, double alpha, double x);
/* Notch on the unloaded side. */
double cal_kv_EC5_662_oben(double p1, double p2, double p3);
/* Tapered edge under tension (6.39, limited to 1) and compression (6.40);
   t = tan alpha. */
double cal_km_alfa_639(double f_m, double f_v, double f_t90, double t);
double cal_km_alfa_640(double f_m, double f_v, double f_c90, double t);
/* Compression at the angle alpha [rad] to the grain after the German annex
   (NA.163); 0 when a strength is not positive. */
double cal_fc_alfa_d_NA163(double alpha, double f_c0, double f_c90, double f_v);

/* Holes and tension perpendicular to the grain, German annex. */
double cal_kt90_NA63(double h);
double cal_zul_Ft90d_NA63(double p1, double p2, double p3, double p4);
double cal_lt90_NA64(int kind, double p2, double p3);
double cal_hr_NA67(int kind, double p2, double p3, double p4);
double cal_FtVd_NA67(double p1, double p2, double p3);
double cal_FtMd_NA68(double p1, double p2);
/* (1 - 3 r² + 2 r³) p3 and (3 s² - 2 s³) 1.3 p3 with r = p2 / p1, s = 1 - r;
   r goes to *r. */
double cal_Ft90d_NA682_NA69(double p1, double p2, double p3, double *r);
double cal_Ft90d_NA683_NA77(double p1, double p2, double p3, double *r);
double cal_fk1k_NA685_NA12(double p1);
/* d (2 (1 - d)² + 1)(2 - e) with e = (p1 - p3) / p1, d = (p1 - p2 - p3) /
   (p1 - p3), both written. */
double cal_kz_NA164(double p1, double p2, double p3, double *e_out, double *d_out);
double cal_kappa_max(double p1, double p2, double p3);

#ifdef __cplusplus
}
#endif

#endif

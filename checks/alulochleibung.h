/* Bearing of a dowel-type fastener in an aluminium plate after EN 1999-1-1
   8.5.5 (Table 8.5), for the hole pattern at the minimum distances
   e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0: the factors alpha_b and k1, the
   characteristic bearing strength and the design bearing resistance. d the
   fastener diameter [mm], d0 = d for a fitted fastener (passbolzen nonzero),
   else d + 1; f_u the aluminium's tensile strength [N/mm²]. */
#ifndef CHECKS_ALULOCHLEIBUNG_H
#define CHECKS_ALULOCHLEIBUNG_H

#ifdef __cplusplus
extern "C" {
#endif

/* min(p1 / (3 d0) - 1/4, e1 / (3 d0)) = 0.4; 0 for a hole without diameter. */
double cal_EC9_855_alfa_b(double d, int passbolzen);
/* min(1.4 p2 / d0 - 1.7, 2.8 e2 / d0 - 1.7, 2.5) = 1.66; 0 for a hole without
   diameter. */
double cal_EC9_855_k1(double d, int passbolzen);
/* k1 alpha_b f_u [N/mm²]; the two factors go to the pointers that are not null. */
double cal_EC9_855_fhak(double d, int passbolzen, double f_u, double *k1_out, double *alpha_b_out);
/* Partial factor of bearing, gamma_M2 of the active EC9 block; 1.25 (the
   recommended value of EN 1999-1-1 Table 8.1) when no block is active. */
double cal_EC9_855_gamma_M2(void);
/* F_b,Rd = k1 alpha_b f_u d t / gamma_M2 [N] for a plate of thickness t;
   g is not read. The factors go to the pointers that are not null. */
double cal_EC9_855_FbRd(double d, double f_u, int passbolzen, double t, double g, double *k1_out,
                        double *alpha_b_out);

#ifdef __cplusplus
}
#endif

#endif

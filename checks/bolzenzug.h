/* Steel side of an axially loaded fastener: the tensile stress area and the
   tension resistance of bolts by EN 1993-1-8 Table 3.4, and the steel partial
   factors that the active EC3 block gives. Lengths in mm, forces in N,
   strengths in N/mm². */
#ifndef CHECKS_BOLZENZUG_H
#define CHECKS_BOLZENZUG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Tensile stress area A_s of a bolt of nominal diameter d with ISO coarse
   thread (EN ISO 898-1): the area of the largest standard size not above d;
   below M5 pi/4 (0.8 d)², which stays under the thread's own area. 0 for a
   diameter that is not positive. */
double cal_As_Bolzen(double d);
/* Characteristic tension resistance k2 f_ub A_s with k2 = 0.9 (EN 1993-1-8
   Table 3.4); divided by cal_gamma_M2_Bolzen it is F_t,Rd. */
double cal_FtRk_Bolzen(double d, double f_ub);
/* Characteristic tensile capacity of a bolt in an axial check, d its
   diameter, stahlguete its steel grade id (negative: f_u is the tensile
   strength). With an EC3 block 0.9 f_ub A_s as above; without one the
   timber rules' own value pi d²/4 f_u,k / 1.25 (f_u unreduced for a negative
   grade). Never negative. */
double cal_Rtk_Bolzen(double d, int stahlguete, double f_u);
/* gamma_M2 (resistance of bolts) of the active EC3 block, 1.25 without one
   or for a block value that is no positive factor. */
double cal_gamma_M2_Bolzen(void);
/* gamma_M1 of the active EC3 block (steel partial factor of screws in the
   axial checks), 1.1 without one or for a value that is no positive factor. */
double cal_gamma_M1_Stahl(void);

#ifdef __cplusplus
}
#endif

#endif

/* Partial factors gamma_M of member materials under the active rule set and the
   depth factors k_h of solid timber and glulam. */
#ifndef CHECKS_TEILBEIWERTE_H
#define CHECKS_TEILBEIWERTE_H

#ifdef __cplusplus
extern "C" {
#endif

/* gamma_M of a material code (grade: fibre board kind). accidental nonzero:
   the accidental factor. Never 0: a code without a factor of its own (user
   material 14 and -999, 13, 15, unknown codes) gets the largest factor the
   rule set gives timber and panels, and cal_gamma_Holz_bekannt says so.
   A user material's callers take the record's own factor instead. */
double cal_gamma_Holz(int code, int grade, int accidental);
/* 1 when cal_gamma_Holz has a factor of the code's own under the active rule
   set, 0 when it stands in with the fallback. */
int cal_gamma_Holz_bekannt(int code, int grade, int accidental);
/* Glulam depth factor of DIN 1052: min((600 / h)^0.14, 1.1) for 1 < h <= 600
   mm, else 1. */
double cal_kh_Brettschichtholz_Tab_F9(double h);
/* Depth factor of EN 1995-1-1 3.2 and 3.3 for a member of depth h [mm]: solid
   timber (0, 1, -10) not denser than 700 kg/m³ min((150 / h)^0.2, 1.3) for
   1 < h <= 150; glulam (2, 3, 17) min((600 / h)^0.1, 1.1) for 1 < h <= 600;
   else 1. */
double cal_kh_EC5_3_2(int code, int grade, double h);

#ifdef __cplusplus
}
#endif

#endif

/* Closed-form rules of a timber plate of ribs and sheathing: the design shear
   flow of the sheathing parallel and perpendicular to the ribs, rib compression
   into a sill and its share, the sill pressure factor, the compressive forces in
   edge and inner ribs, and deformation terms of a panel. Units as the caller
   gives them, except the fixed millimetre lengths and factors named below.
   Result pointers may be null. A divisor that the input makes zero gives a
   finite result, as each function says. */
#ifndef CHECKS_TAFEL_H
#define CHECKS_TAFEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Governing cases of the panel shear flow. */
enum {
    TAFEL_FALL_VERBINDUNGSMITTEL = 0,
    TAFEL_FALL_PLATTE = 1,
    TAFEL_FALL_BEULEN = 2
};

/* Utilisation returned by cal_Tafel_sv0_121 for a stress with no capacity to
   carry it: far beyond 1, and finite. */
#define TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT 1.0e9

/* Shear flow parallel to the ribs: the least of the fastener term R_d k1' / a_v
   (k1' = k1 b_p / (h_p / 2) under EN 1995-1-1 for b_p < h_p / 2), the panel
   term t min(f_a, f_b) k1 k2 and the buckling term 35 t² f_b k1 k2 / a_r.
   A spacing a_v or a_r that is not positive credits nothing (term 0). */
double cal_fv0d_123(double R_d, double f_b, double f_a, double t, double k1, double k2, double a_v, double a_r,
                    double b_p, double h_p, int *case_out, double *fastener_out, double *panel_out,
                    double *buckling_out);
/* The same perpendicular to the ribs: R_d / a_v, t k2 f, 20 t² k2 f / a_r. */
double cal_fv90d_124(double R_d, double f, double t, double k2, double a_v, double a_r, int *case_out,
                     double *fastener_out, double *panel_out, double *buckling_out);
/* Shear flow s = |F| / b x 100 into s_out; the utilisation s / f_v0d
   (TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT when there is shear and no width or
   capacity). */
double cal_Tafel_sv0_121(double F, double b, double f_v0d, double *s_out);

/* Rib compression into a sill: f x contact factor x effective area of n ribs
   of width w on a sill of width b with edge overhangs u1, u2 (at most 30 mm
   count). */
double cal_Rcd_Rippen(int code, double f, double l, double h, double u1, double u2, double w, double b, int n);
/* H = p11 p9 / (p11 p10 + F_c) into out; returns H / p11 (0 for a zero divisor). */
double cal_Tafel_sv90(int code, double l, double h, double u1, double u2, double w, double b, int n, double p9,
                      double p10, double p11, double f, double *out);
/* 1 under EN 1995-1-1; else F_c / (F_c + p9 p10) (1 when both vanish). */
double cal_Fak_Fc_Rippen(int code, double l, double h, double u1, double u2, double w, double b, int n,
                         double p9, double p10, double f);
/* Effective contact areas of the two edge ribs and of one inner rib. */
void cal_Aef_48(double u1, double u2, double w, double w_i, double b, double *edge1_out, double *edge2_out,
                double *inner_out);
/* Sill pressure factor: 1 under EN 1995-1-1 or for x <= y / 2, else 0.67
   (flag) or 0.75. */
double cal_Schwellenpressung_f_36(double x, double y, int flag);
/* Compressive force in an edge and in an inner rib from continuous-beam
   coefficients by the number of fields int(int(p2) / p3). */
double cal_Fcd_Randrippe(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
                         double p9);
double cal_Fcd_Innenrippe(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
                          double p9);
/* Deformation terms of a panel (a zero divisor gives 0). */
double cal_Tafel_uk(double p1, double p2, double p3, double p4, double p5, double p6, double p7);
double cal_Tafel_uG(double p1, double p2, double p3, double p4, double p5);
double cal_Tafel_uE(double p1, double p2, double p3, double p4, double p5);
double cal_Tafel_uv(double p1, double p2, double p3, double p4, double p5, double p6, double p7);

#ifdef __cplusplus
}
#endif

#endif

/* Characteristic parameters that the axial capacity of a fastener is built
   from: withdrawal f_ax,k and head pull-through f_head,k of nails, staples,
   special nails, wood screws and the approved SPAX and ASSY screws, the
   effective bearing area of washers and the effective-number factor k_ef of
   nail rows. Densities in kg/m³, lengths in mm, parameters in N/mm², areas in
   mm². Every function reads the active EC5 block at each call: none selects
   DIN 1052, the block's nation flag the German annex. */
#ifndef CHECKS_AUSZUGSWERTE_H
#define CHECKS_AUSZUGSWERTE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Withdrawal parameter of smooth nails (0), staples (1) and special nails of
   load-carrying classes 1 to 3 (16 .. 24, 34 .. 42) for the point-side
   density; holzfeuchte in %, a staple driven into timber wetter than 20 %
   loses a third (EN) or two thirds (DIN). vorgebohrt_dkern: special nails in
   holes not wider than their core keep 70 %. 0 for other types. */
double cal_faxk_Tab14(int typ, double holzfeuchte, int vorgebohrt, int vorgebohrt_dkern, double rho_k);
/* Withdrawal parameter of wood screws of classes 1 to 3 (2 .. 10), SPAX (11,
   12, 13, 44) and ASSY (14, 15, 43) screws; 0 for every type under the
   recommended EN values. The flag and the int are kept for the callers and
   not read. */
double cal_faxk_Tab15(int typ, int ohne_wirkung, int nicht_gelesen, double rho_k, double d);
/* The approval bands of ASSY and SPAX screws by diameter, whatever the rule
   set and density. */
double cal_faxk_Assy(double d);
double cal_faxk_Spax(double d);

/* Head pull-through parameter of nails, staples and special nails (letters A
   to F) for the head-side density; fasersaettigung: timber at fibre
   saturation, two thirds under EN. */
double cal_fheadk_Tab14(int typ, int fasersaettigung, double rho_k);
/* Head pull-through parameter of wood screws (letters A to C) and SPAX
   screws 11 .. 13 with the head-side material code, its density and
   thickness t, the head diameter dk and a washer flag. */
double cal_fheadk_Tab15(int typ, int mat, double rho_k, double t, double dk, int unterleg);
/* ASSY screws by the approval: with the washer's outer diameter (-1 none),
   the shank diameter d_s, the head-side thickness and material; the second
   form without the washer test. */
double cal_fheadk_Assy(double dk, double d_unterleg, double d_s, double t, int mat);
double cal_fheadk_Assy2(double dk, double d_s, double t, int mat);
/* SPAX screws by the approval with the head kind of the product record; the
   second form takes the washer as a flag and limits dk to 32 mm first. */
double cal_fheadk_Spax(int typ, int kopfform, double dk, double d_s, double d_unterleg, double t, int mat);
double cal_fheadk_Spax2(int typ, int kopfform, double dk, double d_s, int unterleg, double t, int mat);

/* Net bearing area of a washer of outer diameter D on a hole of d + 1. */
double cal_Aef_unterleg_EC5(double d, double D);
/* A steel plate of thickness t as the washer: diameter min(4 d, 12 t). The
   second argument is not read. */
double cal_Aef_unterleg_EC5_Stahlblech(double d, double nicht_gelesen, double t);
/* DIN 1052: the effective area of the washer (the standard sizes from the
   table, other sizes by the formula); EN: three times the net area on a hole
   of d + 2, the factor of the bearing strength included. */
double cal_Aef_unterleg_Tab(double d, double D);
/* k_ef of a row of nails at spacing a_1, linear between the rows of the
   table; a diameter that is not positive: 1 for any positive spacing. */
double cal_kef_EC_Tab_81(double d, double a1, int vorgebohrt);

#ifdef __cplusplus
}
#endif

#endif

/* Yield moments M_y,k [N mm] and tensile capacities R_t,u,k [N] of pin
   fasteners: steel formulas, the approval tables of SPAX, ASSY and Simpson
   screws by diameter, and the stress diameter of threaded rods. */
#ifndef CHECKS_FLIESSMOMENT_H
#define CHECKS_FLIESSMOMENT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Stress diameter of a threaded rod of nominal diameter d [mm]. */
double cal_d_Gewindestange(double d);
/* 0.3 f_u d^2.6 and 0.15 f_u d^2.6. */
double cal_Myk_208(double d, double f_u);
double cal_Myk_230(double d, double f_u);
/* Simpson CSA screws: 4270 for art 2, else 3500 below d = 4.1 and 5000 above. */
double cal_Myk_SIMPSON_CSA(double d, int art);
/* SPAX: carbon steel (90 d^2.6 under EN 1995-1-1, else the approval table)
   and stainless steel (60 d^2.6 under EN 1995-1-1, else 0). */
double cal_Myk_Spax_C(double d);
double cal_Myk_Spax_Edel(double d);
/* ASSY carbon and stainless steel, approval tables. */
double cal_Myk_Assy_C(double d);
double cal_Myk_Assy_Edel(double d);
/* Tensile capacities of the approval tables; ausfuehrung nonzero selects the
   stronger ASSY carbon-steel screws of 8 to 12 mm. */
double cal_Rtuk_Spax_C(double d);
double cal_Rtuk_Spax_Edel(double d);
double cal_Rtuk_Assy_C(double d, int ausfuehrung);
double cal_Rtuk_Assy_Edel(double d);
/* The yield moment by fastener type that the thickness and penetration rules
   use: SPAX and ASSY by their tables and steel (stahlart nonzero stainless),
   wood screws 60 d^2.6, Simpson CSA its fixed values, a bolt that is a
   threaded rod (gewindestange nonzero) 0.3 f_u d_s^2.6, all others
   0.3 f_u d^2.6. */
double cal_Myk_Verbindungsmittel(int typ, double d, double f_u, int stahlart, int gewindestange);
/* Yield moment of a wood screw in the lateral rules and their required
   thicknesses. Under EN 1995-1-1 the screw bends as a nail or bolt of its
   effective diameter (8.7.1), which the caller hands as d: 0.3 f_u d^2.6
   ((8.14), (8.30)) in every method. DIN 1052 takes the nominal diameter and
   the thread's half moment: 0.15 f_u d^2.6, in the design-value method
   (bemessung nonzero) 60 d^2.6. */
double cal_Myk_Holzschraube(double d, double f_u, int bemessung);

#ifdef __cplusplus
}
#endif

#endif

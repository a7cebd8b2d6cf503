/* Rope effect: the increase of a fastener's lateral capacity by its axial
   withdrawal capacity (DIN 1052 (227), EN 1995-1-1 8.2.2(2)), whether a
   fastener may have it, and which governing failure cases can carry it.

   The increase is one value per design, computed once in its final form
   dRk = min(R_ax,k / 4, c R_lat) with the final geometry and the plain
   (Johansen) lateral capacity R_lat of the governing case, and used alike
   wherever the design adds it. A case limited by embedment alone (or by the
   bearing of a plate) never carries it: raising the yield cases cannot make
   such a case any stronger. So a design
     1. runs its lateral rule with no increase in the record (dRk 0);
     2. when seilwirkung asks for it and is_Seilwirkung_Fall(fall_k) holds,
        takes dRk = cal_Rk_Erhoehung_227(p, Rk, t_pen, fc90k, e), else 0;
     3. with dRk > 0 runs a rule that chooses among failure equations once
        more, with dRk in the record: it takes dRk off its embedment-only
        equations, so they compete with the increased yield cases;
     4. adds dRk to Rk (and k_mod dRk / gamma to Rd in the design-value
        method). An embedment-only case that now governs ends at exactly its
        plain value; a yield case gains dRk. */
#ifndef CHECKS_SEILWIRKUNG_H
#define CHECKS_SEILWIRKUNG_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the rules let the lateral capacity of this fastener on these
   members be increased by the rope effect, else 0. passbolzen, n_scherfugen
   and fall_k do not change the answer. */
int is_allowed_227(int typ, int geharzt, int vorgebohrt, int passbolzen, int mat1, int mat2, int n_scherfugen,
                   int fall_k);
/* The increase [N] for a fastener that is allowed one: the axial capacity of
   the active rule set (which writes its fields into erg again) through
   cal_dRk_227; stored in dRk. 0 (dRk not written) when not allowed or erg is
   null. t_pen and fc90k are passed on to the axial rule. */
double cal_Rk_Erhoehung_227(Parameter_Verbindungsmittel p, double Rk_lat, double t_pen, double fc90k,
                            Erg_Verbindungsmittel *erg);
/* The final form of the increase for an axial capacity Raxk and a plain
   lateral capacity Rk_lat: min(Raxk / 4, c Rk_lat), c the share of the
   lateral capacity that the fastener type may gain (EN: round nails and
   staples 15 %, special nails 50 %, screws 100 %, bolts and connectors
   25 %; DIN: 50 %, screws 100 %, bolts and connectors 25 %); Simpson nails
   under EN 0.6 Raxk. 0 when either capacity is not positive. */
double cal_dRk_227(int typ, double Raxk, double Rk_lat);
/* 1 when a governing failure case fall_k can carry the rope effect: the
   single formulas of the simplified rules (0) and every case in which the
   fastener yields or turns; 0 for the embedment-only equations 1, 2, 7, 8,
   11, 13, 16, 19, 21, 23, 27 and for the bearing of an aluminium plate (30). */
int is_Seilwirkung_Fall(int fall_k);

#ifdef __cplusplus
}
#endif

#endif

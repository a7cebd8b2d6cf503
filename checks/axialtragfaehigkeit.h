/* Axial (withdrawal) capacity of one fastener between a head-side member 1
   and a point-side member 2: the rule of DIN 1052 and that of EN 1995-1-1,
   the compression capacity of the approved SPAX and ASSY screws, and a
   complete axial design from the request record alone. Forces in N (kN where
   in_kN asks for it), lengths in mm, strengths in N/mm². */
#ifndef CHECKS_AXIALTRAGFAEHIGKEIT_H
#define CHECKS_AXIALTRAGFAEHIGKEIT_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* DIN 1052 (233) ff.: R_ax,k of the fastener with the penetration depth
   t_pen of the point in member 2 and the compression strength fc90k under a
   washer. Reads rho_k1, rho_k2, kmod1 and kmod2 of erg; writes Raxk, Raxd,
   faxk_info, fheadk_info and, where a panel or the ASSY rule says so, rho_k1.
   A rule that rejects the fastener writes its code into meldung and nothing
   else, and the result is 0. Never negative; 0 for a null erg. A bolt under
   an active EC3 block fails in its thread: 0.9 f_ub A_s (EN 1993-1-8 Table
   3.4) with the design value / gamma_M2, its washer with k_mod / gamma_M,
   R_ax,d the smaller of both. */
double cal_Raxk_233ff(Parameter_Verbindungsmittel p, double t_pen, double fc90k, Erg_Verbindungsmittel *erg);
/* EN 1995-1-1 8.3.2, 8.4, 8.5.2 and 8.7.2 with the German annex and the
   approvals of the SPAX and ASSY screws: R_ax,k with its design value and the
   axial report fields of erg (kmod1, kmod2 and, for nails, staples and
   Simpson fasteners, rho_k2 are read from it first). SPAX and ASSY screws
   also get their compression block. Codes as for the DIN rule. Bolts under an
   EC3 block as there; stahl_massgebend then tells that the steel governs
   R_ax,d. */
double cal_Raxk_EC5(Parameter_Verbindungsmittel p, double t_pen, double fc90k, Erg_Verbindungsmittel *erg);
/* Compression capacity of a SPAX (ASSY) screw: buckling of the core on its
   elastic bedding and push-in of the thread, characteristic and design, into
   the compression block of erg. Reads kmod1 and kmod2 of erg. Returns 0. */
int cal_Raxk_c_Spax_EC5(Parameter_Verbindungsmittel p, double t_pen, Erg_Verbindungsmittel *erg);
int cal_Raxk_c_Assy_EC5(Parameter_Verbindungsmittel p, double t_pen, Erg_Verbindungsmittel *erg);
/* A whole axial design of the request: densities, k_mod, penetration,
   effective lengths and the compression strength under a washer, then the
   axial rule of the active rule set. erg and the code lists start empty.
   Returns 0; the results and the rule's code are in erg. */
int cal_Verbindungsmittel_Rax(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif

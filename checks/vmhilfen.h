/* Small services around one fastener: the slip modulus K_ser, the washer that
   belongs to a diameter, the predrilling diameter of ASSY screws, the class
   number of a member material, and the presets of user-defined approved
   screws. Lengths in mm, densities in kg/m³, K_ser in N/mm per fastener and
   shear plane. */
#ifndef CHECKS_VMHILFEN_H
#define CHECKS_VMHILFEN_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* K_ser of a fastener between member 1 and member 2 (DIN 1052 Table G.1 or
   EN 1995-1-1 Table 7.1); doubled beside a steel or aluminium plate. A member
   whose density is not known counts with 0. */
double cal_Verbindungsmittel_Kser(int typ, int vorgebohrt, double d, int mat1, int guete1, double t1, int mat2,
                                  int guete2, double t2, MATFREI_DATA *matfrei);
/* Predrilling diameter of an ASSY screw of nominal diameter d (kind 1 the
   larger series); -1 for a diameter outside the list. */
double cal_Assy_d_Vorbohrung(int kind, double d);
/* Washer outer diameter for a screw or bolt diameter d in the washer series
   kind 0 .. 3; -1 where the series has none. */
double get_d_unterleg_Tab(double d, int kind);
/* Class number of a member material: solid timber and glulam 6 (|x| < 1) or 7,
   OSB, gypsum and plywood 2 or 3, other panels and products 5; -1 otherwise. */
int get_scheibe_alpha(int code, double x);
/* Copy the product data of a user-defined ASSY (type 43) or SPAX (type 44)
   screw into the request; any other type stays as it is. */
void init_Parameter_Verbindungsmittel_Assy_ETA_11_0190(Parameter_Verbindungsmittel *p);
void init_Parameter_Verbindungsmittel_Spax_ETA_12_0114(Parameter_Verbindungsmittel *p);
/* A wood screw (types 2 .. 10) whose request gives no core diameter (d1 0)
   takes the one of its catalogue row index_d, where that row is a screw of
   the request's diameter; any other request stays as it is. */
void init_Parameter_Verbindungsmittel_Holzschraube(Parameter_Verbindungsmittel *p);

#ifdef __cplusplus
}
#endif

#endif

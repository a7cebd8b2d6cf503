/* Effective diameter of a wood screw in the lateral rules of EN 1995-1-1
   (8.7.1): where the thread weakens the part of the screw that bears in the
   member holding the point. Lengths in mm. */
#ifndef CHECKS_WIRKDURCHMESSER_H
#define CHECKS_WIRKDURCHMESSER_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Depth [mm] to which the smooth shank of a screw reaches into the member
   that holds its point: the unthreaded length l - l_ef at epsilon to the
   member, less member 1 (in double shear also member 2, the point sitting in
   the third), at most that member's thickness. A request without a thread
   length (l_ef not positive) is threaded throughout and gets 0; a shank
   that ends before that member gets a negative depth. */
double cal_t_Schaft_Holzschraube(const Parameter_Verbindungsmittel *p);
/* d_ef of a wood screw (types 2 .. 10): the nominal, smooth-shank diameter d
   where the smooth shank reaches at least 4 d into the member holding the
   point, else 1.1 d1 with the thread-root diameter d1, never above d.
   Returns 0 when the thread governs and d1 is no usable core diameter (not
   positive, or not below d). Other fasteners, and a d that is not positive,
   get d. */
double cal_d_ef_Holzschraube(const Parameter_Verbindungsmittel *p);

#ifdef __cplusplus
}
#endif

#endif

/* Nails driven from both faces into a common middle member: whether the two
   penetrations leave enough of the middle member (or may overlap in it).
   Lengths in mm, angles in degrees. */
#ifndef CHECKS_NAGELBEIDSEITIG_H
#define CHECKS_NAGELBEIDSEITIG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Two nails of their own length, diameter and angle from face 1 (t1) and face 3
   (t3) into the middle member tm. Writes the depth p and the count z of members
   reached by at least the minimum penetration, and a case for each nail (0
   not reaching, 1, 2 or 4 as the penetration cases); 1 when both may be used. */
int check_Nagel_beidseitig(double t1, double tm, double t3, int ueberlappung, double l1, double d1,
                           double winkel1, double *out_t1, int *out_z1, int *out_fall1, double l2, double d2,
                           double winkel2, double *out_t2, int *out_z3, int *out_fall2);
/* The same for one nail length l and diameter d from both faces: 1 or 0. */
int check_Nagel_beidseitig1(double t1, double tm, double t3, int ueberlappung, double l, double d);

#ifdef __cplusplus
}
#endif

#endif

/* Symbols of screws, bolts and nuts in drawings of the calculation document. */
#ifndef OLISCHRAUBE_H
#define OLISCHRAUBE_H

#ifdef __cplusplus
extern "C" {
#endif

/* kind 0/1 side view to the left/right of x, 2/3 hexagon without/with hole,
 * 4/5 side view of length l with/without hook, 6/7 cross with/without leader;
 * d is the diameter. The first argument is not read. Returns 0. */
int OLI_Screw(void *unused, int kind, double d, double x, double y, double l);

#ifdef __cplusplus
}
#endif

#endif

/* Small pieces that the axial rules of both standards share: guarded
   quotients, the angle terms of a screw axis, the groups of fastener codes
   and the design value of an axial capacity. Used by the raxk_*.cpp units
   only. */
#ifndef CHECKS_RAXK_INTERN_H
#define CHECKS_RAXK_INTERN_H

#include <math.h>

#include "materials/typcodes.h"

static const double RAXK_PI = 3.14159265359;
static const double RAXK_PI_VIERTEL = 0.7853981633975;

/* a / b; 0 where b is 0 or the quotient is no finite number, so that a
   length or capacity that the input cannot carry counts as none. */
static inline double raxk_quot(double a, double b)
{
    const double q = b != 0.0 ? a / b : 0.0;
    return isfinite(q) ? q : 0.0;
}

/* Length along the axis of a screw that reaches the depth t at the axis
   angle whose sine is s; an axis along the grain reaches no depth. */
static inline double raxk_achslaenge(double t, double s)
{
    return s > 1e-12 ? raxk_quot(t, s) : 0.0;
}

static inline double raxk_min(double a, double b)
{
    return a < b ? a : b;
}

static inline double raxk_max(double a, double b)
{
    return a > b ? a : b;
}

/* Special nails of the three load-carrying classes (without Simpson). */
static inline int raxk_sondernagel(int typ)
{
    return (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42);
}

static inline int raxk_spax(int typ)
{
    return typ == 11 || typ == 12 || typ == 13 || typ == 44;
}

static inline int raxk_assy(int typ)
{
    return typ == 14 || typ == 15 || typ == 43;
}

/* Connectors whose bolt carries the axial load through its washer. */
static inline int raxk_duebel_mit_bolzen(int typ)
{
    return typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33;
}

/* Design value of an axial capacity R: steel tension governing R / 1.25,
   otherwise sqrt(kmod1 kmod2) R / max(gamma_M1, gamma_M2); a partial factor
   that is not positive leaves no design capacity. */
static inline double raxk_bemessung(double R, int stahl, double kmod1, double kmod2, double gamma_M1,
                                    double gamma_M2)
{
    const double g = raxk_max(gamma_M1, gamma_M2);
    if (stahl)
        return R / 1.25;
    return g > 0.0 ? raxk_quot(sqrt(raxk_max(kmod1 * kmod2, 0.0)) * R, g) : 0.0;
}

/* Design value of an axial capacity whose timber part R_holz (withdrawal,
   head side) is also limited by the steel's tension R_t (0: no such limit):
   each part with its own factors, the steel's by R_t / 1.25, and the
   smaller governs. A steel part that governs only the characteristic value
   does not lend its lower factor to a timber part whose own design value is
   smaller. *stahl: 1 where the steel's design value governs. */
static inline double raxk_bemessung_zug(double R_holz, double R_t, double kmod1, double kmod2, double gamma_M1,
                                        double gamma_M2, int *stahl)
{
    const double r_h = raxk_bemessung(R_holz, 0, kmod1, kmod2, gamma_M1, gamma_M2);
    const double r_t = R_t > 0.0 ? raxk_bemessung(R_t, 1, 0.0, 0.0, 0.0, 0.0) : r_h;
    *stahl = r_t < r_h;
    return *stahl ? r_t : r_h;
}

/* Design value of a bolt with the steel part R_t by EN 1993-1-8 (an EC3 block
   is active): the smaller of the timber part R_w and the tension resistance,
   each with its own factors; tragend_w 0 when the washer does not count. */
static inline double raxk_bolzen_bemessung(double R_w, int tragend_w, double R_t, double gamma_M2_stahl,
                                           double kmod1, double kmod2, double gamma_M1, double gamma_M2)
{
    const double r_t = raxk_quot(R_t, gamma_M2_stahl);
    double r;
    if (!tragend_w)
        return r_t;
    r = raxk_min(raxk_bemessung(R_w, 0, kmod1, kmod2, gamma_M1, gamma_M2), r_t);
    return r > 0.0 ? r : 0.0;
}

#endif

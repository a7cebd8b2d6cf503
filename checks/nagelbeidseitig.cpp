/* Checks of nails driven from both faces into one middle member: each nail's
   depth in the middle member and whether the two leave room for each other. */
#include "checks/nagelbeidseitig.h"

#include <math.h>

#include "checks/einschlag.h"

static const double PI = 3.14159265359;

/* Depth p of a nail of length l driven through a face member ta into the
   middle member tm, and the count z of members (middle, beyond) it reaches by
   at least t_min: p is the depth in the middle member, the depth beyond it
   when it passes through, or l when it does not reach it. */
static void von_seite(double l, double ta, double tm, double t_min, double *p, int *z)
{
    double q = l - ta;
    int n = q >= t_min ? 1 : 0;

    if (q > 0.0) {
        q -= tm;
        if (q >= t_min)
            ++n;
        if (q <= 0.0)
            q += tm;
    } else {
        q = l;
    }
    *p = q;
    *z = n;
}

int check_Nagel_beidseitig1(double t1, double tm, double t3, int ueberlappung, double l, double d)
{
    const double t_min = cal_t_Einschlag_Grenze(d);
    double p1, p3;
    int z1, z3;

    von_seite(l, t1, tm, t_min, &p1, &z1);
    von_seite(l, t3, tm, t_min, &p3, &z3);
    if (l <= t3)
        return 0;
    if (z3 == 2 && z1 == 1)
        return 0;
    if (z1 == 2 && (z3 == 1 || z3 == 2))
        return 0;
    if (ueberlappung && z1 == 1)
        return (z3 == 1 && tm + 1.0 > p1 + p3) ? 1 : 0;
    if (!ueberlappung && z1 == 1 && z3 == 1 && t_min < tm - p1 + 1.0)
        return t_min < tm - p3 + 1.0 ? 1 : 0;
    return 0;
}

int check_Nagel_beidseitig(double t1, double tm, double t3, int ueberlappung, double l1, double d1,
                           double winkel1, double *out_t1, int *out_z1, int *out_fall1, double l2, double d2,
                           double winkel2, double *out_t2, int *out_z3, int *out_fall2)
{
    const double t_min1 = cal_t_Einschlag_Grenze(d1), t_min2 = cal_t_Einschlag_Grenze(d2);
    double p1, p3;
    int z1, z3, fall1, fall2 = 0, ergebnis = 0, weiter = 1;

    von_seite(l1, t1, tm, t_min1, &p1, &z1);
    von_seite(l2, t3, tm, t_min2, &p3, &z3);
    fall1 = t1 < l1 * sin(winkel1 * PI / 180.0) ? 1 : 0;

    if (t3 >= l2 * sin(winkel2 * PI / 180.0)) {
        fall2 = 0;
    } else if (l2 > t3 && z1 == 1 && z3 == 2) {
        fall2 = 4;
    } else if (z1 == 2 && z3 == 1) {
        fall1 = 4;
        fall2 = t1 < p3 + 1.0 ? 4 : 1;
        weiter = 0;
    } else if (z1 == 2 && z3 == 2 && l2 > t3) {
        fall1 = fall2 = 4;
        weiter = 0;
    } else if (ueberlappung && z1 == 1) {
        fall2 = 1;
        if (z3 == 1) {
            ergebnis = tm + 1.0 > p1 + p3 ? 1 : 0;
            fall1 = fall2 = ergebnis ? 2 : 4;
        }
        weiter = 0;
    } else if (z1 == 1 && !ueberlappung && z3 == 1) {
        fall1 = fall2 = 4;
        if (t_min1 < tm - p1 + 1.0) {
            ergebnis = t_min2 < tm - p3 + 1.0 ? 1 : 0;
            fall1 = fall2 = ergebnis ? 2 : 4;
        }
    } else {
        fall2 = 1;
    }
    if (weiter && z1 == 2) {
        if (t1 < p3 + 1.0)
            fall2 = 4;
        if (t3 < p1 + 1.0)
            fall1 = 4;
    }

    if (out_t1)
        *out_t1 = p1;
    if (out_z1)
        *out_z1 = z1;
    if (out_fall1)
        *out_fall1 = fall1;
    if (out_t2)
        *out_t2 = p3;
    if (out_z3)
        *out_z3 = z3;
    if (out_fall2)
        *out_fall2 = fall2;
    return ergebnis;
}

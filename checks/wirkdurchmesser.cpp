/* Effective diameter of wood screws: the smooth shank where it reaches deep
   enough into the member holding the point, else the thread's root with the
   allowance of EN 1995-1-1 8.7.1. */
#include "checks/wirkdurchmesser.h"

#include <math.h>

#include "materials/typcodes.h"

static const double PI = 3.14159265359;

double cal_t_Schaft_Holzschraube(const Parameter_Verbindungsmittel *p)
{
    const int zweischnittig = p->n_scherfugen == 2;
    const double vorher = zweischnittig ? p->t1 + p->t2 : p->t1;
    const double spitze = zweischnittig ? p->t1 : p->t2;
    double t;

    if (!(p->l_ef > 0.0))
        return 0.0;
    t = (p->l - p->l_ef) * sin(p->epsilon * PI / 180.0) - vorher;
    if (!isfinite(t))
        return 0.0;
    /* a shank that passes the member whole fills it */
    return t < spitze ? t : spitze;
}

double cal_d_ef_Holzschraube(const Parameter_Verbindungsmittel *p)
{
    const double d = p->d, d1 = p->d1;

    if (!is_Schraube(p->typ) || !(d > 0.0))
        return d;
    if (cal_t_Schaft_Holzschraube(p) >= 4.0 * d)
        return d;
    if (!(d1 > 0.0) || !(d1 < d))
        return 0.0;
    /* the allowance for the thread's flanks never makes the screw thicker
       than its shank */
    return fmin(1.1 * d1, d);
}

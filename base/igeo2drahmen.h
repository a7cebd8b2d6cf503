/* Plane geometry, for the routines' own use: the frame of a directed line
 * 1->2 with its along coordinate u and its across coordinate v (positive to
 * the left). Its direction is that of WinkelSteigungGerade, so a vertical
 * line takes the cosine and sine of pi/2 or 3pi/2 as the double values they
 * are, not 0 and +-1. */
#ifndef IGEO2DRAHMEN_H
#define IGEO2DRAHMEN_H

#include "igeo2d.h"

#include <math.h>

struct IGeoRahmen {
    double c, s;
    IGeoRahmen(double x1, double y1, double x2, double y2)
    {
        double a = WinkelSteigungGerade(x1, y1, x2, y2);
        c = cos(a);
        s = sin(a);
    }
    double u(double x, double y) const { return x * c + y * s; }
    double v(double x, double y) const { return y * c - x * s; }
    void zurueck(double u, double v, double *x, double *y) const
    {
        if (x)
            *x = u * c - v * s;
        if (y)
            *y = u * s + v * c;
    }
};

#endif

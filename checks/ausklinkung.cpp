/* Notched beams, tapered edges and compression at an angle to the grain:
   the reduction factors k_v and k_m,alpha and the strength f_c,alpha,d. */
#include "checks/bauteilregeln.h"

#include <math.h>

double cal_kv_EC5_662(double k_n, double i, double h, double alpha, double x)
{
    double nenner;

    /* a notch needs a depth, a slope and a residual depth between 0 and h */
    if (!(h > 0.0) || i < 0.0 || !(alpha > 0.0) || alpha > 1.0)
        return -1.0;
    nenner = sqrt(h) * (sqrt(alpha * (1.0 - alpha)) + 0.8 * x / h * sqrt(1.0 / alpha - alpha * alpha));
    if (!(nenner > 0.0))
        return -1.0;
    return fmin(1.0, k_n * (1.0 + 1.1 * pow(i, 1.5) / sqrt(h)) / nenner);
}

double cal_kv_EC5_662_oben(double p1, double p2, double p3)
{
    if (!(p2 > p3))
        return 1.0;
    if (p1 == 0.0 || p2 == 0.0)
        return -1.0;
    return (1.0 - p3 * (p1 - p2) / (p1 * p2)) * p1 / p2;
}

/* 1 / sqrt(1 + (f_m t / (c f_v))² + (f_m t² / f_90)²); -1 without strengths. */
static double km_alfa(double f_m, double f_v, double c, double f_90, double t)
{
    double a, b;
    if (f_v == 0.0 || f_90 == 0.0)
        return -1.0;
    a = f_m * t / (c * f_v);
    b = f_m * t * t / f_90;
    return 1.0 / sqrt(1.0 + a * a + b * b);
}

double cal_km_alfa_639(double f_m, double f_v, double f_t90, double t)
{
    const double k = km_alfa(f_m, f_v, 0.75, f_t90, t);
    return k < 0.0 ? k : fmin(1.0, k);
}

double cal_km_alfa_640(double f_m, double f_v, double f_c90, double t)
{
    return km_alfa(f_m, f_v, 1.5, f_c90, t);
}

double cal_fc_alfa_d_NA163(double alpha, double f_c0, double f_c90, double f_v)
{
    const double s = sin(alpha), c = cos(alpha);
    double a, b;

    if (f_c0 <= 0.0 || f_c90 <= 0.0 || f_v <= 0.0)
        return 0.0;
    a = f_c0 / (2.0 * f_c90) * s * s;
    b = f_c0 / (2.0 * f_v) * s * c;
    return f_c0 / sqrt(a * a + b * b + c * c * c * c);
}

/* Fire design of timber members: the factor k_fi of the 20 % fractile, the
   factor k0 of the zero-strength layer, k_mod,fi for bending of the residual
   section and the effective charring depth. */
#include "checks/bauteil.h"

double cal_k_fi(int code)
{
    if (code >= -13 && code <= -11)
        return 1.1;
    if (code == 0 || code == 1)
        return 1.25;
    if (code >= 2 && code <= 11)
        return 1.15;
    if (code >= 17 && code <= 19)
        return 1.1;
    return 1.0;
}

double cal_k0_422(int geschuetzt, double t, double t_ch)
{
    const double bezug = (geschuetzt && t_ch >= 20.0) ? t_ch : 20.0;
    const double k0 = t / bezug;
    return k0 < 1.0 ? k0 : 1.0;
}

double cal_kmod_fi_Biegung(int exposure, double d_ef, double b, double h)
{
    double b_r, h_r, p, k;

    switch (exposure) {
    case 0:
        b_r = b - 2.0 * d_ef;
        h_r = h - 2.0 * d_ef;
        p = 2.0 * (b_r + h_r);
        break;
    case 1: case 3:
        b_r = b - 2.0 * d_ef;
        h_r = h - d_ef;
        p = b_r + 2.0 * h_r;
        break;
    case 2: case 4:
        b_r = b - d_ef;
        h_r = h - 2.0 * d_ef;
        p = h_r + 2.0 * b_r;
        break;
    default:
        b_r = b;
        h_r = h;
        p = 0.0;
        break;
    }
    /* a section charred through on both sides is no section */
    if (b_r <= 0.0 || h_r <= 0.0)
        return 0.001;
    /* EN 1995-1-2 4.2.3 for the bending strength; p / A_r in 1/m. A residual
       section so slender that the factor would not stay positive carries no
       more than one charred through. */
    k = 1.0 - p / (200.0 * b_r * h_r);
    return k > 0.001 ? k : 0.001;
}

double cal_d_brand(double beta, double t, double t_f, double t_ch, double k2, double k3)
{
    const double k0_7 = 7.0 * cal_k0_422(1, t, t_ch);

    if (t_ch <= 0.01)
        return beta * t + k0_7;
    if (t_ch >= t_f - 0.001)
        return 25.0 + k0_7;
    if (!(k3 > 0.0))
        return -1.0;
    return (25.0 - k2 * beta * (t_f - t_ch)) / k3 + beta * (t_f - t_ch) + k0_7;
}

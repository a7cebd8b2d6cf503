// Small fastener and member formulas: hole diameters, fasteners from both sides,
// nail overlap, the angle factor k_alfa, the charring start t_a and k_shape,
// and the starting values of a user-defined approved screw.
#include "materials/vmformeln.h"

#include <math.h>
#include <stdio.h>

double cal_d_loch_nicht_vorgebohrt(double d)
{
    if (d < 15.99)
        return d + 1.0;
    if (d < 24.001)
        return d + 2.0;
    return d + 3.0;
}

// Thicknesses that meet a limit exactly as written (12.6 - 4.2 against 4 x 2.1)
// count as meeting it, though binary rounding may leave them a hair short.
static const double TOLERANZ = 1e-9;

int verbindungsmittel_2seitig_ist_zulaessig(double d, double a, double b, double t)
{
    return 4.0 * d <= t - (a - b) + TOLERANZ ? 1 : 0;
}

int verbindungsmittel_uebergreifung(double t, double d, double t_2)
{
    return t - t_2 + TOLERANZ >= 4.0 * d ? 1 : 0;
}

double cal_k_alfa_NA59(double a, double b, double c, double alpha)
{
    if (fabs(b) < 1e-8 || fabs(c) < 1e-8)
        return 1e-7;
    double s = sin(alpha), k = cos(alpha);
    return 1.0 / ((a / b) * s * s + (a / c) * s * k + k * k);
}

double cal_ta_brand(int fall, double t_f, double t_ch, double c, double beta_n, double k_2, double k_3)
{
    double k3b = k_3 * beta_n;
    if (fall == 0) {
        // Without a charring rate behind the cladding no time is added.
        if (k3b == 0.0)
            return t_f;
        return t_f + (c - (t_f - t_ch) * k_2 * beta_n) / k3b;
    }
    if (k3b == 0.0)
        return 2.0 * t_f;
    return fmin(t_f + c / k3b, 2.0 * t_f);
}

double cal_k_shape_6_1_8(int kreis, double h, double b)
{
    if (kreis)
        return 1.2;
    double klein = fmin(h, b), gross = fmax(h, b);
    if (klein <= 0.0)
        return 2.0;
    return fmin(1.0 + 0.15 * gross / klein, 2.0);
}

int init_ETA_SCHRAUBE(int typ, ETA_SCHRAUBE *eta)
{
    if (!eta)
        return 0;
    eta->attribut4 = 1;
    if (typ != 43 && typ != 44)
        return 0;
    int assy = typ == 43;
    // The name is padded with blanks to 26 characters, as the product list shows it.
    snprintf(eta->name, sizeof eta->name, "%-26s", assy ? "Assy" : "Spax");
    eta->attribut1 = 1;
    eta->kopfform = assy ? 6 : 1;
    eta->gewinde = 2;
    eta->spitze = 0;
    eta->stahlart = 0;
    eta->mit_unterleg = 0;
    eta->attribut2 = assy ? 1 : 3;
    eta->d = 8.0;
    eta->dk = 10.0;
    eta->d1 = 5.0;
    eta->l = 100.0;
    eta->l_gew2 = 20.0;
    eta->l_ef = 20.0;
    eta->d_unterleg = 28.0;
    eta->epsilon = 90.0;
    return 1;
}

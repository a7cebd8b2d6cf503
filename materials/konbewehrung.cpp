/* Reinforcement detailing: bar counts, diameters, spacings and provided areas
 * from required areas and layer geometry. */
#include "materials/bewehrung.h"

#include <limits.h>
#include <stdlib.h>
#include <math.h>

#include "base/iround.h"

namespace {

// Pi over four, so stabflaeche yields the circle area of a bar of diameter d.
const double PI_4 = 0.785398163397448;
const double PI = 3.14159265359;
// The ten standard diameters from the largest down.
const double ABSTEIGEND[10] = {0.032, 0.028, 0.025, 0.020, 0.016, 0.014, 0.012, 0.010, 0.008, 0.006};

double round6(double x)
{
    return roundXY(x, 6);
}

double stabflaeche(double d)
{
    return PI_4 * d * d;
}

} // namespace

double KonMaxDs(double d)
{
    for (double ds : ABSTEIGEND)
        if (ds < d)
            return ds;
    return -1.0;
}

double KonAchsabstand(double c, double d_w, int n, double d)
{
    // The unsigned cast sends negative counts to the full-diameter branch; with 0 or 1 bar the
    // axis sits half a diameter in. Example c = 0.03, d_w = 0.01, d = 0.02: one bar 0.05, three
    // bars 0.06.
    return (unsigned)n < 2u ? c + d_w + d / 2.0 : c + d_w + d;
}

int KonNGew(double A, double d)
{
    double a = stabflaeche(d);
    if (a <= 0.0)
        return 0;
    // Rounds up: A = 5e-4 with d = 0.016 (area 2.01e-4) gives 2.49, hence 3 bars.
    return (int)ceil(A / a);
}

int KonNGewBuegel(double A, double d, int schnitte, double A_0)
{
    // A negative number of legs counts like a positive one; an A below A_0 gives zero or fewer
    // bars.
    double a = abs(schnitte) * stabflaeche(d);
    if (a <= 0.0)
        return 0;
    return (int)ceil((A - A_0) / a);
}

double KonSGew(double A, double d)
{
    if (fabs(A) < 1e-8)
        return 0.0;
    // The spacing in centimetres is bar area over area per length, then floored to half
    // centimetres and returned in metres: d = 0.010, A = 5e-4 gives 15.71 cm, 31 steps, 0.155.
    double s_cm = stabflaeche(d) / A * 100.0;
    double stufen = floor(s_cm / 0.5);
    // A remainder a hair below the next half centimetre is binary rounding.
    if (s_cm - stufen * 0.5 > 0.4999)
        stufen += 1.0;
    return stufen * 0.005;
}

int KonDsGew(double A, int n, double m)
{
    // Returns the first diameter index whose n bars, scaled by m, reach A; -1 when none of the ten
    // does.
    for (int i = 0; i < 10; ++i)
        if (round6(round6(n * stabflaeche(DSTABSTAHL[i])) * m - A) >= 0.0)
            return i;
    return -1;
}

int KonNDsGew(double A, int n_0, int first, int last, double m, int *n, int *i)
{
    // An invalid index range is refused before any table access.
    if (first < 0 || last >= N_DSTABSTAHL || first > last)
        return -1;
    double groesste = 0.0;
    for (int k = first; k <= last; ++k)
        if (DSTABSTAHL[k] > groesste)
            groesste = DSTABSTAHL[k];
    int start = n_0;
    if (A > 0.0) {
        if (m <= 0.0)
            return -1;
        // Fewer bars than the largest diameter needs cannot suffice: start
        // the search just below that count.
        double mindestens = A / (m * stabflaeche(groesste)) - 1.0;
        if (mindestens > INT_MAX / 2)
            return -1;
        if (mindestens > start)
            start = (int)mindestens;
    }
    // Counts rise from start and, for each count, the diameters are tried in index order, so the
    // result is the smallest count with the lowest index that covers A.
    for (int anzahl = start; anzahl < INT_MAX; ++anzahl)
        for (int k = first; k <= last; ++k)
            if (A <= m * round6(anzahl * stabflaeche(DSTABSTAHL[k]))) {
                if (n)
                    *n = anzahl;
                if (i)
                    *i = k;
                return anzahl;
            }
    return -1;
}

double KonAsVorh(int n, double d)
{
    return round6(n * stabflaeche(d));
}

double KonAsVorhBuendel(int n, int k, double d)
{
    // A bundle of k bars counts as one bar of the equivalent diameter sqrt(k) d.
    if (k <= 0)
        return 0.0;
    double a = n * k * stabflaeche(d);
    return a > 0.0 ? a : 0.0;
}

double KonAsFVorh(double s, double d)
{
    if (fabs(s) < 1e-8)
        return 0.0;
    return round6(stabflaeche(d) / s);
}

int KonNMins(double l, double s)
{
    // Bars at both ends plus one per full spacing, never fewer than two: l = 1.0, s = 0.15 gives
    // floor(7.67) = 7.
    if (s <= 0.0)
        return 2;
    double n = floor(l / s + 1.0);
    return n < 2.0 ? 2 : (int)n;
}

int KonNMins2(double b, double c, double s, double d)
{
    // Clear width between the covers less one diameter, divided into spacing-plus-diameter steps:
    // b = 0.3, c = 0.03, d = 0.02, s = 0.05 gives 0.22 / 0.07, hence 3.
    double w = b - 2.0 * c - d;
    if (s + d > w || s + d <= 0.0)
        return 0;
    return (int)(w / (s + d));
}

double KonLinieA(int n, double l)
{
    // 1e100 stands for no spacing when fewer than two bars lie on the line.
    return n < 2 ? 1e100 : l / (n - 1);
}

double KonKreisA(int n, double r)
{
    // Chord between neighbouring bars on a circle of radius r.
    return n < 1 ? 1e100 : 2.0 * r * sin(PI / n);
}

int KonKreisN(double s, double r)
{
    if (s <= 0.0 || r <= 0.0)
        return 0;
    if (s > 2.0 * r)
        return 1;
    // Inverse of the chord formula, truncated: r = 0.1, s = 0.05 gives pi / 0.2527 = 12.4, hence
    // 12 bars; a spacing wider than the diameter leaves one bar.
    return (int)(PI / asin(s / (2.0 * r)));
}

// Small guards of the check families: guarded quotients, finite
// utilisations, k_mod of a user-defined sheathing material, numbers as texts
// without a minus before a zero.
#include "model/nw_hilfen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/bitflag.h"
#include "checks/tafel.h"

double nw_quotient(double z, double n, int *fehler, int bit)
{
    if (z == 0.0)
        return 0.0;
    const double q = n != 0.0 ? z / n : NAN;
    if (std::isfinite(q))
        return q;
    if (fehler)
        Bit_Set(fehler, bit);
    return 0.0;
}

double nw_ausnutzung(double u)
{
    return std::isfinite(u) ? u : TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT;
}

double nw_kmod_matfrei(const MATFREI_DATA *m, int nkl, int kled)
{
    if (!m || nkl < 1 || nkl > 3 || kled < 0 || kled > 7)
        return 0.0;
    const double *z = m->kmod[nkl - 1];
    if (kled == 5)
        return 0.5 * (z[3] + z[4]);
    return z[kled > 4 ? 4 : kled];
}

double nw_ohne_minus_null(double v, int stellen)
{
    // Asked of the text itself, which rounds as every line prints it.
    char text[64];
    snprintf(text, sizeof text, "%.*f", stellen, v);
    return text[0] == '-' && strspn(text + 1, "0.") == strlen(text + 1) ? 0.0 : v;
}

QString nw_meter(double v)
{
    return QString::number(nw_ohne_minus_null(v, 3), 'f', 3);
}

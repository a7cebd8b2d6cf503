// Load shares of the walls: the weight of every wall (projected length or
// handed-over stiffness), the centre of the weights, its eccentricity from
// the plate's middle, the polar moment and each wall's shares of loads and
// torsion.
#include "model/tarv31_data.h"

#include <cmath>

// A polar moment this small beside the weights and the plate counts as none:
// the walls cannot take a torsion moment, and dividing by it would give shares
// without meaning.
static bool ohne_torsionssteifigkeit(double I_p, double summe, double b, double h)
{
    return !(I_p > 1e-12 * summe * std::fmax(1.0, b * b + h * h));
}

int TARV31_DATA::cal_para_waende(int verteilung)
{
    summe_cy = summe_cx = x_s = y_s = 0;
    if (waende.isEmpty())
        return 2;

    const bool steifigkeit = verteilung == VERTEILUNG_STEIFIGKEITEN;
    auto cx = [&](const Wand &w) { return steifigkeit ? w.get_cx() : w.get_lx(1.0); };
    auto cy = [&](const Wand &w) { return steifigkeit ? w.get_cy() : w.get_ly(1.0); };

    for (Wand &w : waende) {
        w.anteil_x = w.anteil_tx = w.anteil_y = w.anteil_ty = 0;
        summe_cx += cx(w);
        summe_cy += cy(w);
        x_s += cy(w) * w.get_xi(1.0);
        y_s += cx(w) * w.get_yi(1.0);
    }
    if (summe_cy <= 0)
        return 2;
    x_s /= summe_cy;
    if (summe_cx <= 0)
        return 1;
    y_s /= summe_cx;

    I_p = 0;
    for (const Wand &w : waende) {
        const double dx = w.get_xi(1.0) - x_s, dy = w.get_yi(1.0) - y_s;
        I_p += dx * dx * cy(w) + dy * dy * cx(w);
    }
    const bool torsion = torsionssteif();
    for (Wand &w : waende) {
        w.anteil_x = cx(w) / summe_cx;
        w.anteil_y = cy(w) / summe_cy;
        if (torsion) {
            w.anteil_tx = cx(w) * (w.get_yi(1.0) - y_s) / I_p;
            w.anteil_ty = cy(w) * (x_s - w.get_xi(1.0)) / I_p;
        }
    }

    e_xs = x_s - 0.5 * Tafel_b;
    e_ys = y_s - 0.5 * Tafel_h;
    if (last_verteilung == VERTEILUNG_LAENGEN)
        e_xs = e_ys = 0;
    return 0;
}

int TARV31_DATA::torsionssteif() const
{
    return ohne_torsionssteifigkeit(I_p, summe_cx + summe_cy, Tafel_b, Tafel_h) ? 0 : 1;
}

int TARV31_DATA::cal_para_waende()
{
    return cal_para_waende(VERTEILUNG_LAENGEN_EXZ);
}

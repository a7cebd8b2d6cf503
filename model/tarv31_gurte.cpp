// Chords and edge ribs: the compression and tension that the bending of the
// diaphragm puts into the chords (ribs along the load) or the edge ribs
// (ribs across it), with the buckling check on request, per load case.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "base/bitflag.h"
#include "checks/knicken.h"
#include "checks/teilbeiwerte.h"
#include "materials/holzelastic.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "model/nw_hilfen.h"

// Largest moment of the strips of a vector for load case k: the corrected
// moments at the lines and, within the strips and the parts of the plate
// before the first and after the last line, the largest corrected moment and
// the uncorrected one, walked from either end of the span (M_max from the
// plate's start, M_max - R from its far edge, R the moment left over there).
// The chord force is the corrected moment over the lever arm; the uncorrected
// maximum stays as a floor where it is the larger, the larger of both walks
// so that it does not depend on the end the plate was entered from. The
// check keeps which of them it was and where, for the document; of values
// equal but for rounding the one met first is named.
static void groesstes_moment(const QVector<Schnitt_Feld> &felder, const Feld_Rand *rand, int k, NW_Gurt &g)
{
    g.M_max_d = 0;
    g.moment_art = GURT_MOMENT_KEINES;
    g.moment_linie = -1;
    auto nehmen = [&](double M, int art, int j) {
        const double betrag = std::fabs(M);
        if (!(betrag > g.M_max_d))
            return;
        if (betrag > g.M_max_d * (1.0 + 1e-9) + 1e-12) {
            g.moment_art = art;
            g.moment_linie = j;
        }
        g.M_max_d = betrag;
    };
    const int n = felder.size();
    const double R = k < rand[1].erg.size() ? rand[1].erg[k].M_e : 0.0;
    auto feld = [&](const Schnitt_Feld_erg &r, int j) {
        if (r.x_max_korr >= 0)
            nehmen(r.M_max_korr, GURT_MOMENT_FELD_KORR, j);
        if (r.x_max >= 0) {
            nehmen(r.M_max, GURT_MOMENT_FELD, j);
            nehmen(r.M_max - R, GURT_MOMENT_FELD_GEGEN, j);
        }
    };
    if (n > 0 && k < rand[0].erg.size() && rand[0].breite > 0)
        feld(rand[0].erg[k], -1);
    for (int j = 0; j < n; ++j) {
        if (k >= felder[j].erg.size())
            continue;
        const Schnitt_Feld_erg &r = felder[j].erg[k];
        nehmen(r.M_a_korr, GURT_MOMENT_ACHSE, j);
        if (j < n - 1)
            feld(r, j);
    }
    if (n > 0 && k < rand[1].erg.size() && rand[1].breite > 0)
        feld(rand[1].erg[k], n - 1);
}

int TARV31_DATA::cal_Gurte_Rippen()
{
    int fehler = 0;
    nw_gurte.clear();
    for (int k = 0; k < lasten.size(); ++k) {
        const H_LAST &last = lasten[k];
        const bool in_x = last.richtung == 0;
        // Ribs along the load carry the chord force as chords, else the edge
        // ribs carry it.
        const bool gurte = (Ausrichtung_Rippen == AUSRICHTUNG_X) == in_x;
        // The edge ribs' lever arm reaches no further than a part of the span
        // of the load's own direction: a load in x spans over the height.
        const double f = last.beidseitig ? 0.5 : 0.25;
        const double spannweite = in_x ? Tafel_h : Tafel_b;
        NW_Gurt g;
        g.gurte = gurte ? 1 : 0;
        g.l_knick = gurte ? GurtKnicklaenge : RandRippeKnicklaenge;
        g.h_eff = in_x ? Tafel_b_eff : Tafel_h_eff;
        g.hebel_grund = GURT_HEBEL_HEFF;
        if (!gurte && f * spannweite < g.h_eff) {
            g.h_eff = f * spannweite;
            g.hebel_grund = GURT_HEBEL_SPANNWEITE;
        }
        // The chords of a load in x lie on the plate's edges at x = 0 and b, of
        // a load in y at y = 0 and h: no lever arm reaches further apart.
        const double tiefe = in_x ? Tafel_b : Tafel_h;
        if (tiefe < g.h_eff) {
            g.h_eff = tiefe;
            g.hebel_grund = GURT_HEBEL_TIEFE;
        }
        groesstes_moment(in_x ? felder_y : felder_x, in_x ? rand_y : rand_x, k, g);
        if (!(g.h_eff > 0))
            Bit_Set(&fehler, NW_FEHLER_HEFF);
        else
            g.F_c_d = 1000.0 * g.M_max_d / g.h_eff;

        const int aussergewoehnlich = last.kled == 6 || last.kled == 7;
        gamma_M_rippen = cal_gamma_Holz(holzart_rippen, holzguete_rippen, aussergewoehnlich);
        double f_t = 0, f_c = 0, E = 0;
        Give_Holz_FestigkeitValues(holzart_rippen, holzguete_rippen, 1, 6, 1, 1, nullptr, &f_t, &f_c, nullptr,
                                   nullptr, nullptr);
        Give_Holz_ElasticValues(holzart_rippen, holzguete_rippen, 0, 0, nullptr, nullptr, &E, nullptr);
        g.f_t0_k = f_t / 1000.0;
        g.f_c0_k = f_c / 1000.0;
        g.E = E / 1000.0;
        Give_Holz_k_mod(holzart_rippen, holzguete_rippen, nkl_rippen, last.kled, &g.k_mod, nullptr);
        if (!(g.k_mod > 0))
            Bit_Set(&fehler, NW_FEHLER_KMOD);
        g.f_c0_d = g.k_mod * g.f_c0_k / gamma_M_rippen;
        g.f_t0_d = g.k_mod * g.f_t0_k / gamma_M_rippen;

        g.i = 0.289 * RandRippe_h;
        g.lambda = nw_quotient(1000.0 * g.l_knick, g.i, &fehler, NW_FEHLER_NULLWERT);
        g.lambda_rel_c = cal_lambda_relc_66(g.lambda, g.f_c0_k, g.E);
        g.beta_c = cal_beta_65(holzart_rippen);
        g.k = k_65(g.beta_c, g.lambda_rel_c);
        g.k_c = cal_kc64(g.k, g.lambda_rel_c);
        // The section is the edge rib's also where the chords are checked.
        g.A = get_RandRippe_A();
        g.sigma_c_d = nw_quotient(g.F_c_d, g.A, &fehler, NW_FEHLER_NULLWERT);
        if ((gurte && !knick_gurt) || (!gurte && !knick_randrippen))
            g.k_c = 1.0;
        g.eta_c = nw_quotient(g.sigma_c_d, g.k_c * g.f_c0_d, &fehler, NW_FEHLER_NULLWERT);
        g.eta_t = nw_quotient(g.sigma_c_d, g.f_t0_d, &fehler, NW_FEHLER_NULLWERT);
        g.eta = std::max(g.eta_c, g.eta_t);
        nw_gurte.append(g);
    }
    rechen_fehler |= fehler;
    return fehler;
}

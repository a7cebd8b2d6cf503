// Chords and edge ribs: the compression and tension that the bending and the
// axial force of the diaphragm put into the chords (ribs along the load) or
// the edge ribs (ribs across it), with the buckling check on request, per
// load case.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/bitflag.h"
#include "checks/knicken.h"
#include "checks/teilbeiwerte.h"
#include "materials/holzelastic.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "model/nw_hilfen.h"

// Where a section at u lies among the lines of a vector: the index of the
// line it stands on (auf), or of the line before the strip it lies in (-1
// before the first line).
static int linie_bei(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, double u, bool *auf)
{
    const bool in_x = &felder == &m.felder_x;
    int j = -1;
    *auf = false;
    for (int i = 0; i < felder.size(); ++i) {
        const double l = in_x ? felder[i].x0 : felder[i].y0;
        if (std::fabs(u - l) <= 1e-9 * std::max(1.0, std::fabs(l))) {
            *auf = true;
            return i;
        }
        if (l < u)
            j = i;
    }
    return j;
}

// The largest chord force of load case k in the single-span model: its
// strips end at 0, the cantilevers beyond the outer lines bend the plate at
// those lines. Nothing acts across the span, so there is no axial force.
static void einfeld_gurtkraft(const QVector<Schnitt_Feld> &felder, const Feld_Rand *rand, bool in_x, int k,
                              NW_Gurt &g)
{
    auto nehmen = [&](double M, int art, int j, double u) {
        if (!(std::fabs(M) > g.M_max_d * (1.0 + 1e-9) + 1e-12))
            return;
        g.M_max_d = std::fabs(M);
        g.moment_art = art;
        g.moment_linie = j;
        g.lage = u;
    };
    const int n = felder.size();
    for (int j = 0; j < n; ++j) {
        if (k >= felder[j].erg.size())
            continue;
        const Schnitt_Feld_erg &r = felder[j].erg[k];
        const double u = in_x ? felder[j].x0 : felder[j].y0;
        nehmen(r.M_a_korr, GURT_MOMENT_ACHSE, j, u);
        if (j < n - 1 && r.x_max_korr >= 0)
            nehmen(r.M_max_korr, GURT_MOMENT_FELD_KORR, j, u + r.x_max_korr);
    }
    if (n > 0 && k < rand[0].erg.size() && rand[0].breite > 0 && rand[0].erg[k].x_max_korr >= 0) {
        const double u = (in_x ? felder[0].x0 : felder[0].y0) - rand[0].breite;
        nehmen(rand[0].erg[k].M_max_korr, GURT_MOMENT_FELD_KORR, -1, u + rand[0].erg[k].x_max_korr);
    }
    if (n > 0 && k < rand[1].erg.size() && rand[1].breite > 0 && rand[1].erg[k].x_max_korr >= 0) {
        const double u = in_x ? felder[n - 1].x0 : felder[n - 1].y0;
        nehmen(rand[1].erg[k].M_max_korr, GURT_MOMENT_FELD_KORR, n - 1, u + rand[1].erg[k].x_max_korr);
    }
    g.F_c_d = g.h_eff > 0 ? 1000.0 * g.M_max_d / g.h_eff : 0.0;
}

// The largest chord force of load case k in the wall-length and stiffness
// models, from the shear, moment and axial force along the span: the two
// chords share the moment as a couple of lever arm h_eff and the axial force
// half each, so the more loaded one takes |M| / h_eff + |N| / 2 at the
// same section. Everywhere with the corrected moment. Where the walls leave
// a moment at the far edge (the model without the geometric eccentricity),
// also with the moment without the correction, walked from the plate's
// start and from its far edge, the larger counting: at every line of walls
// and at every maximum inside a strip or an edge part, so that the moment of
// a cantilever at its root is never lost: a walk from a free edge brings it
// to the first line it meets, also where that line stands on the opposite
// edge. A walk that arrives at a line on the plate's edge after passing
// other lines brings only the remainder there: that line takes the walk
// that starts from it.
static void verlauf_gurtkraft(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, const Feldverlauf &v,
                              double F_last, NW_Gurt &g)
{
    const bool in_x = &felder == &m.felder_x;
    const double h = g.h_eff, R = v.rest();
    Feldverlauf::Gurtkraft best;
    int art = GURT_MOMENT_KEINES;
    auto nehmen = [&](const Feldverlauf::Gurtkraft &k, int a) {
        if (k.da && (!best.da || k.F > best.F * (1.0 + 1e-9) + 1e-12)) {
            best = k;
            art = a;
        }
    };
    nehmen(v.gurtkraft(v.anfang(), v.ende(), R, 0.0, h, true), GURT_MOMENT_FELD_KORR);
    const double L = v.ende() - v.anfang();
    if (std::fabs(R) > 1e-9 * std::max(1.0, F_last * L)) {
        std::vector<double> stellen = {v.anfang()};
        for (const Schnitt_Feld &f : felder)
            stellen.push_back(in_x ? f.x0 : f.y0);
        stellen.push_back(v.ende());
        for (size_t i = 0; i + 1 < stellen.size(); ++i) {
            nehmen(v.gurtkraft(stellen[i], stellen[i + 1], 0.0, 0.0, h, false), GURT_MOMENT_FELD);
            nehmen(v.gurtkraft(stellen[i], stellen[i + 1], 0.0, R, h, false), GURT_MOMENT_FELD_GEGEN);
        }
        const int n = (int)stellen.size() - 2;
        for (int i = 0; i < n; ++i) {
            const double u = stellen[(size_t)i + 1];
            const int wege = v.wege_an_linie(u, i, n, WAND_TOLERANZ);
            if (wege & Feldverlauf::WEG_VOM_ANFANG)
                nehmen(v.gurtkraft(u, u, 0.0, 0.0, h, true), GURT_MOMENT_ACHSE_WEG);
            if (wege & Feldverlauf::WEG_VOM_ENDE)
                nehmen(v.gurtkraft(u, u, 0.0, R, h, true), GURT_MOMENT_ACHSE_WEG);
        }
    }
    if (!best.da)
        return;
    bool auf = false;
    g.moment_linie = linie_bei(m, felder, best.u, &auf);
    if (auf && art == GURT_MOMENT_FELD_KORR)
        art = GURT_MOMENT_ACHSE;
    else if (auf)
        art = GURT_MOMENT_ACHSE_WEG;
    else if (art == GURT_MOMENT_ACHSE_WEG)
        art = GURT_MOMENT_FELD;
    g.moment_art = std::fabs(best.M) > 0 || std::fabs(best.N) > 0 ? art : GURT_MOMENT_KEINES;
    g.M_max_d = std::fabs(best.M);
    g.N_d = best.N + 0.0;
    g.lage = best.u;
    g.F_c_d = 1000.0 * best.F;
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
        const QVector<Schnitt_Feld> &felder = in_x ? felder_y : felder_x;
        const QVector<Feldverlauf> &verlauf = in_x ? verlauf_y : verlauf_x;
        if (!(g.h_eff > 0))
            Bit_Set(&fehler, NW_FEHLER_HEFF);
        else if (last_verteilung == VERTEILUNG_EINFELD)
            einfeld_gurtkraft(felder, in_x ? rand_y : rand_x, in_x, k, g);
        else if (k < verlauf.size())
            verlauf_gurtkraft(*this, felder, verlauf[k], std::fabs(last.w) * spannweite, g);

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

// Bending and shear of the upper sheathing under area loads between the ribs:
// a strip of the board across the ribs, checked for every combination of the
// area loads, each with the k_mod of its shortest-duration action.
#include "model/tarv31_data.h"

#include <algorithm>

#include "annex/nad_set.h"
#include "base/bitflag.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "model/nw_hilfen.h"

// Load-duration class of an imposed-load category: 0 "Wohn-, Büroräume",
// 1 "Versammlungs-, Verkaufsräume" medium; 2 "Lagerräume" long; 3 snow below
// 1000 m short; 4 snow above 1000 m medium, since it lies there for weeks;
// 5 wind short.
static int kled_der_kategorie(int kategorie)
{
    switch (kategorie) {
    case 0:
    case 1:
    case 4:
        return 2;
    case 2:
        return 1;
    case 3:
    case 5:
        return 3;
    default:
        return 0;
    }
}

// OSB, gypsum board and plywood are weaker across their main direction.
static bool hat_querrichtung(int typ)
{
    return typ >= HOLZTYP_OSB && typ <= HOLZTYP_SPERRHOLZ;
}

// Length of an upper board across the ribs [m], no more than the plate's:
// boards standing in y are b wide in x and h long in y, boards lying in x the
// other way round; ribs along x are spaced in y.
static double platte_quer_zu_rippen(const TARV31_DATA &m)
{
    const bool stehend = m.bpl_richtung[0] != 0;
    const double in_x = stehend ? m.bpl_b[0] : m.bpl_h[0];
    const double in_y = stehend ? m.bpl_h[0] : m.bpl_b[0];
    if (m.Ausrichtung_Rippen == AUSRICHTUNG_X)
        return std::min(in_y, m.Tafel_h);
    return std::min(in_x, m.Tafel_b);
}

// The result of one combination of the area loads.
struct BiegeKombination {
    int kled = 0;
    double k_mod = 0, p_d = 0;
    double f_v_d = 0, f_m_d = 0, f_m90_d = 0;
    double V_d = 0, M_d = 0, sigma = 0, tau = 0;
    double eta_m = 0, eta_v = 0, eta_m90 = 0, eta = 0;
};

int TARV31_DATA::cal_Beplankung_Biegung()
{
    bb_kled = 0;
    bb_kombination = 0;
    bb_durchlaufend = 0;
    bb_k_mod = bb_M_d = bb_V_d = bb_rho_k = bb_p_d = 0;
    bb_f_v_k = bb_f_v_d = bb_f_m_k = bb_f_m_d = bb_sigma_m_d = bb_tau_d = bb_W = bb_g_k = 0;
    bb_eta_m = bb_eta_v = bb_eta = bb_eta_m90 = bb_f_m90_k = bb_f_m90_d = 0;
    const EC0_PARAMS *ec0 = Inquire_ActivNadEC0Params();
    if (!ec0 || !bpl_aktiv[0])
        return 0;

    int fehler = 0;
    const double gamma_G = ec0->gamma_F_Hochbau[0][0][0];
    const double gamma_Q = ec0->gamma_F_Hochbau[0][1][0];
    const int kled_q = kled_der_kategorie(bb_kategorie);
    // The partial factor of the board for a persistent situation, not that
    // of whichever load case was checked last.
    init_Parameter(kled_q);

    const int typ = bpl_typ[0];
    const bool frei = typ == HOLZTYP_FREI_RECHNUNG;
    const double t = bpl_t[0];
    Give_Holz_rho_k(typ, bpl_guete[0], t, &bb_rho_k, &matfrei[0]);

    if (frei) {
        bb_f_v_k = matfrei[0].fvk[MATFREI_PLATTE_PARALLEL];
        bb_f_m_k = matfrei[0].fmk[MATFREI_PLATTE_PARALLEL];
        bb_f_m90_k = matfrei[0].fmk[MATFREI_PLATTE_SENKRECHT];
    } else {
        double f_m = 0, f_v = 0, f_m90 = 0;
        Give_Holz_FestigkeitValues(typ, bpl_guete[0], 1, 0, t, t, &f_m, nullptr, nullptr, &f_v, nullptr, nullptr);
        Give_Holz_FestigkeitValues(typ, bpl_guete[0], 1, 1, t, t, &f_m90, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
        bb_f_v_k = f_v / 1000.0;
        bb_f_m_k = f_m / 1000.0;
        bb_f_m90_k = f_m90 / 1000.0;
    }
    const double g_M = gamma_M_bpl[0];
    bb_g_k = bb_g_auto ? t * bb_rho_k / 100.0 / 1000.0 : 0.0;
    bb_W = t * t / 6.0;
    // A board over two or more rib spacings is a continuous beam: its largest
    // shear, at the first inner rib of two spans, is 0.625 p a (a single span
    // gives p a / 2). The single span's moment stays, being the larger.
    bb_durchlaufend = platte_quer_zu_rippen(*this) >= 2.0 * ar - 1e-9 ? 1 : 0;
    const double V_faktor = bb_durchlaufend ? 0.625 : 0.5;
    const bool quer = hat_querrichtung(frei ? matfrei[0].typ : typ);

    auto pruefe = [&](int kled, double p_d) {
        BiegeKombination c;
        c.kled = kled;
        c.p_d = p_d;
        if (frei)
            c.k_mod = nw_kmod_matfrei(&matfrei[0], bpl_nkl[0], kled);
        else
            Give_Holz_k_mod(typ, bpl_guete[0], bpl_nkl[0], kled, &c.k_mod, nullptr);
        if (!(c.k_mod > 0))
            Bit_Set(&fehler, NW_FEHLER_KMOD);
        c.f_v_d = nw_quotient(c.k_mod * bb_f_v_k, g_M, &fehler, NW_FEHLER_NULLWERT);
        c.f_m_d = nw_quotient(c.k_mod * bb_f_m_k, g_M, &fehler, NW_FEHLER_NULLWERT);
        c.f_m90_d = nw_quotient(c.k_mod * bb_f_m90_k, g_M, &fehler, NW_FEHLER_NULLWERT);
        c.V_d = V_faktor * ar * p_d;
        c.M_d = ar * ar * p_d / 8.0;
        c.sigma = nw_quotient(1000.0 * c.M_d, bb_W, &fehler, NW_FEHLER_NULLWERT);
        c.eta_m = nw_quotient(c.sigma, c.f_m_d, &fehler, NW_FEHLER_NULLWERT);
        if (typ == HOLZTYP_GIPSKARTON) {
            c.eta_m90 = nw_quotient(c.sigma, c.f_m90_d, &fehler, NW_FEHLER_NULLWERT);
            c.eta = std::max(c.eta_m90, std::max(c.eta_m, 0.0));
        } else {
            c.tau = nw_quotient(1.5 * 1000.0 * c.V_d / 1000.0, t, &fehler, NW_FEHLER_NULLWERT);
            c.eta_v = nw_quotient(c.tau, c.f_v_d, &fehler, NW_FEHLER_NULLWERT);
            c.eta_m90 = quer ? nw_quotient(c.sigma, c.f_m90_d, &fehler, NW_FEHLER_NULLWERT) : 0.0;
            c.eta = std::max(c.eta_v, std::max(c.eta_m, c.eta_m90));
        }
        return c;
    };
    // The permanent load alone with the permanent k_mod, then with the
    // imposed load and the k_mod of its class; the larger utilisation governs.
    BiegeKombination c = pruefe(0, gamma_G * (bb_g_k + bb_g));
    if (bb_q != 0) {
        const BiegeKombination mit_q = pruefe(kled_q, gamma_G * (bb_g_k + bb_g) + gamma_Q * bb_q);
        if (!(mit_q.eta <= c.eta)) {
            c = mit_q;
            bb_kombination = 1;
        }
    }
    bb_kled = c.kled;
    bb_k_mod = c.k_mod;
    bb_p_d = c.p_d;
    bb_f_v_d = c.f_v_d;
    bb_f_m_d = c.f_m_d;
    bb_f_m90_d = c.f_m90_d;
    bb_V_d = c.V_d;
    bb_M_d = c.M_d;
    bb_sigma_m_d = c.sigma;
    bb_tau_d = c.tau;
    bb_eta_m = c.eta_m;
    bb_eta_v = c.eta_v;
    bb_eta_m90 = c.eta_m90;
    bb_eta = c.eta;
    rechen_fehler |= fehler;
    return fehler;
}

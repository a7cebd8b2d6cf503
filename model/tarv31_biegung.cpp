// Bending and shear of the upper sheathing under area loads between the ribs:
// a strip of the board as a single span of the rib spacing, for the
// load-duration class of the imposed-load category.
#include "model/tarv31_data.h"

#include <algorithm>

#include "annex/nad_set.h"
#include "base/bitflag.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "model/nw_hilfen.h"

// Load-duration class of an imposed-load category: 0 "Wohn-, Büroräume",
// 1 "Versammlungs-, Verkaufsräume" medium; 2 "Lagerräume" long; 3 and 4 snow
// below and above 1000 m, 5 wind short.
static int kled_der_kategorie(int kategorie)
{
    switch (kategorie) {
    case 0:
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
    case 4:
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

int TARV31_DATA::cal_Beplankung_Biegung()
{
    bb_kled = 0;
    bb_k_mod = bb_M_d = bb_V_d = bb_rho_k = bb_p_d = 0;
    bb_f_v_k = bb_f_v_d = bb_f_m_k = bb_f_m_d = bb_sigma_m_d = bb_tau_d = bb_W = bb_g_k = 0;
    bb_eta_m = bb_eta_v = bb_eta = bb_eta_m90 = bb_f_m90_k = bb_f_m90_d = 0;
    const EC0_PARAMS *ec0 = Inquire_ActivNadEC0Params();
    if (!ec0 || !bpl_aktiv[0])
        return 0;

    int fehler = 0;
    const double gamma_G = ec0->gamma_F_Hochbau[0][0][0];
    const double gamma_Q = ec0->gamma_F_Hochbau[0][1][0];
    bb_kled = kled_der_kategorie(bb_kategorie);
    // The partial factor of the board for this check's own load-duration
    // class, not that of whichever load case was checked last.
    init_Parameter(bb_kled);

    const int typ = bpl_typ[0];
    const bool frei = typ == HOLZTYP_FREI_RECHNUNG;
    const double t = bpl_t[0];
    Give_Holz_rho_k(typ, bpl_guete[0], t, &bb_rho_k, &matfrei[0]);
    if (frei)
        bb_k_mod = nw_kmod_matfrei(&matfrei[0], bpl_nkl[0], bb_kled);
    else
        Give_Holz_k_mod(typ, bpl_guete[0], bpl_nkl[0], bb_kled, &bb_k_mod, nullptr);
    if (!(bb_k_mod > 0))
        Bit_Set(&fehler, NW_FEHLER_KMOD);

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
    bb_f_v_d = nw_quotient(bb_k_mod * bb_f_v_k, g_M, &fehler, NW_FEHLER_NULLWERT);
    bb_f_m_d = nw_quotient(bb_k_mod * bb_f_m_k, g_M, &fehler, NW_FEHLER_NULLWERT);
    bb_f_m90_d = nw_quotient(bb_k_mod * bb_f_m90_k, g_M, &fehler, NW_FEHLER_NULLWERT);

    bb_g_k = bb_g_auto ? t * bb_rho_k / 100.0 / 1000.0 : 0.0;
    bb_p_d = gamma_G * (bb_g_k + bb_g) + gamma_Q * bb_q;
    bb_V_d = ar * bb_p_d / 2.0;
    bb_M_d = ar * ar * bb_p_d / 8.0;
    bb_W = t * t / 6.0;
    bb_sigma_m_d = nw_quotient(1000.0 * bb_M_d, bb_W, &fehler, NW_FEHLER_NULLWERT);

    bb_eta_m = nw_quotient(bb_sigma_m_d, bb_f_m_d, &fehler, NW_FEHLER_NULLWERT);
    if (typ == HOLZTYP_GIPSKARTON) {
        bb_eta_v = 0;
        bb_eta_m90 = nw_quotient(bb_sigma_m_d, bb_f_m90_d, &fehler, NW_FEHLER_NULLWERT);
        bb_eta = std::max(bb_eta_m90, std::max(bb_eta_m, 0.0));
    } else {
        bb_tau_d = nw_quotient(1.5 * 1000.0 * bb_V_d / 1000.0, t, &fehler, NW_FEHLER_NULLWERT);
        bb_eta_v = nw_quotient(bb_tau_d, bb_f_v_d, &fehler, NW_FEHLER_NULLWERT);
        const bool quer = hat_querrichtung(frei ? matfrei[0].typ : typ);
        bb_eta_m90 = quer ? nw_quotient(bb_sigma_m_d, bb_f_m90_d, &fehler, NW_FEHLER_NULLWERT) : 0.0;
        bb_eta = std::max(bb_eta_v, std::max(bb_eta_m, bb_eta_m90));
    }
    rechen_fehler |= fehler;
    return fehler;
}

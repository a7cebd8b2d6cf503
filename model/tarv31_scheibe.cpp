// Diaphragm shear of the sheathing per load case: the shear flow from the
// largest strip shear force against the resistance of fasteners, panel shear
// and shear buckling of each side and both sides together, with the edge load
// across the ribs and the combined check on request; and the spans for which
// the simplified analysis holds.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "base/bitflag.h"
#include "checks/tafel.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "model/nw_hilfen.h"

// Largest shear force of the strips of a vector for load case k, the last
// line (which starts no strip) left out, and of the parts of the plate
// beyond the outer lines where walls are set in from the plate's edges; 0
// with fewer than two lines, which the single-span model refuses. The other
// models take it along the whole span, which also holds one line of walls
// whose plate the walls along the span keep from turning.
static double groesste_querkraft(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, const Feld_Rand *rand,
                                 int k)
{
    const QVector<Feldverlauf> &verlauf = &felder == &m.felder_x ? m.verlauf_x : m.verlauf_y;
    if (m.last_verteilung != VERTEILUNG_EINFELD)
        return k < verlauf.size() ? verlauf[k].V_betrag_max(verlauf[k].anfang(), verlauf[k].ende()) : 0.0;
    if (felder.size() < 2)
        return 0;
    double V = 0;
    auto nehmen = [&V](const Schnitt_Feld_erg &r) {
        V = std::max(V, std::max(r.V_max, std::max(std::fabs(r.V_l), std::fabs(r.V_r))));
    };
    for (int j = 0; j + 1 < felder.size(); ++j)
        if (k < felder[j].erg.size())
            nehmen(felder[j].erg[k]);
    for (int i = 0; i < 2; ++i)
        if (k < rand[i].erg.size())
            nehmen(rand[i].erg[k]);
    return V;
}

// Both sides together: the stronger side fully, the weaker with the factor.
static double kombiniert(double a, double b, double faktor)
{
    return std::max(a, b) + faktor * std::min(a, b);
}

// Each resistance of the sides with the resistance of both together.
static const struct {
    double (NW_Scheibenbeanspruchung::*seite)[2];
    double NW_Scheibenbeanspruchung::*gesamt;
} GESAMT[] = {
    {&NW_Scheibenbeanspruchung::f_v0_d, &NW_Scheibenbeanspruchung::f_v0_d_ges},
    {&NW_Scheibenbeanspruchung::f_v0_d_vm, &NW_Scheibenbeanspruchung::f_v0_d_ges_vm},
    {&NW_Scheibenbeanspruchung::f_v0_d_platte, &NW_Scheibenbeanspruchung::f_v0_d_ges_platte},
    {&NW_Scheibenbeanspruchung::f_v0_d_beulen, &NW_Scheibenbeanspruchung::f_v0_d_ges_beulen},
    {&NW_Scheibenbeanspruchung::f_v90_d, &NW_Scheibenbeanspruchung::f_v90_d_ges},
    {&NW_Scheibenbeanspruchung::f_v90_d_vm, &NW_Scheibenbeanspruchung::f_v90_d_ges_vm},
    {&NW_Scheibenbeanspruchung::f_v90_d_platte, &NW_Scheibenbeanspruchung::f_v90_d_ges_platte},
    {&NW_Scheibenbeanspruchung::f_v90_d_beulen, &NW_Scheibenbeanspruchung::f_v90_d_ges_beulen},
};

// Resistances of one active side for the load-duration class of the load.
static void seite(TARV31_DATA &m, int s, H_LAST &last, NW_Scheibenbeanspruchung &R, int *fehler)
{
    const double tiefe = m.scheibentiefe(last.richtung), spannweite = m.spannweite(last.richtung);
    const bool frei = m.bpl_typ[s] == HOLZTYP_FREI_RECHNUNG;
    Give_Holz_k_mod(m.holzart_rippen, m.holzguete_rippen, m.nkl_rippen, last.kled, &R.k_mod_rippen[s], nullptr);
    if (frei)
        R.k_mod_bpl[s] = nw_kmod_matfrei(&m.matfrei[s], m.bpl_nkl[s], last.kled);
    else
        Give_Holz_k_mod(m.bpl_typ[s], m.bpl_guete[s], m.bpl_nkl[s], last.kled, &R.k_mod_bpl[s], nullptr);
    if (!(R.k_mod_rippen[s] > 0) || !(R.k_mod_bpl[s] > 0))
        Bit_Set(fehler, NW_FEHLER_KMOD);
    last.k_mod_rippen = R.k_mod_rippen[s];
    last.k_mod_bpl[s] = R.k_mod_bpl[s];

    const double t = m.bpl_t[s], a_v = m.vm_av[s], a_r = 1000.0 * m.ar;
    if (frei) {
        R.f_v_k[s] = 1000.0 * m.matfrei[s].fvk[MATFREI_SCHEIBE_PARALLEL];
        R.f_c_k[s] = 1000.0 * m.matfrei[s].fck[MATFREI_SCHEIBE_PARALLEL];
    } else {
        Give_Holz_FestigkeitValues(m.bpl_typ[s], m.bpl_guete[s], 1, 5, t, t, nullptr, nullptr, &R.f_c_k[s],
                                   &R.f_v_k[s], nullptr, nullptr);
    }
    R.f_v_d[s] = nw_quotient(R.k_mod_bpl[s] * R.f_v_k[s], m.gamma_M_bpl[s], fehler, NW_FEHLER_NULLWERT) / 1000.0;
    R.f_c_d[s] = nw_quotient(R.k_mod_bpl[s] * R.f_c_k[s], m.gamma_M_bpl[s], fehler, NW_FEHLER_NULLWERT) / 1000.0;
    R.F_v_Rd[s] = m.erg_vm[s].FvRd;
    // The narrow-panel factor (EN 1995-1-1 9.2.4.2(3)) belongs to the load's
    // direction: the plate's depth across the span against half the span,
    // so a plate entered turned gets the same factor.
    R.f_v0_d[s] = cal_fv0d_123(R.F_v_Rd[s], R.f_v_d[s], R.f_v_d[s], t, m.k_v1, m.k_v2, a_v, a_r, tiefe,
                               spannweite, &R.fall_0[s], &R.f_v0_d_vm[s], &R.f_v0_d_platte[s],
                               &R.f_v0_d_beulen[s]);
    // The factor the fastener term took, read back from that term, so the
    // document prints what the check used and the rule stays in one place.
    if (R.F_v_Rd[s] > 0 && a_v > 0 && R.f_v0_d_vm[s] > 0)
        R.k_v1_vm = R.f_v0_d_vm[s] * a_v / R.F_v_Rd[s];
    R.f_v90_d[s] = cal_fv90d_124(R.F_v_Rd[s], R.f_c_d[s], t, m.k_v2, a_v, a_r, &R.fall_90[s], &R.f_v90_d_vm[s],
                                 &R.f_v90_d_platte[s], &R.f_v90_d_beulen[s]);
}

int TARV31_DATA::cal_Scheibe()
{
    int fehler = 0, vm_fehler = 0;
    nw_scheibe.clear();
    const bool beide = bpl_aktiv[0] && bpl_aktiv[1];
    // Free edges (NA.9) rule out edges connected all round, whatever the
    // other option says: a contradiction of the two keeps the safe factor.
    k_v1 = randverbund && !na9_freie_raender ? 1.0 : 0.66;
    k_v2 = beide ? 0.5 : 0.33;
    for (int k = 0; k < lasten.size(); ++k) {
        H_LAST &last = lasten[k];
        NW_Scheibenbeanspruchung R;
        R.k_v1_vm = k_v1;
        init_Parameter(last.kled);
        const int code = cal_Verbindungsmittel_Rd(erg_vm, last.kled);
        if (code != 0 && vm_fehler == 0)
            vm_fehler = code;
        const bool in_x = last.richtung == 0;
        R.V_d = groesste_querkraft(*this, in_x ? felder_y : felder_x, in_x ? rand_y : rand_x, k);
        for (int s = 0; s < 2; ++s)
            if (bpl_aktiv[s])
                seite(*this, s, last, R, &fehler);

        // The weaker side counts with 75 % where both sides are fastened
        // alike, else with 50 %; sides of different panels combine by the
        // same rule. One side alone gives its own values.
        const double faktor = vm_typ[0] == vm_typ[1] && vm_d[0] == vm_d[1] ? 0.75 : 0.5;
        const int s = bpl_aktiv[0] ? 0 : 1;
        for (const auto &p : GESAMT)
            R.*p.gesamt = beide ? kombiniert((R.*p.seite)[0], (R.*p.seite)[1], faktor) : (R.*p.seite)[s];

        R.h_eff = in_x ? Tafel_b_eff : Tafel_h_eff;
        R.heff_grund = GURT_HEBEL_HEFF;
        const double spannweite = this->spannweite(last.richtung), tiefe = scheibentiefe(last.richtung);
        if (!scheibe_kombiniert && 0.25 * spannweite < R.h_eff) {
            R.h_eff = 0.25 * spannweite;
            R.heff_grund = GURT_HEBEL_SPANNWEITE;
        }
        // The shear spreads over no more than the plate's depth across the span.
        if (tiefe < R.h_eff) {
            R.h_eff = tiefe;
            R.heff_grund = GURT_HEBEL_TIEFE;
        }
        if (!(R.h_eff > 0))
            Bit_Set(&fehler, NW_FEHLER_HEFF);
        else
            R.s_v0d = R.V_d / R.h_eff;
        R.U_0 = nw_quotient(R.s_v0d, R.f_v0_d_ges, &fehler, NW_FEHLER_NULLWERT);
        R.teil[0] = nw_quotient(R.s_v0d, R.f_v0_d_ges_vm, &fehler, NW_FEHLER_NULLWERT);
        R.teil[1] = nw_quotient(R.s_v0d, R.f_v0_d_ges_platte, &fehler, NW_FEHLER_NULLWERT);
        R.teil[2] = nw_quotient(R.s_v0d, R.f_v0_d_ges_beulen, &fehler, NW_FEHLER_NULLWERT);

        if (Ausrichtung_Rippen != last.richtung) {
            // The edge load enters across the ribs.
            R.q_rand = rand_linienlast(k);
            R.s_v90d = R.q_rand;
            R.U_90 = nw_quotient(R.q_rand, R.f_v90_d_ges, &fehler, NW_FEHLER_NULLWERT);
            R.teil[3] = nw_quotient(R.q_rand, R.f_v90_d_ges_vm, &fehler, NW_FEHLER_NULLWERT);
            R.teil[4] = nw_quotient(R.q_rand, R.f_v90_d_ges_platte, &fehler, NW_FEHLER_NULLWERT);
            R.teil[5] = nw_quotient(R.q_rand, R.f_v90_d_ges_beulen, &fehler, NW_FEHLER_NULLWERT);
            if (scheibe_kombiniert) {
                // The same lever arm as the plain check, so U_0 is the one
                // that s_v0d over f_v0,d gives.
                R.h_eff_komb = R.h_eff;
                R.U_komb = std::sqrt(R.U_0 * R.U_0 + R.U_90 * R.U_90);
            }
        }
        R.U = std::max(R.U_0, std::max(R.U_90, R.U_komb));
        nw_scheibe.append(R);
    }
    rechen_fehler |= fehler;
    return vm_fehler;
}

bool TARV31_DATA::spannweite_ueber_6b(int richtung) const
{
    bool belastet = false;
    for (const H_LAST &last : lasten)
        belastet = belastet || (last.richtung == 0) == (richtung == 0);
    return belastet && spannweite(richtung) > 6.0 * scheibentiefe(richtung) + 0.01;
}

QStringList TARV31_DATA::anwendungsbereich_hinweise() const
{
    QStringList out;
    for (int richtung = 0; richtung < 2; ++richtung)
        if (spannweite_ueber_6b(richtung))
            out << QStringLiteral("Last in %1: Spannweite l = %2 m größer als 6 b = 6 × %3 m = %4 m. Das vereinfachte "
                                  "Verfahren nach DIN EN 1995-1-1, 9.2.3.2(1) gilt für Spannweiten von 2 b bis 6 b "
                                  "(b Scheibentiefe quer zur Spannweite).")
                       .arg(richtung2string(richtung), QString::number(spannweite(richtung), 'f', 3),
                            QString::number(scheibentiefe(richtung), 'f', 3),
                            QString::number(6.0 * scheibentiefe(richtung), 'f', 3));
    return out;
}

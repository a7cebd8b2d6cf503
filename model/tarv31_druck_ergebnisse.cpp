// The result chapter of the calculation document: wall forces, chord checks,
// the diaphragm shear check per load case and sheathing side, the bending
// check of the upper sheathing and the summary; or, when the calculation
// failed, the chapter of its errors.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annex/nad_pointer.h"
#include "base/bitflag.h"
#include "base/velksym.h"
#include "model/nw_hilfen.h"
#include "model/tarv31_druck.h"
#include "model/tarv31_druck_tabelle.h"
#include "oli/olitxt.h"
#include "oli/oliueber.h"

// Thresholds of the single verdict lines and of the summary.
static const double GRENZE_BIEGUNG = 1.0001;
static const double GRENZE_SUMME = 1.005;

// What the chapter has found so far: the largest utilisation and whether a
// single line already said a check failed.
struct Urteil {
    double U_max = 0.0;
    bool nicht_erfuellt = false;
    void zaehlen(double u) { U_max = std::max(U_max, nw_ausnutzung(u)); }
};

// What set a lever arm or an effective height, for the text after its
// value: a part f of the span of the load's direction (with the reason in
// brackets), the plate's depth across the span, or the effective height
// given.
static std::string hebel_grund(int grund, double f, double spannweite, const char *warum)
{
    char text[160];
    if (grund == GURT_HEBEL_SPANNWEITE)
        snprintf(text, sizeof text, "%.2lf x Spannweite %.3lf m in Lastrichtung (%s)", f, spannweite, warum);
    else if (grund == GURT_HEBEL_TIEFE)
        snprintf(text, sizeof text, "Scheibentiefe quer zur Spannweite");
    else
        snprintf(text, sizeof text, "wirksame Höhe");
    return text;
}

static double spannweite(const TARV31_DATA &m, const H_LAST &last)
{
    return last.richtung == 0 ? m.Tafel_h : m.Tafel_b;
}

// Which lever arm the chord check of load case i used, and why: a checking
// engineer cannot tell a user's effective height from a limit otherwise.
static void Print_Hebelarm(FILE *file, const TARV31_DATA &m, int i, const std::string &lk)
{
    const NW_Gurt &g = m.nw_gurte[i];
    const char *glied = g.gurte ? "Gurte" : "Randrippen";
    const H_LAST *last = i < m.lasten.size() ? &m.lasten[i] : nullptr;
    const int grund = g.hebel_grund == GURT_HEBEL_SPANNWEITE && !last ? GURT_HEBEL_HEFF : g.hebel_grund;
    const bool beidseitig = last && last->beidseitig;
    OliTxtZeile(file, "LK %s: %s, Hebelarm h╬\\eff╬r = %.3lf m = %s", lk.c_str(), glied, g.h_eff,
                hebel_grund(grund, beidseitig ? 0.5 : 0.25, last ? spannweite(m, *last) : 0.0,
                            beidseitig ? "Lastangriff beidseitig" : "Lastangriff von einer Seite")
                    .c_str());
}

// The values behind k_c of the load cases whose chords or edge ribs are
// checked for buckling, so a reader can follow the factor.
static void Print_Knicken(FILE *file, const TARV31_DATA &m, const std::vector<std::string> &namen)
{
    std::vector<std::string> lk;
    std::vector<double> z[7];
    for (int i = 0; i < m.nw_gurte.size() && i < m.lasten.size(); ++i) {
        const bool gurte = m.gurte_tragen(m.lasten[i]);
        if (!(gurte ? m.knick_gurt : m.knick_randrippen))
            continue;
        const NW_Gurt &g = m.nw_gurte[i];
        lk.push_back(namen[(size_t)i]);
        const double werte[7] = {g.l_knick, g.i, g.lambda, g.lambda_rel_c, g.beta_c, g.E, g.k_c};
        for (int c = 0; c < 7; ++c)
            z[c].push_back(werte[c]);
    }
    if (lk.empty())
        return;
    OliTxtZeile(file, "Knicknachweis (Ersatzstabverfahren):");
    DruckTabelle t(8, (int)lk.size());
    t.text(0, "LK", 4, 0, lk);
    t.zahl(1, "l╬\\k╬r", "m", 7, 3, z[0].data());
    t.zahl(2, "i", "mm", 7, 2, z[1].data());
    t.zahl(3, VELK_lambda, "-", 7, 2, z[2].data());
    t.zahl(4, VELK_lambda "╬\\rel,c╬r", "-", 7, 3, z[3].data());
    t.zahl(5, VELK_beta "╬\\c╬r", "-", 7, 2, z[4].data());
    t.zahl(6, "E╬\\0,05╬r", "N/mm╬/2╬r", 8, 0, z[5].data());
    t.zahl(7, "k╬\\c╬r", "-", 7, 3, z[6].data());
    t.schreiben(file, 0);
}

// Where the chord check of load case i found its section, as the strip
// table of that load case shows it: at a line ("M' 2x", or "M 2x" for the
// moment without the closing correction) or inside a strip ("M' Feld 1x",
// "M Feld 1x"); strip 0 lies before the first line, strip n after the last.
static std::string gurt_moment(const TARV31_DATA &m, const NW_Gurt &g, int i)
{
    if (g.moment_art <= GURT_MOMENT_KEINES || g.moment_art > GURT_MOMENT_ACHSE_WEG)
        return "-";
    const bool achse = g.moment_art == GURT_MOMENT_ACHSE || g.moment_art == GURT_MOMENT_ACHSE_WEG;
    if (achse && g.moment_linie < 0)
        return "-";
    const bool korr = g.moment_art == GURT_MOMENT_ACHSE || g.moment_art == GURT_MOMENT_FELD_KORR;
    const char *richtung = i < m.lasten.size() ? (m.lasten[i].richtung == 0 ? "x" : "y") : "";
    return std::string(korr ? "M'" : "M") + (achse ? " " : " Feld ") + std::to_string(g.moment_linie + 1) + richtung;
}

static void Print_Gurte(FILE *file, const TARV31_DATA &m, Urteil &urteil)
{
    OliUeberschrift(file, 2, "Nachweis der Gurte");
    if (m.knick_gurt)
        OliTxtZeile(file, "Knicknachweis der Gurte mit Knicklänge = %.3lf m", m.get_GurtKnicklaenge(1.0));
    else
        OliTxtZeile(file, "Kein Knicknachweis der Gurte");
    if (m.knick_randrippen)
        OliTxtZeile(file, "Knicknachweis der Randrippen mit Knicklänge = %.3lf m", m.get_RandRippeKnicklaenge(1.0));
    else
        OliTxtZeile(file, "Kein Knicknachweis der Randrippen");

    // The chord table names its load cases as their headings do, and says
    // which moment of the strip tables its M_max,d is.
    const int n = m.nw_gurte.size();
    const std::vector<std::string> lk = druck_lastnamen(m, n);
    std::vector<std::string> quelle;
    // The single-span model has no force across the span: no axial force.
    const bool einfeld = m.last_verteilung == VERTEILUNG_EINFELD;
    const int c = einfeld ? 0 : 2;
    DruckTabelle t(11 + c, n);
    double *M = t.zahl(1, "M╬\\max,d╬r", "kNm", 8, 3);
    double *N = einfeld ? nullptr : t.zahl(2, "N╬\\d╬r", "kN", 8, 3);
    double *bei = einfeld ? nullptr : t.zahl(4, "bei", "m", 7, 3);
    double *h = t.zahl(3 + c, "h╬\\eff╬r", "m", 7, 3);
    double *F = t.zahl(4 + c, "F╬\\c,d╬r", "kN", 8, 3);
    double *sigma = t.zahl(5 + c, "╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 3);
    double *k_c = t.zahl(6 + c, "k╬\\c╬r", "-", 7, 3);
    double *k_mod = t.zahl(7 + c, "k╬\\mod╬r", "-", 7, 3);
    double *f_c = t.zahl(8 + c, "f╬\\c0,d╬r", "N/mm╬/2╬r", 8, 3);
    double *f_t = t.zahl(9 + c, "f╬\\t0,d╬r", "N/mm╬/2╬r", 8, 3);
    double *u = t.zahl(10 + c, "u", "-", 7, 3);
    for (int i = 0; i < n; ++i) {
        const NW_Gurt &g = m.nw_gurte[i];
        M[i] = g.M_max_d;
        if (!einfeld) {
            N[i] = g.N_d;
            bei[i] = g.lage;
        }
        quelle.push_back(gurt_moment(m, g, i));
        h[i] = g.h_eff;
        F[i] = g.F_c_d / 1000.0;
        sigma[i] = g.sigma_c_d;
        k_c[i] = g.k_c;
        k_mod[i] = g.k_mod;
        f_c[i] = g.f_c0_d;
        f_t[i] = g.f_t0_d;
        u[i] = g.eta;
        urteil.zaehlen(g.eta);
    }
    t.text(0, "LK", 4, 0, lk);
    t.text(einfeld ? 2 : 3, "aus", 4, 0, quelle);
    t.schreiben(file, 0);
    if (n > 0 && einfeld)
        OliTxtZeile(file, "M╬\\max,d╬r aus den Feldtabellen der Wandkräfte: M' an der Achse, Mmax' im Feld");
    else if (n > 0) {
        OliTxtZeile(file, "F╬\\c,d╬r = M╬\\max,d╬r / h╬\\eff╬r + |N╬\\d╬r| / 2 an der Stelle (bei) ihres größten "
                          "Werts: die Gurte tragen das Moment als Kräftepaar und die Normalkraft je zur Hälfte");
        OliTxtZeile(file, "N╬\\d╬r: Summe der Wandkräfte quer zur Spannrichtung vor der Stelle; M' mit, M ohne die "
                          "Korrektur (der größere Betrag der Wege vom Tafelanfang und vom Tafelende)");
    }
    for (int i = 0; i < n; ++i)
        Print_Hebelarm(file, m, i, lk[(size_t)i]);
    Print_Knicken(file, m, lk);
}

// The three capacities of one direction, the governing one in bold.
static void Print_Kapazitaeten(FILE *file, const char *richtung, const double *werte, int fall)
{
    static const char *const ART[3] = {"Verbindungsmittel", "Schubfestigkeit der Platte", "Schubbeulen"};
    for (int j = 0; j < 3; ++j) {
        const bool mass = j == fall;
        OliTxtZeile(file, "%sf╬\\%s╬r%s =%6.2lf N/mm (%s) %s", mass ? "╬b" : "╬r", richtung, mass ? "╬b" : "╬r",
                    werte[j], ART[j], mass ? "ê maßgebend" : " ");
    }
}

static void Print_Scheibe_Lastfall(FILE *file, const TARV31_DATA &m, int i, const std::string &lk, Urteil &urteil)
{
    const NW_Scheibenbeanspruchung &R = m.nw_scheibe[i];
    const QString name = i < m.lasten.size() ? m.lasten[i].name : QString();
    OliUeberschrift(file, 3, "Lastkombination %s: %s", lk.c_str(), druck_cp850(name).c_str());
    const bool quer = R.U_90 > 0.001;
    if (quer)
        OliTxtZeile(file,
                    "mit h╬\\eff╬r = %.3lf m, ╬\\max╬rV╬\\d╬r = %.3lf kN ê s╬\\v0d╬r = %.2lf N/mm, s╬\\v90d╬r = %.2lf "
                    "N/mm (Schubfluss)",
                    R.h_eff, R.V_d, R.s_v0d, R.s_v90d);
    else
        OliTxtZeile(file, "mit h╬\\eff╬r = %.3lf m, ╬\\max╬rV╬\\d╬r = %.3lf kN ê s╬\\v0d╬r = %.2lf N/mm", R.h_eff,
                    R.V_d, R.s_v0d);
    if (i < m.lasten.size())
        OliTxtZeile(file, "h╬\\eff╬r = %.3lf m = %s", R.h_eff,
                    hebel_grund(R.heff_grund, 0.25, spannweite(m, m.lasten[i]), "vereinfachter Nachweis").c_str());
    if (m.scheibe_kombiniert && R.h_eff_komb > 0.0)
        OliTxtZeile(file, "mit h╬\\eff,komb╬r = %.3lf m für kombinierten Spannungsnachweis", R.h_eff_komb);

    for (int s = 0; s < 2; ++s) {
        if (!m.bpl_aktiv[s])
            continue;
        const double k_mod = i < m.lasten.size() ? m.lasten[i].k_mod_bpl[s] : 0.0;
        OliTxtZeile(file, "╬_Beplankung %d╬r", s + 1);
        OliTxtZeile(file, "k╬\\mod╬r = %.2lf, %sd╬r = %.0lf N, f╬\\vd╬r = %.2lf N/mm╬/2╬r, f╬\\v90d╬r = %.2lf N/mm",
                    k_mod, NAD_EC5_PARAMS ? "F╬\\v,R" : "R╬\\", R.F_v_Rd[s], R.f_v_d[s], R.f_v90_d[s]);
        const double f0[3] = {R.f_v0_d_vm[s], R.f_v0_d_platte[s], R.f_v0_d_beulen[s]};
        Print_Kapazitaeten(file, "v0d", f0, R.fall_0[s]);
        if (quer) {
            const double f90[3] = {R.f_v90_d_vm[s], R.f_v90_d_platte[s], R.f_v90_d_beulen[s]};
            Print_Kapazitaeten(file, "v90d", f90, R.fall_90[s]);
        }
    }
    if (m.bpl_aktiv[0] && m.bpl_aktiv[1])
        OliTxtZeile(file, "ê Gesamtbeanspruchbarkeit: f╬\\v0d╬r = %.2lf N/mm, f╬\\v90d╬r = %.2lf N/mm",
                    R.f_v0_d_ges, R.f_v90_d_ges);

    const bool ok = R.U <= NW_URTEIL_GRENZE;
    if (R.U_0 > 0.001 && quer && m.scheibe_kombiniert)
        OliTxtZeile(file,
                    ok ? "ê Ausnutzung: U╬\\0╬r = %.2lf, U╬\\90╬r = %.2lf, U╬\\komb╬r = sqrt(U╬\\0╬r² + U╬\\90╬r²) = "
                         "%.2lf ê ╬bU = %.2lf Nachweis erfüllt╬r"
                       : "ê Ausnutzung: U╬\\0╬r = %.2lf, U╬\\90╬r = %.2lf, U╬\\komb╬r = sqrt(U╬\\0╬r² + U╬\\90╬r²) = "
                         "%.2lf ê ╬bU = %.2lf Nachweis nicht erfüllt!!!╬r",
                    R.U_0, R.U_90, R.U_komb, R.U);
    else if (R.U_0 > 0.001 && quer)
        OliTxtZeile(file,
                    ok ? "ê Ausnutzung: U╬\\0╬r = %.2lf, U╬\\90╬r = %.2lf ê ╬bU = %.2lf Nachweis erfüllt╬r"
                       : "ê Ausnutzung: U╬\\0╬r = %.2lf, U╬\\90╬r = %.2lf ê ╬bU = %.2lf Nachweis nicht erfüllt!!!╬r",
                    R.U_0, R.U_90, R.U);
    else
        OliTxtZeile(file,
                    ok ? "ê Ausnutzung: U╬\\0╬r = %.2lf ê ╬bU = %.2lf Nachweis erfüllt╬r"
                       : "ê Ausnutzung: U╬\\0╬r = %.2lf ê ╬bU = %.2lf Nachweis nicht erfüllt!!!╬r",
                    R.U_0, R.U);
    urteil.zaehlen(R.U);
    urteil.nicht_erfuellt |= !ok;
}

static void Print_Scheibe(FILE *file, const TARV31_DATA &m, Urteil &urteil)
{
    OliUeberschrift(file, 2, "Nachweis der Scheibenbeanspruchung");
    OliTxtZeile(file, "╬_Beplankung╬r");
    if (!m.nw_scheibe.isEmpty()) {
        const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
        if (m.bpl_aktiv[0] && m.bpl_aktiv[1])
            OliTxtZeile(file,
                        "%s = %.2lf, f╬\\vk1╬r = %.1lf N/mm╬/2╬r, f╬\\ck1╬r = %.1lf N/mm╬/2╬r, f╬\\vk2╬r = %.1lf "
                        "N/mm╬/2╬r, f╬\\ck2╬r = %.1lf N/mm╬/2╬r, k╬\\v1╬r = %.2lf, k╬\\v2╬r = %.2lf",
                        VELK_gamma, m.gamma_M_bpl[0], R.f_v_k[0] / 1000.0, R.f_c_k[0] / 1000.0, R.f_v_k[1] / 1000.0,
                        R.f_c_k[1] / 1000.0, m.k_v1, m.k_v2);
        else {
            const int s = m.bpl_aktiv[0] ? 0 : 1;
            OliTxtZeile(file,
                        "%s = %.2lf, f╬\\vk╬r = %.1lf N/mm╬/2╬r, f╬\\ck╬r = %.1lf N/mm╬/2╬r, k╬\\v1╬r = %.2lf, "
                        "k╬\\v2╬r = %.2lf",
                        VELK_gamma, m.gamma_M_bpl[s], R.f_v_k[s] / 1000.0, R.f_c_k[s] / 1000.0, m.k_v1, m.k_v2);
        }
    }
    // Where the plate's depth across a load's span is less than half that
    // span the fasteners carry less: their term takes the reduced factor,
    // panel shear and buckling keep k_v1. The factor belongs to the load's
    // direction, so each direction that has it gets its line.
    for (int richtung = 0; richtung < 2; ++richtung) {
        for (int i = 0; i < m.nw_scheibe.size() && i < m.lasten.size(); ++i) {
            if ((m.lasten[i].richtung == 0) != (richtung == 0))
                continue;
            const double k_v1_vm = m.nw_scheibe[i].k_v1_vm;
            if (k_v1_vm > 0.0 && k_v1_vm < m.k_v1 - 1e-9)
                OliTxtZeile(file,
                            "Verbindungsmittel bei Last in %s-Richtung: k╬\\v1╬r x b / (l/2) = %.2lf x %.3lf m / "
                            "(%.3lf m / 2) = %.2lf (Scheibentiefe b kleiner als die halbe Spannweite l, DIN EN "
                            "1995-1-1, 9.2.4.2(3))",
                            richtung == 0 ? "x" : "y", m.k_v1, m.scheibentiefe(richtung), m.spannweite(richtung),
                            k_v1_vm);
            break;
        }
    }
    const int n = std::min(m.nw_gurte.size(), m.nw_scheibe.size());
    const std::vector<std::string> lk = druck_lastnamen(m, n);
    for (int i = 0; i < n; ++i)
        Print_Scheibe_Lastfall(file, m, i, lk[(size_t)i], urteil);
}

static const char *biegung_urteil(double eta, Urteil &urteil)
{
    const bool ok = eta <= GRENZE_BIEGUNG;
    urteil.nicht_erfuellt |= !ok;
    return ok ? "Nachweis erfüllt" : "Nachweis nicht erfüllt";
}

static void Print_Biegung(FILE *file, const TARV31_DATA &m, Urteil &urteil)
{
    OliUeberschrift(file, 2, "Nachweis der Biege- und Schubbeanspruchung der Beplankung");
    // A check that was not made has no values and no verdict, and adds
    // nothing to the summary.
    const QString nicht_gefuehrt = m.biegung_nicht_gefuehrt();
    if (!nicht_gefuehrt.isEmpty()) {
        const QStringList zeilen = nicht_gefuehrt.split(QChar('\n'));
        OliTxtZeile(file, "╬bNachweis nicht geführt: %s╬r", druck_zeilentext(zeilen.first()).c_str());
        for (int i = 1; i < zeilen.size(); ++i)
            OliTxtZeile(file, "%s", druck_zeilentext(zeilen[i]).c_str());
        return;
    }
    OliTxtZeile(file, "Maßgebende Einwirkungskombination: %s ê p╬\\d╬r = %.3lf kN/m╬/2╬r",
                m.bb_kombination ? "ständige und veränderliche Lasten" : "ständige Lasten allein", m.bb_p_d);
    OliTxtZeile(file,
                "Lasteinwirkungsdauer %s ê k╬\\mod╬r = %.3lf, f╬\\v,d╬r = %.2lf N/mm╬/2╬r, f╬\\m,d╬r = %.2lf "
                "N/mm╬/2╬r",
                Give_kled_NameString(m.bb_kled), m.bb_k_mod, m.bb_f_v_d, m.bb_f_m_d);
    if (m.bpl_typ[0] != HOLZTYP_GIPSKARTON && m.bb_durchlaufend)
        OliTxtZeile(file, "Platte über mehrere Rippenfelder durchlaufend ê V╬\\d╬r = 0,625 p╬\\d╬r a╬\\r╬r");
    if (m.bpl_typ[0] != HOLZTYP_GIPSKARTON)
        OliTxtZeile(file, "V╬\\d╬r = %.3lf kN/m, Í╬\\d╬r = %.2lf N/mm╬/2╬r, u╬\\╠╬r = %.3lf ê ╬b%s", m.bb_V_d,
                    m.bb_tau_d, m.bb_eta_v, biegung_urteil(m.bb_eta_v, urteil));
    OliTxtZeile(file, "M╬\\d╬r = %.3lf kNm/m, ╠╬\\d╬r = %.2lf N/mm╬/2╬r, u╬\\╠╬r = %.3lf ê ╬b%s", m.bb_M_d,
                m.bb_sigma_m_d, m.bb_eta_m, biegung_urteil(m.bb_eta_m, urteil));
    urteil.zaehlen(m.bb_eta_v);
    urteil.zaehlen(m.bb_eta_m);

    const int typ = m.bpl_typ[0];
    const int art = typ == HOLZTYP_FREI_RECHNUNG ? m.matfrei[0].typ : typ;
    if (art >= HOLZTYP_OSB && art <= HOLZTYP_SPERRHOLZ) {
        OliTxtZeile(file,
                    "Achtung! Wird die Beplankung senkrecht zur höheren Beanspruchbarkeit verlegt, so erhöht sich die "
                    "Ausnutzung:");
        OliTxtZeile(file,
                    "f╬\\m,k,senkrecht╬r = %.2lf N/mm╬/2╬r, f╬\\m,d,senkrecht╬r = %.2lf N/mm╬/2╬r, u╬\\╠╬r = %.3lf ê "
                    "╬b%s",
                    m.bb_f_m90_k, m.bb_f_m90_d, m.bb_eta_m90, biegung_urteil(m.bb_eta_m90, urteil));
        OliTxtZeile(file, "Achtung! Der Nachweis einer Einzellast ist gesondert zu führen");
        urteil.zaehlen(m.bb_eta_m90);
    }
}

// The conditions of an option of the German annex, each with its value, its
// bound and whether it is kept: for free plate edges the edge load, the
// plate's proportions and every active side's boards; for doing without the
// deflection check the proportions and the board sizes. What counts as a
// utilisation prints its ratio (NA9_BEDINGUNG::zaehlt); the conditions of
// the deflection waiver (verzicht) never count: not kept, the deflection
// check is due and the block says so.
static void Print_Bedingungen(FILE *file, const TARV31_DATA &m, const char *titel,
                              const QVector<NA9_BEDINGUNG> &bedingungen, bool verzicht, Urteil &urteil)
{
    static const char *const SEITE[2] = {"oben", "unten"};
    OliUeberschrift(file, 2, "%s", titel);
    bool alle = true;
    for (const NA9_BEDINGUNG &b : bedingungen) {
        const double u = nw_ausnutzung(b.ausnutzung);
        const bool ok = b.eingehalten;
        alle = alle && ok;
        // The ratio stands where it is a utilisation: the edge load, and a
        // free-edge condition that is not kept.
        const bool mit_u = b.zaehlt();
        const char *urteil_text = ok         ? "╬bBedingung eingehalten╬r"
                                  : verzicht ? "╬bBedingung nicht eingehalten╬r"
                                             : "╬bBedingung nicht eingehalten!!!╬r";
        char u_text[40] = "";
        if (mit_u)
            snprintf(u_text, sizeof u_text, "u = %.3lf ê ", u);
        switch (b.art) {
        case NA9_LAST:
            OliTxtZeile(file, "Linienlast am Plattenrand: der größere Randwert der Trapezlast, bei beidseitigem "
                              "Lastangriff die Hälfte");
            OliTxtZeile(file, "max |w╬\\d╬r| = %.2lf kN/m %s %.0lf kN/m ê %s%s", b.wert, ok ? VELK_LEQ : ">", b.grenze,
                        u_text, urteil_text);
            break;
        case NA9_SEITEN:
        case NA12_SEITEN:
            OliTxtZeile(file, "Seitenverhältnis max(b, h) / min(b, h) = %.3lf m / %.3lf m = %.2lf %s %.0lf ê %s%s",
                        std::max(m.Tafel_b, m.Tafel_h), std::min(m.Tafel_b, m.Tafel_h), b.wert, ok ? VELK_LEQ : ">",
                        b.grenze, u_text, urteil_text);
            break;
        case NA9_DICKE:
            OliTxtZeile(file, "Beplankung %s: t = %.2lf mm %s a╬\\r╬r / 50 = %.2lf mm ê %s%s", SEITE[b.seite], b.wert,
                        ok ? VELK_GEQ : "<", b.grenze, u_text, urteil_text);
            break;
        case NA9_PLATTENMASS:
            OliTxtZeile(file,
                        "Beplankung %s: Plattenmaß quer zu den Rippen %c = %.3lf m %s 1.3333 a╬\\r╬r = %.3lf m ê %s%s",
                        SEITE[b.seite], b.mass, b.wert, ok ? VELK_GEQ : "<", b.grenze, u_text, urteil_text);
            break;
        default:
            OliTxtZeile(file, "Beplankung %s: Plattenmaß %c = %.3lf m %s %.3lf m ê %s%s", SEITE[b.seite], b.mass,
                        b.wert, ok ? VELK_GEQ : "<", b.grenze, u_text, urteil_text);
            break;
        }
        if (mit_u) {
            urteil.zaehlen(u);
            urteil.nicht_erfuellt |= !ok;
        }
    }
    if (verzicht && !alle)
        OliTxtZeile(file, "ê ╬bein Durchbiegungsnachweis ist gesondert zu führen╬r");
}

// The summary: failed when the largest utilisation exceeds its threshold or
// a single line of the chapter already said a check failed. Beside it the
// check and load case that govern, and every check asked for and not made;
// where one is missing the verdict speaks of the checks made only.
static int Print_Zusammenfassung(FILE *file, const TARV31_DATA *m, double U_max, bool nicht_erfuellt)
{
    if (!file)
        return 0;
    OliUeberschrift(file, 1, "Zusammenfassung");
    const QStringList fehlend = m ? m->nicht_gefuehrte_nachweise() : QStringList();
    char text[256];
    if (nicht_erfuellt || !(U_max <= GRENZE_SUMME)) {
        snprintf(text, sizeof text,
                 "Maximale Ausnutzung aller Nachweise U╬\\max╬r = %.2lf > 1 ê ╬bNachweis nicht erfüllt╬r", U_max);
        OliTxtZeileCheck(file, text, 0);
    } else {
        snprintf(text, sizeof text, "Maximale Ausnutzung aller Nachweise U╬\\max╬r = %.2lf %s 1 ê ╬b%s╬r", U_max,
                 VELK_LEQ, fehlend.isEmpty() ? "Alle Nachweise erfüllt" : "Alle geführten Nachweise erfüllt");
        OliTxtZeileCheck(file, text, 1);
    }
    const EINZEL_NACHWEIS *g = m ? m->massgebender_nachweis() : nullptr;
    if (g && g->lastfall >= 0 && g->lastfall < m->lasten.size())
        OliTxtZeile(file, "maßgebend: %s, Lastkombination %s: %s", druck_zeilentext(g->name).c_str(),
                    druck_lastnamen(*m)[(size_t)g->lastfall].c_str(),
                    druck_zeilentext(m->lasten[g->lastfall].name).c_str());
    else if (g)
        OliTxtZeile(file, "maßgebend: %s", druck_zeilentext(g->name).c_str());
    for (const QString &nachweis : fehlend) {
        const QStringList zeilen = nachweis.split(QChar('\n'));
        OliTxtZeile(file, "╬b%s╬r", druck_zeilentext(zeilen.first()).c_str());
        for (int i = 1; i < zeilen.size(); ++i)
            OliTxtZeile(file, "%s", druck_zeilentext(zeilen[i]).c_str());
    }
    return 0;
}

int Print_Zusammenfassung(FILE *file, double U_max)
{
    return Print_Zusammenfassung(file, nullptr, U_max, false);
}

int TARV31_DATA::Print_Ergebnisse(FILE *file)
{
    if (lasten.isEmpty())
        return 1;
    if (bpl_aktiv[0] + bpl_aktiv[1] == 0)
        return 2;
    Urteil urteil;
    OliUeberschrift(file, 1, "Ergebnisse");
    Print_Wandkraefte(file, *this);
    Print_Gurte(file, *this, urteil);
    Print_Scheibe(file, *this, urteil);
    if (bb_aktiv)
        Print_Biegung(file, *this, urteil);
    if (na9_freie_raender)
        Print_Bedingungen(file, *this, "Bedingungen für freie Plattenränder (NA.9)", na9_bedingungen(), false, urteil);
    if (na12_durchbiegung)
        Print_Bedingungen(file, *this, "Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12)",
                          na12_bedingungen(), true, urteil);
    Print_Zusammenfassung(file, this, urteil.U_max, urteil.nicht_erfuellt);
    return 0;
}

int TARV31_DATA::Print_Error(FILE *file, int nachweis_fehler, int err_vm)
{
    OliUeberschrift(file, 1, "Fehlermeldungen");
    static const char *const TEXT[4] = {"Keine Lasten definiert!", "Keine Beplankung definiert!",
                                        "System instabil, zu wenig Wände in y-Richtung!",
                                        "System instabil, zu wenig Wände in x-Richtung!"};
    for (int bit = NW_FEHLER_KEINE_LASTEN; bit <= NW_FEHLER_WAENDE_X; ++bit)
        if (Bit_Test(nachweis_fehler, bit))
            OliTxtZeile(file, "%s", TEXT[bit]);
    // The fastener's own text, also when only its code came back.
    if (Bit_Test(nachweis_fehler, NW_FEHLER_VERBINDUNGSMITTEL) || err_vm != 0)
        OliTxtZeile(file, "%s", druck_zeilentext(get_error_text(err_vm)).c_str());
    // Values the calculation could not divide by, each with its own text.
    for (int bit = NW_FEHLER_MECHANISMUS; bit < NW_FEHLER_ANZAHL; ++bit) {
        if (!Bit_Test(nachweis_fehler, bit))
            continue;
        // Each impossible wall on a line of its own, and each line of a text.
        for (const QString &z : nachweis_fehler_zeilen(*this, bit))
            OliTxtZeile(file, "%s", druck_zeilentext(z).c_str());
    }
    return 0;
}

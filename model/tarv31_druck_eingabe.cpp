// The input chapter of the calculation document: page set-up and title, plate,
// ribs, each active sheathing side with its material, user-defined parameters,
// bending input, picture and fasteners, the plan of the walls, free plate
// edges, the wall table, the lines of walls and the deflection waiver.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "base/velksym.h"
#include "checks/vmhilfen.h"
#include "checks/wirkdurchmesser.h"
#include "model/posdateien.h"
#include "materials/holzkennwerte.h"
#include "materials/holztexte.h"
#include "materials/vmtexte.h"
#include "model/tarv31_druck.h"
#include "model/tarv31_druck_tabelle.h"
#include "oli/olifarbe.h"
#include "oli/olitxt.h"
#include "oli/oliueber.h"
#include "platform/velkgrft.h"

static const char *const SEITE[2] = {"oben", "unten"};

// Whether a set of the national annex counts as chosen: without one the
// document cites no clause of an annex.
static bool annex_gewaehlt()
{
    return !*Inquire_ActivNadWahlfehler();
}

// ---- user-defined sheathing material -----------------------------------

// A table of one text column and value columns (rows of values, one array
// per value column), flags 1.
static void parameter_tabelle(FILE *file, const char *titel, const char *const *spalten, int n_spalten,
                              const char *einheit, int dezimalen, const char *const *zeilen, int n_zeilen,
                              const double *const *werte)
{
    DruckTabelle t(1 + n_spalten, n_zeilen);
    t.text(0, titel, 21, 2, zeilen);
    for (int c = 0; c < n_spalten; ++c)
        t.zahl(1 + c, spalten[c], einheit, 10, dezimalen, werte[c]);
    t.schreiben(file, 1);
}

static void Print_Matfrei_Parameter(FILE *file, const MATFREI_DATA &mf)
{
    // A heading is formatted once: the name goes in as it stands.
    OliUeberschrift(file, 2, "Benutzerdefinierte Parameter %s %s", Give_BPL_NameString(mf.typ),
                    druck_cp850_ansi(mf.name).c_str());
    static const char *const RICHTUNG[2] = {"parallel", "senkrecht"};

    OliTxtZeile(file, "Steifigkeitskennwerte [N/mm²]");
    {
        static const char *const ZEILEN[2] = {"E-Modul E╬\\mean╬r", "Schubmodul G╬\\mean╬r"};
        const double pp[2] = {mf.Emean[0], mf.Gmean[0]}, ps[2] = {mf.Emean[1], mf.Gmean[1]};
        const double sp[2] = {mf.Emean[2], mf.Gmean[2]}, ss[2] = {mf.Emean[3], mf.Gmean[3]};
        const double *platte[2] = {pp, ps}, *scheibe[2] = {sp, ss};
        parameter_tabelle(file, "Plattenbeanspruchung", RICHTUNG, 2, "-", 0, ZEILEN, 2, platte);
        parameter_tabelle(file, "Scheibeanspruchung", RICHTUNG, 2, " ", 0, ZEILEN, 2, scheibe);
    }
    OliTxtZeile(file, "Festigkeitskennwerte [N/mm²]");
    {
        static const char *const ZEILEN_P[3] = {"Biegung f╬\\m,k╬r", "Druck f╬\\c,k╬r", "Schub f╬\\v,k╬r"};
        const double pp[3] = {mf.fmk[0], mf.fck[0], mf.fvk[0]}, ps[3] = {mf.fmk[1], mf.fck[1], mf.fvk[1]};
        const double *platte[2] = {pp, ps};
        parameter_tabelle(file, "Plattenbeanspruchung", RICHTUNG, 2, " ", 2, ZEILEN_P, 3, platte);
        static const char *const ZEILEN_S[4] = {"Biegung f╬\\m,k╬r", "Zug f╬\\c,k╬r", "Druck f╬\\c,k╬r",
                                                "Schub f╬\\v,k╬r"};
        const double sp[4] = {mf.fmk[2], mf.ftk[2], mf.fck[2], mf.fvk[2]};
        const double ss[4] = {mf.fmk[3], mf.ftk[3], mf.fck[3], mf.fvk[3]};
        const double *scheibe[2] = {sp, ss};
        parameter_tabelle(file, "Scheibeanspruchung", RICHTUNG, 2, " ", 2, ZEILEN_S, 4, scheibe);
    }
    static const char *const NKL[3] = {"1", "2", "3"};
    OliTxtZeile(file, "Modifikationsbeiwerte k╬\\mod╬r");
    {
        // The record keeps k_mod service class by service class, five
        // load-duration classes each; the table shows a class per column.
        static const char *const ZEILEN[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
        const double *werte[3] = {mf.kmod[0], mf.kmod[1], mf.kmod[2]};
        parameter_tabelle(file, "Nutzungsklasse", NKL, 3, " ", 2, ZEILEN, 5, werte);
    }
    OliTxtZeile(file, "Verformungsbeiwerte k╬\\def╬r");
    {
        static const char *const ZEILEN[1] = {"k╬\\def╬r"};
        const double *werte[3] = {&mf.kdef[0], &mf.kdef[1], &mf.kdef[2]};
        parameter_tabelle(file, "Nutzungsklasse", NKL, 3, " ", 2, ZEILEN, 1, werte);
    }
    if (mf.fhak_frei)
        OliTxtZeile(file,
                    "Lochleibungsspannung wird mit benutzerdefinierter Formel berechnet: f╬\\h,k╬r = %.2lf "
                    "d╬/(%.2lf)╬r t╬/(%.2lf)╬r ╦╬/(%.2lf)╬r",
                    mf.fhak_f, mf.fhak_exp_d, mf.fhak_exp_t, mf.fhak_exp_rho);
}

// ---- sheathing sides ---------------------------------------------------

static void Print_Biegung_Eingabe(FILE *file, const TARV31_DATA &m)
{
    OliTxtZeile(file, "╬bEingabedaten für den Nachweis der Beplankung auf Biegebeanspruchung");
    if (m.bb_g_auto)
        OliTxtZeile(file, "Eigengewicht: %.3lf kN/m╬/2╬r", m.bb_g_k);
    OliTxtZeile(file, "ständige Flächenlast g: %.3lf kN/m╬/2╬r", m.bb_g);
    OliTxtZeile(file, "veränderliche Flächenlast q: %.3lf kN/m╬/2╬r (Lastkategorie: %s)", m.bb_q,
                Give_Kategorie_NameString(m.bb_kategorie));
    OliTxtZeile(file, "W = %.3lf mm╬/3╬r/m, f╬\\v,k╬r = %.2lf N/mm╬/2╬r, f╬\\m,k╬r = %.2lf N/mm╬/2╬r", m.bb_W,
                m.bb_f_v_k, m.bb_f_m_k);
}

// The saved picture of the side's board layout, included by its name with the
// extension the viewer resolves.
static void Print_Beplankung_Bild(FILE *file, const TARV31_DATA &m, int side)
{
    const char *bild = side == 0 ? PLOT1FILENAMEO : PLOT1FILENAMEU;
    const double W = m.druck_d[2], H = m.druck_d[3];
    if (!m.druck_i[2] || !file || !bild[0] || !(W >= 1.0) || !(H >= 0.5))
        return;
    const int stamm = std::max(0, (int)strlen(bild) - 4);
    fprintf(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    fprintf(file, "-1\n");
    fprintf(file, "0 %lf 0 %lf\n", W, H);
    fprintf(file, "27 0 %lf %.*s.ocm\n", H, stamm, bild);
    fprintf(file, "-1\n");
}

static void Print_Eingabedaten_Beplankung(FILE *file, const TARV31_DATA &m, int side)
{
    OliUeberschrift(file, 2, "Beplankung %s", SEITE[side]);
    double rho_k = 0.0;
    Give_Holz_rho_k(m.bpl_typ[side], m.bpl_guete[side], m.bpl_t[side], &rho_k, &m.matfrei[side]);
    const char *name = Give_Holz_NameString2(m.bpl_typ[side], m.bpl_guete[side], &m.matfrei[side]);
    // A user-defined material carries the name its user gave it.
    const std::string material = m.bpl_typ[side] == HOLZTYP_FREI_RECHNUNG || m.bpl_typ[side] == HOLZTYP_FREI
                                     ? druck_cp850_ansi(name)
                                     : std::string(name ? name : "");
    OliTxtZeile(file, "%s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r, %s, b/h/t = %.0lf/%.0lf/%.2lf mm in %s-Richtung",
                druck_zeilentext(material.c_str()).c_str(), VELK_rho, rho_k, Give_NKL_NameString(m.bpl_nkl[side]),
                m.get_bpl_b(side) * 1000.0, m.get_bpl_h(side) * 1000.0, m.get_bpl_t(side),
                m.bpl_richtung[side] == 0 ? "x" : "y");
    if (m.bpl_typ[side] == HOLZTYP_FREI_RECHNUNG)
        Print_Matfrei_Parameter(file, m.matfrei[side]);
    // The area loads rest on the upper boards, and only they are checked for
    // bending: their section modulus and self-weight belong to them alone.
    if (m.bb_aktiv && side == 0)
        Print_Biegung_Eingabe(file, m);
    Print_Beplankung_Bild(file, m, side);
}

// ---- fasteners of a side -----------------------------------------------

static const char *vorgebohrt_text(int vorgebohrt)
{
    return vorgebohrt ? ", vorgebohrt" : ", nicht vorgebohrt";
}

static const char *fasersaettigung_text(int fasersaettigung)
{
    return fasersaettigung ? ", Bauholz mit Fasersättigung" : "";
}

// The diameter with which a wood screw bears and bends under EN 1995-1-1
// (8.7.1), as the design takes it, with the depth of the smooth shank in the
// member holding the point that decides it: d where that depth reaches 4 d,
// else 1.1 times the core, never above d. The older rules take d and the
// thread's yield moment at half instead.
static void vm_wirkdurchmesser(FILE *file, const TARV31_DATA &m, int side)
{
    Parameter_Verbindungsmittel p = m.vm_parameter(side, LASTEINWIRKUNGSDAUER_TAB_F1(0));
    init_Parameter_Verbindungsmittel_Holzschraube(&p);
    const double d_ef = cal_d_ef_Holzschraube(&p);
    const double schaft = cal_t_Schaft_Holzschraube(&p);
    char vergleich[160];
    if (schaft > 0.0)
        snprintf(vergleich, sizeof vergleich, "glatter Schaft %.1lf mm %s 4 d = %.1lf mm im Bauteil mit der Spitze",
                 schaft, schaft >= 4.0 * p.d ? VELK_GEQ : "<", 4.0 * p.d);
    else
        snprintf(vergleich, sizeof vergleich, "kein glatter Schaft im Bauteil mit der Spitze");
    if (schaft >= 4.0 * p.d)
        OliTxtZeile(file, "d╬\\ef╬r = d = %.2lf mm (%s, DIN EN 1995-1-1, 8.7.1)", d_ef, vergleich);
    else if (d_ef > 0.0)
        OliTxtZeile(file, "d╬\\ef╬r = min(1.1 d╬\\1╬r; d) = min(1.1 x %.2lf; %.2lf) = %.2lf mm (%s, Gewinde trägt, "
                          "DIN EN 1995-1-1, 8.7.1)",
                    p.d1, p.d, d_ef, vergleich);
}

// The description line of the fastener; nothing for a type without one.
static void vm_beschreibung(FILE *file, const TARV31_DATA &m, int side)
{
    const int typ = m.vm_typ[side];
    const double d = m.vm_d[side], l = m.vm_l[side], dk = m.vm_dk[side], lef = m.vm_lef[side];
    const char *name = Give_Verbindungsmittel_NameString(typ, 0);
    if (is_Sondernagel(typ))
        OliTxtZeile(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm%s", name, d, l, dk, lef,
                    vorgebohrt_text(m.vm_vorgebohrt[side]));
    else if (is_Nagel(typ))
        OliTxtZeile(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm%s%s", name, d, l, dk,
                    vorgebohrt_text(m.vm_vorgebohrt[side]), fasersaettigung_text(m.vm_fasersaettigung[side]));
    else if (is_SpaxSchraube(typ) && typ == 13)
        OliTxtZeile(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm", name, d, l, dk);
    else if (is_SpaxSchraube(typ))
        OliTxtZeile(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm", name, d, l, dk, lef);
    else if (is_AssySchraube(typ))
        OliTxtZeile(file, "%s, %.0lf x %.0lf mm, d╬\\k╬r = %.1lf mm%s", name, d, l, dk,
                    m.vm_douglasie ? ", Douglasie" : "");
    else if (typ == VMTYP_KLAMMER)
        OliTxtZeile(file, "%s, %.2lf x %.0lf mm, br = %.1lf mm %s%s", name, d, l, dk,
                    m.vm_geharzt[side] ? ", geharzt" : "", fasersaettigung_text(m.vm_fasersaettigung[side]));
    else if (is_Schraube(typ) && NAD_EC5_PARAMS) {
        OliTxtZeile(file, "%s, %.1lf x %.0lf mm, d╬\\k╬r = %.1lf mm, Gewindelänge l╬\\g╬r = %.1lf mm%s", name, d, l,
                    dk, lef, vorgebohrt_text(m.vm_vorgebohrt[side]));
        vm_wirkdurchmesser(file, m, side);
    } else if (is_Schraube(typ))
        OliTxtZeile(file,
                    "%s, %.1lf x %.0lf mm, d╬\\k╬r = %.1lf mm, Gewindelänge l╬\\g╬r = %.1lf mm%s, M╬\\yk╬r im "
                    "Gewindeteil auf 50%%%% abgem.",
                    name, d, l, dk, lef, vorgebohrt_text(m.vm_vorgebohrt[side]));
}

// The lines that follow the description: predrilling, steel, wood species and
// washer.
static void vm_zusatzzeilen(FILE *file, const TARV31_DATA &m, int side)
{
    const int typ = m.vm_typ[side];
    const double d_unterleg = m.vm_d_unterleg[side];
    if (is_Sondernagel(typ) && m.vm_option_b[side])
        OliTxtZeile(file, "Vorgebohrt mit Bohrlochdurchmesser %s Kerndurchmesser", VELK_LEQ);
    if (is_SpaxSchraube(typ) || is_AssySchraube(typ)) {
        OliTxtZeile(file, "%s, %s", m.vm_stahl[side] ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl",
                    m.vm_vorgebohrt[side] ? "vorgebohrt" : "nicht vorgebohrt");
        if (m.vm_fichte_tanne_kiefer)
            OliTxtZeile(file, "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
    }
    if (!m.vm_unterleg[side] || !(d_unterleg > 1.0))
        return;
    if (is_SpaxSchraube(typ) || is_Schraube(typ) || typ == 14)
        OliTxtZeile(file, "Unterlegscheibe d = %.0lf mm", d_unterleg);
    else if (typ == 15)
        OliTxtZeile(file, "%s Unterlegscheibe d = %.0lf mm", m.vm_unterleg_art[side] == 1 ? "gepresste" : "gedrehte",
                    d_unterleg);
}

static void Print_Eingabedaten_Verbindungsmittel(FILE *file, const TARV31_DATA &m, int side)
{
    OliUeberschrift(file, 2, "Verbindungsmittel %s", SEITE[side]);
    vm_beschreibung(file, m, side);
    vm_zusatzzeilen(file, m, side);

    // The simplified method is the annex's: with no set chosen the method
    // chosen is named without the clause.
    static const char *const VERFAHREN[3] = {"Vereinfachter Nachweis nach NA.8.2.4%s",
                                             "Genauer Nachweis nach DIN EN 1995, 8.2.2%s",
                                             "Bemessungswerte-Verfahren%s"};
    const int verfahren = m.vm_verfahren[side];
    const char *const vereinfacht = annex_gewaehlt() ? VERFAHREN[0] : "Vereinfachter Nachweis%s";
    char zeile[400] = "";
    if (verfahren >= 0 && verfahren <= 2)
        snprintf(zeile, sizeof zeile, verfahren == 0 ? vereinfacht : VERFAHREN[verfahren],
                 Give_Verbindungsmittel_ZulassungString(m.vm_typ[side]));
    const size_t n = strlen(zeile);
    snprintf(zeile + n, sizeof zeile - n, ", Abstand a╬\\v╬r = %.0lf mm, %d-reihig", m.get_vm_av(side),
             m.vm_reihig[side] + 1);
    // The joined line is text by now, never a format again.
    OliTxtZeile(file, "%s", druck_zeilentext(zeile).c_str());
    if (m.vm_fvrk_erhoehen[side])
        OliTxtZeile(file, "F╬\\v,Rk╬r wird gemäß DIN EN 1995, %s erhöht", "8.2.2(2)");
}

// ---- walls and lines of walls --------------------------------------------

static const char *wand_material(int mat)
{
    static const char *const TEXT[5] = {"Holztafel", "Mauerwerk", "Stahlbeton", "Stahl", "frei"};
    return mat >= 0 && mat < 5 ? TEXT[mat] : "";
}

static void Print_Wandtabelle(FILE *file, const TARV31_DATA &m)
{
    const int n = m.waende.size();
    // Stiffness and material come from the wall and load program: they are
    // shown where the walls carry its stiffnesses (a wall made in the table
    // has none), whatever the start mode, so the same walls give the same
    // table.
    const bool mive = std::any_of(m.waende.begin(), m.waende.end(), [](const Wand &w) { return w.get_c() > 0.0; });
    DruckTabelle t(mive ? 8 : 6, n);
    std::vector<double> nr, xa, xe, ya, ye, l, k;
    std::vector<std::string> mat;
    for (const Wand &w : m.waende) {
        nr.push_back(w.get_num());
        xa.push_back(w.get_xa(1.0));
        xe.push_back(w.get_xe(1.0));
        ya.push_back(w.get_ya(1.0));
        ye.push_back(w.get_ye(1.0));
        // A wall refused for its length shows the length it was refused for.
        l.push_back(m.wand_laenge_unzulaessig(w)
                        ? w.get_l(1.0)
                        : std::sqrt((w.xe - w.xa) * (w.xe - w.xa) + (w.ye - w.ya) * (w.ye - w.ya)));
        k.push_back(w.get_c());
        mat.emplace_back(wand_material(w.get_mat()));
    }
    t.zahl(0, "Nr", "-", 3, 0, nr.data());
    t.zahl(1, "x╬\\a╬r", "m", 7, 3, xa.data());
    t.zahl(2, "x╬\\e╬r", "m", 7, 3, xe.data());
    t.zahl(3, "y╬\\a╬r", "m", 7, 3, ya.data());
    t.zahl(4, "y╬\\e╬r", "m", 7, 3, ye.data());
    t.zahl(5, "l", "m", 7, 3, l.data());
    if (mive) {
        t.zahl(6, "k", "kN/m", 9, 2, k.data());
        t.text(7, "Material", 12, 0, mat);
    }
    t.schreiben(file, 0);
}

// The lines of walls of one direction: the line's coordinate across the
// direction and the numbers of its walls joined by "+". A line beyond the
// plate's edge is no axis of it (its walls are refused), and is left out as
// the plan leaves out its support.
static void Print_Felder(FILE *file, const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, int in_x)
{
    std::vector<double> koordinate;
    std::vector<std::string> waende;
    int breite = 0;
    for (const Schnitt_Feld &f : felder) {
        if (!druck_achse_auf_platte(m, f, in_x))
            continue;
        koordinate.push_back(in_x ? f.x0 : f.y0);
        QString text;
        for (int k = 0; k < f.waende.size(); ++k) {
            const Wand *w = m.feld_wand(f, k);
            const int num = w ? w->get_num() : 0;
            text += k + 1 < f.waende.size() ? QString("%1+").arg(num) : QString("%1").arg(num);
        }
        waende.push_back(text.toLatin1().toStdString());
        breite = std::max(breite, (int)waende.back().size());
    }
    const int n = (int)koordinate.size();
    if (n == 0)
        return;
    DruckTabelle t(3, n);
    t.zaehler(0, "Achse", 3);
    t.zahl(1, "l", "m", 7, 3, koordinate.data());
    t.text(2, "Wände", breite, 100, waende);
    t.schreiben(file, 0);
}

// ---- the chapter -----------------------------------------------------------

// The simplified analysis of EN 1995-1-1 9.2.3.2(1) holds for spans of 2 b
// to 6 b: a span beyond six times the depth of its direction is designed
// all the same, and the document says it lies outside that scope.
static void Print_Anwendungsbereich(FILE *file, const TARV31_DATA &m)
{
    for (int richtung = 0; richtung < 2; ++richtung)
        if (m.spannweite_ueber_6b(richtung))
            OliTxtZeile(file,
                        "l > 6 b ê Last in %s-Richtung: Spannweite l = %.3lf m, Scheibentiefe b = %.3lf m, 6 b = "
                        "%.3lf m\n(vereinfachtes Verfahren gemäß DIN EN 1995-1-1, 9.2.3.2(1) nur für 2 b %s l %s 6 b)",
                        richtung == 0 ? "x" : "y", m.spannweite(richtung), m.scheibentiefe(richtung),
                        6.0 * m.scheibentiefe(richtung), VELK_LEQ, VELK_LEQ);
}

int TARV31_DATA::Print_Eingabedaten(FILE *file)
{
    OliSetFarbStatus(1);
    OLI_setFlags(file, 0x380);
    OLI_setLayout(file, 0x1013);
    OliUeberschriftStart(3, 2, 1);
    if (file) {
        fprintf(file, "#CONTENTS\n");
        fprintf(file, " %s", fname);
        fprintf(file, " \n");
    }

    OliUeberschrift(file, 1, "Eingabedaten");
    // A set that stands in for a choice that could not be read is named by
    // no document.
    if (NAD_EC5_PARAMS)
        OliTxtZeile(file, "Nachweise nach DIN EN 1995, %s",
                    !annex_gewaehlt() ? "kein Parametersatz des Nationalen Anhangs gewählt"
                                                  : druck_zeilentext(Inquire_DetailedActivNadName()).c_str());

    const double b = get_Tafel_b(1.0), h = get_Tafel_h(1.0);
    OliUeberschrift(file, 2, "Deckenscheibe");
    // The effective heights as the checks take them: a load in y spans b
    // over the depth h, a load in x spans h over b, and no lever arm reaches
    // beyond the depth. Where the value given (or the span it follows) is
    // larger, the document says so.
    const double h_eff_y = std::min(get_Tafel_h_eff(1.0), h), h_eff_x = std::min(get_Tafel_b_eff(1.0), b);
    OliTxtZeile(file,
                "Tafelbreite b = %.3lf m mit ç h╬\\eff╬r = %.3lf m, Tafelhöhe h = %.3lf m mit ç h╬\\eff╬r = %.3lf m", b,
                h_eff_y, h, h_eff_x);
    if (get_Tafel_h_eff(1.0) > h)
        OliTxtZeile(file, "h╬\\eff╬r ç b: angegeben %.3lf m%s, begrenzt auf die Scheibentiefe h = %.3lf m",
                    get_Tafel_h_eff(1.0), Tafel_h_eff_auto ? " (wie Tafelbreite)" : "", h);
    if (get_Tafel_b_eff(1.0) > b)
        OliTxtZeile(file, "h╬\\eff╬r ç h: angegeben %.3lf m%s, begrenzt auf die Scheibentiefe b = %.3lf m",
                    get_Tafel_b_eff(1.0), Tafel_b_eff_auto ? " (wie Tafelhöhe)" : "", b);
    // A load in y spans b over the depth h, a load in x spans h over b. The
    // hint stands where a span is short against its depth and the effective
    // height of that direction (as far as the depth lets it reach) is above
    // half the span, so following its advice makes it go away.
    // It is a rule of the annex: with no set chosen it is no rule.
    const bool na5 = annex_gewaehlt();
    if (na5 && 2.0 * h > b && h_eff_y > 0.5 * b + 0.01)
        OliTxtZeile(file, "b < 2 h ê gemäß NCI zu 9.2.3.2 (NA.5) Lasteinleitung muss über durchgehende "
                          "Verteilerrippen erfolgen\n(oder h╬\\eff╬r = b/2 ansetzen)");
    if (na5 && 2.0 * b > h && h_eff_x > 0.5 * h + 0.01)
        OliTxtZeile(file, "h < 2 b ê gemäß NCI zu 9.2.3.2 (NA.5) Lasteinleitung muss über durchgehende "
                          "Verteilerrippen erfolgen\n(oder h╬\\eff╬r = h/2 ansetzen)");

    Print_Anwendungsbereich(file, *this);

    OliUeberschrift(file, 2, "Rippen");
    double rho_k = 0.0;
    Give_Holz_rho_k(holzart_rippen, holzguete_rippen, 0.0, &rho_k, nullptr);
    OliTxtZeile(file, "%s, %s, %s╬\\k╬r = %.0lf kg/m╬/3╬r, a╬\\r╬r = %.3lf m",
                druck_zeilentext(Give_Holz_NameString(holzart_rippen, holzguete_rippen)).c_str(),
                Give_NKL_NameString(nkl_rippen), VELK_rho, rho_k, get_ar(1.0));
    const double rb = get_RandRippe_b(1.0), rh = get_RandRippe_h(1.0);
    const double ib = get_InnenRippe_b(1.0), ih = get_InnenRippe_h(1.0);
    OliTxtZeile(file, "Rand ╬b%.0f/%.0f╬r, Innen ╬b%.0f/%.0f mm╬r, %s", rb, rh, ib, ih,
                Ausrichtung_Rippen == AUSRICHTUNG_X ? "in x-Richtung ausgerichtet" : "in y-Richtung ausgerichtet");
    OliTxtZeile(file, "Randrippen ╬b%.0f/%.0f mm╬r, Innenrippen ╬b%.0f/%.0f mm╬r", rb, rh, ib, ih);

    for (int side = 0; side < 2; ++side)
        if (bpl_aktiv[side])
            Print_Eingabedaten_Beplankung(file, *this, side);
    for (int side = 0; side < 2; ++side)
        if (bpl_aktiv[side])
            Print_Eingabedaten_Verbindungsmittel(file, *this, side);

    if (druck_i[0])
        Plot_Waende(file, *this);

    OliUeberschrift(file, 2, "Plattenränder");
    if (na9_freie_raender) {
        OliTxtZeile(file, annex_gewaehlt()
                              ? "Freie Plattenränder sind gemäß DIN EN 1995-1-1/NA:2013-08, NCI zu 9.2.3.2 (NA.9) erfüllt,"
                              : "Freie Plattenränder sind erfüllt,");
        OliTxtZeile(file, "wenn folgende Bedingungen eingehalten werden:");
        OliTxtZeile(file, "- Die Platten sind um mindestens einen Rippenabstand a╬\\r╬r = %.3lf m versetzt anzuordnen",
                    get_ar(1.0));
        OliTxtZeile(file, "- Die Platten sind auch an die Rippen, auf denen die Platten nicht gestoßen sind,");
        OliTxtZeile(file, "  mit Nägeln im Abstand a╬\\1╬r anzuschließen");
        if (b > 12.5 || h > 12.5)
            OliTxtZeile(file, "- Es sind maximal drei Plattenreihen (d.h. 2 freie Stöße) zulässig");
    } else {
        OliTxtZeile(file, "Keine freien Plattenränder");
    }
    if (plattenraender_widerspruch()) {
        OliTxtZeile(file, "╬bWiderspruch: freie Plattenränder%s und allseitig schubsteif verbundene "
                          "Plattenränder schließen sich aus╬r",
                    annex_gewaehlt() ? " (NA.9)" : "");
        OliTxtZeile(file, "gerechnet wird mit freien Plattenrändern, k╬\\v1╬r = 0.66");
    }

    OliUeberschrift(file, 2, "Wände");
    if (druck_mive_geaendert(*this, lock_waende, (1 << 0) | (1 << 1)))
        OliTxtZeile(file, "╬bAus MIVE importierte Daten wurden vom Benutzer verändert!");
    druck_mive_hinweise(file, MIVE_Wandhinweise());
    // The model the loads are shared out by decides what the wall forces and
    // the centre of the weights mean: a reader must know it to follow them.
    OliTxtZeile(file, "Berechnungsmodell zur Aufteilung der Wandlasten: %s",
                Give_Verteilung_NameString(last_verteilung));
    Print_Wandtabelle(file, *this);

    OliUeberschrift(file, 2, "Felder in x-Richtung");
    Print_Felder(file, *this, felder_x, 1);
    OliUeberschrift(file, 2, "Felder in y-Richtung");
    Print_Felder(file, *this, felder_y, 0);

    if (na12_durchbiegung) {
        // Said as kept only where the plate and its boards keep them.
        OliUeberschrift(file, 2, "Durchbiegung");
        OliTxtZeile(file, annex_gewaehlt() ? "Die Bedingungen gemäß DIN EN 1995-1-1/NA:2013-08, NCI zu 9.2.3.2 (NA.12)"
                                           : "Die Bedingungen");
        if (na12_eingehalten())
            OliTxtZeile(file, " für den Verzicht auf einen Durchbiegungsnachweis sind eingehalten");
        else
            OliTxtZeile(file, " für den Verzicht auf einen Durchbiegungsnachweis sind ╬bnicht eingehalten╬r: ein "
                              "Durchbiegungsnachweis ist gesondert zu führen");
    }
    return 0;
}

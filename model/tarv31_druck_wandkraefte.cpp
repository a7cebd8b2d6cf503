// The section "Wandkräfte" of the result chapter: per load case the load, the
// forces of the walls along and across it and the results of the strips
// between the lines of walls.
#include "model/tarv31_data.h"

#include <cmath>
#include <vector>

#include "model/mive_data.h"
#include "model/posdateien.h"
#include "model/tarv31_druck.h"
#include "model/tarv31_druck_tabelle.h"
#include "oli/olitabzelle.h"
#include "oli/olitxt.h"
#include "oli/oliueber.h"

// Names of one load direction: x for a load in x, y for a load in y.
struct Richtung {
    const char *zeile1, *zeile2, *zeile2_einfeld;
    const char *l, *lage, *hebel;
    const char *F_w, *F_dM, *F_dM_quer, *F_vd, *F_vd_quer;
    const char *suffix;
    const char *A, *M, *M_strich, *V_l, *V_r, *M_max, *M_max_strich, *lage_max, *lage_max_strich;
};

static const Richtung IN_X = {"%s in x-Richtung, %s",
                              "w╬\\x╬r = %.2lf kN/m, e╬\\y,w╬r = %.3lf m ê w╬\\l,x╬r = %.2lf kN/m, w╬\\r,x╬r = %.2lf "
                              "kN/m, úMx = %.2lf kNm",
                              "w╬\\x╬r = %.2lf kN/m, e╬\\y,w╬r = %.3lf m ê w╬\\l,x╬r = %.2lf kN/m, w╬\\r,x╬r = %.2lf "
                              "kN/m, F╬\\x╬r = w╬\\x╬r h = %.3lf kN",
                              "l╬\\x╬r",
                              "y╬\\i╬r",
                              "y╬\\i╬r-y╬\\s╬r",
                              "F╬\\x,wx╬r",
                              "F╬\\x,úMx╬r",
                              "F╬\\y,úMx╬r",
                              "F╬\\v,x,d╬r",
                              "F╬\\v,y,d╬r",
                              "x",
                              "A╬\\x╬r",
                              "M╬\\x╬r",
                              "M╬\\x╬r╬/'╬r",
                              "V╬\\l,x╬r",
                              "V╬\\r,x╬r",
                              "M╬\\max,x╬r",
                              "M╬\\max,x╬r╬/'╬r",
                              "y╬\\max╬r",
                              "y╬\\max╬r╬/'╬r"};

static const Richtung IN_Y = {"%s in y-Richtung, %s",
                              "w╬\\y╬r = %.2lf kN/m, e╬\\x,w╬r = %.3lf m ê w╬\\l,y╬r = %.2lf kN/m, w╬\\r,y╬r = %.2lf "
                              "kN/m, úMy = %.2lf kNm",
                              "w╬\\y╬r = %.2lf kN/m, e╬\\x,w╬r = %.3lf m ê w╬\\l,y╬r = %.2lf kN/m, w╬\\r,y╬r = %.2lf "
                              "kN/m, F╬\\y╬r = w╬\\y╬r b = %.3lf kN",
                              "l╬\\y╬r",
                              "x╬\\i╬r",
                              "x╬\\i╬r-x╬\\s╬r",
                              "F╬\\y,wy╬r",
                              "F╬\\y,úMy╬r",
                              "F╬\\x,úMy╬r",
                              "F╬\\v,y,d╬r",
                              "F╬\\v,x,d╬r",
                              "y",
                              "A╬\\y╬r",
                              "M╬\\y╬r",
                              "M╬\\y╬r╬/'╬r",
                              "V╬\\l,y╬r",
                              "V╬\\r,y╬r",
                              "M╬\\max,y╬r",
                              "M╬\\max,y╬r╬/'╬r",
                              "x╬\\max╬r",
                              "x╬\\max╬r╬/'╬r"};

static const double STRICHE = OLITAB_STRICHE;

// The walls along the load with their shares, and those across it with their
// torsion shares, where torsion is shared out over the whole plate. In the
// detailed report a wall across the load is listed once more with its design
// force, in a column of its own direction: every column holds forces of one
// direction, as its title says. An oblique wall, which has both, shows both.
static void wand_tabelle(FILE *file, const TARV31_DATA &m, int k, int in_x, const Richtung &r)
{
    const bool steifigkeit = m.last_verteilung == VERTEILUNG_STEIFIGKEITEN;
    const bool ausfuehrlich = m.druck_i[1] != 0;
    // weight, position, lever arm, F_w, F_dM, F_dM across, F_vd, [F_vd across]
    const bool spalte[8] = {true, true, true, true, true, true, true, ausfuehrlich};
    std::vector<std::string> nr;
    std::vector<std::vector<double>> z(8);
    auto zeile = [&](const Wand &w, const std::vector<double> &werte) {
        nr.push_back(std::to_string(w.get_num()));
        for (size_t c = 0; c < z.size(); ++c)
            z[c].push_back(werte[c]);
    };
    for (const Wand &w : m.waende) {
        const WANDKRAEFTE F = k < w.kraefte.size() ? w.kraefte[k] : WANDKRAEFTE();
        const double laengs = in_x ? w.get_lx(1.0) : w.get_ly(1.0);
        const double quer = in_x ? w.get_ly(1.0) : w.get_lx(1.0);
        const double quer_anteil = in_x ? F.F_y_dMx : F.F_x_dMy;
        if (laengs > 0.0001) {
            // The lever arm as its title reads it: position minus centre.
            const double lage = in_x ? w.get_yi(1.0) : w.get_xi(1.0);
            const double hebel = lage - (in_x ? m.y_s : m.x_s);
            // The weight of the wall in its share: its length, or in the
            // stiffness model the stiffness handed over.
            const double gewicht = steifigkeit ? (in_x ? w.get_cx() : w.get_cy()) : laengs;
            // An oblique wall also takes a force across the load: its design
            // force of that direction stands beside its share below.
            const double quer_kraft = quer > 0.0001 ? (in_x ? F.F_vyd : F.F_vxd) : STRICHE;
            zeile(w, {gewicht, lage, hebel, in_x ? F.F_x_wx : F.F_y_wy, in_x ? F.F_x_dMx : F.F_y_dMy, STRICHE,
                      in_x ? F.F_vxd : F.F_vyd, quer_kraft});
        } else if (ausfuehrlich && quer > 0.0001) {
            // Across the load the torsion share is the wall's whole design force.
            zeile(w, {STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, quer_anteil});
        }
        if (quer > 0.0001)
            zeile(w, {STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, quer_anteil, STRICHE, STRICHE});
    }
    const int n = (int)nr.size();
    int n_spalten = 1;
    for (bool da : spalte)
        n_spalten += da;
    DruckTabelle t(n_spalten, n);
    t.text(0, "Nr", 4, 0, nr);
    const char *titel[8] = {steifigkeit ? (in_x ? "k╬\\x╬r" : "k╬\\y╬r") : r.l, r.lage, r.hebel, r.F_w, r.F_dM,
                            r.F_dM_quer, r.F_vd, r.F_vd_quer};
    const char *einheit[8] = {steifigkeit ? "kN/m" : "m", "m", "m", "kN", "kN", "kN", "kN", "kN"};
    for (int c = 1, i = 0; i < 8; ++i) {
        if (!spalte[i])
            continue;
        // Stiffnesses get the width and decimals of the input's wall table.
        const bool k = i == 0 && steifigkeit;
        t.zahl(c++, titel[i], einheit[i], k ? 9 : 7, k ? 2 : 3, z[(size_t)i].data());
    }
    t.schreiben(file, 0);
}

// The single-span model has no torsion and no shares of the whole plate: each
// line of walls of the load's direction carries its support force A (the
// strip table's), which its walls share by their lengths along it. The walls
// are listed line by line, so each line's forces add up to its A, and the
// column's sum is the load's resultant, as is the sum of A.
static void einfeld_wand_tabelle(FILE *file, const TARV31_DATA &m, int k, int in_x, const Richtung &r)
{
    const QVector<Schnitt_Feld> &felder = in_x ? m.felder_y : m.felder_x;
    std::vector<std::string> nr, achse;
    std::vector<double> laenge, lage, kraft;
    for (int j = 0; j < felder.size(); ++j) {
        for (int i = 0; i < felder[j].waende.size(); ++i) {
            const Wand *w = m.feld_wand(felder[j], i);
            if (!w)
                continue;
            const WANDKRAEFTE F = k < w->kraefte.size() ? w->kraefte[k] : WANDKRAEFTE();
            nr.push_back(std::to_string(w->get_num()));
            achse.push_back(std::to_string(j + 1) + r.suffix);
            laenge.push_back(in_x ? w->get_lx(1.0) : w->get_ly(1.0));
            lage.push_back(in_x ? w->get_yi(1.0) : w->get_xi(1.0));
            kraft.push_back(in_x ? F.F_vxd : F.F_vyd);
        }
    }
    DruckTabelle t(5, (int)nr.size());
    t.text(0, "Nr", 4, 0, nr);
    t.text(1, "Achse", 4, 0, achse);
    t.zahl(2, r.l, "m", 7, 3, laenge.data());
    t.zahl(3, r.lage, "m", 7, 3, lage.data());
    t.zahl(4, r.F_vd, "kN", 7, 3, kraft.data());
    t.summe(4);
    t.schreiben(file, 0);
}

// What the single-span model is, and which walls it leaves without load:
// an oblique wall lies on no line of walls.
static void einfeld_kopf(FILE *file, const TARV31_DATA &m)
{
    OliTxtZeile(file, "Einfeldträger zwischen den Wandachsen: die Auflagerkraft A einer Achse teilen ihre Wände im "
                      "Verhältnis ihrer Längen");
    std::string schraeg;
    int n = 0;
    for (const Wand &w : m.waende)
        if (w.get_richtung() == WAND_SCHRAEG) {
            schraeg += (n++ ? ", " : "") + std::to_string(w.get_num());
        }
    if (n == 1)
        OliTxtZeile(file, "Wand %s ist schräg und liegt auf keiner Wandachse: im Einfeldträgermodell trägt sie keine "
                          "Last",
                    schraeg.c_str());
    else if (n > 1)
        OliTxtZeile(file, "Wände %s sind schräg und liegen auf keiner Wandachse: im Einfeldträgermodell tragen sie "
                          "keine Last",
                    schraeg.c_str());
}

// The load as the wall and load program handed it over: its resultant, where
// it acts and the extent over which it was spread, and the part of it that
// lies on the plate, which is what the position carries. Only for a load
// taken over unchanged whose number names one load of that program.
static void mive_last(FILE *file, const TARV31_DATA &m, const H_LAST &last, int in_x)
{
    if (ProgramModus.modus == MODUS_INTERAKTIV || m.lock_lasten == 0 || last.nr == 0)
        return;
    const MIVE_LAST *gefunden = nullptr;
    int treffer = 0;
    for (const MIVE_LAST &l : HDATA.lasten)
        if (l.nr == last.nr && std::fabs(in_x ? l.w_x : l.w_y) > 0.0001) {
            gefunden = &l;
            ++treffer;
        }
    if (treffer != 1)
        return;
    const MIVE_DATA &H = HDATA;
    const char *achse = in_x ? "y" : "x";
    const double spannweite = in_x ? m.Tafel_h : m.Tafel_b;
    OliTxtZeile(file,
                "aus MIVE: W╬\\%s╬r = %.3lf kN bei %s = %.3lf m, als Trapezlast über die Systemausdehnung %s = %.3lf "
                "bis %.3lf m",
                in_x ? "x" : "y", in_x ? gefunden->w_x : gefunden->w_y, achse,
                in_x ? gefunden->y_last : gefunden->x_last, achse, in_x ? H.sys_ya : H.sys_xa,
                in_x ? H.sys_ye : H.sys_xe);
    OliTxtZeile(file, "davon auf der Platte (%s = %.3lf bis %.3lf m): w╬\\%s╬r %s = %.4lf kN/m x %.3lf m = %.3lf kN",
                achse, in_x ? H.ya : H.xa, in_x ? H.ye : H.xe, in_x ? "x" : "y", in_x ? "h" : "b", last.w,
                spannweite, last.w * spannweite);
}

// The lines of walls across the load: support forces and moments at each
// line, shear forces and largest moments in the strips between them, each
// maximum with its position. The moments at the lines are those the chords
// are designed for, with the cantilevers of walls set in from the plate's
// edges; where the model knows no torsion (single span), the plain and the
// corrected values are the same and only the latter is printed.
static void feld_tabelle(FILE *file, const QVector<Schnitt_Feld> &felder, int k, const Richtung &r,
                         int last_verteilung)
{
    const int n = felder.size();
    if (n == 0)
        return;
    const bool momente = last_verteilung != VERTEILUNG_EINFELD;
    std::vector<std::string> achse, feld;
    // A, M, M', V_l, V_r, M_max, its position, M_max', its position
    std::vector<double> z[9];
    auto zeile = [&](std::string a, std::string f, std::initializer_list<double> werte) {
        achse.push_back(std::move(a));
        feld.push_back(std::move(f));
        int c = 0;
        for (double v : werte)
            z[c++].push_back(v);
    };
    for (int i = 0; i < n; ++i) {
        const Schnitt_Feld_erg e = k < felder[i].erg.size() ? felder[i].erg[k] : Schnitt_Feld_erg();
        zeile(std::to_string(i + 1) + r.suffix, "-",
              {e.A, e.M_a, e.M_a_korr, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE});
        if (i + 1 < n) {
            // The corrected maximum lies where the corrected shear vanishes;
            // where it keeps its sign, the corrected moment stands at the
            // uncorrected position.
            const bool max = !(e.x_max < 0.0), max_korr = !(e.x_max_korr < 0.0);
            const double lage_korr = max_korr ? e.x_max_korr : max ? e.x_max : STRICHE;
            zeile("-", std::to_string(i + 1) + r.suffix,
                  {STRICHE, STRICHE, STRICHE, e.V_l, e.V_r, max ? e.M_max : STRICHE, max ? e.x_max : STRICHE,
                   max || max_korr ? e.M_max_korr : STRICHE, lage_korr});
        }
    }
    const int rows = (int)achse.size();
    DruckTabelle t(momente ? 11 : 8, rows);
    t.text(0, "Achse", 4, 0, achse);
    t.text(1, "Feld", 4, 0, feld);
    int c = 2;
    t.zahl(c, r.A, "kN", 7, 3, z[0].data());
    t.summe(c++);
    if (momente)
        t.zahl(c++, r.M, "kNm", 7, 3, z[1].data());
    t.zahl(c++, r.M_strich, "kNm", 7, 3, z[2].data());
    t.zahl(c++, r.V_l, "kN", 7, 3, z[3].data());
    t.zahl(c++, r.V_r, "kN", 7, 3, z[4].data());
    if (momente) {
        t.zahl(c++, r.M_max, "kNm", 7, 3, z[5].data());
        t.zahl(c++, r.lage_max, "m", 7, 3, z[6].data());
    }
    t.zahl(c++, r.M_max_strich, "kNm", 7, 3, z[7].data());
    // A single span has one maximum, at the one position.
    t.zahl(c, momente ? r.lage_max_strich : r.lage_max, "m", 7, 3, z[8].data());
    t.schreiben(file, 0);
}

// The kind of a load as its name (or an earthquake's duration class) gives
// it; the program keeps no other, and a load of no kind it can tell stays
// the wind load it has always been called.
static const char *lastart(const H_LAST &last)
{
    if (last.name.contains(QStringLiteral("Schiefstellung"), Qt::CaseInsensitive))
        return "Schiefstellung";
    if (last.kled == 7 || last.name.contains(QStringLiteral("Erdbeben"), Qt::CaseInsensitive))
        return "Erdbeben";
    return "Wind";
}

void Print_Wandkraefte(FILE *file, const TARV31_DATA &m)
{
    OliUeberschrift(file, 2, "Wandkräfte");
    const bool einfeld = m.last_verteilung == VERTEILUNG_EINFELD;
    // The polar moment sums weight times distance squared: wall lengths give
    // m³, the stiffnesses handed over (kN/m) give kNm.
    if (einfeld)
        einfeld_kopf(file, m);
    else
        OliTxtZeile(file,
                    "x╬\\s╬r = %.3lf m, y╬\\s╬r = %.3lf m, I╬\\p╬r = %.2lf %s, e╬\\x,s╬r = %.3lf m, e╬\\y,s╬r = "
                    "%.3lf m (Exzentrizität der Wände)",
                    m.x_s, m.y_s, m.I_p, m.last_verteilung == VERTEILUNG_STEIFIGKEITEN ? "kNm" : "m╬/3╬r", m.e_xs,
                    m.e_ys);
    if (druck_mive_geaendert(m, m.lock_lasten, 1 << 2))
        OliTxtZeile(file, "╬bAus MIVE importierte Lasaten wurden vom Benutzer verändert!");
    const std::vector<std::string> lk = druck_lastnamen(m);
    for (int k = 0; k < m.lasten.size(); ++k) {
        const H_LAST &last = m.lasten[k];
        const int in_x = last.richtung == 0;
        const Richtung &r = in_x ? IN_X : IN_Y;
        OliUeberschrift(file, 3, "Lastkombination %s: %s", lk[(size_t)k].c_str(), druck_cp850(last.name).c_str());
        OliTxtZeile(file, r.zeile1, lastart(last),
                    last.beidseitig ? "Lastangriff beidseitig" : "Lastangriff von einer Seite");
        mive_last(file, m, last, in_x);
        if (einfeld) {
            // The resultant that the support forces and the wall forces add up to.
            OliTxtZeile(file, r.zeile2_einfeld, last.w, last.e, last.w_l, last.w_r,
                        last.w * (in_x ? m.Tafel_h : m.Tafel_b));
            einfeld_wand_tabelle(file, m, k, in_x, r);
        } else {
            OliTxtZeile(file, r.zeile2, last.w, last.e, last.w_l, last.w_r, last.moment);
            wand_tabelle(file, m, k, in_x, r);
        }
        feld_tabelle(file, in_x ? m.felder_y : m.felder_x, k, r, m.last_verteilung);
    }
}

// The section "Wandkräfte" of the result chapter: per load case the load, the
// forces of the walls along and across it and the results of the strips
// between the lines of walls.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/mive_data.h"
#include "model/nw_hilfen.h"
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
    const char *F_w, *F_dM, *F_dM_quer, *F_w_quer, *F_vd, *F_vd_quer;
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
                              "F╬\\y,wx╬r",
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
                              "F╬\\x,wy╬r",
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

// A coordinate or distance as the lines print it (three decimals): a zero
// never with a minus.
static double koordinate(double v)
{
    return nw_ohne_minus_null(v, 3);
}

// Where a line of walls stands along the span of a load in x (in_x) or in y.
static double lage_der_achse(const Schnitt_Feld &f, int in_x)
{
    return in_x ? f.y0 : f.x0;
}

// An oblique wall that acts along its axis in the model: in the wall-length
// models, where it has a weight.
static bool schraeg_in_achse(const TARV31_DATA &m, const Wand &w)
{
    return m.last_verteilung != VERTEILUNG_EINFELD && w.get_richtung() == WAND_SCHRAEG &&
           (w.anteil_x != 0.0 || w.anteil_y != 0.0 || w.anteil_tx != 0.0 || w.anteil_ty != 0.0);
}

static bool mit_schraegen(const TARV31_DATA &m)
{
    for (const Wand &w : m.waende)
        if (schraeg_in_achse(m, w))
            return true;
    return false;
}

// The walls along the load with their shares, and those across it with their
// torsion shares, where torsion is shared out over the whole plate. Every
// wall has one row, and every design force on it is the sum of the parts
// beside it: along the load the share of the load and of its torsion, across
// it the torsion share and, where an oblique wall couples the directions, the
// part across that the load through the centre gives the wall. The design
// forces across the load stand in a column of their own direction (in the
// detailed report, and wherever the directions are coupled): every column
// holds forces of one direction, as its title says. An oblique wall, which
// has both, shows both; its weight and lever arm are those of its axis,
// which a line below the table gives.
static void wand_tabelle(FILE *file, const TARV31_DATA &m, int k, int in_x, const Richtung &r)
{
    const bool steifigkeit = m.last_verteilung == VERTEILUNG_STEIFIGKEITEN;
    const bool kopplung = mit_schraegen(m);
    // weight, position, lever arm, F_w, F_dM, F_dM across, [F_w across],
    // F_vd, [F_vd across]
    const bool spalte[9] = {true, true, true, true, true, true, kopplung, true, m.druck_i[1] != 0 || kopplung};
    std::vector<std::string> nr;
    std::vector<std::vector<double>> z(9);
    for (const Wand &w : m.waende) {
        const WANDKRAEFTE F = k < w.kraefte.size() ? w.kraefte[k] : WANDKRAEFTE();
        const double laengs = in_x ? w.get_lx(1.0) : w.get_ly(1.0);
        const double quer = in_x ? w.get_ly(1.0) : w.get_lx(1.0);
        if (!(laengs > 0.0001) && !(quer > 0.0001))
            continue;
        const bool schraeg = schraeg_in_achse(m, w);
        std::vector<double> werte(9, STRICHE);
        if (laengs > 0.0001) {
            // The lever arm as its title reads it: position minus centre.
            const double lage = in_x ? w.get_yi(1.0) : w.get_xi(1.0);
            werte[1] = lage;
            werte[2] = schraeg ? STRICHE : lage - (in_x ? m.y_s : m.x_s);
            // The weight of the wall in its share: its length, or in the
            // stiffness model the stiffness handed over.
            werte[0] = schraeg ? STRICHE : steifigkeit ? (in_x ? w.get_cx() : w.get_cy()) : laengs;
            werte[3] = in_x ? F.F_x_wx : F.F_y_wy;
            werte[4] = in_x ? F.F_x_dMx : F.F_y_dMy;
            werte[7] = in_x ? F.F_vxd : F.F_vyd;
        }
        if (quer > 0.0001) {
            werte[5] = in_x ? F.F_y_dMx : F.F_x_dMy;
            werte[6] = in_x ? F.F_y_wx : F.F_x_wy;
            werte[8] = in_x ? F.F_vyd : F.F_vxd;
        }
        nr.push_back(std::to_string(w.get_num()));
        for (size_t c = 0; c < z.size(); ++c)
            z[c].push_back(werte[c]);
    }
    const int n = (int)nr.size();
    int n_spalten = 1;
    for (bool da : spalte)
        n_spalten += da;
    DruckTabelle t(n_spalten, n);
    t.text(0, "Nr", 4, 0, nr);
    const char *titel[9] = {steifigkeit ? (in_x ? "k╬\\x╬r" : "k╬\\y╬r") : r.l,
                            r.lage,
                            r.hebel,
                            r.F_w,
                            r.F_dM,
                            r.F_dM_quer,
                            r.F_w_quer,
                            r.F_vd,
                            r.F_vd_quer};
    const char *einheit[9] = {steifigkeit ? "kN/m" : "m", "m", "m", "kN", "kN", "kN", "kN", "kN", "kN"};
    for (int c = 1, i = 0; i < 9; ++i) {
        if (!spalte[i])
            continue;
        // Stiffnesses get the width and decimals of the input's wall table.
        const bool steif = i == 0 && steifigkeit;
        t.zahl(c++, titel[i], einheit[i], steif ? 9 : 7, steif ? 2 : 3, z[(size_t)i].data());
    }
    t.schreiben(file, 0);
    // An oblique wall with what it acts with: its axis, its weight, the
    // distance of its line of action from the centre, and its force along
    // the axis with the two components the table shows.
    for (const Wand &w : m.waende) {
        if (!schraeg_in_achse(m, w))
            continue;
        const WANDKRAEFTE F = k < w.kraefte.size() ? w.kraefte[k] : WANDKRAEFTE();
        const double l = w.get_length(1.0);
        const double cx = (w.get_xe(1.0) - w.get_xa(1.0)) / l, cy = (w.get_ye(1.0) - w.get_ya(1.0)) / l;
        const double r_abstand = (w.get_xi(1.0) - m.x_s) * cy - (w.get_yi(1.0) - m.y_s) * cx;
        OliTxtZeile(file,
                    "Wand %d schräg, wirkt in ihrer Achse (cos = %.3lf, sin = %.3lf) mit l = %.3lf m, Abstand ihrer "
                    "Wirkungslinie vom Schwerpunkt r = %.3lf m: F = %.3lf kN ê F╬\\x╬r = %.3lf kN, F╬\\y╬r = "
                    "%.3lf kN",
                    w.get_num(), cx, cy, l, koordinate(r_abstand), F.F_vxd * cx + F.F_vyd * cy, F.F_vxd, F.F_vyd);
    }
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
                koordinate(in_x ? gefunden->y_last : gefunden->x_last), achse,
                koordinate(in_x ? H.sys_ya : H.sys_xa), koordinate(in_x ? H.sys_ye : H.sys_xe));
    OliTxtZeile(file, "davon auf der Platte (%s = %.3lf bis %.3lf m): w╬\\%s╬r %s = %.4lf kN/m x %.3lf m = %.3lf kN",
                achse, koordinate(in_x ? H.ya : H.xa), koordinate(in_x ? H.ye : H.xe), in_x ? "x" : "y",
                in_x ? "h" : "b", last.w,
                spannweite, last.w * spannweite);
}

// The lines of walls across the load: support forces and moments at each
// line, shear forces and largest moments in the strips between them and in
// the parts of the plate before the first and after the last line (strips 0
// and n), each maximum with its position. Where the model knows no torsion
// (single span), the plain and the corrected values are the same and only the
// latter is printed.
// The moment without the correction as the table prints it: walked from the
// plate's start it is M, from its far edge M - R; the larger of the two, so
// that it is the same whichever end the plate was entered from, and the one
// the chords take as their floor.
static double beide_wege(double M, double R)
{
    return std::fabs(M - R) > std::fabs(M) * (1.0 + 1e-9) + 1e-12 ? M - R : M;
}

// The same at line i of n, with the walks that bring it a moment of statics
// (as the chords take them): a line on the plate's edge has the moment of
// the walk that starts there, and of the other only where that walk comes
// from a free edge without passing another line.
static double beide_wege_an_linie(const Feldverlauf *v, double u, int i, int n, double M, double R)
{
    const int wege = v ? v->wege_an_linie(u, i, n, WAND_TOLERANZ)
                       : Feldverlauf::WEG_VOM_ANFANG | Feldverlauf::WEG_VOM_ENDE;
    if (!(wege & Feldverlauf::WEG_VOM_ENDE))
        return M;
    if (!(wege & Feldverlauf::WEG_VOM_ANFANG))
        return M - R;
    return beide_wege(M, R);
}

// Whether the part of the plate beyond an outer line is a strip of its own:
// a line within the alignment tolerance of the edge stands on it.
static bool rand_feld(const Feld_Rand &rand, int k)
{
    return k < rand.erg.size() && rand.breite > WAND_TOLERANZ;
}

static void feld_tabelle(FILE *file, const QVector<Schnitt_Feld> &felder, const Feld_Rand *rand, int k,
                         const Richtung &r, int last_verteilung, const Feldverlauf *v, bool in_x)
{
    const int n = felder.size();
    if (n == 0)
        return;
    const bool momente = last_verteilung != VERTEILUNG_EINFELD;
    const double R = momente && k < rand[1].erg.size() ? rand[1].erg[k].M_e : 0.0;
    std::vector<std::string> achse, feld;
    // A, M, M', V_l, V_r, M_max, its position, M_max', its position
    std::vector<double> z[9];
    auto zeile = [&](std::string a, std::string f, std::initializer_list<double> werte) {
        achse.push_back(std::move(a));
        feld.push_back(std::move(f));
        int c = 0;
        for (double w : werte)
            z[c++].push_back(w);
    };
    auto feldzeile = [&](int nr, const Schnitt_Feld_erg &e) {
        const bool max = !(e.x_max < 0.0), max_korr = !(e.x_max_korr < 0.0);
        zeile("-", std::to_string(nr) + r.suffix,
              {STRICHE, STRICHE, STRICHE, e.V_l, e.V_r, max ? beide_wege(e.M_max, R) : STRICHE, max ? e.x_max : STRICHE,
               max_korr ? e.M_max_korr : STRICHE, max_korr ? e.x_max_korr : STRICHE});
    };
    if (rand_feld(rand[0], k))
        feldzeile(0, rand[0].erg[k]);
    for (int i = 0; i < n; ++i) {
        const Schnitt_Feld_erg e = k < felder[i].erg.size() ? felder[i].erg[k] : Schnitt_Feld_erg();
        const double u = lage_der_achse(felder[i], in_x);
        zeile(std::to_string(i + 1) + r.suffix, "-",
              {e.A, beide_wege_an_linie(v, u, i, n, e.M_a, R), e.M_a_korr, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE,
               STRICHE});
        if (i + 1 < n)
            feldzeile(i + 1, e);
    }
    if (rand_feld(rand[1], k))
        feldzeile(n, rand[1].erg[k]);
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

// What a reader checking the strip table by hand needs besides it: where an
// oblique wall stands, how the forces across the span enter the moment, what
// is left at the far edge and how it is taken out, and what strips 0 and n
// are.
static void feld_legende(FILE *file, const TARV31_DATA &m, int k, int in_x, const Richtung &r)
{
    const QVector<Schnitt_Feld> &felder = in_x ? m.felder_y : m.felder_x;
    const Feld_Rand *rand = in_x ? m.rand_y : m.rand_x;
    const int n = felder.size();
    const char *u = in_x ? "y" : "x", *v = in_x ? "x" : "y";
    if (m.last_verteilung != VERTEILUNG_EINFELD) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < felder[j].waende.size(); ++i) {
                const Wand *w = m.feld_wand(felder[j], i);
                if (!w || w->get_richtung() != WAND_SCHRAEG)
                    continue;
                const WANDKRAEFTE F = k < w->kraefte.size() ? w->kraefte[k] : WANDKRAEFTE();
                OliTxtZeile(file,
                            "Achse %d%s: schräge Wand %d, mit ihrer Kraft in Lastrichtung %s = %.3lf kN in der Mitte "
                            "ihrer Projektion (%s = %.3lf m)",
                            j + 1, r.suffix, w->get_num(), r.F_vd, in_x ? F.F_vxd : F.F_vyd, u,
                            koordinate(in_x ? w->get_yi(1.0) : w->get_xi(1.0)));
            }
        bool quer = false;
        for (const Wand &w : m.waende)
            if (k < w.kraefte.size() && (in_x ? w.kraefte[k].F_vyd : w.kraefte[k].F_vxd) != 0.0)
                quer = true;
        if (quer)
            OliTxtZeile(file,
                        "M mit den Kräften quer zur Spannrichtung (%s) als Kräftepaar um %s = %.3lf m (Tafelmitte), "
                        "über die Länge ihrer Wände verteilt",
                        r.F_vd_quer, v, 0.5 * (in_x ? m.Tafel_b : m.Tafel_h));
        if (quer)
            OliTxtZeile(file, "ihre Summe vor einem Schnitt ist dort die Normalkraft N der Scheibe, die die Gurte je zur "
                              "Hälfte tragen");
        const Feldverlauf *verlauf = k < (in_x ? m.verlauf_y : m.verlauf_x).size()
                                         ? &(in_x ? m.verlauf_y : m.verlauf_x)[k]
                                         : nullptr;
        const double R = k < rand[1].erg.size() ? rand[1].erg[k].M_e : 0.0;
        const double L = in_x ? m.Tafel_h : m.Tafel_b;
        const double F = k < m.lasten.size() ? std::fabs(m.lasten[k].w) * L : 0.0;
        // A remainder within the rounding of the load's moment is none.
        // Its sign depends on the end the walk starts from: its size does not.
        if (verlauf && std::fabs(R) > 1e-9 * std::max(1.0, F * L)) {
            OliTxtZeile(file,
                        "am Tafelende bleibt |M╬\\R╬r| = %.3lf kNm (Wandkräfte ohne geometrische Exzentrizität): in M' "
                        "linear über die Spannweite %.3lf m verteilt",
                        std::fabs(R), verlauf->ende() - verlauf->anfang());
            OliTxtZeile(file, "M, Mmax ohne Verteilung: der größere Betrag der Wege vom Tafelanfang und vom Tafelende");
        } else
            OliTxtZeile(file, "Wandkräfte und Last im Gleichgewicht: Querkraft und Moment am Tafelende null, M' = M");
    }
    if (n > 0 && rand_feld(rand[0], k))
        OliTxtZeile(file, "Feld 0%s: vom Tafelrand %s = %.3lf m bis Achse 1%s", r.suffix, u,
                    koordinate(lage_der_achse(felder.first(), in_x) - rand[0].breite), r.suffix);
    if (n > 0 && rand_feld(rand[1], k))
        OliTxtZeile(file, "Feld %d%s: von Achse %d%s bis zum Tafelrand %s = %.3lf m", n, r.suffix, n, r.suffix, u,
                    koordinate(lage_der_achse(felder.last(), in_x) + rand[1].breite));
    // A shear larger inside a strip than at both its ends, where the load
    // changes its sign there: the sheathing is checked for it, so the
    // reader finds it here.
    auto innen = [&](int nr, const Schnitt_Feld_erg &e) {
        if (e.V_max > std::max(std::fabs(e.V_l), std::fabs(e.V_r)) + 5e-4)
            OliTxtZeile(file, "Feld %d%s: größte Querkraft im Feld |V| = %.3lf kN (Vorzeichenwechsel der Last)", nr,
                        r.suffix, e.V_max);
    };
    if (n > 0 && rand_feld(rand[0], k))
        innen(0, rand[0].erg[k]);
    for (int j = 0; j + 1 < n; ++j)
        if (k < felder[j].erg.size())
            innen(j + 1, felder[j].erg[k]);
    if (n > 0 && rand_feld(rand[1], k))
        innen(n, rand[1].erg[k]);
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
    else {
        // The model without the geometric eccentricity has it all the same:
        // it is printed with the note that the model leaves it out.
        const bool ohne = m.last_verteilung == VERTEILUNG_LAENGEN;
        OliTxtZeile(file,
                    "x╬\\s╬r = %.3lf m, y╬\\s╬r = %.3lf m, I╬\\p╬r = %.2lf %s, e╬\\x,s╬r = %.3lf m, e╬\\y,s╬r = "
                    "%.3lf m (Exzentrizität der Wände%s)",
                    koordinate(m.x_s), koordinate(m.y_s), m.I_p,
                    m.last_verteilung == VERTEILUNG_STEIFIGKEITEN ? "kNm" : "m╬/3╬r",
                    koordinate(ohne ? m.x_s - 0.5 * m.Tafel_b : m.e_xs),
                    koordinate(ohne ? m.y_s - 0.5 * m.Tafel_h : m.e_ys),
                    ohne ? ", im Modell ohne geometrische Exzentrizität nicht angesetzt" : "");
        if (mit_schraegen(m)) {
            OliTxtZeile(file, "Jede Wand wirkt in ihrer Achse, die schrägen koppeln x und y: (x╬\\s╬r; y╬\\s╬r) ist "
                              "der Punkt, um den sich die Platte unter einer Last durch ihn nicht dreht;");
            OliTxtZeile(file, "I╬\\p╬r = Summe l r╬/2╬r mit r dem Abstand der Wirkungslinie einer Wand von ihm");
        }
    }
    if (druck_mive_geaendert(m, m.lock_lasten, 1 << 2))
        OliTxtZeile(file, "╬bAus MIVE importierte Lasten wurden vom Benutzer verändert!");
    druck_mive_hinweise(file, m.MIVE_Lasthinweise());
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
        const QVector<Feldverlauf> &verlauf = in_x ? m.verlauf_y : m.verlauf_x;
        feld_tabelle(file, in_x ? m.felder_y : m.felder_x, in_x ? m.rand_y : m.rand_x, k, r, m.last_verteilung,
                     k < verlauf.size() ? &verlauf[k] : nullptr, in_x);
        feld_legende(file, m, k, in_x, r);
    }
}

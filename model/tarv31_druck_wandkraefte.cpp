// The section "Wandkräfte" of the result chapter: per load case the load, the
// forces of the walls along and across it and the results of the strips
// between the lines of walls.
#include "model/tarv31_data.h"

#include <vector>

#include "model/posdateien.h"
#include "model/tarv31_druck.h"
#include "model/tarv31_druck_tabelle.h"
#include "oli/olitabzelle.h"
#include "oli/olitxt.h"
#include "oli/oliueber.h"

// Names of one load direction: x for a load in x, y for a load in y.
struct Richtung {
    const char *zeile1, *zeile2;
    const char *l, *lage, *hebel;
    const char *F_w, *F_dM, *F_dM_quer, *F_vd, *F_vd_quer;
    const char *suffix;
    const char *A, *M, *M_strich, *V_l, *V_r, *M_max, *M_max_strich, *lage_max, *lage_max_strich;
};

static const Richtung IN_X = {"%s in x-Richtung, %s",
                              "w╬\\x╬r = %.2lf kN/m, e╬\\y,w╬r = %.3lf m ê w╬\\l,x╬r = %.2lf kN/m, w╬\\r,x╬r = %.2lf "
                              "kN/m, úMx = %.2lf kNm",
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
// torsion shares (the latter only where torsion is shared out). In the
// detailed report a wall across the load is listed once more with its design
// force, in a column of its own direction: every column holds forces of one
// direction, as its title says.
static void wand_tabelle(FILE *file, const TARV31_DATA &m, int k, int in_x, const Richtung &r)
{
    const bool torsion = m.last_verteilung != VERTEILUNG_EINFELD;
    const bool steifigkeit = m.last_verteilung == VERTEILUNG_STEIFIGKEITEN;
    const bool ausfuehrlich = torsion && m.druck_i[1];
    // weight, position, lever arm, F_w, F_dM, [F_dM across], F_vd, [F_vd across]
    const bool spalte[8] = {true, true, true, true, true, torsion, true, ausfuehrlich};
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
            zeile(w, {gewicht, lage, hebel, in_x ? F.F_x_wx : F.F_y_wy, in_x ? F.F_x_dMx : F.F_y_dMy, STRICHE,
                      in_x ? F.F_vxd : F.F_vyd, STRICHE});
        } else if (ausfuehrlich && quer > 0.0001) {
            // Across the load the torsion share is the wall's whole design force.
            zeile(w, {STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, STRICHE, quer_anteil});
        }
        if (torsion && quer > 0.0001)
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
    // The polar moment sums weight times distance squared: wall lengths give
    // m³, the stiffnesses handed over (kN/m) give kNm.
    OliTxtZeile(file,
                "x╬\\s╬r = %.3lf m, y╬\\s╬r = %.3lf m, I╬\\p╬r = %.2lf %s, e╬\\x,s╬r = %.3lf m, e╬\\y,s╬r = "
                "%.3lf m (Exzentrizität der Wände)",
                m.x_s, m.y_s, m.I_p, m.last_verteilung == VERTEILUNG_STEIFIGKEITEN ? "kNm" : "m╬/3╬r", m.e_xs,
                m.e_ys);
    if (druck_mive_geaendert(m, m.lock_lasten, 1 << 2))
        OliTxtZeile(file, "╬bAus MIVE importierte Lasaten wurden vom Benutzer verändert!");
    for (int k = 0; k < m.lasten.size(); ++k) {
        const H_LAST &last = m.lasten[k];
        const int in_x = last.richtung == 0;
        const Richtung &r = in_x ? IN_X : IN_Y;
        OliUeberschrift(file, 3, "Lastkombination %d: %s", druck_lastnummer(m, k), druck_cp850(last.name).c_str());
        OliTxtZeile(file, r.zeile1, lastart(last),
                    last.beidseitig ? "Lastangriff beidseitig" : "Lastangriff von einer Seite");
        OliTxtZeile(file, r.zeile2, last.w, last.e, last.w_l, last.w_r, last.moment);
        wand_tabelle(file, m, k, in_x, r);
        feld_tabelle(file, in_x ? m.felder_y : m.felder_x, k, r, m.last_verteilung);
    }
}

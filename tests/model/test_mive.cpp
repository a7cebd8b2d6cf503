// Take-over of the data handed over by the wall and load program: the load
// resultants as trapezoidal line loads, the parts that differ, a new position
// taking everything and a stored one only what differs, the loads whose
// formula has no value, and values beyond the input file's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "model/mive_data.h"
#include "model/tarv31_data.h"
#include "modell.h"
#include "posdatei.h"

namespace {

// HDATA with a system extent of 0..12 x 0..6 and a plate over all of it,
// emptied again when the test ends.
struct Uebergabe {
    Uebergabe() { system(0, 0, 12, 6, 0, 0, 12, 6); }
    ~Uebergabe()
    {
        system(0, 0, 0, 0, 0, 0, 0, 0);
        HDATA.waende.clear();
        HDATA.wand_orte.clear();
        HDATA.lasten.clear();
        HDATA.ausgelassene_waende.clear();
    }
    static void system(double sxa, double sya, double sxe, double sye, double xa, double ya, double xe,
                       double ye)
    {
        HDATA.sys_xa = sxa;
        HDATA.sys_ya = sya;
        HDATA.sys_xe = sxe;
        HDATA.sys_ye = sye;
        HDATA.xa = xa;
        HDATA.ya = ya;
        HDATA.xe = xe;
        HDATA.ye = ye;
    }
    static Wand neue_wand(double xa, double ya, double xe, double ye, int num = 1, double c = 1000)
    {
        Wand w(xa, ya, xe, ye);
        w.set_num(num);
        w.set_d(0.2);
        w.set_c(c);
        w.cal_richtung(0.01);
        w.cal_l();
        return w;
    }
    static void wand(double xa, double ya, double xe, double ye, int num = 1, double c = 1000)
    {
        HDATA.waende.append(neue_wand(xa, ya, xe, ye, num, c));
    }
    static void last(double w_x, double w_y, double x, double y, int nr = 1, const char *name = "L")
    {
        MIVE_LAST l;
        l.w_x = w_x;
        l.w_y = w_y;
        l.x_last = x;
        l.y_last = y;
        l.kled = 3;
        l.nr = nr;
        snprintf(l.name, sizeof l.name, "%s", name);
        HDATA.lasten.append(l);
    }
};

} // namespace

TEST(MiveUebernahme, LoadResultantsBecomeTrapezoidalLineLoads)
{
    Uebergabe h;
    struct Fall {
        const char *was;
        double w_x, w_y, x, y;
        double plate_ya, plate_ye;  // plate edge across a load in x
        int richtung;
        double w, e;
    } const faelle[] = {
        // L = 6 across x loads, 12 across y loads.
        {"x, in the middle", 10, 0, 6, 3, 0, 6, 0, 10.0 / 6, 0},
        {"x, at a third (k = -1)", 12, 0, 6, 2, 0, 6, 0, 2.0, -1.0},
        {"y, at two thirds (k = 1)", 0, 24, 8, 3, 0, 6, 1, 2.0, 2.0},
        // Half the extent: q0 = 0, q1 = 4; over 0..3 qa = 0, qb = 2.
        {"x, on part of the extent", 12, 0, 6, 4, 0, 3, 0, 1.0, 0.5},
    };
    for (const Fall &f : faelle) {
        HDATA.lasten.clear();
        HDATA.ya = f.plate_ya;
        HDATA.ye = f.plate_ye;
        Uebergabe::last(f.w_x, f.w_y, f.x, f.y, 7, "Wind");
        TARV31_DATA m;
        m.convert_MIVE_DATA(4);
        ASSERT_EQ(m.lasten.size(), 1) << f.was;
        const H_LAST &l = m.lasten[0];
        EXPECT_EQ(l.richtung, f.richtung) << f.was;
        EXPECT_NEAR(l.w, f.w, 1e-12) << f.was;
        EXPECT_NEAR(l.e, f.e, 1e-12) << f.was;
        EXPECT_EQ(l.kled, 3);
        EXPECT_EQ(l.nr, 7);
        EXPECT_EQ(l.beidseitig, 1);
        EXPECT_EQ(l.teil_a + l.teil_b, 0);
        EXPECT_EQ(l.name, QStringLiteral("Wind"));
        EXPECT_TRUE(m.uebernahme_hinweise.isEmpty());
    }
}

// An even load has no eccentricity, whatever the width the trapezoid's
// centroid is computed over (over 11 m and 21 m the difference of its two
// terms left -8.9e-16 and -1.8e-15, saved as such).
TEST(MiveUebernahme, AnEvenLoadHasNoEccentricityOnAnyWidth)
{
    Uebergabe h;
    for (double b : {3.3, 11.0, 12.0, 21.0}) {
        Uebergabe::system(0, 0, b, 6, 0, 0, b, 6);
        HDATA.lasten.clear();
        Uebergabe::last(0, 10, b / 2, 3);
        TARV31_DATA m;
        m.convert_MIVE_DATA(4);
        ASSERT_EQ(m.lasten.size(), 1) << b;
        EXPECT_EQ(m.lasten[0].e, 0.0) << b;
        EXPECT_FALSE(std::signbit(m.lasten[0].e)) << b;
    }
}

TEST(MiveUebernahme, ALoadInBothDirectionsGivesTwoCasesAndSmallOnesNone)
{
    Uebergabe h;
    Uebergabe::last(10, 5, 6, 3, 4, "Schr\xC3\xA4g");  // UTF-8
    Uebergabe::last(0.0001, -0.0001, 6, 3, 5);
    TARV31_DATA m;
    m.convert_MIVE_DATA(-1);
    ASSERT_EQ(m.lasten.size(), 2);
    EXPECT_EQ(m.lasten[0].richtung, 0);
    EXPECT_EQ(m.lasten[0].teil_a, 1);
    EXPECT_EQ(m.lasten[0].teil_b, 0);
    EXPECT_EQ(m.lasten[1].richtung, 1);
    EXPECT_EQ(m.lasten[1].teil_a, 0);
    EXPECT_EQ(m.lasten[1].teil_b, 1);
    for (const H_LAST &l : m.lasten) {
        EXPECT_EQ(l.nr, 4);
        EXPECT_EQ(l.name, QStringLiteral("Schräg"));
    }
    EXPECT_EQ(m.lock_lasten, 1);
}

TEST(MiveUebernahme, ThePlateAndTheUsableWallsAreTakenIntoThePositionsCoordinates)
{
    Uebergabe h;
    Uebergabe::system(-2, -1, 14, 9, 1, 2, 11, 8);
    Uebergabe::wand(1, 2, 11, 2, 1);
    Uebergabe::wand(5, 5, 5, 5.0005, 3);  // too short
    Uebergabe::wand(11, 2, 11, 8, 4);
    Uebergabe::wand(1, 2, 4, 6, 2);       // oblique: a wall like every other
    TARV31_DATA m;
    m.lock_waende = 0;
    m.waende = {Wand(0, 0, 1, 0)};
    m.convert_MIVE_DATA(1 | 2);
    EXPECT_EQ(m.Tafel_b, 10.0);
    EXPECT_EQ(m.Tafel_h, 6.0);
    EXPECT_EQ(m.Tafel_b_eff, 6.0);
    EXPECT_EQ(m.Tafel_h_eff, 6.0);
    EXPECT_EQ(m.last_verteilung, VERTEILUNG_LAENGEN_EXZ);
    EXPECT_EQ(m.scheibe_kombiniert, 1);
    EXPECT_EQ(m.lock_waende, 1);
    ASSERT_EQ(m.waende.size(), 3);
    EXPECT_EQ(m.waende[0].num, 1);
    EXPECT_EQ(m.waende[0].xe, 10.0);
    EXPECT_EQ(m.waende[0].ya, 0.0);
    EXPECT_EQ(m.waende[1].num, 4);
    EXPECT_EQ(m.waende[1].xa, 10.0);
    EXPECT_EQ(m.waende[1].ye, 6.0);
    EXPECT_EQ(m.waende[1].c, 1000.0);
    EXPECT_EQ(m.waende[1].richtung, WAND_Y);
    EXPECT_TRUE(m.waende[1].name.isEmpty());
    EXPECT_EQ(m.waende[2].richtung, WAND_SCHRAEG);
    EXPECT_EQ(m.waende[2].xe, 3.0);
    EXPECT_EQ(m.waende[2].ye, 4.0);
    // The loads were not asked for.
    EXPECT_TRUE(m.lasten.isEmpty());

    // Compared right away nothing differs but the loads of a position that
    // came from no file of version 22 or later.
    EXPECT_EQ(m.compare_MIVE_DATA(), 4);
    m.datei_version = 23;
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    // The walls are a set: in another order and drawn the other way round
    // they are the same walls. A further wall differs (an oblique one too),
    // and so does a missing one, a moved one, or one of another number,
    // material, thickness or stiffness; a value as the input file keeps it
    // (six significant digits) is the same value.
    std::swap(m.waende[0], m.waende[2]);
    std::swap(m.waende[1].xa, m.waende[1].xe);
    std::swap(m.waende[1].ya, m.waende[1].ye);
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    m.waende[1].c = 1000.004;
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    const QVector<Wand> uebernommen = m.waende;
    const struct {
        const char *was;
        void (*aendern)(Wand &);
    } aenderungen[] = {
        {"moved", [](Wand &w) { w.ya = 0.02; }},
        {"number", [](Wand &w) { w.num = 5; }},
        {"material", [](Wand &w) { w.mat = 1; }},
        {"thickness", [](Wand &w) { w.d = 0.24; }},
        {"stiffness", [](Wand &w) { w.c = 100; }},
    };
    for (const auto &a : aenderungen) {
        m.waende = uebernommen;
        a.aendern(m.waende[1]);
        EXPECT_EQ(m.compare_MIVE_DATA(), 2) << a.was;
    }
    m.waende = uebernommen;
    m.waende.append(modelltest::wand(0, 0, 3, 4));
    EXPECT_EQ(m.compare_MIVE_DATA(), 2);
    m.waende.removeLast();
    m.waende.remove(1);
    EXPECT_EQ(m.compare_MIVE_DATA(), 2);
    m.waende = uebernommen;
    m.Tafel_h = 6.011;
    EXPECT_EQ(m.compare_MIVE_DATA(), 1);
}

// Compared right after the take-over nothing differs, small loads included
// (a coarser threshold for comparing made the second load meet the y part of
// the first); a load case changed, one more or one fewer differs.
TEST(MiveUebernahme, ComparingFormsTheLoadCasesAsTheTakeOverDoes)
{
    Uebergabe h;
    Uebergabe::last(10, 0.0005, 6, 3, 1);
    Uebergabe::last(5, 0, 6, 3, 2);
    TARV31_DATA m;
    m.convert_MIVE_DATA(-1);
    m.datei_version = 23;
    ASSERT_EQ(m.lasten.size(), 3);
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);

    // Every value of a load case handed over counts; whether it acts on
    // both edges is the user's refinement.
    const QVector<H_LAST> uebernommen = m.lasten;
    const struct {
        const char *was;
        void (*aendern)(H_LAST &);
        int unterschiede;
    } aenderungen[] = {
        {"eccentricity", [](H_LAST &l) { l.e = 0.0011; }, 4},
        {"line load", [](H_LAST &l) { l.w += 0.0011; }, 4},
        {"direction", [](H_LAST &l) { l.richtung = 0; }, 4},
        {"class", [](H_LAST &l) { l.kled = 1; }, 4},
        {"number", [](H_LAST &l) { l.nr = 7; }, 4},
        {"name", [](H_LAST &l) { l.name = QStringLiteral("Wind"); }, 4},
        {"one-sided", [](H_LAST &l) { l.beidseitig = 0; }, 0},
    };
    for (const auto &a : aenderungen) {
        m.lasten = uebernommen;
        a.aendern(m.lasten[1]);
        EXPECT_EQ(m.compare_MIVE_DATA(), a.unterschiede) << a.was;
    }
    m.lasten = uebernommen;
    m.lasten.removeLast();
    EXPECT_EQ(m.compare_MIVE_DATA(), 4);
    m.convert_MIVE_DATA(4);
    m.lasten.append(m.lasten[0]);
    EXPECT_EQ(m.compare_MIVE_DATA(), 4);
    m.convert_MIVE_DATA(4);
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    m.datei_version = 21;
    EXPECT_EQ(m.compare_MIVE_DATA(), 4);
}

TEST(MiveUebernahme, ANewPositionTakesAllAStoredOneOnlyWhatDiffers)
{
    Uebergabe h;
    Uebergabe::wand(0, 0, 12, 0, 1);
    Uebergabe::wand(0, 0, 0, 6, 2);
    Uebergabe::last(10, 0, 6, 3, 1, "Wind");

    // A new position (no input file) takes outline, walls and loads.
    TARV31_DATA neu;
    neu.convert_MIVE_DATA(-1);
    EXPECT_EQ(neu.Tafel_b, 12.0);
    EXPECT_EQ(neu.waende.size(), 2);
    EXPECT_EQ(neu.lasten.size(), 1);

    // A stored one whose walls the program changed since: only the walls.
    // What the program never hands over, a wall's name and a load acting on
    // one edge only, is no change.
    TARV31_DATA alt;
    alt.convert_MIVE_DATA(-1);
    alt.datei_version = 23;
    alt.lasten[0].beidseitig = 0;
    alt.waende[0].name = QStringLiteral("Nordwand");
    HDATA.waende[1].xa = HDATA.waende[1].xe = 3;
    const int teile = alt.compare_MIVE_DATA();
    EXPECT_EQ(teile, 2);
    alt.convert_MIVE_DATA(teile);
    EXPECT_EQ(alt.waende[1].xa, 3.0);
    EXPECT_TRUE(alt.waende[0].name.isEmpty());
    EXPECT_EQ(alt.lasten[0].beidseitig, 0);
    EXPECT_EQ(alt.compare_MIVE_DATA(), 0);
    // Taken anew, a load case that comes again as it was keeps acting on
    // one edge; the new one in y replaces none (the position's second acts
    // in x) and acts on both.
    Uebergabe::last(0, 12, 6, 3, 2, "Schief");
    alt.lasten.append(alt.lasten[0]);
    alt.lasten[1].w = 9;
    testing::internal::CaptureStderr();
    alt.convert_MIVE_DATA(4);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(alt.lasten.size(), 2);
    EXPECT_EQ(alt.lasten[0].beidseitig, 0);
    EXPECT_EQ(alt.lasten[1].beidseitig, 1);
    EXPECT_EQ(alt.compare_MIVE_DATA(), 0);
    // Nothing asked for, nothing taken.
    alt.Tafel_b = 3;
    alt.convert_MIVE_DATA(0);
    EXPECT_EQ(alt.Tafel_b, 3.0);
}

// The document's notes say exactly the sides the design uses (below).
void notizen_wie_entworfen(const TARV31_DATA &m, const std::string &was);

// The attack side is the user's and not handed over. Each row: the
// position's load cases (as handed over, then changed by the row), the one
// at index einseitig acting from one side; the sides the take-over gives.
// A load case that comes back clearly keeps its side; where two equal load
// cases make it unclear which one came back, every one that may be the
// one from one side acts from one side.
TEST(MiveUebernahme, ALoadCaseTakenOverKeepsTheAttackSideOfTheOneItReplaces)
{
    Uebergabe h;
    // Two equal load cases, then one in x.
    Uebergabe::last(0, 10, 6, 3, 1, "Wind Nord");
    Uebergabe::last(0, 10, 6, 3, 1, "Wind Nord");
    Uebergabe::last(8, 0, 6, 3, 3, "Schief");
    TARV31_DATA uebergeben;
    uebergeben.convert_MIVE_DATA(4);
    ASSERT_EQ(uebergeben.lasten.size(), 3);
    const struct {
        const char *was;
        int einseitig;
        void (*aendern)(QVector<H_LAST> &);
        QVector<int> beidseitig;
    } faelle[] = {
        {"as handed over", 1, [](QVector<H_LAST> &) {}, {1, 0, 1}},
        // Either of the two handed over may be the one from one side now.
        {"number only", 1, [](QVector<H_LAST> &l) { l[1].nr = 0; }, {0, 0, 1}},
        {"name only", 2, [](QVector<H_LAST> &l) { l[2].name = QStringLiteral("Schiefstellung"); }, {1, 1, 0}},
        {"value", 1, [](QVector<H_LAST> &l) { l[1].w = 2.5; }, {0, 0, 1}},
        {"number, name and value", 2,
         [](QVector<H_LAST> &l) {
             l[2] = H_LAST();
             l[2].richtung = 0;
         },
         {1, 1, 0}},
        // Load 3 in y in the position: in x now, it has no counterpart.
        {"direction", 2, [](QVector<H_LAST> &l) { l[2].richtung = 1; }, {1, 1, 1}},
        // The position had only the first two: the third is new.
        {"added", 1, [](QVector<H_LAST> &l) { l.removeLast(); }, {1, 0, 1}},
        // The position had a load case before them: the others keep their
        // sides at their new places.
        {"one fewer", 2, [](QVector<H_LAST> &l) { l.prepend(l[2]); }, {1, 1, 0}},
        // The first of the two equal load cases differs in the position:
        // the second is equal at its own place, but the first handed over
        // is as equal to it.
        {"own place first", 1, [](QVector<H_LAST> &l) { l[0].w = 7; }, {0, 0, 1}},
    };
    for (const auto &f : faelle) {
        TARV31_DATA m;
        m.lasten = uebergeben.lasten;
        m.lasten[f.einseitig].beidseitig = 0;
        f.aendern(m.lasten);
        testing::internal::CaptureStderr();
        m.convert_MIVE_DATA(4);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(m.lasten.size(), 3) << f.was;
        QVector<int> seiten;
        for (const H_LAST &l : m.lasten)
            seiten << l.beidseitig;
        EXPECT_EQ(seiten, f.beidseitig) << f.was;
        EXPECT_EQ(m.uebernahme_hinweise.size(), f.beidseitig.count(0)) << f.was;
        notizen_wie_entworfen(m, f.was);
    }
}

// A load case in a row of the attack side's table: its direction, number,
// name and line load [kN/m], and (in the position) whether it acts from
// one side. Handed over it comes from a resultant at the plate's centre,
// so its eccentricity is 0 and its class 3, as the position's are.
struct Paarfall {
    char richtung;
    int nr;
    const char *name;
    double w;
    bool einseitig = false;
};

// Where the note says a one-sided attack comes from: nr -1 from the load
// case of its own number and name ("aus der Position"); else the
// position's load case (nr 0: one entered by hand, named by its name
// alone), and, where the program could not tell, what the two share;
// what of its name and number the caller handed over more than once; the
// load case handed over under that name or number whose side it takes;
// and whether a twin under its name and number makes the note name its
// number in the design (LK).
struct Quelle {
    int nr = -1;
    const char *name = nullptr;
    const char *geteilt = nullptr;
    const char *mehrfach = nullptr;
    const char *wie = nullptr;
    bool lk = false;
};

const char *const PLATZ = "an gleicher Stelle der Liste, sonst nichts gemeinsam";

// The load cases handed over into HDATA, over the plate of 12 m x 6 m:
// w = W / 6 in x, W / 12 in y.
void uebergeben(const QVector<Paarfall> &faelle)
{
    for (const Paarfall &p : faelle) {
        if (p.richtung == 'x')
            Uebergabe::last(p.w * 6, 0, 6, 3, p.nr, p.name);
        else
            Uebergabe::last(0, p.w * 12, 6, 3, p.nr, p.name);
    }
}

H_LAST lastfall(const Paarfall &p)
{
    H_LAST l;
    l.richtung = p.richtung == 'x' ? 0 : 1;
    l.nr = p.nr;
    l.name = QString::fromUtf8(p.name);
    l.w = p.w;
    l.kled = 3;
    l.beidseitig = p.einseitig ? 0 : 1;
    return l;
}

QString last_genannt(int nr, const QString &name)
{
    return (nr != 0 ? QStringLiteral("Last Nr. %1 ").arg(nr) : QStringLiteral("Last ")) + "\"" + name + "\"";
}

// The note on load case k that acts from one side, as the document prints
// it and the import question shows it.
QString einseitig_notiz(const QVector<H_LAST> &lasten, int k, const Quelle &q)
{
    const H_LAST &l = lasten[k];
    QString t = last_genannt(l.nr, l.name) + QStringLiteral(" in %1-Richtung").arg(l.richtung == 0 ? 'x' : 'y');
    if (q.lk)
        t += QStringLiteral(" (LK %1)").arg(k + 1);
    t += QStringLiteral(": der Lastangriff von einer Seite ");
    const QString von = QStringLiteral("der ") + last_genannt(q.nr, q.name) + QStringLiteral(" der Position");
    const QString mehrfach =
        QStringLiteral("MIVE ") + QString::fromUtf8(q.mehrfach) + QStringLiteral(" mehrfach übergibt");
    if (q.nr < 0)
        t += QStringLiteral("aus der Position bleibt erhalten");
    else if (q.wie)
        t += von + QStringLiteral(" wird auf der sicheren Seite angenommen wie für ") + QString::fromUtf8(q.wie) +
             QStringLiteral(", da ") + mehrfach;
    else if (!q.geteilt && !q.mehrfach)
        t += von + QStringLiteral(" bleibt erhalten");
    else if (!q.geteilt)
        t += von + QStringLiteral(" wird angenommen, da dieser Lastfall ihr eindeutig entspricht, obwohl ") + mehrfach;
    else if (!q.mehrfach)
        t += von + QStringLiteral(" (") + q.geteilt +
             QStringLiteral(") wird auf der sicheren Seite angenommen, da nicht eindeutig ist, welcher Lastfall der "
                            "Position dieser ist");
    else
        t += von + QStringLiteral(" (") + q.geteilt + QStringLiteral(") wird auf der sicheren Seite angenommen, da ") +
             mehrfach;
    return t + QStringLiteral(" (MIVE übergibt die Seite des Lastangriffs nicht).");
}

// The document's notes say exactly the sides the design uses: one note on
// each load case that acts from one side, none on any other; one that
// shares its direction, number and name with another is named by its
// number in the design too.
void notizen_wie_entworfen(const TARV31_DATA &m, const std::string &was)
{
    std::multiset<std::string> einseitig, genannt;
    const auto kern = [](const QString &n) { return n.simplified().toCaseFolded(); };
    for (int k = 0; k < m.lasten.size(); ++k) {
        const H_LAST &l = m.lasten[k];
        if (l.beidseitig)
            continue;
        QString t =
            QStringLiteral("%1 in %2-Richtung").arg(last_genannt(l.nr, l.name)).arg(l.richtung == 0 ? 'x' : 'y');
        for (int j = 0; j < m.lasten.size(); ++j)
            if (j != k && m.lasten[j].richtung == l.richtung && m.lasten[j].nr == l.nr &&
                kern(m.lasten[j].name) == kern(l.name)) {
                t += QStringLiteral(" (LK %1)").arg(k + 1);
                break;
            }
        einseitig.insert((t + QStringLiteral(": ")).toStdString());
    }
    for (const QString &n : m.MIVE_Lasthinweise()) {
        const int bis = n.indexOf(QStringLiteral(": der Lastangriff von einer Seite "));
        if (bis >= 0)
            genannt.insert(n.left(bis + 2).toStdString());
    }
    EXPECT_EQ(genannt, einseitig) << was;
}

// The position's load cases of a row, in a position of today's file.
void position_setzen(TARV31_DATA &m, const QVector<Paarfall> &faelle)
{
    m.datei_version = 23;
    for (const Paarfall &p : faelle)
        m.lasten.append(lastfall(p));
}

// Texts as the failure message shows them.
std::vector<std::string> texte(const QStringList &l)
{
    std::vector<std::string> t;
    for (const QString &s : l)
        t.push_back(s.toStdString());
    return t;
}

// The attack side of every load case handed over, by the rule that a wrong
// guess must never make the design lighter: a load case that comes back
// clearly keeps its side exactly; any other acts from one side where a
// load case of the position it may be does. Each row tells which load
// cases handed over act from one side, and the note on each, which the
// document prints and the import question shows alike. The rows of the
// rule's parts each fail without their part.
TEST(MiveUebernahme, ALoadKeepsItsSideWhereItComesBackClearlyAndActsFromOneSideWhereInDoubt)
{
    // Wind from either side with equal values, the first from one side.
    const QVector<Paarfall> wind = {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Wind", 2.0}, {'y', 3, "Schnee", 1.5}};
    const QVector<Paarfall> schwer_leicht = {{'x', 1, "x schwer", 3.0, true}, {'x', 2, "x leicht", 1.0}};
    const QVector<Paarfall> sog_wind = {{'y', 2, "Sog", 1.0}, {'y', 1, "Wind", 2.0, true}};
    const struct {
        const char *was;
        QVector<Paarfall> uebergeben, position;
        std::vector<std::pair<int, Quelle>> einseitig; // the load cases handed over from one side
    } faelle[] = {
        // Edits of the load lists that made the design lighter.
        {"wind 2 handed over as 9 listed first, wind 1 with a new value",
         {{'y', 9, "Wind", 2.0}, {'y', 1, "Wind", 2.5}, {'y', 3, "Schnee", 1.5}},
         wind,
         {{0, {1, "Wind", "gleicher Name und gleiche Werte", "den Namen \"Wind\""}},
          {1, {1, "Wind", "gleicher Name und gleiche Nummer", "den Namen \"Wind\""}}}},
        {"the wind renamed and the suction named wind, both with new values",
         {{'x', 1, "Wind (Druck)", 3.3}, {'x', 2, "Wind", 1.1}},
         {{'x', 1, "Wind", 3.0, true}, {'x', 2, "Sog", 1.0}},
         {{0, {1, "Wind", "gleiche Nummer"}}, {1, {1, "Wind", "gleicher Name"}}}},
        {"both renamed, their numbers swapped",
         {{'x', 2, "Kran", 3.0}, {'x', 1, "Bremsen", 1.0}},
         schwer_leicht,
         {{0, {1, "x schwer", "gleiche Werte"}}, {1, {1, "x schwer", "gleiche Nummer"}}}},
        // Letter case and blanks make no other name.
        {"numbers swapped, names in capitals",
         {{'x', 2, "X SCHWER", 3.0}, {'x', 1, "X LEICHT", 1.0}},
         schwer_leicht,
         {{0, {1, "x schwer"}}}},
        {"numbers swapped, names with a trailing blank",
         {{'x', 2, "x schwer ", 3.0}, {'x', 1, "x leicht ", 1.0}},
         schwer_leicht,
         {{0, {1, "x schwer"}}}},
        // Names follow numbers: LF 1 dropped, the rest numbered and named
        // anew. What was LF 2 carries its values.
        {"loads named by number, the first dropped",
         {{'x', 1, "LF 1", 3.0}, {'x', 2, "LF 2", 1.0}},
         {{'x', 1, "LF 1", 2.0}, {'x', 2, "LF 2", 3.0, true}, {'x', 3, "LF 3", 1.0}},
         {{0, {2, "LF 2", "gleiche Werte"}}, {1, {2, "LF 2", "gleicher Name und gleiche Nummer"}}}},
        {"snow 5 comes back as Nutz 5 with a new value, Nutz 1 dropped",
         {{'y', 5, "Nutz", 1.2}},
         {{'y', 1, "Nutz", 2.0}, {'y', 5, "Schnee", 1.0, true}},
         {{0, {5, "Schnee", "gleiche Nummer"}}}},

        // Nothing in doubt: no load case gains or loses a side.
        // Wind from either side under one name: even back as they were,
        // the note says that the side is taken as the one it is clearly.
        {"the same loads again", wind, wind, {{0, {1, "Wind", nullptr, "den Namen \"Wind\""}}}},
        {"the same loads reordered",
         {{'y', 3, "Schnee", 1.5}, {'y', 2, "Wind", 2.0}, {'y', 1, "Wind", 2.0}},
         wind,
         {{2, {1, "Wind", nullptr, "den Namen \"Wind\""}}}},
        {"numbers swapped", {{'x', 2, "x schwer", 3.0}, {'x', 1, "x leicht", 1.0}}, schwer_leicht,
         {{0, {1, "x schwer"}}}},
        {"renamed", {{'x', 1, "Kran", 3.0}, {'x', 2, "Bremsen", 1.0}}, schwer_leicht, {{0, {1, "x schwer"}}}},
        {"values updated under distinct names and numbers",
         {{'x', 1, "x schwer", 3.5}, {'x', 2, "x leicht", 1.2}},
         schwer_leicht,
         {{0, {}}}},
        {"a new load case at the end that shares nothing",
         {{'x', 1, "x schwer", 3.0}, {'x', 2, "x leicht", 1.0}, {'x', 3, "Anprall", 7.0}},
         schwer_leicht,
         {{0, {}}}},
        {"renamed, renumbered and changed at its own place",
         {{'y', 7, "Sturm", 2.4}, {'y', 2, "Schnee", 1.5}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Schnee", 1.5}},
         {{0, {1, "Wind", PLATZ}}}},
        // The place is no evidence where the values tell.
        {"two renamed, renumbered and turned",
         {{'x', 4, "Bremsen", 1.0}, {'x', 3, "Kran", 3.0}},
         schwer_leicht,
         {{1, {1, "x schwer", "gleiche Werte"}}}},
        {"numbers 0 of load cases entered by hand",
         {{'y', 1, "Wind", 2.0}, {'y', 2, "Sog", 1.0}},
         {{'y', 0, "Wind", 2.0, true}, {'y', 0, "Sog", 1.0}},
         {{0, {0, "Wind"}}}},
        {"a 0 agrees with no number",
         {{'x', 0, "Kran", 5.0}, {'x', 0, "Bremsen", 7.0}},
         {{'x', 0, "Anprall", 3.0, true}, {'x', 0, "Stoss", 1.0}},
         {{0, {0, "Anprall", PLATZ}}}},

        // The parts of the rule.
        {"two agree with one in name and values: neither is clear",
         {{'x', 7, "Wind", 3.0}, {'x', 8, "Wind", 3.0}},
         {{'x', 1, "Wind", 3.0, true}, {'x', 2, "Sog", 1.0}},
         {{0, {1, "Wind", "gleicher Name und gleiche Werte", "den Namen \"Wind\""}},
          {1, {1, "Wind", "gleicher Name und gleiche Werte", "den Namen \"Wind\""}}}},
        // A load case that shares only its values could not be it clearly.
        {"renumbered beside one that shares only its values",
         {{'y', 3, "Wind links", 2.0}},
         {{'y', 1, "Wind links", 2.0, true}, {'y', 2, "Sturm", 2.0}},
         {{0, {1, "Wind links"}}}},
        {"one of two equal loads dropped, the other numbered as it was",
         {{'y', 2, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Wind", 2.0}},
         {{0, {1, "Wind", "gleicher Name und gleiche Werte"}}}},
        {"equal at its own place, but the other of two equal loads may be it",
         {{'y', 1, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0}, {'y', 2, "Wind", 2.0, true}},
         {{0, {2, "Wind", "gleicher Name und gleiche Werte"}}}},
        {"two equal in everything at their own places",
         {{'y', 1, "Wind", 2.0}, {'y', 1, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 1, "Wind", 2.0}},
         {{0, {1, "Wind", nullptr, "den Namen \"Wind\" und die Nummer 1", nullptr, true}}}},
        // Each shares its name and values with one more of the position,
        // its number and values with another: only equal in everything
        // does each find its own.
        {"three of equal values reordered",
         {{'y', 1, "Sturm", 2.0}, {'y', 1, "Wind", 2.0}, {'y', 5, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 5, "Wind", 2.0}, {'y', 1, "Sturm", 2.0}},
         {{1, {1, "Wind", nullptr, "den Namen \"Wind\" und die Nummer 1"}}}},
        // The first pair stands only while the second does, and the storm
        // may be the second.
        {"a pair that stands only beside one that falls falls too",
         {{'y', 2, "Wind", 2.0}, {'y', 1, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Wind", 2.0}, {'y', 1, "Sturm", 2.0}},
         {{0, {1, "Wind", "gleicher Name und gleiche Werte", "den Namen \"Wind\""}},
          {1, {1, "Wind", "gleicher Name, gleiche Nummer und gleiche Werte", "den Namen \"Wind\""}}}},
        // Rule 1 left the position's wind to the one handed over with its
        // values; the other shares only its values with it, which two load
        // cases of a plate often do.
        {"a load case that came back clearly is no longer in doubt",
         {{'x', 1, "Wind", 3.0}, {'x', 3, "Sturm", 3.0}},
         {{'x', 1, "Wind", 3.0, true}, {'x', 2, "Sog", 1.0}},
         {{0, {}}}},
        // A name or number handed over twice points both load cases at
        // the position's one that carries it, though rule 1 gave that one
        // to the other.
        {"a name and number handed over twice, the exact copy first",
         {{'x', 1, "Wind", 2.0}, {'x', 1, "Wind", 2.5}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", nullptr, "den Namen \"Wind\" und die Nummer 1", nullptr, true}},
          {1, {1, "Wind", "gleicher Name und gleiche Nummer", "den Namen \"Wind\" und die Nummer 1", nullptr, true}}}},
        {"a name and number handed over twice, the changed one first",
         {{'x', 1, "Wind", 2.5}, {'x', 1, "Wind", 2.0}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", "gleicher Name und gleiche Nummer", "den Namen \"Wind\" und die Nummer 1", nullptr, true}},
          {1, {1, "Wind", nullptr, "den Namen \"Wind\" und die Nummer 1", nullptr, true}}}},
        {"a number handed over twice",
         {{'x', 1, "Wind", 2.0}, {'x', 1, "Sturm", 2.5}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", nullptr, "die Nummer 1"}}, {1, {1, "Wind", "gleiche Nummer", "die Nummer 1"}}}},
        {"a name handed over twice",
         {{'x', 1, "Wind", 3.0}, {'x', 3, "Wind", 5.0}},
         {{'x', 1, "Wind", 3.0, true}, {'x', 2, "Sog", 1.0}},
         {{0, {1, "Wind", nullptr, "den Namen \"Wind\""}}, {1, {1, "Wind", "gleicher Name", "den Namen \"Wind\""}}}},
        {"two new loads under the name of one renamed",
         {{'x', 1, "Sturm", 2.0}, {'x', 7, "Wind", 3.0}, {'x', 8, "Wind", 4.0}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind"}},
          {1, {1, "Wind", "gleicher Name", "den Namen \"Wind\""}},
          {2, {1, "Wind", "gleicher Name", "den Namen \"Wind\""}}}},
        // The copy of one renamed that came back by its number and values
        // is tied to it by their new name.
        {"one renamed handed over twice, the copy renumbered",
         {{'y', 1, "Wind", 1.75}, {'y', 2, "Wind", 1.75}, {'y', 3, "Kran", 2.0}},
         {{'y', 1, "LF 3", 1.75, true}, {'y', 2, "Kran", 2.0}},
         {{0, {1, "LF 3", nullptr, "den Namen \"Wind\""}}, {1, {1, "LF 3", "gleiche Werte", "den Namen \"Wind\""}}}},
        // Tied to one that came back, a load case that shares nothing
        // with the position's is no more that one than a new one.
        {"a second load under the new name of one renamed",
         {{'x', 1, "Sturm", 2.0}, {'x', 9, "Sturm", 5.0}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", nullptr, "den Namen \"Sturm\""}}}},
        // Only within a direction (a load in both directions gives a load
        // case in each), and a number freed by renumbering that one load
        // case handed over carries is no sign.
        {"a name handed over once in each direction",
         {{'x', 1, "Sturm", 3.0}, {'x', 7, "Wind", 5.0}, {'y', 7, "Wind", 5.0}},
         {{'x', 1, "Wind", 3.0, true}},
         {{0, {1, "Wind"}}}},
        {"a new load under the number the wind was renumbered from",
         {{'x', 1, "Schnee", 1.5}, {'x', 2, "Wind", 2.0}},
         {{'x', 1, "Wind", 2.0, true}},
         {{1, {1, "Wind"}}}},
        // A repeat only adds: tied to one that came back clearly on both
        // edges, a load case that shares nothing with the position's load
        // cases left still takes the side of the one at its place.
        {"a number repeated beside one that came back on both edges",
         {{'x', 1, "Nutz", 1.0}, {'x', 1, "Sturm", 3.75}},
         {{'x', 1, "Nutz", 1.0}, {'x', 2, "Wind", 2.0, true}},
         {{1, {2, "Wind", PLATZ, "die Nummer 1"}}}},
        {"a name and number repeated beside one that came back on both edges",
         {{'x', 1, "Wind", 1.0}, {'x', 1, "Wind", 3.0}},
         {{'x', 1, "Wind", 1.0}, {'x', 2, "Sog", 2.0, true}},
         {{1, {2, "Sog", PLATZ, "den Namen \"Wind\" und die Nummer 1", nullptr, true}}}},
        {"a name repeated with numbers 0 beside one that came back on both edges",
         {{'x', 0, "Hand", 1.0}, {'x', 0, "Hand", 3.0}},
         {{'x', 0, "Hand", 1.0}, {'x', 0, "Sog", 2.0, true}},
         {{1, {0, "Sog", PLATZ, "den Namen \"Hand\"", nullptr, true}}}},
        {"a number repeated among three",
         {{'x', 1, "Nutz", 1.0}, {'x', 1, "Sturm", 3.75}, {'x', 3, "Schnee", 1.5}},
         {{'x', 1, "Nutz", 1.0}, {'x', 2, "Wind", 2.0, true}, {'x', 3, "Schnee", 1.5}},
         {{1, {2, "Wind", PLATZ, "die Nummer 1"}}}},
        {"a number repeated in y",
         {{'y', 1, "Nutz", 1.0}, {'y', 1, "Sturm", 3.75}},
         {{'y', 1, "Nutz", 1.0}, {'y', 2, "Wind", 2.0, true}},
         {{1, {2, "Wind", PLATZ, "die Nummer 1"}}}},
        // Of a tie and the place, the tie tells more.
        {"a repeated name pointing at one that came back clearly from one side",
         {{'x', 1, "Wind", 3.0}, {'x', 5, "Wind", 5.0}},
         {{'x', 1, "Wind", 3.0, true}, {'x', 2, "Sog", 1.0, true}},
         {{0, {1, "Wind", nullptr, "den Namen \"Wind\""}}, {1, {1, "Wind", "gleicher Name", "den Namen \"Wind\""}}}},
        // Loads handed over under one name are one load handed over more
        // than once: which of them is the wind is a guess.
        {"two storms, one with the values of the wind",
         {{'x', 7, "Sturm", 2.0}, {'x', 8, "Sturm", 2.5}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\""}},
          {1, {1, "Wind", nullptr, "den Namen \"Sturm\"", "Last Nr. 7 \"Sturm\" in x-Richtung"}}}},
        {"two loads under one number, one at the place of the wind",
         {{'y', 2, "Nutz", 1.0}, {'y', 9, "Sturm", 2.5}, {'y', 9, "Eis", 0.5}},
         {{'y', 2, "Nutz", 1.0}, {'y', 1, "Wind", 2.0, true}},
         {{1, {1, "Wind", PLATZ, "die Nummer 9"}},
          {2, {1, "Wind", nullptr, "die Nummer 9", "Last Nr. 9 \"Sturm\" in y-Richtung"}}}},
        {"two copies of the wind with new values",
         {{'x', 1, "Wind", 2.2}, {'x', 1, "Wind", 2.5}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", "gleicher Name und gleiche Nummer", "den Namen \"Wind\" und die Nummer 1", nullptr, true}},
          {1, {1, "Wind", "gleicher Name und gleiche Nummer", "den Namen \"Wind\" und die Nummer 1", nullptr, true}}}},
        // Alike only within a direction, and only load cases in doubt:
        // one that came back clearly joins no others.
        {"one name in doubt in x and in y",
         {{'x', 7, "Sturm", 2.0}, {'y', 8, "Sturm", 2.5}},
         {{'x', 1, "Wind", 2.0, true}, {'y', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", "gleiche Werte"}}}},
        // Along a chain of names and numbers: the note names each load
        // case in between and what ties it to the next.
        {"a chain through a shared number and a shared name",
         {{'x', 7, "Sturm", 2.0}, {'x', 7, "Boe", 1.0}, {'x', 8, "Boe", 1.5}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", "gleiche Werte", "die Nummer 7"}},
          {1, {1, "Wind", "gleiche Werte", "den Namen \"Boe\" und die Nummer 7", "Last Nr. 7 \"Sturm\" in x-Richtung"}},
          {2, {1, "Wind", "gleiche Werte", "den Namen \"Boe\"",
               "Last Nr. 7 \"Sturm\" in x-Richtung über Last Nr. 7 \"Boe\" (gleiche Nummer 7 wie Last Nr. 7 "
               "\"Sturm\")"}}}},
        // The one in the middle of the list is the link: all three act
        // from one side.
        {"a chain whose link comes last",
         {{'x', 7, "Sturm", 2.0}, {'x', 8, "Eis", 1.0}, {'x', 8, "Sturm", 3.0}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\""}},
          {1, {1, "Wind", "gleiche Werte", "die Nummer 8",
               "Last Nr. 7 \"Sturm\" in x-Richtung über Last Nr. 8 \"Sturm\" (gleicher Name wie Last Nr. 7 "
               "\"Sturm\")"}},
          {2, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\" und die Nummer 8",
               "Last Nr. 7 \"Sturm\" in x-Richtung"}}}},
        {"a number in x and in y",
         {{'x', 7, "Sturm", 2.0}, {'y', 7, "Eis", 1.0}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", "gleiche Werte"}}}},
        // Of neighbours with a side, the one that shares name and number
        // before one that shares either, of equal shares the first.
        {"the neighbour that shares the most",
         {{'x', 7, "Sturm", 2.0}, {'x', 8, "Sturm", 3.0}, {'x', 8, "Sturm", 5.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Sog", 3.0, true}},
         {{0, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\""}},
          {1, {2, "Sog", "gleiche Werte", "den Namen \"Sturm\" und die Nummer 8", nullptr, true}},
          {2, {2, "Sog", "gleiche Werte", "den Namen \"Sturm\" und die Nummer 8",
               "Last Nr. 8 \"Sturm\" in x-Richtung (LK 2)", true}}}},
        {"of neighbours that share as much, the first",
         {{'x', 7, "Sturm", 2.0}, {'x', 8, "Boe", 3.0}, {'x', 8, "Sturm", 5.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Sog", 3.0, true}},
         {{0, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\""}},
          {1, {2, "Sog", "gleiche Werte", "die Nummer 8"}},
          {2, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\" und die Nummer 8",
               "Last Nr. 7 \"Sturm\" in x-Richtung"}}}},
        {"a load case that came back clearly joins no others",
         {{'x', 3, "Wind", 2.0}, {'x', 5, "Wind", 3.0}, {'x', 3, "Eis", 0.5}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", nullptr, "den Namen \"Wind\" und die Nummer 3"}},
          {1, {1, "Wind", "gleicher Name", "den Namen \"Wind\""}}}},
        // What ties a load case to one that came back clearly as another.
        {"a freed number carried once in x and once in y",
         {{'x', 3, "Wind", 2.0}, {'x', 1, "Schnee", 1.5}, {'y', 1, "Eis", 1.5}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind"}}}},
        {"two new loads under the number of one renumbered",
         {{'x', 3, "Wind", 2.0}, {'x', 1, "Schnee", 1.5}, {'x', 1, "Eis", 1.2}},
         {{'x', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind"}},
          {1, {1, "Wind", "gleiche Nummer", "die Nummer 1"}},
          {2, {1, "Wind", "gleiche Nummer", "die Nummer 1"}}}},
        {"one renumbered handed over twice, the copy renamed",
         {{'x', 3, "Wind", 2.0}, {'x', 3, "Sturm", 2.0}, {'x', 2, "Nutz", 1.0}},
         {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}},
         {{0, {1, "Wind", nullptr, "die Nummer 3"}}, {1, {1, "Wind", "gleiche Werte", "die Nummer 3"}}}},
        {"only the name shared", {{'y', 5, "Wind", 3.0}, {'y', 2, "Sog", 1.0}}, sog_wind,
         {{0, {1, "Wind", "gleicher Name"}}}},
        {"only the number shared", {{'y', 1, "Sturm", 3.0}, {'y', 2, "Sog", 1.0}}, sog_wind,
         {{0, {1, "Wind", "gleiche Nummer"}}}},
        {"only the values shared", {{'y', 9, "Sturm", 2.0}, {'y', 2, "Sog", 1.0}}, sog_wind,
         {{0, {1, "Wind", "gleiche Werte"}}}},
        {"the side from the one that shares the most",
         {{'y', 5, "Wind", 3.0}},
         {{'y', 2, "Sturm", 3.0, true}, {'y', 1, "Wind", 2.0, true}},
         {{0, {1, "Wind", "gleicher Name"}}}},
        {"of equal shares the one at its own place",
         {{'y', 7, "Sturm", 5.0}, {'y', 8, "Wind", 4.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Wind", 3.0, true}},
         {{0, {1, "Wind", PLATZ}}, {1, {2, "Wind", "gleicher Name"}}}},
        {"the place counts only for one left", {{'y', 7, "Sturm", 5.0}, {'y', 1, "Wind", 2.0}},
         {{'y', 1, "Wind", 2.0, true}, {'y', 2, "Sog", 1.0}}, {{1, {}}}},
        {"the place counts only in its direction", {{'y', 5, "Wind", 2.0}}, {{'x', 1, "Schief", 1.0, true}}, {}},
        {"nothing across directions", {{'x', 1, "Wind", 1.0}}, {{'y', 1, "Wind", 1.0, true}}, {}},
    };
    for (const auto &f : faelle) {
        Uebergabe h;
        uebergeben(f.uebergeben);
        TARV31_DATA m;
        position_setzen(m, f.position);
        const QString frage = m.MIVE_Lastangriff();
        testing::internal::CaptureStderr();
        m.convert_MIVE_DATA(4);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(m.lasten.size(), f.uebergeben.size()) << f.was;
        std::vector<int> einseitig, erwartet;
        QStringList notizen;
        for (int k = 0; k < m.lasten.size(); ++k)
            if (!m.lasten[k].beidseitig)
                einseitig.push_back(k);
        for (const auto &[k, quelle] : f.einseitig) {
            erwartet.push_back(k);
            notizen << einseitig_notiz(m.lasten, k, quelle);
        }
        EXPECT_EQ(einseitig, erwartet) << f.was;
        EXPECT_EQ(texte(m.uebernahme_hinweise), texte(notizen)) << f.was;
        // The document prints the notes of the take-over, and the question
        // showed them before it.
        EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise)) << f.was;
        notizen_wie_entworfen(m, f.was);
        // Taken again, as closing the load lock does, the same again keeps
        // every side and note.
        TARV31_DATA wieder;
        position_setzen(wieder, {});
        wieder.lasten = m.lasten;
        testing::internal::CaptureStderr();
        wieder.convert_MIVE_DATA(4);
        testing::internal::GetCapturedStderr();
        for (int k = 0; k < m.lasten.size(); ++k)
            EXPECT_EQ(wieder.lasten[k].beidseitig, m.lasten[k].beidseitig) << f.was << ", taken again: " << k;
        EXPECT_EQ(texte(wieder.uebernahme_hinweise), texte(m.uebernahme_hinweise)) << f.was << ", taken again";
        for (const QString &n : notizen)
            EXPECT_TRUE(frage.contains(n)) << f.was << "\n" << frage.toStdString();
    }
}

// Taken over again with the loads handed over in another order, as a
// caller may, each load case that came back as it was keeps its note, and
// one that acts alike with another still names that one.
TEST(MiveUebernahme, TakenAgainInAnotherOrderEachNoteNamesWhatItDid)
{
    const QVector<Paarfall> sturm = {{'x', 7, "Sturm", 2.0}, {'x', 8, "Sturm", 2.5}, {'x', 2, "Nutz", 1.0}};
    Uebergabe h;
    uebergeben(sturm);
    TARV31_DATA m;
    position_setzen(m, {{'x', 1, "Wind", 2.0, true}, {'x', 2, "Nutz", 1.0}});
    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(4);
    HDATA.lasten.clear();
    uebergeben({sturm[2], sturm[1], sturm[0]});
    m.convert_MIVE_DATA(4);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m.lasten.size(), 3);
    EXPECT_EQ(m.lasten[0].beidseitig, 1);
    EXPECT_EQ(texte(m.uebernahme_hinweise),
              texte({einseitig_notiz(m.lasten, 1,
                                     {1, "Wind", nullptr, "den Namen \"Sturm\"", "Last Nr. 7 \"Sturm\" in x-Richtung"}),
                     einseitig_notiz(m.lasten, 2, {1, "Wind", "gleiche Werte", "den Namen \"Sturm\""})}));
    EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise));
}

// A load case that takes its side along a long chain of names and numbers
// names the first load cases on the way, each with what ties it to the
// next, and where the way goes on, so that no note grows with the chain;
// taken again in another order, each note names the same way.
TEST(MiveUebernahme, ALongChainNamesTheFirstLinksAndWhereTheWayGoesOn)
{
    // K0 Nr. 50 shares its values with the wind; then each shares its
    // number with the one before, its name with the one after, or the
    // other way round: "K1" Nr. 50, "K1" Nr. 51, "K2" Nr. 51, ...
    std::vector<std::string> namen;
    for (int k = 0; k <= 12; ++k)
        namen.push_back("K" + std::to_string((k + 1) / 2));
    std::vector<Paarfall> lasten;
    for (int k = 0; k <= 12; ++k)
        lasten.push_back({'x', 50 + k / 2, namen[k].c_str(), k == 0 ? 2.0 : 10.0 + k});
    const QVector<Paarfall> kette(lasten.begin(), lasten.end());
    const auto genannt = [&](int k) { return last_genannt(50 + k / 2, QString::fromStdString(namen[k])); };
    const auto band = [&](int k) {
        return k % 2 ? QStringLiteral("gleiche Nummer %1 wie ").arg(50 + k / 2) + genannt(k - 1)
                     : QStringLiteral("gleicher Name wie ") + genannt(k - 1);
    };
    // The way of load case k, as far as a note names it.
    const auto weg = [&](int k) {
        QStringList glieder;
        for (int u = k - 1; u >= 1 && (int)glieder.size() < 8; --u)
            glieder << genannt(u) + " (" + band(u) + ")";
        QString t = genannt(0) + " in x-Richtung";
        if (k >= 2)
            t += " über " + (glieder.size() == 1 ? glieder[0]
                                                 : glieder.mid(0, glieder.size() - 1).join(", ") + " und " +
                                                       glieder.last());
        if (k - 1 > 8)
            t += ", von dort weiter wie im Hinweis zu " + genannt(k - 9) + " in x-Richtung";
        return t;
    };
    const QVector<Paarfall> position = {{'x', 1, "Wind", 2.0, true}};
    for (bool umgekehrt : {false, true}) {
        Uebergabe h;
        uebergeben(kette);
        TARV31_DATA m;
        position_setzen(m, position);
        testing::internal::CaptureStderr();
        m.convert_MIVE_DATA(4);
        if (umgekehrt) {
            HDATA.lasten.clear();
            uebergeben(QVector<Paarfall>(kette.rbegin(), kette.rend()));
            m.convert_MIVE_DATA(4);
        }
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(m.lasten.size(), 13);
        QStringList notizen;
        for (int i = 0; i < 13; ++i) {
            const int k = umgekehrt ? 12 - i : i;
            EXPECT_EQ(m.lasten[i].beidseitig, 0) << k;
            const std::string mehrfach = k == 0    ? "die Nummer 50"
                                         : k == 12 ? "den Namen \"K6\""
                                                   : "den Namen \"" + namen[k] + "\" und die Nummer " +
                                                         std::to_string(50 + k / 2);
            const std::string wie = weg(k).toStdString();
            notizen << einseitig_notiz(m.lasten, i,
                                       {1, "Wind", "gleiche Werte", mehrfach.c_str(), k ? wie.c_str() : nullptr});
        }
        EXPECT_EQ(texte(m.uebernahme_hinweise), texte(notizen)) << umgekehrt;
        EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise)) << umgekehrt;
        for (const QString &n : m.uebernahme_hinweise)
            EXPECT_LT(n.size(), 1500) << n.toStdString();
    }
}

// A load renamed only in letter case is a change to take over, and the
// load keeps its side, the note naming the name it had.
TEST(MiveUebernahme, ALoadRenamedOnlyInLetterCaseIsAChangeAndKeepsItsSide)
{
    Uebergabe h;
    uebergeben({{'x', 1, "X Schwer", 3.0}, {'x', 2, "x leicht", 1.0}});
    TARV31_DATA m;
    position_setzen(m, {{'x', 1, "x schwer", 3.0, true}, {'x', 2, "x leicht", 1.0}});
    EXPECT_EQ(m.compare_MIVE_DATA() & 4, 4);
    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(4);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m.lasten.size(), 2);
    EXPECT_EQ(m.lasten[0].beidseitig, 0);
    EXPECT_EQ(m.lasten[1].beidseitig, 1);
    EXPECT_EQ(texte(m.uebernahme_hinweise), texte({einseitig_notiz(m.lasten, 0, {1, "x schwer"})}));
    EXPECT_EQ(m.compare_MIVE_DATA() & 4, 0);
}

// Load cases handed back as the position has them are not taken over: the
// design keeps the position's sides, and the notes say those, though two
// load cases entered by hand that cannot be told apart would each act from
// one side if taken anew (as closing the load lock does).
TEST(MiveUebernahme, LoadsNotTakenOverKeepTheirSidesAndTheNotesSayThose)
{
    const QVector<Paarfall> zwei_w = {{'y', 0, "W", 2.0}, {'y', 0, "W", 2.0, true}};
    Uebergabe h;
    uebergeben(zwei_w);
    TARV31_DATA m;
    position_setzen(m, zwei_w);
    EXPECT_EQ(m.compare_MIVE_DATA() & 4, 0);
    EXPECT_EQ(m.lasten[0].beidseitig, 1);
    // The side is the position's own; the twin's number in the design
    // tells the two apart.
    Quelle eigene;
    eigene.lk = true;
    EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte({einseitig_notiz(m.lasten, 1, eigene)}));
    notizen_wie_entworfen(m, "not taken over");

    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(4);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m.lasten.size(), 2);
    const Quelle w = {0, "W", "gleicher Name und gleiche Werte", "den Namen \"W\"", nullptr, true};
    EXPECT_EQ(texte(m.uebernahme_hinweise), texte({einseitig_notiz(m.lasten, 0, w), einseitig_notiz(m.lasten, 1, w)}));
    EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise));
    notizen_wie_entworfen(m, "taken anew");
}

// Random edits of load lists whose identity the test knows (renamed to a
// new name or another's, renumbered to a new number, another's or anew by
// place, new values, dropped, handed over twice, added, reordered), over
// positions whose load
// cases differ in their values, as the loads of a plate do but for wind
// from either side (the rows above). No load case whose predecessor acts
// from one side and shares its name, its number or its values with it
// acts on both edges; one that agrees with its predecessor in its values
// and its name or number, and with no other load case of either list so,
// keeps its side exactly, and its note says it is kept.
TEST(MiveUebernahme, RandomEditsNeverLoseAOneSidedAttackAndKeepEveryClearSide)
{
    const char *const namen[] = {"Wind", "Sog", "Schnee", "Nutz", "Anprall", "Wind links", "Wind rechts", "LF 1",
                                 "LF 2", "LF 3", "Kran", "Bremsen"};
    std::mt19937 zufall(20261216);
    const auto wurf = [&zufall](int n) { return (int)(zufall() % (unsigned)n); };
    int einseitig_gesehen = 0, klar_gesehen = 0, doppelt_gesehen = 0, mehrfach_gesehen = 0;
    for (int versuch = 0; versuch < 400; ++versuch) {
        // The position: distinct names, numbers and values.
        std::vector<Paarfall> position;
        std::vector<int> namenfolge(std::size(namen));
        std::iota(namenfolge.begin(), namenfolge.end(), 0);
        std::shuffle(namenfolge.begin(), namenfolge.end(), zufall);
        const int n = 2 + wurf(4);
        double wert = 1.0;
        for (int i = 0; i < n; ++i) {
            wert += 0.25 * (1 + wurf(3));
            position.push_back({wurf(2) ? 'x' : 'y', wurf(8) == 0 ? 0 : i + 1, namen[namenfolge[i]], wert,
                                wurf(2) == 0});
        }
        // The edits, each load case handed over knowing its predecessor.
        std::vector<std::pair<Paarfall, int>> liste;
        for (int i = 0; i < n; ++i) {
            if (wurf(6) == 0)
                continue;
            Paarfall p = position[i];
            p.einseitig = false;
            if (wurf(3) == 0)
                p.name = wurf(2) ? namen[namenfolge[wurf(n)]] : namen[namenfolge[n + wurf((int)std::size(namen) - n)]];
            if (wurf(3) == 0)
                p.nr = wurf(3) == 0 ? 20 + wurf(5) : position[wurf(n)].nr;
            if (wurf(3) == 0)
                p.w = (wert += 0.25);
            liste.push_back({p, i});
            // Now and then handed over twice, under the same name and
            // number, the second as it is or with new values.
            if (wurf(6) == 0) {
                if (wurf(3))
                    p.w = (wert += 0.25);
                liste.push_back({p, i});
                ++doppelt_gesehen;
            }
        }
        for (int k = wurf(3); k > 0; --k)
            liste.push_back({{wurf(2) ? 'x' : 'y', wurf(2) ? 30 + k : position[wurf(n)].nr, namen[wurf(12)],
                              (wert += 0.25)},
                             -1});
        if (wurf(2))
            std::shuffle(liste.begin(), liste.end(), zufall);
        if (wurf(4) == 0)
            for (size_t k = 0; k < liste.size(); ++k)
                liste[k].first.nr = (int)k + 1;

        Uebergabe h;
        QVector<Paarfall> handed;
        for (const auto &[p, vorher] : liste)
            handed << p;
        uebergeben(handed);
        TARV31_DATA m;
        position_setzen(m, QVector<Paarfall>(position.begin(), position.end()));
        testing::internal::CaptureStderr();
        m.convert_MIVE_DATA(4);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(m.lasten.size(), (int)liste.size());
        const auto name_gleich = [](const char *a, const char *b) { return QString(a) == QString(b); };
        // Whether the caller hands the name or number of load case k over
        // with another load case of its direction.
        const auto mehrfach = [&](size_t k) {
            const Paarfall &p = liste[k].first;
            for (size_t j = 0; j < liste.size(); ++j) {
                const Paarfall &q = liste[j].first;
                if (j != k && q.richtung == p.richtung && (name_gleich(q.name, p.name) || (p.nr != 0 && q.nr == p.nr)))
                    return true;
            }
            return false;
        };
        for (size_t k = 0; k < liste.size(); ++k) {
            const auto &[p, vorher] = liste[k];
            if (vorher < 0)
                continue;
            const Paarfall &v = position[vorher];
            const bool name = name_gleich(p.name, v.name), nr = p.nr != 0 && p.nr == v.nr, werte = p.w == v.w;
            std::string was = "try " + std::to_string(versuch) + ", load case " + std::to_string(k);
            if (v.einseitig && (name || nr || werte)) {
                ++einseitig_gesehen;
                EXPECT_EQ(m.lasten[(int)k].beidseitig, 0) << was;
            }
            // Values are the position's only where a load case kept them.
            if (!werte || !(name || nr))
                continue;
            bool allein = true;
            for (size_t j = 0; j < liste.size(); ++j)
                allein = allein && (j == k || liste[j].first.w != p.w);
            if (!allein)
                continue;
            ++klar_gesehen;
            EXPECT_EQ(m.lasten[(int)k].beidseitig, v.einseitig ? 0 : 1) << was;
            if (v.einseitig && !mehrfach(k)) {
                EXPECT_FALSE(m.uebernahme_hinweise.filter(last_genannt(p.nr, p.name) + " in ")
                                 .filter(QStringLiteral("bleibt erhalten"))
                                 .isEmpty())
                    << was;
            }
        }
        // A load case whose name or number comes more than once is never
        // said to keep its side for certain.
        for (size_t k = 0; k < liste.size(); ++k) {
            const Paarfall &p = liste[k].first;
            if (!mehrfach(k))
                continue;
            ++mehrfach_gesehen;
            for (const QString &notiz : m.uebernahme_hinweise.filter(last_genannt(p.nr, p.name) + " in ")) {
                EXPECT_FALSE(notiz.contains(QStringLiteral("bleibt erhalten"))) << notiz.toStdString();
                EXPECT_TRUE(notiz.contains(QStringLiteral("mehrfach übergibt"))) << notiz.toStdString();
            }
        }
        notizen_wie_entworfen(m, "try " + std::to_string(versuch));
    }
    // The edits reached both kinds often.
    EXPECT_GT(einseitig_gesehen, 100);
    EXPECT_GT(klar_gesehen, 200);
    EXPECT_GT(doppelt_gesehen, 50);
    EXPECT_GT(mehrfach_gesehen, 100);
}

// What taking the walls anew does to the position's walls: a wall handed
// over as it stands (in any order, drawn either way) stays; one whose number
// comes with other values changes; one whose number does not come goes.
TEST(MiveUebernahme, TheWallsATakeOverChangesAndDropsAreTold)
{
    Uebergabe h;
    Uebergabe::wand(0, 0, 12, 0, 1);
    Uebergabe::wand(0, 0, 0, 6, 2);
    Uebergabe::wand(12, 0, 12, 6, 3);
    TARV31_DATA m;
    m.convert_MIVE_DATA(2);
    QVector<Wand> position = {m.waende[2], m.waende[0], m.waende[1]};
    position[1].set_koor(12, 0, 0, 0);
    QVector<int> geaendert, entfallen;
    TARV31_DATA::MIVE_Wandfolgen(position, &geaendert, &entfallen);
    EXPECT_TRUE(geaendert.isEmpty());
    EXPECT_TRUE(entfallen.isEmpty());

    position[0].set_d(0.3);           // wall 3 thicker in the position
    position[2].set_koor(1, 0, 1, 6); // wall 2 moved
    Wand extra = position[1];
    extra.set_num(7);
    position.append(extra);           // a wall the caller does not hand over
    TARV31_DATA::MIVE_Wandfolgen(position, &geaendert, &entfallen);
    EXPECT_EQ(geaendert, QVector<int>({3, 2}));
    EXPECT_EQ(entfallen, QVector<int>({7}));

    // Walls the caller hands over that none of the position's is are new:
    // wall 2 handed over as wall 8. Handed over are the unchanged, changed
    // and new walls; the position's are the unchanged, changed and dropped.
    HDATA.waende[1].set_num(8);
    QVector<int> neu;
    geaendert.clear();
    entfallen.clear();
    TARV31_DATA::MIVE_Wandfolgen(position, &geaendert, &entfallen, &neu);
    EXPECT_EQ(geaendert, QVector<int>({3}));
    EXPECT_EQ(entfallen, QVector<int>({2, 7}));
    EXPECT_EQ(neu, QVector<int>({8}));
}

// A number handed over more often than the position has it brings further
// walls of it, which the take-over keeps; one the position lacks is new as
// often as it comes. Each wall kept is unchanged, changed, new or further;
// each of the position's unchanged, changed or dropped.
TEST(MiveUebernahme, WallsOfANumberHandedOverAgainAreFurtherWalls)
{
    // A wall is its number and its place: a wall across the plate at x.
    struct W {
        int nr;
        double x;
    };
    struct Fall {
        const char *was;
        std::vector<W> mive, position;
        QVector<int> geaendert, entfallen, neu, weitere;
    } const faelle[] = {
        {"twice, once in the position", {{1, 1}, {3, 3}, {3, 5}}, {{1, 1}, {3, 3}}, {}, {}, {}, {3}},
        {"twice, the position's at neither place", {{3, 3}, {3, 5}}, {{3, 4}}, {3}, {}, {}, {3}},
        {"three times, once in the position", {{3, 3}, {3, 5}, {3, 7}}, {{3, 5}}, {}, {}, {}, {3, 3}},
        {"three times, twice in the position", {{3, 3}, {3, 5}, {3, 7}}, {{3, 7}, {3, 3}}, {}, {}, {}, {3}},
        {"twice in both", {{3, 3}, {3, 5}}, {{3, 5}, {3, 3}}, {}, {}, {}, {}},
        {"twice, three times in the position", {{3, 3}, {3, 5}}, {{3, 3}, {3, 5}, {3, 7}}, {}, {3}, {}, {}},
        {"a new number twice", {{1, 1}, {7, 3}, {7, 5}}, {{1, 1}}, {}, {}, {7, 7}, {}},
        {"a new number and one again", {{7, 3}, {3, 4}, {3, 5}}, {{3, 5}}, {}, {}, {7}, {3}},
    };
    for (const Fall &f : faelle) {
        Uebergabe h;
        for (const W &w : f.mive)
            Uebergabe::wand(w.x, 0, w.x, 6, w.nr);
        QVector<Wand> position;
        for (const W &w : f.position)
            position.append(Uebergabe::neue_wand(w.x, 0, w.x, 6, w.nr));
        QVector<int> geaendert, entfallen, neu, weitere;
        TARV31_DATA::MIVE_Wandfolgen(position, &geaendert, &entfallen, &neu, &weitere);
        EXPECT_EQ(geaendert, f.geaendert) << f.was;
        EXPECT_EQ(entfallen, f.entfallen) << f.was;
        EXPECT_EQ(neu, f.neu) << f.was;
        EXPECT_EQ(weitere, f.weitere) << f.was;
        // The take-over keeps every wall handed over, the further ones too.
        TARV31_DATA m;
        m.convert_MIVE_DATA(2);
        ASSERT_EQ(m.waende.size(), (int)f.mive.size()) << f.was;
        const int unveraendert = position.size() - geaendert.size() - entfallen.size();
        EXPECT_EQ(m.waende.size(), unveraendert + geaendert.size() + neu.size() + weitere.size()) << f.was;
    }
}

TEST(MiveUebernahme, LoadsWithoutValueAreLeftOutOrTakenWithoutEccentricityWithAWarning)
{
    Uebergabe h;
    // No extent across the load in x: no line load can be formed.
    Uebergabe::system(0, 2, 12, 2, 0, 0, 12, 6);
    Uebergabe::last(10, 6, 6, 2, 1, "flach");
    TARV31_DATA m;
    m.datei_version = 23;
    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(-1);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m.lasten.size(), 1);
    EXPECT_EQ(m.lasten[0].richtung, 1);
    EXPECT_EQ(m.lasten[0].teil_b, 1);
    EXPECT_NEAR(m.lasten[0].w, 0.5, 1e-12);
    ASSERT_EQ(m.uebernahme_hinweise.size(), 1);
    EXPECT_TRUE(m.uebernahme_hinweise[0].startsWith(QStringLiteral("Last Nr. 1 \"flach\" in x-Richtung:")));
    EXPECT_NE(err.find("nicht übernommen"), std::string::npos) << err;
    // Comparing skips it the same way, and the document says it.
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise));

    // Edge values that add up to 0 over the plate (L = 6, k = 2, plate 0..3):
    // the line load 0, taken without eccentricity.
    Uebergabe::system(0, 0, 12, 6, 0, 0, 12, 3);
    HDATA.lasten.clear();
    Uebergabe::last(6, 0, 6, 5, 2, "kippt");
    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(-1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m.lasten.size(), 1);
    EXPECT_EQ(m.lasten[0].w, 0.0);
    EXPECT_EQ(m.lasten[0].e, 0.0);
    ASSERT_EQ(m.uebernahme_hinweise.size(), 1);
    EXPECT_TRUE(m.uebernahme_hinweise[0].contains(QStringLiteral("ohne Exzentrizität")));
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);
    EXPECT_EQ(texte(m.MIVE_Lasthinweise()), texte(m.uebernahme_hinweise));

    // Values too large for a line load: left out, never infinite.
    HDATA.lasten[0].w_x = 1e308;
    HDATA.lasten[0].y_last = 1e308;
    testing::internal::CaptureStderr();
    m.convert_MIVE_DATA(4);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m.lasten.isEmpty());
}

TEST(MiveUebernahme, AnEmptyHandOverGivesAnEmptyPlate)
{
    Uebergabe h;
    Uebergabe::system(0, 0, 0, 0, 0, 0, 0, 0);
    TARV31_DATA m;
    m.convert_MIVE_DATA(-1);
    EXPECT_EQ(m.Tafel_b, 0.0);
    EXPECT_EQ(m.Tafel_h, 0.0);
    EXPECT_TRUE(m.waende.isEmpty());
    EXPECT_TRUE(m.lasten.isEmpty());
    EXPECT_EQ(m.lock_waende, 1);
    EXPECT_EQ(m.lock_lasten, 1);
}

// The values handed over meet the ranges of the position input file, as the
// take-over would form them: a plate, wall or load case beyond them would be
// designed, and saved into a file that does not read again. The first such
// value is named with its range; the bounds themselves pass.
TEST(MiveUebernahme, ValuesBeyondTheInputFilesRangesAreNamed)
{
    struct Fall {
        const char *was;
        void (*aendern)();
        const char *text;  // empty: every value lies within
    } const faelle[] = {
        {"sound", [] {}, ""},
        {"plate 594 m", [] { Uebergabe::system(0, 0, 594, 6, 0, 0, 594, 6); }, ""},
        {"plate 1000 m", [] { Uebergabe::system(0, 0, 1000, 6, 0, 0, 1000, 6); },
         "Tafel (Tafelbreite [m]): 1000 liegt nicht zwischen 0.2 und 594."},
        {"no plate", [] { Uebergabe::system(0, 0, 0, 0, 0, 0, 0, 0); },
         "Tafel (Tafelbreite [m]): 0 liegt nicht zwischen 0.2 und 594."},
        {"wall material", [] { HDATA.waende[0].set_mat(9); },
         "Wand Nr. 1 (Wandmaterial): 9 liegt nicht zwischen 0 und 4."},
        {"wall thickness", [] { HDATA.waende[0].set_d(12); },
         "Wand Nr. 1 (Wanddicke [m]): 12 liegt nicht zwischen 0 und 10."},
        // Far off the plate: its start moved into the position's coordinates.
        {"wall far off", [] { Uebergabe::system(0, 0, 12, 6, 20000, 0, 20012, 6); },
         "Wand Nr. 1 (Wandanfang [m]): -20000 liegt nicht zwischen -9999.9 und 9999."},
        // An oblique wall is taken over: its values are asked.
        {"oblique wall", [] { Uebergabe::wand(0, 0, 3, 4, 99999); },
         "Wand Nr. 99999 (Wandnummer): 99999 liegt nicht zwischen 0 und 9999."},
        {"load class", [] { HDATA.lasten[0].kled = 99; },
         "Last Nr. 1 \"L\" (Lasteinwirkungsdauer): 99 liegt nicht zwischen 0 und 7."},
        {"load number", [] { HDATA.lasten[0].nr = -1; },
         "Last Nr. -1 \"L\" (Nummer der Last): -1 liegt nicht zwischen 0 und 9999."},
        // 1.2e6 kN in the middle of the 12 m edge: w = W / L = 1e5 kN/m;
        // 119 988 kN gives 9999 kN/m, the bound.
        {"load 1e5 kN/m", [] { HDATA.lasten[0].w_y = 1.2e6; },
         "Last Nr. 1 \"L\" in y-Richtung (Linienlast [kN/m]): 100000 liegt nicht zwischen -9999 und 9999."},
        {"load 9999 kN/m", [] { HDATA.lasten[0].w_y = 119988; }, ""},
        {"10,000 walls", [] { for (int i = 1; i < 10000; ++i) Uebergabe::wand(0, 0, 12, 0, i % 9999 + 1); },
         "10000 Wände, die Position fasst höchstens 9999."},
        // One case of the load in y, two of each load in both directions.
        {"10,000 load cases",
         [] {
             for (int i = 1; i < 5000; ++i)
                 Uebergabe::last(1, 1, 6, 3);
             Uebergabe::last(1, 0, 6, 3);
         },
         "10000 Lastfälle, die Position fasst höchstens 9999."},
    };
    for (const Fall &f : faelle) {
        Uebergabe h;
        Uebergabe::wand(0, 0, 12, 0);
        Uebergabe::last(0, 24, 6, 3);
        f.aendern();
        EXPECT_EQ(TARV31_DATA::MIVE_Bereichsfehler().toStdString(), f.text) << f.was;
    }
}

// What a call takes over within the ranges is saved and read again at the
// next start (a 1,000 m plate was saved and then refused).
TEST(MiveUebernahme, WhatIsTakenOverAtTheBoundsSavesAndReadsAgain)
{
    posdatei::Position pos;
    Uebergabe h;
    Uebergabe::system(0, 0, 594, 99, 0, 0, 594, 99);
    Uebergabe::wand(0, 0, 594, 0, 9999);
    Uebergabe::wand(0, 0, 0, 99, 0);
    // 9999 kN/m over the 594 m edge, in the middle.
    Uebergabe::last(0, 9999.0 * 594, 297, 50, 9999);
    ASSERT_TRUE(TARV31_DATA::MIVE_Bereichsfehler().isEmpty()) << TARV31_DATA::MIVE_Bereichsfehler().toStdString();
    TARV31_DATA a;
    a.convert_MIVE_DATA(-1);
    ASSERT_EQ(a.write_data(), 0) << a.schreib_grund.toStdString();
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_EQ(b.Tafel_b, 594.0);
    ASSERT_EQ(b.waende.size(), 2);
    EXPECT_EQ(b.waende[0].num, 9999);
    ASSERT_EQ(b.lasten.size(), 1);
    EXPECT_EQ(b.lasten[0].w, 9999.0);
    EXPECT_EQ(b.lasten[0].nr, 9999);
}

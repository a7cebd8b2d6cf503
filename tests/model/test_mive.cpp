// Take-over of the data handed over by the wall and load program: the load
// resultants as trapezoidal line loads, the parts that differ, a new position
// taking everything and a stored one only what differs, the loads whose
// formula has no value, and values beyond the input file's ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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
    alt.convert_MIVE_DATA(4);
    ASSERT_EQ(alt.lasten.size(), 2);
    EXPECT_EQ(alt.lasten[0].beidseitig, 0);
    EXPECT_EQ(alt.lasten[1].beidseitig, 1);
    EXPECT_EQ(alt.compare_MIVE_DATA(), 0);
    // Nothing asked for, nothing taken.
    alt.Tafel_b = 3;
    alt.convert_MIVE_DATA(0);
    EXPECT_EQ(alt.Tafel_b, 3.0);
}

// The attack side is the user's and not handed over: a load case taken over
// keeps the side of the position's load case it replaces. Each row: the
// position's load cases (as handed over, then changed by the row), the one
// at index einseitig acting from one side; the sides the take-over gives.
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
        {"number only", 1, [](QVector<H_LAST> &l) { l[1].nr = 0; }, {1, 0, 1}},
        {"name only", 2, [](QVector<H_LAST> &l) { l[2].name = QStringLiteral("Schiefstellung"); }, {1, 1, 0}},
        {"value", 1, [](QVector<H_LAST> &l) { l[1].w = 2.5; }, {1, 0, 1}},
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
        // the one-sided second stays the second, at its own place, and is
        // not drawn to the first.
        {"own place first", 1, [](QVector<H_LAST> &l) { l[0].w = 7; }, {1, 0, 1}},
    };
    for (const auto &f : faelle) {
        TARV31_DATA m;
        m.lasten = uebergeben.lasten;
        m.lasten[f.einseitig].beidseitig = 0;
        f.aendern(m.lasten);
        m.convert_MIVE_DATA(4);
        ASSERT_EQ(m.lasten.size(), 3) << f.was;
        QVector<int> seiten;
        for (const H_LAST &l : m.lasten)
            seiten << l.beidseitig;
        EXPECT_EQ(seiten, f.beidseitig) << f.was;
        const int behalten = f.beidseitig.indexOf(0);
        EXPECT_EQ(m.uebernahme_hinweise.size(), behalten >= 0 ? 1 : 0) << f.was;
        if (behalten >= 0 && !m.uebernahme_hinweise.isEmpty()) {
            EXPECT_TRUE(m.uebernahme_hinweise[0].startsWith(QStringLiteral("Last Nr. %1 ").arg(m.lasten[behalten].nr)))
                << f.was;
            EXPECT_TRUE(m.uebernahme_hinweise[0].contains(QStringLiteral("von einer Seite"))) << f.was;
        }
    }
}

// A load case in a row of the pairing table: its direction, number, name
// and line load [kN/m], and (in the position) whether it acts from one
// side. Handed over it comes from a resultant at the plate's centre, so
// its eccentricity is 0 and its class 3, as the position's are.
struct Paarfall {
    char richtung;
    int nr;
    const char *name;
    double w;
    bool einseitig = false;
};

// The pairing that gives a load case taken over the attack side of the
// position's load case it replaces, stage by stage: each row leaves one
// load case of the position acting from one side (or two) and tells which
// load cases handed over keep that side. A row of a stage puts the load
// case of the next stage at the own place and that of its own elsewhere, so
// it fails when its stage is taken away or changes places with a neighbour.
// The take-over, its note and the import question must name the same ones,
// and the note names the position's load case where its number or name is
// another.
TEST(MiveUebernahme, EveryStageOfTheAttackSidesPairingHasItsRow)
{
    // The load case handed over in the rows of the stages, and the
    // position's load cases that agree with it in what each stage asks for.
    const Paarfall wind{'y', 1, "Wind", 5.0};
    const Paarfall gleich{'y', 1, "Wind", 5.0}, umnummeriert{'y', 2, "Wind", 5.0},
        umbenannt{'y', 1, "Sturm", 5.0}, neue_werte{'y', 1, "Wind", 3.0}, name{'y', 2, "Wind", 3.0},
        nummer{'y', 1, "Sturm", 3.0}, werte{'y', 2, "Sturm", 5.0}, nichts{'y', 2, "Sturm", 3.0};
    auto einseitig_in = [](Paarfall p) {
        p.einseitig = true;
        return p;
    };
    // The position of the cases: the heavy load from one side.
    const QVector<Paarfall> schwer_leicht = {{'x', 1, "x schwer", 3.0, true}, {'x', 2, "x leicht", 1.0}};
    const struct {
        const char *was;
        QVector<Paarfall> uebergeben, position;
        QVector<int> einseitig; // indices of the load cases handed over
    } faelle[] = {
        // Each stage before the next.
        {"1 equal in every value", {wind}, {umnummeriert, einseitig_in(gleich)}, {0}},
        {"2 same name and values (renumbered)", {wind}, {umbenannt, einseitig_in(umnummeriert)}, {0}},
        {"3 same number and values (renamed)", {wind}, {neue_werte, einseitig_in(umbenannt)}, {0}},
        {"4 same name and number (new values)", {wind}, {name, einseitig_in(neue_werte)}, {0}},
        {"5 same name only", {wind}, {nummer, einseitig_in(name)}, {0}},
        {"6 same number only", {wind}, {werte, einseitig_in(nummer)}, {0}},
        {"7 same values only", {wind}, {nichts, einseitig_in(werte)}, {0}},
        {"8 the load case at its own place", {wind}, {einseitig_in(nichts)}, {0}},
        // At their own places the directions differ: no load case of the
        // position is drawn from another place for the last stage.
        {"the last stage only at its own place",
         {{'x', 1, "Schief", 1.0}, {'y', 2, "Wind", 1.0}},
         {{'y', 8, "Sturm", 3.0, true}, {'x', 9, "Neigung", 3.0}},
         {}},
        // Number, name and values as they were, but in x now: no stage pairs
        // across directions, so it acts on both edges.
        {"direction changed: no counterpart", {{'x', 1, "Wind", 1.0}}, {{'y', 1, "Wind", 1.0, true}}, {}},
        // The first handed over takes the position's one-sided load case
        // (equal, from elsewhere); the second, of the same number and name,
        // would take it again at its own place.
        {"each taken once (at its own place)",
         {{'y', 1, "Wind", 5.0}, {'y', 1, "Wind", 7.0}},
         {{'y', 3, "Sturm", 1.0}, {'y', 1, "Wind", 5.0, true}},
         {0}},
        // The second takes its equal at its own place; the first would take
        // it again from elsewhere.
        {"each taken once (elsewhere)",
         {{'y', 1, "Wind", 5.0}, {'y', 1, "Wind", 5.0}},
         {{'y', 2, "Sturm", 3.0}, {'y', 1, "Wind", 5.0, true}},
         {1}},
        // Two equal load cases; the position's first has other values: the
        // one-sided second stays with the second, not drawn to the first.
        {"own place first",
         {{'y', 1, "Wind", 1.0}, {'y', 1, "Wind", 1.0}},
         {{'y', 1, "Wind", 7.0}, {'y', 1, "Wind", 1.0, true}},
         {1}},
        // The same number and name twice with their values exchanged in the
        // position: each finds its equal elsewhere before the same number
        // and name at its own place.
        {"equal in every value, elsewhere (reordered)",
         {{'y', 1, "Wind", 5.0}, {'y', 1, "Wind", 6.0}},
         {{'y', 1, "Wind", 6.0, true}, {'y', 1, "Wind", 5.0}},
         {1}},
        // What went wrong while the number came before the name and values.
        {"both handed over with their numbers swapped",
         {{'x', 2, "x schwer", 3.0}, {'x', 1, "x leicht", 1.0}},
         schwer_leicht,
         {0}},
        {"numbers swapped, the heavy load with a new value",
         {{'x', 2, "x schwer", 3.5}, {'x', 1, "x leicht", 1.0}},
         schwer_leicht,
         {0}},
        // Names whose bytes are no UTF-8 read as "?": the values decide, in
        // any order.
        {"renamed and renumbered, in another order",
         {{'x', 4, "\xFC", 1.0}, {'x', 3, "\xE4", 3.0}},
         schwer_leicht,
         {1}},
        {"renumbered, and a new load case with its number",
         {{'x', 5, "x schwer", 3.0}, {'x', 2, "x leicht", 1.0}, {'x', 1, "x neu", 2.0}},
         schwer_leicht,
         {0}},
        {"dropped, and the other renumbered to its number", {{'x', 1, "x leicht", 1.0}}, schwer_leicht, {}},
        // Wind, number 1 in the position, comes as number 2, and a new load
        // case takes number 1: the wind keeps its side, the new one acts on
        // both edges.
        {"a new load case with the number of one that comes renumbered",
         {{'y', 1, "Schief", 2.0}, {'y', 2, "Wind", 1.0}},
         {{'y', 1, "Wind", 1.0, true}},
         {1}},
        // Wind from either side, equal in its values, comes renamed and
        // renumbered: each keeps the side of the one at its place.
        {"equal values, the first from one side",
         {{'y', 3, "Wind West", 2.0}, {'y', 4, "Wind Ost", 2.0}},
         {{'y', 1, "Wind links", 2.0, true}, {'y', 2, "Wind rechts", 2.0}},
         {0}},
        {"equal values, the second from one side",
         {{'y', 3, "Wind West", 2.0}, {'y', 4, "Wind Ost", 2.0}},
         {{'y', 1, "Wind links", 2.0}, {'y', 2, "Wind rechts", 2.0, true}},
         {1}},
    };
    for (const auto &f : faelle) {
        Uebergabe h;
        for (const Paarfall &p : f.uebergeben) {
            // Over the plate of 12 m x 6 m: w = W / 6 in x, W / 12 in y.
            if (p.richtung == 'x')
                Uebergabe::last(p.w * 6, 0, 6, 3, p.nr, p.name);
            else
                Uebergabe::last(0, p.w * 12, 6, 3, p.nr, p.name);
        }
        TARV31_DATA m;
        m.datei_version = 23;
        const Paarfall *quelle = nullptr; // the position's load case from one side, when one
        for (const Paarfall &p : f.position) {
            H_LAST l;
            l.richtung = p.richtung == 'x' ? 0 : 1;
            l.nr = p.nr;
            l.name = QString::fromUtf8(p.name);
            l.w = p.w;
            l.kled = 3;
            l.beidseitig = p.einseitig ? 0 : 1;
            m.lasten.append(l);
            if (p.einseitig)
                quelle = &p;
        }
        const QString frage = m.MIVE_Lastangriff();
        testing::internal::CaptureStderr();
        m.convert_MIVE_DATA(4);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(m.lasten.size(), f.uebergeben.size()) << f.was;
        QVector<int> einseitig;
        QStringList genannt;
        for (int k = 0; k < m.lasten.size(); ++k)
            if (!m.lasten[k].beidseitig) {
                einseitig << k;
                genannt << QStringLiteral("Last Nr. %1 \"%2\" in %3-Richtung")
                               .arg(m.lasten[k].nr)
                               .arg(m.lasten[k].name)
                               .arg(m.lasten[k].richtung == 0 ? 'x' : 'y');
            }
        EXPECT_EQ(einseitig, f.einseitig) << f.was;
        // The note of the take-over, the one the document prints later and
        // the import question name the same load cases.
        QStringList notiert;
        for (const QString &t : m.uebernahme_hinweise)
            notiert << t.section(QLatin1Char(':'), 0, 0);
        EXPECT_EQ(notiert, genannt) << f.was;
        EXPECT_EQ(m.MIVE_Lasthinweise(), m.uebernahme_hinweise) << f.was;
        const QString bleiben = QStringLiteral(" Von einer Seite bleiben: ");
        EXPECT_EQ(frage.contains(bleiben) ? frage.section(bleiben, 1).chopped(1).split(QStringLiteral(", "))
                                          : QStringList(),
                  genannt)
            << f.was;
        // Where the side comes from a load case of another number or name,
        // the note names it.
        if (quelle && einseitig.size() == 1 && m.uebernahme_hinweise.size() == 1) {
            const Paarfall &q = *quelle;
            const H_LAST &l = m.lasten[einseitig[0]];
            const bool selbst = q.nr == l.nr && QString::fromUtf8(q.name) == l.name;
            EXPECT_EQ(m.uebernahme_hinweise[0],
                      genannt[0] + QStringLiteral(": der Lastangriff von einer Seite ") +
                          (selbst ? QStringLiteral("aus der Position")
                                  : QStringLiteral("der Last Nr. %1 \"%2\" der Position").arg(q.nr).arg(q.name)) +
                          QStringLiteral(" bleibt erhalten (MIVE übergibt die Seite des Lastangriffs nicht)."))
                << f.was;
        }
    }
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
    // Comparing skips it the same way.
    EXPECT_EQ(m.compare_MIVE_DATA(), 0);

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

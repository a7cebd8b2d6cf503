// Elastic constants: solid timber and glulam from the grade tables under both
// rule sets, panels and products by stress case and thickness, as printed in
// the material tables (N/mm²; the lookups answer in kN/m²).
#include "materials/holzelastic.h"
#include "annex/nad_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Every lookup presets its outputs to this value, so a test can tell an output the function never
// wrote from one it did write, even when the written value is 0, as for the code 9 E05.
const double NIX = -1; // marks an output that must stay untouched

// Holds one lookup's return value and its four outputs. The outputs arrive in kN/m², so the tests
// multiply the N/mm² table values by 1000 before comparing.
struct Out {
    int r;
    double E, G, E05, G05;
};

// Presets all four outputs to NIX, then passes their addresses. Whatever the function skips for
// this code, grade, stress case and thickness t stays NIX.
Out lookup(int code, int grade, int fall, double t)
{
    Out o{0, NIX, NIX, NIX, NIX};
    o.r = Give_Holz_ElasticValues(code, grade, fall, t, &o.E, &o.G, &o.E05, &o.G05);
    return o;
}

// Sets NAD_EC5_PARAMS for the life of the object.
struct Ec5Block {
    EC5_PARAMS block;
    // Member initialisers run before the constructor body, so this captures the pointer in force
    // before the object changes it, null or not. The destructor puts exactly that pointer back.
    EC5_PARAMS *old = NAD_EC5_PARAMS;
    explicit Ec5Block(bool on)
    {
        // The block is filled with defaults either way; with on false it is filled but never
        // installed.
        Set_Default_NAD_EC5_Params(&block);
        // A null pointer selects the other rule set. With it, hardwood grade 0 gives E 10000 and
        // grade 6 is refused; with this block installed, grade 6 gives 17000.
        NAD_EC5_PARAMS = on ? &block : nullptr;
    }
    ~Ec5Block() { NAD_EC5_PARAMS = old; }
};
} // namespace

// Each grade row must give the same four values in all five stress cases at 12 mm, so for these
// codes neither stress case nor thickness enters. The expected fifth percentiles work out as
// fractions of the means, e.g. C24 11000 x 2/3 = 7333.33 and GL20h 8400 x 5/6 = 7000.
TEST(HolzElastic, SolidTimberAndGlulamFromTheGradeRows)
{
    struct Case {
        int code, grade;
        double E, G, E05, G05;
    } const cases[] = {
        {0, 5, 11000, 690, 7333.333333, 460},            // C24
        {13, 5, 11000, 690, 7333.333333, 460},           // read as softwood
        {0, 0, 7000, 440, 4666.666667, 293.333333},      // C14
        {0, 11, 16000, 1000, 10666.666667, 666.666667},  // C50
        {1, 0, 9500, 590, 7916.666667, 393.333333},      // D18 (EC table)
        {2, 0, 8400, 650, 7000, 541.666667},             // GL20h
        {2, 13, 13500, 650, 11250, 541.666667},          // GL32c
        {3, 0, 11600, 720, 9666.666667, 600},            // GL24h (BS11)
        {17, 1, 16800, 760, 14000, 506.666667},          // GL75 hochkant
    };
    Ec5Block ec5(true);
    for (const Case &c : cases) {
        for (int fall : {0, 2, 5, 6, 10}) {
            Out o = lookup(c.code, c.grade, fall, 12.0);
            SCOPED_TRACE(::testing::Message() << c.code << "/" << c.grade << " case " << fall);
            EXPECT_EQ(o.r, 1);
            // E05 and G05 get a looser tolerance because the table holds them rounded to six
            // decimals. After the factor 1000, that rounding can reach 5e-4.
            EXPECT_NEAR(o.E, c.E * 1000, 1e-6);
            EXPECT_NEAR(o.G, c.G * 1000, 1e-6);
            EXPECT_NEAR(o.E05, c.E05 * 1000, 1e-3);
            EXPECT_NEAR(o.G05, c.G05 * 1000, 1e-3);
        }
    }
    // Give_Holz_ElasticValues90 writes one modulus for a code and grade; C24 gives 370 N/mm², that
    // is 370000 kN/m².
    double E90 = NIX;
    EXPECT_EQ(Give_Holz_ElasticValues90(0, 5, &E90), 1);
    EXPECT_DOUBLE_EQ(E90, 370000);
    EXPECT_EQ(Give_Holz_ElasticValues90(1, 7, &E90), 1); // D70
    EXPECT_DOUBLE_EQ(E90, 1330000);
    EXPECT_EQ(Give_Holz_ElasticValues90(17, 0, &E90), 1);
    EXPECT_DOUBLE_EQ(E90, 470000);
    // A null output is accepted, and the call still returns 1.
    EXPECT_EQ(Give_Holz_ElasticValues90(2, 3, nullptr), 1);
}

TEST(HolzElastic, HardwoodGradesFollowTheRuleSet)
{
    {
        Ec5Block ec5(false); // DIN 1052: six hardwood grades, D30 first
        Out o = lookup(1, 0, 0, 0);
        EXPECT_EQ(o.r, 1);
        EXPECT_DOUBLE_EQ(o.E, 10000e3);
        EXPECT_DOUBLE_EQ(o.G, 600e3);
        // Under this rule set the hardwood table stops at grade 5. Grade 6 therefore returns 0
        // here and, below, leaves E90 at NIX.
        EXPECT_EQ(lookup(1, 6, 0, 0).r, 0);
        double E90 = NIX;
        EXPECT_EQ(Give_Holz_ElasticValues90(1, 6, &E90), 0);
        EXPECT_EQ(E90, NIX);
        EXPECT_EQ(Give_Holz_ElasticValues90(1, 5, &E90), 1);
        EXPECT_DOUBLE_EQ(E90, 1330e3);
    }
    // This is declared after the inner block's scope has ended, so NAD_EC5_PARAMS was already
    // restored before this one installs its own.
    Ec5Block ec5(true);
    Out o = lookup(1, 6, 0, 0); // D60
    EXPECT_EQ(o.r, 1);
    EXPECT_DOUBLE_EQ(o.E, 17000e3);
}

TEST(HolzElastic, PanelsAndProductsByStressCase)
{
    // Rows hold code, grade, stress case, thickness in mm and the expected E, G and E05 in N/mm².
    // For code 18 grade 2 the thickness picks the row: 20 and 24.1 mm give E 11800, and 26.9 to
    // 66.1 mm give 12800. At 25 and 66.2 mm nothing is written.
    struct Case {
        int code, grade, fall;
        double t;
        double E, G, E05; // NIX: nothing written
    } const cases[] = {
        {4, 0, 0, 15, 4930, 50, 4190.5},
        {4, 1, 1, 15, 1980, 50, 1683},
        {4, 1, 2, 15, 3800, 1080, 3230},
        {4, 0, 5, 15, 3800, 1080, 3230},
        {4, 0, 3, 15, 3000, 1080, 2550},
        {4, 2, 0, 15, 6780, 60, 5763},
        {4, 2, 1, 15, 2680, 60, 2278},
        {4, 2, 5, 15, 4300, 1090, 3655},
        {4, 2, 3, 15, 3200, 1090, 2720},
        {4, 2, 4, 15, NIX, NIX, NIX},
        {5, 0, 0, 12.5, 2800, 700, 2520},
        {5, 2, 1, 12.5, 2200, 700, 1980},
        {5, 1, 2, 12.5, 1200, 700, 1080},
        {5, 1, 3, 12.5, 1000, 700, 900},
        {5, 1, 5, 12.5, 1000, 700, 900},
        {6, 0, 0, 20, 4000, 35, 3200},
        {6, 0, 1, 20, 2000, 25, 1600},
        {6, 0, 5, 20, 4000, 350, 3200},
        {6, 1, 0, 20, 3000, 35, 2400},
        {6, 1, 1, 20, 2500, 25, 2000},
        {6, 2, 0, 20, 5500, 25, 4400},
        {6, 2, 2, 20, 4500, 500, 3600},
        {6, 2, 3, 20, 2500, 500, 2000},
        {6, 3, 0, 20, 6000, 150, 4800},
        {6, 3, 3, 20, 4700, 600, 3760},
        {6, 4, 1, 20, 2500, 200, 2000},
        {6, 4, 5, 20, 5500, 600, 4400},
        {6, 4, 3, 20, 3650, 700, 2920},
        {6, 5, 0, 20, 9000, 200, 7200},
        {6, 5, 1, 20, 1000, 200, 800},
        {6, 5, 2, 20, 5500, 700, 4400},
        {6, 5, 3, 20, 3700, 700, 2960},
        {6, 5, 6, 20, NIX, NIX, NIX},
        {9, 0, 4, 10, 3800, 1600, 0},
        {9, 4, 5, 25, 3800, 1600, 0},
        {9, 2, 0, 15, NIX, NIX, NIX},
        {10, 0, 2, 33, 13800, 500, 11600},
        {10, 0, 4, 33, 13800, 500, 11600},
        {10, 0, 5, 33, 13800, 500, 11600},
        {10, 0, 3, 33, 300, 500, 11600},
        {10, 0, 0, 33, NIX, NIX, NIX},
        {11, 0, 5, 22, 10000, 500, 8500},
        {11, 0, 3, 22, 1000, 500, 8500},
        {11, 1, 4, 40, 10500, 500, 8500},
        {11, 1, 3, 40, 2500, 500, 8500},
        {18, 0, 2, 40, 16800, 760, 14900},
        {18, 1, 5, 60, 16800, 760, 14900},
        {18, 1, 3, 60, 470, 760, 14900},
        {18, 0, 4, 40, 16800, 850, 14900},
        {18, 2, 5, 24.1, 11800, 820, 10900},
        {18, 2, 3, 20, 3500, 820, 10900},
        {18, 2, 4, 20, 11800, 430, 10900},
        {18, 2, 2, 26.9, 12800, 820, 11800},
        {18, 2, 3, 66.1, 2000, 820, 11800},
        {18, 2, 4, 40, 12800, 430, 11800},
        {18, 2, 5, 25, NIX, NIX, NIX},
        {18, 2, 5, 66.2, NIX, NIX, NIX},
        {19, 0, 2, 45, 14000, 600, 12000},
        {19, 0, 6, 45, 14000, 600, 12000},
        {-11, 0, 5, 45, 14000, 600, 12000},
        {19, 0, 3, 45, 430, 600, 12000},
        {-11, 0, 4, 45, 14000, 560, 12000},
        {19, 1, 5, 45, 10000, 600, 9000},
        {-11, 1, 3, 45, 3500, 60, 9000},
        {19, 1, 4, 45, 10000, 150, 9000},
        {-11, 2, 6, 45, 10600, 600, 9000},
        {19, 2, 3, 45, 3000, 600, 9000},
        {19, 2, 4, 45, 10600, 150, 9000},
        {19, 2, 0, 45, NIX, NIX, NIX},
    };
    // Every panel row must give the same result whether the block is installed or null.
    for (bool ec5on : {false, true}) {
        Ec5Block ec5(ec5on);
        for (const Case &c : cases) {
            SCOPED_TRACE(::testing::Message() << c.code << "/" << c.grade << " case " << c.fall
                                              << " t " << c.t << (ec5on ? " EC5" : " DIN"));
            Out o = lookup(c.code, c.grade, c.fall, c.t);
            EXPECT_EQ(o.r, 1);
            // A NIX row is still a handled combination: r must be 1 although no output is written.
            EXPECT_DOUBLE_EQ(o.E, c.E == NIX ? NIX : c.E * 1000);
            EXPECT_DOUBLE_EQ(o.G, c.G == NIX ? NIX : c.G * 1000);
            EXPECT_DOUBLE_EQ(o.E05, c.E05 == NIX ? NIX : c.E05 * 1000);
            EXPECT_EQ(o.G05, NIX); // panels never give G_05
        }
    }
}

// There is one thickness per band. 13 and 13.01 mm land in different bands, as do 25 and 25.5 mm,
// so a band's upper limit belongs to that band. Stress case 4 reads the plate columns and case 5
// the in-plane ones; in both, E05 is expected as 0.8 x E.
TEST(HolzElastic, ParticleBoardByThicknessBand)
{
    // plate E, plate G, in-plane E, in-plane G per band of grade P4 .. P7
    const double t[6] = {13, 13.01, 25, 25.5, 40, 50};
    const double plateE[4][6] = {{3200, 2900, 2700, 2400, 2100, 1800},
                                 {3500, 3300, 3000, 2600, 2400, 2100},
                                 {4400, 4100, 3500, 3300, 3100, 2800},
                                 {4600, 4200, 4000, 3900, 3500, 3200}};
    // Plate G depends only on the band, not on the grade.
    const double plateG[6] = {200, 200, 200, 100, 100, 100};
    const double inE[4][6] = {{1800, 1700, 1600, 1400, 1200, 1100},
                              {2000, 1900, 1800, 1500, 1400, 1300},
                              {2500, 2400, 2100, 1900, 1800, 1700},
                              {2600, 2500, 2400, 2300, 2100, 2000}};
    const double inG[4][6] = {{860, 830, 770, 680, 600, 550},
                              {960, 930, 860, 750, 690, 660},
                              {1200, 1150, 1050, 950, 900, 880},
                              {1250, 1200, 1150, 1100, 1050, 1000}};
    for (int g = 0; g < 4; g++)
        for (int b = 0; b < 6; b++) {
            SCOPED_TRACE(::testing::Message() << "P" << g + 4 << " t " << t[b]);
            Out p = lookup(7, g, 4, t[b]);
            EXPECT_DOUBLE_EQ(p.E, plateE[g][b] * 1000);
            EXPECT_DOUBLE_EQ(p.G, plateG[b] * 1000);
            EXPECT_DOUBLE_EQ(p.E05, 0.8 * plateE[g][b] * 1000);
            Out s = lookup(7, g, 5, t[b]);
            EXPECT_DOUBLE_EQ(s.E, inE[g][b] * 1000);
            EXPECT_DOUBLE_EQ(s.G, inG[g][b] * 1000);
            EXPECT_DOUBLE_EQ(s.E05, 0.8 * inE[g][b] * 1000);
        }
    // Outside the bands and in the other stress cases: handled, nothing written.
    for (Out o : {lookup(7, 0, 4, 6.0), lookup(7, 0, 5, 50.1), lookup(7, 0, 0, 20), lookup(7, 3, 2, 20)}) {
        EXPECT_EQ(o.r, 1);
        EXPECT_EQ(o.E, NIX);
        EXPECT_EQ(o.G, NIX);
        EXPECT_EQ(o.E05, NIX);
    }
    // Index 4 lies past the grades P4 to P7, so the call is refused.
    EXPECT_EQ(lookup(7, 4, 4, 20).r, 0);
}

// Grade 0 expects E 4800 at 3.6 and 5.5 mm but 4600 at 3.5 and 6.0 mm. Grade 1 drops from 3100 to
// 2900 between 10 and 10.5 mm. The stress case changes G, not E.
TEST(HolzElastic, FibreBoardByGradeAndThickness)
{
    struct Case {
        int grade, fall;
        double t, E, G;
    } const cases[] = {
        {0, 4, 5.5, 4800, 200},  {0, 5, 3.6, 4800, 2000}, {0, 4, 3.5, 4600, 200},
        {0, 5, 6.0, 4600, 1900}, {1, 4, 10, 3100, 100},   {1, 5, 10, 3100, 1300},
        {1, 4, 10.5, 2900, 100}, {1, 5, 19, 2900, 1200},
    };
    for (const Case &c : cases) {
        Out o = lookup(8, c.grade, c.fall, c.t);
        EXPECT_EQ(o.r, 1);
        EXPECT_DOUBLE_EQ(o.E, c.E * 1000) << c.grade << " " << c.t;
        EXPECT_DOUBLE_EQ(o.G, c.G * 1000) << c.grade << " " << c.t;
        EXPECT_DOUBLE_EQ(o.E05, 0.8 * c.E * 1000);
    }
    // Stress case 0 is handled but writes nothing for this board.
    EXPECT_EQ(lookup(8, 0, 0, 5).E, NIX);
    EXPECT_EQ(lookup(8, 2, 4, 5).r, 0);
}

TEST(HolzElastic, CodesAndGradesNotHandled)
{
    Ec5Block ec5(true);
    // Some entries are codes with no elastic values at all. The others pair handled codes with -1
    // or with a grade past those used elsewhere in these tests, mostly the next one up.
    const std::vector<std::pair<int, int>> none = {
        {-13, 0}, {-12, 0}, {-10, 0}, {12, 0}, {14, 0}, {15, 0}, {16, 0}, {-999, 0}, {20, 0},
        {0, 12}, {0, -1}, {2, 14}, {3, 8}, {17, 2}, {4, 3}, {5, 3}, {6, 6}, {9, 5},
        {10, 1}, {11, 2}, {18, 3}, {19, 3}, {-11, -1},
    };
    for (const auto &n : none) {
        // A refused call writes none of the four outputs.
        Out o = lookup(n.first, n.second, 5, 20);
        EXPECT_EQ(o.r, 0) << n.first << "/" << n.second;
        EXPECT_EQ(o.E, NIX);
        EXPECT_EQ(o.G, NIX);
        EXPECT_EQ(o.E05, NIX);
        EXPECT_EQ(o.G05, NIX);
    }
    double E90 = NIX;
    // None of these codes gives a perpendicular modulus. Each call returns 0, and E90 stays NIX
    // across all of them.
    for (int code : {4, 6, 10, 18, 19, -11, -13, 14})
        EXPECT_EQ(Give_Holz_ElasticValues90(code, 0, &E90), 0) << code;
    EXPECT_EQ(E90, NIX);
    // Null outputs are skipped.
    EXPECT_EQ(Give_Holz_ElasticValues(0, 5, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
    // A panel code is covered too: with every output null it still returns 1.
    EXPECT_EQ(Give_Holz_ElasticValues(6, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
}

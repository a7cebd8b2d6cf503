// Densities, k_mod, k_def, charring rates and sheathing thicknesses under the three rule sets.
#include <gtest/gtest.h>
#include <cstring>
#include "materials/holzkennwerte.h"
#include "regelwerk.h"

using namespace testregel;

namespace {

// A sentinel no real result takes: if a helper still returns it, the function did not write its
// output.
const double UNBERUEHRT = -123.0;

// (result, value) of Give_Holz_rho_k; the value stays UNBERUEHRT when not written.
std::pair<int, double> rho(int typ, int guete, double t = 0.0, const MATFREI_DATA *frei = nullptr)
{
    double v = UNBERUEHRT;
    // A return of 1 means the value was written; 0 means the code/grade pair was rejected.
    int r = Give_Holz_rho_k(typ, guete, t, &v, frei);
    return {r, v};
}

// Same pattern as rho, for service class nkl and load-duration class kled.
std::pair<int, double> kmod(int typ, int guete, int nkl, int kled, const MATFREI_DATA *frei = nullptr)
{
    double v = UNBERUEHRT;
    int r = Give_Holz_k_mod(typ, guete, nkl, kled, &v, frei);
    return {r, v};
}

// Every call made in this file returns 1, even for codes with no k_def. Those write 0.0 instead of
// failing, so only the value is passed back.
double kdef(int typ, int guete, int nkl)
{
    double v = UNBERUEHRT;
    EXPECT_EQ(Give_Holz_k_def(typ, guete, nkl, &v), 1);
    return v;
}

// A zeroed record with rho_k 612.5 and a 3x5 k_mod table. Rows are service classes 1..3 and
// columns are load-duration classes 0..4. Each cell is 0.1*nkl + 0.01*kled, so a result names its
// cell; for example, 0.21 is nkl 2, class 1.
MATFREI_DATA freiesMaterial()
{
    MATFREI_DATA m;
    // Zeroing first leaves every field not set below at zero.
    std::memset(&m, 0, sizeof m);
    m.rho_k = 612.5;
    const double kmod[3][5] = {{0.10, 0.11, 0.12, 0.13, 0.14},
                               {0.20, 0.21, 0.22, 0.23, 0.24},
                               {0.30, 0.31, 0.32, 0.33, 0.34}};
    // This copies 15 doubles row by row, so it relies on m.kmod being laid out as at least 3 rows
    // of 5.
    std::memcpy(m.kmod, kmod, sizeof kmod);
    return m;
}

} // namespace

// Softwood and hardwood densities follow the rule set's grade table; glulam and Baubuche give the
// same value under every rule set.
TEST(HolzRhoK, TimberFromTheTableOfTheRuleSet)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        const bool ec = r != DIN;
        SCOPED_TRACE(name(r));
        EXPECT_EQ(rho(0, 5), std::make_pair(1, 350.0));             // C24 in both tables
        EXPECT_EQ(rho(0, 6), std::make_pair(1, ec ? 360.0 : 370.0)); // C27 differs
        EXPECT_EQ(rho(1, 0), std::make_pair(1, ec ? 475.0 : 530.0)); // D18 / D30
        // Hardwood grade 6 (D60) exists only in the EN table. Under DIN the call fails and leaves
        // the output unwritten.
        EXPECT_EQ(rho(1, 6), ec ? std::make_pair(1, 700.0) : std::make_pair(0, UNBERUEHRT));
        EXPECT_EQ(rho(1, -1), std::make_pair(0, UNBERUEHRT));
        EXPECT_EQ(rho(2, 13), std::make_pair(1, 400.0));
        EXPECT_EQ(rho(3, 6), std::make_pair(1, 450.0));
        EXPECT_EQ(rho(17, 1), std::make_pair(1, 730.0));
        EXPECT_EQ(rho(0, 12), std::make_pair(0, UNBERUEHRT));
        // Code 13 has no density at all, so it is rejected even with grade 0.
        EXPECT_EQ(rho(13, 0), std::make_pair(0, UNBERUEHRT));
    }
}

// Panel and product densities depend on grade and thickness t, and are identical under all three
// rule sets.
TEST(HolzRhoK, PanelsAndProducts)
{
    // Note the difference between a return of 1 with density 0 (particle board outside 6 < t <=
    // 50) and a return of 0 (grade not in the list), which leaves the value untouched. The Steico
    // codes 19, -11, -12 and -13 give 480 whatever grade they get.
    struct { int typ, guete; double t; int r; double rho; } faelle[] = {
        {4, 0, 15, 1, 550}, {4, 2, 15, 1, 550}, {4, 3, 15, 0, UNBERUEHRT},
        {5, 0, 12.5, 1, 680}, {5, 1, 12.5, 1, 800}, {5, 2, 12.5, 1, 800}, {5, 3, 12.5, 0, UNBERUEHRT},
        {6, 0, 20, 1, 350}, {6, 1, 20, 1, 350}, {6, 2, 20, 1, 400}, {6, 3, 20, 1, 600}, {6, 5, 20, 1, 600},
        {6, 6, 20, 0, UNBERUEHRT},
        // particle board bands 6 < t <= 13 < t <= 20 < t <= 32 < t <= 50
        {7, 0, 6.0, 1, 0}, {7, 0, 6.1, 1, 650}, {7, 1, 13.0, 1, 650}, {7, 2, 13.01, 1, 600},
        {7, 3, 20.0, 1, 600}, {7, 3, 20.5, 1, 550}, {7, 0, 32.0, 1, 550}, {7, 0, 32.5, 1, 500},
        {7, 0, 50.0, 1, 500}, {7, 0, 50.5, 1, 0}, {7, 4, 19, 0, UNBERUEHRT},
        // fibre board: hard 850 for 3.5 < t <= 5.5, medium 650 up to 10 mm
        {8, 0, 3.5, 1, 800}, {8, 0, 3.6, 1, 850}, {8, 0, 5.5, 1, 850}, {8, 0, 5.6, 1, 800},
        {8, 1, 10.0, 1, 650}, {8, 1, 10.1, 1, 600}, {8, 2, 5, 0, UNBERUEHRT},
        {9, 4, 25, 1, 1150}, {9, 5, 25, 0, UNBERUEHRT},
        {10, 0, 30, 1, 480}, {10, 1, 30, 0, UNBERUEHRT}, {11, 1, 30, 1, 480}, {11, 2, 30, 0, UNBERUEHRT},
        {18, 2, 40, 1, 730}, {18, 3, 40, 0, UNBERUEHRT},
        {19, 7, 0, 1, 480}, {-11, 0, 0, 1, 480}, {-12, 3, 0, 1, 480}, {-13, 17, 0, 1, 480},
        {12, 99, 0, 1, 78500}, {16, 0, 0, 1, 27000},
        {13, 0, 0, 0, UNBERUEHRT}, {15, 0, 0, 0, UNBERUEHRT}, {-10, 0, 0, 0, UNBERUEHRT},
    };
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        for (const auto &f : faelle)
            EXPECT_EQ(rho(f.typ, f.guete, f.t), std::make_pair(f.r, f.rho))
                << name(r) << " code " << f.typ << " grade " << f.guete << " t " << f.t;
    }
}

// A record is used when the code is 14 or when either argument is -999. Without a record, code 14
// fails.
TEST(HolzRhoK, UserDefinedMaterial)
{
    MATFREI_DATA m = freiesMaterial();
    EXPECT_EQ(rho(14, 0, 0, &m), std::make_pair(1, 612.5));
    EXPECT_EQ(rho(-999, 3, 0, &m), std::make_pair(1, 612.5));
    EXPECT_EQ(rho(4, -999, 0, &m), std::make_pair(1, 612.5));
    EXPECT_EQ(rho(14, 0), std::make_pair(0, UNBERUEHRT));
    // A Steico joist with product 14 is a Steico joist, not the user material.
    EXPECT_EQ(rho(-13, 14, 0, &m), std::make_pair(1, 480.0));
    // The null output pointer is skipped and the call still reports success.
    EXPECT_EQ(Give_Holz_rho_k(0, 5, 0, nullptr, nullptr), 1); // a null output is skipped
}

// Self-weights in kN/m³ by code and grade. The EC and DIN columns differ only for hardwood,
// because only its grade table changes. Out-of-range grades, code 12, code 14 and unknown codes
// give 0. Code 13 gives 8.0 for any grade.
TEST(HolzEigengewicht, ValuesByGrade)
{
    struct { int typ, guete; double ec, din; } faelle[] = {
        {0, 0, 4.2, 4.2}, {0, 5, 4.2, 4.2}, {0, 6, 4.6, 4.6}, {0, 8, 4.8, 4.8}, {0, 11, 5.5, 5.5}, {0, 12, 0, 0},
        // Hardwood, EN 1991-1-1 Table A.3: D30 6.4, D35 6.7, D40 7.0, D50 7.8,
        // D60 8.4, D70 10.8 kN/m³ under both rule sets (the EC rows start
        // with D18 and D24, which take D30's value; the DIN rows with D30).
        {1, 0, 6.4, 6.4}, {1, 1, 6.4, 6.7}, {1, 2, 6.4, 7.0}, {1, 3, 6.7, 7.8}, {1, 4, 7.0, 8.4},
        {1, 5, 7.8, 10.8}, {1, 6, 8.4, 0}, {1, 7, 10.8, 0}, {1, 8, 0, 0},
        {2, 0, 3.7, 3.7}, {2, 3, 4.45, 4.45}, {2, 6, 4.9, 4.9}, {2, 7, 3.9, 3.9}, {2, 13, 4.4, 4.4}, {2, 14, 0, 0},
        {3, 0, 3.7, 3.7}, {3, 1, 3.5, 3.5}, {3, 6, 4.4, 4.4}, {3, 7, 4.2, 4.2}, {3, 8, 0, 0},
        {4, 2, 8.0, 8.0}, {18, 0, 8.0, 8.0}, {18, 3, 0, 0}, {5, 1, 7.0, 7.0}, {6, 5, 7.0, 7.0}, {6, 6, 0, 0},
        {7, 3, 8.0, 8.0}, {8, 1, 10.0, 10.0}, {8, 2, 0, 0}, {9, 4, 8.0, 8.0}, {10, 0, 5.1, 5.1}, {10, 1, 0, 0},
        {11, 1, 5.1, 5.1}, {13, 77, 8.0, 8.0}, {17, 1, 8.0, 8.0}, {19, 2, 5.3, 5.3}, {-11, 0, 5.3, 5.3},
        {-11, 3, 0, 0}, {12, 0, 0, 0}, {14, 0, 0, 0}, {-999, 0, 0, 0},
    };
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        for (const auto &f : faelle)
            EXPECT_DOUBLE_EQ(Give_Holz_rho_Eigengewicht(f.typ, f.guete), r == DIN ? f.din : f.ec)
                << name(r) << " code " << f.typ << " grade " << f.guete;
    }
}

// Codes -13 and -12 return a weight per metre of member, built from the product's cross-section,
// not a density. That is why the values are about a thousandth of the others.
TEST(HolzEigengewicht, SteicoProductsPerMetre)
{
    // (2 t_f b 5.0 + h_w t_w 9.0) / 10^6 kN/m
    EXPECT_NEAR(Give_Holz_rho_Eigengewicht(-13, 0), 0.024138, 1e-9);
    EXPECT_NEAR(Give_Holz_rho_Eigengewicht(-13, 17), 0.052488, 1e-9);
    EXPECT_NEAR(Give_Holz_rho_Eigengewicht(-12, 0), 0.021978, 1e-9);
    // Grade 8 is past the end of the wall product list, so the result is 0.
    EXPECT_EQ(Give_Holz_rho_Eigengewicht(-12, 8), 0.0);
}

// Every code in the list below shares one solid-timber row pair: service classes 1 and 2 use
// nkl12, and class 3 uses nkl3. For example, nkl12[5] = 1.00 is the mean of 0.90 and 1.10, and
// nkl3[5] = 0.80 is the mean of 0.70 and 0.90.
TEST(HolzKmod, SolidTimberEveryServiceAndLoadDurationClass)
{
    // classes 0 .. 7; 5 is the mean of 3 and 4 where kept, 6 and 7 take class 4
    const double nkl12[8] = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10};
    const double nkl3[8] = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90};
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        SCOPED_TRACE(name(r));
        for (int typ : {-10, 0, 1, 2, 3, 6, 10, 11, 17}) {
            for (int nkl = 1; nkl <= 3; ++nkl) {
                for (int kled = 0; kled <= 7; ++kled) {
                    auto k = kmod(typ, 0, nkl, kled);
                    EXPECT_EQ(k.first, 1);
                    // class 5 is plain short-term under EN 1995-1-1 with table NA.1 (b) off
                    const int kl = (kled == 5 && r == EC_EMPFOHLEN) ? 3 : kled;
                    EXPECT_NEAR(k.second, nkl == 3 ? nkl3[kl] : nkl12[kl], 1e-12)
                        << "code " << typ << " nkl " << nkl << " kled " << kled;
                }
            }
            // A load-duration class of 8 or -1, or a service class of 4, is rejected.
            EXPECT_EQ(kmod(typ, 0, 1, 8).first, 0);
            EXPECT_EQ(kmod(typ, 0, 4, 0).first, 0);
            EXPECT_EQ(kmod(typ, 0, 1, -1).first, 0);
        }
    }
}

// Under both EC rule sets, switch value 0 makes class 5 equal class 3 (0.90 / 0.70), and 1 gives
// the mean of classes 3 and 4 (1.00 / 0.80). DIN is only checked with switch 0, where it already
// takes the mean.
TEST(HolzKmod, CombinedClassFollowsTheAnnexSwitch)
{
    struct { Regel r; int switch_b; double nkl1, nkl3; } faelle[] = {
        {DIN, 0, 1.00, 0.80},
        {EC_EMPFOHLEN, 0, 0.90, 0.70}, {EC_EMPFOHLEN, 1, 1.00, 0.80},
        {EC_DEUTSCHLAND, 0, 0.90, 0.70}, {EC_DEUTSCHLAND, 1, 1.00, 0.80},
    };
    for (const auto &f : faelle) {
        Regelwerk rw(f.r);
        // Set after constructing rw so that it overrides the rule set's own starting value for the
        // switch.
        rw.block().na_tab_1_b = f.switch_b;
        EXPECT_NEAR(kmod(0, 5, 1, 5).second, f.nkl1, 1e-12) << name(f.r) << " switch " << f.switch_b;
        EXPECT_NEAR(kmod(0, 5, 3, 5).second, f.nkl3, 1e-12) << name(f.r) << " switch " << f.switch_b;
        // the other classes do not move with the switch
        EXPECT_NEAR(kmod(0, 5, 1, 3).second, 0.90, 1e-12);
        EXPECT_NEAR(kmod(0, 5, 1, 4).second, 1.10, 1e-12);
    }
}

// A -1 in w marks a combination that returns 0 and leaves the output unwritten. OSB grade 0 is
// handled only in service class 1, grades 1 and 2 in classes 1 and 2, and no OSB grade in class 3.
TEST(HolzKmod, PanelsByGradeAndServiceClass)
{
    // {code, grade, nkl, the five values of classes 0..4 (negative: not handled)}
    struct Fall { int typ, guete, nkl; double w[5]; bool nur_ec, nur_din; };
    const Fall faelle[] = {
        {18, 0, 1, {0.60, 0.70, 0.80, 0.90, 1.10}, false, false},
        {19, 2, 2, {0.60, 0.70, 0.80, 0.90, 1.10}, false, false},
        {-11, 1, 3, {-1, -1, -1, -1, -1}, false, false},
        {18, 0, 3, {-1, -1, -1, -1, -1}, false, false},
        {4, 0, 1, {0.30, 0.45, 0.65, 0.85, 1.10}, false, false},
        {4, 0, 2, {-1, -1, -1, -1, -1}, false, false},
        {4, 1, 1, {0.40, 0.50, 0.70, 0.90, 1.10}, false, false},
        {4, 2, 2, {0.30, 0.40, 0.55, 0.70, 0.90}, false, false},
        {4, 2, 3, {-1, -1, -1, -1, -1}, false, false},
        {4, 3, 1, {-1, -1, -1, -1, -1}, false, false},
        {5, 2, 1, {0.20, 0.40, 0.60, 0.80, 1.10}, false, false},
        {9, 4, 2, {0.15, 0.30, 0.45, 0.60, 0.80}, false, false},
        {8, 1, 1, {0.20, 0.40, 0.60, 0.80, 1.10}, false, false},
        {8, 1, 2, {0.15, 0.30, 0.45, 0.60, 0.80}, false, false},
        {5, 0, 3, {-1, -1, -1, -1, -1}, false, false},
        {7, 0, 1, {0.30, 0.45, 0.65, 0.85, 1.10}, false, false},
        {7, 1, 2, {0.20, 0.30, 0.45, 0.60, 0.80}, false, false},
        {8, 0, 2, {0.20, 0.30, 0.45, 0.60, 0.80}, false, false},
        {8, 2, 1, {-1, -1, -1, -1, -1}, false, false},
        {7, 4, 1, {-1, -1, -1, -1, -1}, false, false},
        {7, 3, 3, {-1, -1, -1, -1, -1}, false, false},
        // P6 and P7: like OSB 3 under EN 1995-1-1, like P4 under DIN 1052
        {7, 2, 1, {0.40, 0.50, 0.70, 0.90, 1.10}, true, false},
        {7, 3, 2, {0.30, 0.40, 0.55, 0.70, 0.90}, true, false},
        {7, 2, 1, {0.30, 0.45, 0.65, 0.85, 1.10}, false, true},
        {7, 3, 2, {0.20, 0.30, 0.45, 0.60, 0.80}, false, true},
        {12, 0, 1, {-1, -1, -1, -1, -1}, false, false},
        {13, 0, 2, {-1, -1, -1, -1, -1}, false, false},
        {15, 0, 1, {-1, -1, -1, -1, -1}, false, false},
        {16, 0, 3, {-1, -1, -1, -1, -1}, false, false},
    };
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        for (const Fall &f : faelle) {
            // Rows flagged for one rule set only are skipped under the other.
            if ((f.nur_ec && r == DIN) || (f.nur_din && r != DIN))
                continue;
            for (int kled = 0; kled <= 4; ++kled) {
                auto k = kmod(f.typ, f.guete, f.nkl, kled);
                const auto soll = f.w[kled] < 0 ? std::make_pair(0, UNBERUEHRT) : std::make_pair(1, f.w[kled]);
                EXPECT_EQ(k, soll) << name(r) << " code " << f.typ << " grade " << f.guete << " nkl " << f.nkl
                                   << " kled " << kled;
            }
        }
        // Class 6 takes the class 4 value, here 0.80 for particle board grade 1 in service class
        // 2.
        EXPECT_EQ(kmod(7, 1, 2, 6), std::make_pair(1, 0.80)) << name(r);
        EXPECT_EQ(kmod(4, 0, 2, 3), std::make_pair(0, UNBERUEHRT)) << name(r);
    }
}

TEST(HolzKmod, ServiceClassZeroIsOneForEveryBuiltInMaterial)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        for (int typ : {0, 4, 5, 12, 13, 15, 16, 99})
            EXPECT_EQ(kmod(typ, 0, 0, 2), std::make_pair(1, 1.0)) << name(r) << " code " << typ;
        EXPECT_EQ(kmod(12, 0, 1, 2), std::make_pair(0, UNBERUEHRT)) << name(r);
    }
}

// The record's table is read at [nkl-1][kled]. Class 5 is the mean of the class 3 and 4 cells, and
// classes 6 and 7 use the class 4 cell. Unlike built-in materials, service class 0 is rejected
// here.
TEST(HolzKmod, UserDefinedMaterialReadsItsRecord)
{
    MATFREI_DATA m = freiesMaterial();
    {
        Regelwerk rw(DIN);
        EXPECT_EQ(kmod(14, 0, 2, 1, &m), std::make_pair(1, 0.21));
        EXPECT_EQ(kmod(-999, 0, 3, 4, &m), std::make_pair(1, 0.34));
        EXPECT_EQ(kmod(4, -999, 1, 0, &m), std::make_pair(1, 0.10));
        EXPECT_NEAR(kmod(14, 0, 1, 5, &m).second, 0.135, 1e-12); // mean of classes 3 and 4
        EXPECT_EQ(kmod(14, 0, 2, 6, &m), std::make_pair(1, 0.24));
        EXPECT_EQ(kmod(14, 0, 2, 7, &m), std::make_pair(1, 0.24));
        // Without a record, code 14 still succeeds with 0.2 rather than failing.
        EXPECT_EQ(kmod(14, 0, 2, 1), std::make_pair(1, 0.2)); // no record
        EXPECT_EQ(kmod(14, 0, 0, 1, &m).first, 0);
        EXPECT_EQ(kmod(14, 0, 4, 1, &m).first, 0);
        EXPECT_EQ(kmod(14, 0, 1, 8, &m).first, 0);
    }
    {
        // With the switch off, class 5 reads the class 3 cell (0.13). Turning it on gives (0.13 +
        // 0.14) / 2 = 0.135.
        Regelwerk rw(EC_EMPFOHLEN); // table NA.1 (b) off: class 5 is class 3
        EXPECT_EQ(kmod(14, 0, 1, 5, &m), std::make_pair(1, 0.13));
        rw.block().na_tab_1_b = 1;
        EXPECT_NEAR(kmod(14, 0, 1, 5, &m).second, 0.135, 1e-12);
    }
}

// Codes -13 and -12 take their factor from their own values and ignore a passed record, even when
// the product number is 14.
TEST(HolzKmod, SteicoKeepsItsOwnFactorWhateverItsProduct)
{
    MATFREI_DATA m = freiesMaterial();
    Regelwerk rw(DIN);
    // product 14 of the joist list is "SJ LVL,HB 90/240", not the user material
    EXPECT_EQ(kmod(-13, 14, 1, 2, &m), std::make_pair(1, 0.65));
    EXPECT_EQ(kmod(-13, 14, 2, 5, &m), std::make_pair(1, 0.75));
    EXPECT_EQ(kmod(-12, 0, 1, 0), std::make_pair(1, 0.3));
    EXPECT_EQ(kmod(-12, 3, 2, 4), std::make_pair(1, 0.9));
    // a grade of 14 in any other built-in group is an ordinary (out of range) grade
    EXPECT_EQ(kmod(4, 14, 1, 2, &m), std::make_pair(0, UNBERUEHRT));
    // the web factor's class 5 is plain short-term where the annex switch is off
    Regelwerk ec(EC_EMPFOHLEN);
    EXPECT_EQ(kmod(-13, 0, 1, 5), std::make_pair(1, 0.85));
}

// k_def by code, grade and service class. Panels give 0 in service class 3, and unhandled codes
// give 0 in every class. Particle board grade 2 differs between EC and DIN.
TEST(HolzKdef, ByMaterialAndServiceClass)
{
    struct { int typ, guete; double w[3]; int regel; } faelle[] = { // regel: 0 all, 1 EC only, 2 DIN only
        {0, 5, {0.6, 0.8, 2.0}, 0}, {1, 0, {0.6, 0.8, 2.0}, 0}, {2, 0, {0.6, 0.8, 2.0}, 0},
        {3, 0, {0.6, 0.8, 2.0}, 0}, {10, 0, {0.6, 0.8, 2.0}, 0}, {11, 1, {0.6, 0.8, 2.0}, 0},
        {17, 0, {0.6, 0.8, 2.0}, 0}, {18, 0, {0.6, 0.8, 2.0}, 0}, {19, 0, {0.6, 0.8, 2.0}, 0},
        {-11, 0, {0.6, 0.8, 2.0}, 0}, {-12, 0, {0.6, 0.8, 2.0}, 0}, {-13, 0, {0.6, 0.8, 2.0}, 0},
        // EN 1995-1-1 Table 3.2: OSB/2 2.25 in service class 1, OSB/3 and OSB/4 1.5 / 2.25.
        {6, 3, {0.8, 1.0, 2.5}, 0}, {4, 0, {2.25, 2.25, 0}, 0}, {4, 1, {1.5, 2.25, 0}, 0},
        {4, 2, {1.5, 2.25, 0}, 0},
        {7, 2, {1.5, 2.25, 0}, 1}, {7, 3, {1.5, 2.25, 0}, 1}, {7, 2, {2.25, 3.0, 0}, 2},
        {7, 0, {2.25, 3.0, 0}, 0}, {7, 1, {2.25, 3.0, 0}, 0}, {8, 0, {2.25, 3.0, 0}, 0},
        {5, 0, {3.0, 4.0, 0}, 0}, {8, 1, {3.0, 4.0, 0}, 0},
        {-10, 0, {0, 0, 0}, 0}, {9, 0, {0, 0, 0}, 0}, {12, 0, {0, 0, 0}, 0}, {13, 0, {0, 0, 0}, 0},
        {14, 0, {0, 0, 0}, 0}, {15, 0, {0, 0, 0}, 0}, {16, 0, {0, 0, 0}, 0}, {-999, 0, {0, 0, 0}, 0},
    };
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        for (const auto &f : faelle) {
            if ((f.regel == 1 && r == DIN) || (f.regel == 2 && r != DIN))
                continue;
            for (int nkl = 1; nkl <= 3; ++nkl)
                EXPECT_DOUBLE_EQ(kdef(f.typ, f.guete, nkl), f.w[nkl - 1])
                    << name(r) << " code " << f.typ << " grade " << f.guete << " nkl " << nkl;
            // Service classes 0 and 4 give 0 for every row rather than failing.
            EXPECT_EQ(kdef(f.typ, f.guete, 0), 0.0);
            EXPECT_EQ(kdef(f.typ, f.guete, 4), 0.0);
        }
    }
    // A null output pointer is skipped and success is still reported.
    EXPECT_EQ(Give_Holz_k_def(0, 0, 1, nullptr), 1);
}

// Charring rates are the same under every rule set: 0.55 for hardwood grade 0 and 0.7 for the two
// glulam grades checked. Every other case, including out-of-range grades and codes 6 and 14, gets
// 0.8.
TEST(HolzBetaN, ByDensityOfTheGrade)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        SCOPED_TRACE(name(r));
        EXPECT_EQ(Give_Holz_beta_n(1, 0), 0.55); // D18 (475) or D30 (530)
        EXPECT_EQ(Give_Holz_beta_n(1, 9), 0.8);
        EXPECT_EQ(Give_Holz_beta_n(0, 5), 0.8);
        EXPECT_EQ(Give_Holz_beta_n(2, 0), 0.7);
        EXPECT_EQ(Give_Holz_beta_n(2, 14), 0.8);
        EXPECT_EQ(Give_Holz_beta_n(3, 7), 0.7);
        EXPECT_EQ(Give_Holz_beta_n(14, 0), 0.8);
        EXPECT_EQ(Give_Holz_beta_n(1, -999), 0.8);
        EXPECT_EQ(Give_Holz_beta_n(6, 0), 0.8);
    }
}

TEST(HolzDicken, SheathingRangeAndBoardThicknesses)
{
    // Codes 4, 5, 7 and 8 have their own sheathing bounds; every other code, including unknown
    // ones, gets 3 to 999 mm.
    struct { int typ; double min, max; } faelle[] = {
        {4, 6, 25}, {5, 12, 18.5}, {6, 3, 999}, {7, 6, 50}, {8, 3.5, 999}, {9, 3, 999}, {0, 3, 999}, {-999, 3, 999},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Give_Beplankung_min_d(f.typ), f.min) << f.typ;
        EXPECT_EQ(Give_Beplankung_max_d(f.typ), f.max) << f.typ;
    }
    // Fermacell thicknesses by grade 0..4. Grades outside that range give 0.
    const double fermacell[] = {10, 12.5, 15, 18, 25};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(Give_Fermacell_dicke(g), fermacell[g]);
    EXPECT_EQ(Give_Fermacell_dicke(5), 0.0);
    EXPECT_EQ(Give_Fermacell_dicke(-1), 0.0);
    // Baubuche board grades 0 and 2 give 40 mm and grade 1 gives 60 mm; grade 3 is out of range
    // and gives 0.
    EXPECT_EQ(Give_Baubuche_pl_dicke(0), 40.0);
    EXPECT_EQ(Give_Baubuche_pl_dicke(1), 60.0);
    EXPECT_EQ(Give_Baubuche_pl_dicke(2), 40.0);
    EXPECT_EQ(Give_Baubuche_pl_dicke(3), 0.0);
}

// Grades 0 and 1 keep their number, and from 2 up each moves one place, e.g. 12 becomes 13. The
// result is both written through the pointer and returned. A null pointer returns 0.
TEST(HolzGuete, OlderGlulamListMovesUp)
{
    for (auto c : {std::pair<int, int>{0, 0}, {1, 1}, {2, 3}, {12, 13}}) {
        int g = c.first;
        EXPECT_EQ(convert_holzguete_BSH14080(&g), c.second);
        EXPECT_EQ(g, c.second);
    }
    EXPECT_EQ(convert_holzguete_BSH14080(nullptr), 0);
}

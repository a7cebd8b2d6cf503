// Characteristic strengths by stress case, size factors and k_cr under the three rule sets.
#include <gtest/gtest.h>
#include <cmath>
#include "materials/holzfestigkeit.h"
#include "regelwerk.h"

using namespace testregel;

namespace {

// This value is preset into every output so a test can tell which strengths the function left
// unwritten.
const double U = -1.0; // output left untouched

// Holds one call's return value and its six outputs: the five strengths and the size factor k_h,
// all preset to U.
struct Werte {
    int r = -7;
    double fm = U, ft = U, fc = U, fv = U, fc90 = U, kh = U;
};

// h and b are section depth and width, and C24's factor changes with h. With mit_kh false the k_h
// output is null. For C24 that leaves f_m and f_t unfactored (24000 and 14500 at h 100), while
// beech glulam (code 17) still gets its factor.
Werte fest(int typ, int guete, int nkl, int lastfall, double h, double b, bool mit_kh = true)
{
    Werte w;
    w.r = Give_Holz_FestigkeitValues(typ, guete, nkl, lastfall, h, b, &w.fm, &w.ft, &w.fc, &w.fv, &w.fc90,
                                     mit_kh ? &w.kh : nullptr);
    return w;
}

// Expected five strengths in N/mm² as printed (U: untouched).
void erwarte(const Werte &w, double fm, double ft, double fc, double fv, double fc90, const std::string &was)
{
    // An expectation of U means the output must stay unwritten. Any other expectation is in N/mm²
    // and is compared times 1000, because the outputs are in kN/m².
    auto eq = [&](double ist, double soll, const char *n) {
        if (soll == U)
            EXPECT_EQ(ist, U) << was << " " << n;
        else
            EXPECT_NEAR(ist, soll * 1000.0, 1e-6) << was << " " << n;
    };
    // r must be 1 even where every strength is expected as U: the combination is handled and
    // simply yields nothing.
    EXPECT_EQ(w.r, 1) << was;
    eq(w.fm, fm, "f_m");
    eq(w.ft, ft, "f_t");
    eq(w.fc, fc, "f_c");
    eq(w.fv, fv, "f_v");
    eq(w.fc90, fc90, "f_c90");
}

// Builds the trace text for the loops, naming code, grade, stress case and thickness.
std::string fall(int typ, int guete, int lastfall, double t)
{
    return "code " + std::to_string(typ) + " grade " + std::to_string(guete) + " case " + std::to_string(lastfall) +
           " t " + std::to_string(t);
}

} // namespace

TEST(HolzFestigkeit, C24WithAndWithoutSizeFactor)
{
    {
        Regelwerk rw(EC_EMPFOHLEN);
        // At h 100 the factor is (150/100)^0.2 = 1.5^0.2 = 1.0845. So f_m = 24 x 1.0845 = 26.027
        // N/mm² and f_t = 14.5 x 1.0845 = 15.725, while f_c, f_v and f_c90 stay as in the table.
        Werte w = fest(0, 5, 2, 6, 100, 50);
        EXPECT_NEAR(w.kh, 1.0845, 5e-5);
        EXPECT_NEAR(w.fm, 26027, 0.5);
        EXPECT_NEAR(w.ft, 15725, 0.5);
        EXPECT_EQ(w.fc, 21000);
        EXPECT_EQ(w.fv, 4000);
        EXPECT_EQ(w.fc90, 2500);
        // Without a k_h output, no factor is applied to C24: f_m and f_t are the table's values.
        Werte o = fest(0, 5, 2, 6, 100, 50, false);
        EXPECT_EQ(o.fm, 24000);
        EXPECT_EQ(o.ft, 14500);
        // at 150 mm the factor is 1 and still written; above, none is applied
        EXPECT_EQ(fest(0, 5, 2, 6, 150, 50).kh, 1.0);
        // Above 150 mm no factor is written: k_h stays U and f_m is the table value.
        Werte gross = fest(0, 5, 2, 6, 151, 50);
        EXPECT_EQ(gross.kh, U);
        EXPECT_EQ(gross.fm, 24000);
        // small sections are capped at 1.3
        EXPECT_NEAR(fest(0, 5, 2, 6, 20, 10).kh, 1.3, 1e-12);
        // EN 1995-1-1 3.2(3): only rho_k <= 700 kg/m³. D60 (700) gains
        // (150/100)^0.2, D70 (800) keeps f_m,k = 70.
        EXPECT_NEAR(fest(1, 6, 2, 6, 100, 50).fm, 60000 * std::pow(1.5, 0.2), 1e-6);
        // D70 gets k_h written as 1.0, and its f_m and f_t stay unscaled, unlike D60 just above.
        Werte d70 = fest(1, 7, 2, 6, 100, 50);
        EXPECT_EQ(d70.kh, 1.0);
        EXPECT_EQ(d70.fm, 70000);
        EXPECT_EQ(d70.ft, 42000);
    }
    // Under EC_DEUTSCHLAND the C24 size factor applies as under the recommended set; under DIN it
    // does not.
    for (Regel r : {DIN, EC_DEUTSCHLAND}) {
        Regelwerk rw(r);
        Werte w = fest(0, 5, 2, 6, 100, 50);
        if (r == DIN) {
            // DIN's C24 row differs from the EN values in f_t (14 against 14.5) and f_v (2 against
            // 4).
            erwarte(w, 24, 14, 21, 2, 2.5, "C24 DIN");
            EXPECT_EQ(w.kh, U); // no size factor of solid timber under DIN 1052
        } else {
            EXPECT_NEAR(w.fm, 26027, 0.5);
            EXPECT_EQ(w.fv, 4000);
        }
    }
}

TEST(HolzFestigkeit, TimberStressCases)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        // Both EC rule sets are expected to give the same values throughout this test; only DIN
        // differs.
        const bool ec = r != DIN;
        // perpendicular to grain: f_t,90 and f_c,90 in the tension and compression outputs
        Werte w = fest(0, 8, 1, 9, 200, 100);
        erwarte(w, 35, 0.4, ec ? 2.7 : 2.8, ec ? 4 : 2, ec ? 2.7 : 2.8, name(r));
        // stress case 2: bending, shear and f_c90 only, even with a size factor
        Werte s = fest(0, 5, 1, 2, 100, 50);
        EXPECT_EQ(s.ft, U);
        EXPECT_EQ(s.fc, U);
        EXPECT_EQ(s.fc90, 2500);
        if (ec) {
            EXPECT_NEAR(s.fm, 26027, 0.5);
        }
        // code 13 reads the softwood table
        Werte d = fest(13, 0, 1, 8, 200, 200);
        // Code 13 grade 0 reads the C14 row: f_t 7.2 and f_v 3 under EC, against 8 and 2 under
        // DIN.
        erwarte(d, 14, ec ? 7.2 : 8, 16, ec ? 3 : 2, 2, name(r));
        // hardwood: D60 only in the EN table
        if (ec) {
            erwarte(fest(1, 6, 1, 6, 200, 200), 60, 36, 33, 4.8, 10.5, "D60");
        } else {
            EXPECT_EQ(fest(1, 6, 1, 6, 200, 200).r, 0);
        }
        // Hardwood grade 0 is a different grade per rule set: f_m 18 in the EN table and 30 under
        // DIN, where D30 comes first.
        erwarte(fest(1, 0, 1, 6, 200, 200), ec ? 18 : 30, ec ? 11 : 18, ec ? 18 : 23, ec ? 3.5 : 3, ec ? 4.8 : 8,
                "hardwood 0");
        // A negative grade and a softwood grade past the last one are both refused.
        EXPECT_EQ(fest(1, -1, 1, 6, 200, 200).r, 0);
        EXPECT_EQ(fest(0, 12, 1, 6, 200, 200).r, 0);
    }
}

TEST(HolzFestigkeit, GlulamSizeFactorAndShear)
{
    {
        Regelwerk rw(EC_EMPFOHLEN);
        // Glulam grade 2 at h 400 under the recommended set gets (600/400)^0.1 = 1.5^0.1 = 1.0414,
        // and f_v stays 3.5.
        Werte w = fest(2, 2, 1, 6, 400, 100);
        EXPECT_NEAR(w.kh, 1.0414, 5e-5);
        EXPECT_NEAR(w.fm, 24000 * std::pow(1.5, 0.1), 1e-6);
        EXPECT_NEAR(w.ft, 19200 * std::pow(1.5, 0.1), 1e-6);
        EXPECT_EQ(w.fv, 3500);
        // At 600 mm no factor is written, and f_m is the table's 24.
        Werte g = fest(2, 2, 1, 6, 600, 100);
        EXPECT_EQ(g.kh, U);
        EXPECT_EQ(g.fm, 24000);
        // code 3 takes its shear strength from the EN companion table
        EXPECT_NEAR(fest(3, 6, 1, 6, 600, 100).fv, 4300, 1e-6);
        // Code 3 grade 1 takes f_v 2.2 from that table, while its f_m of 24 stays unscaled at 600
        // mm.
        EXPECT_NEAR(fest(3, 1, 1, 6, 600, 100).fv, 2200, 1e-6);
        EXPECT_NEAR(fest(3, 1, 1, 6, 600, 100).fm, 24000, 1e-6);
        // At h 1 the factor would far exceed 1.1, so it is capped there.
        EXPECT_NEAR(fest(2, 0, 1, 6, 1, 1).kh, 1.1, 1e-12); // capped
    }
    {
        Regelwerk rw(DIN);
        Werte w = fest(2, 2, 1, 6, 400, 100);
        // DIN uses the exponent 0.14: at h 400, 1.5^0.14 = 1.0584.
        EXPECT_NEAR(w.kh, 1.0584, 5e-5);
        // Under DIN, code 3 grade 6 drops to f_v 2.5 from the 4.3 it has under the recommended
        // set.
        EXPECT_NEAR(fest(3, 6, 1, 6, 600, 100).fv, 2500, 1e-6);
        // EN 14080 glulam under DIN 1052: f_v,k 2.5 of Table F.9, not the 3.5
        // that EN 1995-1-1 reduces by k_cr.
        EXPECT_EQ(w.fv, 2500);
        EXPECT_EQ(fest(2, 13, 1, 6, 600, 100).fv, 2500);
    }
    {
        Regelwerk rw(EC_DEUTSCHLAND); // k_cr rule 2: f_v,k 3.5 for all glulam
        EXPECT_NEAR(fest(3, 6, 1, 6, 600, 100).fv, 3500, 1e-6);
        EXPECT_NEAR(fest(3, 1, 1, 6, 600, 100).fv, 3500, 1e-6);
        EXPECT_NEAR(fest(2, 5, 1, 6, 600, 100).fv, 3500, 1e-6);
    }
}

TEST(HolzFestigkeit, BeechGlulamFactorsUnderEveryRuleSet)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        // Beech glulam is expected to give the same values under all three rule sets. With h 100
        // and b 50 its k_h is 12^0.13 = 1.3813, and f_v is lifted as well: 4.5 x 1.3813 = 6.216
        // N/mm².
        Werte w = fest(17, 0, 2, 6, 100, 50);
        EXPECT_NEAR(w.fm, 96157, 1.0) << name(r);
        EXPECT_NEAR(w.fv, 6216, 1.0) << name(r);
        EXPECT_NEAR(w.kh, std::pow(12.0, 0.13), 1e-12);
        // f_t carries its own factor instead of k_h: 6^0.1 = 1.196, so 60 x 1.196 = 71.77 N/mm².
        EXPECT_NEAR(w.ft, 60000 * std::pow(6.0, 0.1), 1e-6);
        EXPECT_EQ(w.fc, 49500);
        EXPECT_EQ(w.fc90, 12300);
        // Service class 1 raises f_c and f_c90 over class 2: 59.4 against 49.5, and 14.8 against
        // 12.3.
        Werte w1 = fest(17, 0, 1, 8, 100, 50, false);
        EXPECT_EQ(w1.fc, 59400);
        EXPECT_EQ(w1.fc90, 14800);
        EXPECT_NEAR(w1.fm, 96157, 1.0); // applied without the k_h output too
        // perpendicular: min(0.0009 h + 0.892, 1.18) times the parallel value
        Werte q = fest(17, 1, 2, 7, 200, 100);
        // At h 200 the factor is 0.0009 x 200 + 0.892 = 1.072, and times 49.5 that gives 53.06
        // N/mm².
        EXPECT_NEAR(q.fc, (0.0009 * 200 + 0.892) * 49500, 1e-6);
        // At h 400 the factor would be 1.252, so the cap of 1.18 applies: 1.18 x 59.4 = 70.09
        // N/mm².
        EXPECT_NEAR(fest(17, 1, 1, 9, 400, 100).fc, 1.18 * 59400, 1e-6);
        EXPECT_NEAR(q.ft, 1500 * std::pow(3.0, 0.1), 1e-6);
        // Only grades 0 and 1 exist for code 17.
        EXPECT_EQ(fest(17, 2, 1, 6, 100, 50).r, 0);
        // a missing width leaves the beech factors undefined: not handled
        EXPECT_EQ(fest(17, 0, 1, 6, 100, 0).r, 0);
    }
}

TEST(HolzFestigkeit, OsbBands)
{
    Regelwerk rw(DIN);
    // The first band ends at 10 mm inclusive: at 10.01 mm the next band already applies, with f_m
    // 16.4 instead of 18.0.
    erwarte(fest(4, 1, 1, 0, 10.0, 0), 18.0, 9.9, 15.9, 1.0, 10, "OSB 3 10 mm");
    erwarte(fest(4, 1, 1, 0, 10.01, 0), 16.4, 9.4, 15.4, 1.0, 10, "OSB 3 10.01 mm");
    erwarte(fest(4, 0, 1, 9, 25.0, 0), 7.4, 6.8, 12.4, 1.0, 10, "OSB 2 plate perp 25 mm");
    // In-plane stress case 2 gives f_m = f_t and the panel shear strength 6.8, far above the plate
    // value 1.0.
    erwarte(fest(4, 0, 1, 2, 15, 0), 9.4, 9.4, 15.4, 6.8, 10, "OSB 2 in-plane par");
    erwarte(fest(4, 1, 1, 5, 22, 0), 6.8, 6.8, 12.4, 6.8, 10, "OSB 3 diaphragm");
    erwarte(fest(4, 2, 1, 8, 8, 0), 24.5, 11.9, 18.1, 1.1, 10, "OSB 4 plate par");
    erwarte(fest(4, 2, 1, 4, 18, 0), 12.2, 8.2, 14.0, 1.1, 10, "OSB 4 plate perp");
    erwarte(fest(4, 2, 1, 2, 20, 0), 10.9, 10.9, 17.0, 6.9, 10, "OSB 4 in-plane par");
    erwarte(fest(4, 2, 1, 3, 7, 0), 8.5, 8.5, 14.3, 6.9, 10, "OSB 4 in-plane perp");
    for (double t : {6.0, 26.0})
        erwarte(fest(4, 1, 1, 5, t, 0), U, U, U, U, 10, fall(4, 1, 5, t));
    // Outside the bands (6 and 26 mm above) and in stress case 6, OSB writes only f_c90, which is
    // 10 in every case here.
    erwarte(fest(4, 1, 1, 6, 15, 0), U, U, U, U, 10, "OSB stress case 6");
    // Grades past 2, and negative grades, are refused.
    EXPECT_EQ(fest(4, 3, 1, 5, 15, 0).r, 0);
    EXPECT_EQ(fest(4, -1, 1, 5, 15, 0).r, 0);
}

TEST(HolzFestigkeit, GypsumBands)
{
    Regelwerk rw(EC_EMPFOHLEN);
    erwarte(fest(5, 0, 1, 0, 12.0, 0), 6.5, 1.7, 3.5, 0, 3.5, "GKB 12 mm plate");
    // Plate case 0 writes f_v as 0, but in-plane case 2 writes nothing at all, f_c90 included,
    // unlike OSB.
    erwarte(fest(5, 0, 1, 2, 12.0, 0), U, U, U, U, U, "GKB 12 mm in-plane");
    erwarte(fest(5, 1, 1, 9, 15.0, 0), 5.4, 1.4, 5.5, 0, 5.5, "GKF 15 mm");
    erwarte(fest(5, 2, 1, 4, 18.0, 0), 1.5, 0.7, 4.8, 0, 5.5, "GKBi 18 mm plate perp");
    // In-plane cases give f_v 1.0 and f_c90 0.5, in place of the plate values 0 and 3.5 or 5.5.
    erwarte(fest(5, 0, 1, 8, 12.5, 0), 4.0, 1.7, 3.5, 1.0, 0.5, "GKB 12.5 mm in-plane");
    erwarte(fest(5, 1, 1, 5, 18.5, 0), 1.4, 0.7, 4.8, 1.0, 0.5, "GKF 18.5 diaphragm");
    erwarte(fest(5, 0, 1, 3, 15.5, 0), 1.7, 0.7, 4.2, 1.0, 0.5, "GKB 15.5 in-plane perp");
    for (double t : {13.1, 14.5, 16.0, 17.5, 18.6})
        erwarte(fest(5, 0, 1, 5, t, 0), U, U, U, U, U, fall(5, 0, 5, t));
    EXPECT_EQ(fest(5, 3, 1, 5, 12.5, 0).r, 0);
}

TEST(HolzFestigkeit, PlywoodEveryGrade)
{
    // Each row gives grade and stress case, then f_m, f_t, f_c, f_v and f_c90 in N/mm², all at 1
    // mm.
    struct { int guete, lastfall; double w[5]; } faelle[] = {
        {0, 0, {20, 15, 9, 0.9, 4}}, {0, 4, {10, 7, 10, 0.6, 4}}, {0, 2, {9, 9, 15, 3.5, 4}},
        {0, 5, {7, 7, 10, 3.5, 4}}, {1, 8, {20, 13, 8, 1.0, 4}}, {1, 1, {15, 7, 13, 0.7, 4}},
        {1, 3, {7, 7, 13, 4.0, 4}}, {2, 0, {25, 18, 18, 1.1, 6.5}}, {2, 9, {10, 9, 9, 0.65, 6.5}},
        {2, 2, {22, 18, 18, 8.0, 4}}, {3, 0, {40, 29, 21, 2.2, 9}}, {3, 1, {30, 31, 22, 2.2, 9}},
        {3, 5, {31, 31, 22, 9.5, 9}}, {4, 8, {50, 36, 36, 2.2, 9}}, {4, 4, {25, 24, 17, 2.5, 10}},
        {4, 2, {36, 36, 36, 9.5, 9}}, {4, 5, {24, 24, 17, 11.0, 4}}, {5, 0, {60, 36, 36, 2.5, 10}},
        {5, 1, {10, 24, 18, 2.5, 10}}, {5, 2, {36, 36, 26, 11.0, 10}}, {5, 3, {24, 24, 18, 11.0, 10}},
    };
    Regelwerk rw(DIN);
    for (const auto &f : faelle)
        erwarte(fest(6, f.guete, 1, f.lastfall, 1.0, 0), f.w[0], f.w[1], f.w[2], f.w[3], f.w[4],
                fall(6, f.guete, f.lastfall, 1.0));
    // Plywood writes nothing in case 6, not even f_c90.
    erwarte(fest(6, 0, 1, 6, 20, 0), U, U, U, U, U, "plywood case 6");
    EXPECT_EQ(fest(6, 6, 1, 0, 20, 0).r, 0);
}

TEST(HolzFestigkeit, ParticleBoardBands)
{
    Regelwerk rw(EC_DEUTSCHLAND);
    // P4 in plate case 0 expects f_c 9.0 at 30 mm, between 12.0 at 13 mm and 7.6 at 40 mm.
    EXPECT_EQ(fest(7, 0, 1, 0, 30, 0).fc, 9000);
    erwarte(fest(7, 0, 1, 0, 13.0, 0), 14.2, 8.9, 12.0, 1.8, 10, "P4 13 mm plate");
    erwarte(fest(7, 1, 1, 1, 19, 0), 13.3, 8.5, 11.8, 1.7, 10, "P5 19 mm plate");
    erwarte(fest(7, 2, 1, 4, 25, 0), 13.3, 8.5, 12.8, 1.7, 10, "P6 25 mm plate");
    erwarte(fest(7, 3, 1, 9, 32, 0), 14.2, 9.4, 13.5, 1.9, 8, "P7 32 mm plate");
    erwarte(fest(7, 0, 1, 0, 40, 0), 7.5, 5.0, 7.6, 1.1, 6, "P4 40 mm plate");
    erwarte(fest(7, 3, 1, 0, 50, 0), 12.5, 8.0, 13.0, 1.8, 6, "P7 50 mm plate");
    // in-plane: f_m = f_t, f_c90 = f_c, the panel shear strength
    erwarte(fest(7, 0, 1, 5, 16, 0), 7.9, 7.9, 11.1, 6.1, 11.1, "P4 16 mm diaphragm");
    erwarte(fest(7, 1, 1, 8, 45, 0), 5.6, 5.6, 7.8, 4.4, 7.8, "P5 45 mm in-plane");
    erwarte(fest(7, 2, 1, 5, 22, 0), 8.5, 8.5, 12.8, 6.8, 12.8, "P6 22 mm diaphragm");
    erwarte(fest(7, 3, 1, 5, 10, 0), 11.5, 11.5, 15.5, 8.6, 15.5, "P7 10 mm diaphragm");
    for (double t : {6.0, 50.1})
        erwarte(fest(7, 0, 1, 5, t, 0), U, U, U, U, U, fall(7, 0, 5, t));
    // Particle board writes nothing in case 2, unlike OSB, which still writes f_c90.
    erwarte(fest(7, 0, 1, 2, 16, 0), U, U, U, U, U, "particle case 2");
    EXPECT_EQ(fest(7, 4, 1, 5, 16, 0).r, 0);
}

TEST(HolzFestigkeit, FibreBoardAndFermacell)
{
    Regelwerk rw(DIN);
    // Hardboard in the plate case gives f_v 3.0 at 5.5 mm. The in-plane cases give f_m = f_t and
    // the much larger shear strength, 18 at 4 mm.
    erwarte(fest(8, 0, 1, 0, 5.5, 0), 35, 26, 27, 3.0, 12, "hard 5.5");
    erwarte(fest(8, 0, 1, 5, 4, 0), 26, 26, 27, 18, 12, "hard 4 diaphragm");
    erwarte(fest(8, 0, 1, 1, 3.5, 0), 32, 23, 24, 2.5, 12, "hard 3.5");
    erwarte(fest(8, 0, 1, 8, 8, 0), 23, 23, 24, 16, 12, "hard 8 in-plane");
    erwarte(fest(8, 1, 1, 9, 10, 0), 17, 9, 9, 0.3, 8, "medium 10");
    erwarte(fest(8, 1, 1, 5, 8, 0), 9, 9, 9, 5.5, 8, "medium 8 diaphragm");
    erwarte(fest(8, 1, 1, 4, 12, 0), 15, 8, 8, 3.25, 8, "medium 12");
    erwarte(fest(8, 1, 1, 5, 12, 0), 8, 8, 8, 4.5, 8, "medium 12 diaphragm");
    EXPECT_EQ(fest(8, 2, 1, 5, 12, 0).r, 0);

    // Fermacell never writes f_c90. In plate case 0 it writes f_t and f_c as 0; in-plane it gives
    // real values, e.g. 2.4 and 8.5 at 12.5 mm.
    erwarte(fest(9, 0, 1, 0, 10, 0), 4.6, 0, 0, 1.9, U, "Fermacell 10 plate");
    erwarte(fest(9, 4, 1, 9, 25, 0), 3.0, 0, 0, 1.4, U, "Fermacell 25 plate");
    erwarte(fest(9, 1, 1, 5, 12.5, 0), 4.2, 2.4, 8.5, 3.6, U, "Fermacell 12.5 diaphragm");
    erwarte(fest(9, 3, 1, 8, 18, 0), 4.0, 2.3, 8.5, 3.4, U, "Fermacell 18 in-plane");
    erwarte(fest(9, 2, 1, 2, 15, 0), U, U, U, U, U, "Fermacell case 2");
    EXPECT_EQ(fest(9, 5, 1, 5, 15, 0).r, 0);
}

TEST(HolzFestigkeit, KertoBeechBoardAndSteicoLvl)
{
    Regelwerk rw(EC_EMPFOHLEN);
    // Kerto-S: stress case 5 gives the parallel values, and case 3 gives the perpendicular f_t 0.8
    // and f_c 6.0, with f_m and f_v unchanged.
    erwarte(fest(10, 0, 1, 5, 30, 0), 48, 38, 38, 4.4, 6.0, "Kerto-S parallel");
    erwarte(fest(10, 0, 1, 3, 30, 0), 48, 0.8, 6.0, 4.4, 6.0, "Kerto-S perpendicular");
    erwarte(fest(11, 0, 1, 8, 30, 0), 32, 20, 20, 4.8, 9.0, "Kerto-Q 0 parallel");
    erwarte(fest(11, 1, 1, 1, 30, 0), 36, 6.0, 9.0, 4.8, 9.0, "Kerto-Q 1 perpendicular");
    erwarte(fest(11, 1, 1, 9, 30, 0), U, U, U, U, 9.0, "Kerto-Q case 9: f_c90 alone");
    EXPECT_EQ(fest(10, 1, 1, 5, 30, 0).r, 0);
    EXPECT_EQ(fest(11, 2, 1, 5, 30, 0).r, 0);

    erwarte(fest(18, 0, 2, 5, 40, 0), 80, 60, 57.5, 8.0, 14.0, "S 40 nkl 2");
    erwarte(fest(18, 1, 1, 0, 60, 0), 80, 60, 69.0, 8.0, 14.0, "S 60 nkl 1");
    erwarte(fest(18, 0, 1, 3, 40, 0), 75, 1.5, 14.0, 8.0, 14.0, "S case 3");
    // For grade 2, service class 1 raises f_c and f_c90 by 1.2 over class 2: 57.0 to 68.4, and
    // 22.0 to 26.4.
    erwarte(fest(18, 2, 2, 2, 24.1, 0), 70, 46, 57.0, 3.8, 22.0, "Q 24.1 nkl 2");
    erwarte(fest(18, 2, 1, 1, 20, 0), 70, 46, 68.4, 3.8, 26.4, "Q 20 nkl 1");
    erwarte(fest(18, 2, 1, 3, 20, 0), 54, 15, 48.0, 7.8, 26.4, "Q 20 case 3 nkl 1");
    erwarte(fest(18, 2, 2, 8, 26.9, 0), 81, 49, 62.0, 3.8, 22.0, "Q 26.9");
    erwarte(fest(18, 2, 1, 5, 66.1, 0), 81, 49, 74.4, 3.8, 26.4, "Q 66.1 nkl 1");
    erwarte(fest(18, 2, 2, 3, 40, 0), 59, 8, 22.0, 7.8, 22.0, "Q 40 case 3");
    // Between and above the thickness bands, only f_v and f_c90 are written.
    erwarte(fest(18, 2, 1, 5, 25, 0), U, U, U, 3.8, 26.4, "Q between the bands");
    erwarte(fest(18, 2, 2, 3, 70, 0), U, U, U, 7.8, 22.0, "Q above the bands");
    erwarte(fest(18, 0, 1, 4, 40, 0), U, U, U, U, 14.0, "S case 4: f_c90 alone");
    EXPECT_EQ(fest(18, 3, 1, 5, 40, 0).r, 0);

    // Codes 19 and -11 are expected to give identical strengths.
    for (int typ : {19, -11}) {
        erwarte(fest(typ, 0, 1, 0, 40, 0), 50, 36, 40, 2.6, 3.6, "LVL 0 case 0");
        erwarte(fest(typ, 0, 1, 6, 40, 0), 44, 36, 40, 4.6, 3.6, "LVL 0 case 6");
        erwarte(fest(typ, 1, 1, 1, 40, 0), 7, 7, 9, 1.1, 4.0, "LVL 1 case 1");
        erwarte(fest(typ, 1, 1, 3, 40, 0), 10, 7, 9, 4.6, 4.0, "LVL 1 case 3");
        erwarte(fest(typ, 2, 1, 8, 40, 0), 36, 18, 30, 1.1, 4.0, "LVL 2 case 8");
        erwarte(fest(typ, 2, 1, 5, 40, 0), 32, 18, 30, 4.6, 4.0, "LVL 2 case 5");
        erwarte(fest(typ, 2, 1, 1, 40, 0), 8, 5, 9, 1.1, 4.0, "LVL 2 case 1");
        Werte q = fest(typ, 0, 1, 1, 40, 0);
        EXPECT_EQ(q.fm, 0.01); // near zero in kN/m², not 0
        EXPECT_EQ(q.fv, 0.01);
        EXPECT_EQ(q.ft, 900);
        // Stress case 3 writes 0.001 here instead of 0.01, with f_c 7.5 N/mm².
        Werte q3 = fest(typ, 0, 1, 3, 40, 0);
        EXPECT_EQ(q3.fm, 0.001);
        EXPECT_EQ(q3.fv, 0.001);
        EXPECT_EQ(q3.fc, 7500);
        erwarte(fest(typ, 1, 1, 4, 40, 0), U, U, U, U, U, "LVL case 4");
        EXPECT_EQ(fest(typ, 3, 1, 5, 40, 0).r, 0);
    }
}

TEST(HolzFestigkeit, CodesWithoutStrengths)
{
    // None of these codes has strengths: each call returns 0 and leaves f_m at U.
    for (int typ : {-13, -12, -10, 12, 14, 15, 16, -999, 20}) {
        Werte w = fest(typ, 0, 1, 5, 20, 20);
        EXPECT_EQ(w.r, 0) << typ;
        EXPECT_EQ(w.fm, U) << typ;
    }
    // A handled code accepts all six outputs as null.
    EXPECT_EQ(Give_Holz_FestigkeitValues(0, 5, 1, 6, 100, 50, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(HolzFestigkeit, CompressionPerpendicular)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        const bool ec = r != DIN;
        SCOPED_TRACE(name(r));
        // Give_Holz_Festigkeit_fc90k returns f_c90 in kN/m² directly: C-grade 6 gives 2.5 N/mm²
        // under EC and 2.6 under DIN.
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(0, 6, 1, 0), ec ? 2500 : 2600);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(13, 11, 1, 0), ec ? 3000 : 3200);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(1, 0, 1, 0), ec ? 4800 : 8000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(2, 0, 1, 0), 2500);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(3, 6, 1, 0), 3600);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(4, 2, 1, 0), 10000);
        // OSB grade 3, and every code in the loop below, returns 0 rather than a failure code.
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(4, 3, 1, 0), 0);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(6, 2, 1, 0), 4000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(6, 3, 1, 0), 9000);
        // The last argument changes the answer for some codes. Plywood grade 4 gives 10000 with 1
        // and 9000 with 0, and code 19 grade 0 gives 40000 against 3600.
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(6, 4, 1, 1), 10000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(6, 4, 1, 0), 9000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(6, 5, 1, 0), 10000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(8, 0, 1, 0), 12000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(8, 1, 1, 0), 8000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(10, 0, 1, 0), 6000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(11, 1, 1, 0), 9000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(17, 0, 1, 0), 14800);
        // Beech glulam in service class 2 gives 12300 against 14800 in class 1, matching the
        // strength calls above.
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(17, 1, 2, 0), 12300);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(18, 1, 1, 0), 14000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(18, 2, 1, 0), 26400);
        // Code 18 grade 2 in class 3 gives 22000, the same as its class 2 value.
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(18, 2, 3, 0), 22000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(19, 0, 1, 1), 40000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(-11, 1, 1, 1), 26000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(19, 2, 1, 1), 30000);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(19, 0, 1, 0), 3600);
        EXPECT_EQ(Give_Holz_Festigkeit_fc90k(-11, 2, 1, 0), 4000);
        for (int typ : {5, 7, 9, 12, 14, -13})
            EXPECT_EQ(Give_Holz_Festigkeit_fc90k(typ, 0, 1, 1), 0) << typ;
    }
}

TEST(HolzFestigkeit, TensionPerpendicularAndBeechFactors)
{
    for (Regel r : ALLE) {
        Regelwerk rw(r);
        // Unlike fc90k, this function answers in N/mm²: code 0 grade 0 gives 0.4.
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(0, 0), 0.4);
        // Hardwood grade 0 differs by rule set: 0.5 under DIN and 0.6 under EC.
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(1, 0), r == DIN ? 0.5 : 0.6);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(2, 1), 0.5);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(3, 0), 0.5);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(17, 1), 1.5);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(17, 0), 0.6);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(19, 1), 4.0);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(-11, 0), 3.6);
        EXPECT_EQ(Give_Holz_Festigkeit_ft90k(4, 0), 0.0);
    }
    // The expected values follow (3000/x)^0.06 with an upper limit of 1.1. So 1000 gives 3^0.06 =
    // 1.068, 3000 gives 1 and 6000 gives 0.5^0.06 = 0.959, while 10 and 0 are held at 1.1.
    EXPECT_NEAR(give_kl_baubuche_ftk(1000), std::pow(3.0, 0.06), 1e-12);
    EXPECT_EQ(give_kl_baubuche_ftk(3000), 1.0);
    EXPECT_EQ(give_kl_baubuche_ftk(10), 1.1);
    EXPECT_EQ(give_kl_baubuche_ftk(0), 1.1);
    EXPECT_NEAR(give_kl_baubuche_ftk(6000), std::pow(0.5, 0.06), 1e-12);
    // A first argument of 1 multiplies the result by 1.2; at 300 the base factor is 1.0.
    EXPECT_NEAR(give_kc0_baubuche_ftk(2, 100), 0.982, 1e-12);
    EXPECT_NEAR(give_kc0_baubuche_ftk(1, 100), 1.2 * 0.982, 1e-12);
    EXPECT_EQ(give_kc0_baubuche_ftk(2, 300), 1.0);
    EXPECT_NEAR(give_kc0_baubuche_ftk(1, 300), 1.2, 1e-12);
}

TEST(HolzKcr, ByRuleAndMaterial)
{
    {
        Regelwerk rw(DIN);
        // Under DIN, k_cr is 1.0 for every material checked.
        for (int typ : {0, 1, 2, 4, 14})
            EXPECT_EQ(cal_kcr(typ, 0, 20, 100), 1.0);
    }
    {
        Regelwerk rw(EC_EMPFOHLEN); // rule 1: the two block values
        // The block is reached through the Regelwerk, and under rule 1 cal_kcr returns these two
        // fields as they stand.
        rw.block().k_cr_Vollholz_BSH = 0.67;
        rw.block().k_cr_andere = 0.9;
        for (int typ : {0, 1, 2, 3, 17, -10})
            EXPECT_EQ(cal_kcr(typ, 0, 20, 100), 0.67) << typ;
        for (int typ : {4, 13, 19, 14})
            EXPECT_EQ(cal_kcr(typ, 0, 20, 100), 0.9) << typ;
    }
    {
        Regelwerk rw(EC_DEUTSCHLAND); // rule 2: 2.0 / f_v,k, 2.5 / f_v,k
        rw.block().k_cr_Vollholz_BSH = 0.67;
        rw.block().k_cr_andere = 1.0;
        // C24 has f_v,k 4, so 2.0 / 4 = 0.5; C14, with 3, gives 2/3.
        EXPECT_DOUBLE_EQ(cal_kcr(0, 5, 20, 100), 0.5);
        EXPECT_DOUBLE_EQ(cal_kcr(0, 0, 20, 100), 2.0 / 3.0);
        // Hardwood takes the block's value, not a quotient.
        EXPECT_EQ(cal_kcr(1, 0, 20, 100), 0.67);
        // Glulam divides 2.5 by the 3.5 it has under this rule set, which gives 0.714.
        EXPECT_DOUBLE_EQ(cal_kcr(2, 0, 20, 100), 2.5 / 3.5);
        EXPECT_DOUBLE_EQ(cal_kcr(3, 6, 20, 100), 2.5 / 3.5);
        // Beech with b 50 has f_v 4.5 x 12^0.13 = 6.216, so k_cr = 2.5 / 6.216 = 0.402.
        EXPECT_DOUBLE_EQ(cal_kcr(17, 0, 20, 50), 2.5 / (4.5 * std::pow(12.0, 0.13)));
        // Code 13 and LVL take k_cr_andere, which is 1.0 here; under rule 1 above, code 13 got
        // 0.9.
        EXPECT_EQ(cal_kcr(13, 0, 20, 100), 1.0);
        EXPECT_EQ(cal_kcr(19, 0, 20, 100), 1.0);
        // no shear strength to divide by: the block's value for solid timber and glulam
        EXPECT_EQ(cal_kcr(-10, 0, 20, 100), 0.67);
        // A grade past the table, a negative grade and a zero width all fall back to this block
        // value.
        EXPECT_EQ(cal_kcr(0, 12, 20, 100), 0.67);
        EXPECT_EQ(cal_kcr(2, -1, 20, 100), 0.67);
        EXPECT_EQ(cal_kcr(17, 0, 20, 0), 0.67);
    }
}

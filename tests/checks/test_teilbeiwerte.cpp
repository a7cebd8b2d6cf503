// Partial factors, depth factors and the labels of methods and Johansen
// equations under DIN 1052, EN 1995-1-1 and the German annex.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_ec9.h"
#include "checks/teilbeiwerte.h"
#include "checks/vmlabel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

// A block whose factors all differ, so that each code shows which one it takes.
void unterscheidbar(EC5_PARAMS &b)
{
    b.gamma_M_Vollholz = 1.31;
    b.gamma_M_Brettschichtholz = 1.25;
    b.gamma_M_LVL_Sperrholz_OSB = 1.2;
    b.gamma_M_Gipskarton = 1.32;
    b.gamma_M_Spanplatten = 1.33;
    b.gamma_M_Faser_hart = 1.34;
    b.gamma_M_Faser_mittelhart = 1.35;
    b.gamma_M_Faser_weich = 1.36;
    b.gamma_M_Stahl = 1.1;
    b.gamma_M_ausserg = 1.05;
}

struct Ec9Sichern {
    EC9_PARAMS *alt = NAD_EC9_PARAMS;
    ~Ec9Sichern() { NAD_EC9_PARAMS = alt; }
};

} // namespace

TEST(Teilbeiwerte, DinGivesOneFactorForEveryMaterial)
{
    Regelwerk r(DIN);
    // DIN 1052 2.3: gamma_M = 1.3 for timber, panels and connections alike.
    for (int code : {0, 1, 4, 9, 12, 14, -999, 42})
        EXPECT_DOUBLE_EQ(cal_gamma_Holz(code, 0, 0), 1.3) << code;
    EXPECT_DOUBLE_EQ(cal_gamma_Holz(0, 0, 1), 1.0); // accidental situation
    EXPECT_EQ(cal_gamma_Holz_bekannt(14, 0, 0), 1);
}

TEST(Teilbeiwerte, EnTakesTheBlockFactorOfEachMaterial)
{
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        Ec9Sichern ec9;
        EC9_PARAMS alu;
        Set_Default_NAD_EC9_Params(&alu);
        alu.gamma_M0 = 1.15;
        NAD_EC9_PARAMS = &alu;
        unterscheidbar(r.block());
        const struct {
            int code, grade;
            double gamma;
        } faelle[] = {
            {0, 0, 1.31},  {1, 3, 1.31},  {-10, 0, 1.31}, {2, 0, 1.25},  {3, 0, 1.25},  {10, 0, 1.25},
            {11, 0, 1.25}, {17, 0, 1.25}, {18, 0, 1.25},  {19, 0, 1.25}, {-13, 0, 1.25}, {-12, 0, 1.25},
            {-11, 0, 1.25}, {4, 1, 1.2},  {6, 2, 1.2},    {5, 0, 1.32},  {9, 0, 1.32},  {7, 0, 1.33},
            {8, 0, 1.34},  {8, 1, 1.35},  {8, 2, 1.36},   {12, 0, 1.1},  {16, 0, 1.15}, {20, 0, 1.3},
        };
        for (const auto &f : faelle) {
            EXPECT_DOUBLE_EQ(cal_gamma_Holz(f.code, f.grade, 0), f.gamma) << name(regel) << " code " << f.code;
            EXPECT_EQ(cal_gamma_Holz_bekannt(f.code, f.grade, 0), 1) << f.code;
        }
        // Accidental situation: the block's factor whatever the code.
        EXPECT_DOUBLE_EQ(cal_gamma_Holz(4, 0, 1), 1.05);
        // Aluminium without an active EC9 block: gamma_M0 of EN 1999-1-1, 1.1.
        NAD_EC9_PARAMS = nullptr;
        EXPECT_DOUBLE_EQ(cal_gamma_Holz(16, 0, 0), 1.1);
    }
}

TEST(Teilbeiwerte, NoCodeGetsAZeroFactor)
{
    Regelwerk r(EC_DEUTSCHLAND);
    unterscheidbar(r.block());
    // A user material or an unknown code is designed with the largest timber or
    // panel factor of the block (here fibre board soft, 1.36) and said to be so.
    for (int code : {13, 14, 15, -999, 99}) {
        EXPECT_DOUBLE_EQ(cal_gamma_Holz(code, 0, 0), 1.36) << code;
        EXPECT_EQ(cal_gamma_Holz_bekannt(code, 0, 0), 0) << code;
    }
    // A damaged block value of 0 is not passed on either.
    r.block().gamma_M_Vollholz = 0.0;
    EXPECT_GT(cal_gamma_Holz(0, 0, 0), 1.0);
    EXPECT_EQ(cal_gamma_Holz_bekannt(0, 0, 0), 0);
    r.block().gamma_M_ausserg = 0.0;
    EXPECT_DOUBLE_EQ(cal_gamma_Holz(0, 0, 1), 1.0);
}

TEST(Teilbeiwerte, DepthFactors)
{
    // DIN 1052 Table F.9: k_h = min((600/h)^0.14, 1.1); (600/100)^0.14 = 1.285 -> 1.1.
    EXPECT_DOUBLE_EQ(cal_kh_Brettschichtholz_Tab_F9(600), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh_Brettschichtholz_Tab_F9(100), 1.1);
    EXPECT_NEAR(cal_kh_Brettschichtholz_Tab_F9(400), std::pow(1.5, 0.14), 1e-12); // 1.0584
    EXPECT_DOUBLE_EQ(cal_kh_Brettschichtholz_Tab_F9(1), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh_Brettschichtholz_Tab_F9(800), 1.0);

    Regelwerk r(EC_EMPFOHLEN);
    // EN 1995-1-1 (3.1): C24 (rho_k 350), h = 100: (150/100)^0.2 = 1.0845.
    EXPECT_NEAR(cal_kh_EC5_3_2(0, 5, 100), 1.0844717712, 1e-9);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(0, 5, 150), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(0, 5, 160), 1.0); // not the glulam rule
    // h = 50: 3^0.2 = 1.246 stays below 1.3; h = 30: 5^0.2 = 1.38 is cut to 1.3.
    EXPECT_NEAR(cal_kh_EC5_3_2(0, 5, 50), std::pow(3.0, 0.2), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(0, 5, 30), 1.3);
    // EN 1995-1-1 3.2(3): only rho_k <= 700. D60 (700) keeps it, D70 (800) does not.
    EXPECT_NEAR(cal_kh_EC5_3_2(1, 6, 100), std::pow(1.5, 0.2), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(1, 7, 100), 1.0);
    // Code -10 has no density of its own and counts as softwood.
    EXPECT_NEAR(cal_kh_EC5_3_2(-10, 0, 100), std::pow(1.5, 0.2), 1e-12);
    // EN 1995-1-1 (3.2): glulam min((600/h)^0.1, 1.1): h = 300 gives 2^0.1 = 1.0718.
    EXPECT_NEAR(cal_kh_EC5_3_2(2, 2, 300), std::pow(2.0, 0.1), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(17, 0, 100), 1.1);
    EXPECT_DOUBLE_EQ(cal_kh_EC5_3_2(4, 0, 20), 1.0);
}

TEST(VmLabel, MethodNames)
{
    const struct {
        int verfahren, nad;
        const char *text;
    } faelle[] = {
        {0, 0, "Vereinfachter Nachweis"},
        {0, 1, "Vereinfachter Nachweis nach NAD 8.2.1"},
        {1, 0, "Genauer Nachweis"},
        {1, 3, "Genauer Nachweis nach DIN EN 1995, 8.2.2"},
        {2, 0, "Bemessungswerte-Verfahren"},
        {2, 1, "Bemessungswerte-Verfahren"},
        {3, 0, ""},
        {-1, 1, ""},
    };
    for (const auto &f : faelle)
        EXPECT_STREQ(Give_Stiftverfahren_String(f.verfahren, f.nad), f.text) << f.verfahren << "/" << f.nad;
}

TEST(VmLabel, JohansenEquations)
{
    {
        Regelwerk r(DIN);
        EXPECT_STREQ(Give_Fall_Johannsen_str(11), "Gl.(11)");
        EXPECT_STREQ(Give_Fall_Johannsen_str(4), "Gl.(4)");
        EXPECT_STREQ(Give_Fall_Johannsen_str(30), "Alu-Lochleibungsspannung");
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // EN 1995-1-1 8.2.2 (8.6) a..f, (8.7) g, h, j, k; 8.2.3 with steel plates:
        // (8.9) a, b; (8.10) c = one hinge, d = two hinges, e = embedment;
        // (8.11) f, g, h; (8.12) j, k; (8.13) l, m.
        const char *erwartet[] = {"a", "b", "c", "d", "e", "f", "g", "h", "j", "k", "a", "b", "e", "c", "d",
                                  "f", "g", "h", "j", "k", "l", "m", "j/l", "k/m", "a/e", "b/d", "a/e", "b/c",
                                  "b/d"};
        for (int fall = 1; fall <= 29; ++fall)
            EXPECT_EQ(std::string(Give_Fall_Johannsen_str(fall)), std::string("Gl.(") + erwartet[fall - 1] + ")")
                << name(regel) << " case " << fall;
        EXPECT_STREQ(Give_Fall_Johannsen_str(30), "Alu-Lochleibungsspannung");
        // No letter, no stray character.
        EXPECT_STREQ(Give_Fall_Johannsen_str(0), "Gl.(0)");
        EXPECT_STREQ(Give_Fall_Johannsen_str(31), "Gl.(31)");
    }
}

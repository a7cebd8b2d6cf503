// Concrete and reinforcing steel: the class records of DIN 1045 (7.88) and
// DIN 1045-1 against the printed tables, the derived values by hand, and the
// EC2 design values taken from the active set.
#include "materials/beton.h"
#include "annex/nad_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

TEST(Beton, NameTablesHoldTheRowsTheDocumentToolsRead)
{
    // The selection lists copy rows of fixed width: 5, 9 and 13 bytes.
    EXPECT_EQ(sizeof CONCRETBEZ[0], 5u);
    EXPECT_EQ(sizeof CONCRETBEZ_1[0], 9u);
    EXPECT_EQ(sizeof CONCRETBEZ_L1[0], 9u);
    EXPECT_EQ(sizeof STEELBEZ[0], 13u);
    EXPECT_EQ(sizeof STEELBEZ_1[0], 13u);
    EXPECT_EQ(sizeof EC2_STEELBEZ[0], 13u);
    EXPECT_STREQ(CONCRETBEZ[0], "B15");
    EXPECT_STREQ(CONCRETBEZ[4], "B55");
    EXPECT_STREQ(CONCRETBEZ_1[0], "C12/15");
    EXPECT_STREQ(CONCRETBEZ_1[13], "C90/105");
    EXPECT_STREQ(CONCRETBEZ_1[14], "C100/115");
    EXPECT_STREQ(CONCRETBEZ_L1[0], "LC12/13");
    EXPECT_STREQ(CONCRETBEZ_L1[10], "LC60/66");
    EXPECT_STREQ(STEELBEZ[0], "BSt 220/340");
    EXPECT_STREQ(STEELBEZ[2], "BSt 500 S");
    EXPECT_STREQ(STEELBEZ_1[1], "BSt 500 (B)");
    EXPECT_STREQ(EC2_STEELBEZ[0], "B500A");
}

TEST(Beton, Din1045ClassesAreClampedToTheTable)
{
    CONCRET_PARAM b;
    // B55: beta_WN 55, beta_R 30, tau_011 0.55, tau_012 0.8, tau_02 3.0 N/mm²,
    // E_b 39000 N/mm² (DIN 1045 (7.88), Tabellen 1, 12, 13).
    EXPECT_EQ(InitBetonDIN1045(&b, 7), 9);
    EXPECT_STREQ(b.name, "B55");
    EXPECT_DOUBLE_EQ(b.beta_WN, 55000);
    EXPECT_DOUBLE_EQ(b.beta_R, 30000);
    EXPECT_DOUBLE_EQ(b.tau_02, 3000);
    EXPECT_DOUBLE_EQ(b.E_b, 39000000);
    EXPECT_EQ(InitBetonDIN1045(&b, -3), 5);
    EXPECT_STREQ(b.name, "B15");
    EXPECT_DOUBLE_EQ(b.verbund_maessig, 700);

    STEEL_PARAM s;
    InitStahlDIN1045(&s, 9);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.beta_S, 500000);
    EXPECT_DOUBLE_EQ(s.faktor, 1.4);
    EXPECT_DOUBLE_EQ(s.E_s, 210000000);
}

TEST(Beton, Din1045FreeDefinitionsAreRefused)
{
    CONCRET_PARAM b;
    STEEL_PARAM s;
    testing::internal::CaptureStdout();
    EXPECT_EQ(LiesBetonDIN1045(&b), 1);
    EXPECT_EQ(LiesStahlDIN1045(&s), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25."
                   "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_STREQ(b.name, "B25");
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(SchreibBetonDIN1045(), 1);
    EXPECT_EQ(SchreibStahlDIN1045(), 1);
}

TEST(Beton, Din1045_1NormalConcrete)
{
    CONCRET_1_PARAM b;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 4, 0, 1800.0);
    // C30/37 (DIN 1045-1, Tabelle 9): eps_c1 -2.3 ‰, eps_c1u -3.5 ‰, density
    // 2200 whatever is passed; E_cm = alpha_i 9500 (30 + 8)^(1/3)
    // = 0.88636 x 31938.8 = 28309 N/mm² (the table rounds to 28300).
    EXPECT_STREQ(b.name, "C30/37");
    EXPECT_DOUBLE_EQ(b.f_ck, 30000);
    EXPECT_DOUBLE_EQ(b.alpha, 0.85);
    EXPECT_DOUBLE_EQ(b.eps_c1, -0.0023);
    EXPECT_DOUBLE_EQ(b.eps_c1u, -0.0035);
    EXPECT_DOUBLE_EQ(b.n, 2.0);
    EXPECT_EQ(b.leicht, 0);
    EXPECT_DOUBLE_EQ(b.rho, 2200);
    EXPECT_EQ(b.E_cm_auto, 1);
    EXPECT_NEAR(b.E_cm, 28309e3, 2e3);

    // C100/115: n 1.55, eps_c2 = eps_c2u = -2.2 ‰; alpha_i reaches 1.0 above
    // f_cm = 80 N/mm², so E_cm = 9500 x 108^(1/3) = 45241 N/mm² (the table: 45200).
    InitBetonDIN1045_1(&b, 14, 0, 0);
    EXPECT_STREQ(b.name, "C100/115");
    EXPECT_DOUBLE_EQ(b.n, 1.55);
    EXPECT_DOUBLE_EQ(b.eps_c2u, -0.0022);
    EXPECT_NEAR(b.E_cm, 45241e3, 1e3);
}

TEST(Beton, Din1045_1LightweightConcrete)
{
    CONCRET_1_PARAM b;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 0, 1, 1800.0);
    // LC12/13, rho 1800: eps_lc1 = -1.2 (12 + 8) / E_c0m with E_c0m =
    // 9500 x 20^(1/3) = 25787 N/mm²: -0.000931; E_lcm = 0.84545 x 25787
    // x (1800/2200)² = 21802 x 0.66942 = 14594 N/mm².
    EXPECT_STREQ(b.name, "LC12/13");
    EXPECT_DOUBLE_EQ(b.alpha, 0.8);
    EXPECT_DOUBLE_EQ(b.rho, 1800);
    EXPECT_NEAR(b.eps_c1, -0.000931, 5e-7);
    EXPECT_DOUBLE_EQ(b.eps_c1u, b.eps_c1);
    EXPECT_NEAR(b.E_cm, 14594e3, 1e3);
}

TEST(Beton, Din1045_1IndicesBeyondTheTables)
{
    CONCRET_1_PARAM b;
    memset(&b, 0, sizeof b);
    // The lightweight names end at LC60/66: a higher class keeps its values
    // under the last name instead of reading past the name table.
    InitBetonDIN1045_1(&b, 12, 1, 2000.0);
    EXPECT_STREQ(b.name, "LC60/66");
    EXPECT_DOUBLE_EQ(b.f_ck, 80000);
    // Beyond C100/115 only the flag and the density change.
    snprintf(b.name, sizeof b.name, "alt");
    b.f_ck = 1;
    InitBetonDIN1045_1(&b, 15, 0, 1500.0);
    EXPECT_STREQ(b.name, "alt");
    EXPECT_DOUBLE_EQ(b.f_ck, 1);
    EXPECT_EQ(b.leicht, 0);
    EXPECT_DOUBLE_EQ(b.rho, 2200);
    InitBetonDIN1045_1(&b, -1, 1, 1500.0);
    EXPECT_STREQ(b.name, "alt");
    EXPECT_DOUBLE_EQ(b.rho, 1500);
}

TEST(Beton, OldClassesAsDin1045_1Records)
{
    CONCRET_1_PARAM b;
    InitOldBetonDIN1045_1(&b, 1);
    // B25: f_ck = 0.78125 x 25 = 19.53 N/mm², eps_c1 between C16/20 and C20/25:
    // -1.9 - 0.2 x 3.53 / 4 = -2.0766 ‰; E_cm the old E_b 30000 N/mm².
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(b.f_ck, 19531.25);
    EXPECT_NEAR(b.eps_c1, -0.00207656, 1e-8);
    EXPECT_DOUBLE_EQ(b.eps_c1u, -0.0035);
    EXPECT_DOUBLE_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.leicht, 0);
    EXPECT_DOUBLE_EQ(b.E_cm, 30000000);
    InitOldBetonDIN1045_1(&b, 8);
    EXPECT_STREQ(b.name, "B55 (nicht mehr genormt!)");

    STEEL_1_PARAM s;
    InitOldStahlDIN1045_1(&s, 1);
    EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.f_yk, 420000);
    EXPECT_DOUBLE_EQ(s.f_tk, 420000);
    EXPECT_DOUBLE_EQ(s.eps_uk, 0.005);
    EXPECT_DOUBLE_EQ(s.E_s, 210000000);
    InitOldStahlDIN1045_1(&s, 0);
    EXPECT_DOUBLE_EQ(s.f_tk, 340000);
}

TEST(Beton, ReinforcingSteels)
{
    STEEL_1_PARAM s;
    // BSt 500: f_yk 500, f_tk = 1.05 f_yk = 525 N/mm², eps_uk 25 ‰, E_s 200000 N/mm².
    InitStahlDIN1045_1(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000);
    EXPECT_DOUBLE_EQ(s.f_tk, 525000);
    EXPECT_DOUBLE_EQ(s.eps_uk, 0.025);
    EXPECT_DOUBLE_EQ(s.E_s, 200000000);
    InitStahlDIN1045_1(&s, 2); // nothing
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    Init_EC2_Stahl(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    EXPECT_DOUBLE_EQ(s.f_tk, 525000);
}

TEST(Beton, CopyCutsTheNameTo49Characters)
{
    CONCRET_1_PARAM a, b;
    InitBetonDIN1045_1(&a, 3, 0, 0);
    memset(a.name, 'x', sizeof a.name - 1);
    a.name[sizeof a.name - 1] = 0;
    CopyBetonDIN1045_1(&b, &a);
    EXPECT_EQ(std::string(b.name), std::string(49, 'x'));
    EXPECT_DOUBLE_EQ(b.f_ck, 25000);
    EXPECT_DOUBLE_EQ(b.E_cm, a.E_cm);
}

TEST(Beton, Epsc1BetweenTheClasses)
{
    struct Fall {
        double f_ck, eps_c1, eps_c1u;
    } const faelle[] = {
        {8000, -0.0018, -0.0035},     // below C12/15
        {12000, -0.0018, -0.0035},
        {18000, -0.002, -0.0035},     // halfway C16/20 .. C20/25
        {52500, -0.002625, -0.00345}, // halfway C50/60 .. C55/67
        {100000, -0.003, -0.003},
        {120000, -0.003, -0.003},     // above C100/115
    };
    for (const Fall &f : faelle) {
        double e1 = 0, e1u = 0;
        cal_epsc1(&e1, &e1u, f.f_ck);
        EXPECT_NEAR(e1, f.eps_c1, 1e-12) << f.f_ck;
        EXPECT_NEAR(e1u, f.eps_c1u, 1e-12) << f.f_ck;
    }
}

TEST(Beton, TensileStrengths)
{
    // DIN 1045-1, Tabelle 9: f_ctm = 0.30 x 30^(2/3) = 2.90 N/mm² for C30/37,
    // f_ctk;0.05 = 0.7 f_ctm = 2.03; eta_1 = 0.4 + 0.6 x 1800 / 2200 = 0.8909
    // gives 2.5836 for rho 1800. C60/75: 2.12 ln(1 + 68 / 10) = 4.35 -> 4.4.
    EXPECT_NEAR(fctm(30000, 2200), 2900, 1e-9);
    EXPECT_NEAR(fctm(30000, 1800), 2583.6364, 1e-3);
    EXPECT_NEAR(fctk_005(30000, 2200), 2030, 1e-9);
    EXPECT_NEAR(fctm(60000, 2200), 4400, 1e-9);
    EXPECT_NEAR(fctm(50000, 2200), 4100, 1e-9); // 0.3 x 50^(2/3) = 4.07 -> 4.1
    EXPECT_DOUBLE_EQ(eta1(2200), 1.0);
}

TEST(Beton, FactorsAndDevelopment)
{
    // DIN 1045-1, 5.3.3: gamma_c 1.5 / 1.3 accidental / 1.0 fatigue, raised by
    // 1 / (1.1 - f_ck / 500) above C50/60: C60/75 1.5 / 0.98 = 1.5306.
    EXPECT_NEAR(GammaC_1045_1(60000, 0), 1.5306122, 1e-6);
    EXPECT_DOUBLE_EQ(GammaC_1045_1(30000, 0), 1.5);
    EXPECT_DOUBLE_EQ(GammaC_1045_1(30000, 1), 1.3);
    EXPECT_DOUBLE_EQ(GammaC_1045_1(30000, 4), 1.0);
    EXPECT_TRUE(std::isfinite(GammaC_1045_1(550000, 0)));
    EXPECT_GT(GammaC_1045_1(600000, 0), 0.0);
    EXPECT_DOUBLE_EQ(GammaS_1045_1(1), 1.0);
    EXPECT_DOUBLE_EQ(GammaS_1045_1(0), 1.15);
    // beta_cc(7) for cement class 1 (s = 0.38): exp(0.38 (1 - 2)) = 0.6839.
    EXPECT_NEAR(beta_cc(7, 1), 0.683861, 1e-6);
    EXPECT_NEAR(beta_cc(28, 2), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(beta_cc(1, 3), 1.0);
    EXPECT_NEAR(beta_cc(7, 9), exp(-0.21), 1e-12);
    EXPECT_DOUBLE_EQ(LeichtbetonDIN1045_1_epsc1(1.2, 20000, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(LeichtbetonDIN1045_1_epsc1(1.0, 2.0, 4.0), -0.5);
}

TEST(Beton, Ec2ValuesFollowTheActiveBlock)
{
    EC2_PARAMS *b = Inquire_ActivNadEC2Params();
    ASSERT_NE(b, nullptr);
    const EC2_PARAMS alt = *b;
    const double gc[4] = {1.5, 1.4, 1.3, 1.2}; // persistent, fatigue, seismic, accidental
    const double gs[4] = {1.15, 1.1, 1.05, 1.0};
    memcpy(b->gamma_c, gc, sizeof gc);
    memcpy(b->gamma_s, gs, sizeof gs);
    b->alpha_cc = 0.85;
    b->alpha_lct = 0.9;
    b->nation_flag = 1;

    EXPECT_EQ(IEC2_Update_NA(), b);
    IEC2_NA *na = IEC2_get_NA();
    // By situation persistent, accidental, seismic, fatigue, accidental.
    const double c[5] = {1.5, 1.2, 1.3, 1.4, 1.2}, s[5] = {1.15, 1.0, 1.05, 1.1, 1.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(na->gamma_c[i], c[i]) << i;
        EXPECT_DOUBLE_EQ(na->gamma_s[i], s[i]) << i;
        EXPECT_DOUBLE_EQ(IEC2_gamma_c(i), c[i]);
        EXPECT_DOUBLE_EQ(IEC2_gamma_s(i), s[i]);
    }
    EXPECT_DOUBLE_EQ(na->alpha_lct, 0.9);
    EXPECT_EQ(IEC2_NAistDeutschland(), 1);
    // f_cd = 0.85 x 30 / 1.5 = 17.0 N/mm² (EN 1992-1-1, 3.1.6).
    EXPECT_NEAR(IEC2_fcd(30000, 0), 17000, 1e-9);
    EXPECT_NEAR(IEC2_fcd(30000, 1), 0.85 * 30000 / 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(IEC2_fcd(30000, 5), 0.0);
    EXPECT_DOUBLE_EQ(IEC2_gamma_c(-1), 0.0);

    // The cached factors wait for the next refill.
    b->gamma_c[0] = 1.6;
    EXPECT_DOUBLE_EQ(IEC2_gamma_c(0), 1.5);
    EXPECT_NEAR(IEC2_fcd(32000, 0), 0.85 * 32000 / 1.6, 1e-9);
    EXPECT_DOUBLE_EQ(IEC2_gamma_c(0), 1.6);

    *b = alt;
    IEC2_Update_NA();
}

// Masonry and aluminium blocks: defaults, text form, older versions, compare.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

TEST(NadEC6, DefaultsAndGermanDefaultsDifferInFlagAndTwoFactors)
{
    EC6_PARAMS d, g;
    // Each setter hands back the record it filled, so the assert checks that it wrote into d and
    // not elsewhere; a null record comes back as null.
    ASSERT_EQ(Set_Default_NAD_EC6_Params(&d), &d);
    ASSERT_EQ(Set_GermanDefault_NAD_EC6_Params(&g), &g);
    EXPECT_EQ(Set_Default_NAD_EC6_Params(nullptr), nullptr);
    EXPECT_EQ(d.nation_flag, 0);
    EXPECT_EQ(g.nation_flag, 1);
    EXPECT_DOUBLE_EQ(d.gamma_M_staendig, 1.5);
    EXPECT_DOUBLE_EQ(g.gamma_M_staendig, 1.5);
    EXPECT_DOUBLE_EQ(d.gamma_M_ausserg, 1.5);
    EXPECT_DOUBLE_EQ(g.gamma_M_ausserg, 1.3);
    EXPECT_DOUBLE_EQ(d.gamma_M_Erdbeben, 1.5);
    EXPECT_DOUBLE_EQ(g.gamma_M_Erdbeben, 1.2);
    EXPECT_DOUBLE_EQ(d.gamma_M_GZG, 1.0);
    EXPECT_DOUBLE_EQ(g.gamma_M_GZG, 1.0);
    // Same factors except the flag: not equal either (the compare reports equality).
    Set_NationFlag_EC6(&g, 0);
    // Compare_NAD_EC6_Params returns 1 for equal and 0 for unequal. Here g still holds the German
    // factors 1.3 and 1.2 while d holds 1.5, so the result is 0.
    EXPECT_EQ(Compare_NAD_EC6_Params(&d, &g), 0);
    Copy_NAD_EC6_Params(&d, &g);
    EXPECT_EQ(Compare_NAD_EC6_Params(&d, &g), 1);
    // A null second record counts as unequal.
    EXPECT_EQ(Compare_NAD_EC6_Params(&d, nullptr), 0);
}

TEST(NadEC6, WrittenTextAndReadBack)
{
    EC6_PARAMS g, r;
    Set_GermanDefault_NAD_EC6_Params(&g);
    std::string text = nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC6_Params(f, &g), 0); });
    // The text has the version " 1", then the nation flag, then the four factors printed with six
    // decimals.
    EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    FILE *f = nadtext::stream(text);
    // Read returns how many factors it took, which is 4 for version 1.
    EXPECT_EQ(Read_NAD_EC6_Params(f, &r), 4);
    fclose(f);
    EXPECT_EQ(Compare_NAD_EC6_Params(&g, &r), 1);
}

TEST(NadEC6, VersionZeroLeavesZeros)
{
    EC6_PARAMS r;
    Set_Default_NAD_EC6_Params(&r);
    // With version 0 the flag line is still read (1), but the factors become 0.0 and the return is
    // 0, even though numbers follow.
    FILE *f = nadtext::stream(" 0\n 1\n 1.5 1.3 1.2 1.0\n");
    EXPECT_EQ(Read_NAD_EC6_Params(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.nation_flag, 1);
    EXPECT_EQ(r.gamma_M_staendig, 0.0);
    EXPECT_EQ(r.gamma_M_ausserg, 0.0);
    EXPECT_EQ(r.gamma_M_Erdbeben, 0.0);
    EXPECT_EQ(r.gamma_M_GZG, 0.0);
}

TEST(NadEC9, DefaultsAndGermanDefaultsDifferOnlyInFlag)
{
    EC9_PARAMS d, g;
    Set_Default_NAD_EC9_Params(&d);
    Set_GermanDefault_NAD_EC9_Params(&g);
    EXPECT_EQ(d.nation_flag, 0);
    EXPECT_EQ(g.nation_flag, 1);
    // Default records are version 4, the layout with a separate gamma_M1.
    EXPECT_EQ(d.version, 4);
    // The entries follow the same order as got: M0, M1, M2, Mp, Mw, Ms_ser, Ms_ult, Ma, Mp_ser,
    // C_Gl_6_15.
    const double expect[] = { 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2 };
    const double got[] = { d.gamma_M0, d.gamma_M1, d.gamma_M2, d.gamma_Mp, d.gamma_Mw,
                           d.gamma_Ms_ser, d.gamma_Ms_ult, d.gamma_Ma, d.gamma_Mp_ser, d.C_Gl_6_15 };
    for (int i = 0; i < 10; i++)
        EXPECT_DOUBLE_EQ(got[i], expect[i]) << i;
    EXPECT_EQ(Compare_NAD_EC9_Params(&d, &g), 0);
    Set_NationFlag_EC9(&g, 0);
    EXPECT_EQ(Compare_NAD_EC9_Params(&d, &g), 1);
}

TEST(NadEC9, WrittenTextAndReadBack)
{
    EC9_PARAMS d, r;
    Set_GermanDefault_NAD_EC9_Params(&d);
    std::string text = nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC9_Params(f, &d), 0); });
    // Version 4 puts nine factors on one line and C_Gl_6_15 on a line of its own.
    EXPECT_EQ(text, " 4\n 1\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000"
                    " 1.000000\n 1.200000\n");
    FILE *f = nadtext::stream(text);
    Read_NAD_EC9_Params(f, &r);
    fclose(f);
    EXPECT_EQ(Compare_NAD_EC9_Params(&d, &r), 1);
    EXPECT_EQ(r.version, 4);
}

// Older texts: what each version holds, and what the rest becomes.
TEST(NadEC9, OlderVersionsFillIn)
{
    // Each case holds the input text and the values expected for the factors it checks.
    struct Case { const char *text; double M0, M1, M2, Mp, Mw, Ma, C; };
    const Case cases[] = {
        // version 1: M0, M2, Mp; M1 takes M0, the rest defaults
        { " 1\n 0\n 1.2 1.3 1.35\n", 1.2, 1.2, 1.3, 1.35, 1.25, 3.0, 1.2 },
        // version 2: also the six joint factors, C defaults
        { " 2\n 0\n 1.2 1.3 1.35 1.4 1.11 1.22 2.5 1.05\n", 1.2, 1.2, 1.3, 1.35, 1.4, 2.5, 1.2 },
        // version 3: also C
        { " 3\n 0\n 1.2 1.3 1.35 1.4 1.11 1.22 2.5 1.05 1.5\n", 1.2, 1.2, 1.3, 1.35, 1.4, 2.5, 1.5 },
        // version 4: separate M1
        { " 4\n 0\n 1.2 1.15 1.3 1.35 1.4 1.11 1.22 2.5 1.05\n 1.5\n", 1.2, 1.15, 1.3, 1.35, 1.4, 2.5, 1.5 },
        // broken after M2: the rest keeps its defaults
        { " 4\n 0\n 1.2 1.15 1.3 x\n", 1.2, 1.15, 1.3, 1.25, 1.25, 3.0, 1.2 },
    };
    // A fresh r for every case shows that Read fills in defaults itself. For example, case 1 reads
    // 1.2 1.3 1.35 as M0, M2 and Mp, M1 copies M0 (1.2), and Mw stays at 1.25.
    for (const Case &c : cases) {
        EC9_PARAMS r;
        FILE *f = nadtext::stream(c.text);
        Read_NAD_EC9_Params(f, &r);
        fclose(f);
        EXPECT_DOUBLE_EQ(r.gamma_M0, c.M0) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M1, c.M1) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M2, c.M2) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Mp, c.Mp) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Mw, c.Mw) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Ma, c.Ma) << c.text;
        EXPECT_DOUBLE_EQ(r.C_Gl_6_15, c.C) << c.text;
    }
    // a text that ends behind its version: the version is kept, the values are the defaults
    EC9_PARAMS r;
    FILE *f = nadtext::stream(" 2\n");
    Read_NAD_EC9_Params(f, &r);
    fclose(f);
    EXPECT_EQ(r.version, 2);
    EXPECT_EQ(r.nation_flag, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M0, 1.1);
}

TEST(NadEC9, CompareToleranceAndCopyKeepsVersion)
{
    EC9_PARAMS a, b;
    Set_Default_NAD_EC9_Params(&a);
    Set_Default_NAD_EC9_Params(&b);
    // A difference of 0.00005 lies inside the compare tolerance of 0.0001.
    b.gamma_Ma += 0.00005;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
    b.gamma_Ma = 3.0001;  // exactly 0.0001 apart: still equal, despite rounding
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
    // The value is now 3.0003, which is 0.0003 away from 3.0, so the compare reports unequal.
    b.gamma_Ma += 0.0002;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 0);
    a.version = 2;
    // Even after the copy, a keeps version 2, and the pair then compares equal.
    Copy_NAD_EC9_Params(&a, &b);
    EXPECT_EQ(a.version, 2);
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
}

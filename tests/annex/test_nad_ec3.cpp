// Steel block: defaults, German defaults, text form, older texts of both
// sub-records, the old annex definitions file, compare and copy.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "annex/nad_ec3.h"

namespace {

// Reads one steel block from text through a temporary stream and hands the reader's return value
// to *result when a pointer is given. With inSetFile 1 the text is in the set-file form. With 0 it
// is in the old definitions file form, which is searched for its header line.
EC3_PARAMS readFrom(const std::string &text, int inSetFile, int *result = nullptr)
{
    EC3_PARAMS b;
    FILE *f = nadtext::stream(text);
    int r = Read_NAD_EC3_Params(f, &b, inSetFile);
    fclose(f);
    if (result)
        *result = r;
    return b;
}

} // namespace

TEST(NadEC3, GermanDefaultsDifferWhereTheAnnexSays)
{
    EC3_PARAMS d, g;
    ASSERT_EQ(Set_Default_NAD_EC3_Params(&d), &d);
    ASSERT_EQ(Set_GermanDefault_NAD_EC3_Params(&g), &g);
    EXPECT_EQ(d.nation_flag, 0);
    EXPECT_EQ(g.nation_flag, 1);
    EXPECT_DOUBLE_EQ(d.EC3_1_PARAMS.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(g.EC3_1_PARAMS.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(d.EC3_1_PARAMS.gamma_M2_ausserg, 1.25);
    EXPECT_DOUBLE_EQ(g.EC3_1_PARAMS.gamma_M2_ausserg, 1.15);
    EXPECT_EQ(d.EC3_1_PARAMS.f_chi_LT, 0);
    EXPECT_EQ(g.EC3_1_PARAMS.f_chi_LT, 1);
    // everything else is the same
    EC3_PARAMS g2 = g;
    // Putting back flag 0 and the three recommended values makes Compare return 0. This shows that
    // the German defaults differ from the recommended ones in these four fields alone.
    g2.nation_flag = 0;
    g2.EC3_1_PARAMS.gamma_M1 = 1.0;
    g2.EC3_1_PARAMS.gamma_M2_ausserg = 1.25;
    g2.EC3_1_PARAMS.f_chi_LT = 0;
    EXPECT_EQ(Compare_NAD_EC3_Params(&d, &g2), 0);
    EXPECT_EQ(Compare_NAD_EC3_Params(&d, &g), 1);
    EXPECT_EQ(d.EC3_1_PARAMS.version, 4);
    EXPECT_EQ(d.EC3_8_PARAMS.version, 4);
    EXPECT_EQ(d.EC3_8_PARAMS.anmerkung_3_1, 3);
    EXPECT_DOUBLE_EQ(d.EC3_8_PARAMS.gamma_Mf[0][1], 1.15);
    EXPECT_DOUBLE_EQ(d.EC3_8_PARAMS.gamma_Mf[1][1], 1.35);
    // Set_NationFlag_EC3 returns the block it was given.
    EXPECT_EQ(Set_NationFlag_EC3(&d, 7), &d);
    EXPECT_EQ(d.nation_flag, 7);
}

TEST(NadEC3, WrittenTextAndReadBack)
{
    EC3_PARAMS g;
    Set_GermanDefault_NAD_EC3_Params(&g);
    std::string text = nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC3_Params(f, &g), 0); });
    // In the first EC3-1 line, the version 4 and gamma_M0 are followed by gamma_M1 (1.100000). The
    // seventh number, 1.150000, is gamma_M2_ausserg, and the eighth, 1, is f_chi_LT.
    EXPECT_EQ(text,
              " EC3-1 Parameter\n"
              " 4 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " EC3-8 Parameter\n"
              " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000\n");
    int r = 0;
    // Read_NAD_EC3_Params reports success with 1. The sub-record readers below use 0 for a
    // complete text and 1 for a broken one.
    EC3_PARAMS b = readFrom("#EC3\n" + text + "#EC5\n", 1, &r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b.nation_flag, 0);  // not in the text: the set's flag is set after loading
    // The flag is set by hand so that Compare sees the same flag on both sides.
    Set_NationFlag_EC3(&b, 1);
    EXPECT_EQ(Compare_NAD_EC3_Params(&g, &b), 0);
    EXPECT_EQ(b.EC3_1_PARAMS.version, 4);
    EXPECT_EQ(b.EC3_8_PARAMS.version, 4);
}

TEST(NadEC3, MembersOnlyLeaveJointDefaultsWithVersionZero)
{
    // Only the EC3-1 sub-record is present, so its values are taken. The EC3-8 part keeps the
    // recommended factors and version 0, which marks it as not read.
    EC3_PARAMS b = readFrom(" EC3-1 Parameter\n 4 1.05 1.1 1.2 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n", 1);
    EXPECT_DOUBLE_EQ(b.EC3_1_PARAMS.gamma_M0, 1.05);
    EXPECT_EQ(b.EC3_8_PARAMS.version, 0);
    EXPECT_DOUBLE_EQ(b.EC3_8_PARAMS.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(b.EC3_8_PARAMS.gamma_Mf[1][1], 1.35);
}

TEST(NadEC3, OlderMemberTexts)
{
    struct Case { const char *text; int version; double M1, M2a; int fchi; double Mfi, lambda; };
    // Each row is a text of one version, holding the fields of every version up to it. A field the
    // row lacks keeps its default: gamma_M2_ausserg is 1.25 before version 1, f_chi_LT is 0 before
    // 2, gamma_M_fi is 1.0 before 3, and lambda_LT_0 is 0.4 before 4. The version-4 row carries
    // 0.2 for lambda_LT_0 on a second line.
    const Case cases[] = {
        { " 0 1.05 1.1 1.2\n", 0, 1.1, 1.25, 0, 1.0, 0.4 },
        { " 1 1.05 1.1 1.2 1.0 1.0 1.15\n", 1, 1.1, 1.15, 0, 1.0, 0.4 },
        { " 2 1.05 1.1 1.2 1.0 1.0 1.15 1\n", 2, 1.1, 1.15, 1, 1.0, 0.4 },
        { " 3 1.05 1.1 1.2 1.0 1.0 1.15 1 1.2\n", 3, 1.1, 1.15, 1, 1.2, 0.4 },
        { " 4 1.05 1.1 1.2 1.0 1.0 1.15 1 1.2\n 0.2 0.75 0 1.0 1 1.0\n", 4, 1.1, 1.15, 1, 1.2, 0.2 },
    };
    for (const Case &c : cases) {
        EC3_1_PARAMS s;
        FILE *f = nadtext::stream(c.text);
        // Read_NAD_EC3_1_Params returns 0 for a complete text.
        EXPECT_EQ(Read_NAD_EC3_1_Params(f, &s), 0) << c.text;
        fclose(f);
        EXPECT_EQ(s.version, c.version) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M0, 1.05) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M1, c.M1) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M2_ausserg, c.M2a) << c.text;
        EXPECT_EQ(s.f_chi_LT, c.fchi) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M_fi, c.Mfi) << c.text;
        EXPECT_DOUBLE_EQ(s.lambda_LT_0, c.lambda) << c.text;
    }
    // a version-4 text that ends before its second line is broken
    EC3_1_PARAMS s;
    FILE *f = nadtext::stream(" 4 1.05 1.1 1.2 1.0 1.0 1.15 1 1.2\n");
    // A return of 1 means the text ended before all numbers of its version were read.
    EXPECT_EQ(Read_NAD_EC3_1_Params(f, &s), 1);
    fclose(f);
}

TEST(NadEC3, JointTextShorterThanItsVersionKeepsVersionZero)
{
    EC3_8_PARAMS s;
    // This is a version-4 text without its second line. The factor read first, gamma_M3 1.3,
    // stays, anmerkung_3_1 keeps its default 3, and the version is left at 0.
    FILE *f = nadtext::stream(" 4 1.3 1.0 1.0 1.0 1.1 1.1\n");
    EXPECT_EQ(Read_NAD_EC3_8_Params(f, &s), 1);
    fclose(f);
    EXPECT_EQ(s.version, 0);
    EXPECT_DOUBLE_EQ(s.gamma_M3, 1.3);
    EXPECT_EQ(s.anmerkung_3_1, 3);
    EXPECT_DOUBLE_EQ(s.gamma_M_ser, 1.0);

    // This version-2 text ends after its second line. anmerkung_3_1 is read as 2, while the
    // gamma_Mf table keeps its defaults, 1.35 at [1][1].
    f = nadtext::stream(" 2 1.3 1.0 1.0 1.0 1.1 1.1\n 2 1.1\n");
    EXPECT_EQ(Read_NAD_EC3_8_Params(f, &s), 0);
    fclose(f);
    EXPECT_EQ(s.version, 2);
    EXPECT_EQ(s.anmerkung_3_1, 2);
    EXPECT_DOUBLE_EQ(s.gamma_Mf[1][1], 1.35);
}

TEST(NadEC3, OldDefinitionsFileLayouts)
{
    // nation flag behind " EC3 Parameter", then both sub-records; the search
    // stays inside the record (ends at "#NAD").
    EC3_PARAMS b = readFrom(" EC3 Parameter\n 1\n EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
                            " EC3-8 Parameter\n 1 1.3 1.0 1.0 1.0 1.1 1.1\n#NAD\n EC3-8 Parameter\n", 0);
    // Flag 1 follows " EC3 Parameter", and each sub-record carries its own version, here 2 and 1.
    EXPECT_EQ(b.nation_flag, 1);
    EXPECT_EQ(b.EC3_1_PARAMS.version, 2);
    EXPECT_EQ(b.EC3_1_PARAMS.f_chi_LT, 1);
    EXPECT_EQ(b.EC3_8_PARAMS.version, 1);
    EXPECT_DOUBLE_EQ(b.EC3_8_PARAMS.gamma_M3, 1.3);

    // the oldest layout: " EC3-8 Parameter", flag, members, six joint factors
    b = readFrom(" EC3-8 Parameter\n 1\n 1 1.0 1.1 1.25 1.0 1.0 1.15\n 1.3 1.0 1.0 1.0 1.1 1.1\n#NAD\n", 0);
    // No version precedes the six joint factors in this layout. EC3-8 takes its values from them,
    // but its version stays 0; gamma_M7 is the last of the six.
    EXPECT_EQ(b.nation_flag, 1);
    EXPECT_EQ(b.EC3_1_PARAMS.version, 1);
    EXPECT_DOUBLE_EQ(b.EC3_1_PARAMS.gamma_M2_ausserg, 1.15);
    EXPECT_EQ(b.EC3_8_PARAMS.version, 0);
    EXPECT_DOUBLE_EQ(b.EC3_8_PARAMS.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(b.EC3_8_PARAMS.gamma_M7, 1.1);

    // nothing of the steel block before the next record: defaults, versions 0
    b = readFrom(" EC5 Parameter\n#NAD\n EC3 Parameter\n 1\n", 0);
    // Only an " EC5 Parameter" line comes before "#NAD", so the flag line of the next record is
    // never read and the flag stays 0.
    EXPECT_EQ(b.nation_flag, 0);
    EXPECT_EQ(b.EC3_1_PARAMS.version, 0);
    EXPECT_EQ(b.EC3_8_PARAMS.version, 0);
    // The German defaults differ from the block read here in gamma_M1 and gamma_M2_ausserg, so the
    // 0 below comes from version 0 and not from equal values.
    EC3_PARAMS d;
    Set_GermanDefault_NAD_EC3_Params(&d);
    EXPECT_EQ(Compare_NAD_EC3_1_Params(&b.EC3_1_PARAMS, &d.EC3_1_PARAMS), 0);  // old versions never differ
}

TEST(NadEC3, CompareAndCopy)
{
    EC3_PARAMS a, b;
    Set_Default_NAD_EC3_Params(&a);
    Set_Default_NAD_EC3_Params(&b);
    // A change of 0.00009 in eta is still treated as equal by Compare, while a different
    // anmerkung_3_1 counts as a change.
    b.EC3_8_PARAMS.eta += 0.00009;
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
    b.EC3_8_PARAMS.anmerkung_3_1 = 2;
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
    // A missing second block counts as different.
    EXPECT_EQ(Compare_NAD_EC3_8_Params(&a.EC3_8_PARAMS, nullptr), 1);
    b.EC3_1_PARAMS.k_c_Tab_6_6 = 0;
    b.EC3_1_PARAMS.version = 3;
    b.nation_flag = 1;
    // After the copy, a matches b in everything Compare looks at except the nation flag. That is
    // why setting the flag below gives 0.
    Copy_NAD_EC3_Params(&a, &b);
    EXPECT_EQ(a.nation_flag, 0);             // not copied
    EXPECT_EQ(a.EC3_1_PARAMS.version, 4);    // not copied
    EXPECT_EQ(a.EC3_1_PARAMS.k_c_Tab_6_6, 0);
    EXPECT_EQ(a.EC3_8_PARAMS.anmerkung_3_1, 2);
    a.nation_flag = 1;
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
    // Check_NAD_EC3_Params takes no argument and reports 0 here.
    EXPECT_EQ(Check_NAD_EC3_Params(), 0);
}

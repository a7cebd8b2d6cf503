// The timber parameter block: defaults, its text form, reading every older
// version with the values those versions lacked, the old definitions file,
// compare and copy, and numbers in the C locale under a German process locale.
#include "annex/nad_ec5.h"
#include "base/spool.h"
#include "nadtext.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// A block in which every value differs from its default; the values that the
// text carries with two decimals or as whole numbers have no more than that.
EC5_PARAMS distinct(int nation_flag)
{
    // Starts from the defaults and overwrites every field, so a field that a reader leaves at its
    // default, or that is copied wrongly, fails a comparison. The nation flag comes from the
    // caller so that both nation rules can be tested.
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    b.nation_flag = nation_flag;
    b.na_tab_1 = 1;
    b.na_11 = 1;
    b.gamma_M_LVL_Sperrholz_OSB = 1.11;
    b.gamma_M_Spanplatten = 1.32;
    b.gamma_M_Faser_hart = 1.33;
    b.gamma_M_Faser_mittelhart = 1.34;
    b.gamma_M_MDF = 1.35;
    b.gamma_M_Faser_weich = 1.36;
    b.gamma_M_Verbindungen = 1.37;
    b.gamma_M_Nagelplatten = 1.38;
    b.gamma_M_Stahl = 1.39;
    b.gamma_M_Gipskarton = 1.41;
    b.na_tab_4 = 1;
    b.na_tab_15 = 1;
    b.na_gewindestangen = 1;
    b.na_kippen = 1;
    b.na_vm_vereinfacht = 1;
    b.na_tab_1_b = 1;
    b.option_v10 = 3;
    b.gamma_M_Vollholz = 1.25;
    b.gamma_M_Brettschichtholz = 1.22;
    b.gamma_M_ausserg = 1.05;
    b.gamma_M_Brand = 1.15;
    // k_mod[kled][nkl] = (31 + 10*kled + 2*nkl) / 100, with two decimals as the text writes them.
    // For example, k_mod[2][1] = (31 + 20 + 2) / 100 = 0.53, against the default 0.8.
    for (int kled = 0; kled < 5; kled++)
        for (int nkl = 0; nkl < 3; nkl++)
            b.k_mod[kled][nkl] = (31 + 10 * kled + 2 * nkl) / 100.0;
    b.k_def[0] = 0.65;
    b.k_def[1] = 0.85;
    b.k_def[2] = 2.15;
    // Whole numbers, each one more than its default (300 200 300 / 150 100 150), because the text
    // writes w_grenz without decimals.
    b.w_grenz[0][0] = 301;
    b.w_grenz[1][0] = 201;
    b.w_grenz[2][0] = 251;
    b.w_grenz[0][1] = 151;
    b.w_grenz[1][1] = 101;
    b.w_grenz[2][1] = 126;
    b.k_cr_modus = 2;
    b.w_net_fin_modus = 2;
    b.k_cr_Vollholz_BSH = 0.71;
    b.k_cr_andere = 0.93;
    b.na_20 = 0; // opposite of what the nation rule would give
    b.na_21 = 0;
    b.na_8_1_6 = 0;
    b.na_7 = 0;
    // Six decimals is the precision these fields have in the text, so they come back exactly.
    b.k_shape_faktor = 0.123456;
    b.k_shape_max = 1.654321;
    b.kipp_faktor = 1.234567;
    b.gamma_M_Brettsperrholz = 1.456789;
    return b;
}

std::string textOf(const EC5_PARAMS &b)
{
    // The writer must return 0, its success code.
    return nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5_Params(f, &b), 0); });
}

EC5_PARAMS readText(const std::string &text, int *ok = nullptr, int in_set_file = 1)
{
    EC5_PARAMS b;
    // A non-zero byte pattern fills the block first. A field the reader neither reads nor defaults
    // then cannot pass for a default value.
    std::memset(&b, 0x5a, sizeof b);
    FILE *f = nadtext::stream(text);
    // Unlike the writer, the reader returns 1 on success and 0 on failure. in_set_file 1 selects
    // the set-file form.
    int r = Read_NAD_EC5_Params(f, &b, in_set_file);
    std::fclose(f);
    if (ok)
        *ok = r;
    return b;
}

std::vector<std::string> numbers(const std::string &text)
{
    // Splits on whitespace. For a block text, n[0] is the version and n[1] the nation flag, and
    // the rest follow in text order; for example, n[11] is gamma_M_Spanplatten.
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

void expectSameBlock(const EC5_PARAMS &a, const EC5_PARAMS &b)
{
    // Every field, version included; two blocks of this test hold only values
    // that survive the text exactly.
    EC5_PARAMS x = a, y = b;
    // Compare skips version, option_v10 and gamma_M_Brand, so those three are checked one by one
    // below.
    EXPECT_EQ(Compare_NAD_EC5_Params(&x, &y), 0);
    EXPECT_EQ(x.version, y.version);
    EXPECT_EQ(x.option_v10, y.option_v10);
    EXPECT_DOUBLE_EQ(x.gamma_M_Brand, y.gamma_M_Brand);
}

} // namespace

TEST(NadEC5, DefaultsAreTheRecommendedValues)
{
    EC5_PARAMS b;
    // The block is filled with a pattern first, so each value checked below comes from the setter
    // and not from zeroed memory.
    std::memset(&b, 0x77, sizeof b);
    ASSERT_EQ(Set_Default_NAD_EC5_Params(&b), &b);
    EXPECT_EQ(b.nation_flag, 0);
    EXPECT_EQ(b.version, 17);
    // The OR of the twelve switches is 0 only if each one is 0.
    EXPECT_EQ(b.na_tab_1 | b.na_11 | b.na_tab_4 | b.na_tab_15 | b.na_gewindestangen | b.na_kippen |
                  b.na_vm_vereinfacht | b.na_tab_1_b | b.na_20 | b.na_21 | b.na_8_1_6 | b.na_7,
              0);
    // Exact comparisons hold because the setter stores the same literals that the test compares
    // against.
    EXPECT_EQ(b.gamma_M_LVL_Sperrholz_OSB, 1.2);
    EXPECT_EQ(b.gamma_M_Nagelplatten, 1.25);
    for (double g : {b.gamma_M_Spanplatten, b.gamma_M_Faser_hart, b.gamma_M_Faser_mittelhart,
                     b.gamma_M_MDF, b.gamma_M_Faser_weich, b.gamma_M_Verbindungen, b.gamma_M_Stahl,
                     b.gamma_M_Gipskarton, b.gamma_M_Vollholz, b.gamma_M_Brettschichtholz,
                     b.gamma_M_Brettsperrholz})
        EXPECT_EQ(g, 1.3);
    EXPECT_EQ(b.gamma_M_ausserg, 1.0);
    EXPECT_EQ(b.gamma_M_Brand, 1.0);
    EXPECT_EQ(b.option_v10, 1);
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                               {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(b.k_mod[i][j], kmod[i][j]) << i << "," << j;
    EXPECT_EQ(b.k_def[0], 0.6);
    EXPECT_EQ(b.k_def[1], 0.8);
    EXPECT_EQ(b.k_def[2], 2.0);
    const double w[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            EXPECT_EQ(b.w_grenz[i][j], w[i][j]);
    EXPECT_EQ(b.k_cr_modus, 1);
    EXPECT_EQ(b.w_net_fin_modus, 1);
    EXPECT_EQ(b.k_cr_Vollholz_BSH, 0.67);
    EXPECT_EQ(b.k_cr_andere, 1.0);
    EXPECT_EQ(b.k_shape_faktor, 0.15);
    EXPECT_EQ(b.k_shape_max, 2.0);
    EXPECT_EQ(b.kipp_faktor, 1.0);
    // A null block is returned as null.
    EXPECT_EQ(Set_Default_NAD_EC5_Params(nullptr), nullptr);
}

TEST(NadEC5, DefaultBlockTextIsTheVersion17Layout)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    // Version 17 and the nation flag come first, then the fields in the order the versions added
    // them. The old crack-factor line " 0 0.670000 0.670000 1.000000" is fourth. Each two-decimal
    // k_mod row is one nkl index over kled 0 to 4. The long line holds w_grenz, k_cr_modus, the
    // two crack factors, w_net_fin_modus, option_v10 and gamma_M_Brand. The " 0  " lines are
    // na_21, na_20, na_8_1_6 and na_7.
    EXPECT_EQ(textOf(b),
              " 17\n"
              " 0\n"
              " 0\n"
              " 0 0.670000 0.670000 1.000000\n"
              " 0\n"
              " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
              " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
              " 1.300000 1.300000\n"
              " 0\n"
              " 0\n"
              " 0\n"
              " 0 0\n"
              " 0 1.30 1.30 1.00\n"
              " 0.60 0.70 0.80 0.90 1.10\n"
              " 0.60 0.70 0.80 0.90 1.10\n"
              " 0.50 0.55 0.65 0.70 0.90\n"
              " 0.60 0.80 2.00\n"
              " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
              " 0  \n"
              " 0  \n"
              " 0  \n"
              " 0  \n"
              " 0.150000 2.000000 1.000000\n"
              " 1.300000 \n");
}

TEST(NadEC5, WrittenBlocksReadBackUnchanged)
{
    // The defaults and both distinct blocks must survive writing and reading unchanged.
    for (const EC5_PARAMS &b : {[] { EC5_PARAMS d; Set_Default_NAD_EC5_Params(&d); return d; }(),
                                distinct(0), distinct(1)}) {
        int ok = 0;
        EC5_PARAMS r = readText(textOf(b), &ok);
        EXPECT_EQ(ok, 1);
        expectSameBlock(r, b);
    }
    // The old crack-factor layout on line 4 says 1 for rule 0 and is not read back.
    EC5_PARAMS b = distinct(0);
    // With rule 0, the fourth line of the text is 1, then 0.71 twice, then 0.93. k_cr_modus is
    // taken from its later field instead.
    b.k_cr_modus = 0;
    std::string t = textOf(b);
    EXPECT_NE(t.find("\n 1 0.710000 0.710000 0.930000\n"), std::string::npos);
    EXPECT_EQ(readText(t).k_cr_modus, 0);
}

TEST(NadEC5, TwoDecimalFieldsRoundOnTheWay)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    // k_mod and gamma_M_Vollholz pass through two decimals (0.8149 becomes 0.81, 1.256 becomes
    // 1.26). w_grenz passes through none (199.6 becomes 200), and gamma_M_Stahl through six
    // (1.2345678 becomes 1.234568).
    b.k_mod[2][1] = 0.8149;
    b.gamma_M_Vollholz = 1.256;
    b.w_grenz[1][0] = 199.6;
    b.gamma_M_Stahl = 1.2345678;
    EC5_PARAMS r = readText(textOf(b));
    EXPECT_DOUBLE_EQ(r.k_mod[2][1], 0.81);
    EXPECT_DOUBLE_EQ(r.gamma_M_Vollholz, 1.26);
    EXPECT_DOUBLE_EQ(r.w_grenz[1][0], 200);
    EXPECT_DOUBLE_EQ(r.gamma_M_Stahl, 1.234568);
}

// Each version adds numbers at the end of the text; a text of version v holds
// the numbers of the versions up to v. Counts per version in text order.
static const int NEW_NUMBERS[18] = {0, 5, 1, 14, 1, 1, 2, 28, 3, 1, 2, 1, 1, 1, 1, 2, 1, 1};

// Rebuilds the text of version v from a version-17 text by keeping its first 2 + NEW_NUMBERS[1..v]
// numbers. For v = 3 that is 2 + 5 + 1 + 14 = 22 numbers, ending with na_tab_4. The line breaks
// after every sixth number differ from the writer's layout, so the reader must not rely on them.
static std::string olderText(const std::string &text17, int v)
{
    std::vector<std::string> n = numbers(text17);
    int count = 2;
    for (int i = 1; i <= v; i++)
        count += NEW_NUMBERS[i];
    std::string out = " " + std::to_string(v) + "\n " + n[1];
    if (v == 0)
        out += " 9.5"; // version 0 carries one number that nothing uses
    for (int i = 2; i < count; i++)
        out += (i % 6 == 0 ? "\n " : " ") + n[i];
    return out + "\n";
}

TEST(NadEC5, EveryOlderVersionReadsWithWhatItLackedFilledIn)
{
    // A field paired with the first version whose text holds it. Texts of older versions must
    // leave its default.
    struct Field {
        const char *name;
        int since;
        std::function<double(const EC5_PARAMS &)> get;
    };
    // k_cr_modus counts from version 8, although the fourth line carries crack numbers from
    // version 1, because those numbers are not read back.
    const std::vector<Field> fields = {
        {"na_tab_1", 1, [](const EC5_PARAMS &b) { return b.na_tab_1; }},
        {"na_11", 2, [](const EC5_PARAMS &b) { return b.na_11; }},
        {"gamma_M_LVL", 3, [](const EC5_PARAMS &b) { return b.gamma_M_LVL_Sperrholz_OSB; }},
        {"gamma_M_Spanplatten", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Spanplatten; }},
        {"gamma_M_Faser_hart", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Faser_hart; }},
        {"gamma_M_Faser_mittelhart", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Faser_mittelhart; }},
        {"gamma_M_MDF", 3, [](const EC5_PARAMS &b) { return b.gamma_M_MDF; }},
        {"gamma_M_Faser_weich", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Faser_weich; }},
        {"gamma_M_Verbindungen", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Verbindungen; }},
        {"gamma_M_Nagelplatten", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Nagelplatten; }},
        {"gamma_M_Stahl", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Stahl; }},
        {"gamma_M_Gipskarton", 3, [](const EC5_PARAMS &b) { return b.gamma_M_Gipskarton; }},
        {"na_tab_4", 3, [](const EC5_PARAMS &b) { return b.na_tab_4; }},
        {"na_tab_15", 4, [](const EC5_PARAMS &b) { return b.na_tab_15; }},
        {"na_gewindestangen", 5, [](const EC5_PARAMS &b) { return b.na_gewindestangen; }},
        {"na_kippen", 6, [](const EC5_PARAMS &b) { return b.na_kippen; }},
        {"na_vm_vereinfacht", 6, [](const EC5_PARAMS &b) { return b.na_vm_vereinfacht; }},
        {"na_tab_1_b", 7, [](const EC5_PARAMS &b) { return b.na_tab_1_b; }},
        {"gamma_M_Vollholz", 7, [](const EC5_PARAMS &b) { return b.gamma_M_Vollholz; }},
        {"gamma_M_Brettschichtholz", 7, [](const EC5_PARAMS &b) { return b.gamma_M_Brettschichtholz; }},
        {"gamma_M_ausserg", 7, [](const EC5_PARAMS &b) { return b.gamma_M_ausserg; }},
        {"k_mod[0][0]", 7, [](const EC5_PARAMS &b) { return b.k_mod[0][0]; }},
        {"k_mod[4][2]", 7, [](const EC5_PARAMS &b) { return b.k_mod[4][2]; }},
        {"k_mod[3][1]", 7, [](const EC5_PARAMS &b) { return b.k_mod[3][1]; }},
        {"k_def[2]", 7, [](const EC5_PARAMS &b) { return b.k_def[2]; }},
        {"w_grenz[2][0]", 7, [](const EC5_PARAMS &b) { return b.w_grenz[2][0]; }},
        {"w_grenz[0][1]", 7, [](const EC5_PARAMS &b) { return b.w_grenz[0][1]; }},
        {"w_grenz[2][1]", 7, [](const EC5_PARAMS &b) { return b.w_grenz[2][1]; }},
        {"k_cr_modus", 8, [](const EC5_PARAMS &b) { return b.k_cr_modus; }},
        {"k_cr_Vollholz_BSH", 8, [](const EC5_PARAMS &b) { return b.k_cr_Vollholz_BSH; }},
        {"k_cr_andere", 8, [](const EC5_PARAMS &b) { return b.k_cr_andere; }},
        {"w_net_fin_modus", 9, [](const EC5_PARAMS &b) { return b.w_net_fin_modus; }},
        {"option_v10", 10, [](const EC5_PARAMS &b) { return b.option_v10; }},
        {"gamma_M_Brand", 10, [](const EC5_PARAMS &b) { return b.gamma_M_Brand; }},
        {"kipp_faktor", 16, [](const EC5_PARAMS &b) { return b.kipp_faktor; }},
        {"gamma_M_Brettsperrholz", 17, [](const EC5_PARAMS &b) { return b.gamma_M_Brettsperrholz; }},
    };
    // Switches of the German annex and k_shape: taken from the text when the
    // version has them, otherwise from the nation flag.
    struct NationField {
        const char *name;
        int since;
        std::function<double(const EC5_PARAMS &)> get;
        double german, recommended;
    };
    // Texts older than since take the German value under flag 1 and the recommended one under flag
    // 0. na_21 arrives in version 11, before na_20 in 12, which matches the order of the " 0  "
    // lines.
    const std::vector<NationField> nationFields = {
        {"na_21", 11, [](const EC5_PARAMS &b) { return b.na_21; }, 1, 0},
        {"na_20", 12, [](const EC5_PARAMS &b) { return b.na_20; }, 1, 0},
        {"na_8_1_6", 13, [](const EC5_PARAMS &b) { return b.na_8_1_6; }, 1, 0},
        {"na_7", 14, [](const EC5_PARAMS &b) { return b.na_7; }, 1, 0},
        {"k_shape_faktor", 15, [](const EC5_PARAMS &b) { return b.k_shape_faktor; }, 0.05, 0.15},
        {"k_shape_max", 15, [](const EC5_PARAMS &b) { return b.k_shape_max; }, 1.3, 2.0},
    };

    EC5_PARAMS def;
    Set_Default_NAD_EC5_Params(&def);
    for (int nf : {0, 1}) {
        // There is one version-17 text per flag, and every older text is cut from it. Each field
        // therefore has a known source value that differs from its default.
        const EC5_PARAMS src = distinct(nf);
        const std::string text17 = textOf(src);
        for (int v = 0; v <= 17; v++) {
            SCOPED_TRACE("version " + std::to_string(v) + ", nation flag " + std::to_string(nf));
            int ok = 0;
            const std::string text = olderText(text17, v);
            EC5_PARAMS r = readText(text, &ok);
            // Every cut text is a complete text of its version, so it must read successfully.
            EXPECT_EQ(ok, 1) << text;
            EXPECT_EQ(r.version, v);
            EXPECT_EQ(r.nation_flag, nf);
            for (const Field &f : fields)
                EXPECT_DOUBLE_EQ(f.get(r), v >= f.since ? f.get(src) : f.get(def)) << f.name;
            for (const NationField &f : nationFields)
                EXPECT_DOUBLE_EQ(f.get(r), v >= f.since ? f.get(src) : (nf ? f.german : f.recommended))
                    << f.name;
        }
    }
}

TEST(NadEC5, Version7TextAsAnOlderProgramWroteIt)
{
    // The line ends are CRLF, as an older program wrote them, and the reader must accept them.
    const char *v7 = " 7\r\n 1\r\n 1\r\n 0 0.500000 0.500000 0.900000\r\n 1\r\n"
                     " 1.300000 1.300000 1.100000 1.350000 1.400000 1.450000\r\n"
                     " 1.500000 1.550000 1.600000 1.200000 1.000000\r\n"
                     " 1.150000 1.250000\r\n 1\r\n 1\r\n 1\r\n 1 1\r\n 1 1.25 1.28 1.05\r\n"
                     " 0.61 0.71 0.81 0.91 1.11\r\n 0.62 0.72 0.82 0.92 1.12\r\n"
                     " 0.51 0.56 0.66 0.71 0.91\r\n 0.65 0.85 2.10\r\n"
                     " 301 201 251 151 101 126\r\n";
    int ok = 0;
    EC5_PARAMS r = readText(v7, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(r.version, 7);
    EXPECT_EQ(r.nation_flag, 1);
    // In the factor lines, the third number is gamma_M_LVL_Sperrholz_OSB, the ninth
    // gamma_M_Verbindungen, the tenth gamma_M_Nagelplatten, the twelfth gamma_M_Stahl and the
    // thirteenth gamma_M_Gipskarton.
    EXPECT_EQ(r.gamma_M_LVL_Sperrholz_OSB, 1.1);
    EXPECT_EQ(r.gamma_M_Verbindungen, 1.6);
    EXPECT_EQ(r.gamma_M_Nagelplatten, 1.2);
    EXPECT_EQ(r.gamma_M_Gipskarton, 1.25);
    // These come from " 1 1.25 1.28 1.05", which holds na_tab_1_b, gamma_M_Vollholz,
    // gamma_M_Brettschichtholz and gamma_M_ausserg.
    EXPECT_EQ(r.gamma_M_Vollholz, 1.25);
    EXPECT_EQ(r.gamma_M_ausserg, 1.05); // line 7's 1.0 is not the one taken
    // Each k_mod row in the text is one nkl index over kled 0 to 4. The first row runs from
    // k_mod[0][0] 0.61 to k_mod[4][0] 1.11, the second starts with k_mod[0][1] 0.62, and the third
    // ends with k_mod[4][2] 0.91.
    EXPECT_EQ(r.k_mod[0][0], 0.61);
    EXPECT_EQ(r.k_mod[4][0], 1.11);
    EXPECT_EQ(r.k_mod[0][1], 0.62);
    EXPECT_EQ(r.k_mod[4][2], 0.91);
    EXPECT_EQ(r.k_def[2], 2.1);
    // w_grenz comes column by column: 301 201 251 are [0..2][0], and 151 101 126 are [0..2][1].
    EXPECT_EQ(r.w_grenz[0][0], 301);
    EXPECT_EQ(r.w_grenz[1][0], 201);
    EXPECT_EQ(r.w_grenz[2][0], 251);
    EXPECT_EQ(r.w_grenz[0][1], 151);
    EXPECT_EQ(r.w_grenz[2][1], 126);
    // Not in version 7: crack factor defaults (line 4 is not read), German rules.
    EXPECT_EQ(r.k_cr_modus, 1);
    EXPECT_EQ(r.k_cr_Vollholz_BSH, 0.67);
    EXPECT_EQ(r.k_cr_andere, 1.0);
    // Flag 1 with no German switches in the text turns all four on, and k_shape takes the German
    // 0.05 and 1.3.
    EXPECT_EQ(r.na_20 + r.na_21 + r.na_8_1_6 + r.na_7, 4);
    EXPECT_EQ(r.k_shape_faktor, 0.05);
    EXPECT_EQ(r.k_shape_max, 1.3);
    // This field was added in version 17, so it keeps the default 1.3.
    EXPECT_EQ(r.gamma_M_Brettsperrholz, 1.3);
}

TEST(NadEC5, VersionZeroKeepsDefaultsButAppliesTheNationRules)
{
    EC5_PARAMS def;
    Set_Default_NAD_EC5_Params(&def);
    int ok = 0;
    // The text holds version 0, flag 0 and the one unused number.
    EC5_PARAMS r = readText(" 0\n 0\n 4.5\n", &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(r.version, 0);
    r.version = def.version = 17; // compare skips early versions
    EXPECT_EQ(Compare_NAD_EC5_Params(&r, &def), 0);

    // No trailing newline is needed. Flag 1 sets the German switches and k_shape values, while
    // na_tab_1, a version-1 field, stays at 0.
    r = readText(" 0 1 4.5", &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(r.na_20 + r.na_21 + r.na_8_1_6 + r.na_7, 4);
    EXPECT_EQ(r.k_shape_faktor, 0.05);
    EXPECT_EQ(r.k_shape_max, 1.3);
    EXPECT_EQ(r.na_tab_1, 0);
}

TEST(NadEC5, BrokenOffTextKeepsWhatWasReadAndDefaultsTheRest)
{
    const EC5_PARAMS src = distinct(1);
    std::vector<std::string> n = numbers(textOf(src));
    std::string cut;
    for (int i = 0; i < 20; i++) // up to gamma_M_Stahl of version 3
        cut += " " + n[i];
    // The text either ends after the twentieth number or goes on with a token that is not a
    // number.
    for (const std::string &tail : {std::string(""), std::string(" abc 1 1 1")}) {
        int ok = 1;
        EC5_PARAMS r = readText(cut + tail, &ok);
        EXPECT_EQ(ok, 0);
        // Version and flag stay as read, although the block as a whole fails.
        EXPECT_EQ(r.version, 17);
        EXPECT_EQ(r.nation_flag, 1);
        EXPECT_EQ(r.gamma_M_Verbindungen, 1.37);
        EXPECT_EQ(r.gamma_M_Stahl, 1.39);
        EXPECT_EQ(r.gamma_M_Gipskarton, 1.3);
        // na_tab_4 comes after gamma_M_Gipskarton, so it also keeps its default.
        EXPECT_EQ(r.na_tab_4, 0);
        // The nation rules are not applied to a text that broke off.
        EXPECT_EQ(r.na_20 + r.na_21 + r.na_8_1_6 + r.na_7, 0);
        EXPECT_EQ(r.k_shape_faktor, 0.15);
    }
}

TEST(NadEC5, NumbersThatAreNotFiniteCountAsAFailedRead)
{
    EC5_PARAMS src;
    Set_Default_NAD_EC5_Params(&src);
    std::vector<std::string> n = numbers(textOf(src));
    for (const char *bad : {"nan", "inf", "-inf", "1e999"}) {
        std::vector<std::string> m = n;
        // 1e999 overflows a double. All four tokens are treated like a number that could not be
        // read.
        m[11] = bad; // gamma_M_Spanplatten
        std::string t;
        for (const std::string &w : m)
            t += " " + w;
        int ok = 1;
        EC5_PARAMS r = readText(t, &ok);
        EXPECT_EQ(ok, 0) << bad;
        // The bad value is not stored, so the field keeps the default it had before reading.
        EXPECT_EQ(r.gamma_M_Spanplatten, 1.3) << bad;
    }
}

TEST(NadEC5, NullFileOrBlock)
{
    EC5_PARAMS b = distinct(1);
    // Without a file the reader fails with 0. The version is cleared first, and the other fields
    // are left as they were.
    EXPECT_EQ(Read_NAD_EC5_Params(nullptr, &b, 1), 0);
    EXPECT_EQ(b.version, 0); // set before anything else
    EXPECT_EQ(b.gamma_M_Stahl, 1.39);
    // A null file together with a null block also fails with 0.
    EXPECT_EQ(Read_NAD_EC5_Params(nullptr, nullptr, 1), 0);
    // Writing returns 0 for a null file, and a null block writes nothing.
    EXPECT_EQ(Write_NAD_EC5_Params(nullptr, &b), 0);
    EXPECT_EQ(nadtext::written([](FILE *f) { Write_NAD_EC5_Params(f, nullptr); }), "");
    EXPECT_EQ(Set_NationFlag_EC5(&b, 7), &b);
    EXPECT_EQ(b.nation_flag, 7);
    EXPECT_EQ(Set_NationFlag_EC5(nullptr, 1), nullptr);
    // Check_NAD_EC5_Params takes no argument and reports 0 here.
    EXPECT_EQ(Check_NAD_EC5_Params(), 0);
}

TEST(NadEC5, WriteFailureIsReported)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    // Every write to /dev/full fails. Where the device does not exist, the test is skipped.
    FILE *f = std::fopen("/dev/full", "w");
    if (f == nullptr)
        GTEST_SKIP() << "no /dev/full";
    // Unbuffered, so the failure shows at the first write inside Write_NAD_EC5_Params and not only
    // at fclose, whose result the writer never sees.
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_NAD_EC5_Params(f, &b), 1);
    std::fclose(f);
}

// The old definitions file: records begin with "#NAD", the timber block of a
// record follows its " EC5 Parameter" line.
TEST(NadEC5, OldDefinitionsFileFindsTheBlockInsideTheRecord)
{
    const EC5_PARAMS src = distinct(1);
    const std::string rec1 = "#NAD 1\n EC0 Parameter\n 3 1.35 1.5\n EC5 Parameter\n" + textOf(src);
    const std::string rec2 = "#NAD 2\n EC5 Parameter\n 17 0\n";
    FILE *f = nadtext::stream(rec1 + rec2);
    char line[100];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr); // behind "#NAD 1"
    EC5_PARAMS r;
    // With in_set_file 0, the reader searches from the current position past the EC0 lines for "
    // EC5 Parameter" and reads the block behind it.
    EXPECT_EQ(Read_NAD_EC5_Params(f, &r, 0), 1);
    expectSameBlock(r, src);
    std::fclose(f);
}

TEST(NadEC5, OldDefinitionsFileRecordWithoutBlockKeepsDefaultsAndPosition)
{
    // Record 1 has no timber block. It is followed either by a record that has one or by the end
    // of the file.
    for (const std::string &after : {std::string("#NAD 2\n EC5 Parameter\n 17 1\n"), std::string("")}) {
        const std::string text = "#NAD 1\n EC0 Parameter\n 3 1.35 1.5\n" + after;
        FILE *f = nadtext::stream(text);
        char line[100];
        ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
        const long pos = std::ftell(f);
        EC5_PARAMS r = distinct(1);
        // The search stops at the next "#NAD" or at the end of the file and returns 0. The block
        // is reset to defaults with flag 0, although it held distinct(1).
        EXPECT_EQ(Read_NAD_EC5_Params(f, &r, 0), 0);
        // The position is put back to just behind "#NAD 1", so the block in record 2 is not used
        // up and the caller can read on from there.
        EXPECT_EQ(std::ftell(f), pos);
        EC5_PARAMS def;
        Set_Default_NAD_EC5_Params(&def);
        EXPECT_EQ(r.version, 17);
        EXPECT_EQ(Compare_NAD_EC5_Params(&r, &def), 0);
        EXPECT_EQ(r.nation_flag, 0);
        std::fclose(f);
    }
}

TEST(NadEC5, CompareLooksAtEveryParameterButFireVersionAndOption)
{
    const EC5_PARAMS base = distinct(1);
    const std::vector<std::pair<const char *, std::function<void(EC5_PARAMS &)>>> changes = {
        {"nation_flag", [](EC5_PARAMS &b) { b.nation_flag = 0; }},
        {"na_tab_1", [](EC5_PARAMS &b) { b.na_tab_1 = 0; }},
        {"na_11", [](EC5_PARAMS &b) { b.na_11 = 0; }},
        {"gamma_M_LVL", [](EC5_PARAMS &b) { b.gamma_M_LVL_Sperrholz_OSB += 0.01; }},
        {"gamma_M_Spanplatten", [](EC5_PARAMS &b) { b.gamma_M_Spanplatten += 0.01; }},
        {"gamma_M_Faser_hart", [](EC5_PARAMS &b) { b.gamma_M_Faser_hart += 0.01; }},
        {"gamma_M_Faser_mittelhart", [](EC5_PARAMS &b) { b.gamma_M_Faser_mittelhart += 0.01; }},
        {"gamma_M_MDF", [](EC5_PARAMS &b) { b.gamma_M_MDF += 0.01; }},
        {"gamma_M_Faser_weich", [](EC5_PARAMS &b) { b.gamma_M_Faser_weich += 0.01; }},
        {"gamma_M_Verbindungen", [](EC5_PARAMS &b) { b.gamma_M_Verbindungen += 0.01; }},
        {"gamma_M_Nagelplatten", [](EC5_PARAMS &b) { b.gamma_M_Nagelplatten += 0.01; }},
        {"gamma_M_Stahl", [](EC5_PARAMS &b) { b.gamma_M_Stahl += 0.01; }},
        {"gamma_M_Gipskarton", [](EC5_PARAMS &b) { b.gamma_M_Gipskarton += 0.01; }},
        {"gamma_M_Vollholz", [](EC5_PARAMS &b) { b.gamma_M_Vollholz += 0.01; }},
        {"gamma_M_Brettschichtholz", [](EC5_PARAMS &b) { b.gamma_M_Brettschichtholz += 0.01; }},
        {"gamma_M_ausserg", [](EC5_PARAMS &b) { b.gamma_M_ausserg += 0.01; }},
        {"gamma_M_Brettsperrholz", [](EC5_PARAMS &b) { b.gamma_M_Brettsperrholz += 1e-12; }},
        {"na_tab_4", [](EC5_PARAMS &b) { b.na_tab_4 = 0; }},
        {"na_tab_15", [](EC5_PARAMS &b) { b.na_tab_15 = 0; }},
        {"na_gewindestangen", [](EC5_PARAMS &b) { b.na_gewindestangen = 0; }},
        {"na_kippen", [](EC5_PARAMS &b) { b.na_kippen = 0; }},
        {"na_vm_vereinfacht", [](EC5_PARAMS &b) { b.na_vm_vereinfacht = 0; }},
        {"na_tab_1_b", [](EC5_PARAMS &b) { b.na_tab_1_b = 0; }},
        {"k_mod", [](EC5_PARAMS &b) { b.k_mod[4][2] += 0.01; }},
        {"k_def", [](EC5_PARAMS &b) { b.k_def[1] += 0.01; }},
        {"w_grenz", [](EC5_PARAMS &b) { b.w_grenz[2][1] += 1; }},
        {"k_cr_modus", [](EC5_PARAMS &b) { b.k_cr_modus = 1; }},
        {"w_net_fin_modus", [](EC5_PARAMS &b) { b.w_net_fin_modus = 1; }},
        {"k_cr_Vollholz_BSH", [](EC5_PARAMS &b) { b.k_cr_Vollholz_BSH += 0.01; }},
        {"k_cr_andere", [](EC5_PARAMS &b) { b.k_cr_andere += 0.01; }},
        {"na_20", [](EC5_PARAMS &b) { b.na_20 = 1; }},
        {"na_21", [](EC5_PARAMS &b) { b.na_21 = 1; }},
        {"na_8_1_6", [](EC5_PARAMS &b) { b.na_8_1_6 = 1; }},
        {"na_7", [](EC5_PARAMS &b) { b.na_7 = 1; }},
        {"k_shape_faktor", [](EC5_PARAMS &b) { b.k_shape_faktor += 0.01; }},
        {"k_shape_max", [](EC5_PARAMS &b) { b.k_shape_max += 0.01; }},
        {"kipp_faktor", [](EC5_PARAMS &b) { b.kipp_faktor += 0.01; }},
    };
    // Each change alters one field of base by 0.01, by 1, or by flipping a switch.
    // gamma_M_Brettsperrholz differs only by 1e-12 and still counts.
    for (const auto &c : changes) {
        EC5_PARAMS b = base;
        c.second(b);
        EXPECT_EQ(Compare_NAD_EC5_Params(&base, &b), 1) << c.first;
        // The result must not depend on the order of the arguments.
        EXPECT_EQ(Compare_NAD_EC5_Params(&b, &base), 1) << c.first;
    }
    EC5_PARAMS b = base;
    b.gamma_M_Brand = 2.0;
    b.option_v10 = 9;
    b.version = 12;
    // gamma_M_Brand, option_v10 and version are left out of the comparison.
    EXPECT_EQ(Compare_NAD_EC5_Params(&base, &b), 0);

    // Blocks that came from texts before version 10 never count as changed.
    EC5_PARAMS old1 = base, old2;
    Set_Default_NAD_EC5_Params(&old2);
    // A version below 10 on either side makes Compare return 0, whatever the values.
    old1.version = 9;
    EXPECT_EQ(Compare_NAD_EC5_Params(&old1, &old2), 0);
    EXPECT_EQ(Compare_NAD_EC5_Params(&old2, &old1), 0);
    // A single null counts as different; two nulls count as equal.
    EXPECT_EQ(Compare_NAD_EC5_Params(&base, nullptr), 1);
    EXPECT_EQ(Compare_NAD_EC5_Params(nullptr, nullptr), 0);
}

TEST(NadEC5, CopyTakesEverythingButTheVersion)
{
    const EC5_PARAMS src = [] { EC5_PARAMS s = distinct(1); s.version = 11; return s; }();
    EC5_PARAMS dst;
    Set_Default_NAD_EC5_Params(&dst);
    Copy_NAD_EC5_Params(&dst, &src);
    // The destination keeps its own version 17 rather than the source's 11.
    EXPECT_EQ(dst.version, 17);
    EC5_PARAMS expect = src;
    expect.version = 17;
    // memcmp over the whole struct shows that every other byte matches the source.
    EXPECT_EQ(std::memcmp(&dst, &expect, sizeof dst), 0);
    // A null on either side leaves the destination unchanged.
    Copy_NAD_EC5_Params(&dst, nullptr);
    Copy_NAD_EC5_Params(nullptr, &src);
    EXPECT_EQ(std::memcmp(&dst, &expect, sizeof dst), 0);
}

// A German process locale writes "1,3"; the block text must not follow it.
TEST(NadEC5, TextIsWrittenAndReadInTheCLocaleUnderAGermanLocale)
{
    EC5_PARAMS def;
    Set_Default_NAD_EC5_Params(&def);
    const EC5_PARAMS src = distinct(1);
    std::string inC = textOf(src);
    std::string defInC = textOf(def);
    {
        // Switches LC_NUMERIC to a German locale for this scope; the test is skipped if the system
        // has none.
        testutil::GermanNumericLocale de;
        if (!de.active())
            GTEST_SKIP() << "no German locale can be made here";
        std::string inDe = textOf(src);
        EXPECT_EQ(inDe, inC);
        EXPECT_EQ(textOf(def), defInC);
        // There is no decimal comma anywhere, because the writer formats in the C locale.
        EXPECT_EQ(inDe.find(','), std::string::npos);
        int ok = 0;
        // The C-locale text must also parse fully under the German locale, reading "1.11" as 1.11
        // without cutting it at the point.
        EC5_PARAMS r = readText(inC, &ok);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(r.gamma_M_LVL_Sperrholz_OSB, 1.11);
        EXPECT_EQ(r.kipp_faktor, 1.234567);
        expectSameBlock(r, src);
        // The process locale is still the German one afterwards.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        EXPECT_STREQ(buf, "2,5");
    }
    // Leaving the scope puts the process back to the C numeric locale.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(NadEC5, DiagnosticLinesWhenTheTraceSwitchIsOn)
{
    struct TraceOn {
        // IODUMP is a global switch. TraceOn restores its old value when the scope ends, even if
        // the test ends early.
        int old = IODUMP;
        TraceOn() { IODUMP = 1; }
        ~TraceOn() { IODUMP = old; }
    } on;
    EC5_PARAMS d;
    Set_Default_NAD_EC5_Params(&d);
    const std::string text = textOf(d);
    // Pending output is flushed first, so only the reader's lines are captured.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    readText(text);
    // The x after the fourth number breaks the read.
    readText(" 17 0 0 x");
    std::fflush(stdout);
    // A successful read prints its version and ends the line; a failed one prints no version and
    // no line end.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC5: version=17  (ok)\n EC5:              (failed)");
}

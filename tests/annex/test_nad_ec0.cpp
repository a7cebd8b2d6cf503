// Load factor block: defaults, the layout-5 text, the older layouts and the
// old annex definitions file, compare and copy.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "annex/nad_ec0.h"
#include <algorithm>
#include <cstring>

namespace {

// Builds n text lines, each holding sup and inf with two decimals, the shape of one gamma pair
// row; e.g. pairs(1.4, 0.9, 2) gives " 1.40 0.90\n 1.40 0.90\n".
std::string pairs(double sup, double inf, int n)
{
    std::string s;
    char line[64];
    for (int i = 0; i < n; i++) {
        std::snprintf(line, sizeof line, " %.2f %.2f\n", sup, inf);
        s += line;
    }
    return s;
}

// Builds n text lines that repeat v three times, the shape of a psi row; e.g. triples(0.33, 1)
// gives " 0.33 0.33 0.33\n".
std::string triples(double v, int n)
{
    std::string s;
    char line[64];
    for (int i = 0; i < n; i++) {
        std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", v, v, v);
        s += line;
    }
    return s;
}

} // namespace

TEST(NadEC0, DefaultsAsTheAnnexTables)
{
    EC0_PARAMS d;
    // Filling every byte with 0x55 first means each checked value, format included, can only have
    // been put there by Set_Default_NAD_EC0_Params.
    std::memset(&d, 0x55, sizeof d);
    ASSERT_EQ(Set_Default_NAD_EC0_Params(&d), &d);
    EXPECT_EQ(d.format, 0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[EC0_STAENDIG][0][0], 1.35);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[EC0_STAENDIG][1][0], 1.5);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[EC0_AUSSERGEW][5][1], 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[EC0_ERDBEBEN][6][0], 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[EC0_GEBRAUCH][6][0], 0.0);
    EXPECT_DOUBLE_EQ(d.psi_Hochbau[6][3], 0.5);   // snow up to 1000 m, psi2E
    EXPECT_DOUBLE_EQ(d.psi_Hochbau[10][2], 1.0);  // settlements
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_STAENDIG][8][0], 1.45);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_STAENDIG][3][1], 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_STAENDIG][4][1], 0.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_AUSSERGEW][0][0], 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_AUSSERGEW][2][1], 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_ERDBEBEN][13][0], 0.0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Bruecke[EC0_GEBRAUCH][14][0], 0.0);
    EXPECT_DOUBLE_EQ(d.psi_Strassenbruecke[13][2], 1.0);
    EXPECT_DOUBLE_EQ(d.psi_Fussgaengerbruecke[3][0], 0.3);
    EXPECT_DOUBLE_EQ(d.psi_Eisenbahnbruecke[0][1], -0.1);
    EXPECT_DOUBLE_EQ(d.psi_Eisenbahnbruecke[8][1], -0.2);
    EXPECT_DOUBLE_EQ(d.psi_Eisenbahnbruecke[23][1], 0.6);  // gr31
    EXPECT_DOUBLE_EQ(d.psi_Eisenbahnbruecke[30][2], 1.0);  // Q_c
    EXPECT_DOUBLE_EQ(d.a_Gleise[2], 0.6);
}

TEST(NadEC0, WrittenTextAndReadBack)
{
    EC0_PARAMS d, r;
    Set_Default_NAD_EC0_Params(&d);
    // The writer returns 0 on success, and the whole block is captured as text so its exact layout
    // can be checked.
    std::string text = nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC0_Params(f, &d), 0); });
    EXPECT_EQ(nadtext::firstLines(text, 3), " 1.35 1.00\n 1.50 0.00\n 1.35 0.00\n");
    // 28 + 12 lines, the layout number, and the psi2E values at the very end
    EXPECT_NE(text.find("\n 0.80 0.70 0.50\n 5\n 1.35 1.00\n"), std::string::npos);
    // The text ends on the psi2E values with no line end after them, which is why they are not
    // part of the newline count below.
    EXPECT_EQ(text.substr(text.size() - 15), " 0.00 1.00 0.50");
    // The counted line ends add up to 154: 28 pair lines and 12 psi lines, the layout number line,
    // then the later blocks.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28 + 12 + 1 + 60 + 14 + 7 + 31 + 1);

    // Zeroing r first means format 5 and every compared value must have come from the text.
    std::memset(&r, 0, sizeof r);
    FILE *f = nadtext::stream(text);
    Read_NAD_EC0_Params(f, &r, 1);
    fclose(f);
    EXPECT_EQ(r.format, 5);
    EXPECT_EQ(Compare_NAD_EC0_Params(&d, &r), 0);
}

TEST(NadEC0, LayoutFourHasAllBridgeRowsButNoPsi2E)
{
    EC0_PARAMS d, r;
    Set_Default_NAD_EC0_Params(&d);
    // One serviceability bridge factor and one psi2E value are moved away from their defaults so
    // the read-back shows which of them layout 4 carries.
    d.gamma_F_Bruecke[EC0_GEBRAUCH][7][0] = 1.75;
    d.psi_Hochbau[0][3] = 0.9;
    std::string text = nadtext::written([&](FILE *f) { Write_NAD_EC0_Params(f, &d); });
    text.replace(text.find("\n 5\n"), 4, "\n 4\n");
    // The final line has no line end, so cutting after the last '\n' removes exactly the psi2E
    // line.
    text.resize(text.rfind('\n') + 1);  // the psi2E values came with layout 5
    // r starts from the defaults, so a value that layout 4 does not carry keeps its default rather
    // than garbage.
    Set_Default_NAD_EC0_Params(&r);
    FILE *f = nadtext::stream(text);
    Read_NAD_EC0_Params(f, &r, 1);
    fclose(f);
    EXPECT_EQ(r.format, 4);
    EXPECT_DOUBLE_EQ(r.gamma_F_Bruecke[EC0_GEBRAUCH][7][0], 1.75);
    // psi2E keeps the default 0.3; setting it to d's 0.9 afterwards shows that every other value
    // was read as written.
    EXPECT_DOUBLE_EQ(r.psi_Hochbau[0][3], 0.3);
    r.psi_Hochbau[0][3] = 0.9;
    EXPECT_EQ(Compare_NAD_EC0_Params(&d, &r), 0);
}

TEST(NadEC0, LayoutThreeFillsPedestrianRowAndKeepsPsi2E)
{
    // Each bridge situation of layout 3 has 14 rows: road traffic (row 6) 1.7/0.3.
    std::string text = pairs(1.11, 0.11, 28) + triples(0.33, 12) + " 3\n";
    // Each of the four situations holds 14 rows: six of 1.2/0.0, the road traffic row 1.7/0.3 and
    // seven of 1.4/0.0; the checks below show that row landing at index 7 and the later rows
    // shifted by one, up to index 14.
    for (int s = 0; s < 4; s++)
        text += pairs(1.2, 0.0, 6) + pairs(1.7, 0.3, 1) + pairs(1.4, 0.0, 7);
    // The trailing four 0.99 values stand where psi2E would be, yet layout 3 leaves
    // psi_Hochbau[0][3] at its default 0.3.
    text += triples(0.44, 14 + 7 + 31 + 1) + " 0.99 0.99 0.99 0.99";
    EC0_PARAMS r;
    Set_Default_NAD_EC0_Params(&r);
    FILE *f = nadtext::stream(text);
    Read_NAD_EC0_Params(f, &r, 1);
    fclose(f);
    EXPECT_EQ(r.format, 3);
    for (int s = 0; s < 4; s++) {
        EXPECT_DOUBLE_EQ(r.gamma_F_Bruecke[s][7][0], 1.7) << s;
        EXPECT_DOUBLE_EQ(r.gamma_F_Bruecke[s][7][1], 0.3) << s;
        EXPECT_DOUBLE_EQ(r.gamma_F_Bruecke[s][8][0], 1.4) << s;
        EXPECT_DOUBLE_EQ(r.gamma_F_Bruecke[s][14][0], 1.4) << s;
    }
    EXPECT_DOUBLE_EQ(r.a_Gleise[2], 0.44);
    EXPECT_DOUBLE_EQ(r.psi_Hochbau[0][2], 0.33);
    EXPECT_DOUBLE_EQ(r.psi_Hochbau[0][3], 0.3);   // psi2E not in layout 3
    EXPECT_DOUBLE_EQ(r.psi_Hochbau[6][3], 0.5);
}

TEST(NadEC0, OldFileHeaderZeroReadsOnlyPersistentBuildingPairs)
{
    std::string text = "Alt\n Lastfaktoren 0\n" + pairs(1.4, 0.9, 7) + triples(0.25, 12) + " 2\n";
    EC0_PARAMS r;
    Set_Default_NAD_EC0_Params(&r);
    FILE *f = nadtext::stream(text);
    // Called with 0, as for the old definitions file: the reader looks for a " Lastfaktoren"
    // header before the values.
    Read_NAD_EC0_Params(f, &r, 0);
    fclose(f);
    // The seven pairs fill only the persistent building rows 0 to 6; the other situations keep
    // their defaults.
    EXPECT_DOUBLE_EQ(r.gamma_F_Hochbau[EC0_STAENDIG][6][1], 0.9);
    EXPECT_DOUBLE_EQ(r.gamma_F_Hochbau[EC0_AUSSERGEW][0][0], 1.0);  // untouched
    EXPECT_DOUBLE_EQ(r.psi_Hochbau[11][0], 0.25);
    EXPECT_EQ(r.format, 2);

    // no " Lastfaktoren" before the next record: nothing read
    EC0_PARAMS d;
    Set_Default_NAD_EC0_Params(&d);
    // A "#NAD" record start comes before " Lastfaktoren", so the search ends there and d keeps its
    // defaults, format 0 included.
    f = nadtext::stream(" EC5 Parameter\n#NAD\n Lastfaktoren 1\n 9.0 9.0\n");
    Read_NAD_EC0_Params(f, &d, 0);
    fclose(f);
    EXPECT_EQ(d.format, 0);
    EXPECT_DOUBLE_EQ(d.gamma_F_Hochbau[0][0][0], 1.35);
}

TEST(NadEC0, CompareToleranceAndCopy)
{
    EC0_PARAMS a, b;
    Set_Default_NAD_EC0_Params(&a);
    Set_Default_NAD_EC0_Params(&b);
    // format differs between a and b, yet the compare still reports 0, so format is not compared.
    b.format = 5;
    b.a_Gleise[2] += 0.0001;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
    // exactly 0.0001 apart also where binary rounding makes the difference larger
    a.psi_Hochbau[11][0] = 2.5;
    b.psi_Hochbau[11][0] = 2.5001;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
    // a_Gleise[2] now differs by 0.0011, beyond the tolerance, so the compare returns 1.
    b.a_Gleise[2] += 0.001;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 1);
    b.gamma_F_Hochbau[0][0][0] = 1.5;
    // Copy writes b's values into a but keeps a's own format 0, after which the two compare equal.
    Copy_NAD_EC0_Params(&a, &b);
    EXPECT_EQ(a.format, 0);
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
    EXPECT_DOUBLE_EQ(a.gamma_F_Hochbau[0][0][0], 1.5);
}

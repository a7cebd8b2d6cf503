// Table cells: text slots, characters, chosen reinforcement, row counters,
// numbers with their special values, emphasis, and the footnote register.
#include <gtest/gtest.h>

#include <string>

#include "base/kvxalloc.h"
#include "materials/bewehrung.h"
#include "oli/olitabzelle.h"

namespace {

// The footnote register is global, so TearDown clears it after each test.
class OliZelle : public ::testing::Test {
protected:
    void TearDown() override { OliTabelle_ClrFussnoten(); }
    // cell writes one cell into out and returns it. The slot length defaults to the width, and the
    // factor is always 1.0.
    std::string cell(const char *kind, const void *data, int row, int width, int decimals = 0,
                     int e1 = 0, int e2 = 0, const int *key = nullptr, int slot = -1)
    {
        _OliTabZelleSchreiben(kind, data, row, width, slot < 0 ? width : slot, decimals, 1.0, e1, e2, out,
                              key);
        return out;
    }
    char out[OLITAB_ZELLE_MAX];
};

TEST_F(OliZelle, NumbersAndTheirSpecialValues)
{
    // A cell is one character wider than its column. For example, 1.5 with width 6 and two
    // decimals prints "1.50" right-aligned in 7 characters, and 1234 with width 5 fills 6. Each
    // ±e100 value prints its own fixed text.
    const double v[] = {1.5, 2e100, 3e100, -2e100, -3e100, 1e100, -1e100, 0.0, 1234.0};
    EXPECT_EQ(cell("kN", v, 0, 6, 2), "   1.50");
    EXPECT_EQ(cell("kN", v, 1, 6, 2), "  n.e. ");
    EXPECT_EQ(cell("kN", v, 2, 6, 2), "   auto");
    EXPECT_EQ(cell("kN", v, 3, 6, 2), "    ---");
    EXPECT_EQ(cell("kN", v, 4, 6, 2), "       ");
    EXPECT_EQ(cell("kN", v, 5, 6, 2), "    \xEC  ");
    EXPECT_EQ(cell("kN", v, 6, 6, 2), "   -\xEC  ");
    EXPECT_EQ(cell("kN", v, 8, 5, 0), "  1234");
    // A special text as wide as the cell or wider starts at the cell's start.
    EXPECT_EQ(cell("kN", v, 1, 3, 0), " n.e. ");
    // Zero in square centimetres prints a centred dash.
    EXPECT_EQ(cell("cm\xCE/2\xCEr", v, 7, 6, 2), "    -  ");
}

TEST_F(OliZelle, EmphasisOnlyOnNumbersAndCountersAndNeverUnderlinedSpecials)
{
    const double v[] = {1.5, 2e100};
    // e1 underlines and e2 makes bold; with both set, a number is underlined. A special value is
    // never underlined: with e1 alone it stays plain, and with e2 it is bold.
    EXPECT_EQ(cell("m", v, 0, 5, 1, 1, 1), " \xCEu  1.5\xCEr");
    EXPECT_EQ(cell("m", v, 0, 5, 1, 0, 1), " \xCE" "b  1.5\xCEr");
    EXPECT_EQ(cell("m", v, 1, 5, 1, 1, 0), " n.e. ");
    EXPECT_EQ(cell("m", v, 1, 5, 1, 1, 1), " \xCE" "bn.e. \xCEr");
    // Counters take emphasis just as numbers do. With row 2 and 5 passed as decimals, the counter
    // reads 7.
    EXPECT_EQ(cell("ZZ", nullptr, 0, 4, 0, 1), " \xCEu   1\xCEr");
    EXPECT_EQ(cell("ZZ", nullptr, 2, 4, 5), "    7");
    const char txt[] = "ab\0\0";
    // A text slot takes no emphasis at all, even with both flags set.
    EXPECT_EQ(cell("TXT", txt, 0, 4, 0, 1, 1), "  ab ");
}

TEST_F(OliZelle, TextSlotsCharactersAndLongTexts)
{
    // Two slots of 8 bytes each; the second holds markup codes around one letter.
    const char slots[] = "Wand\0\0\0\0" "\xCE" "bA\xCEr\0\0\0";
    EXPECT_EQ(cell("TXT", slots, 0, 8), "  Wand   ");
    // Markup bytes get one blank each, so the printed width stays.
    EXPECT_EQ(cell("TXT", slots, 1, 8), "  \xCE" "bA\xCEr      ");
    // A slot longer than the width: the cell is shortened by the difference.
    const char lang[] = "abcdefghij";
    EXPECT_EQ(cell("TXT", lang, 0, 4, 10, 0, 0, nullptr, 4), "  abc");
    // A column wider than its slot: the cell still fills the column.
    EXPECT_EQ(cell("TXT", lang, 0, 8, 5, 0, 0, nullptr, 4), "  abcd   ");
    std::string big(2000, 'x');
    EXPECT_EQ(cell("TXT", big.c_str(), 0, 8), "  ?????  ");
    const char zeichen[] = "AB";
    // A "CHAR" column prints the character at the row's index, so row 1 of "AB" gives B.
    EXPECT_EQ(cell("CHAR", zeichen, 1, 5), "   B  ");
}

TEST_F(OliZelle, ChosenReinforcementPrintsCountDiameterSignAndMillimetres)
{
    // The first field is the bar count and the second field 2 adds "2er Bnd.". The third field
    // selects the diameter: 3 gives 12 and 6 gives 20. A count of 0 prints blanks, and -1 prints
    // "---".
    GEWAEHLTE_BEWEHRUNG g[] = {{4, 1, 3}, {2, 2, 6}, {0, 1, 0}, {-1, 1, 0}};
    EXPECT_EQ(cell("GEW", g, 0, 10), "     \xCE" "b\xCEu" "4 \x8C 12\xCEr");
    EXPECT_EQ(cell("GEW", g, 1, 16), "  \xCE" "b\xCEu" "2 \x8C 20 2er Bnd.\xCEr");
    EXPECT_EQ(cell("GEW", g, 2, 4), "     ");
    EXPECT_EQ(cell("GEW", g, 3, 6), "  ---  ");
    EXPECT_DOUBLE_EQ(DSTABSTAHL[11], 0.022);
}

TEST_F(OliZelle, FootnoteLabelsAreAppendedAndCounted)
{
    OliTabelle_AddFussnote(7, "a)", "erste");
    OliTabelle_AddFussnote(8, "b", "zweite");
    OliTabelle_AddFussnote(7, "c", "gleicher Schluessel");
    OliTabelle_AddFussnote(9, "a)", "gleiche Marke");
    // A second entry for key 7 and a second label "a)" are both ignored, so only two footnotes
    // count.
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 2);
    const double v[] = {12.5};
    const int k7 = 7, k8 = 8, k5 = 5;
    // The number loses as many leading characters as the longest label has.
    EXPECT_EQ(cell("kN", v, 0, 8, 1, 0, 0, &k7), "   12.5\xCE/a)\xCEr");
    // Labels are padded to the length of the longest, two characters, so "b" gets a trailing
    // blank.
    EXPECT_EQ(cell("kN", v, 0, 8, 1, 0, 0, &k8), "   12.5\xCE/b\xCEr ");
    EXPECT_EQ(cell("kN", v, 0, 8, 1, 1, 0, &k8), "\xCEu   12.5\xCEr\xCE/b\xCEr ");
    // Key 5 has no footnote, so it gets an empty label and two blanks.
    EXPECT_EQ(cell("kN", v, 0, 8, 1, 0, 0, &k5), "   12.5\xCE/\xCEr  ");
    // These count references per footnote: key 7 has been referred to once and key 8 twice so far.
    EXPECT_EQ(OLITAB_FUSSNOTE_ANZ_AUFRUFE[0], 1);
    EXPECT_EQ(OLITAB_FUSSNOTE_ANZ_AUFRUFE[1], 2);
    const char txt[] = "x\0\0\0";
    EXPECT_EQ(cell("TXT", txt, 0, 4, 0, 0, 0, &k7), "  x  \xCE/a)\xCEr");
}

TEST_F(OliZelle, RegisterGrowsAndClearsItsCountedBlocks)
{
    int before = NALLOC;
    // Twelve entries grow the register to 15 places. Labels are cut to 9 characters and texts to
    // 199, and clearing the register brings NALLOC back to its value before.
    for (int i = 0; i < 12; i++) {
        std::string bez = "L" + std::to_string(i) + "xxxxxxxxxx";
        OliTabelle_AddFussnote(i, bez.c_str(), std::string(300, 't').c_str());
    }
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 12);
    EXPECT_EQ(MEM_SIZE_OLITAB_FUSSNOTEN, 15);
    EXPECT_STREQ(OLITAB_FUSSNOTE_BEZ[11], "L11xxxxxx");
    EXPECT_EQ(std::string(OLITAB_FUSSNOTE_ERL[0]).size(), 199u);
    OliTabelle_ClrFussnoten();
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 0);
    EXPECT_EQ(NALLOC, before);
}

TEST_F(OliZelle, ColumnWithoutDataPrintsBlankCells)
{
    // Without data, every kind prints width + 1 blanks.
    EXPECT_EQ(cell("kN", nullptr, 3, 4, 1), "     ");
    EXPECT_EQ(cell("TXT", nullptr, 3, 4), "     ");
    EXPECT_EQ(cell("CHAR", nullptr, 3, 3), "    ");
    EXPECT_EQ(cell("GEW", nullptr, 3, 3), "    ");
}

TEST_F(OliZelle, ColumnHelpers)
{
    OLITABSPALTE c{};
    const char *kinds[][2] = {{"TXT", "0"}, {"TXT|m", "0"}, {"CHAR", "0"}, {"GEW", "0"},
                              {"ZZ", "0"}, {"kN/m", "1"}, {"", "1"}};
    // OliTabSpalteDouble is 0 for the listed text kinds, "CHAR", "GEW" and counters. It is 1 for a
    // unit such as "kN/m" and for an empty kind.
    for (auto &k : kinds) {
        snprintf(c.kind, sizeof c.kind, "%s", k[0]);
        EXPECT_EQ(OliTabSpalteDouble(&c), k[1][0] - '0') << k[0];
    }
    // The required width of a null text is 0, and "abc" needs 3.
    EXPECT_EQ(OliTabelle_TXT_erfSpaltenbreite(nullptr), 0);
    EXPECT_EQ(OliTabelle_TXT_erfSpaltenbreite("abc"), 3);
    // Five characters in superscript or subscript still count whole ...
    EXPECT_EQ(OliTabelle_TXT_erfSpaltenbreite("A\xCE\\" "12345\xCEr"), 6);
    // ... six of them one less.
    EXPECT_EQ(OliTabelle_TXT_erfSpaltenbreite("A\xCE/123456\xCEr"), 6);
}

} // namespace

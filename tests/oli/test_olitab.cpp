// Tables: column sizing, header lines, rows with their special values, row
// choice, extremes, sums, separators, footnotes, trailing lines, and the end
// of the program for a table wider than its allocated columns.
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/kvxalloc.h"
#include "oli/olitab.h"
#include "oli/olitabzelle.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

// Every test gets four freshly allocated columns. TearDown frees them and resets each global a
// test may change: the column count, footnotes, separator rows, coordinate column, row count for
// the multi-column layout and the table switch. No test sees another's settings.
class OliTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOliWriters();
        InitAllocOLITABSPALTE(4, &cols);
    }
    void TearDown() override
    {
        iFreeN_(&cols);
        NOLITABSPALTE = 0;
        OliTabelle_ClrFussnoten();
        OLITAB_TRENNZEILE = nullptr;
        IXSP_KOORDINATE = -1;
        ANZ_ZEILEN_MEHRSPALTIG = 100;
        OLIWRT_TABELLE = 1;
        ResetOliWriters();
    }
    // Title and kind are copied with snprintf and cut to the size of their arrays. The data is
    // only pointed to, so the array must live until the table is written.
    void numeric(int c, const char *title, const char *unit, int width, int decimals, const double *data)
    {
        snprintf(cols[c].title, sizeof cols[c].title, "%s", title);
        snprintf(cols[c].kind, sizeof cols[c].kind, "%s", unit);
        cols[c].width = width;
        cols[c].decimals = decimals;
        cols[c].data = data;
    }
    // Gives the expected bytes of a y-position record in centimetres.
    static std::string y(float cm)
    {
        return Rec([cm](FILE *f) { OLI_setYPositionCM(f, 1, cm); });
    }
    // The block's lines after its first `skip` lines, up to its end.
    std::string rows(int skip)
    {
        std::string s = doc.text();
        size_t p = s.find("#SHOWTABLE\n");
        for (int i = 0; i < 1 + skip && p != std::string::npos; i++)
            p = s.find('\n', p) + 1;
        return s.substr(p, s.find("#END_OF_TEXT\n") - p);
    }
    OLITABSPALTE *cols = nullptr;
    MemFile doc;
};

// Column 0 keeps the allocated running number "Nr" of width 4, and each stop is its column's width
// plus one: 4 + 1 = 5. Each of the ±1e100, ±2e100 and ±3e100 values prints its own fixed text
// instead of a number. Only 1.5 is formatted, with two decimals.
TEST_F(OliTab, RunningNumbersAndSpecialValues)
{
    double f[] = {1.5, -2e100, 3e100, 1e100, -1e100, 2e100, -3e100};
    numeric(1, "F", "kN", 6, 2, f);
    OliTabelleSZUEK(doc.f(), 2, 7, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    // With flags 0 the table sits between y-position records of +0.1 and -0.4 cm.
    EXPECT_EQ(doc.text(), y(0.1f) +
                             "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                             "  \xCErNr     \xCErF   \n"
                             "        \xCErkN   \n"
                             "    1   1.50\n"
                             "    2    ---\n"
                             "    3   auto\n"
                             "    4    \xEC  \n"
                             "    5   -\xEC  \n"
                             "    6  n.e. \n"
                             "    7       \n"
                             "#END_OF_TEXT\n" +
                             y(-0.4f));
}

TEST_F(OliTab, OneColumnHasNoStopsLineAndEmptyTablesWriteNothing)
{
    // One column writes no stops line. The later calls have no columns, no rows, no file, or the
    // table switch off, and each writes nothing.
    OliTabelleSZUEK(doc.f(), 1, 2, cols, nullptr, nullptr, 0, 0x1 | 0x4, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n  \xCErNr  \n    1\n    2\n#END_OF_TEXT\n");
    doc.clear();
    OliTabelleSZUEK(doc.f(), 0, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelleSZUEK(doc.f(), 1, 0, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelleSZUEK(nullptr, 1, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OLIWRT_TABELLE = 0;
    OliTabelleSZUEK(doc.f(), 1, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(OliTab, TextSlotsGroupsAndRightAndLeftTitles)
{
    // The names are two text slots of 8 bytes each. A leading '-' in a title sets it left and a
    // '+' sets it right, and neither sign is printed. With the group "=" in column 1, a single
    // "Lage" heads the table. The stops line reads 8 + 1 = 9.
    const char names[2][8] = {"Wand 1", "W 2 %%"};
    snprintf(cols[0].group, sizeof cols[0].group, "Lage");
    snprintf(cols[0].title, sizeof cols[0].title, "-Name");
    snprintf(cols[0].kind, sizeof cols[0].kind, "TXT");
    cols[0].width = 8;
    cols[0].data = names;
    double l[] = {2.5, 10};
    numeric(1, "+l", "m", 5, 2, l);
    snprintf(cols[1].group, sizeof cols[1].group, "=");
    // Compared with the flags-0 table above, 0x4 alone keeps the units line "m" under the titles
    // but drops the y-position records.
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, 0, 0x4, nullptr, nullptr, 0, nullptr);
    // "%%" in a text slot prints one "%" (and the cell one character less).
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 1\n 9.000000\n"
                         "      \xCErLage      \n"
                         "  \xCErName         \xCErl\n"
                         "            \xCErm   \n"
                         "  Wand 1   2.50\n"
                         "  W 2 %  10.00\n"
                         "#END_OF_TEXT\n");
}

TEST_F(OliTab, CharacteristicRowsOnly)
{
    double mono[] = {1, 2, 3, 4, 5, 6};
    numeric(1, "x", "m", 4, 0, mono);
    OliTabelleSZUEK(doc.f(), 2, 6, cols, nullptr, nullptr, 0, 0x10 | 0x4 | 0x1, nullptr, nullptr, 0,
                    nullptr);
    // 0x10 keeps only the characteristic rows. For rising values these are just the first and
    // last, 1 and 6.
    EXPECT_EQ(rows(4), "    1    1\n    6    6\n");

    doc.clear();
    double wechsel[] = {3, 2, 1, -1, -2, -3};
    numeric(1, "x", "m", 4, 0, wechsel);
    OliTabelleSZUEK(doc.f(), 2, 6, cols, nullptr, nullptr, 0, 0x10 | 0x4 | 0x1, nullptr, nullptr, 0,
                    nullptr);
    // Here the sign changes between rows 3 and 4, so those two rows join the first and last.
    EXPECT_EQ(rows(4), "    1    3\n    3    1\n    4   -1\n    6   -3\n");
}

TEST_F(OliTab, ExtremesSelectionReverseOrderAndZeroRows)
{
    double v[] = {1, -4, 0, 3};
    int fett[] = {0, 0, 0, 1};
    int wahl[] = {1, 1, 1, 1};
    numeric(1, "x", "m", 4, 0, v);
    cols[1].extreme1 = 1;  // largest: underlined
    cols[1].extreme2 = -1; // smallest: bold
    cols[0].emphasis = fett;
    // With 0x2 and 0x200 the rows come last to first, and row 3, whose value is 0, is left out.
    // Row 4's number is bold through emphasis in column 0; 3 is the largest value and -4 the
    // smallest.
    OliTabelleSZUEK(doc.f(), 2, 4, cols, wahl, nullptr, 0, 0x4 | 0x1 | 0x2 | 0x200, nullptr, nullptr, 0,
                    nullptr);
    EXPECT_EQ(rows(4), " \xCE" "b   4\xCEr \xCEu   3\xCEr\n"
                       "    2 \xCE" "b  -4\xCEr\n"
                       "    1    1\n");
    doc.clear();
    // Row 2, with -4, is not chosen, so it neither prints nor counts. The largest absolute value
    // among 1, 0 and 3 is 3. Row 3 prints now because the flags leave out 0x2 and 0x200.
    wahl[1] = 0;
    cols[1].extreme1 = 2; // largest absolute value among the printed rows
    cols[1].extreme2 = 0;
    cols[0].emphasis = nullptr;
    OliTabelleSZUEK(doc.f(), 2, 4, cols, wahl, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(rows(4), "    1    1\n    3    0\n    4 \xCEu   3\xCEr\n");
}

TEST_F(OliTab, TableWideExtremes)
{
    double a[] = {1, 9}, b[] = {-5, 2e100};
    numeric(0, "a", "m", 4, 0, a);
    numeric(1, "b", "m", 4, 0, b);
    // 9999 as the extremes argument underlines both 9 and -5 across the two columns, while -999
    // makes only -5 bold. The 2e100 cell stays "n.e." and is not marked.
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, 9999, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(rows(4), "    1 \xCEu  -5\xCEr\n \xCEu   9\xCEr n.e. \n");
    doc.clear();
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, -999, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(rows(4), "    1 \xCE" "b  -5\xCEr\n    9 n.e. \n");
}

TEST_F(OliTab, SumRowLeavesOutPlaceholdersAndNotApplicableMakesItNe)
{
    // The sum of v leaves out the -2e100 and -3e100 placeholders: 1.25 + 2.5 = 3.75. The single
    // 2e100 in w turns its whole sum into "n.e.".
    double v[] = {1.25, -2e100, -3e100, 2.5};
    double w[] = {1, 2e100, 3, 4};
    numeric(1, "v", "kN", 6, 2, v);
    numeric(2, "w", "kN", 6, 2, w);
    cols[1].sum = 1;
    cols[2].sum = 1;
    cols[2].factor = 2.0;
    OliTabelleSZUEK(doc.f(), 3, 4, cols, nullptr, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    std::string s = doc.text();
    EXPECT_NE(s.find("\n    \xB2   3.75   n.e. \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n#END_OF_TEXT\n"),
              std::string::npos)
        << s;
}

TEST_F(OliTab, SeparatorLinesAndStops)
{
    double v[] = {1, 2, 3};
    int trenn[] = {1, 0, 1};
    int sep[] = {0, 1, 1};
    numeric(1, "v", "m", 4, 0, v);
    // stop = 0 on column 0 lengthens the parameter line, as the first check shows.
    cols[0].stop = 0;
    // Rows 1 and 3 of OLITAB_TRENNZEILE get a line of their own after them at 0.5. Rows 2 and 3 of
    // the separator array get an inline code at 1.0 after the cell. Row 3, which is marked in
    // both, shows only the line of its own.
    OLITAB_TRENNZEILE = trenn;
    OliTabelleSZUEK(doc.f(), 2, 3, cols, nullptr, sep, 0, 0x4 | 0x1 | 0x8, nullptr, nullptr, 0, nullptr);
    std::string s = doc.text();
    EXPECT_EQ(s.substr(0, 47), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n");
    EXPECT_EQ(rows(2), "\n  \xCErNr    \xCErv  \n"
                       "    1    1\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n"
                       "    2    2 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                       "    3    3\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n");
}

TEST_F(OliTab, HeadTextsAndLayoutFlags)
{
    int counts[3] = {1, 0, 2};
    const char *texts[] = {"eins", "zwei", "drei"};
    // The counts {1, 0, 2} go into the block's first line, and the three head texts follow it.
    // 0x40 wraps the table in the 0x280 and 0x380 flags records.
    OliTabelleSZUEK(doc.f(), 1, 1, cols, nullptr, nullptr, 0, 0x40 | 0x4 | 0x1, counts, texts, 0,
                    nullptr);
    std::string flags280 = Rec([](FILE *f) { OLI_setFlags(f, 0x280); });
    std::string flags380 = Rec([](FILE *f) { OLI_setFlags(f, 0x380); });
    EXPECT_EQ(doc.text(), flags280 + "#SHOWTABLE\n 1 0 2\n eins\n zwei\n drei\n 1 0 -1 -1 0\n  \xCErNr  \n    1\n"
                                    "#END_OF_TEXT\n" +
                             flags380);
    doc.clear();
    // With ANZ_ZEILEN_MEHRSPALTIG at 2, a two-row table gets the 0x280 record even without 0x40.
    ANZ_ZEILEN_MEHRSPALTIG = 2;
    OliTabelleSZUEK(doc.f(), 1, 2, cols, nullptr, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(doc.text().substr(0, flags280.size()), flags280);
    doc.clear();
    // 0x400 makes the output start with the 0x380 record.
    OliTabelleSZUEK(doc.f(), 1, 2, cols, nullptr, nullptr, 0, 0x400 | 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(doc.text().substr(0, flags380.size()), flags380);
}

TEST_F(OliTab, FootnotesThatCellsReferToAndTrailingLines)
{
    double v[] = {1, 2};
    int keys[] = {1, 1};
    numeric(1, "v", "m", 4, 0, v);
    // Both rows refer to key 1, so only footnote 1 is written after the table. Footnote 2 is
    // registered but never referred to, so it stays out.
    cols[1].footnoteKeys = keys;
    OliTabelle_AddFussnote(1, "1)", "gemessen, 5 %%");
    OliTabelle_AddFussnote(2, "2)", "nicht verwendet");
    // "%%%%" in a trailing line ends up as one "%" after two formatting steps. The footnote text
    // goes through one step, so its "%%" gives "%".
    const char *lines[] = {"Zeile 10 %%%%"};
    // The margins are set back to LINKERRAND, here 1.0, before the trailing line.
    LINKERRAND = 1.0f;
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 1, lines);
    EXPECT_EQ(rows(4), "    1    1\xCE/1)\xCEr\n    2    2\xCE/1)\xCEr\n");
    std::string s = doc.text();
    std::string after = s.substr(s.find("#END_OF_TEXT\n") + 13);
    EXPECT_EQ(after, Rec([](FILE *f) {
                         OLI_reserveSpaceCM(f, 0.572f);
                         OLI_setYPositionCM(f, 1, -0.114f);
                     }) + "\n#SHOWPARA\n0x0\n3\n-1\n \xCE/1)\xCEr gemessen, 5 %\n#END_OF_TEXT\n0x0\n-1\n" +
                         Rec([](FILE *f) {
                             OLI_setYPositionCM(f, 1, 0.228f);
                             OLI_setMarginsCM(f, 1, 1.0f, 0.0f);
                             OLI_reserveSpaceCM(f, 0.286f);
                             OLI_setYPositionCM(f, 1, -0.19f);
                         }) +
                         "\n#SHOWPARA\n0x0\n3\n-1\n Zeile 10 %\n#END_OF_TEXT\n0x0\n-1\n" + y(0.19f));
}

TEST_F(OliTab, WiderThanTheAllocatedColumnsEndsTheProgram)
{
    // EXPECT_EXIT runs the body in a child process and matches the message against its stderr, so
    // stdout is redirected there first. Five columns against four allocated end the program with
    // exit code 0.
    EXPECT_EXIT(
        {
            dup2(2, 1); // the message goes to the console
            OliTabelleSZUEK(doc.f(), 5, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        },
        ::testing::ExitedWithCode(0), "zu wenig Spalten allociert! -> Programmabbruch");
}

TEST_F(OliTab, AllocationGivesTheDefaultsAndIsCounted)
{
    // InitAllocOLITABSPALTE counts the columns in NOLITABSPALTE and gives each column these
    // defaults.
    EXPECT_EQ(NOLITABSPALTE, 4);
    EXPECT_STREQ(cols[3].title, "Nr");
    EXPECT_STREQ(cols[3].kind, "ZZ");
    EXPECT_EQ(cols[3].width, 4);
    EXPECT_EQ(cols[3].stride, -1);
    EXPECT_EQ(cols[3].factor, 1.0);
    EXPECT_EQ(cols[3].stop, 1);
    EXPECT_EQ(cols[3].data, nullptr);
    // Writing the table leaves the NALLOC allocation count where it was before.
    int before = NALLOC;
    double v[] = {1, 2};
    numeric(1, "v", "m", 4, 0, v);
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(NALLOC, before);
}

TEST_F(OliTab, StridedColumnsReadEveryRowFromItsRecord)
{
    struct Rec2 {
        char name[12];
        double wert;
    } r[2] = {{"erste", 1.5}, {"zweite", 2.5}};
    snprintf(cols[0].title, sizeof cols[0].title, "-Name");
    snprintf(cols[0].kind, sizeof cols[0].kind, "TXT");
    cols[0].width = 8;
    cols[0].decimals = 12;
    cols[0].data = r[0].name;
    // A stride of sizeof(Rec2) moves each column's data pointer by one record per row, so names
    // and values are read from the interleaved array. The decimals value 12 on the text column
    // equals the size of name.
    cols[0].stride = sizeof(Rec2);
    numeric(1, "v", "m", 4, 1, &r[0].wert);
    cols[1].stride = sizeof(Rec2);
    OliTabelleSZUEK(doc.f(), 2, 2, cols, nullptr, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(rows(4), "  erste    1.5\n  zweite   2.5\n");
}

} // namespace

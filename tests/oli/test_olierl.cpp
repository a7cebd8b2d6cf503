// Explanation and source lists: entries without duplicates, source numbers,
// the packed list and its line capacity, the two-column list with the
// formatted symbols and texts, the source list block, and the fixed slots
// that are never overrun nor cut inside an inline code.
#include <gtest/gtest.h>

#include <string>

#include "oli/olierl.h"
#include "oli/olispalten.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

// The fixture runs every test on emptied explanation and source lists with both writers switched
// on. ERLAEUT, NQUELLEN, OLIWRT_ERL, OLIWRT_QUELLEN and OLISPALTEN_FONT are globals. TearDown
// resets them again so that no test sees what the previous one left.
class OliErl : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        // The tests index ERLAEUT from 0 and compare NQUELLEN, so entries left from an earlier
        // test would shift every expected index and count.
        StartOliErl();
        StartOliQuellenVerz();
        OLIWRT_ERL = OLIWRT_QUELLEN = 1;
        // WriteOliErl2Sp leaves OLISPALTEN_FONT at 3 (see the two-column test), so both SetUp and
        // TearDown put it back to 7.
        OLISPALTEN_FONT = 7;
    }
    void TearDown() override
    {
        StartOliErl();
        StartOliQuellenVerz();
        OLISPALTEN_FONT = 7;
        OliWriterTest::TearDown();
    }
};

// These are the paragraph head and closing record that each packed line is wrapped in; the
// expected texts below are built from them.
const std::string P3 = "\n#SHOWPARA\n0x0\n3\n-1\n";
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(OliErl, EntriesAreFormattedOnceAndASymbolIsKeptOnlyOnce)
{
    // The return value is the length of the stored entry: symbol, regular, " - ", formatted text,
    // regular. "%.0f" with 11000.0 gives "11000".
    EXPECT_EQ(AddOliErl("E", "Elastizit\x84tsmodul %.0f N/mm\xFD", 11000.0),
              (int)strlen("E\xCEr - Elastizit\x84tsmodul 11000 N/mm\xFD\xCEr"));
    EXPECT_STREQ(ERLAEUT[0], "E\xCEr - Elastizit\x84tsmodul 11000 N/mm\xFD\xCEr");
    // A second entry with the already known symbol "E" returns 0 and is not stored, so the count
    // stays at 1.
    EXPECT_EQ(AddOliErl("E", "noch einmal"), 0);
    EXPECT_EQ(AnzOliErl(), 1);

    // The G variant formats the symbol with the same arguments as the text, so "n%d" with 4
    // becomes "n4" in both ERLAEUTPARAM and the entry.
    EXPECT_GT(AddOliErlG("n%d", "Anzahl der N\x84gel in Reihe %d", 4), 0);
    EXPECT_STREQ(ERLAEUTPARAM[1], "n4");
    EXPECT_STREQ(ERLAEUT[1], "n4\xCEr - Anzahl der N\x84gel in Reihe 4\xCEr");
    // A formatted symbol is not a format again: its per-cent sign stays.
    EXPECT_GT(AddOliErlG("%d %%", "Anteil", 5), 0);
    EXPECT_STREQ(ERLAEUT[2], "5 %\xCEr - Anteil\xCEr");
}

TEST_F(OliErl, CitedSourcesAreNumberedOnceInTheOrderOfCitation)
{
    // The Q variants register the source and fill the text's "[%d]" with its number. The first
    // distinct source gets 1, and the next new one gets 2.
    AddOliErlQ("k", "nach [%d]", "EN 1995-1-1");
    AddOliErlGQ("m%d", "nach [%d]", 2, "DIN 1052");
    // Citing a known source again reuses its number 1, and the doubled per-cent sign in the text
    // still ends up as a single one.
    AddOliErlQ("f", "nach [%d] %%", "EN 1995-1-1");
    EXPECT_STREQ(ERLAEUT[0], "k\xCEr - nach [1]\xCEr");
    EXPECT_STREQ(ERLAEUT[1], "m2\xCEr - nach [2]\xCEr");
    EXPECT_STREQ(ERLAEUT[2], "f\xCEr - nach [1] %\xCEr");
    EXPECT_EQ(NQUELLEN, 2);
    EXPECT_EQ(AddOliQuelle("DIN 1052"), 2);
}

TEST_F(OliErl, CountIsStoredRestoredAndRemovedNotBelowZero)
{
    AddOliErl("a", "1");
    AddOliErl("b", "2");
    // Two entries are counted when StoreOliNerl saves the count. Removing one of three leaves 2,
    // and RestoreOliNerl sets the count back to the saved 2.
    StoreOliNerl();
    AddOliErl("c", "3");
    EXPECT_EQ(RMOliErl(1), 2);
    RestoreOliNerl();
    EXPECT_EQ(AnzOliErl(), 2);
    AddOliErl("c", "3");
    // Removing 5 of 3 entries clamps the count at 0 rather than going negative.
    EXPECT_EQ(RMOliErl(5), 0);
}

TEST_F(OliErl, FullListsTakeNoMoreAndSlotsAreCutOutsideInlineCodes)
{
    // Distinct symbols fill the list to OLI_ERL_MAX. One more entry then returns 0 and leaves the
    // count unchanged.
    for (int i = 0; i < OLI_ERL_MAX; i++)
        EXPECT_GT(AddOliErl(("s" + std::to_string(i)).c_str(), "t"), 0);
    EXPECT_EQ(AddOliErlG("x%d", "t", 1), 0);
    EXPECT_EQ(AnzOliErl(), OLI_ERL_MAX);
    // Sources are numbered 1 to OLI_QUELLEN_MAX in order. A new one on a full list gets -1, but a
    // known one ("3", the fourth added) still finds its number 4.
    for (int i = 0; i < OLI_QUELLEN_MAX; i++)
        EXPECT_EQ(AddOliQuelle(std::to_string(i).c_str()), i + 1);
    EXPECT_EQ(AddOliQuelle("neu"), -1);
    EXPECT_EQ(AddOliQuelle("3"), 4);

    StartOliErl();
    StartOliQuellenVerz();
    // The symbol has 24 characters, then an inline code. The stored symbol is cut before the code
    // rather than inside it, which leaves exactly the 24 's'.
    std::string symbol = std::string(24, 's') + "\xCE" "b";
    std::string text = std::string(300, 't');
    // 300 characters of text overrun the fixed slot, so the result is the stored length of 235,
    // not the full formatted length.
    EXPECT_EQ(AddOliErl(symbol.c_str(), "%s", text.c_str()), 235);
    EXPECT_EQ(std::string(ERLAEUTPARAM[0]), std::string(24, 's'));
    // 199 characters and then an inline code: the stored source is cut before the code, which
    // leaves only the 199 'q'.
    std::string quelle = std::string(199, 'q') + "\xCE/";
    AddOliQuelle(quelle.c_str());
    EXPECT_EQ(std::string(QUELLE[0]), std::string(199, 'q'));
}

// An entry of 40 bytes: "A", regular, " - ", 32 characters, regular.
std::string Entry(char c)
{
    return std::string(1, c) + "\xCEr - " + std::string(32, c) + "\xCEr";
}

TEST_F(OliErl, PackedLinesHoldAsManyEntriesAsTheWidthLeftOfTheMarginAllows)
{
    AddOliErl("A", "%s", std::string(32, 'A').c_str());
    AddOliErl("B", "%s", std::string(32, 'B').c_str());
    ASSERT_EQ(Entry('A').size(), 40u);
    WriteOliErl(doc.f());
    // Rec captures what the position call writes to a stream, so the expected text holds the exact
    // vertical-position records before and after the list.
    const std::string y01 = Rec([](FILE *f) { OLI_setYPositionCM(f, 1, 0.1f); });
    const std::string y04 = Rec([](FILE *f) { OLI_setYPositionCM(f, 1, 0.4f); });
    // With the default margin, both 40-byte entries share one packed line inside a single
    // paragraph.
    EXPECT_EQ(doc.text(), y01 + P3 + " " + Entry('A') + "     " + Entry('B') + "  \n" + END + y04);

    // 8.5 cm of 17 leave 80 characters: 44 + 44 do not fit.
    doc.clear();
    LINKERRAND = 8.5f;
    WriteOliErl(doc.f());
    // With the narrower width, each entry gets its own paragraph between the same two position
    // records.
    EXPECT_EQ(doc.text(), y01 + P3 + " " + Entry('A') + "  \n" + END + P3 + " " + Entry('B') + "  \n" + END + y04);
}

TEST_F(OliErl, SwitchedOffOrEmptyListsWriteAtMostTheSpace)
{
    // With nothing added, none of the three writers writes anything, not even a position record.
    WriteOliErl(doc.f());
    WriteOliErl2Sp(doc.f());
    WriteOliQuellen(doc.f());
    EXPECT_EQ(doc.text(), "");
    AddOliErl("a", "b");
    AddOliQuelle("q");
    OLIWRT_ERL = OLIWRT_QUELLEN = 0;
    WriteOliErl(doc.f());
    WriteOliQuellen(doc.f());
    // With both writers switched off but content present, the whole output of the two calls is one
    // 0.19 cm position record.
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setYPositionCM(f, 1, 0.19f); }));
}

TEST_F(OliErl, TwoColumnsShowTheFormattedSymbolsAndTexts)
{
    AddOliErlG("n%d", "Anzahl %d", 12);
    // The symbol carries inline codes, and only its printed characters count towards the width of
    // the symbol column.
    AddOliErl("k\xCE\\mod\xCEr", "Modifikationsbeiwert");
    WriteOliErl2Sp(doc.f());
    // The widest symbol prints 4 characters: the text column at 5.
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setYPositionCM(f, 1, 0.1f); }) +
                              "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 5\n-1\n n12\xCEt" "Anzahl 12\n"
                              " k\xCE\\mod\xCEr\xCEtModifikationsbeiwert\n" + END);
    // The two-column writer leaves OLISPALTEN_FONT changed, which is why the fixture resets it.
    EXPECT_EQ(OLISPALTEN_FONT, 3);
}

TEST_F(OliErl, SourceListIsATableBlockWithNumbersInBrackets)
{
    AddOliQuelle("EN 1995-1-1");
    // A source is not a format: "%d" is written as it stands in the list below.
    AddOliQuelle("DIN 1052 %d");
    WriteOliQuellen(doc.f());
    // Space is reserved first, then a heading table is written. A step back of 0.8 cm follows,
    // then the numbered list with conversion flags switched on, and the flags are switched off at
    // the end.
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_reserveSpaceCM(f, (float)(5 * 0.286)); }) +
                              "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n" +
                              Rec([](FILE *f) {
                                  OLI_setYPositionCM(f, 1, -0.8f);
                                  OLI_setConvertionFlags(f, 1);
                              }) +
                              "#SHOWTABLE\n 0 0 2\n  [1] EN 1995-1-1\n  [2] DIN 1052 %d\n0 0 -1 -1\n#END_OF_TEXT\n" +
                              Rec([](FILE *f) { OLI_setConvertionFlags(f, 0); }));
}

} // namespace

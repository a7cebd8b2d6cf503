// Text buffers: collecting lines (blank lines, the line limit, the width a
// frame needs), writing them in every form and as column text, the boxed
// forms with their frame, lines that grow to their content, and the inline
// drawing codes of table rows.
#include <gtest/gtest.h>

#include <string>

#include "oli/oliplot.h"
#include "oli/olirechteck.h"
#include "oli/olispalten.h"
#include "oli/olitablinie.h"
#include "oli/olitextbuffer.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

// Writing a buffer with a null file ends it, so SetUp leaves every buffer inactive and empty, with
// the tab stops and font that the tests expect.
class OliTextbuffer : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        OLISPALTEN_FONT = 7;
        TXTBUFFER_TAB1 = 0.0;
        TXTBUFFER_TAB2 = 50.0;
        TXTBUFFER_TAB3 = -1.0;
        for (int i = 0; i < OLI_TEXTBUFFER_ANZ; i++)
            WriteOliTextbuffer(i, 0, nullptr);
    }
};

// Buffer types 0 to 3 open their block with these lines.
const std::string BLOCK = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
// Every paragraph written from a buffer ends with this.
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(OliTextbuffer, LinesAreCountedUpToOneHundredAndOnlyWhileTheBufferIsActive)
{
    EXPECT_EQ(IstOliTextbufferAktiv(3), 0);
    AddOliTextbuffer(3, "weg");
    EXPECT_STREQ(GetOliTextbuffer(3, 0), "?????");
    StartOliTextbuffer(3);
    EXPECT_EQ(IstOliTextbufferAktiv(3), 1);
    // 101 lines are offered but only 100 are kept, so index 99 is the last.
    for (int k = 0; k < 101; k++)
        AddOliTextbuffer(3, "Zeile %d", k);
    EXPECT_EQ(AnzLineOliTextbuffer(3), 100);
    EXPECT_STREQ(GetOliTextbuffer(3, 99), "Zeile 99");
    EXPECT_STREQ(GetOliTextbuffer(3, 100), "?????");
    // Writing with a null file discards the lines and deactivates the buffer. The next add is
    // therefore lost, and a restart begins with 0 lines.
    WriteOliTextbuffer(3, 0, nullptr);
    EXPECT_EQ(IstOliTextbufferAktiv(3), 0);
    AddOliTextbuffer(3, "weg");
    StartOliTextbuffer(3);
    EXPECT_EQ(AnzLineOliTextbuffer(3), 0);
    // Buffers outside 0..10 do not exist.
    StartOliTextbuffer(11);
    EXPECT_EQ(IstOliTextbufferAktiv(11), 0);
    EXPECT_EQ(AnzLineOliTextbuffer(11), 0);
    EXPECT_EQ(AnzLineOliTextbuffer(-1), 0);
}

TEST_F(OliTextbuffer, EveryTypeWritesItsLinesContinuationsAndBlankLines)
{
    // "+weiter" continues the previous line, and "   " is a blank line. Types 1 and 3 mark the
    // start of each first line, and type 2 prefixes the line's index among all four, 0 and 3. Type
    // 4 puts eins and zwei into paragraphs of their own with a blank line between them. Type 7
    // writes the lines with no block around them.
    struct Case {
        int type;
        std::string expected;
    } cases[] = {
        {0, BLOCK + " eins\n weiter\n \n zwei\n#END_OF_TEXT\n"},
        {1, BLOCK + " \xCE/o\xCEr eins\n   weiter\n \n \xCE/o\xCEr zwei\n#END_OF_TEXT\n"},
        {2, BLOCK + "  0 eins\n    weiter\n \n  3 zwei\n#END_OF_TEXT\n"},
        {3, BLOCK + " >>> eins !\n     weiter !\n \n >>> zwei !\n#END_OF_TEXT\n"},
        {4, "\n#SHOWPARA\n0x0\n3\n-1\n eins\n" + END + " \n\n#SHOWPARA\n0x0\n3\n-1\n zwei\n" + END},
        {7, " eins\n weiter\n \n zwei\n"},
    };
    for (const Case &c : cases) {
        doc.clear();
        StartOliTextbuffer(0);
        AddOliTextbuffer(0, "eins");
        AddOliTextbuffer(0, "+weiter");
        AddOliTextbuffer(0, "   ");
        AddOliTextbuffer(0, "%s", "zwei");
        // The continuation counts as a text line, and the blank line is counted separately.
        EXPECT_EQ(NTEXTZEILEN[0], 3);
        EXPECT_EQ(NLEERZEILEN[0], 1);
        WriteOliTextbuffer(0, c.type, doc.f());
        EXPECT_EQ(doc.text(), c.expected) << "type " << c.type;
    }
}

TEST_F(OliTextbuffer, BlankIsDecidedByTheFormatNotByTheLine)
{
    StartOliTextbuffer(1);
    // Whether a line is blank depends on its format. "%s" is not blank even when the argument is
    // only blanks or nothing, while an empty format is blank.
    AddOliTextbuffer(1, "%s", "   ");
    const char *leer = "";
    AddOliTextbuffer(1, leer);
    AddOliTextbuffer(1, "%s", "");
    EXPECT_EQ(NTEXTZEILEN[1], 2);
    EXPECT_EQ(NLEERZEILEN[1], 1);
}

TEST_F(OliTextbuffer, WidthCountsPrintedCharactersOfTheLastColumnFromItsStop)
{
    StartOliTextbuffer(0);
    AddOliTextbuffer(0, "\xCE" "bfett\xCEr");
    AddOliTextbuffer(0, "abc");
    // Markup codes take no width, so the bold "fett" counts as 4.
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[0], 4.0);
    StartOli2SpaltenTextbuffer(1, 0.0, 10.0);
    AddOliTextbuffer(1, "a-very-long-first-column");
    AddOliTextbuffer(1, "xy");
    // Only the last column counts, measured from its stop: 10 + 2 for "xy", however long the first
    // column is.
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[1], 12.0);
    StartOli3SpaltenTextbuffer(2, 0.0, 10.0, 20.0);
    for (const char *t : {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "b", "ccc"})
        AddOliTextbuffer(2, "%s", t);
    // Entries fill the columns in turn, so "ccc" lands in the last column: 20 + 3 = 23.
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[2], 23.0);
}

TEST_F(OliTextbuffer, ColumnBufferIsWrittenAsColumnTextAndGoesBackToOneColumn)
{
    StartOli2SpaltenTextbuffer(0, 0.0, 5.0);
    AddOliTextbuffer(0, "a");
    AddOliTextbuffer(0, "b 10 %%%%");
    // The blank line ends the first paragraph, and the second paragraph starts with the spacing
    // entry "2 0.19". "%%%%" comes out as one "%".
    AddOliTextbuffer(0, " ");
    AddOliTextbuffer(0, "c");
    AddOliTextbuffer(0, "d");
    WriteOliTextbuffer(0, 0, doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a\xCEtb 10 %\n"
                          "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 5\n-1\n c\xCEtd\n" + END);
    // After writing, the buffer is back to one column and no column block is open.
    EXPECT_EQ(TXTBUFFER_SPALTEN[0], 1);
    EXPECT_EQ(OLI_SPALTEN_AKTIV, 0);
}

TEST_F(OliTextbuffer, LongLinesAreKeptAndWrittenWhole)
{
    // 60 pieces of 6 bytes make a 360-byte line, which is kept and written whole in both forms.
    std::string lang;
    for (int k = 0; k < 60; k++)
        lang += "x\xCE/2\xCEr ";
    StartOliTextbuffer(0);
    AddOliTextbuffer(0, "%s", lang.c_str());
    EXPECT_EQ(std::string(GetOliTextbuffer(0, 0)), lang);
    WriteOliTextbuffer(0, 0, doc.f());
    EXPECT_EQ(doc.text(), BLOCK + " " + lang + "\n#END_OF_TEXT\n");
    doc.clear();
    StartOliTextbuffer(0);
    AddOliTextbuffer(0, "%s", lang.c_str());
    WriteOliTextbuffer(0, 4, doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n3\n-1\n " + lang + "\n" + END);
}

// The frame of a boxed buffer as the graphic block draws it.
std::string Frame(double w, double h)
{
    MemFile d;
    StartMasOliPlot(d.f(), 0, 0, w, h, 1.0, 0, nullptr);
    OliRechteck(0, 0, w, h);
    fprintf(d.f(), " -1\n");
    return d.text();
}

TEST_F(OliTextbuffer, BoxedBufferDrawsItsFrameAndWritesItsLinesIndented)
{
    LINKERRAND = 1.0f;
    StartOliTextbuffer(0);
    AddOliTextbuffer(0, "eins");
    AddOliTextbuffer(0, " ");
    AddOliTextbuffer(0, "zwei");
    WriteOliTextbufferBoxed(doc.f(), 0, 6.0);
    // Height: two text lines plus 0.8, at 0.38 each, plus one blank line at 0.38, gives 2.8 × 0.38
    // + 0.38 = 1.444. The reserved space is 0.5 more than that.
    double h = (2 + 0.8) * 0.38 + 1 * 0.38;
    EXPECT_EQ(doc.text(), Rec([&](FILE *f) {
                              OLI_reserveSpaceCM(f, (float)(h + 0.5));
                              OLI_storeYPosition(f, 0);
                          }) + Frame(6.0, h) +
                              Rec([](FILE *f) {
                                  OLI_restoreYPosition(f, 0);
                                  OLI_setYPositionCM(f, 1, 0.19f);
                                  // The lines go 0.3 inside the margin of 1.0, which is set back
                                  // afterwards, and LINKERRAND itself is unchanged.
                                  OLI_setMarginsCM(f, 1, 1.3f, 0.0f);
                              }) +
                              BLOCK + " eins\n \n zwei\n#END_OF_TEXT\n" +
                              Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 1.0f, 0.0f); }));
    EXPECT_EQ(OLIYPOS[0], 0);
    EXPECT_EQ(LINKERRAND, 1.0f);
}

TEST_F(OliTextbuffer, SmallBoxedBufferTakesItsWidthFromTheLinesAndWritesSmallLines)
{
    OLIWRT_TEXT_SMALL = 0;
    StartOli2SpaltenTextbuffer(0, 0.0, 3.0);
    AddOliTextbuffer(0, "a");
    AddOliTextbuffer(0, "bbbbb");
    WriteOliTextbufferBoxedS(doc.f(), 0, -1.0);
    // Two columns put two entries on one line, so the line count of 2 is halved: (1 + 0.8) ×
    // 0.286. A width of -1 takes the width from the lines: "bbbbb" in the last column at stop 3
    // gives 8, times 0.18.
    double h = (2 / 2.0 + 0.8) * 0.286;
    double w = (5 + 3.0) * 0.18;
    EXPECT_EQ(doc.text(), Rec([&](FILE *f) {
                              OLI_reserveSpaceCM(f, (float)(h + 0.5));
                              OLI_storeYPosition(f, 0);
                          }) + Frame(w, h) +
                              Rec([](FILE *f) {
                                  OLI_restoreYPosition(f, 0);
                                  OLI_setYPositionCM(f, 1, 0.19f);
                                  OLI_setMarginsCM(f, 1, 0.3f, 0.0f);
                              }) +
                              "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3\n-1\n a\xCEtbbbbb\n" + END +
                              Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); }));
    // The small-text switch is left as it was before the call.
    EXPECT_EQ(OLIWRT_TEXT_SMALL, 0);
}

TEST_F(OliTextbuffer, InlineLinesAndBoxesClampTheirHeightsAndFills)
{
    auto code = [&](const std::function<void(FILE *)> &w) {
        doc.clear();
        w(doc.f());
        return doc.text();
    };
    // A height above 1 is clamped to 1.
    EXPECT_EQ(code([](FILE *f) { OliTabLinieH(f, 2.0); }), " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }");
    // A fill below 0 becomes 0, while the -1 passes through unchanged.
    EXPECT_EQ(code([](FILE *f) { OliTabLinie(f, 2.5, -1, -0.5, 0.25); }),
              " \xCE{\xCEL 0 2.500000 -1.000000 0.000000 0.250000 } ");
    // A double line at 0.5 is drawn as two lines, at 0.4 and 0.6.
    EXPECT_EQ(code([](FILE *f) { OliTab2LinieH(f, 0.5); }),
              " \xCE{\xCEL 0 -1 -1 0.400000 0.400000 }  \xCE{\xCEL 0 -1 -1 0.600000 0.600000 } ");
    // The two fills come out in ascending order, 0.1 before 0.9.
    EXPECT_EQ(code([](FILE *f) { OliTabBox(f, 0, 70, 1, 2, 0.9, 0.1); }),
              " \xCE{\xCER 0 1.000000 2.000000 0.100000 0.900000 } ");
    EXPECT_EQ(code([](FILE *f) { OliTabBox(f, 1, 12, -1, -1, 0, 1); }),
              " \xCE{\xCER 3852 -1.000000 -1.000000 0.000000 1.000000 } ");
    EXPECT_EQ(code([](FILE *f) { OliTabZBox(f, 1, 70); }), " \xCE{\xCER 3840 -1 -1 -1 -1} ");
    // Without a file, OliTabLinieH returns -1.
    EXPECT_EQ(OliTabLinieH(nullptr, 0.5), -1);
}

} // namespace

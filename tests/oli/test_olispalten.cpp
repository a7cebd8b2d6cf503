// Column text: cells side by side with the tab code, the first column at the
// margin or at its own stop, the comparison cells with the "!!" mark, the
// one formatting step of texts used as cell formats, and a block started
// while another is open.
#include <gtest/gtest.h>

#include "oli/olispalten.h"
#include "olidoc.h"

namespace {

// The column block and OLISPALTEN_FONT are global. SetUp and TearDown both end any open block and
// set the font back to 7, so one test's state never reaches the next.
class OliSpalten : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        OliSpaltenEnde(nullptr);
        OLISPALTEN_FONT = 7;
    }
    void TearDown() override
    {
        OliSpaltenEnde(nullptr);
        OLISPALTEN_FONT = 7;
        OliWriterTest::TearDown();
    }
};

// Every closed block ends with this text.
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(OliSpalten, FirstColumnAtTheMarginHasNoStopAndNoTabCode)
{
    // The first stop, 0, is the margin itself, so the header lists only the stop at 4 ("0x0 1"
    // then "2 4"). Cells fill a line two at a time: a and b, then c and d.
    Oli2SpaltenStart(0, 4);
    for (const char *c : {"a", "b", "c", "d"})
        OliSpaltenTxt(doc.f(), "%s", c);
    // OliSpaltenEnde returns 0 after closing an open block and -1 when there was none.
    EXPECT_EQ(OliSpaltenEnde(doc.f()), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a\xCEtb\n c\xCEtd\n" + END);
    EXPECT_EQ(OLI_SPALTEN_AKTIV, 0);
    EXPECT_EQ(OLI_SPALTEN_ISP, -1);
}

TEST_F(OliSpalten, FirstColumnWithAStopIsPrecededByTheTabCodeToo)
{
    // A font set before the block starts becomes the 3 in its header.
    OliSpaltenTxtFont(3);
    EXPECT_EQ(OliSpaltenTxtGetFont(), 3);
    Oli3SpaltenStart(1, 5, 9);
    // Only the last cell is a format for the arguments that follow, so "%d" prints 3.
    Oli3SpaltenTxt(doc.f(), "x", "y", "%d", 3);
    OliSpaltenEnde(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n3\n0x0 3\n2 1\n2 5\n2 9\n-1\n \xCEtx\xCEty\xCEt" "3\n" + END);
}

TEST_F(OliSpalten, NothingIsWrittenOutsideABlock)
{
    // No block is open, so both calls write nothing.
    OliSpaltenTxt(doc.f(), "a");
    Oli3SpaltenTxt(doc.f(), "a", "b", "c");
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(OliSpaltenEnde(doc.f()), -1);
}

TEST_F(OliSpalten, TextsUsedAsCellFormatsOnlyTurnDoublePerCentIntoOne)
{
    Oli3SpaltenStart(0, 5, 9);
    // The first two texts go through one formatting step that only halves "%%", so "%d %s" is left
    // as it is. The third text is the format for 5.
    Oli3SpaltenTxt(doc.f(), "10 %%", "%d %s", "%d %%", 5);
    OliSpaltenEnde(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 9\n-1\n 10 %\xCEt%d %s\xCEt" "5 %\n" + END);
}

TEST_F(OliSpalten, ComparisonCellsAndTheMarkOfAFailedOne)
{
    Oli3SpaltenStart(0, 5, 9);
    // With 1 in the ninth argument the comparison is printed plain. With 0, the message follows it
    // and the mark paragraph comes after.
    Oli3SpaltenTxtCeck(doc.f(), "N", "=", "%.1f", 3.0, '<', "%.1f kN", 4.0, 1, "zu gro\xE1");
    Oli3SpaltenTxtCeck(doc.f(), "V", "=", "%.1f", 5.0, '>', "%.1f kN", 4.0, 0, "zu gro\xE1");
    OliSpaltenEnde(doc.f());
    // The mark continues the paragraph one line up at the right edge; the
    // indent of the block comes back for what follows.
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 9\n-1\n"
                          " N\xCEt=\xCEt" "3.0 < 4.0 kN\n"
                          " V\xCEt=\xCEt\xCE" "b5.0 > 4.0 kN\xCE" "b  zu gro\xE1\n"
                          "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 5\n2 9\n-1\n"
                          " \xCE" "b!!\n" + END);
}

TEST_F(OliSpalten, LinePositionAddsSpaceInLines)
{
    Oli2SpaltenStart(0, 4);
    // Two lines of space turn the flags 0x40 into 0x50 and add the entry "2 0.76", which is twice
    // 0.38.
    OliSpaltenLinePos(doc.f(), 2);
    OliSpaltenTxt(doc.f(), "a");
    OliSpaltenTxt(doc.f(), "b");
    OliSpaltenEnde(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x50\n7\n2 0.76\n0x0 1\n2 4\n-1\n a\xCEtb\n" + END);
}

TEST_F(OliSpalten, BlockStartedWhileAnotherIsOpenEndsItsParagraphAndGoesOnWithItsOwnStops)
{
    Oli2SpaltenStart(0, 4);
    OliSpaltenTxt(doc.f(), "a");
    // The new start closes the paragraph holding "a" and writes a fresh header with the stop at 6.
    Oli2SpaltenStart(0, 6);
    OliSpaltenTxt(doc.f(), "x");
    OliSpaltenTxt(doc.f(), "y");
    OliSpaltenEnde(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a\n" + END +
                              "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 6\n-1\n x\xCEty\n" + END);
}

TEST_F(OliSpalten, LongCellIsCutAtMostTo254CharactersAndNeverInsideACode)
{
    Oli2SpaltenStart(0, 4);
    // A 254th character would fall inside the two-byte code that follows the 253 'a'. The cell
    // therefore stops before the code, and "zz" is dropped with it.
    std::string text = std::string(253, 'a') + "\xCE" "b" + "zz";
    OliSpaltenTxt(doc.f(), "%s", text.c_str());
    OliSpaltenEnde(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n " + std::string(253, 'a') + "\n" + END);
}

} // namespace

// Paragraph blocks: the record-driven heads and trailers and the printf
// layer's opening, continuing and ending of paragraphs.
#include <gtest/gtest.h>

#include <cstring>

#include "olidoc.h"
#include "platform/velkwin.h"

namespace {

class OliPara : public OliWriterTest {};

TEST_F(OliPara, FontTextLineEndAndEndGiveOneParagraph)
{
    // The font set before the first text goes into the head. Each line gets a leading blank, and
    // ending the paragraph returns the state to 1.
    OLI_PRINTF_TEXT_Font(7);
    EXPECT_EQ(OLI_PRINTF_TEXT(doc.f(), "Hallo"), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT(doc.f(), "\n"), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(doc.f()), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n7\n-1\n Hallo\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
}

TEST_F(OliPara, EveryLineStartsWithABlankAndATextWithoutLineEndContinuesTheLine)
{
    // An empty line is written as a single blank. Text without a line end leaves state 3; the
    // continuation is appended to " b", and its line end brings state 2.
    OLI_PRINTF_TEXT(doc.f(), "a\n\nb");
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 3);
    OLI_PRINTF_TEXT(doc.f(), "c%d\n", 5);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 2);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n \n bc5\n");
    // An empty text writes nothing and succeeds.
    EXPECT_EQ(OLI_PRINTF_TEXT(doc.f(), "%s", ""), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n \n bc5\n");
}

TEST_F(OliPara, SpaceBeforeTheParagraphGoesIntoTheHeadAndWhileOpenIntoTheTrailer)
{
    // Space set before the first text sets flag 0x10 and adds its unit and value to the head.
    // Space set while the paragraph is open goes into the trailer as 0x1000.
    OLI_PRINTF_TEXT_SpaceCM(0.5);
    OLI_PRINTF_TEXT(doc.f(), "x\n");
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x10\n4\n2 0.5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");

    doc.clear();
    OLI_PRINTF_TEXT(doc.f(), "y\n");
    OLI_PRINTF_TEXT_SpaceCM(0.5);
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n y\n#END_OF_TEXT\n0x1000\n2 0.5\n-1\n");
}

TEST_F(OliPara, ChangedArgumentsContinueTheParagraphWithANewHead)
{
    OLI_PRINTF_TEXT(doc.f(), "a");
    OLI_PRINTF_TEXT_Font(5);
    // The changed font closes the paragraph with trailer flag 0x4 and opens a new head. This
    // happens even though "a" had no line end.
    OLI_PRINTF_TEXT(doc.f(), "b\n");
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b\n"
                         "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliPara, StandardSpaceMarksTheOpenParagraphsTrailer)
{
    OLI_PRINTF_TEXT(doc.f(), "a\n");
    // Standard space while a paragraph is open adds 0x2000 to the trailer. Together with the
    // continue flag this gives 0x2004.
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT(doc.f(), "b\n");
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n"
                         "#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(OliPara, HeadCarriesIndentsLineSpaceFactorAndCallerFlags)
{
    // An all-ones argument returns 0x188. The head then combines those bits with the ones for
    // indents, line height factor and line space, giving 0xda8.
    EXPECT_EQ(OLI_PRINTF_TEXT_Flags(0xFFFF), 0x188);
    OLI_PRINTF_TEXT_IndentLeftCM(1.25);
    OLI_PRINTF_TEXT_LineHeightFactor(1.5);
    OLI_PRINTF_TEXT_LineSpaceCM(0.4);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetIndentLeftCM(), 1.25);
    OLI_PRINTF_TEXT(doc.f(), "t\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0xda8\n4\n2 1.25 2 0\n1.5\n2 0.4\n-1\n t\n");
}

TEST_F(OliPara, TabSetterBeforeTheFirstUseIsOverwrittenByTheInitialisation)
{
    double pos = 3.0;
    // The first text initialises the tab state and throws this list away, so the head shows no tab
    // flag.
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
    OLI_PRINTF_TEXT(doc.f(), "t\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n t\n");
}

TEST_F(OliPara, TabListsInTheHead)
{
    double pos[2] = {2.5, 7};
    int units[2] = {2, 1};
    OLI_PRINTF_TEXT_Font(4);
    OLI_PRINTF_TEXT_Tabulator_List(0, units, pos, 2);
    OLI_PRINTF_TEXT(doc.f(), "t\n");
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());
    // A tab list sets flag 0x40 and writes the count, then one unit and position for each stop.
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 2.5\n1 7\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n");

    doc.clear();
    // Equidistant stops are written as the kind 0x2 followed by the count and the spacing.
    OLI_PRINTF_TEXT_Equidistant_Tabulator_List(2, 1.5);
    OLI_PRINTF_TEXT(doc.f(), "u\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x2\n2 1.5\n-1\n u\n");
    OLI_PRINTF_TEXT_End_Paragraph(doc.f());

    // A cleared list keeps its writer: the head still announces an empty list.
    doc.clear();
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, pos, 1);
    OLI_PRINTF_TEXT_No_Tabulator_List();
    OLI_PRINTF_TEXT(doc.f(), "v\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 0\n-1\n v\n");
}

TEST_F(OliPara, MoreThanAHundredStopsAreCut)
{
    double pos[120];
    for (int i = 0; i < 120; i++)
        pos[i] = i;
    OLI_PRINTF_TEXT_GetFont();
    // Only the first 100 of the 120 positions are kept, so the last stop written is 99.
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, pos, 120);
    EXPECT_EQ(N_OLI_PRINTF_TEXT_TABS, 100);
    OLI_PRINTF_TEXT(doc.f(), "t\n");
    EXPECT_NE(doc.text().find("0x0 100\n"), std::string::npos);
    EXPECT_NE(doc.text().find("\n2 99\n-1\n"), std::string::npos);
}

TEST_F(OliPara, EndWithoutOpenParagraphOrFileFails)
{
    // Ending without an open paragraph fails each time, as does writing to a null file, and
    // nothing is written.
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(doc.f()), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(doc.f()), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT(nullptr, "x"), -1);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(OliPara, TextOfAThousandCharactersFailsBeforeWriting)
{
    std::string big(1000, 'x');
    // 1000 characters is rejected before anything is written, while 999 is accepted.
    EXPECT_EQ(OLI_PRINTF_TEXT(doc.f(), "%s", big.c_str()), -1);
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(OLI_PRINTF_TEXT(doc.f(), "%s", big.c_str() + 1), 0);
}

TEST_F(OliPara, ArgumentsEqualInEveryFieldDoNotContinueWhatEverTheirPadding)
{
    OLI_PRINTF_TEXT(doc.f(), "a\n");
    // Same fields, different bytes in the record's padding.
    OLI_TEXT_Paragraph_Args a;
    memset(&a, 0xA5, sizeof a);
    const OLI_TEXT_Paragraph_Args &o = OLI_PRINTF_TEXT_currentParagraph_Args;
    a.flags = o.flags;
    a.headWriter1 = o.headWriter1;
    a.headWriter2 = o.headWriter2;
    a.font = o.font;
    a.spaceBefore = o.spaceBefore;
    a.lineSpace = o.lineSpace;
    a.spaceBeforeUnit = o.spaceBeforeUnit;
    a.lineSpaceUnit = o.lineSpaceUnit;
    a.indentLeft = o.indentLeft;
    a.indentRight = o.indentRight;
    a.indentLeftUnit = o.indentLeftUnit;
    a.indentRightUnit = o.indentRightUnit;
    a.lineHeightFactor = o.lineHeightFactor;
    a.attribute1 = o.attribute1;
    a.attribute2 = o.attribute2;
    a.tabWriter = o.tabWriter;
    a.userData = o.userData;
    // The arguments are compared field by field, so the 0xA5 padding bytes do not start a new head
    // and "b" continues the paragraph.
    memcpy(&OLI_PRINTF_TEXT_beginParagraph_Args, &a, sizeof a);
    OLI_PRINTF_TEXT(doc.f(), "b\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n");
}

TEST_F(OliPara, AFormattedLineOnlyLosesTheDoublingOfPerCentSigns)
{
    // The line is written unformatted: only "%%" becomes "%", and "%d" and "%s" stay as they are.
    EXPECT_EQ(OLI_PRINTF_TEXT_Line(doc.f(), "10 %% von %d %s\n"), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n 10 % von %d %s\n");
    char t[] = "a %%%% b %% c % d";
    // Each doubled sign is halved in place, so "%%%%" becomes "%%" and a single "%" is kept.
    EXPECT_STREQ(OliProzentEinfach(t), "a %% b % c % d");
}

TEST_F(OliPara, ResetBringsBackTheDefaultsButLeavesTheParagraphOpen)
{
    OLI_PRINTF_TEXT_Font(5);
    OLI_PRINTF_TEXT(doc.f(), "a\n");
    // The reset puts the font back to 4. The next text therefore finds changed arguments and
    // continues with a new head.
    OLI_PRINTF_TEXT_Reset_State();
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 4);
    OLI_PRINTF_TEXT(doc.f(), "b\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n5\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");

    OLI_PRINTF_TEXT_STATE = 0;
    // From state 0 the reset gives state 1 and tab id 1.
    OLI_PRINTF_TEXT_Reset_State();
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
    EXPECT_EQ(OLI_PRINTF_TEXT_TABS_ID, 1);
}

static int headLine(FILE *f, void *user)
{
    // The writer prints the user data as a head line and reports 1 on success.
    return fprintf(f, "H %s\n", (const char *)user) > 0;
}

static int failingWriter(FILE *, void *)
{
    // This writer reports 0, which makes OLI_TEXT_Paragraph_begin fail.
    return 0;
}

TEST_F(OliPara, RecordDrivenLayerWritesWhatItsRecordsSay)
{
    OLI_TEXT_Paragraph_Args a = OLI_TEXT_beginParagraph_DEFAULT_Args;
    a.headWriter1 = headLine;
    a.userData = (void *)"kopf";
    a.spaceBefore = 0.3;
    a.spaceBeforeUnit = 1;
    a.attribute1 = 3;
    OLI_TEXT_endParagraph_Args e = {0x8, 0.2, 0};
    // The head shows flags 0x211, the writer's line, the font, the space before as unit 1 and
    // value 0.3, and attribute 3.
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(doc.f(), &a), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_Begin_Of_Text(doc.f()), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_End_Of_Text(doc.f()), 0);
    // With a space of 0.2 the trailer's 0x8 becomes 0x100c, which adds the continue bit 0x4 and
    // the space bit 0x1000.
    EXPECT_EQ(OLI_TEXT_Paragraph_next(doc.f(), &e, nullptr), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_End_Of_Text(doc.f()), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_end(doc.f(), &e), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x211\nH kopf\n4\n1 0.3\n3 0\n-1\n#END_OF_TEXT\n"
                         "0x100c\n4 0.2\n0x0\n4\n#END_OF_TEXT\n0x1008\n4 0.2\n-1\n");

    doc.clear();
    e.spaceAfter = 0;
    e.flags = 0x1004 | 0x8;
    OLI_TEXT_Paragraph_next(doc.f(), nullptr, nullptr);
    // When the space after is 0, the 0x1000 bit is dropped, so 0x1004 | 0x8 is written as 0xc.
    OLI_TEXT_Paragraph_next(doc.f(), &e, nullptr);
    OLI_TEXT_Paragraph_end(doc.f(), &e);
    OLI_TEXT_Paragraph_end(doc.f(), nullptr);
    EXPECT_EQ(doc.text(), "0x4\n0x0\n4\n0xc\n0x0\n4\n0x8\n-1\n0x0\n-1\n");

    a.headWriter1 = failingWriter;
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(doc.f(), &a), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(nullptr, &a), -1);
    // A negative count returns 1.
    EXPECT_EQ(OLI_TEXT_Print_Tabulator_List(doc.f(), 2, nullptr, nullptr, -3), 1);
}

TEST_F(OliPara, LinesGoThroughTheHandedOverStdioTableWhenThereIsOne)
{
    {
        // While the counting table is in scope, lines go through it, yet the output is the same as
        // when writing directly.
        CountingStdioTable table;
        OLI_PRINTF_TEXT(doc.f(), "a\n");
        EXPECT_GT(CountingStdioTable::calls(), 0);
    }
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n");
}

} // namespace

// Text lines of the document: the paragraph and the older one-line form, the
// second formatting step, superscript bytes, the check mark, the version
// line, the attribute tests and the in-place replacement.
#include <gtest/gtest.h>

#include <cstring>

#include "annex/normen.h"
#include "base/kvxalloc.h"
#include "olidoc.h"
#include "platform/velkgrft.h"
#include "testutil.h"

namespace {

// Each test writes into doc and compares doc.text() with the whole expected output; clear()
// between steps makes the next comparison start from nothing.
class OliTxt : public OliWriterTest {};

// P7 and P3 are paragraph heads that differ only in the number on their fourth line: 7 for the
// normal line and 3 for the small one, while the bold line at 187 uses 5; END closes every
// paragraph.
const std::string P7 = "\n#SHOWPARA\n0x0\n7\n-1\n";
const std::string P3 = "\n#SHOWPARA\n0x0\n3\n-1\n";
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(OliTxt, LineIsOneParagraphInTheTextLineFont)
{
    // The line gets one leading space and a newline, and a newline already at the end of the
    // format, as in the second call, is not doubled.
    OliTxtZeile(doc.f(), "Hallo");
    EXPECT_EQ(doc.text(), P7 + " Hallo\n" + END);
    doc.clear();
    OliTxtZeile(doc.f(), "%s = %d\n", "n", 3);
    EXPECT_EQ(doc.text(), P7 + " n = 3\n" + END);
}

TEST_F(OliTxt, PerCentSignNeedsFourInTheCallersFormatAndOtherBytesStay)
{
    // With OliTxtZeile four per-cent signs in the format give one in the output, while
    // OliTxtZeileCheck at 161 needs only two.
    OliTxtZeile(doc.f(), "x = 10 %%%%");
    EXPECT_EQ(doc.text(), P7 + " x = 10 %\n" + END);
    // A user's text with a lone per-cent sign and a conversion stays as it is.
    doc.clear();
    OliTxtZeile(doc.f(), "%s", "Name %d %");
    EXPECT_EQ(doc.text(), P7 + " Name %d %\n" + END);
}

TEST_F(OliTxt, SuperscriptBytesBecomeCodesAndTheAttributesOnComeBack)
{
    // The byte FD becomes the code for a raised 2 and FA the code for a raised 3, each closed by a
    // return to regular; since that return also ends the bold opened before it, the bold code is
    // written again right after the first one.
    OliTxtZeile(doc.f(), "\xCE" "bA = 3 m\xFD\xCE" "r, V = 2 m\xFA");
    EXPECT_EQ(doc.text(), P7 + " \xCE" "bA = 3 m\xCE/2\xCEr\xCE" "b\xCEr, V = 2 m\xCE/3\xCEr\n" + END);
}

TEST_F(OliTxt, ManySuperscriptBytesAreNeverCut)
{
    // Each byte grows to five, so 254 of them give 1270 bytes, and every one of them must appear
    // in the line.
    std::string line(254, '\xFD');
    OliTxtZeile(doc.f(), "%s", line.c_str());
    std::string expected;
    for (int i = 0; i < 254; i++)
        expected += "\xCE/2\xCEr";
    EXPECT_EQ(doc.text(), P7 + " " + expected + "\n" + END);
}

TEST_F(OliTxt, FailedCheckGetsTheBoldMarkAtTheRightEdge)
{
    // A last argument of 1 writes only the line, with no mark.
    OliTxtZeileCheck(doc.f(), "Nachweis 80 %% erf.", 1);
    EXPECT_EQ(doc.text(), P7 + " Nachweis 80 % erf.\n" + END);
    doc.clear();
    LINKERRAND = 1.5f;
    RECHTERRAND = 0.5f;
    // With 0 a second paragraph holds a bold exclamation mark: the position goes up 0.38 cm to
    // share the line, the left margin moves to 17 cm and keeps the right margin, then the left
    // margin returns to LINKERRAND, which itself stays 1.5.
    OliTxtZeileCheck(doc.f(), "Nachweis", 0);
    EXPECT_EQ(doc.text(), P7 + " Nachweis\n" + END + Rec([](FILE *f) {
                             OLI_setYPositionCM(f, 1, -0.38f);
                             OLI_setMarginsCM(f, 1, 17.0f, 0.5f);
                         }) + P7 + " \xCE" "b!!\n" + END +
                             Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 1.5f, 0.5f); }));
    EXPECT_EQ(LINKERRAND, 1.5f);
}

TEST_F(OliTxt, SwitchesStopTheLinesAndTheExplicitSmallLineWritesAnyway)
{
    // With both switches off, OliTxtZeile and OliTxtZeileS write nothing; the explicit small form
    // still writes in font 3 and leaves the switch off.
    OLIWRT_TEXT = 0;
    OliTxtZeile(doc.f(), "weg");
    OLIWRT_TEXT_SMALL = 0;
    OliTxtZeileS(doc.f(), "weg");
    EXPECT_EQ(doc.text(), "");
    OliTxtZeileSExplizit(doc.f(), "klein %d", 1);
    EXPECT_EQ(doc.text(), P3 + " klein 1\n" + END);
    EXPECT_EQ(OLIWRT_TEXT_SMALL, 0);
    doc.clear();
    // The bold line still writes although OLIWRT_TEXT is 0 here. The null-file call that follows
    // has no expectation and only has to return.
    OliTxtZeileB(doc.f(), "fett");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n5\n-1\n fett\n" + END);
    OliTxtZeile(nullptr, "nichts");
}

TEST_F(OliTxt, ValueSpaceOptimisationDropsTrailingZerosOfDecimals)
{
    const char *cases[][2] = {{"2.50 m", "2.5 m"}, {"3.00", "3"}, {"1.05", "1.05"}, {"0.000", "0"},
                              {"Abs. 2", "Abs. 2"}, {"1.5e-3", "1.5e-3"}, {"x 10.", "x 10."}};
    // With the option on, zeros behind the decimals are dropped, along with the point once nothing
    // is left behind it (3.00 becomes 3, 0.000 becomes 0); 1.05, the exponent form and a point
    // with no digits stay.
    OliTxtValSpaceOpt(1);
    EXPECT_EQ(OliTxtValSpaceOptStatus(), 1);
    for (auto &c : cases) {
        doc.clear();
        OliTxtZeile(doc.f(), "%s", c[0]);
        EXPECT_EQ(doc.text(), P7 + " " + c[1] + "\n" + END) << c[0];
    }
}

TEST_F(OliTxt, VersionUpTo334WritesTheOlderOneLineForm)
{
    // 335 still writes the paragraph form, but 334 writes a table followed by a move down:
    // 0.6011333 cm after a normal line, 0.85 after small and 0.9 after bold; a line ending in its
    // own newline gets an empty row and a 0.38 move before the usual one.
    OliSetKVXVersion(335);
    OliTxtZeile(doc.f(), "a");
    EXPECT_EQ(doc.text(), P7 + " a\n" + END);
    doc.clear();
    OliSetKVXVersion(334);
    OliTxtZeile(doc.f(), "a");
    OliTxtZeile(doc.f(), "\xCE_u\n");
    OliTxtZeileS(doc.f(), "s");
    OliTxtZeileB(doc.f(), "b");
    auto y = [](float cm) { return Rec([cm](FILE *f) { OLI_setYPositionCM(f, 1, cm); }); };
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n#END_OF_TEXT\n" + y(-0.6011333f) +
                             "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_u\n \n#END_OF_TEXT\n" + y(-0.38f) +
                             y(-0.6011333f) + "#SHOWTABLE\n 0 0 1\n s\n 0 0 0 0\n" + y(-0.85f) +
                             "#SHOWTABLE\n 1 0 0\n b\n 0 0 0 0\n" + y(-0.9f));
}

// The head's flag becomes 0x40 and lists a single stop at 4.5; the tab code passed as an argument
// goes through unchanged.
TEST_F(OliTxt, TabLineHasOneStop)
{
    OliTxtTabZeile(doc.f(), 4.5, "a%sb", "\xCEt");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a\xCEtb\n" + END);
}

TEST_F(OliTxt, AttributeIsOnUntilTheNextReturnToRegular)
{
    // In t the bold code sits at offsets 1 and 2, raised at 4 and 5, return to regular at 7 and 8,
    // underline at 10 and 11; so offset 4 is bold, 7 is raised, 10 is neither and 13 is
    // underlined.
    const char *t = "a\xCE" "bb\xCE/c\xCErd\xCE_e";
    EXPECT_EQ(OliTxtPosFett(t, t + 4), 1);
    EXPECT_EQ(OliTxtPosHoch(t, t + 7), 1);
    EXPECT_EQ(OliTxtPosFett(t, t + 10), 0);
    EXPECT_EQ(OliTxtPosHoch(t, t + 10), 0);
    EXPECT_EQ(OliTxtPosUnterstreichen(t, t + 13), 1);
    EXPECT_EQ(OliTxtPosTief(t, t + 13), 0);
    EXPECT_EQ(OliTxtPosKlein(t, t + 13), 0);
    EXPECT_EQ(OliTxtPosFett(t, t), 0);
    // A position behind the text's end stands for the whole text: bytes
    // left behind the terminator are not read.
    char puffer[32] = "\xCE" "bx\0\xCEr";
    EXPECT_EQ(OliTxtPosFett(puffer, puffer + 20), 1);
}

TEST_F(OliTxt, StringReplaceKeepsCapacityAndCountsItsBlocks)
{
    int before = NALLOC;
    char t[12] = "a\xFD" "b\xFD";
    // The full result would need 13 bytes with the terminator, so it is cut to 11 plus the
    // terminator and the last replacement loses its final byte; NALLOC shows no allocation is left
    // behind.
    _StringReplace(t, "\xFD", "\xCE/2\xCEr", sizeof t);
    EXPECT_STREQ(t, "a\xCE/2\xCErb\xCE/2\xCE");
    EXPECT_EQ(NALLOC, before);
}

TEST_F(OliTxt, VersionLineEndsRightOfTheTextWidth)
{
    testutil::TempDir dir;
    ASSERT_EQ(system(("mkdir -p " + dir.path() + "/prog").c_str()), 0);
    testutil::writeBytes(dir.file("prog/VERSION"), "PROG 2.10\r\n<45\r\n");
    testutil::ScopedEnv exec("EXEC", dir.path().c_str());
    LINKERRAND = 1.0f;
    // The nine characters of PROG 2.45 are what the 9 in the margin sum counts; afterwards the
    // left margin returns to LINKERRAND.
    OliVersionsnummer(doc.f(), "prog");
    // 1.0 - 0.13333 * 9 + 17 + 1
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 17.8f, 0.0f); }) + P3 + " PROG 2.45\n" +
                             END + Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 1.0f, 0.0f); }));

    doc.clear();
    // Without EXEC the name is shown upper case with three question marks as the version.
    testutil::ScopedEnv noExec("EXEC", nullptr);
    OliVersionsnummer(doc.f(), "wqls");
    EXPECT_NE(doc.text().find(" WQLS Version: ???\n"), std::string::npos);
}

TEST(OliTxtKuerzen, CutNeverSplitsACodeOrADrawingGroup)
{
    struct Case {
        const char *text;
        int max;
        const char *expected;
    } cases[] = {
        {"abc", 10, "abc"},
        {"abcdef", 4, "abcd"},
        {"abc\xCE" "bd", 4, "abc"},
        {"abc\xCE" "bd", 5, "abc\xCE" "b"},
        {"ab\xCE{\xCEL 0 }cd", 6, "ab"},
        {"ab\xCE{\xCEL 0 }cd", 11, "ab\xCE{\xCEL 0 }c"},
        {"ab\xCE{\xCEL 0\nxyz", 8, "ab\xCE{\xCEL 0"},
        {"abc", 0, ""},
    };
    // The cut works in place and returns the text; a cut that would fall inside a two-byte code or
    // before the closing brace of a group moves back in front of it, so 6 bytes of the group case
    // keep only ab, while 11 keep the group and one letter.
    for (const Case &c : cases) {
        std::string t = c.text;
        EXPECT_STREQ(OliTxtKuerzen(t.data(), c.max), c.expected) << c.text << " " << c.max;
    }
}

} // namespace

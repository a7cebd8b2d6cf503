// Comparison texts: the relation sign at decimals and with a tolerance, the
// texts with units and notes, the document line with its "!!" mark, and the
// length without trailing blanks.
#include <gtest/gtest.h>

#include <cstring>

#include "oli/olicmp.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

class OliCmp : public OliWriterTest {};

const std::string P7 = "\n#SHOWPARA\n0x0\n7\n-1\n";
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

// Rounding happens at the given decimals: 1.004 against 1.0 at two decimals rounds to 0.00 and
// gives '=', while 1.006 rounds to 0.01 and gives '>'. With one decimal, 1.0 against 1.2 gives -9
// when the tolerance is 0.3 or exactly 0.2, but '<' when it is 0.1.
TEST(OliCmpSign, RoundsTheDifferenceAtTheDecimalsAndGivesApproximatelyEqualWithinTheTolerance)
{
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        int sign;
    } cases[] = {
        {1.004, 1.0, 2, 0.0, '='},
        {1.006, 1.0, 2, 0.0, '>'},
        {1.0, 1.006, 2, 0.0, '<'},
        {1.0, 1.2, 1, 0.3, -9},
        {1.0, 1.2, 1, 0.1, '<'},
        {1.0, 1.2, 1, 0.2, -9},
        {1.5, 1.0, 1, 0.9, '>'}, // the tolerance only softens "less than"
    };
    // CmpSign takes no tolerance, so it is checked only on the zero-tolerance cases, where it must
    // agree with CmpSignTol.
    for (const Case &c : cases) {
        EXPECT_EQ(CmpSignTol(c.a, c.b, c.decimals, c.tolerance), c.sign) << c.a << " " << c.b;
        if (c.tolerance == 0.0) {
            EXPECT_EQ(CmpSign(c.a, c.b, c.decimals), c.sign);
        }
    }
    // -9 and 0xF7 are the same byte as a char, so the sign can be written straight into the texts,
    // as the 1.2 kN case below shows.
    EXPECT_EQ((char)0xF7, (char)CmpSignTol(1.0, 1.2, 1, 0.3));
}

TEST(OliCmpText, UnitsFollowEachNumberAndTheNoteNamesTheGoverningValueByType)
{
    // A null unit leaves the numbers bare, and a null name with type 0 adds no note.
    EXPECT_STREQ(CmpTxtMode(3.0, 2.0, 1, 0.0, 0, nullptr, nullptr), "3.0 > 2.0");
    EXPECT_STREQ(CmpTxtMode(1.0, 1.2, 1, 0.3, 0, nullptr, "kN"), "1.0 kN \xF7 1.2 kN");
    struct Case {
        double a, b;
        int type;
        const char *expected;
    } cases[] = {
        {3.0, 2.0, 2, "3.0 kN > 2.0 kN  \x88 f = 3.0 kN"},
        {2.0, 3.0, 2, "2.0 kN < 3.0 kN"},
        {2.0, 3.0, 3, "2.0 kN < 3.0 kN  \x88 f = 3.0 kN"},
        {3.0, 2.0, 4, "3.0 kN > 2.0 kN  \x88 f = 2.0 kN"},
        {2.0, 3.0, 0, "2.0 kN < 3.0 kN  \x88 f = 2.0 kN"},
        {3.0, 3.04, 0, "3.0 kN = 3.0 kN"},
    };
    // The type picks whether a note appears and which value it names. With type 2, 3.0 > 2.0 notes
    // f = 3.0 but 2.0 < 3.0 gets no note. 3.04 rounds to 3.0, so that equal case has no note.
    for (const Case &c : cases)
        EXPECT_STREQ(CmpTxtMode(c.a, c.b, 1, 0.0, c.type, "f", "kN"), c.expected) << c.type;
    // Without a unit the note ends with its blank.
    EXPECT_STREQ(CmpTxtMode(2.0, 3.0, 0, 0.0, 1, "n", nullptr), "2 < 3  \x88 n = 2 ");
}

TEST(OliCmpText, NameAndUnitAreNeverFormats)
{
    // The name comes out exactly as given, while the unit "%%" comes out as a single percent sign.
    EXPECT_STREQ(CmpTxtMode(2.0, 3.0, 0, 0.0, 1, "%s%n", "%%"), "2 % < 3 %  \x88 %s%n = 2 %");
}

TEST(OliCmpText, ComparisonAgainstARelationNotesTheLimitWhenTheRelationFails)
{
    char out[200];
    // "=<" and "=>" are accepted beside "<=" and ">=". 2.0 "<" 2.0 fails and notes the limit. 2.04
    // rounds to 2.0, so ">=" holds without a note.
    EXPECT_STREQ(OliTxtCmp("f", 3.0, "<=", 2.0, 1, out), "3.0 > 2.0  \x88  f = 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 2.0, "<", 2.0, 1, out), "2.0 = 2.0  \x88  f = 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 1.0, "=<", 2.0, 1, out), "1.0 < 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 1.0, "=>", 2.0, 1, out), "1.0 < 2.0  \x88  f = 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 2.04, ">=", 2.0, 1, out), "2.0 = 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 2.0, ">", 2.0, 1, out), "2.0 = 2.0  \x88  f = 2.0");
    EXPECT_STREQ(OliTxtCmp("f", 3.0, "!=", 2.0, 1, out), "3.0 > 2.0");
}

TEST_F(OliCmp, LineThatHoldsIsPlainWithItsOkText)
{
    EXPECT_EQ(OliTxtZeileCmp(doc.f(), "Nachweis", 1.0, "<=", 2.0, 2, "kN", "erf\x81llt", "nicht erf\x81llt"), 1);
    EXPECT_EQ(doc.text(), P7 + " Nachweis 1.00 < 2.00\xCEr kN erf\x81llt\n" + END);
}

TEST_F(OliCmp, FailedLineIsBoldWithItsFailTextAndTheMarkOnlyWithAFailText)
{
    // The margin restored after the "!!" line is this value, as the last recorded call shows.
    LINKERRAND = 2.0f;
    EXPECT_EQ(OliTxtZeileCmp(doc.f(), "Nachweis", 3.0, "<=", 2.0, 2, "kN", "ok", "zu gro\xE1"), 0);
    EXPECT_EQ(doc.text(), P7 + " Nachweis \xCE" "b3.00 > 2.00\xCEr kN \xCE" "bzu gro\xE1\n" + END + Rec([](FILE *f) {
                              OLI_setYPositionCM(f, 1, -0.38f);
                              OLI_setMarginsCM(f, 1, 17.0f, 0.0f);
                          }) + P7 + " \xCE" "b!!\n" + END + Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 2.0f, 0.0f); }));
    doc.clear();
    // An unknown relation still fails and returns 0, but the null fail text leaves out the "!!"
    // line.
    EXPECT_EQ(OliTxtZeileCmp(doc.f(), nullptr, 3.0, "?", 2.0, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(doc.text(), P7 + "  \xCE" "b3 > 2\xCEr  \xCE" "b\n" + END);
}

TEST_F(OliCmp, PerCentInTheLabelTakesTheLinesTwoStepsAndNothingElse)
{
    // Four percent signs come out as one, and "%d" stays as written.
    OliTxtZeileCmp(doc.f(), "80 %%%% %d", 1.0, "<", 2.0, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(doc.text(), P7 + " 80 % %d 1 < 2\xCEr  \n" + END);
}

TEST(OliStrLenOB, LengthWithoutTrailingBlanks)
{
    // Leading and inner blanks count. Only the trailing ones are dropped, and null counts as 0.
    EXPECT_EQ(StrLenOB("ab  "), 2);
    EXPECT_EQ(StrLenOB(" a b "), 4);
    EXPECT_EQ(StrLenOB("   "), 0);
    EXPECT_EQ(StrLenOB(""), 0);
    EXPECT_EQ(StrLenOB(nullptr), 0);
}

} // namespace

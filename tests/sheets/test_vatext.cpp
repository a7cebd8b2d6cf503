// Text output into the current view area: the width rule and the measure of
// marked-up texts, the column helpers and colour sets, the members each
// operation adds, alignment, index texts and centring.
#include "viewareafixture.h"

#include "sheets/vadraw.h"

using namespace viewarea;

namespace {

struct VaText : ViewAreaTest {
    int h = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(10, 10, 310, 210, 0, 0);
        VA_Area(h);
    }
    int count() { return memberCount(h); }
    SVA_MEMBER *nth(int k) { return member(h, k); }
};

TEST_F(VaText, WidthsOfPlainAndMarkedUpTexts)
{
    // Font 0x1000: 7 pixels per character.
    EXPECT_EQ(VATxtPixLen("", 0x1000), 0);
    EXPECT_EQ(VATxtPixLen("", 0x11000), 2);
    EXPECT_EQ(VATxtPixLen("abc", 0x1000), 24);
    EXPECT_EQ(VATxtPixLen("abc", 0x21000), 26);
    Pop_RFont(0x1000);
    EXPECT_EQ(_TxtPixLen("ab\xCE" "C12 xyz\xCE" "rcd"), 7 * 7);
    EXPECT_EQ(_TxtPixLen("ab\xCE" "Bx\xCE" "rcd"), 4 * 7);      // one bold character adds nothing
    EXPECT_EQ(_TxtPixLen("ab\xCE" "bxy\xCE" "rcd"), 6 * 7);
    EXPECT_EQ(_TxtPixLen("ab\xCE" "Zxyz\xCE" "rcd"), 4 * 7);    // other groups add nothing
    EXPECT_EQ(_TxtPixLen("ab\xCE" "C5 x"), 3 * 7);              // no closing code
    Push_RFont();
    EXPECT_EQ(VA_TextB(0, 20, "", nullptr), 2);
}

TEST_F(VaText, ColumnsAndColourSets)
{
    EXPECT_EQ(VA_xt(3), 70);
    VASetXTabulator(12.5);
    EXPECT_EQ(VA_xt(3), 47);
    VASetDefaultXAbstaende();
    VASetDefaultCIs();
    EXPECT_EQ(VAGetTCI(29), BLACK_CI);
    EXPECT_EQ(VAGetTCI(30), Nearest_Color_Index(132, 97, 66));
    EXPECT_EQ(VAGetTCI(50), Nearest_Color_Index(64, 128, 192));
    VASetTCI(7, 0x123456);
    EXPECT_EQ(VAGetTCI(80), 0x123456);
    VASetTCI(-1, 0x654321); // no such entry: nothing
    EXPECT_EQ(VAGetTCI(0), BLACK_CI);
    VASetFCI(1, 0x111111);
    EXPECT_EQ(VAGetFCI(35), 0x111111);
    VASetDefaultCIs();
}

TEST_F(VaText, MembersOfTheTextOperations)
{
    int off = 0;
    VA_Fgc(0x0000FF);
    EXPECT_EQ(VA_Text(10, 20, "abc", nullptr), 24);
    EXPECT_EQ(nth(0)->colour, 0x0000FF);
    VA_Text(10, 40, "abc", &off);
    EXPECT_EQ(nth(1)->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(VA_TextB(10, 60, "abc", nullptr), 26);
    EXPECT_EQ(nth(2)->x2, 2); // the bold form: style 2
    EXPECT_EQ(VA_TextActive(10, 80, "%d%%", 5), 17);
    EXPECT_STREQ(nth(3)->text, "5%");
    // Underlined: a line 3 below, 2 beyond each end; highlighted: a box.
    EXPECT_EQ(VA_Text_(10, 100, "abc", nullptr), 28);
    EXPECT_EQ(nth(4)->kind, SVA_LINE);
    EXPECT_EQ(nth(4)->x, 8);
    EXPECT_EQ(nth(4)->x2, 36);
    EXPECT_EQ(nth(4)->y, 103);
    VA_Bgc(0xFFFF00);
    EXPECT_EQ(VA_TextU(10, 120, "abc", nullptr), 30);
    EXPECT_EQ(nth(6)->kind, SVA_RECTANGLE);
    EXPECT_EQ(nth(6)->colour, 0xFFFF00);
    int target = 0;
    EXPECT_EQ(VA_TextLink(10, 140, "abc", 4, &target, nullptr), 24);
    EXPECT_EQ(nth(9)->kind, SVA_SELECTABLE_AREA);
    EXPECT_EQ(nth(9)->value, 18);
    VA_TextLink(10, 160, "abc", 4, &target, &off);
    EXPECT_EQ(count(), 11); // inactive: the text alone
    // Without an area nothing is added.
    VA_Area(-1);
    EXPECT_EQ(VA_Text(10, 20, "abc", nullptr), 0);
    EXPECT_EQ(VA_TextIndex(10, 20, "a", "b", nullptr), 0);
}

TEST_F(VaText, AlignmentAndIndices)
{
    // In font 0 "abc" is 24 + 3 = 27 wide (half 13.5, rounded away from 0
    // to 14), "abcd" 35 (half 18).
    struct Case {
        int valign, halign;
        const char *text;
        int x, y;
    } cases[] = {{0, 1, "abc", 100 - 27, 49}, {0, 4, "abc", 100 - 14, 49}, {4, 4, "abcd", 100 - 18, 45},
                 {2, 0, "abc", 100, 40}};
    VA_Fnt(0);
    for (const Case &c : cases) {
        Clear_Scrollable_View_Area(h);
        VA_TextAlign(100, 40, c.text, c.valign, c.halign, nullptr);
        EXPECT_EQ(nth(0)->x, c.x) << c.text << c.halign;
        EXPECT_EQ(nth(0)->y, c.y);
    }
    VA_Fnt(0x1000);
    Clear_Scrollable_View_Area(h);
    EXPECT_EQ(VA_TextIndex(10, 20, "f", "", nullptr), 10);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(VA_TextIndex(10, 40, "f", "yd", nullptr), 10 + 14 + 4);
    EXPECT_EQ(nth(2)->x, 21);
    EXPECT_EQ(nth(2)->y, 41);
    EXPECT_EQ(nth(2)->font, 0x1002);
    EXPECT_EQ(VA_TextIndexB(10, 60, "f", "yd", nullptr), 12 + 14 + 6);
    EXPECT_EQ(VA_GetFnt(), 0x1000);
    Clear_Scrollable_View_Area(h);
    EXPECT_EQ(VA_TextIndexUO(10, 20, "M", "k", "2", nullptr), 10 + (7 + 3 + 1) + (7 + 3 - 1));
    EXPECT_EQ(nth(1)->x, 21);
    EXPECT_EQ(nth(2)->x, 10 + 10 + 11 - 1);
    EXPECT_EQ(nth(2)->y, 15);
}

TEST_F(VaText, CentringInTheArea)
{
    // The area is 300 wide: the centre 150; "abc" is 21 + 3 = 24 wide.
    EXPECT_EQ(VA_TextZentriert(20, "abc", nullptr), 24);
    EXPECT_EQ(nth(0)->x, 150 - 12);
    VA_Fnt(0x11000);
    VA_TextBZentriert(40, "abc", nullptr);
    EXPECT_EQ(VA_GetFnt(), 0x11000);
}

} // namespace

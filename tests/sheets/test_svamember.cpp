// Members of the view areas: the fields each adder fills, style bits of
// fonts, the growth of the content size, the setters of the last member,
// police functions and control points.
#include "viewareafixture.h"

#include "sheets/textbox.h"

using namespace viewarea;

namespace {

// The accessors row, last and count read the area's table row, its newest member and the number of
// members on its list.
struct Members : ViewAreaTest {
    int h = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(10, 10, 400, 300, 0, 0);
    }
    SCVIEW_ROW &row() { return SCVIEW[h]; }
    SVA_MEMBER *last() { return row().last; }
    int count() { return memberCount(h); }
};

TEST_F(Members, TextStylesFromFontBits)
{
    struct Case {
        int font, stored, style;
    } cases[] = {{0x1000, 0x1000, 0}, {0x11000, 0x1000, 1}, {0x21000, 0x1000, 2},
                 {0x41000, 0x1000, 3}, {0x61000, 0x1000, 2}, {0x71002, 0x1002, 2}};
    // Each case adds one text. The style bits are stripped from the stored font and the style goes
    // into x2. When bits combine, 0x20000 wins: 0x61000 and 0x71002 both give style 2.
    for (const Case &c : cases) {
        Add_Text_to_Scrollable_View_Area(h, 10, 20, "Wand", c.font, 0x123456, 0);
        EXPECT_EQ(last()->kind, SVA_TEXT);
        EXPECT_EQ(last()->font, c.stored) << std::hex << c.font;
        EXPECT_EQ(last()->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(last()->colour, 0x123456);
        EXPECT_STREQ(last()->text, "Wand");
    }
}

TEST_F(Members, ContentGrowthPerKind)
{
    // A right-aligned text of width 56 at x 200 starts at 144 and reaches 210.
    EXPECT_EQ(Add_Text_to_Scrollable_View_Area(h, 200, 30, "ABCDEFG", 0, 0, 1), 40);
    EXPECT_EQ(last()->x, 144);
    EXPECT_EQ(row().content_w, 210);
    EXPECT_EQ(row().content_h, 40);
    // Within the content: the next line is 9 below.
    EXPECT_EQ(Add_Text_to_Scrollable_View_Area(h, 0, 10, "a", 0, 0, 0), 19);
    // A rectangle exactly to its largest corner, a line 10 beyond.
    EXPECT_EQ(Add_Rectangle_to_Scrollable_View_Area(h, 300, 20, 250, 350, 0), 350);
    // For the rectangle (300, 20) to (250, 350), the content grows to its largest x and y whatever
    // the corner order, and the call returns 350.
    EXPECT_EQ(row().content_w, 300);
    EXPECT_EQ(row().content_h, 350);
    Add_Line_to_Scrollable_View_Area(h, 0, 0, 320, 10, 0);
    // The line's end (320, 10) plus 10 gives a width of 330. The height would only reach 20 and
    // stays 350.
    EXPECT_EQ(row().content_w, 330);
    EXPECT_EQ(row().content_h, 350);
    Add_Symbollist_to_Scrollable_View_Area(h, 400, 360, "s.bmp", 16, 20, 4, 0, nullptr, nullptr);
    EXPECT_EQ(row().content_w, 447);
    EXPECT_EQ(row().content_h, 396);
    Add_TextBox_to_Scrollable_View_Area(h, 10, 10, 500, 400, (char *)"x\n", 10, 0, 0, 0, nullptr);
    // The text box grows the content 4 beyond its lower right corner (500, 400).
    EXPECT_EQ(row().content_w, 504);
    EXPECT_EQ(row().content_h, 404);
    Add_Rotated_Text_to_Scrollable_View_Area(h, 600, 420, "ABCD", 0, 0, 270);
    // At 270 degrees, the text's length of four characters, 32 as 56 is seven, adds to the height
    // instead of the width.
    EXPECT_EQ(row().content_w, 610);
    EXPECT_EQ(row().content_h, 420 + 32 + 10);
    // Bad handles: 0 outside the table, minus the handle for a free row.
    EXPECT_EQ(Add_Rectangle_to_Scrollable_View_Area(25, 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(Add_Picture_to_Scrollable_View_Area(3, "x.bmp", 0, 0, 1, 1, 0), -3);
}

TEST_F(Members, FieldsOfNumbersTextsAndLists)
{
    double v = 1.5;
    int on = 1, index = 7;
    Add_Float_to_Scrollable_View_Area(h, 20, 30, &v, "%6.2f", 0x11000, 0x101010, &on);
    EXPECT_EQ(last()->value, 6); // "  0.00"
    EXPECT_EQ(last()->font, 0);  // style bits and 0x1000 cleared
    // The 0x10000 bit gives style 1, as it does for texts.
    EXPECT_EQ(last()->x2, 1);
    EXPECT_EQ(last()->number, &v);
    EXPECT_STREQ(last()->text, "%6.2f");
    // The substitute goes into text2, so the format stays in text.
    Set_InactivSubstituteText_to_last_Float_of_SVA(h, "entf\x84llt");
    EXPECT_STREQ(last()->text2, "entf\x84llt");

    char empty[4] = "";
    Add_EditText_to_Scrollable_View_Area(h, 20, 50, empty, 0x1000, 0, &on);
    EXPECT_EQ(last()->value, 0);
    // The member points at the caller's buffer itself, which the field edits in place.
    EXPECT_EQ(last()->text, empty);
    char name[16] = "Wand 12";
    Add_EditText_to_Scrollable_View_Area(h, 20, 70, name, 0x1000, 0, &on);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(h, 3);
    EXPECT_EQ(last()->y2, 3);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(h, 30);
    // A request above the text's length is cut to 7, the length of "Wand 12".
    EXPECT_EQ(last()->y2, 7);

    STRINGLIST_EINTRAG entries[2] = {{0, (char *)"a"}, {0, (char *)"b"}};
    Add_Stringlist_to_Scrollable_View_Area(h, 20, 90, entries, 0x11000, 10, 2, &index, &on);
    // Index 7 does not fit two entries, so it is set to 0 when the list is added.
    EXPECT_EQ(index, 0); // out of range
    EXPECT_EQ(last()->colour, 10);
    EXPECT_EQ(last()->value, 80);
    EXPECT_EQ(last()->extra, 2);
    EXPECT_EQ(last()->entries, entries);

    Add_TextBox_to_Scrollable_View_Area(h, 0, 100, 200, 200, name, 15, 1, 2, 1, &on);
    ASSERT_NE(last()->textbox, nullptr);
    EXPECT_EQ(last()->textbox->capacity, 50);
    EXPECT_EQ(last()->textbox->font, 4099);
    EXPECT_EQ(last()->textbox->maximum, 15);
    EXPECT_EQ(last()->textbox->length, 7);
    Set_Font_to_last_TextBox_of_SVA(h, 0);
    // The setter replaces the font the adder stored for the box.
    EXPECT_EQ(last()->textbox->font, 0);
}

int g_police = -1;
void police(int value) { g_police = value; }

TEST_F(Members, SettersOfTheLastMemberOnlyTouchTheirKind)
{
    int value = 0;
    Add_Text_to_Scrollable_View_Area(h, 10, 20, "Text", 0, 0, 0);
    Add_PoliceFunc_to_last_Member_of_SVA(h, police);
    // Setters for another kind leave a text member untouched: no police function is set and value
    // stays 0.
    EXPECT_EQ(last()->police, nullptr);
    Set_WaterProofFlag_to_last_Picture_of_SVA(h);
    EXPECT_EQ(last()->value, 0);
    Add_LBUT_to_Scrollable_View_Area(h, 30, 40, nullptr, 0, 0, &value, nullptr);
    Add_PoliceFunc_to_last_Member_of_SVA(h, police);
    EXPECT_NE(last()->police, nullptr);
    Add_Picture_to_Scrollable_View_Area(h, "bild.bmp", 0, 0, 20, 20, 0xFFFFFF);
    Set_WaterProofFlag_to_last_Picture_of_SVA(h);
    EXPECT_EQ(last()->value, 1);
    Add_SingleSelectableArea_to_Scrollable_View_Area(h, 0, 0, 50, 20, 4, &value);
    Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(h, 18);
    Add_InfoText_to_last_SingleSelectableArea_of_SVA(h, "Hinweis", 0x1000, 5, 1);
    // Both setters apply to the selectable area. The mouse layout goes to value and the info text
    // to text.
    EXPECT_EQ(last()->value, 18);
    EXPECT_STREQ(last()->text, "Hinweis");
    EXPECT_EQ(last()->extra, 17);
}

TEST_F(Members, ControlPointsCutTheListBack)
{
    Add_Text_to_Scrollable_View_Area(h, 10, 20, "a", 0, 0, 0);
    Add_ControllPoint_to_Scrollable_View_Area(h, 1);
    Add_Text_to_Scrollable_View_Area(h, 10, 40, "b", 0, 0, 0);
    Add_ControllPoint_to_Scrollable_View_Area(h, 1);
    Add_Text_to_Scrollable_View_Area(h, 10, 60, "c", 0, 0, 0);
    int width = row().content_w, height = row().content_h;
    Restore_ControllPoint_of_Scrollable_View_Area(h, 2); // no such key
    // Key 2 matches nothing, so the three texts and two points stay.
    EXPECT_EQ(count(), 5);
    Restore_ControllPoint_of_Scrollable_View_Area(h, 1);
    // Restoring key 1 cuts at the earliest point with that key, dropping it and everything after,
    // but the content size is kept.
    EXPECT_EQ(count(), 1);
    EXPECT_STREQ(last()->text, "a");
    EXPECT_EQ(last()->next, nullptr);
    EXPECT_EQ(row().content_w, width);
    EXPECT_EQ(row().content_h, height);
    Add_ControllPoint_to_Scrollable_View_Area(h, 3);
    Restore_ControllPoint_of_Scrollable_View_Area(h, 3);
    // A point restored right after it is added removes only itself.
    EXPECT_EQ(count(), 1);
    Clear_Scrollable_View_Area(h);
    Add_ControllPoint_to_Scrollable_View_Area(h, 4);
    Restore_ControllPoint_of_Scrollable_View_Area(h, 4);
    // On an empty area the point is the only member, so restoring it empties both ends of the
    // list.
    EXPECT_EQ(row().first, nullptr);
    EXPECT_EQ(row().last, nullptr);
}

} // namespace

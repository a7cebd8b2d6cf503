// Picture, action and roll-over buttons and comments of the view areas:
// button boxes by alignment, comment lines, the areas the idle check
// watches, and what the idle check shows and puts back as the mouse moves.
#include "viewareafixture.h"

#include <string>

#include "sheets/vaareainfo.h"
#include "sheets/vafields.h"
#include "sheets/varollover.h"

using namespace viewarea;

namespace {

// Every test sees one sheet with an escape area (code 2000) and a scrollable area on the same
// rectangle, watched by the idle check through one roll-over start. The escape area and the area
// are created first because the roll-over start takes both handles.
struct RollOver : ViewAreaTest {
    int area = -1, escape = 0, dx = 0, dy = 0, target = 0, yes = 1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(100, 100, 500, 400);
        escape = Add_Escape_Area_to_PS(110, 110, 490, 390, 1, 2000);
        area = Add_Scrollable_View_Area(110, 110, 490, 390, 0, 0);
        VA_RollOverStart(escape, area, 110, 110, 490, 390, &dx, &dy);
        VA_Area(area);
    }
    void TearDown() override
    {
        // Each end removes one watched area, so the loop runs until none is left and the idle
        // check is off again before the next test.
        while (NAREA > 0)
            VA_RollOverEnd();
        ViewAreaTest::TearDown();
    }
    // The mouse over a content point, and one call of the idle check.
    void mouse(int x, int y)
    {
        M_XPOS = 110 + x;
        M_YPOS = 110 + y;
        _VA_CheckMousePos();
    }
    // Counts every recorded draw of the kind since the test began, so the counts in the tests add
    // up across successive mouse calls.
    static int count(int kind)
    {
        int n = 0;
        for (int i = 0; i < KVXDrawCount(); ++i)
            n += KVXDrawAt(i)->kind == kind;
        return n;
    }
};

TEST_F(RollOver, PictureButtonBoxesFollowTheirAlignment)
{
    // With x 100 and width 40, centred (4) gives 80 to 120, right (1) gives 60 to 100, and left
    // (0) gives 100 to 140. Width 41 centred gives 80 to 121, so the left edge stays at 80 and the
    // odd pixel goes to the right.
    struct {
        double x, w;
        int valign, halign;
        int x1, x2;
    } cases[] = {{100, 40, 0, 4, 80, 120}, {100, 41, 0, 4, 80, 121}, {100, 40, 0, 1, 60, 100},
                 {100, 40, 0, 0, 100, 140}};
    for (auto c : cases) {
        VAAddBildButton(area, c.x, 50, c.w, 20, c.valign, c.halign, "knopf.bmp", nullptr, WHITE_CI, 3, &target, 1);
        EXPECT_EQ(XL_COM, c.x1) << c.w << " " << c.halign;
        EXPECT_EQ(XR_COM, c.x2) << c.w << " " << c.halign;
    }
    // Vertical alignment 2 puts the box above y: y 50 and height 20 give 30 to 50.
    VAAddBildButton(area, 100, 50, 40, 20, 2, 0, "knopf.bmp", nullptr, WHITE_CI, 3, &target, 1);
    EXPECT_EQ(YO_COM, 30);
    EXPECT_EQ(YU_COM, 50);
    // Inactive: only the inactive picture, no selectable area.
    int before = memberCount(area, SVA_SELECTABLE_AREA);
    VAAddBildButton(area, 100, 80, 40, 20, 0, 0, "knopf.bmp", "grau.bmp", WHITE_CI, 3, &target, 0);
    EXPECT_EQ(memberCount(area, SVA_SELECTABLE_AREA), before);
    EXPECT_EQ(ACTIVE_COM, 0);
}

TEST_F(RollOver, CommentsKeepFiveLinesOf99Characters)
{
    VAAddBildButton(area, 10, 10, 40, 20, 0, 0, nullptr, nullptr, WHITE_CI, 1, &target, 1);
    std::string long_text(230, 'x');
    VA_RollOverAddComment(long_text.c_str(), 1, 0);
    ASSERT_EQ(NCOM, 1);
    EXPECT_EQ(COM[0].lines, 3);
    EXPECT_EQ(std::string(COM[0].text[0]).size(), 99u);
    EXPECT_EQ(std::string(COM[0].text[1]).size(), 99u);
    EXPECT_EQ(std::string(COM[0].text[2]).size(), 32u);
    EXPECT_EQ(COM[0].height, 3 * 12 + 6);
    // Seven lines are cut to five. The width is one character (7 + 3, as in the text width rule)
    // plus 6.
    VA_RollOverAddComment("1\n2\n3\n4\n5\n6\n7", 0, 0);
    EXPECT_EQ(COM[1].lines, 5);
    EXPECT_STREQ(COM[1].text[4], "5");
    EXPECT_EQ(COM[1].width, 7 + 3 + 6);
    // After an inactive element, or with the idle check off: nothing.
    VAAddBildButton(area, 10, 40, 40, 20, 0, 0, nullptr, nullptr, WHITE_CI, 1, &target, 0);
    VA_RollOverAddComment("nicht", 0, 0);
    EXPECT_EQ(NCOM, 2);
}

TEST_F(RollOver, TwentyAreasAreWatchedAndTheLastOneSwitchesTheCheckOff)
{
    // Together with the fixture's start these are 22 starts, and the count stops at
    // VA_AREAINFO_MAX.
    for (int i = 0; i < 21; ++i)
        VA_RollOverStart(escape, area, 0, 0, 10, 10, &dx, &dy);
    EXPECT_EQ(NAREA, VA_AREAINFO_MAX);
    EXPECT_EQ(ROLLOVER_AKITV, 1);
    while (NAREA > 1)
        VA_RollOverEnd();
    EXPECT_EQ(ROLLOVER_AKITV, 1);
    VA_RollOverEnd();
    EXPECT_EQ(ROLLOVER_AKITV, 0);
    // Roll-over buttons need the check.
    VA_RollOverTextButton(area, 10, 10, 80, 0, 0, "Weiter", 1, &target, 1);
    EXPECT_EQ(N_RO_BUT, 0);
    EXPECT_EQ(memberCount(area), 0);
}

TEST_F(RollOver, ACommentShowsUntilTheMouseIsOnNoCommentedElement)
{
    // The first field covers 10 to 57, so the second starts right where the first ends.
    double a = 1, b = 2;
    VA_Float(10, 30, &a, 4, 1, &yes); // 10 .. 57
    VA_RollOverAddComment("erste", 1, 0);
    VA_Float(57, 30, &b, 4, 1, &yes);
    VA_RollOverAddComment("zweite", 0, 0);
    ASSERT_EQ(NCOM, 2);
    mouse(20, 25);
    EXPECT_EQ(count(PX_PRIM_RECT), 1);
    EXPECT_EQ(count(PX_PRIM_TEXT), 1);
    // Onto the second element directly: the first box stays.
    mouse(70, 25);
    EXPECT_EQ(count(PX_PRIM_RECT), 1);
    EXPECT_EQ(count(PX_PRIM_RESTORE), 0);
    // Only leaving every commented element puts the screen back, once.
    mouse(300, 200);
    EXPECT_EQ(count(PX_PRIM_RESTORE), 1);
    // An inactive escape area shows nothing.
    Change_Activity_PS(escape, 0);
    mouse(20, 25);
    EXPECT_EQ(count(PX_PRIM_RECT), 1);
}

TEST_F(RollOver, LeavingAButtonRedrawsItsPictureOrPutsTheScreenBack)
{
    // The plain text button gets the default background pictures. The coloured one has none, so
    // leaving it can only put the screen back.
    VA_RollOverTextButton(area, 10, 40, 80, 0, 0, "Weiter", 1, &target, 1);
    VA_RollOverTextButtonCol(area, 150, 40, 80, 0, 0, BLACK_CI, 0x808080, 0, "Zur\x81" "ck", 2, &target, 1);
    ASSERT_EQ(N_RO_BUT, 2);
    EXPECT_STREQ(VA_RO_BUT[0].rollover, "TextButtonBg_ro.bmp");
    EXPECT_EQ(VA_RO_BUT[0].style, 0x10000);
    EXPECT_EQ(VA_RO_BUT[1].picture[0], '\0');

    mouse(30, 50);
    EXPECT_EQ(count(PX_PRIM_DIB), 1); // the whole picture
    EXPECT_EQ(count(PX_PRIM_TEXT), 2); // bold: twice
    // Leaving the first button redraws its plain picture instead of putting the screen back.
    mouse(300, 200);
    EXPECT_EQ(count(PX_PRIM_DIB), 2);
    EXPECT_STREQ(KVXDrawAt(KVXDrawCount() - 1)->text, "TextButtonBg.bmp");
    EXPECT_EQ(count(PX_PRIM_RESTORE), 0);

    mouse(170, 50);
    mouse(300, 200);
    EXPECT_EQ(count(PX_PRIM_RESTORE), 1);
    EXPECT_EQ(count(PX_PRIM_DIB), 2);
}

TEST_F(RollOver, ActionButtonsForLoadCasesImportsAndFiles)
{
    int result = 0;
    // The returned width is the width of the longer label text, not of the given short text.
    int w = VA_ButtonTabelleLoeschen(10, 10, "l\x94schen", 5, &result, &yes);
    EXPECT_EQ(w, VATxtPixLen(".... alle Lastkollektive l\x94schen", VA_GetFnt()));
    EXPECT_EQ(memberCount(area, SVA_ACTIONBUTTON), 1);
    int e = VA_ButtonSchnittgroessenimportDatei(10, 80, nullptr, 6, &result, &yes);
    // The file import button is 54 wider than its label.
    EXPECT_EQ(e, VATxtPixLen("Lastkollektive importieren aus Datei ...", VA_GetFnt()) + 54);
    // Without the import tool the internal-force button is inactive.
    VA_ButtonSchnittgroessenimportVELK(10, 150, nullptr, 7, &result, &yes);
    SVA_MEMBER *last = SCVIEW[area].last;
    ASSERT_EQ(last->kind, SVA_ACTIONBUTTON);
    EXPECT_EQ(*last->active, BeamCutImportEnabled());
    VA_ButtonDateiFinden(10, 200, 8, &result, &yes);
    EXPECT_EQ(memberCount(area, SVA_ACTIONBUTTON), 4);
    VA_RollOverTextButton(area, 200, 250, 90, 0, 0, "Weiter", 1, &target, 1);
    VA_RollOverTextButton(area, 300, 250, 70, 0, 0, "Nein", 1, &target, 0);
    Refresh_Scrollable_View_Area(area);
    KVXScrollAreaCanvasSave(SCVIEW[area].ps_handle, screenshot("varollover_buttons.png").c_str());
    // With no current area the delete button adds nothing and returns -1, while this button still
    // returns 21 + 54.
    VA_Area(-1);
    EXPECT_EQ(VA_ButtonTabelleLoeschen(10, 10, "x", 5, &result, &yes), -1);
    EXPECT_EQ(VA_ButtonSchnittgroessenimportVELK(10, 150, nullptr, 7, &result, &yes), 21 + 54);
}

} // namespace

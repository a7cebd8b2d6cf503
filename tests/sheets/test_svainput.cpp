// The input step of a view area driven by scripted events: which member a
// click reaches, police functions (also one that clears the area), fields cut
// by the view's edge, the chain of fields with scrolling, short keys, and
// the mouse-over step with hover pictures and info texts.
#include "viewareafixture.h"

#include <string>

using namespace viewarea;

namespace {

struct Input : ViewAreaTest {
    int h = -1;
    // The area's content (0, 0) lies at the screen point (100, 100).
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(100, 100, 317, 200, 0, 1); // 200 x 100 visible
    }
    int click(int x, int y)
    {
        KVXScriptClick(100 + x, 100 + y);
        EXPECT_EQ(Get_Mouse_Event(), 1);
        EXPECT_EQ(Get_Mouse_Event(), 1); // the press: the button is held
        return Check_Buttons_in_Scrollable_View_Area(h);
    }
    bool drawnText(const char *t)
    {
        for (int i = 0; i < KVXDrawCount(); ++i)
            if (KVXDrawAt(i)->kind == PX_PRIM_TEXT && std::string(KVXDrawAt(i)->text) == t)
                return true;
        return false;
    }
};

TEST_F(Input, TheEarlierOfTwoOverlappingMembersWins)
{
    int target = 0;
    void *slot = nullptr;
    char name[] = "Deutschland";
    Add_SingleSelectableArea_to_Scrollable_View_Area(h, 0, 0, 100, 40, 1, &target);
    Add_SingleSelectableArea_to_Scrollable_View_Area(h, 50, 20, 150, 60, 2, &target);
    Add_SingleSelectableArea_to_Scrollable_View_Area(h, 0, 70, 150, 90, name, &slot);
    EXPECT_EQ(click(60, 30), 1);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(click(120, 50), 1);
    EXPECT_EQ(target, 2);
    EXPECT_EQ(click(10, 80), 1);
    EXPECT_EQ(slot, (void *)name);
    EXPECT_EQ(click(190, 95), 0); // nothing there
    EXPECT_EQ(M_LEFT, 0);         // the release was read
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(7), 0);
}

int g_value = -1, g_area = -1;
void police(int value) { g_value = value; }
void clearing(int) { Clear_Scrollable_View_Area(g_area); }

TEST_F(Input, ButtonsCallTheirPoliceFunctions)
{
    int on = 1, off = 0, toggle = 0, choice = 0;
    Add_LBUT_to_Scrollable_View_Area(h, 30, 20, "an", 0x1000, 0, &toggle, &on);
    Add_PoliceFunc_to_last_Member_of_SVA(h, police);
    Add_ABUT_to_Scrollable_View_Area(h, 30, 40, nullptr, 0x1000, 0, 3, &choice, &on);
    Add_ABUT_to_Scrollable_View_Area(h, 30, 60, "gesperrt", 0x1000, 0, 4, &choice, &off);
    EXPECT_EQ(click(15, 16), 1);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(g_value, 1);
    EXPECT_EQ(click(22, 36), 0); // without text the box ends 9 left of x
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(click(21, 36), 1);
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(click(40, 56), 0); // inactive
    EXPECT_EQ(choice, 3);

    // A police function that clears the area: the change stands, nothing
    // freed is read afterwards.
    g_area = h;
    Clear_Scrollable_View_Area(h);
    toggle = 0;
    Add_LBUT_to_Scrollable_View_Area(h, 30, 20, "an", 0x1000, 0, &toggle, &on);
    Add_PoliceFunc_to_last_Member_of_SVA(h, clearing);
    Add_Text_to_Scrollable_View_Area(h, 30, 40, "danach", 0x1000, 0, 0);
    EXPECT_EQ(click(15, 16), 1);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(SCVIEW[h].first, nullptr);
}

TEST_F(Input, FieldsCutByTheViewsTopAreNotEdited)
{
    double v = 1;
    int on = 1;
    Add_Float_to_Scrollable_View_Area(h, 20, 30, &v, "%5.1f", 0x1000, 0, &on);
    Add_Rectangle_to_Scrollable_View_Area(h, 0, 0, 10, 400, 0);
    Refresh_Scrollable_View_Area(h);
    Set_Scrollable_Area_PS(SCVIEW[h].ps_handle, 0, 20); // y - origin = 10
    KVXScriptText("5\r");
    EXPECT_EQ(click(25, 10 - 4), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(hitkey(), '5');
}

TEST_F(Input, EnterGoesOnToTheNextFieldAndScrollsItIntoView)
{
    double a = 1, b = 2;
    int on = 1, off = 0, index = 0;
    STRINGLIST_EINTRAG entries[3] = {{0, (char *)"eins"}, {0, (char *)"zwei"}, {0, (char *)"drei"}};
    Add_Float_to_Scrollable_View_Area(h, 20, 30, &a, "%5.1f", 0x1000, 0, &on);
    Add_Float_to_Scrollable_View_Area(h, 20, 60, &b, "%5.1f", 0x1000, 0, &off); // inactive: passed over
    Add_Stringlist_to_Scrollable_View_Area(h, 20, 300, entries, 0x1000, 8, 3, &index, &on);
    Add_PoliceFunc_to_last_Member_of_SVA(h, police);
    Refresh_Scrollable_View_Area(h);
    KVXScriptText("4\r");
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptKey(KVX_KEY_ENTER);
    EXPECT_EQ(click(25, 26), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(g_value, 2);
    int ox = -1, oy = -1;
    Inquire_Scrollable_View_Area_Sliders(h, &ox, &oy);
    EXPECT_EQ(oy, 300 - 100 + 5); // the list's base line 5 above the bottom
}

TEST_F(Input, ShortKeys)
{
    int saved[3] = {USE_BREAK_SHORTKEY, USE_OK_SHORTKEY, USE_HELP_SHORTKEY};
    USE_BREAK_SHORTKEY = USE_OK_SHORTKEY = USE_HELP_SHORTKEY = 1;
    int help = 0;
    // Enter without an OK target: 0, and the key stays.
    KVXScriptKey(KVX_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(h), 0);
    EXPECT_EQ(getkey(), KVX_KEY_ENTER);
    // Escape without a break target falls through to the other keys.
    KVXScriptKey(KVX_KEY_ESCAPE);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(h), 0);
    EXPECT_EQ(getkey(), KVX_KEY_ESCAPE);
    Add_ShortKey_HelpEvent_to_Scrollable_View_Area(h, 12, &help);
    KVXScriptKey(KVX_KEY_F1);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(h), 1);
    EXPECT_EQ(help, 12);
    EXPECT_EQ(hitkey(), -1);
    USE_BREAK_SHORTKEY = saved[0];
    USE_OK_SHORTKEY = saved[1];
    USE_HELP_SHORTKEY = saved[2];
}

TEST_F(Input, MouseOverShowsHoverPictureAndInfoText)
{
    testutil::TempDir dir;
    std::string file = bitmap(dir, "b.bmp", 80, 20, [](QPainter &p) { p.fillRect(40, 0, 20, 20, Qt::red); });
    int on = 1, result = 0;
    Add_ActionButton_to_Scrollable_View_Area(h, 50, 20, 20, 20, file.c_str(), 0, 0xFFFFFF, 18, "Hilfe\nzum Knopf", 3,
                                             &result, &on);
    Add_SingleSelectableArea_to_Scrollable_View_Area(h, 0, 60, 40, 80, 1, &result);
    Add_InfoText_to_last_SingleSelectableArea_of_SVA(h, "Bereich", 0x1000, 0, 0);
    KVXDrawClear();
    msStCu(100 + 55, 100 + 25);
    KVXScriptMove(100 + 10, 100 + 70); // onto the area with its own info
    KVXScriptMove(100 + 150, 100 + 50); // then away
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(h), 0);
    EXPECT_EQ(currentMouseCursor(), 0);
    std::vector<int> states;
    for (int i = 0; i < KVXDrawCount(); ++i)
        if (KVXDrawAt(i)->kind == PX_PRIM_PDIB)
            states.push_back(KVXDrawAt(i)->sx1 / 20);
    EXPECT_EQ(states, (std::vector<int>{2, 1})); // hover, then plain again
    EXPECT_TRUE(drawnText("Hilfe"));
    EXPECT_TRUE(drawnText("zum Knopf"));
    EXPECT_TRUE(drawnText("Bereich"));
    int restored = 0;
    for (int i = 0; i < KVXDrawCount(); ++i)
        restored += KVXDrawAt(i)->kind == PX_PRIM_RESTORE;
    EXPECT_EQ(restored, 2); // both info boxes taken away
    EXPECT_EQ(result, 0);
}

} // namespace

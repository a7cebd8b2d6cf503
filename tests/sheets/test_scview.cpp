// Scrollable view areas as a whole: the table of 20 rows, edges with
// sliders, prepared rows, bad handles, the scroll position through clearing,
// fractions, incremental moves and the move onto a content rectangle.
#include "viewareafixture.h"

using namespace viewarea;

namespace {

// Each test starts with a 600 x 500 sheet at the origin.
struct Areas : ViewAreaTest {
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
    }
};

TEST_F(Areas, TableOfTwentyRows)
{
    // Handles are given out in order, 0 to SCVIEW_MAX - 1.
    for (int i = 0; i < SCVIEW_MAX; ++i)
        ASSERT_EQ(Add_Scrollable_View_Area(10, 10, 50, 50, 0, 0), i);
    // Both a full Add and a full Prepare print the message to standard output, so it is captured
    // and compared.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Add_Scrollable_View_Area(10, 10, 50, 50, 0, 0), -1);
    EXPECT_EQ(Prepare_Scrollable_View_Area(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Free_Scrollable_View_Area(5);
    // A freed row answers like a bad handle until it is handed out again, here as 5.
    EXPECT_EQ(Inquire_Scrollable_View_Area_BackgroundColor(5), -1);
    EXPECT_EQ(Add_Scrollable_View_Area(10, 10, 50, 50, 0, 0), 5);
    // Bad handles do nothing.
    for (int bad : {-1, 20, 99}) {
        EXPECT_EQ(Inquire_Scrollable_View_Area_BackgroundColor(bad), -1);
        EXPECT_EQ(Refresh_Scrollable_View_Area(bad), 0);
        Clear_Scrollable_View_Area(bad);
        Move_ViewPort_of_Scrollable_View_Area(bad, 0, 0, 10, 10);
        EXPECT_EQ(Add_Text_to_Scrollable_View_Area(bad, 1, 1, "x", 0, 0, 0), 0);
    }
}

TEST_F(Areas, EdgesLessTheSlidersAndDefaults)
{
    int h = Add_Scrollable_View_Area(10, 20, 210, 120, 1, 1);
    const SCVIEW_ROW &r = SCVIEW[h];
    EXPECT_EQ(r.x1, 10);
    EXPECT_EQ(r.y1, 20);
    // Each slider takes 17 pixels from its edge: 210 - 17 = 193 and 120 - 17 = 103; the size below
    // is then 193 - 10 = 183 by 103 - 20 = 83.
    EXPECT_EQ(r.x2, 193);
    EXPECT_EQ(r.y2, 103);
    EXPECT_NE(r.vslider, 0);
    EXPECT_NE(r.hslider, 0);
    EXPECT_EQ(r.frame, 1);
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(Inquire_Scrollable_View_Area_BackgroundColor(h), Nearest_Color_Index(255, 251, 240));
    int w = 0, hh = 0;
    Inquire_Scrollable_View_Area_Size(h, &w, &hh);
    EXPECT_EQ(w, 183);
    EXPECT_EQ(hh, 83);
}

TEST_F(Areas, PreparedRowsAreShownLater)
{
    int added = Add_Scrollable_View_Area(10, 10, 100, 100, 0, 0);
    int ps = SCVIEW[added].ps_handle;
    // Show leaves an area made by Add as it is: same sheet handle, same edge.
    Show_Scrollable_View_Area(added, 20, 20, 200, 200, 0, 0);
    EXPECT_EQ(SCVIEW[added].ps_handle, ps);
    EXPECT_EQ(SCVIEW[added].x2, 100);

    // A prepared row has the handle 9999 and is inactive; members can be added before it is shown.
    int h = Prepare_Scrollable_View_Area();
    EXPECT_EQ(SCVIEW[h].ps_handle, 9999);
    EXPECT_EQ(SCVIEW[h].active, 0);
    Add_Text_to_Scrollable_View_Area(h, 10, 20, "vorbereitet", 0x1000, 0, 0);
    Show_Scrollable_View_Area(h, 20, 20, 200, 200, 0, 1);
    EXPECT_NE(SCVIEW[h].ps_handle, 9999);
    EXPECT_EQ(SCVIEW[h].active, 1);
    // Only the last flag is set, and it takes 17 pixels off the width: 200 - 17 = 183.
    EXPECT_EQ(SCVIEW[h].x2, 183);
    ASSERT_NE(SCVIEW[h].first, nullptr);
}

TEST_F(Areas, ClearingKeepsTheScrollPosition)
{
    int h = Add_Scrollable_View_Area(10, 10, 210, 110, 1, 1);
    Add_Rectangle_to_Scrollable_View_Area(h, 0, 0, 1000, 1000, 0);
    Refresh_Scrollable_View_Area(h);
    int ps = SCVIEW[h].ps_handle;
    // This moves the sheet itself; Clear reads the active area's position back from the sheet
    // before dropping its members and content size.
    Set_Scrollable_Area_PS(ps, 40, 30); // the user scrolled
    Clear_Scrollable_View_Area(h);
    EXPECT_EQ(SCVIEW[h].origin_x, 40);
    EXPECT_EQ(SCVIEW[h].origin_y, 30);
    EXPECT_EQ(SCVIEW[h].first, nullptr);
    EXPECT_EQ(SCVIEW[h].content_w, 0);
    // An inactive area keeps the position stored last.
    Set_ActivState_of_Scrollable_View_Area(h, 0);
    Add_Rectangle_to_Scrollable_View_Area(h, 0, 0, 1000, 1000, 0);
    Set_Scrollable_Area_PS(ps, 80, 90);
    Clear_Scrollable_View_Area(h);
    EXPECT_EQ(SCVIEW[h].origin_x, 40);
    EXPECT_EQ(SCVIEW[h].origin_y, 30);
}

TEST_F(Areas, SliderFractionsAndIncrementalMoves)
{
    // 117 - 17 = 100 pixels are visible either way.
    int h = Add_Scrollable_View_Area(0, 0, 117, 117, 1, 1); // 100 x 100 visible
    SCVIEW_ROW &r = SCVIEW[h];
    Add_Rectangle_to_Scrollable_View_Area(h, 0, 0, 300, 500, 0);
    // The fractions are of the scroll range: x may move 300 - 100 = 200, so 1.5 is cut to 1 and
    // gives 200; y may move 500 - 100 = 400, so 0.5 gives 200.
    Set_Scrollable_View_Area_Sliders(h, 1.5, 0.5);
    EXPECT_EQ(r.origin_x, 200);
    EXPECT_EQ(r.origin_y, 200);
    // The negative x fraction is ignored, so x stays at 200; y becomes 0.25 * 400 = 100.
    Set_Scrollable_View_Area_Sliders(h, -0.1, 0.25);
    EXPECT_EQ(r.origin_x, 200);
    EXPECT_EQ(r.origin_y, 100);
    double fx = -1, fy = -1;
    Get_Scrollable_View_Area_Sliders(h, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 1.0);
    EXPECT_DOUBLE_EQ(fy, 0.25);
    int noSlider = Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    Add_Rectangle_to_Scrollable_View_Area(noSlider, 0, 0, 300, 500, 0);
    // Without sliders the fractions move nothing.
    Set_Scrollable_View_Area_Sliders(noSlider, 0.5, 0.5);
    EXPECT_EQ(SCVIEW[noSlider].origin_x, 0);
    EXPECT_EQ(SCVIEW[noSlider].origin_y, 0);

    Refresh_Scrollable_View_Area(h);
    Set_Scrollable_Area_PS(r.ps_handle, 0, 20);
    int dx = 0, dy = -50;
    // From 20 the view can go up only 20, so it stops at 0 and dy is cut to the move made, -20.
    Set_Scrollable_View_Area_Sliders_Incremental(h, &dx, &dy);
    EXPECT_EQ(r.origin_y, 0);
    EXPECT_EQ(dy, -20);
    // The move starts from the sheet's position (still 20: a move is only
    // stored until the next refresh).
    dy = 1000;
    Set_Scrollable_View_Area_Sliders_Incremental(h, &dx, &dy);
    // 20 + 1000 is cut to the end of the range, 400, and dy to 400 - 20 = 380.
    EXPECT_EQ(r.origin_y, 400);
    EXPECT_EQ(dy, 380);
}

TEST_F(Areas, MovingTheViewPortOntoARectangle)
{
    int h = Add_Scrollable_View_Area(0, 0, 117, 117, 1, 1);
    SCVIEW_ROW &r = SCVIEW[h];
    Add_Rectangle_to_Scrollable_View_Area(h, 0, 0, 300, 1000, 0);
    Refresh_Scrollable_View_Area(h);
    // Already visible: nothing is refreshed (no drawing at all).
    KVXDrawClear();
    // The rectangle lies within rows 0 to 100, which are visible.
    Move_ViewPort_of_Scrollable_View_Area(h, 10, 10, 50, 50);
    EXPECT_EQ(KVXDrawCount(), 0);
    EXPECT_EQ(r.origin_y, 0);
    // A row further down comes to the view's bottom, in ten drawn steps.
    Move_ViewPort_of_Scrollable_View_Area(h, 0, 500, 50, 520);
    EXPECT_EQ(r.origin_x, 0);
    // The row's bottom, 520, comes to the view's bottom edge: 520 - 100 = 420.
    EXPECT_EQ(r.origin_y, 420);
    int ox = -1, oy = -1;
    Inquire_Scrollable_View_Area_Sliders(h, &ox, &oy);
    EXPECT_EQ(oy, 420);
    // Above the view: its top becomes the view's top.
    Move_ViewPort_of_Scrollable_View_Area(h, 0, 100, 50, 120);
    EXPECT_EQ(r.origin_y, 100);
}

} // namespace

// Drawing of a view area, read from the record of drawn primitives: inactive
// areas, the visibility of texts near the bottom, number fields (inactive
// with a substitute, cut to the printed width), string list colours, the
// frame and background, and a member callback that clears the area.
#include "viewareafixture.h"

#include <string>
#include <vector>

using namespace viewarea;

namespace {

struct Drawing : ViewAreaTest {
    int h = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(100, 100, 300, 200, 0, 0);
    }
    // Draws the area as its sheet would, after clearing the record.
    void draw(int ox = 0, int oy = 0)
    {
        KVXDrawClear();
        Draw_Scrollable_View_Area(0, ox, oy, 100, 100, 300, 200, &SCVIEW[h]);
    }
    std::vector<PX_PRIMITIVE> of(int kind)
    {
        std::vector<PX_PRIMITIVE> out;
        for (int i = 0; i < KVXDrawCount(); ++i)
            if (KVXDrawAt(i)->kind == kind)
                out.push_back(*KVXDrawAt(i));
        return out;
    }
    const PX_PRIMITIVE *text(const char *t)
    {
        for (int i = 0; i < KVXDrawCount(); ++i)
            if (KVXDrawAt(i)->kind == PX_PRIM_TEXT && std::string(KVXDrawAt(i)->text) == t)
                return KVXDrawAt(i);
        return nullptr;
    }
};

TEST_F(Drawing, FrameBackgroundAndInactiveAreas)
{
    Set_Scrollable_View_Area_BackgroundColor(h, 0x102030);
    Add_Text_to_Scrollable_View_Area(h, 10, 20, "Wand", 0x1000, 0x000000, 0);
    draw();
    auto lines = of(PX_PRIM_LINE);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, 98); // the frame 2 pixels outside
    auto rects = of(PX_PRIM_RECT);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].colour, 0x102030);
    EXPECT_EQ(rects[0].x1, 100);
    EXPECT_EQ(rects[0].y2, 200);
    ASSERT_NE(text("Wand"), nullptr);
    EXPECT_EQ(text("Wand")->x1, 110);
    EXPECT_EQ(text("Wand")->y1, 120);

    Set_Scrollable_View_Area_FrameFlag(h, 0);
    draw();
    EXPECT_TRUE(of(PX_PRIM_LINE).empty());

    Set_ActivState_of_Scrollable_View_Area(h, 0);
    draw();
    EXPECT_EQ(KVXDrawCount(), 0);
}

TEST_F(Drawing, TextsUpToTwelvePixelsBelowTheBottomAreDrawn)
{
    Add_Text_to_Scrollable_View_Area(h, 10, 112, "knapp", 0x1000, 0, 0);
    Add_Text_to_Scrollable_View_Area(h, 10, 113, "darunter", 0x1000, 0, 0);
    Add_Text_to_Scrollable_View_Area(h, 10, 50, "oben", 0x1000, 0, 0);
    draw();
    EXPECT_NE(text("knapp"), nullptr);
    EXPECT_EQ(text("darunter"), nullptr);
    draw(0, 60); // scrolled: "oben" lies above the area
    EXPECT_EQ(text("oben"), nullptr);
    EXPECT_NE(text("darunter"), nullptr);
}

TEST_F(Drawing, NumberFields)
{
    double v = 12345.678;
    int on = 1, off = 0;
    Add_Float_to_Scrollable_View_Area(h, 20, 30, &v, "%8.3f", 0x1000, 0x000000, &on);
    draw();
    EXPECT_NE(text("12345.67"), nullptr); // cut to the width of 0.0
    EXPECT_EQ(of(PX_PRIM_RECT).size(), 2u); // background, white box

    Clear_Scrollable_View_Area(h);
    Add_Float_to_Scrollable_View_Area(h, 20, 30, &v, "%8.3f", 0x1000, 0x000000, &off);
    Set_InactivSubstituteText_to_last_Float_of_SVA(h, "frei");
    draw();
    const PX_PRIMITIVE *t = text("frei");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font, 4096);
    EXPECT_EQ(of(PX_PRIM_RECT).size(), 1u); // no white box
    auto lines = of(PX_PRIM_LINE);
    ASSERT_EQ(lines.size(), 8u + 4u); // sunken area frame, dashed field frame
    EXPECT_EQ(lines[8].pattern, 0xaaaaaaaau);
    EXPECT_EQ(lines[8].colour, Nearest_RGB_Color(190, 190, 190));
}

TEST_F(Drawing, StringListShowsItsEntryInTheEntrysColour)
{
    STRINGLIST_EINTRAG entries[2] = {{0x000000, (char *)"schwarz"}, {0xC00000, (char *)"rot"}};
    int index = 1, on = 1;
    Add_Stringlist_to_Scrollable_View_Area(h, 20, 30, entries, 0x1000, 8, 2, &index, &on);
    draw();
    ASSERT_NE(text("rot"), nullptr);
    EXPECT_EQ(text("rot")->colour, 0xC00000);
    EXPECT_EQ(of(PX_PRIM_MASK).size(), 1u); // the list arrow
    // An index the caller broke afterwards shows no entry rather than
    // reading beyond the list.
    index = 5;
    draw();
    EXPECT_EQ(text("rot"), nullptr);
    EXPECT_EQ(text("schwarz"), nullptr);
}

int g_area = -1;
void clearing(int, int, int, int, void *)
{
    Clear_Scrollable_View_Area(g_area);
}

TEST_F(Drawing, ACallbackThatClearsTheAreaEndsTheDrawing)
{
    g_area = h;
    Add_DrawFunc_to_Scrollable_View_Area(h, 0, 0, 10, 10, nullptr, clearing);
    Add_Text_to_Scrollable_View_Area(h, 10, 20, "danach", 0x1000, 0, 0);
    draw();
    EXPECT_EQ(text("danach"), nullptr);
    EXPECT_EQ(SCVIEW[h].first, nullptr);
}

} // namespace

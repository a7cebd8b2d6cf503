// Button menus on sheets (their layout by title and comments, the button
// chosen, a click beside the buttons or outside, a script that runs dry),
// the empty button picture, the preview button, and colours made lighter
// or darker.
#include "viewareafixture.h"

#include "base/kvxalloc.h"
#include "sheets/psmenue.h"

using namespace viewarea;

namespace {

int g_width = 0;
const char *g_shot = nullptr; // where the next menu is saved for people to look at
void measure()
{
    g_width = KVXSheetCanvas().width();
    if (g_shot)
        KVXSheetCanvasSave(screenshot(g_shot).c_str());
    g_shot = nullptr;
}

struct Menu : ViewAreaTest {
    char *comments[3] = {(char *)"Nagel", (char *)"Schraube", (char *)"Klammer"};
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        Set_CallSometimesFunc_to_PS(measure);
    }
    void TearDown() override
    {
        Set_CallSometimesFunc_to_PS(nullptr);
        ViewAreaTest::TearDown();
    }
};

TEST(FarbHelligkeit, LightnessChangesByHueLightnessAndSaturation)
{
    struct {
        int r, g, b;
        double percent;
        int R, G, B;
    } cases[] = {
        {0, 0, 0, 50, 0, 0, 0},           // black stays black
        {0, 0, 0, -30, 0, 0, 0},
        {255, 0, 0, 0, 255, 0, 0},        // hue one whole turn: sextant 0
        {255, 0, 0, 20, 255, 51, 51},     // L 0.5 -> 0.6, m2 1, m1 0.2
        {128, 128, 128, -50, 64, 64, 64}, // grey: no saturation, L 0.502 -> 0.251
        {255, 255, 255, 10, 281, 281, 281}, // not clamped
    };
    for (auto c : cases) {
        int r = c.r, g = c.g, b = c.b;
        FarbHelligkeitRGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.R) << c.r << " " << c.percent;
        EXPECT_EQ(g, c.G) << c.r << " " << c.percent;
        EXPECT_EQ(b, c.B) << c.r << " " << c.percent;
    }
    EXPECT_EQ(FarbHelligkeit(Nearest_RGB_Color(128, 128, 128), -50.0), Nearest_RGB_Color(64, 64, 64));
}

TEST(PSMakeLeerRaster, AnEmptyPictureOfTheSize)
{
    PS_RASTER r;
    int before = iAllocCountGet();
    EXPECT_EQ(PSMakeLeerRaster(&r, 9, 20), 0);
    EXPECT_EQ(r.width, 9);
    EXPECT_EQ(r.height, 20);
    EXPECT_EQ(r.bytes_per_row, 0);
    ASSERT_NE(r.bits, nullptr);
    EXPECT_EQ(r.bits[0] | r.bits[1], 0);
    EXPECT_EQ(iAllocCountGet(), before + 1);
    iFreeN_(&r.bits);
}

TEST_F(Menu, HorizontalMenuReturnsTheButtonChosen)
{
    // Title "Auswahl" (56 pixels) over three buttons of 30 x 20: the row
    // is 3 * 35 + 11 = 116 wide, the first button at 7, the row at 16 + 12.
    KVXScriptClick(200 + 7 + 35 + 16, 150 + 28 + 11);
    EXPECT_EQ(PSButtonMenueH(10, 10, 200, 150, "Auswahl", 30, 20, 3, comments, "knoepfe.bmp"), 2);
    EXPECT_EQ(g_width, 117);
    EXPECT_EQ(KVXFontStackDepth(), 0);

    // Beside the buttons, and outside the sheet: 99; nothing more: -1.
    KVXScriptClick(200 + 3, 150 + 5);
    EXPECT_EQ(PSButtonMenueH(10, 10, 200, 150, "Auswahl", 30, 20, 3, comments, "knoepfe.bmp"), 99);
    KVXScriptClick(600, 500);
    EXPECT_EQ(PSButtonMenueH(10, 10, 200, 150, "Auswahl", 30, 20, 3, comments, "knoepfe.bmp"), 99);
    EXPECT_EQ(PSButtonMenueH(10, 10, 200, 150, "Auswahl", 30, 20, 3, comments, "knoepfe.bmp"), -1);
}

TEST_F(Menu, AWideTitleWidensTheMenuAndCentresTheButtons)
{
    // 28 characters (224 pixels) over two buttons of 70: m = (224 - 70 +
    // 21) / 2 = 87, the first button at 86, the sheet 240 wide.
    KVXScriptClick(300 + 86 + 16, 100 + 28 + 11);
    EXPECT_EQ(PSButtonMenueH(0, 0, 300, 100, "Eine sehr lange Ueberschrift", 30, 20, 2, comments, "k.bmp"), 1);
    EXPECT_EQ(g_width, 241);
}

TEST_F(Menu, VerticalMenuWritesTheCommentsLeftOfItsButtons)
{
    // Widest comment "Schraube" (64): 30 + 64 + 21 = 115; the column at
    // 115 - 30 - 8, button 2 at 28 + 25.
    testutil::TempDir dir;
    // One symbol for each button, 25 pixels apart, on the grey that stays
    // transparent.
    std::string strip = bitmap(dir, "knoepfe.bmp", 30, 50, [](QPainter &p) {
        p.fillRect(0, 0, 30, 50, QColor(192, 192, 192));
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(8, 3, 14, 14);
        p.setBrush(QColor(40, 90, 200));
        p.drawRect(8, 28, 14, 14);
    });
    g_shot = "psmenue_vertical.png";
    KVXScriptClick(100 + 77 + 16, 200 + 53 + 11);
    EXPECT_EQ(PSButtonMenueV(0, 0, 100, 200, "Wahl", 30, 20, 2, comments, strip.c_str()), 2);
    EXPECT_EQ(g_width, 116);
    bool comment = false;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (p->kind == PX_PRIM_TEXT && std::string(p->text) == "Schraube")
            comment = p->x1 == 108 && p->y1 == 200 + 1 + 28 + 25 + 18;
    }
    EXPECT_TRUE(comment);
    EXPECT_EQ(KVXFontStackDepth(), 0);
}

TEST_F(Menu, PreviewButtonShowsAnEyeWithItsComment)
{
    define(100, 100, 300, 200);
    int h = AddPreviewButton(120, 120, 7);
    EXPECT_GT(h, 0);
    EXPECT_EQ(local_raster_preview.width, 35);
    EXPECT_EQ(local_raster_preview.bytes_per_row, 5);
    KVXScriptClick(130, 130);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
}

} // namespace

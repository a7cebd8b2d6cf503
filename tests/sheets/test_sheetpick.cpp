// Interaction helpers of the sheets: line picks, the rectangle animation,
// the rubber rectangle driven by a script, and the picture sheet.
#include <gtest/gtest.h>

#include "screenshot.h"

#include <QImage>
#include <QPainter>
#include <cstring>
#include <string>

#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/sheetpick.h"
#include "testutil.h"

namespace {

using testutil::screenshot;

// A summary of the line primitives drawn: their count, the draw mode of the last one and the first
// one.
struct Lines {
    int n = 0;
    int bop = -1;
    const PX_PRIMITIVE *first = nullptr;
};

Lines lines()
{
    Lines l;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (p->kind != PX_PRIM_LINE)
            continue;
        if (!l.first)
            l.first = p;
        ++l.n;
        l.bop = p->bop;
    }
    return l;
}

struct Pick : ::testing::Test {
    int presenter = 0;
    void SetUp() override
    {
        // The previous presenter is kept and restored in TearDown.
        presenter = KVXSheetPresenter(0);
        KVXScriptClear();
        KVXDrawClear();
    }
    void TearDown() override
    {
        KVXScriptClear();
        KVXSheetPresenter(presenter);
        // The catch distance and the animation options are reset because the tests change them.
        Set_Grafity_Value(3);
        Set_Animate_2Rectangles_Options(-1, 0);
    }
};

TEST_F(Pick, LinePickWithinTheCatchDistance)
{
    EXPECT_EQ(Inquire_Grafity_Value(), 3);
    const struct {
        int x, y, hit;
    } cases[] = {{50, 3, 1}, {50, 4, 0}, {104, 0, 0}, {102, 0, 1}, {-3, -2, 1}, {50, -3, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(Check_Single_Line_Pick(0, 0, 100, 0, c.x, c.y), c.hit) << c.x << "," << c.y;
    // A slanted line: the distance counts, not the box.
    EXPECT_EQ(Check_Single_Line_Pick(0, 0, 100, 100, 52, 48), 1);
    EXPECT_EQ(Check_Single_Line_Pick(0, 0, 100, 100, 55, 45), 0);
    EXPECT_EQ(Check_Single_Line_Pick(5, 5, 5, 5, 5, 5), 0); // no length, never picked
    Set_Grafity_Value(10);
    EXPECT_EQ(Check_Single_Line_Pick(0, 0, 100, 0, 50, 9), 1);
}

TEST_F(Pick, RectangleAnimationStepsAndRemovesItself)
{
    // Out-of-range values are not taken as given: the call returns 10 and the delay becomes 15.
    EXPECT_EQ(Set_Animate_2Rectangles_Options(-5, 99), 10);
    EXPECT_EQ(ANIMATE_DELAY, 15);
    // Zero steps.
    EXPECT_EQ(Set_Animate_2Rectangles_Options(0, 0), 0);
    Animate_2Rectangles(10, 20, 110, 80, 300, 400, 500, 600);
    Lines l = lines();
    // Only the start rectangle, drawn and removed by exclusive-or.
    ASSERT_EQ(l.n, 8);
    EXPECT_EQ(l.first->x1, 10);
    EXPECT_EQ(l.first->y1, 20);
    EXPECT_EQ(l.bop, 3);

    KVXDrawClear();
    Set_Animate_2Rectangles_Options(2, 0);
    Animate_2Rectangles(0, 0, 10, 10, 30, 60, 40, -21);
    // Three rectangles (start and two steps), each drawn and removed with four lines: 3 * 8 = 24.
    EXPECT_EQ(lines().n, 24);
    // Step 2 of 3: a third of the way... two thirds, cut toward zero.
    const PX_PRIMITIVE *p = KVXDrawAt(16);
    EXPECT_EQ(p->x1, 20);
    EXPECT_EQ(p->y1, 40);
    const PX_PRIMITIVE *q = KVXDrawAt(17);
    EXPECT_EQ(q->y2, -10); // 10 + (-31) * 2/3 = -10.67, cut to -10
}

TEST_F(Pick, RubberRectangleFollowsTheMouse)
{
    int x = -1, y = -1;
    // Button already up: back at once, the out values untouched.
    Gum_Rectangle(50, 50, &x, &y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    KVXDrawClear();
    // Press, two moves and a release are queued before the call; the release point is what the out
    // values get.
    KVXScriptPress(1, 100, 100);
    KVXScriptMove(150, 130);
    KVXScriptMove(150, 130);
    KVXScriptRelease(1, 160, 140);
    Gum_Rectangle(60, 70, &x, &y);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 140);
    // Every rectangle drawn is drawn again: the screen is as before.
    Lines l = lines();
    EXPECT_EQ(l.n % 8, 0);
    // At least three rectangles were drawn and removed.
    EXPECT_GE(l.n, 24);
    EXPECT_EQ(pxSBop(0), 0);
}

void shootSheet()
{
    KVXSheetCanvasSave(screenshot("message_picture.png").c_str());
}

TEST_F(Pick, PictureSheetEndsWithItsOkButton)
{
    // A picture is drawn with Qt and saved as a BMP file in a temporary folder for the sheet to
    // load.
    testutil::TempDir dir;
    QImage img(160, 90, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(20, 40, 120, 40, QColor(200, 120, 60));
    p.setBrush(QColor(100, 100, 100));
    p.drawPolygon(QPolygon({QPoint(10, 42), QPoint(80, 5), QPoint(150, 42)}));
    p.end();
    std::string picture = dir.file("haus.bmp");
    img.save(QString::fromStdString(picture), "BMP");

    // The sheet is centred vertically and is 66 pixels higher than the picture.
    int y0 = NPIXEL_Y / 2 - (90 + 66) / 2;
    // The click on the OK button is queued before the sheet opens, so the sheet's loop finds it
    // and returns.
    KVXScriptClick(NPIXEL_X / 2 - 18 + 10, y0 + 90 + 37 + 5);
    Set_CallSometimesFunc_to_PS(shootSheet);
    Show_Message_Picture("Bild", picture.c_str(), 160, 90);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(KVXScriptPending(), 0);
    bool drawn = false;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *q = KVXDrawAt(i);
        // The picture is drawn 2 pixels right of the sheet's left edge, which lies 82 pixels left
        // of the screen centre.
        if (q->kind == PX_PRIM_DIB && q->found && q->x1 == NPIXEL_X / 2 - 82 + 2)
            drawn = true;
    }
    EXPECT_TRUE(drawn);
    EXPECT_EQ(OK_BUTTON_RASTER.width, 32);
    EXPECT_EQ(OK_BUTTON_RASTER.height, 21);
    EXPECT_EQ(OK_BUTTON_RASTER.bits[0], 0);
    EXPECT_NE(OK_BUTTON_RASTER.bits[6 * 4 + 1], 0);
}

} // namespace

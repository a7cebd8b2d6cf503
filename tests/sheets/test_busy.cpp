// Busy indicators: the animation played by a timer of the GUI thread and
// put away again, busy eyes, the stop watch and the sand clock, the busy
// box; with pictures of them for people to look at.
#include <gtest/gtest.h>

#include "screenshot.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include <QCoreApplication>
#include <QThread>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/busy.h"
#include "sheets/msgcalc.h"
#include "testutil.h"

namespace {

using testutil::screenshot;

// The partial pictures drawn so far from the named file: their source x.
std::vector<int> frames(const char *file)
{
    std::vector<int> xs;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (p->kind == PX_PRIM_PDIB && strcmp(p->text, file) == 0)
            xs.push_back(p->sx1);
    }
    return xs;
}

// A part of the screen, three times enlarged, for people to look at.
void shot(const char *name, int x, int y, int w, int h)
{
    QImage part = KVXSheetCanvas().copy(x, y, w, h).scaled(3 * w, 3 * h);
    part.save(QString::fromStdString(screenshot(name)));
}

// Pixels that differ between two pictures of the same size.
long differs(const QImage &a, const QImage &b)
{
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

int count(int kind)
{
    int n = 0;
    for (int i = 0; i < KVXDrawCount(); ++i)
        n += KVXDrawAt(i)->kind == kind;
    return n;
}

struct Busy : ::testing::Test {
    void SetUp() override { KVXDrawClear(); }
    void TearDown() override
    {
        Stop_BusyAnimation();
        for (int i = 0; i < BUSY_EYE_N; ++i)
            Exit_BusyEye(i);
        KVXDrawClear();
    }
};

TEST_F(Busy, AnimationRunsFromTheGuiThreadAndPutsTheScreenBack)
{
    // A sheet-coloured screen with a mark under the animation's square.
    pxFgc(GetKVXColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(0xC00000);
    pxRect(480, 350, 540, 410);
    QImage before = KVXSheetCanvas().copy();

    int timer = Start_BusyAnimation(-1, 0);
    EXPECT_GT(timer, 0);
    EXPECT_EQ(BUSY_ANIMATION_XA, NPIXEL_X / 2 - 41);
    EXPECT_EQ(BUSY_ANIMATION_YA, NPIXEL_Y / 2 - 41);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 1);
    ASSERT_EQ(frames("Anima2.bmp"), std::vector<int>({1}));

    // Frames follow while the event loop runs, 85 pixels apart in the strip,
    // all drawn in this (the GUI) thread.
    KVXProcessEvents(450);
    std::vector<int> xs = frames("Anima2.bmp");
    ASSERT_GE(xs.size(), 3u);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(xs[i], 1 + 85 * (int)(i % 12));
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    shot("busy_animation.png", 440, 310, 144, 144);
    EXPECT_GT(differs(before, KVXSheetCanvas()), 0);

    Stop_BusyAnimation();
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
    size_t drawn = frames("Anima2.bmp").size();
    KVXProcessEvents(250);
    EXPECT_EQ(frames("Anima2.bmp").size(), drawn);
    EXPECT_EQ(differs(before, KVXSheetCanvas()), 0);
}

TEST_F(Busy, EyesFillTheirSlotsAndDrawOnlyChanges)
{
    int eye[BUSY_EYE_N];
    for (int i = 0; i < BUSY_EYE_N; ++i)
        eye[i] = Initialize_BusyEye(100, 100 + 20 * i, 200, 0);
    EXPECT_EQ(eye[5], 5);
    EXPECT_EQ(Initialize_BusyEye(100, 300, 200, 0), -1);
    EXPECT_EQ(Refresh_BusyEye(6, 0.5), 0);

    KVXDrawClear();
    Refresh_BusyEye(0, 1.5);
    EXPECT_EQ(BEYE[0].shown, 200);
    int lines = count(PX_PRIM_LINE);
    EXPECT_EQ(lines, 9); // eight rows and the end mark
    const PX_PRIMITIVE *mark = KVXDrawAt(KVXDrawCount() - 1);
    EXPECT_EQ(mark->x1, 300);

    KVXDrawClear();
    Refresh_BusyEye(1, -0.2);
    EXPECT_EQ(KVXDrawCount(), 0);
    EXPECT_EQ(BEYE[1].shown, 0);

    // The same length again draws nothing and does not wait.
    Refresh_BusyEye(2, 0.25);
    Set_WaitState_of_BusyEye(2, 5.0);
    KVXDrawClear();
    double t0 = Stop_Watch_Seconds();
    Refresh_BusyEye(2, 0.25);
    EXPECT_EQ(KVXDrawCount(), 0);
    EXPECT_LT(Stop_Watch_Seconds() - t0, 1.0);
    // Shorter: the bar is cleared back to the new length.
    Set_WaitState_of_BusyEye(2, 0.0);
    Refresh_BusyEye(2, 0.1);
    EXPECT_EQ(BEYE[2].shown, 20);
    EXPECT_EQ(count(PX_PRIM_RECT), 1);
    shot("busy_eyes.png", 80, 80, 260, 140);

    Exit_BusyEye(0);
    EXPECT_EQ(BEYE[0].active, 0);
    EXPECT_EQ(Initialize_BusyEye(10, 10, 50, 0), 0);
}

TEST_F(Busy, FramedEyeGivesTheScreenBack)
{
    pxFgc(0x40A040);
    pxRect(0, 0, 400, 200);
    QImage before = KVXSheetCanvas().copy();
    int slot = Initialize_BusyEye(100, 60, 150, 1);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(SHOWFRAME_XA, 90);
    EXPECT_EQ(SHOWFRAME_YE, 88);
    Refresh_BusyEye(slot, 0.6);
    EXPECT_GT(differs(before, KVXSheetCanvas()), 0);
    Exit_BusyEye(slot);
    EXPECT_EQ(differs(before, KVXSheetCanvas()), 0);
}

TEST_F(Busy, StopWatchAndSandClock)
{
    Init_Stop_Watch(0);
    EXPECT_EQ(Expired_Stop_Watch(), 1);
    Init_Stop_Watch(30);
    EXPECT_EQ(Expired_Stop_Watch(), 0);

    Init_SandClockAnimation(20, 30, 0xC0C0C0);
    std::vector<int> pictures;
    Refresh_SandClockAnimation();
    Refresh_SandClockAnimation(); // within 0.05 s: nothing new
    EXPECT_EQ(frames("animsandclock.bmp").size(), 1u);
    for (int i = 0; i < 12; ++i) {
        KVXSleep(55);
        Refresh_SandClockAnimation();
    }
    std::vector<int> xs = frames("animsandclock.bmp");
    shot("sand_clock.png", 14, 24, 44, 74);
    ASSERT_EQ(xs.size(), 13u);
    EXPECT_EQ(xs[11], 11 * 31);
    EXPECT_EQ(xs[12], 0);
    EXPECT_EQ(SANDCLOCK_PIC, 1);
}

TEST_F(Busy, BusyBoxOpensAnimatesAndCloses)
{
    int before = KVXMessageCount();
    IMsgBusyUpdate("nichts");
    EXPECT_EQ(MSG_BUSY_AKTIV, 0);
    EXPECT_EQ(KVXMessageCount(), before);

    IMsgBusyStart("Wand %d von %d", 3, 12);
    EXPECT_EQ(MSG_BUSY_AKTIV, 1);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 1);
    EXPECT_EQ(BUSY_ANIMATION_XA, NPIXEL_X / 2 - 48);
    EXPECT_NE(std::string(KVXMessageLast()).find("Bitte etwas Geduld"), std::string::npos);
    IMsgBusyUpdate("Wand %d von %d", 4, 12);
    const PX_PRIMITIVE *t = KVXDrawAt(KVXDrawCount() - 1);
    ASSERT_EQ(t->kind, PX_PRIM_BTXT);
    EXPECT_STREQ(t->text, "Wand 4 von 12");
    EXPECT_EQ(t->mode, 210);
    IMsgBusyEnde();
    EXPECT_EQ(MSG_BUSY_AKTIV, 0);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
}

} // namespace

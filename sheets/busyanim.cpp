// The busy animation (..._BusyAnimation): twelve frames of a picture strip
// played over a saved screen square from a timer of the GUI thread, so that
// all drawing stays in the thread that owns the screen.
#include "busy.h"

#include "platform/velkdraw.h"
#include "platform/velkwin.h"

int BUSY_ANIMATION_XA = 0;
int BUSY_ANIMATION_YA = 0;
int BUSY_ANIMATION_FLAG = 0;

namespace {

enum { SIZE = 84, FRAMES = 12, FRAME_STEP = 85, PAUSE_MS = 100 };

void *g_saved = nullptr;
int g_frame = 0;
int g_timer = 0;

void putBack()
{
    if (g_saved) {
        Restore_Screen_Rectangle(g_saved);
        g_saved = nullptr;
    }
    pxFlsh();
}

void frame()
{
    int x = BUSY_ANIMATION_XA, y = BUSY_ANIMATION_YA;
    int buffering = pxBuff(-1);
    // The frames are partly transparent: each one goes onto the screen as
    // it was before the animation.
    Restore_Screen_Rectangle(g_saved);
    g_saved = Save_Screen_Rectangle(x, y, x + SIZE - 1, y + SIZE - 1);
    // Frame k of the strip: 84 x 84 pixels from (1 + 85 k, 1), corners given.
    int sx = 1 + FRAME_STEP * g_frame;
    pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + SIZE - 1, SIZE, x, y, x + SIZE - 1, y + SIZE - 1, 0, 0, 255,
                                255, 0);
    pxBuff(buffering);
    pxFlsh();
    g_frame = (g_frame + 1) % FRAMES;
}

} // namespace

extern "C" {

int Start_BusyAnimation(int x, int y)
{
    // A second start restarts the one animation instead of doubling it.
    Stop_BusyAnimation();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    BUSY_ANIMATION_XA = x;
    BUSY_ANIMATION_YA = y;
    BUSY_ANIMATION_FLAG = 1;
    g_frame = 0;
    g_saved = Save_Screen_Rectangle(x, y, x + SIZE - 1, y + SIZE - 1);
    frame();
    g_timer = KVXSetTimer(PAUSE_MS, Do_BusyAnimation);
    return g_timer;
}

void Do_BusyAnimation(void)
{
    if (!BUSY_ANIMATION_FLAG) {
        KVXKillTimer(g_timer);
        g_timer = 0;
        putBack();
        return;
    }
    frame();
}

void Stop_BusyAnimation(void)
{
    if (!BUSY_ANIMATION_FLAG && !g_saved)
        return;
    BUSY_ANIMATION_FLAG = 0;
    KVXKillTimer(g_timer);
    g_timer = 0;
    putBack();
}

} // extern "C"

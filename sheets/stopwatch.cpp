// The stop watch (..._Stop_Watch) and the sand clock it paces
// (..._SandClockAnimation): twelve pictures shown one after the other at
// least 0.05 s apart, as often as the caller's loop asks.
#include "busy.h"

#include <chrono>

#include "platform/velkdraw.h"

double STOP_WATCH_VALUE = 0.0;
int SANDCLOCK_XA = 0, SANDCLOCK_YA = 0, SANDCLOCK_BGCI = 0, SANDCLOCK_PIC = 0;

extern "C" {

double Stop_Watch_Seconds(void)
{
    // Wall-clock milliseconds, as the Windows run-time's clock() counts them
    // (on Linux clock() would count processor time and stand still while the
    // program waits).
    using namespace std::chrono;
    long long ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return (double)ms * 0.001;
}

void Init_Stop_Watch(double seconds)
{
    STOP_WATCH_VALUE = Stop_Watch_Seconds() + seconds;
}

int Expired_Stop_Watch(void)
{
    return Stop_Watch_Seconds() >= STOP_WATCH_VALUE ? 1 : 0;
}

void Init_SandClockAnimation(int x, int y, int bgci)
{
    SANDCLOCK_XA = x;
    SANDCLOCK_YA = y;
    SANDCLOCK_BGCI = bgci;
    SANDCLOCK_PIC = 0;
    STOP_WATCH_VALUE = Stop_Watch_Seconds();
}

void Refresh_SandClockAnimation(void)
{
    if (!Expired_Stop_Watch())
        return;
    int x = SANDCLOCK_XA, y = SANDCLOCK_YA;
    int colour = pxQFgc();
    pxFgc(SANDCLOCK_BGCI);
    pxRect(x, y, x + 31, y + 61);
    pxFgc(colour);
    // The strip holds the twelve pictures 31 pixels apart; one of them is
    // cut out (the drawing layer reads -1 corners as the strip's edge).
    int sx = SANDCLOCK_PIC * 31;
    pxDrawPartialTransparentDIB("animsandclock.bmp", sx, 0, sx + 30, 61, x, y, x + 31, y + 61, 201, -1, 192, 192,
                                192);
    pxFlsh();
    SANDCLOCK_PIC = (SANDCLOCK_PIC + 1) % 12;
    Init_Stop_Watch(0.05);
}

} // extern "C"

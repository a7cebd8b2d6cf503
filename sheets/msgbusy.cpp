// The busy box (IMsgBusy...): the message sheet asking for patience, the
// busy animation above its text and one line of changing text below.
#include "msgcalc.h"

#include <stdarg.h>
#include <stdio.h>

#include "busy.h"
#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

int MSG_BUSY_AKTIV = 0;

namespace {

void show(const char *format, va_list ap)
{
    char text[255];
    vsnprintf(text, sizeof text, format, ap);
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!MSG_BUSY_AKTIV) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_BusyAnimation(cx - 48, cy - 62);
    }
    int colour = pxQFgc();
    pxFgc(GetKVXColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Pop_RFont(0x1002);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, -1, 210);
    Push_RFont();
    pxFgc(colour);
    pxFlsh();
    MSG_BUSY_AKTIV = 1;
    // The animation runs from the GUI thread's timer: let it have its turn.
    KVXProcessEvents(0);
}

} // namespace

extern "C" {

void IMsgBusyStart(const char *format, ...)
{
    if (!MSG_ON || !format)
        return;
    va_list ap;
    va_start(ap, format);
    show(format, ap);
    va_end(ap);
}

void IMsgBusyUpdate(const char *format, ...)
{
    if (!MSG_ON || !MSG_BUSY_AKTIV || !format)
        return;
    va_list ap;
    va_start(ap, format);
    show(format, ap);
    va_end(ap);
}

void IMsgBusyEnde(void)
{
    if (!MSG_ON || !MSG_BUSY_AKTIV)
        return;
    Stop_BusyAnimation();
    Quit_Message();
    MSG_BUSY_AKTIV = 0;
}

} // extern "C"

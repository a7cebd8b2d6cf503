// Text lines of property sheets in pixels: clearing the room of a line and
// writing a text in a font and a colour, leaving font and colour as found.
#include "pxdraw.h"

#include "platform/velkdraw.h"
#include "platform/velksheet.h"

#include <string.h>

static void clear_line(int x, int y, double n)
{
    pxRect(x - 1, y + 3, (int)(x + 8 * n), y - 10);
}

extern "C" {

void PSClrTextLine(int x, int y, double n)
{
    int colour = pxQFgc();
    pxFgc(GetKVXColor(-1));
    clear_line(x, y, n);
    pxFgc(colour);
}

void PSClrTextLineC(int x, int y, double n, int colour)
{
    pxFgc(colour);
    clear_line(x, y, n);
}

void PSDrawTextC(int x, int y, const char *text, int font, int colour)
{
    if (!text)
        return;
    int old = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, (int)strlen(text));
    Push_RFont();
    pxFgc(old);
}

void PSDrawText(int x, int y, const char *text, int font, int colourFlag)
{
    PSDrawTextC(x, y, text, font, colourFlag == -1 ? -6 : colourFlag == 0 ? -1 : -9);
}

} // extern "C"

// Boxed text on sheets: frame, fill and aligned text in one rectangle,
// clipped to it, with colour and view port restored afterwards.
#include "boxtext.h"

#include "platform/velkdraw.h"
#include "platform/velksheet.h"

#include <string.h>

extern "C" void Draw_Box_Text(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame,
                              int font, int textColour, int fillColour)
{
    // Colour and view port are taken here and put back at the end, whatever was drawn.
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The view port clips all drawing to the rectangle, and to its inside once a frame was drawn.
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x1, y1, x2, y2, 0);
        inset = frame <= 2 ? 1 : 2;
        pxView(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (fillColour != BOX_TEXT_NONE) {
        pxFgc(fillColour);
        pxRect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (text && textColour != BOX_TEXT_NONE) {
        // Inside a frame the text keeps 3 pixels from the left edge and 1 from the right; without
        // a frame it uses the whole width.
        int left = frame > 0 ? x1 + inset + 3 : x1, right = frame > 0 ? x2 - inset - 1 : x2;
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(textColour);
        pxBTxt(left, y1 + inset, right, y2 - inset, text, (int)strlen(text), alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

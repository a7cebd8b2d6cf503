// Colours made lighter or darker: the lightness of the colour's hue,
// lightness and saturation form changed by a percentage.
#include "psmenue.h"

#include "oli/olifarbe.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

extern "C" {

void FarbHelligkeitRGB(int *red, int *green, int *blue, double percent)
{
    if (!red || !green || !blue)
        return;
    // The document writer lightens its colours the same way.
    int out[3];
    OliFarbeHeller(*red, *green, *blue, percent, out);
    *red = out[0];
    *green = out[1];
    *blue = out[2];
}

int FarbHelligkeit(int colour, double percent)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    FarbHelligkeitRGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

} // extern "C"

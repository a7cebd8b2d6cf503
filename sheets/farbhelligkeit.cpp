// Colours made lighter or darker: the lightness of the colour's hue,
// lightness and saturation form changed by a percentage.
#include "psmenue.h"

#include "platform/velkdraw.h"
#include "platform/velkwin.h"

#include <math.h>

static int channel(double v)
{
    double x = v * 255;
    return (int)(x >= 0 ? x + 0.5 : x - 0.5);
}

extern "C" {

void FarbHelligkeitRGB(int *red, int *green, int *blue, double percent)
{
    if (!red || !green || !blue)
        return;
    double r = *red / 255.0, g = *green / 255.0, b = *blue / 255.0;
    double max = fmax(r, fmax(g, b)), min = fmin(r, fmin(g, b));
    double L = (max + min) / 2, H = 0, S = 0;
    double delta = max - min;
    if (L > 0 && delta > 0) {
        S = L <= 0.5 ? delta / (max + min) : delta / (2 - max - min);
        double rd = (max - r) / delta, gd = (max - g) / delta, bd = (max - b) / delta;
        if (r == max)
            H = g == min ? 5 + bd : 1 - gd;
        else if (g == max)
            H = b == min ? 1 + rd : 3 - bd;
        else
            H = r == min ? 3 + gd : 5 - rd;
        H /= 6;
    }
    L *= 1 + percent * 0.01;
    double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    if (m2 <= 0) {
        *red = *green = *blue = 0;
        return;
    }
    double m1 = 2 * L - m2;
    int k = (int)floor(6 * H);
    double f = 6 * H - k;
    if (k >= 6) { // one whole turn is where the hue starts
        k = 0;
        f = 0;
    }
    double q = m1 + (m2 - m1) * f, p = m2 - (m2 - m1) * f;
    double c[3];
    switch (k) {
    case 0: c[0] = m2; c[1] = q; c[2] = m1; break;
    case 1: c[0] = p; c[1] = m2; c[2] = m1; break;
    case 2: c[0] = m1; c[1] = m2; c[2] = q; break;
    case 3: c[0] = m1; c[1] = p; c[2] = m2; break;
    case 4: c[0] = q; c[1] = m1; c[2] = m2; break;
    default: c[0] = m2; c[1] = m1; c[2] = p; break;
    }
    *red = channel(c[0]);
    *green = channel(c[1]);
    *blue = channel(c[2]);
}

int FarbHelligkeit(int colour, double percent)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    FarbHelligkeitRGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

} // extern "C"

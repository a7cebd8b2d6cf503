/* Colours, fill styles and line patterns of drawings: every colour line goes
 * into the document only while colour output is on. */
#include "oli/olifarbe.h"
#include "oli/oliplot.h"

#include <math.h>

#include "base/kvxutil.h"
#include "platform/velkwin.h"

// Each setter stores the pen colour's components and its lightening percent here before writing
// anything, so a later change of either one writes the line again with the other kept.
int FGC_RGB[3] = {0, 0, 0};
double FGC_HELL = 0.0;
// The fill colour's counterpart of the pen fields, written with opcode 51 instead of 50.
int BGC_RGB[3] = {0, 0, 0};
double BGC_HELL = 0.0;

/* Lightening works on the HSL lightness; the hue and saturation stay. */
void OliFarbeHeller(int ir, int ig, int ib, double p, int out[3])
{
    // This converts RGB to HSL, scales only L by (1 + p/100) and converts back. For example, (255,
    // 0, 0) with p = 20 gives L 0.5, S 1 and H 1.0; then Ln is 0.6, m2 is 1.0 and m1 is 0.2, and
    // the result is (255, 51, 51).
    double R = ir / 255.0, G = ig / 255.0, B = ib / 255.0;
    double mx = R, mn = R;
    if (G > mx)
        mx = G;
    if (B > mx)
        mx = B;
    if (G < mn)
        mn = G;
    if (B < mn)
        mn = B;
    double L = (mx + mn) / 2.0, H = 0.0, S = 0.0;
    // Black (L 0) keeps H and S at 0, so Ln and m2 are 0 and the result stays black for any p. A
    // grey (d 0) has S 0, so all three components become Ln.
    if (L > 0.0) {
        double d = mx - mn;
        if (d > 0.0) {
            S = L <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
            double r = (mx - R) / d, g = (mx - G) / d, b = (mx - B) / d;
            if (R == mx)
                H = G == mn ? 5.0 + b : 1.0 - g;
            else if (G == mx)
                H = B == mn ? 1.0 + r : 3.0 - b;
            else
                H = R == mn ? 3.0 + g : 5.0 - r;
            H /= 6.0;
        }
    }
    double Ln = L * (1.0 + p / 100.0);
    double m2 = Ln <= 0.5 ? Ln * (1.0 + S) : Ln + S - Ln * S;
    double c[3] = {0.0, 0.0, 0.0};
    if (m2 > 0.0) {
        double m1 = 2.0 * Ln - m2;
        double h = 6.0 * H;
        double ganz = floor(h);
        // H can reach exactly 1.0, as in the red example (h 6), and fmod turns that sextant back
        // into 0.
        int k = (int)fmod(ganz, 6.0);
        double f = h - ganz;
        double up = m1 + (m2 - m1) * f, down = m2 - (m2 - m1) * f;
        switch (k) {
        case 0: c[0] = m2; c[1] = up; c[2] = m1; break;
        case 1: c[0] = down; c[1] = m2; c[2] = m1; break;
        case 2: c[0] = m1; c[1] = m2; c[2] = up; break;
        case 3: c[0] = m1; c[1] = down; c[2] = m2; break;
        case 4: c[0] = up; c[1] = m1; c[2] = m2; break;
        default: c[0] = m2; c[1] = m1; c[2] = down; break;
        }
    }
    for (int i = 0; i < 3; i++)
        out[i] = (int)round(c[i] * 255.0);
}

static void farbzeile(int opcode, const int rgb[3], double p)
{
    // While colour output is off, the setters still store their components, but nothing is
    // written; turning colour on later writes nothing until the next setter call.
    if (!IOLIFARBE)
        return;
    int c[3];
    OliFarbeHeller(rgb[0], rgb[1], rgb[2], p, c);
    CFprintf(OFP, "%d %d %d %d\n", opcode, c[0], c[1], c[2]);
}

static void zerlegen(int c, int rgb[3])
{
    // Red is in the low byte: 0x123456 splits into r 0x56, g 0x34 and b 0x12.
    rgb[0] = c & 0xFF;
    rgb[1] = (c >> 8) & 0xFF;
    rgb[2] = (c >> 16) & 0xFF;
}

void OliSetFgc(int c)
{
    zerlegen(c, FGC_RGB);
    farbzeile(50, FGC_RGB, FGC_HELL);
}

void OliSetFgcRGB(int r, int g, int b)
{
    FGC_RGB[0] = r;
    FGC_RGB[1] = g;
    FGC_RGB[2] = b;
    farbzeile(50, FGC_RGB, FGC_HELL);
}

void OliSetFgcHelligkeit(double p)
{
    // The percent stays stored and also applies to every later OliSetFgc and OliSetFgcRGB.
    FGC_HELL = p;
    farbzeile(50, FGC_RGB, p);
}

void OliSetBgc(int c)
{
    zerlegen(c, BGC_RGB);
    farbzeile(51, BGC_RGB, BGC_HELL);
}

void OliSetBgcRGB(int r, int g, int b)
{
    BGC_RGB[0] = r;
    BGC_RGB[1] = g;
    BGC_RGB[2] = b;
    farbzeile(51, BGC_RGB, BGC_HELL);
}

void OliSetBgcHelligkeit(double p)
{
    BGC_HELL = p;
    farbzeile(51, BGC_RGB, p);
}

void OliSetFillStyle(int p)
{
    // With filling off, every requested style is written as 0.
    if (FILLING_ON)
        CFprintf(OFP, " 20  %d\n", p);
    else
        CFprintf(OFP, " 20  0\n");
}

void OliSetFilling(int on)
{
    FILLING_ON = on;
}

void OliSetFarbStatus(int on)
{
    IOLIFARBE = on;
}

int OliGetFarbStatus(void)
{
    return IOLIFARBE;
}

void OliIfColor(void)
{
    if (IOLIFARBE)
        CFprintf(OFP, "61\n");
}

void OliElse(void)
{
    if (IOLIFARBE)
        CFprintf(OFP, "59\n");
}

void OliEndif(void)
{
    if (IOLIFARBE)
        CFprintf(OFP, "60\n");
}

void OliSetFillStyleAndColor(int c, int p)
{
    // With colour output off, nothing is written, not even the fill style.
    if (!IOLIFARBE)
        return;
    if (!FILLING_ON) {
        CFprintf(OFP, "20 0\n");
        return;
    }
    // Writes the same codes that OliIfColor, OliElse and OliEndif write, with colour c in the
    // first branch and style p in the second.
    CFprintf(OFP, "61\n");
    CFprintf(OFP, "62 %d\n", c);
    CFprintf(OFP, "59\n");
    CFprintf(OFP, " 20  %d\n", p);
    CFprintf(OFP, "60\n");
}

void OliSetLinePatternTyp(unsigned t)
{
    switch (t) {
    case 1: CFprintf(OFP, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: CFprintf(OFP, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: CFprintf(OFP, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: CFprintf(OFP, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    // Any t outside 1..4, 0 included, writes a dash list of count 0.
    default: CFprintf(OFP, " 38 %d %s %d\n", 0, " ", 0); break;
    }
}

int OliGetCIheller(int c, double p)
{
    int rgb[3], o[3];
    zerlegen(c, rgb);
    OliFarbeHeller(rgb[0], rgb[1], rgb[2], p, o);
    // The lightened components are handed to Nearest_RGB_Color, and its answer is returned.
    return Nearest_RGB_Color(o[0], o[1], o[2]);
}

int OliGetCIDunkler(int c, double p)
{
    return OliGetCIheller(c, -p);
}

static int klemmen(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int Oli_GetCI(int r, int g, int b)
{
    // The inverse of zerlegen with clamping: (300, -5, 16) becomes 255 | 0 | (16 << 16).
    return klemmen(r) | (klemmen(g) << 8) | (klemmen(b) << 16);
}

// Null pointers are skipped. The result is blue when b is given, otherwise c unchanged.
int Oli_GetRGB(int c, int *r, int *g, int *b)
{
    int rgb[3];
    zerlegen(c, rgb);
    if (r)
        *r = rgb[0];
    if (g)
        *g = rgb[1];
    if (b) {
        *b = rgb[2];
        return rgb[2];
    }
    return c;
}

/* Reinforcement dimension line: the line with ticks and oblique strokes, the
 * four texts along it and the diameter sign taken from the viewer's symbol
 * folder. */
#include "oli/olibewehrung.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <stdio.h>

#include "base/igeo2d.h"
#include "base/kvxutil.h"

static const int DURCHMESSER_MM[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
static const char *const STAHLSORTE[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

/* Half the length of an oblique stroke per unit of size. */
static const double SCHRAEG = 0.5656854249492381;

/* Tick across the line at one end: 6s to its left, 4.4s to its right. */
static void bewehrung_ende(double x, double y, double u, double w)
{
    OliLine(x - 6.0 * w / MX, y + 6.0 * u / MY, x + 4.4 * w / MX, y - 4.4 * u / MY);
}

/* Oblique stroke at 45 degrees to the line through one end. */
static void bewehrung_strich(double x, double y, double r, double b)
{
    double dx = r * cos(b) / MX, dy = r * sin(b) / MY;
    OliLine(x - dx, y - dy, x + dx, y + dy);
}

void OliMassketteBewehrung_cm(double x1, double y1, double x2, double y2, double s, int grade, int diameter,
                              double spacing, double area, double c, double v, int posnr)
{
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 25.0)
        return;
    /* The texts are sized on paper, and the tables hold only these entries. */
    if (!OliMasstabGueltig() || grade < 0 || grade > 2 || diameter < 0 || diameter > 9)
        return;
    OliPushState();
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);

    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    double u = s * cos(a), w = s * sin(a);
    OliLine(x1 - u / MX, y1 - w / MY, x2 + u / MX, y2 + w / MY);
    bewehrung_ende(x1, y1, u, w);
    bewehrung_ende(x2, y2, u, w);
    double b = a + M_PI / 4.0, r = SCHRAEG * 1.5 * s;
    bewehrung_strich(x1, y1, r, b);
    bewehrung_strich(x2, y2, r, b);

    OliSetTextRichtung(a);
    CFprintf(OFP, " 13 %lf\n", 2.1 * s);
    CFprintf(OFP, " 8 %d\n", 6);

    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    double nx = -sin(a), ny = cos(a);
    char text[128];
    double t = 1.6 * s / MY;
    snprintf(text, sizeof text, "%5.2f cm²", area);
    OliTextZentriert(mx + t * nx, my + t * ny, text);

    t = 4.8 * s / MY;
    double tx = mx + t * nx, ty = my + t * ny;
    /* the diameter sign fills the three leading blanks of the text */
    CFprintf(OFP, " 27 %.1f %.1f %%FONT%%\\%s\n", MX * tx - 8.48 * s, MY * ty + 1.3 * s, "DURCHM.OCM");
    snprintf(text, sizeof text, "   %d/%4.1f", DURCHMESSER_MM[diameter], spacing);
    OliTextZentriert(tx, ty, text);

    CFprintf(OFP, " 13 %lf\n", 1.8 * s);
    t = -1.6 * s / MY;
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", c * 100.0, v);
    OliTextZentriert(mx + t * nx, my + t * ny, text);

    t = -4.0 * s / MY;
    if (posnr > 0)
        snprintf(text, sizeof text, "%s Nr. %i", STAHLSORTE[grade], posnr);
    else
        snprintf(text, sizeof text, "%s", STAHLSORTE[grade]);
    OliTextZentriert(mx + t * nx, my + t * ny, text);
    OliPopState();
}

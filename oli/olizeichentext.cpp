/* Texts inside drawings: the direction line, the text line of the document
 * and the text entity of the plan file. */
#include "oli/olizeichentext.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"

#include <stdarg.h>
#include <stdio.h>

#include "base/kvxutil.h"
#include "oli/olipara.h"

static const double RAD2GRAD = 57.29577951308232;

/* Alignment codes of the document and anchors of the plan for the aligned
 * variants; horizontal 3 left, 4 centre, 1 right; vertical 0 top, 4 middle, 2 bottom. */
static int ausrichtung(int vertical, int horizontal, int *anchor)
{
    int h = horizontal == 4 ? 2 : (horizontal == 1 ? 4 : 1);
    int v = vertical == 0 ? 8 : (vertical == 4 ? 16 : 32);
    int col = horizontal == 3 ? 0 : (horizontal == 4 ? 1 : (horizontal == 1 ? 2 : -1));
    int row = vertical == 0 ? 0 : (vertical == 4 ? 1 : (vertical == 2 ? 2 : -1));
    *anchor = (col < 0 || row < 0) ? 5 : row * 3 + col + 1;
    return 192 + h + v;
}

static const char *text_oder_leer(const char *s)
{
    return s ? s : "";
}

/* A text that follows the drawing's rotation and text direction. */
static void gedrehter_text(double x, double y, int align, int anchor, const char *s)
{
    s = text_oder_leer(s);
    double px = x, py = y;
    OliDrehePunkt(&px, &py);
    CFprintf(OFP, " 14 %lf 0\n", (OLIALPHATEXT - OLIALPHA) * RAD2GRAD);
    if (align)
        CFprintf(OFP, " 10 %lf %lf %lf %lf %d «%s»\n", px * MX, py * MY, px * MX, py * MY, align, s);
    else
        CFprintf(OFP, " 3 %lf %lf «%s»\n", px * MX, py * MY, s);
    OliPlanText(s, anchor, px, py, 0, (OLIALPHA + OLIALPHATEXT) * RAD2GRAD);
}

/* An upright text at the unturned point. */
static void gerader_text(double x, double y, int align, int anchor, int winkelart, const char *s)
{
    s = text_oder_leer(s);
    if (align)
        CFprintf(OFP, " 9 %lf %lf %lf %lf %d «%s»\n", x * MX, y * MY, x * MX, y * MY, align, s);
    else
        CFprintf(OFP, " 2 %lf %lf «%s»\n", x * MX, y * MY, s);
    OliPlanText(s, anchor, x, y, winkelart, (OLIALPHA + OLIALPHATEXT) * RAD2GRAD);
}

void OliText(double x, double y, const char *s)
{
    gedrehter_text(x, y, 0, 7, s);
}

void OliTextZentriert(double x, double y, const char *s)
{
    gedrehter_text(x, y, 210, 5, s);
}

/* The aligned variants format their text first; turned follows the drawing. */
static void ausgerichtet(int turned, double x, double y, int vertical, int horizontal, const char *fmt, va_list ap)
{
    char buf[256];
    vsnprintf(buf, sizeof buf, text_oder_leer(fmt), ap);
    int anchor;
    int align = ausrichtung(vertical, horizontal, &anchor);
    if (turned)
        gedrehter_text(x, y, align, anchor, buf);
    else
        gerader_text(x, y, align, anchor, 0, buf);
}

void OliTextAlign(double x, double y, int vertical, int horizontal, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    ausgerichtet(1, x, y, vertical, horizontal, fmt, ap);
    va_end(ap);
}

void OliRText(double x, double y, const char *s)
{
    gerader_text(x, y, 0, 7, 1, s);
}

void OliRTextRechts(double x, double y, const char *s)
{
    gerader_text(x, y, 212, 6, 1, s);
}

void OliRTextZentriert(double x, double y, const char *s)
{
    gerader_text(x, y, 210, 5, 1, s);
}

void OliRTextZentriert90(double x, double y, const char *s)
{
    gerader_text(x, y, 466, 5, 2, s);
}

void OliRTextBottom(double x, double y, const char *s)
{
    gerader_text(x, y, 226, 8, 1, s);
}

void OliRTextTop(double x, double y, const char *s)
{
    gerader_text(x, y, 202, 2, 1, s);
}

void OliRTextAlign(double x, double y, int vertical, int horizontal, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    ausgerichtet(0, x, y, vertical, horizontal, fmt, ap);
    va_end(ap);
}

void OliTextAlignFormatiert(double x, double y, int vertical, int horizontal, const char *text)
{
    /* The document keeps 255 bytes of a text; a copy of twice that leaves
     * room for doubled per-cent signs before they become single ones. */
    char buf[512];
    snprintf(buf, sizeof buf, "%s", text_oder_leer(text));
    OliProzentEinfach(buf);
    OliTextAlign(x, y, vertical, horizontal, "%s", buf);
}

/* Inline drawing codes of OLI table rows: lines (0xCE "{" 0xCE "L" ... "}")
 * and boxes (0xCE "{" 0xCE "R" ... "}") placed by relative heights within
 * the text line. */
#include "olitablinie.h"

/* Heights are relative to the text line. */
static double klemmen(double h)
{
    return h < 0.0 ? 0.0 : (h > 1.0 ? 1.0 : h);
}

/* Fill numbers run from 0 to 64; a flag adds 3840. */
static int fuellung(int flag, int fill)
{
    if (fill < 0 || fill > 64)
        fill = 0;
    return flag ? fill + 3840 : fill;
}

int OliTabLinie(FILE *file, double a, double b, double h1, double h2)
{
    if (!file)
        return -1;
    return fprintf(file, " \xCE{\xCEL 0 %f %f %f %f } ", a, b, klemmen(h1), klemmen(h2));
}

int OliTabLinieH(FILE *file, double h)
{
    if (!file)
        return -1;
    h = klemmen(h);
    return fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f }", h, h);
}

int OliTab2LinieH(FILE *file, double h)
{
    if (!file)
        return -1;
    h = klemmen(h);
    int r = fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f } ", h - 0.1, h - 0.1);
    if (r < 0)
        return r;
    return fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f } ", h + 0.1, h + 0.1);
}

int OliTabBox(FILE *file, int flag, int fill, double a, double b, double h1, double h2)
{
    if (!file)
        return -1;
    double lo = klemmen(h1 < h2 ? h1 : h2), hi = klemmen(h1 < h2 ? h2 : h1);
    return fprintf(file, " \xCE{\xCER %d %f %f %f %f } ", fuellung(flag, fill), a, b, lo, hi);
}

int OliTabZBox(FILE *file, int flag, int fill)
{
    if (!file)
        return -1;
    return fprintf(file, " \xCE{\xCER %d -1 -1 -1 -1} ", fuellung(flag, fill));
}

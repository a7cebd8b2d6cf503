/* Labels of the design method and of the governing Johansen equation for the
   calculation document and the fastener dialog. */
#include "checks/vmlabel.h"

#include <stdio.h>
#include <string.h>

#include "annex/nad_pointer.h"

const char *Give_Stiftverfahren_String(int verfahren, int nad)
{
    static char puffer[192];
    const char *text;

    switch (verfahren) {
    case 0:
        text = nad ? "Vereinfachter Nachweis nach NAD 8.2.1" : "Vereinfachter Nachweis";
        break;
    case 1:
        text = nad ? "Genauer Nachweis nach DIN EN 1995, 8.2.2" : "Genauer Nachweis";
        break;
    case 2:
        text = "Bemessungswerte-Verfahren";
        break;
    default:
        return "";
    }
    snprintf(puffer, sizeof puffer, "%s", text);
    return puffer;
}

/* Letters of EN 1995-1-1 8.2 by equation number of the G.2 rules:
   1 .. 6 timber single shear (8.6 a .. f), 7 .. 10 double shear (8.7 g, h, j,
   k); with steel plates 11, 12 thin single shear (8.9 a, b), 13 .. 15 thick
   single shear (8.10 e, c, d), 16 .. 18 inner plate (8.11 f, g, h), 19, 20
   thin outer plates (8.12 j, k), 21, 22 thick outer plates (8.13 l, m).
   Between thin and thick plates the value is interpolated, so the label names
   both equations: 23, 24 double shear, 25 .. 29 single shear, paired by
   failure mode (embedment only, one hinge, two hinges). */
static const char *const BUCHSTABE[30] = {
    0,     "a",   "b",   "c",   "d",   "e",   "f",   "g",   "h",   "j",
    "k",   "a",   "b",   "e",   "c",   "d",   "f",   "g",   "h",   "j",
    "k",   "l",   "m",   "j/l", "k/m", "a/e", "b/d", "a/e", "b/c", "b/d",
};

const char *Give_Fall_Johannsen_str(int fall)
{
    static char puffer[64];

    if (fall == 30)
        snprintf(puffer, sizeof puffer, "%s", "Alu-Lochleibungsspannung");
    else if (NAD_EC5_PARAMS && fall >= 1 && fall <= 29)
        snprintf(puffer, sizeof puffer, "Gl.(%s)", BUCHSTABE[fall]);
    else
        /* DIN 1052 numbers its equations; a case that EN 1995-1-1 has no
           letter for keeps its number rather than a stray character */
        snprintf(puffer, sizeof puffer, "Gl.(%d)", fall);
    return puffer;
}

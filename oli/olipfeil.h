/* Arrows for force symbols in drawings of the calculation document: an arrow
 * by its tip and direction, with a text at its tail, between two points, and
 * a moment arrow. Styles: 0 open, 1 outlined head, 2 filled head. */
#ifndef OLIPFEIL_H
#define OLIPFEIL_H

#ifdef __cplusplus
extern "C" {
#endif

void OliPfeil(double x, double y, double alpha, double L, double h, double b, int style);
void OliPfeilTxt(double x, double y, double alpha, double L, double h, double b, int style, double texthoehe,
                 const char *text);
void OliPfeil2(double x1, double y1, double x2, double y2, double h, double b, int style);
void OliMomentTxt(double x, double y, double r, double a1, double a2, double h, double b, int style,
                  double texthoehe, const char *text);

/* The six points of an arrow of shaft length L, head length h and head width
 * b: tip, two head corners, tail, middle of the head's base, text point;
 * turned by alpha and moved to the tip (x, y). */
void OliPfeilForm(double x, double y, double alpha, double L, double h, double b, double *px, double *py);

#ifdef __cplusplus
}
#endif

#endif

/* Axis-parallel rectangles of drawings in the calculation document: outlined,
 * filled, with an opening, boxed texts, and the chart of all fill patterns. */
#ifndef OLIRECHTECK_H
#define OLIRECHTECK_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

void OliRechteck(double x1, double y1, double x2, double y2);
void OliRechteckSP(double x, double y, double w, double h);
void OliRechteckFill(double x1, double y1, double x2, double y2);
void OliRechteckFillSP(double x, double y, double w, double h);
void OliRechteckFehlFill(double x1, double y1, double x2, double y2, double ox1, double oy1, double ox2,
                         double oy2);
void OliTextRechteck(double x, double y, double h, const char *s);
void OliTextRechteckNr(double x, double y, double h, int nr);
void OliRechteckText(double x, double y, double h, double m, const char *s);
void OliKonturauswahl(FILE *f);
int OliKonturauswahlView(void);

#ifdef __cplusplus
}
#endif

#endif

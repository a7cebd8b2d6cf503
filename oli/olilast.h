/* Load symbols in drawings of the calculation document: vertical and
 * horizontal point loads, a uniform line load and a trapezoidal load along a
 * member, in the drawing's world coordinates. */
#ifndef OLILAST_H
#define OLILAST_H

#ifdef __cplusplus
extern "C" {
#endif

void OliVertikallast(double x, double y, double L, const char *text);
void OliHorizontallast(double x, double y, double L, const char *text);
void Oli_LinienlastV(double x1, double y1, double x2, double y2, double q, double texthoehe,
                     const char *label);
/* In a drawing whose y axis runs downwards both lengths are turned over, so
 * that the arrows stand above the member on paper and meet the upper line. */
void Oli_LastTrapezG(double x1, double y1, double x2, double y2, double q1, double q2, double texthoehe,
                     const char *label);

#ifdef __cplusplus
}
#endif

#endif

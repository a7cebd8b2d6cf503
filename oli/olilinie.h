/* Lines, polylines, filled polygons (also with holes) and bars of drawings in
 * the calculation document, each also written into an open plan file. */
#ifndef OLILINIE_H
#define OLILINIE_H

#ifdef __cplusplus
extern "C" {
#endif

void OliLine(double x1, double y1, double x2, double y2);
int OliPoly(int n, const double *x, const double *y);
int OliPolyFill(int n, const double *x, const double *y);
void OliLineFill(double x1, double y1, double x2, double y2, double w, int outline);
void OliPolyFehlFill(int n, const double *x, const double *y, int nh, const int *hn, const double *hx,
                     const double *hy, int nc, const double *cx, const double *cy, const double *ca);

/* Writes the points of a filled area as one opcode 18 line: the count, the
 * points scaled to paper, then the given line end. The points come turned. */
void OliFlaecheZeile(int n, const double *x, const double *y, const char *ende);
/* The 32 points of a filled circle about a turned centre, as an opcode 18 line. */
void OliKreisZeile(double cx, double cy, double r);

#ifdef __cplusplus
}
#endif

#endif

/* Plane geometry of circles (centre x, centre y, radius): intersection points
 * with a line, a segment, a half-line and the edges of a polygon, the overlap
 * area of two circles and the position of a point against a circle.
 * On-segment decisions round to 5 decimals, ends included. */
#ifndef IGEO2DKREIS_H
#define IGEO2DKREIS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The line lx/ly: 0, 1 (tangent: the point in both entries) or 2 points,
 * the first nearer the line's first point. Without points the out arrays
 * stay as they were. */
int SchnittpunktKreisGerade(double xc, double yc, double r, const double *lx, const double *ly,
                            double *ox, double *oy);
/* The segment sx/sy: how many of the line's two points lie on it (a tangent
 * point is not reported); the out arrays are cleared first. */
int SchnittpunktKreisStrecke(double xc, double yc, double r, const double *sx, const double *sy,
                             double *ox, double *oy);
/* The same; with endpoints 0 a point on either end of the segment is left
 * out. */
int SchnittpunktKreisStreckeX(double xc, double yc, double r, const double *sx,
                              const double *sy, int endpoints, double *ox, double *oy);
/* The half-line from hx[0], hy[0] through hx[1], hy[1]: 0 to 2 points. */
int SchnittpunktKreisHalbgerade(double xc, double yc, double r, const double *hx,
                                const double *hy, double *ox, double *oy);
/* The edges of a polygon (closing edge with closed set; none for n < 2):
 * the number of points, held in counted arrays that replace *px and *py
 * (null and 0 when none). A point where two edges meet may come twice. */
int SchnittpunktPolygonKreis(int n, const double *x, const double *y, int closed, double xc,
                             double yc, double r, double **px, double **py);
/* The same into the caller's arrays of 10; at most 10 points. */
int SchnittpunktPolygonKreis10(int n, const double *x, const double *y, int closed, double xc,
                               double yc, double r, double *ox, double *oy);
/* Two circles at centre distance d: 1 when they overlap or touch, with the
 * overlap area, its width along the centre line and its chord; else 0 (all
 * three 0). A negative radius or distance is no circle pair: 0. */
int SchnittflaecheKreisKreis2(double r1, double r2, double d, double *area, double *width,
                              double *chord);
/* The overlap area alone (0 when none). */
double SchnittflaecheKreisKreis(double r1, double r2, double d);
/* 2 on the circle (5 decimals), 1 inside, 0 outside. */
int PunktInKreis(double xc, double yc, double r, double px, double py);

#ifdef __cplusplus
}
#endif

#endif

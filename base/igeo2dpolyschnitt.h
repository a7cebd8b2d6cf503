/* Plane geometry: the intersection points of a polygon's edges with a line,
 * a segment or another polygon's edges. A polygon is n points with a closed
 * flag: edges i -> i+1, and n-1 -> 0 when closed. The growing forms replace
 * the caller's *px and *py by counted arrays trimmed to the points found
 * (null when none; the caller frees them); the forms ending in 10 fill the
 * caller's arrays of 10. */
#ifndef IGEO2DPOLYSCHNITT_H
#define IGEO2DPOLYSCHNITT_H

#ifdef __cplusplus
extern "C" {
#endif

/* The line lx/ly: at most one point per edge (8 decimals); a point equal to
 * the one before it (6 decimals) is taken once. */
int SchnittpunktPolygonGerade(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double **px, double **py);
int SchnittpunktPolygonGerade10(int n, const double *x, const double *y, int closed,
                                const double *lx, const double *ly, double *ox, double *oy);
/* The segment 1-2: points on an edge and on the segment (5 decimals); a
 * closed polygon's last point equal to its first is dropped. */
int SchnittpunktPolygonStrecke(int n, const double *x, const double *y, int closed, double x1,
                               double y1, double x2, double y2, double **px, double **py);
int SchnittpunktPolygonStrecke10(int n, const double *x, const double *y, int closed,
                                 double x1, double y1, double x2, double y2, double *ox,
                                 double *oy);
/* Every edge of polygon a against polygon b, in the order of a's edges. */
int SchnittpunktPolygonPolygon(int na, const double *xa, const double *ya, int closedA, int nb,
                               const double *xb, const double *yb, int closedB, double **px,
                               double **py);

#ifdef __cplusplus
}
#endif

#endif

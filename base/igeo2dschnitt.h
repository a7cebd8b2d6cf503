/* Plane geometry: intersection points of two lines, two segments, a half-line
 * and a segment, a line and a segment, and the common extent of two parallel
 * segments, all in the slope form (vertical below 1e-5 in x, parallel when
 * the slopes differ by less than 1e-5). */
#ifndef IGEO2DSCHNITT_H
#define IGEO2DSCHNITT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Lines 1-2 and 3-4: 0 with the intersection point; 1 when they are
 * parallel (the point is then (0, 0)). */
int SchnittpunktGeradeGerade(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y);
/* Segments 1-2 and 3-4: the intersection point of their lines is written;
 * 1 when it lies on both segments (5 decimals), else 0; parallel: 0 and
 * (0, 0). */
int SchnittpunktStreckeStrecke(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y);
/* The half-line from point 1 through point 2 and the segment 3-4: as
 * SchnittpunktStreckeStrecke with the half-line cut to a segment longer than
 * every coordinate. */
int SchnittpunktHalbgeradeStrecke(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double *x, double *y);
/* The line lx/ly (2 points) and the segment sx/sy: 1 when the intersection
 * lies on the segment (8 decimals), 0 when not; parallel: 2 when the segment
 * lies on the line, else 0, and the point (0, 0). */
int SchnittpunktGeradeStrecke(double *x, double *y, const double *lx, const double *ly,
                              const double *sx, const double *sy);
/* Segments 1-2 and 3-4 taken as the diagonals of their bounding boxes: 1
 * when they are parallel and their extents overlap, with the common extent
 * from (xFrom, yFrom) to (xTo, yTo); else 0. */
int LineInto(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4, double *xFrom, double *yFrom, double *xTo, double *yTo);

#ifdef __cplusplus
}
#endif

#endif

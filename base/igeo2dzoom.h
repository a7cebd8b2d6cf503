/* Plane geometry: polygons built (a circle of equal area, a rectangle), the
 * extent of a polygon, enlargement about the centroid by a factor, by fixed
 * amounts in x and y or along the corner bisectors, and the parallel offset
 * of an open or closed line chain. Arrays are changed in place. */
#ifndef IGEO2DZOOM_H
#define IGEO2DZOOM_H

#ifdef __cplusplus
extern "C" {
#endif

/* The n corners of the regular polygon with the circle's area, the first on
 * the positive x axis, counter-clockwise: 0; -1 for fewer than 3 corners
 * (nothing written). */
int GetPolygonKreis(double r, double xc, double yc, int n, double *x, double *y);
/* Corners lower left, lower right, upper right, upper left (arrays of 4). */
void GetPolygonRechteck(double width, double height, double xc, double yc, double *x, double *y);
/* Smallest and largest x and y (1e100 and -1e100 for no points): 0. */
int GetPolygonMinMax(int n, const double *x, const double *y, double *xmin, double *ymin,
                     double *xmax, double *ymax);
/* Every point scaled by factor about the centroid: 0. A polygon without area
 * has no centroid: -1 and the points stay. */
int PolygonZoom(int n, double *x, double *y, double factor);
/* Every point moved away from the centroid by dx in x and dy in y; a point
 * on the centroid's vertical (horizontal) keeps its x (y). 0, or -1 as
 * PolygonZoom. */
int PolygonZoomDXDY(int n, double *x, double *y, double dx, double dy);
/* Every corner moved by dl along its bisector, away from the polygon. 0, or
 * -1 as PolygonZoom. */
int PolygonZoomDL(int n, double *x, double *y, double dl);
/* The chain of |n| points (closed when n < 0) offset by d to the left of
 * its direction; chains of fewer than 2 or more than 99 points stay as they
 * are. */
void ParallelverschiebungGeradenzug(double *x, double *y, int n, double d);

#ifdef __cplusplus
}
#endif

#endif

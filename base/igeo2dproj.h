/* Plane geometry: points at a distance along a line, sideways shift of a
 * segment, projections onto a line or direction, distance of a point from a
 * line. Every routine works in the frame of the directed line 1->2, whose
 * direction is that of WinkelSteigungGerade (vertical below 1e-5 in x). */
#ifndef IGEO2DPROJ_H
#define IGEO2DPROJ_H

#ifdef __cplusplus
extern "C" {
#endif

/* The point at distance d along 1->2, measured from point 1 (fromEnd 0) or
 * from point 2; it lies on the line through point 1. */
void PunktAufGerade(double x1, double y1, double x2, double y2, double d, int fromEnd,
                    double *x, double *y);
/* The point at d from point 1 for d > 0, else at d from point 2 (backwards);
 * returns 1 when the segment is shorter than |d|, else 0. */
int PunktAufStrecke(double x1, double y1, double x2, double y2, double d, double *x, double *y);
/* 1 when (px, py) lies on the line through 1 and 2 to the given number of
 * decimals (not tested: whether it lies between the end points). */
int PunktLiegtAufStrecke(double x1, double y1, double x2, double y2, double px, double py,
                         int decimals);
/* Moves both end points by d perpendicular to the segment, to its left. */
void ParallelverschiebungStrecke(double *x1, double *y1, double *x2, double *y2, double d);
/* Length of the projection of the points onto the direction alpha;
 * 2e100 for no points. */
double ProjektionPolygonGerade(int n, const double *x, const double *y, double alpha);
/* Replaces every point by its orthogonal projection onto the line 1-2. */
void ProjektionPolygonGeradeKoord(int n, double *x, double *y, double x1, double y1, double x2,
                                  double y2);
/* Distance (not negative) of (px, py) from the line through 1 and 2. */
double AbstandPunktGerade(double px, double py, double x1, double y1, double x2, double y2);

#ifdef __cplusplus
}
#endif

#endif

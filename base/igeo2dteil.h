/* Plane geometry: the part of a polygon left of a directed line, removal of
 * corners that turn right and of zero-length edges, and the count of
 * crossings between a polygon's own edges. Polygons are closed unless a
 * closed flag says otherwise. */
#ifndef IGEO2DTEIL_H
#define IGEO2DTEIL_H

#ifdef __cplusplus
extern "C" {
#endif

/* The corners left of the line lx/ly (from its first to its second point)
 * and the crossing points of the edges, in order: count into *count, points
 * in counted arrays that replace *px and *py (room for 2n points). 1 when
 * the line crosses an edge, else 0. */
int TeilPolygon(int n, const double *x, const double *y, const double *lx, const double *ly,
                int *count, double **px, double **py);
/* Drops, in one pass, the corners that turn right (of a counter-clockwise
 * polygon); the new count. */
int MakePolygonKonvex(int n, double *x, double *y);
/* Drops the points equal to their successor (5 decimals); the new count.
 * When no point would remain the arrays stay as they were. */
int PolygonNulllinenRed(int n, double *x, double *y);
/* The number of crossings between the edges (closing edge with closed set);
 * edges meeting at their common end point do not count. */
int PolygonUeberschneidungCheck(int n, const double *x, const double *y, int closed);

#ifdef __cplusplus
}
#endif

#endif

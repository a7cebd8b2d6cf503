/* Plane geometry: whether a point lies in a closed polygon, the length of one
 * polygon's boundary inside another, and the overlap area of two polygons
 * estimated on a raster. Inside and on the boundary count alike as inside
 * for the measures. */
#ifndef IGEO2DINPOLY_H
#define IGEO2DINPOLY_H

#ifdef __cplusplus
extern "C" {
#endif

/* 0 outside, 1 inside, 2 on the boundary (within 1e-5 of an edge); 0 for
 * no points. */
int PunktInPolygon(int n, const double *x, const double *y, double px, double py);
/* The length of polygon 1's boundary that lies inside polygon 2. */
double LaengePolygon1inPolygon2(int n1, const double *x1, const double *y1, int n2,
                                const double *x2, const double *y2);
/* The overlap area on a raster of the common bounding box (100 cells along
 * its shorter side, at most 200 along the longer), with the width and the
 * height of the hit cells' centres (-2e100 when none): 1 when the area is
 * greater than 0. A box without area gives 0. */
int SchnittflaechePolygonPolygon2(int n1, const double *x1, const double *y1, int n2,
                                  const double *x2, const double *y2, double *area,
                                  double *width, double *height);
/* The overlap area alone (0 when none). */
double SchnittflaechePolygonPolygon(int n1, const double *x1, const double *y1, int n2,
                                    const double *x2, const double *y2);

#ifdef __cplusplus
}
#endif

#endif

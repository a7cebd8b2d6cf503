/* Plane geometry, shared by the intersection routines: the slope form of a
 * line (vertical below 1e-5 in x, marker slope 1e100), the intersection of
 * two lines in that form, the decimal-rounded range test (ends inside), and
 * the counted result arrays that the polygon routines grow and trim. */
#ifndef IGEO2DGERADE_H
#define IGEO2DGERADE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Marker slope of a vertical line. */
#define IGEO_SENKRECHT 1e100

/* A line in slope form: y = m·x + b, or x = x0 when vertical. */
typedef struct IGEO_GERADE {
    double m, b, x0;
    int senkrecht;
} IGEO_GERADE;

/* The line through p and q. */
IGEO_GERADE iGeoGerade(double px, double py, double qx, double qy);
/* 1 when parallel (slopes closer than 1e-5, both vertical, or a point that
 * is no finite number): no point is written. Else 0 and the intersection. */
int iGeoSchnitt(const IGEO_GERADE *g1, const IGEO_GERADE *g2, double *x, double *y);
/* 1 when v lies between a and b (either order, ends included), the
 * differences rounded to k decimals. */
int iGeoImBereich(double v, double a, double b, int k);
/* 1 when (x, y) lies within the x range and the y range of the segment. */
int iGeoAufStrecke(double x, double y, double x1, double y1, double x2, double y2, int k);
/* 1 when both coordinate differences round to 0 at k decimals. */
int iGeoGleich(double x1, double y1, double x2, double y2, int k);
/* Resizes a counted double array to n values; n <= 0 releases it and stores
 * null. */
void iGeoFeld(double **p, int n);

#ifdef __cplusplus
}
#endif

#endif

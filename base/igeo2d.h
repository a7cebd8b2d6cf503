/* Plane geometry, first part: world/paper transformations, orientation of
 * polygons, direction angles of lines and angle helpers. Points come as two
 * parallel arrays (x, y) and a count; angles are radians unless a name ends
 * in "Grad"; a line whose x difference is below 1e-5 counts as vertical. */
#ifndef IGEO2D_H
#define IGEO2D_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shift by (-x0, -y0), turn by -alpha, scale by s, in place. */
void TransformXYL(double *x, double *y, int n, double x0, double y0, double alpha, double s);
/* The inverse of TransformXYL; a scale of 0 leaves the points as they are. */
void TransformXYR(double *x, double *y, int n, double x0, double y0, double alpha, double s);
/* TransformXYL in place, then ix/iy receive the results rounded half away
 * from zero. */
void TransformXYi(double *x, double *y, int n, double x0, double y0, double alpha, double s,
                  int *ix, int *iy);
/* Mirrors y at height h into the output arrays (which may be the input
 * arrays) and makes the result counter-clockwise. */
void PolygonYTransformation(int n, const double *xin, const double *yin, double h,
                            double *xout, double *yout);
/* Reverse the point order when needed so the signed area is positive
 * (counter-clockwise) or negative (clockwise); zero area stays as it is. */
void MakePositivPolygon(int n, double *x, double *y);
void MakeNegativPolygon(int n, double *x, double *y);

/* Direction of 1->2 in (-pi/2, 3pi/2]; vertical lines give pi/2 upwards,
 * else 3pi/2 (also for two equal points). */
double WinkelSteigungGerade(double x1, double y1, double x2, double y2);
/* The same direction in [0, 2pi). */
double WinkelSteigungGerade360(double x1, double y1, double x2, double y2);
/* Angle in [0, pi] between the directions 1->2 and 3->4; 0 when either has
 * length 0. */
double WinkelGeradeGerade(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4);
/* Bisecting direction of the smaller angle between a and b, in degrees and
 * in radians. */
double WinkelHalbierendGrad(double a, double b);
double WinkelHalbierend(double a, double b);
/* The angle raised by whole turns until it is not negative. */
double WinkelPositiv(double a);
/* a mirrored at m: 2m - a. */
double Spieg1D(double a, double m);

#ifdef __cplusplus
}
#endif

#endif

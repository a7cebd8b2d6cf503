/* Drawing into the current view area from world coordinates: a module-wide
 * transformation (shift, scale, turn) to the area's pixels, lines in the
 * foreground colour (switchable), rectangles, circles, arcs, polygons,
 * fills in the background colour and a dimension line. */
#ifndef VADRAW_H
#define VADRAW_H

#ifdef __cplusplus
extern "C" {
#endif

/* The transformation and the line switch (state of the view-area tools). */
extern double VADX;
extern double VADY;
extern double VAALPHA;
extern double VAM;
extern int DLINE;
/* Vertices of the last polygon fill, in pixels. */
extern int NKI;
extern int *XI;
extern int *YI;

void VA_TransformParamSet(double dx, double dy, double alpha, double scale);
double VA_Mastab(void);
void VA_Transform(double *x, double *y);
void VA_TransformR(double *x, double *y);
double VA_DotLenGet(double x1, double y1, double x2, double y2);
void VA_LinieDSet(int flag);
void VA_Linie(double x1, double y1, double x2, double y2);
void VA_Rechteck(double x1, double y1, double x2, double y2);
void VA_RechteckFill(double x1, double y1, double x2, double y2);
void VA_Kreis(double xm, double ym, double r);
void VA_KreisAbschnitt(double xm, double ym, double r, double a1, double a2);
void VA_KreisFill(double xm, double ym, double r);
void VA_Poly(int n, const double *x, const double *y);
void VA_PolyFill(int n, const double *x, const double *y);
void VA_Masslinie(int mode, double x1, double y1, double x2, double y2, double h);
/* Draw callback of a polygon fill: fills the member's own polygon (data),
 * or the last one stored for data null, shifted by the first corner. */
void _drawfunc_pxFill(int x1, int y1, int x2, int y2, void *data);

#ifdef __cplusplus
}
#endif

#endif

/* Distributions of a value over a height (stresses or forces over a
 * cross-section) drawn into a box of a graphic block of the calculation
 * document. */
#ifndef OLIQUERSCHNITT_H
#define OLIQUERSCHNITT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Pairs of height y and value z, n from 2 to 100. Nearly constant values set
 * z[0] and z[n - 1] of the caller's array to 0. 1 when drawn, else 0. */
int plot_yz_Diagramm(double a, double b, double c, double d, const double *y, double *z, int n,
                     const char *label, const char *title, double h);
/* Values z at n equidistant heights from b to d; y0 and y1 give the range. */
int plot_z_Diagramm(double a, double b, double c, double d, double y0, double y1, const double *z, int n,
                    const char *label, const char *title, double h);

#ifdef __cplusplus
}
#endif

#endif

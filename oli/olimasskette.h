/* Dimension lines and dimension chains of drawings in the calculation
 * document: one dimensioned segment with its measured length, and chains of
 * loose points sorted along an axis. */
#ifndef OLIMASSKETTE_H
#define OLIMASSKETTE_H

#include "base/ptrarray.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A point of a chain; made by Add_Point_to_Sorted_Masskette, freed by the plot
 * (a chain of an unknown kind leaves its points to the caller). */
typedef struct {
    double x, y;
} MASSKETTE_PUNKT;

extern int MASSKETTE_MODE;

void OliMassketteMode(int m);
double OliMassketteCharExp(double x1, double y1, double x2, double y2, double s, const char *txt,
                           const char *exp, double minlen, int pos);
double OliMasskette(double x1, double y1, double x2, double y2, double s);
double OliMasskette_cm(double x1, double y1, double x2, double y2, double s, double u, int mode);
double OliMasskette_mm(double x1, double y1, double x2, double y2, double s, int mode);
double OliMasskette_delta_mm(double x1, double y1, double x2, double y2, double delta, double s, int mode);
void OliMasskettePolygon(int n, const double *x, const double *y, double gx1, double gy1, double gx2,
                         double gy2, double s);
int Add_Point_to_Sorted_Masskette(PtrArray *a, double x, double y);
double Plot_Sorted_Masskette(PtrArray *a, const char *unit, int type, double pos, double s, double u,
                             int mode);
double Plot_Sorted_Masskette_diag(PtrArray *a, const char *unit, double xl, double yl, double angle,
                                  double s, double u, int mode);
int fct_sort_Masskette_H(const void *a, const void *b);
int fct_sort_Masskette_H_Spiegel(const void *a, const void *b);
int fct_sort_Masskette_V(const void *a, const void *b);
int fct_sort_Masskette_V_Spiegel(const void *a, const void *b);

#ifdef __cplusplus
}
#endif

#endif

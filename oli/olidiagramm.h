/* x-y diagrams in the calculation document: a diagram block with axes,
 * ticks, labels and grid for the caller's curves, and a small complete block
 * of one polyline with its two axes. */
#ifndef OLIDIAGRAMM_H
#define OLIDIAGRAMM_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    double breite, hoehe;                                   /* paper size, cm */
    double rand_oben, rand_rechts, rand_unten, rand_links;  /* margins, cm */
    double xmin, xmax, ymin, ymax;                          /* value ranges */
    int xmodus;    /* 1 normal x axis, else reversed; 3 also turns the label's alignment */
    int ymodus;    /* 0 normal y axis, else reversed; 2 also turns the label's alignment */
    double dx, dy; /* tick steps; <= 0: no ticks */
    int raster;    /* non-zero: dashed grid lines at every tick */
    char xtext[100];
    char ytext[100];
} OLIDIAGRAMM;

/* 1 while the last diagram start produced a diagram. */
extern int DIAGRAMM_GUELTIG;
/* Set by the one-polyline diagram: the smaller of its two scales and the
 * shortest length worth a dimension there. */
extern double MMIN;
extern double OLI_MIN_MASSLAENGE;

OLIDIAGRAMM *InitOLIDIAGRAMM(OLIDIAGRAMM *d);
/* 1 when the diagram has no extent (nothing written), else 0. */
int OliDiagrammStart(FILE *f, const OLIDIAGRAMM *d);
void OliDiagrammEnde(void);
void OliDiagramm(FILE *f, int n, const double *x, const double *y, int xmodus, int ymodus, double breite,
                 double hoehe);

#ifdef __cplusplus
}
#endif

#endif

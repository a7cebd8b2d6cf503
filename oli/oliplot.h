/* Graphic blocks of the calculation document: the block head, the drawing
 * state every drawing primitive reads, and the world-to-paper transformation. */
#ifndef OLIPLOT_H
#define OLIPLOT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Optional header of a block: six texts in two groups of three; a text is
 * present when its first character is not zero. */
typedef struct {
    char text[6][80];
} OLIPLOTKOPF;

extern FILE *OFP;
extern double MX, MY, MMAX;
extern double OLIALPHA, OLIALPHATEXT, OLIALPHATEXTVZ;
extern int XRICHTUNG, YRICHTUNG, MASSKETTE_TXT_SPIEGELN;
extern double Y0WIN;
extern int UP;
extern int IOLIFARBE, FILLING_ON;
extern double OLI_WK_X_MIN, OLI_WK_Y_MIN, OLI_WK_X_MAX, OLI_WK_Y_MAX;
extern double ALPHA_OLD, ALPHATXT_OLD;
extern FILE *OFPtmp;
extern double IOLIPLOT_MASSTAEBE[18];

void StartMasOliPlotMXY(FILE *file, double x1, double y1, double x2, double y2, double mx, double my,
                        double alpha, OLIPLOTKOPF *head);
void StartMasOliPlot(FILE *file, double x1, double y1, double x2, double y2, double m, double alpha,
                     OLIPLOTKOPF *head);
int OliMasstabWaehlen(double a, double b, double c, double d);
void MasOliTransformation(double x, double y, double *px, double *py);
void OliCM2WK(double cm, double *wx, double *wy);
void OliPushState(void);
void OliPopState(void);
void OliSetNewFP(FILE *f);
void OliSetOldFP(void);
void OliSetTextRichtung(double a);
double OliGetTextRichtung(void);
void OliWkMinMaxReset(void);
void OliWkMinMax(double *xmin, double *ymin, double *xmax, double *ymax);

/* Helpers of the drawing primitives. */
/* turns a world point by the drawing's rotation (OLIALPHA) */
void OliDrehePunkt(double *x, double *y);
/* widens the drawn extent by the box of two world points */
void OliWkErweitern(double x1, double y1, double x2, double y2);
/* 1 while the scales give finite world sizes of paper lengths; symbols that
 * turn paper sizes into world lengths draw nothing otherwise */
int OliMasstabGueltig(void);
/* the direction signs of symbols: +1, or -1 where the window's axis runs backwards */
double OliRichtungX(void);
double OliRichtungY(void);

#ifdef __cplusplus
}
#endif

#endif

/* Plan file beside a drawing: the same shapes in world units for the plan tool,
 * with its tables, its pen, pattern, line type, font and layer settings. */
#ifndef OLIPLAN_H
#define OLIPLAN_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

extern FILE *PFP;       /* open plan file, null when none */
extern double PM;       /* paper centimetres per world unit of the header */
extern int NCOL;        /* highest colour number of the palette */
extern int PEN, MUSTER, LINETYPE, FONT;
extern int ip, il;      /* next point id and next line id */
extern int SIC_PEN, SIC_MUSTER, SIC_LINETYPE, SIC_FONT;

/* the two header writers of the starts with a title text */
typedef void (*OLIPLAN_KOPF)(FILE *f, const char *title, double ox, double oy, double w, double h);

void StartMasOliPlanGrey(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                         const char *fmt, ...);
void StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                     const char *fmt, ...);
/* The start with a header writer of the caller's, which gets f, the title
 * value as given and the header values ox, oy, w, h. */
void _StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha, int title,
                      void (*head)(FILE *, int, double, double, double, double));
/* Ends the entity section and closes the plan file: 0, or 1 when a byte
 * of it could not be written. */
int EndMasOliPlan(void);

void SetzePenPlan(int p);
void SetzeMusterPlan(int m);
int SetzeLinetypePlan(int t);
void SetzeFontPlan(int f);
int SetzeFoliePlan(int l);

void Start_Spf_File(FILE *f, const char *title, double ox, double oy, double w, double h);
void Start_Spf_File_Grey(FILE *f, const char *title, double ox, double oy, double w, double h);

/* Entity writers shared by the drawing primitives. Points come turned by the
 * drawing's rotation but unscaled; the writers mirror y for windows whose y
 * runs downward. Nothing is written while no plan file is open. */
enum {
    OLIPLAN_KANTE_FUELL = 0, /* edge of a plain filled polygon: "0 1 0.0" */
    OLIPLAN_KANTE = 1,       /* edge of rectangles and polygons with holes: "0 0 0.0" */
    OLIPLAN_KANTE_4 = 2      /* closing edge of a rectangle, four decimals */
};
double OliPlanY(double y);
void OliPlanLinie(double x1, double y1, double x2, double y2);
/* one ring of an area: n edges, the last one back to the ring's first point */
void OliPlanRing(int art, int n, const double *x, const double *y);
/* one edge of an area ring with the given end point id */
void OliPlanKante(int art, double x, double y, int next);
/* a circle as two arc edges; (x, ytop) and (x, ybottom) are plan coordinates */
void OliPlanKreisKanten(double x, double ytop, double ybottom, double r);
/* winkelart 0 writes the angle with six decimals, 1 writes "0.", 2 writes "90." */
void OliPlanText(const char *s, int anchor, double x, double y, int winkelart, double angle);
void OliPlanGruppe(int open);

#ifdef __cplusplus
}
#endif

#endif

/* Value curves along a line of drawings in the calculation document (the
 * course of an internal force along a member): the record of one curve and
 * its drawing. */
#ifndef OLIGRENZLINIE_H
#define OLIGRENZLINIE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    char text[12];       /* name, copied with the record, not drawn */
    int muster;          /* fill pattern of the curve's area; < 0 keeps the current one */
    double x1, y1, x2, y2; /* base line, world coordinates */
    int parallel;        /* non-zero: a dashed line beside the base line */
    int option;          /* copied with the record, not read by the drawing */
    int anzahl;          /* number of ordinates */
    double *stationen;   /* distances from (x1, y1) along the base line */
    double *werte;       /* values at the stations */
    double faktor;       /* world length per unit of value */
    double textabstand;  /* distance of a value label from the curve, paper cm */
    int nachkomma;       /* decimals of the value labels */
    int seite;           /* non-zero: positive values right of the base line */
} OLI_GRENZLINIE;

/* Defaults, and for n > 0 both arrays with n zeros (counted blocks). */
void InitAlloc_OLI_GRENZLINIE(OLI_GRENZLINIE *g, int n);
void Copy_OLI_GRENZLINIE(OLI_GRENZLINIE *dest, const OLI_GRENZLINIE *src);
void Destroy_OLI_GRENZLINIE(OLI_GRENZLINIE *g);
void OliGrenzline(const OLI_GRENZLINIE *g);

#ifdef __cplusplus
}
#endif

#endif

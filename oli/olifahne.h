/* Labels of drawings in the calculation document: text flags, weld labels
 * with the fillet weld sign, and bold upright texts. */
#ifndef OLIFAHNE_H
#define OLIFAHNE_H

#ifdef __cplusplus
extern "C" {
#endif

/* A leader from (x1, y1) to a horizontal line from (x2, y2) that carries the
 * formatted text; h is the text height in paper cm. */
void OliTextFahne(double x1, double y1, double x2, double y2, double h, const char *fmt, ...);
/* The same as a weld label; symbol 0 adds the fillet weld triangle. */
void OliSchweissnahtBeschriftung(double x1, double y1, double x2, double y2, int symbol, double h,
                                 const char *fmt, ...);
void OliRBoldText(double x, double y, const char *text);

#ifdef __cplusplus
}
#endif

#endif

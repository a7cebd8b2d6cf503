/* Round shapes of drawings in the calculation document: arcs as chords,
 * filled circles, rings and sectors, ovals, and numbers in circles. Sizes are
 * diameters in world units. */
#ifndef OLIKREIS_H
#define OLIKREIS_H

#ifdef __cplusplus
extern "C" {
#endif

void OliKreisAusschnitt(double x, double y, double d, double start, double sweep);
void OliKreisAusschnittMX(double x, double y, double d, double start, double sweep);
void OliKreisAusschnittFill(double x, double y, double d, double start, double sweep);
void OliKreisFill(double x, double y, double d);
void OliKreisFillMX(double x, double y, double d);
void OliKreisringFill(double x, double y, double d1, double d2);
void OliOvalSP(double x, double y, double w, double h);
void OliOvalFillSP(double x, double y, double w, double h);
void OliKreisText(double x, double y, double h, double m, const char *s);
void OliKreisNr(double x, double y, double h, double m, int nr);

#ifdef __cplusplus
}
#endif

#endif

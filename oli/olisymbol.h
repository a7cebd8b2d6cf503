/* Structural symbols of drawings in the calculation document: coordinate
 * cross, axis arrow, level marks and supports. */
#ifndef OLISYMBOL_H
#define OLISYMBOL_H

#ifdef __cplusplus
extern "C" {
#endif

void OliXYKos(double x, double y, const char *xlabel, const char *ylabel, double L, double angle);
int Oli_Achse(double x, double y, double L, double angle, const char *label);
int OliKoteFillsize(double x, double y, double len, const char *value, const char *text, int pattern,
                    double s);
void OliKote_(double x, double y, const char *value, int filled, double s);
void OliGWKotesize(double x, double y, const char *value, double s);
void OliLagerX(double x, double y, double angle, int pattern, int hinge, int base, double s);
void OliFestLager(double x, double y, double angle, double s);

#ifdef __cplusplus
}
#endif

#endif

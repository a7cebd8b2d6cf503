// Small guards of the check families: quotients whose divisor the input can
// make zero, utilisations that must stay finite, k_mod of a user-defined
// sheathing material, and numbers as texts without a minus before a zero.
#ifndef MODEL_NW_HILFEN_H
#define MODEL_NW_HILFEN_H

#include <QString>

#include "materials/matfrei.h"

// z / n. A divisor 0 (or a quotient that is no finite number) sets bit `bit`
// of *fehler and gives 0, unless z is 0 too: nothing divided by nothing is 0.
double nw_quotient(double z, double n, int *fehler, int bit);
// A utilisation as counted in the summaries: one that is no finite number
// counts as far beyond 1, never as satisfied.
double nw_ausnutzung(double u);
// The verdict lines of the document and the results page let a utilisation
// this much above 1 pass; whatever marks a value as failing uses the same.
const double NW_URTEIL_GRENZE = 1.001;
// k_mod of the record for service class 1..3 and load-duration class 0..7:
// 5 is the mean of short and very short, the accidental and seismic classes
// take the very short value; 0 outside these classes.
double nw_kmod_matfrei(const MATFREI_DATA *m, int nkl, int kled);

// A value as a text of `stellen` decimals shows it: one that rounds to zero
// is 0, so that a coordinate on an edge, computed as -1e-17 or given as
// -0.0004, reads 0.000 and never -0.000.
double nw_ohne_minus_null(double v, int stellen);
// A length or coordinate in m as the messages write it: three decimals.
QString nw_meter(double v);

#endif

/* Inline drawing codes of OLI table rows: a line across or under a text line
 * and a box within it, written into a line of a "#SHOWTABLE" block. */
#ifndef OLITABLINIE_H
#define OLITABLINIE_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each returns the result of its write. */
int OliTabLinie(FILE *file, double a, double b, double h1, double h2);
int OliTabLinieH(FILE *file, double h);
int OliTab2LinieH(FILE *file, double h);
int OliTabBox(FILE *file, int flag, int fill, double a, double b, double h1, double h2);
int OliTabZBox(FILE *file, int flag, int fill);

#ifdef __cplusplus
}
#endif

#endif

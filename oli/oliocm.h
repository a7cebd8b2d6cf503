/* OCM pictures in an OLI document: a small graphic block that places a
 * drawing file by name at the top left of a window, optionally framed. */
#ifndef OLIOCM_H
#define OLIOCM_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

extern char OCMPFAD[100];

void OliSetOCMPfad(const char *path);
void OliOCM(FILE *file, double widthCM, double heightCM, const char *name);
void OliOCM_(FILE *file, double widthCM, double heightCM, const char *name);

#ifdef __cplusplus
}
#endif

#endif

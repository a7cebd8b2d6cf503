/* The OLI writer's own layer over the page layout of the graphics library:
 * text width, the stored left and right margins, moves and reservations in
 * text lines, ten slots of stored vertical positions, characters per line. */
#ifndef OLIPOS_H
#define OLIPOS_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OLI_ZEILENHOEHE_CM 0.38        /* one text line */
#define OLI_ZEILENHOEHE_KLEIN_CM 0.286 /* one small text line */
#define OLI_ANZ_YPOS 10

extern double OLI_BREITE_CM;
extern float LINKERRAND;
extern float RECHTERRAND;
extern int OLIYPOS[OLI_ANZ_YPOS];

double OliDarstellungsbreite(void);
void OliSetDarstellungsbreite(double cm);
void OliSetLinkenRand(FILE *file, double cm);
void OliSetRechtenRand(FILE *file, double cm);
double OliGetLinkenRand(void);
double OliGetRechtenRand(void);
void OliLinePos(FILE *file, double lines);
void OliLineReserve(FILE *file, double lines);
void OliLineReserveS(FILE *file, double lines);
void OliSetYPosCM(FILE *file, double cm);
void OliSetMaxYPos(FILE *file);
int OliStoreYPos(FILE *file);
void OliRestoreYPos(FILE *file, int slot);
void OliRestoreYPos2(FILE *file, int slot);
void OliClrYpos(int slot);
int OliClrAllYpos(void);
int OliMaxZeichenZeileFnt(int font);
int OliMaxZeichenZeile(void);

#ifdef __cplusplus
}
#endif

#endif

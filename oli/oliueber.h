/* Headings of an OLI document: numbering per level, the numbered and the
 * unnumbered heading paragraph, and the bookmark tree of the document. */
#ifndef OLIUEBER_H
#define OLIUEBER_H

#include <stdio.h>

#include "oli/olitxt.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Number of heading levels. NR, ZIFFERBREITE and DHN hold one entry per level, so any index into
   them must lie in 0 to 5. */
#define OLI_UEBERSCHRIFT_EBENEN 6

extern int NR[OLI_UEBERSCHRIFT_EBENEN];
extern int ZIFFERBREITE[OLI_UEBERSCHRIFT_EBENEN];
extern double DHN[OLI_UEBERSCHRIFT_EBENEN];
extern int MAXE;
extern int MAXEBOOK;
extern int MAXEBLOCK;
extern int LAST_BOOKMARK_E;
extern int UEBERSCHRIFT_ON;
/* A fixed 100-byte buffer, so the text kept in it, with its terminating zero, fits in 100 bytes. */
extern char LAST_UE_NUMMER[100];
extern int KEINENR;
extern int TEXTLINKS;

void OliUeberschriftStart(int maxLevel, int digits, int flags);
int OliUeberschrift(FILE *file, int level, const char *format, ...) OLI_PRINTF_FORMAT(3, 4);
int OliUeberschrift_No_Bookmark(FILE *file, int level, const char *format, ...) OLI_PRINTF_FORMAT(3, 4);
/* Unlike the other heading writers, this one takes a mode before the format, which moves the
   format to the fourth argument and its values to the fifth, as its OLI_PRINTF_FORMAT indices
   show. */
int OliUeberschriftBMT(FILE *file, int level, int mode, const char *format, ...) OLI_PRINTF_FORMAT(4, 5);
int OliBookmarkOnly(FILE *file, int level, const char *format, ...) OLI_PRINTF_FORMAT(3, 4);
void OliUeberschriftEnde(FILE *file);
void OliUeberschriftSetNummerierungOff(void);
void OliUeberschriftSetNummerierungOn(void);
void OliUeberschriftSetBookmarkEbene(int level);
void OliUeberschriftSetBookmarkMaxBlockEbene(int level);
int OliUeberschriftGetNr(int level);
int OlieUberschriftSetNr(int level, int number);
int OliUeberschriftInc(int level);
void OliUeberschrifteSetZiffernbreite(const int *digitsPerLevel);
char *OliUberschrift_LetzteNummerierung(void);

#ifdef __cplusplus
}
#endif

#endif

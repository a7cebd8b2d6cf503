/* Cells of OLI table rows (texts, characters, chosen reinforcement, row
 * counters, numbers with their special values, emphasis, footnote labels)
 * and the footnote register of the tables. */
#ifndef OLITABZELLE_H
#define OLITABZELLE_H

#include "oli/olitab.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes that the out buffer of _OliTabZelleSchreiben holds; a cell is cut
 * there. */
#define OLITAB_ZELLE_MAX 2048

/* Special values of numeric cells. */
#define OLITAB_MINUS_UNENDLICH (-1e100)
#define OLITAB_UNENDLICH 1e100
#define OLITAB_NICHT_ERF 2e100   /* "n.e." */
#define OLITAB_AUTO 3e100        /* "auto" */
#define OLITAB_STRICHE (-2e100)  /* "---" */
#define OLITAB_LEER (-3e100)     /* blank */

extern int N_OLITAB_FUSSNOTEN;
extern int MEM_SIZE_OLITAB_FUSSNOTEN;
extern char (*OLITAB_FUSSNOTE_BEZ)[10];
extern char (*OLITAB_FUSSNOTE_ERL)[200];
extern int *OLITAB_FUSSNOTE_ID;
extern int *OLITAB_FUSSNOTE_ANZ_AUFRUFE;

char *_OliTabZelleSchreiben(const char *kind, const void *data, int row, int width, int slotLength,
                            int decimals, double factor, int emphasis1, int emphasis2, char *out,
                            const int *footnoteKey);
int OliTabSpalteDouble(const OLITABSPALTE *column);
int OliTabelle_TXT_erfSpaltenbreite(const char *text);
void OliTabelle_AddFussnote(int key, const char *label, const char *text);
int OliTabelle_AnzFussnoten(void);
void OliTabelle_ClrFussnoten(void);

/* 1 when value is the special value s (equal at 2 decimals). */
int OliTabSonderwert(double value, double s);
/* 1 when value is one of the six special values. */
int OliTabIstSonderwert(double value);
/* Length of the longest registered footnote label. */
int OliTabelle_MaxFussnotenLaenge(void);

#ifdef __cplusplus
}
#endif

#endif

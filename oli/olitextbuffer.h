/* Text buffers of an OLI document: lines collected before anything is
 * written, so that their number and width are known, then written as a text
 * block, as small lines or as column text, optionally inside a drawn frame. */
#ifndef OLITEXTBUFFER_H
#define OLITEXTBUFFER_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OLI_TEXTBUFFER_ANZ 11     /* buffers 0..10 */
#define OLI_TEXTBUFFER_ZEILEN 100 /* lines per buffer */

extern int *TXTBUFFER_AKTIV;
extern int *TXTBUFFER_SPALTEN;
extern int NTEXTZEILEN[OLI_TEXTBUFFER_ANZ];
extern int NLEERZEILEN[OLI_TEXTBUFFER_ANZ];
extern double TXTBUFFERMAXTXTLEN[OLI_TEXTBUFFER_ANZ];
extern double TXTBUFFER_TAB1;
extern double TXTBUFFER_TAB2;
extern double TXTBUFFER_TAB3;

void StartOliTextbuffer(int i);
void StartOli2SpaltenTextbuffer(int i, double tab1, double tab2);
void StartOli3SpaltenTextbuffer(int i, double tab1, double tab2, double tab3);
int IstOliTextbufferAktiv(int i);
void AddOliTextbuffer(int i, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;
const char *GetOliTextbuffer(int i, int line);
int AnzLineOliTextbuffer(int i);
void WriteOliTextbuffer(int i, int type, FILE *file);
void WriteOliTextbufferBoxed(FILE *file, int i, double widthCM);
void WriteOliTextbufferBoxedS(FILE *file, int i, double widthCM);

#ifdef __cplusplus
}
#endif

#endif

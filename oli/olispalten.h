/* Column text of an OLI document: short texts side by side in two, three or
 * n columns of one paragraph, one cell after another, the tab code before
 * every cell but a first one at the margin. */
#ifndef OLISPALTEN_H
#define OLISPALTEN_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

extern int OLISPALTEN_FONT;
extern int OLI_SPALTEN_NSP;
extern int OLI_SPALTEN_ISP;
extern int OLI_SPALTEN_AKTIV;
extern int OLI_SPALTEN_ABSCHALTEN;
extern int OLI_SPALTEN_ZUERST_NULLTAB;

void OliSpaltenStart(int n, const double *tabs);
void Oli2SpaltenStart(double tab1, double tab2);
void Oli3SpaltenStart(double tab1, double tab2, double tab3);
void OliSpaltenTxt(FILE *file, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;
/* The next cell from a final text of any length, written as it stands. */
void _OliSpaltenTxt(FILE *file, const char *text);
void Oli3SpaltenTxt(FILE *file, const char *text1, const char *text2, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 4, 5)))
#endif
    ;
void Oli3SpaltenTxtCmp(FILE *file, const char *text1, const char *text2, const char *formatA, double a,
                       int sign, const char *formatB, double b);
void Oli3SpaltenTxtCeck(FILE *file, const char *text1, const char *text2, const char *formatA, double a,
                        int sign, const char *formatB, double b, int ok, const char *failText);
void OliSpaltenLinePos(FILE *file, double lines);
int OliSpaltenEnde(FILE *file);
void OliSpaltenTxtFont(int font);
int OliSpaltenTxtGetFont(void);

#ifdef __cplusplus
}
#endif

#endif

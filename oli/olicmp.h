/* Comparison texts of design checks: the relation sign of two values at a
 * number of decimals, comparison texts with units and a note on the
 * governing value, the document line of a comparison with its "!!" mark,
 * and the length of a text without its trailing blanks. */
#ifndef OLICMP_H
#define OLICMP_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The sign for approximately equal (0xF7, read as a signed character). */
#define OLI_CMP_UNGEFAEHR (-9)

/* '=', '>', '<' or OLI_CMP_UNGEFAEHR. */
int CmpSignTol(double a, double b, int decimals, double tolerance);
/* '=', '>' or '<'. */
int CmpSign(double a, double b, int decimals);
/* "a sign b" with units and the note on the governing value; a static text
 * valid until the next call. */
char *CmpTxtMode(double a, double b, int decimals, double tolerance, int type, const char *name,
                 const char *unit);
/* "a sign b" into out, with a note on b when the relation does not hold;
 * returns out. */
char *OliTxtCmp(const char *name, double a, const char *relation, double b, int decimals, char *out);
/* One document line of the comparison; 1 when the relation holds, else 0. */
int OliTxtZeileCmp(FILE *file, const char *label, double a, const char *relation, double b,
                   int decimals, const char *unit, const char *okText, const char *failText);
/* Length of text without trailing blanks (0 for null). */
int StrLenOB(const char *text);

#ifdef __cplusplus
}
#endif

#endif

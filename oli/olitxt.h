/* Single text lines of an OLI document (plain, small, bold, tabbed, with the
 * "!!" mark of a failed check), the version line of a program, and the
 * inline attribute codes of OLI text with their helpers. */
#ifndef OLITXT_H
#define OLITXT_H

#include <stdarg.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Inline codes: the byte 0xCE followed by a letter. */
#define OLI_CODE_TIEF "\xCE\\"
#define OLI_CODE_HOCH "\xCE/"
#define OLI_CODE_UNTERSTREICHEN "\xCE_"
#define OLI_CODE_FETT "\xCE" "b"
#define OLI_CODE_KLEIN "\xCE" "s"
#define OLI_CODE_U "\xCE" "u"
#define OLI_CODE_HEADING "\xCE" "H"
#define OLI_CODE_REGULAR "\xCE" "r"
#define OLI_CODE_NUMMER "\xCE@"
#define OLI_TABULATOR_TEXT "\xCE" "t"

extern int OLITXTZEILE_FONT;
extern int OLIWRT_TEXT;
extern int OLIWRT_TEXT_SMALL;
extern int VALUE_SPACE_OPTIMIERUNG;

#ifdef __GNUC__
#define OLI_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define OLI_PRINTF_FORMAT(f, a)
#endif

void OliTxtZeile(FILE *file, const char *format, ...) OLI_PRINTF_FORMAT(2, 3);
void OliTxtZeileS(FILE *file, const char *format, ...) OLI_PRINTF_FORMAT(2, 3);
void OliTxtZeileSExplizit(FILE *file, const char *format, ...) OLI_PRINTF_FORMAT(2, 3);
void OliTxtZeileB(FILE *file, const char *format, ...) OLI_PRINTF_FORMAT(2, 3);
/* A line (as OliTxtZeile) or a small line (as OliTxtZeileS) of an already
 * formatted text of any length: only its "%%" pairs still become "%". */
void _OliTxtZeile(FILE *file, const char *text);
void _OliTxtZeileS(FILE *file, const char *text);
void _OliTxtTabZeile(FILE *file, double tabCM, const char *text);
void OliTxtTabZeile(FILE *file, double tabCM, const char *format, ...) OLI_PRINTF_FORMAT(3, 4);
/* Writes an already formatted text as a line; ok 0 adds the bold "!!" at the
 * right edge beside it. */
void OliTxtZeileCheck(FILE *file, const char *text, int ok);
void OliTxtZeileFont(int font);
int OliTxtZeileGetFont(void);
void OliTxtValSpaceOpt(int on);
int OliTxtValSpaceOptStatus(void);
void OliVersionsnummer(FILE *file, const char *program);

int OliTxtPosAtribut(const char *text, const char *code, const char *position);
int OliTxtPosTief(const char *text, const char *position);
int OliTxtPosHoch(const char *text, const char *position);
int OliTxtPosUnterstreichen(const char *text, const char *position);
int OliTxtPosFett(const char *text, const char *position);
int OliTxtPosKlein(const char *text, const char *position);

/* A new counted text (free it with iFreeN_) of format applied to the
 * arguments, of any length; ap itself is not used up. */
char *OliTxtFormatNeu(const char *format, va_list ap);

/* Cuts text in place to at most maxLen bytes, further back where the cut
 * would split an inline code or a drawing group; returns text. */
char *OliTxtKuerzen(char *text, int maxLen);

/* Replaces every search in text in place, keeping at most capacity - 1
 * characters and the terminator; returns text. */
char *_StringReplace(char *text, const char *search, const char *replacement, int capacity);
/* The same result as a new counted block of exactly the needed size (free it
 * with iFreeN_); nothing is cut. */
char *_StringReplaceNeu(const char *text, const char *search, const char *replacement);

#ifdef __cplusplus
}
#endif

#endif

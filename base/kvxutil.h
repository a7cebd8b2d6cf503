/* Utility services: printing into an optional FILE and onto the console, the
 * presence test of the cross-section program, version texts and their
 * comparison, text replacement in a file and the computing-time measurement. */
#ifndef KVXUTIL_H
#define KVXUTIL_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KVXUTIL_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define KVXUTIL_PRINTF(f, a)
#endif

/* Console printing is on while non-zero (starts at 1). */
extern int CONSOLEPRINTF;

/* fprintf into file; a null file writes nothing and gives 0. */
int CFprintf(FILE *file, const char *format, ...) KVXUTIL_PRINTF(2, 3);
/* printf and flush while CONSOLEPRINTF is on, else nothing and 0. */
int consolePrintf(const char *format, ...) KVXUTIL_PRINTF(1, 2);
void setConsolePrintfOn(int on);

/* 1 when EXEC/7K-XSEC/X.exe exists; looked up once per run. */
int SiebenK_Xsec_Vorhanden(void);

/* Reads "... <first><sep><second><sep><suffix>" behind the text's last blank:
 * the two numbers (0 when not read) and the suffix (4 bytes, "???" when not
 * read) into the targets that are given. */
void VrnsNrAnalyse(const char *text, int *first, int *second, char *suffix);
/* 1 when version text a ranks above b, -1 below, else strcmp of the suffixes;
 * the second numbers rank before the first ones. */
int VrnsNrCmp(const char *a, const char *b);

/* Replaces every occurrence of pattern in the file's lines by replacement
 * (a replacement is not searched again); the number of replacements, 0 when
 * the file cannot be read or rewritten (it then stays as it was). */
int DateiReplace(const char *path, const char *pattern, const char *replacement);

/* Computing time, slots 0..99, printed through consolePrintf. */
void RechenzeitSetOn(int on);
void RechenzeitStart(int slot);
void RechenzeitEnde(int slot, const char *text);

#ifdef __cplusplus
}
#endif

#endif

/* Explanation lists (symbol, dash, meaning) under formulas and tables, and
 * the numbered list of the literature and standards a document cites. */
#ifndef OLIERL_H
#define OLIERL_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OLI_ERL_MAX 75     /* explanations between two starts */
#define OLI_QUELLEN_MAX 20 /* sources between two starts */

extern char ERLAEUTPARAM[OLI_ERL_MAX][26];
extern char ERLAEUTTEXT[OLI_ERL_MAX][201];
extern char ERLAEUT[OLI_ERL_MAX][236];
extern int NERL;
extern int NERL_OLD;
extern char QUELLE[OLI_QUELLEN_MAX][201];
extern int NQUELLEN;
extern int OLIWRT_ERL;
extern int OLIWRT_QUELLEN;

void StartOliErl(void);
int AnzOliErl(void);
void StoreOliNerl(void);
void RestoreOliNerl(void);
int RMOliErl(int k);
/* Adds an explanation; symbol and text are formats of the extra arguments.
 * The entry line's length, or 0 when the symbol is in the list already (or
 * the list is full). */
int AddOliErl(const char *symbol, const char *text, ...);
int AddOliErlG(const char *format, const char *text, int value);
int AddOliErlQ(const char *format, const char *sourceFormat, const char *source);
int AddOliErlGQ(const char *format, const char *sourceFormat, int value, const char *source);
void WriteOliErl(FILE *file);
void WriteOliErl2Sp(FILE *file);

void StartOliQuellenVerz(void);
/* The source's number from 1; -1 when the list is full and it is new. */
int AddOliQuelle(const char *source);
void WriteOliQuellen(FILE *file);

#ifdef __cplusplus
}
#endif

#endif

/* German words for numbers: a number written out (Einundzwanzig) and a small
 * count as a word for running text ("keiner", "zwei"). Texts are code page
 * 850; each result lives in a static buffer of its own function, valid until
 * that function is called again (the larger words reuse the smaller ones). */
#ifndef ZAHLWORT_H
#define ZAHLWORT_H

#ifdef __cplusplus
extern "C" {
#endif

/* The word for 1..19 ("ein", or "eins" with final set); else "-Fehler-". */
const char *unter20(int n, int final);
/* The tens word for n / 10 in 2..9 ("zwanzig" ... "neunzig"); else "-Fehler-". */
const char *zehner(int n);
/* 1..99 as one word (einundzwanzig); 0 and anything else "-Fehler-". */
char *unter100(int n, int final);
/* 1..999 (einhunderteins, zweihundert); anything else "-Fehler-". */
char *unter1000(int n, int final);
/* Written-out numbers with their thousands, millions and milliards; a number
 * below the function's own step is passed down to the smaller one, so
 * milliarde covers every value from 1. */
char *tausend(unsigned int n);
char *million(unsigned int n);
char *milliarde(unsigned int n);
/* The whole number as one word with a capital first letter; 0 gives "Null". */
char *Zahlwort(unsigned int n);
/* 0 "keiner", 1 "einer", 2..9 their words, any other value in digits. */
char *IntZahlText(int n);

#ifdef __cplusplus
}
#endif

#endif

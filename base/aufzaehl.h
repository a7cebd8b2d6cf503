/* Enumerations for German running text: texts or numbers joined with ", "
 * and a last " und ", runs of consecutive numbers written with " bis ". One
 * static enumeration text of at most 299 characters, valid until the next
 * enumeration starts; longer enumerations are cut there. */
#ifndef AUFZAEHL_H
#define AUFZAEHL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Empty the enumeration text and its count. */
void AufzaehlTxtStart(void);
void AufzaehlIntStart(void);
/* Append the entry and ", ". */
void AufzaehlTxtAdd(const char *text);
void AufzaehlIntAdd(int n);
/* Append the last entry: after earlier entries their ", " becomes " und ".
 * Returns the enumeration text. */
char *AufzaehlTxtAddLast(const char *text);
char *AufzaehlIntAddLast(int n);
/* The enumeration text. */
char *AufzaehlGet(void);
/* A new enumeration of n ints: 1, 2, 3, 5 gives "1 bis 3 und 5". */
char *AufzaehlInt(int n, const int *values);

#ifdef __cplusplus
}
#endif

#endif

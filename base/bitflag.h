/* Bit flags: error sets and option words kept in an int, bit n addressed by
 * the mask 1 << (n mod 32). */
#ifndef BITFLAG_H
#define BITFLAG_H

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when bit n (mod 32) of word is set, else 0. */
int Bit_Test(int word, int n);
/* Sets bit n of *word; 1. */
int Bit_Set(int *word, int n);
/* Clears bit n of *word; 1. */
int Bit_Clear(int *word, int n);
/* Sets bit n of *word when condition is non-zero, else clears it. */
void Bit_Set_if(int condition, int *word, int n);

#ifdef __cplusplus
}
#endif

#endif

// Bit flags on int words. The masks are computed on unsigned words, so bit 31
// is as good as any other and a negative bit number still names bit n mod 32.
#include "bitflag.h"

static unsigned bit_mask(int n)
{
    return 1u << ((unsigned)n & 31u);
}

extern "C" {

int Bit_Test(int word, int n)
{
    return ((unsigned)word & bit_mask(n)) ? 1 : 0;
}

int Bit_Set(int *word, int n)
{
    if (word)
        *word = (int)((unsigned)*word | bit_mask(n));
    return 1;
}

int Bit_Clear(int *word, int n)
{
    if (word)
        *word = (int)((unsigned)*word & ~bit_mask(n));
    return 1;
}

void Bit_Set_if(int condition, int *word, int n)
{
    if (condition)
        Bit_Set(word, n);
    else
        Bit_Clear(word, n);
}

} // extern "C"

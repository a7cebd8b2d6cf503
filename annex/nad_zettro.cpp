/* Combined printouts of the national-annex parameters: a group is printed
   when the program runs at least one check of it, and the counts say which
   do (here every check type counts, so the counts are fixed). */
#include "annex/nad_zettro.h"

#include "annex/nad_oli.h"

#define N(a) ((int)(sizeof(a) / sizeof((a)[0])))

static const int EC0_TYPEN[] = {988, 989, 998, 999};
static const int EC2_TYPEN[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
static const int EC3_TYPEN[] = {211, 212, 213, 214};
static const int EC5_TYPEN[] = {221, 222, 224, 225};
static const int EC9_TYPEN[] = {261, 262};

int Inquire_Number_of_Activ_NachweisTyp(int type)
{
    (void)type;
    return 1;
}

int N_Nachweis(void)
{
    return 0;
}

int Nachweis_Index(void)
{
    return 0;
}

int Nachweis_Activity(void)
{
    return 0;
}

static int summe(const int *types, int n)
{
    int count = 0;
    for (int i = 0; i < n; i++)
        count += Inquire_Number_of_Activ_NachweisTyp(types[i]);
    return count;
}

int Inquire_Number_of_EC0_Nachweise_zettro(void)
{
    return summe(EC0_TYPEN, N(EC0_TYPEN));
}

int Inquire_Number_of_EC2_Nachweise_zettro(void)
{
    return summe(EC2_TYPEN, N(EC2_TYPEN));
}

int Inquire_Number_of_EC3_Nachweise_zettro(void)
{
    return summe(EC3_TYPEN, N(EC3_TYPEN));
}

int Inquire_Number_of_EC5_Nachweise_zettro(void)
{
    return summe(EC5_TYPEN, N(EC5_TYPEN));
}

// Masonry has no check type in this family.
int Inquire_Number_of_EC6_Nachweise_zettro(void)
{
    return 0;
}

int Inquire_Number_of_EC9_Nachweise_zettro(void)
{
    return summe(EC9_TYPEN, N(EC9_TYPEN));
}

void Write_Zettro_NAD_LFacs_to_Oli(FILE *file)
{
    if (Inquire_Number_of_EC2_Nachweise_zettro() || Inquire_Number_of_EC3_Nachweise_zettro() ||
        Inquire_Number_of_EC5_Nachweise_zettro() || Inquire_Number_of_EC6_Nachweise_zettro() ||
        Inquire_Number_of_EC9_Nachweise_zettro())
        Write_NAD_EC0_Params_to_Oli(file);
}

void Write_Zettro_NAD_Params_to_Oli(FILE *file)
{
    if (Inquire_Number_of_EC2_Nachweise_zettro())
        Write_NAD_EC2_Params_to_Oli(file);
    if (Inquire_Number_of_EC3_Nachweise_zettro())
        Write_NAD_EC3_Params_to_Oli(file);
    if (Inquire_Number_of_EC5_Nachweise_zettro())
        Write_NAD_EC5_Params_to_Oli(file);
    if (Inquire_Number_of_EC6_Nachweise_zettro())
        Write_NAD_EC6_Params_to_Oli(file);
    if (Inquire_Number_of_EC9_Nachweise_zettro())
        Write_NAD_EC9_Params_to_Oli(file);
}

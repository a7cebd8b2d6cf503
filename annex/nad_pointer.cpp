// The program-wide pointers into the active national-annex set and the rule set
// they select. Nothing here writes them: the position model and the main window do.
#include "annex/nad_pointer.h"

#include <stddef.h>

EC5_PARAMS *NAD_EC5_PARAMS = NULL;
EC3_PARAMS *NAD_EC3_PARAMS = NULL;
EC9_PARAMS *NAD_EC9_PARAMS = NULL;

// Read at every call, never cached: a set prepared again behind the same
// pointer changes the answer at once.
int Inquire_NAD_Regelwerk(void)
{
    if (NAD_EC5_PARAMS == NULL)
        return NAD_REGELWERK_DIN1052;
    return NAD_EC5_PARAMS->nation_flag != 0 ? NAD_REGELWERK_EC5_NA_DE : NAD_REGELWERK_EC5;
}

int is_NAD_DIN1052(void)
{
    return NAD_EC5_PARAMS == NULL;
}

int is_NAD_EC5_Deutschland(void)
{
    return Inquire_NAD_Regelwerk() == NAD_REGELWERK_EC5_NA_DE;
}

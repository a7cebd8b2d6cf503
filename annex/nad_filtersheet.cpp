/* The sheet "Darstellungsoptionen" of the program filter: show every rule or
   optimise the national-annex display for one installed program. */
#include "annex/nad_filter.h"

// The property sheets are not there yet: the display options stay as they
// are, as after leaving the sheet with "abbrechen".
int Select_ProgFilter(void)
{
    return 0;
}

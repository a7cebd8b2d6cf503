// Numbers of the national-annex blocks: the C numeric locale for their texts
// (a thread-local switch, so a German process locale never turns "1.35" into
// "1,35") and the tolerance of the block compares.
#include "nad_numloc.h"

#include <math.h>

static locale_t nad_c_locale(void)
{
    static locale_t c = (locale_t)0;
    if (c == (locale_t)0)
        c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c;
}

void NAD_CNumeric_Begin(NAD_CNUMERIC *s)
{
    locale_t c = nad_c_locale();
    s->alt = (locale_t)0;
    if (c != (locale_t)0)
        s->alt = uselocale(c);
}

void NAD_CNumeric_End(NAD_CNUMERIC *s)
{
    if (s->alt != (locale_t)0)
        uselocale(s->alt);
    s->alt = (locale_t)0;
}

int NAD_Differ(double a, double b)
{
    // The slack is far below any digit a set file holds and far above the
    // rounding of values of this size.
    return fabs(a - b) > 0.0001 + 1e-9;
}

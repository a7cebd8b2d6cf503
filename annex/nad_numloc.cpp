// Numbers of the national-annex blocks: the C numeric locale for their texts
// (a thread-local switch, so a German process locale never turns "1.35" into
// "1,35"), the one reader of a finite number and the tolerance of the block
// compares.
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

// A NaN or an infinity in a block would poison every check that uses it, and
// a reader of its own per block is how the refusal once came to live in one
// block only: every block reads its numbers here.
static long nad_refused = 0;

int NAD_Finite(double v)
{
    if (isfinite(v))
        return 1;
    nad_refused++;
    return 0;
}

long NAD_Refused_Numbers(void)
{
    return nad_refused;
}

int NAD_Read_Number(FILE *file, double *v)
{
    double d;
    int r = fscanf(file, "%lf", &d);
    if (r != 1)
        return r;
    if (!NAD_Finite(d))
        return 0;
    *v = d;
    return 1;
}

int NAD_Differ(double a, double b)
{
    // The slack is far below any digit a set file holds and far above the
    // rounding of values of this size.
    return fabs(a - b) > 0.0001 + 1e-9;
}

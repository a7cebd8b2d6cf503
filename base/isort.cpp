/* Sorting of doubles and of index arrays, tolerant comparisons, and the
 * smallest and largest value of an array. */
#include "isort.h"

#include "iround.h"
#include "kvxalloc.h"

#include <algorithm>
#include <math.h>

double MAXVAL = -1e100;
double MINVAL = 1e100;

/* The tolerant comparisons treat values closer than 1e-5 as equal, which is
 * not transitive: 1.0 ~ 1.000008 ~ 1.000016 but 1.0 < 1.000016. A sort needs
 * a strict weak order, so the sorts below compare exactly; their result is an
 * order the tolerant rule accepts as well (every neighbour is <= the next).
 * NaNs, which never should reach here, sort behind every number so that the
 * order stays strict and the sort cannot run past the ends of the array. */
static bool vorDauf(double a, double b)
{
    return !isnan(a) && (isnan(b) || a < b);
}

static bool vorDab(double a, double b)
{
    return !isnan(a) && (isnan(b) || a > b);
}

static int cmpTolerant(double a, double b)
{
    double d = a - b;
    if (d > -1e-5 && d < 1e-5)
        return 0;
    return a < b ? -1 : 1;
}

/* Key arrays of the last index sorts, read by the index comparisons that
 * the C library's qsort/bsearch may be handed. The sorts themselves carry
 * their keys with them and do not depend on these. */
static const double *cmp_index_werte = 0;
static const int *cmp_index_int_werte = 0;

int _cmpDauf(const void *a, const void *b)
{
    return cmpTolerant(*(const double *)a, *(const double *)b);
}

int _cmpDab(const void *a, const void *b)
{
    return -cmpTolerant(*(const double *)a, *(const double *)b);
}

int _cmp_index_auf(const void *a, const void *b)
{
    if (!cmp_index_werte)
        return 0;
    return cmpTolerant(cmp_index_werte[*(const int *)a], cmp_index_werte[*(const int *)b]);
}

int _cmp_index_ab(const void *a, const void *b)
{
    return -_cmp_index_auf(a, b);
}

int _cmp_index_int_auf(const void *a, const void *b)
{
    if (!cmp_index_int_werte)
        return 0;
    int x = cmp_index_int_werte[*(const int *)a], y = cmp_index_int_werte[*(const int *)b];
    return x == y ? 0 : (x < y ? -1 : 1);
}

int _cmp_index_int_ab(const void *a, const void *b)
{
    return -_cmp_index_int_auf(a, b);
}

/* Index sort over any key array. Equal keys keep their input order, so the
 * result does not depend on the library's sort. */
template <typename T, typename Vor>
static void sortiereIndex(int n, const T *keys, int *index, Vor vor)
{
    for (int i = 0; i < n; i++)
        index[i] = i;
    std::stable_sort(index, index + n, [keys, vor](int a, int b) { return vor(keys[a], keys[b]); });
}

void SortIndex(int n, const double *values, int *index, int ascending)
{
    if (n <= 0 || !values || !index)
        return;
    cmp_index_werte = values;
    if (ascending)
        sortiereIndex(n, values, index, vorDauf);
    else
        sortiereIndex(n, values, index, vorDab);
}

void dindexsort(const double *values, int *index, int n)
{
    SortIndex(n, values, index, 1);
}

static bool vorIauf(int a, int b)
{
    return a < b;
}

static bool vorIab(int a, int b)
{
    return a > b;
}

void SortIndexInt(int n, const int *ints, int *index, int ascending)
{
    if (n <= 0 || !ints || !index)
        return;
    cmp_index_int_werte = ints;
    if (ascending)
        sortiereIndex(n, ints, index, vorIauf);
    else
        sortiereIndex(n, ints, index, vorIab);
}

void QsortD(int n, double *values, int ascending)
{
    if (n <= 1 || !values)
        return;
    if (ascending)
        std::sort(values, values + n, vorDauf);
    else
        std::sort(values, values + n, vorDab);
}

int QsortDClr(int n, double *values, int ascending, int digits)
{
    if (n <= 0 || !values)
        return 0;
    QsortD(n, values, ascending);
    /* Each value is compared with its predecessor in the full sorted order,
     * so a chain of near-equal values collapses to its first member. */
    double vorher = values[0];
    int m = 1;
    for (int i = 1; i < n; i++) {
        double v = values[i];
        if (roundXY(v - vorher, digits) != 0.0)
            values[m++] = v;
        vorher = v;
    }
    return m;
}

void QsortD2(int n, double *values, int ascending, double *values2, int subsort, int digits)
{
    if (n <= 0 || !values || !values2)
        return;
    struct Paar {
        double v, v2;
    };
    Paar *p = (Paar *)iRealloc_(NULL, (size_t)n * sizeof(Paar), 0);
    for (int i = 0; i < n; i++) {
        p[i].v = values[i];
        p[i].v2 = values2[i];
    }
    if (ascending)
        std::stable_sort(p, p + n, [](const Paar &a, const Paar &b) { return vorDauf(a.v, b.v); });
    else
        std::stable_sort(p, p + n, [](const Paar &a, const Paar &b) { return vorDab(a.v, b.v); });
    if (subsort > 0) {
        /* A run of values equal at the given decimals is one value to the
         * caller: order it by the second value. */
        int i = 0;
        while (i < n - 1) {
            int j = i;
            while (j + 1 < n && roundXY(p[j + 1].v - p[j].v, digits) == 0.0)
                j++;
            if (j > i)
                std::stable_sort(p + i, p + j + 1, [](const Paar &a, const Paar &b) { return vorDauf(a.v2, b.v2); });
            i = j > i ? j : i + 1;
        }
    }
    for (int i = 0; i < n; i++) {
        values[i] = p[i].v;
        values2[i] = p[i].v2;
    }
    iFreeN_(&p);
}

int MinMax(int n, const double *values, int max)
{
    if (n < 2 || !values)
        return 0;
    int best = 0;
    for (int i = 1; i < n; i++) {
        if (max ? values[i] > values[best] : values[i] < values[best])
            best = i;
    }
    return best;
}

void min_max_Array(int n, const double *values, int *iMin, int *iMax)
{
    if (n <= 0 || !values)
        return;
    double lo = 1e200, hi = -1e200;
    for (int i = 0; i < n; i++) {
        if (values[i] < lo) {
            lo = values[i];
            if (iMin)
                *iMin = i;
        }
        if (values[i] > hi) {
            hi = values[i];
            if (iMax)
                *iMax = i;
        }
    }
}

double get_min_array(const double *values, int n, int *index)
{
    double lo = 1e31;
    int at = 0;
    for (int i = 0; values && i < n; i++) {
        if (values[i] < lo) {
            lo = values[i];
            at = i;
        }
    }
    if (index)
        *index = at;
    return lo;
}

double get_max_array(const double *values, int n, int *index)
{
    double hi = -1e31;
    int at = 0;
    for (int i = 0; values && i < n; i++) {
        if (values[i] > hi) {
            hi = values[i];
            at = i;
        }
    }
    if (index)
        *index = at;
    return hi;
}

static void extremwerte(int n, const double *values)
{
    MAXVAL = -1e100;
    MINVAL = 1e100;
    if (n <= 0 || !values)
        return;
    MAXVAL = MINVAL = values[0];
    for (int i = 1; i < n; i++) {
        if (values[i] > MAXVAL)
            MAXVAL = values[i];
        if (values[i] < MINVAL)
            MINVAL = values[i];
    }
}

double MaxDoubleFeld(int n, const double *values)
{
    extremwerte(n, values);
    return MAXVAL;
}

double MinDoubleFeld(int n, const double *values)
{
    extremwerte(n, values);
    return MINVAL;
}

void swap(double *a, double *b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void swap_double(double *a, double *b)
{
    swap(a, b);
}

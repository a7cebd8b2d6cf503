// Sorting of doubles and index arrays, tolerant comparisons and the extreme
// values of an array.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <vector>

#include "base/isort.h"
#include "base/kvxalloc.h"

// Values closer than 1e-5 compare as equal: 4e-6 apart gives 0, while 2e-5 apart is ordered.
// _cmpDab always returns the negated result.
TEST(Compare, ToleranceIsStrictlyInsideOneHundredThousandth)
{
    struct {
        double a, b;
        int auf;
    } cases[] = {
        {1.0, 1.000004, 0}, {1.000004, 1.0, 0}, {1.0, 1.00002, -1}, {1.00002, 1.0, 1},
        {-5, -5, 0},        {-5, 5, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(_cmpDauf(&c.a, &c.b), c.auf) << c.a << " " << c.b;
        EXPECT_EQ(_cmpDab(&c.a, &c.b), -c.auf) << c.a << " " << c.b;
    }
}

// The index comparisons take two indices and compare the values of the array passed to the last
// SortIndex or SortIndexInt call. Index 0 (3.0) against 2 (3.000001) is equal within the
// tolerance.
TEST(Compare, IndexComparisonsReadTheValuesOfTheLastIndexSort)
{
    const double v[] = {3.0, 1.0, 3.000001};
    int idx[3];
    SortIndex(3, v, idx, 1);
    int i0 = 0, i1 = 1, i2 = 2;
    EXPECT_EQ(_cmp_index_auf(&i0, &i1), 1);
    EXPECT_EQ(_cmp_index_auf(&i0, &i2), 0);
    EXPECT_EQ(_cmp_index_ab(&i0, &i1), -1);

    const int w[] = {4, 9};
    int iw[2];
    SortIndexInt(2, w, iw, 1);
    EXPECT_EQ(_cmp_index_int_auf(&i0, &i1), -1);
    EXPECT_EQ(_cmp_index_int_ab(&i0, &i1), 1);
}

// The equal 3s at indices 2 and 3 stay in index order in both directions: 2 before 3 ascending and
// also descending.
TEST(SortIndex, BothDirectionsOverDoublesAndInts)
{
    const double v[] = {5, -1, 3, 3, 10};
    int idx[5];
    dindexsort(v, idx, 5);
    const int auf[] = {1, 2, 3, 0, 4};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(idx[i], auf[i]) << i;
    SortIndex(5, v, idx, 0);
    const int ab[] = {4, 0, 2, 3, 1};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(idx[i], ab[i]) << i;

    const int w[] = {7, 2, 9};
    int iw[3];
    SortIndexInt(3, w, iw, 1);
    EXPECT_EQ(iw[0], 1);
    EXPECT_EQ(iw[2], 2);
    SortIndexInt(3, w, iw, 0);
    EXPECT_EQ(iw[0], 2);
    EXPECT_EQ(iw[2], 1);
}

// Values 8e-6 apart are tolerant-equal to their neighbours but not to the
// ones two steps away: a chain that no strict weak order built on the
// tolerance can hold. The exact sort still gives an order the tolerant rule
// accepts, and never strays outside the array (the guards stay untouched).
TEST(SortIndex, NearEqualChainsSortExactlyAndStayInsideTheArray)
{
    const int n = 2000;
    std::vector<double> buf(n + 2, 0.0);
    buf[0] = buf[n + 1] = -777.0;
    double *v = buf.data() + 1;
    // The fixed seed makes the chain of 50 value levels 8e-6 apart the same on every run.
    srand(4711);
    for (int i = 0; i < n; i++)
        v[i] = 1.0 + 8e-6 * (rand() % 50);
    std::vector<int> idx(n);
    SortIndex(n, v, idx.data(), 1);
    for (int i = 0; i + 1 < n; i++) {
        EXPECT_LE(v[idx[i]], v[idx[i + 1]]);
        // The sort order must also never put a tolerantly smaller value after a larger one.
        EXPECT_LE(_cmpDauf(&v[idx[i]], &v[idx[i + 1]]), 0);
    }
    QsortD(n, v, 0);
    for (int i = 0; i + 1 < n; i++)
        EXPECT_GE(v[i], v[i + 1]);
    EXPECT_EQ(buf[0], -777.0);
    EXPECT_EQ(buf[n + 1], -777.0);
}

TEST(QsortD, SortsInPlace)
{
    double v[] = {3, -2, 7, 0};
    QsortD(4, v, 1);
    EXPECT_EQ(v[0], -2);
    EXPECT_EQ(v[3], 7);
    QsortD(4, v, 0);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[3], -2);
}

TEST(QsortDClr, DropsValuesEqualToTheirPredecessorAtTheGivenDecimals)
{
    int before = iAllocCountGet();
    double v[] = {3, 1, 1.00001, 2};
    // The arguments are count, array, ascending flag and decimals, and the call returns the new
    // count. After ascending sorting, 1.00001 matches its predecessor 1 at 4 decimals and is
    // dropped. Descending, 1.00001 comes first and stays while 1 is dropped.
    EXPECT_EQ(QsortDClr(4, v, 1, 4), 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);

    double d[] = {3, 1, 1.00001, 2};
    EXPECT_EQ(QsortDClr(4, d, 0, 4), 3);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(d[1], 2);
    EXPECT_EQ(d[2], 1.00001);

    // Each value is compared with its predecessor, so a chain collapses.
    double c[] = {1.00008, 1, 1.00004};
    EXPECT_EQ(QsortDClr(3, c, 1, 4), 1);
    EXPECT_EQ(c[0], 1);

    // An empty array gives 0, and the final check shows no block is left allocated.
    EXPECT_EQ(QsortDClr(0, v, 1, 4), 0);
    EXPECT_EQ(iAllocCountGet(), before);
}

TEST(QsortD2, PairsStayTogetherAndEqualValuesOrderBySecond)
{
    int before = iAllocCountGet();
    double v[] = {2, 1, 2}, w[] = {9, 5, 3};
    // Each v value carries its w along. With the subsort flag, the tie between the two 2s is
    // ordered by w ascending: (2,3) before (2,9).
    QsortD2(3, v, 1, w, 1, 4);
    const double ev[] = {1, 2, 2}, ew[] = {5, 3, 9};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(v[i], ev[i]);
        EXPECT_EQ(w[i], ew[i]);
    }

    // Descending: the second value still ascends inside a run.
    double dv[] = {2, 1, 2.00001}, dw[] = {9, 5, 3};
    // 2 and 2.00001 count as equal at 4 decimals, so their run is ordered by w. 2.00001 keeps its
    // partner 3.
    QsortD2(3, dv, 0, dw, 1, 4);
    EXPECT_EQ(dv[2], 1);
    EXPECT_EQ(dw[2], 5);
    EXPECT_EQ(dw[0], 3);
    EXPECT_EQ(dw[1], 9);
    EXPECT_EQ(dv[0], 2.00001) << "pairs stay together";

    // Without subsort only the main values order the pairs.
    double nv[] = {4, 1, 3}, nw[] = {40, 10, 30};
    QsortD2(3, nv, 1, nw, 0, 4);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(nw[i], nv[i] * 10);

    QsortD2(0, v, 1, w, 1, 4);
    EXPECT_EQ(iAllocCountGet(), before);
}

TEST(Extremes, FirstLargestAndSmallest)
{
    const double v[] = {3, 7, 7};
    // MinMax returns the index of the first maximum (flag 1) or minimum (flag 0). An empty array
    // gives 0.
    EXPECT_EQ(MinMax(1, v, 1), 0);
    EXPECT_EQ(MinMax(3, v, 1), 1);
    const double m[] = {5, 2, 2};
    EXPECT_EQ(MinMax(3, m, 0), 1);
    EXPECT_EQ(MinMax(0, m, 0), 0);

    const double a[] = {3, -1, 8, 8, -1};
    int lo = -9, hi = -9;
    // Duplicates resolve to the first index: the minimum -1 at 1 and the maximum 8 at 2. A null
    // out-pointer is allowed, and n=0 leaves both outputs as they were.
    min_max_Array(5, a, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    min_max_Array(5, a, NULL, &hi);
    lo = hi = -9;
    min_max_Array(0, a, &lo, &hi);
    EXPECT_EQ(lo, -9);
    // Beyond the start value nothing is found.
    const double huge[] = {1e300};
    // 1e300 is not below the minimum's start value, so lo stays -9 while hi becomes index 0.
    min_max_Array(1, huge, &lo, &hi);
    EXPECT_EQ(lo, -9);
    EXPECT_EQ(hi, 0);
}

TEST(Extremes, ArraySearchesAndFieldValues)
{
    int i = -1;
    // An empty or null array gives -1e31 or 1e31 with index 0. Otherwise the first index of the
    // extreme is returned.
    EXPECT_EQ(get_max_array(NULL, 0, &i), -1e31);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(get_min_array(NULL, 0, &i), 1e31);
    const double v[] = {4, 1, 1, 9, 9};
    EXPECT_EQ(get_min_array(v, 5, &i), 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(get_max_array(v, 5, &i), 9);
    EXPECT_EQ(i, 3);

    const double f[] = {2, -3, 5};
    // MaxDoubleFeld also sets the global MINVAL, and MinDoubleFeld sets MAXVAL. For an empty array
    // the returned extreme and the global are the 1e100 start values.
    EXPECT_EQ(MaxDoubleFeld(3, f), 5);
    EXPECT_EQ(MINVAL, -3);
    EXPECT_EQ(MinDoubleFeld(3, f), -3);
    EXPECT_EQ(MAXVAL, 5);
    const double low[] = {-1e200};
    EXPECT_EQ(MaxDoubleFeld(1, low), -1e200);
    EXPECT_EQ(MinDoubleFeld(0, f), 1e100);
    EXPECT_EQ(MAXVAL, -1e100);
    EXPECT_EQ(MaxDoubleFeld(0, f), -1e100);
    EXPECT_EQ(MINVAL, 1e100);

    double x = 1, y = 2;
    // Both swap helpers exchange two doubles in place, so after two swaps x and y are back as they
    // were.
    swap(&x, &y);
    EXPECT_EQ(x, 2);
    swap_double(&x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

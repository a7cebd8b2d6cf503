// Rounding to decimals, the small numeric helpers and table interpolation.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include "base/iround.h"
#include "base/kvxalloc.h"

// The cases expect halves to round toward plus infinity for either sign: -1.25 to one decimal
// gives -1.2 and 1.25 gives 1.3, -2.5 to none gives -2.0 and -0.5 gives 0.0, while -0.51 goes down
// to -1.0. A whole number such as 7.0 stays exact even at 13 decimals.
TEST(RoundXY, RoundsHalvesUpwardsAlsoForNegativeNumbers)
{
    struct {
        double x;
        int d;
        double expected;
    } cases[] = {
        {-1.25, 1, -1.2}, {1.25, 1, 1.3},   {-2.5, 0, -2.0},     {2.5, 0, 3.0},
        {-0.5, 0, 0.0},   {-0.51, 0, -1.0}, {0.123456, 4, 0.1235}, {123.456, 0, 123.0},
        {-123.456, 2, -123.46}, {7.0, 13, 7.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundXY(c.x, c.d), c.expected) << c.x << " to " << c.d;
}

// At 14 and 15 decimals the result is compared exactly, not within a tolerance, with the double
// that strtod parses from the decimal text. The rounded value must therefore be the nearest double
// to that printed number.
TEST(RoundXY, ManyDecimalsGoThroughThePrintedText)
{
    EXPECT_EQ(roundXY(0.1234567890123456789, 15), strtod("0.123456789012346", NULL));
    EXPECT_EQ(roundXY(1.0 / 3.0, 14), strtod("0.33333333333333", NULL));
}

// A negative decimal count acts as zero, so 2.7 gives 3.0. With 13 decimals, ±1e300 must come back
// as itself, finite and unchanged.
TEST(RoundXY, NegativeDecimalsCountAsNoneAndHugeValuesStayFinite)
{
    EXPECT_EQ(roundXY(2.7, -1), 3.0);
    EXPECT_EQ(roundXY(1e300, 13), 1e300);
    EXPECT_EQ(roundXY(-1e300, 13), -1e300);
}

// xpow returns 0.0 for a zero or negative base even with the whole exponent 2, so (-2)^2 is 0, not
// 4. Positive bases take fractional exponents. ZiffernInt counts the decimal digits of
// non-negative numbers, and INT_MAX has 10 of them. Every negative case expects 1, whatever its
// size.
TEST(NumericHelpers, PowerAndDigits)
{
    EXPECT_EQ(xpow(-2, 2), 0.0);
    EXPECT_EQ(xpow(0, 3), 0.0);
    EXPECT_EQ(xpow(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(xpow(2, 3), 8.0);
    EXPECT_DOUBLE_EQ(xpow(2, 0.5), sqrt(2.0));

    struct {
        int n, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {-5, 1}, {-12345, 1}, {2147483647, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(ZiffernInt(c.n), c.digits) << c.n;
}

// Each case gives the angle brought into [0, 360) and into [-180, 180). Both bounds fold onto the
// lower end of the range: 360 and 720 become 0, while 180, -180 and 540 become -180 in the second
// range. For example, 190 gives 190 and -170, and -190 gives 170 in both.
TEST(NumericHelpers, AnglesAreBroughtIntoTheirRangeIncludingTheBoundaries)
{
    struct {
        double a, to360, to180;
    } cases[] = {
        {0, 0, 0},       {-30, 330, -30},  {360, 0, 0},      {720, 0, 0},
        {-360, 0, 0},    {180, 180, -180}, {-180, 180, -180}, {190, 190, -170},
        {-190, 170, 170}, {540, 180, -180}, {725, 5, 5},      {359.5, 359.5, -0.5},
        {179, 179, 179},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(NormalizeAngle_0_360(c.a), c.to360) << c.a;
        EXPECT_DOUBLE_EQ(NormalizeAngle_180_180(c.a), c.to180) << c.a;
    }
    // A tiny negative angle must not come out as 360 itself.
    double r = NormalizeAngle_0_360(-1e-20);
    // In doubles, 360 + (-1e-20) rounds to exactly 360.0. A plain "add 360 to negatives" would
    // therefore return the excluded upper bound.
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 360.0);
}

// The arguments are an area, the position of its centroid and a length. The call writes the start
// and end ordinates of the trapezoid with that area and centroid, and returns its first pointer.
// Worked case: area 4 with its centroid at 8/3 over length 4 is a triangle from 0 up to 2, since
// 0.5·4·2 = 4 and 2/3·4 = 8/3.
TEST(NumericHelpers, TrapezoidOfAreaAndCentroid)
{
    double qa = -1, qe = -1;
    // Uniform load 2 over 4: area 8 with its centroid in the middle.
    EXPECT_EQ(A_Schwerpunkt_2_Trapez(&qa, &qe, 8.0, 2.0, 4.0), &qa);
    EXPECT_DOUBLE_EQ(qa, 2.0);
    EXPECT_DOUBLE_EQ(qe, 2.0);
    // Triangle rising to 2: area 4, centroid at 2/3 of the length.
    A_Schwerpunkt_2_Trapez(&qa, &qe, 4.0, 8.0 / 3.0, 4.0);
    EXPECT_NEAR(qa, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(qe, 2.0);
    // With a length of 1e-6 both ordinates come out exactly 0.
    A_Schwerpunkt_2_Trapez(&qa, &qe, 4.0, 1.0, 0.000001);
    EXPECT_EQ(qa, 0.0);
    EXPECT_EQ(qe, 0.0);
}

TEST(FktInterpol, InterpolatesPointsInAnyOrderAndExtrapolates)
{
    // The allocation count is taken here and checked at the end, so that the index array used for
    // sorting the keys is freed again.
    int before = iAllocCountGet();
    double xs[] = {2, 1}, ys[] = {20, 10};
    EXPECT_DOUBLE_EQ(FktInterpol(2, xs, ys, 3), 30.0);
    EXPECT_DOUBLE_EQ(FktInterpol(2, xs, ys, 1.5), 15.0);
    EXPECT_DOUBLE_EQ(FktInterpol(2, xs, ys, 0), 0.0);
    // With no points the result is 0. With one point, its value is returned for every x.
    EXPECT_EQ(FktInterpol(0, xs, ys, 1), 0.0);
    EXPECT_EQ(FktInterpol(1, xs, ys, 7), 20.0);

    // Sorted, the keys give (1,10), (3,40), (5,50). So x=2 yields 25 and x=4 yields 45. x=7
    // continues the last interval's slope of 5 from 50, giving 60.
    double x3[] = {5, 1, 3}, y3[] = {50, 10, 40};
    EXPECT_DOUBLE_EQ(FktInterpol(3, x3, y3, 2), 25.0);
    EXPECT_DOUBLE_EQ(FktInterpol(3, x3, y3, 4), 45.0);
    EXPECT_DOUBLE_EQ(FktInterpol(3, x3, y3, 7), 60.0);
    EXPECT_EQ(iAllocCountGet(), before) << "the index array is given back";
}

// Two equal keys with different values form a vertical step. Exactly at the key the result is
// 1e100, and below it -1e100. With equal values the key returns that value.
TEST(FktInterpol, EqualKeysAreAStepTakenInTheCallersOrder)
{
    double xs[] = {1, 1}, ys[] = {10, 20};
    EXPECT_EQ(FktInterpol(2, xs, ys, 1), 1e100);
    EXPECT_EQ(FktInterpol(2, xs, ys, -1), -1e100);
    double same[] = {10, 10};
    EXPECT_EQ(FktInterpol(2, xs, same, 1), 10.0);

    // 0 -> 10 up to the step at 1, then 20 -> 30.
    double sx[] = {2, 1, 1, 0}, sy[] = {30, 10, 20, 0};
    // Sorted by key, the two rows with key 1 keep the order they have in the caller's array,
    // (1,10) before (1,20). So x=1 gives 10 from the left-hand piece, and x=1.5 lies between 20
    // and 30.
    EXPECT_DOUBLE_EQ(FktInterpol(4, sx, sy, 0.5), 5.0);
    EXPECT_DOUBLE_EQ(FktInterpol(4, sx, sy, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(FktInterpol(4, sx, sy, 1.5), 25.0);
}

// Rows (key, value), ascending and the same read from the other end.
static const double AUF[] = {0, 0, 10, 100, 20, 150};
// Every lookup below must give the same result from this reversed table as from AUF.
static const double AB[] = {20, 150, 10, 100, 0, 0};

// The arguments are the table, its row count, its row width, x, the key column, the value column
// and the extrapolation flag. Without extrapolation, x outside the keys takes the end value (25
// gives 150). With it, the end interval's slope of 5 continues: 25 gives 150 + 5·5 = 175, and -5
// gives -50.
TEST(TabZInterpol, AscendingAndDescendingKeysWithAndWithoutExtrapolation)
{
    struct {
        double x;
        int extrapolate;
        double expected;
    } cases[] = {
        {5, 0, 50},    {15, 0, 125},  {10, 0, 100}, {20, 0, 150}, {0, 0, 0},
        {25, 0, 150},  {-5, 0, 0},    {25, 1, 175}, {-5, 1, -50},
        {20.000005, 0, 150.000025}, // within the tolerance the end interval goes on
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(TabZInterpol(AUF, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9) << "up " << c.x;
        EXPECT_NEAR(TabZInterpol(AB, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9) << "down " << c.x;
    }
}

// The key is in column 2 and the value in column 0, in rows three wide. x=1 lies halfway between
// keys 0 and 2, so it yields the mean of 1 and 3.
TEST(TabZInterpol, ColumnsNearEqualValuesAndSteps)
{
    // value, unused, key
    const double t[] = {1, -9, 0, 3, -9, 2};
    EXPECT_DOUBLE_EQ(TabZInterpol(t, 2, 3, 1, 2, 0, 0), 2.0);
    // Values closer than 1e-5 are one value.
    const double flat[] = {0, 5, 10, 5.000001};
    // The result is exactly the first value, 5.0, not 5.0000005.
    EXPECT_EQ(TabZInterpol(flat, 2, 2, 5, 0, 1, 0), 5.0);
    // Two rows with one key and different values: a vertical step.
    const double step[] = {0, 0, 0, 100};
    // The step returns 1e100 at its key and -1e100 just below it, the same signals FktInterpol
    // uses.
    EXPECT_EQ(TabZInterpol(step, 2, 2, 0, 0, 1, 0), 1e100);
    EXPECT_EQ(TabZInterpol(step, 2, 2, -0.000001, 0, 1, 0), -1e100);
}

// Zero rows, a null table, a value column outside the row width, or a negative key column each
// give 0. A single row returns its value for any x, with or without extrapolation.
TEST(TabZInterpol, TooFewRowsOrBadColumnsAreSafe)
{
    const double one[] = {4, 44};
    EXPECT_EQ(TabZInterpol(AUF, 0, 2, 5, 0, 1, 1), 0.0);
    EXPECT_EQ(TabZInterpol(one, 1, 2, 5, 0, 1, 1), 44.0);
    EXPECT_EQ(TabZInterpol(one, 1, 2, -5, 0, 1, 0), 44.0);
    EXPECT_EQ(TabZInterpol(AUF, 3, 2, 5, 0, 2, 1), 0.0);
    EXPECT_EQ(TabZInterpol(AUF, 3, 2, 5, -1, 1, 1), 0.0);
    EXPECT_EQ(TabZInterpol(NULL, 3, 2, 5, 0, 1, 1), 0.0);
}

// v(x, y) = x + 10 y on the corners x = 0, 10 and y = 0, 10.
static const double SZ_AUF[] = {-1, 0, 10, /**/ 0, 0, 100, /**/ 10, 10, 110};
// The first row holds the column keys (y) behind its first cell. Each further row starts with its
// row key (x), followed by one value per column. Here the columns are given in descending y order.
static const double SZ_AB[] = {-1, 10, 0, /**/ 0, 100, 0, /**/ 10, 110, 10};

// The value is interpolated bilinearly over the row key x and the column key y. For example (2,3)
// gives 2 + 10·3 = 32. Outside the table, without extrapolation, the coordinate is held at the
// nearest key: (5,20) gives 105. With extrapolation it continues the slope: 205, and (-10,-10)
// gives -110.
TEST(TabSZInterpol, DoubleEntryTableInBothColumnOrders)
{
    struct {
        double x, y;
        int extrapolate;
        double expected;
    } cases[] = {
        {5, 5, 0, 55},  {2, 3, 0, 32},  {0, 0, 0, 0},   {10, 10, 0, 110}, {5, 20, 0, 105},
        {5, -5, 0, 5},  {20, 5, 0, 60}, {5, 20, 1, 205}, {20, 5, 1, 70},  {-10, -10, 1, -110},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(TabSZInterpol(SZ_AUF, 2, 2, c.x, c.y, c.extrapolate), c.expected, 1e-9)
            << "up " << c.x << "," << c.y << " ext " << c.extrapolate;
        EXPECT_NEAR(TabSZInterpol(SZ_AB, 2, 2, c.x, c.y, c.extrapolate), c.expected, 1e-9)
            << "down " << c.x << "," << c.y << " ext " << c.extrapolate;
    }
}

// Zero rows or zero columns give 0. With one column, y is ignored and x interpolates between 1 and
// 21. With one row, x is ignored and y interpolates between 3 and 13. A 1×1 table returns its only
// value.
TEST(TabSZInterpol, NoneOrOneRowOrColumn)
{
    EXPECT_EQ(TabSZInterpol(SZ_AUF, 0, 2, 5, 5, 1), 0.0);
    EXPECT_EQ(TabSZInterpol(SZ_AUF, 2, 0, 5, 5, 1), 0.0);
    // One column: interpolated along the rows only.
    const double col[] = {-1, 7, /**/ 0, 1, /**/ 10, 21};
    EXPECT_DOUBLE_EQ(TabSZInterpol(col, 2, 1, 5, 123, 1), 11.0);
    // One row: interpolated across the columns only.
    const double row[] = {-1, 0, 10, /**/ 0, 3, 13};
    EXPECT_DOUBLE_EQ(TabSZInterpol(row, 1, 2, 99, 5, 1), 8.0);
    const double single[] = {-1, 7, /**/ 0, 42};
    EXPECT_EQ(TabSZInterpol(single, 1, 1, 5, 5, 1), 42.0);
}

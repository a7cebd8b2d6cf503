/* Sorting of double arrays and of index arrays over doubles or ints, the
 * tolerant comparisons of the numeric code (doubles closer than 1e-5 are
 * equal), and the smallest and largest value of an array. */
#ifndef ISORT_H
#define ISORT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Largest and smallest value found by the last MaxDoubleFeld/MinDoubleFeld. */
extern double MAXVAL;
extern double MINVAL;

/* Tolerant comparisons in the form the C library's qsort/bsearch expect:
 * 0 when equal (doubles: difference strictly within +-1e-5), else 1 or -1.
 * "auf" ascending, "ab" descending. The index forms compare two int indexes
 * by the values they point to in the array of the last index sort. */
int _cmpDauf(const void *a, const void *b);
int _cmpDab(const void *a, const void *b);
int _cmp_index_auf(const void *a, const void *b);
int _cmp_index_ab(const void *a, const void *b);
int _cmp_index_int_auf(const void *a, const void *b);
int _cmp_index_int_ab(const void *a, const void *b);

/* Fills index with 0..n-1 ordered so that values[index[i]] ascend. */
void dindexsort(const double *values, int *index, int n);
/* The same, ascending for a non-zero flag, else descending. */
void SortIndex(int n, const double *values, int *index, int ascending);
/* The same over ints. */
void SortIndexInt(int n, const int *ints, int *index, int ascending);

/* Sorts n doubles in place. */
void QsortD(int n, double *values, int ascending);
/* Sorts, then drops every value whose difference to its predecessor in the
 * sorted order rounds to 0 at digits decimals; returns the number kept. */
int QsortDClr(int n, double *values, int ascending, int digits);
/* Sorts the pairs (values[i], values2[i]) by values; with subsort > 0 every
 * run of values equal at digits decimals is then ordered by values2,
 * ascending whatever the main direction. */
void QsortD2(int n, double *values, int ascending, double *values2, int subsort, int digits);

/* Index of the first largest (max non-zero) or smallest value; 0 for n < 2. */
int MinMax(int n, const double *values, int max);
/* Indexes of the first smallest and largest value below 1e200 / above
 * -1e200; either pointer may be null; nothing is written for n <= 0. */
void min_max_Array(int n, const double *values, int *iMin, int *iMax);
/* Smallest (from 1e31) or largest (from -1e31) value with its first index. */
double get_min_array(const double *values, int n, int *index);
double get_max_array(const double *values, int n, int *index);
/* Largest / smallest value; both set MAXVAL and MINVAL. n <= 0 gives
 * -1e100 / 1e100. */
double MaxDoubleFeld(int n, const double *values);
double MinDoubleFeld(int n, const double *values);

/* Exchange two doubles. */
void swap(double *a, double *b);
void swap_double(double *a, double *b);

#ifdef __cplusplus
}
#endif

#endif

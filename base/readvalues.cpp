// Lines of default numbers and runs of numbers read from an open text file.
#include "projfile.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

enum { DEFAULT_LINE = 200 };

// The C library also reads "nan" and "inf"; a value that is no finite number
// counts as the first item that is not a number, so no NaN reaches a caller.
static bool finite_value(double v)
{
    return isfinite(v);
}
static bool finite_value(int)
{
    return true;
}

// Up to n numbers of one line with the scan format ("%lf%n" or "%i%n").
template <typename T>
static int read_default_line(FILE *file, T *values, int n, const char *format)
{
    if (!values || n < 0)
        n = 0;
    char line[DEFAULT_LINE];
    int got = 0;
    int ok = file && fgets(line, sizeof line, file);
    if (ok) {
        const char *p = line;
        int used = 0;
        while (got < n && sscanf(p, format, &values[got], &used) == 1 &&
               finite_value(values[got])) {
            ++got;
            p += used;
        }
    }
    for (int i = got; i < n; ++i)
        values[i] = 0;
    return ok ? 1 : 0;
}

// Up to n numbers across line ends with the scan format (" %lf" / " %i").
template <typename T>
static int read_values(FILE *file, T *values, int n, const char *format)
{
    if (!file || !values || n <= 0)
        return 0;
    int got = 0;
    while (got < n && fscanf(file, format, &values[got]) == 1 && finite_value(values[got]))
        ++got;
    for (int i = got; i < n; ++i)
        values[i] = 0;
    return got;
}

extern "C" {

int ReadDefaultValues(FILE *file, double *values, int n)
{
    return read_default_line(file, values, n, "%lf%n");
}

int ReadDefaultInts(FILE *file, int *values, int n)
{
    return read_default_line(file, values, n, "%i%n");
}

int ReadValues(FILE *file, double *values, int n)
{
    return read_values(file, values, n, " %lf");
}

int ReadInts(FILE *file, int *values, int n)
{
    return read_values(file, values, n, " %i");
}

} // extern "C"

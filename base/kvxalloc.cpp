// Counted and tagged allocation over the C heap, with the program's stop when
// memory runs out.
#include "kvxalloc.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "sheets/msg.h"

int NALLOC = 0;
int REALLOCCHECKMEMADD = 0;

void *_KVXMalloc(const char *, int, const char *, size_t size)
{
    return malloc(size);
}

void *_KVXRealloc(const char *, int, const char *, void *p, size_t size)
{
    return realloc(p, size);
}

void *_KVXCalloc(const char *, int, const char *, size_t n, size_t size)
{
    return calloc(n, size);
}

char *_KVXStrdup(const char *, int, const char *, const char *text)
{
    return text ? strdup(text) : NULL;
}

void _KVXFree(const char *, int, const char *, void *p)
{
    free(p);
}

int _KVXCheckAlloc(void) { return 1; }
int KVXAllocFlags(void) { return 0; }
int KVXAllocGroup(void) { return 0; }
int KVXAllocDumpFILE(void) { return 0; }
void _KVXAllocDumpState(void) {}
void _KVXAllocDumpGroup(void) {}
void _KVXAllocDumpBlock(void) {}
void KVXAllocExtraSpace(void) {}

// Ends the run instead of returning, so a counted request with a non-zero size never hands null to
// its caller.
static void outOfMemory(void)
{
    Msg("Speicher nicht aussreichend!");
    exit(0);
}

void IfNULLErrExit(const void *p)
{
    if (!p)
        outOfMemory();
}

void iAllocCountReset(void)
{
    NALLOC = 0;
}

int iAllocCountGet(void)
{
    return NALLOC;
}

int iAddReallocMem(int n)
{
    REALLOCCHECKMEMADD = n > 0 ? n : 0;
    return REALLOCCHECKMEMADD;
}

/* len plus the spare bytes; a sum that does not fit is as good as no memory. */
static size_t withSpare(size_t len)
{
    size_t add = REALLOCCHECKMEMADD > 0 ? (size_t)REALLOCCHECKMEMADD : 0;
    if (len > SIZE_MAX - add)
        outOfMemory();
    return len + add;
}

void *iRealloc_(void *p, size_t len, int zero)
{
    size_t size = withSpare(len);
    // Only len 0 with no spare bytes gets here; realloc with size 0 could free p or return null,
    // and IfNULLErrExit would then take that null for lack of memory.
    if (size == 0)
        return NULL;
    void *q = _KVXRealloc(__FILE__, __LINE__, "null", p, size);
    IfNULLErrExit(q);
    // Clears the whole block, so any contents kept by a resize are lost too, and so are the spare
    // bytes.
    if (zero)
        memset(q, 0, size);
    // A resize keeps the same counted block even when realloc moves it, so only a fresh block adds
    // to NALLOC.
    if (!p)
        ++NALLOC;
    return q;
}

void *iCalloc_(size_t len)
{
    size_t size = withSpare(len);
    if (size == 0)
        return NULL;
    void *q = _KVXCalloc(__FILE__, __LINE__, "null", 1, size);
    IfNULLErrExit(q);
    ++NALLOC;
    return q;
}

double **iRealloc2D(void *p, int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return NULL;
    size_t r = (size_t)rows, c = (size_t)cols;
    // Dividing first keeps the check itself from wrapping; only a product that could not wrap
    // reaches the multiplication below.
    if (c > SIZE_MAX / sizeof(double) / r)
        outOfMemory();
    size_t data = r * c * sizeof(double);
    size_t table = r * sizeof(double *);
    if (data > SIZE_MAX - table)
        outOfMemory();
    size_t size = withSpare(table + data);
    double **q = (double **)_KVXRealloc(__FILE__, __LINE__, "null", p, size);
    IfNULLErrExit(q);
    if (!p)
        ++NALLOC;
    // The row pointers are rebuilt on every call because realloc may move the block; with 8-byte
    // pointers, 2 x 3 gives a 16-byte table, then q[0] = first and q[1] = first + 3.
    double *first = (double *)((char *)q + table);
    for (size_t i = 0; i < r; ++i)
        q[i] = first + i * c;
    return q;
}

char *iStrdup(const char *text)
{
    if (!text)
        return NULL;
    char *q = _KVXStrdup(__FILE__, __LINE__, "null", text);
    // A failed copy is not passed to IfNULLErrExit, so this call returns null and does not stop
    // the program; only a real copy is counted.
    if (q)
        ++NALLOC;
    return q;
}

void iReallocCopyDouble(int n, double **p, const double *values)
{
    if (!p)
        return;
    size_t count = n > 0 ? (size_t)n : 0;
    if (count > SIZE_MAX / sizeof(double))
        outOfMemory();
    size_t size = withSpare(count * sizeof(double));
    if (size == 0) {
        // Storing null over a live block would lose it and the count.
        iFreeN_(p);
        return;
    }
    // Values that are the block itself are kept in place by the resize.
    int inPlace = values && values == *p;
    // When inPlace is set, values must not be read after this call, since a moved block would
    // leave it pointing at freed memory.
    double *q = (double *)_KVXRealloc(__FILE__, __LINE__, "null", *p, size);
    IfNULLErrExit(q);
    if (!*p)
        ++NALLOC;
    if (count && !inPlace) {
        if (values)
            memmove(q, values, count * sizeof(double));
        else
            memset(q, 0, count * sizeof(double));
    }
    *p = q;
}

void iFreeN_(void *pp)
{
    void **v = (void **)pp;
    if (!v || !*v)
        return;
    _KVXFree(__FILE__, __LINE__, "null", *v);
    // Pairs with the increments above; freeing a block that was never counted makes NALLOC drift
    // below the true number.
    --NALLOC;
    *v = NULL;
}

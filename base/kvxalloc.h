/* Counted and tagged allocation: the heap layer of the C-style code. Counted
 * requests end the program with "Speicher nicht aussreichend!" (exit code 0)
 * when memory runs out; the tagged layer only passes to the C heap. */
#ifndef KVXALLOC_H
#define KVXALLOC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Counted blocks alive; each new counted block adds one, iFreeN_ takes one. */
extern int NALLOC;
/* Spare bytes added to every counted request (never negative). */
extern int REALLOCCHECKMEMADD;

/* Tagged layer: file, line and tag are accepted and not recorded. */
void *_KVXMalloc(const char *file, int line, const char *tag, size_t size);
void *_KVXRealloc(const char *file, int line, const char *tag, void *p, size_t size);
void *_KVXCalloc(const char *file, int line, const char *tag, size_t n, size_t size);
char *_KVXStrdup(const char *file, int line, const char *tag, const char *text);
void _KVXFree(const char *file, int line, const char *tag, void *p);
int _KVXCheckAlloc(void);
int KVXAllocFlags(void);
int KVXAllocGroup(void);
int KVXAllocDumpFILE(void);
void _KVXAllocDumpState(void);
void _KVXAllocDumpGroup(void);
void _KVXAllocDumpBlock(void);
void KVXAllocExtraSpace(void);

/* Stops the program ("Speicher nicht aussreichend!" through Msg, exit code
 * 0) for a null pointer; returns at once for any other. */
void IfNULLErrExit(const void *p);

void iAllocCountReset(void);
int iAllocCountGet(void);
/* REALLOCCHECKMEMADD := max(n, 0); returns it. */
int iAddReallocMem(int n);

/* Resizes p (a new block when null) to len + REALLOCCHECKMEMADD bytes; with
 * zero non-zero the whole block is cleared. Size 0 gives null and leaves p
 * as it was. Out of memory stops the program. */
void *iRealloc_(void *p, size_t len, int zero);
/* A new cleared block of len + REALLOCCHECKMEMADD bytes (size 0: null). */
void *iCalloc_(size_t len);
/* A rows x cols table of doubles in one block: the row pointers first, then
 * the data; row i points to data + i * cols. p is the table to resize (any
 * pointer type; null for a new one). Rows or cols not positive: null,
 * nothing else happens. Data keeps its byte position when resized. */
double **iRealloc2D(void *p, int rows, int cols);
/* A counted copy of text; null when memory runs out or text is null. */
char *iStrdup(const char *text);
/* Makes *p a block of n doubles (+ spare bytes) holding values[0..n-1]
 * (zeros when values is null). n <= 0 without spare bytes frees an old
 * block and stores null. */
void iReallocCopyDouble(int n, double **p, const double *values);
/* pp is the address of a pointer variable of any type: frees the block it
 * holds, counts it down and sets the variable to null; a null variable (or
 * a null pp) does nothing. */
void iFreeN_(void *pp);

#ifdef __cplusplus
}

/* KVXMalloc, KVXRealloc, KVXCalloc, KVXStrdup and KVXFree: the tagged calls
 * either with the caller's file, line and tag in front, or without them (the
 * tag "null" is then passed). */
inline void *KVXMalloc(size_t size) { return _KVXMalloc(__FILE__, __LINE__, "null", size); }
inline void *KVXMalloc(const char *file, int line, const char *tag, size_t size)
{
    return _KVXMalloc(file, line, tag, size);
}
inline void *KVXRealloc(void *p, size_t size) { return _KVXRealloc(__FILE__, __LINE__, "null", p, size); }
inline void *KVXRealloc(const char *file, int line, const char *tag, void *p, size_t size)
{
    return _KVXRealloc(file, line, tag, p, size);
}
inline void *KVXCalloc(size_t n, size_t size) { return _KVXCalloc(__FILE__, __LINE__, "null", n, size); }
inline void *KVXCalloc(const char *file, int line, const char *tag, size_t n, size_t size)
{
    return _KVXCalloc(file, line, tag, n, size);
}
inline char *KVXStrdup(const char *text) { return _KVXStrdup(__FILE__, __LINE__, "null", text); }
inline char *KVXStrdup(const char *file, int line, const char *tag, const char *text)
{
    return _KVXStrdup(file, line, tag, text);
}
inline void KVXFree(void *p) { _KVXFree(__FILE__, __LINE__, "null", p); }
inline void KVXFree(const char *file, int line, const char *tag, void *p) { _KVXFree(file, line, tag, p); }
#else
#define KVXMalloc(size) _KVXMalloc(__FILE__, __LINE__, "null", (size))
#define KVXRealloc(p, size) _KVXRealloc(__FILE__, __LINE__, "null", (p), (size))
#define KVXCalloc(n, size) _KVXCalloc(__FILE__, __LINE__, "null", (n), (size))
#define KVXStrdup(text) _KVXStrdup(__FILE__, __LINE__, "null", (text))
#define KVXFree(p) _KVXFree(__FILE__, __LINE__, "null", (p))
#endif

#endif

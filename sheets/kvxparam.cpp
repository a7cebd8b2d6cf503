// Named parameter records (KVXName, KVXParam): heads and value bags of the
// environment's export files, their text form and typed access.
#include "kvxparam.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/guillemet.h"
#include "base/kvxalloc.h"
#include "base/projfile.h"
#include "base/spool.h"
#include "msg.h"
#include "textboxtext.h"

// Tag of this file's allocations and frees.
#define TAG "kvxparam"

// Shared text handed out for absent texts by Get_KVX_CParam and Get_KVXParam. It is not allocated,
// so callers must never free it or write past its terminator.
char EMPTY_STRING[1] = "";

// QUOTE_OPEN and QUOTE_CLOSE enclose names and texts in the file. NAME_MAX and TEXT_MAX bound the
// buffers these are read into, so longer ones are cut.
enum { QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF, NAME_MAX = 200, TEXT_MAX = 99 };

extern "C" {

// Null stays null rather than becoming an empty copy.
static char *copyText(const char *text)
{
    return text ? _KVXStrdup(__FILE__, __LINE__, TAG, text) : nullptr;
}

// Sets the pointer to null, so a second call finds nothing to free.
static void freeText(char **text)
{
    if (*text)
        _KVXFree(__FILE__, __LINE__, TAG, *text);
    *text = nullptr;
}

int KVXParam_Read_Quoted(FILE *f, char *buffer, int size)
{
    if (!f || !buffer || size <= 0)
        return -1;
    buffer[0] = '\0';
    // Fails unless the next character obtained is the opening quote byte.
    if (Get_Next_VELK_Character(f) != QUOTE_OPEN)
        return -1;
    int n = 0, c;
    // Bytes beyond size - 1 are read and dropped, so the stream still ends up behind the closing
    // byte: size 4 and "abcdef" store "abc" and return 3.
    while ((c = getc(f)) != EOF && c != QUOTE_CLOSE) {
        if (n < size - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    // A text that the file ends inside is not a text of the form.
    return c == EOF ? -1 : n;
}

/* ---- KVXName ------------------------------------------------------------ */

int Init_KVXName(KVXName *n)
{
    if (!n)
        return 0;
    memset(n, 0, sizeof *n);
    return 1;
}

// The numbers are set before the name is copied, so a failed copy returns 0 with them set and the
// name null. A null name leaves no name.
int Set_KVXName(int type, int number, int id, const char *name, KVXName *n)
{
    if (!n)
        return 0;
    n->type = type;
    n->number = number;
    n->id = id;
    freeText(&n->name);
    if (name) {
        n->name = copyText(name);
        if (!n->name)
            return 0;
    }
    return 1;
}

// Takes ownership of comment. The old comment is freed unless it is the same pointer, so setting
// it again keeps it.
int Set_KVXName_Comment(char *comment, KVXName *n)
{
    if (!n)
        return 0;
    if (n->comment && n->comment != comment)
        Free_TextBoxText(n->comment);
    n->comment = comment;
    return 1;
}

void Destroy_KVXName(KVXName *n)
{
    if (!n)
        return;
    freeText(&n->name);
    n->comment = Free_TextBoxText(n->comment);
}

int Schreibe_KVXName(FILE *f, KVXName *n)
{
    if (!f || !n)
        return 0;
    // One line: type 3, number 7, id 12 and no comment give 0x3, 7, the name between the quote
    // bytes, 12 and 0. A comment then follows and ends with "#EOC".
    if (fprintf(f, "0x%x %d %c%s%c %d %d\n", (unsigned)n->type, n->number, QUOTE_OPEN, n->name ? n->name : "",
                QUOTE_CLOSE, n->id, n->comment ? 1 : 0) < 0)
        return 0;
    if (n->comment) {
        Write_TextBoxText(f, n->comment);
        if (fputs("#EOC\n", f) < 0)
            return 0;
    }
    return ferror(f) ? 0 : 1;
}

int Lies_KVXName(FILE *f, KVXName *n)
{
    if (!n)
        return 0;
    // n is emptied first, so after any failure it holds no old name or comment.
    Destroy_KVXName(n);
    Init_KVXName(n);
    if (!f)
        return 0;
    int type = 0, number = 0;
    // %i accepts the "0x" hex type that Schreibe_KVXName writes.
    if (fscanf(f, " %i%d", &type, &number) != 2)
        return 0;
    char name[NAME_MAX + 1];
    if (KVXParam_Read_Quoted(f, name, sizeof name) < 0)
        return 0;
    int rest[2] = {0, 0};
    if (!ReadDefaultInts(f, rest, 2))
        return 0;
    if (!Set_KVXName(type, number, rest[0], name, n))
        return 0;
    // Bit 0 of the last int says a comment follows; after it the reader skips to behind "#EOC".
    if (rest[1] & 1) {
        n->comment = Read_TextBoxText(f);
        SpoolFILE(f, "#EOC", 0);
    }
    return 1;
}

/* ---- KVXParam ------------------------------------------------------------ */

int Init_KVXParam(KVXParam *p)
{
    if (!p)
        return 0;
    memset(p, 0, sizeof *p);
    return 1;
}

/* Resizes one array of elem-sized places from old to n places; new places
 * are zero bytes (0, 0.0 and null). */
static int resizeArray(void **array, int old, int n, size_t elem)
{
    if (n == old)
        return 1;
    if (n == 0) {
        if (*array)
            _KVXFree(__FILE__, __LINE__, TAG, *array);
        *array = nullptr;
        return 1;
    }
    void *grown = _KVXRealloc(__FILE__, __LINE__, TAG, *array, (size_t)n * elem);
    if (!grown)
        return 0;
    if (n > old)
        memset((char *)grown + (size_t)old * elem, 0, (size_t)(n - old) * elem);
    *array = grown;
    return 1;
}

int Realloc_KVXParam(KVXParam *p, int nI, int nR, int nC)
{
    if (!p)
        return 0;
    // Negative counts become 0, and a null array counts as zero places whatever its count says.
    nI = nI < 0 ? 0 : nI;
    nR = nR < 0 ? 0 : nR;
    nC = nC < 0 ? 0 : nC;
    if (!resizeArray((void **)&p->I, p->I ? p->nI : 0, nI, sizeof(int)))
        return 0;
    p->nI = nI;
    if (!resizeArray((void **)&p->R, p->R ? p->nR : 0, nR, sizeof(double)))
        return 0;
    p->nR = nR;
    int oldC = p->C ? p->nC : 0;
    // Texts beyond the new count are freed before the array shrinks, because the shrink drops
    // their pointers.
    for (int i = nC; i < oldC; ++i)
        freeText(&p->C[i]);
    if (!resizeArray((void **)&p->C, oldC, nC, sizeof(char *))) {
        // The texts beyond the new count are gone already.
        p->nC = nC < oldC ? nC : oldC;
        return 0;
    }
    p->nC = nC;
    return 1;
}

void Destroy_KVXParam(KVXParam *p)
{
    if (!p)
        return;
    // Sizing to zero frees all arrays and texts; Init then clears the counts.
    Realloc_KVXParam(p, 0, 0, 0);
    Init_KVXParam(p);
}

// Sizes are kept; only values are cleared and texts freed.
void Zero_KVXParam(KVXParam *p)
{
    if (!p)
        return;
    for (int i = 0; p->I && i < p->nI; ++i)
        p->I[i] = 0;
    for (int i = 0; p->R && i < p->nR; ++i)
        p->R[i] = 0.0;
    for (int i = 0; p->C && i < p->nC; ++i)
        freeText(&p->C[i]);
}

int Is_Empty_KVXParam(KVXParam *p)
{
    // Despite its name, 1 means that something is set.
    if (!p)
        return 0;
    for (int i = 0; p->I && i < p->nI; ++i)
        if (p->I[i])
            return 1;
    for (int i = 0; p->R && i < p->nR; ++i)
        if (p->R[i] != 0.0)
            return 1;
    for (int i = 0; p->C && i < p->nC; ++i)
        if (p->C[i])
            return 1;
    return 0;
}

int Copy_KVXParam(KVXParam *dst, const KVXParam *src)
{
    if (!dst)
        return 0;
    if (!src)
        return Realloc_KVXParam(dst, 0, 0, 0);
    if (dst == src)
        return 1;
    // Clearing first frees the texts that the copies would overwrite and leaves null each place
    // whose source text is null. The self-copy check above is needed because this step would free
    // src's own texts.
    Zero_KVXParam(dst);
    int nI = src->I ? src->nI : 0, nR = src->R ? src->nR : 0, nC = src->C ? src->nC : 0;
    if (!Realloc_KVXParam(dst, nI, nR, nC))
        return 0;
    if (nI)
        memcpy(dst->I, src->I, (size_t)nI * sizeof(int));
    if (nR)
        memcpy(dst->R, src->R, (size_t)nR * sizeof(double));
    // A failed text copy does not stop the loop; the rest are still copied and 0 reports the
    // failure.
    int ok = 1;
    for (int i = 0; i < nC; ++i) {
        if (src->C[i]) {
            dst->C[i] = copyText(src->C[i]);
            if (!dst->C[i])
                ok = 0;
        }
    }
    return ok;
}

// Texts handed out are the bag's own pointers, not copies. Places beyond the bag take the default
// array's value, or 0, 0.0 and EMPTY_STRING without one.
int Get_KVXParam(KVXParam *p, int *I, const int *defI, int nI, double *R, const double *defR, int nR,
                 char **C, char **defC, int nC)
{
    if (!p)
        return 0;
    int hasI = p->I ? p->nI : 0, hasR = p->R ? p->nR : 0, hasC = p->C ? p->nC : 0;
    for (int i = 0; I && i < nI; ++i)
        I[i] = i < hasI ? p->I[i] : (defI ? defI[i] : 0);
    for (int i = 0; R && i < nR; ++i)
        R[i] = i < hasR ? p->R[i] : (defR ? defR[i] : 0.0);
    for (int i = 0; C && i < nC; ++i)
        C[i] = i < hasC ? p->C[i] : (defC ? defC[i] : EMPTY_STRING);
    return 1;
}

/* The count a copy of n values needs: n, or with a destination map its
 * largest index + 1. */
static int neededCount(const void *source, int n, const int *dst)
{
    if (!source || n <= 0)
        return 0;
    if (!dst)
        return n;
    // With dst {4, 1} a copy needs 5 places.
    int need = 0;
    for (int i = 0; i < n; ++i)
        if (dst[i] + 1 > need)
            need = dst[i] + 1;
    return need;
}

// The bag only grows to fit and never shrinks. Value i goes from source place src[i] to bag place
// dst[i], i and i when a map is null, and a negative place skips it. With nI 2 and dstI {4, 1},
// I[0] goes to int 4 and I[1] to int 1 in a bag of at least 5 ints.
int Set_KVXParam(KVXParam *p, const int *I, const int *srcI, int nI, const int *dstI, const double *R,
                 const int *srcR, int nR, const int *dstR, char **C, const int *srcC, int nC,
                 const int *dstC)
{
    if (!p)
        return 0;
    int needI = neededCount(I, nI, dstI), needR = neededCount(R, nR, dstR), needC = neededCount(C, nC, dstC);
    int hasI = p->I ? p->nI : 0, hasR = p->R ? p->nR : 0, hasC = p->C ? p->nC : 0;
    if (!Realloc_KVXParam(p, needI > hasI ? needI : hasI, needR > hasR ? needR : hasR,
                          needC > hasC ? needC : hasC))
        return 0;
    for (int i = 0; I && i < nI; ++i) {
        int d = dstI ? dstI[i] : i, s = srcI ? srcI[i] : i;
        if (d >= 0 && s >= 0)
            p->I[d] = I[s];
    }
    for (int i = 0; R && i < nR; ++i) {
        int d = dstR ? dstR[i] : i, s = srcR ? srcR[i] : i;
        if (d >= 0 && s >= 0)
            p->R[d] = R[s];
    }
    int ok = 1;
    for (int i = 0; C && i < nC; ++i) {
        int d = dstC ? dstC[i] : i, s = srcC ? srcC[i] : i;
        if (d < 0)
            continue;
        // The old text is freed even when the source text is null or its place is negative, which
        // clears the place.
        freeText(&p->C[d]);
        if (s >= 0 && C[s]) {
            p->C[d] = copyText(C[s]);
            if (!p->C[d])
                ok = 0;
        }
    }
    return ok;
}

// Out of range or no array gives 0, 0.0 or EMPTY_STRING, never an error.
int Get_KVX_IParam(KVXParam *p, int i)
{
    return p && p->I && i >= 0 && i < p->nI ? p->I[i] : 0;
}

double Get_KVX_RParam(KVXParam *p, int i)
{
    return p && p->R && i >= 0 && i < p->nR ? p->R[i] : 0.0;
}

char *Get_KVX_CParam(KVXParam *p, int i)
{
    if (!p || !p->C || i < 0 || i >= p->nC || !p->C[i])
        return EMPTY_STRING;
    return p->C[i];
}

int Schreibe_KVXParam(FILE *f, KVXParam *p)
{
    if (!f || !p)
        return 0;
    int nI = p->I ? p->nI : 0, nR = p->R ? p->nR : 0, nC = p->C ? p->nC : 0;
    // Layout: a line of the three counts, then a line of ints and a line of reals when there are
    // any, then one line per text. Reals keep seven significant digits, so values read back can
    // differ beyond that.
    fprintf(f, "%d %d %d\n", nI, nR, nC);
    if (nI) {
        for (int i = 0; i < nI; ++i)
            fprintf(f, " %d", p->I[i]);
        fputc('\n', f);
    }
    if (nR) {
        for (int i = 0; i < nR; ++i)
            fprintf(f, " %.6e", p->R[i]);
        fputc('\n', f);
    }
    for (int i = 0; i < nC; ++i) {
        Put_VELK_String(f, p->C[i]);
        fputc('\n', f);
    }
    // Only the stream's error state decides the result.
    return ferror(f) ? 0 : 1;
}

/* A count announced by the file: refused (with a message) when it is
 * negative or larger than any record of the form can be. */
static int readCount(FILE *f, int *count)
{
    if (fscanf(f, " %d", count) != 1)
        return 0;
    // The bound keeps a damaged count from sizing an allocation.
    if (*count < 0 || *count > KVXPARAM_MAX_COUNT) {
        MsgError("Exportdatei beschädigt: Anzahl %d außerhalb von 0 bis %d", *count, KVXPARAM_MAX_COUNT);
        return 0;
    }
    return 1;
}

int Lies_KVXParam(FILE *f, int nI, int nR, int nC, KVXParam *p, int flags)
{
    if (!p)
        return 0;
    // Old content is freed before reading; a failure part way leaves what was read so far in p.
    Destroy_KVXParam(p);
    if (!f)
        return 0;
    // A negative asked count means that count is not read from the file, and its array stays
    // empty. With bit 0 of flags the file's counts size the bag. Otherwise the asked counts do:
    // values beyond them are read and dropped, and missing places stay zero. With 2 ints asked and
    // "5 6 7" in the file, 5 and 6 are kept.
    const int asked[3] = {nI, nR, nC};
    int inFile[3] = {0, 0, 0}, size[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (asked[k] < 0)
            continue;
        if (!readCount(f, &inFile[k]))
            return 0;
        size[k] = (flags & 1) ? inFile[k] : asked[k];
    }
    if (!Realloc_KVXParam(p, size[0], size[1], size[2]))
        return 0;
    for (int i = 0; i < inFile[0]; ++i) {
        int v;
        if (fscanf(f, " %d", &v) != 1)
            return 0;
        if (i < p->nI)
            p->I[i] = v;
    }
    for (int i = 0; i < inFile[1]; ++i) {
        double v;
        // A value that is no finite number is not read: it would pass into
        // every result drawn from it.
        if (fscanf(f, " %lf", &v) != 1 || !isfinite(v))
            return 0;
        if (i < p->nR)
            p->R[i] = v;
    }
    for (int i = 0; i < inFile[2]; ++i) {
        char text[TEXT_MAX + 1];
        // Texts longer than TEXT_MAX bytes are cut.
        if (KVXParam_Read_Quoted(f, text, sizeof text) < 0)
            return 0;
        if (i < p->nC) {
            p->C[i] = copyText(text);
            if (!p->C[i])
                return 0;
        }
    }
    return 1;
}

} // extern "C"

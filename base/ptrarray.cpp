/* Pointer arrays: growable arrays of untyped pointers with insert, remove,
 * sort and search; the slot storage comes from the tagged allocation. */
#include "ptrarray.h"

#include "kvxalloc.h"

#include <limits.h>
#include <string.h>

#define PTR_TAG "null"

/* The slot storage becomes n slots (n > 0); new slots are null. On failure
 * the array is left as it was. */
static int setzeSlots(PtrArray *a, int n)
{
    if (n > INT_MAX / (int)sizeof(void *))
        return 0;
    void **neu = (void **)_KVXRealloc(__FILE__, __LINE__, PTR_TAG, a->elements, (size_t)n * sizeof(void *));
    if (!neu)
        return 0;
    if (n > a->size)
        memset(neu + a->size, 0, (size_t)(n - a->size) * sizeof(void *));
    a->elements = neu;
    a->size = n;
    if (a->length > n)
        a->length = n;
    return 1;
}

/* Room for at least need slots. The first growth gives ten slots, every
 * later one doubles them: growing by a fixed step would copy the array
 * again for every few elements, so filling it took quadratic time. */
static int sichereSlots(PtrArray *a, int need)
{
    if (need <= a->size)
        return 1;
    int schritt = a->size > 10 ? a->size : 10;
    int n = a->size <= INT_MAX - schritt ? a->size + schritt : INT_MAX;
    /* Near the limit of the slot storage the step shrinks to what is needed. */
    const int grenze = INT_MAX / (int)sizeof(void *);
    if (n > grenze)
        n = grenze;
    return setzeSlots(a, need > n ? need : n);
}

int AllocPtrArray(PtrArray *array, int n)
{
    if (!array)
        return 0;
    array->elements = 0;
    array->length = 0;
    array->size = 0;
    if (n > 0 && !setzeSlots(array, n))
        return 0;
    return 1;
}

PtrArray *CreatePtrArray(int n)
{
    PtrArray *a = (PtrArray *)_KVXMalloc(__FILE__, __LINE__, PTR_TAG, sizeof(PtrArray));
    if (!a)
        return 0;
    if (!AllocPtrArray(a, n)) {
        _KVXFree(__FILE__, __LINE__, PTR_TAG, a);
        return 0;
    }
    return a;
}

void FreePtrArray(PtrArray *array)
{
    if (!array)
        return;
    if (array->elements)
        _KVXFree(__FILE__, __LINE__, PTR_TAG, array->elements);
    array->elements = 0;
    array->length = 0;
    array->size = 0;
}

void DestroyPtrArray(PtrArray *array)
{
    if (!array)
        return;
    FreePtrArray(array);
    _KVXFree(__FILE__, __LINE__, PTR_TAG, array);
}

int ResizePtrArray(PtrArray *array, int n)
{
    if (!array)
        return 0;
    if (n <= 0) {
        FreePtrArray(array);
        return 1;
    }
    return setzeSlots(array, n);
}

int PtrArrayLength(const PtrArray *array)
{
    return array ? array->length : 0;
}

int PtrArraySize(const PtrArray *array)
{
    return array ? array->size : 0;
}

void *GetPtrArrayElement(const PtrArray *array, int i)
{
    if (!array || i < 0 || i >= array->length)
        return 0;
    return array->elements[i];
}

void *SetPtrArrayElement(PtrArray *array, int i, void *element)
{
    if (!array || i < 0)
        return 0;
    if (i >= array->size) {
        if (i == INT_MAX || !sichereSlots(array, i + 1))
            return 0;
    }
    void *alt = i < array->length ? array->elements[i] : 0;
    array->elements[i] = element;
    if (i >= array->length)
        array->length = i + 1;
    return alt;
}

void *InsertPtrArrayElement(PtrArray *array, int i, void *element)
{
    if (!array || i < 0)
        return 0;
    if (i >= array->length) {
        if (i >= array->size && (i == INT_MAX || !sichereSlots(array, i + 1)))
            return 0;
        SetPtrArrayElement(array, i, element);
        return element;
    }
    if (array->length == array->size &&
        (array->length == INT_MAX || !sichereSlots(array, array->length + 1)))
        return 0;
    memmove(array->elements + i + 1, array->elements + i,
            (size_t)(array->length - i) * sizeof(void *));
    array->elements[i] = element;
    array->length++;
    return element;
}

void *RemovePtrArrayElement(PtrArray *array, int i)
{
    if (!array || i < 0 || i >= array->length)
        return 0;
    void *weg = array->elements[i];
    memmove(array->elements + i, array->elements + i + 1,
            (size_t)(array->length - i - 1) * sizeof(void *));
    array->length--;
    array->elements[array->length] = 0;
    return weg;
}

/* Stable merge sort of n non-null elements. Every access stays inside the
 * two halves being merged, so even a comparison that contradicts itself
 * cannot lead the sort outside the array. Without memory for the work
 * buffer an insertion sort does the same job more slowly. */
static void sortiereElemente(void **e, int n, PtrArrayCompare compare)
{
    void **tmp = (void **)_KVXMalloc(__FILE__, __LINE__, PTR_TAG, (size_t)n * sizeof(void *));
    if (!tmp) {
        for (int i = 1; i < n; i++) {
            void *v = e[i];
            int j = i;
            while (j > 0 && compare(e[j - 1], v) > 0) {
                e[j] = e[j - 1];
                j--;
            }
            e[j] = v;
        }
        return;
    }
    for (long long breite = 1; breite < n; breite *= 2) {
        for (long long lo = 0; lo < n - breite; lo += 2 * breite) {
            long long mid = lo + breite;
            long long hi = mid + breite < n ? mid + breite : n;
            long long i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                tmp[k++] = compare(e[j], e[i]) < 0 ? e[j++] : e[i++];
            while (i < mid)
                tmp[k++] = e[i++];
            while (j < hi)
                tmp[k++] = e[j++];
            memcpy(e + lo, tmp + lo, (size_t)(hi - lo) * sizeof(void *));
        }
    }
    _KVXFree(__FILE__, __LINE__, PTR_TAG, tmp);
}

void SortPtrArray(PtrArray *array, PtrArrayCompare compare)
{
    if (!array || !compare || array->length < 2)
        return;
    /* Null slots go behind the elements; the comparison never sees them. */
    int m = 0;
    for (int i = 0; i < array->length; i++) {
        if (array->elements[i])
            array->elements[m++] = array->elements[i];
    }
    for (int i = m; i < array->length; i++)
        array->elements[i] = 0;
    if (m >= 2)
        sortiereElemente(array->elements, m, compare);
}

void *FindPtrArrayElement(const PtrArray *array, const void *key, PtrArrayKeyCompare compare,
                          int *index)
{
    int n = PtrArrayLength(array);
    for (int i = 0; compare && i < n; i++) {
        if (compare(&array->elements[i], &key) == 0) {
            if (index)
                *index = i;
            return array->elements[i];
        }
    }
    if (index)
        *index = n;
    return 0;
}

void *FindSortedPtrArrayElement(const PtrArray *array, const void *key,
                                PtrArrayKeyCompare compare, int *index)
{
    int n = PtrArrayLength(array);
    int at = 0;
    void *found = 0;
    if (n > 0 && compare) {
        void **e = array->elements;
        int c = compare(&e[n - 1], &key);
        int d;
        if (c == 0) {
            at = n - 1;
            found = e[n - 1];
        } else if (c < 0) {
            at = n;
        } else if ((d = compare(&e[0], &key)) >= 0) {
            at = 0;
            found = d == 0 ? e[0] : 0;
        } else {
            int lo = 0, hi = n;
            while (lo < hi) {
                int mid = lo + (hi - lo) / 2;
                int r = compare(&e[mid], &key);
                if (r == 0) {
                    lo = mid;
                    found = e[mid];
                    break;
                }
                if (r < 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            at = lo;
        }
    }
    if (index)
        *index = at;
    return found;
}

void *FindPtrArrayElementKey(const PtrArray *array, const void *key, PtrArrayKeyTest test,
                             int *index)
{
    int n = PtrArrayLength(array);
    for (int i = 0; test && i < n; i++) {
        if (test(array->elements[i], key)) {
            if (index)
                *index = i;
            return array->elements[i];
        }
    }
    if (index)
        *index = n;
    return 0;
}

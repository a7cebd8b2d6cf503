/* Pointer arrays: a growable array of untyped pointers with insert, remove,
 * sort and search. Null slots are allowed; the array owns only its slot
 * storage, never the elements. */
#ifndef PTRARRAY_H
#define PTRARRAY_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PtrArray {
    void **elements; /* the slots; null while size is 0 */
    int length;      /* slots in use; slots from length to size are null */
    int size;        /* slots allocated */
} PtrArray;

/* Compares two elements (not their addresses) for SortPtrArray. */
typedef int (*PtrArrayCompare)(const void *a, const void *b);
/* Compares the address of an element with the address of the key, as the C
 * library's bsearch does; positive when the element sorts after the key. */
typedef int (*PtrArrayKeyCompare)(const void *elementAddress, const void *keyAddress);
/* Non-zero when the element matches the key (both passed as they are). */
typedef int (*PtrArrayKeyTest)(const void *element, const void *key);

/* A new array of length 0 with n null slots; null when memory runs out. */
PtrArray *CreatePtrArray(int n);
/* Sets up a caller-owned record in the same way; 1, or 0 without memory. */
int AllocPtrArray(PtrArray *array, int n);
/* Releases the slots; the record stays usable, empty. */
void FreePtrArray(PtrArray *array);
/* Releases the slots and the record made by CreatePtrArray. */
void DestroyPtrArray(PtrArray *array);
/* n slots (n <= 0 releases them); new slots null, length cut to n.
 * 1, or 0 without memory (the array unchanged). */
int ResizePtrArray(PtrArray *array, int n);

int PtrArrayLength(const PtrArray *array);
int PtrArraySize(const PtrArray *array);

/* Element at i, null outside 0..length-1. */
void *GetPtrArrayElement(const PtrArray *array, int i);
/* Stores element at i, growing the array as needed; returns the element
 * that stood there (null beyond length, for i < 0, or without memory). */
void *SetPtrArrayElement(PtrArray *array, int i, void *element);
/* Inserts element at i, moving the slots from i upwards; beyond length as
 * SetPtrArrayElement. Returns element, or null for i < 0 or without memory. */
void *InsertPtrArrayElement(PtrArray *array, int i, void *element);
/* Removes and returns the element at i (null outside 0..length-1). */
void *RemovePtrArrayElement(PtrArray *array, int i);

/* Sorts the used slots with compare; null slots go behind all others. */
void SortPtrArray(PtrArray *array, PtrArrayCompare compare);
/* First element for which compare(&element, &key) is 0, with its index;
 * none: null and index = length. */
void *FindPtrArrayElement(const PtrArray *array, const void *key, PtrArrayKeyCompare compare,
                          int *index);
/* Binary search in an array sorted ascending under compare: the element
 * found, or null with index = the position where key would be inserted. */
void *FindSortedPtrArrayElement(const PtrArray *array, const void *key,
                                PtrArrayKeyCompare compare, int *index);
/* First element for which test(element, key) is non-zero, with its index;
 * none: null and index = length. */
void *FindPtrArrayElementKey(const PtrArray *array, const void *key, PtrArrayKeyTest test,
                             int *index);

#ifdef __cplusplus
}
#endif

#endif

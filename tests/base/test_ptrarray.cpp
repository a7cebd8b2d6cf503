// Pointer arrays: growth, insert and remove, sorting with null slots and the
// three searches.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <vector>

#include "base/ptrarray.h"

// Fixed addresses for the digits 0 to 9: the arrays store pointers into V, and inhalt maps each
// back to its digit.
static int V[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

static int wertVon(const void *p)
{
    return *(const int *)p;
}

// Takes element pointers themselves, as SortPtrArray hands them over. With values 0 to 9 the
// subtraction cannot overflow.
static int cmpInt(const void *a, const void *b)
{
    return wertVon(a) - wertVon(b);
}

// bsearch convention: addresses of the element and of the key.
static int cmpIntAdr(const void *elementAdr, const void *keyAdr)
{
    return wertVon(*(void *const *)elementAdr) - wertVon(*(void *const *)keyAdr);
}

// A null slot returns 0 before any dereference, so searching arrays with holes is possible.
static int testInt(const void *element, const void *key)
{
    return element && wertVon(element) == wertVon(key);
}

// Builds an array from digits, where -1 stands for a null slot, growing through
// SetPtrArrayElement.
static PtrArray *aus(std::initializer_list<int> werte)
{
    PtrArray *a = CreatePtrArray(0);
    int i = 0;
    for (int w : werte)
        SetPtrArrayElement(a, i++, w < 0 ? NULL : &V[w]);
    return a;
}

// Reads up to the length, not the capacity, and turns null into -1.
static std::vector<int> inhalt(const PtrArray *a)
{
    std::vector<int> r;
    for (int i = 0; i < PtrArrayLength(a); i++) {
        void *p = GetPtrArrayElement(a, i);
        r.push_back(p ? wertVon(p) : -1);
    }
    return r;
}

// A new empty array has no storage. Storing at 3 allocates ten slots and sets the length to 4
// (index plus one), with the gaps null. A negative index is ignored and returns null. Reads
// outside 0 to length-1 give null.
TEST(PtrArray, CreateSetAndGrowByTen)
{
    PtrArray *a = CreatePtrArray(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->elements, nullptr);
    EXPECT_EQ(PtrArrayLength(a), 0);
    EXPECT_EQ(PtrArraySize(a), 0);

    EXPECT_EQ(SetPtrArrayElement(a, 3, &V[7]), nullptr);
    EXPECT_EQ(PtrArraySize(a), 10);
    EXPECT_EQ(PtrArrayLength(a), 4);
    EXPECT_EQ(inhalt(a), (std::vector<int>{-1, -1, -1, 7}));
    for (int i = 4; i < 10; i++)
        EXPECT_EQ(a->elements[i], nullptr);

    EXPECT_EQ(SetPtrArrayElement(a, 3, &V[8]), &V[7]) << "returns what stood there";
    EXPECT_EQ(SetPtrArrayElement(a, -1, &V[1]), nullptr);
    EXPECT_EQ(PtrArrayLength(a), 4);
    // Far beyond the capacity the array grows to exactly what is needed.
    SetPtrArrayElement(a, 24, &V[2]);
    EXPECT_EQ(PtrArraySize(a), 25);
    EXPECT_EQ(PtrArrayLength(a), 25);
    EXPECT_EQ(GetPtrArrayElement(a, 24), &V[2]);
    EXPECT_EQ(GetPtrArrayElement(a, 25), nullptr);
    EXPECT_EQ(GetPtrArrayElement(a, -1), nullptr);
    DestroyPtrArray(a);

    PtrArray *b = CreatePtrArray(10);
    EXPECT_EQ(PtrArraySize(b), 10);
    EXPECT_EQ(PtrArrayLength(b), 0);
    DestroyPtrArray(b);
}

// Sizes run 10, 20, 40 and on up to 163840, which covers 100000. That is 15 changes, copying
// 10+20+…+81920 = 163830 slots, below the 200000 bound.
TEST(PtrArray, AppendingDoublesTheSlotsSoFillingStaysLinear)
{
    // Ten slots first, then twice as many each time they run out: n
    // appends copy fewer than 2n slots in all, where steps of ten copied
    // n^2/20 of them.
    PtrArray *a = CreatePtrArray(0);
    int umzuege = 0, kopiert = 0, groesse = 0;
    for (int i = 0; i < 100000; i++) {
        InsertPtrArrayElement(a, i, &V[i % 10]);
        if (PtrArraySize(a) != groesse) {
            ++umzuege;
            kopiert += groesse;
            groesse = PtrArraySize(a);
        }
        if (i == 10) {
            EXPECT_EQ(groesse, 20);
        } else if (i == 20) {
            EXPECT_EQ(groesse, 40);
        }
    }
    EXPECT_EQ(PtrArrayLength(a), 100000);
    EXPECT_LE(umzuege, 15);
    EXPECT_LT(kopiert, 200000);
    EXPECT_EQ(GetPtrArrayElement(a, 99999), &V[9]);
    DestroyPtrArray(a);
}

// Shrinking to 2 also cuts the length to 2. Growing back to 5 leaves slots 2 to 4 null, so V[2]
// does not reappear. Resizing to 0 frees the storage, the next Set allocates again, and
// FreePtrArray zeroes all three fields of the caller's record.
TEST(PtrArray, CallerOwnedRecordAndResize)
{
    PtrArray r;
    ASSERT_EQ(AllocPtrArray(&r, 3), 1);
    EXPECT_EQ(r.size, 3);
    EXPECT_EQ(r.length, 0);
    SetPtrArrayElement(&r, 0, &V[0]);
    SetPtrArrayElement(&r, 2, &V[2]);
    ASSERT_EQ(ResizePtrArray(&r, 2), 1);
    EXPECT_EQ(r.size, 2);
    EXPECT_EQ(r.length, 2);
    ASSERT_EQ(ResizePtrArray(&r, 5), 1);
    EXPECT_EQ(r.length, 2);
    for (int i = 2; i < 5; i++)
        EXPECT_EQ(r.elements[i], nullptr) << "slot " << i << " was cut off and is null again";
    ASSERT_EQ(ResizePtrArray(&r, 0), 1);
    EXPECT_EQ(r.elements, nullptr);
    EXPECT_EQ(r.size, 0);
    EXPECT_EQ(r.length, 0);
    SetPtrArrayElement(&r, 0, &V[1]);
    FreePtrArray(&r);
    EXPECT_EQ(r.elements, nullptr);
    EXPECT_EQ(r.length, 0);
    EXPECT_EQ(r.size, 0);
}

// Inserting inside shifts later elements one slot right. Removing shifts them left, nulls the
// freed last slot, keeps the capacity and returns the removed pointer. Indexes out of range change
// nothing and give null.
TEST(PtrArray, InsertAndRemove)
{
    PtrArray *a = aus({1, 2});
    EXPECT_EQ(InsertPtrArrayElement(a, 0, &V[0]), &V[0]);
    EXPECT_EQ(inhalt(a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(InsertPtrArrayElement(a, 2, &V[9]), &V[9]);
    EXPECT_EQ(inhalt(a), (std::vector<int>{0, 1, 9, 2}));
    // At or beyond the end it acts as a store.
    EXPECT_EQ(InsertPtrArrayElement(a, 6, &V[6]), &V[6]);
    EXPECT_EQ(inhalt(a), (std::vector<int>{0, 1, 9, 2, -1, -1, 6}));
    EXPECT_EQ(InsertPtrArrayElement(a, -1, &V[6]), nullptr);

    int size = PtrArraySize(a);
    EXPECT_EQ(RemovePtrArrayElement(a, 2), &V[9]);
    EXPECT_EQ(inhalt(a), (std::vector<int>{0, 1, 2, -1, -1, 6}));
    EXPECT_EQ(a->elements[6], nullptr) << "the freed last slot is null";
    EXPECT_EQ(PtrArraySize(a), size);
    EXPECT_EQ(RemovePtrArrayElement(a, PtrArrayLength(a)), nullptr);
    EXPECT_EQ(RemovePtrArrayElement(a, -1), nullptr);
    EXPECT_EQ(PtrArrayLength(a), 6);
    DestroyPtrArray(a);

    // A full array grows by ten when an element is inserted inside it.
    PtrArray *f = CreatePtrArray(2);
    SetPtrArrayElement(f, 0, &V[1]);
    SetPtrArrayElement(f, 1, &V[2]);
    InsertPtrArrayElement(f, 1, &V[3]);
    // Twelve, not four: growth for an insert inside the array adds ten slots, while appending
    // doubles them.
    EXPECT_EQ(PtrArraySize(f), 12);
    EXPECT_EQ(inhalt(f), (std::vector<int>{1, 3, 2}));
    DestroyPtrArray(f);
}

// The comparison gets element pointers directly; nulls are kept away from it and end up after all
// others.
TEST(PtrArray, SortPutsNullsLastAndNeverHandsThemToTheComparison)
{
    PtrArray *a = aus({5, -1, 3, -1, 9, 0});
    SortPtrArray(a, [](const void *x, const void *y) {
        EXPECT_NE(x, nullptr);
        EXPECT_NE(y, nullptr);
        return cmpInt(x, y);
    });
    EXPECT_EQ(inhalt(a), (std::vector<int>{0, 3, 5, 9, -1, -1}));
    DestroyPtrArray(a);
}

// A comparison that contradicts itself must not lead the sort out of the
// slots: afterwards the same elements are there, each once.
TEST(PtrArray, SortWithAnInconsistentComparisonStaysInsideTheArray)
{
    // A fixed seed makes the random comparison repeatable. The 500 elements hold each digit 50
    // times, so the counts show no slot was lost or doubled.
    srand(17);
    PtrArray *a = CreatePtrArray(0);
    for (int i = 0; i < 500; i++)
        SetPtrArrayElement(a, i, &V[i % 10]);
    SortPtrArray(a, [](const void *, const void *) { return rand() % 3 - 1; });
    std::vector<int> count(10, 0);
    for (int w : inhalt(a))
        count[w]++;
    for (int c : count)
        EXPECT_EQ(c, 50);
    DestroyPtrArray(a);
}

// The first match wins: key 4 gives index 0, not 3. On a miss the index is the length (4), and on
// an empty array it is 0. The array for FindPtrArrayElement has no null slot, because cmpIntAdr
// dereferences every element without a check.
TEST(PtrArray, LinearSearches)
{
    PtrArray *a = aus({4, -1, 7, 4});
    int index = -5;
    int key = 4;
    EXPECT_EQ(FindPtrArrayElementKey(a, &key, testInt, &index), &V[4]);
    EXPECT_EQ(index, 0);
    key = 7;
    EXPECT_EQ(FindPtrArrayElementKey(a, &key, testInt, &index), &V[7]);
    EXPECT_EQ(index, 2);
    key = 8;
    EXPECT_EQ(FindPtrArrayElementKey(a, &key, testInt, &index), nullptr);
    EXPECT_EQ(index, 4);

    void *kp = &V[7];
    PtrArray *dicht = aus({4, 7, 4});
    EXPECT_EQ(FindPtrArrayElement(dicht, kp, cmpIntAdr, &index), &V[7]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindPtrArrayElement(dicht, &V[8], cmpIntAdr, &index), nullptr);
    EXPECT_EQ(index, 3);

    PtrArray *leer = CreatePtrArray(0);
    EXPECT_EQ(FindPtrArrayElementKey(leer, &key, testInt, &index), nullptr);
    EXPECT_EQ(index, 0);
    DestroyPtrArray(a);
    DestroyPtrArray(dicht);
    DestroyPtrArray(leer);
}

TEST(PtrArray, BinarySearchGivesTheElementOrItsInsertPosition)
{
    PtrArray *a = aus({1, 3, 5, 7, 9});
    struct {
        int key;
        bool found;
        int index;
    } cases[] = {
        {0, false, 0}, {1, true, 0}, {2, false, 1}, {3, true, 1}, {5, true, 2},
        {6, false, 3}, {7, true, 3}, {8, false, 4}, {9, true, 4}, {10, false, 5}, // above all: index = length
    };
    int probe[1];
    for (const auto &c : cases) {
        int index = -5;
        probe[0] = c.key;
        // A missing key gives null plus the index where it would be inserted: 6 gives 3, just
        // before 7.
        void *r = FindSortedPtrArrayElement(a, &probe[0], cmpIntAdr, &index);
        EXPECT_EQ(r != nullptr, c.found) << c.key;
        if (c.found) {
            EXPECT_EQ(wertVon(r), c.key);
        }
        EXPECT_EQ(index, c.index) << c.key;
    }
    PtrArray *leer = CreatePtrArray(0);
    int index = -5;
    // An empty array gives null and index 0.
    EXPECT_EQ(FindSortedPtrArrayElement(leer, &probe[0], cmpIntAdr, &index), nullptr);
    EXPECT_EQ(index, 0);
    DestroyPtrArray(a);
    DestroyPtrArray(leer);
}

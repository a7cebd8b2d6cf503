// User-defined grade lists shared by steel and aluminium: search by number,
// growth in steps of ten records, removal; and the grade picker-list helpers.
#include "materials/gueteliste.h"

#include <string.h>

#include "base/kvxalloc.h"
#include "platform/velkwin.h"

int Guete_Liste_Suche(const void *daten, int n, size_t groesse, int id)
{
    // Only the low 15 bits count, with the user bit added. So 5 and 0x8005 find the same record.
    int key = (id & 0x7fff) | GUETE_USER;
    for (int i = 0; i < n; ++i) {
        int gespeichert;
        // memcpy reads the leading int of each record without needing a record type or an aligned
        // address.
        memcpy(&gespeichert, (const char *)daten + (size_t)i * groesse, sizeof gespeichert);
        if (gespeichert == key)
            return i;
    }
    return -1;
}

void *Guete_Liste_Platz(void *daten, int n, int *size, size_t groesse)
{
    // The array grows only when all *size slots are used or the array is null. A null array with a
    // nonzero *size still becomes *size + 10 records.
    if (n < *size && daten)
        return daten;
    int neu = *size + 10;
    void *p = KVXRealloc(daten, (size_t)neu * groesse);
    // On failure *size stays unchanged and null is returned. The caller must keep its old pointer.
    if (p)
        *size = neu;
    return p;
}

void Guete_Liste_Entfernen(void *daten, int *n, size_t groesse, int i)
{
    char *p = (char *)daten;
    // Moves the n - i - 1 records after i down by one slot. i must lie within 0 .. n-1.
    memmove(p + (size_t)i * groesse, p + (size_t)(i + 1) * groesse, (size_t)(*n - i - 1) * groesse);
    --*n;
}

int Guete_Stringlist_Fuellen(STRINGLIST_EINTRAG *list, const int *ids, int n, int key,
                             const char *(*text)(int id))
{
    if (!ids || n <= 0)
        return 0;
    int pos = 0;
    for (int k = 0; k < n; ++k) {
        // With a null list only the position of key is computed.
        if (list) {
            list[k].colour = BLACK_CI;
            list[k].text = (char *)text(ids[k]);
        }
        if (ids[k] == key)
            pos = k;
    }
    return pos;
}

int Guete_Stringlist_Id(int position, const int *ids, int n, int vorgabe)
{
    if (!ids || position < 0 || position >= n)
        return vorgabe;
    return ids[position];
}

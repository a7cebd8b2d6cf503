/* Lists of user-defined grades as steel and aluminium keep them: heap arrays of
   records that each begin with their int id, searched by grade number, grown ten
   records at a time; and the picker-list helpers both grade families share. */
#ifndef MATERIALS_GUETELISTE_H
#define MATERIALS_GUETELISTE_H

#include <stddef.h>

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bit of a user grade's id; its low 15 bits are the grade's number. */
#define GUETE_USER 0x8000

/* Index of the record whose id is (id & 0x7fff) | 0x8000 among the n records of
   groesse bytes each; -1 when there is none. */
int Guete_Liste_Suche(const void *daten, int n, size_t groesse, int id);
/* Room for one more record: the array itself, or a larger one (ten more
   records, *size updated) when all *size are in use; null when memory runs
   out, the old array then staying valid. */
void *Guete_Liste_Platz(void *daten, int n, int *size, size_t groesse);
/* Removes record i and closes the gap; *n goes down by one. */
void Guete_Liste_Entfernen(void *daten, int *n, size_t groesse, int i);

/* Writes text(ids[k]) in black into list[k] for k = 0 .. n-1 (list may be
   null); the position of the last id equal to key, 0 when none is or for a
   null array or n <= 0. */
int Guete_Stringlist_Fuellen(STRINGLIST_EINTRAG *list, const int *ids, int n, int key,
                             const char *(*text)(int id));
/* ids[position], or vorgabe outside 0 .. n-1 or for a null array. */
int Guete_Stringlist_Id(int position, const int *ids, int n, int vorgabe);

#ifdef __cplusplus
}
#endif

#endif

/* Translation between a choice in the fastener-kind picker (kind number and
   two class indexes) and the fastener type code, in both directions. */
#ifndef MATERIALS_VMART_H
#define MATERIALS_VMART_H

#ifdef __cplusplus
extern "C" {
#endif

/* The type code of picker position `position` (kind kinds[position], as
   Give_Verbindungsmittel_SCView_Stringlist filled them) with the load-carrying
   class a and the product class b of screws and special nails; -1 for a
   combination without a fastener. */
int Verbindungsmittel_sc2vm(int position, int a, int b, const int *kinds);
/* The kind number of a type code; *a and *b (each may be null) receive the
   classes of screws and special nails only. -1 for a code without a kind. */
int Verbindungsmittel_vm2sc(int typ, int *a, int *b);

#ifdef __cplusplus
}
#endif

#endif

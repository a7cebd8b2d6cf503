/* The load-combination protocol of an OLI document: every combination as a
 * factorised sum of its load cases (equal factors grouped in brackets),
 * written as a table with its number, designation and remark. */
#ifndef OLIPROTOKOLL_H
#define OLIPROTOKOLL_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One combination: factors per load case (counted blocks). */
typedef struct {
    char *name;       /* owned; null: "???" */
    int key;          /* handed to the remark function */
    double *factor1;
    double *factor2;
} OLI_PROTKOLL_LK_KOMBI;

typedef struct {
    int flags;        /* non-zero: extra head fields of the table */
    int noName;       /* no designation column */
    int noRemark;     /* no remark column */
    int nLoads;
    int *loadNo;      /* -1 leaves a load case out of every combination */
    int nCombos;
    OLI_PROTKOLL_LK_KOMBI *combos;
    const char *(*loadName)(int load); /* null: "Lf%d" with the number */
    const char *(*remark)(int key);
} OLI_PROTKOLL_LK;

extern char *TXTLKFAK;
extern int TXTLKFAK_LEN;
extern int OLILKFAK_NLK;

void InitAlloc_OLI_PROTKOLL_LK(int nLoads, int nCombos, OLI_PROTKOLL_LK *record);
void Destroy_OLI_PROTKOLL_LK(OLI_PROTKOLL_LK *record);
void OliProtokoll_LkFaktorisierung(FILE *file, OLI_PROTKOLL_LK *record);
const char *GetTxt_LkFaktorisierung(int k);

#ifdef __cplusplus
}
#endif

#endif

/* The load-combination protocol: the factorisation text of every combination
 * (factors with a raised point, load cases of equal factors grouped) and the
 * table of combination number, designation, remark and factorisation. */
#include "oliprotokoll.h"

#include <string.h>

#include "base/kvxalloc.h"
#include "oli/olitab.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"
#include "platform/velkwin.h"

// Holds OLILKFAK_NLK slots of TXTLKFAK_LEN bytes, one terminated factorisation text per
// combination; OliProtokoll_LkFaktorisierung reallocates it on every call and
// GetTxt_LkFaktorisierung hands out pointers into it.
char *TXTLKFAK = NULL;
int TXTLKFAK_LEN = 0;
int OLILKFAK_NLK = -1;

// Bounds for both the slot length and the printed column width. A longest text of 3 bytes still
// gets a slot of 10, and one of 90 bytes gets a slot of 75.
#define LKFAK_MIN 10
#define LKFAK_MAX 75
#define LK_TEXT_MAX 30 /* designations and remarks */
#define LK_SPALTEN 7

// The memset leaves flags, noRemark, loadName and remark at zero. Only noName is set, so the
// designation column stays off until the caller clears it. Load numbers run 1..nLoads, and every
// factor starts at 1.0, which lk_faktor prints as nothing.
void InitAlloc_OLI_PROTKOLL_LK(int nLoads, int nCombos, OLI_PROTKOLL_LK *record)
{
    if (!record)
        return;
    memset(record, 0, sizeof *record);
    record->noName = 1;
    record->nLoads = nLoads > 0 ? nLoads : 0;
    record->nCombos = nCombos > 0 ? nCombos : 0;
    if (record->nLoads > 0) {
        record->loadNo = (int *)iRealloc_(NULL, (size_t)record->nLoads * sizeof(int), 0);
        for (int i = 0; i < record->nLoads; i++)
            record->loadNo[i] = i + 1;
    }
    if (record->nCombos > 0)
        record->combos = (OLI_PROTKOLL_LK_KOMBI *)iRealloc_(
            NULL, (size_t)record->nCombos * sizeof(OLI_PROTKOLL_LK_KOMBI), 1);
    // Factor arrays exist only when nLoads > 0; otherwise lk_faktorisierung finds null factors and
    // returns an empty text.
    for (int k = 0; k < record->nCombos && record->nLoads > 0; k++) {
        OLI_PROTKOLL_LK_KOMBI *c = &record->combos[k];
        c->factor1 = (double *)iRealloc_(NULL, (size_t)record->nLoads * sizeof(double), 0);
        c->factor2 = (double *)iRealloc_(NULL, (size_t)record->nLoads * sizeof(double), 0);
        for (int i = 0; i < record->nLoads; i++)
            c->factor1[i] = c->factor2[i] = 1.0;
    }
}

// Frees the owned blocks, including each combination's name. loadName and remark are caller
// functions and are only cleared. TXTLKFAK is left as it is, so earlier GetTxt_LkFaktorisierung
// results remain readable.
void Destroy_OLI_PROTKOLL_LK(OLI_PROTKOLL_LK *record)
{
    if (!record)
        return;
    iFreeN_(&record->loadNo);
    for (int k = 0; k < record->nCombos && record->combos; k++) {
        iFreeN_(&record->combos[k].name);
        iFreeN_(&record->combos[k].factor1);
        iFreeN_(&record->combos[k].factor2);
    }
    iFreeN_(&record->combos);
    record->nLoads = 0;
    record->nCombos = 0;
    record->loadName = NULL;
    record->remark = NULL;
}

/* A growing text (counted block). */
typedef struct {
    char *text;
    size_t len, cap;
} LkText;

// Capacity starts at 64 and doubles until the text and its terminator fit. For example, len 60 in
// a cap of 64 plus 10 new bytes needs 71, so cap becomes 128. The text stays terminated after
// every append.
static void lk_append(LkText *t, const char *s)
{
    size_t n = strlen(s);
    if (t->len + n + 1 > t->cap) {
        size_t cap = t->cap ? 2 * t->cap : 64;
        while (t->len + n + 1 > cap)
            cap *= 2;
        t->text = (char *)iRealloc_(t->text, cap, 0);
        t->cap = cap;
    }
    memcpy(t->text + t->len, s, n + 1);
    t->len += n;
}

/* A factor other than 1 with its raised point. */
static void lk_faktor(LkText *t, double f)
{
    // A factor of exactly 1 writes nothing, so 1·Lf2 prints as Lf2.
    if (f == 1.0)
        return;
    char zahl[48];
    lk_append(t, formatNumber(f, 882, 20, 5, 2, zahl));
    lk_append(t, OLI_CODE_HOCH "." OLI_CODE_REGULAR);
}

// loadName is asked with the index i, not the load number. When it is missing or returns null, the
// fallback uses loadNo[i].
static void lk_name(LkText *t, const OLI_PROTKOLL_LK *r, int i)
{
    const char *name = r->loadName ? r->loadName(i) : NULL;
    char lf[32];
    if (!name) {
        snprintf(lf, sizeof lf, "Lf%d", r->loadNo[i]);
        name = lf;
    }
    lk_append(t, name);
}

/* The factorisation of combination k (a counted text). */
static char *lk_faktorisierung(const OLI_PROTKOLL_LK *r, int k)
{
    LkText t = {NULL, 0, 0};
    // Appending "" allocates the block, so a combination with nothing to show still returns a
    // freeable empty string that callers can measure with strlen.
    lk_append(&t, "");
    const OLI_PROTKOLL_LK_KOMBI *c = &r->combos[k];
    if (!c->factor1 || !c->factor2 || !r->loadNo)
        return t.text;
    // gruppe marks load cases already written into some group; glieder collects the indices of the
    // group being built.
    int *gruppe = (int *)iRealloc_(NULL, (size_t)r->nLoads * sizeof(int), 1);
    int *glieder = (int *)iRealloc_(NULL, (size_t)r->nLoads * sizeof(int), 0);
    for (int i = 0; i < r->nLoads; i++) {
        double f1 = c->factor1[i], f2 = c->factor2[i];
        // Excluded load cases (-1), zero factors and members of an earlier group are not started
        // as a group.
        if (r->loadNo[i] == -1 || f1 == 0.0 || f2 == 0.0 || gruppe[i])
            continue;
        int n = 0;
        glieder[n++] = i;
        gruppe[i] = 1;
        // Later load cases join the group only on exactly equal factor pairs; the doubles are
        // compared with ==.
        for (int j = i + 1; j < r->nLoads; j++)
            if (r->loadNo[j] != -1 && !gruppe[j] && c->factor1[j] == f1 && c->factor2[j] == f2) {
                glieder[n++] = j;
                gruppe[j] = 1;
            }
        if (t.len > 0)
            lk_append(&t, "+");
        lk_faktor(&t, f1);
        lk_faktor(&t, f2);
        // Brackets appear only for several members with a printed factor. For example, factors
        // (1.35, 1) on loads 0 and 2 and (1, 1) on load 1 give the formatted 1.35 with its point,
        // then (Lf1+Lf3)+Lf2.
        int klammer = n > 1 && (f1 != 1.0 || f2 != 1.0);
        if (klammer)
            lk_append(&t, "(");
        for (int m = 0; m < n; m++) {
            if (m > 0)
                lk_append(&t, "+");
            lk_name(&t, r, glieder[m]);
        }
        if (klammer)
            lk_append(&t, ")");
    }
    iFreeN_(&gruppe);
    iFreeN_(&glieder);
    return t.text;
}

static int begrenzen(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

/* A column of designations or remarks: slots of 30 characters and a
 * terminator (a counted block in *slots), as wide as the longest printed
 * text + 1. */
static void lk_textspalte(OLITABSPALTE *c, const char *title, const OLI_PROTKOLL_LK *r, int remark, char **slots)
{
    *slots = (char *)iRealloc_(NULL, (size_t)r->nCombos * (LK_TEXT_MAX + 1), 1);
    // w is the printed length from MT_String_Length, which can differ from the byte count.
    int w = 0;
    for (int k = 0; k < r->nCombos; k++) {
        const char *t = remark ? (r->remark ? r->remark(r->combos[k].key) : NULL) : r->combos[k].name;
        char *slot = *slots + (size_t)k * (LK_TEXT_MAX + 1);
        char tmp[4 * LK_TEXT_MAX];
        snprintf(tmp, sizeof tmp, "%s", t ? t : "???");
        // Shortened to LK_TEXT_MAX before copying into its slot of LK_TEXT_MAX + 1 bytes.
        OliTxtKuerzen(tmp, LK_TEXT_MAX);
        memcpy(slot, tmp, strlen(tmp) + 1);
        int l = MT_String_Length(slot);
        if (l > w)
            w = l;
    }
    snprintf(c->title, sizeof c->title, "%s", title);
    snprintf(c->kind, sizeof c->kind, "TXT");
    c->width = w + 1;
    // For TXT columns, decimals carries the slot stride, the same convention the factorisation
    // column follows with TXTLKFAK_LEN.
    c->decimals = LK_TEXT_MAX + 1;
    c->data = *slots;
}

void OliProtokoll_LkFaktorisierung(FILE *file, OLI_PROTKOLL_LK *record)
{
    if (!record)
        return;
    const OLI_PROTKOLL_LK *r = record;
    int n = r->nCombos > 0 && r->combos ? r->nCombos : 0;
    // Set before the texts are built, so the bound in GetTxt_LkFaktorisierung matches the slots
    // written below.
    OLILKFAK_NLK = n;

    /* The texts once for their sizes, then into slots of that size. */
    int longest = 0, widest = 0;
    // First pass: each text is built only to measure its bytes (l, for the slot) and its printed
    // width (p, for the column), then freed.
    for (int k = 0; k < n; k++) {
        char *t = lk_faktorisierung(r, k);
        int l = (int)strlen(t), p = MT_String_Length(t);
        if (l > longest)
            longest = l;
        if (p > widest)
            widest = p;
        iFreeN_(&t);
    }
    /* A slot holds the longest text and its terminator. */
    TXTLKFAK_LEN = begrenzen(longest + 1, LKFAK_MIN, LKFAK_MAX);
    int breite = begrenzen(widest + 1, LKFAK_MIN, LKFAK_MAX);
    if (n > 0)
        TXTLKFAK = (char *)iRealloc_(TXTLKFAK, (size_t)n * (size_t)TXTLKFAK_LEN, 1);
    for (int k = 0; k < n; k++) {
        char *t = lk_faktorisierung(r, k);
        OliTxtKuerzen(t, TXTLKFAK_LEN - 1);
        memcpy(TXTLKFAK + (size_t)k * TXTLKFAK_LEN, t, strlen(t) + 1);
        iFreeN_(&t);
    }

    char *namen = NULL, *bemerkungen = NULL;
    if (file && n > 0) {
        if (n > 10)
            OLI_setFlags(file, 0x280);
        OLITABSPALTE *cols = NULL;
        // Room for LK_SPALTEN column records; at most four are filled below.
        InitAllocOLITABSPALTE(LK_SPALTEN, &cols);
        int nc = 0;
        snprintf(cols[nc].title, sizeof cols[nc].title, "LK");
        snprintf(cols[nc].kind, sizeof cols[nc].kind, "ZZ");
        cols[nc++].width = 3;
        if (!r->noName)
            lk_textspalte(&cols[nc++], "Bezeichnung", r, 0, &namen);
        if (!r->noRemark)
            lk_textspalte(&cols[nc++], "Bemessungssit.", r, 1, &bemerkungen);
        OLITABSPALTE *c = &cols[nc++];
        snprintf(c->title, sizeof c->title, "Faktorisierung");
        snprintf(c->kind, sizeof c->kind, "TXT");
        c->width = breite;
        c->decimals = TXTLKFAK_LEN;
        c->data = TXTLKFAK;
        OliTabelleSZUEK(file, nc, n, cols, NULL, NULL, 0, r->flags ? 9 : 1, NULL, NULL, 0, NULL);
        // The column records are freed, but the column data is not: namen and bemerkungen are
        // freed below, and TXTLKFAK is kept for GetTxt_LkFaktorisierung.
        iFreeN_(&cols);
    }
    iFreeN_(&namen);
    iFreeN_(&bemerkungen);
    // This flag is set on every path past the null record check, whether or not a table was
    // written.
    OLI_setFlags(file, 0x380);
}

// The returned pointer points into TXTLKFAK and holds only until the next protocol reallocates
// that block.
const char *GetTxt_LkFaktorisierung(int k)
{
    if (k < 0 || k >= OLILKFAK_NLK || !TXTLKFAK)
        return "???";
    return TXTLKFAK + (size_t)k * TXTLKFAK_LEN;
}

// Keyed export parameters (KVXExportParam...): keys, their search by
// pattern, parameter links, the value description lists and the lookup of
// the object a key belongs to.
#include "kvxexportparam.h"

#include <stdlib.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "base/spool.h"
#include "base/velksym.h"

// Tag passed with file and line to each allocation and free in this file.
#define TAG "kvxexportparam"

extern "C" {

// Every key starts as this before it is read or set; in a pattern, a -1 place matches any value.
const int NULL_KVXExportParamKey[KVXEXPORTPARAMKEY_N] = {-1, -1, -1, -1, -1, -1, -1};
const char KVXExportParamKey_BEGIN[] = "<KXP";

#define KN "kN"
#define KNM "kN/m"
#define MM "mm"
#define PM VELK_Promille

// Each row's code equals its position, 0 to 24. The two result lists below take subsets of these
// rows, so there a row's position and its code differ: kmod is code 24 but row 12.
const KVXExport_Value_Description _Global_KVXExport_Values[25] = {
    {"ul", MM, 0},   {"um", MM, 1},   {"un", MM, 2},   {"vl", PM, 3},    {"vm", PM, 4},
    {"vn", PM, 5},   {"N", KN, 6},    {"V" VELK_eta, KN, 7},             {"V" VELK_zeta, KN, 8},
    {"T", KNM, 9},   {"M" VELK_eta, KNM, 10},           {"M" VELK_zeta, KNM, 11},
    {"ur", MM, 12},  {"us", MM, 13},  {"ut", MM, 14},  {"vr", PM, 15},   {"vs", PM, 16},
    {"vt", PM, 17},  {"APr", KN, 18}, {"APs", KN, 19}, {"APt", KN, 20},  {"AMr", KNM, 21},
    {"AMs", KNM, 22}, {"AMt", KNM, 23}, {"kmod", "-", 24}};

const KVXExport_Value_Description _KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values[13] = {
    {"ul", MM, 0}, {"um", MM, 1}, {"un", MM, 2}, {"vl", PM, 3}, {"vm", PM, 4}, {"vn", PM, 5}, {"N", KN, 6},
    {"V" VELK_eta, KN, 7}, {"V" VELK_zeta, KN, 8}, {"T", KNM, 9}, {"M" VELK_eta, KNM, 10},
    {"M" VELK_zeta, KNM, 11}, {"kmod", "-", 24}};

const KVXExport_Value_Description _KVXExportResult_7KZORB_Loadcomb_Node_Values[13] = {
    {"ur", MM, 12},  {"us", MM, 13},  {"ut", MM, 14},  {"vr", PM, 15},  {"vs", PM, 16},
    {"vt", PM, 17},  {"APr", KN, 18}, {"APs", KN, 19}, {"APt", KN, 20}, {"AMr", KNM, 21},
    {"AMs", KNM, 22}, {"AMt", KNM, 23}, {"kmod", "-", 24}};

// Both result lists carry kind 2 and 13 rows. Get_KVXExportParamLink_Values reads real j of a link
// for the code of row j.
const KVXExport_Value_Description_List _KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values_List = {
    2, 13, _KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values};
const KVXExport_Value_Description_List _KVXExportResult_7KZORB_Loadcomb_Node_Values_List = {
    2, 13, _KVXExportResult_7KZORB_Loadcomb_Node_Values};
// Get_KVXExport_Value_Description_List never returns the global list; it is reached only by this
// name.
const KVXExport_Value_Description_List Global_KVXExport_Value_Description_List = {0, 25, _Global_KVXExport_Values};

/* ---- Keys ---------------------------------------------------------------------- */

int Write_Begin_KVXExportParamKey(FILE *f)
{
    if (!f)
        return 0;
    // The leading line feed puts "<KXP" on its own line, where Spool_To_KVXExportParamKey looks
    // for it. The result is 1 only when neither fprintf nor the stream reports an error.
    return fprintf(f, "\n%s\n", KVXExportParamKey_BEGIN) < 0 || ferror(f) ? 0 : 1;
}

// Writes "%d" values joined by "|": id 5, type 3 and kind 2, with the rest unset, give
// "5|3|-1|-1|-1|-1|2". Only the stream's error state decides the result.
int Write_KVXExportParamKey(FILE *f, const int key[7])
{
    if (!f || !key)
        return 0;
    for (int i = 0; i < KVXEXPORTPARAMKEY_N; ++i)
        fprintf(f, i ? "|%d" : "%d", key[i]);
    fputc('\n', f);
    return ferror(f) ? 0 : 1;
}

int Read_KVXExportParamKey(FILE *f, int key[7])
{
    if (!key)
        return 0;
    // The key is reset before anything is read, so a failed read leaves no old values in it.
    memcpy(key, NULL_KVXExportParamKey, sizeof NULL_KVXExportParamKey);
    if (!f)
        return 0;
    for (int i = 0; i < KVXEXPORTPARAMKEY_N; ++i) {
        int v;
        char c;
        // Trace "5|3\n": 5 comes with '|', then 3 comes with '\n' and ends the key at 1, with
        // places 2 to 6 at -1.
        int got = fscanf(f, "%d%c", &v, &c);
        if (got < 1)
            return 0;
        key[i] = v;
        // A key that the file ends right behind is complete; a CR before
        // the line feed belongs to the line end.
        if (got == 1)
            return 1;
        if (c == '\r') {
            int next = getc(f);
            if (next == '\n' || next == EOF)
                return 1;
            return 0;
        }
        if (c == '\n')
            return 1;
        // Any other character after a number makes the line malformed.
        if (c != '|')
            return 0;
        // Only after the seventh value is the rest of the line skipped; the loop then ends with 1.
        if (i == KVXEXPORTPARAMKEY_N - 1)
            SkipLineFILE(f);
    }
    return 1;
}

int Get_KVXExportParam_Key(const int key[7], unsigned i)
{
    return key && i < KVXEXPORTPARAMKEY_N ? key[i] : 0;
}

// A null pattern matches every key and a null key matches none.
int Check_KVXExportParamKey(const int key[7], const int pattern[7])
{
    if (!key)
        return 0;
    if (!pattern)
        return 1;
    for (int i = 0; i < KVXEXPORTPARAMKEY_N; ++i)
        if (pattern[i] != -1 && pattern[i] != key[i])
            return 0;
    return 1;
}

int Spool_To_KVXExportParamKey(FILE *f, int fromStart)
{
    return SpoolFILE(f, KVXExportParamKey_BEGIN, fromStart);
}

/* ---- Keyed parameters ------------------------------------------------------------ */

int Init_KVXExportParam(KVXExportParam *p)
{
    if (!p)
        return 0;
    memcpy(p->key, NULL_KVXExportParamKey, sizeof p->key);
    return Init_KVXParam(&p->params);
}

int Realloc_KVXExportParam(KVXExportParam *p, int nI, int nR, int nC)
{
    return p ? Realloc_KVXParam(&p->params, nI, nR, nC) : 0;
}

void Destroy_KVXExportParam(KVXExportParam *p)
{
    if (p)
        Destroy_KVXParam(&p->params);
}

int Write_KVXExportParam(FILE *f, KVXExportParam *p)
{
    if (!f || !p)
        return 0;
    return Write_Begin_KVXExportParamKey(f) && Write_KVXExportParamKey(f, p->key) &&
           Schreibe_KVXParam(f, &p->params);
}

int Read_KVXExportParam(FILE *f, const int *pattern, KVXExportParam *out)
{
    if (!f || !out)
        return 0;
    // A key that does not match is passed over: the next spool starts behind it and finds the next
    // "<KXP", so the search only moves forward and never rewinds. A malformed key line ends the
    // search instead of being skipped, and out->key keeps the last key read even when 0 is
    // returned.
    for (;;) {
        if (!Spool_To_KVXExportParamKey(f, 0))
            return 0;
        if (!Read_KVXExportParamKey(f, out->key))
            return 0;
        if (!pattern || Check_KVXExportParamKey(out->key, pattern))
            return Lies_KVXParam(f, 0, 0, 0, &out->params, 1);
    }
}

int Get_KVXExport_IParam(KVXExportParam *p, int i)
{
    return Get_KVX_IParam(p ? &p->params : nullptr, i);
}

double Get_KVXExport_RParam(KVXExportParam *p, int i)
{
    return Get_KVX_RParam(p ? &p->params : nullptr, i);
}

char *Get_KVXExport_CParam(KVXExportParam *p, int i)
{
    return Get_KVX_CParam(p ? &p->params : nullptr, i);
}

/* ---- Parameter links --------------------------------------------------------------- */

int Init_KVXExportParamLink(KVXExportParamLink *link)
{
    if (!link)
        return 0;
    // Zeroing leaves list null, so the values are described by key[6] until a list is set.
    memset(link, 0, sizeof *link);
    memcpy(link->key, NULL_KVXExportParamKey, sizeof link->key);
    return Init_KVXParam(&link->params);
}

KVXExportParamLink *Create_KVXExportParamLink(void)
{
    // Release with Free_KVXExportParamLink, which frees the params and then the link.
    KVXExportParamLink *link = (KVXExportParamLink *)_KVXMalloc(__FILE__, __LINE__, TAG, sizeof *link);
    if (link)
        Init_KVXExportParamLink(link);
    return link;
}

int Realloc_KVXExportParamLink(KVXExportParamLink *link, int nI, int nR, int nC)
{
    return link ? Realloc_KVXParam(&link->params, nI, nR, nC) : 0;
}

// Frees only the params; the link itself stays allocated.
void Destroy_KVXExportParamLink(KVXExportParamLink *link)
{
    if (link)
        Destroy_KVXParam(&link->params);
}

void Free_KVXExportParamLink(KVXExportParamLink *link)
{
    if (!link)
        return;
    Destroy_KVXExportParamLink(link);
    _KVXFree(__FILE__, __LINE__, TAG, link);
}

int Get_KVXExportParamLink_Values(KVXExportParamLink *link, const int *codes, int n, double *out)
{
    if (!link || !out)
        return 0;
    // out is cleared first, so every exit leaves n defined values, even the 0 return for a kind
    // without a list.
    for (int j = 0; j < n; ++j)
        out[j] = 0.0;
    const KVXExport_Value_Description_List *list =
        link->list ? link->list : Get_KVXExport_Value_Description_List(link->key[6]);
    // Without codes the first n reals are copied by position, and no list is needed.
    if (!codes) {
        for (int j = 0; j < n; ++j)
            out[j] = Get_KVX_RParam(&link->params, j);
        return 1;
    }
    if (!list)
        return 0;
    for (int j = 0; j < n; ++j) {
        // Codes map to list rows and rows to reals: with key[6] 2 the point-on-beam list maps code
        // 24 (kmod) to row 12 and so to real 12; code 12 is not in that list and yields 0.0.
        int index = Get_KVXExport_Value_Description_List_Code_Index(list, codes[j]);
        out[j] = index >= 0 ? Get_KVX_RParam(&link->params, index) : 0.0;
    }
    return 1;
}

// Only kinds 2 and 3 are read for kmod and the flags; for any other kind both accessors return 0
// whatever the params hold.
static int carriesLoadcomb(const KVXExportParamLink *link)
{
    return link && (link->key[6] == 2 || link->key[6] == 3);
}

double Get_KVXExportParamLink_kmod(KVXExportParamLink *link)
{
    return carriesLoadcomb(link) ? Get_KVX_RParam(&link->params, 12) : 0.0;
}

int Get_KVXExportParamLink_LkomFlags(KVXExportParamLink *link)
{
    return carriesLoadcomb(link) ? Get_KVX_IParam(&link->params, 0) : 0;
}

/* ---- Value description lists ------------------------------------------------------ */

const KVXExport_Value_Description_List *Get_KVXExport_Value_Description_List(int kind)
{
    // Kinds 0 and 2 share the point-on-beam list and 1 and 3 the node list; -1 (not set) and every
    // other kind give null.
    switch (kind) {
    case 0:
    case 2:
        return &_KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values_List;
    case 1:
    case 3:
        return &_KVXExportResult_7KZORB_Loadcomb_Node_Values_List;
    default:
        return nullptr;
    }
}

const KVXExport_Value_Description_List *Get_KVXExportParam_Value_Description_List(KVXExportParam *p)
{
    return p ? Get_KVXExport_Value_Description_List(p->key[6]) : nullptr;
}

int Get_KVXExport_Value_Description_List_Code_Index(const KVXExport_Value_Description_List *list, int code)
{
    // The first matching row wins; -1 when the code is not in the list or there is no list.
    if (!list || !list->rows)
        return -1;
    for (int i = 0; i < list->n; ++i)
        if (list->rows[i].code == code)
            return i;
    return -1;
}

const KVXExport_Value_Description *Get_KVXExport_Value_Description_List_Code(
    const KVXExport_Value_Description_List *list, int code)
{
    int i = Get_KVXExport_Value_Description_List_Code_Index(list, code);
    // Null for a null list or a missing code.
    return i >= 0 ? &list->rows[i] : nullptr;
}

/* ---- Object lookup ------------------------------------------------------------------ */

static int typeAndId(const void *element, const void *key)
{
    const KVXExportObject *obj = (const KVXExportObject *)element;
    const int *k = (const int *)key;
    // Only key[0] and key[1] take part; the other key places are ignored.
    return obj && obj->head.type == k[1] && obj->head.id == k[0];
}

static KVXExportObject *findObject(const int key[7], const PtrArray *objects)
{
    int index = 0;
    return (KVXExportObject *)FindPtrArrayElementKey(objects, key, typeAndId, &index);
}

KVXExportObject *Find_KVXExportParam_Obj(const int key[7], const PtrArray *objects)
{
    if (!key || !objects)
        return nullptr;
    KVXExportObject *obj = findObject(key, objects);
    // A missing object is reported on standard output, not through the message router.
    if (!obj)
        printf("Find_KVXExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return obj;
}

KVXExportObject *Find_KVXExportParam_Obj_Type_ID(int type, int id, const PtrArray *objects)
{
    if (!objects)
        return nullptr;
    // Places other than id and type are -1. Unlike Find_KVXExportParam_Obj, this prints nothing
    // when no object matches.
    const int key[KVXEXPORTPARAMKEY_N] = {id, type, -1, -1, -1, -1, -1};
    return findObject(key, objects);
}

} // extern "C"

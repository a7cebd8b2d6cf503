/* Keyed export parameters of the environment's export files: a KVXParam
 * bag filed under a key of seven ints ("<KXP", the key line, the params),
 * the search by key pattern, parameter links to the description of their
 * values, the built-in value description lists of exported results and the
 * lookup of the object a key belongs to. */
#ifndef KVXEXPORTPARAM_H
#define KVXEXPORTPARAM_H

#include <stdio.h>

#include "base/ptrarray.h"
#include "kvxexport.h"
#include "kvxparam.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Key places: 0 the object's id, 1 its type, 6 the kind of values (0 and 2
 * at points on beams, 1 and 3 at nodes; 2 and 3 carry the load-combination
 * flags in int 0 and kmod in real 12). -1: any (pattern) or not set. */
#define KVXEXPORTPARAMKEY_N 7
extern const int NULL_KVXExportParamKey[KVXEXPORTPARAMKEY_N];
extern const char KVXExportParamKey_BEGIN[]; /* "<KXP" */

typedef struct KVXExportParam {
    int key[KVXEXPORTPARAMKEY_N];
    KVXParam params;
} KVXExportParam;

/* One row of a value description list: symbol and unit in the sheet fonts'
 * bytes, and the value's code. */
typedef struct KVXExport_Value_Description {
    const char *symbol;
    const char *unit;
    int code;
} KVXExport_Value_Description;

typedef struct KVXExport_Value_Description_List {
    int kind;
    int n;
    const KVXExport_Value_Description *rows;
} KVXExport_Value_Description_List;

typedef struct KVXExportParamLink {
    int key[KVXEXPORTPARAMKEY_N];
    KVXParam params;
    int reserved[3];
    const KVXExport_Value_Description_List *list; /* null: chosen by key[6] */
} KVXExportParamLink;

extern const KVXExport_Value_Description _KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values[13];
extern const KVXExport_Value_Description _KVXExportResult_7KZORB_Loadcomb_Node_Values[13];
extern const KVXExport_Value_Description _Global_KVXExport_Values[25];
extern const KVXExport_Value_Description_List _KVXExportResult_7KZORB_Loadcomb_PointOnBeam_Values_List;
extern const KVXExport_Value_Description_List _KVXExportResult_7KZORB_Loadcomb_Node_Values_List;
extern const KVXExport_Value_Description_List Global_KVXExport_Value_Description_List;

int Write_Begin_KVXExportParamKey(FILE *f);
int Write_KVXExportParamKey(FILE *f, const int key[7]);
/* 1 for a key read ("%d" values joined by "|", ended by the line end;
 * places not read stay -1, an eighth value and beyond are skipped); 0 for
 * anything else. */
int Read_KVXExportParamKey(FILE *f, int key[7]);
int Get_KVXExportParam_Key(const int key[7], unsigned i);
int Check_KVXExportParamKey(const int key[7], const int pattern[7]);
int Spool_To_KVXExportParamKey(FILE *f, int fromStart);

int Init_KVXExportParam(KVXExportParam *p);
int Realloc_KVXExportParam(KVXExportParam *p, int nI, int nR, int nC);
void Destroy_KVXExportParam(KVXExportParam *p);
int Write_KVXExportParam(FILE *f, KVXExportParam *p);
/* The next parameter from the current position whose key matches the
 * pattern (null: any). 1 when read; 0 at the end of the file or on a read
 * error. */
int Read_KVXExportParam(FILE *f, const int *pattern, KVXExportParam *out);
int Get_KVXExport_IParam(KVXExportParam *p, int i);
double Get_KVXExport_RParam(KVXExportParam *p, int i);
char *Get_KVXExport_CParam(KVXExportParam *p, int i);

KVXExportParamLink *Create_KVXExportParamLink(void);
int Init_KVXExportParamLink(KVXExportParamLink *link);
int Realloc_KVXExportParamLink(KVXExportParamLink *link, int nI, int nR, int nC);
void Destroy_KVXExportParamLink(KVXExportParamLink *link);
void Free_KVXExportParamLink(KVXExportParamLink *link);
int Get_KVXExportParamLink_Values(KVXExportParamLink *link, const int *codes, int n, double *out);
double Get_KVXExportParamLink_kmod(KVXExportParamLink *link);
int Get_KVXExportParamLink_LkomFlags(KVXExportParamLink *link);

const KVXExport_Value_Description_List *Get_KVXExport_Value_Description_List(int kind);
const KVXExport_Value_Description_List *Get_KVXExportParam_Value_Description_List(KVXExportParam *p);
int Get_KVXExport_Value_Description_List_Code_Index(const KVXExport_Value_Description_List *list, int code);
const KVXExport_Value_Description *Get_KVXExport_Value_Description_List_Code(
    const KVXExport_Value_Description_List *list, int code);

/* The first object of the list (a PtrArray of KVXExportObject) whose type
 * is key[1] and id key[0]; none: a console line and null. */
KVXExportObject *Find_KVXExportParam_Obj(const int key[7], const PtrArray *objects);
KVXExportObject *Find_KVXExportParam_Obj_Type_ID(int type, int id, const PtrArray *objects);

#ifdef __cplusplus
}
#endif

#endif

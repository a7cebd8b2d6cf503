/* Export objects and blocks of the environment's export files: named
 * blocks of objects, each object a KVXName head and a KVXParam bag with an
 * optional comment and kind data (a point on a beam) written through a
 * table of functions; the header object, the block end marker, and the
 * accessors for orientation, cross-section geometry and symbol. */
#ifndef KVXEXPORT_H
#define KVXEXPORT_H

#include <stdio.h>

#include "kvxparam.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KVXExportObject KVXExportObject;

/* Functions of one kind of object data. */
typedef struct KVXExportObjectFct {
    int kind; /* non-zero */
    void *(*create)(KVXExportObject *obj);
    void (*destroy)(void *data, const struct KVXExportObjectFct *fct);
    void *(*read)(FILE *f, KVXExportObject *obj);
    int (*write)(FILE *f, void *data, const struct KVXExportObjectFct *fct);
} KVXExportObjectFct;

struct KVXExportObject {
    KVXName head;
    KVXParam params;
    const KVXExportObjectFct *fct; /* null: no kind data */
    void *data;                    /* owned through fct */
    char *comment;                 /* owned text box, or null */
};

/* Kind data of a point on a beam (kind 1): bit 0 of flags says that params
 * holds a cross-section geometry. */
typedef struct KVXExportObject_PointOnBeam_Data {
    int flags;
    KVXParam params;
} KVXExportObject_PointOnBeam_Data;

/* Cross-section geometry of a point on a beam. */
typedef struct KVXQuerGeo {
    int I[5];
    double R[8];
    char *text;
} KVXQuerGeo;

extern const KVXQuerGeo DEFAULT_KVXExportObject_PointOnBeam_QuerGeo;
/* Origin (x, y, z) and a 3 x 3 matrix row by row: origin 0, identity. */
extern const double DEFAULT_KVXExportObject_Orientation[12];
extern const double DEFAULT_KVXExportObject_Orientation2D[4];

extern const KVXExportObjectFct KVXExportObjectFct_PointOnBeam_Data;

/* Block names by index: "#KXP_??????", "#KXP_HEADER", "#KXP_EINWNCHW",
 * "#KXP_OBJECTS", "#KXP_PARAM". */
#define KVXEXPORTBLOCK_N 5
extern const char *const _KVXExportBlock_Name[KVXEXPORTBLOCK_N];
extern const char _KVXExportObject_End_Of_Comment[]; /* "#KXP_OBJECT_EOC" */
extern const char _KVXExportObject_End_Of_Data[];    /* "#KXP_OBJECT_EOD" */
/* The end marker of a block, made on first use and kept for the run. */
extern KVXExportObject *End_Of_KVXExportBlock_Object;

/* Object types treated specially. */
enum {
    KVXEXPORT_TYPE_BLOCKEND = 1,
    KVXEXPORT_TYPE_HEADER = 2,
    KVXEXPORT_TYPE_BEAM = 3,
    KVXEXPORT_TYPE_ORIENTED = 4
};

const char *KVXExportBlock_Name(unsigned index);
int Write_KVXExportBlock_Name(FILE *f, unsigned index);
int Spool_To_KVXExportBlock(FILE *f, unsigned index, int fromStart);
int Write_End_Of_KVXExportBlock(FILE *f, int number);

KVXExportObject *Create_KVXExportObject(int type, int number, int id, const char *name, int kind, void *data);
void Free_KVXExportObject(KVXExportObject *obj);
int Write_KVXExportObject(FILE *f, KVXExportObject *obj);
/* The next object from the file, or null (a damaged object is reported
 * through the message router and everything read is freed). */
KVXExportObject *Read_KVXExportObject(FILE *f);
int Set_KVXExportObject_Comment(KVXExportObject *obj, const char *text);
char *Get_KVXExportObject_Comment(KVXExportObject *obj);

KVXExportObject *Create_KVXExportObject_Header(void);
int Write_KVXExportObject_Header(FILE *f, KVXExportObject *obj);
KVXExportObject *Read_KVXExportObject_Header(FILE *f);

void *create_PointOnBeam_Data(KVXExportObject *obj);
void destroy_PointOnBeam_Data(void *data, const KVXExportObjectFct *fct);
int schreibe_PointOnBeam_Data(FILE *f, void *data, const KVXExportObjectFct *fct);
void *lies_PointOnBeam_Data(FILE *f, KVXExportObject *obj);

int Get_KVXExportObject_IParam(KVXExportObject *obj, int type, int i);
double Get_KVXExportObject_RParam(KVXExportObject *obj, int type, int i);
char *Get_KVXExportObject_CParam(KVXExportObject *obj, int type, int i);
int Get_KVXExportObject_Symbol(KVXExportObject *obj);
int Get_KVXExportObject_PointOnBeam_QuerGeo(KVXExportObject *obj, KVXQuerGeo *out);
int Set_KVXExportObject_PointOnBeam_QuerGeo(KVXExportObject *obj, const KVXQuerGeo *geo);
int Get_KVXExportObject_Orientation(KVXExportObject *obj, double out[12], int mode, int transpose);

#ifdef __cplusplus
}
#endif

#endif

// Export objects and blocks (KVXExport...): writing and reading the objects
// of the environment's export files, their kind data and accessors.
#include "kvxexport.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "base/spool.h"
#include "msg.h"
#include "platform/velkwin.h"
#include "textboxtext.h"

// The tag passed with every allocation and free in this file.
#define TAG "kvxexport"

// Flag in the kind word saying a comment follows: kind 1 with a comment is written as 268435457.
enum { COMMENT_BIT = 0x10000000 };

extern "C" {

// All zero and no text: what the getter hands out for an object without cross-section data.
const KVXQuerGeo DEFAULT_KVXExportObject_PointOnBeam_QuerGeo = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, nullptr};
// Three origin values, then a 3 x 3 matrix row by row, here the identity.
const double DEFAULT_KVXExportObject_Orientation[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
const double DEFAULT_KVXExportObject_Orientation2D[4] = {0, 0, 0, 0};

// Index 0 stands for an unknown block; KVXExportBlock_Name maps every index out of range to it.
const char *const _KVXExportBlock_Name[KVXEXPORTBLOCK_N] = {"#KXP_??????", "#KXP_HEADER", "#KXP_EINWNCHW",
                                                            "#KXP_OBJECTS", "#KXP_PARAM"};
const char _KVXExportObject_End_Of_Comment[] = "#KXP_OBJECT_EOC";
const char _KVXExportObject_End_Of_Data[] = "#KXP_OBJECT_EOD";

// Made on first use by Write_End_Of_KVXExportBlock and reused for every later block end.
KVXExportObject *End_Of_KVXExportBlock_Object = nullptr;

// The table of kind 1: its kind number, then its create, destroy, read and write functions.
const KVXExportObjectFct KVXExportObjectFct_PointOnBeam_Data = {1, create_PointOnBeam_Data,
                                                                destroy_PointOnBeam_Data, lies_PointOnBeam_Data,
                                                                schreibe_PointOnBeam_Data};

/* ---- Blocks ------------------------------------------------------------------ */

const char *KVXExportBlock_Name(unsigned index)
{
    return _KVXExportBlock_Name[index < KVXEXPORTBLOCK_N ? index : 0];
}

int Write_KVXExportBlock_Name(FILE *f, unsigned index)
{
    if (!f)
        return 0;
    // 1 only when the name was printed and the stream reports no error.
    return fprintf(f, "\n%s\n", KVXExportBlock_Name(index)) < 0 || ferror(f) ? 0 : 1;
}

int Spool_To_KVXExportBlock(FILE *f, unsigned index, int fromStart)
{
    return SpoolFILE(f, KVXExportBlock_Name(index), fromStart);
}

int Write_End_Of_KVXExportBlock(FILE *f, int number)
{
    if (!End_Of_KVXExportBlock_Object) {
        End_Of_KVXExportBlock_Object =
            Create_KVXExportObject(KVXEXPORT_TYPE_BLOCKEND, 0, -1, "End_Of_KVXExportBlock", 0, nullptr);
        if (!End_Of_KVXExportBlock_Object)
            return 0;
    }
    // Only the number differs from one block end to the next.
    End_Of_KVXExportBlock_Object->head.number = number;
    return Write_KVXExportObject(f, End_Of_KVXExportBlock_Object);
}

/* ---- Objects ----------------------------------------------------------------- */

KVXExportObject *Create_KVXExportObject(int type, int number, int id, const char *name, int kind, void *data)
{
    KVXExportObject *obj = (KVXExportObject *)_KVXMalloc(__FILE__, __LINE__, TAG, sizeof *obj);
    if (!obj)
        return nullptr;
    // Zeroed first so that the Free_KVXExportObject calls on failure below find every pointer null
    // or initialised.
    memset(obj, 0, sizeof *obj);
    Init_KVXName(&obj->head);
    Init_KVXParam(&obj->params);
    if (!Set_KVXName(type, number, id, name, &obj->head)) {
        Free_KVXExportObject(obj);
        return nullptr;
    }
    // Kind 1 gets the point-on-beam table and new data when none is given; any other kind keeps
    // data as given with no table, so Free_KVXExportObject does not destroy that data.
    if (kind == 1) {
        obj->fct = &KVXExportObjectFct_PointOnBeam_Data;
        obj->data = data ? data : obj->fct->create(obj);
        if (!obj->data) {
            Free_KVXExportObject(obj);
            return nullptr;
        }
    } else {
        obj->data = data;
    }
    return obj;
}

void Free_KVXExportObject(KVXExportObject *obj)
{
    if (!obj)
        return;
    if (obj->fct && obj->fct->destroy && obj->data)
        obj->fct->destroy(obj->data, obj->fct);
    Destroy_KVXName(&obj->head);
    Destroy_KVXParam(&obj->params);
    Free_TextBoxText(obj->comment);
    _KVXFree(__FILE__, __LINE__, TAG, obj);
}

int Write_KVXExportObject(FILE *f, KVXExportObject *obj)
{
    if (!f || !obj)
        return 0;
    // The layout: a blank line, the head, the kind word with COMMENT_BIT, the parameters, then the
    // comment closed by the end-of-comment marker when there is one, and the kind data closed by
    // the end-of-data marker when there is a table.
    if (fputc('\n', f) == EOF || !Schreibe_KVXName(f, &obj->head))
        return 0;
    int word = (obj->fct ? obj->fct->kind : 0) | (obj->comment ? COMMENT_BIT : 0);
    if (fprintf(f, "%d\n", word) < 0 || !Schreibe_KVXParam(f, &obj->params))
        return 0;
    if (obj->comment) {
        Write_TextBoxText(f, obj->comment);
        fprintf(f, "%s\n", _KVXExportObject_End_Of_Comment);
    }
    if (obj->fct) {
        // An object whose table has no write function fails here.
        if (!obj->fct->write || !obj->fct->write(f, obj->data, obj->fct))
            return 0;
        fprintf(f, "\n%s\n", _KVXExportObject_End_Of_Data);
    }
    return ferror(f) ? 0 : 1;
}

/* A damaged object: the message names what was read of it, and everything
 * made so far is freed. */
static KVXExportObject *refuse(KVXExportObject *obj, const char *what)
{
    // The message names the part that failed and the object's name, type and id; freeing the
    // object here lets each caller just return the null.
    MsgError("Exportdatei beschädigt: %s des Objekts \xAE%s\xAF (Typ %d, ID %d) nicht lesbar", what,
             obj->head.name ? obj->head.name : "", obj->head.type, obj->head.id);
    Free_KVXExportObject(obj);
    return nullptr;
}

KVXExportObject *Read_KVXExportObject(FILE *f)
{
    if (!f)
        return nullptr;
    // An empty object, filled from the file in the order Write_KVXExportObject wrote it.
    KVXExportObject *obj = Create_KVXExportObject(0, 0, 0, nullptr, 0, nullptr);
    if (!obj)
        return nullptr;
    // No head: the end of the file or of the objects; not a damage by itself.
    if (!Lies_KVXName(f, &obj->head)) {
        Free_KVXExportObject(obj);
        return nullptr;
    }
    int word = 0;
    if (fscanf(f, " %d", &word) != 1)
        return refuse(obj, "die Art");
    // The comment bit is split off the word: 268435457 means a comment and kind 1.
    int hasComment = (word & COMMENT_BIT) != 0;
    int kind = word & ~COMMENT_BIT;
    if (!Lies_KVXParam(f, 0, 0, 0, &obj->params, 1))
        return refuse(obj, "die Parameter");
    if (hasComment) {
        obj->comment = Read_TextBoxText(f);
        // After the comment text the reader moves on to the end-of-comment marker; not finding it
        // counts as damage.
        if (!SpoolFILE(f, _KVXExportObject_End_Of_Comment, 0))
            return refuse(obj, "der Kommentar");
    }
    if (kind == 1) {
        obj->fct = &KVXExportObjectFct_PointOnBeam_Data;
        obj->data = obj->fct->read(f, obj);
        if (!obj->data) {
            obj->fct = nullptr;
            return refuse(obj, "die Daten");
        }
    }
    // The data of a kind this reader does not know is passed over.
    if (kind != 0 && !SpoolFILE(f, _KVXExportObject_End_Of_Data, 0))
        return refuse(obj, "das Ende der Daten");
    return obj;
}

int Set_KVXExportObject_Comment(KVXExportObject *obj, const char *text)
{
    if (!obj)
        return 0;
    // The old comment is released before a new one is made; a null text only releases it and
    // returns 1.
    obj->comment = Free_TextBoxText(obj->comment);
    if (!text)
        return 1;
    // The new comment is built from the text up to its terminating zero; 0 when that fails.
    obj->comment = Create_TextBoxBuffer(text, (int)strlen(text));
    return obj->comment ? 1 : 0;
}

char *Get_KVXExportObject_Comment(KVXExportObject *obj)
{
    return obj ? obj->comment : nullptr;
}

/* ---- Header object --------------------------------------------------------- */

KVXExportObject *Create_KVXExportObject_Header(void)
{
    KVXExportObject *obj = Create_KVXExportObject(KVXEXPORT_TYPE_HEADER, 1, 0, "KVXExportObject_Header", 0, nullptr);
    if (!obj)
        return nullptr;
    // Three integers (1, the current application's number and the current object id) and six texts
    // of the current object.
    int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    char *texts[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                      CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Set_KVXParam(&obj->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 6,
                      nullptr)) {
        Free_KVXExportObject(obj);
        return nullptr;
    }
    return obj;
}

int Write_KVXExportObject_Header(FILE *f, KVXExportObject *obj)
{
    // A given header is written as is; otherwise one is built for the current object, written and
    // freed again.
    if (obj)
        return Write_KVXExportObject(f, obj);
    KVXExportObject *own = Create_KVXExportObject_Header();
    if (!own)
        return 0;
    int ok = Write_KVXExportObject(f, own);
    Free_KVXExportObject(own);
    return ok;
}

KVXExportObject *Read_KVXExportObject_Header(FILE *f)
{
    KVXExportObject *obj = Read_KVXExportObject(f);
    if (!obj)
        return nullptr;
    // Only a header type is accepted, and its parameters must also take the counts 3, 0 and 6;
    // either failure frees the object and returns null.
    if (obj->head.type != KVXEXPORT_TYPE_HEADER || !Realloc_KVXParam(&obj->params, 3, 0, 6)) {
        Free_KVXExportObject(obj);
        return nullptr;
    }
    return obj;
}

/* ---- Point on a beam --------------------------------------------------------- */

void *create_PointOnBeam_Data(KVXExportObject *)
{
    KVXExportObject_PointOnBeam_Data *d =
        (KVXExportObject_PointOnBeam_Data *)_KVXMalloc(__FILE__, __LINE__, TAG, sizeof *d);
    if (!d)
        return nullptr;
    // Flags 0: no cross-section parameters; bit 1 says they follow the flags in the file.
    d->flags = 0;
    Init_KVXParam(&d->params);
    return d;
}

void destroy_PointOnBeam_Data(void *data, const KVXExportObjectFct *)
{
    KVXExportObject_PointOnBeam_Data *d = (KVXExportObject_PointOnBeam_Data *)data;
    if (!d)
        return;
    Destroy_KVXParam(&d->params);
    _KVXFree(__FILE__, __LINE__, TAG, d);
}

int schreibe_PointOnBeam_Data(FILE *f, void *data, const KVXExportObjectFct *)
{
    KVXExportObject_PointOnBeam_Data *d = (KVXExportObject_PointOnBeam_Data *)data;
    if (!f || !d)
        return 0;
    if (fprintf(f, "%d\n", d->flags) < 0)
        return 0;
    if (d->flags & 1)
        return Schreibe_KVXParam(f, &d->params);
    return ferror(f) ? 0 : 1;
}

void *lies_PointOnBeam_Data(FILE *f, KVXExportObject *obj)
{
    if (!f)
        return nullptr;
    KVXExportObject_PointOnBeam_Data *d = (KVXExportObject_PointOnBeam_Data *)create_PointOnBeam_Data(obj);
    if (!d)
        return nullptr;
    // The parameters are read only when bit 1 of the flags is set, as schreibe_PointOnBeam_Data
    // writes them; a failure frees the new data.
    if (fscanf(f, " %d", &d->flags) != 1 || ((d->flags & 1) && !Lies_KVXParam(f, 0, 0, 0, &d->params, 1))) {
        destroy_PointOnBeam_Data(d, nullptr);
        return nullptr;
    }
    return d;
}

/* ---- Accessors --------------------------------------------------------------- */

static KVXParam *typedParams(KVXExportObject *obj, int type)
{
    // A missing object, missing data or another type hands the getter a null list.
    return obj && obj->data && obj->head.type == type ? &obj->params : nullptr;
}

int Get_KVXExportObject_IParam(KVXExportObject *obj, int type, int i)
{
    return Get_KVX_IParam(typedParams(obj, type), i);
}

double Get_KVXExportObject_RParam(KVXExportObject *obj, int type, int i)
{
    return Get_KVX_RParam(typedParams(obj, type), i);
}

char *Get_KVXExportObject_CParam(KVXExportObject *obj, int type, int i)
{
    return Get_KVX_CParam(typedParams(obj, type), i);
}

int Get_KVXExportObject_Symbol(KVXExportObject *obj)
{
    if (!obj || (obj->head.type != KVXEXPORT_TYPE_BEAM && obj->head.type != KVXEXPORT_TYPE_ORIENTED))
        return 0;
    // The symbol is integer parameter 2, for beam and oriented objects only; other objects give 0.
    return Get_KVX_IParam(&obj->params, 2);
}

static KVXExportObject_PointOnBeam_Data *pointData(KVXExportObject *obj)
{
    // Only objects using the point-on-beam table hold data of that form.
    return obj && obj->fct == &KVXExportObjectFct_PointOnBeam_Data
               ? (KVXExportObject_PointOnBeam_Data *)obj->data
               : nullptr;
}

int Get_KVXExportObject_PointOnBeam_QuerGeo(KVXExportObject *obj, KVXQuerGeo *out)
{
    if (!out)
        return 0;
    *out = DEFAULT_KVXExportObject_PointOnBeam_QuerGeo;
    if (!obj || !obj->data)
        return 0;
    KVXExportObject_PointOnBeam_Data *d = pointData(obj);
    if (d && obj->head.type == KVXEXPORT_TYPE_BEAM && (d->flags & 1)) {
        for (int i = 0; i < 5; ++i)
            out->I[i] = Get_KVX_IParam(&d->params, i);
        for (int i = 0; i < 8; ++i)
            out->R[i] = Get_KVX_RParam(&d->params, i);
        out->text = Get_KVX_CParam(&d->params, 0);
    }
    return 1;
}

int Set_KVXExportObject_PointOnBeam_QuerGeo(KVXExportObject *obj, const KVXQuerGeo *geo)
{
    KVXExportObject_PointOnBeam_Data *d = pointData(obj);
    if (!d || obj->head.type != KVXEXPORT_TYPE_BEAM)
        return 0;
    // A null geo stores the default values and clears bit 1, so schreibe_PointOnBeam_Data writes
    // no parameters for it.
    const KVXQuerGeo &g = geo ? *geo : DEFAULT_KVXExportObject_PointOnBeam_QuerGeo;
    if (geo)
        d->flags |= 1;
    else
        d->flags &= ~1;
    // The texts are passed as an array of pointers, so the one text pointer goes by address.
    char *text = g.text;
    return Set_KVXParam(&d->params, g.I, nullptr, 5, nullptr, g.R, nullptr, 8, nullptr, &text, nullptr, 1,
                        nullptr);
}

int Get_KVXExportObject_Orientation(KVXExportObject *obj, double out[12], int mode, int transpose)
{
    if (!out)
        return 0;
    // out starts as the default and stays so for types other than beam and oriented.
    memcpy(out, DEFAULT_KVXExportObject_Orientation, sizeof DEFAULT_KVXExportObject_Orientation);
    if (!obj)
        return 0;
    KVXParam *p = &obj->params;
    // Beam: origin from real parameters 1 to 3, turning angle in radians from parameter 13.
    if (obj->head.type == KVXEXPORT_TYPE_BEAM) {
        for (int i = 0; i < 3; ++i)
            out[i] = Get_KVX_RParam(p, 1 + i);
        double a = Get_KVX_RParam(p, 13);
        // Angles of at most 1e-10 in size count as no turn.
        int turned = fabs(a) > 1e-10;
        double c = cos(a), s = sin(a);
        // Mode 2 keeps the identity matrix and, for a turn, sets its second and third rows to a
        // rotation about the first axis: for an angle of pi/2 they become (0, 0, 1) and (0, -1,
        // 0).
        if (mode == 2) {
            if (turned) {
                out[6] = 0.0, out[7] = c, out[8] = s;
                out[9] = 0.0, out[10] = -s, out[11] = c;
            }
        } else {
            // Other modes take the matrix from real parameters 4 to 12; mode 1 also turns the
            // second and third entry of each row by the angle, so a row (0, 1, 0) with pi/2
            // becomes (0, 0, 1).
            for (int i = 0; i < 9; ++i)
                out[3 + i] = Get_KVX_RParam(p, 4 + i);
            if (mode == 1 && turned) {
                for (int row = 0; row < 3; ++row) {
                    double *m = out + 3 + 3 * row;
                    double m2 = m[1], m3 = m[2];
                    m[1] = c * m2 - s * m3;
                    m[2] = s * m2 + c * m3;
                }
            }
        }
    } else if (obj->head.type == KVXEXPORT_TYPE_ORIENTED) {
        // Oriented objects carry all twelve values in real parameters 0 to 11.
        for (int i = 0; i < 12; ++i)
            out[i] = Get_KVX_RParam(p, i);
    }
    // Transposing swaps the matrix across its diagonal and leaves the origin as it is.
    if (transpose) {
        double *m = out + 3;
        for (int r = 0; r < 3; ++r)
            for (int c = r + 1; c < 3; ++c) {
                double t = m[3 * r + c];
                m[3 * r + c] = m[3 * c + r];
                m[3 * c + r] = t;
            }
    }
    return 1;
}

} // extern "C"

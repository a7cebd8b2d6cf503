/* Import of internal-force result sets: the user picks a component object,
 * the environment's result-set tool (Rusomat) runs on its export file and
 * answers with one result line per chosen set (values, design situation,
 * kmod, texts); the MULTICUT variant also hands over cut names and reads
 * back the cut objects. One import at a time; getters hand out its lines. */
#ifndef BEAMCUT_H
#define BEAMCUT_H

#include "kvxexport.h"
#include "kvxtools.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One imported result line; texts and values are owned heap copies. */
typedef struct BeamCutResult {
    int bemessungssituation;
    float kmod;
    float *values;         /* BEAMCUTRESULT_M values */
    char *name;
    char *comment;
    char *object_name;
    char *object_username;
    char *material_string;
    char *nachweis_name;
    char *result_title;
} BeamCutResult;

#define BEAMCUT_MAX_CUTS 10
/* Largest number of lines and values per line an answer may announce. */
#define BEAMCUT_MAX_LINES 100000
#define BEAMCUT_MAX_VALUES 10000

extern BeamCutResult *BEAMCUTRESULT_VALUE;
extern int BEAMCUTRESULT_N;
extern int BEAMCUTRESULT_M;
extern int BEAMCUTRESULT_OK;
/* The last chosen object (kept for the next import), or null. */
extern KVX_OBJECT_SELECTION *BEAMCUTRESULT_OBJECT;
extern int N_CUTOBJCTS;
extern KVXExportObject *CUTOBJECT[BEAMCUT_MAX_CUTS];
extern int NCUT_EXTR[BEAMCUT_MAX_CUTS];

int BeamCutImportEnabled(void);
int Import_BeamCutResults(int a, int b, int c, int d);
int Import_BeamCutResults0(KVX_OBJECT_SELECTION *object, int a, int b, int c, int d);
int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, char **cuts);
int Import_BeamCutMultiResults0(KVX_OBJECT_SELECTION *object, int a, int b, int c, int d, int n, char **cuts);

int Get_BeamCutResultValues(int row, float *out);
int Get_BeamCutResultBemessungssituation(int row);
double Get_BeamCutResultKmod(int row);
char *Get_BeamCutResultName(int row);
char *Get_BeamCutResultComment(int row);
char *Get_BeamCutResultObjectName(int row);
char *Get_BeamCutResultObjectUserName(int row);
char *Get_BeamCutResultObjectMatString(int row);
char *Get_BeamCutResultObjectNachweisName(int row);
char *Get_BeamCutResultObjectResultTitle(int row);
KVXExportObject *Get_BeamCutObjectInfo(int i);
int Number_of_BeamCutDependResultlines(int i);
char *Get_BeamCutResultKVXObjectPath(void);
void Free_BeamCutResultValues(void);
void Destroy_BeamCutResults(void);

#ifdef __cplusplus
}
#endif

#endif

/* Tools of the environment started from the sheets: the object selection
 * (ObjPick) with its answer file, the plan tool (Grafmo), the photo viewer
 * (LUMAX) and the extraction of one file from an archive, with the waiting
 * box shown while a tool's window is open.
 *
 * Tools are started with an argument list, never through a shell. Their
 * answer files live in a folder of this run's own inside TEMP (made on
 * first use, removed when the program ends); the tools are handed that
 * folder as their TEMP. A tool counts as open while its window is
 * announced (FindKVXWindow) or its process still runs. A tool that cannot
 * be started (no EXEC folder, no such program) is reported in a message. */
#ifndef KVXTOOLS_H
#define KVXTOOLS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The answer of the object selection (fields cut to their size). */
typedef struct KVX_OBJECT_SELECTION {
    int nummer1;          /* first number of the answer file */
    int nummer2;          /* second number */
    int archiv;           /* not 0: the object's data lie in an archive */
    char name[40];        /* the object's name */
    char text2[40];
    char text3[40];
    char pfad[260];       /* path and name of its data files without extension */
    char text5[40];
    char text6[40];
    char archivpfad[260]; /* the archive holding the data (archiv set) */
} KVX_OBJECT_SELECTION;

/* The last answer of the object selection. */
extern KVX_OBJECT_SELECTION CURRENT_EXPORT_OBJECT;
/* Process id of the last photo viewer started; -1 before the first. */
extern int LUMAX_WIN_ID;

/* Lets the user choose an object (mode 3 for the callers): the record, or
 * null when nothing was chosen, the tool is already open or did not start. */
KVX_OBJECT_SELECTION *Spawn_KVX_Object_Selection(int mode);
/* Runs the plan tool on the file (second argument optional) and waits for
 * it: 1 after it was closed, 0 when it did not start or was already open. */
int Spawn_KVX_Grafmo_OpenFile(const char *file, const char *second);
int Spawn_KVX_Grafmo(const char *file);
/* Starts the photo viewer on the picture, or brings the running one up. */
void Run_Lumax(const char *picture);
/* Extracts the named file of the archive into the folder: 0 done, 1 archive
 * not readable, 2 folder not writable, 3 EXEC not set, 4 TEMP not set, 5 the
 * archiver failed or did not deliver the file. */
int GetFile_from_ExArchiv(const char *archive, const char *name, const char *folder);

/* This run's own folder for the tools' answer files (inside TEMP), made on
 * first use; null when TEMP is not set or it cannot be made. */
const char *KVX_Tool_TempFolder(void);
/* Starts the tool EXEC/program with the argument list (argv[0] is set to
 * the tool's path) and the run's folder as its TEMP: the process id, or -1
 * when EXEC is not set or the tool did not start. */
int KVX_Tool_Start(const char *program, const char *const *args);
/* The waiting box at the screen centre: text (n characters, written at x
 * offset dx and dx + 1 from the centre) and ten squares lit in turn while
 * the window titled title (first length characters) is open or the
 * process pid runs; at most 3 s for the window to appear. */
void KVX_Tool_WaitBox(const char *title, int length, int pid, const char *text, int n, int dx);

#ifdef __cplusplus
}
#endif

#endif

/* Print-job files for the view and print program of calculation documents:
 * the names of the job control file and the spool file, the writer of the job
 * control file and the family of entries that view, print or check documents
 * through it.
 *
 * Paths are built with '/' separators: the temporary folder's "#PRINT.JOB"
 * and the spool files "<HOME>/SPOOL/<n>.SRC". The job file is written
 * atomically in text mode (CR LF). After writing it, an entry hands it on to
 * the program named by the environment value OLI_JOB_PROGRAM, started with
 * the job file's path as its one argument, never through a shell and not
 * waited for; without such a value one line "OLI-Druckauftrag: <path>" names
 * the job on standard output. */
#ifndef MODEL_OLI_DRUCKJOB_H
#define MODEL_OLI_DRUCKJOB_H

#ifdef __cplusplus
extern "C" {
#endif

/* Longest path the name buffers hold (the terminator comes on top). */
#define PRINT_JOB_PFAD 260

extern char JOBFILE_NAME[PRINT_JOB_PFAD + 1];
extern char SPOOLFILE_NAME[PRINT_JOB_PFAD + 1];
extern int SPOOLFILE_ID;

/* The printed object: three description lines, the calling application's
 * folder name below EXEC and a text holding its number. A null pointer counts
 * as an empty text. */
typedef struct PRINT_JOB_OBJECT {
    const char *line[3];
    const char *app_name;
    const char *app_number;
} PRINT_JOB_OBJECT;

/* Variants of a job. */
enum { PRINT_JOB_DRUCKEN = 0, PRINT_JOB_ANSICHT = 1, PRINT_JOB_PRUEFEN = 2 };

/* JOBFILE_NAME = TEMP + "/#PRINT.JOB". 1, or 0 (and an empty name) when TEMP
 * is not set or the name does not fit. */
int Generate_Jobfile_Name(void);
/* SPOOLFILE_NAME = HOME + "/SPOOL/" + "<n>.SRC" with the first n = 1, 2, ...
 * under which no file exists; SPOOLFILE_ID keeps n. 1, or 0 (and an empty
 * name) when HOME is not set or the name does not fit. */
int Generate_Spoolfile_Name(void);
/* Writes the job control file JOBFILE_NAME for count documents (options may
 * be null) with the spool file SPOOLFILE_NAME. 1 when written, 0 when not
 * (the user was told why). */
int Write_Print_Job(const char *title, char **files, char **options, int count, PRINT_JOB_OBJECT *object,
                    int flags, int variant);
/* A formatted message of at most 1007 characters (nothing when empty): to the
 * window library's message output with to_log set, else in a warning box
 * titled "Quick_OLI_Print". */
void DumpMessage(int to_log, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* The entries. Single-file entries take one document and one option (or
 * none); the variadic ones take further documents up to a null pointer. */
void QT_Quick_OLI_Files_Print_Ex2(const char *title, char **files, char **options, int count,
                                  PRINT_JOB_OBJECT *object, int flags);
void QT_Quick_OLI_Print_Ex(const char *title, const char *file, const char *option, int flags);
void QT_Quick_OLI_Files_Print_Ex(const char *title, char **files, char **options, int count, int flags);
void QT_Quick_OLI_Print(const char *title, const char *file, ...);
void QT_Quick_OLI_Files_Print(const char *title, char **files, int count);
void QT_Quick_OLI_Files_View_Ex2(const char *title, char **files, char **options, int count,
                                 PRINT_JOB_OBJECT *object, int flags);
void QT_Quick_OLI_View_Ex(const char *title, const char *file, const char *option, int flags);
void QT_Quick_OLI_Files_View_Ex(const char *title, char **files, char **options, int count, int flags);
void QT_Quick_OLI_View(const char *title, const char *file, ...);
void QT_Quick_OLI_Files_View(const char *title, char **files, int count);
void QT_Quick_OLI_Files_Check_Ex2(const char *title, char **files, char **options, int count,
                                  PRINT_JOB_OBJECT *object, int flags);
void QT_Quick_OLI_Check_Ex(const char *title, const char *file, const char *option, int flags);
void QT_Quick_OLI_Files_Check_Ex(const char *title, char **files, char **options, int count, int flags);
void QT_Quick_OLI_Check(const char *title, const char *file, ...);
void QT_Quick_OLI_Files_Check(const char *title, char **files, int count);

#ifdef __cplusplus
}
#endif

#endif

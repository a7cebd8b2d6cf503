/* Input backups of a position while it is edited: a temporary backup
 * (".bak") written now and then, the data of the last calculation
 * (".clcbak") and a scratch copy for comparisons (".cmp"). At start-up a
 * backup that differs from the loaded data means the last run ended
 * irregularly, and the user may load it instead. The program supplies one
 * read and one write function for all its data. */
#ifndef IBAK_H
#define IBAK_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reads all data from / writes all data into the open file; 0 on success.
 * Neither closes the file. */
typedef int (*LIESALLFKT)(FILE *file);
typedef int (*SCHREIBALLFKT)(FILE *file);

#define IBAK_NAME_MAX 260

/* Backups are on while non-zero (starts at 1). */
extern int IBAK_ON;
/* folder + name + ".bak" / ".clcbak" / ".cmp", the position's input file
 * and its calculation document; a name that would not fit stays empty. */
extern char BACKUP_DAT[IBAK_NAME_MAX + 1];
extern char CLC_BACKUP_DAT[IBAK_NAME_MAX + 1];
extern char CMP_DAT[IBAK_NAME_MAX + 1];
extern char INP_DAT[IBAK_NAME_MAX + 1];
extern char OLI_DAT[IBAK_NAME_MAX + 1];

/* Keeps both functions and names the backups; the input file and the
 * document are taken when not null (Init2: folder + the given name). */
void IBAK_Init(LIESALLFKT read, SCHREIBALLFKT write, const char *folder, const char *name,
               const char *inputFile, const char *documentFile);
void IBAK_Init2(LIESALLFKT read, SCHREIBALLFKT write, const char *folder, const char *name,
                const char *inputName, const char *documentName);
void IBAK_Ausschalten(void);
void IBAK_Einschalten(void);

/* 1 when the backup file exists. */
int IBAK_BackupExistiert(void);
/* Writes the current data into path, atomically: the write function's
 * result; 1 when backups are off, no write function is set or the file
 * cannot be made (an old file then stays as it was). */
int IBAK_SchreibDatei(const char *path);
int IBAK_Schreib(void);
int IBAK_SchreibClc(void);
/* The backup open for reading (backups on and present), else null. */
FILE *IBAK_oeffnen_zum_lesen(void);
/* Reads path through read: 1 when it is missing or cannot be opened, else
 * read's result. When read fails, the data it was to replace are read back
 * from a copy taken before (with the write function), so a damaged file
 * leaves the loaded data as they were. */
int IBAK_RestoreDatei(LIESALLFKT read, const char *path);
int IBAK_Restore(LIESALLFKT read);
int IBAK_RestoreClc(LIESALLFKT read);

/* 0 when the current data equal the file's bytes; 1 when not, when backups
 * are off or the current data cannot be written. */
int IBAK_cmpAktuell(const char *path);
int IBAK_Datenaenderung(void);
int IBAK_DatenaenderungInp(void);
/* Against the last calculation; 1 also when a named document is missing. */
int IBAK_DatenaenderungClc(void);

int IBAK_LoescheBackup(void);
int IBAK_LoescheBackupClc(void);
int IBAK_LoescheAlleBackups(void);

/* The start-up check: 0, or 1 after a backup chosen but not readable. */
int IBAK_ProgrammstartCheck(void);

#ifdef __cplusplus
}
#endif

#endif

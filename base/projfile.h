/* Project names, project files and temporary files: the one project name of
 * the run with its folder, the names of the project's files (name + suffix)
 * and their handling, temporary files in TEMP, and lines of default numbers. */
#ifndef PROJFILE_H
#define PROJFILE_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Longest project name, folder and file name (without the terminator). */
#define KVX_PROJECT_MAX 260

/* Keeps the first 260 characters of name (null: empty) and derives the folder:
 * the name up to its last '/' or '\', else up to and including its last
 * colon, else the working directory. Returns the kept name. */
char *SetProjectName(const char *name);
char *ProjectName(void);
char *ProjectPath(void);

/* name + suffix into target: target when it fits into size bytes, else null
 * (the text is then cut to size - 1 characters). */
char *copyProjectFileName(char *target, const char *suffix, int size);
/* name + suffix in a static buffer, null when longer than 260 characters. */
char *ProjectFileName(const char *suffix);
/* kvx_fopen of name + suffix; null when too long or not opened. */
FILE *OpenProjectFILE(const char *suffix, const char *mode);
/* 1 when the file name + suffix exists. */
int ExistProjectFile(const char *suffix);
/* 0 when the file was removed, 1 when not. */
int RemoveProjectFile(const char *suffix);
/* KVXCopyFile(name + suffixA, name + suffixB, flags): 1 on success. */
int CopyProjectFile(const char *suffixA, const char *suffixB, int flags);
/* 1 when name + suffixA now bears the name name + suffixB; 0 when not, and
 * also when a file name + suffixB exists already (it is never replaced). */
int RenameProjectFile(const char *suffixA, const char *suffixB);
/* Removes the project's files whose names are the project name followed by
 * something the suffix pattern matches ('*' and '?' count as wildcards in
 * the suffix only); the number removed, -1 when the name is too long. */
int RemoveProjectFileList(const char *suffix);

/* Makes a new empty temporary file "KVX..." in the TEMP folder (else
 * "KVX_..." in the system's temporary folder) and writes its name into
 * buffer (261 bytes); the file stays, so the name stays unique. Null for a
 * null buffer or when no file could be made. */
char *KVXTmpName(char *buffer);
/* Opens a new temporary file with mode; at most five at a time. */
FILE *OpenTmpFILE(const char *mode);
/* Closes and removes a file from OpenTmpFILE: 1, or 0 when it is not one. */
int CloseTmpFILE(FILE *file);

/* One line (at most 199 characters), up to n numbers ("%lf" / "%i"); the
 * values not read become 0. 1 when a line was read. */
int ReadDefaultValues(FILE *file, double *values, int n);
int ReadDefaultInts(FILE *file, int *values, int n);
/* Up to n numbers across line ends; the rest become 0; the number read. */
int ReadValues(FILE *file, double *values, int n);
int ReadInts(FILE *file, int *values, int n);

#ifdef __cplusplus
}
#endif

#endif

/* Whole files: existence, text copies (also of the project's files) and the
 * atomic save of a file that holds the user's data. */
#ifndef IFILE_H
#define IFILE_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the file exists, else 0. */
int IFILE_Existiert(const char *path);
/* Copies source as text, character by character, into a new target: 0, or
 * 1 when either file cannot be opened or the copy is not whole (an old
 * target then stays as it was). */
int IFILE_Copy(const char *target, const char *source);
/* The same for the project files ProjectFileName(suffix); the two names are
 * kept as counted copies until the next call. */
int IFILE_CopyProjectFile(const char *targetSuffix, const char *sourceSuffix);

/* Writes path atomically: a new file in the same folder (text mode), filled
 * by write(file, context), is renamed over path only when write returns 0
 * and every byte reached the disk. Returns write's result, or 1 when the new
 * file cannot be made or written; on any failure path stays untouched. */
int IFILE_SchreibAtomar(const char *path, int (*write)(FILE *file, void *context), void *context);

#ifdef __cplusplus
}
#endif

#endif

/* Keyword spooling: finding the line that begins with a keyword in an open
 * text file, reading and skipping lines. Nothing here opens or closes files. */
#ifndef SPOOL_H
#define SPOOL_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Trace switch: while non-zero, readers print the lines they pass over. */
extern int IODUMP;

/* Reads on (from the top when fromStart) to the line that begins with the
 * keyword (compared on its first 100 characters): 1 and the read position at
 * the start of the next line; 0 at end of file, for a null file or keyword or
 * an empty keyword. */
int SpoolFILE(FILE *file, const char *keyword, int fromStart);
/* Reads and drops the rest of the current line and its line feed. */
void SkipLineFILE(FILE *file);
/* Reads one line without its line end (a CR before the LF is dropped), at most
 * size - 1 bytes, the rest of a longer line dropped: bytes stored + 1; -1 for
 * a null buffer or size < 1; 1 with an empty buffer at end of file or for a
 * null file. */
int ReadLineFILE(FILE *file, char *buffer, int size);
/* From the current position, the first line that begins with keyword: 1 (the
 * int behind the keyword stored in *number when one can be read); a line
 * beginning with stopKeyword first: 2; end of file: 0. With 2 and 0 the read
 * position goes back to where it was. */
int Spool_Forward_Until(FILE *file, const char *keyword, const char *stopKeyword, int *number);

#ifdef __cplusplus
}
#endif

#endif

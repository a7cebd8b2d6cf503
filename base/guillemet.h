/* Guillemet strings and quoted strings in files: texts between the bytes
 * 0xAE and 0xAF (« and » in code page 850) or between caller-chosen
 * delimiters, and the trimming of leading and trailing white space. */
#ifndef GUILLEMET_H
#define GUILLEMET_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The next byte after blanks, tabs, carriage returns and line feeds, or EOF. */
int Get_Next_VELK_Character(FILE *file);
/* Reads «text» into buffer (100 bytes): the text's length, at most 99; 0 with
 * an empty buffer when the next byte is no 0xAE (that byte is consumed). When
 * the closing byte is not among the 100 bytes after the opening one, those
 * are read, the text is cut to 99 bytes and the rest stays unread. */
int Get_VELK_String(FILE *file, char *buffer);
/* Writes «text» (null as empty); 0, or 1 when nothing could be written. */
int Put_VELK_String(FILE *file, const char *text);

/* Reads a text between open and close into buffer (at most size - 1 bytes;
 * the rest up to close is dropped): its length, 0 when the next byte that is
 * no white space is not open, -1 for a null buffer or file or size <= 0. */
int Get_Quoted_String(FILE *file, char *buffer, int size, int open, int close);
/* Writes open, the text, close; 0, or 1 when nothing could be written. */
int Put_Quoted_String(FILE *file, const char *text, int open, int close);

/* Flags of the two below: 1 leading, 2 trailing white space, 4 pad. */
/* Removes the white space chosen by flags in place; the new length. */
int Remove_String_Spaces(char *text, int flags);
/* Copies at most size - 1 bytes of source into target, trims as flags 1 and 2
 * say and with flag 4 pads with blanks to size - 1; the result's length. */
int Copy_String_Spaces(const char *source, char *target, int size, int flags);

#ifdef __cplusplus
}
#endif

#endif

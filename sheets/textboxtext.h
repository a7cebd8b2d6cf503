/* Multi-line texts (text box texts, comments) inside text files: a length
 * line "TXB<n>" followed by chunks of at most 100 characters quoted with the
 * bytes 0xAE and 0xAF, newlines written as the byte 1. */
#ifndef TEXTBOXTEXT_H
#define TEXTBOXTEXT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A zeroed buffer of n + 1 bytes holding the first n bytes of source, or a
 * single newline when there is no source; null when memory is short. */
char *Create_TextBoxBuffer(const char *source, int n);
/* Writes the text (null or empty: the length line with 0) at the file's
 * position. */
void Write_TextBoxText(FILE *file, const char *text);
/* The text at the file's position, newly allocated, or null for a missing
 * length line, a length of 0 or less, or memory shortage. */
char *Read_TextBoxText(FILE *file);
/* Length + 1, 0 for null. */
int Sizeof_TextBoxText(const char *text);
/* Frees the text (null is ignored); returns null. */
char *Free_TextBoxText(char *text);

#ifdef __cplusplus
}
#endif

#endif

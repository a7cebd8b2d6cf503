/* Text and file tools of the sheet code: keyword lines in settings files,
 * name trimming and padding, guillemet texts, text widths on sheets, German
 * letters between Windows-1252, code page 850 and HTML, file-name checks and
 * the out-of-memory stop. Texts returned in a routine's own static buffer
 * (512 bytes) stay valid until that routine is called again. */
#ifndef SHEETTOOLS_H
#define SHEETTOOLS_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Rewinds and reads lines (pieces of at most 511 bytes) up to one beginning
 * with key: 0 when there is none; 1, with the int behind the key stored in
 * *value when one can be read (else *value is left). */
int Spool_to_Keyword(const char *key, FILE *file, int *value);
/* fgets without the line end (a CR before the LF is dropped as well); null
 * at end of file, on a read error or for bad arguments. */
char *fgets_nl(char *buffer, int size, FILE *file);
/* Reads «text» (at most 255 bytes; buffer of 256): its length, or -1 when
 * the next byte after white space is no 0xAE (buffer unchanged). */
int Get_Special_String(FILE *file, char *buffer);
/* The next byte that is no blank, tab, carriage return or line feed. */
int Get_Next_Special_Character(FILE *file);

/* Without leading and trailing blanks (static buffer). */
char *Stripname(const char *text);
/* Cut or padded with blanks to exactly length characters (at most 511; a
 * negative length gives the empty text) (static buffer). */
char *Expand_Name(const char *text, int length);
/* Length without trailing blanks. */
int Significant_Text_Length(const char *text);

/* Width in pixels of text in the current sheet font (0 for null). */
int Get_TextLength(const char *text);
/* The same in the given font; the current font is selected again after. */
int Get_TextLength_Using_Font(const char *text, int font);

/* Windows-1252 German letters to code page 850 and back, and code page 850
 * letters as HTML entities; apostrophes as 0xB4 (each a static buffer). */
char *VelkCharName(const char *text);
char *WinCharName(const char *text);
char *HTMLCharName(const char *text);
char *FORTRAN_String(const char *text);

/* In place: blanks to '?' and back; the length. */
int Pack_SendingString(char *text);
int UnPack_SendingString(char *text);

/* 1 when name can be a Windows file name; else 0, with a message when show
 * is set. */
int ValidWinFileName(const char *name, int show);

/* 1 for values >= 0, else -1. */
int signum(double value);

/* Shows the out-of-memory message and ends the program with exit code 0. */
void Malloc_Exit(void);

#ifdef __cplusplus
}
#endif

#endif

/* Small services shared by the programs of the product family: the position's
 * number and title from a text file, error messages collected in a file in
 * the OLI table form and shown on the table sheet, guillemet texts in files,
 * the opening of a calculation document, the fixed read, write and data
 * error messages, the table sheet's colours and the main picture. */
#ifndef POSDETAIL_H
#define POSDETAIL_H

#include <stdio.h>

#include "platform/velkdraw.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The position's number (at most 6 characters) and title (at most 50). */
typedef struct POS_TEXT {
    char nummer[7];
    char titel[51];
} POS_TEXT;
extern POS_TEXT position;

/* Name parts this program leaves empty: the position text file behind the
 * project's prefix, the calculation document behind the project name, and
 * the folder of the main pictures. */
extern char TXT_FILE[261];
extern char OLI_FILE[261];
extern char PRIV_DIRECTORY[261];

/* The parameter record of the table sheet that shows message files, set
 * from the screen size the first time one is shown (VIEW_INIT then 1). */
extern OLI_TABLE_VIEW VIEW;
extern int VIEW_INIT;

/* Reads the file named by the first four characters of project followed by
 * TXT_FILE into position: 0 when read, 1 when the file cannot be opened or a
 * needed line is missing. */
int Lies_pos_text(const char *project);
/* The same for the file at path. */
int Lies_Pos_Text_File(const char *path);

/* Opens project name + suffix with "w+" and writes the table head. */
FILE *OpenMessageFILE(const char *suffix);
/* Writes " text\n" when f is set; returns value unchanged. */
int WriteMessageFILE(FILE *f, int value, const char *text);
/* Ends the table, rewinds and shows the messages on the table sheet titled
 * "Fehlermeldungen" (table colours and VIEW set the first time); the stream
 * stays open, positioned at its end. Nothing for a null stream. */
void ShowMessageFILE(FILE *f);
/* Copies src line by line into dst and ends the table: 0, 1 for a null one. */
int InsertMessageFILE(FILE *dst, FILE *src);
/* Writes the bold line that the check cannot be made, ends the table, then
 * copies src (when given) and ends it again: 0, 1 for a null dst. */
int AddErrorFILE(FILE *dst, FILE *src);

/* Reads « text » (at most 100 characters; buffer of 101): 0, or 1 when no
 * text was read. */
int Lies_Text(FILE *f, char *text);
/* Writes «text» and a line end: 0, or 1 on failure. */
int Schreibe_Text(FILE *f, const char *text);

/* Opens project name + OLI_FILE for writing and starts the document with
 * the page layout and the contents line of the position. */
FILE *Open_7KXYZ_OLI_FILE(const char *number, const char *title, int continued);

/* A message in the library's message box. */
void message(const char *text);
/* "Lesefehler !!!" 101, "Schreibfehler !!!" 102, "Datenfehler !!!" 103. */
int Lese_Fehler(void);
int Schreib_Fehler(void);
int Daten_Fehler(void);
void Make_Beep(void);

/* Sets the colours of the table sheet once: rows and head light grey, the
 * sheet in the button colour. The first call returns whether they were
 * stored, later calls 1. */
int Tabellen_Farben(void);
/* Fills the screen below the title bar and draws the program's main
 * picture name.BMP from PRIV_DIRECTORY (the working folder while that is
 * empty) or, without that picture, the drawing name.RPC with a and b; then
 * the name in grey at the lower right corner. Nothing for a null name. */
void Draw_Main_Picture(const char *name, int a, int b);

#ifdef __cplusplus
}
#endif

#endif

/* Versioned data files: a stream of blank-separated values, each typed by a
 * letter ('c' character, 'd' double, 'i' int, 's' word, 't' text with
 * blanks), after a data version number; nested structures carry versions of
 * their own. A newer program reads an older file by giving each value the
 * version that introduced it (younger values take a default); an older
 * program refuses a newer file. One input and one output file at a time; the
 * caller opens and closes them (kvx_fopen text mode) and saves a file that
 * holds the user's data atomically (IFILE_SchreibAtomar). */
#ifndef IRW_H
#define IRW_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The word that stands for an empty text ("!º$%&/()=?" in code page 850). */
#define IRW_LEERTEXT "!\xA7$%&/()=?"
/* Blanks inside a 't' text are stored as this byte. */
#define IRW_BLANKERSATZ '\x8C'
/* Longest 's' and 't' value; targets hold IRW_TEXTMAX + 1 bytes. */
#define IRW_TEXTMAX 255
/* Versions on the stack: the file's and 19 nested structures. */
#define IRW_MAXTIEFE 20

/* ---- Reading: 0 success, 1 value missing or unreadable ---------------- */

/* Makes file current, reads the data version: 0; 1 no number; -1 the
 * number is -1; 2 a newer file than programVersion (the user is told). */
int LiesStart(FILE *file, double programVersion);
/* One structure deeper, reads its version: 0, 1, or 2 for a newer one.
 * Beyond 19 levels the result is 1 and nothing is read. */
int LiesStructStart(double programStructVersion);
void LiesStructEnd(void);
/* The version of the current level, and its replacement. */
double GetDVersnr(void);
void SetDVersnr(double version);

/* One value of the type into target. A value younger than the current
 * version is not in the file: texts become empty, 'd' takes deflt, 'i' deflt
 * rounded half away from zero. A value that cannot be read leaves target as
 * it was. 1 for an unknown type. */
int _Lies(void *target, int type, double sinceVersion, double deflt);
/* Reads and drops one value under the same rule / of every version. */
int LiesDumV(int type, double sinceVersion);
int LiesDum(int type);
/* A 't' value present when the current version is at least sinceVersion
 * (to 2 decimals); absent, target takes a copy of deflt (empty for null). */
int LiesTextV(char *target, double sinceVersion, const char *deflt);
/* A long text into a counted block that replaces *text; a length of 0 gives
 * null, an absent value a counted copy of deflt (or null). A damaged or
 * truncated text gives 1 and leaves *text as it was. */
int LiesTextReallocV(char **text, double sinceVersion, const char *deflt);
/* An int, or 1 when none can be read; absent: deflt rounded. */
int LiesEnum(void);
int LiesEnumV(double sinceVersion, double deflt);

/* Read position of the input file, and the seek there from the start. */
long GetINPosition(void);
int SetINPsoition(long position);
FILE *IRW_GetFpIn(void);
FILE *IRW_GetFpOut(void);

/* Stored form of a text and back, in place: Fill makes an empty text one
 * blank and turns blanks into IRW_BLANKERSATZ; Clear turns them back and a
 * lone blank into an empty text. Both return the length (Clear: before
 * emptying). */
int StringSpacesClear(char *text);
int StringSpacesFill(char *text);

/* ---- Writing: 0 success, 1 write error --------------------------------- */

int SchreibStart(FILE *file, double dataVersion);
int SchreibStructStart(double structVersion);
int SchreibStructEnd(void);
int SchreibKommentar(const char *text);
/* The value source points to, in the form of its type; 1 for an unknown
 * type. 's' and 't' texts are cut to IRW_TEXTMAX characters. */
int _Schreib(const void *source, int type);
/* A placeholder: '*', -1, 0, "***". */
int SchreibDum(int type);
int SchreibLEnd(void);
/* A long text as its length and its bytes (null: length 0); 1 also without
 * an output file. */
int SchreibText(char **text);

#ifdef __cplusplus
}
#endif

#endif

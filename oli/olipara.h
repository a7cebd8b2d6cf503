/* Paragraph blocks of an OLI document: the record-driven writer of paragraph
 * heads and trailers, and the stateful printf layer that opens, continues and
 * ends paragraphs for all text writers of the document. */
#ifndef OLIPARA_H
#define OLIPARA_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*OLI_TEXT_Writer)(FILE *file, void *userData);

/* Arguments of a paragraph head. */
typedef struct {
    int flags;                 /* caller bits 0x8, 0x80, 0x100 pass into the head word */
    OLI_TEXT_Writer headWriter1;
    OLI_TEXT_Writer headWriter2;
    int font;
    double spaceBefore;
    double lineSpace;
    int spaceBeforeUnit;
    int lineSpaceUnit;
    double indentLeft;
    double indentRight;
    int indentLeftUnit;
    int indentRightUnit;
    double lineHeightFactor;
    int attribute1, attribute2;
    OLI_TEXT_Writer tabWriter;
    void *userData;
} OLI_TEXT_Paragraph_Args;

/* Arguments of a paragraph's end. */
typedef struct {
    int flags;
    double spaceAfter;
    int spaceAfterUnit;
} OLI_TEXT_endParagraph_Args;

extern const OLI_TEXT_Paragraph_Args OLI_TEXT_beginParagraph_DEFAULT_Args;
extern const OLI_TEXT_endParagraph_Args OLI_TEXT_endParagraph_DEFAULT_Args;

/* Record-driven layer: 0 success, -1 failure or null FILE. */
int OLI_TEXT_Paragraph_begin(FILE *file, const OLI_TEXT_Paragraph_Args *args);
int OLI_TEXT_Paragraph_Begin_Of_Text(FILE *file);
int OLI_TEXT_Paragraph_End_Of_Text(FILE *file);
int OLI_TEXT_Paragraph_next(FILE *file, const OLI_TEXT_endParagraph_Args *endArgs,
                            const OLI_TEXT_Paragraph_Args *args);
int OLI_TEXT_Paragraph_end(FILE *file, const OLI_TEXT_endParagraph_Args *endArgs);
/* Tab-stop lists for a tabWriter: 1 success, 0 failed write. */
int OLI_TEXT_Print_Tabulator_List(FILE *file, int unitFlags, const int *unitFlagsEach,
                                  const double *positions, int count);
int OLI_TEXT_Print_Equidistant_Tabulator_List(FILE *file, int unitFlags, double step);

/* State of the printf layer (one set for the whole program):
 * 0 not initialised, 1 no paragraph open, 2 open at a line start, 3 inside a line. */
#define OLI_PRINTF_TEXT_MAX_TABS 100
extern int OLI_PRINTF_TEXT_STATE;
extern OLI_TEXT_Paragraph_Args OLI_PRINTF_TEXT_beginParagraph_Args;
extern OLI_TEXT_Paragraph_Args OLI_PRINTF_TEXT_currentParagraph_Args;
extern int N_OLI_PRINTF_TEXT_TABS;
extern double OLI_PRINTF_TEXT_POS[OLI_PRINTF_TEXT_MAX_TABS];
extern int OLI_PRINTF_TEXT_SIZE_TYPE[OLI_PRINTF_TEXT_MAX_TABS];
extern int OLI_PRINTF_TEXT_TABS_ID;
extern int CURRENT_OLI_PRINTF_TEXT_TABS_ID;

/* Printf layer: 0 success, -1 failure. */
int OLI_PRINTF_TEXT(FILE *file, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;
/* Writes a line that has already been formatted once: only "%%" becomes "%",
 * every other byte is written as it stands (no length limit). */
int OLI_PRINTF_TEXT_Line(FILE *file, const char *line);
/* Writes a final text into the current paragraph exactly as it stands (no
 * formatting step, no length limit). */
int OLI_PRINTF_TEXT_Text(FILE *file, const char *text);
int OLI_PRINTF_TEXT_End_Paragraph(FILE *file);
void OLI_PRINTF_TEXT_Reset_State(void);

void OLI_PRINTF_TEXT_Font(int font);
void OLI_PRINTF_TEXT_SpaceCM(double cm);
void OLI_PRINTF_TEXT_LineSpaceCM(double cm);
void OLI_PRINTF_TEXT_LineHeightFactor(double f);
void OLI_PRINTF_TEXT_IndentLeftCM(double cm);
void OLI_PRINTF_TEXT_IndentRightCM(double cm);
int OLI_PRINTF_TEXT_Flags(int bits);
void OLI_PRINTF_TEXT_StdSpace(void);

int OLI_PRINTF_TEXT_GetFont(void);
double OLI_PRINTF_TEXT_GetLineSpaceCM(void);
double OLI_PRINTF_TEXT_GetLineHeightFactor(void);
double OLI_PRINTF_TEXT_GetIndentLeftCM(void);
double OLI_PRINTF_TEXT_GetIndentRightCM(void);

void OLI_PRINTF_TEXT_Tabulator_List(int unitFlags, const int *unitFlagsEach,
                                    const double *positions, int count);
void OLI_PRINTF_TEXT_Equidistant_Tabulator_List(int unitFlags, double step);
void OLI_PRINTF_TEXT_No_Tabulator_List(void);
int OLI_PRINTF_TEXT_Print_Tabs(FILE *file, void *userData);

/* Turns every "%%" of a formatted text into "%" in place; the one step that a
 * text which has been formatted once still goes through. */
char *OliProzentEinfach(char *text);

#ifdef __cplusplus
}
#endif

#endif

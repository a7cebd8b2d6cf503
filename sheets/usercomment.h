/* User comments: a free text the user attaches to a calculation, edited on
 * a sheet with a text box, printed into the calculation document as a
 * word-wrapped paragraph (with or without a small logo) and shown wrapped
 * in a view area. The comment is a heap text owned by the caller. */
#ifndef USERCOMMENT_H
#define USERCOMMENT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Width limit in pixels of printed lines: 600 beside the logo, 675
 * without (600 at the start). */
extern int UCOM_MAXL;

/* Edits the comment (null: none yet) on a sheet titled title: the new heap
 * text when confirmed (the text passed in is freed), else the text passed
 * in. */
char *Edit_User_Comment(char *comment, const char *title);
void Print_User_Comment(FILE *file, const char *comment);
void Print_User_Comment0(FILE *file, const char *comment);
void Print_User_Comment_Paragraph_Text(FILE *file, const char *text);
/* Adds the wrapped lines of text as text members of the area at (x, *y),
 * *y growing by the line height per line. */
void Show_User_Comment(int area, int x, int limit, int *y, const char *text, int font, int colour, int height);

#ifdef __cplusplus
}
#endif

#endif

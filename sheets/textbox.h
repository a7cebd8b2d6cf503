/* Text boxes of the view areas: a multi-line, word-wrapped text in the
 * caller's buffer, shown with a line scroll position and edited in place
 * with cursor, marks, clipboard, keys, a context menu for special
 * characters and two bars for the fill level and the scroll position. */
#ifndef TEXTBOX_H
#define TEXTBOX_H

#include "scview.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The state of one text box member (owned by the member). */
struct TEXTBOX_STATE {
    int capacity;          /* entries of the line table */
    int lines;             /* lines in the table (the empty last line counted) */
    int cursor_x;          /* x of the drawn cursor, 0 while none is drawn */
    int cursor_y;          /* its base line */
    int x1, y1, x2, y2;    /* the box on the screen while edited */
    int font;
    int background;
    int colour;
    int maximum;           /* longest text */
    int length;            /* current length */
    int visible;           /* visible lines beyond the first */
    int first;             /* first visible line */
    char **line;           /* start of each wrapped line */
    char *cursor;
    char *text;
    char *mark_start, *mark_end; /* equal: no mark */
    SVA_MEMBER *member;
};

/* The box being edited, or null. */
extern TEXTBOX_STATE *ACTIV_BOX;

/* A new state for a text in a buffer of the given maximum length (line
 * table of 50, font 4099); null when memory is short. Free_TextBox_State
 * frees it with its line table (null is ignored). */
TEXTBOX_STATE *Create_TextBox_State(char *text, int maximum);
void Free_TextBox_State(TEXTBOX_STATE *state);

/* Wraps and draws the member's text into the screen rectangle. */
void Draw_TextBox_Content(SVA_MEMBER *member, int x1, int y1, int x2, int y2);
/* Hides (show 0) or shows (show 1) the cursor of the edited box. */
void Draw_TextBoxCursor(int show);

/* Editing operations on the edited box. */
void Set_Cursor_to_MousePosition(void);
void Move_Cursor(int dx, int dlines);
void Check_CursorInBox(void);
void Build_In_Character(int character);
void Delete_WindowsMark(void);
void ClearMarkedText(void);
void Copy_WindowsMark(const char *start, const char *end);
void Insert_userSelected_SC(void);
void Draw_Buffer_Info_Bars(void);

/* Width of the first n characters of text in the current font (8n - 3 while
 * a box with font 0 is edited); the extent form of the same rule; and the
 * plain extent. */
int Length_of_PartString(const char *text, int n);
int pxQTxX_Special(const char *text, int n, int *left, int *top, int *right, int *bottom);
int Get_TextLength_N(const char *text, int n);

/* Edits the text box member (entered from the input step on a click into
 * it) until a click outside it; the area's screen rectangle clips it. */
void Edit_TextBox(SVA_MEMBER *member, int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2);

#ifdef __cplusplus
}
#endif

#endif

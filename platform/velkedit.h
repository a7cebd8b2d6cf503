/* The window library's small editors on sheets: the short number and text
 * fields, the pop-up menu and the special-character picker. Each draws on
 * the current sheet, reads the event queue (velkinput.h) and puts back what
 * it covered. */
#ifndef VELKEDIT_H
#define VELKEDIT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Edits *value in a field whose top left corner is (x, y), showing it with
 * the printf format (at most 60 characters). Typing replaces the shown
 * text; Backspace, Delete, Left, Right, Home and End edit it. Enter or Tab
 * take the number and return 1 (go on to the next field); a click elsewhere
 * or a script that runs dry takes it and returns 0; Escape keeps the old
 * value and returns 0; Up and Down take it and return 0 (the caller finds
 * them in LAST_SHEET_EDIT_KEY). The text is read in the C numeric locale, a comma
 * counting as the decimal point; a text that is no number keeps the old
 * value. */
int Short_Edit_Float(int x, int y, const char *format, double *value);

/* The key that ended the last field edit (Enter, Tab, Escape, or Up and
 * Down, which take the value and end the field with 0); 0 after a click or
 * when nothing more came. The caller may clear it. */
extern int LAST_SHEET_EDIT_KEY;

/* Edits text in place in a field of `visible` characters at (x, y). The
 * text may grow up to the length set by Set_Short_Edit_Text_Scrollmode for
 * this one call (the buffer must hold it and its zero), otherwise up to
 * `visible` characters; a longer text scrolls in the field. Keys and result
 * as Short_Edit_Float; Escape puts the text back as it was. flags are kept. */
int Short_Edit_Text(int x, int y, char *text, int visible, int flags);
void Set_Short_Edit_Text_Scrollmode(int maximum);

/* A pop-up menu: entries with their text, a key text, the function called
 * when the entry is chosen (may be null), a submenu (may be null) and
 * whether the entry can be chosen; width in characters. */
struct MENUE;
typedef struct MENUE_ENTRY {
    const char *text;
    const char *key;
    void (*action)(void);
    struct MENUE *submenu;
    int enabled;
} MENUE_ENTRY;
typedef struct MENUE {
    int width;
    int count;
    MENUE_ENTRY *entries;
} MENUE;
/* Shows the menu at the mouse and runs it: a click on an enabled entry
 * calls its function (a submenu opens beside it); Escape or a click
 * outside closes it. Returns the index of the entry chosen (in its own
 * menu), or -1. */
int Menue_Manager(MENUE *menu);

/* A panel of the special characters of the sheet fonts (Greek letters,
 * signs, German letters) at the mouse; returns the byte of the character
 * clicked, or -1 for Escape or a click outside. */
int Get_UserSelected_SpecialCharacter(void);

#ifdef __cplusplus
}
#endif

#endif

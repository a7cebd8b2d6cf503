/* Mouse and keyboard of the window library: the one event queue that the
 * sheets, the view areas and the small editors read, the mouse state, key
 * codes, the message wait with its masks, the mouse cursor, and the script
 * with which a test fills the queue.
 *
 * The queue has two ends: what a person does (the Qt presenter puts it
 * there as it happens) and the script of a test (all of it waiting in
 * advance). Readers take the person's events first, then the script's.
 * Emptying the keyboard queue drops only keys a person typed ahead, never
 * the keys a script has yet to type. When a reader finds the queue empty, it
 * waits while a sheet is shown by the presenter; otherwise nothing more will
 * come: held buttons count as released and the reader returns at once. */
#ifndef VELKINPUT_H
#define VELKINPUT_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Mouse state ---------------------------------------------------------- */

/* Set by every mouse event taken: buttons (1 held, 0 up), the wheel steps of
 * the last event (positive away from the user, 0 for other events) and the
 * position in screen pixels. */
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;
extern int M_XPOS;
extern int M_YPOS;

/* ---- Key codes ---------------------------------------------------------------- */

/* Characters come as their code (code page 850); Ctrl with a letter as 1 to
 * 26; extended keys as 256 plus the scan code. */
enum {
    KVX_KEY_BACKSPACE = 8,
    KVX_KEY_TAB = 9,
    KVX_KEY_ENTER = 13,
    KVX_KEY_ESCAPE = 27,
    KVX_KEY_F1 = 315,
    KVX_KEY_HOME = 327,
    KVX_KEY_UP = 328,
    KVX_KEY_PAGEUP = 329,
    KVX_KEY_LEFT = 331,
    KVX_KEY_RIGHT = 333,
    KVX_KEY_END = 335,
    KVX_KEY_DOWN = 336,
    KVX_KEY_PAGEDOWN = 337,
    KVX_KEY_INSERT = 338,
    KVX_KEY_DELETE = 339,
    KVX_KEY_CTRL_END = 373,
    KVX_KEY_CTRL_HOME = 375
};

/* ---- Reading events ----------------------------------------------------------- */

/* Takes the next mouse event (keys stay queued) into the mouse state: 1, or
 * 0 when none will come (the buttons then count as released). */
int Get_Mouse_Event(void);
/* The next key, taken from the queue; -1 when none will come. */
int getkey(void);
/* The next key without taking it, or -1 when no key waits. */
int hitkey(void);
/* 1 while an event for the sheet itself waits (its window was closed), so
 * that a nested loop of a view area leaves it to the sheet; else 0. */
int getkeymask(void);
/* Drops the keys a person typed ahead. */
void Empty_Keyboard_Buffer(void);
/* 1 while events can still come (a person at a shown sheet), 0 when the
 * queue holds all there will be: a loop that found nothing may end. */
int KVXEventsCanCome(void);

/* A message wait. The mask says which events end it: */
enum {
    KVX_MSG_LEFT_UP = 0x1,
    KVX_MSG_LEFT_DOWN = 0x2,
    KVX_MSG_RIGHT_DOWN = 0x8,
    KVX_MSG_RIGHT_UP = 0x10,
    KVX_MSG_MOVE = 0x20,
    KVX_MSG_WHEEL = 0x4000,
    KVX_MSG_KEY = 0x10000,
    KVX_MSG_SHEET = 0x80000,
    KVX_MSG_TIMEOUT = 0x40000000
};
/* The record of a message: its kind (one bit of the mask), the position,
 * the buttons, the key, the wait in milliseconds after which a mask with
 * KVX_MSG_TIMEOUT gives up (the int at byte 24), the wheel steps. */
typedef struct KVX_MESSAGE {
    int kind;
    int x;
    int y;
    int left;
    int right;
    int key;
    int timeout;
    int wheel;
} KVX_MESSAGE;
/* Clears the record; the wait becomes 50 ms. */
void InitKVXMessage(KVX_MESSAGE *message);
/* Waits for the next event that the mask names and returns its kind bit
 * (the record, which may be null, is filled). Mouse events are taken and
 * set the mouse state, also those the mask does not name (the wait goes
 * on). A key is reported but stays queued (take it with getkey); a mask
 * without KVX_MSG_KEY passes over keys. A closed sheet window is reported
 * as KVX_MSG_SHEET whatever the mask and stays queued. 0 after the timeout,
 * or when nothing more will come. */
int GetKVXMessage(int mask, KVX_MESSAGE *message);

/* ---- Mouse pointer ----------------------------------------------------------------- */

/* Puts the mouse at (x, y) (the mouse state follows); msStat reads position
 * and buttons (bit 0 left, bit 1 right); each pointer may be null. */
void msStCu(int x, int y);
void msStat(int *x, int *y, int *buttons);
/* Keeps the mouse position on a stack (16 deep) and puts it back. */
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
/* A stack of rectangles the pointer should stay in. On this platform the
 * pointer is not confined: a click outside still reaches the reader. */
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
/* Hides (-1) or shows (0) the mouse pointer. */
void msVisi(int show);
/* The pointer's shape: 0 the arrow, 6 waiting, 18 a pointing hand (others
 * the arrow). */
void setMouseCursor(int shape);
int currentMouseCursor(void);

/* ---- Script of a test ----------------------------------------------------------------- */

/* Events queued at the script's end, in order. Click: a move there, a press
 * and a release; Key: one key; Text: one key per byte; Wheel: steps at the
 * position (positive away from the user); Close: the sheet's window is
 * closed. */
void KVXScriptMove(int x, int y);
void KVXScriptPress(int button, int x, int y);   /* button 1 left, 2 right */
void KVXScriptRelease(int button, int x, int y);
void KVXScriptClick(int x, int y);
void KVXScriptKey(int key);
void KVXScriptText(const char *text);
void KVXScriptWheel(int x, int y, int steps);
void KVXScriptClose(void);
/* Events still queued (both ends), and emptying the queue (the mouse state
 * is reset as well). */
int KVXScriptPending(void);
void KVXScriptClear(void);

#ifdef __cplusplus
}
#endif

#endif

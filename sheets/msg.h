/* The message router of the older code: printf-like messages sent, by one
 * global output mode, to the message sheet, the console, a message buffer,
 * nowhere, or a line of the current view area. */
#ifndef MSG_H
#define MSG_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define MSG_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define MSG_PRINTF(f, a)
#endif

/* 0 message sheet, 1 console, 2 message buffer, 3 discard, 4 view area;
 * any other value acts as 0. */
extern int OUTPUT_MODE;
/* While 0 every message call does nothing. */
extern int MSG_ON;
/* While set, messages for modes 0 and 4 go to the console (mode becomes 1). */
extern int ONLY_QT_MSG;
/* Text position of mode 4 in pixels of the view area (15, 20 whenever mode 4
 * is chosen); y runs down line by line. */
extern int MSG_VA_X;
extern int MSG_VA_Y;

/* Longest message text; longer ones are cut. */
#define MSG_MAXLEN 500

void Msg(const char *format, ...) MSG_PRINTF(1, 2);
void MsgModeSet(int mode);
void MsgM(int mode, const char *format, ...) MSG_PRINTF(2, 3);
void MsgError(const char *format, ...) MSG_PRINTF(1, 2);
void MsgWarning(const char *format, ...) MSG_PRINTF(1, 2);
void MsgHinweis(const char *format, ...) MSG_PRINTF(1, 2);
void MsgMError(int mode, const char *format, ...) MSG_PRINTF(2, 3);
void MsgMWarning(int mode, const char *format, ...) MSG_PRINTF(2, 3);
void MsgMHinweis(int mode, const char *format, ...) MSG_PRINTF(2, 3);
void iMsgSetOff(void);
void iMsgSetOn(void);
void iMsgSetQt(int on);

/* Routes an already formatted text (no second formatting) in the current
 * mode; what Msg does after formatting (an empty text is routed too). */
void MsgText(const char *text);

/* Mode 2: the message buffers hand their store here; the router decides
 * what is stored. lineCount gives the number of lines of the current buffer,
 * or -1 when no buffer is open (the message is then dropped); line(i) gives
 * stored line i; add stores one line, given in its stored form: the message
 * followed by "\n", fitting a line slot of MSG_MAXLEN bytes (at most 498
 * characters before the line end).
 * A message longer than 2 characters is not stored again when a stored line
 * already begins with it. Without hooks (or with any of them null) every
 * mode-2 message is dropped. The record is copied; null clears it. */
typedef struct MSG_BUFFER_HOOKS {
    int (*lineCount)(void);
    const char *(*line)(int i);
    void (*add)(const char *line);
} MSG_BUFFER_HOOKS;
void MsgSetBufferHooks(const MSG_BUFFER_HOOKS *hooks);

/* Mode 4 writes each message as a line of text members into the current
 * view area (VA_Area) through the view-area tools (VA_Fnt, VA_GetFgc,
 * VA_Fgc, VA_Text, VA_TextB); without a current view area it goes to the
 * console as in mode 1. A caller may put its own drawing in their place:
 * the router parses the line prefixes and inline codes and calls fnt (set
 * the font), getFgc/fgc (read and set the foreground colour), text and
 * textB (draw a text at x, y, plainly or bold; they return the width drawn
 * in pixels). The record is copied; null (or a record with a null entry)
 * goes back to the view-area tools. */
typedef struct MSG_VIEWAREA_HOOKS {
    void (*fnt)(int font);
    int (*getFgc)(void);
    void (*fgc)(int colour);
    int (*text)(int x, int y, const char *text);
    int (*textB)(int x, int y, const char *text);
} MSG_VIEWAREA_HOOKS;
void MsgSetViewAreaHooks(const MSG_VIEWAREA_HOOKS *hooks);

#ifdef __cplusplus
}
#endif

#endif

/* Message buffers: ten buffers that collect the messages of a longer
 * operation (output mode 2 of the message router) so that they can be
 * shown together afterwards: on the message sheet, on a scrollable sheet
 * with a check button or a question, on the console, asked as a Yes/No
 * question, or boxed in an OLI document. One open buffer is current and
 * receives the messages. Stored lines are only ever printed as texts. */
#ifndef MSGBUFFER_H
#define MSGBUFFER_H

#include <stdio.h>

#include "msg.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MSGBUFFER_N 10
/* Bytes of a line slot: the message, its line feed and the zero. */
#define MSGBUFFER_LINE MSG_MAXLEN

extern int MSGBUFFERFREE[MSGBUFFER_N];   /* 1 while not open */
extern int MSGLINE[MSGBUFFER_N];         /* lines stored */
extern int MAXMSGLINE[MSGBUFFER_N];      /* line slots allocated (grows by 10) */
extern char *MSGBUFFER[MSGBUFFER_N];     /* the slots, MSGBUFFER_LINE bytes each */
extern char MSGBUFFERTITEL[MSGBUFFER_N][200];
extern int MSGBUFFERSYMBOL[MSGBUFFER_N]; /* message symbol, -1 none */
extern int AKTBUFFER;
/* Background of the view-area display; -1: (255, 245, 220). */
extern int MSG_VIEWAREA_BGC;
/* The buffer being shown in a view area. */
extern int MSGBUFFERNR_VA;

int MsgBufferOpen(void);
int MsgBufferSet(int n);
int MsgBufferTitel(int n, const char *title);
int MsgBufferNrGetLines(int n);
int MsgBufferGetLines(void);
void MsgBufferSetViewareaBgc(int colour);
int MsgBufferSetSymbol(int n, int symbol);
void MsgAddBuffer(const char *format, ...) MSG_PRINTF(1, 2);
/* Stored line i of buffer n (with its line feed), or null. */
const char *MsgBufferNrLine(int n, int i);
/* Output of a buffer in a mode (OUTPUT_MODE stays at it): 1 the console,
 * 4 a sheet with the lines (its result returned), any other the message
 * sheet. */
int MsgBufferNrOut(int n, int mode);
int MsgBufferOut(int mode);
int MsgBufferVA_QuestionAgain(void);
int MsgBufferVA_Question(const char *text);
int MsgBufferFrageJa(void);
int MsgBufferFrageNein(void);
void MsgBufferOliOut(FILE *file);
void MsgBufferClose(int n);

/* The sheet showing buffer n line by line (mode 4): with fixed set the
 * check button "Diesen Hinweis nicht nochmal anzeigen" (or the question's
 * text) below the lines, else the question's button when a question is
 * given; *answer (may be null) is bound to the button. The sheet's result. */
int MsgBufferVA_Display(int n, int fixed, const char *question, int *answer);

#ifdef __cplusplus
}
#endif

#endif

/* Telling the user that a long calculation runs: the progress sheet with
 * up to five labelled bars and their counters, drawn in a view area of its
 * own sheet, and the busy box: the message sheet asking for patience with
 * the busy animation and one line of changing text. */
#ifndef MSGCALC_H
#define MSGCALC_H

#include "msg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The caller's description of a progress sheet: entry 0 the head (title,
 * sheet width in n, number of bars in flag), entries 1..bars one per bar
 * (label; largest value in n, <= 0 inactive; flag 1: the counter reads
 * "%d von maximal %d"). text2 is not read. */
typedef struct MSG_CALC_INFO {
    char text[100];
    char text2[100];
    int n;
    int flag;
} MSG_CALC_INFO;

#define MSG_CALC_BARS 5

/* 1 (the start): the progress sheet may be shown. */
extern int MSG_CALC_AKTIV;
/* The description of the sheet on screen, or null. */
extern MSG_CALC_INFO *CLC_INFO;
/* 1 while the busy box is shown. */
extern int MSG_BUSY_AKTIV;

void MsgCalcSetAktiv(void);
void MsgCalcSetInaktiv(void);
void Init_MSG_CALC_INFO(MSG_CALC_INFO *info, int n);
int MsgCalcInfoAktiv(void);
void MsgCalcInfoStart(MSG_CALC_INFO *info);
void MsgCalcTitel2Set(int bar, const char *text);
void MsgCalcBalkenReset(int bar, int largest);
void MsgCalcBalkenInc(int bar);
void MsgCalcBalkenIncT2(int bar, const char *text);
void MsgCalcBalkenSet(int bar, int value);
int MsgCalcBalkenGet(int bar);
void MsgCalcBalkenSetInaktiv(int bar);
void MsgCalcInfoEnde(void);
/* The view area of the sheet on screen (-1 when none). */
int MsgCalcInfoArea(void);

void IMsgBusyStart(const char *format, ...) MSG_PRINTF(1, 2);
void IMsgBusyUpdate(const char *format, ...) MSG_PRINTF(1, 2);
void IMsgBusyEnde(void);

#ifdef __cplusplus
}
#endif

#endif

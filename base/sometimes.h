/* The stack of "sometimes" functions: functions that the property sheets call
 * now and then while they wait for input; the top of the stack is the one
 * handed to the window library. */
#ifndef SOMETIMES_H
#define SOMETIMES_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*SOMETIMES_FKT)(void);

/* Non-zero while the top of the stack is handed to the sheets. */
extern int SOMTIMESFKT_ON;

/* Pushes function, switches on and hands it over. */
void SomtimesFktPush(SOMETIMES_FKT function);
/* Switches on, pops the top (never below empty) and hands over the new top
 * (null when empty). */
void SometimesFktPop(void);
/* Switches off and hands over null. */
void SometimesFktOff(void);
/* Switches on and hands over the top, or null. */
void SometimesFktOn(void);
/* Empties the stack and hands over null; the switch stays. */
void SometimesFktClr(void);

/* The function handed over last (null: none), and the stack's length. */
SOMETIMES_FKT SometimesFktHanded(void);
int SometimesFktDepth(void);

#ifdef __cplusplus
}
#endif

#endif

/* Busy indicators of the sheets, drawn straight onto the screen: the busy
 * animation (a picture strip played from a timer of the GUI thread), busy
 * eyes (progress bars), the sand clock advanced by polling, the stop watch
 * that paces it, and the show frame that saves and later restores a screen
 * rectangle. Times are wall-clock seconds from a millisecond clock. */
#ifndef BUSY_H
#define BUSY_H

#ifdef __cplusplus
extern "C" {
#endif

/* Top left corner of the animation (84 x 84 pixels) and its run flag:
 * 1 while it runs; clearing it ends the animation at its next frame. */
extern int BUSY_ANIMATION_XA;
extern int BUSY_ANIMATION_YA;
extern int BUSY_ANIMATION_FLAG;

/* One busy eye: a bar of 8 pixel rows. */
typedef struct BUSY_EYE {
    int active;
    int x, y, width;
    int framed;
    int shown;     /* length drawn, pixels */
    double wait;   /* seconds to wait after each visible change */
} BUSY_EYE;
#define BUSY_EYE_N 6
extern BUSY_EYE BEYE[BUSY_EYE_N];
extern int BUSY_EYE_LIGHT, BUSY_EYE_WHITE, BUSY_EYE_BLACK;
extern int BUSY_EYE_BLUE1, BUSY_EYE_BLUE2, BUSY_EYE_BLUE3, BUSY_EYE_BLUE4, BUSY_EYE_BLUE5;

extern int SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE;
extern double STOP_WATCH_VALUE;
extern int SANDCLOCK_XA, SANDCLOCK_YA, SANDCLOCK_BGCI, SANDCLOCK_PIC;

/* Starts the animation at (x, y) (a negative value centres it on the
 * screen); its first frame is drawn at once, the next ones every 100 ms
 * while the GUI thread's event loop runs. Returns the animation's timer
 * id (0 when no event loop can run: the first frame stays). */
int Start_BusyAnimation(int x, int y);
/* Ends a running animation and puts the screen under it back. */
void Stop_BusyAnimation(void);
/* Draws the next frame of a running animation (the timer's function);
 * after the flag was cleared it puts the screen back and stops. */
void Do_BusyAnimation(void);

int Initialize_BusyEye(int x, int y, int width, int framed);
int Refresh_BusyEye(int slot, double fraction);
void Set_WaitState_of_BusyEye(int slot, double seconds);
void Exit_BusyEye(int slot);

void Init_Stop_Watch(double seconds);
int Expired_Stop_Watch(void);
/* Seconds of the clock the stop watch reads. */
double Stop_Watch_Seconds(void);

void Init_SandClockAnimation(int x, int y, int bgci);
void Refresh_SandClockAnimation(void);

void Save_Show_Frame(int x1, int y1, int x2, int y2);
void Restore_Show_Frame(void);

#ifdef __cplusplus
}
#endif

#endif

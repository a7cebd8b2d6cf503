/* Direct interaction on the screen of the older sheets: a rubber rectangle
 * dragged with the mouse, a rectangle animated from one place to another,
 * picking a line within a catch distance, preparing a sheet's main button
 * and a picture shown in a small modal sheet with an OK button. */
#ifndef SHEETPICK_H
#define SHEETPICK_H

#include "platform/velksheet.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Catch distance in pixels for line picks (3 at the start). */
extern int SEARCH_GRAVITY;
/* Steps and pause (ms) of the rectangle animation (10 and 15). */
extern int ANIMATE_INCREMENT;
extern int ANIMATE_DELAY;
/* The OK button's picture: 32 x 21 pixels, the letters O and K. */
extern const PS_RASTER OK_BUTTON_RASTER;

void Gum_Rectangle(int ax, int ay, int *x, int *y);
int Set_Animate_2Rectangles_Options(int increment, int delay);
void Animate_2Rectangles(int x1, int y1, int x2, int y2, int ex1, int ey1, int ex2, int ey2);
void Set_Grafity_Value(int distance);
int Inquire_Grafity_Value(void);
int Check_Single_Line_Pick(int x1, int y1, int x2, int y2, int x, int y);
void Prepare_MainButton(int button, int coloured, const char *comment);
void Show_Message_Picture(const char *title, const char *picture, int width, int height);

#ifdef __cplusplus
}
#endif

#endif

/* A text in a rectangle of the current sheet drawn in one call: an optional
 * sunken or raised frame, an optional fill and the aligned text, the
 * drawing state left as it was. */
#ifndef BOXTEXT_H
#define BOXTEXT_H

#ifdef __cplusplus
extern "C" {
#endif

/* No fill, or no text, when the colour is this value. */
#define BOX_TEXT_NONE (-10000)

/* frame > 0: the window library's frame of that style (the inside shrinks
 * by 1 pixel for styles 1 and 2, by 2 for higher ones); alignment: the
 * code of pxBTxt; font < 0: the current font. */
void Draw_Box_Text(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame, int font,
                   int textColour, int fillColour);

#ifdef __cplusplus
}
#endif

#endif

/* Text output into the current scrollable view area: a small drawing state
 * (area, font, colours, column margin and tab, colour sets by column) and
 * text operations that append text members and return the width the text
 * takes, so that a row is laid out from left to right by adding them up.
 * With no current area every output adds nothing and returns 0. A text may
 * carry the inline groups of the message markup: 0xCE "C" colour, blank,
 * text; 0xCE "B" bold text; each closed by the next 0xCE and one letter. */
#ifndef VATEXT_H
#define VATEXT_H

#ifdef __cplusplus
extern "C" {
#endif

/* State. VA_Area makes an area current and resets font (0x1000), colours
 * (black on white) and the area's comment registration. */
void VA_Area(int area);
int VA_GetArea(void);
void VA_Fnt(int font);
int VA_GetFnt(void);
void VA_Fgc(int colour);
int VA_GetFgc(void);
void VA_Bgc(int colour);
int VA_GetBgc(void);
void VASetDefaultXAbstaende(void);
void VASetXRand(double margin);
void VASetXTabulator(double tab);
int VA_xt(int column);
void VASetDefaultCIs(void);
void VASetTCI(int i, int colour);
void VASetFCI(int i, int colour);
int VAGetTCI(int x);
int VAGetFCI(int x);

/* Measuring: the pixel length of a marked-up text in the current font, and
 * the view-area width of a text in a font (L + 3, plus 2 with a style bit;
 * only the 2 for an empty text). */
int _TxtPixLen(const char *text);
int VATxtPixLen(const char *text, int font);

/* Text output; x, y content coordinates (y the base line); active may be
 * null (active). Each returns the width the text takes. */
int VA_Text(int x, int y, const char *text, int *active);
int VA_TextB(int x, int y, const char *text, int *active);
int VA_TextActive(int x, int y, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int VA_TextBActive(int x, int y, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int VA_TextS(int x, int y, const char *text, int *active);
int VA_TextSB(int x, int y, const char *text, int *active);
int VA_Text_(int x, int y, const char *text, int *active);
int VA_TextU(int x, int y, const char *text, int *active);
int VA_TextUB(int x, int y, const char *text, int *active);
int VA_TextLink(int x, int y, const char *text, int value, int *target, int *active);
int VA_TextAlign(int x, int y, const char *text, int valign, int halign, int *active);
int VA_TextAlignIndex(int x, int y, const char *text, const char *index, int valign, int halign, int *active);
int VA_TextIndex(int x, int y, const char *text, const char *index, int *active);
int VA_TextIndexB(int x, int y, const char *text, const char *index, int *active);
int VA_TextIndexUO(int x, int y, const char *text, const char *lower, const char *upper, int *active);
int VA_TextZentriert(int y, const char *text, int *active);
int VA_TextBZentriert(int y, const char *text, int *active);

#ifdef __cplusplus
}
#endif

#endif

/* Drawing on the current sheet in user coordinates: a small transformation
 * (shift, rotation, two scales) from user points to pixels, a line width and
 * line type of their own, points, lines, bands, rectangles, circles,
 * polygons, arrows, a coordinate cross, texts and dimension lines; and text
 * lines of property sheets written and cleared in pixels. Everything goes
 * through the window library's px functions. */
#ifndef PXDRAW_H
#define PXDRAW_H

#ifdef __cplusplus
extern "C" {
#endif

/* The drawing state: user coordinates of the pixel origin, rotation
 * (radians), pixels per user unit in x and y (negative mirrors an axis),
 * the line type handed to pxSLn (0 solid). The line width in pixels is the
 * program's DLINE (1 at the start), which the view-area tools share. */
extern double PXDX;
extern double PXDY;
extern double PXALPHA;
extern double PXMX;
extern double PXMY;
extern int LINIENTYP;
extern int DLINE;

/* ---- Transformation and state ------------------------------------------- */

void PXTransformParam(double dx, double dy, double alpha, double mx, double my);
/* Both pointers: the point becomes its pixel coordinates (unrounded); only
 * x: x scaled by PXMX; only y: y scaled by PXMY (a length); neither: nothing. */
void PXTransform(double *x, double *y);
/* The inverse of PXTransform for a point; both pointers required. */
void PXTransformR(double *x, double *y);
double PXMastabX(void);
double PXMastabY(void);
/* Distance in pixels of the two transformed points. */
double PXGetDotLen(double x1, double y1, double x2, double y2);
void PXLinienstaerke(int width);
void PXLinienTypSet(int type);
int PXLinienTypGet(void);
/* User fill patterns of pxSUFA: every other pixel of every other row,
 * water, vertical lines every fourth pixel. */
void PXSetPatternTransparent(void);
void PXSetPatternWasser(void);
void PXSetPatternVLast(void);
/* Pixel length of a text in a font: measured length + 3, + 2 for bold. */
int PXTextPixLen(const char *text, int font);

/* ---- Drawing in user coordinates ---------------------------------------------- */

void PXDot(double x, double y);
void PXLinie(double x1, double y1, double x2, double y2);
/* A filled band of the given width (user units) around the line; pattern
 * (16 rows for pxSUFA) may be null. */
void PXLinieD(double x1, double y1, double x2, double y2, double width, const int *pattern);
void PXRechteck(double x1, double y1, double x2, double y2);
void PXRechteckSP(double xc, double yc, double w, double h);
void PXRechteckFill(double x1, double y1, double x2, double y2);
void PXRechteckFillSP(double xc, double yc, double w, double h);
/* Filled in the sheet's background colour (-1); the colour stays. */
void PXRechteckClr(double x1, double y1, double x2, double y2);
void PXKreis(double xc, double yc, double r);
void PXKreisFill(double xc, double yc, double r);
void PXPoly(int n, const double *x, const double *y);
void PXPolyFill(int n, const double *x, const double *y);
/* An arrow with its tip at (x2, y2); filled 1 draws a filled head, any other
 * value two head lines. */
void PXPfeil(double x1, double y1, double x2, double y2, double headLength, double headWidth, int filled);
/* A coordinate cross at (x0, y0) turned by angle, axes xLen and yLen pixels
 * long at the given scale, labelled xText and yText. */
void PXKos(double x0, double y0, const char *xText, const char *yText, double xLen, double yLen, double angle,
           double scale);
void _PXText(double x, double y, const char *text, int font, int bold);
void PXText(double x, double y, const char *text, int font);
void PXTextFett(double x, double y, const char *text, int font);
/* The text ending at the point. */
void PXTextRechts(double x, double y, const char *text, int font);
/* The text aligned in a box of +-5 pixels around the point: vertical 0 top,
 * 4 centred, other bottom; horizontal 1 right, 4 centred, other left. */
void PXTextAlign(double x, double y, const char *text, int font, int vertical, int horizontal);

/* ---- Dimension lines ---------------------------------------------------------- */

/* The distance of the points (metres) written the German way: below 1 m in
 * centimetres, else in metres with two decimals, an extra half centimetre
 * as a raised "5". Nothing below 1 cm. Mode 0: y1, y2 are pixels; mode 1:
 * x1, x2 are pixels; other modes: all user coordinates. offset: the length
 * of the extension lines in pixels. */
void PXMasslinie(int mode, double x1, double y1, double x2, double y2, double offset);
void PXMasslinieTextExp(int mode, double x1, double y1, double x2, double y2, const char *text,
                        const char *exponent, double offset);

/* ---- Text lines of property sheets (pixels) ------------------------------------ */

/* Clears the room of n characters of 8 pixels at the text position (x, y)
 * in the sheet colour (C: in the given colour, which stays set). */
void PSClrTextLine(int x, int y, double n);
void PSClrTextLineC(int x, int y, double n, int colour);
/* Writes a text in a font: colour flag -1 grey (-6), 0 the sheet colour
 * (-1), other the element text colour (-9); C: in the given colour. Font
 * and colour are restored. */
void PSDrawText(int x, int y, const char *text, int font, int colourFlag);
void PSDrawTextC(int x, int y, const char *text, int font, int colour);

#ifdef __cplusplus
}
#endif

#endif

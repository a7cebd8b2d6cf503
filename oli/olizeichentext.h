/* Texts inside drawings of the calculation document: turned with the drawing
 * or upright, anchored by default or aligned, and as texts of the plan file. */
#ifndef OLIZEICHENTEXT_H
#define OLIZEICHENTEXT_H

#ifdef __cplusplus
extern "C" {
#endif

void OliText(double x, double y, const char *s);
void OliTextZentriert(double x, double y, const char *s);
void OliTextAlign(double x, double y, int vertical, int horizontal, const char *fmt, ...);
void OliRText(double x, double y, const char *s);
void OliRTextRechts(double x, double y, const char *s);
void OliRTextZentriert(double x, double y, const char *s);
void OliRTextZentriert90(double x, double y, const char *s);
void OliRTextBottom(double x, double y, const char *s);
void OliRTextTop(double x, double y, const char *s);
void OliRTextAlign(double x, double y, int vertical, int horizontal, const char *fmt, ...);

/* OliTextAlign of a text that stands where the older symbols hand their label
 * on as a format: it has been through its one formatting pass, so only "%%"
 * becomes "%" and every other byte is written as it stands. */
void OliTextAlignFormatiert(double x, double y, int vertical, int horizontal, const char *text);

#ifdef __cplusplus
}
#endif

#endif

/* Colours, fill styles and line patterns of drawings in the calculation
 * document, with the brightness of pen and fill colour. */
#ifndef OLIFARBE_H
#define OLIFARBE_H

#ifdef __cplusplus
extern "C" {
#endif

extern int FGC_RGB[3];
extern double FGC_HELL;
extern int BGC_RGB[3];
extern double BGC_HELL;

void OliSetFgc(int c);
void OliSetFgcRGB(int r, int g, int b);
void OliSetFgcHelligkeit(double p);
void OliSetBgc(int c);
void OliSetBgcRGB(int r, int g, int b);
void OliSetBgcHelligkeit(double p);
void OliSetFillStyle(int p);
void OliSetFilling(int on);
void OliSetFarbStatus(int on);
int OliGetFarbStatus(void);
void OliIfColor(void);
void OliElse(void);
void OliEndif(void);
void OliSetFillStyleAndColor(int c, int p);
void OliSetLinePatternTyp(unsigned t);
int OliGetCIheller(int c, double p);
int OliGetCIDunkler(int c, double p);
int Oli_GetCI(int r, int g, int b);
int Oli_GetRGB(int c, int *r, int *g, int *b);

/* The components (r, g, b) made lighter by p percent (darker for negative p). */
void OliFarbeHeller(int r, int g, int b, double p, int out[3]);

#ifdef __cplusplus
}
#endif

#endif

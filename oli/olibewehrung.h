/* The dimension line of a reinforcement layer in drawings of the calculation
 * document: steel area, bar diameter and spacing, cover and steel grade. */
#ifndef OLIBEWEHRUNG_H
#define OLIBEWEHRUNG_H

#ifdef __cplusplus
extern "C" {
#endif

/* grade 0..2 ("BSt 220/340", "BSt 420S", "BSt 500S"), diameter 0..9 (6 to 28
 * mm); an index outside its table draws nothing. */
void OliMassketteBewehrung_cm(double x1, double y1, double x2, double y2, double s, int grade, int diameter,
                              double spacing, double area, double c, double v, int posnr);

#ifdef __cplusplus
}
#endif

#endif

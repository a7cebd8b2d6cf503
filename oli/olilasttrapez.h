/* Trapezoidal loads on members given in coordinates whose y axis points
 * downwards: along the member, in x, in y and at right angles to it. */
#ifndef OLILASTTRAPEZ_H
#define OLILASTTRAPEZ_H

#ifdef __cplusplus
extern "C" {
#endif

void Oli_LastTrapezL(double x1, double y1, double x2, double y2, double q1, double q2);
void Oli_LastTrapezX(double x1, double y1, double x2, double y2, double q1, double q2);
void Oli_LastTrapezY(double x1, double y1, double x2, double y2, double q1, double q2);
void Oli_LastTrapezW(double x1, double y1, double x2, double y2, double q1, double q2);

#ifdef __cplusplus
}
#endif

#endif

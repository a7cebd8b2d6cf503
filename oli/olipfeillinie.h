/* Arrow lines (a dimension arrow with texts at its middle) and section lines
 * (dash-dot with end ticks, arrowheads and labels) of drawings in the
 * calculation document. */
#ifndef OLIPFEILLINIE_H
#define OLIPFEILLINIE_H

#ifdef __cplusplus
extern "C" {
#endif

void OliArrowLine(double x1, double y1, double x2, double y2, const char *text1, const char *text2);
void OliSchnittlinie_cm(double x1, double y1, double x2, double y2, double s, const char *label1,
                        const char *label2);

#ifdef __cplusplus
}
#endif

#endif

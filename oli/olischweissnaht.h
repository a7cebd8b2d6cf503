/* Weld seams along an edge of a drawn part in the calculation document: a
 * filled strip in the document, a hatch in the plan file. */
#ifndef OLISCHWEISSNAHT_H
#define OLISCHWEISSNAHT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Seam of thickness a along (x1, y1)-(x2, y2); kind 0..3 chooses the side. */
void Oli_Schweissnaht(double x1, double y1, double x2, double y2, double a, int kind);

#ifdef __cplusplus
}
#endif

#endif

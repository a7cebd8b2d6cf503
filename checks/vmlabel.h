/* Report labels of a fastener design: the name of the design method of pin
   fasteners and the label of the governing equation or failure case. */
#ifndef CHECKS_VMLABEL_H
#define CHECKS_VMLABEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Method 0 simplified, 1 exact, 2 design-value method; nad nonzero gives the
   wording with the clause. Static buffer (192 bytes) or a constant; "" for
   any other method. */
const char *Give_Stiftverfahren_String(int verfahren, int nad);
/* "Alu-Lochleibungsspannung" for case 30; without an EC5 block "Gl.(n)" with
   the DIN 1052 equation number; with one "Gl.(x)" with the letter of
   EN 1995-1-1 8.2 (the interpolated plate cases 23 .. 29 as "Gl.(x/y)").
   Static buffer of 64 bytes. */
const char *Give_Fall_Johannsen_str(int fall);

#ifdef __cplusplus
}
#endif

#endif

/* Transformed (ideal) cross-section built from line elements: running area,
   first moment, centroid and moment of inertia about the centroid. */
#include "checks/knicken.h"

void Add_ideell_Linie(double *I, double *z_s, double *S, double *A, double z1, double z2, double w, double n)
{
    const double I0 = I ? *I : 0.0, zs0 = z_s ? *z_s : 0.0, S0 = S ? *S : 0.0, A0 = A ? *A : 0.0;
    const double g = w * (n - 1.0); /* weight in excess of the base material */
    const double A1 = A0 + g;
    const double S1 = S0 + g / 2.0 * (z1 + z2);
    /* an element that cancels the area leaves no centroid to refer to */
    const double zs1 = A1 != 0.0 ? S1 / A1 : 0.0;
    const double I1 = I0 + A0 * zs0 * zs0 + (z1 * z1 + z1 * z2 + z2 * z2) * g / 3.0 - A1 * zs1 * zs1;

    if (I)
        *I = I1;
    if (z_s)
        *z_s = zs1;
    if (S)
        *S = S1;
    if (A)
        *A = A1;
}

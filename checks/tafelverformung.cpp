/* Deformation terms of a timber panel: fastener slip, shear, bending and the
   sheathing's own shear; a zero divisor gives 0 instead of an infinite term. */
#include "checks/tafel.h"

static double quot(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

double cal_Tafel_uk(double p1, double p2, double p3, double p4, double p5, double p6, double p7)
{
    return quot(quot((2.0 * p1 + p1 * p3 + 2.0 * p2 + p2 * p4) * p5, p6), p1 * p1) * p7;
}

double cal_Tafel_uG(double p1, double p2, double p3, double p4, double p5)
{
    return quot(quot(quot(p5, p3), p4) * p2, p1);
}

double cal_Tafel_uE(double p1, double p2, double p3, double p4, double p5)
{
    return (p1 + quot(p2 * p2 * p2, p1 * p1)) * quot(quot(p5 * 0.6666666666666666, p3), p4);
}

double cal_Tafel_uv(double p1, double p2, double p3, double p4, double p5, double p6, double p7)
{
    return quot(quot(quot(quot(2.0 * p3 * p2, p1) * p4 / 1.2, p5), p6), p7);
}

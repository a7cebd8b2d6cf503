/* Floor vibration: fundamental frequencies of beams and plates, their plate
   factors, the stiffness limit b and the step factor of the acceleration. */
#include "checks/bauteilregeln.h"

#include <math.h>

static const double PI_HALBE = 1.570796326795;

/* sqrt(x), -1 for a negative or unbounded radicand. */
static double wurzel(double x)
{
    return (x >= 0.0 && isfinite(x)) ? sqrt(x) : -1.0;
}

double cal_freq_einfeld_balken(double p1, double p2, double p3)
{
    double w;
    if (p1 == 0.0 || !(p3 > 0.0) || (w = wurzel(p2 / p3)) < 0.0)
        return -1.0;
    return PI_HALBE / (p1 * p1) * w;
}

double cal_freq_einfeld_platte(double p1, double p2, double p3, double p4, double p5)
{
    double w1, w2;
    if (p1 == 0.0 || p2 == 0.0 || !(p3 > 0.0) || !(p5 > 0.0))
        return -1.0;
    w1 = wurzel(p3 / p5);
    w2 = wurzel(1.0 + p4 / p3 * pow(p1 / p2, 4.0));
    if (w1 < 0.0 || w2 < 0.0)
        return -1.0;
    return PI_HALBE / (p1 * p1) * w1 * w2;
}

double cal_freq_platte_alpha(double p1, double p2, double p3, double p4)
{
    const double r = p4 != 0.0 ? p3 / p4 : -1.0;
    if (p2 == 0.0 || !(r >= 0.0) || !isfinite(r))
        return -1.0;
    return p1 / p2 * pow(r, 0.25);
}

double cal_f1_alpha(double p1)
{
    if (p1 == 0.0)
        return -1.0;
    return sqrt(1.0 + 1.0 / pow(p1, 4.0));
}

double cal_freq_kf(double p1, double p2)
{
    double c;
    if (p2 == 0.0)
        return -1.0;
    c = p1 / p2;
    return 1.55743 - 1.763639 * c + 5.954181 * c * c - 11.35562 * pow(c, 3.0) + 10.29283 * pow(c, 4.0) -
           3.685897 * pow(c, 5.0);
}

double cal_b_Bild_72_EC5(double p1)
{
    if (p1 >= 0.499 && p1 < 1.0)
        return 150.0 - (p1 - 0.5) * 60.0;
    if (p1 >= 0.999 && p1 < 2.0)
        return 120.0 - (p1 - 1.0) * 40.0;
    if (p1 >= 1.999 && p1 < 4.001)
        return 80.0 - (p1 - 2.0) * 15.0;
    return -1.0;
}

double cal_beschl_gamma(double p1)
{
    /* each step takes the same base and p1 itself, as the factor has always
       been computed */
    static const double DELTA[9] = {0.006, 0.009, 0.007, 0.017, 0.018, 0.031, 0.05, 0.1, 0.25};
    for (int i = 0; i < 9; ++i)
        if (p1 < 0.1 * (i + 1))
            return 0.912 + p1 * DELTA[i] / 0.1;
    return 2.0;
}

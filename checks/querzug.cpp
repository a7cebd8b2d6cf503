/* Holes and tension perpendicular to the grain after the German national
   annex: the factor k_t,90, the admissible and acting tension forces, their
   lengths and depths, the strength k1 and the factor k_z of reinforced
   members. */
#include "checks/bauteilregeln.h"

#include <math.h>

double cal_kt90_NA63(double h)
{
    // -1 marks a depth too small to use; otherwise h = 900 gives sqrt(0.5) ≈ 0.707, and any h up
    // to 450 gives 1.
    if (h <= 0.001)
        return -1.0;
    return fmin(1.0, sqrt(450.0 / h));
}

double cal_zul_Ft90d_NA63(double p1, double p2, double p3, double p4)
{
    // Every factor must exceed 0.001; one that does not gives -1 instead of a zero or negative
    // force.
    if (p1 > 0.001 && p2 > 0.001 && p3 > 0.001 && p4 > 0.001)
        return 0.5 * p1 * p2 * p3 * p4;
    return -1.0;
}

double cal_lt90_NA64(int kind, double p2, double p3)
{
    // Only kinds 0 and 1 are known; any other kind gives -1.
    if (kind == 0)
        return (p2 + p3) / 2.0;
    if (kind == 1)
        return 0.353 * p2 + 0.5 * p3;
    return -1.0;
}

double cal_hr_NA67(int kind, double p2, double p3, double p4)
{
    if (kind == 0)
        return fmin(p2, p3);
    if (kind == 1)
        return fmin(p2, p3) + 0.15 * p4;
    return -1.0;
}

double cal_FtVd_NA67(double p1, double p2, double p3)
{
    // With p2 = p3 the bracket is 2 and the result p1 / 2; p3 near zero would divide by zero, so
    // -1.
    if (p3 <= 0.001)
        return -1.0;
    return p1 * p2 / (4.0 * p3) * (3.0 - p2 * p2 / (p3 * p3));
}

double cal_FtMd_NA68(double p1, double p2)
{
    // A divisor up to 0.001 gives -1.
    if (p2 <= 0.001)
        return -1.0;
    return 0.008 * p1 / p2;
}

/* r = p2 / p1 into *out; 0 when there is no p1. */
static int verhaeltnis(double p1, double p2, double *r, double *out)
{
    // A zero p1 would divide by zero, so the ratio is reported as 0 and the caller returns -1.
    if (p1 == 0.0) {
        if (out)
            *out = 0.0;
        return 0;
    }
    *r = p2 / p1;
    if (out)
        *out = *r;
    return 1;
}

double cal_Ft90d_NA682_NA69(double p1, double p2, double p3, double *r_out)
{
    double r;
    if (!verhaeltnis(p1, p2, &r, r_out))
        return -1.0;
    // 1 − 3r² + 2r³ falls from p3 at r = 0 to 0 at r = 1; r = 0.5 gives 0.5 · p3.
    return (1.0 - 3.0 * r * r + 2.0 * r * r * r) * p3;
}

double cal_Ft90d_NA683_NA77(double p1, double p2, double p3, double *r_out)
{
    double r, s;
    if (!verhaeltnis(p1, p2, &r, r_out))
        return -1.0;
    s = 1.0 - r;
    // With s = 1 − r the curve is mirrored and scaled by 1.3: r = 0 gives 1.3 · p3, r = 1 gives 0.
    return (3.0 * s * s - 2.0 * s * s * s) * 1.3 * p3;
}

double cal_fk1k_NA685_NA12(double p1)
{
    // The pieces join: 4 up to 250, 2.75 at 500, 2.0 at 1000 and beyond.
    if (p1 > 1000.0)
        return 2.0;
    if (p1 <= 250.0)
        return 4.0;
    if (p1 <= 500.0)
        return 5.25 - 0.005 * p1;
    return 3.5 - 0.0015 * p1;
}

double cal_kz_NA164(double p1, double p2, double p3, double *e_out, double *d_out)
{
    double e, d;
    // Both cases would divide by zero in e or d.
    if (p1 == 0.0 || p1 == p3)
        return -1.0;
    e = (p1 - p3) / p1;
    d = (p1 - p2 - p3) / (p1 - p3);
    if (e_out)
        *e_out = e;
    if (d_out)
        *d_out = d;
    return d * (2.0 * (1.0 - d) * (1.0 - d) + 1.0) * (2.0 - e);
}

double cal_kappa_max(double p1, double p2, double p3)
{
    // A divisor up to 0.001 yields 1 and a negative p3 yields -1, before the fractional power is
    // taken.
    if (p2 <= 0.001)
        return 1.0;
    if (p3 < 0.0)
        return -1.0;
    return pow(p3 / p2, 0.2) * 1.84 * (1.0 + p1 / p2);
}

/* Design shear flow of the sheathing of a plate, parallel and perpendicular to
   the ribs: fasteners, panel shear and panel buckling, the least governing. */
#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/tafel.h"

/* Picks the governing term: the panel wins a tie with the fasteners, and
   buckling must be strictly smaller to take over. */
static double kleinster(double T_f, double T_p, double T_b, int *case_out, double *fastener_out,
                        double *panel_out, double *buckling_out)
{
    double m;
    int fall;

    if (T_p > T_f) {
        m = T_f;
        fall = TAFEL_FALL_VERBINDUNGSMITTEL;
    } else {
        m = T_p;
        fall = TAFEL_FALL_PLATTE;
    }
    if (T_b < m) {
        m = T_b;
        fall = TAFEL_FALL_BEULEN;
    }
    if (fastener_out)
        *fastener_out = T_f;
    if (panel_out)
        *panel_out = T_p;
    if (buckling_out)
        *buckling_out = T_b;
    if (case_out)
        *case_out = fall;
    return m;
}

/* A term per spacing; a spacing that is not positive credits nothing. */
static double je_abstand(double wert, double abstand)
{
    return abstand > 0.0 ? wert / abstand : 0.0;
}

double cal_fv0d_123(double R_d, double f_b, double f_a, double t, double k1, double k2, double a_v, double a_r,
                    double b_p, double h_p, int *case_out, double *fastener_out, double *panel_out,
                    double *buckling_out)
{
    double k1r = k1;

    /* EN 1995-1-1 9.2.4.2(3): narrow panels carry less through their fasteners */
    if (NAD_EC5_PARAMS && h_p > 0.0 && b_p < h_p * 0.5)
        k1r = k1 * b_p / (h_p * 0.5);
    return kleinster(je_abstand(R_d * k1r, a_v), t * fmin(f_a, f_b) * k1 * k2,
                     je_abstand(35.0 * t * t * f_b * k1 * k2, a_r), case_out, fastener_out, panel_out,
                     buckling_out);
}

double cal_fv90d_124(double R_d, double f, double t, double k2, double a_v, double a_r, int *case_out,
                     double *fastener_out, double *panel_out, double *buckling_out)
{
    return kleinster(je_abstand(R_d, a_v), t * k2 * f, je_abstand(20.0 * t * t * k2 * f, a_r), case_out,
                     fastener_out, panel_out, buckling_out);
}

double cal_Tafel_sv0_121(double F, double b, double f_v0d, double *s_out)
{
    const double s = b > 0.0 ? fabs(F) / b * 100.0 : 0.0;

    if (s_out)
        *s_out = s;
    if (F == 0.0)
        return 0.0;
    if (b <= 0.0 || f_v0d <= 0.0)
        return TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT;
    return s / f_v0d;
}

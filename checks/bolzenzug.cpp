/* Tension of bolts after EN 1993-1-8: stress areas of ISO coarse threads and
   the partial factors of the active EC3 block. A bolt fails in its thread, so
   its tension resistance counts the stress area, not the shank. */
#include "checks/bolzenzug.h"

#include <math.h>

#include "annex/nad_ec3.h"
#include "annex/nad_pointer.h"
#include "materials/stguete.h"

static const double PI_VIERTEL = 0.7853981633975;

double cal_As_Bolzen(double d)
{
    /* EN ISO 898-1: nominal diameter and stress area A_s [mm²] of the coarse
       threads M5 to M64. */
    static const double tab[][2] = {{5, 14.2},   {6, 20.1},   {8, 36.6},   {10, 58.0},  {12, 84.3},
                                    {14, 115},   {16, 157},   {18, 192},   {20, 245},   {22, 303},
                                    {24, 353},   {27, 459},   {30, 561},   {33, 694},   {36, 817},
                                    {39, 976},   {42, 1120},  {45, 1310},  {48, 1470},  {52, 1760},
                                    {56, 2030},  {60, 2360},  {64, 2680}};
    double a = 0.0;

    if (!(d > 0.0) || !isfinite(d))
        return 0.0;
    /* A diameter a hair below the nominal size (7.99 for M8) is that size. */
    for (const auto &z : tab)
        if (d >= z[0] - 0.01)
            a = z[1];
    if (a == 0.0)
        a = PI_VIERTEL * (0.8 * d) * (0.8 * d);
    return a;
}

double cal_FtRk_Bolzen(double d, double f_ub)
{
    const double f = 0.9 * f_ub * cal_As_Bolzen(d);
    return f > 0.0 && isfinite(f) ? f : 0.0;
}

double cal_Rtk_Bolzen(double d, int stahlguete, double f_u)
{
    const double f_uk = stahlguete >= 0 ? Get_StGuete_Werte(stahlguete)->fuk : f_u;
    double r;

    if (NAD_EC3_PARAMS)
        return cal_FtRk_Bolzen(d, f_uk);
    r = 3.14159265359 * d * d / 4.0 * (stahlguete >= 0 ? f_uk / 1.25 : f_uk);
    return r > 0.0 && isfinite(r) ? r : 0.0;
}

static double faktor(double wert, double ersatz)
{
    return wert > 0.0 && isfinite(wert) ? wert : ersatz;
}

double cal_gamma_M2_Bolzen(void)
{
    return NAD_EC3_PARAMS ? faktor(NAD_EC3_PARAMS->EC3_1_PARAMS.gamma_M2, 1.25) : 1.25;
}

double cal_gamma_M1_Stahl(void)
{
    return NAD_EC3_PARAMS ? faktor(NAD_EC3_PARAMS->EC3_1_PARAMS.gamma_M1, 1.1) : 1.1;
}

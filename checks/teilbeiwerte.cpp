/* Partial factors of member materials and the depth factors of solid timber and
   glulam, read from the active EC5 block (DIN 1052 without one). */
#include "checks/teilbeiwerte.h"

#include <math.h>

#include "annex/nad_ec9.h"
#include "annex/nad_pointer.h"
#include "materials/holzkennwerte.h"

/* DIN 1052 factor of every timber and panel material; also what an EC5 block
   gives code 20. */
static const double GAMMA_DIN = 1.3;
/* gamma_M0 of EN 1999-1-1 while no aluminium block is active. */
static const double GAMMA_ALU_OHNE_BLOCK = 1.1;

/* The factor the block gives the code, 0 when the code has none there. */
static double gamma_aus_block(const EC5_PARAMS *b, int code, int grade)
{
    switch (code) {
    case 0: case 1: case -10:
        return b->gamma_M_Vollholz;
    case 2: case 3: case 10: case 11: case 17: case 18: case 19: case -13: case -12: case -11:
        return b->gamma_M_Brettschichtholz;
    case 4: case 6:
        return b->gamma_M_LVL_Sperrholz_OSB;
    case 5: case 9:
        return b->gamma_M_Gipskarton;
    case 7:
        return b->gamma_M_Spanplatten;
    case 8:
        if (grade == 0)
            return b->gamma_M_Faser_hart;
        if (grade == 1)
            return b->gamma_M_Faser_mittelhart;
        return b->gamma_M_Faser_weich;
    case 12:
        return b->gamma_M_Stahl;
    case 16:
        return NAD_EC9_PARAMS ? NAD_EC9_PARAMS->gamma_M0 : GAMMA_ALU_OHNE_BLOCK;
    case 20:
        return GAMMA_DIN;
    default:
        return 0.0;
    }
}

/* The largest timber or panel factor of the block: what a material without a
   factor of its own is designed with, so that no caller divides by 0. */
static double gamma_ersatz(const EC5_PARAMS *b)
{
    const double werte[] = {b->gamma_M_Vollholz, b->gamma_M_Brettschichtholz,
                            b->gamma_M_LVL_Sperrholz_OSB, b->gamma_M_Gipskarton,
                            b->gamma_M_Spanplatten, b->gamma_M_Faser_hart,
                            b->gamma_M_Faser_mittelhart, b->gamma_M_Faser_weich};
    double g = GAMMA_DIN;
    for (double w : werte)
        if (w > g)
            g = w;
    return g;
}

/* The factor and whether it is the code's own; a block value that is not
   positive (a damaged set file) counts as missing. */
static double gamma_holz(int code, int grade, int accidental, int *bekannt)
{
    const EC5_PARAMS *b = NAD_EC5_PARAMS;
    double g;

    *bekannt = 1;
    if (accidental) {
        if (b && b->gamma_M_ausserg > 0.0)
            return b->gamma_M_ausserg;
        if (b)
            *bekannt = 0;
        return 1.0;
    }
    if (!b)
        return GAMMA_DIN;
    g = gamma_aus_block(b, code, grade);
    if (g > 0.0)
        return g;
    *bekannt = 0;
    return gamma_ersatz(b);
}

double cal_gamma_Holz(int code, int grade, int accidental)
{
    int bekannt;
    return gamma_holz(code, grade, accidental, &bekannt);
}

int cal_gamma_Holz_bekannt(int code, int grade, int accidental)
{
    int bekannt;
    gamma_holz(code, grade, accidental, &bekannt);
    return bekannt;
}

double cal_kh_Brettschichtholz_Tab_F9(double h)
{
    if (h > 1.0 && h <= 600.0)
        return fmin(pow(600.0 / h, 0.14), 1.1);
    return 1.0;
}

double cal_kh_EC5_3_2(int code, int grade, double h)
{
    /* A grade whose density is not known (code -10) counts as not denser than
       700 kg/m³, as softwood always is. */
    double rho = 0.0;

    Give_Holz_rho_k(code, grade, h, &rho, 0);
    if ((code == 0 || code == 1 || code == -10) && rho <= 700.0) {
        if (h > 1.0 && h <= 150.0)
            return fmin(pow(150.0 / h, 0.2), 1.3);
        return 1.0;
    }
    if ((code == 2 || code == 3 || code == 17) && h > 1.0 && h <= 600.0)
        return fmin(pow(600.0 / h, 0.1), 1.1);
    return 1.0;
}

/* Slip modulus of a fastener by DIN 1052 Table G.1 and EN 1995-1-1 Table 7.1,
   and the predrilling diameters of ASSY screws. */
#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/vmhilfen.h"
#include "materials/holzkennwerte.h"

// Codes 12 and 16 are the plate materials here: a plate lends its timber partner's density and
// doubles the slip modulus.
static int ist_blech(int mat)
{
    return mat == 12 || mat == 16;
}

double cal_Verbindungsmittel_Kser(int typ, int vorgebohrt, double d, int mat1, int guete1, double t1, int mat2,
                                  int guete2, double t2, MATFREI_DATA *matfrei)
{
    // A nonzero NAD_EC5_PARAMS selects the EN 1995-1-1 divisors and factors below; otherwise those
    // of DIN 1052 apply.
    const int ec = NAD_EC5_PARAMS != 0;
    double rho1 = 0.0, rho2 = 0.0, rho, r15, K;

    Give_Holz_rho_k(mat1, guete1, t1, &rho1, matfrei);
    Give_Holz_rho_k(mat2, guete2, t2, &rho2, matfrei);
    // A plate has no density of its own, so the timber's rho_k is used; two timber members take
    // the geometric mean, e.g. 350 and 450 give about 396.9.
    if (ist_blech(mat1))
        rho = rho2;
    else if (ist_blech(mat2))
        rho = rho1;
    else
        rho = rho1 * rho2 > 0.0 ? sqrt(rho1 * rho2) : 0.0;
    /* EN 1995-1-1 asks for the mean density, taken as 1.2 rho_k */
    if (ec)
        rho *= 1.2;
    // Stops before pow so that a missing density or diameter yields 0 rather than a meaningless
    // modulus.
    if (rho <= 0.0 || d <= 0.0)
        return 0.0;
    r15 = pow(rho, 1.5);

    if (typ == 29 || typ == 30) {
        K = r15 * d / (ec ? 23.0 : 20.0);
    } else if (typ == 0 || (typ >= 2 && typ <= 24) || (typ >= 34 && typ <= 46)) {
        // Example under DIN 1052: rho 400, d 10, predrilled gives 400^1.5 · 10 / 20 = 8000 · 10 /
        // 20 = 4000 N/mm.
        if (vorgebohrt)
            K = r15 * d / (ec ? 23.0 : 20.0);
        else
            K = r15 * pow(d, 0.8) / (ec ? 30.0 : 25.0);
    } else if (typ == 1) {
        K = 2.0 * r15 * pow(d, 0.8) / (ec ? 80.0 : 60.0);
    } else if (typ == 25 || typ == 31) {
        K = (ec ? 0.5 : 0.6) * rho * d;
    } else if (typ == 26 || typ == 27 || typ == 32) {
        K = (ec ? 0.375 : 0.3) * rho * d;
    } else if (typ == 28 || typ == 33) {
        K = (ec ? 0.5 : 0.45) * rho * d;
    } else {
        // Types without a row get 0, which the plate doubling leaves at 0.
        K = 0.0;
    }
    // A plate joint doubles K, so the 4000 N/mm above becomes 8000 N/mm.
    return (ist_blech(mat1) || ist_blech(mat2)) ? 2.0 * K : K;
}

// The nominal diameter must lie within 0.1 mm of a table entry; kind 1 reads the larger column,
// any other kind the smaller.
double cal_Assy_d_Vorbohrung(int kind, double d)
{
    static const double NENN[9] = {4, 4.5, 5, 6, 7, 8, 10, 12, 14};
    static const double GROSS[9] = {3.0, 3.5, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    static const double KLEIN[9] = {2.5, 2.5, 3.0, 4.0, 4.0, 5.0, 6.0, 7.0, 8.0};

    for (int i = 0; i < 9; ++i)
        if (fabs(d - NENN[i]) < 0.1)
            return kind == 1 ? GROSS[i] : KLEIN[i];
    // -1 tells the caller that the diameter is not in the table.
    return -1.0;
}

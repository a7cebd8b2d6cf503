/* Yield moments and tensile capacities of pin fasteners: the steel formulas of
   DIN 1052 and EN 1995-1-1 and the approval tables of the screw makers. The
   tables step at values just below the nominal diameters, so that 7.99 mm
   counts as an 8 mm screw. */
#include "checks/fliessmoment.h"

#include <math.h>

#include "annex/nad_pointer.h"

/* One step of a diameter table: the value from d_ab up to the next step. */
namespace {

// Every table of steps must be sorted by ascending d_ab, because stufe stops at the first step
// that d does not reach.
struct Stufe {
    double d_ab;
    double wert;
};

/* The value of the last step that d reaches; unter below the first. */
static double stufe(const Stufe *tab, int n, double d, double unter)
{
    double w = unter;
    // The loop stops at the first step above d, so w keeps the value of the last step reached. For
    // example, the SPAX carbon table at d = 5.5 reaches 5 but not 6 and gives 4900.
    for (int i = 0; i < n && d >= tab[i].d_ab; ++i)
        w = tab[i].wert;
    return w;
}

} // namespace

// Works only on true arrays and not on pointers, which is why assy_myk counts ASSY_D rather than
// its werte argument.
#define ANZAHL(t) ((int)(sizeof(t) / sizeof((t)[0])))

/* d^2.6 of the steel formulas; a diameter that is not positive bends nothing. */
static double d26(double d)
{
    // pow of a negative base with the exponent 2.6 gives NaN, so the guard returns 0 instead.
    return d > 0.0 ? pow(d, 2.6) : 0.0;
}

double cal_d_Gewindestange(double d)
{
    static const Stufe tab[] = {{6, 5.39}, {8, 7.23}, {10, 9.08}, {12, 10.9}, {16, 14.8},
                                {20, 18.5}, {24, 22.2}, {30, 27.9}};
    // Outside 6 to 33 the table is bypassed. At d = 36 the table would give 27.9, but this line
    // gives 0.85 × 36 = 30.6. Inside the range, d = 16 reaches its own step and gives 14.8.
    if (d < 6.0 || d >= 33.0)
        return 0.85 * d;
    return stufe(tab, ANZAHL(tab), d, 0.85 * d);
}

double cal_Myk_208(double d, double f_u)
{
    return 0.3 * f_u * d26(d);
}

double cal_Myk_230(double d, double f_u)
{
    return 0.15 * f_u * d26(d);
}

double cal_Myk_SIMPSON_CSA(double d, int art)
{
    // With art 2 the diameter plays no part.
    if (art == 2)
        return 4270.0;
    return d < 4.1 ? 3500.0 : 5000.0;
}

double cal_Myk_Spax_C(double d)
{
    static const Stufe tab[] = {{2.5, 800}, {3, 1300}, {3.5, 1900}, {4, 2800}, {4.5, 3700}, {5, 4900},
                                {6, 7900}, {7, 11800}, {8, 20000}, {10, 30000}, {12, 48000}};
    // Under EN parameters the formula replaces the table. For d = 8, 90 × 8^2.6 is about 20060,
    // against 20000 in the table.
    if (NAD_EC5_PARAMS)
        return 90.0 * d26(d);
    // Diameters below 2.5 give 0.
    return stufe(tab, ANZAHL(tab), d, 0.0);
}

double cal_Myk_Spax_Edel(double d)
{
    return NAD_EC5_PARAMS ? 60.0 * d26(d) : 0.0;
}

/* ASSY steps of the yield moment tables. */
static const double ASSY_D[] = {2.9, 3.4, 3.9, 4.4, 4.9, 5.4, 5.9, 6.4, 7.9, 9.9, 11.9, 13.9};

static double assy_myk(const double *werte, double d)
{
    // werte must hold one value per ASSY_D step, which is 12 values, as both ASSY tables do.
    // Because the steps sit just below the nominal sizes, d = 6.0 reaches 5.9 and the carbon table
    // gives 10000.
    Stufe tab[ANZAHL(ASSY_D)];
    for (int i = 0; i < ANZAHL(ASSY_D); ++i)
        tab[i] = Stufe{ASSY_D[i], werte[i]};
    return stufe(tab, ANZAHL(ASSY_D), d, 0.0);
}

double cal_Myk_Assy_C(double d)
{
    static const double w[] = {1600, 1700, 3300, 3700, 5900, 5900, 10000, 10000, 23000, 36000, 58000, 86000};
    return assy_myk(w, d);
}

double cal_Myk_Assy_Edel(double d)
{
    static const double w[] = {900, 1400, 1900, 2300, 2800, 4400, 5500, 6800, 11000, 20000, 20000, 20000};
    return assy_myk(w, d);
}

double cal_Rtuk_Spax_C(double d)
{
    static const Stufe ec[] = {{2.49, 2000}, {2.99, 2800}, {3.49, 3800}, {3.99, 5000}, {4.49, 6400},
                               {4.99, 7900}, {5.59, 9900}, {5.99, 11000}, {6.99, 13000},
                               {7.99, 17000}, {9.99, 28000}, {11.99, 38000}};
    static const Stufe din[] = {{2.49, 1000}, {2.99, 1400}, {3.49, 1900}, {3.99, 2400}, {4.49, 3100},
                                {4.99, 3800}, {5.59, 3800}, {5.99, 5500}, {6.99, 7500},
                                {7.99, 17000}, {9.99, 28000}, {11.99, 38000}};
    // Both tables return 0 below 2.49. d = 8.0 reaches the 7.99 step and gives 17000 under either
    // table.
    return NAD_EC5_PARAMS ? stufe(ec, ANZAHL(ec), d, 0.0) : stufe(din, ANZAHL(din), d, 0.0);
}

double cal_Rtuk_Spax_Edel(double d)
{
    // The first step's value is 0, so every diameter below 2.99 yields 0.
    static const Stufe tab[] = {{2.49, 0}, {2.99, 2100}, {3.49, 2900}, {3.99, 3800}, {4.49, 4200},
                                {4.99, 4900}, {5.59, 6200}, {5.99, 7100}, {6.99, 10000},
                                {7.99, 13000}, {9.99, 20000}, {11.99, 28000}};
    return stufe(tab, ANZAHL(tab), d, 0.0);
}

double cal_Rtuk_Assy_C(double d, int ausfuehrung)
{
    static const Stufe normal[] = {{3.4, 3000}, {3.9, 5000}, {4.4, 5300}, {4.9, 7900}, {5.4, 7900},
                                   {5.9, 12500}, {6.4, 12500}, {6.9, 15000}, {7.9, 21500},
                                   {9.9, 26000}, {11.9, 41000}, {13.9, 62000}};
    static const Stufe stark[] = {{3.4, 3000}, {3.9, 5000}, {4.4, 5300}, {4.9, 7900}, {5.4, 7900},
                                  {5.9, 12500}, {6.4, 12500}, {6.9, 15000}, {7.9, 22000},
                                  {9.9, 33000}, {11.9, 45000}, {13.9, 62000}};
    // Any nonzero ausfuehrung takes the stark table, which differs from normal only at the 7.9,
    // 9.9 and 11.9 steps. Below 3.4 both tables give 2800.
    return ausfuehrung ? stufe(stark, ANZAHL(stark), d, 2800.0) : stufe(normal, ANZAHL(normal), d, 2800.0);
}

double cal_Rtuk_Assy_Edel(double d)
{
    static const Stufe tab[] = {{3.4, 2400}, {3.9, 3100}, {4.4, 3600}, {4.9, 4200}, {5.4, 5900},
                                {5.9, 7100}, {6.4, 8300}, {6.9, 8300}, {7.9, 12000},
                                {9.9, 19000}, {11.9, 19000}, {13.9, 19000}};
    // Below 3.4 the result is 1800, and from 9.9 upward it stays at 19000.
    return stufe(tab, ANZAHL(tab), d, 1800.0);
}

double cal_Myk_Verbindungsmittel(int typ, double d, double f_u, int stahlart, int gewindestange)
{
    switch (typ) {
    case 11: case 12: case 13: case 44:
        return stahlart ? cal_Myk_Spax_Edel(d) : cal_Myk_Spax_C(d);
    case 14: case 15: case 43:
        return stahlart ? cal_Myk_Assy_Edel(d) : cal_Myk_Assy_C(d);
    case 46:
        return cal_Myk_SIMPSON_CSA(d, 0);
    case 30:
        // The stress diameter replaces d before 0.3 f_u d^2.6 is applied, so d = 16 bends as 14.8.
        if (gewindestange)
            return cal_Myk_208(cal_d_Gewindestange(d), f_u);
        return cal_Myk_208(d, f_u);
    default:
        // Types 2 to 10 ignore f_u and take 60 d^2.6, while every unlisted type falls through to
        // 0.3 f_u d^2.6.
        if (typ >= 2 && typ <= 10)
            return 60.0 * d26(d);
        return cal_Myk_208(d, f_u);
    }
}

double cal_Myk_Holzschraube(double d, double f_u, int bemessung)
{
    // A non-null NAD_EC5_PARAMS selects the EN formula whatever bemessung is.
    if (NAD_EC5_PARAMS)
        return cal_Myk_208(d, f_u);
    return bemessung ? 60.0 * d26(d) : cal_Myk_230(d, f_u);
}

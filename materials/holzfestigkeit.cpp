/* Characteristic strengths of timber, glulam, panels and products by stress case,
   the size factors of solid timber, glulam and beech LVL, and the crack factor k_cr.
   Panel values do not depend on the rule set; timber values follow the grade tables
   that NAD_EC5_PARAMS selects at each call. */
#include <math.h>
#include "materials/holzfestigkeit.h"
#include "materials/holzguete.h"
#include "materials/typcodes.h"
#include "annex/nad_pointer.h"

/* Writes a value given in N/mm² as kN/m² when the output is wanted. */
static void setze(double *ziel, double n_mm2)
{
    // The factor 1000 turns N/mm² into kN/m², and a null output is skipped. Every panel lookup
    // below writes through this function.
    if (ziel)
        *ziel = n_mm2 * 1000.0;
}

/* The five strengths of one panel row, in N/mm²: f_m, f_t, f_c, f_v, f_c90. */
static void setze5(double *f_m, double *f_t, double *f_c, double *f_v, double *f_c90, const double w[5])
{
    setze(f_m, w[0]);
    setze(f_t, w[1]);
    setze(f_c, w[2]);
    setze(f_v, w[3]);
    setze(f_c90, w[4]);
}

/* Band k of a thickness with grenzen[k] < t <= grenzen[k + 1]; -1 outside all bands. */
static int dickenband(double t, const double *grenzen, int n_baender)
{
    // The lower bound is excluded. With the OSB limits, t = 18 falls in band 1 (10 < 18 <= 18),
    // while t = 6 or t > 25 gives -1.
    for (int k = 0; k < n_baender; ++k)
        if (t > grenzen[k] && t <= grenzen[k + 1])
            return k;
    return -1;
}

/* ---- OSB ---------------------------------------------------------------- */

/* [OSB 2/3 or OSB 4][row of stress cases][band]; rows: 0, 8 | 1, 4, 9 | 2 | 3, 5. */
static const double OSB_FM[2][4][3] = {
    {{18.0, 16.4, 14.8}, {9.0, 8.2, 7.4}, {9.9, 9.4, 9.0}, {7.2, 7.0, 6.8}},
    {{24.5, 23.0, 21.0}, {13.0, 12.2, 11.4}, {11.9, 11.4, 10.9}, {8.5, 8.2, 8.0}},
};
static const double OSB_FT[2][4][3] = {
    {{9.9, 9.4, 9.0}, {7.2, 7.0, 6.8}, {9.9, 9.4, 9.0}, {7.2, 7.0, 6.8}},
    {{11.9, 11.4, 10.9}, {8.5, 8.2, 8.0}, {11.9, 11.4, 10.9}, {8.5, 8.2, 8.0}},
};
static const double OSB_FC[2][4][3] = {
    {{15.9, 15.4, 14.8}, {12.9, 12.7, 12.4}, {15.9, 15.4, 14.8}, {12.9, 12.7, 12.4}},
    {{18.1, 17.6, 17.0}, {14.3, 14.0, 13.7}, {18.1, 17.6, 17.0}, {14.3, 14.0, 13.7}},
};
static const double OSB_FV[2][4] = {
    {1.0, 1.0, 6.8, 6.8},
    {1.1, 1.1, 6.9, 6.9},
};

int Give_Holz_FestigkeitValuesOSB(int guete, int lastfall, double *f_m, double t, double *f_t,
                                  double *f_c, double *f_v, double *f_c90)
{
    static const double grenzen[4] = {6.0, 10.0, 18.0, 25.0};
    int zeile, k, g;

    // Grades 0 and 1 share the first table layer, and grade 2 uses the second (see g below).
    if (guete < 0 || guete > 2)
        return 0;
    // f_c90 is written before the stress case and thickness are checked. An unknown case or an
    // out-of-band thickness therefore still returns f_c90 = 10000, and nothing else.
    setze(f_c90, 10.0); /* for every stress case and thickness */
    switch (lastfall) {
    case 0: case 8: zeile = 0; break;
    case 1: case 4: case 9: zeile = 1; break;
    case 2: zeile = 2; break;
    case 3: case 5: zeile = 3; break;
    default: return 1;
    }
    k = dickenband(t, grenzen, 3);
    if (k < 0)
        return 1;
    g = guete == 2 ? 1 : 0;
    setze(f_m, OSB_FM[g][zeile][k]);
    setze(f_t, OSB_FT[g][zeile][k]);
    setze(f_c, OSB_FC[g][zeile][k]);
    // f_v depends on the row of stress cases only, not on the thickness band.
    setze(f_v, OSB_FV[g][zeile]);
    return 1;
}

/* ---- Gypsum plasterboard ------------------------------------------------ */

int Give_Holz_FestigkeitValuesGipskarton(int guete, int lastfall, double *f_m, double t, double *f_t,
                                         double *f_c, double *f_v, double *f_c90)
{
    /* rows: 0, 9 | 1, 4 | 2, 8 | 3, 5 */
    static const double fm[4][3] = {{6.5, 5.4, 4.2}, {2.0, 1.8, 1.5}, {4.0, 3.8, 3.6}, {2.0, 1.7, 1.4}};
    static const double ft[4][3] = {{1.7, 1.4, 1.1}, {0.7, 0.7, 0.7}, {1.7, 1.4, 1.1}, {0.7, 0.7, 0.7}};
    static const double fc[4][2] = {{3.5, 5.5}, {4.2, 4.8}, {3.5, 5.5}, {4.2, 4.8}};
    static const double fv[4] = {0.0, 0.0, 1.0, 1.0};
    static const double fc90[4][2] = {{3.5, 5.5}, {3.5, 5.5}, {0.5, 0.5}, {0.5, 0.5}};
    int zeile, k, g;

    // Other stress cases, and thicknesses outside the three bands, return 1 with nothing written.
    if (guete < 0 || guete > 2)
        return 0;
    switch (lastfall) {
    case 0: case 9: zeile = 0; break;
    case 1: case 4: zeile = 1; break;
    case 2: case 8: zeile = 2; break;
    case 3: case 5: zeile = 3; break;
    default: return 1;
    }
    /* 12.5 mm boards lie in 12 < t <= 13; the plate cases 0 and 9 take 12 mm too */
    if ((t > 12.0 || ((zeile == 0) && t >= 12.0)) && t <= 13.0)
        k = 0;
    else if (t > 14.5 && t <= 15.5)
        k = 1;
    else if (t > 17.5 && t <= 18.5)
        k = 2;
    else
        return 1;
    // Grade 0 takes the first column of fc and fc90, and grades 1 and 2 the second. For example, t
    // = 12.5, grade 1 and case 2 give f_m 4000, f_t 1700, f_c 5500, f_v 1000 and f_c90 500.
    g = guete == 0 ? 0 : 1;
    setze(f_m, fm[zeile][k]);
    setze(f_t, ft[zeile][k]);
    setze(f_c, fc[zeile][g]);
    setze(f_v, fv[zeile]);
    setze(f_c90, fc90[zeile][g]);
    return 1;
}

/* ---- Plywood ------------------------------------------------------------ */

/* [grade][row of stress cases 0, 8 | 1, 4, 9 | 2 | 3, 5][f_m, f_t, f_c, f_v, f_c90] */
static const double SPERRHOLZ[6][4][5] = {
    {{20, 15, 9, 0.9, 4}, {10, 7, 10, 0.6, 4}, {9, 9, 15, 3.5, 4}, {7, 7, 10, 3.5, 4}},
    {{20, 13, 8, 1.0, 4}, {15, 7, 13, 0.7, 4}, {8, 8, 13, 4.0, 4}, {7, 7, 13, 4.0, 4}},
    {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8.0, 4}, {14, 9, 9, 8.0, 4}},
    {{40, 29, 21, 2.2, 9}, {30, 31, 22, 2.2, 9}, {29, 29, 21, 9.5, 9}, {31, 31, 22, 9.5, 9}},
    {{50, 36, 36, 2.2, 9}, {25, 24, 17, 2.5, 10}, {36, 36, 36, 9.5, 9}, {24, 24, 17, 11.0, 4}},
    {{60, 36, 36, 2.5, 10}, {10, 24, 18, 2.5, 10}, {36, 36, 26, 11.0, 10}, {24, 24, 18, 11.0, 10}},
};

// Plywood values do not depend on the thickness: one row supplies all five strengths.
static int sperrholz(int guete, int lastfall, double *f_m, double *f_t, double *f_c, double *f_v,
                     double *f_c90)
{
    int zeile;

    if (guete < 0 || guete > 5)
        return 0;
    switch (lastfall) {
    case 0: case 8: zeile = 0; break;
    case 1: case 4: case 9: zeile = 1; break;
    case 2: zeile = 2; break;
    case 3: case 5: zeile = 3; break;
    default: return 1;
    }
    // For example, grade 2 with case 4 takes row 1, {10, 9, 9, 0.65, 6.5}, and writes f_m 10000,
    // f_v 650 and f_c90 6500.
    setze5(f_m, f_t, f_c, f_v, f_c90, SPERRHOLZ[guete][zeile]);
    return 1;
}

/* ---- Particle board ----------------------------------------------------- */

/* [P4 .. P7][band 6-13, 13-20, 20-25, 25-32, 32-40, 40-50] */
static const double SPAN_FM[4][6] = {
    {14.2, 12.5, 10.8, 9.2, 7.5, 5.8},
    {15.0, 13.3, 11.7, 10.0, 8.3, 7.5},
    {16.5, 15.0, 13.3, 12.5, 11.7, 10.0},
    {18.3, 16.7, 15.4, 14.2, 13.3, 12.5},
};
static const double SPAN_FT[4][6] = {
    {8.9, 7.9, 6.9, 6.1, 5.0, 4.4},
    {9.4, 8.5, 7.4, 6.6, 5.6, 5.6},
    {10.5, 9.5, 8.5, 8.3, 7.8, 7.5},
    {11.5, 10.6, 9.8, 9.4, 9.0, 8.0},
};
static const double SPAN_FC[4][6] = {
    {12.0, 11.1, 9.6, 9.0, 7.6, 6.1},
    {12.7, 11.8, 10.3, 9.8, 8.5, 7.8},
    {14.1, 13.3, 12.8, 12.2, 11.9, 10.4},
    {15.5, 14.7, 13.7, 13.5, 13.2, 13.0},
};
static const double SPAN_FV_PLATTE[4][6] = {
    {1.8, 1.6, 1.4, 1.2, 1.1, 1.0},
    {1.9, 1.7, 1.5, 1.3, 1.2, 1.0},
    {1.9, 1.7, 1.7, 1.7, 1.7, 1.7},
    {2.4, 2.2, 2.0, 1.9, 1.9, 1.8},
};
static const double SPAN_FV_SCHEIBE[4][6] = {
    {6.6, 6.1, 5.5, 4.8, 4.4, 4.2},
    {7.0, 6.5, 5.9, 5.2, 4.8, 4.4},
    {7.8, 7.3, 6.8, 6.5, 6.0, 5.5},
    {8.6, 8.1, 7.9, 7.4, 7.2, 7.0},
};
// In plate action, f_c90 depends only on the thickness band.
static const double SPAN_FC90_PLATTE[6] = {10, 10, 10, 8, 6, 6};

int Give_Holz_FestigkeitValuesSpanplatte(int guete, int lastfall, double *f_m, double t, double *f_t,
                                         double *f_c, double *f_v, double *f_c90)
{
    static const double grenzen[7] = {6.0, 13.0, 20.0, 25.0, 32.0, 40.0, 50.0};
    int k;

    if (guete < 0 || guete > 3)
        return 0;
    // The band is found before the stress case is looked at. A thickness at or below 6 or above 50
    // returns 1 with nothing written.
    k = dickenband(t, grenzen, 6);
    if (k < 0)
        return 1;
    switch (lastfall) {
    case 0: case 1: case 4: case 9: /* plate */
        setze(f_m, SPAN_FM[guete][k]);
        setze(f_t, SPAN_FT[guete][k]);
        setze(f_c, SPAN_FC[guete][k]);
        setze(f_v, SPAN_FV_PLATTE[guete][k]);
        setze(f_c90, SPAN_FC90_PLATTE[k]);
        break;
    case 5: case 8: /* in-plane: bending carried as tension */
        setze(f_m, SPAN_FT[guete][k]);
        setze(f_t, SPAN_FT[guete][k]);
        setze(f_c, SPAN_FC[guete][k]);
        setze(f_v, SPAN_FV_SCHEIBE[guete][k]);
        // In-plane f_c90 is taken from the f_c table, the same value as f_c.
        setze(f_c90, SPAN_FC[guete][k]);
        break;
    default:
        break;
    }
    return 1;
}

/* ---- Fibre board -------------------------------------------------------- */

static int faserplatte(int guete, int lastfall, double t, double *f_m, double *f_t, double *f_c,
                       double *f_v, double *f_c90)
{
    /* plate: f_m, f_t, f_c, f_v; in-plane: f_m = f_t, f_c, f_v */
    static const double platte[4][4] = {{35, 26, 27, 3.0}, {32, 23, 24, 2.5}, {17, 9, 9, 0.3}, {15, 8, 8, 3.25}};
    static const double scheibe[4][3] = {{26, 27, 18}, {23, 24, 16}, {9, 9, 5.5}, {8, 8, 4.5}};
    int zeile;

    // The grade and thickness together pick a row. Grade 0 uses row 0 for 3.5 < t <= 5.5 and row 1
    // otherwise. Grade 1 uses row 2 for t <= 10 and row 3 otherwise. Any other grade returns 0.
    if (guete == 0)
        zeile = (t > 3.5 && t <= 5.5) ? 0 : 1;
    else if (guete == 1)
        zeile = t <= 10.0 ? 2 : 3;
    else
        return 0;
    switch (lastfall) {
    case 0: case 1: case 4: case 9:
        setze(f_m, platte[zeile][0]);
        setze(f_t, platte[zeile][1]);
        setze(f_c, platte[zeile][2]);
        setze(f_v, platte[zeile][3]);
        break;
    case 5: case 8:
        setze(f_m, scheibe[zeile][0]);
        // In-plane f_m and f_t both come from column 0 of scheibe.
        setze(f_t, scheibe[zeile][0]);
        setze(f_c, scheibe[zeile][1]);
        setze(f_v, scheibe[zeile][2]);
        break;
    default:
        // Unknown stress cases return before f_c90, so nothing at all is written for them.
        return 1;
    }
    setze(f_c90, guete == 0 ? 12.0 : 8.0);
    return 1;
}

/* ---- Gypsum fibre board (Fermacell) --------------------------------------- */

static int fermacell(int guete, int lastfall, double *f_m, double *f_t, double *f_c, double *f_v)
{
    static const double fm_platte[5] = {4.6, 4.3, 4.0, 3.6, 3.0};
    static const double fv_platte[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
    static const double fm_scheibe[5] = {4.3, 4.2, 4.1, 4.0, 3.8};
    static const double ft_scheibe[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
    static const double fv_scheibe[5] = {3.7, 3.6, 3.5, 3.4, 3.2};

    if (guete < 0 || guete > 4)
        return 0;
    switch (lastfall) {
    case 0: case 1: case 4: case 9:
        setze(f_m, fm_platte[guete]);
        // Plate action writes 0 for f_t and f_c. In-plane action writes the constant f_c of 8500
        // kN/m². There is no f_c90 output, so the dispatcher leaves f_c90 of code 9 unwritten.
        setze(f_t, 0.0);
        setze(f_c, 0.0);
        setze(f_v, fv_platte[guete]);
        break;
    case 5: case 8:
        setze(f_m, fm_scheibe[guete]);
        setze(f_t, ft_scheibe[guete]);
        setze(f_c, 8.5);
        setze(f_v, fv_scheibe[guete]);
        break;
    default:
        break;
    }
    return 1;
}

/* ---- Kerto LVL ------------------------------------------------------------ */

static int kerto(int holztyp, int guete, int lastfall, double *f_m, double *f_t, double *f_c,
                 double *f_v, double *f_c90)
{
    /* [Kerto-S, Kerto-Q grade 0, Kerto-Q grade 1][parallel, perpendicular] */
    static const double werte[3][2][5] = {
        {{48, 38, 38, 4.4, 6.0}, {48, 0.8, 6.0, 4.4, 6.0}},
        {{32, 20, 20, 4.8, 9.0}, {32, 6.0, 9.0, 4.8, 9.0}},
        {{36, 27, 27, 4.8, 9.0}, {36, 6.0, 9.0, 4.8, 9.0}},
    };
    int zeile;

    // Code 10 accepts only grade 0, which takes row 0. Code 11 grades 0 and 1 take rows 1 and 2.
    if (holztyp == 10 && guete == 0)
        zeile = 0;
    else if (holztyp == 11 && (guete == 0 || guete == 1))
        zeile = 1 + guete;
    else
        return 0;
    switch (lastfall) {
    // Cases 0, 2, 5 and 8 take the parallel values, and cases 1 and 3 the perpendicular ones.
    case 0: case 2: case 5: case 8:
        setze5(f_m, f_t, f_c, f_v, f_c90, werte[zeile][0]);
        break;
    case 1: case 3:
        setze5(f_m, f_t, f_c, f_v, f_c90, werte[zeile][1]);
        break;
    default:
        // Any other stress case writes only f_c90, taken from the parallel values.
        setze(f_c90, werte[zeile][0][4]);
        break;
    }
    return 1;
}

/* ---- Beech LVL board ----------------------------------------------------- */

static int baubuche_platte(int guete, int nkl, int lastfall, double t, double *f_m, double *f_t,
                           double *f_c, double *f_v, double *f_c90)
{
    /* f_m, f_t, f_c, f_v, f_c90 and the compression values of service class 1;
       [S boards, Q <= 24.1 mm, Q 26.9 .. 66.1 mm][stress cases 0, 1, 2, 5, 8 | 3] */
    static const double werte[3][2][5] = {
        {{80, 60, 57.5, 8.0, 14.0}, {75, 1.5, 14.0, 8.0, 14.0}},
        {{70, 46, 57.0, 3.8, 22.0}, {54, 15, 40.0, 7.8, 22.0}},
        {{81, 49, 62.0, 3.8, 22.0}, {59, 8, 22.0, 7.8, 22.0}},
    };
    static const double werte_nkl1[3][2][2] = { /* f_c, f_c90 in service class 1 */
        {{69.0, 14.0}, {14.0, 14.0}},
        {{68.4, 26.4}, {48.0, 26.4}},
        {{74.4, 26.4}, {26.4, 26.4}},
    };
    int zeile, spalte;
    double w[5];

    if (guete < 0 || guete > 2)
        return 0;
    switch (lastfall) {
    case 0: case 1: case 2: case 5: case 8: spalte = 0; break;
    case 3: spalte = 1; break;
    default: spalte = -1; break;
    }
    // Grades 0 and 1 share row 0 at any thickness. Grade 2 picks a row by thickness, and a
    // thickness between 24.1 and 26.9 or above 66.1 gives -1.
    if (guete <= 1)
        zeile = 0;
    else if (t <= 24.1)
        zeile = 1;
    else if (t >= 26.9 && t <= 66.1)
        zeile = 2;
    else
        zeile = -1;

    // spalte is tested before zeile, so an unhandled stress case writes only f_c90 at any
    // thickness.
    if (spalte < 0) { /* no values for the stress case but f_c90 */
        setze(f_c90, nkl == 1 ? werte_nkl1[guete <= 1 ? 0 : 1][0][1] : werte[guete <= 1 ? 0 : 1][0][4]);
        return 1;
    }
    // zeile can only be negative for grade 2, which then takes f_v and f_c90 from row 1.
    if (zeile < 0) { /* Q board of a thickness between the bands: shear and f_c90 only */
        setze(f_v, werte[1][spalte][3]);
        setze(f_c90, nkl == 1 ? werte_nkl1[1][spalte][1] : werte[1][spalte][4]);
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        w[i] = werte[zeile][spalte][i];
    // Service class 1 replaces f_c and f_c90. For example, grade 2, t = 40, case 0 and nkl 1 give
    // row 2 with f_c 74.4 and f_c90 26.4, so 74400 and 26400 are written.
    if (nkl == 1) {
        w[2] = werte_nkl1[zeile][spalte][0];
        w[4] = werte_nkl1[zeile][spalte][1];
    }
    setze5(f_m, f_t, f_c, f_v, f_c90, w);
    return 1;
}

/* ---- Steico LVL and GLVL ------------------------------------------------- */

static int steico_lvl(int guete, int lastfall, double *f_m, double *f_t, double *f_c, double *f_v,
                      double *f_c90)
{
    /* [grade][stress cases 0, 8 | 1 | 2, 5, 6 | 3] */
    static const double werte[3][4][5] = {
        {{50, 36, 40, 2.6, 3.6}, {0, 0.9, 7.5, 0, 3.6}, {44, 36, 40, 4.6, 3.6}, {0, 0.9, 7.5, 0, 3.6}},
        {{32, 18, 26, 1.1, 4.0}, {7, 7, 9, 1.1, 4.0}, {30, 18, 26, 4.6, 4.0}, {10, 7, 9, 4.6, 4.0}},
        {{36, 18, 30, 1.1, 4.0}, {8, 5, 9, 1.1, 4.0}, {32, 18, 30, 4.6, 4.0}, {8, 5, 9, 4.6, 4.0}},
    };
    int spalte;

    if (guete < 0 || guete > 2)
        return 0;
    switch (lastfall) {
    case 0: case 8: spalte = 0; break;
    case 1: spalte = 1; break;
    // Stress case 6 is handled only here among the panels, together with cases 2 and 5.
    case 2: case 5: case 6: spalte = 2; break;
    case 3: spalte = 3; break;
    default: return 1;
    }
    setze5(f_m, f_t, f_c, f_v, f_c90, werte[guete][spalte]);
    /* grade 0 has no flatwise bending or shear across the veneers: a value near zero
       (not zero, which callers take for "no value"), given directly in kN/m² */
    if (guete == 0 && (spalte == 1 || spalte == 3)) {
        // These values are stored raw, not through setze, so they stay 0.01 (case 1) or 0.001
        // (case 3) kN/m². f_m and f_v receive the same value.
        double fast_null = spalte == 1 ? 0.01 : 0.001;
        if (f_m)
            *f_m = fast_null;
        if (f_v)
            *f_v = fast_null;
    }
    return 1;
}

/* ---- Solid timber and glulam ----------------------------------------------- */

static int holz(int holztyp, int guete, int nkl, int lastfall, double h, double b, double *f_m,
                double *f_t, double *f_c, double *f_v, double *f_c90, double *k_h)
{
    const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
    // f_t and f_c are written only when the stress case sets ft_fc. hmax is the larger of h and b.
    double fm, ft = 0.0, fc = 0.0, fv, fc90, hmax = h > b ? h : b;
    int ft_fc = 0;

    if (!g)
        return 0;
    if (holztyp == 17 && b <= 0.0)
        return 0; /* the beech size factors need a section width */

    fm = g->fmk * 1000.0;
    fv = g->fvk * 1000.0;
    fc90 = g->fc90k * 1000.0;
    // Cases 6 and 8 take the values parallel to the grain, and cases 7 and 9 those perpendicular
    // to it. For any other case, f_t and f_c stay unwritten.
    if (lastfall == 6 || lastfall == 8) {
        ft = g->ft0k * 1000.0;
        fc = g->fc0k * 1000.0;
        ft_fc = 1;
    } else if (lastfall == 7 || lastfall == 9) {
        ft = g->ft90k * 1000.0;
        fc = g->fc90k * 1000.0;
        ft_fc = 1;
    }

    // Under EC5, codes 2 and 3 get f_v 3500 when k_cr_modus is 2; otherwise code 3 reads f_v from
    // Brettschicht_EC and code 2 keeps the grade value. Without EC5, code 2 gets 2500 and code 3
    // keeps g->fvk.
    if ((holztyp == 2 || holztyp == 3) && NAD_EC5_PARAMS) {
        if (NAD_EC5_PARAMS->k_cr_modus == 2)
            fv = 3500.0;
        else if (holztyp == 3)
            fv = Brettschicht_EC[guete].fvk * 1000.0;
    } else if (holztyp == 2) {
        /* The 3.5 N/mm² of EN 14080 are meant to be reduced by k_cr, which DIN 1052
           does not know; DIN 1052 Table F.9 gives glulam 2.5 N/mm². */
        fv = 2500.0;
    }

    if (holztyp == 0 || holztyp == 1 || holztyp == 13) {
        // The size factor applies only under EC5 and only when k_h is wanted, so a null k_h leaves
        // f_m and f_t unscaled. For example, hmax 100 gives (150/100)^0.2 ≈ 1.084, and hmax <= 0
        // gives 1.3.
        if (NAD_EC5_PARAMS && k_h && hmax <= 150.0) {
            /* EN 1995-1-1 3.2(3): only timber of rho_k up to 700 kg/m³ gains */
            double kh = g->rho_k > 700.0 ? 1.0 : (hmax > 0.0 ? pow(150.0 / hmax, 0.2) : 1.3);
            if (kh > 1.3)
                kh = 1.3;
            *k_h = kh;
            fm *= kh;
            ft *= kh;
        }
    } else if (holztyp == 2 || holztyp == 3) {
        if (k_h && hmax < 600.0) {
            // For example, hmax 300 gives 2^0.1 ≈ 1.072 under EC5. Without EC5 it gives 2^0.14 ≈
            // 1.102, which the cap cuts to 1.1.
            double kh = hmax > 0.0 ? pow(600.0 / hmax, NAD_EC5_PARAMS ? 0.1 : 0.14) : 1.1;
            if (kh > 1.1)
                kh = 1.1;
            *k_h = kh;
            fm *= kh;
            ft *= kh;
        }
    } else { /* 17: beech LVL glulam, unbounded size factors under both rule sets */
        // b is positive here because of the check above. f_v and f_m scale with b, while f_t
        // scales with hmax, whether or not k_h is wanted. For example, b = 200 gives kv = 3^0.13 ≈
        // 1.154 and an f_m factor of 3^0.1 ≈ 1.116.
        double kv = pow(600.0 / b, 0.13);
        fm *= pow(600.0 / b, 0.1);
        ft *= pow(600.0 / hmax, 0.1);
        fv *= kv;
        if (k_h)
            *k_h = kv;
        // Fixed values by service class replace the grade table's f_c90 and, for the parallel
        // cases, f_c.
        fc90 = nkl == 1 ? 14800.0 : 12300.0;
        if (lastfall == 6 || lastfall == 8) {
            fc = nkl == 1 ? 59400.0 : 49500.0;
        } else if (lastfall == 7 || lastfall == 9) {
            // For example, hmax 200 gives k = 1.072, so nkl 2 yields f_c = 1.072 · 49500 ≈ 53064.
            double k = 0.0009 * hmax + 0.892;
            if (k > 1.18)
                k = 1.18;
            fc = k * (nkl == 1 ? 59400.0 : 49500.0);
        }
    }

    if (f_m)
        *f_m = fm;
    if (f_v)
        *f_v = fv;
    if (f_c90)
        *f_c90 = fc90;
    if (ft_fc) {
        if (f_t)
            *f_t = ft;
        if (f_c)
            *f_c = fc;
    }
    return 1;
}

int Give_Holz_FestigkeitValues(int holztyp, int guete, int nkl, int lastfall, double h, double b,
                               double *f_m, double *f_t, double *f_c, double *f_v, double *f_c90,
                               double *k_h)
{
    switch (holztyp) {
    case 0: case 1: case 2: case 3: case 13: case 17:
        // Only solid timber and glulam can write k_h. No panel code touches it.
        return holz(holztyp, guete, nkl, lastfall, h, b, f_m, f_t, f_c, f_v, f_c90, k_h);
    case 4:
        if (guete < 0 || guete > 2)
            return 0;
        // h is passed as the panel thickness. The return value is ignored because the grade range
        // was already checked here.
        Give_Holz_FestigkeitValuesOSB(guete, lastfall, f_m, h, f_t, f_c, f_v, f_c90);
        return 1;
    case 5:
        if (guete < 0 || guete > 2)
            return 0;
        Give_Holz_FestigkeitValuesGipskarton(guete, lastfall, f_m, h, f_t, f_c, f_v, f_c90);
        return 1;
    case 6:
        return sperrholz(guete, lastfall, f_m, f_t, f_c, f_v, f_c90);
    case 7:
        if (guete < 0 || guete > 3)
            return 0;
        Give_Holz_FestigkeitValuesSpanplatte(guete, lastfall, f_m, h, f_t, f_c, f_v, f_c90);
        return 1;
    case 8:
        return faserplatte(guete, lastfall, h, f_m, f_t, f_c, f_v, f_c90);
    case 9:
        return fermacell(guete, lastfall, f_m, f_t, f_c, f_v);
    case 10: case 11:
        return kerto(holztyp, guete, lastfall, f_m, f_t, f_c, f_v, f_c90);
    case 18:
        return baubuche_platte(guete, nkl, lastfall, h, f_m, f_t, f_c, f_v, f_c90);
    // Code -11 shares the Steico tables of code 19.
    case 19: case -11:
        return steico_lvl(guete, lastfall, f_m, f_t, f_c, f_v, f_c90);
    default:
        return 0;
    }
}

double Give_Holz_Festigkeit_fc90k(int holztyp, int guete, int nkl, int richtung)
{
    switch (holztyp) {
    case 0: case 13: case 1: case 2: case 3: {
        const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
        // A grade that the active table lacks gives 0.
        return g ? g->fc90k * 1000.0 : 0.0;
    }
    case 4:
        return (guete >= 0 && guete <= 2) ? 10000.0 : 0.0;
    case 6:
        switch (guete) {
        case 0: case 1: case 2: return 4000.0;
        case 3: return 9000.0;
        // A nonzero richtung picks the larger value for grade 4.
        case 4: return richtung ? 10000.0 : 9000.0;
        case 5: return 10000.0;
        default: return 0.0;
        }
    case 8:
        return guete == 0 ? 12000.0 : (guete == 1 ? 8000.0 : 0.0);
    case 10:
        return guete == 0 ? 6000.0 : 0.0;
    case 11:
        return (guete == 0 || guete == 1) ? 9000.0 : 0.0;
    case 17:
        if (guete != 0 && guete != 1)
            return 0.0;
        return nkl == 1 ? 14800.0 : 12300.0;
    case 18:
        if (guete == 0 || guete == 1)
            return 14000.0;
        if (guete == 2)
            return nkl == 1 ? 26400.0 : 22000.0;
        return 0.0;
    case 19: case -11: {
        static const double hochkant[3] = {40000.0, 26000.0, 30000.0};
        static const double flach[3] = {3600.0, 4000.0, 4000.0};
        if (guete < 0 || guete > 2)
            return 0.0;
        // A nonzero richtung selects the edgewise (hochkant) value.
        return richtung ? hochkant[guete] : flach[guete];
    }
    default: /* gypsum, particle board and Fermacell need a thickness: no value here */
        return 0.0;
    }
}

double Give_Holz_Festigkeit_ft90k(int holztyp, int hochkant)
{
    // These values are in N/mm², not multiplied by 1000 like the other lookups. Code 1 depends on
    // whether EC5 parameters are active.
    switch (holztyp) {
    case 0: case 13:
        return 0.4;
    case 1:
        return NAD_EC5_PARAMS ? 0.6 : 0.5;
    case 2: case 3:
        return 0.5;
    case 17:
        return hochkant ? 1.5 : 0.6;
    case 19: case -11:
        return hochkant ? 4.0 : 3.6;
    default:
        return 0.0;
    }
}

double give_kl_baubuche_ftk(double l)
{
    double k;
    if (l <= 0.0)
        return 1.1; /* the cap is the limit for short lengths */
    // For example, l = 1500 gives 2^0.06 ≈ 1.042, and l = 3000 gives 1. Longer lengths give values
    // below 1 with no lower limit.
    k = pow(3000.0 / l, 0.06);
    return k < 1.1 ? k : 1.1;
}

double give_kc0_baubuche_ftk(int nkl, double h)
{
    // k is capped at 1.0 before the 1.2 of service class 1, so the result never exceeds 1.2. For
    // example, h = 100 gives 0.982, or 1.178 in service class 1.
    double k = 0.0009 * h + 0.892;
    if (k > 1.0)
        k = 1.0;
    return nkl == 1 ? 1.2 * k : k;
}

/* f_v,k [N/mm²] that the crack factor refers to; 0 when the member has none. */
static double kcr_fvk(int holztyp, int guete, double b)
{
    const HOLZ_GUETE *g;

    switch (holztyp) {
    case 0: case 13: case 1: case 2: case 3:
        g = Give_Holz_Guete(holztyp, guete);
        if (!g)
            return 0.0;
        // NAD_EC5_PARAMS is dereferenced without a check; cal_kcr, the only caller, returns before
        // this point when it is null. The result is in N/mm², as the ratios in cal_kcr expect.
        if ((holztyp == 2 || holztyp == 3) && NAD_EC5_PARAMS->k_cr_modus == 2)
            return 3.5;
        return holztyp == 3 ? Brettschicht_EC[guete].fvk : g->fvk;
    case 17:
        g = Give_Holz_Guete(17, guete);
        if (!g || b <= 0.0)
            return 0.0;
        // This uses the same width factor (600/b)^0.13 as the beech f_v in holz.
        return g->fvk * pow(600.0 / b, 0.13);
    case 19: case -11:
        return (guete >= 0 && guete <= 2) ? 4.6 : 0.0;
    default:
        return 0.0;
    }
}

double cal_kcr(int holztyp, int guete, double t, double b)
{
    const EC5_PARAMS *ec5 = NAD_EC5_PARAMS;
    double fvk;

    (void)t;
    // Without EC5 parameters no reduction applies.
    if (!ec5)
        return 1.0;
    fvk = kcr_fvk(holztyp, guete, b);
    if (ec5->k_cr_modus == 2) {
        if (holztyp == 1)
            return ec5->k_cr_Vollholz_BSH;
        if (is_Vollholz(holztyp) || is_Brettschichtholz(holztyp)) {
            /* without a shear strength (code -10, a grade outside its table) the
               block's value for solid timber and glulam stands in */
            if (fvk <= 0.0)
                return ec5->k_cr_Vollholz_BSH;
            // For example, a solid timber f_v,k of 4.0 gives 2.0 / 4.0 = 0.5, and the glulam value
            // 3.5 gives 2.5 / 3.5 ≈ 0.714.
            return (is_Vollholz(holztyp) ? 2.0 : 2.5) / fvk;
        }
        return ec5->k_cr_andere;
    }
    // In other modes each group takes its fixed value from the parameter block.
    if (is_Vollholz(holztyp) || is_Brettschichtholz(holztyp))
        return ec5->k_cr_Vollholz_BSH;
    return ec5->k_cr_andere;
}

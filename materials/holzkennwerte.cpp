/* Densities, modification and creep factors, charring rates and sheathing thickness
   ranges of timber, panels and products. The timber values follow the grade tables;
   which tables and k_mod rules apply is read from NAD_EC5_PARAMS at every call. */
#include "materials/holzkennwerte.h"
#include "materials/holzguete.h"
#include "materials/steico.h"
#include "annex/nad_pointer.h"

/* The user-defined material: code 14 or -999, or grade -999. A grade of 14 alone
   does not count: it is a valid product of the Steico joist list. */
static int is_frei(int holztyp, int guete)
{
    return holztyp == 14 || holztyp == -999 || guete == -999;
}

int Give_Holz_rho_k(int holztyp, int guete, double t, double *rho, const MATFREI_DATA *frei)
{
    double wert;

    if (is_frei(holztyp, guete)) {
        if (!frei)
            return 0;
        wert = frei->rho_k;
    } else {
        switch (holztyp) {
        case 0: case 1: case 2: case 3: case 17: {
            const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
            if (!g)
                return 0;
            wert = g->rho_k;
            break;
        }
        case 4:
            if (guete < 0 || guete > 2)
                return 0;
            wert = 550.0;
            break;
        case 5:
            if (guete < 0 || guete > 2)
                return 0;
            wert = guete == 0 ? 680.0 : 800.0;
            break;
        case 6:
            if (guete < 0 || guete > 5)
                return 0;
            wert = guete <= 1 ? 350.0 : (guete == 2 ? 400.0 : 600.0);
            break;
        case 7: /* particle board by thickness; outside the bands 0, still handled */
            if (guete < 0 || guete > 3)
                return 0;
            if (t > 6.0 && t <= 13.0)
                wert = 650.0;
            else if (t > 13.0 && t <= 20.0)
                wert = 600.0;
            else if (t > 20.0 && t <= 32.0)
                wert = 550.0;
            else if (t > 32.0 && t <= 50.0)
                wert = 500.0;
            else
                wert = 0.0;
            break;
        case 8:
            if (guete == 0)
                wert = (t > 3.5 && t <= 5.5) ? 850.0 : 800.0;
            else if (guete == 1)
                wert = t <= 10.0 ? 650.0 : 600.0;
            else
                return 0;
            break;
        case 9:
            if (guete < 0 || guete > 4)
                return 0;
            wert = 1150.0;
            break;
        case 10:
            if (guete != 0)
                return 0;
            wert = 480.0;
            break;
        case 11:
            if (guete < 0 || guete > 1)
                return 0;
            wert = 480.0;
            break;
        case 18:
            if (guete < 0 || guete > 2)
                return 0;
            wert = 730.0;
            break;
        case 19: case -11: case -12: case -13:
            wert = 480.0;
            break;
        case 12: /* unit weights in N/m³, not densities */
            wert = 78500.0;
            break;
        case 16:
            wert = 27000.0;
            break;
        default:
            return 0;
        }
    }
    if (rho)
        *rho = wert;
    return 1;
}

/* The value of a grade from a per-grade list; 0 outside it. */
static double nach_guete(const double *werte, int n, int guete)
{
    return (guete >= 0 && guete < n) ? werte[guete] : 0.0;
}

double Give_Holz_rho_Eigengewicht(int holztyp, int guete)
{
    static const double nadel[12] = {4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.6, 4.6, 4.8, 5.5, 5.5, 5.5};
    /* Hardwood D30 .. D70 each with its own class of EN 1991-1-1 Table A.3,
       under both rule sets; D18 and D24, which that table does not know,
       count as the lightest class it gives (D30). */
    static const double laub[8] = {6.4, 6.4, 6.4, 6.7, 7.0, 7.8, 8.4, 10.8};
    static const double laub_din[6] = {6.4, 6.7, 7.0, 7.8, 8.4, 10.8};
    static const double bsh_ec[14] = {3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9, 3.9, 3.9, 4.0, 4.2, 4.2, 4.3, 4.4};
    static const double bsh_din[8] = {3.7, 3.5, 4.0, 3.7, 4.2, 4.0, 4.4, 4.2};

    switch (holztyp) {
    case 0:
        return nach_guete(nadel, 12, guete);
    case 1:
        return NAD_EC5_PARAMS ? nach_guete(laub, 8, guete) : nach_guete(laub_din, 6, guete);
    case 2:
        return nach_guete(bsh_ec, 14, guete);
    case 3:
        return nach_guete(bsh_din, 8, guete);
    case 4: case 18:
        return (guete >= 0 && guete <= 2) ? 8.0 : 0.0;
    case 5:
        return (guete >= 0 && guete <= 2) ? 7.0 : 0.0;
    case 6:
        return (guete >= 0 && guete <= 5) ? 7.0 : 0.0;
    case 7:
        return (guete >= 0 && guete <= 3) ? 8.0 : 0.0;
    case 8:
        return (guete == 0 || guete == 1) ? 10.0 : 0.0;
    case 9:
        return (guete >= 0 && guete <= 4) ? 8.0 : 0.0;
    case 10:
        return guete == 0 ? 5.1 : 0.0;
    case 11:
        return (guete == 0 || guete == 1) ? 5.1 : 0.0;
    case 13:
        return 8.0;
    case 17:
        return (guete == 0 || guete == 1) ? 8.0 : 0.0;
    case 19: case -11:
        return (guete >= 0 && guete <= 2) ? 5.3 : 0.0;
    case -13: case -12:
        return calSteicoEigengewicht(Give_SteicoFamilie(holztyp), guete);
    default:
        return 0.0;
    }
}

/* k_mod rows, load-duration classes 0 .. 4. */
static const double KMOD_VOLLHOLZ_12[5] = {0.60, 0.70, 0.80, 0.90, 1.10};
static const double KMOD_VOLLHOLZ_3[5] = {0.50, 0.55, 0.65, 0.70, 0.90};
static const double KMOD_OSB2_1[5] = {0.30, 0.45, 0.65, 0.85, 1.10};
static const double KMOD_OSB34_1[5] = {0.40, 0.50, 0.70, 0.90, 1.10};
static const double KMOD_OSB34_2[5] = {0.30, 0.40, 0.55, 0.70, 0.90};
static const double KMOD_GIPS_1[5] = {0.20, 0.40, 0.60, 0.80, 1.10};
static const double KMOD_GIPS_2[5] = {0.15, 0.30, 0.45, 0.60, 0.80};
static const double KMOD_SPAN_2[5] = {0.20, 0.30, 0.45, 0.60, 0.80};

/* The k_mod row of a built-in material for service class 1 .. 3; null when the
   material has none there. */
static const double *kmod_zeile(int holztyp, int guete, int nkl)
{
    const int ec = NAD_EC5_PARAMS != 0;

    switch (holztyp) {
    case -10: case 0: case 1: case 2: case 3: case 6: case 10: case 11: case 17:
        return nkl == 3 ? KMOD_VOLLHOLZ_3 : KMOD_VOLLHOLZ_12;
    case 18: case 19: case -11:
        return nkl == 3 ? 0 : KMOD_VOLLHOLZ_12;
    case 4:
        if (guete == 0)
            return nkl == 1 ? KMOD_OSB2_1 : 0;
        if (guete == 1 || guete == 2)
            return nkl == 1 ? KMOD_OSB34_1 : (nkl == 2 ? KMOD_OSB34_2 : 0);
        return 0;
    case 5: case 9:
        return nkl == 1 ? KMOD_GIPS_1 : (nkl == 2 ? KMOD_GIPS_2 : 0);
    case 7:
        /* P4, P5 (and under DIN every type) like OSB 2; P6, P7 under EC like OSB 3 */
        if (guete == 0 || guete == 1 || (!ec && (guete == 2 || guete == 3)))
            return nkl == 1 ? KMOD_OSB2_1 : (nkl == 2 ? KMOD_SPAN_2 : 0);
        if (guete == 2 || guete == 3)
            return nkl == 1 ? KMOD_OSB34_1 : (nkl == 2 ? KMOD_OSB34_2 : 0);
        return 0;
    case 8:
        if (guete == 0)
            return nkl == 1 ? KMOD_OSB2_1 : (nkl == 2 ? KMOD_SPAN_2 : 0);
        if (guete == 1)
            return nkl == 1 ? KMOD_GIPS_1 : (nkl == 2 ? KMOD_GIPS_2 : 0);
        return 0;
    default:
        return 0;
    }
}

/* Value of a row of classes 0 .. 4 for a load-duration class 0 .. 7 after the
   combined class has been resolved: 5 the mean of 3 and 4, 6 and 7 as 4. */
static double kmod_aus_zeile(const double *zeile, int kled)
{
    if (kled == 5)
        return 0.5 * (zeile[3] + zeile[4]);
    if (kled >= 6)
        return zeile[4];
    return zeile[kled];
}

int Give_Holz_k_mod(int holztyp, int guete, int nkl, int kled, double *k_mod, const MATFREI_DATA *frei)
{
    double wert;

    /* "kurz/sehr kurz" is the mean of short and instantaneous, unless an EC5 block
       without table NA.1 (b) is active: then it is plain short-term. */
    if (kled == 5 && NAD_EC5_PARAMS && !NAD_EC5_PARAMS->na_tab_1_b)
        kled = 3;

    if (is_frei(holztyp, guete)) {
        if (!frei) {
            wert = 0.2;
        } else {
            if (nkl < 1 || nkl > 3 || kled < 0 || kled > 7)
                return 0;
            wert = kmod_aus_zeile(frei->kmod[nkl - 1], kled);
        }
    } else if (holztyp == -13 || holztyp == -12) {
        wert = cal_kmod_SteicoV(nkl, kled);
    } else if (nkl == 0) {
        wert = 1.0;
    } else {
        const double *zeile;
        if (nkl < 1 || nkl > 3 || kled < 0 || kled > 7)
            return 0;
        zeile = kmod_zeile(holztyp, guete, nkl);
        if (!zeile)
            return 0;
        wert = kmod_aus_zeile(zeile, kled);
    }
    if (k_mod)
        *k_mod = wert;
    return 1;
}

int Give_Holz_k_def(int holztyp, int guete, int nkl, double *k_def)
{
    static const double holz[3] = {0.6, 0.8, 2.0};
    static const double sperrholz[3] = {0.8, 1.0, 2.5};
    static const double osb[3] = {1.5, 2.25, 0.0};
    /* EN 1995-1-1 Table 3.2: OSB/2 creeps as particle board P4 */
    static const double osb2[3] = {2.25, 2.25, 0.0};
    static const double span[3] = {2.25, 3.0, 0.0};
    static const double gips[3] = {3.0, 4.0, 0.0};
    const double *zeile = 0;

    switch (holztyp) {
    case 0: case 1: case 2: case 3: case 10: case 11: case 17: case 18: case 19:
    case -11: case -12: case -13:
        zeile = holz;
        break;
    case 6:
        zeile = sperrholz;
        break;
    case 4:
        zeile = guete == 0 ? osb2 : osb;
        break;
    case 7:
        zeile = (NAD_EC5_PARAMS && guete >= 2) ? osb : span;
        break;
    case 8:
        if (guete == 0)
            zeile = span;
        else if (guete >= 1)
            zeile = gips;
        break;
    case 5:
        zeile = gips;
        break;
    default:
        break;
    }
    if (k_def)
        *k_def = (zeile && nkl >= 1 && nkl <= 3) ? zeile[nkl - 1] : 0.0;
    return 1;
}

double Give_Holz_beta_n(int holztyp, int guete)
{
    const HOLZ_GUETE *g;

    if (is_frei(holztyp, guete))
        return 0.8;
    if (holztyp == 1) {
        g = Give_Holz_Guete(1, guete);
        if (!g)
            return 0.8;
        return g->rho_k >= 450.0 ? 0.55 : (g->rho_k >= 290.0 ? 0.7 : 0.8);
    }
    if (holztyp == 2 || holztyp == 3) {
        g = Give_Holz_Guete(holztyp, guete);
        if (!g)
            return 0.8;
        return g->rho_k >= 290.0 ? 0.7 : 0.8;
    }
    return 0.8;
}

double Give_Beplankung_min_d(int holztyp)
{
    switch (holztyp) {
    case 4: return 6.0;
    case 5: return 12.0;
    case 6: return 3.0;
    case 7: return 6.0;
    case 8: return 3.5;
    default: return 3.0;
    }
}

double Give_Beplankung_max_d(int holztyp)
{
    switch (holztyp) {
    case 4: return 25.0;
    case 5: return 18.5;
    case 7: return 50.0;
    default: return 999.0;
    }
}

double Give_Fermacell_dicke(int guete)
{
    static const double dicke[5] = {10.0, 12.5, 15.0, 18.0, 25.0};
    return nach_guete(dicke, 5, guete);
}

double Give_Baubuche_pl_dicke(int guete)
{
    static const double dicke[3] = {40.0, 60.0, 40.0};
    return nach_guete(dicke, 3, guete);
}

int convert_holzguete_BSH14080(int *guete)
{
    if (!guete)
        return 0;
    if (*guete > 1)
        *guete += 1;
    return *guete;
}

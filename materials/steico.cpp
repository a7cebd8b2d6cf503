// Steico I-joists and wall studs: the two product lists (built once, kept for the
// whole run), the modification factors of web and flanges, and section values.
#include "materials/steico.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Static storage starts zeroed, so produkte is null and anzahl 0 until steico_init runs; every
// lookup tests produkte first.
STEICO_FAMILIE SteicoJoist;
STEICO_FAMILIE SteicoWall;

namespace {

// A product row as printed in the maker's tables; E_eff in N/mm².
struct SteicoZeile {
    // Fields follow the column order of the rows below; steico_init copies them one to one into
    // STEICO_PRODUKT and only E_eff is scaled.
    const char *name;
    double b, h, wert3, wert4, EI, wert6, t_f, h_w, e, I, E_eff, wert12, wert13;
};

// Eighteen joist rows; their order fixes the product numbers that getSteicoHindex returns and that
// the picker list shows.
const SteicoZeile JOIST_ZEILEN[18] = {
    {"SJ LVL,HB 45/200", 45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2},
    {"SJ LVL,HB 45/220", 45, 220, 8.79, 14.14, 433, 2.89, 39, 142, 91, 3110, 13935, 82, 3.4},
    {"SJ LVL,HB 45/240", 45, 240, 9.78, 15.26, 536, 3.23, 39, 162, 101, 3873, 13827, 90, 3.5},
    {"SJ LVL,HB 45/300", 45, 300, 12.82, 17.6, 912, 4.23, 39, 222, 131, 6752, 13506, 113, 4.1},
    {"SJ LVL,HB 45/360", 45, 360, 15.96, 18.6, 1397, 5.24, 39, 282, 161, 10581, 13200, 135, 4.6},
    {"SJ LVL,HB 45/400", 45, 400, 17.75, 19.2, 1783, 5.91, 39, 322, 181, 13706, 13006, 150, 4.9},
    {"SJ LVL,HB 60/200", 60, 200, 10.36, 13.71, 455, 2.55, 39, 122, 81, 3213, 14153, 75, 3.9},
    {"SJ LVL,HB 60/220", 60, 220, 11.65, 14.9, 575, 2.89, 39, 142, 91, 4083, 14070, 84, 4.1},
    {"SJ LVL,HB 60/240", 60, 240, 12.94, 16.07, 709, 3.23, 39, 162, 101, 5070, 13986, 92, 4.2},
    {"SJ LVL,HB 60/280", 60, 280, 15.58, 18.09, 1023, 3.9, 39, 202, 121, 7404, 13817, 108, 4.6},
    {"SJ LVL,HB 60/300", 60, 300, 16.91, 18.46, 1203, 4.23, 39, 222, 131, 8759, 13734, 116, 4.8},
    {"SJ LVL,HB 60/360", 60, 360, 20.98, 19.44, 1836, 5.24, 39, 282, 161, 13610, 13489, 140, 5.3},
    {"SJ LVL,HB 60/400", 60, 400, 23.61, 20.01, 2337, 5.91, 39, 322, 181, 17533, 13332, 155, 5.6},
    {"SJ LVL,HB 90/220", 90, 220, 17.37, 16.08, 857, 2.89, 39, 142, 91, 6029, 14209, 86, 5.5},
    {"SJ LVL,HB 90/240", 90, 240, 19.28, 17.31, 1056, 3.23, 39, 162, 101, 7463, 14151, 95, 5.6},
    {"SJ LVL,HB 90/300", 90, 300, 25.09, 19.81, 1785, 4.23, 39, 222, 131, 12774, 13975, 121, 6.2},
    {"SJ LVL,HB 90/360", 90, 360, 31.02, 20.78, 2714, 5.24, 39, 282, 161, 19668, 13801, 146, 6.7},
    {"SJ LVL,HB 90/400", 90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7},
};

const SteicoZeile WALL_ZEILEN[8] = {
    {"SW LVL,HB 45/160", 45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6},
    {"SW LVL,HB 45/200", 45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9},
    {"SW LVL,HB 45/240", 45, 240, 5.58, 12.21, 406, 2.42, 39, 162, 101, 3802, 10681, 92, 3.2},
    {"SW LVL,HB 45/300", 45, 300, 7.32, 14.03, 691, 3.18, 39, 222, 131, 6569, 10525, 116, 3.6},
    {"SW LVL,HB 60/160", 60, 160, 4.49, 8.99, 196, 1.41, 39, 82, 61, 1800, 10913, 59, 3.3},
    {"SW LVL,HB 60/200", 60, 200, 5.92, 10.97, 345, 1.92, 39, 122, 81, 3183, 10837, 77, 3.6},
    {"SW LVL,HB 60/240", 60, 240, 7.39, 12.85, 538, 2.42, 39, 162, 101, 4999, 10758, 94, 3.9},
    {"SW LVL,HB 60/300", 60, 300, 9.66, 14.76, 912, 3.18, 39, 222, 131, 8577, 10636, 119, 4.3},
};

// Family values; those marked in SKALIERT are moduli stored times the scale.
const double JOIST_WERTE[STEICO_N_WERTE] = {48, 36, 36, 13800, 11600, 480, 6, 31,
                                            20, 21, 14, 5300, 2100, 900, 2.4};
// Differs from JOIST_WERTE only in the first five values; the web thickness at position 6 and the
// densities at 5 and 13 are the same for both families.
const double WALL_WERTE[STEICO_N_WERTE] = {26, 16, 22, 11000, 10000, 480, 6, 31,
                                           20, 21, 14, 5300, 2100, 900, 2.4};
// True at positions 3, 4, 11 and 12. With scale 1000, joist value 3 becomes 13800 × 1000 = 1.38e7,
// while value 5 stays 480.
const bool SKALIERT[STEICO_N_WERTE] = {false, false, false, true,  true,  false, false, false,
                                       false, false, false, true,  true,  false, false};

// Fills a family once; a failed allocation leaves it empty so that a later call
// can try again, and every lookup then answers "no product".
void steico_init(STEICO_FAMILIE *fam, const char *name, const double *werte,
                 const SteicoZeile *zeilen, int n, int scale)
{
    // A second call does nothing, even with another scale, so the scale of the first call stays in
    // force for the whole run.
    if (fam->produkte != NULL)
        return;
    // calloc zeroes every product, so any field not set below is 0.
    STEICO_PRODUKT *p = (STEICO_PRODUKT *)calloc((size_t)n, sizeof *p);
    if (p == NULL)
        return;
    for (int i = 0; i < n; i++) {
        const SteicoZeile &z = zeilen[i];
        // snprintf cuts a name longer than 255 characters and always ends it with a NUL.
        snprintf(p[i].name, sizeof p[i].name, "%s", z.name);
        p[i].index = i;
        p[i].reserve = 0;
        p[i].b = z.b;
        p[i].h = z.h;
        p[i].wert3 = z.wert3;
        p[i].wert4 = z.wert4;
        p[i].EI = z.EI;
        p[i].wert6 = z.wert6;
        p[i].t_f = z.t_f;
        p[i].h_w = z.h_w;
        p[i].e = z.e;
        p[i].I = z.I;
        // E.g. the first joist row: 14044 × 1000 = 14,044,000.
        p[i].E_eff = z.E_eff * scale;
        p[i].wert12 = z.wert12;
        p[i].wert13 = z.wert13;
    }
    snprintf(fam->name, sizeof fam->name, "%s", name);
    fam->scale = scale;
    for (int k = 0; k < STEICO_N_WERTE; k++)
        fam->werte[k] = SKALIERT[k] ? werte[k] * scale : werte[k];
    // produkte is set only after every field has been written, so a non-null produkte always means
    // a complete family.
    fam->produkte = p;
    fam->anzahl = n;
}

// Single bounds check shared by all section helpers: null family, empty family or a product
// outside 0 .. anzahl-1 all give null.
const STEICO_PRODUKT *steico_produkt(const STEICO_FAMILIE *fam, int produkt)
{
    if (fam == NULL || fam->produkte == NULL || produkt < 0 || produkt >= fam->anzahl)
        return NULL;
    return &fam->produkte[produkt];
}

// k_mod by load-duration class 0..7 for service classes 1 and 2.
double steico_kmod(const double (*tab)[8], int nkl, int kled)
{
    // Only service classes 1 and 2 and load-duration classes 0 .. 7 are in the table; anything
    // else gives 0.0. Example: cal_kmod_SteicoV(2, 4) reads row 1, column 4, which is 0.9.
    if (nkl < 1 || nkl > 2 || kled < 0 || kled > 7)
        return 0.0;
    return tab[nkl - 1][kled];
}

const double KMOD_V[2][8] = {
    {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
    {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1},
};
// Both rows are equal, so for flanges the service class only matters for the range check.
const double KMOD_MN[2][8] = {
    {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1},
};

// The picker list of a family: texts copied once from the product names; a
// list that could not be made completely is dropped and tried again next time.
STRINGLIST_EINTRAG *steico_liste(STRINGLIST_EINTRAG **liste, const STEICO_FAMILIE *fam, int *kind,
                                 int *count, int colour)
{
    // The list is built only once per family; later calls reuse it and only recolour it.
    if (*liste == NULL && fam->produkte != NULL && fam->anzahl > 0) {
        STRINGLIST_EINTRAG *l = (STRINGLIST_EINTRAG *)calloc((size_t)fam->anzahl, sizeof *l);
        // The loop stops at the first failed strdup; since calloc zeroed the array, the cleanup
        // may free every slot, because the unset ones are null.
        int ok = l != NULL;
        for (int i = 0; ok && i < fam->anzahl; i++) {
            l[i].text = strdup(fam->produkte[i].name);
            ok = l[i].text != NULL;
        }
        if (ok) {
            *liste = l;
        } else if (l != NULL) {
            for (int i = 0; i < fam->anzahl; i++)
                free(l[i].text);
            free(l);
        }
    }
    // *kind is set to 13 even when no list can be made.
    if (kind)
        *kind = 13;
    if (*liste == NULL) {
        if (count)
            *count = 0;
        return NULL;
    }
    // The list is shared by all callers, so the colour of the latest call applies everywhere it is
    // shown.
    for (int i = 0; i < fam->anzahl; i++)
        (*liste)[i].colour = colour;
    if (count)
        *count = fam->anzahl;
    return *liste;
}

// The lists made by steico_liste; they are kept, never freed, until the run ends.
STRINGLIST_EINTRAG *joist_liste = NULL;
STRINGLIST_EINTRAG *wall_liste = NULL;

} // namespace

STRINGLIST_EINTRAG *Give_SteicoJoist_SCView_Stringlist(int *kind, int *count, int colour)
{
    // The family must exist before the list, because steico_liste copies the product names; if its
    // allocation failed, the list call reports count 0 and null.
    Init_SteicoJoist(1000);
    return steico_liste(&joist_liste, &SteicoJoist, kind, count, colour);
}

STRINGLIST_EINTRAG *Give_SteicoWall_SCView_Stringlist(int *kind, int *count, int colour)
{
    Init_SteicoWall(1000);
    return steico_liste(&wall_liste, &SteicoWall, kind, count, colour);
}

// Returns the argument, not the scale stored in the family, which may come from an earlier call.
int Init_SteicoJoist(int scale)
{
    steico_init(&SteicoJoist, "Steico Joist", JOIST_WERTE, JOIST_ZEILEN, 18, scale);
    return scale;
}

int Init_SteicoWall(int scale)
{
    steico_init(&SteicoWall, "Steico Wall", WALL_WERTE, WALL_ZEILEN, 8, scale);
    return scale;
}

STEICO_FAMILIE *Give_SteicoFamilie(int holztyp)
{
    // Only -13 and -12 map to a family; each is initialised with scale 1000 on first use.
    if (holztyp == -13) {
        Init_SteicoJoist(1000);
        return &SteicoJoist;
    }
    if (holztyp == -12) {
        Init_SteicoWall(1000);
        return &SteicoWall;
    }
    return NULL;
}

double cal_kmod_SteicoV(int nkl, int kled)
{
    return steico_kmod(KMOD_V, nkl, kled);
}

double cal_kmod_SteicoMN(int nkl, int kled)
{
    return steico_kmod(KMOD_MN, nkl, kled);
}

// Reads KMOD_MN, so it always gives the same value as cal_kmod_SteicoMN.
double cal_kmod_SteicoLager(int nkl, int kled)
{
    return steico_kmod(KMOD_MN, nkl, kled);
}

double calSteicoAef(const STEICO_FAMILIE *fam, int produkt)
{
    const STEICO_PRODUKT *p = steico_produkt(fam, produkt);
    // Example for joist 45/200: 2 × 39 × 45 = 3510.
    return p ? 2.0 * p->t_f * p->b : 0.0;
}

int calSteicoAefSchwellenpressung(const STEICO_FAMILIE *fam, int produkt, double a1, double a2,
                                  double *A1, double *A2, double *A3)
{
    const STEICO_PRODUKT *p = steico_produkt(fam, produkt);
    if (p == NULL)
        return 0;
    // Web part 3 × t_w × h_w; for joist 45/200 that is 3 × 6 × 122 = 2196.
    const double steg = 3.0 * fam->werte[STEICO_T_STEG] * p->h_w;
    if (A1)
        *A1 = 2.0 * p->t_f * (p->b + 30.0 + fmax(a1, 30.0)) + steg;
    if (A2)
        *A2 = 2.0 * p->t_f * (p->b + 30.0 + fmax(a2, 30.0)) + steg;
    if (A3)
        *A3 = 2.0 * p->t_f * (p->b + 60.0) + steg;
    return 1;
}

double calSteicoRhoA(const STEICO_FAMILIE *fam, int produkt)
{
    const STEICO_PRODUKT *p = steico_produkt(fam, produkt);
    if (p == NULL)
        return 0.0;
    // Example for joist 45/200: 3510 × 480 + 122 × 6 × 900 = 1,684,800 + 658,800 = 2,343,600.
    return 2.0 * p->t_f * p->b * fam->werte[STEICO_RHO_FLANSCH] +
           p->h_w * fam->werte[STEICO_T_STEG] * fam->werte[STEICO_RHO_STEG];
}

double calSteicoEigengewicht(const STEICO_FAMILIE *fam, int produkt)
{
    const STEICO_PRODUKT *p = steico_produkt(fam, produkt);
    if (p == NULL)
        return 0.0;
    // Uses the fixed factors 5.0 and 9.0, not the family densities. Example for joist 45/200:
    // (3510 × 5 + 122 × 6 × 9) / 1e6 = 0.024138.
    return (2.0 * p->t_f * p->b * 5.0 + p->h_w * fam->werte[STEICO_T_STEG] * 9.0) / 1.0e6;
}

int getSteicoHindex(const STEICO_FAMILIE *fam, double h, double b)
{
    if (fam == NULL || fam->produkte == NULL)
        return -1;
    // The first pass needs both depth and width within 1 mm; only when it finds nothing does the
    // second pass accept the depth alone.
    for (int i = 0; i < fam->anzahl; i++)
        if (fabs(fam->produkte[i].h - h) <= 1.0 && fabs(fam->produkte[i].b - b) <= 1.0)
            return i;
    // Example: joists with h 240 and b 50 match no width (45 or 60), so the second pass returns 2,
    // which is 45/240.
    for (int i = 0; i < fam->anzahl; i++)
        if (fabs(fam->produkte[i].h - h) <= 1.0)
            return i;
    return -1;
}

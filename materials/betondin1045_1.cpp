/* Concrete and reinforcing-steel records of DIN 1045-1: the class tables, the
   initialisers (also from the old DIN 1045 classes), the copy, and eps_c1
   interpolated between the classes. */
#include "materials/beton.h"

#include <stdio.h>
#include <string.h>

// The names are in the same order as the rows of KLASSEN, so one index selects both the name and
// the values of a class.
const char CONCRETBEZ_1[N_CONCRETBEZ_1][9] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
    "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
// This list ends at LC60/66. InitBetonDIN1045_1 clamps the index into this list while it still
// reads KLASSEN at the unclamped index.
const char CONCRETBEZ_L1[N_CONCRETBEZ_L1][9] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
    "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
const char STEELBEZ_1[N_STEELBEZ_1][13] = {"BSt 500 (A)", "BSt 500 (B)"};
// Entries are in the same order as STEELBEZ_1. Init_EC2_Stahl swaps only the name, so both lists
// describe the same values.
const char EC2_STEELBEZ[N_STEELBEZ_1][13] = {"B500A", "B500B"};

namespace {

// DIN 1045-1, Tabelle 9: f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n.
struct Klasse {
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
const Klasse KLASSEN[N_CONCRETBEZ_1] = {
    {12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// Strengths here are in kN/m², so 200000000 stands for 200000 N/mm².
const double E_S_1 = 200000000;
// This value equals STAHL_E_S of the old table. It is kept here so the converted old steels keep
// their modulus.
const double E_S_ALT = 210000000;
// f_tk of the old steels BSt 220/340, 420 S, 500 S.
const double F_TK_ALT[N_STEELBEZ] = {340000, 420000, 500000};

// Clamps an index into 0 .. n-1, for example -3 becomes 0 and n + 2 becomes n - 1. The conversions
// from the old classes therefore always find a row.
int begrenzt(int index, int n)
{
    return index < 0 ? 0 : (index >= n ? n - 1 : index);
}

// These values equal those of the first nine rows of KLASSEN. The function does not touch eps_c1
// or eps_c1u, so it cannot undo what cal_epsc1 wrote before it.
void normalbeton_rest(CONCRET_1_PARAM *rec)
{
    rec->leicht = 0;
    rec->rho = 2200.0;
    rec->E_cm_auto = 1;
    rec->eps_c2 = -0.002;
    rec->eps_c2u = -0.0035;
    rec->n = 2.0;
}

} // namespace

void InitBetonDIN1045_1(CONCRET_1_PARAM *rec, int index, int leicht, double rho)
{
    rec->leicht = leicht;
    // leicht and rho are written before the index check. An out-of-range index therefore still
    // changes these two fields and leaves all others as they were.
    rec->rho = leicht ? rho : 2200.0;
    if (index < 0 || index >= N_CONCRETBEZ_1)
        return;
    const Klasse &k = KLASSEN[index];
    // The lightweight classes end at LC60/66; a higher index must not read
    // past their names.
    const char *name = leicht ? CONCRETBEZ_L1[begrenzt(index, N_CONCRETBEZ_L1)] : CONCRETBEZ_1[index];
    snprintf(rec->name, sizeof rec->name, "%s", name);
    rec->f_ck = k.f_ck;
    rec->alpha = leicht ? 0.8 : 0.85;
    rec->eps_c2 = k.eps_c2;
    rec->eps_c2u = k.eps_c2u;
    rec->n = k.n;
    rec->E_cm_auto = 1;
    if (leicht) {
        // DIN 1045-1, 9.1.7: eps_lc1 = -1.2 (f_lck + 8) / E_lc0m.
        rec->eps_c1 = LeichtbetonDIN1045_1_epsc1(1.2, k.f_ck + 8000.0, Ec0m(k.f_ck));
        rec->eps_c1u = rec->eps_c1;
        // E_cm is scaled by (rho / 2200)². For example, rho 1800 gives q ≈ 0.818 and a factor of
        // about 0.669.
        double q = rec->rho / 2200.0;
        rec->E_cm = Ecm(k.f_ck) * q * q;
    } else {
        rec->eps_c1 = k.eps_c1;
        rec->eps_c1u = k.eps_c1u;
        rec->E_cm = Ecm(k.f_ck);
    }
}

void CopyBetonDIN1045_1(CONCRET_1_PARAM *ziel, const CONCRET_1_PARAM *quelle)
{
    if (ziel == quelle)
        return;
    char name[BETON_NAME_SIZE];
    // The struct assignment also copies name. It is then overwritten with this copy, which is cut
    // to at most 49 characters and always terminated.
    snprintf(name, sizeof name, "%.49s", quelle->name);
    *ziel = *quelle;
    memcpy(ziel->name, name, sizeof name);
}

void InitOldBetonDIN1045_1(CONCRET_1_PARAM *rec, int index)
{
    CONCRET_PARAM alt;
    InitBetonDIN1045(&alt, begrenzt(index, N_CONCRETBEZ));
    snprintf(rec->name, sizeof rec->name, "%s (nicht mehr genormt!)", alt.name);
    // For example, B25 gives f_ck = 0.78125 · 25000 = 19531.25, which lies between the classes
    // C16/20 and C20/25.
    rec->f_ck = 0.78125 * alt.beta_WN;
    rec->alpha = 0.85;
    // For f_ck 19531.25: t = (19531.25 - 16000) / 4000 ≈ 0.883, so eps_c1 ≈ -0.0019 - 0.883 ·
    // 0.0002 ≈ -0.002077.
    cal_epsc1(&rec->eps_c1, &rec->eps_c1u, rec->f_ck);
    normalbeton_rest(rec);
    // The modulus comes from the old table's E_b rather than from Ecm, even though E_cm_auto was
    // set to 1.
    rec->E_cm = alt.E_b;
}

void InitStahlDIN1045_1(STEEL_1_PARAM *rec, int index)
{
    // An out-of-range index leaves the whole record unchanged.
    if (index < 0 || index >= N_STEELBEZ_1)
        return;
    snprintf(rec->name, sizeof rec->name, "%s", STEELBEZ_1[index]);
    // Both steels have the same values: f_tk = 1.05 · 500000 = 525000 kN/m², and eps_uk is 0.025.
    rec->f_yk = 500000.0;
    rec->f_tk = 1.05 * rec->f_yk;
    rec->eps_uk = 0.025;
    rec->E_s = E_S_1;
}

void Init_EC2_Stahl(STEEL_1_PARAM *rec, int index)
{
    if (index < 0 || index >= N_STEELBEZ_1)
        return;
    InitStahlDIN1045_1(rec, index);
    snprintf(rec->name, sizeof rec->name, "%s", EC2_STEELBEZ[index]);
}

void InitOldStahlDIN1045_1(STEEL_1_PARAM *rec, int index)
{
    // Clamping here keeps F_TK_ALT[index] in range as well as the call below it.
    index = begrenzt(index, N_STEELBEZ);
    STEEL_PARAM alt;
    InitStahlDIN1045(&alt, index);
    snprintf(rec->name, sizeof rec->name, "%s (nicht mehr genormt!)", alt.name);
    rec->f_yk = alt.beta_S;
    rec->f_tk = F_TK_ALT[index];
    rec->eps_uk = 0.005;
    rec->E_s = E_S_ALT;
}

void cal_epsc1(double *eps_c1, double *eps_c1u, double f_ck)
{
    const Klasse *erste = &KLASSEN[0], *letzte = &KLASSEN[N_CONCRETBEZ_1 - 1];
    // Strengths at or below the lowest class take that class's strains, without extrapolation.
    // Strengths above the highest class do the same with the last class.
    if (f_ck <= erste->f_ck) {
        *eps_c1 = erste->eps_c1;
        *eps_c1u = erste->eps_c1u;
        return;
    }
    if (f_ck > letzte->f_ck) {
        *eps_c1 = letzte->eps_c1;
        *eps_c1u = letzte->eps_c1u;
        return;
    }
    // The loop stops at the first class at or above f_ck, which cannot be past the last row. For
    // example, f_ck 62000 gives i = 11 and t = 0.2, so eps_c1 = -0.00272 and eps_c1u = -0.00328.
    int i = 1;
    while (i < N_CONCRETBEZ_1 - 1 && f_ck > KLASSEN[i].f_ck)
        ++i;
    const Klasse &a = KLASSEN[i - 1], &b = KLASSEN[i];
    // The divisor is never zero, because the f_ck values of KLASSEN strictly increase.
    double t = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
    *eps_c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
    *eps_c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
}

/* Concrete and reinforcing steel of DIN 1045 (7.88): the class tables and their
   records, which can only be initialised, never freely defined or stored. */
#include "materials/beton.h"

#include <stdio.h>

const char CONCRETBEZ[N_CONCRETBEZ][5] = {"B15", "B25", "B35", "B45", "B55"};
const char STEELBEZ[N_STEELBEZ][13] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};

namespace {

// beta_WN, beta_R, tau_011, tau_012, tau_02, bond good, bond other, E_b.
const double BETON[N_CONCRETBEZ][8] = {
    {15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

// beta_S, elongation limit, factor; E_s is the same for all.
const double STAHL[N_STEELBEZ][3] = {
    {220000, 0.005, 1.01},
    {420000, 0.005, 1.3},
    {500000, 0.005, 1.4},
};
const double STAHL_E_S = 210000000;

const char *const NORM = "DIN 1045 (7.88)";

int begrenzt(int index, int n)
{
    return index < 0 ? 0 : (index >= n ? n - 1 : index);
}

} // namespace

int InitBetonDIN1045(CONCRET_PARAM *rec, int index)
{
    index = begrenzt(index, N_CONCRETBEZ);
    const double *w = BETON[index];
    snprintf(rec->name, sizeof rec->name, "%s", CONCRETBEZ[index]);
    rec->beta_WN = w[0];
    rec->beta_R = w[1];
    rec->tau_011 = w[2];
    rec->tau_012 = w[3];
    rec->tau_02 = w[4];
    rec->verbund_gut = w[5];
    rec->verbund_maessig = w[6];
    rec->E_b = w[7];
    return index + 5;
}

void InitStahlDIN1045(STEEL_PARAM *rec, int index)
{
    index = begrenzt(index, N_STEELBEZ);
    snprintf(rec->name, sizeof rec->name, "%s", STEELBEZ[index]);
    rec->beta_S = STAHL[index][0];
    rec->eps_grenz = STAHL[index][1];
    rec->faktor = STAHL[index][2];
    rec->E_s = STAHL_E_S;
}

int LiesBetonDIN1045(CONCRET_PARAM *rec)
{
    printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", NORM, CONCRETBEZ[1]);
    InitBetonDIN1045(rec, 1);
    return 1;
}

int LiesStahlDIN1045(STEEL_PARAM *rec)
{
    printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", NORM, STEELBEZ[2]);
    InitStahlDIN1045(rec, 2);
    return 1;
}

int SchreibBetonDIN1045(void)
{
    return 1;
}

int SchreibStahlDIN1045(void)
{
    return 1;
}

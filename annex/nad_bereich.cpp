// Plausible ranges of the values of a national-annex set: partial factors of
// at least 1, combination factors within +-1, modification factors above 0,
// deflection limits and the other factors the checks divide by, positive.
#include "annex/nad_bereich.h"

#include <stdio.h>

namespace {

// A partial factor below 1 would make a design less safe than the
// characteristic value; none of the Eurocodes' sets reaches 5.
const double GAMMA_MIN = 1.0, GAMMA_MAX = 5.0;

// One run of n doubles lying next to each other from v, labelled by block and name for the reason.
// It is valid when every value lies within min to max, both ends included. An n of 0 checks
// nothing.
struct Werte {
    const char *block, *name;
    const double *v;
    int n;
    double min, max;
};

// The first value outside its range, or 0.
int bereich_melden(const Werte *w, size_t anzahl, char *grund, size_t size)
{
    // Entries are checked in array order and values in memory order, and the first miss ends the
    // search. A NaN fails the v >= min test and is reported. With a null grund or a size of 0 the
    // result is still 1, just without a reason.
    for (size_t i = 0; i < anzahl; i++)
        for (int j = 0; j < w[i].n; j++) {
            const double v = w[i].v[j];
            if (v >= w[i].min && v <= w[i].max)
                continue;
            if (grund && size)
                snprintf(grund, size, "%s %s = %g liegt nicht zwischen %g und %g", w[i].block, w[i].name, v,
                         w[i].min, w[i].max);
            return 1;
        }
    return 0;
}

} // namespace

// A null set yields 0, the same as a set whose values all lie within range.
extern "C" int NAD_Bereich_Pruefen(const NAD_SET *set, char *grund, size_t size)
{
    if (!set)
        return 0;
    const EC0_PARAMS &e0 = set->EC0;
    const EC2_PARAMS &e2 = set->EC2;
    const EC3_1_PARAMS &e31 = set->EC3.EC3_1_PARAMS;
    const EC3_8_PARAMS &e38 = set->EC3.EC3_8_PARAMS;
    const EC5_PARAMS &e5 = set->EC5;
    const EC6_PARAMS &e6 = set->EC6;
    const EC9_PARAMS &e9 = set->EC9;
    // Scattered members are copied into local arrays so each group forms one contiguous run that a
    // Werte entry can point to.
    const double e5_gamma[] = {e5.gamma_M_LVL_Sperrholz_OSB, e5.gamma_M_Spanplatten, e5.gamma_M_Faser_hart,
                               e5.gamma_M_Faser_mittelhart, e5.gamma_M_MDF, e5.gamma_M_Faser_weich,
                               e5.gamma_M_Verbindungen, e5.gamma_M_Nagelplatten, e5.gamma_M_Stahl,
                               e5.gamma_M_Gipskarton, e5.gamma_M_Vollholz, e5.gamma_M_Brettschichtholz,
                               e5.gamma_M_ausserg, e5.gamma_M_Brand, e5.gamma_M_Brettsperrholz};
    const double e5_kcr[] = {e5.k_cr_Vollholz_BSH, e5.k_cr_andere};
    // The two integer modes are turned into doubles so the same range check covers them: 0, 1 or
    // 2, or any value in between.
    const double e5_modus[] = {(double)e5.k_cr_modus, (double)e5.w_net_fin_modus};
    const double e31_gamma[] = {e31.gamma_M0,         e31.gamma_M1,         e31.gamma_M2, e31.gamma_M0_ausserg,
                                e31.gamma_M1_ausserg, e31.gamma_M2_ausserg, e31.gamma_M_fi};
    const double e38_gamma[] = {e38.gamma_M3,     e38.gamma_M4,       e38.gamma_M5,     e38.gamma_M6_ser,
                                e38.gamma_M7,     e38.gamma_M3_ser,   e38.gamma_Mf[0][0], e38.gamma_Mf[0][1],
                                e38.gamma_Mf[1][0], e38.gamma_Mf[1][1], e38.gamma_M_ser};
    const double e9_gamma[] = {e9.gamma_M0,     e9.gamma_M1,       e9.gamma_M2,       e9.gamma_Mp, e9.gamma_Mw,
                               e9.gamma_Ms_ser, e9.gamma_Ms_ult,   e9.gamma_Ma,       e9.gamma_Mp_ser};
    // A masonry text of version 0 leaves its factors 0: no masonry values.
    const double e6_gamma[] = {e6.gamma_M_staendig, e6.gamma_M_ausserg, e6.gamma_M_Erdbeben, e6.gamma_M_GZG};
    // Only when all four masonry factors are 0 is the run's length 0. If even one is set, all four
    // are checked, and a remaining 0 then fails the lower bound of 1.
    const bool e6_leer = e6.gamma_M_staendig == 0 && e6.gamma_M_ausserg == 0 && e6.gamma_M_Erdbeben == 0 &&
                         e6.gamma_M_GZG == 0;
    // The EC0 factor tables take 0 as their lower bound, since the default tables hold 0 in
    // several rows. Their psi take -1, since negative railway psi1 stand for the track factor. The
    // EC0 counts span whole arrays, e.g. 4 * 7 * 2 = 56 for gamma_F_Hochbau.
    const Werte werte[] = {
        {"#EC0", "gamma_F (Hochbau)", &e0.gamma_F_Hochbau[0][0][0], 4 * 7 * 2, 0.0, GAMMA_MAX},
        {"#EC0", "psi (Hochbau)", &e0.psi_Hochbau[0][0], 12 * 4, -1.0, 1.0},
        {"#EC0", "gamma_F (Brücken)", &e0.gamma_F_Bruecke[0][0][0], 4 * 15 * 2, 0.0, GAMMA_MAX},
        {"#EC0", "psi (Straßenbrücken)", &e0.psi_Strassenbruecke[0][0], 14 * 3, -1.0, 1.0},
        {"#EC0", "psi (Fußgängerbrücken)", &e0.psi_Fussgaengerbruecke[0][0], 7 * 3, -1.0, 1.0},
        {"#EC0", "psi (Eisenbahnbrücken)", &e0.psi_Eisenbahnbruecke[0][0], 31 * 3, -1.0, 1.0},
        {"#EC0", "a (Gleise)", e0.a_Gleise, 3, 0.0, GAMMA_MAX},
        {"#EC2", "gamma_c", e2.gamma_c, 4, GAMMA_MIN, GAMMA_MAX},
        {"#EC2", "gamma_s", e2.gamma_s, 4, GAMMA_MIN, GAMMA_MAX},
        {"#EC2", "gamma_c (Brücken)", e2.gamma_c_bruecke, 4, GAMMA_MIN, GAMMA_MAX},
        {"#EC2", "gamma_s (Brücken)", e2.gamma_s_bruecke, 4, GAMMA_MIN, GAMMA_MAX},
        {"#EC2", "gamma_c (GZG)", &e2.gamma_c_GZG, 1, GAMMA_MIN, GAMMA_MAX},
        {"#EC2", "gamma_s (GZG)", &e2.gamma_s_GZG, 1, GAMMA_MIN, GAMMA_MAX},
        {"#EC3", "gamma_M (EC3-1)", e31_gamma, 7, GAMMA_MIN, GAMMA_MAX},
        {"#EC3", "gamma_M (EC3-8)", e38_gamma, 11, GAMMA_MIN, GAMMA_MAX},
        {"#EC5", "gamma_M", e5_gamma, 15, GAMMA_MIN, GAMMA_MAX},
        {"#EC5", "k_mod", &e5.k_mod[0][0], 5 * 3, 0.1, 2.0},
        {"#EC5", "k_def", e5.k_def, 3, 0.0, 10.0},
        {"#EC5", "w_grenz (l/x)", &e5.w_grenz[0][0], 3 * 2, 1.0, 10000.0},
        {"#EC5", "k_cr", e5_kcr, 2, 0.1, 1.0},
        {"#EC5", "k_cr_modus, w_net_fin_modus", e5_modus, 2, 0.0, 2.0},
        {"#EC5", "k_shape_faktor", &e5.k_shape_faktor, 1, 0.0, 1.0},
        {"#EC5", "k_shape_max", &e5.k_shape_max, 1, 1.0, 5.0},
        {"#EC5", "kipp_faktor", &e5.kipp_faktor, 1, 0.1, 5.0},
        {"#EC6", "gamma_M", e6_gamma, e6_leer ? 0 : 4, GAMMA_MIN, GAMMA_MAX},
        {"#EC9", "gamma_M", e9_gamma, 9, GAMMA_MIN, GAMMA_MAX},
        {"#EC9", "C (6.15)", &e9.C_Gl_6_15, 1, 0.1, 100.0},
    };
    // The count of entries comes from the array itself, so adding an entry needs no other change.
    return bereich_melden(werte, sizeof werte / sizeof werte[0], grund, size);
}

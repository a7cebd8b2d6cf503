// Elastic constants of timber, panels and products. Solid timber and glulam come
// from the grade tables of the active rule set; panel and product values are the
// same under both rule sets. Everything leaves here in kN/m² (N/mm² times 1000).
#include "materials/holzelastic.h"
#include "materials/holzguete.h"

#include <stddef.h>

namespace {

// Stress-case sets of a panel row.
constexpr unsigned F(int a)
{
    // The mask bit of stress case a. The lookups use cases 0 .. 10, which all fit the unsigned
    // mask.
    return 1u << a;
}

// One set of values (N/mm²) for the stress cases in mask.
struct ElastWert {
    // faelle is a mask of F() bits. One set of values serves every stress case whose bit is set.
    unsigned faelle;
    double E, G, E05;
};

// Values of a code for a range of grades; t_bis < 0 means any thickness,
// otherwise t_von <= t <= t_bis.
struct ElastZeile {
    int code;
    int g_von, g_bis;
    double t_von, t_bis;
    // Unused trailing sets are zero-filled. Their empty mask never matches a stress case.
    ElastWert w[4];
};

// Rows are searched in order and the first row that matches code, grade and thickness wins. For
// code 18 grade 2, a thickness between 24.1 and 26.9 matches neither band and writes nothing.
const ElastZeile PLATTEN[] = {
    {4, 0, 1, 0, -1,
     {{F(0), 4930, 50, 4190.5}, {F(1), 1980, 50, 1683}, {F(2) | F(5), 3800, 1080, 3230}, {F(3), 3000, 1080, 2550}}},
    {4, 2, 2, 0, -1,
     {{F(0), 6780, 60, 5763}, {F(1), 2680, 60, 2278}, {F(2) | F(5), 4300, 1090, 3655}, {F(3), 3200, 1090, 2720}}},
    {5, 0, 2, 0, -1,
     {{F(0), 2800, 700, 2520}, {F(1), 2200, 700, 1980}, {F(2), 1200, 700, 1080}, {F(3) | F(5), 1000, 700, 900}}},
    {6, 0, 0, 0, -1,
     {{F(0), 4000, 35, 3200}, {F(1), 2000, 25, 1600}, {F(2) | F(5), 4000, 350, 3200}, {F(3), 3000, 350, 2400}}},
    {6, 1, 1, 0, -1,
     {{F(0), 3000, 35, 2400}, {F(1), 2500, 25, 2000}, {F(2) | F(5), 4000, 350, 3200}, {F(3), 3000, 350, 2400}}},
    {6, 2, 2, 0, -1,
     {{F(0), 5500, 25, 4400}, {F(1), 1500, 25, 1200}, {F(2) | F(5), 4500, 500, 3600}, {F(3), 2500, 500, 2000}}},
    {6, 3, 3, 0, -1,
     {{F(0), 6000, 150, 4800}, {F(1), 4000, 150, 3200}, {F(2) | F(5), 4400, 600, 3520}, {F(3), 4700, 600, 3760}}},
    {6, 4, 4, 0, -1,
     {{F(0), 7000, 150, 5600}, {F(1), 2500, 200, 2000}, {F(2) | F(5), 5500, 600, 4400}, {F(3), 3650, 700, 2920}}},
    {6, 5, 5, 0, -1,
     {{F(0), 9000, 200, 7200}, {F(1), 1000, 200, 800}, {F(2) | F(5), 5500, 700, 4400}, {F(3), 3700, 700, 2960}}},
    {9, 0, 4, 0, -1, {{F(4) | F(5), 3800, 1600, 0}}},
    {10, 0, 0, 0, -1, {{F(2) | F(4) | F(5), 13800, 500, 11600}, {F(3), 300, 500, 11600}}},
    {11, 0, 0, 0, -1, {{F(2) | F(4) | F(5), 10000, 500, 8500}, {F(3), 1000, 500, 8500}}},
    {11, 1, 1, 0, -1, {{F(2) | F(4) | F(5), 10500, 500, 8500}, {F(3), 2500, 500, 8500}}},
    {18, 0, 1, 0, -1,
     {{F(2) | F(5), 16800, 760, 14900}, {F(3), 470, 760, 14900}, {F(4), 16800, 850, 14900}}},
    {18, 2, 2, 0, 24.1,
     {{F(2) | F(5), 11800, 820, 10900}, {F(3), 3500, 820, 10900}, {F(4), 11800, 430, 10900}}},
    {18, 2, 2, 26.9, 66.1,
     {{F(2) | F(5), 12800, 820, 11800}, {F(3), 2000, 820, 11800}, {F(4), 12800, 430, 11800}}},
    {19, 0, 0, 0, -1,
     {{F(2) | F(5) | F(6), 14000, 600, 12000}, {F(3), 430, 600, 12000}, {F(4), 14000, 560, 12000}}},
    {19, 1, 1, 0, -1,
     {{F(2) | F(5) | F(6), 10000, 600, 9000}, {F(3), 3500, 60, 9000}, {F(4), 10000, 150, 9000}}},
    {19, 2, 2, 0, -1,
     {{F(2) | F(5) | F(6), 10600, 600, 9000}, {F(3), 3000, 600, 9000}, {F(4), 10600, 150, 9000}}},
};

// Particle board: six thickness bands (lower bound excluded), plate and in-plane.
const double SPAN_BAND[7] = {6, 13, 20, 25, 32, 40, 50};
// The layout is [grade][thickness band], used for stress case 4. SPAN_SCHEIBE_E has the same
// layout for case 5.
const double SPAN_PLATTE_E[4][6] = {
    {3200, 2900, 2700, 2400, 2100, 1800},
    {3500, 3300, 3000, 2600, 2400, 2100},
    {4400, 4100, 3500, 3300, 3100, 2800},
    {4600, 4200, 4000, 3900, 3500, 3200},
};
// In plate action, G depends only on the thickness band, not on the grade.
const double SPAN_PLATTE_G[6] = {200, 200, 200, 100, 100, 100};
const double SPAN_SCHEIBE_E[4][6] = {
    {1800, 1700, 1600, 1400, 1200, 1100},
    {2000, 1900, 1800, 1500, 1400, 1300},
    {2500, 2400, 2100, 1900, 1800, 1700},
    {2600, 2500, 2400, 2300, 2100, 2000},
};
const double SPAN_SCHEIBE_G[4][6] = {
    {860, 830, 770, 680, 600, 550},
    {960, 930, 860, 750, 690, 660},
    {1200, 1150, 1050, 950, 900, 880},
    {1250, 1200, 1150, 1100, 1050, 1000},
};

// Returns the number of grades accepted for each panel code. Code -11 counts like 19, and 0
// rejects every grade of an unknown code.
int grade_anzahl_platte(int code)
{
    switch (code) {
    case 4: case 5: case 18: case 19: case -11:
        return 3;
    case 6:
        return 6;
    case 7:
        return 4;
    case 8: case 11:
        return 2;
    case 9:
        return 5;
    case 10:
        return 1;
    default:
        return 0;
    }
}

// Converts N/mm² to kN/m² and skips every null output.
void schreibe(double E, double G, double E05, double *E_mean, double *G_mean, double *E_05)
{
    if (E_mean)
        *E_mean = E * 1000.0;
    if (G_mean)
        *G_mean = G * 1000.0;
    if (E_05)
        *E_05 = E05 * 1000.0;
}

} // namespace

int Give_Holz_ElasticValues(int holztyp, int guete, int lastfall, double t,
                            double *E_mean, double *G_mean, double *E_05, double *G_05)
{
    switch (holztyp) {
    case 0: case 13: case 1: case 2: case 3: case 17: {
        const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
        if (g == NULL)
            return 0;
        // 5 % fractiles as fixed ratios of the mean values per material group.
        const double fE = (holztyp == 0 || holztyp == 13) ? 2.0 / 3.0 : 5.0 / 6.0;
        const double fG = (holztyp == 2 || holztyp == 3) ? 5.0 / 6.0 : 2.0 / 3.0;
        schreibe(g->E0mean, g->Gmean, fE * g->E0mean, E_mean, G_mean, E_05);
        if (G_05)
            *G_05 = fG * g->Gmean * 1000.0;
        return 1;
    }
    default:
        break;
    }

    // A grade outside the range returns 0 with nothing written. A stress case outside 0 .. 10
    // returns 1, likewise with nothing written.
    if (guete < 0 || guete >= grade_anzahl_platte(holztyp))
        return 0;
    if (lastfall < 0 || lastfall > 10)
        return 1;
    // Code -11 reads the rows of code 19.
    const int code = holztyp == -11 ? 19 : holztyp;

    // Particle board handles only case 4 (plate) and case 5 (in-plane), and the lower band bound
    // is excluded. For example, t = 19, grade 1 and case 4 give band 1, E 3300, G 200 and E05
    // 2640, so 3300000, 200000 and 2640000 are written.
    if (code == 7) {
        if (lastfall != 4 && lastfall != 5)
            return 1;
        for (int band = 0; band < 6; band++)
            if (t > SPAN_BAND[band] && t <= SPAN_BAND[band + 1]) {
                const double E = lastfall == 4 ? SPAN_PLATTE_E[guete][band] : SPAN_SCHEIBE_E[guete][band];
                const double G = lastfall == 4 ? SPAN_PLATTE_G[band] : SPAN_SCHEIBE_G[guete][band];
                schreibe(E, G, 0.8 * E, E_mean, G_mean, E_05);
                break;
            }
        return 1;
    }
    // For fibre board, grade 0 has a thin band of 3.5 < t <= 5.5 and grade 1 one of t <= 10. In
    // both, E_05 is 0.8 E.
    if (code == 8) {
        if (lastfall != 4 && lastfall != 5)
            return 1;
        double E, G;
        if (guete == 0) {
            const bool duenn = t > 3.5 && t <= 5.5;
            E = duenn ? 4800 : 4600;
            G = lastfall == 4 ? 200 : (duenn ? 2000 : 1900);
        } else {
            const bool duenn = t <= 10;
            E = duenn ? 3100 : 2900;
            G = lastfall == 4 ? 100 : (duenn ? 1300 : 1200);
        }
        schreibe(E, G, 0.8 * E, E_mean, G_mean, E_05);
        return 1;
    }

    // The loop breaks after the first matching row even when none of its sets holds the stress
    // case. Later rows are therefore never tried.
    for (const ElastZeile &z : PLATTEN) {
        if (z.code != code || guete < z.g_von || guete > z.g_bis)
            continue;
        if (z.t_bis >= 0 && (t < z.t_von || t > z.t_bis))
            continue;
        for (const ElastWert &w : z.w)
            if (w.faelle & F(lastfall)) {
                schreibe(w.E, w.G, w.E05, E_mean, G_mean, E_05);
                break;
            }
        break;
    }
    // G_05 is never written for panels, only for solid timber and glulam.
    return 1;
}

int Give_Holz_ElasticValues90(int holztyp, int guete, double *E90)
{
    switch (holztyp) {
    case 0: case 13: case 1: case 2: case 3: case 17: {
        const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
        if (g == NULL)
            return 0;
        // The value is converted to kN/m² like the other moduli. Panels return 0 and leave *E90
        // unchanged.
        if (E90)
            *E90 = g->E90mean * 1000.0;
        return 1;
    }
    default:
        return 0;
    }
}

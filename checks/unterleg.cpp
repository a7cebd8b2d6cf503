/* Washer diameters by fastener diameter and washer series, and the class
   number of a member material. */
#include "checks/vmhilfen.h"

/* One diameter band of a washer series; a closed end includes its bound. */
namespace {

struct Band {
    double von, bis;
    int von_zu, bis_zu; /* 1: bound included */
    double scheibe;
};

// Each bound is tested on its own, so bands can meet without overlapping: {11, 13, 1, 1} takes d =
// 13 and {13, 15, 0, 1} does not, so d = 13 in series 0 gives 44.
static int im_band(const Band &b, double d)
{
    const int unten = b.von_zu ? d >= b.von : d > b.von;
    const int oben = b.bis_zu ? d <= b.bis : d < b.bis;
    return unten && oben;
}

} // namespace

// The bands of the chosen series are tried in order and the first match wins; an unknown series,
// or a d in a gap between bands (18 in series 0, between 17 and 19), gives -1.
double get_d_unterleg_Tab(double d, int kind)
{
    static const Band REIHE0[] = {{0.1, 4.5, 1, 0, 20}, {5, 7, 1, 0, 22},   {7, 9, 1, 0, 28},
                                  {9, 11, 1, 0, 34},    {11, 13, 1, 1, 44}, {13, 15, 0, 1, 50},
                                  {15, 17, 0, 1, 56},   {19, 21, 1, 0, 72}, {23, 25, 1, 1, 85},
                                  {29, 31, 1, 1, 105}};
    static const Band REIHE1[] = {{5, 7, 1, 0, 22}, {7, 9, 1, 0, 28}, {9, 11, 1, 0, 33}, {11, 13, 1, 1, 42}};
    static const Band REIHE2[] = {{5, 7, 1, 0, 22}, {7, 9, 1, 0, 25}, {9, 11, 1, 0, 30}};
    static const Band REIHE3[] = {{5, 7, 1, 0, 18}, {7, 9, 1, 0, 25}, {9, 11, 1, 0, 32}, {11, 13, 1, 1, 40}};
    const Band *reihe;
    int n;

    // n must equal the length of the array chosen with it.
    switch (kind) {
    case 0: reihe = REIHE0, n = 10; break;
    case 1: reihe = REIHE1, n = 4; break;
    case 2: reihe = REIHE2, n = 3; break;
    case 3: reihe = REIHE3, n = 4; break;
    default: return -1.0;
    }
    for (int i = 0; i < n; ++i)
        if (im_band(reihe[i], d))
            return reihe[i].scheibe;
    return -1.0;
}

// For codes 0 to 3 and 17, and for 4 to 6, the class also turns on x lying strictly inside (-1,
// 1): code 0 with x = 1 gives 7. Unknown codes give -1.
int get_scheibe_alpha(int code, double x)
{
    switch (code) {
    case 0: case 1: case 2: case 3: case 17:
        return (x > -1.0 && x < 1.0) ? 6 : 7;
    case 4: case 5: case 6:
        return (x > -1.0 && x < 1.0) ? 2 : 3;
    case -11: case 7: case 8: case 9: case 10: case 11: case 18: case 19:
        return 5;
    default:
        return -1;
    }
}

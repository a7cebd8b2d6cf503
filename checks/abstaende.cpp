/* Minimum spacings and edge distances of nails, staples, screws, dowels, bolts
   and connectors after EN 1995-1-1 Tables 8.2 to 8.7 and 10.1 or DIN 1052
   Tables 10 to 13, the Kerto rules of their approvals and the approval rules of
   SPAX and ASSY screws. */
#include "checks/abstaende.h"

#include <math.h>

#include "annex/nad_pointer.h"

// Used both ways: winkel turns the radian force angle into degrees with it, and regel_klammer
// turns the staple angle theta from degrees into radians.
static const double PI = 3.14159265359;

namespace {

// The six minimum distances in d's units: a1 spacing along the grain, a2 across it, a3t/a3c to the
// loaded/unloaded end, a4t/a4c to the loaded/unloaded edge.
struct Abstand {
    double a1, a2, a3t, a3c, a4t, a4c;
};

/* The force/grain angle in its forms: |cos|, |sin|, signed sin and degrees. */
struct Winkel {
    double c, s, sin_a, W;
};

// alpha comes in radians; c and s are absolute values so that spacings come out alike on both
// sides of the grain, while sin_a keeps its sign for the edge and end formulas that tell the sides
// apart. W is not wrapped, so alpha = -pi/2 gives W = -90.
static Winkel winkel(double alpha)
{
    Winkel w;
    w.c = fabs(cos(alpha));
    w.s = fabs(sin(alpha));
    w.sin_a = sin(alpha);
    /* The tables change at whole degrees (90, 150, 210 ...). An angle that
       reaches us in radians through a pi other than ours (M_PI / 2 for 90
       degrees) comes back a hair off the whole degree and would fall into
       the neighbouring band; a millionth of a degree is no angle a
       connection is drawn with. */
    w.W = round(alpha * 180.0 / PI * 1.0e6) / 1.0e6;
    return w;
}

} // namespace

// Each output pointer may be null; that distance is then not written.
static void schreibe(const Abstand &a, double *a1, double *a2, double *a3t, double *a3c, double *a4t,
                     double *a4c)
{
    if (a1)
        *a1 = a.a1;
    if (a2)
        *a2 = a.a2;
    if (a3t)
        *a3t = a.a3t;
    if (a3c)
        *a3c = a.a3c;
    if (a4t)
        *a4t = a.a4t;
    if (a4c)
        *a4c = a.a4c;
}

// The typ codes that the rules treat as nails; 46 is also the one whose diameter nagel_d rounds.
static int ist_nagel(int typ)
{
    return typ == 0 || (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 || typ == 46;
}

// Wood screws; cal_min_a places those with d above 6.01 as bolts before any nail rule is reached.
static int ist_holzschraube(int typ)
{
    return typ >= 2 && typ <= 10;
}

static int ist_spax(int typ)
{
    return (typ >= 11 && typ <= 13) || typ == 44;
}

static int ist_assy(int typ)
{
    return typ == 14 || typ == 15 || typ == 43;
}

// 29 and 30, which lie between these ranges, are not connectors; cal_min_a takes them as dowels
// and bolts.
static int ist_duebel(int typ)
{
    return (typ >= 25 && typ <= 28) || (typ >= 31 && typ <= 33);
}

/* Boards whose spacings EN 1995-1-1 8.3.1.3 lets shrink to 85 %. */
static int ist_plattenwerkstoff(int mat)
{
    // 10 and 11 are also the Kerto codes, and cal_min_a sends Kerto nails and screws to
    // kerto_nagel, so for these two the 85 % is reached only through regel_klammer.
    return (mat >= -13 && mat <= -10) || (mat >= 4 && mat <= 11) || mat == 18 || mat == 19;
}

/* Simpson CSA nails between 4.1 and 5.1 mm are placed as 4 mm nails. */
static double nagel_d(int typ, double d)
{
    // The bounds are strict: d = 4.6 gives 4.0, while d = 4.1 or 5.1 stays as it is.
    return (typ == 46 && d > 4.1 && d < 5.1) ? 4.0 : d;
}

/* Nails and screws. */
static Abstand regel_nagel(int typ, int vorgebohrt, int t_nach_818, int mat, double rho_k, double d,
                           const Winkel &w, int ec)
{
    // Every screw takes the predrilled column whatever vorgebohrt says; only nails follow the
    // flag.
    const int vorgebohrte_spalte = ist_holzschraube(typ) || ist_spax(typ) || ist_assy(typ) ||
                                   (ist_nagel(typ) && vorgebohrt);
    const int nagel_ohne_vorbohren = ist_nagel(typ) && !vorgebohrt;
    const double c = w.c, s = w.s;
    Abstand a;

    // The rounding comes before every d < 5 test, so a 4.6 mm nail of typ 46 is placed by the
    // small-diameter formulas.
    d = nagel_d(typ, d);
    if (vorgebohrte_spalte) {
        // EC and DIN meet along the grain but part across it: d = 4, c = 0 gives EC a1 = 16 and
        // DIN a1 = 12.
        a.a1 = ec ? (4.0 + c) * d : (3.0 + 2.0 * c) * d;
        a.a2 = ec ? (3.0 + s) * d : 3.0 * d;
        a.a3t = (7.0 + 5.0 * c) * d;
        a.a3c = 7.0 * d;
        a.a4t = d < 5.0 ? (3.0 + 2.0 * s) * d : (3.0 + 4.0 * s) * d;
        a.a4c = 3.0 * d;
    } else if (rho_k <= 420.0) {
        if (d < 5.0) {
            a.a1 = (5.0 + 5.0 * c) * d;
            a.a3t = ec ? (10.0 + 5.0 * c) * d : (7.0 + 5.0 * c) * d;
            a.a3c = ec ? 10.0 * d : 7.0 * d;
            a.a4t = (5.0 + 2.0 * s) * d;
        } else {
            a.a1 = (5.0 + 7.0 * c) * d;
            a.a3t = (10.0 + 5.0 * c) * d;
            a.a3c = 10.0 * d;
            a.a4t = (5.0 + 5.0 * s) * d;
        }
        a.a2 = 5.0 * d;
        a.a4c = 5.0 * d;
    } else {
        // mat 5 takes a flat 10 d instead of the angle formula.
        a.a1 = mat == 5 ? 10.0 * d : (7.0 + 8.0 * c) * d;
        a.a2 = 7.0 * d;
        a.a3t = (15.0 + 5.0 * c) * d;
        a.a3c = 15.0 * d;
        a.a4t = d < 5.0 ? (7.0 + 2.0 * s) * d : (7.0 + 5.0 * s) * d;
        // NAD_EC5_PARAMS is only dereferenced after ec is tested, so a DIN run never touches it.
        a.a4c = ((mat == 4 || mat == 7) && ec && NAD_EC5_PARAMS->nation_flag) ? 3.0 * d : 7.0 * d;
    }
    // Overrides both edge distances after the column was chosen: d = 3, rho_k = 350 gives a4t =
    // a4c = 30.
    if (nagel_ohne_vorbohren && t_nach_818)
        a.a4t = a.a4c = (rho_k <= 420.0 ? 10.0 : 14.0) * d;

    // DIN returns here, so the EC reductions below never apply to it.
    if (!ec) {
        // Halving never goes below 5 d: d = 3, c = 0 gives a1 = 15, half 7.5, so 15 stays.
        if (nagel_ohne_vorbohren && (mat == 12 || mat == 16))
            a.a1 = fmax(5.0 * d, a.a1 / 2.0);
        return a;
    }
    // Under EC mat 12 and 16 take 70 % of a1 and a2 for every type except wood screws with d above
    // 6.
    if (mat == 12 || mat == 16) {
        if (!(ist_holzschraube(typ) && d > 6.0)) {
            a.a1 *= 0.7;
            a.a2 *= 0.7;
        }
    } else if (ist_plattenwerkstoff(mat)) {
        a.a1 *= 0.85;
        a.a2 *= 0.85;
    }
    return a;
}

/* Staples (d the leg diameter); theta in degrees. */
static Abstand regel_klammer(int mat, double d, double theta, const Winkel &w, int ec)
{
    const double sin_t = sin(theta * PI / 180.0);
    Abstand a;

    // The staple angle theta splits at 30 degrees inclusive; theta = 45, alpha = 0 gives a1 = 15
    // d.
    a.a1 = theta >= 30.0 ? (10.0 + 5.0 * w.c) * d : (15.0 + 5.0 * w.c) * d;
    // Under EC a2 is 15 d whatever theta is; only DIN follows theta.
    a.a2 = ec ? 15.0 * d : (theta >= 30.0 ? (5.0 + 10.0 * sin_t) * d : 10.0 * d);
    a.a3t = (15.0 + 5.0 * w.c) * d;
    a.a3c = 15.0 * d;
    a.a4t = ec ? (15.0 + 5.0 * w.s) * d : (10.0 + 5.0 * w.s) * d;
    a.a4c = ec ? 10.0 * d : (5.0 + 5.0 * sin_t) * d;
    if (ec && ist_plattenwerkstoff(mat)) {
        a.a1 *= 0.85;
        a.a2 *= 0.85;
    }
    return a;
}

/* EN 1995-1-1 Table 8.4: distance of a bolt to the unloaded end. */
static double bolzen_a3c_ec(double d, const Winkel &w)
{
    // Uses the signed sine: W = 120, d = 12 gives (1 + 6 * 0.866) * 12 = 74.35; W up to 30, 60 to
    // 90 and from 270 fall back to 4 d.
    if ((w.W >= 90.0 && w.W < 150.0) || (w.W > 30.0 && w.W < 60.0))
        return (1.0 + 6.0 * w.sin_a) * d;
    if (w.W >= 150.0 && w.W < 210.0)
        return 4.0 * d;
    if (w.W >= 210.0 && w.W < 270.0)
        return (1.0 + 6.0 * w.s) * d;
    return 4.0 * d;
}

static double a4t_ec(double d, const Winkel &w)
{
    // With the signed sine the 3 d floor wins from 180 to 360 degrees: W = 270 gives 0 against 3
    // d, W = 90 gives 4 d.
    return fmax((2.0 + 2.0 * w.sin_a) * d, 3.0 * d);
}

static Abstand regel_bolzen(double d, const Winkel &w, int ec)
{
    Abstand a;

    // The DIN floor of 4 d rules across the grain: c = 0 gives max(3 d, 4 d) = 4 d, c = 1 gives 5
    // d under both codes.
    a.a1 = ec ? (4.0 + w.c) * d : fmax((3.0 + 2.0 * w.c) * d, 4.0 * d);
    a.a2 = 4.0 * d;
    // Never below 80 whatever d is: d = 10 gives 80, d = 12 gives 84.
    a.a3t = fmax(7.0 * d, 80.0);
    a.a4c = 3.0 * d;
    if (ec) {
        a.a3c = bolzen_a3c_ec(d, w);
        a.a4t = a4t_ec(d, w);
    } else {
        // d = 12, W = 20 gives x = 28.7, not above 36, so a3c = 48; W = 90 gives 84.
        const double x = 7.0 * d * w.s;
        a.a3c = x > 3.0 * d ? x : 4.0 * d;
        a.a4t = 3.0 * d;
    }
    return a;
}

static Abstand regel_stabduebel(double d, const Winkel &w, int ec)
{
    Abstand a;

    a.a1 = (3.0 + 2.0 * w.c) * d;
    a.a2 = 3.0 * d;
    a.a3t = fmax(7.0 * d, 80.0);
    a.a4c = 3.0 * d;
    if (ec) {
        /* EN 1995-1-1 Table 8.5: max(a3,t |sin a|, 3 d) towards the unloaded end */
        const double W = w.W < 90.0 ? w.W + 180.0 : w.W;
        if ((W >= 90.0 && W < 150.0) || (W >= 210.0 && W < 270.0))
            a.a3c = fmax(a.a3t * w.s, 3.0 * d);
        else
            a.a3c = 3.0 * d;
        a.a4t = a4t_ec(d, w);
    } else {
        a.a3c = fmax(7.0 * d * w.s, 3.0 * d);
        a.a4t = 3.0 * d;
    }
    return a;
}

/* Connectors: their own distances, never below those of their bolt. */
static Abstand regel_duebel(int typ, double d, double d_b, const Winkel &w, int ec)
{
    // The bolt's distances use its own diameter d_b, the connector's use d; each result below
    // takes the larger.
    const Abstand b = regel_bolzen(d_b, w, ec);
    // Types 25, 28, 31 and 33 take the ring formulas, 26, 27 and 32 the other set.
    const int ring = typ == 25 || typ == 31 || typ == 28 || typ == 33;
    /* A force pointing at the unloaded end (150 to 210 degrees) keeps the
       connector 1.2 d from it: the sine formulas would fall to 0.4 d or
       0.9 d there, less than the connector's own radius and the wood in
       front of it (EN 1995-1-1 Tables 8.7 and 8.8). */
    const int zum_ende = w.W <= 30.0 || (w.W >= 150.0 && w.W < 210.0);
    Abstand a;

    // zum_ende also holds for every W up to 30, so the 1.2 d is taken there as well.
    if (ring) {
        a.a1 = fmax((1.2 + 0.8 * w.c) * d, b.a1);
        a.a3t = fmax(2.0 * d, b.a3t);
        a.a3c = fmax(zum_ende ? 1.2 * d : (0.4 + 1.6 * w.s) * d, b.a3c);
    } else {
        a.a1 = fmax((1.2 + 0.3 * w.c) * d, b.a1);
        // typ 27 needs 2 d to the loaded end under EC, the other types 1.5 d.
        a.a3t = fmax((typ == 27 && ec ? 2.0 : 1.5) * d, b.a3t);
        a.a3c = fmax(zum_ende ? 1.2 * d : (0.9 + 0.6 * w.s) * d, b.a3c);
    }
    a.a2 = fmax(1.2 * d, b.a2);
    a.a4t = fmax((0.6 + 0.2 * w.s) * d, b.a4t);
    a.a4c = fmax(0.6 * d, b.a4c);
    return a;
}

// 25/31 and 28/33 have their own codes; every other connector type reports the C1C2C5 code.
static int duebel_code(int typ, int ec)
{
    if (typ == 25 || typ == 31)
        return ec ? MIN_A_A1B1_EC : MIN_A_A1B1_DIN;
    if (typ == 28 || typ == 33)
        return ec ? MIN_A_C10C11_EC : MIN_A_C10C11_DIN;
    return ec ? MIN_A_C1C2C5_EC : MIN_A_C1C2C5_DIN;
}

/* Kerto: nails and small screws (K-N). */
static Abstand kerto_nagel(int typ, int mat, double d, const Winkel &w)
{
    // cal_min_a calls this only with mat 10 or 11, so the second branch is mat 11.
    const double c = w.c, s = w.s;
    Abstand a;

    d = nagel_d(typ, d);
    if (mat == 10) {
        a.a1 = d < 5.0 ? (5.0 + 5.0 * c) * d : (5.0 + 7.0 * c) * d;
        a.a2 = 5.0 * d;
        a.a3t = (10.0 + 5.0 * c) * d;
        a.a3c = 10.0 * d;
        a.a4t = d < 5.0 ? (5.0 + 2.0 * s) * d : (5.0 + 5.0 * s) * d;
        a.a4c = 5.0 * d;
    } else {
        a.a1 = (5.0 + 2.0 * c) * d;
        a.a2 = 5.0 * d;
        a.a3t = (4.0 + 3.0 * c) * d;
        a.a3c = 5.0 * d;
        a.a4t = (3.0 + 4.0 * s) * d;
        a.a4c = 3.0 * d;
    }
    return a;
}

/* Kerto: bolts (K-B) and dowels (K-D). */
static Abstand kerto_stift(int dowel, int mat, double d, const Winkel &w)
{
    Abstand a;

    // The edge distances are the same for both Kerto materials.
    a.a4t = a4t_ec(d, w);
    a.a4c = 3.0 * d;
    if (mat == 10) {
        a.a1 = (4.0 + 3.0 * w.c) * d;
        a.a2 = 4.0 * d;
        // Never below 105 in mat 10; the mat 11 branch floors at 60.
        a.a3t = fmax(7.0 * d, 105.0);
        // Bolts take the Table 8.4 bands; dowels take the sine formula in three bands and 3 d
        // elsewhere.
        if (!dowel)
            a.a3c = bolzen_a3c_ec(d, w);
        else if ((w.W >= 90.0 && w.W < 150.0) || (w.W > 30.0 && w.W < 60.0) || (w.W >= 210.0 && w.W < 270.0))
            a.a3c = fmax(a.a3t * w.s, 3.0 * d);
        else
            a.a3c = 3.0 * d;
    } else {
        a.a1 = dowel ? (3.0 + w.c) * d : 4.0 * d;
        a.a2 = dowel ? 3.0 * d : 4.0 * d;
        a.a3t = fmax(4.0 * d, 60.0);
        a.a3c = dowel ? (3.0 + w.s) * d : 4.0 * d;
    }
    return a;
}

// Chooses one rule set from typ, material and code, writes the distances through schreibe and
// returns a MIN_A_ code naming that set; MIN_A_KEINE leaves every output untouched.
int cal_min_a(int typ, int vorgebohrt, int passbolzen, int douglasie, int t_nach_818, int mat, double rho_k,
              double d, double d_b, double alpha, double theta, double t1, double t2, double *a1, double *a2,
              double *a3t, double *a3c, double *a4t, double *a4c)
{
    // The national-annex parameters select the code: a null pointer means DIN 1052, any other EN
    // 1995-1-1.
    const int ec = NAD_EC5_PARAMS != 0;
    const int kerto = mat == 10 || mat == 11;
    const Winkel w = winkel(alpha);
    Abstand a;
    int code;

    (void)douglasie;
    (void)t1;
    (void)t2;
    // Tested first, so a large wood screw in Kerto takes kerto_stift and never the nail rules.
    if (ist_holzschraube(typ) && d > 6.01) {
        /* wood screws above 6 mm are placed as bolts */
        if (kerto) {
            a = kerto_stift(0, mat, d, w);
            code = ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN;
        } else if (passbolzen) {
            a = regel_stabduebel(d, w, ec);
            code = ec ? MIN_A_STABDUEBEL_EC : MIN_A_STABDUEBEL_DIN;
        } else {
            a = regel_bolzen(d, w, ec);
            code = ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN;
        }
    } else if (kerto && !ist_duebel(typ)) {
        if (typ == 1) {
            a = regel_klammer(mat, d, theta, w, ec);
            code = ec ? MIN_A_KLAMMER_EC : MIN_A_KLAMMER_DIN;
        } else if (typ == 29 || typ == 30 || ((ist_spax(typ) || ist_assy(typ)) && d > 6.1)) {
            // Only typ 29 is a dowel here; typ 30 and SPAX or ASSY screws above 6.1 mm are placed
            // as bolts.
            a = kerto_stift(typ == 29, mat, d, w);
            code = ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN;
        } else if (typ == 43 || typ == 44) {
            // 43 and 44 with d up to 6.1 have no Kerto distances.
            return MIN_A_KEINE;
        } else if (ist_nagel(typ) || ist_holzschraube(typ) || ist_spax(typ) || ist_assy(typ)) {
            a = kerto_nagel(typ, mat, d, w);
            code = ec ? MIN_A_NAGEL_EC : MIN_A_NAGEL_DIN;
        } else {
            return MIN_A_KEINE;
        }
    } else if (ist_duebel(typ)) {
        a = regel_duebel(typ, d, d_b, w, ec);
        code = duebel_code(typ, ec);
    } else if (typ == 1) {
        a = regel_klammer(mat, d, theta, w, ec);
        code = ec ? MIN_A_KLAMMER_EC : MIN_A_KLAMMER_DIN;
    } else if (typ == 29 || (typ == 30 && passbolzen)) {
        // typ 29 is always a dowel; typ 30 counts as one only as a fitted bolt.
        a = regel_stabduebel(d, w, ec);
        code = ec ? MIN_A_STABDUEBEL_EC : MIN_A_STABDUEBEL_DIN;
    } else if (typ == 30) {
        a = regel_bolzen(d, w, ec);
        code = ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN;
    } else if (ist_nagel(typ) || ist_holzschraube(typ) || ist_spax(typ) || ist_assy(typ)) {
        a = regel_nagel(typ, vorgebohrt, t_nach_818, mat, rho_k, d, w, ec);
        code = ec ? MIN_A_NAGEL_EC : MIN_A_NAGEL_DIN;
    } else {
        return MIN_A_KEINE;
    }
    schreibe(a, a1, a2, a3t, a3c, a4t, a4c);
    return code;
}

/* Members in which the screw approvals give their own distances: solid timber,
   glulam and beech glulam. */
static int eta_holz(int mat)
{
    // The mat codes -10, 0 to 3 and 17.
    return mat == -10 || (mat >= 0 && mat <= 3) || mat == 17;
}

static double eta_a4t(double d, double alpha)
{
    // Uses the signed sine and splits at 4.01: d = 8, alpha = pi/2 gives (3 + 4) * 8 = 56.
    return d < 4.01 ? (3.0 + 2.0 * sin(alpha)) * d : (3.0 + 4.0 * sin(alpha)) * d;
}

int cal_min_a_SPAX_ETA_120114_cut(ETA_SCHRAUBE eta, int vorgebohrt, int mat, double alpha, double *a1,
                                  double *a2, double *a3t, double *a3c, double *a4t, double *a4c)
{
    const double d = eta.d;
    Abstand a;

    // Returns 0 with nothing written for predrilled holes, other materials or a tip type other
    // than 1 or 2.
    if (vorgebohrt || !eta_holz(mat) || (eta.spitze != 1 && eta.spitze != 2))
        return 0;
    a.a1 = 5.0 * d;
    // a2 takes the absolute sine, while a4t through eta_a4t takes the signed one.
    a.a2 = (3.0 + fabs(sin(alpha))) * d;
    a.a3t = a.a3c = 12.0 * d;
    a.a4t = eta_a4t(d, alpha);
    a.a4c = 3.0 * d;
    schreibe(a, a1, a2, a3t, a3c, a4t, a4c);
    return 1;
}

int cal_min_a_ASSY_ETA_110190_plus(ETA_SCHRAUBE eta, int vorgebohrt, int mat, double alpha, double *a1,
                                   double *a2, double *a3t, double *a3c, double *a4t, double *a4c)
{
    const double d = eta.d;
    Abstand a;

    // This approval accepts tip types 2 and 3.
    if (vorgebohrt || !eta_holz(mat) || (eta.spitze != 2 && eta.spitze != 3))
        return 0;
    a.a1 = 5.0 * d;
    a.a2 = 2.5 * d;
    a.a3t = 12.0 * d;
    a.a3c = 5.0 * d;
    a.a4t = eta_a4t(d, alpha);
    a.a4c = 3.0 * d;
    schreibe(a, a1, a2, a3t, a3c, a4t, a4c);
    return 1;
}

void cal_min_a_Blech(double d, int fitted, double *p1, double *e1, double *e2, double *p2)
{
    // An unfitted bolt counts its hole 1 larger: d = 12 gives d0 = 13, so p1 = 28.6, e1 = e2 =
    // 15.6 and p2 = 31.2; null pointers are skipped.
    const double d0 = fitted ? d : d + 1.0;

    if (p1)
        *p1 = 2.2 * d0;
    if (e1)
        *e1 = 1.2 * d0;
    if (e2)
        *e2 = 1.2 * d0;
    if (p2)
        *p2 = 2.4 * d0;
}

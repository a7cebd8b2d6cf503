/* The Johansen modes of fasteners through steel and aluminium plates: outer
   plates in single and double shear, classified thin, thick or in between,
   and a plate slotted into the timber. */
#include "checks/johansenblech.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/fliessmoment.h"
#include "checks/johansen.h"
#include "checks/lochleibung.h"
#include "checks/stahlblech.h"
#include "materials/stguete.h"

static const double PI = 3.14159265359;
static const double WURZEL2 = 1.4142135623730951;
/* Thin plate, single shear: (sqrt 2 - 1) f_h t d under DIN 1052, 0.4 f_h t d
   as EN 1995-1-1 (8.9 a) gives it. */
static const double DUENN_DIN = 0.41421356237309515;
static const double DUENN_EC5 = 0.4;
/* Code of a capacity that could not be determined. */
static const int NICHT_ERMITTELBAR = 157;

/* How the values of one evaluation are judged. */
typedef struct Bewertung {
    int verfahren;
    int teilen;       /* characteristic values divided by their factors */
    int undefiniert;  /* a mode could not be evaluated */
} Bewertung;

/* One chosen mode: its equation and its (divided) value. */
typedef struct Modus {
    int gl;
    double wert;
} Modus;

/* The value of equation gl as the choice compares it: divided by its factor
   and, for the modes with plastic hinges (gelenk), raised by 1.15 under
   EN 1995-1-1; a value that cannot be evaluated counts as 0. */
static Modus modus(Bewertung *b, int gl, double roh, int gelenk)
{
    Modus m;
    if (!isfinite(roh)) {
        roh = 0.0;
        b->undefiniert = 1;
    }
    if (b->teilen) {
        roh /= cal_gamma_G2(gl, b->verfahren);
        if (gelenk && NAD_EC5_PARAMS)
            roh *= 1.15;
    }
    m.gl = gl;
    m.wert = roh;
    return m;
}

/* The characteristic value of a chosen mode: multiplied back by its factor. */
static double zurueck(const Bewertung *b, Modus m)
{
    return b->teilen ? m.wert * cal_gamma_G2(m.gl, b->verfahren) : m.wert;
}

/* a wins over b when a <= b (ties go to a). */
static Modus kleiner_gleich(Modus a, Modus b)
{
    return a.wert <= b.wert ? a : b;
}

static int ist_holzschraube(int typ)
{
    return typ >= 2 && typ <= 10;
}

static double teile(double a, double g)
{
    return g > 0.0 ? a / g : 0.0;
}

/* Plate, fastener and timber of an outer-plate joint. */
typedef struct Aussen {
    int typ;
    double d;
    double f_u;
    int fall;         /* plate class */
    double k;         /* share of the thick plate */
    double fh;        /* embedment strength of the timber */
    double my;        /* yield moment (of the thread for wood screws) */
    double my_s;      /* wood screws: yield moment of the shank */
    int code;
} Aussen;

static void aussen_vorbereiten(const Parameter_Verbindungsmittel *p, const Erg_Verbindungsmittel *erg,
                               int bemessung, Aussen *a)
{
    double d_e, fh1 = 0.0;

    a->typ = p->typ;
    a->d = p->d;
    /* a toothed-plate connector: its bolt is designed */
    if (a->typ == 26 || a->typ == 27 || a->typ == 28 || a->typ == 32 || a->typ == 33) {
        a->d = p->d_bolzen;
        a->typ = 30;
    }
    /* a diameter that was never set cannot classify the plate (every plate
       would count as thick); the fastener's own one does */
    a->fall = check_Blechdicke(a->typ, p->mat1, p->d_ax > 0.0 ? p->d_ax : a->d, p->t1, &a->k);
    if (a->typ == 29)
        a->f_u = Get_StGuete_Werte(p->stahlguete)->fuk;
    else if ((a->typ == 30 || a->typ == 25 || a->typ == 31) && p->stahlguete >= 0)
        a->f_u = Get_StGuete_Werte(p->stahlguete)->fuk;
    else
        a->f_u = p->f_u;
    d_e = (a->typ == 30 && !p->passbolzen) ? a->d + 1.0 : a->d;
    a->fh = 0.0;
    a->code = cal_fhak_vm(&fh1, &a->fh, a->typ, d_e, p->vorgebohrt, 0.0, p->alpha2 * PI / 180.0, p->t1, p->t2,
                          0.0, erg ? erg->rho_k2 : 0.0, bemessung ? -1 : 12, p->mat2, p->guete1, p->guete2, 0, 0);
    a->my = cal_Myk_G2(a->typ, a->d, a->f_u, p->stahlart, p->passbolzen_fh, bemessung);
    a->my_s = bemessung ? 120.0 * pow(a->d, 2.6) : cal_Myk_208(a->d, a->f_u);
    if (bemessung) {
        a->fh = teile((erg ? erg->kmod2 : 0.0) * a->fh, p->gamma_M2);
        a->my = teile(a->my, p->gamma_M_stahl);
        a->my_s = teile(a->my_s, p->gamma_M_stahl);
    }
}

/* Outer plates in double shear: embedment of the timber (19, 21, 23) or one
   hinge at a thin plate (20), two at a thick one (22, 24). */
static void aussen_zweischnittig(Bewertung *b, const Parameter_Verbindungsmittel *p, const Aussen *a,
                                 double abzug, Modus *duenn, Modus *dick)
{
    const double E = 0.5 * a->fh * p->t2 * a->d - abzug;
    const double Y1 = sqrt(2.0 * a->my * a->fh * a->d);
    const double Y2 = WURZEL2 * Y1;
    const int zwischen = a->fall == BLECH_ZWISCHEN;

    *duenn = kleiner_gleich(modus(b, 20, Y1, 1), modus(b, 19, E, 0));
    *dick = kleiner_gleich(modus(b, zwischen ? 24 : 22, Y2, 1), modus(b, zwischen ? 23 : 21, E, 0));
}

/* Outer plate in single shear: embedment (11 thin, 13 thick), one hinge at a
   thin plate (12), the thick-plate modes with one (14) or two hinges (15);
   27 .. 29 stand for 13 .. 15 in the interpolated case. */
static void aussen_einschnittig(Bewertung *b, const Parameter_Verbindungsmittel *p, const Aussen *a,
                                double t_p, double abzug, Modus *duenn, Modus *dick)
{
    const int stift = (a->typ >= 0 && a->typ <= 24) || (a->typ >= 34 && a->typ <= 46);
    const double t = (stift && p->t2 > t_p) ? t_p : p->t2;
    const double fh = a->fh, d = a->d;
    const double Y = sqrt(2.0 * a->my * fh * d);
    const int zwischen = a->fall == BLECH_ZWISCHEN;
    double g11, g14, g15;
    Modus m;

    g11 = (NAD_EC5_PARAMS ? DUENN_EC5 : DUENN_DIN) * fh * t * d - abzug;
    if (ist_holzschraube(a->typ) && !NAD_EC5_PARAMS) {
        /* the hinge at the plate sits in the shank, the one in the timber in
           the thread where the unthreaded length s ends (DIN 1052; EN
           1995-1-1 takes the thread into the effective diameter instead) */
        const double s = p->l - p->t1 - p->l_ef;
        const double A = WURZEL2 * sqrt(2.0 * a->my_s * fh * d);
        const double B = WURZEL2 * sqrt((a->my_s + a->my) * fh * d);
        const double C = fh * d * s + WURZEL2 * sqrt(2.0 * a->my * fh * d);
        g14 = fh * t * d * (sqrt(2.0 + 4.0 * a->my_s / (fh * d * t * t)) - 1.0);
        g15 = (d * fh > 0.0 && B / (d * fh) < s) ? fmin(A, C) : fmin(fmin(A, B), C);
    } else {
        g14 = fh * t * d * (sqrt(2.0 + 4.0 * a->my / (fh * d * t * t)) - 1.0);
        g15 = WURZEL2 * Y;
    }
    *duenn = kleiner_gleich(modus(b, 12, Y, 1), modus(b, 11, g11, 0));
    m = kleiner_gleich(modus(b, zwischen ? 28 : 14, g14, 0), modus(b, zwischen ? 27 : 13, fh * t * d - abzug, 0));
    /* two hinges only when strictly smaller */
    {
        const Modus m15 = modus(b, zwischen ? 29 : 15, g15, 1);
        *dick = m15.wert < m.wert ? m15 : m;
    }
}

/* The mode and value of the plate class; the interpolated class mixes the
   thin and the thick value linearly in the share k. */
static void aussen_ergebnis(const Bewertung *b, const Aussen *a, Modus duenn, Modus dick, int *gl, double *wert,
                            double *rk)
{
    if (a->fall == BLECH_DUENN) {
        *gl = duenn.gl;
        *wert = duenn.wert;
        *rk = zurueck(b, duenn);
    } else if (a->fall == BLECH_DICK) {
        *gl = dick.gl;
        *wert = dick.wert;
        *rk = zurueck(b, dick);
    } else {
        *gl = dick.gl;
        *wert = (1.0 - a->k) * duenn.wert + a->k * dick.wert;
        *rk = (1.0 - a->k) * zurueck(b, duenn) + a->k * zurueck(b, dick);
    }
}

/* Both outer-plate functions: the chosen equation, the compared value and
   the characteristic value. */
static void aussen(Bewertung *b, const Parameter_Verbindungsmittel *p, const Erg_Verbindungsmittel *erg,
                   const Aussen *a, double abzug, int *gl, double *wert, double *rk)
{
    Modus duenn, dick;

    if (p->n_scherfugen == 2) {
        aussen_zweischnittig(b, p, a, abzug, &duenn, &dick);
    } else if (p->n_scherfugen == 1) {
        aussen_einschnittig(b, p, a, erg ? erg->t_einschlag : 0.0, abzug, &duenn, &dick);
    } else {
        *gl = 19;
        *wert = *rk = 0.0;
        return;
    }
    aussen_ergebnis(b, a, duenn, dick, gl, wert, rk);
}

int cal_Rk_Stabduebel_G2_BL_aussen(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg)
{
    Bewertung b = {p.verfahren, p.verfahren != VM_VERFAHREN_BEMESSUNG, 0};
    Aussen a;
    double wert, rk;
    int gl;

    aussen_vorbereiten(&p, erg, 0, &a);
    aussen(&b, &p, erg, &a, erg ? erg->dRk : 0.0, &gl, &wert, &rk);
    if (erg) {
        erg->Rk = rk;
        erg->Rd = wert;
        /* Between thin and thick each share keeps its own factor: the factor
           of the mix is the one that takes its characteristic value to its
           design-level value, so that the design value interpolates the
           design values rather than applying the thick mode's factor to
           the thin share too. */
        erg->gamma_vm = (a.fall == BLECH_ZWISCHEN && b.teilen && wert > 0.0) ? rk / wert
                                                                              : cal_gamma_G2(gl, p.verfahren);
        erg->fall_k = gl;
        erg->blech_fall = a.fall;
        erg->Myk = a.my;
        erg->f_uk = a.f_u;
        erg->fh2k = a.fh;
        erg->meldung = (b.undefiniert && a.code != FHAK_SEITENHOLZ_FEHLT && a.code != FHAK_MITTENHOLZ_FEHLT)
                           ? NICHT_ERMITTELBAR
                           : a.code;
    }
    return 0;
}

int cal_Rd_Stabduebel_G2_BL_aussen(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg)
{
    Bewertung b = {VM_VERFAHREN_BEMESSUNG, 0, 0};
    Aussen a;
    double wert, rd;
    int gl;

    aussen_vorbereiten(&p, erg, 1, &a);
    aussen(&b, &p, erg, &a, 0.0, &gl, &wert, &rd);
    if (erg) {
        erg->Rd = rd;
        erg->fall_d = gl;
        erg->blech_fall = a.fall;
        erg->Myd = a.my;
        erg->f_uk = a.f_u;
        erg->fh2d = a.fh;
    }
    return 0;
}

/* Timber of an inner-plate joint: embedment strength of member 1 beside the
   plate (plate code 12 for the characteristic, -1 for the design value). */
static double innen_fh(double d, int typ, int vorgebohrt, int passbolzen, double alpha1, double t1,
                       double rho_k1, int mat1, int guete1, int code_blech, int *code)
{
    const double d_e = (typ == 30 && !passbolzen) ? d + 1.0 : d;
    double fh = 0.0;
    *code = cal_fhak_vm(&fh, 0, typ, d_e, vorgebohrt, alpha1, 0.0, t1, 0.0, rho_k1, 0.0, mat1, code_blech, guete1,
                        0, 0, 0);
    return fh;
}

/* Embedment of the timber (16), one hinge in it (17), two hinges (18). */
static Modus innen(Bewertung *b, double fh, double my, double t1, double d, double abzug)
{
    const Modus m16 = modus(b, 16, fh * t1 * d - abzug, 0);
    const Modus m17 = modus(b, 17, fh * t1 * d * (sqrt(2.0 + 4.0 * my / (fh * d * t1 * t1)) - 1.0), 0);
    const Modus m18 = modus(b, 18, WURZEL2 * sqrt(2.0 * my * fh * d), 1);
    const Modus m = kleiner_gleich(m16, m17);
    return m18.wert < m.wert ? m18 : m;
}

int cal_Rk_Stabduebel_G2_BL_innen(int verfahren, double d, int typ, int vorgebohrt, int stahlart,
                                  int passbolzen_fh, int passbolzen, double alpha1, double t1, double rho_k1,
                                  int mat1, int guete1, double f_u, Erg_Verbindungsmittel *erg)
{
    Bewertung b = {verfahren, verfahren != VM_VERFAHREN_BEMESSUNG, 0};
    int code;
    const double fh = innen_fh(d, typ, vorgebohrt, passbolzen, alpha1, t1, rho_k1, mat1, guete1, 12, &code);
    const double my = cal_Myk_G2(typ, d, f_u, stahlart, passbolzen_fh, 0);
    const Modus m = innen(&b, fh, my, t1, d, erg ? erg->dRk : 0.0);

    if (erg) {
        erg->Rk = zurueck(&b, m);
        erg->Rd = m.wert;
        erg->gamma_vm = cal_gamma_G2(m.gl, verfahren);
        erg->fall_k = m.gl;
        erg->Myk = my;
        erg->f_uk = f_u;
        erg->fh1k = fh;
        erg->meldung = (b.undefiniert && code != FHAK_SEITENHOLZ_FEHLT && code != FHAK_MITTENHOLZ_FEHLT)
                           ? NICHT_ERMITTELBAR
                           : code;
    }
    return m.gl;
}

int cal_Rd_Stabduebel_G2_BL_innen(double gamma_M1, double gamma_M2, double gamma_M_stahl, double kmod1, double d,
                                  int typ, int vorgebohrt, int stahlart, int passbolzen_fh, int passbolzen,
                                  double alpha1, double t1, double rho_k1, int mat1, int guete1, double f_u,
                                  Erg_Verbindungsmittel *erg)
{
    Bewertung b = {VM_VERFAHREN_BEMESSUNG, 0, 0};
    int code;
    const double fh = teile(kmod1 * innen_fh(d, typ, vorgebohrt, passbolzen, alpha1, t1, rho_k1, mat1, guete1,
                                             -1, &code),
                            gamma_M1);
    const double my = teile(cal_Myk_G2(typ, d, f_u, stahlart, passbolzen_fh, 1), gamma_M_stahl);
    const Modus m = innen(&b, fh, my, t1, d, 0.0);

    (void)gamma_M2;
    if (erg) {
        erg->Rd = m.wert;
        erg->fall_d = m.gl;
        erg->Myd = my;
        erg->f_uk = f_u;
        erg->fh1d = fh;
    }
    return 0;
}

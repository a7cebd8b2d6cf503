/* The design of one fastener connection: input checks, densities, minimum
   spacings, slip modulus, k_mod, penetration, the axial capacity, the lateral
   capacity by the rule that fits fastener, members and method, the rope
   effect and the design values. */
#include "checks/verbindungsmittel.h"

#include <math.h>
#include <string.h>

#include "annex/nad_pointer.h"
#include "checks/abstaende.h"
#include "checks/alulochleibung.h"
#include "checks/axialtragfaehigkeit.h"
#include "checks/einschlag.h"
#include "checks/fermacell.h"
#include "checks/holzregeln.h"
#include "checks/johansen.h"
#include "checks/johansenblech.h"
#include "checks/nagelvereinfacht.h"
#include "checks/ringduebel.h"
#include "checks/seilwirkung.h"
#include "checks/stahlblech.h"
#include "checks/stift191.h"
#include "checks/vmhilfen.h"
#include "checks/wirkdurchmesser.h"
#include "materials/alguete.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"
#include "materials/stguete.h"
#include "materials/typcodes.h"
#include "materials/vmlibget.h"

typedef Parameter_Verbindungsmittel Anfrage;
typedef Erg_Verbindungsmittel Ergebnis;

static const double PI = 3.14159265359;

/* Code of a capacity that could not be determined. */
static const int NICHT_ERMITTELBAR = 157;

static double rad(double grad)
{
    return grad * PI / 180.0;
}

static double kleiner(double a, double b)
{
    return a < b ? a : b;
}

static double groesser(double a, double b)
{
    return a > b ? a : b;
}

/* Nails, staples, wood screws and approved screws: the pin fasteners whose
   penetration decides their length. */
static int ist_stift(int typ)
{
    return is_Nagel(typ) || typ == 1 || is_Schraube(typ) || is_SpaxSchraube(typ) || is_AssySchraube(typ);
}

/* Connectors held by a bolt (C1, C5, C10, C2, C11). */
static int ist_duebel_mit_bolzen(int typ)
{
    return typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33;
}

static int ist_ring_scheibe(int typ)
{
    return typ == 25 || typ == 31;
}

/* The user-defined material of the side, as the material lookups know it. */
static int ist_frei(int mat, int guete)
{
    return mat == 14 || mat == -999 || guete == -999;
}

/* Partial factor of connections under the rule set in force. */
static double gamma_verbindung(void)
{
    if (NAD_EC5_PARAMS && NAD_EC5_PARAMS->gamma_M_Verbindungen > 0.0)
        return NAD_EC5_PARAMS->gamma_M_Verbindungen;
    return 1.3;
}

/* Tensile strength of the fastener steel: its grade's f_u,k, or f_u itself
   without a grade. */
static double stahl_fu(const Anfrage *p)
{
    return p->stahlguete < 0 ? p->f_u : Get_StGuete_Werte(p->stahlguete)->fuk;
}

/* ---- minimum spacings ---- */

typedef struct Abstaende {
    double *a1, *a2, *a3t, *a3c, *a4t, *a4c;
} Abstaende;

static Abstaende abstaende_von(Ergebnis *e, int glied)
{
    Abstaende a;
    if (glied == 1) {
        a.a1 = &e->a1_1, a.a2 = &e->a2_1, a.a3t = &e->a3t_1;
        a.a3c = &e->a3c_1, a.a4t = &e->a4t_1, a.a4c = &e->a4c_1;
    } else {
        a.a1 = &e->a1_2, a.a2 = &e->a2_2, a.a3t = &e->a3t_2;
        a.a3c = &e->a3c_2, a.a4t = &e->a4t_2, a.a4c = &e->a4c_2;
    }
    return a;
}

/* The hole pattern of a plate member around its fastener (the bolt of a
   connector, the inner diameter of a shear plate): 2.4 d0 between
   fasteners, 1.2 d0 to every edge. */
static void abstaende_blech(const Anfrage *p, Abstaende a)
{
    double d0;

    if (p->typ == 31)
        d0 = Scheibenduebel_get_para(31, p->index_d, "d3");
    else if (ist_duebel_mit_bolzen(p->typ) || p->typ == 25)
        d0 = p->d_bolzen;
    else
        d0 = p->d;
    if (!p->passbolzen || (p->typ == 30 && p->lochspiel))
        d0 += 1.0;
    *a.a1 = *a.a2 = 2.4 * d0;
    *a.a3t = *a.a3c = *a.a4t = *a.a4c = 1.2 * d0;
}

/* SPAX screws with a CUT tip driven without predrilling into solid timber,
   glulam or beech LVL follow their approval. */
static int spax_cut(const Anfrage *p, int mat)
{
    return p->typ == 44 && !p->vorgebohrt && (mat == 17 || mat == -10 || (mat >= 0 && mat <= 3)) &&
           (p->eta_spax.spitze == 1 || p->eta_spax.spitze == 2);
}

/* Spacings of member 1 or 2. Connectors treat member 2 always as timber;
   timber beside a plate member 1 takes the rules of steel-to-timber joints. */
static void abstaende_glied(const Anfrage *p, Ergebnis *e, int glied)
{
    const Abstaende a = abstaende_von(e, glied);
    const int duebel = is_Duebel_Scheiben(p->typ);
    int mat = glied == 1 ? p->mat1 : p->mat2;
    const double rho = glied == 1 ? e->rho_k1 : e->rho_k2;
    const double alpha = rad(glied == 1 ? p->alpha1 : p->alpha2);
    const double theta = glied == 1 ? p->theta1 : p->theta2;
    int *code = glied == 1 ? &e->a_code1 : &e->a_code2;

    if (is_Blech(mat) && (glied == 1 || !duebel)) {
        abstaende_blech(p, a);
        return;
    }
    if (spax_cut(p, mat)) {
        cal_min_a_SPAX_ETA_120114_cut(p->eta_spax, 0, mat, alpha, a.a1, a.a2, a.a3t, a.a3c, a.a4t, a.a4c);
        return;
    }
    if (glied == 2 && is_Blech(p->mat1))
        mat = 12;
    *code = cal_min_a(p->typ, p->vorgebohrt, p->passbolzen, p->douglasie, p->t_nach_818, mat, rho, p->d,
                      duebel ? p->d_bolzen : p->d, alpha, theta, p->t1, p->t2, a.a1, a.a2, a.a3t, a.a3c, a.a4t,
                      a.a4c);
}

/* ---- densities, k_mod, compression strength, penetration ---- */

void cal_Verbindungsmittel_kmod(const Parameter_Verbindungsmittel *p, Erg_Verbindungsmittel *e)
{
    const int blech1 = is_Blech(p->mat1), blech2 = is_Blech(p->mat2);

    if (!p->kmod_aus_kled && p->kmod >= 1e-7) {
        e->kmod1 = e->kmod2 = p->kmod;
        return;
    }
    /* both members read the user material of the side */
    if (!blech2)
        Give_Holz_k_mod(p->mat2, p->guete2, p->NKL2, p->KLED, &e->kmod2, &p->matfrei);
    if (!blech1)
        Give_Holz_k_mod(p->mat1, p->guete1, p->NKL1, p->KLED, &e->kmod1, &p->matfrei);
    else
        e->kmod1 = e->kmod2;
    if (blech2)
        e->kmod2 = e->kmod1;
}

/* f_c,90,k of a member in kN/m²: the user material's own value, else the
   grade table's; a plate has none. */
static double fc90_glied(const Anfrage *p, int glied)
{
    const int mat = glied == 1 ? p->mat1 : p->mat2;
    const int guete = glied == 1 ? p->guete1 : p->guete2;

    if (is_Blech(mat))
        return 0.0;
    if (ist_frei(mat, guete))
        return 1000.0 * p->matfrei.fck[MATFREI_PLATTE_SENKRECHT];
    return Give_Holz_Festigkeit_fc90k(mat, guete, glied == 1 ? p->NKL1 : p->NKL2, 1);
}

/* Compression strength under the head or washer [N/mm²]: member 1's, the
   timber's behind a plate, the smaller one under a bolt in single shear. */
static double fc90_axial(const Anfrage *p)
{
    const double f1 = fc90_glied(p, 1), f2 = fc90_glied(p, 2);
    double f;

    if (is_Blech(p->mat1))
        f = f2;
    else if (p->typ == 30 && p->n_scherfugen == 1 && !is_Blech(p->mat2))
        f = kleiner(f1, f2);
    else
        f = f1;
    return f / 1000.0;
}

/* Depth of the point in member 2 that the axial rule counts. */
static double t_axial(const Anfrage *p, const Ergebnis *e)
{
    double t = 0.0;

    if (!ist_stift(p->typ))
        return p->t2;
    cal_t_min_Einschlag(p->typ, p->f_u, p->n_scherfugen, p->d, p->l, p->epsilon, 0, p->stahlart,
                        p->passbolzen_fh, 0, p->t1, p->t2, e->rho_k1, e->rho_k2, p->mat1, p->mat2, p->guete1,
                        p->guete2, &p->matfrei, NULL, &t, NULL, NULL, NULL, NULL);
    return t;
}

static double axial(const Anfrage *p, double t_ax, double fc90, Ergebnis *e)
{
    return is_NAD_DIN1052() ? cal_Raxk_233ff(*p, t_ax, fc90, e) : cal_Raxk_EC5(*p, t_ax, fc90, e);
}

/* Penetration of a pin fastener and the length that counts: 0, or the code
   that ends the design. t2s receives the thickness of member 2 that the
   lateral rule uses; a double-shear side member that the point does not
   pass whole counts with the penetration. */
static int einschlag(Anfrage *p, Ergebnis *e, double *t2s)
{
    const double d = p->d;
    double s;
    int fall;

    if (d <= 0.0)
        return 4;
    if (p->l <= 0.0)
        return 6;
    fall = cal_t_min_Einschlag(p->typ, p->f_u, p->n_scherfugen, d, p->l, p->epsilon, p->vorgebohrt, p->stahlart,
                               0, 0, p->t1, p->t2, e->rho_k1, e->rho_k2, p->mat1, p->mat2, p->guete1, p->guete2,
                               &p->matfrei, NULL, &e->t_einschlag, &e->einschlag_fall, NULL, &e->t1_req,
                               &e->t2_req);
    if (p->n_scherfugen == 1) {
        if (e->einschlag_fall == 0 && e->t_einschlag < 4.0 * d)
            return 8;
    } else if (e->einschlag_fall == 1) {
        return e->t_einschlag < 4.0 * d ? 8 : 7;
    } else if (e->einschlag_fall < 1) {
        return 7;
    }
    if (fall == 0)
        return 6;

    p->dk = groesser(p->dk, d);
    s = sin(rad(p->epsilon));
    if (p->n_scherfugen == 1) {
        *t2s = kleiner(p->t2, e->t_einschlag);
        if (is_Sondernagel(p->typ) && *t2s > p->l)
            *t2s = p->l;
        else if (p->l * s > p->t1 + *t2s && s > 1e-12)
            /* a fastener cannot reach beyond the members it joins */
            p->l = (p->t1 + *t2s) / s;
    } else {
        *t2s = p->t2;
        if (s > 1e-12 && p->t1 / s > e->t_einschlag) {
            p->l -= p->t1 / s - e->t_einschlag;
            p->t1 = e->t_einschlag;
        }
    }
    p->l_ef = kleiner(p->l_ef, p->l);
    return 0;
}

/* ---- lateral capacity ---- */

/* The characteristic rule of the G.2 procedure a design took: its rope
   effect is set against the failure modes once more. */
enum { G2_KEINE, G2_PAAR, G2_AUSSEN, G2_INNEN };

/* The G.2 rule between two timber or panel members; with bemessung also the
   design values. Staples count as nails per leg, connectors by their bolt. */
static int g2_paar(const Anfrage *p, Ergebnis *e, double t2s, int bemessung)
{
    const MATFREI_DATA *mf = &p->matfrei;
    int typ = p->typ, vorgebohrt = p->vorgebohrt, pfh = p->passbolzen_fh, r;
    double d = p->d, f = p->f_u, k_klammer = 1.0;

    if (typ == 1) {
        /* the leg is designed as a nail; the board's reduction of thick
           staples is the staple's own and follows here */
        typ = 0;
        vorgebohrt = pfh = 0;
        k_klammer = cal_k_Klammer_Fermacell(p->mat1, d);
    } else if (!ist_stift(typ)) {
        vorgebohrt = 0;
        f = stahl_fu(p);
        if (ist_duebel_mit_bolzen(typ)) {
            d = p->d_bolzen;
            typ = 30;
        }
    }
    cal_Rk_Stabduebel_G2(p->verfahren, p->n_scherfugen, d, p->l, p->epsilon, vorgebohrt, p->stahlart,
                         p->passbolzen, pfh, typ, rad(p->alpha1), rad(p->alpha2), p->t1, t2s, e->rho_k1,
                         e->rho_k2, p->mat1, p->mat2, p->guete1, p->guete2, f, mf, NULL, e);
    e->Rk *= k_klammer;
    if (!bemessung)
        return 0;
    r = cal_Rd_Stabduebel_G2(p->gamma_M1, p->gamma_M2, p->gamma_M_stahl, e->kmod1, e->kmod2, p->n_scherfugen, d,
                             p->l, p->epsilon, vorgebohrt, p->stahlart, p->passbolzen, pfh, typ, rad(p->alpha1),
                             rad(p->alpha2), p->t1, t2s, e->rho_k1, e->rho_k2, p->mat1, p->mat2, p->guete1,
                             p->guete2, f, mf, NULL, e);
    e->Rd *= k_klammer;
    return r;
}

static int g2_aussen(const Anfrage *p, Ergebnis *e, int bemessung)
{
    cal_Rk_Stabduebel_G2_BL_aussen(*p, e);
    return bemessung ? cal_Rd_Stabduebel_G2_BL_aussen(*p, e) : 0;
}

static int g2_innen(const Anfrage *p, Ergebnis *e, int bemessung)
{
    const double f = stahl_fu(p);
    cal_Rk_Stabduebel_G2_BL_innen(p->verfahren, p->d, p->typ, p->vorgebohrt, p->stahlart, p->passbolzen_fh,
                                  p->passbolzen, rad(p->alpha1), p->t1, e->rho_k1, p->mat1, p->guete1, f, e);
    if (!bemessung)
        return 0;
    return cal_Rd_Stabduebel_G2_BL_innen(p->gamma_M1, p->gamma_M2, p->gamma_M_stahl, e->kmod1, p->d, p->typ,
                                         p->vorgebohrt, p->stahlart, p->passbolzen_fh, p->passbolzen,
                                         rad(p->alpha1), p->t1, e->rho_k1, p->mat1, p->guete1, f, e);
}

static int g2_regel(int regel, const Anfrage *p, Ergebnis *e, double t2s, int bemessung)
{
    switch (regel) {
    case G2_PAAR:
        return g2_paar(p, e, t2s, bemessung);
    case G2_AUSSEN:
        return g2_aussen(p, e, bemessung);
    case G2_INNEN:
        return g2_innen(p, e, bemessung);
    default:
        return 0;
    }
}

/* The simplified rules of pin fasteners. */
static double stift_vereinfacht(const Anfrage *p, Ergebnis *e, double t2s)
{
    const MATFREI_DATA *mf = &p->matfrei;
    const double a1 = rad(p->alpha1), a2 = rad(p->alpha2);
    const int typ = p->typ;

    if (p->mat1 == 9) {
        if (typ == 1)
            return cal_Rk_Klammer_Fermacell(p->d, p->l, p->f_u, 0, p->t1, t2s, e->rho_k1, e->rho_k2, p->mat1,
                                            p->mat2, p->guete1, p->guete2, e);
        return cal_Rk_Nagel_Fermacell(p->d, p->l, p->f_u, p->vorgebohrt, 0, p->t1, t2s, e->rho_k1, e->rho_k2,
                                      p->mat1, p->mat2, p->guete1, p->guete2, e);
    }
    if (is_Blech(p->mat1))
        return cal_Rk_Nagel_Blech_aussen(typ, p->n_scherfugen, p->d, p->l, p->epsilon, t2s, p->vorgebohrt,
                                         p->stahlart, p->t1, a2, p->f_u, p->mat1, p->mat2, p->guete1, p->guete2,
                                         e->rho_k2, e);
    if (is_Blech(p->mat2))
        return cal_Rk_Stabduebel_197(typ, p->d, p->t1, p->vorgebohrt, p->stahlart, p->passbolzen,
                                     p->passbolzen_fh, a1, stahl_fu(p), p->mat1, p->guete1, e->rho_k1, mf, NULL,
                                     e);
    if (typ == 1)
        return cal_Rk_Klammer_226(p->n_scherfugen, p->d, p->l, p->f_u, 0, p->t1, t2s, e->rho_k1, e->rho_k2,
                                  p->mat1, p->mat2, p->guete1, p->guete2, mf, NULL, e);
    if (is_Nagel(typ)) {
        if (is_Holzwerkstoff(p->mat1) || is_Holzwerkstoff(p->mat2))
            return cal_Rk_Nagel_226(p->n_scherfugen, p->d, p->l, p->f_u, p->vorgebohrt, p->stahlart, 0, p->t1,
                                    t2s, e->rho_k1, e->rho_k2, a1, a2, p->mat1, p->mat2, p->guete1, p->guete2,
                                    mf, NULL, e);
        return cal_Rk_Nagel_216(p->n_scherfugen, p->d, p->l, p->f_u, p->vorgebohrt, 0, p->t1, t2s, e->rho_k1,
                                e->rho_k2, a1, a2, p->mat1, p->mat2, p->guete1, p->guete2, mf, NULL, e);
    }
    if (is_Schraube(typ))
        return cal_Rk_Schraube_191(p->n_scherfugen, p->d, p->l, p->f_u, p->vorgebohrt, p->stahlart, 0, p->t1, t2s,
                                   e->rho_k1, e->rho_k2, a1, a2, p->mat1, p->mat2, p->guete1, p->guete2, mf,
                                   NULL, e);
    return cal_Rk_SpaxAssySchraube_191(p->n_scherfugen, typ, p->d, p->l, p->epsilon, p->vorgebohrt, p->stahlart, 0,
                                       p->t1, t2s, e->rho_k1, e->rho_k2, a1, a2, p->mat1, p->mat2, p->guete1,
                                       p->guete2, mf, NULL, e);
}

/* The simplified rules of dowels and bolts, and of the bolt of a connector
   (durchmesser, passung: its diameter and fit). */
static double bolzen_vereinfacht(const Anfrage *p, Ergebnis *e, double durchmesser, int passung)
{
    const double f = stahl_fu(p);

    if (is_Blech(p->mat1))
        return cal_Rk_Stabduebel_Blech_aussen(p->typ, p->n_scherfugen, durchmesser, p->d_ax, p->t2,
                                              p->vorgebohrt, p->stahlart, p->passbolzen, p->passbolzen_fh, p->t1,
                                              rad(p->alpha2), f, p->mat1, p->mat2, p->guete1, p->guete2,
                                              e->rho_k2, e);
    if (is_Blech(p->mat2) && p->mat1 != 9 && !ist_duebel_mit_bolzen(p->typ))
        return cal_Rk_Stabduebel_197(p->typ, p->d, p->t1, p->vorgebohrt, p->stahlart, p->passbolzen,
                                     p->passbolzen_fh, rad(p->alpha1), f, p->mat1, p->guete1, e->rho_k1,
                                     &p->matfrei, NULL, e);
    return cal_Rk_Stabduebel_191(p->n_scherfugen, durchmesser, p->stahlart, passung, p->passbolzen_fh, p->t1,
                                 p->t2, e->rho_k2, e->rho_k1, p->mat1, p->mat2, p->guete1, p->guete2, f,
                                 rad(p->alpha1), rad(p->alpha2), &p->matfrei, NULL, e);
}

/* The G.2 rule that fits the members: outer plate, inner plate or two
   timber members (staples and the bolts of connectors beside an inner plate
   take the rule of two members). */
static int g2_wahl(const Anfrage *p)
{
    if (p->mat1 == 9)
        return G2_PAAR;
    if (is_Blech(p->mat1) && p->typ != 1)
        return G2_AUSSEN;
    if (is_Blech(p->mat2) && p->typ != 1 && !ist_duebel_mit_bolzen(p->typ))
        return G2_INNEN;
    return G2_PAAR;
}

/* The lateral rule of the fastener into e. Returns the code of a design
   value function (0: none) and in *regel the G.2 rule taken. */
static int querkraft(const Anfrage *p, Ergebnis *e, double t2s, int *regel)
{
    const int typ = p->typ;
    int r = 0;

    *regel = G2_KEINE;
    if (typ == 25) {
        /* the angle that gives the smaller k_alpha governs */
        const double alpha = cal_ka_259(p->d, p->alpha2) <= cal_ka_259(p->d, p->alpha1) ? p->alpha2 : p->alpha1;
        e->Rk_duebel = cal_Rk_Ringduebel_A1(p->d, Scheibenduebel_get_para(25, p->index_d, "he"), alpha, p->t1,
                                            p->t2, kleiner(e->rho_k1, e->rho_k2), e);
        return 0;
    }
    if (typ == 31) {
        e->Rk_duebel = cal_Rk_Scheibenduebel_B1(p->d, Scheibenduebel_get_para(31, p->index_d, "he"), p->alpha2,
                                                p->t1, p->t2, e->rho_k2, e);
        return 0;
    }
    if (!ist_stift(typ) && typ != 29 && typ != 30 && !ist_duebel_mit_bolzen(typ))
        return 0;

    if (p->verfahren == VM_VERFAHREN_VEREINFACHT) {
        if (ist_stift(typ))
            e->Rk = stift_vereinfacht(p, e, t2s);
        else if (ist_duebel_mit_bolzen(typ))
            e->Rk = bolzen_vereinfacht(p, e, p->d_bolzen, p->passbolzen);
        else
            e->Rk = bolzen_vereinfacht(p, e, p->d, typ == 29 ? 1 : p->passbolzen);
    } else {
        *regel = g2_wahl(p);
        r = g2_regel(*regel, p, e, t2s, 1);
        if (r > 0)
            return r;
    }
    if (ist_duebel_mit_bolzen(typ)) {
        const double dc = Verbindungsmittel_get_d(typ, p->index_d);
        const double he = Scheibenduebel_get_para(typ, p->index_d, "he");
        if (is_Blech(p->mat1))
            e->Rk_duebel = cal_Rk_Scheibenduebel_267ff_Blech(typ, dc, p->d_bolzen, he, p->t2, e->rho_k2, e);
        else
            e->Rk_duebel = cal_Rk_Scheibenduebel_267ff_HH(typ, dc, p->d_bolzen, he, p->t1, p->t2,
                                                          kleiner(e->rho_k1, e->rho_k2), e);
    }
    return r;
}

/* Bearing of an aluminium plate member at the fastener (EN 1999-1-1 8.5.5):
   its values into e; 1 when there is such a plate. */
static int alu_lochleibung(const Anfrage *p, Ergebnis *e)
{
    const int alu1 = p->mat1 == 16;
    double f_b;

    if (!alu1 && p->mat2 != 16)
        return 0;
    e->gamma_alu = cal_EC9_855_gamma_M2();
    e->fu_alu = Get_ALGUETE_fu(alu1 ? p->guete1 : p->guete2);
    f_b = cal_EC9_855_fhak(p->d_ax, p->passbolzen, e->fu_alu, &e->k1_alu, &e->alpha_b_alu);
    e->Rb_alu = f_b * p->d_ax * (alu1 ? p->t1 : p->t2);
    e->Rbd_alu = e->gamma_alu > 0.0 ? e->Rb_alu / e->gamma_alu : 0.0;
    return 1;
}

/* The plate's bearing limits the fastener's capacity. */
static void alu_begrenzen(Ergebnis *e)
{
    if (e->Rk > e->Rb_alu) {
        e->Rk = e->Rb_alu;
        e->fall_k = 30;
        e->gamma_vm = e->gamma_alu;
    }
}

/* ---- the rope effect ---- */

/* Adds the rope effect, computed once with the final geometry, to the
   lateral capacity of the governing case (a case of embedment alone carries
   none). faktor: what the design has multiplied the rule's value by (legs
   of a staple, the edge increase); the rule sees the increase per its own
   value. p is the request as given (the axial capacity), quer the one the
   lateral rule saw. Returns the increase. */
static double seilwirkung(const Anfrage *p, const Anfrage *quer, Ergebnis *e, int regel, double t2s,
                          double faktor, double t_ax, double fc90)
{
    double dRk;

    e->dRk = 0.0;
    if (p->seilwirkung != 1 || !is_Seilwirkung_Fall(e->fall_k) ||
        !is_allowed_227(p->typ, p->geharzt, p->vorgebohrt, p->passbolzen, p->mat1, p->mat2, p->n_scherfugen,
                        e->fall_k))
        return 0.0;
    dRk = cal_Rk_Erhoehung_227(*p, e->Rk, t_ax, fc90, e);
    if (dRk > 0.0 && regel != G2_KEINE) {
        /* the modes of embedment alone compete without it */
        const double Rd = e->Rd;
        const int fall_d = e->fall_d;
        e->dRk = dRk / faktor;
        g2_regel(regel, quer, e, t2s, 0);
        e->Rk *= faktor;
        e->Rd = Rd;
        e->fall_d = fall_d;
    }
    e->dRk = dRk;
    return dRk;
}

/* ---- the driver ---- */

static int endlich(const Ergebnis *e)
{
    const double w[] = {e->Rk, e->Rd, e->Rk_duebel, e->Rd_duebel, e->FvRk, e->FvRd, e->Raxk, e->Raxd, e->dRk,
                        e->Kser};
    for (size_t i = 0; i < sizeof w / sizeof w[0]; ++i)
        if (!isfinite(w[i]))
            return 0;
    return 1;
}

int cal_Verbindungsmittel(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *e)
{
    const int typ = p.typ;
    const int stift = ist_stift(typ);
    double fc90, t_ax, t2s, rand, krone, k, gamma_seil, d_quer;
    Anfrage quer;
    int r, regel = G2_KEINE, alu;

    if (!e)
        return 0;
    init_Parameter_Verbindungsmittel_Assy_ETA_11_0190(&p);
    init_Parameter_Verbindungsmittel_Spax_ETA_12_0114(&p);
    init_Parameter_Verbindungsmittel_Holzschraube(&p);
    r = check_Verbindungsmittel(p);
    if (r != 0)
        return r;
    /* from the screw as given, before the penetration shortens it */
    d_quer = (NAD_EC5_PARAMS && is_Schraube(typ)) ? cal_d_ef_Holzschraube(&p) : 0.0;

    memset(e, 0, sizeof *e);
    VM_Meldung_Reset();
    Give_Holz_rho_k(p.mat1, p.guete1, p.t1, &e->rho_k1, &p.matfrei);
    Give_Holz_rho_k(p.mat2, p.guete2, p.t2, &e->rho_k2, &p.matfrei);
    /* the Simpson fasteners are designed by the G.2 rules only */
    if (typ == 45 || typ == 46) {
        p.verfahren = VM_VERFAHREN_GENAU;
        p.f_u = 600.0;
    }
    abstaende_glied(&p, e, 1);
    abstaende_glied(&p, e, 2);
    e->Kser = cal_Verbindungsmittel_Kser(typ, p.vorgebohrt, p.d, p.mat1, p.guete1, p.t1, p.mat2, p.guete2, p.t2,
                                         &p.matfrei);
    e->gamma_vm = e->gamma_duebel = 1.0;
    cal_Verbindungsmittel_kmod(&p, e);

    /* only screws may sit at an angle to the grain */
    if (!is_Schraube(typ) && !is_SpaxSchraube(typ) && !is_AssySchraube(typ))
        p.epsilon = 90.0;
    e->Raxk = axial(&p, t_axial(&p, e), fc90_axial(&p), e);

    t2s = p.t2;
    if (stift) {
        if (typ == 1)
            p.f_u = groesser(p.f_u, 800.0);
        r = einschlag(&p, e, &t2s);
        if (r != 0)
            return r;
    }
    /* the plate rules classify the plate against the pin that bears in it */
    p.d_ax = (ist_duebel_mit_bolzen(typ) || ist_ring_scheibe(typ)) ? p.d_bolzen : p.d;
    /* under EN 1995-1-1 a wood screw bears and bends in the lateral rules as
       a nail or bolt of its effective diameter (8.7.1); spacings, slip,
       penetration, the axial rules and an aluminium plate's bearing keep the
       nominal one */
    quer = p;
    if (d_quer > 0.0)
        quer.d = quer.d_ax = d_quer;

    r = querkraft(&quer, e, t2s, &regel);
    if (r > 0)
        return r;
    if (typ == 1 && regel != G2_KEINE) {
        /* two legs */
        e->Rk *= 2.0;
        e->Rd *= 2.0;
    }
    alu = alu_lochleibung(&p, e);
    if (alu) {
        alu_begrenzen(e);
        if (regel != G2_KEINE)
            e->Rd = kleiner(e->Rd, e->Rbd_alu);
    }
    if (!stift)
        e->einschlag_fall = p.n_scherfugen == 2 ? 2 : 1;
    if (e->fall_k == 30)
        e->gamma_vm = e->gamma_alu;
    else if (p.verfahren == VM_VERFAHREN_VEREINFACHT)
        e->gamma_vm = 1.1;
    else if (regel == G2_KEINE)
        e->gamma_vm = gamma_verbindung();
    if (ist_ring_scheibe(typ))
        e->gamma_duebel = p.gamma_M1;
    else if (ist_duebel_mit_bolzen(typ))
        e->gamma_duebel = groesser(p.gamma_M1, p.gamma_M2);

    /* the edges of a diaphragm's sheathing (not gypsum fibre boards) */
    e->FvRk = e->Rk;
    rand = (stift && (p.erhoehung_rand || p.erhoehung_scheibe) && p.mat1 != 9) ? 1.2 : 1.0;
    e->Rk *= rand;
    e->Rd *= rand;

    /* final axial capacity and rope effect, with the final geometry */
    fc90 = fc90_axial(&p);
    t_ax = t_axial(&p, e);
    e->Raxk = axial(&p, t_ax, fc90, e);
    seilwirkung(&p, &quer, e, regel, t2s, rand * (typ == 1 && regel != G2_KEINE ? 2.0 : 1.0), t_ax, fc90);
    /* a staple's crown close to the grain: 70 % of everything it carries */
    krone = (typ == 1 && kleiner(p.theta1, p.theta2) < 30.0) ? 0.7 : 1.0;
    e->Rk *= krone;
    e->Rd *= krone;
    e->dRk *= krone;
    e->Rk += e->dRk;
    if (alu && e->dRk > 0.0 && e->Rk > e->Rb_alu) {
        e->dRk = groesser(0.0, e->dRk - (e->Rk - e->Rb_alu));
        alu_begrenzen(e);
    }
    e->FvRk = e->Rk + e->Rk_duebel;

    /* design values */
    k = sqrt(groesser(e->kmod1 * e->kmod2, 0.0));
    if (p.verfahren == VM_VERFAHREN_BEMESSUNG) {
        /* the design-value method leaves the factor of the increase to us */
        gamma_seil = e->fall_k == 30 ? e->gamma_alu : gamma_verbindung();
        if (gamma_seil > 0.0)
            e->Rd += k * e->dRk / gamma_seil;
        if (alu)
            e->Rd = kleiner(e->Rd, e->Rbd_alu);
    } else {
        e->Rd = e->gamma_vm > 0.0 ? k * e->Rk / e->gamma_vm : k * e->Rd;
    }
    e->Rd_duebel = e->gamma_duebel > 0.0 ? k * e->Rk_duebel / e->gamma_duebel : 0.0;
    e->FvRd = e->Rd_duebel + e->Rd;

    if (p.in_kN) {
        double *kraefte[] = {&e->Rk_duebel, &e->Rd_duebel, &e->Rk, &e->Rd, &e->FvRk, &e->FvRd,
                             &e->Raxk, &e->Raxd, &e->dRk};
        for (size_t i = 0; i < sizeof kraefte / sizeof kraefte[0]; ++i)
            *kraefte[i] /= 1000.0;
    }
    if (!endlich(e))
        return NICHT_ERMITTELBAR;
    return 0;
}

/* Axial capacity of one fastener by DIN 1052:2008 (233) ff. with tables 14
   and 15 and the approvals of the SPAX and ASSY screws as far as they hold
   under DIN 1052: withdrawal on the point side, head pull-through or washer
   bearing on the head side, the steel tension of the approved screws and
   bolts, and the design value. */
#include "checks/axialtragfaehigkeit.h"

#include "annex/nad_pointer.h"
#include "checks/auszugswerte.h"
#include "checks/bolzenzug.h"
#include "checks/fliessmoment.h"
#include "checks/raxk_intern.h"

/* Head side of nails and staples: the parameter f_head and, for boards
   thinner than 12 mm, the fixed 400 N that they hold (flaeche = dk² or b d). */
static double kopf_nagel(const Parameter_Verbindungsmittel &p, int typ, double flaeche, double *rho_k1,
                         double *f_head)
{
    switch (p.mat1) {
    case 4: case 6: case 7: /* OSB, plywood, particle board */
        if (p.t1 >= 20.0) {
            if (*rho_k1 > 380.0)
                *rho_k1 = 380.0;
            *f_head = cal_fheadk_Tab14(typ, p.fasersaettigung, *rho_k1);
        } else if (p.t1 >= 12.0) {
            *f_head = 8.0;
        } else {
            *f_head = raxk_quot(400.0, flaeche);
            return 400.0;
        }
        break;
    case 9: /* Fermacell */
        *f_head = 15.0;
        break;
    default:
        *f_head = cal_fheadk_Tab14(typ, p.fasersaettigung, *rho_k1);
        break;
    }
    return *f_head * flaeche;
}

/* Washer bearing area of a bolt; a washer off the table that the formula
   cannot carry falls back to D min(D + 60 - d, 4 d). */
static double scheibe_flaeche(double d, double D)
{
    double a = cal_Aef_unterleg_Tab(d, D);
    if (a <= 0.0)
        a = D * raxk_min(D + 60.0 - d, 4.0 * d);
    return a;
}

static int platte_12_20(const Parameter_Verbindungsmittel &p)
{
    return is_Holzwerkstoff(p.mat1) && p.t1 >= 12.0 && p.t1 <= 20.0;
}

double cal_Raxk_233ff(Parameter_Verbindungsmittel p, double t_pen, double fc90k, Erg_Verbindungsmittel *erg)
{
    const int typ = p.typ;
    const double eps = p.epsilon * RAXK_PI / 180.0;
    const double s = sin(eps), c = cos(eps);
    const double k_e = s * s + 1.3333333333333333 * c * c;
    const double theta = raxk_min(p.theta1, p.theta2);
    const int blech1 = is_Blech(p.mat1), platte1 = is_Holzwerkstoff(p.mat1);
    double d = p.d, l, rho_k1, rho_k2;
    double R = 0.0, R_w = 0.0, R_h = 0.0, f_head = 0.0;
    int stahl = 0, stift = 0, zugelassen = 0, bolzen_ec3 = 0, scheibe_traegt = 1;
    double R_t = 0.0, R_t_bolzen = 0.0, R_holz;

    if (!erg)
        return 0.0;
    rho_k1 = erg->rho_k1;
    rho_k2 = erg->rho_k2;

    /* Thread or profiled length that counts. */
    if (raxk_sondernagel(typ) || is_Schraube(typ) || typ == 11 || typ == 12)
        l = raxk_min(p.l_ef, raxk_achslaenge(t_pen, s));
    else if (typ == 0)
        l = t_pen;
    else
        l = p.l_ef;

    /* Admission: predrilled nails hold nothing, short penetrations are refused,
       long ones count up to 20 d. */
    if ((typ == 0 || raxk_sondernagel(typ) || typ == 45 || typ == 46) && p.vorgebohrt) {
        erg->meldung = 1007;
        return 0.0;
    }
    if ((typ == 0 || typ == 16 || typ == 17 || typ == 18) && t_pen < 12.0 * d) {
        erg->meldung = 154;
        return 0.0;
    }
    if (typ >= 19 && typ <= 24 && t_pen < 8.0 * d) {
        erg->meldung = 155;
        return 0.0;
    }
    if (typ == 0 && t_pen > 20.0 * d) {
        erg->meldung = 156;
        t_pen = 20.0 * d;
    }
    if (typ == 1) {
        if (!p.geharzt) { /* only resin-coated staples carry axial load */
            erg->meldung = 153;
            return 0.0;
        }
        if (t_pen < 12.0 * d) {
            erg->meldung = 154;
            return 0.0;
        }
        if (t_pen > 20.0 * d) {
            erg->meldung = 156;
            t_pen = 20.0 * d;
        }
    }
    if (raxk_duebel_mit_bolzen(typ))
        d = p.d_bolzen;

    if (typ == 0 || raxk_sondernagel(typ)) {
        const double f_ax = cal_faxk_Tab14(typ, p.holzfeuchte, p.vorgebohrt, p.vorgebohrt_dkern, rho_k2);
        R_w = f_ax * d * raxk_min(l, t_pen);
        R_h = kopf_nagel(p, typ, p.dk * p.dk, &rho_k1, &f_head);
        stift = 1;
    } else if (typ == 1) {
        const double f_ax = cal_faxk_Tab14(1, p.holzfeuchte, p.vorgebohrt, p.vorgebohrt_dkern, rho_k2);
        R_w = 2.0 * f_ax * d * raxk_min(p.l_ef, t_pen); /* two legs */
        R_h = kopf_nagel(p, 1, d * p.dk, &rho_k1, &f_head);
        stift = 1;
    } else if (is_Schraube(typ)) {
        const double f_ax = cal_faxk_Tab15(typ, p.vorgebohrt, 0, rho_k2, d);
        l = raxk_min(l, t_pen);
        R_w = f_ax * d * l / k_e;
        if (!blech1) {
            f_head = cal_fheadk_Tab15(typ, p.mat1, rho_k1, p.t1, p.dk, d < p.d_unterleg);
            R_h = f_head * p.dk * p.dk;
        }
        stift = 1;
    } else if (typ == 11 || typ == 12 || typ == 13) {
        R_t = p.stahlart ? cal_Rtuk_Spax_Edel(d) : cal_Rtuk_Spax_C(d);
        const double dk = raxk_min(p.dk, 35.0);
        if (typ == 13) { /* full thread: the thread in member 1 holds the head side too */
            const double f_ax = cal_faxk_Spax(d);
            const double R_g = f_ax * d * raxk_achslaenge(raxk_min(p.l_ef, p.t1), s) / k_e;
            R_w = f_ax * d * raxk_achslaenge(t_pen, s) / k_e;
            if (blech1) {
                R = R_w;
            } else {
                f_head = platte_12_20(p) ? 8.0 : 10.0;
                R_h = f_head * dk * dk;
                R = raxk_min(R_w, raxk_max(R_h, R_g));
            }
        } else {
            const double f_ax = cal_faxk_Tab15(typ, 0, 0, rho_k2, d);
            R_w = l * f_ax * d / k_e;
            if (blech1) {
                R = R_w;
            } else {
                f_head = platte_12_20(p) ? 8.0 : 10.0;
                R_h = f_head * dk * dk;
                if (platte1 && p.t1 < 12.0)
                    R_h = raxk_min(R_h, 400.0);
                R = raxk_min(R_w, R_h);
            }
        }
        zugelassen = 1;
    } else if (typ == 14 || typ == 15) {
        R_t = p.stahlart ? cal_Rtuk_Assy_Edel(d) : cal_Rtuk_Assy_C(d, 1);
        double dk = typ == 14 ? (p.d_unterleg > 0.0 ? p.d_unterleg : 0.0) : p.dk;
        double rho_h;
        const double f_ax = cal_faxk_Tab15(typ, p.vorgebohrt, 0, rho_k2, d);
        dk = raxk_min(dk, 35.0);
        R_w = f_ax * d * raxk_achslaenge(t_pen, s) / k_e;
        if (blech1) {
            R = R_w;
        } else {
            double f_ax1, R_g, H;
            if (platte1) {
                rho_k1 = 380.0;
                rho_h = 380.0;
                f_head = 11.552;
            } else {
                rho_h = rho_k1;
                f_head = 8e-5 * rho_h * rho_h;
            }
            R_h = f_head * dk * dk;
            f_ax1 = cal_faxk_Tab15(typ, p.vorgebohrt, 0, rho_h, d);
            R_g = f_ax1 * d * raxk_achslaenge(raxk_min(p.t1, p.l_ef), s) / k_e;
            H = raxk_max(R_h, R_g);
            if (platte_12_20(p))
                H = raxk_min(H, 8.0 * dk * dk);
            R = raxk_min(R_w, H);
        }
        zugelassen = 1;
    } else if (typ == 30) {
        R_w = scheibe_flaeche(d, p.d_unterleg) * fc90k;
        R_t_bolzen = cal_Rtk_Bolzen(d, p.stahlguete, p.f_u);
        R = raxk_min(R_w, R_t_bolzen);
        if (blech1 && !p.unterleg_bei_blech) {
            R = R_t_bolzen;
            scheibe_traegt = 0;
        }
        bolzen_ec3 = NAD_EC3_PARAMS != NULL;
    } else if (raxk_duebel_mit_bolzen(typ)) {
        R = scheibe_flaeche(d, p.d_unterleg) * fc90k;
    }
    /* Simpson fasteners, the user-defined approved screws, dowels and the
       connectors without a bolt carry no axial load under DIN 1052. */

    if (stift)
        R = blech1 ? R_w : raxk_min(R_w, R_h); /* a plate holds the head */
    R_holz = R; /* the timber's part, before the steel caps it */
    if (zugelassen) { /* the approval's steel tension; a head needs 1.2 d of timber */
        if (R > R_t)
            R = R_t;
        if (!blech1 && p.t1 < 1.2 * d)
            R = 0.0;
    }

    if (raxk_spax(typ) && p.epsilon < 30.0) {
        erg->meldung = 1013;
        R = 0.0;
    }
    if (raxk_assy(typ) && p.epsilon < 30.0) {
        erg->meldung = 1015;
        R = 0.0;
    }
    if (typ == 1) {
        if (p.holzfeuchte > 20.0)
            erg->meldung = 1009;
        if (theta < 30.0) {
            erg->meldung = 1010;
            R *= 0.7;
        }
    }
    if (!(R > 0.0) || !isfinite(R))
        R = 0.0;
    if (!zugelassen || R == 0.0) {
        R_holz = R;
        R_t = 0.0;
    }

    erg->Raxk = R;
    if (bolzen_ec3)
        erg->Raxd = raxk_bolzen_bemessung(R_w, scheibe_traegt, R_t_bolzen, cal_gamma_M2_Bolzen(), erg->kmod1,
                                          erg->kmod2, p.gamma_M1, p.gamma_M2);
    else
        erg->Raxd = raxk_bemessung_zug(R_holz, R_t, erg->kmod1, erg->kmod2, p.gamma_M1, p.gamma_M2, &stahl);
    erg->faxk_info = cal_faxk_Tab14(typ, p.holzfeuchte, p.vorgebohrt, p.vorgebohrt_dkern, erg->rho_k2);
    erg->fheadk_info = blech1 ? 0.0 : f_head;
    erg->rho_k1 = rho_k1;
    return R;
}

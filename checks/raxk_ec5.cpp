/* Axial capacity of one fastener by EN 1995-1-1 8.3.2, 8.4, 8.5.2 and 8.7.2
   with the German annex (which takes over the class tables of DIN 1052) and
   the approvals of the SPAX and ASSY screws: point-side withdrawal, head
   pull-through, the thread inside the head-side member, washer bearing, the
   steel tension of screws and bolts, the group rule and the design value. */
#include "checks/axialtragfaehigkeit.h"

#include "annex/nad_pointer.h"
#include "checks/auszugswerte.h"
#include "checks/bolzenzug.h"
#include "checks/fliessmoment.h"
#include "checks/raxk_intern.h"
#include "materials/holzkennwerte.h"

/* Density factor (rho / 350)^0.8 of the approvals. */
static double k_rho(double rho)
{
    return rho > 0.0 ? pow(rho / 350.0, 0.8) : 0.0;
}

/* Solid timber, glulam and beech GL75: an approved screw needs 15 degrees
   to their grain. */
static int ist_vollholz_15(int mat)
{
    return (mat >= 0 && mat <= 3) || mat == 17 || mat == -10;
}

/* Thread lengths of a screw whose product record names its thread kind:
   point side l_p and inside the head-side member l_h, with L the thread
   length, A the second thread, T_p and T_1 the axis lengths through the
   point-side penetration and through member 1. zweiter: the kind of a thread
   at both ends. */
static void gewinde_laengen(int vollgewinde, int zweiter, double L, double A, double T_p, double T_1, double *l_p,
                            double *l_h)
{
    if (vollgewinde) {
        *l_p = raxk_min(L, T_p);
        *l_h = L - *l_p; /* 0 when the thread ends inside member 2 */
    } else if (zweiter) {
        *l_p = raxk_max(A - T_1, 0.0) + raxk_min(L, T_p);
        *l_h = raxk_min(A, T_1) + raxk_max(L - T_p, 0.0);
    } else {
        *l_p = L;
        *l_h = 0.0;
    }
}

/* Admission of SPAX and ASSY screws: board thicknesses, 1.2 d in both members
   and the axis angle. 0 when admitted, else the code. */
static int zulassung_spax(const Parameter_Verbindungsmittel &p)
{
    const int blech1 = is_Blech(p.mat1);
    if (p.mat2 == 6 && p.t2 < 6.0)
        return 144;
    if (p.mat1 == 6 && p.t1 < 6.0)
        return 144;
    if (is_Holzwerkstoff(p.mat2) && p.t2 < 8.0)
        return 145;
    if (is_Holzwerkstoff(p.mat1) && p.t1 < 8.0)
        return 145;
    if (!blech1 && p.t1 < 1.2 * p.d)
        return 146;
    if (p.t2 < 1.2 * p.d)
        return 147;
    if (p.epsilon < 15.0 && (ist_vollholz_15(p.mat1) || ist_vollholz_15(p.mat2)))
        return 1014;
    if (p.epsilon < 30.0)
        return 1013;
    return 0;
}

static int zulassung_assy(const Parameter_Verbindungsmittel &p)
{
    const int duenn6 = p.t1 < 6.0 || p.t2 < 6.0, duenn8 = p.t1 < 8.0 || p.t2 < 8.0;
    if ((p.mat1 == 6 || p.mat2 == 6) && duenn6)
        return 142;
    if ((is_Holzwerkstoff(p.mat1) || is_Holzwerkstoff(p.mat2)) && duenn8)
        return 143;
    if (!is_Blech(p.mat1) && p.t1 < 1.2 * p.d)
        return 146;
    if (p.t2 < 1.2 * p.d)
        return 147;
    if (p.epsilon < 30.0)
        return 1015;
    return 0;
}

/* Head-side density of ASSY heads: the approval counts no more than the
   material's own class density. */
static double assy_kopf_rho(int mat, double rho_k1)
{
    double grenze;
    switch (mat) {
    case 17: case 18:
        grenze = 730.0;
        break;
    case 1: case 19: case 10: case 11:
        grenze = 590.0;
        break;
    default:
        if (!is_Holzwerkstoff(mat))
            return rho_k1;
        grenze = 380.0;
        break;
    }
    return raxk_min(rho_k1, grenze);
}

double cal_Raxk_EC5(Parameter_Verbindungsmittel p, double t_pen, double fc90k, Erg_Verbindungsmittel *erg)
{
    const int typ = p.typ;
    const int de = is_NAD_EC5_Deutschland();
    const double d = p.d;
    const double eps = p.epsilon * RAXK_PI / 180.0;
    const double s = sin(eps), c = cos(eps);
    const double k_eps = 1.2 * c * c + s * s;
    const int blech1 = is_Blech(p.mat1), blech2 = is_Blech(p.mat2), platte1 = is_Holzwerkstoff(p.mat1);
    double rho_k1, rho_k2, rho2_vm;
    double R_aus = 0.0, R_kopf = 0.0, R_kseite = 0.0, f_ax = 0.0, f_head = 0.0, kd = 0.0;
    double lef_sp = 0.0, lef_ks = 0.0, l = 0.0, l_st = 0.0, R;
    double R_w_bolzen = 0.0, R_t_bolzen = 0.0;
    double R_t = 0.0, R_aus_holz, kopfseite, R_holz; /* the screw's steel tension, 0 where none counts */
    int stahl = 0, mit_kopfseite = 0, bolzen_ec3 = 0, code;

    if (!erg)
        return 0.0;
    rho_k1 = erg->rho_k1;
    rho_k2 = erg->rho_k2;
    rho2_vm = erg->rho_k2; /* the nail, staple and Simpson rules take the caller's density */
    Give_Holz_rho_k(p.mat1, p.guete1, p.t1, &rho_k1, &p.matfrei);
    Give_Holz_rho_k(p.mat2, p.guete2, p.t2, &rho_k2, &p.matfrei);

    /* Admission by type. */
    if (typ == 0) {
        if (p.vorgebohrt && de) {
            erg->meldung = 148;
            return 0.0;
        }
        if (t_pen < 8.0 * d) {
            erg->meldung = 149;
            return 0.0;
        }
    } else if (typ == 1 && de) {
        l_st = raxk_min(raxk_min(p.l_ef, t_pen), 20.0 * d);
        if (t_pen < 12.0 * d) {
            erg->meldung = 151;
            return 0.0;
        }
        /* A thin board under the crown holds nothing. */
        if (((p.mat1 == 6 || p.mat1 == 8 || p.mat1 == 10 || p.mat1 == 11) && p.t1 < 6.0) ||
            (p.mat1 == 4 && p.t1 < 8.0))
            return 0.0;
    } else if (raxk_sondernagel(typ)) {
        l = raxk_min(p.l_ef, t_pen);
        if (t_pen < 6.0 * d)
            erg->meldung = 150; /* no withdrawal; the head side is still reported */
    } else if (is_Schraube(typ)) {
        if (t_pen < 6.0 * d) {
            erg->meldung = 152;
            return 0.0;
        }
    } else if (raxk_spax(typ)) {
        if ((code = zulassung_spax(p)) != 0) {
            erg->meldung = code;
            return 0.0;
        }
    } else if (raxk_assy(typ)) {
        if ((code = zulassung_assy(p)) != 0) {
            erg->meldung = code;
            return 0.0;
        }
    }

    if (typ == 0) {
        const double rho = raxk_min(rho2_vm, 500.0);
        f_ax = 20e-6 * rho * rho;
        f_head = cal_fheadk_Tab14(0, p.fasersaettigung, rho_k1);
        R_aus = f_ax * d * t_pen;
        R_kopf = f_head * p.dk * p.dk;
        if (t_pen < 12.0 * d) { /* 8 d to 12 d: EN 1995-1-1 8.3.2(7) */
            const double k = raxk_quot(t_pen, 4.0 * d) - 2.0;
            R_aus *= k;
            R_kopf *= k;
        }
        lef_sp = t_pen;
    } else if (typ == 1) {
        if (de) {
            f_head = cal_fheadk_Tab14(1, p.fasersaettigung, rho_k1);
            R_kopf = f_head * p.dk * d;
            if (p.geharzt && p.theta1 > 29.9 && p.theta2 > 29.9) { /* resin-coated staples */
                f_ax = rho2_vm > 500.0 ? 10.0 : 40e-6 * rho2_vm * rho2_vm;
                R_aus = f_ax * d * l_st;
                if (l_st < 8.0 * d)
                    R_aus = raxk_max(R_aus * (raxk_quot(l_st, 2.0 * d) - 3.0), 0.0);
                R_aus *= 2.0; /* two legs */
                lef_sp = l_st;
            } else {
                l = raxk_min(t_pen, 20.0 * d);
                f_ax = cal_faxk_Tab14(1, p.holzfeuchte, 0, 0, rho2_vm);
                R_aus = 2.0 * f_ax * d * l;
                if (l < 12.0 * d) {
                    const double k = raxk_quot(l, 4.0 * d) - 2.0;
                    R_aus *= k;
                    R_kopf *= k;
                }
                lef_sp = l;
            }
            if (p.theta1 < 30.0 || p.theta2 < 30.0) {
                R_aus *= 0.7;
                R_kopf *= 0.7;
            }
            if (p.holzfeuchte > 20.0)
                erg->meldung = 1009;
        }
    } else if (raxk_sondernagel(typ)) {
        int fest = 0;
        f_ax = cal_faxk_Tab14(typ, p.holzfeuchte, p.vorgebohrt, p.vorgebohrt_dkern, rho2_vm);
        if (t_pen >= 6.0 * d) {
            R_aus = f_ax * d * l;
            if (l < 8.0 * d)
                R_aus = raxk_max(R_aus * (raxk_quot(l, 2.0 * d) - 3.0), 0.0);
        }
        switch (p.mat1) {
        case 4: case 6: case 7: case 10: case 11: /* boards under the head */
            if (p.t1 <= 19.99 && p.t1 > 11.99) {
                f_head = 8.0;
            } else if (p.t1 <= 11.99) {
                f_head = raxk_quot(400.0, p.dk * p.dk);
                R_kopf = 400.0;
                fest = 1;
            } else if (typ >= 34 && typ <= 42) {
                f_head = !de ? 0.0 : (p.fasersaettigung ? 9.626666666666665 : 14.44);
            } else {
                f_head = cal_fheadk_Tab14(typ, p.fasersaettigung, 380.0);
            }
            break;
        default:
            f_head = cal_fheadk_Tab14(typ, p.fasersaettigung, rho_k1);
            break;
        }
        if (!fest)
            R_kopf = f_head * p.dk * p.dk;
        lef_sp = l;
    } else if (typ == 45 || typ == 46) {
        l = raxk_min(p.l_ef, t_pen);
        if (typ == 45)
            f_ax = raxk_min((1.0 + 1.5 * raxk_quot(d, l)) * 6.125 * rho2_vm / 350.0,
                            (10.92 - 0.0158 * d - 0.0968 * l) * (rho2_vm / 320.0) * (rho2_vm / 320.0));
        else
            f_ax = d < 4.1 ? 13.8 : 15.0;
        R_aus = f_ax * d * l;
        R_kopf = 0.0; /* they take axial load only through a plate */
        lef_sp = l;
    } else if (is_Schraube(typ)) {
        double k = 1.0;
        l = raxk_min(p.l_ef, raxk_achslaenge(t_pen, s));
        /* EN 1995-1-1 (8.39) */
        f_ax = d > 0.0 && l > 0.0 && rho_k2 > 0.0 ? 0.52 * pow(d, -0.5) * pow(l, -0.1) * pow(rho_k2, 0.8) : 0.0;
        if (d > 5.9 && d < 12.1) {
            const double r = raxk_quot(p.d1, d);
            if (r >= 0.6 && r <= 0.751)
                k = kd = raxk_min(d / 8.0, 1.0);
        }
        R_aus = f_ax * d * l * k / k_eps; /* (8.40a) */
        /* where the screw's data give its steel, its tension f_tens,k over
           the core limits the withdrawal too ((8.40c)) */
        if (p.f_u > 0.0 && p.d1 > 0.0)
            R_t = p.f_u * RAXK_PI_VIERTEL * p.d1 * p.d1;
        if (p.d_unterleg > p.dk) /* washer bearing, EN 1995-1-1 8.5.2(2) */
            R_kopf = 3.0 * fc90k * RAXK_PI_VIERTEL * (p.d_unterleg * p.d_unterleg - (d + 1.0) * (d + 1.0));
        else
            R_kopf = (f_head = cal_fheadk_Tab15(typ, p.mat1, rho_k1, p.t1, p.dk, 0)) * p.dk * p.dk;
        lef_sp = l;
    } else if (raxk_spax(typ)) {
        const double T_p = raxk_achslaenge(t_pen, s);
        const double dk = p.d_unterleg > p.dk ? p.d_unterleg : p.dk;
        double l_p, l_h;
        R_t = p.stahlart ? cal_Rtuk_Spax_Edel(d) : cal_Rtuk_Spax_C(d);
        if (typ == 44) {
            const int g = p.eta_spax.gewinde;
            gewinde_laengen(g == 0 || g == 2, g == 1, p.eta_spax.l_ef, p.eta_spax.l_gew2, T_p,
                            raxk_achslaenge(p.t1, s), &l_p, &l_h);
        } else {
            l_p = raxk_min(p.l_ef, T_p);
            l_h = typ == 13 ? p.l_ef - T_p : 0.0;
        }
        f_ax = cal_faxk_Tab15(typ, 0, 0, rho_k2, d);
        R_aus = k_rho(rho_k2) * d * f_ax * l_p / k_eps;
        if (typ == 44)
            f_head = cal_fheadk_Spax(typ, p.eta_spax.kopfform, p.dk, p.d1, p.d_unterleg, p.t1, p.mat1);
        else
            f_head = cal_fheadk_Tab15(typ, p.mat1, rho_k1, p.t1, dk, p.d_unterleg > p.dk);
        if (raxk_quot(p.t1, raxk_min(dk, 32.0)) >= 3.0) /* a head deep in the member */
            f_head *= 1.3;
        R_kopf = k_rho(rho_k1) * f_head * dk * dk;
        if (platte1 && p.t1 < 12.0)
            R_kopf = raxk_min(R_kopf, 400.0);
        if (typ != 44 && p.dk < 1.8 * p.d1)
            R_kopf = 0.0;
        R_kseite = k_rho(rho_k1) * d * cal_faxk_Tab15(typ, 0, 0, rho_k1, d) * l_h / k_eps;
        mit_kopfseite = 1;
        lef_sp = l_p;
        lef_ks = l_h;
        cal_Raxk_c_Spax_EC5(p, t_pen, erg);
    } else if (raxk_assy(typ)) {
        const double T_p = raxk_achslaenge(t_pen, s);
        const double dk = p.d_unterleg > p.dk ? p.d_unterleg : p.dk;
        const int voll = typ != 43 || p.eta_assy.gewinde == 2;
        double l_p, l_h;
        f_ax = cal_faxk_Assy(d);
        if (p.epsilon < 45.0)
            f_ax *= 0.3 + 0.7 * p.epsilon / 45.0; /* k_45 */
        if (typ == 43) {
            const int g = p.eta_assy.gewinde;
            gewinde_laengen(g == 0 || g == 2, g == 1 || g == 3, p.eta_assy.l_ef, p.eta_assy.l_gew2, T_p,
                            raxk_achslaenge(p.t1, s), &l_p, &l_h);
        } else {
            l_p = raxk_min(p.l_ef, T_p);
            l_h = raxk_achslaenge(p.t1 - (p.l - p.l_ef), s);
        }
        R_aus = k_rho(rho_k2) * f_ax * d * l_p;
        R_t = p.stahlart ? cal_Rtuk_Assy_Edel(d) : cal_Rtuk_Assy_C(d, voll);
        f_head = cal_fheadk_Assy(dk, p.d_unterleg, p.d1, p.t1, p.mat1);
        R_kopf = k_rho(assy_kopf_rho(p.mat1, rho_k1)) * f_head * dk * dk;
        if (platte1 && p.t1 < 12.0)
            R_kopf = raxk_min(R_kopf, 400.0);
        if (p.dk < 1.8 * p.d1)
            R_kopf = 0.0;
        R_kseite = k_rho(rho_k1) * l_h * f_ax * d;
        mit_kopfseite = 1;
        lef_sp = l_p;
        lef_ks = l_h;
        cal_Raxk_c_Assy_EC5(p, t_pen, erg);
    } else if (typ == 30) {
        /* Washer bearing 3 f_c,90,k A (EN 1995-1-1 8.5.2(2)); a steel plate as
           the washer counts with a diameter of at most 12 times its own
           thickness and 4 d (8.5.2(3)). */
        const double loch = (d + 1.0) * (d + 1.0);
        double flaeche = RAXK_PI_VIERTEL * (p.d_unterleg * p.d_unterleg - loch);
        if (blech1 || blech2) {
            const double t_blech = blech1 ? p.t1 : p.t2;
            const double D = raxk_min(12.0 * t_blech, 4.0 * d);
            const double A_p = RAXK_PI_VIERTEL * (D * D - loch);
            flaeche = p.n_scherfugen == 1 ? raxk_min(A_p, flaeche) : A_p;
        }
        R_w_bolzen = 3.0 * fc90k * flaeche;
        R_t_bolzen = cal_Rtk_Bolzen(d, p.stahlguete, p.f_u);
        R_aus = R_kopf = raxk_min(R_t_bolzen, R_w_bolzen);
        bolzen_ec3 = NAD_EC3_PARAMS != NULL;
    } else if (raxk_duebel_mit_bolzen(typ)) {
        R_aus = R_kopf = 3.0 * fc90k * RAXK_PI_VIERTEL *
                         (p.d_unterleg * p.d_unterleg - (1.0 + p.d_bolzen) * (1.0 + p.d_bolzen));
    }

    /* The screw's steel tension caps the withdrawal. */
    R_aus_holz = R_aus;
    if (R_t > 0.0 && R_aus > R_t)
        R_aus = R_t;
    /* A plate holds the head. */
    if (blech1)
        R_kopf = R_aus;
    kopfseite = mit_kopfseite ? raxk_max(R_kopf, R_kseite) : R_kopf;
    R = raxk_min(R_aus, kopfseite);
    R_holz = blech1 ? R_aus_holz : raxk_min(R_aus_holz, kopfseite);
    if (!(R > 0.0) || !isfinite(R))
        R = R_holz = 0.0;
    if (p.n_ef_gruppe && p.n_gruppe > 1) { /* n_ef = n^0.9 */
        const double g = pow((double)p.n_gruppe, 0.9) / p.n_gruppe;
        R *= g;
        R_holz *= g;
        R_t *= g;
        R_w_bolzen *= g;
        R_t_bolzen *= g;
    }

    erg->fheadk = erg->fheadk_info = f_head;
    erg->Rax_aus = R_aus;
    erg->Rax_kopf = R_kopf;
    erg->Rax_kopfseite = R_kseite;
    erg->lef_spitze = lef_sp;
    erg->lef_kopfseite = lef_ks;
    erg->Raxk_EC = erg->Raxk = R;
    if (bolzen_ec3) {
        /* The steel by EN 1993-1-8, the washer by the timber's factors. */
        const double rd_holz = raxk_bemessung(R_w_bolzen, 0, erg->kmod1, erg->kmod2, p.gamma_M1, p.gamma_M2);
        erg->Raxd = raxk_bolzen_bemessung(R_w_bolzen, 1, R_t_bolzen, cal_gamma_M2_Bolzen(), erg->kmod1,
                                          erg->kmod2, p.gamma_M1, p.gamma_M2);
        stahl = R > 0.0 && raxk_quot(R_t_bolzen, cal_gamma_M2_Bolzen()) < rd_holz;
    } else {
        erg->Raxd = raxk_bemessung_zug(R_holz, R_t, erg->kmod1, erg->kmod2, p.gamma_M1, p.gamma_M2, &stahl);
    }
    erg->faxk = f_ax;
    erg->kd = kd;
    erg->faxk_info = cal_faxk_Tab14(typ, p.holzfeuchte, p.vorgebohrt, p.vorgebohrt_dkern, rho_k2);
    erg->k_ax = erg->k_n = 1.0;
    erg->rho_k1 = rho_k1;
    erg->rho_k2 = rho_k2;
    erg->stahl_massgebend = stahl;
    return R;
}

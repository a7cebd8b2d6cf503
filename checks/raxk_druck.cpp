/* Compression capacity of the approved SPAX and ASSY screws: buckling of the
   screw core on the elastic bedding of the timber (curve c, imperfection
   0.49) and push-in of the thread, characteristic and design. The values go
   into the compression block of the result for the report; they do not feed
   back into the withdrawal capacity. */
#include "checks/axialtragfaehigkeit.h"

#include "checks/auszugswerte.h"
#include "checks/bolzenzug.h"
#include "checks/raxk_intern.h"
#include "materials/holzkennwerte.h"

static const double E_STAHL = 210000.0;

static int druck_block(const Parameter_Verbindungsmittel &p, double t_pen, Erg_Verbindungsmittel *erg, int assy)
{
    const double eps = p.epsilon * RAXK_PI / 180.0;
    const double s = sin(eps), c = cos(eps);
    const double k_eps = 1.2 * c * c + s * s;
    const double gamma_M = raxk_max(p.gamma_M1, p.gamma_M2);
    const double gamma_s = cal_gamma_M1_Stahl();
    double rho, kmod, k_r, f_y, l, f_ax, f_axd, c_h, I, N_ki, N_pl, lambda = 0.0, k = 0.0, kappa = 0.0;
    double Rc_knick_k, Rc_knick_d, Rc_aus_k, Rc_aus_d;

    if (!erg)
        return 0;
    rho = erg->rho_k1;
    Give_Holz_rho_k(p.mat1, p.guete1, p.t1, &rho, &p.matfrei);
    kmod = sqrt(raxk_max(erg->kmod1 * erg->kmod2, 0.0));
    k_r = rho > 0.0 ? pow(rho / 350.0, 0.8) : 0.0;

    f_y = p.stahlart == 0 ? 1000.0 : 500.0;
    l = raxk_min(p.l_ef, raxk_achslaenge(t_pen, s));
    f_ax = assy ? cal_faxk_Assy(p.d) : cal_faxk_Spax(p.d);
    f_axd = gamma_M > 0.0 ? kmod * f_ax / gamma_M : 0.0;

    /* Ideal buckling load of the core on its bedding: N_ki = sqrt(c_h E I). */
    c_h = (0.19 + 0.012 * p.d) * rho * (90.0 + p.epsilon) / 180.0;
    I = RAXK_PI * pow(p.d1, 4.0) / 64.0;
    N_ki = sqrt(raxk_max(c_h * E_STAHL * I, 0.0));
    N_pl = RAXK_PI * p.d1 * p.d1 / 4.0 * f_y;
    if (N_ki > 0.0 && N_pl > 0.0 && isfinite(N_ki) && isfinite(N_pl)) {
        lambda = sqrt(N_pl / N_ki);
        k = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        kappa = lambda > 0.2 ? 1.0 / (k + sqrt(raxk_max(k * k - lambda * lambda, 0.0))) : 1.0;
    }
    /* Without a core or without bedding the core carries no compression. */
    Rc_knick_k = kappa * N_pl;
    Rc_knick_d = raxk_quot(Rc_knick_k, gamma_s);

    if (assy) {
        Rc_aus_k = l * f_ax * p.d;
        Rc_aus_d = l * f_axd * p.d;
    } else {
        Rc_aus_k = k_r * p.d * f_ax * l / k_eps;
        Rc_aus_d = k_r * p.d * f_axd * l / k_eps;
    }

    erg->kappa_c = kappa;
    erg->lambda_k = lambda;
    erg->k_c = k;
    erg->Nki_k = N_ki;
    erg->Npl_k = N_pl;
    erg->Npl_d = raxk_quot(N_pl, gamma_s);
    erg->fyk = f_y;
    erg->c_h = c_h;
    erg->E_s = E_STAHL;
    erg->I_s = I;
    erg->gamma_M1_stahl = gamma_s;
    erg->Rc_knick_k = Rc_knick_k;
    erg->Rc_aus_k = Rc_aus_k;
    erg->Rc_knick_d = Rc_knick_d;
    erg->Rc_aus_d = Rc_aus_d;
    erg->faxk_c = f_ax;
    erg->faxd_c = f_axd;
    erg->knick_k = Rc_knick_k <= Rc_aus_k;
    erg->Rc_k = erg->knick_k ? Rc_knick_k : Rc_aus_k;
    erg->knick_d = Rc_knick_d <= Rc_aus_d;
    erg->Rc_d = erg->knick_d ? Rc_knick_d : Rc_aus_d;
    return 0;
}

int cal_Raxk_c_Spax_EC5(Parameter_Verbindungsmittel p, double t_pen, Erg_Verbindungsmittel *erg)
{
    return druck_block(p, t_pen, erg, 0);
}

int cal_Raxk_c_Assy_EC5(Parameter_Verbindungsmittel p, double t_pen, Erg_Verbindungsmittel *erg)
{
    return druck_block(p, t_pen, erg, 1);
}

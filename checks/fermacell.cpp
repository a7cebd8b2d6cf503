/* Nails and staples in gypsum fibre boards: the simplified rule of nails and
   staples with the board's own factor 0.7 and its reductions for thin boards
   and thick nails. */
#include "checks/fermacell.h"

#include "checks/einschlag.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"
#include "checks/nagelvereinfacht.h"

/* k_t of the simplified method in single shear (typ 0 nail, 1 staple),
   reduced once more for a board thinner than 7 d. */
static double k_t_platte(int typ, double d, double l, double f_u, int vorgebohrt, double t1, double t2,
                         double rho1, double rho2, int mat1, int mat2, int guete1, int guete2)
{
    double k_t = 0.0;
    cal_t_min_Einschlag(typ, f_u, 1, d, l, 90.0, vorgebohrt, 0, 0, 0, t1, t2, rho1, rho2, mat1, mat2, guete1,
                        guete2, 0, 0, 0, 0, &k_t, 0, 0);
    if (7.0 * d > t1)
        k_t *= t1 / (7.0 * d);
    return k_t;
}

double cal_Rk_Nagel_Fermacell(double d, double l, double f_u, int vorgebohrt, int nicht_gelesen, double t1,
                              double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                              Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    double fh1 = 0.0, fh2 = 0.0, k_t;

    (void)nicht_gelesen;
    cal_fhak_vm(&fh1, &fh2, 0, d, vorgebohrt, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, 0, 0);
    k_t = k_t_platte(0, d, l, f_u, vorgebohrt, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2);
    /* thick nails in thin boards */
    if (t1 <= 12.5 && d > 2.5)
        k_t *= 2.5 / d;
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    return 0.7 * k_t * cal_Rk_Grundwert(my, fh1, d);
}

double cal_k_Klammer_Fermacell(int mat1, double d)
{
    return (mat1 == 9 && d > 1.5) ? 1.5 / d : 1.0;
}

double cal_Rk_Klammer_Fermacell(double d, double l, double f_u, int nicht_gelesen, double t1, double t2,
                                double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                                Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    double fh1 = 0.0, fh2 = 0.0, k_t;

    (void)nicht_gelesen;
    cal_fhak_vm(&fh1, &fh2, 0, d, 0, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, 0, 0);
    k_t = k_t_platte(1, d, l, f_u, 0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2);
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    return 0.7 * 2.0 * k_t * cal_Rk_Grundwert(my, fh1, d) * cal_k_Klammer_Fermacell(mat1, d);
}

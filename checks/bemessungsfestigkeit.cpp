/* Design strengths of timber members from their grade: bending, shear,
   tension (also beside fasteners) and compression, with the size factor and
   the crack factor for shear. */
#include "checks/bauteil.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "materials/holzfestigkeit.h"
#include "materials/typcodes.h"

/* Strengths of the tables come in kN/m²: k_mod f / 1000 / gamma_M, or -1
   when there is no partial factor to divide by. */
static double bemessung(double f_k, double kmod, double gamma_M)
{
    return gamma_M > 0.0 ? kmod * f_k / 1000.0 / gamma_M : -1.0;
}

/* Softwood and glulam; hardwood (1) and code -10 are not among them. */
static int ist_nadelholz_bsh(int code)
{
    return code == HOLZTYP_NADELVOLLHOLZ || is_Brettschichtholz(code);
}

double cal_fmd(int code, int grade, int stress_case, double h, double b, double kmod, double gamma_M, double *k_h)
{
    double f_m = 0.0;
    Give_Holz_FestigkeitValues(code, grade, 2, stress_case, h, b, &f_m, NULL, NULL, NULL, NULL, k_h);
    return bemessung(f_m, kmod, gamma_M);
}

double cal_fvd(int code, int grade, int stress_case, double h, double kmod, double gamma_M)
{
    double f_v = 0.0;
    Give_Holz_FestigkeitValues(code, grade, 2, stress_case, h, h, NULL, NULL, NULL, &f_v, NULL, NULL);
    if (NAD_EC5_PARAMS && NAD_EC5_PARAMS->nation_flag) {
        /* the German annex gives softwood and glulam their own shear strength */
        if (code == 0)
            f_v = 4000.0;
        else if (is_Brettschichtholz(code))
            f_v = 3500.0;
    } else if (NAD_EC5_PARAMS && ist_nadelholz_bsh(code)) {
        f_v *= 0.67;
    }
    return bemessung(f_v, kmod, gamma_M);
}

double cal_ftd(int nicht_gelesen1, int nicht_gelesen2, int code, int grade, int stress_case, double h, double b,
               double kmod, double gamma_M, double *k_h)
{
    double f_t = 0.0;
    (void)nicht_gelesen1;
    (void)nicht_gelesen2;
    Give_Holz_FestigkeitValues(code, grade, 2, stress_case, h, b, NULL, &f_t, NULL, NULL, NULL, k_h);
    return bemessung(f_t, kmod, gamma_M);
}

/* Share of the tensile strength a member keeps beside fasteners: DIN 1052
   and the German NA.8.1.6 reduce it for the eccentricity of one-sided
   connections. */
static double zug_faktor(int typ, int variant)
{
    if (NAD_EC5_PARAMS && !NAD_EC5_PARAMS->na_8_1_6)
        return 1.0;
    if (typ == VMTYP_KLAMMER || typ == VMTYP_STABDUEBEL)
        return 0.4;
    if (is_Nagel(typ))
        return variant ? 0.4 : 1.0 / 1.5;
    return 1.0 / 1.5;
}

double cal_ftk_Zug(int typ, int variant, int code, int grade, int stress_case, double h, double b, double *k_h)
{
    double f_t = 0.0;
    Give_Holz_FestigkeitValues(code, grade, 2, stress_case, h, b, NULL, &f_t, NULL, NULL, NULL, k_h);
    return zug_faktor(typ, variant) * f_t / 1000.0;
}

double cal_ftd_Zug(int typ, int variant, int code, int grade, int stress_case, double h, double b, double kmod,
                   double gamma_M, double *k_h)
{
    const double f_t = cal_ftk_Zug(typ, variant, code, grade, stress_case, h, b, k_h);
    return bemessung(1000.0 * f_t, kmod, gamma_M);
}

double cal_fcd(int code, int grade, int service_class, int nicht_gelesen, double h, double kmod, double gamma_M)
{
    double f_c = 0.0;
    (void)nicht_gelesen;
    Give_Holz_FestigkeitValues(code, grade, service_class, 6, h, h, NULL, NULL, &f_c, NULL, NULL, NULL);
    return bemessung(f_c, kmod, gamma_M);
}

double cal_kh(int code, double h)
{
    if (is_Vollholz(code) && h > 1.0 && h < 150.1)
        return fmin(pow(150.0 / h, 0.2), 1.3);
    if (is_Brettschichtholz(code) && h > 1.0 && h < 600.1)
        return fmin(pow(600.0 / h, 0.1), 1.1);
    return 1.0;
}

double cal_k_cr_EC_613(int code, double f_vk)
{
    if (!NAD_EC5_PARAMS)
        return 1.0;
    if (NAD_EC5_PARAMS->k_cr_modus == 2) {
        /* German annex: k_cr = 2.0 / f_v,k (solid timber), 2.5 / f_v,k (glulam) */
        if (code == 1)
            return 0.67;
        if (ist_nadelholz_bsh(code))
            return f_vk > 0.0 ? (code == 0 ? 2.0 : 2.5) / f_vk : -1.0;
        return 1.0;
    }
    if (is_holz(code))
        return NAD_EC5_PARAMS->k_cr_Vollholz_BSH;
    return NAD_EC5_PARAMS->k_cr_andere;
}

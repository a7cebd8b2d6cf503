/* EN 1992-1-1 design values from the EC2 block of the active national-annex
   set, kept in one cache that most inquiries fill anew before they answer. */
#include "materials/beton.h"

#include "annex/nad_set.h"

namespace {

IEC2_NA NA;

} // namespace

EC2_PARAMS *IEC2_Update_NA(void)
{
    EC2_PARAMS *b = Inquire_ActivNadEC2Params();
    if (!b)
        return b;
    NA.nation_flag = b->nation_flag;
    // The block holds persistent, fatigue, seismic, accidental; the cache
    // counts situations as DIN 1045-1 does: persistent, accidental, seismic,
    // fatigue, and accidental once more.
    static const int AUS_BLOCK[5] = {0, 3, 2, 1, 3};
    for (int i = 0; i < 5; ++i) {
        NA.gamma_c[i] = b->gamma_c[AUS_BLOCK[i]];
        NA.gamma_s[i] = b->gamma_s[AUS_BLOCK[i]];
    }
    NA.gamma_c_GZG = b->gamma_c_GZG;
    NA.gamma_s_GZG = b->gamma_s_GZG;
    NA.alpha_cc = b->alpha_cc;
    NA.alpha_lct = b->alpha_lct;
    return b;
}

IEC2_NA *IEC2_get_NA(void)
{
    IEC2_Update_NA();
    return &NA;
}

int IEC2_NAistDeutschland(void)
{
    EC2_PARAMS *b = IEC2_Update_NA();
    return b ? b->nation_flag : 0;
}

double IEC2_gamma_c(int i)
{
    return i >= 0 && i < 5 ? NA.gamma_c[i] : 0.0;
}

double IEC2_gamma_s(int i)
{
    return i >= 0 && i < 5 ? NA.gamma_s[i] : 0.0;
}

// f_cd = alpha_cc f_ck / gamma_c (EN 1992-1-1, 3.1.6); 0 for a situation
// without a factor.
double IEC2_fcd(double f_ck, int situation)
{
    IEC2_Update_NA();
    double gamma = IEC2_gamma_c(situation);
    return gamma > 0.0 ? f_ck * NA.alpha_cc / gamma : 0.0;
}

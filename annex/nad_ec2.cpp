// Concrete block of a national-annex set: recommended and DIN 1045-1 values,
// the text form of version 18 with the reading of its seventeen older
// versions and their fill-ins, the range check of the mode flags, compare
// and copy.
#include "nad_ec2.h"
#include "nad_numloc.h"
#include "annex/normen.h"
#include "base/spool.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

// Copies the first n doubles of werte into ziel; every caller passes the full length of both
// arrays, for example 12 for c_min_dur, so n must never exceed either of them.
static void ec2_setd(double *ziel, const double *werte, int n)
{
    memcpy(ziel, werte, (size_t)n * sizeof(double));
}

static void ec2_names(EC2_PARAMS *b)
{
    static const char *const expo[12] = { "---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                          "XD1", "XD2", "XD3", "XS1", "XS2", "XS3" };
    static const char *const fugen[4] = { "verzahnt", "rau", "glatt", "sehr glatt" };
    // Clearing both arrays first leaves every byte after each name zero. snprintf cuts a name that
    // is too long for its slot and always ends it with a terminator.
    memset(b->expo_klasse, 0, sizeof b->expo_klasse);
    memset(b->fugen_name, 0, sizeof b->fugen_name);
    // Twelve exposure names, as many as the c_min_dur and dc_dur_gamma values set later. Entry 0
    // is the "---" placeholder, whose recommended cover below is 0.
    for (int i = 0; i < 12; i++)
        snprintf(b->expo_klasse[i], sizeof b->expo_klasse[i], "%s", expo[i]);
    for (int i = 0; i < 4; i++)
        snprintf(b->fugen_name[i], sizeof b->fugen_name[i], "%s", fugen[i]);
}

static void ec2_situations(EC2_PARAMS *b)
{
    // Four situation names, as many as the entries of gamma_c and gamma_s.
    static const char *const sit[4] = { "ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich" };
    memset(b->situation_name, 0, sizeof b->situation_name);
    for (int i = 0; i < 4; i++)
        snprintf(b->situation_name[i], sizeof b->situation_name[i], "%s", sit[i]);
}

// The recommended values of everything but the creep factors and the
// prestress factors (which the DIN 1045-1 set leaves as they are).
static void ec2_empfohlen(EC2_PARAMS *b)
{
    b->nation_flag = 0;
    // Version 1 makes a freshly filled block count as read. Compare_NAD_EC2_Params treats a block
    // whose version is below 1 as equal to anything.
    b->version = 1;
    ec2_names(b);
    ec2_situations(b);
    static const double cmin[12] = { 0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5 };
    ec2_setd(b->c_min_dur, cmin, 12);
    // No cover additions in the recommended set; only the DIN 1045-1 path fills dc_dur_gamma.
    memset(b->dc_dur_gamma, 0, sizeof b->dc_dur_gamma);
    static const double gc[4] = { 1.5, 1.5, 1.5, 1.2 }, gs[4] = { 1.15, 1.15, 1.15, 1.0 };
    ec2_setd(b->gamma_c, gc, 4);
    ec2_setd(b->gamma_s, gs, 4);
    ec2_setd(b->gamma_c_bruecke, gc, 4);
    ec2_setd(b->gamma_s_bruecke, gs, 4);
    b->gamma_c_GZG = b->gamma_s_GZG = 1.0;
    b->dc_dev = 1.0;
    b->dc_dur_st = b->dc_dur_add = 0.0;
    b->alpha_cc = b->alpha_ct = 1.0;
    b->alpha_cc_pl = b->alpha_ct_pl = 0.8;
    b->alpha_lcc = b->alpha_lct = 0.85;
    b->gamma_cE = 1.2;
    b->As_min_fctm = 0.26;
    b->As_min_NEd = 0.1;
    b->As_vmin = 0.002;
    b->As_min_btd = 0.0013;
    b->As_min_Ac = 0.002;
    b->k1_umlag = 0.44;
    b->k2_umlag = 1.25;
    b->k3_umlag = 0.54;
    b->k4_umlag = 1.25;
    b->k5_umlag = 0.7;
    b->k6_umlag = 0.8;
    b->beiwert_v12 = 0.7;
    b->C_Rd_c = 0.18;
    b->v_min = 0.0525;
    b->k1_querkraft = 0.15;
    b->nu_V = b->nu_T = 0.6;
    b->C_lRd_c = 0.15;
    b->v_l_min = 0.042;
    b->k_l1 = 0.15;
    b->nu_l_V = b->nu_l_T = 0.5;
    b->cot_theta_min = 1.0;
    b->cot_theta_max = 2.5;
    b->nu_1 = 0.6;
    b->nu_1l = 0.5;
    b->alpha_cw = 1.0;
    b->k_anschluss = 0.4;
    static const double fc[4] = { 0.5, 0.4, 0.2, 0.05 }, fmu[4] = { 0.9, 0.7, 0.6, 0.5 },
                        fnu[4] = { 0.6, 0.6, 0.6, 0.6 };
    ec2_setd(b->fuge_c, fc, 4);
    ec2_setd(b->fuge_mu, fmu, 4);
    ec2_setd(b->fuge_nu, fnu, 4);
    b->rho_w_min = 0.08;
    b->cot_theta_fz = 1.0;
    b->cot_theta_fd = 1.2;
    b->k_p = 1.5;
    b->k3_riss = 3.4;
    b->k4_riss = 0.425;
    b->k1_ermuedung = 0.85;
    b->gamma_F_fat = 1.0;
    static const double ks[5] = { 1.0, 1.3, 1.5, 1.2, 0.4 };
    ec2_setd(b->K_schlankheit, ks, 5);
    b->k1_stababstand = 1.0;
    b->beta_1 = 0.15;
    b->beta_2 = 0.25;
    b->theta_0_nenner = 200.0;
    b->x_leitf = 0.5;
    b->k_hfb = 1.1;
    b->k_m_hfb = 0.95;
    b->lambda_lim = 10.78;
    b->alpha_cc_br = 0.85;
    b->alpha_ct_br = 1.0;
    b->C_Rd_c_br = 0.18;
    b->v_min_br = 0.0525;
    b->k1_br = 0.15;
    b->cot_theta_min_br = 1.0;
    b->cot_theta_max_br = 2.5;
    b->alpha_cw_br = 1.0;
    b->nu_1_br = 0.6;
    b->k1_ermuedung_br = 0.85;
    b->As_min_NEd_br = 0.1;
    b->As_min_Ac_br = 0.002;
    // Every mode flag gets 2, and modus_leitf, hfb_klasse, stahlklasse_brand and zusatz_int get 1,
    // 1, 0 and 0. All of these lie inside the ranges of EC2_FLAGS, so Check_NAD_EC2_Params finds
    // no fault in a fresh default block.
    b->modus_As_min = b->modus_As_min_NEd = b->modus_As_vmin = 2;
    b->modus_k2 = b->modus_k4 = 2;
    b->modus_v_min = b->modus_nu = 2;
    b->modus_v_l_min = b->modus_nu_l = 2;
    b->modus_nu_1 = b->modus_nu_1l = 2;
    b->modus_rho_w_min = 2;
    b->modus_leitf = 1;
    b->stahlklasse_brand = 0;
    b->hfb_klasse = 1;
    b->modus_lambda_lim = 2;
    b->modus_As_min_br = b->modus_v_min_br = b->modus_nu_1_br = 2;
    b->zusatz_nu_1l = 0.0;
    b->zusatz_cot_theta = 0.0;
    b->zusatz_int = 0;
}

// A null block gives null. Read_NAD_EC2_Params calls this first, so any item that an older text
// lacks keeps these values unless ec2_fill_ins replaces it.
EC2_PARAMS *Set_Default_NAD_EC2_Params(EC2_PARAMS *b)
{
    if (!b)
        return 0;
    ec2_empfohlen(b);
    static const double kk[5] = { 0.6, 0.45, 0.8, 1.0, 0.65 };
    ec2_setd(b->k_kriechen, kk, 5);
    b->P_sup_sofort = 1.05;
    b->P_sup_nachtr = 1.1;
    b->P_inf_sofort = 0.9;
    // A fresh record needs a value here too: the factor of EN 1992-1-1
    // 5.10.9(1)P for post-tensioning, as the German fill-in of old texts.
    b->P_inf_nachtr = 0.9;
    return b;
}

// Standard 4 or 21 gives the full recommended block. Any other number lays the DIN 1045-1 values
// over the recommended ones. On that path k_kriechen and the four P factors are never written, so
// they keep whatever b held before.
EC2_PARAMS *Set_NAD_EC2_Default_Params(int standard, EC2_PARAMS *b)
{
    if (!b)
        return 0;
    if (standard == 4 || standard == 21) {
        Set_Default_NAD_EC2_Params(b);
        return b;
    }
    // DIN 1045-1
    ec2_empfohlen(b);
    // The DIN cover values replace the recommended ones index by index; for example entry 1
    // becomes 0 instead of 1.0.
    static const double cmin[12] = { 0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0 };
    ec2_setd(b->c_min_dur, cmin, 12);
    static const double dcg[12] = { 0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0 };
    ec2_setd(b->dc_dur_gamma, dcg, 12);
    b->dc_dev = 1.5;
    static const double gc[4] = { 1.5, 1.5, 1.5, 1.3 }, gs[4] = { 1.15, 1.15, 1.15, 1.0 };
    ec2_setd(b->gamma_c, gc, 4);
    ec2_setd(b->gamma_c_bruecke, gc, 4);
    ec2_setd(b->gamma_s, gs, 4);
    ec2_setd(b->gamma_s_bruecke, gs, 4);
    b->alpha_cc = 0.85;
    b->alpha_cc_pl = 0.85;
    b->alpha_ct_pl = 1.0;
    b->alpha_lcc = 0.75;
    b->alpha_lct = 1.0;
    b->gamma_cE = 1.5;
    b->As_min_fctm = 1.0;
    b->As_min_NEd = 0.15;
    b->As_vmin = 0.0015;
    b->As_min_btd = 0.0;
    b->As_min_Ac = 0.0;
    b->k1_umlag = 0.64;
    b->k2_umlag = 0.8;
    b->k3_umlag = 0.72;
    b->k4_umlag = 0.8;
    b->k5_umlag = 0.7;
    b->k6_umlag = 0.85;
    b->beiwert_v12 = 0.8;
    b->modus_k2 = b->modus_k4 = 1;
    b->C_Rd_c = 0.15;
    b->v_min = 0.0;
    b->k1_querkraft = 0.12;
    b->nu_V = b->nu_T = b->nu_l_V = b->nu_l_T = b->nu_1 = b->nu_1l = 0.75;
    b->v_l_min = 0.0;
    b->k_l1 = 0.12;
    b->cot_theta_min = 0.5773503;
    b->cot_theta_max = 3.0;
    b->k_anschluss = 0.0;
    // Joint factors by the edition of DIN 1045-1 in force.
    static const double c01[4] = { 2.4, 2.0, 1.4, 0 }, mu01[4] = { 1.0, 0.7, 0.6, 0.5 },
                        nu01[4] = { 0.75, 0.75, 0.75, 0.75 };
    static const double c08[4] = { 0.5, 0.4, 0.2, 0 }, mu08[4] = { 0.9, 0.7, 0.6, 0.5 },
                        nu08[4] = { 0.7, 0.5, 0.2, 0 };
    // Get_DIN_7_01 is called again on each of the four passes. A result of 1 takes the first table
    // set (for example fuge_c 2.4, 2.0, 1.4, 0); any other result takes the second.
    for (int i = 0; i < 4; i++) {
        int alt = Get_DIN_7_01() == 1;
        b->fuge_c[i] = alt ? c01[i] : c08[i];
        b->fuge_mu[i] = alt ? mu01[i] : mu08[i];
        b->fuge_nu[i] = alt ? nu01[i] : nu08[i];
    }
    b->rho_w_min = 0.16;
    b->k_p = 1.0;
    b->k3_riss = 0.0;
    // Stored as the full quotient, about 0.2777778. The text form writes it with six decimals as
    // 0.277778, so a value that is written and read back is not bit-identical.
    b->k4_riss = 1.0 / 3.6;
    b->k1_ermuedung = 1.0;
    static const double ks[5] = { 1.0, 0.8, 0.6, 0.7, 2.4 };
    ec2_setd(b->K_schlankheit, ks, 5);
    b->beta_1 = 0.25;
    b->x_leitf = 0.0;
    b->k_hfb = 1.0;
    b->k_m_hfb = 1.0;
    b->lambda_lim = 16.0;
    b->C_Rd_c_br = 0.15;
    b->v_min_br = 0.0;
    b->k1_br = 0.12;
    b->cot_theta_min_br = 0.5773503;
    b->cot_theta_max_br = 3.0;
    b->nu_1_br = 0.75;
    b->k1_ermuedung_br = 1.0;
    b->As_min_NEd_br = 0.15;
    b->As_min_Ac_br = 0.0;
    return b;
}

// ---- text form -----------------------------------------------------------

typedef struct EC2_OUT {
    // Sticky failure flag: once one write fails, the helpers below skip every later write.
    // Write_NAD_EC2_Params then returns 1.
    FILE *f;
    int failed;
} EC2_OUT;

static void ec2_pd(EC2_OUT *o, double v)
{
    // fprintf returns a negative count on error. The leading space separates the items, and %lf
    // writes six decimals, so any magnitude below 5e-7 comes out as 0.000000.
    if (!o->failed && fprintf(o->f, " %lf", v) < 0)
        o->failed = 1;
}

static void ec2_pi(EC2_OUT *o, int v)
{
    if (!o->failed && fprintf(o->f, " %d", v) < 0)
        o->failed = 1;
}

static void ec2_nl(EC2_OUT *o)
{
    // fputc returns EOF on error.
    if (!o->failed && fputc('\n', o->f) == EOF)
        o->failed = 1;
}

static void ec2_pds(EC2_OUT *o, const double *v, int n)
{
    for (int i = 0; i < n; i++)
        ec2_pd(o, v[i]);
}

// A null file or block writes nothing and returns 0. Items are written in the numbered groups that
// ec2_read takes in the same order. Any new item must go in at the same place in both functions,
// with a version test in the reader. The version number sits at group 7, after the groups that
// every version holds.
int Write_NAD_EC2_Params(FILE *file, const EC2_PARAMS *b)
{
    if (!file || !b)
        return 0;
    NAD_CNUMERIC loc;
    // Paired with NAD_CNumeric_End just before the only return that follows.
    NAD_CNumeric_Begin(&loc);
    EC2_OUT o = { file, 0 };
    // 1
    ec2_pi(&o, b->modus_k2); ec2_pi(&o, b->modus_k4);
    // Group 1 mixes nine ints and five doubles; the reader takes the ints with %d, so their order
    // against the doubles must stay as it is.
    ec2_pi(&o, b->modus_As_min); ec2_pi(&o, b->modus_v_min);
    ec2_pi(&o, b->modus_nu); ec2_pi(&o, b->modus_v_l_min);
    ec2_pi(&o, b->modus_nu_l); ec2_pi(&o, b->modus_nu_1);
    ec2_pi(&o, b->modus_rho_w_min); ec2_pd(&o, b->dc_dev);
    ec2_pd(&o, b->dc_dur_st); ec2_pd(&o, b->dc_dur_add);
    ec2_pd(&o, b->gamma_F_fat); ec2_pd(&o, b->alpha_ct); ec2_nl(&o);
    // 2
    ec2_pd(&o, b->As_min_fctm); ec2_pd(&o, b->rho_w_min);
    ec2_pd(&o, b->cot_theta_fz); ec2_pd(&o, b->cot_theta_fd);
    ec2_pd(&o, b->k1_umlag); ec2_pd(&o, b->k2_umlag);
    ec2_pd(&o, b->k3_umlag); ec2_pd(&o, b->k4_umlag); ec2_nl(&o);
    // 3
    ec2_pd(&o, b->k5_umlag); ec2_pd(&o, b->k6_umlag);
    ec2_pd(&o, b->nu_T); ec2_pd(&o, b->C_Rd_c);
    ec2_pd(&o, b->v_min); ec2_pd(&o, b->k1_querkraft);
    ec2_pd(&o, b->nu_V); ec2_pd(&o, b->C_lRd_c);
    ec2_pd(&o, b->v_l_min); ec2_pd(&o, b->k_l1); ec2_nl(&o);
    // 4
    ec2_pd(&o, b->nu_l_V); ec2_pd(&o, b->cot_theta_min);
    ec2_pd(&o, b->cot_theta_max); ec2_pd(&o, b->zusatz_cot_theta);
    ec2_pd(&o, b->nu_1); ec2_pd(&o, b->alpha_cw);
    ec2_pd(&o, b->k_anschluss); ec2_pd(&o, b->k1_ermuedung);
    // k4_riss from the DIN set goes out as 0.277778.
    ec2_pd(&o, b->k3_riss); ec2_pd(&o, b->k4_riss); ec2_nl(&o);
    // 5
    for (int i = 0; i < 4; i++) {
        ec2_pd(&o, b->fuge_c[i]);
        ec2_pd(&o, b->fuge_mu[i]);
    }
    // Group 5 interleaves c and mu for each joint, and the reader takes them in the same pairs.
    ec2_nl(&o);
    // 6
    ec2_pds(&o, b->c_min_dur, 12); ec2_nl(&o);
    ec2_pds(&o, b->dc_dur_gamma, 12); ec2_nl(&o);
    // 7
    ec2_pi(&o, NAD_EC2_VERSION); ec2_nl(&o);
    // 8
    ec2_pi(&o, b->modus_nu_1l); ec2_pd(&o, b->nu_1l); ec2_pd(&o, b->zusatz_nu_1l); ec2_nl(&o);
    // Each value follows its own mode flag; ec2_read expects this order from version 2 on.
    ec2_pi(&o, b->modus_As_min_NEd); ec2_pd(&o, b->As_min_NEd);
    ec2_pi(&o, b->modus_As_vmin); ec2_pd(&o, b->As_vmin); ec2_nl(&o);
    ec2_pi(&o, b->modus_leitf); ec2_pd(&o, b->x_leitf); ec2_pi(&o, b->stahlklasse_brand); ec2_nl(&o);
    // 9
    ec2_pds(&o, b->K_schlankheit, 5); ec2_nl(&o);
    // Groups from here on are read only by texts of sufficient version: K_schlankheit from 4, the
    // alpha values from 5, k_p from 6.
    ec2_pd(&o, b->alpha_cc); ec2_pd(&o, b->alpha_cc_pl); ec2_pd(&o, b->alpha_ct_pl); ec2_nl(&o);
    ec2_pd(&o, b->k_p); ec2_nl(&o);
    // 10
    ec2_pd(&o, b->beta_1); ec2_pd(&o, b->nu_l_T); ec2_pd(&o, b->k1_stababstand); ec2_pd(&o, b->beta_2);
    // Version 12 texts held two words in the place of the GZG factors, and the reader skips them
    // there.
    ec2_pd(&o, b->gamma_c_GZG); ec2_pd(&o, b->gamma_s_GZG); ec2_pd(&o, b->As_min_Ac); ec2_pd(&o, b->As_min_btd);
    ec2_nl(&o);
    // 11
    for (int i = 0; i < 4; i++) {
        ec2_pd(&o, b->gamma_c[i]);
        ec2_pd(&o, b->gamma_s[i]);
    }
    ec2_nl(&o);
    // nation_flag is written here, so texts from version 7 on carry it. The reader picks its
    // fill-ins by this value.
    ec2_pi(&o, b->zusatz_int); ec2_pi(&o, b->nation_flag); ec2_nl(&o);
    // 12
    ec2_pds(&o, b->fuge_nu, 4); ec2_nl(&o);
    ec2_pd(&o, b->alpha_lcc); ec2_pd(&o, b->alpha_lct); ec2_nl(&o);
    // Read from version 8 on; then gamma_cE from 9, k_m_hfb from 10, the lambda pair from 11 and
    // beiwert_v12 from 12.
    ec2_pi(&o, b->hfb_klasse); ec2_pd(&o, b->k_hfb); ec2_nl(&o);
    ec2_pd(&o, b->gamma_cE); ec2_nl(&o);
    ec2_pd(&o, b->k_m_hfb); ec2_nl(&o);
    ec2_pi(&o, b->modus_lambda_lim); ec2_pd(&o, b->lambda_lim); ec2_nl(&o);
    ec2_pd(&o, b->beiwert_v12); ec2_nl(&o);
    // 13
    const double br[12] = { b->alpha_cc_br, b->alpha_ct_br, b->C_Rd_c_br, b->v_min_br, b->k1_br,
                            b->cot_theta_min_br, b->cot_theta_max_br, b->alpha_cw_br, b->nu_1_br,
                            b->k1_ermuedung_br, b->As_min_NEd_br, b->As_min_Ac_br };
    // The twelve bridge values go out in this array's order; the pointer array in ec2_read must
    // list the same fields in the same order.
    ec2_pds(&o, br, 12); ec2_nl(&o);
    ec2_pi(&o, b->modus_As_min_br); ec2_pi(&o, b->modus_v_min_br); ec2_pi(&o, b->modus_nu_1_br); ec2_nl(&o);
    // Written in one call with its own newline, but guarded by the same failure flag as the
    // helpers. The reader takes these five values from version 16 on.
    if (!o.failed && fprintf(file, " %lf  %lf  %lf  %lf %lf\n", b->k_kriechen[0], b->k_kriechen[1],
                             b->k_kriechen[2], b->k_kriechen[3], b->k_kriechen[4]) < 0)
        o.failed = 1;
    // 14
    for (int i = 0; i < 4; i++) {
        ec2_pd(&o, b->gamma_c_bruecke[i]);
        ec2_pd(&o, b->gamma_s_bruecke[i]);
    }
    // Bridge partial factors and prestress factors are read from version 17 on, theta_0_nenner
    // from 18.
    ec2_nl(&o);
    ec2_pd(&o, b->P_sup_sofort); ec2_pd(&o, b->P_inf_sofort);
    ec2_pd(&o, b->P_sup_nachtr); ec2_pd(&o, b->P_inf_nachtr); ec2_nl(&o);
    ec2_pd(&o, b->theta_0_nenner); ec2_nl(&o);
    NAD_CNumeric_End(&loc);
    // 0 when every write succeeded, 1 otherwise.
    return o.failed;
}

// ---- reading ---------------------------------------------------------------

// Every read must succeed; the first failure ends the reading.
typedef struct EC2_IN {
    FILE *f;
    // Cleared by the first failed read. Later reads then do nothing, so the fields after the
    // failure keep their earlier values.
    int ok;
} EC2_IN;

static void ec2_rd(EC2_IN *in, double *v)
{
    // NAD_Read_Number must report exactly 1 for a value that was read.
    if (in->ok && NAD_Read_Number(in->f, v) != 1)
        in->ok = 0;
}

static void ec2_rds(EC2_IN *in, double *v, int n)
{
    for (int i = 0; i < n; i++)
        ec2_rd(in, &v[i]);
}

static void ec2_ri(EC2_IN *in, int *v)
{
    if (in->ok && fscanf(in->f, "%d", v) != 1)
        in->ok = 0;
}

// A word at a place where some texts hold a number and others do not.
static void ec2_rw(EC2_IN *in, char *wort, size_t size)
{
    char fmt[16];
    // Builds a width-limited conversion: with the 64-byte buffer of ec2_read the format is "%63s",
    // which leaves room for the terminator.
    snprintf(fmt, sizeof fmt, "%%%ds", (int)size - 1);
    if (in->ok && fscanf(in->f, fmt, wort) != 1)
        in->ok = 0;
}

// The text of a number word, or failure.
static int ec2_zahl(const char *wort, double *v)
{
    char *end = 0;
    double d = strtod(wort, &end);
    // The whole word must be a number: "1.5" passes, while "1.5x", "" and "abc" fail. A value that
    // NAD_Finite rejects fails as well, and *v is then left unchanged.
    if (end == wort || *end != '\0' || !NAD_Finite(d))
        return 0;
    *v = d;
    return 1;
}

// The values that a text of version v lacks: a national block gets the
// German bridge, creep, partial and prestress factors, any other block the
// recommended bridge partial factors and prestress factors.
static void ec2_fill_ins(EC2_PARAMS *b, int v, int national)
{
    // v is the version of the text. For example, a national text of version 14 gets all three
    // branches: the bridge set here, the creep factors and the bridge partials with prestress. A
    // non-national text of version 16 gets only the last branch, with gamma_c_bruecke 1.2 for its
    // fourth entry.
    if (v <= 14 && national) {
        b->modus_As_min_br = 2;
        b->modus_v_min_br = 2;
        b->modus_nu_1_br = 1;
        b->alpha_cc_br = 0.85;
        b->alpha_ct_br = 1.0;
        b->C_Rd_c_br = 0.15;
        b->v_min_br = 0.0525;
        b->k1_br = 0.12;
        b->cot_theta_min_br = 1.0;
        b->cot_theta_max_br = 1.75;
        b->alpha_cw_br = 1.0;
        b->nu_1_br = 0.75;
        b->k1_ermuedung_br = 1.0;
        b->As_min_NEd_br = 0.15;
        b->As_min_Ac_br = 0.003;
    }
    if (v <= 15 && national) {
        static const double kk[5] = { 0.6, 0.45, 0.8, 1.0, 0.65 };
        ec2_setd(b->k_kriechen, kk, 5);
    }
    if (v <= 16) {
        static const double gcn[4] = { 1.5, 1.5, 1.5, 1.3 }, gce[4] = { 1.5, 1.5, 1.5, 1.2 },
                            gs[4] = { 1.15, 1.15, 1.15, 1.0 };
        ec2_setd(b->gamma_c_bruecke, national ? gcn : gce, 4);
        ec2_setd(b->gamma_s_bruecke, gs, 4);
        if (national) {
            b->P_sup_sofort = 1.05;
            b->P_sup_nachtr = 1.1;
            b->P_inf_sofort = 0.95;
            b->P_inf_nachtr = 0.9;
        } else {
            // P_inf_nachtr keeps its earlier value here, which is 0.9 when the block came from
            // Set_Default_NAD_EC2_Params.
            b->P_sup_sofort = b->P_sup_nachtr = b->P_inf_sofort = 1.0;
        }
    }
}

// Items in text order; 1 when everything the version holds was read.
static int ec2_read(FILE *file, EC2_PARAMS *b, int *version)
{
    // The group-4 word is read before the version is known, so it is kept as text in wort. It is
    // converted only once group 7 has given the version.
    EC2_IN in = { file, 1 };
    char wort[64] = "";
    // 1
    ec2_ri(&in, &b->modus_k2); ec2_ri(&in, &b->modus_k4);
    ec2_ri(&in, &b->modus_As_min); ec2_ri(&in, &b->modus_v_min);
    ec2_ri(&in, &b->modus_nu); ec2_ri(&in, &b->modus_v_l_min);
    ec2_ri(&in, &b->modus_nu_l); ec2_ri(&in, &b->modus_nu_1);
    ec2_ri(&in, &b->modus_rho_w_min); ec2_rd(&in, &b->dc_dev);
    ec2_rd(&in, &b->dc_dur_st); ec2_rd(&in, &b->dc_dur_add);
    ec2_rd(&in, &b->gamma_F_fat); ec2_rd(&in, &b->alpha_ct);
    // 2
    ec2_rd(&in, &b->As_min_fctm); ec2_rd(&in, &b->rho_w_min);
    ec2_rd(&in, &b->cot_theta_fz); ec2_rd(&in, &b->cot_theta_fd);
    ec2_rd(&in, &b->k1_umlag); ec2_rd(&in, &b->k2_umlag);
    ec2_rd(&in, &b->k3_umlag); ec2_rd(&in, &b->k4_umlag);
    // 3
    ec2_rd(&in, &b->k5_umlag); ec2_rd(&in, &b->k6_umlag);
    ec2_rd(&in, &b->nu_T); ec2_rd(&in, &b->C_Rd_c);
    ec2_rd(&in, &b->v_min); ec2_rd(&in, &b->k1_querkraft);
    ec2_rd(&in, &b->nu_V); ec2_rd(&in, &b->C_lRd_c);
    ec2_rd(&in, &b->v_l_min); ec2_rd(&in, &b->k_l1);
    // 4: the place of zusatz_cot_theta held a word in version 12
    ec2_rd(&in, &b->nu_l_V); ec2_rd(&in, &b->cot_theta_min);
    // Taken as a word, because version 12 held something other than a number at this place.
    ec2_rd(&in, &b->cot_theta_max); ec2_rw(&in, wort, sizeof wort);
    ec2_rd(&in, &b->nu_1); ec2_rd(&in, &b->alpha_cw);
    ec2_rd(&in, &b->k_anschluss); ec2_rd(&in, &b->k1_ermuedung);
    ec2_rd(&in, &b->k3_riss); ec2_rd(&in, &b->k4_riss);
    // 5
    for (int i = 0; i < 4; i++) {
        ec2_rd(&in, &b->fuge_c[i]);
        ec2_rd(&in, &b->fuge_mu[i]);
    }
    // 6
    ec2_rds(&in, b->c_min_dur, 12);
    ec2_rds(&in, b->dc_dur_gamma, 12);
    // 7
    int v = 0;
    // A version of 0 or less reads nothing beyond group 7. It still gets the pre-7 conversion, the
    // GZG fill and every fill-in.
    ec2_ri(&in, &v);
    if (!in.ok)
        return 0;
    *version = v;
    // Every version but 12 must hold a number here, or the whole read fails. For version 12 the
    // word is dropped, and zusatz_cot_theta keeps its default of 0.
    if (v != 12 && !ec2_zahl(wort, &b->zusatz_cot_theta))
        return 0;
    // 8
    if (v >= 1) {
        ec2_ri(&in, &b->modus_nu_1l);
        ec2_rd(&in, &b->nu_1l);
        if (v == 12)
            ec2_rw(&in, wort, sizeof wort);
        else
            ec2_rd(&in, &b->zusatz_nu_1l);
    }
    if (v >= 2) {
        ec2_ri(&in, &b->modus_As_min_NEd); ec2_rd(&in, &b->As_min_NEd);
        ec2_ri(&in, &b->modus_As_vmin); ec2_rd(&in, &b->As_vmin);
    }
    if (v >= 3) {
        ec2_ri(&in, &b->modus_leitf); ec2_rd(&in, &b->x_leitf); ec2_ri(&in, &b->stahlklasse_brand);
    }
    // 9
    if (v >= 4)
        ec2_rds(&in, b->K_schlankheit, 5);
    if (v >= 5) {
        ec2_rd(&in, &b->alpha_cc); ec2_rd(&in, &b->alpha_cc_pl); ec2_rd(&in, &b->alpha_ct_pl);
    }
    if (v >= 6)
        ec2_rd(&in, &b->k_p);
    if (v >= 7) {
        // 10
        ec2_rd(&in, &b->beta_1); ec2_rd(&in, &b->nu_l_T); ec2_rd(&in, &b->k1_stababstand); ec2_rd(&in, &b->beta_2);
        // The two words of version 12 are dropped. The GZG factors are set to 1.0 later, because
        // 12 is at most 13.
        if (v == 12) {
            ec2_rw(&in, wort, sizeof wort);
            ec2_rw(&in, wort, sizeof wort);
        } else {
            ec2_rd(&in, &b->gamma_c_GZG);
            ec2_rd(&in, &b->gamma_s_GZG);
        }
        ec2_rd(&in, &b->As_min_Ac); ec2_rd(&in, &b->As_min_btd);
        // 11
        for (int i = 0; i < 4; i++) {
            ec2_rd(&in, &b->gamma_c[i]);
            ec2_rd(&in, &b->gamma_s[i]);
        }
        ec2_ri(&in, &b->zusatz_int); ec2_ri(&in, &b->nation_flag);
        // 12, first part
        ec2_rds(&in, b->fuge_nu, 4);
        ec2_rd(&in, &b->alpha_lcc); ec2_rd(&in, &b->alpha_lct);
    } else if (in.ok) {
        // Before version 7 v_min was stored without the factor 1.5 and torsion
        // shared the shear factors. A value near the largest double would
        // become infinite here, which is no more a number than one read so.
        if (!NAD_Finite(b->v_min * 1.5))
            return 0;
        b->v_min *= 1.5;
        b->nu_T = b->nu_V;
        b->nu_l_T = b->nu_l_V;
    }
    if (v >= 8) {
        ec2_ri(&in, &b->hfb_klasse); ec2_rd(&in, &b->k_hfb);
    }
    if (v >= 9)
        ec2_rd(&in, &b->gamma_cE);
    if (v >= 10)
        ec2_rd(&in, &b->k_m_hfb);
    if (v >= 11) {
        ec2_ri(&in, &b->modus_lambda_lim); ec2_rd(&in, &b->lambda_lim);
    }
    if (v >= 12)
        ec2_rd(&in, &b->beiwert_v12);
    // This also replaces GZG factors that were read at group 10 by texts of versions 7 to 11 and
    // 13.
    if (v <= 13)
        b->gamma_c_GZG = b->gamma_s_GZG = 1.0;
    // 13
    if (v >= 15) {
        // Pointers in the same order as the value array of Write_NAD_EC2_Params. Changing one list
        // requires the same change in the other.
        double *br[12] = { &b->alpha_cc_br, &b->alpha_ct_br, &b->C_Rd_c_br, &b->v_min_br, &b->k1_br,
                           &b->cot_theta_min_br, &b->cot_theta_max_br, &b->alpha_cw_br, &b->nu_1_br,
                           &b->k1_ermuedung_br, &b->As_min_NEd_br, &b->As_min_Ac_br };
        for (int i = 0; i < 12; i++)
            ec2_rd(&in, br[i]);
        ec2_ri(&in, &b->modus_As_min_br); ec2_ri(&in, &b->modus_v_min_br); ec2_ri(&in, &b->modus_nu_1_br);
    }
    if (v >= 16)
        ec2_rds(&in, b->k_kriechen, 5);
    // 14
    if (v >= 17) {
        for (int i = 0; i < 4; i++) {
            ec2_rd(&in, &b->gamma_c_bruecke[i]);
            ec2_rd(&in, &b->gamma_s_bruecke[i]);
        }
        ec2_rd(&in, &b->P_sup_sofort); ec2_rd(&in, &b->P_inf_sofort);
        ec2_rd(&in, &b->P_sup_nachtr); ec2_rd(&in, &b->P_inf_nachtr);
    }
    if (v >= 18)
        ec2_rd(&in, &b->theta_0_nenner);
    // A failure anywhere returns before the fill-ins and leaves b partly overwritten. The caller
    // then resets version to 0.
    if (!in.ok)
        return 0;
    // Texts before version 7 never set nation_flag, so they keep the 0 from the defaults and
    // always get the non-national fill-ins.
    ec2_fill_ins(b, v, b->nation_flag != 0);
    return 1;
}

EC2_PARAMS *Set_National_NAD_EC2_Params(EC2_PARAMS *b)
{
    if (!b)
        return b;
    // Version 0 meets every limit in ec2_fill_ins, so all German fill-ins apply. nation_flag
    // itself is not changed.
    ec2_fill_ins(b, 0, 1);
    b->k_hfb = b->k_m_hfb = 1.0;
    return b;
}

int Read_NAD_EC2_Params(FILE *file, EC2_PARAMS *b)
{
    if (!file || !b)
        return 0;
    // Starting from the defaults gives every field that the text lacks a defined value. version
    // stays 0 until the read has succeeded.
    Set_Default_NAD_EC2_Params(b);
    b->version = 0;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int v = 0;
    int ok = ec2_read(file, b, &v);
    NAD_CNumeric_End(&loc);
    if (!ok) {
        b->version = 0;
        if (IODUMP)
            printf(" EC2:              (failed)");
        return 0;
    }
    // A version 0 text leaves version at 0, so Compare_NAD_EC2_Params treats this block as equal
    // to any other.
    if (v != 0)
        b->version = v;
    if (IODUMP)
        printf(" EC2: version=%2d  (ok)\n", v);
    // With repair 0 the call only counts the out-of-range flags, and its result is not used, so
    // such flags stay as read. A national block still gets k_hfb and k_m_hfb set to 1.0.
    Check_NAD_EC2_Params(b, 0);
    return 1;
}

// ---- check, compare, copy ---------------------------------------------------

typedef struct EC2_FLAG {
    // Byte offset of an int field in EC2_PARAMS, its allowed range, and the value that repair puts
    // in.
    size_t offset;
    int min, max, fallback;
} EC2_FLAG;

// Mode flags allow 1 or 2 and are repaired to 2.
#define EC2_MODUS(f) { offsetof(EC2_PARAMS, f), 1, 2, 2 }
static const EC2_FLAG EC2_FLAGS[] = {
    EC2_MODUS(modus_As_min), EC2_MODUS(modus_As_min_NEd), EC2_MODUS(modus_As_vmin),
    EC2_MODUS(modus_k2), EC2_MODUS(modus_k4), EC2_MODUS(modus_v_min), EC2_MODUS(modus_nu),
    EC2_MODUS(modus_v_l_min), EC2_MODUS(modus_nu_l), EC2_MODUS(modus_nu_1), EC2_MODUS(modus_nu_1l),
    EC2_MODUS(modus_rho_w_min), EC2_MODUS(modus_leitf), EC2_MODUS(modus_lambda_lim),
    EC2_MODUS(modus_As_min_br), EC2_MODUS(modus_v_min_br), EC2_MODUS(modus_nu_1_br),
    { offsetof(EC2_PARAMS, stahlklasse_brand), 0, 1, 0 },
    { offsetof(EC2_PARAMS, hfb_klasse), 1, 3, 1 },
    { offsetof(EC2_PARAMS, zusatz_int), 0, 2, 1 },
};
#undef EC2_MODUS
// The count comes from the array itself, so a new entry is checked and compared without further
// changes.
enum { EC2_NFLAGS = sizeof EC2_FLAGS / sizeof EC2_FLAGS[0] };

static int *ec2_flag(EC2_PARAMS *b, int i)
{
    // Each listed field must be an int, because the offset is read through an int pointer.
    return (int *)((char *)b + EC2_FLAGS[i].offset);
}

static int ec2_flagwert(const EC2_PARAMS *b, int i)
{
    return *(const int *)((const char *)b + EC2_FLAGS[i].offset);
}

// Returns the number of flags outside their range; a null block gives 0. With repair nonzero, each
// such flag takes its fallback. The national reset of the hfb factors happens whether or not
// repair is set.
int Check_NAD_EC2_Params(EC2_PARAMS *b, int repair)
{
    if (!b)
        return 0;
    if (b->nation_flag)
        b->k_hfb = b->k_m_hfb = 1.0;
    int falsch = 0;
    for (int i = 0; i < EC2_NFLAGS; i++) {
        int *f = ec2_flag(b, i);
        if (*f >= EC2_FLAGS[i].min && *f <= EC2_FLAGS[i].max)
            continue;
        falsch++;
        if (repair)
            *f = EC2_FLAGS[i].fallback;
    }
    return falsch;
}

EC2_PARAMS *Set_NationFlag_EC2(EC2_PARAMS *b, int flag)
{
    // Stores flag as given; Check_NAD_EC2_Params does not limit nation_flag.
    if (b)
        b->nation_flag = flag;
    return b;
}

// The doubles that are compared: every double from c_min_dur up to
// P_inf_nachtr (the two stored-only doubles lie behind them).
static const size_t EC2_DOUBLE_VON = offsetof(EC2_PARAMS, c_min_dur);
// The compare loop reads each sizeof(double) step in this range as a double, so only doubles may
// lie in it. The assertion checks only that P_inf_nachtr is the last field before modus_As_min.
static const size_t EC2_DOUBLE_BIS = offsetof(EC2_PARAMS, P_inf_nachtr) + sizeof(double);
static_assert(offsetof(EC2_PARAMS, P_inf_nachtr) + sizeof(double) == offsetof(EC2_PARAMS, modus_As_min),
              "the doubles end where the mode flags begin");

static double ec2_double(const EC2_PARAMS *b, size_t off)
{
    double v;
    // Copies the bytes rather than reading through a cast pointer, so the value is read the same
    // way at any offset.
    memcpy(&v, (const char *)b + off, sizeof v);
    return v;
}

// 1 when the blocks differ, 0 when they are equal; a null on either side counts as different. It
// compares nation_flag first, then each range-checked int flag, then each double, and NAD_Differ
// decides for the doubles.
int Compare_NAD_EC2_Params(const EC2_PARAMS *a, const EC2_PARAMS *b)
{
    if (!a || !b)
        return 1;
    if (a->version < 1 || b->version < 1)
        return 0;
    if (a->nation_flag != b->nation_flag)
        return 1;
    for (int i = 0; i < EC2_NFLAGS; i++)
        if (ec2_flagwert(a, i) != ec2_flagwert(b, i))
            return 1;
    for (size_t off = EC2_DOUBLE_VON; off < EC2_DOUBLE_BIS; off += sizeof(double))
        if (NAD_Differ(ec2_double(a, off), ec2_double(b, off)))
            return 1;
    return 0;
}

void Copy_NAD_EC2_Params(EC2_PARAMS *dst, const EC2_PARAMS *src)
{
    if (!dst || !src || dst == src)
        return;
    // Everything is copied except version and the two zusatz doubles, which dst keeps. Self-copy
    // and null arguments do nothing.
    int version = dst->version;
    double nu_1l = dst->zusatz_nu_1l, cot_theta = dst->zusatz_cot_theta;
    *dst = *src;
    dst->version = version;
    dst->zusatz_nu_1l = nu_1l;
    dst->zusatz_cot_theta = cot_theta;
}

// Steel block of a national-annex set: member and joint factors of the steel
// Eurocode, their text forms in four versions (NAD files and the old annex
// definitions file), compare and copy.
#include "nad_ec3.h"
#include "nad_numloc.h"
#include "base/spool.h"

// A null record returns 0 and is not changed. The version is set to the writer's version, so a
// record filled here compares as current.
EC3_1_PARAMS *Set_NAD_EC3_1_Default_Params(EC3_1_PARAMS *sub)
{
    if (!sub)
        return 0;
    sub->version = NAD_EC3_VERSION;
    sub->gamma_M0 = 1.0;
    sub->gamma_M1 = 1.0;
    sub->gamma_M2 = 1.25;
    sub->gamma_M0_ausserg = 1.0;
    sub->gamma_M1_ausserg = 1.0;
    sub->gamma_M2_ausserg = 1.25;
    sub->f_chi_LT = 0;
    sub->gamma_M_fi = 1.0;
    sub->lambda_LT_0 = 0.4;
    sub->beta_LT = 0.75;
    sub->f_vorgegeben = 0;
    sub->f_LT = 1.0;
    sub->k_c_Tab_6_6 = 1;
    sub->k_c = 1.0;
    return sub;
}

// This starts from the recommended values and changes only three of them: gamma_M1 to 1.1,
// gamma_M2_ausserg to 1.15 and f_chi_LT to 1.
EC3_1_PARAMS *Set_NAD_EC3_1_GermanDefault_Params(EC3_1_PARAMS *sub)
{
    if (!Set_NAD_EC3_1_Default_Params(sub))
        return 0;
    sub->gamma_M1 = 1.1;
    sub->gamma_M2_ausserg = 1.15;
    sub->f_chi_LT = 1;
    return sub;
}

EC3_8_PARAMS *Set_NAD_EC3_8_Default_Params(EC3_8_PARAMS *sub)
{
    if (!sub)
        return 0;
    sub->version = NAD_EC3_VERSION;
    sub->gamma_M3 = 1.25;
    sub->gamma_M4 = 1.0;
    sub->gamma_M5 = 1.0;
    sub->gamma_M6_ser = 1.0;
    sub->gamma_M7 = 1.1;
    sub->gamma_M3_ser = 1.1;
    sub->anmerkung_3_1 = 3;
    sub->eta = 1.2;
    sub->gamma_Mf[0][0] = 1.0;
    sub->gamma_Mf[0][1] = 1.15;
    sub->gamma_Mf[1][0] = 1.15;
    sub->gamma_Mf[1][1] = 1.35;
    sub->gamma_M_ser = 1.0;
    return sub;
}

// The German annex keeps the recommended joint factors.
EC3_8_PARAMS *Set_NAD_EC3_8_GermanDefault_Params(EC3_8_PARAMS *sub)
{
    return Set_NAD_EC3_8_Default_Params(sub);
}

// The nation flag is 0 here; the German variant sets it to 1. Both fill the two sub-records
// through their own default functions.
EC3_PARAMS *Set_Default_NAD_EC3_Params(EC3_PARAMS *block)
{
    if (!block)
        return 0;
    block->nation_flag = 0;
    Set_NAD_EC3_1_Default_Params(&block->EC3_1_PARAMS);
    Set_NAD_EC3_8_Default_Params(&block->EC3_8_PARAMS);
    return block;
}

EC3_PARAMS *Set_GermanDefault_NAD_EC3_Params(EC3_PARAMS *block)
{
    if (!block)
        return 0;
    block->nation_flag = 1;
    Set_NAD_EC3_1_GermanDefault_Params(&block->EC3_1_PARAMS);
    Set_NAD_EC3_8_GermanDefault_Params(&block->EC3_8_PARAMS);
    return block;
}

// This returns 1 as soon as one fprintf fails; the || stops the later writes. It always writes
// NAD_EC3_VERSION, not s->version. The field order must match the version steps in ec3_read_1.
static int ec3_write_1(FILE *f, const EC3_1_PARAMS *s)
{
    return fprintf(f, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", NAD_EC3_VERSION, s->gamma_M0, s->gamma_M1,
                   s->gamma_M2, s->gamma_M0_ausserg, s->gamma_M1_ausserg, s->gamma_M2_ausserg,
                   s->f_chi_LT, s->gamma_M_fi) < 0
        || fprintf(f, " %lf %lf %d %lf %d %lf\n", s->lambda_LT_0, s->beta_LT, s->f_vorgegeben, s->f_LT,
                   s->k_c_Tab_6_6, s->k_c) < 0;
}

// The four lines follow the version gates in ec3_read_8: six factors, then version 2 and up, 3 and
// up, 4 and up.
static int ec3_write_8(FILE *f, const EC3_8_PARAMS *s)
{
    return fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", NAD_EC3_VERSION, s->gamma_M3, s->gamma_M4,
                   s->gamma_M5, s->gamma_M6_ser, s->gamma_M7, s->gamma_M3_ser) < 0
        || fprintf(f, " %d %lf\n", s->anmerkung_3_1, s->eta) < 0
        || fprintf(f, " %lf %lf %lf %lf\n", s->gamma_Mf[0][0], s->gamma_Mf[0][1], s->gamma_Mf[1][0],
                   s->gamma_Mf[1][1]) < 0
        || fprintf(f, " %lf\n", s->gamma_M_ser) < 0;
}

int Write_NAD_EC3_Params(FILE *file, const EC3_PARAMS *block)
{
    if (!file || !block)
        return 0;
    NAD_CNUMERIC loc;
    // The C numeric locale is held only around the writes and is always ended before returning.
    NAD_CNumeric_Begin(&loc);
    int failed = fputs(" EC3-1 Parameter\n", file) == EOF
        || ec3_write_1(file, &block->EC3_1_PARAMS)
        || fputs(" EC3-8 Parameter\n", file) == EOF
        || ec3_write_8(file, &block->EC3_8_PARAMS);
    NAD_CNumeric_End(&loc);
    return failed ? 1 : 0;
}

// Reads doubles into the targets in order; 1 when all were read.
static int ec3_read_doubles(FILE *f, double *const *ziel, int n)
{
    // Reading stops at the first number that fails. Targets already read keep their new values.
    for (int i = 0; i < n; i++)
        if (NAD_Read_Number(f, ziel[i]) != 1)
            return 0;
    return 1;
}

static int ec3_read_1(FILE *file, EC3_1_PARAMS *sub)
{
    // Fields beyond the version of the text keep their defaults. The version is 0 until the
    // version number itself has been read; after that it holds v even if a later field fails.
    Set_NAD_EC3_1_Default_Params(sub);
    sub->version = 0;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1)
        return 1;
    sub->version = v;
    double *const gammas[3] = { &sub->gamma_M0, &sub->gamma_M1, &sub->gamma_M2 };
    if (!ec3_read_doubles(file, gammas, 3))
        return 1;
    // Version steps: 0 reads three factors, 1 adds the accidental ones, 2 adds f_chi_LT, 3 adds
    // gamma_M_fi, and 4 adds the second line. Example: version 2 stops after f_chi_LT, so
    // gamma_M_fi stays 1.0.
    if (v <= 0)
        return 0;
    double *const ausserg[3] = { &sub->gamma_M0_ausserg, &sub->gamma_M1_ausserg, &sub->gamma_M2_ausserg };
    if (!ec3_read_doubles(file, ausserg, 3))
        return 1;
    if (v <= 1)
        return 0;
    if (fscanf(file, "%d", &sub->f_chi_LT) != 1)
        return 1;
    if (v <= 2)
        return 0;
    if (NAD_Read_Number(file, &sub->gamma_M_fi) != 1)
        return 1;
    if (v <= 3)
        return 0;
    // The second line came later and is optional: only a text that ends
    // right here counts as broken; the line is taken as far as it reads.
    int r = NAD_Read_Number(file, &sub->lambda_LT_0);
    // If the first value is not a number but the text goes on, the result is 0 and the whole
    // second line keeps its defaults.
    if (r == EOF)
        return 1;
    if (r == 1 && NAD_Read_Number(file, &sub->beta_LT) == 1 && fscanf(file, "%d", &sub->f_vorgegeben) == 1
        && NAD_Read_Number(file, &sub->f_LT) == 1 && fscanf(file, "%d", &sub->k_c_Tab_6_6) == 1)
        NAD_Read_Number(file, &sub->k_c);
    return 0;
}

// Diagnostic line of a sub-record reader.
static void ec3_melde(const char *teil, int r, int version)
{
    // With IODUMP off nothing is printed.
    if (!IODUMP)
        return;
    if (r == 0)
        printf(" %s: version=%2d  (ok)\n", teil, version);
    else
        printf(" %s:              (failed)", teil);
}

int Read_NAD_EC3_1_Params(FILE *file, EC3_1_PARAMS *sub)
{
    if (!file || !sub)
        return 1;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int r = ec3_read_1(file, sub);
    NAD_CNumeric_End(&loc);
    ec3_melde("EC3_1", r, sub->version);
    return r;
}

// Unlike ec3_read_1, the version is stored only after every field of that version was read, so any
// failure leaves it at 0. The six joint factors are read for every version, 0 included.
static int ec3_read_8(FILE *file, EC3_8_PARAMS *sub)
{
    Set_NAD_EC3_8_Default_Params(sub);
    sub->version = 0;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1)
        return 1;
    double *const joints[6] = { &sub->gamma_M3, &sub->gamma_M4, &sub->gamma_M5,
                                &sub->gamma_M6_ser, &sub->gamma_M7, &sub->gamma_M3_ser };
    if (!ec3_read_doubles(file, joints, 6))
        return 1;
    if (v > 1 && (fscanf(file, "%d", &sub->anmerkung_3_1) != 1 || NAD_Read_Number(file, &sub->eta) != 1))
        return 1;
    double *const fatigue[4] = { &sub->gamma_Mf[0][0], &sub->gamma_Mf[0][1], &sub->gamma_Mf[1][0],
                                 &sub->gamma_Mf[1][1] };
    if (v > 2 && !ec3_read_doubles(file, fatigue, 4))
        return 1;
    if (v > 3 && NAD_Read_Number(file, &sub->gamma_M_ser) != 1)
        return 1;
    sub->version = v;
    return 0;
}

int Read_NAD_EC3_8_Params(FILE *file, EC3_8_PARAMS *sub)
{
    if (!file || !sub)
        return 1;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int r = ec3_read_8(file, sub);
    NAD_CNumeric_End(&loc);
    ec3_melde("EC3_8", r, sub->version);
    return r;
}

// The members' text behind " EC3-1 Parameter", then the joints' text behind
// " EC3-8 Parameter"; each search ends at the next set ("#NAD").
static int ec3_read_parts(FILE *file, EC3_PARAMS *block)
{
    // This returns 0 when a key is not found before "#NAD" or when a sub-record fails. It returns
    // 1 only when both were read.
    if (Spool_Forward_Until(file, " EC3-1 Parameter", "#NAD", 0) != 1
        || Read_NAD_EC3_1_Params(file, &block->EC3_1_PARAMS) != 0)
        return 0;
    if (Spool_Forward_Until(file, " EC3-8 Parameter", "#NAD", 0) != 1
        || Read_NAD_EC3_8_Params(file, &block->EC3_8_PARAMS) != 0)
        return 0;
    return 1;
}

int Read_NAD_EC3_Params(FILE *file, EC3_PARAMS *block, int in_set_file)
{
    if (!file || !block)
        return 0;
    Set_Default_NAD_EC3_Params(block);
    // Both versions are set to 0 so that a sub-record that was not read counts as old in Compare.
    block->EC3_1_PARAMS.version = 0;
    block->EC3_8_PARAMS.version = 0;

    if (in_set_file)
        return ec3_read_parts(file, block);

    // Old annex definitions file: the nation flag stands behind the key line.
    NAD_CNUMERIC loc;
    if (Spool_Forward_Until(file, " EC3 Parameter", "#NAD", 0) == 1) {
        NAD_CNumeric_Begin(&loc);
        int ok = fscanf(file, "%d", &block->nation_flag) == 1;
        NAD_CNumeric_End(&loc);
        return ok ? ec3_read_parts(file, block) : 0;
    }
    // The oldest layout: one key line, the members' text, then only the six
    // joint factors (the joints' version stays 0).
    if (Spool_Forward_Until(file, " EC3-8 Parameter", "#NAD", 0) != 1)
        return 0;
    // In this layout the nation flag comes before the members' text, and the joint factors carry
    // no version number of their own.
    NAD_CNumeric_Begin(&loc);
    int ok = fscanf(file, "%d", &block->nation_flag) == 1;
    NAD_CNumeric_End(&loc);
    if (!ok || Read_NAD_EC3_1_Params(file, &block->EC3_1_PARAMS) != 0)
        return 0;
    EC3_8_PARAMS *s = &block->EC3_8_PARAMS;
    double *const joints[6] = { &s->gamma_M3, &s->gamma_M4, &s->gamma_M5,
                                &s->gamma_M6_ser, &s->gamma_M7, &s->gamma_M3_ser };
    NAD_CNumeric_Begin(&loc);
    ok = ec3_read_doubles(file, joints, 6);
    NAD_CNumeric_End(&loc);
    return ok;
}

EC3_PARAMS *Set_NationFlag_EC3(EC3_PARAMS *block, int flag)
{
    if (block)
        block->nation_flag = flag;
    return block;
}

int Compare_NAD_EC3_1_Params(const EC3_1_PARAMS *a, const EC3_1_PARAMS *b)
{
    // Two nulls count as equal, one null as different. Either version below 2 gives 0 even when
    // the values differ. The int fields are compared exactly, the doubles through NAD_Differ.
    if (!a || !b)
        return a != b;
    if (a->version < 2 || b->version < 2)
        return 0;
    return NAD_Differ(a->gamma_M0, b->gamma_M0) || NAD_Differ(a->gamma_M1, b->gamma_M1)
        || NAD_Differ(a->gamma_M2, b->gamma_M2) || NAD_Differ(a->gamma_M0_ausserg, b->gamma_M0_ausserg)
        || NAD_Differ(a->gamma_M1_ausserg, b->gamma_M1_ausserg)
        || NAD_Differ(a->gamma_M2_ausserg, b->gamma_M2_ausserg) || a->f_chi_LT != b->f_chi_LT
        || NAD_Differ(a->gamma_M_fi, b->gamma_M_fi) || NAD_Differ(a->lambda_LT_0, b->lambda_LT_0)
        || NAD_Differ(a->beta_LT, b->beta_LT) || a->f_vorgegeben != b->f_vorgegeben
        || NAD_Differ(a->f_LT, b->f_LT) || a->k_c_Tab_6_6 != b->k_c_Tab_6_6 || NAD_Differ(a->k_c, b->k_c);
}

int Compare_NAD_EC3_8_Params(const EC3_8_PARAMS *a, const EC3_8_PARAMS *b)
{
    // Any null pointer gives 1, even when both are null. A version of 0 on either side gives 0.
    if (!a || !b)
        return 1;
    if (a->version <= 0 || b->version <= 0)
        return 0;
    return NAD_Differ(a->gamma_M3, b->gamma_M3) || NAD_Differ(a->gamma_M4, b->gamma_M4)
        || NAD_Differ(a->gamma_M5, b->gamma_M5) || NAD_Differ(a->gamma_M6_ser, b->gamma_M6_ser)
        || NAD_Differ(a->gamma_M7, b->gamma_M7) || NAD_Differ(a->gamma_M3_ser, b->gamma_M3_ser)
        || a->anmerkung_3_1 != b->anmerkung_3_1 || NAD_Differ(a->eta, b->eta)
        || NAD_Differ(a->gamma_Mf[0][0], b->gamma_Mf[0][0]) || NAD_Differ(a->gamma_Mf[0][1], b->gamma_Mf[0][1])
        || NAD_Differ(a->gamma_Mf[1][0], b->gamma_Mf[1][0]) || NAD_Differ(a->gamma_Mf[1][1], b->gamma_Mf[1][1])
        || NAD_Differ(a->gamma_M_ser, b->gamma_M_ser);
}

int Compare_NAD_EC3_Params(const EC3_PARAMS *a, const EC3_PARAMS *b)
{
    if (!a || !b)
        return a != b;
    // The nation flag counts here, although the Copy functions leave it unchanged.
    return a->nation_flag != b->nation_flag || Compare_NAD_EC3_1_Params(&a->EC3_1_PARAMS, &b->EC3_1_PARAMS)
        || Compare_NAD_EC3_8_Params(&a->EC3_8_PARAMS, &b->EC3_8_PARAMS);
}

void Copy_NAD_EC3_1_Params(EC3_1_PARAMS *dst, const EC3_1_PARAMS *src)
{
    if (!dst || !src)
        return;
    // The target keeps its own version. Example: copying a version-4 record into one of version 0
    // leaves 0, so Compare still finds no difference on that side.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_NAD_EC3_8_Params(EC3_8_PARAMS *dst, const EC3_8_PARAMS *src)
{
    if (!dst || !src)
        return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_NAD_EC3_Params(EC3_PARAMS *dst, const EC3_PARAMS *src)
{
    if (!dst || !src)
        return;
    // The nation flag is not copied.
    Copy_NAD_EC3_1_Params(&dst->EC3_1_PARAMS, &src->EC3_1_PARAMS);
    Copy_NAD_EC3_8_Params(&dst->EC3_8_PARAMS, &src->EC3_8_PARAMS);
}

int Check_NAD_EC3_Params(void)
{
    // There is no check: the result is always 0.
    return 0;
}

int Check_NAD_EC3_1_Params(void)
{
    return 0;
}

int Check_NAD_EC3_8_Params(void)
{
    return 0;
}

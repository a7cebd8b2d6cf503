// Masonry block of a national-annex set: partial factors of masonry per
// design situation, their text form in the set files, compare and copy.
#include "nad_ec6.h"
#include "nad_numloc.h"

EC6_PARAMS *Set_Default_NAD_EC6_Params(EC6_PARAMS *block)
{
    if (!block)
        return 0;
    block->nation_flag = 0;
    block->gamma_M_staendig = 1.5;
    block->gamma_M_ausserg = 1.5;
    block->gamma_M_Erdbeben = 1.5;
    block->gamma_M_GZG = 1.0;
    return block;
}

// The German annex differs from the recommended values only in the
// accidental and the seismic situation.
EC6_PARAMS *Set_GermanDefault_NAD_EC6_Params(EC6_PARAMS *block)
{
    if (!Set_Default_NAD_EC6_Params(block))
        return 0;
    block->nation_flag = 1;
    block->gamma_M_ausserg = 1.3;
    block->gamma_M_Erdbeben = 1.2;
    return block;
}

int Write_NAD_EC6_Params(FILE *file, const EC6_PARAMS *block)
{
    if (!file || !block)
        return 0;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int failed = fprintf(file, " %d\n", 1) < 0
        || fprintf(file, " %d\n", block->nation_flag) < 0
        || fprintf(file, " %lf %lf %lf", block->gamma_M_staendig, block->gamma_M_ausserg,
                   block->gamma_M_Erdbeben) < 0
        || fprintf(file, " %lf\n", block->gamma_M_GZG) < 0;
    NAD_CNumeric_End(&loc);
    return failed ? 1 : 0;
}

int Read_NAD_EC6_Params(FILE *file, EC6_PARAMS *block)
{
    if (!file || !block)
        return 0;
    // An unreadable text leaves zeros, not the defaults: the set then shows
    // at once that its masonry part is missing.
    block->nation_flag = 0;
    block->gamma_M_staendig = block->gamma_M_ausserg = 0.0;
    block->gamma_M_Erdbeben = block->gamma_M_GZG = 0.0;

    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int n = 0, v = 0, flag = 0, ganz = 0;
    if (fscanf(file, "%d", &v) == 1 && fscanf(file, "%d", &flag) == 1) {
        block->nation_flag = flag;
        if (v > 0) {
            double *f[4] = { &block->gamma_M_staendig, &block->gamma_M_ausserg,
                             &block->gamma_M_Erdbeben, &block->gamma_M_GZG };
            while (n < 4 && NAD_Read_Number(file, f[n]) == 1)
                n++;
        }
        ganz = v <= 0 || n == 4;
    }
    NAD_CNumeric_End(&loc);
    return ganz ? n : -1;
}

EC6_PARAMS *Set_NationFlag_EC6(EC6_PARAMS *block, int flag)
{
    if (block)
        block->nation_flag = flag;
    return block;
}

int Compare_NAD_EC6_Params(const EC6_PARAMS *a, const EC6_PARAMS *b)
{
    if (!a || !b || a->nation_flag != b->nation_flag)
        return 0;
    return !NAD_Differ(a->gamma_M_staendig, b->gamma_M_staendig)
        && !NAD_Differ(a->gamma_M_ausserg, b->gamma_M_ausserg)
        && !NAD_Differ(a->gamma_M_Erdbeben, b->gamma_M_Erdbeben)
        && !NAD_Differ(a->gamma_M_GZG, b->gamma_M_GZG);
}

void Copy_NAD_EC6_Params(EC6_PARAMS *dst, const EC6_PARAMS *src)
{
    if (dst && src)
        *dst = *src;
}

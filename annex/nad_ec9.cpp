// Aluminium block of a national-annex set: partial factors of aluminium
// structures, their text form in four versions, compare and copy.
#include "nad_ec9.h"
#include "nad_numloc.h"

#include <stddef.h>

// EC9_VERSION is the version the writer puts out and the defaults carry; EC9_NDOUBLE is the length
// of the offset table and the count of doubles that are written, compared and copied.
enum { EC9_VERSION = 4, EC9_NDOUBLE = 10 };

// The doubles in text order (= field order).
static const size_t EC9_WERT_OFFSET[EC9_NDOUBLE] = {
    offsetof(EC9_PARAMS, gamma_M0),     offsetof(EC9_PARAMS, gamma_M1),
    offsetof(EC9_PARAMS, gamma_M2),     offsetof(EC9_PARAMS, gamma_Mp),
    offsetof(EC9_PARAMS, gamma_Mw),     offsetof(EC9_PARAMS, gamma_Ms_ser),
    offsetof(EC9_PARAMS, gamma_Ms_ult), offsetof(EC9_PARAMS, gamma_Ma),
    offsetof(EC9_PARAMS, gamma_Mp_ser), offsetof(EC9_PARAMS, C_Gl_6_15),
};

// Gives a pointer to the i-th double of the offset table, so i must be 0 to 9; the reader uses
// indices 4 to 8 of it, and Copy uses all of them.
static double *ec9_werte(EC9_PARAMS *b, int i)
{
    return (double *)((char *)b + EC9_WERT_OFFSET[i]);
}

// Read-only counterpart of ec9_werte, used by the writer and by Compare.
static double ec9_wert(const EC9_PARAMS *b, int i)
{
    return *(const double *)((const char *)b + EC9_WERT_OFFSET[i]);
}

EC9_PARAMS *Set_Default_NAD_EC9_Params(EC9_PARAMS *block)
{
    if (!block)
        return 0;
    block->nation_flag = 0;
    block->version = EC9_VERSION;
    block->gamma_M0 = 1.1;
    block->gamma_M1 = 1.1;
    block->gamma_M2 = 1.25;
    block->gamma_Mp = 1.25;
    block->gamma_Mw = 1.25;
    block->gamma_Ms_ser = 1.1;
    block->gamma_Ms_ult = 1.25;
    block->gamma_Ma = 3.0;
    block->gamma_Mp_ser = 1.0;
    block->C_Gl_6_15 = 1.2;
    return block;
}

// The German set differs only in nation_flag, and every factor keeps the recommended value.
EC9_PARAMS *Set_GermanDefault_NAD_EC9_Params(EC9_PARAMS *block)
{
    if (Set_Default_NAD_EC9_Params(block))
        block->nation_flag = 1;
    return block;
}

// Layout: the version, the flag, then ten doubles, each after a blank; the line breaks after index
// 8 and index 9 put gamma_M0 to gamma_Mp_ser on one line and C on its own.
int Write_NAD_EC9_Params(FILE *file, const EC9_PARAMS *block)
{
    if (!file || !block)
        return 0;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int failed = fprintf(file, " %d\n", EC9_VERSION) < 0
        || fprintf(file, " %d\n", block->nation_flag) < 0;
    // The loop stops at the first failed write, so later values are not written.
    for (int i = 0; i < EC9_NDOUBLE && !failed; i++) {
        failed = fprintf(file, " %lf", ec9_wert(block, i)) < 0;
        if (!failed && i >= 8)  // line breaks after gamma_Mp_ser and C_Gl_6_15
            failed = fputc('\n', file) == EOF;
    }
    NAD_CNumeric_End(&loc);
    return failed ? 1 : 0;
}

int Read_NAD_EC9_Params(FILE *file, EC9_PARAMS *block)
{
    if (!file || !block)
        return 0;
    // The defaults come first so that fields an older text lacks keep them, and version stays 4
    // when not even the version can be read.
    Set_Default_NAD_EC9_Params(block);

    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    // The result is the count of the last scan: 1 when every value of the version was read; 0 or
    // EOF when a scan failed. For a version of 0 or less it is 1 once the flag is read.
    int v = 0, r = fscanf(file, "%d", &v);
    if (r == 1) {
        // The version counts as soon as it is read, even when the text ends there.
        block->version = v;
        r = fscanf(file, "%d", &block->nation_flag);
    }
    if (r == 1) {
        // Fields per version: 1 reads M0, M2, Mp (3 values); 2 adds indices 4 to 8 (8 values); 3
        // adds C (9); 4 and above put M1 after M0 (10), which is the size of ziel.
        if (v > 0) {
            // Before version 4 there was one factor for cross-section and
            // stability failure: gamma_M1 takes gamma_M0.
            double *ziel[EC9_NDOUBLE];
            int n = 0;
            ziel[n++] = &block->gamma_M0;
            if (v >= 4)
                ziel[n++] = &block->gamma_M1;
            ziel[n++] = &block->gamma_M2;
            ziel[n++] = &block->gamma_Mp;
            if (v > 1)
                for (int i = 4; i <= 8; i++)
                    ziel[n++] = ec9_werte(block, i);
            if (v > 2)
                ziel[n++] = &block->C_Gl_6_15;
            // Reading stops at the first number that fails; the fields after it keep their
            // defaults.
            for (int i = 0; i < n && r == 1; i++) {
                r = NAD_Read_Number(file, ziel[i]);
                // M1 takes M0 only when M0 was read; otherwise it keeps its default of 1.1.
                if (i == 0 && r == 1 && v <= 3)
                    block->gamma_M1 = block->gamma_M0;
            }
        }
    }
    NAD_CNumeric_End(&loc);
    return r;
}

EC9_PARAMS *Set_NationFlag_EC9(EC9_PARAMS *block, int flag)
{
    if (block)
        block->nation_flag = flag;
    return block;
}

// The version is not compared, so blocks read from texts of different versions are equal when the
// flag and all ten doubles match by NAD_Differ.
int Compare_NAD_EC9_Params(const EC9_PARAMS *a, const EC9_PARAMS *b)
{
    if (!a || !b || a->nation_flag != b->nation_flag)
        return 0;
    for (int i = 0; i < EC9_NDOUBLE; i++)
        if (NAD_Differ(ec9_wert(a, i), ec9_wert(b, i)))
            return 0;
    return 1;
}

void Copy_NAD_EC9_Params(EC9_PARAMS *dst, const EC9_PARAMS *src)
{
    // dst keeps its own version field.
    if (!dst || !src)
        return;
    dst->nation_flag = src->nation_flag;
    for (int i = 0; i < EC9_NDOUBLE; i++)
        *ec9_werte(dst, i) = ec9_wert(src, i);
}

// Timber block of a national-annex set: defaults, the text form of version 17,
// the reader of every older version with the values they lacked, compare and copy.
#include "annex/nad_ec5.h"
#include "annex/nad_numloc.h"
#include "base/spool.h"

#include <string.h>

// Rows are the load-duration classes as marked, and columns follow the index called nkl elsewhere.
// The defaults copy it whole with memcpy, so its shape must stay 5 by 3, like k_mod.
static const double EC5_K_MOD[5][3] = {
    {0.6, 0.6, 0.5},   // ständig
    {0.7, 0.7, 0.55},  // lang
    {0.8, 0.8, 0.65},  // mittel
    {0.9, 0.9, 0.7},   // kurz
    {1.1, 1.1, 0.9},   // sehr kurz
};

EC5_PARAMS *Set_Default_NAD_EC5_Params(EC5_PARAMS *b)
{
    if (b == NULL)
        return NULL;
    // Zeroing first leaves every field not set below at 0, among them all na_ switches.
    memset(b, 0, sizeof *b);
    b->nation_flag = 0;
    b->version = NAD_EC5_VERSION;
    b->gamma_M_LVL_Sperrholz_OSB = 1.2;
    b->gamma_M_Spanplatten = 1.3;
    b->gamma_M_Faser_hart = 1.3;
    b->gamma_M_Faser_mittelhart = 1.3;
    b->gamma_M_MDF = 1.3;
    b->gamma_M_Faser_weich = 1.3;
    b->gamma_M_Verbindungen = 1.3;
    b->gamma_M_Nagelplatten = 1.25;
    b->gamma_M_Stahl = 1.3;
    b->gamma_M_Gipskarton = 1.3;
    b->option_v10 = 1;
    b->gamma_M_Vollholz = 1.3;
    b->gamma_M_Brettschichtholz = 1.3;
    b->gamma_M_ausserg = 1.0;
    b->gamma_M_Brand = 1.0;
    memcpy(b->k_mod, EC5_K_MOD, sizeof b->k_mod);
    b->k_def[0] = 0.6;
    b->k_def[1] = 0.8;
    b->k_def[2] = 2.0;
    b->w_grenz[0][0] = 300;
    b->w_grenz[0][1] = 150;
    b->w_grenz[1][0] = 200;
    b->w_grenz[1][1] = 100;
    b->w_grenz[2][0] = 300;
    b->w_grenz[2][1] = 150;
    b->k_cr_modus = 1;
    b->w_net_fin_modus = 1;
    b->k_cr_Vollholz_BSH = 0.67;
    b->k_cr_andere = 1.0;
    b->k_shape_faktor = 0.15;
    b->k_shape_max = 2.0;
    b->kipp_faktor = 1.0;
    b->gamma_M_Brettsperrholz = 1.3;
    return b;
}

// One fprintf of the text form; a failed write ends the writer.
#define EC5_PUT(...)                              \
    do {                                          \
        if (fprintf(f, __VA_ARGS__) < 0)          \
            goto fehler;                          \
    } while (0)

int Write_NAD_EC5_Params(FILE *f, const EC5_PARAMS *b)
{
    if (f == NULL || b == NULL)
        return 0;
    // The numeric bracket is closed on both exits: the normal return and the error label.
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    // Writes NAD_EC5_VERSION, not b->version, so a block read from an older text is saved in the
    // current layout.
    EC5_PUT(" %d\n", NAD_EC5_VERSION);
    EC5_PUT(" %d\n", b->nation_flag);
    EC5_PUT(" %d\n", b->na_tab_1);
    // An old layout of the crack factor, kept for older readers.
    EC5_PUT(" %d %lf %lf %lf\n", b->k_cr_modus == 0 ? 1 : 0, b->k_cr_Vollholz_BSH,
            b->k_cr_Vollholz_BSH, b->k_cr_andere);
    EC5_PUT(" %d\n", b->na_11);
    // gamma_M_Vollholz and gamma_M_Brettschichtholz here, and gamma_M_ausserg in the next line,
    // appear twice in the text. The reader discards these copies and keeps the %.2f ones written
    // with na_tab_1_b, so on a round trip these values come back with two decimals.
    EC5_PUT(" %lf %lf %lf %lf %lf %lf\n", b->gamma_M_Vollholz, b->gamma_M_Brettschichtholz,
            b->gamma_M_LVL_Sperrholz_OSB, b->gamma_M_Spanplatten, b->gamma_M_Faser_hart,
            b->gamma_M_Faser_mittelhart);
    EC5_PUT(" %lf %lf %lf %lf %lf\n", b->gamma_M_MDF, b->gamma_M_Faser_weich,
            b->gamma_M_Verbindungen, b->gamma_M_Nagelplatten, b->gamma_M_ausserg);
    EC5_PUT(" %lf %lf\n", b->gamma_M_Stahl, b->gamma_M_Gipskarton);
    EC5_PUT(" %d\n", b->na_tab_4);
    EC5_PUT(" %d\n", b->na_tab_15);
    EC5_PUT(" %d\n", b->na_gewindestangen);
    EC5_PUT(" %d %d\n", b->na_kippen, b->na_vm_vereinfacht);
    EC5_PUT(" %d %.2f %.2f %.2f\n", b->na_tab_1_b, b->gamma_M_Vollholz,
            b->gamma_M_Brettschichtholz, b->gamma_M_ausserg);
    // Order must match the reader: the outer loop runs over nkl, the inner over the five k_mod
    // rows. Likewise, w_grenz below is written with its second index outer and its first inner.
    for (int nkl = 0; nkl < 3; nkl++)
        EC5_PUT(" %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][nkl], b->k_mod[1][nkl],
                b->k_mod[2][nkl], b->k_mod[3][nkl], b->k_mod[4][nkl]);
    EC5_PUT(" %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    // One text line carries the fields of versions 7 to 10. The reader takes numbers one at a
    // time, so line breaks carry no meaning to it.
    EC5_PUT(" %.0f %.0f %.0f %.0f %.0f %.0f %d %.2f %.2f %d %d %.2f\n", b->w_grenz[0][0],
            b->w_grenz[1][0], b->w_grenz[2][0], b->w_grenz[0][1], b->w_grenz[1][1],
            b->w_grenz[2][1], b->k_cr_modus, b->k_cr_Vollholz_BSH, b->k_cr_andere,
            b->w_net_fin_modus, b->option_v10, b->gamma_M_Brand);
    // The switches are written in the order na_21, na_20, na_8_1_6, na_7, which is the order of
    // their versions 11 to 14 in the reader.
    EC5_PUT(" %d  \n", b->na_21);
    EC5_PUT(" %d  \n", b->na_20);
    EC5_PUT(" %d  \n", b->na_8_1_6);
    EC5_PUT(" %d  \n", b->na_7);
    // The k_shape values belong to version 15, kipp_faktor to 16, and the next line to 17.
    EC5_PUT(" %f %f %f\n", b->k_shape_faktor, b->k_shape_max, b->kipp_faktor);
    EC5_PUT(" %lf \n", b->gamma_M_Brettsperrholz);
    NAD_CNumeric_End(&loc);
    // Returns 0 after a full write and 1 after the first failed fprintf. Null arguments also
    // return 0, with nothing written.
    return 0;
fehler:
    NAD_CNumeric_End(&loc);
    return 1;
}

#undef EC5_PUT

// Free-format number readers of the block text; a value that is not a finite
// number counts as a failed read.
static int ec5_int(FILE *f, int *out)
{
    // On failure *out keeps its previous value, here the default.
    int v;
    if (fscanf(f, "%d", &v) != 1)
        return 0;
    *out = v;
    return 1;
}

static int ec5_dbl(FILE *f, double *out)
{
    return NAD_Read_Number(f, out) == 1;
}

// Steps of the versioned part; 0 as soon as a number cannot be read.
static int ec5_lies_werte(FILE *f, EC5_PARAMS *b, int v)
{
    // Sinks for values the reader must step over.
    double weg;
    int iweg;
    // Each threshold reads only what texts of that version or later contain, and a field of a
    // later version keeps the default set by the caller. The first unreadable number returns 0,
    // leaving the fields before it read and those after it at their defaults.
    if (v >= 1) {
        if (!ec5_int(f, &b->na_tab_1))
            return 0;
        // The old crack factor layout: read past it.
        if (!ec5_int(f, &iweg) || !ec5_dbl(f, &weg) || !ec5_dbl(f, &weg) || !ec5_dbl(f, &weg))
            return 0;
    }
    if (v >= 2 && !ec5_int(f, &b->na_11))
        return 0;
    if (v >= 3) {
        // gamma_M of solid timber and glulam are taken from their later line.
        if (!ec5_dbl(f, &weg) || !ec5_dbl(f, &weg) || !ec5_dbl(f, &b->gamma_M_LVL_Sperrholz_OSB) ||
            !ec5_dbl(f, &b->gamma_M_Spanplatten) || !ec5_dbl(f, &b->gamma_M_Faser_hart) ||
            !ec5_dbl(f, &b->gamma_M_Faser_mittelhart))
            return 0;
        if (!ec5_dbl(f, &b->gamma_M_MDF) || !ec5_dbl(f, &b->gamma_M_Faser_weich) ||
            !ec5_dbl(f, &b->gamma_M_Verbindungen) || !ec5_dbl(f, &b->gamma_M_Nagelplatten) ||
            !ec5_dbl(f, &weg))
            return 0;
        if (!ec5_dbl(f, &b->gamma_M_Stahl) || !ec5_dbl(f, &b->gamma_M_Gipskarton) ||
            !ec5_int(f, &b->na_tab_4))
            return 0;
    }
    if (v >= 4 && !ec5_int(f, &b->na_tab_15))
        return 0;
    if (v >= 5 && !ec5_int(f, &b->na_gewindestangen))
        return 0;
    if (v >= 6 && (!ec5_int(f, &b->na_kippen) || !ec5_int(f, &b->na_vm_vereinfacht)))
        return 0;
    if (v >= 7) {
        if (!ec5_int(f, &b->na_tab_1_b) || !ec5_dbl(f, &b->gamma_M_Vollholz) ||
            !ec5_dbl(f, &b->gamma_M_Brettschichtholz) || !ec5_dbl(f, &b->gamma_M_ausserg))
            return 0;
        for (int nkl = 0; nkl < 3; nkl++)
            for (int kled = 0; kled < 5; kled++)
                if (!ec5_dbl(f, &b->k_mod[kled][nkl]))
                    return 0;
        for (int nkl = 0; nkl < 3; nkl++)
            if (!ec5_dbl(f, &b->k_def[nkl]))
                return 0;
        for (int lage = 0; lage < 2; lage++)
            for (int nw = 0; nw < 3; nw++)
                if (!ec5_dbl(f, &b->w_grenz[nw][lage]))
                    return 0;
    }
    if (v >= 8 && (!ec5_int(f, &b->k_cr_modus) || !ec5_dbl(f, &b->k_cr_Vollholz_BSH) ||
                   !ec5_dbl(f, &b->k_cr_andere)))
        return 0;
    if (v >= 9 && !ec5_int(f, &b->w_net_fin_modus))
        return 0;
    if (v >= 10 && (!ec5_int(f, &b->option_v10) || !ec5_dbl(f, &b->gamma_M_Brand)))
        return 0;

    // The German-annex switches appeared one by one; a text older than a switch
    // means "as the set's nation asks".
    const int na = b->nation_flag != 0 ? 1 : 0;
    struct {
        int ab;
        int *feld;
    } const schalter[] = {
        {11, &b->na_21}, {12, &b->na_20}, {13, &b->na_8_1_6}, {14, &b->na_7},
    };
    // For example, a version-12 text reads na_21 and na_20, and sets na_8_1_6 and na_7 to 1 when
    // nation_flag is nonzero, 0 otherwise.
    for (const auto &s : schalter) {
        if (v >= s.ab) {
            if (!ec5_int(f, s.feld))
                return 0;
        } else {
            *s.feld = na;
        }
    }
    if (v >= 15) {
        if (!ec5_dbl(f, &b->k_shape_faktor) || !ec5_dbl(f, &b->k_shape_max))
            return 0;
    } else {
        // Texts before version 15 get 0.05 and 1.3 for a set with a nation flag, otherwise the
        // defaults 0.15 and 2.0.
        b->k_shape_faktor = na ? 0.05 : 0.15;
        b->k_shape_max = na ? 1.3 : 2.0;
    }
    // Older texts keep the defaults kipp_faktor 1.0 and gamma_M_Brettsperrholz 1.3.
    if (v >= 16 && !ec5_dbl(f, &b->kipp_faktor))
        return 0;
    if (v >= 17 && !ec5_dbl(f, &b->gamma_M_Brettsperrholz))
        return 0;
    return 1;
}

int Read_NAD_EC5_Params(FILE *f, EC5_PARAMS *b, int in_set_file)
{
    if (b == NULL)
        return 0;
    // Only a null file leaves version 0. Once the defaults are set, version holds the current one
    // until a version number is read.
    b->version = 0;
    if (f == NULL)
        return 0;
    // Defaults come first, so every field an older or broken text lacks still has a value.
    Set_Default_NAD_EC5_Params(b);

    // The old definitions file: the block follows its marker line inside the
    // current record; without one the position stays for the next block reader.
    if (!in_set_file && Spool_Forward_Until(f, " EC5 Parameter", "#NAD", NULL) != 1)
        return 0;

    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int v = 0;
    int ok = ec5_int(f, &v);
    if (ok) {
        b->version = v;
        ok = ec5_int(f, &b->nation_flag);
    }
    // Version-0 texts carry one extra number after the nation flag, which is read and discarded.
    if (ok && v == 0) {
        double weg;
        ok = ec5_dbl(f, &weg);
    }
    // The reader runs with the nation flag already read, which the derived switches inside it
    // need.
    if (ok)
        ok = ec5_lies_werte(f, b, v);
    NAD_CNumeric_End(&loc);

    if (IODUMP) {
        if (ok)
            printf(" EC5: version=%2d  (ok)\n", v);
        else
            printf(" EC5:              (failed)");
    }
    // Returns 1 only when every number the version calls for was read.
    return ok;
}

EC5_PARAMS *Set_NationFlag_EC5(EC5_PARAMS *b, int flag)
{
    if (b != NULL)
        b->nation_flag = flag;
    return b;
}

// The fields that tell two blocks apart; version, option_v10 and gamma_M_Brand
// do not (the arrays k_mod, k_def and w_grenz are compared on their own).
static int EC5_PARAMS::*const EC5_VERGLEICH_INT[] = {
    &EC5_PARAMS::nation_flag,       &EC5_PARAMS::na_tab_1,
    &EC5_PARAMS::na_11,             &EC5_PARAMS::na_tab_4,
    &EC5_PARAMS::na_tab_15,         &EC5_PARAMS::na_gewindestangen,
    &EC5_PARAMS::na_kippen,         &EC5_PARAMS::na_vm_vereinfacht,
    &EC5_PARAMS::na_tab_1_b,        &EC5_PARAMS::k_cr_modus,
    &EC5_PARAMS::w_net_fin_modus,   &EC5_PARAMS::na_20,
    &EC5_PARAMS::na_21,             &EC5_PARAMS::na_8_1_6,
    &EC5_PARAMS::na_7,
};

static double EC5_PARAMS::*const EC5_VERGLEICH_DOUBLE[] = {
    &EC5_PARAMS::gamma_M_LVL_Sperrholz_OSB, &EC5_PARAMS::gamma_M_Spanplatten,
    &EC5_PARAMS::gamma_M_Faser_hart,        &EC5_PARAMS::gamma_M_Faser_mittelhart,
    &EC5_PARAMS::gamma_M_MDF,               &EC5_PARAMS::gamma_M_Faser_weich,
    &EC5_PARAMS::gamma_M_Verbindungen,      &EC5_PARAMS::gamma_M_Nagelplatten,
    &EC5_PARAMS::gamma_M_Stahl,             &EC5_PARAMS::gamma_M_Gipskarton,
    &EC5_PARAMS::gamma_M_Vollholz,          &EC5_PARAMS::gamma_M_Brettschichtholz,
    &EC5_PARAMS::gamma_M_ausserg,           &EC5_PARAMS::gamma_M_Brettsperrholz,
    &EC5_PARAMS::k_cr_Vollholz_BSH,         &EC5_PARAMS::k_cr_andere,
    &EC5_PARAMS::k_shape_faktor,            &EC5_PARAMS::k_shape_max,
    &EC5_PARAMS::kipp_faktor,
};

int Compare_NAD_EC5_Params(const EC5_PARAMS *a, const EC5_PARAMS *b)
{
    // Both null counts as equal; exactly one null counts as different.
    if (a == NULL || b == NULL)
        return a != b;
    // Blocks of the early versions are never reported as changed.
    if (a->version < 10 || b->version < 10)
        return 0;

    // Returns 1 at the first differing field. Doubles are compared with != and no tolerance.
    for (int EC5_PARAMS::*m : EC5_VERGLEICH_INT)
        if (a->*m != b->*m)
            return 1;
    for (double EC5_PARAMS::*m : EC5_VERGLEICH_DOUBLE)
        if (a->*m != b->*m)
            return 1;
    for (int kled = 0; kled < 5; kled++)
        for (int nkl = 0; nkl < 3; nkl++)
            if (a->k_mod[kled][nkl] != b->k_mod[kled][nkl])
                return 1;
    for (int nkl = 0; nkl < 3; nkl++)
        if (a->k_def[nkl] != b->k_def[nkl])
            return 1;
    for (int nw = 0; nw < 3; nw++)
        for (int lage = 0; lage < 2; lage++)
            if (a->w_grenz[nw][lage] != b->w_grenz[nw][lage])
                return 1;
    return 0;
}

void Copy_NAD_EC5_Params(EC5_PARAMS *dst, const EC5_PARAMS *src)
{
    if (dst == NULL || src == NULL || dst == src)
        return;
    // Everything is copied except the version, which dst keeps. For example, copying a version-17
    // block into one read as version 9 leaves 9, so Compare still treats dst as an early block.
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}

int Check_NAD_EC5_Params(void)
{
    // Always 0; it checks nothing.
    return 0;
}

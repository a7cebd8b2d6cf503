// Load factor block of a national-annex set: partial and combination factors
// for buildings and bridges, the text form of layout 5 and the reading of the
// older layouts (no bridge pedestrian row, no seismic psi2), compare and copy.
#include "nad_ec0.h"
#include "nad_numloc.h"
#include "base/spool.h"

#include <stddef.h>
#include <string.h>

// The 383 factors follow the first slot without gaps, so a factor can be
// addressed by its slot number.
enum { EC0_SLOTS = 384 };
static_assert(sizeof(EC0_PARAMS) == EC0_SLOTS * sizeof(double), "EC0 block is 384 slots");
static_assert(offsetof(EC0_PARAMS, gamma_F_Hochbau) == 1 * sizeof(double), "slot 1");
static_assert(offsetof(EC0_PARAMS, psi_Hochbau) == 57 * sizeof(double), "slot 57");
static_assert(offsetof(EC0_PARAMS, gamma_F_Bruecke) == 105 * sizeof(double), "slot 105");
static_assert(offsetof(EC0_PARAMS, psi_Strassenbruecke) == 225 * sizeof(double), "slot 225");
static_assert(offsetof(EC0_PARAMS, psi_Fussgaengerbruecke) == 267 * sizeof(double), "slot 267");
static_assert(offsetof(EC0_PARAMS, psi_Eisenbahnbruecke) == 288 * sizeof(double), "slot 288");
static_assert(offsetof(EC0_PARAMS, a_Gleise) == 381 * sizeof(double), "slot 381");

static double ec0_slot(const EC0_PARAMS *b, int i)
{
    double v;
    memcpy(&v, (const char *)b + i * sizeof(double), sizeof v);
    return v;
}

static void ec0_set(double (*row)[2], double sup, double inf)
{
    (*row)[0] = sup;
    (*row)[1] = inf;
}

static void ec0_psi3(double (*row)[3], double psi0, double psi1, double psi2)
{
    (*row)[0] = psi0;
    (*row)[1] = psi1;
    (*row)[2] = psi2;
}

EC0_PARAMS *Set_Default_NAD_EC0_Params(EC0_PARAMS *b)
{
    if (!b)
        return 0;
    memset(b, 0, sizeof *b);

    // Buildings, rows: permanent, variable, liquid pressure and machinery,
    // restraint, prestress, accidental, earthquake.
    static const double hochbau[4][7][2] = {
        { {1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0} },
        { {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0} },
        { {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0} },
        { {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0} },
    };
    memcpy(b->gamma_F_Hochbau, hochbau, sizeof hochbau);

    static const double psi[12][4] = {
        {0.7, 0.5, 0.3, 0.3},  // A, B residential, offices
        {0.7, 0.7, 0.6, 0.6},  // C, D assembly, shopping
        {1.0, 0.9, 0.8, 0.8},  // E storage
        {0.7, 0.7, 0.6, 0.6},  // F vehicles up to 30 kN
        {0.7, 0.5, 0.3, 0.3},  // G vehicles up to 160 kN
        {0, 0, 0, 0},          // H roofs
        {0.5, 0.2, 0, 0.5},    // snow and ice up to 1000 m
        {0.7, 0.5, 0.2, 0.5},  // snow and ice above 1000 m
        {0.6, 0.2, 0, 0},      // wind
        {0.6, 0.5, 0, 0},      // temperature
        {1.0, 1.0, 1.0, 1.0},  // settlements
        {0.8, 0.7, 0.5, 0.5},  // other actions
    };
    memcpy(b->psi_Hochbau, psi, sizeof psi);

    // Bridges, persistent situation: permanent, prestress linear, non-linear,
    // local, settlement linear, non-linear, road traffic, pedestrian traffic,
    // rail load groups 11-31, rail 16, 17 and SW/2, variable, construction,
    // temperature, accidental, earthquake.
    static const double brueckeSup[15] = { 1.35, 1.0, 1.0, 1.2, 1.2, 1.35, 1.5, 1.5,
                                           1.45, 1.2, 1.5, 1.5, 1.5, 0, 0 };
    for (int r = 0; r < 15; r++) {
        double inf = r < 4 ? 1.0 : 0.0;
        ec0_set(&b->gamma_F_Bruecke[EC0_STAENDIG][r], brueckeSup[r], inf);
        for (int s = 1; s < 4; s++)
            ec0_set(&b->gamma_F_Bruecke[s][r], r >= 13 ? 0.0 : 1.0, inf);
    }

    static const double strasse[14][3] = {
        {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0}, {0, 0.4, 0},
        {0, 0, 0}, {0, 0, 0}, {0.6, 0.2, 0}, {0.8, 0, 0}, {1.0, 0, 0}, {0.6, 0.6, 0.5},
        {0.8, 0, 0}, {1.0, 0, 1.0},
    };
    memcpy(b->psi_Strassenbruecke, strasse, sizeof strasse);

    static const double fuss[7][3] = {
        {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0},
    };
    memcpy(b->psi_Fussgaengerbruecke, fuss, sizeof fuss);

    // Railway bridges; the negative psi1 stand for the track factor a.
    double (*e)[3] = b->psi_Eisenbahnbruecke;
    int r = 0;
    ec0_psi3(&e[r++], 0.8, -0.1, 0);   // LM 71
    ec0_psi3(&e[r++], 0.8, -0.1, 0);   // SW/0
    ec0_psi3(&e[r++], 0, 1.0, 0);      // SW/2
    ec0_psi3(&e[r++], 1.0, 0, 0);      // unloaded train
    ec0_psi3(&e[r++], 1.0, 1.0, 0);    // HSLM
    ec0_psi3(&e[r++], 1.0, 0.8, 0);    // nosing
    ec0_psi3(&e[r++], 0.8, 0.5, 0);    // service walkways
    ec0_psi3(&e[r++], 1.0, 1.0, 0);    // real train
    ec0_psi3(&e[r++], 0.8, -0.2, 0);   // earth pressure from traffic surcharge
    ec0_psi3(&e[r++], 0.8, 0.5, 0);    // aerodynamic actions
    for (int i = 0; i < 7; i++)
        ec0_psi3(&e[r++], 0.8, 0.8, 0);  // gr11 .. gr17
    for (int i = 0; i < 6; i++)
        ec0_psi3(&e[r++], 0.8, 0.7, 0);  // gr21 .. gr24, gr26, gr27
    ec0_psi3(&e[r++], 0.8, 0.6, 0);    // gr31
    ec0_psi3(&e[r++], 0.8, 0.5, 0);    // aerodynamic actions
    ec0_psi3(&e[r++], 0.8, 0.5, 0);    // maintenance loads on service walkways
    ec0_psi3(&e[r++], 0.75, 0.5, 0);   // F_wk
    ec0_psi3(&e[r++], 1.0, 0, 0);      // F_W**
    ec0_psi3(&e[r++], 0.6, 0.6, 0.5);  // T_k
    ec0_psi3(&e[r++], 0.8, 0, 0);      // Q_Sn,k during construction
    ec0_psi3(&e[r++], 1.0, 0, 1.0);    // Q_c

    b->a_Gleise[0] = 0.8;
    b->a_Gleise[1] = 0.7;
    b->a_Gleise[2] = 0.6;
    return b;
}

static int ec0_write_rows(FILE *f, const double *v, int rows, int cols)
{
    int failed = 0;
    for (int r = 0; r < rows && !failed; r++) {
        for (int c = 0; c < cols && !failed; c++)
            failed = fprintf(f, " %.2f", v[r * cols + c]) < 0;
        failed = failed || fputc('\n', f) == EOF;
    }
    return failed;
}

int Write_NAD_EC0_Params(FILE *file, const EC0_PARAMS *b)
{
    if (!file || !b)
        return 0;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int failed = ec0_write_rows(file, &b->gamma_F_Hochbau[0][0][0], 28, 2);
    for (int r = 0; r < 12 && !failed; r++)
        failed = fprintf(file, " %.2f %.2f %.2f\n", b->psi_Hochbau[r][0], b->psi_Hochbau[r][1],
                         b->psi_Hochbau[r][2]) < 0;
    failed = failed || fprintf(file, " %d\n", NAD_EC0_FORMAT) < 0
        || ec0_write_rows(file, &b->gamma_F_Bruecke[0][0][0], 60, 2)
        || ec0_write_rows(file, &b->psi_Strassenbruecke[0][0], 14, 3)
        || ec0_write_rows(file, &b->psi_Fussgaengerbruecke[0][0], 7, 3)
        || ec0_write_rows(file, &b->psi_Eisenbahnbruecke[0][0], 31, 3)
        || ec0_write_rows(file, b->a_Gleise, 1, 3);
    for (int r = 0; r < 12 && !failed; r++)
        failed = fprintf(file, " %.2f", b->psi_Hochbau[r][3]) < 0;
    NAD_CNumeric_End(&loc);
    return failed ? 1 : 0;
}

// A number that cannot be read, or is not finite, leaves its slot as it was
// and the rest of the row unread: 0, else 1.
static int ec0_read(FILE *f, double *v, int n)
{
    for (int i = 0; i < n; i++)
        if (NAD_Read_Number(f, &v[i]) != 1)
            return 0;
    return 1;
}

// 1 when every number the layout holds was read.
static int ec0_read_block(FILE *file, EC0_PARAMS *b, int h)
{
    int ok = ec0_read(file, &b->gamma_F_Hochbau[EC0_STAENDIG][0][0], 14);
    if (h > 0)
        ok &= ec0_read(file, &b->gamma_F_Hochbau[EC0_AUSSERGEW][0][0], 42);
    for (int r = 0; r < 12; r++)
        ok &= ec0_read(file, b->psi_Hochbau[r], 3);

    // The oldest layout ends here.
    b->format = 2;
    if (fscanf(file, "%d", &b->format) != 1)
        return ok;
    if (b->format > 3) {
        ok &= ec0_read(file, &b->gamma_F_Bruecke[0][0][0], 120);
    } else {
        // Older texts had no pedestrian-traffic row: it takes the road-traffic row.
        for (int s = 0; s < 4; s++) {
            ok &= ec0_read(file, &b->gamma_F_Bruecke[s][0][0], 14);
            ok &= ec0_read(file, &b->gamma_F_Bruecke[s][8][0], 14);
            b->gamma_F_Bruecke[s][7][0] = b->gamma_F_Bruecke[s][6][0];
            b->gamma_F_Bruecke[s][7][1] = b->gamma_F_Bruecke[s][6][1];
        }
    }
    ok &= ec0_read(file, &b->psi_Strassenbruecke[0][0], 14 * 3);
    ok &= ec0_read(file, &b->psi_Fussgaengerbruecke[0][0], 7 * 3);
    ok &= ec0_read(file, &b->psi_Eisenbahnbruecke[0][0], 31 * 3);
    ok &= ec0_read(file, b->a_Gleise, 3);
    if (b->format > 4)
        for (int r = 0; r < 12; r++)
            ok &= ec0_read(file, &b->psi_Hochbau[r][3], 1);
    return ok;
}

int Read_NAD_EC0_Params(FILE *file, EC0_PARAMS *b, int in_set_file)
{
    if (!file || !b)
        return 0;
    int h = 1;
    if (!in_set_file && Spool_Forward_Until(file, " Lastfaktoren", "#NAD", &h) != 1) {
        if (IODUMP)
            printf(" EC0:            (failed)");
        return 0;
    }
    if (IODUMP)
        printf(" EC0: version=%2d  (ok)\n", h);
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int ok = ec0_read_block(file, b, h);
    NAD_CNumeric_End(&loc);
    return ok;
}

int Compare_NAD_EC0_Params(const EC0_PARAMS *a, const EC0_PARAMS *b)
{
    if (!a || !b)
        return a != b;
    for (int i = 1; i < EC0_SLOTS; i++)
        if (NAD_Differ(ec0_slot(a, i), ec0_slot(b, i)))
            return 1;
    return 0;
}

void Copy_NAD_EC0_Params(EC0_PARAMS *dst, const EC0_PARAMS *src)
{
    if (!dst || !src || dst == src)
        return;
    memcpy((char *)dst + sizeof(double), (const char *)src + sizeof(double),
           (EC0_SLOTS - 1) * sizeof(double));
}

int Check_NAD_EC0_Params(void)
{
    return 0;
}

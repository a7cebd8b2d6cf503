/* Input checks of a fastener design: whether the fastener may be used with
   the two members, their materials and thicknesses under the active rule set
   and the product approvals, before anything is computed. */
#include "checks/verbindungsmittel.h"

#include "annex/nad_pointer.h"
#include "checks/holzregeln.h"
#include "checks/wirkdurchmesser.h"
#include "materials/holzkennwerte.h"
#include "materials/typcodes.h"
#include "materials/vmlibget.h"

/* Connectors whose bolt holds toothed plates (C1, C5, C10, C2, C11). */
static int ist_duebel_mit_bolzen(int typ)
{
    return typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33;
}

static int eins_von(int mat1, int mat2, int code)
{
    return mat1 == code || mat2 == code;
}

/* A density the tables do not know counts as 0, which passes the tests. */
static double dichte(int mat, int guete, double t, const MATFREI_DATA *frei)
{
    double rho = 0.0;
    Give_Holz_rho_k(mat, guete, t, &rho, frei);
    return rho;
}

/* The last tests of both approved screws: single shear beside a plate, the
   smallest diameter and the shortest length l_min. */
static int pruefe_schraube_schluss(const Parameter_Verbindungsmittel *p, double l_min)
{
    if (p->n_scherfugen == 2 && is_Blech(p->mat1))
        return 10;
    if (p->d < 3.0)
        return 4;
    if (p->l < l_min)
        return 5;
    return 0;
}

/* SPAX screws after their approvals. */
static int pruefe_spax(const Parameter_Verbindungsmittel *p)
{
    const int blech1 = is_Blech(p->mat1), blech2 = is_Blech(p->mat2);
    const int platte1 = is_Holzwerkstoff(p->mat1), platte2 = is_Holzwerkstoff(p->mat2);
    const double d = p->d;

    if (is_Holzwerkstoff_ohne_Holz(p->mat2))
        return 64;
    if (is_Holzwerkstoff_ohne_Holz(p->mat1) && p->t1 < 1.2 * d)
        return 65;
    if ((p->mat1 == 6 || p->mat1 == 8 || p->mat1 == 9) && p->t1 < 6.0)
        return 65;
    if ((p->mat1 == 4 || p->mat1 == 7) && p->t1 < 8.0)
        return 65;
    if (!blech1 && !platte1 && p->t1 < 12.0)
        return 65;
    if (eins_von(p->mat1, p->mat2, 5))
        return 27;
    if (eins_von(p->mat1, p->mat2, 9))
        return 28;
    if (platte1 && d > 11.9 && p->d_unterleg < p->dk)
        return 34;
    if (platte1 && p->t1 < 1.2 * d)
        return 33;
    if (platte2 && p->t2 < 1.2 * d)
        return 33;
    if (p->typ == 13 && !p->vorgebohrt) {
        if (!blech1 && !platte1 && p->t1 < 30.0)
            return 36;
        if (!platte1 && !blech2 && p->t2 < 30.0)
            return 39;
        if (!blech1 && d >= 12.0 && p->t1 < 80.0)
            return 38;
        if (!blech1 && !platte1 && d >= 10.0 && p->t1 < 40.0)
            return 37;
        if (!blech2 && d >= 12.0 && p->t2 < 80.0)
            return 41;
        if (!platte1 && !blech2 && d >= 10.0 && p->t2 < 40.0)
            return 40;
    }
    if (!p->vorgebohrt) {
        if (eins_von(p->mat1, p->mat2, 1))
            return 63;
        if (d >= 8.0 && (is_holz(p->mat1) || is_holz(p->mat2)) && !p->fichte_tanne_kiefer)
            return 58;
    }
    return pruefe_schraube_schluss(p, 10.0);
}

/* The thickness ladder of ASSY screws in one member; codes for 80, 40, 30
   and 24 mm. grenze_8 is the diameter bound of the 30 mm step. */
static int assy_leiter(double d, double t, double grenze_8, const int codes[4])
{
    if (d >= 12.0 && t < 80.0)
        return codes[0];
    if (d >= 10.0 && t < 40.0)
        return codes[1];
    if (d > grenze_8 && t < 30.0)
        return codes[2];
    if (t < 24.0)
        return codes[3];
    return 0;
}

/* ASSY screws after their approvals. */
static int pruefe_assy(const Parameter_Verbindungsmittel *p)
{
    static const int seitenholz[4] = {51, 50, 49, 47};
    static const int mittenholz[4] = {55, 54, 53, 48};
    const int blech1 = is_Blech(p->mat1);
    const double d = p->d;
    int r;

    if (eins_von(p->mat1, p->mat2, 5))
        return 29;
    if (eins_von(p->mat1, p->mat2, 9))
        return 31;
    if (p->typ == 14 && blech1)
        return 32;
    if (is_Holzwerkstoff(p->mat1) && p->t1 < 1.2 * d)
        return 35;
    if (!blech1 && !is_Holzwerkstoff_ohne_Holz(p->mat1) && (r = assy_leiter(d, p->t1, 7.99, seitenholz)) != 0)
        return r;
    if (!is_Blech(p->mat2) && !is_Holzwerkstoff_ohne_Holz(p->mat2) &&
        (r = assy_leiter(d, p->t2, 7.9, mittenholz)) != 0)
        return r;
    if (NAD_EC5_PARAMS) {
        if (d >= 8.0 && (is_holz(p->mat1) || is_holz(p->mat2)) && !p->fichte_tanne_kiefer && !p->vorgebohrt)
            return 57;
        if (is_Holzwerkstoff_ohne_Holz(p->mat2))
            return 30;
    } else {
        /* the old approval names softwood and old glulam only */
        const int nadelholz = eins_von(p->mat1, p->mat2, -10) || eins_von(p->mat1, p->mat2, 0) ||
                              eins_von(p->mat1, p->mat2, 1) || eins_von(p->mat1, p->mat2, 3);
        if (d >= 8.0 && !p->vorgebohrt && nadelholz && !p->fichte_tanne_kiefer)
            return 57;
    }
    if (p->stahlart == 0) {
        if (d > 4.0 && (p->NKL1 == 3 || p->NKL2 == 3))
            return 59;
        if (d < 4.001 && !(p->NKL1 == 1 && p->NKL2 == 1))
            return 60;
    }
    return pruefe_schraube_schluss(p, 20.0);
}

/* Ring, shear-plate and toothed-plate connectors. */
static int pruefe_duebel(const Parameter_Verbindungsmittel *p)
{
    const int blech1 = is_Blech(p->mat1), blech2 = is_Blech(p->mat2);

    if (!NAD_EC5_PARAMS) {
        if ((p->typ == 26 || p->typ == 27 || p->typ == 28) && eins_von(p->mat1, p->mat2, 1))
            return 97;
        /* the density limit is one of the timber; a steel plate beside the
           connector has none */
        if (!blech2 && dichte(p->mat2, p->guete2, p->t2, &p->matfrei) >= 500.0)
            return 44;
        if (!blech1 && dichte(p->mat1, p->guete1, p->t1, &p->matfrei) >= 500.0)
            return 44;
        if (!is_holz(p->mat1) && !is_holz(p->mat2))
            return 45;
    }
    if ((p->typ == 25 || p->typ == 31) && (!NAD_EC5_PARAMS || NAD_EC5_PARAMS->nation_flag) &&
        (p->NKL1 == 3 || p->NKL2 == 3))
        return 81;
    if (ist_duebel_mit_bolzen(p->typ)) {
        const double he = Scheibenduebel_get_para(p->typ, p->index_d, "he");
        const int einschnittig = p->n_scherfugen == 1, zweischnittig = p->n_scherfugen == 2;
        if (!blech1 && !blech2) {
            if (einschnittig && (p->t1 < 3.0 * he || p->t2 < 2.25 * he))
                return 25;
            if (zweischnittig && p->t1 < 3.0 * he)
                return 25;
            if (zweischnittig && p->t2 < 3.75 * he)
                return 26;
        } else {
            /* the timber member beside the plate */
            const double t = blech2 ? p->t1 : p->t2;
            if (einschnittig && t < 2.25 * he)
                return 25;
            if (zweischnittig && t < 3.75 * he)
                return 26;
        }
    }
    return 0;
}

/* Splitting of solid timber under nails and staples driven without
   predrilling: EN 1995-1-1 (8.19), or (8.18) where the user allows it. */
static int pruefe_spalten(const Parameter_Verbindungsmittel *p)
{
    const double d = p->d;
    double rho;

    if (!(is_Nagel(p->typ) || p->typ == 1) || p->vorgebohrt)
        return 0;
    if (is_Vollholz(p->mat2)) {
        rho = dichte(p->mat2, p->guete2, p->t2, &p->matfrei);
        if ((p->t_nach_818 ? cal_tmin_219(d, rho) : cal_tmin_218(d, rho)) > p->t2) {
            if (p->n_scherfugen == 1)
                return p->t_nach_818 ? 19 : 15;
            return p->t_nach_818 ? 20 : 16;
        }
    }
    if (is_Vollholz(p->mat1)) {
        rho = dichte(p->mat1, p->guete1, p->t1, &p->matfrei);
        if ((p->t_nach_818 ? cal_tmin_219(d, rho) : cal_tmin_218(d, rho)) > p->t1)
            return p->t_nach_818 ? 18 : 14;
    }
    return 0;
}

/* The core diameter of a wood screw under EN 1995-1-1: one that is given
   (nonzero) lies between 0 and d, and one is given wherever the thread in
   the point-side member makes it carry the lateral rules (8.7.1); without it
   nothing safe is left to design with. */
static int kern_brauchbar(const Parameter_Verbindungsmittel *p)
{
    if (!(p->d > 0.0))
        return 1; /* no diameter at all: the design says so */
    if (p->d1 != 0.0 && !(p->d1 > 0.0 && p->d1 < p->d))
        return 0;
    return cal_d_ef_Holzschraube(p) > 0.0;
}

int check_Verbindungsmittel(Parameter_Verbindungsmittel p)
{
    const int typ = p.typ;
    int r;

    if (typ == VMTYP_OHNE_VERBUND || typ == VMTYP_KLEBUNG)
        return 0;
    if ((typ == 1 || is_Schraube(typ) || is_Sondernagel(typ)) && p.f_u < 10.0)
        return 82;
    if (!NAD_EC5_PARAMS && is_Vollholz(p.mat1) && p.t1 < 24.0)
        return 21;
    if (is_Blech(p.mat1) && is_Blech(p.mat2))
        return 12;
    if (NAD_EC5_PARAMS && is_Schraube(typ) && !kern_brauchbar(&p))
        return 160;
    if (is_SpaxSchraube(typ) && (r = pruefe_spax(&p)) != 0)
        return r;
    if (is_AssySchraube(typ) && (r = pruefe_assy(&p)) != 0)
        return r;
    if (is_Duebel_Scheiben(typ) && (r = pruefe_duebel(&p)) != 0)
        return r;
    if (is_Sondernagel(typ) && NAD_EC5_PARAMS && NAD_EC5_PARAMS->nation_flag == 0)
        return 89;
    r = pruefe_spalten(&p);
    /* DIN 1052 asks 24 mm of every solid-timber member */
    if (!NAD_EC5_PARAMS && is_Vollholz(p.mat2) && p.t2 < 24.0)
        return 24;
    return r;
}

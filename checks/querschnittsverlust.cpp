/* Net cross-sections: the area one fastener takes out of a timber member or a
   steel plate, from its diameter or from the connector and bolt catalogue. */
#include "checks/querschnittsverlust.h"

#include "annex/nad_pointer.h"
#include "materials/vmlib.h"
#include "materials/vmlibget.h"

// Guards every catalogue lookup below: a row or bolt position counts only when it lies within the
// VMLIB_MAX_D tables.
static int index_ok(int i)
{
    return i >= 0 && i < VMLIB_MAX_D;
}

static int ist_stift(int typ)
{
    // Pin-shaped fastener codes take out one hole of diameter d; code 1 is handled below with two
    // such holes.
    return typ == 0 || (typ >= 2 && typ <= 24) || (typ >= 34 && typ <= 46);
}

double get_A_Verbindungsmittel_Holz(int typ, double d, int row, int bolt_index, int vorgebohrt, int passbolzen,
                                    double t)
{
    /* DIN 1052 counts 90 % of the thickness for small holes */
    const double t_red = NAD_EC5_PARAMS ? t : 0.9 * t;

    // Small pins take nothing out unless predrilled: d = 4 not predrilled gives 0, while d = 8, t
    // = 40 under DIN 1052 gives 8 · 36 = 288.
    if (ist_stift(typ))
        return (vorgebohrt || d > 6.0) ? d * t_red : 0.0;
    if (typ == 1)
        return d > 6.0 ? 2.0 * d * t_red : 0.0;
    if ((typ >= 25 && typ <= 28) || (typ >= 31 && typ <= 33)) {
        double F, D;
        if (!index_ok(row) || !index_ok(bolt_index))
            return 0.0;
        F = Scheibenduebel_get_para(typ, row, "F");
        // The bolt hole is 1 mm wider than the bolt unless it is a fitted bolt; with a 12 mm bolt
        // and t = 50 this adds 13 · 50 = 650 to F.
        D = lib_bolzen.d[bolt_index] + (passbolzen ? 0.0 : 1.0);
        if (typ == 25 || typ == 31)
            return F + D * (t - Scheibenduebel_get_para(typ, row, "he"));
        return F + D * t;
    }
    // Codes 29 and 30 use the full thickness t, not the reduced one.
    if (typ == 29)
        return d * t;
    if (typ == 30)
        return (passbolzen ? d : d + 1.0) * t;
    return 0.0;
}

double get_A_Verbindungsmittel_Blech(int typ, int row, int bolt_index, int vorgebohrt, int passbolzen,
                                     double t, double *d_out)
{
    double d, dw, A;

    // The diameter always comes from the row, so the row is always checked; only codes 32 and 33
    // also read the bolt list.
    if (!index_ok(row) || ((typ == 32 || typ == 33) && !index_ok(bolt_index))) {
        if (d_out)
            *d_out = 0.0;
        return 0.0;
    }
    d = Verbindungsmittel_get_d(typ, row);
    switch (typ) {
    case 0:
        // The hole is taken as 1 mm under the catalogue diameter and counted over 90 % of t, and
        // only when predrilled or wider than 6 mm.
        dw = d - 1.0;
        A = (vorgebohrt || dw > 6.0) ? dw * 0.9 * t : 0.0;
        break;
    case 29:
        dw = d;
        A = d * t;
        break;
    case 30:
        dw = passbolzen ? d : d + 1.0;
        A = dw * t;
        break;
    case 31:
        dw = Scheibenduebel_get_para(31, row, "d3");
        A = dw * t;
        break;
    case 32: case 33: {
        // Only the bolt hole reduces the plate, while the reported diameter is the mean of the
        // connector diameter and the hole.
        const double D = lib_bolzen.d[bolt_index] + 1.0;
        dw = (d + D) / 2.0;
        A = D * t;
        break;
    }
    // Other codes report the row diameter but remove no area.
    default:
        dw = d;
        A = 0.0;
        break;
    }
    if (d_out)
        *d_out = dw;
    return A;
}

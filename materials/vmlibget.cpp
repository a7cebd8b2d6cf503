// Fastener catalogue lookups: which table a fastener type code reads, and the
// row and length values of that table by index, by diameter or by name.
#include "materials/vmlibget.h"

#include <math.h>
#include <string.h>

#include "materials/vmlib.h"

namespace {

// Maps a type code to its nail, staple or screw table. 0 is nails and 1 staples. 2..10 share the
// screw table, and 11..15 have one table each. 16..24 and 34..42 share the special-nail table. Any
// other code, including 25..33 and 43..46, gives nullptr, so callers can try the connector and
// diameter-list lookups next.
VERBINDUNGSMITTEL_LIB *vm_tabelle(int typ)
{
    if (typ == 0)
        return &lib_nagel;
    if (typ == 1)
        return &lib_klammer;
    if (typ >= 2 && typ <= 10)
        return &lib_schraube;
    switch (typ) {
    case 11:
        return &lib_spax_s_tg;
    case 12:
        return &lib_spax_t_tg;
    case 13:
        return &lib_spax_s_vg;
    case 14:
        return &lib_assy_plus_vg_z;
    case 15:
        return &lib_assy_plus_vg_s;
    }
    if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42))
        return &lib_sondernagel;
    return nullptr;
}

// Connector codes 25..28 and 31..33 each have their own table. Codes 29 and 30 belong to liste(),
// and every other code gives nullptr.
SCHEIBENDUEBEL_LIB *sd_tabelle(int typ)
{
    switch (typ) {
    case 25:
        return &lib_ringduebel_A1;
    case 26:
        return &lib_scheibenduebel_C1;
    case 27:
        return &lib_scheibenduebel_C5;
    case 28:
        return &lib_scheibenduebel_C10;
    case 31:
        return &lib_scheibenduebel_B1;
    case 32:
        return &lib_scheibenduebel_C2;
    case 33:
        return &lib_scheibenduebel_C11;
    }
    return nullptr;
}

DURCHMESSER_LISTE *liste(int typ)
{
    if (typ == 29)
        return &lib_stabduebel;
    if (typ == 30)
        return &lib_bolzen;
    return nullptr;
}

// Search tolerances (strictly less than 0.001 mm for diameters, 0.01 mm for
// lengths) hold for the decimal values as written: 3.101 is 0.001 away from 3.1
// and must not match, though its binary difference falls a hair short of 0.001.
const double D_TOLERANZ = 0.001 - 1e-9;
const double L_TOLERANZ = 0.01 - 1e-9;

// These check the fixed capacity only, not a table's n_d or a row's n_l. Row 25 of a 10-row table
// passes and reads whatever slot 25 holds.
bool zeile_ok(int i) { return i >= 0 && i < VMLIB_MAX_D; }
bool laenge_ok(int j) { return j >= 0 && j < VMLIB_MAX_L; }

// Rows a search may walk: the count in use, never beyond the table.
int zeilen_in_gebrauch(int n_d) { return n_d < 0 ? 0 : n_d > VMLIB_MAX_D ? VMLIB_MAX_D : n_d; }

// Returns the row only when both the code and the index are valid. Every per-row getter below
// relies on this null to answer 0.
const VERBINDUNGSMITTEL_LIB_ZEILE *vm_zeile(int typ, int i)
{
    VERBINDUNGSMITTEL_LIB *lib = vm_tabelle(typ);
    if (!lib || !zeile_ok(i))
        return nullptr;
    return &lib->zeilen[i];
}

const SCHEIBENDUEBEL_LIB_ZEILE *sd_zeile(int typ, int i)
{
    SCHEIBENDUEBEL_LIB *lib = sd_tabelle(typ);
    if (!lib || !zeile_ok(i))
        return nullptr;
    return &lib->zeilen[i];
}

// A row value by its name in the file's layout; 0 for a name not listed.
struct Feld {
    const char *name;
    double wert;
};

// Walks the caller's list with strcmp, and the first equal name wins. The name must not be null;
// both callers check this before building the list.
template <size_t N> double wert_nach_name(const Feld (&felder)[N], const char *name)
{
    for (const Feld &f : felder)
        if (strcmp(name, f.name) == 0)
            return f.wert;
    return 0.0;
}

} // namespace

// Tries the three table families in turn. Their code ranges do not overlap, so at most one
// answers. Code 29 gives the dowel list count and 43 gives 0. The stored n_d comes back unclamped.
int Verbindungsmittel_get_n_d(int typ)
{
    if (VERBINDUNGSMITTEL_LIB *lib = vm_tabelle(typ))
        return lib->n_d;
    if (SCHEIBENDUEBEL_LIB *lib = sd_tabelle(typ))
        return lib->n_d;
    if (DURCHMESSER_LISTE *l = liste(typ))
        return l->n_d;
    return 0;
}

int Verbindungsmittel_get_n_l(int typ, int i)
{
    const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i);
    return z ? z->n_l : 0;
}

// The index check comes first because the diameter lists are indexed directly with i. A connector
// row answers with its dc.
double Verbindungsmittel_get_d(int typ, int i)
{
    if (!zeile_ok(i))
        return 0.0;
    if (const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i))
        return z->d;
    if (const SCHEIBENDUEBEL_LIB_ZEILE *z = sd_zeile(typ, i))
        return z->dc;
    if (DURCHMESSER_LISTE *l = liste(typ))
        return l->d[i];
    return 0.0;
}

// The length index is checked against capacity, not n_l, so j at or past n_l reads the stored
// slot.
double Verbindungsmittel_get_l(int typ, int i, int j)
{
    const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i);
    return z && laenge_ok(j) ? z->l[j] : 0.0;
}

double Verbindungsmittel_get_lef(int typ, int i, int j)
{
    const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i);
    return z && laenge_ok(j) ? z->l_ef[j] : 0.0;
}

// Scans every used row and overwrites treffer on each match, so the last match wins. Connector
// codes are not searched and give 0. A result of 0 means row 0 matched or nothing did. For
// diameters 4.0, 5.0, 6.0, d = 5.0005 gives 1, while d = 5.5 gives 0, the same as d = 4.0.
int Verbindungsmittel_get_id(int typ, double d)
{
    int treffer = 0;
    if (VERBINDUNGSMITTEL_LIB *lib = vm_tabelle(typ)) {
        for (int i = 0; i < zeilen_in_gebrauch(lib->n_d); ++i)
            if (fabs(lib->zeilen[i].d - d) < D_TOLERANZ)
                treffer = i;
    } else if (DURCHMESSER_LISTE *l = liste(typ)) {
        for (int i = 0; i < zeilen_in_gebrauch(l->n_d); ++i)
            if (fabs(l->d[i] - d) < D_TOLERANZ)
                treffer = i;
    }
    return treffer;
}

int Verbindungsmittel_get_il(int typ, int i, double l)
{
    const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i);
    if (!z)
        return 0;
    // Clamps n_l to 0..30 the same way zeilen_in_gebrauch clamps n_d, so the loop stays inside
    // l[].
    int n = z->n_l < 0 ? 0 : z->n_l > VMLIB_MAX_L ? VMLIB_MAX_L : z->n_l;
    int treffer = 0;
    // For lengths 40, 50, 60, l = 50.005 gives 1. l = 55 gives 0, the same as an exact 40.
    for (int j = 0; j < n; ++j)
        if (fabs(z->l[j] - l) < L_TOLERANZ)
            treffer = j;
    return treffer;
}

double NagelSchraube_get_para(int typ, int i, const char *name)
{
    const VERBINDUNGSMITTEL_LIB_ZEILE *z = vm_zeile(typ, i);
    if (!z || !name)
        return 0.0;
    // Built on each call from the row as it stands, so values from a later reload are seen. n_l
    // comes back as a double.
    const Feld felder[] = {{"d", z->d},           {"d1", z->d1},         {"dk", z->dk},
                  {"ds", z->ds},         {"fak_lef", z->fak_lef}, {"k", z->k},
                  {"xLE100", z->xLE100}, {"xLE200", z->xLE200}, {"xGT200", z->xGT200},
                  {"n_l", (double)z->n_l}};
    return wert_nach_name(felder, name);
}

double Scheibenduebel_get_para(int typ, int i, const char *name)
{
    const SCHEIBENDUEBEL_LIB_ZEILE *z = sd_zeile(typ, i);
    if (!z || !name)
        return 0.0;
    // Connector rows expose their dimensions, bolt range and F by name. wert1 and wert2 are not in
    // the list and come back as 0.
    const Feld felder[] = {{"dc", z->dc}, {"hc", z->hc}, {"he", z->he}, {"t", z->t},   {"r", z->r},
                  {"t1", z->t1}, {"a1", z->a1}, {"a2", z->a2}, {"d1", z->d1}, {"d2", z->d2},
                  {"d3", z->d3}, {"d4", z->d4}, {"d5", z->d5}, {"h1", z->h1}, {"h2", z->h2},
                  {"h3", z->h3}, {"db_min", z->db_min}, {"db_max", z->db_max}, {"F", z->F}};
    return wert_nach_name(felder, name);
}

// Code 27 has no twin and, like every code outside these cases, passes through unchanged. The two
// functions undo each other on 25, 26, 28, 31, 32 and 33.
int give_equivalent_Stahl_zu_Holz_Duebel(int typ)
{
    switch (typ) {
    case 25:
        return 31;
    case 26:
        return 32;
    case 28:
        return 33;
    }
    return typ;
}

int give_equivalent_Holz_zu_Stahl_Duebel(int typ)
{
    switch (typ) {
    case 31:
        return 25;
    case 32:
        return 26;
    case 33:
        return 28;
    }
    return typ;
}

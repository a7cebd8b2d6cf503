// Fastener catalogue files: readers that fill the program-wide tables of nails,
// staples, screws, special nails and connectors once per run, and the fixed
// dowel and bolt diameter lists.
#include "materials/vmlib.h"

#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/ifile.h"
#include "base/kvxstring.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

VERBINDUNGSMITTEL_LIB lib_nagel;
VERBINDUNGSMITTEL_LIB lib_klammer;
VERBINDUNGSMITTEL_LIB lib_schraube;
VERBINDUNGSMITTEL_LIB lib_spax_s_tg;
VERBINDUNGSMITTEL_LIB lib_spax_t_tg;
VERBINDUNGSMITTEL_LIB lib_spax_s_vg;
VERBINDUNGSMITTEL_LIB lib_assy_plus_vg_z;
VERBINDUNGSMITTEL_LIB lib_assy_plus_vg_s;
VERBINDUNGSMITTEL_LIB lib_sondernagel;
VERBINDUNGSMITTEL_LIB lib_simpson_cna;
VERBINDUNGSMITTEL_LIB lib_simpson_csa;
SCHEIBENDUEBEL_LIB lib_ringduebel_A1;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_C1;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_C5;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_C10;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_B1;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_C2;
SCHEIBENDUEBEL_LIB lib_scheibenduebel_C11;
DURCHMESSER_LISTE lib_stabduebel;
DURCHMESSER_LISTE lib_bolzen;

namespace {

// Lines hold at most 499 characters, as the files always did; a longer one
// makes the file damaged.
const int ZEILE_MAX = 500;

// How the lengths of a row of a nail, staple or screw family are laid out.
enum Familie {
    NAGEL,       // d dk, lengths
    KLAMMER,     // d dk, lengths; a second line of effective lengths
    SCHRAUBE,    // d d1 dk k fak_lef, lengths; l_ef = fak_lef * l
    ASSY,        // as SCHRAUBE (version 1) or lengths then effective lengths (version 2)
    SPAX_VG,     // d d1 dk k xLE100 xLE200 xGT200, lengths; l_ef = l - deduction
    SPAX_TG,     // d d1 ds dk k, pairs of length and effective length
    SONDERNAGEL, // d dk, pairs
    CSA          // d d1 ds dk, pairs
};

// Connector row layouts.
enum Duebelart { RING_A1, SCHEIBE_C1_C5, SCHEIBE_C10, SCHEIBE_B1, SCHEIBE_C2, SCHEIBE_C11 };

// Read-once flag of each reader; the order is that of the reset list below.
enum Leser {
    L_NAGEL, L_KLAMMER, L_SCHRAUBE, L_SPAX_S_TG, L_SPAX_T_TG, L_SPAX_S_VG, L_ASSY_Z, L_ASSY_S,
    L_SONDERNAGEL, L_CNA, L_CSA, L_A1, L_C1, L_C5, L_C10, L_B1, L_C2, L_C11, L_STABDUEBEL, L_ANZAHL
};
int initialized[L_ANZAHL];

// Results of naechste_datenzeile.
enum { ZEILE_ENDE = 0, ZEILE_DA = 1, ZEILE_ZU_LANG = -1 };

// Whether the line read last ended with its line end.
int zeile_mit_ende = 0;

// Reads one line of at most ZEILE_MAX - 1 characters into zeile. A line
// that does not fit goes on past the piece read: ZEILE_ZU_LANG, and the
// rest of it is passed over, so that it never counts as a line of its own.
int lies_zeile(FILE *f, char *zeile)
{
    zeile_mit_ende = 0;
    if (!fgets(zeile, ZEILE_MAX, f))
        return ZEILE_ENDE;
    const size_t n = strlen(zeile);
    zeile_mit_ende = n > 0 && zeile[n - 1] == '\n';
    if (n + 1 < (size_t)ZEILE_MAX || zeile_mit_ende)
        return ZEILE_DA;
    // The buffer is full: the line ends here only when its line end (or
    // the end of the file) comes next.
    int c = fgetc(f);
    zeile_mit_ende = c == '\n';
    if (c == '\n' || c == EOF)
        return ZEILE_DA;
    while (c != EOF && c != '\n')
        c = fgetc(f);
    return ZEILE_ZU_LANG;
}

// The next data line into zeile: comment lines (a '#' in the first column) are
// passed over wherever they stand, however long. ZEILE_ENDE at the end of the
// file; ZEILE_ZU_LANG for a data line longer than the reader's line (its rest
// would otherwise be read as a row of its own).
int naechste_datenzeile(FILE *f, char *zeile)
{
    int r;
    while ((r = lies_zeile(f, zeile)) != ZEILE_ENDE) {
        if (zeile[0] != '#')
            return r;
    }
    return ZEILE_ENDE;
}

// A decimal number at the start of text (after white space); the end of it in
// *ende. Numbers that are not finite count as no number.
int zahl(const char *text, double *wert, const char **ende)
{
    char *e = nullptr;
    errno = 0;
    double v = strtod(text, &e);
    if (e == text || !isfinite(v))
        return 0;
    *wert = v;
    if (ende)
        *ende = e;
    return 1;
}

int ganzzahl(const char *text, int *wert, const char **ende)
{
    char *e = nullptr;
    errno = 0;
    long v = strtol(text, &e, 10);
    if (e == text || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return 0;
    *wert = (int)v;
    if (ende)
        *ende = e;
    return 1;
}

// Reads values from the start of the line, white-space separated, in the order
// of art ('d' a double, 'i' an int), into the pointers that follow. 1 when
// every value was read.
int lies_werte(const char *zeile, const char *art, ...)
{
    va_list ap;
    va_start(ap, art);
    const char *p = zeile;
    int ok = 1;
    for (const char *a = art; *a && ok; ++a) {
        if (*a == 'i')
            ok = ganzzahl(p, va_arg(ap, int *), &p);
        else
            ok = zahl(p, va_arg(ap, double *), &p);
    }
    va_end(ap);
    return ok;
}

struct Worte {
    int n = 0;
    char **w = nullptr;
    ~Worte()
    {
        for (int i = 0; i < n; ++i)
            free(w[i]);
        free(w);
    }
};

// Opens the family's file in the object's data folder: the exact name first,
// then one that differs only in letter case.
FILE *oeffne(const char *name)
{
    const char *ordner = CurOb_Privat_Datapath();
    if (!ordner)
        return nullptr;
    char pfad[4096];
    if (!kvx_find_file(ordner, name, pfad, sizeof pfad))
        return nullptr;
    int grund = IFILE_FEHLT;
    FILE *f = IFILE_OeffneLesen(pfad, "r", &grund);
    if (!f && grund != IFILE_FEHLT)
        fprintf(stderr, "Verbindungsmittel-Bibliothek %s kann nicht gelesen werden: %s\n", pfad, IFILE_Grund(grund));
    return f;
}

const char ZU_LANG[] = "die Zeile ist länger als 499 Zeichen";

// A library file that is not whole is reported and not read in part: a
// table cut after some rows would offer fewer fasteners as if that were all
// the family has, a row cut in its lengths other lengths.
int beschaedigt(const char *name, const char *warum, int zeile)
{
    if (zeile > 0)
        fprintf(stderr, "Verbindungsmittel-Bibliothek %s ist beschädigt (Zeile %d der Tabelle: %s); sie wird "
                        "nicht gelesen\n",
                name, zeile, warum);
    else
        fprintf(stderr, "Verbindungsmittel-Bibliothek %s ist beschädigt (%s); sie wird nicht gelesen\n", name,
                warum);
    return 0;
}

// The next row's data line, or the report why there is none: 1, or 0 after
// beschaedigt. Row i counts from 0.
int zeile_holen(FILE *f, char *zeile, const char *name, int i)
{
    switch (naechste_datenzeile(f, zeile)) {
    case ZEILE_DA: return 1;
    case ZEILE_ZU_LANG: return beschaedigt(name, ZU_LANG, i + 1);
    default: return beschaedigt(name, "die Datei endet vorzeitig", i + 1);
    }
}

// The table's last line, the one read last, is whole when its line end was
// read. A file cut in its last row reads otherwise as a row with a length
// less ("230 260" cut to "230") or another value ("1.25" cut to "1."); every
// file of the program ends its lines.
int letzte_zeile_ganz()
{
    return zeile_mit_ende;
}

// Header: format version and number of rows. 1 read, 2 the file holds no
// data line at all (comments only: an empty table), 0 a header that is not
// whole or does not begin with an integer.
int lies_kopf(FILE *f, char *zeile, const char *name, int *format_version, int *n_d)
{
    int r = naechste_datenzeile(f, zeile);
    if (r == ZEILE_ENDE)
        return 2;
    if (r == ZEILE_ZU_LANG)
        return beschaedigt(name, ZU_LANG, 0);
    if (!ganzzahl(zeile, format_version, nullptr))
        return beschaedigt(name, "die Formatversion ist keine ganze Zahl", 0);
    r = naechste_datenzeile(f, zeile);
    if (r == ZEILE_ENDE)
        return beschaedigt(name, "die Zahl der Zeilen fehlt", 0);
    if (r == ZEILE_ZU_LANG)
        return beschaedigt(name, ZU_LANG, 0);
    int n = 0;
    if (!ganzzahl(zeile, &n, nullptr))
        return beschaedigt(name, "die Zahl der Zeilen ist keine ganze Zahl", 0);
    if (n < 0)
        return beschaedigt(name, "die Zahl der Zeilen ist negativ", 0);
    if (n > VMLIB_MAX_D) {
        fprintf(stderr, "%s: %d Zeilen angegeben, die Tabelle fasst %d; der Rest wird nicht gelesen\n",
                name, n, VMLIB_MAX_D);
        n = VMLIB_MAX_D;
    }
    *n_d = n;
    return 1;
}

// Number of lengths that fit, with a note when a row offers more.
int passende_laengen(const char *name, int zeile, int n)
{
    if (n < 0)
        return 0;
    if (n > VMLIB_MAX_L) {
        fprintf(stderr, "%s: Zeile %d hat %d Längen, die Tabelle fasst %d; der Rest wird nicht gelesen\n",
                name, zeile + 1, n, VMLIB_MAX_L);
        return VMLIB_MAX_L;
    }
    return n;
}

// The lengths words[erstes ..] of a row, one after the other, or in pairs of
// length and effective length. 0 when a word does not begin with a number.
int lies_laengen(VERBINDUNGSMITTEL_LIB_ZEILE *z, const Worte &w, int erstes, int n, int paare)
{
    for (int j = 0; j < n; ++j) {
        if (paare) {
            if (!zahl(w.w[erstes + 2 * j], &z->l[j], nullptr) ||
                !zahl(w.w[erstes + 2 * j + 1], &z->l_ef[j], nullptr))
                return 0;
        } else if (!zahl(w.w[erstes + j], &z->l[j], nullptr)) {
            return 0;
        }
    }
    return 1;
}

// One row of a nail, staple or screw family from its data line(s). 1 read,
// 0 a value that does not parse or a missing second staple line, -1 a second
// staple line longer than the reader's line.
int lies_vm_zeile(FILE *f, char *zeile, const char *name, int i, Familie fam, int format_version,
                  VERBINDUNGSMITTEL_LIB_ZEILE *z)
{
    int lead = 0;
    int ok = 0;
    switch (fam) {
    case NAGEL:
    case KLAMMER:
    case SONDERNAGEL:
        lead = 2;
        ok = lies_werte(zeile, "dd", &z->d, &z->dk);
        break;
    case SCHRAUBE:
    case ASSY:
        lead = 5;
        ok = lies_werte(zeile, "ddddd", &z->d, &z->d1, &z->dk, &z->k, &z->fak_lef);
        break;
    case SPAX_VG:
        lead = 7;
        ok = lies_werte(zeile, "ddddddd", &z->d, &z->d1, &z->dk, &z->k, &z->xLE100, &z->xLE200, &z->xGT200);
        break;
    case SPAX_TG:
        lead = 5;
        ok = lies_werte(zeile, "ddddd", &z->d, &z->d1, &z->ds, &z->dk, &z->k);
        break;
    case CSA:
        lead = 4;
        ok = lies_werte(zeile, "dddd", &z->d, &z->d1, &z->ds, &z->dk);
        break;
    }
    if (!ok)
        return 0;

    Worte w;
    if (!string_split(zeile, &w.n, &w.w))
        return 0;
    int rest = w.n - lead;
    if (rest < 0)
        rest = 0;

    switch (fam) {
    case NAGEL:
        z->n_l = passende_laengen(name, i, rest);
        return lies_laengen(z, w, lead, z->n_l, 0);
    case KLAMMER: {
        z->n_l = passende_laengen(name, i, rest);
        if (!lies_laengen(z, w, lead, z->n_l, 0))
            return 0;
        const int r = naechste_datenzeile(f, zeile);
        if (r != ZEILE_DA)
            return r;
        Worte w2;
        if (!string_split(zeile, &w2.n, &w2.w))
            return 0;
        if (w2.n < z->n_l) {
            fprintf(stderr, "%s: Zeile %d hat %d Längen, aber nur %d wirksame Längen\n", name, i + 1,
                    z->n_l, w2.n);
            return 0;
        }
        for (int j = 0; j < z->n_l; ++j)
            if (!zahl(w2.w[j], &z->l_ef[j], nullptr))
                return 0;
        return 1;
    }
    case SCHRAUBE:
        z->n_l = passende_laengen(name, i, rest);
        if (!lies_laengen(z, w, lead, z->n_l, 0))
            return 0;
        for (int j = 0; j < z->n_l; ++j)
            z->l_ef[j] = z->fak_lef * z->l[j];
        return 1;
    case ASSY:
        if (format_version == 1) {
            z->n_l = passende_laengen(name, i, rest);
            if (!lies_laengen(z, w, lead, z->n_l, 0))
                return 0;
            for (int j = 0; j < z->n_l; ++j)
                z->l_ef[j] = z->fak_lef * z->l[j];
        } else if (format_version == 2) {
            // All lengths first, then all effective lengths.
            int paare = rest / 2;
            z->n_l = passende_laengen(name, i, paare);
            for (int j = 0; j < z->n_l; ++j)
                if (!zahl(w.w[lead + j], &z->l[j], nullptr) || !zahl(w.w[lead + paare + j], &z->l_ef[j], nullptr))
                    return 0;
        }
        return 1;
    case SPAX_VG:
        z->n_l = passende_laengen(name, i, rest);
        if (!lies_laengen(z, w, lead, z->n_l, 0))
            return 0;
        for (int j = 0; j < z->n_l; ++j) {
            double l = z->l[j];
            z->l_ef[j] = l - (l < 100.0 ? z->xLE100 : l < 200.0 ? z->xLE200 : z->xGT200);
        }
        return 1;
    case SPAX_TG:
    case SONDERNAGEL:
    case CSA:
        z->n_l = passende_laengen(name, i, rest / 2);
        return lies_laengen(z, w, lead, z->n_l, 1);
    }
    return 0;
}

// Every value of a row, the derived effective lengths included, is a finite
// number: a length near the largest double read as it stands still gives an
// infinite effective length once the factor or the deduction is applied.
int zeile_endlich(const VERBINDUNGSMITTEL_LIB_ZEILE *z)
{
    const double werte[] = {z->d, z->d1, z->dk, z->ds, z->fak_lef, z->k, z->xLE100, z->xLE200, z->xGT200};
    for (double v : werte)
        if (!isfinite(v))
            return 0;
    for (int j = 0; j < z->n_l; ++j)
        if (!isfinite(z->l[j]) || !isfinite(z->l_ef[j]))
            return 0;
    return 1;
}

// A fastener's sizes in mm as a fastener can have them: a diameter and
// lengths above 0, no size below 0, no effective length above its length.
// The largest lengths on offer are some hundred millimetres.
const char *zeile_unplausibel(const VERBINDUNGSMITTEL_LIB_ZEILE *z)
{
    if (!(z->d > 0.0 && z->d <= 100.0))
        return "der Durchmesser liegt nicht zwischen 0 und 100 mm";
    const double masse[] = {z->d1, z->dk, z->ds, z->fak_lef, z->k, z->xLE100, z->xLE200, z->xGT200};
    for (double v : masse)
        if (v < 0.0)
            return "ein Maß ist negativ";
    for (int j = 0; j < z->n_l; ++j) {
        if (!(z->l[j] > 0.0 && z->l[j] <= 3000.0))
            return "eine Länge liegt nicht zwischen 0 und 3000 mm";
        if (z->l_ef[j] < 0.0 || z->l_ef[j] > z->l[j])
            return "eine wirksame Länge liegt nicht zwischen 0 und der Länge";
    }
    return nullptr;
}

int lies_vm_lib(Leser leser, const char *name, VERBINDUNGSMITTEL_LIB *lib, Familie fam)
{
    if (initialized[leser])
        return 1;
    FILE *f = oeffne(name);
    if (!f)
        return 0;
    char zeile[ZEILE_MAX];
    int ok = lies_kopf(f, zeile, name, &lib->format_version, &lib->n_d);
    if (ok == 1) {
        for (int i = 0; i < lib->n_d && ok; ++i) {
            int gelesen = 0;
            if (!zeile_holen(f, zeile, name, i)) {
                ok = 0;
            } else if ((gelesen = lies_vm_zeile(f, zeile, name, i, fam, lib->format_version, &lib->zeilen[i])) <= 0) {
                ok = beschaedigt(name, gelesen < 0 ? ZU_LANG : "ein Wert ist keine Zahl oder fehlt", i + 1);
            } else if (!zeile_endlich(&lib->zeilen[i])) {
                fprintf(stderr, "%s: Zeile %d ergibt eine Länge, die keine endliche Zahl ist\n", name, i + 1);
                ok = 0;
            } else if (const char *warum = zeile_unplausibel(&lib->zeilen[i])) {
                ok = beschaedigt(name, warum, i + 1);
            }
        }
        if (ok && lib->n_d > 0 && !letzte_zeile_ganz())
            ok = beschaedigt(name, "die letzte Zeile ist abgeschnitten", lib->n_d);
    }
    fclose(f);
    if (!ok) {
        memset(lib, 0, sizeof *lib);
        return 0;
    }
    initialized[leser] = 1;
    return 1;
}

int lies_sd_zeile(const char *zeile, Duebelart art, int format_version, SCHEIBENDUEBEL_LIB_ZEILE *z)
{
    switch (art) {
    case RING_A1:
        return lies_werte(zeile, "dddddddd", &z->dc, &z->hc, &z->he, &z->t, &z->r, &z->db_min, &z->db_max, &z->F);
    case SCHEIBE_C1_C5:
        return lies_werte(zeile, "dddddiidddd", &z->dc, &z->hc, &z->he, &z->t, &z->d1, &z->wert2, &z->wert1,
                          &z->h2, &z->db_min, &z->db_max, &z->F);
    case SCHEIBE_C10:
        return lies_werte(zeile, "ddddddddiddd", &z->dc, &z->hc, &z->he, &z->t, &z->d1, &z->d2, &z->d3, &z->d4,
                          &z->wert2, &z->db_min, &z->db_max, &z->F);
    case SCHEIBE_B1:
        if (format_version <= 1)
            return lies_werte(zeile, "dddddddddd", &z->dc, &z->he, &z->hc, &z->t, &z->t1, &z->d1, &z->d2,
                              &z->db_min, &z->db_max, &z->F);
        return lies_werte(zeile, "dddddddddddddddd", &z->dc, &z->he, &z->hc, &z->t, &z->t1, &z->d1, &z->d2,
                          &z->d3, &z->d4, &z->r, &z->h1, &z->a1, &z->a2, &z->db_min, &z->db_max, &z->F);
    case SCHEIBE_C2:
        return lies_werte(zeile, "ddddddiiddd", &z->dc, &z->hc, &z->he, &z->t, &z->d2, &z->h3, &z->wert2,
                          &z->wert1, &z->db_min, &z->db_max, &z->F);
    case SCHEIBE_C11:
        return lies_werte(zeile, "dddddddddddiddd", &z->dc, &z->hc, &z->he, &z->t, &z->d1, &z->d2, &z->d3,
                          &z->d4, &z->d5, &z->r, &z->h1, &z->wert2, &z->db_min, &z->db_max, &z->F);
    }
    return 0;
}

int lies_sd_lib(Leser leser, const char *name, SCHEIBENDUEBEL_LIB *lib, Duebelart art)
{
    if (initialized[leser])
        return 1;
    FILE *f = oeffne(name);
    if (!f)
        return 0;
    char zeile[ZEILE_MAX];
    int ok = lies_kopf(f, zeile, name, &lib->format_version, &lib->n_d);
    if (ok == 1) {
        for (int i = 0; i < lib->n_d && ok; ++i) {
            if (!zeile_holen(f, zeile, name, i))
                ok = 0;
            else if (!lies_sd_zeile(zeile, art, lib->format_version, &lib->zeilen[i]))
                ok = beschaedigt(name, "ein Wert ist keine Zahl oder fehlt", i + 1);
            else if (!(lib->zeilen[i].dc > 0.0))
                ok = beschaedigt(name, "der Durchmesser ist nicht größer als 0", i + 1);
        }
        if (ok && lib->n_d > 0 && !letzte_zeile_ganz())
            ok = beschaedigt(name, "die letzte Zeile ist abgeschnitten", lib->n_d);
    }
    fclose(f);
    if (!ok) {
        memset(lib, 0, sizeof *lib);
        return 0;
    }
    initialized[leser] = 1;
    return 1;
}

} // namespace

int Lies_lib_nagel(void) { return lies_vm_lib(L_NAGEL, "ec5_nagel.dat", &lib_nagel, NAGEL); }
int Lies_lib_klammer(void) { return lies_vm_lib(L_KLAMMER, "ec5_klammer.dat", &lib_klammer, KLAMMER); }
int Lies_lib_schraube(void) { return lies_vm_lib(L_SCHRAUBE, "ec5_schraube.dat", &lib_schraube, SCHRAUBE); }
int Lies_lib_spax_s_tg(void) { return lies_vm_lib(L_SPAX_S_TG, "ec5_spax_s_tg.dat", &lib_spax_s_tg, SPAX_TG); }
int Lies_lib_spax_t_tg(void) { return lies_vm_lib(L_SPAX_T_TG, "ec5_spax_t_tg.dat", &lib_spax_t_tg, SPAX_TG); }
int Lies_lib_spax_s_vg(void) { return lies_vm_lib(L_SPAX_S_VG, "ec5_spax_s_vg.dat", &lib_spax_s_vg, SPAX_VG); }
int Lies_lib_assy_plus_vg_z(void)
{
    return lies_vm_lib(L_ASSY_Z, "ec5_assy_plus_vg_z.dat", &lib_assy_plus_vg_z, ASSY);
}
int Lies_lib_assy_plus_vg_s(void)
{
    return lies_vm_lib(L_ASSY_S, "ec5_assy_plus_vg_s.dat", &lib_assy_plus_vg_s, ASSY);
}
int Lies_lib_sondernagel(void)
{
    return lies_vm_lib(L_SONDERNAGEL, "ec5_sondernagel.dat", &lib_sondernagel, SONDERNAGEL);
}
int Lies_lib_simpson_cna(void) { return lies_vm_lib(L_CNA, "ec5_simpson_cna.dat", &lib_simpson_cna, SONDERNAGEL); }
int Lies_lib_simpson_csa(void) { return lies_vm_lib(L_CSA, "ec5_simpson_csa.dat", &lib_simpson_csa, CSA); }

int Lies_lib_ringduebel_a1(void)
{
    return lies_sd_lib(L_A1, "ec5_ringduebel_a1.dat", &lib_ringduebel_A1, RING_A1);
}
int Lies_lib_scheibenduebel_c1(void)
{
    return lies_sd_lib(L_C1, "ec5_schduebel_c1.dat", &lib_scheibenduebel_C1, SCHEIBE_C1_C5);
}
int Lies_lib_scheibenduebel_c5(void)
{
    return lies_sd_lib(L_C5, "ec5_schduebel_c5.dat", &lib_scheibenduebel_C5, SCHEIBE_C1_C5);
}
int Lies_lib_scheibenduebel_c10(void)
{
    return lies_sd_lib(L_C10, "ec5_schduebel_c10.dat", &lib_scheibenduebel_C10, SCHEIBE_C10);
}
int Lies_lib_scheibenduebel_b1(void)
{
    return lies_sd_lib(L_B1, "ec5_schduebel_B1.dat", &lib_scheibenduebel_B1, SCHEIBE_B1);
}
int Lies_lib_scheibenduebel_c2(void)
{
    return lies_sd_lib(L_C2, "ec5_schduebel_c2.dat", &lib_scheibenduebel_C2, SCHEIBE_C2);
}
int Lies_lib_scheibenduebel_c11(void)
{
    return lies_sd_lib(L_C11, "ec5_schduebel_c11.dat", &lib_scheibenduebel_C11, SCHEIBE_C11);
}

int Lies_lib_lib_stabduebel(void)
{
    static const double DUEBEL[] = {6, 8, 10, 12, 16, 20, 24};
    static const double BOLZEN[] = {6, 8, 10, 12, 16, 20, 24, 30};
    lib_stabduebel.n_d = (int)(sizeof DUEBEL / sizeof DUEBEL[0]);
    memcpy(lib_stabduebel.d, DUEBEL, sizeof DUEBEL);
    lib_bolzen.n_d = (int)(sizeof BOLZEN / sizeof BOLZEN[0]);
    memcpy(lib_bolzen.d, BOLZEN, sizeof BOLZEN);
    initialized[L_STABDUEBEL] = 1;
    return 1;
}

void Lies_lib_Reset(void)
{
    VERBINDUNGSMITTEL_LIB *vm[] = {&lib_nagel,          &lib_klammer,        &lib_schraube,    &lib_spax_s_tg,
                                   &lib_spax_t_tg,      &lib_spax_s_vg,      &lib_assy_plus_vg_z,
                                   &lib_assy_plus_vg_s, &lib_sondernagel,    &lib_simpson_cna, &lib_simpson_csa};
    for (VERBINDUNGSMITTEL_LIB *l : vm)
        memset(l, 0, sizeof *l);
    SCHEIBENDUEBEL_LIB *sd[] = {&lib_ringduebel_A1,      &lib_scheibenduebel_C1, &lib_scheibenduebel_C5,
                                &lib_scheibenduebel_C10, &lib_scheibenduebel_B1, &lib_scheibenduebel_C2,
                                &lib_scheibenduebel_C11};
    for (SCHEIBENDUEBEL_LIB *l : sd)
        memset(l, 0, sizeof *l);
    memset(&lib_stabduebel, 0, sizeof lib_stabduebel);
    memset(&lib_bolzen, 0, sizeof lib_bolzen);
    memset(initialized, 0, sizeof initialized);
}

/* DIN 1045-1 concrete and steel records in the keyword data files of the base
   tools: written with a structure version, read in every version (also the
   first records, which carry none). */
#include "materials/beton.h"


#include <ctype.h>
#include <stdio.h>

#include "base/irw.h"

namespace {

const double BETON_VERSION = 1.2;
const double STAHL_VERSION = 1.0;

// An item present in every version of the record.
int lies(void *ziel, int art)
{
    return _Lies(ziel, art, GetDVersnr(), 0.0);
}

// The name, with or without the structure version line before it: a record
// without one begins with its name, which never begins with a digit. *version
// receives the structure version (0 for none); *gestapelt whether a version
// level was opened that the caller closes.
int lies_kopf(char *name, size_t groesse, double programm, double *version, int *gestapelt)
{
    char text[IRW_TEXTMAX + 1] = "";
    long anfang = GetINPosition();
    *gestapelt = 0;
    *version = 0.0;
    if (lies(text, 't'))
        return 1;
    if (isdigit((unsigned char)text[0])) {
        SetINPsoition(anfang);
        if (LiesStructStart(programm))
            return 1;
        *gestapelt = 1;
        *version = GetDVersnr();
        if (lies(text, 't'))
            return 1;
    }
    snprintf(name, groesse, "%s", text);
    return 0;
}

bool ab(double version, double seit)
{
    return version >= seit - 1e-9;
}

} // namespace

int SchreibBetonDIN1045_1(const CONCRET_1_PARAM *rec)
{
    const double platzhalter = 0.0;
    int fehler = SchreibStructStart(BETON_VERSION);
    fehler |= _Schreib(rec->name, 't');
    fehler |= _Schreib(&rec->f_ck, 'd');
    fehler |= _Schreib(&rec->alpha, 'd');
    fehler |= _Schreib(&rec->eps_c2, 'd');
    fehler |= _Schreib(&rec->eps_c2u, 'd');
    fehler |= _Schreib(&rec->n, 'd');
    fehler |= _Schreib(&rec->leicht, 'i');
    fehler |= _Schreib(&rec->rho, 'd');
    fehler |= _Schreib(&platzhalter, 'd');
    fehler |= _Schreib(&rec->E_cm_auto, 'i');
    fehler |= _Schreib(&rec->E_cm, 'd');
    fehler |= SchreibLEnd();
    return fehler ? 1 : 0;
}

int SchreibStahlDIN1045_1(const STEEL_1_PARAM *rec)
{
    const double platzhalter = 0.0;
    int fehler = SchreibStructStart(STAHL_VERSION);
    fehler |= _Schreib(rec->name, 't');
    fehler |= _Schreib(&rec->f_yk, 'd');
    fehler |= _Schreib(&rec->f_tk, 'd');
    fehler |= _Schreib(&rec->eps_uk, 'd');
    fehler |= _Schreib(&rec->E_s, 'd');
    fehler |= _Schreib(&platzhalter, 'd');
    fehler |= SchreibLEnd();
    return fehler ? 1 : 0;
}

int LiesBetonDIN1045_1(CONCRET_1_PARAM *rec)
{
    double version;
    int gestapelt;
    if (lies_kopf(rec->name, sizeof rec->name, BETON_VERSION, &version, &gestapelt))
        return 1;
    if (lies(&rec->f_ck, 'd') || lies(&rec->alpha, 'd') || lies(&rec->eps_c2, 'd') ||
        lies(&rec->eps_c2u, 'd') || lies(&rec->n, 'd') || lies(&rec->leicht, 'i') ||
        lies(&rec->rho, 'd'))
        return 1;
    if (!rec->leicht)
        rec->rho = 2200.0;
    double platzhalter;
    if (lies(&platzhalter, 'd'))
        return 1;
    rec->E_cm_auto = 1;
    if (ab(version, 1.2) && lies(&rec->E_cm_auto, 'i'))
        return 1;
    if (ab(version, 1.1)) {
        if (lies(&rec->E_cm, 'd'))
            return 1;
    } else {
        double q = rec->leicht ? rec->rho / 2200.0 : 1.0;
        rec->E_cm = Ecm(rec->f_ck) * q * q;
    }
    // The file keeps no eps_c1: it follows from f_ck as the initialisers give it.
    if (rec->leicht) {
        rec->eps_c1 = LeichtbetonDIN1045_1_epsc1(1.2, rec->f_ck + 8000.0, Ec0m(rec->f_ck));
        rec->eps_c1u = rec->eps_c1;
    } else {
        cal_epsc1(&rec->eps_c1, &rec->eps_c1u, rec->f_ck);
    }
    if (gestapelt)
        LiesStructEnd();
    return 0;
}

int LiesStahlDIN1045_1(STEEL_1_PARAM *rec)
{
    double version;
    int gestapelt;
    if (lies_kopf(rec->name, sizeof rec->name, STAHL_VERSION, &version, &gestapelt))
        return 1;
    double platzhalter;
    if (lies(&rec->f_yk, 'd') || lies(&rec->f_tk, 'd') || lies(&rec->eps_uk, 'd') ||
        lies(&rec->E_s, 'd') || lies(&platzhalter, 'd'))
        return 1;
    if (gestapelt)
        LiesStructEnd();
    return 0;
}

int LiesStahlDIN_wrap(STEEL_1_PARAM *rec)
{
    return LiesStahlDIN1045_1(rec);
}

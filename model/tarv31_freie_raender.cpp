// Conditions of the German annex that the input form sets as limits, each as
// a value against its bound, so that a position read from a file or taken
// over from the wall and load program is held to them: free plate edges,
// where boards may meet without a rib below (NA.9), and doing without the
// deflection check (NA.12).
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "model/nw_hilfen.h"

// The verdict lines of the document and the results page let a utilisation
// this much above 1 pass.
static const double NA9_TOLERANZ = 1.001;

static QString zahl(double v, int dezimalen)
{
    return QString::number(v, 'f', dezimalen);
}

static NA9_BEDINGUNG bedingung(int art, int seite, double wert, double grenze, bool obergrenze)
{
    NA9_BEDINGUNG b;
    b.art = art;
    b.seite = seite;
    b.wert = wert;
    b.grenze = grenze;
    // A value of 0 against a lower bound, or a bound of 0, is no number and
    // counts as not kept.
    b.ausnutzung = obergrenze ? wert / grenze : grenze / wert;
    if (std::isnan(b.ausnutzung))
        b.ausnutzung = INFINITY;
    b.eingehalten = nw_ausnutzung(b.ausnutzung) <= NA9_TOLERANZ;
    return b;
}

QVector<NA9_BEDINGUNG> TARV31_DATA::na9_bedingungen() const
{
    static const char *const SEITE[2] = {"oben", "unten"};
    QVector<NA9_BEDINGUNG> out;

    double w = 0;
    for (int k = 0; k < lasten.size(); ++k)
        w = std::max(w, rand_linienlast(k));
    NA9_BEDINGUNG b = bedingung(NA9_LAST, -1, w, NA9_LAST_MAX, true);
    if (!b.eingehalten)
        b.text = QStringLiteral("Freie Plattenränder (NA.9): Linienlast am Plattenrand %1 kN/m größer als %2 kN/m!")
                     .arg(zahl(w, 2), zahl(NA9_LAST_MAX, 0));
    out.append(b);

    const double lang = std::max(Tafel_b, Tafel_h), kurz = std::min(Tafel_b, Tafel_h);
    b = bedingung(NA9_SEITEN, -1, lang / kurz, NA9_SEITENVERHAELTNIS_MAX, true);
    if (!b.eingehalten)
        b.text = QStringLiteral("Freie Plattenränder (NA.9): Platte %1 m x %2 m, längere Seite mehr als %3-mal so lang "
                                "wie die kürzere!")
                     .arg(zahl(Tafel_b, 3), zahl(Tafel_h, 3), zahl(NA9_SEITENVERHAELTNIS_MAX, 0));
    out.append(b);

    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        b = bedingung(NA9_DICKE, s, bpl_t[s], 1000.0 * ar / NA9_DICKE_TEILER, false);
        if (!b.eingehalten)
            b.text = QStringLiteral("Freie Plattenränder (NA.9): Beplankung %1 mit t = %2 mm dünner als a_r / 50 = "
                                    "%3 mm!")
                         .arg(SEITE[s], zahl(b.wert, 2), zahl(b.grenze, 2));
        out.append(b);
        // The board's side that the form bounds: its length h where the
        // boards lie in x, its width b where they stand in y.
        const bool in_x = bpl_richtung[s] == 0;
        b = bedingung(NA9_PLATTENMASS, s, in_x ? bpl_h[s] : bpl_b[s], NA9_PLATTENMASS_FAKTOR * ar, false);
        if (!b.eingehalten)
            b.text = QStringLiteral("Freie Plattenränder (NA.9): Beplankung %1 mit Plattenmaß %2 = %3 m kleiner als "
                                    "1.3333 a_r = %4 m!")
                         .arg(SEITE[s], in_x ? "h" : "b", zahl(b.wert, 3), zahl(b.grenze, 3));
        out.append(b);
    }
    return out;
}

static double groesste_ausnutzung(const QVector<NA9_BEDINGUNG> &bedingungen)
{
    double u = 0;
    for (const NA9_BEDINGUNG &b : bedingungen)
        u = std::max(u, nw_ausnutzung(b.ausnutzung));
    return u;
}

double TARV31_DATA::na9_ausnutzung() const
{
    return groesste_ausnutzung(na9_bedingungen());
}

QVector<NA9_BEDINGUNG> TARV31_DATA::na12_bedingungen() const
{
    static const char *const SEITE[2] = {"oben", "unten"};
    QVector<NA9_BEDINGUNG> out;
    const double lang = std::max(Tafel_b, Tafel_h), kurz = std::min(Tafel_b, Tafel_h);
    NA9_BEDINGUNG b = bedingung(NA12_SEITEN, -1, lang / kurz, NA12_SEITENVERHAELTNIS_MAX, true);
    if (!b.eingehalten)
        b.text = QStringLiteral("Verzicht auf den Durchbiegungsnachweis (NA.12): Platte %1 m x %2 m, längere Seite "
                                "mehr als %3-mal so lang wie die kürzere!")
                     .arg(zahl(Tafel_b, 3), zahl(Tafel_h, 3), zahl(NA12_SEITENVERHAELTNIS_MAX, 0));
    out.append(b);
    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        for (const int art : {NA12_PLATTE_B, NA12_PLATTE_H}) {
            const bool breite = art == NA12_PLATTE_B;
            b = bedingung(art, s, breite ? bpl_b[s] : bpl_h[s], NA12_PLATTENMASS_MIN, false);
            if (!b.eingehalten)
                b.text = QStringLiteral("Verzicht auf den Durchbiegungsnachweis (NA.12): Beplankung %1 mit "
                                        "Plattenmaß %2 = %3 m kleiner als %4 m!")
                             .arg(SEITE[s], breite ? "b" : "h", zahl(b.wert, 3), zahl(b.grenze, 3));
            out.append(b);
        }
    }
    return out;
}

double TARV31_DATA::na12_ausnutzung() const
{
    return groesste_ausnutzung(na12_bedingungen());
}

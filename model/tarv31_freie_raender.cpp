// Conditions of the German annex that the input form sets as limits, each as
// a value against its bound, so that a position read from a file or taken
// over from the wall and load program is held to them: free plate edges,
// where boards may meet without a rib below (NA.9), and doing without the
// deflection check (NA.12).
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "model/nw_hilfen.h"

static const char *const SEITE[2] = {"oben", "unten"};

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
    b.eingehalten = nw_ausnutzung(b.ausnutzung) <= NW_URTEIL_GRENZE;
    return b;
}

// The plate's longer side against a multiple of the shorter, its text
// beginning with the option's name.
static NA9_BEDINGUNG seitenverhaeltnis(const TARV31_DATA &m, int art, double max, const char *option)
{
    const double lang = std::max(m.Tafel_b, m.Tafel_h), kurz = std::min(m.Tafel_b, m.Tafel_h);
    NA9_BEDINGUNG b = bedingung(art, -1, lang / kurz, max, true);
    if (!b.eingehalten)
        b.text = QStringLiteral("%1: Platte %2 m x %3 m, längere Seite mehr als %4-mal so lang wie die kürzere!")
                     .arg(QString::fromUtf8(option), zahl(m.Tafel_b, 3), zahl(m.Tafel_h, 3), zahl(max, 0));
    return b;
}

// A board size of side s against its least value, its text beginning with
// the option's name; grenze_text names the bound before its value.
static NA9_BEDINGUNG plattenmass(int art, int s, const char *mass, double wert, double grenze, const char *option,
                                 const char *grenze_text)
{
    NA9_BEDINGUNG b = bedingung(art, s, wert, grenze, false);
    if (!b.eingehalten)
        b.text = QStringLiteral("%1: Beplankung %2 mit Plattenmaß %3 = %4 m kleiner als %5%6 m!")
                     .arg(QString::fromUtf8(option), SEITE[s], mass, zahl(wert, 3), grenze_text, zahl(grenze, 3));
    return b;
}

QVector<NA9_BEDINGUNG> TARV31_DATA::na9_bedingungen() const
{
    QVector<NA9_BEDINGUNG> out;

    double w = 0;
    for (int k = 0; k < lasten.size(); ++k)
        w = std::max(w, rand_linienlast(k));
    NA9_BEDINGUNG b = bedingung(NA9_LAST, -1, w, NA9_LAST_MAX, true);
    if (!b.eingehalten)
        b.text = QStringLiteral("Freie Plattenränder (NA.9): Linienlast am Plattenrand %1 kN/m größer als %2 kN/m!")
                     .arg(zahl(w, 2), zahl(NA9_LAST_MAX, 0));
    out.append(b);

    out.append(seitenverhaeltnis(*this, NA9_SEITEN, NA9_SEITENVERHAELTNIS_MAX, "Freie Plattenränder (NA.9)"));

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
        out.append(plattenmass(NA9_PLATTENMASS, s, in_x ? "h" : "b", in_x ? bpl_h[s] : bpl_b[s],
                               NA9_PLATTENMASS_FAKTOR * ar, "Freie Plattenränder (NA.9)", "1.3333 a_r = "));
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
    QVector<NA9_BEDINGUNG> out{seitenverhaeltnis(*this, NA12_SEITEN, NA12_SEITENVERHAELTNIS_MAX,
                                                  "Verzicht auf den Durchbiegungsnachweis (NA.12)")};
    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        for (const int art : {NA12_PLATTE_B, NA12_PLATTE_H}) {
            const bool breite = art == NA12_PLATTE_B;
            out.append(plattenmass(art, s, breite ? "b" : "h", breite ? bpl_b[s] : bpl_h[s], NA12_PLATTENMASS_MIN,
                                   "Verzicht auf den Durchbiegungsnachweis (NA.12)", ""));
        }
    }
    return out;
}

double TARV31_DATA::na12_ausnutzung() const
{
    return groesste_ausnutzung(na12_bedingungen());
}

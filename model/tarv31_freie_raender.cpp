// Conditions of the German annex on the plate and its boards: free plate
// edges, where boards may meet without a rib below (NA.9), and doing without
// the deflection check (NA.12), each as a value against its bound, so that a
// position read from a file or taken over from the wall and load program is
// held to them as the input form holds a typed one. A condition is kept or
// not; only the edge-load bound of free edges is a utilisation.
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
static NA9_BEDINGUNG plattenmass(int art, int s, char mass, double wert, double grenze, const char *option,
                                 const char *grenze_text)
{
    NA9_BEDINGUNG b = bedingung(art, s, wert, grenze, false);
    b.mass = mass;
    if (!b.eingehalten)
        b.text = QStringLiteral("%1: Beplankung %2 mit Plattenmaß %3 = %4 m kleiner als %5%6 m!")
                     .arg(QString::fromUtf8(option), SEITE[s], QChar(mass), zahl(wert, 3), grenze_text,
                          zahl(grenze, 3));
    return b;
}

char TARV31_DATA::plattenmass_quer_zu_rippen(int s) const
{
    // Boards lying along the ribs span the rib spacing with their width b,
    // boards lying across them with their length h.
    const bool laengs = (bpl_richtung[s] == 0) == (Ausrichtung_Rippen == AUSRICHTUNG_X);
    return laengs ? 'b' : 'h';
}

QVector<NA9_BEDINGUNG> TARV31_DATA::na9_bedingungen() const
{
    QVector<NA9_BEDINGUNG> out;

    double w = 0;
    int lastfall = -1;
    for (int k = 0; k < lasten.size(); ++k)
        if (lastfall < 0 || rand_linienlast(k) > w) {
            w = rand_linienlast(k);
            lastfall = k;
        }
    NA9_BEDINGUNG b = bedingung(NA9_LAST, -1, w, NA9_LAST_MAX, true);
    b.lastfall = lastfall;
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
        // The board's side across the ribs, which bridges their spacing.
        const char mass = plattenmass_quer_zu_rippen(s);
        out.append(plattenmass(NA9_PLATTENMASS, s, mass, mass == 'b' ? bpl_b[s] : bpl_h[s],
                               NA9_PLATTENMASS_FAKTOR * ar, "Freie Plattenränder (NA.9)", "1.3333 a_r = "));
    }
    return out;
}

double TARV31_DATA::na9_ausnutzung() const
{
    // The edge-load bound counts as it stands; a condition of the plate or
    // its boards counts only when it is not kept, since the design relies
    // on it: kept, it is no measure of how much the structure is used.
    double u = 0;
    for (const NA9_BEDINGUNG &b : na9_bedingungen())
        if (b.zaehlt())
            u = std::max(u, nw_ausnutzung(b.ausnutzung));
    return u;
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
            out.append(plattenmass(art, s, breite ? 'b' : 'h', breite ? bpl_b[s] : bpl_h[s], NA12_PLATTENMASS_MIN,
                                   "Verzicht auf den Durchbiegungsnachweis (NA.12)", ""));
        }
    }
    return out;
}

bool TARV31_DATA::na12_eingehalten() const
{
    for (const NA9_BEDINGUNG &b : na12_bedingungen())
        if (!b.eingehalten)
            return false;
    return true;
}

QString TARV31_DATA::na_bedingung_zeile(const NA9_BEDINGUNG &b) const
{
    const QString kleiner = b.eingehalten ? QStringLiteral("≤") : QStringLiteral(">");
    const QString groesser = b.eingehalten ? QStringLiteral("≥") : QStringLiteral("<");
    QString zeile;
    switch (b.art) {
    case NA9_LAST:
        zeile = QStringLiteral("Linienlast am Plattenrand max |w_d| = %1 kN/m %2 %3 kN/m")
                    .arg(zahl(b.wert, 2), kleiner, zahl(b.grenze, 0));
        break;
    case NA9_SEITEN:
    case NA12_SEITEN:
        zeile = QStringLiteral("Seitenverhältnis %1 m / %2 m = %3 %4 %5")
                    .arg(zahl(std::max(Tafel_b, Tafel_h), 3), zahl(std::min(Tafel_b, Tafel_h), 3), zahl(b.wert, 2),
                         kleiner, zahl(b.grenze, 0));
        break;
    case NA9_DICKE:
        zeile = QStringLiteral("Beplankung %1: t = %2 mm %3 a_r / 50 = %4 mm")
                    .arg(SEITE[b.seite], zahl(b.wert, 2), groesser, zahl(b.grenze, 2));
        break;
    case NA9_PLATTENMASS:
        zeile = QStringLiteral("Beplankung %1: Plattenmaß quer zu den Rippen %2 = %3 m %4 1.3333 a_r = %5 m")
                    .arg(SEITE[b.seite], QChar(b.mass), zahl(b.wert, 3), groesser, zahl(b.grenze, 3));
        break;
    default:
        zeile = QStringLiteral("Beplankung %1: Plattenmaß %2 = %3 m %4 %5 m")
                    .arg(SEITE[b.seite], QChar(b.mass), zahl(b.wert, 3), groesser, zahl(b.grenze, 3));
        break;
    }
    if (b.zaehlt())
        zeile += QStringLiteral(", u = %1").arg(zahl(nw_ausnutzung(b.ausnutzung), 3));
    return zeile + (b.eingehalten ? QStringLiteral(": eingehalten") : QStringLiteral(": nicht eingehalten"));
}

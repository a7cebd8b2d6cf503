// Check driver: one call runs the whole calculation of a position (wall
// shares, strips and wall forces, fastener design, chords, diaphragm shear,
// sheathing bending, free-edge bound), keeps one summary per check family
// with the load case that governs it and the largest utilisation, names the
// checks asked for and not made, and reports what prevented a result as
// error bits with their German texts.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "base/bitflag.h"
#include "model/nw_hilfen.h"

bool TARV31_DATA::auf_platte(double x, double y) const
{
    // Written so that a coordinate that is no number is outside too.
    return x >= -WAND_TOLERANZ && x <= Tafel_b + WAND_TOLERANZ && y >= -WAND_TOLERANZ &&
           y <= Tafel_h + WAND_TOLERANZ;
}

static bool wand_in_platte(const TARV31_DATA &m, const Wand &w)
{
    return m.auf_platte(w.get_xa(1.0), w.get_ya(1.0)) && m.auf_platte(w.get_xe(1.0), w.get_ye(1.0));
}

// A negative stored length is a wall drawn backwards and fine as long as it
// stays on the plate; where it leaves the plate, the length is the cause.
bool TARV31_DATA::wand_laenge_unzulaessig(const Wand &w) const
{
    return !(w.get_length(1.0) > 1e-6) || (!wand_in_platte(*this, w) && !(w.get_l(1.0) > 0));
}

// A wall without length or reaching beyond the plate cannot carry anything:
// calculated, it would pass with a share of a load that never reaches it.
// Every reason that applies is named, so that mending one does not leave the
// user to find the next.
static void pruefe_waende(TARV31_DATA &m)
{
    m.wand_fehler.clear();
    for (const Wand &w : m.waende) {
        const bool drin = wand_in_platte(m, w);
        const QString nr = QString::number(w.get_num());
        if (m.wand_laenge_unzulaessig(w))
            m.wand_fehler << QStringLiteral("Wand %1: Länge %2 m nicht größer als 0!")
                                 .arg(nr, nw_meter(w.get_l(1.0)));
        if (!drin)
            m.wand_fehler << QStringLiteral("Wand %1 reicht über die Platte %2 m x %3 m hinaus: von (%4; %5) bis "
                                            "(%6; %7) m!")
                                 .arg(nr, nw_meter(m.Tafel_b), nw_meter(m.Tafel_h), nw_meter(w.get_xa(1.0)),
                                      nw_meter(w.get_ya(1.0)), nw_meter(w.get_xe(1.0)), nw_meter(w.get_ye(1.0)));
    }
}

// A utilisation u of load case k (-1: none) into a summary, which keeps the
// largest and its load case.
static void groesser(EINZEL_NACHWEIS &n, double u, int k)
{
    u = nw_ausnutzung(u);
    if (u > n.ausnutzung) {
        n.ausnutzung = u;
        n.lastfall = k;
    }
}

static void fasse_zusammen(TARV31_DATA &m, EINZEL_NACHWEIS n)
{
    n.ausnutzung = nw_ausnutzung(n.ausnutzung);
    m.ausnutzung_max = std::max(m.ausnutzung_max, n.ausnutzung);
    m.nachweise.append(n);
}

int TARV31_DATA::cal_nachweise(int *err_vm)
{
    int e = 0;
    ausnutzung_max = 0;
    nachweise.clear();
    rechen_fehler = 0;
    if (err_vm)
        *err_vm = 0;

    // No set stands in for one the position chose but that could not be
    // read: nothing is designed until a set is chosen.
    if (!Annex_Wahlfehler().isEmpty()) {
        Bit_Set(&e, NW_FEHLER_ANNEX);
        return e;
    }
    Bit_Set_if(lasten.isEmpty(), &e, NW_FEHLER_KEINE_LASTEN);
    Bit_Set_if(!bpl_aktiv[0] && !bpl_aktiv[1], &e, NW_FEHLER_KEINE_BEPLANKUNG);
    pruefe_waende(*this);
    Bit_Set_if(!wand_fehler.isEmpty(), &e, NW_FEHLER_WAND_GEOMETRIE);

    const int r = cal_para_waende(last_verteilung);
    if (r != 0) {
        Bit_Set_if(r == 2, &e, NW_FEHLER_WAENDE_Y);
        Bit_Set_if(r == 1, &e, NW_FEHLER_WAENDE_X);
        Bit_Set_if(r == 3, &e, NW_FEHLER_MECHANISMUS);
        return e;
    }
    cal_felder();
    // The single-span model carries a load only between two lines of walls
    // across it; the others hold the plate wherever the walls stand, which
    // the shares have already asked.
    if (last_verteilung == VERTEILUNG_EINFELD) {
        Bit_Set_if(felder_x.size() < 2, &e, NW_FEHLER_WAENDE_Y);
        Bit_Set_if(felder_y.size() < 2, &e, NW_FEHLER_WAENDE_X);
    }
    if (!(Tafel_b > 0) || !(Tafel_h > 0))
        Bit_Set(&e, NW_FEHLER_NULLWERT);
    cal_feld_korrektur(felder_x);
    cal_feld_korrektur(felder_y);

    int f = 0;
    for (int s = 0; s < 2; ++s)
        if (bpl_aktiv[s] && (!(vm_d[s] > 0) || !(vm_l[s] > 0)))
            Bit_Set(&e, NW_FEHLER_VM_ABMESSUNG);
    if ((bpl_aktiv[0] || bpl_aktiv[1]) && !Bit_Test(e, NW_FEHLER_VM_ABMESSUNG)) {
        init_Parameter(0);
        f = cal_Verbindungsmittel_Rd(erg_vm, 0);
    }
    // The fastener error is part of the error set whether or not the caller
    // asked for its code.
    if (err_vm)
        *err_vm = f;
    Bit_Set_if(f != 0, &e, NW_FEHLER_VERBINDUNGSMITTEL);
    if (e != 0)
        return e;

    cal_Gurte_Rippen();
    EINZEL_NACHWEIS gurte;
    gurte.name = QStringLiteral("Nachweis der Gurte");
    for (int k = 0; k < nw_gurte.size(); ++k)
        groesser(gurte, nw_gurte[k].eta, k);
    fasse_zusammen(*this, gurte);

    f = cal_Scheibe();
    if (f != 0) {
        if (err_vm)
            *err_vm = f;
        Bit_Set(&e, NW_FEHLER_VERBINDUNGSMITTEL);
    }
    EINZEL_NACHWEIS scheibe;
    scheibe.name = QStringLiteral("Nachweis der Scheibenbeanspruchung");
    scheibe.mit_teilwerten = 1;
    for (int k = 0; k < nw_scheibe.size(); ++k) {
        const NW_Scheibenbeanspruchung &R = nw_scheibe[k];
        groesser(scheibe, R.U, k);
        for (int j = 0; j < 6; ++j)
            scheibe.teilwerte[j] = std::max(scheibe.teilwerte[j], nw_ausnutzung(R.teil[j]));
        scheibe.teilwerte[6] = std::max(scheibe.teilwerte[6], nw_ausnutzung(R.U_komb));
    }
    fasse_zusammen(*this, scheibe);

    // A check that cannot be made is neither a 0 nor a pass: it gets no
    // summary, and the document and the results page say why.
    if (bb_aktiv && cal_Beplankung_Biegung() == 0 && biegung_nicht_gefuehrt().isEmpty()) {
        EINZEL_NACHWEIS biegung;
        biegung.name = QStringLiteral("Nachweis der Biegebeanspruchung der Beplankung");
        biegung.ausnutzung = bb_eta > 0 ? bb_eta : 0.0;
        fasse_zusammen(*this, biegung);
    }

    // Free edges bound the line load at the plate's edge: a utilisation like
    // any other. Their conditions on the plate and the boards are kept or
    // not; one that is not kept fails the design that relies on it, with its
    // ratio, while a kept one says nothing about how much the plate is used.
    // The conditions for doing without the deflection check only waive a
    // serviceability check: not kept, that check is due and said so, but
    // they never enter the largest utilisation.
    if (na9_freie_raender) {
        EINZEL_NACHWEIS na9;
        na9.name = QStringLiteral("Bedingungen für freie Plattenränder (NA.9)");
        for (const NA9_BEDINGUNG &b : na9_bedingungen())
            if (b.zaehlt())
                groesser(na9, b.ausnutzung, b.lastfall);
        fasse_zusammen(*this, na9);
    }

    // A check that met a value it could not divide by has no result. A
    // missing k_mod leaves every design strength 0; its own text says why.
    if (Bit_Test(rechen_fehler, NW_FEHLER_KMOD))
        Bit_Clear(&rechen_fehler, NW_FEHLER_NULLWERT);
    e |= rechen_fehler;
    if (e != 0) {
        nachweise.clear();
        ausnutzung_max = 0;
    }
    return e;
}

QString TARV31_DATA::biegung_nicht_gefuehrt() const
{
    if (!bb_aktiv || bpl_aktiv[0])
        return QString();
    return QStringLiteral("keine obere Beplankung vorhanden.\n"
                          "Der Nachweis gilt der oberen Beplankung, auf der die Flächenlasten liegen;\n"
                          "die Biegebeanspruchung der unteren Beplankung ist gesondert nachzuweisen.");
}

QStringList TARV31_DATA::nicht_gefuehrte_nachweise() const
{
    QStringList out;
    const QString biegung = biegung_nicht_gefuehrt();
    if (!biegung.isEmpty())
        out << QStringLiteral("Nachweis der Biegebeanspruchung der Beplankung nicht geführt: ") + biegung;
    if (na12_durchbiegung && !na12_eingehalten())
        out << QStringLiteral("Die Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12) sind nicht "
                              "eingehalten: ein Durchbiegungsnachweis ist gesondert zu führen.");
    return out;
}

const EINZEL_NACHWEIS *TARV31_DATA::massgebender_nachweis() const
{
    const EINZEL_NACHWEIS *g = nullptr;
    for (const EINZEL_NACHWEIS &n : nachweise)
        if (!g || n.ausnutzung > g->ausnutzung)
            g = &n;
    return g && g->ausnutzung > 0 ? g : nullptr;
}

int TARV31_DATA::cal_nachweise()
{
    return cal_nachweise(nullptr);
}

QString nachweis_fehler_text(int bit)
{
    switch (bit) {
    case NW_FEHLER_KEINE_LASTEN:
        return QStringLiteral("Keine Lasten definiert!");
    case NW_FEHLER_KEINE_BEPLANKUNG:
        return QStringLiteral("Keine Beplankung definiert!");
    case NW_FEHLER_WAENDE_Y:
        return QStringLiteral("System instabil, zu wenig Wände in y-Richtung!");
    case NW_FEHLER_WAENDE_X:
        return QStringLiteral("System instabil, zu wenig Wände in x-Richtung!");
    case NW_FEHLER_MECHANISMUS:
        return QStringLiteral("System instabil (kinematisch), die Wände können die Platte nicht halten!");
    case NW_FEHLER_HEFF:
        return QStringLiteral("Wirksame Scheibenhöhe heff nicht größer als 0!");
    case NW_FEHLER_KMOD:
        return QStringLiteral("Kein Modifikationsbeiwert kmod für Material, Nutzungsklasse und "
                              "Lasteinwirkungsdauer vorhanden (kmod = 0)!");
    case NW_FEHLER_VM_ABMESSUNG:
        return QStringLiteral("Verbindungsmittel mit Durchmesser oder Länge 0!");
    case NW_FEHLER_NULLWERT:
        return QStringLiteral("Berechnung nicht möglich: Plattenabmessung, Querschnitt, Festigkeit oder "
                              "Tragfähigkeit gleich 0!");
    case NW_FEHLER_WAND_GEOMETRIE:
        return QStringLiteral("Wand ohne Länge oder außerhalb der Platte!");
    case NW_FEHLER_ANNEX: {
        const QString warum = TARV31_DATA::Annex_Wahlfehler();
        return warum.isEmpty() ? QStringLiteral("Kein Parametersatz des Nationalen Anhangs gewählt!") : warum;
    }
    default:
        return QString();
    }
}

QStringList wand_fehler_texte(const TARV31_DATA &m)
{
    if (!m.wand_fehler.isEmpty())
        return m.wand_fehler;
    return {nachweis_fehler_text(NW_FEHLER_WAND_GEOMETRIE)};
}

QStringList nachweis_fehler_zeilen(const TARV31_DATA &m, int bit)
{
    if (bit == NW_FEHLER_WAND_GEOMETRIE)
        return wand_fehler_texte(m);
    if (bit == NW_FEHLER_MECHANISMUS && !m.mechanismus.isEmpty())
        return {m.mechanismus};
    return nachweis_fehler_text(bit).split(QChar('\n'));
}

QString vm_fehler_zeilen(const char *text)
{
    QString s = QString::fromLatin1(text ? text : "");
    static const struct {
        ushort cp850;
        QChar zeichen;
    } ersatz[] = {{0x81, QChar(0xFC)}, {0x94, QChar(0xF6)}, {0x84, QChar(0xE4)}, {0xE1, QChar(0xDF)},
                  {0x8E, QChar(0xC4)}, {0x99, QChar(0xD6)}, {0x88, QChar('>')},  {0x8C, QChar(0xD8)}};
    for (const auto &r : ersatz)
        s.replace(QChar(r.cp850), r.zeichen);
    const QStringList woerter = s.split(QChar(' '));
    QString out;
    for (int i = 0; i < woerter.size();) {
        QString zeile = woerter[i++];
        while (i < woerter.size() && zeile.size() + woerter[i].size() < 500)
            zeile += QChar(' ') + woerter[i++];
        out += zeile + QChar('\n');
    }
    return out;
}

QString get_error_messages(int nachweis_fehler, int err_vm)
{
    QString s = QStringLiteral("\n");
    if (nachweis_fehler != 0)
        for (int bit = NW_FEHLER_KEINE_LASTEN; bit <= NW_FEHLER_WAENDE_X; ++bit)
            if (Bit_Test(nachweis_fehler, bit))
                s += nachweis_fehler_text(bit) + QChar('\n');
    if (Bit_Test(nachweis_fehler, NW_FEHLER_VERBINDUNGSMITTEL))
        s += vm_fehler_zeilen(get_error_text(err_vm));
    for (int bit = NW_FEHLER_MECHANISMUS; bit < NW_FEHLER_ANZAHL; ++bit)
        if (Bit_Test(nachweis_fehler, bit))
            s += nachweis_fehler_zeilen(QDATA, bit).join(QChar('\n')) + QChar('\n');
    return s;
}

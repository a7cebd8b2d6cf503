// Take-over of the data that the wall and load program hands over: which of
// plate, walls and loads differ from the position, and taking chosen parts
// over, every load resultant becoming one or two line-load cases.
#include "model/tarv31_data.h"

#include <QSet>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/bitflag.h"
#include "model/eingabegrenzen.h"
#include "model/mive_data.h"

namespace {

enum { TEIL_PLATTE = 0, TEIL_WAENDE = 1, TEIL_LASTEN = 2 };

// How one direction of a load became a load case.
enum Lastform {
    LAST_OK = 0,
    LAST_OHNE_EXZENTRIZITAET = 1,  // the edge values add up to 0: no centroid
    LAST_WEGGELASSEN = 2           // no extent across the load, or no finite line load
};

// The line load w and eccentricity e over the plate edge [a, b] of a
// resultant W at p, spread over the program's extent [s0, s1] as the
// trapezoid whose centroid lies at p.
Lastform lastfall(double W, double p, double s0, double s1, double a, double b, double &w, double &e)
{
    w = 0.0;
    e = 0.0;
    const double L = s1 - s0;
    if (L == 0.0)
        return LAST_WEGGELASSEN;
    const double k = 6.0 * (p - (s0 + L / 2.0)) / L;
    const double q0 = (1.0 - k) * W / L;
    const double q1 = (1.0 + k) * W / L;
    const double qa = q0 + (q1 - q0) * (a - s0) / L;
    const double qb = q0 + (q1 - q0) * (b - s0) / L;
    w = (qa + qb) / 2.0;
    if (!std::isfinite(w)) {
        w = 0.0;
        return LAST_WEGGELASSEN;
    }
    if (qa + qb == 0.0)
        return LAST_OHNE_EXZENTRIZITAET;
    e = ((b - a) / 3.0) * (qa + 2.0 * qb) / (qa + qb) - (b - a) / 2.0;
    if (!std::isfinite(e)) {
        e = 0.0;
        return LAST_OHNE_EXZENTRIZITAET;
    }
    // An even load has no eccentricity: what the difference of the two
    // terms leaves is their rounding.
    if (std::fabs(e) <= 1e-12 * (b - a))
        e = 0.0;
    return LAST_OK;
}

// The load case of one direction (0 x, 1 y) of a handed-over load.
Lastform lastfall(const MIVE_LAST &l, int richtung, double &w, double &e)
{
    const MIVE_DATA &H = HDATA;
    if (richtung == 0)
        return lastfall(l.w_x, l.y_last, H.sys_ya, H.sys_ye, H.ya, H.ye, w, e);
    return lastfall(l.w_y, l.x_last, H.sys_xa, H.sys_xe, H.xa, H.xe, w, e);
}

QString lastname(const MIVE_LAST &l)
{
    return QString::fromUtf8(l.name, (int)strnlen(l.name, sizeof l.name - 1));
}

// "Last Nr. 3 "Wind" in y-Richtung", in one pass: a name holding "%3"
// stays as it is.
QString lastfall_text(int nr, const QString &name, int richtung)
{
    return QStringLiteral("Last Nr. %1 \"%2\" in %3-Richtung")
        .arg(QString::number(nr), name, richtung == 0 ? QStringLiteral("x") : QStringLiteral("y"));
}

QString hinweis(const MIVE_LAST &l, int richtung, Lastform form)
{
    const QString last = lastfall_text(l.nr, lastname(l), richtung) + QStringLiteral(": ");
    if (form == LAST_OHNE_EXZENTRIZITAET)
        return last + QStringLiteral("die Randwerte ergeben in der Summe 0, "
                                     "der Lastfall wird ohne Exzentrizität übernommen.");
    return last + QStringLiteral("die Systemausdehnung quer zur Last ist 0 oder die Streckenlast "
                                 "nicht endlich, der Lastfall wird nicht übernommen.");
}

// Whether a load acts in direction r (0 x, 1 y): the take-over forms a load
// case of it, and comparing counts the same cases.
bool geladen(const MIVE_LAST &l, int richtung)
{
    return std::fabs(richtung == 0 ? l.w_x : l.w_y) > 0.0001;
}

// A wall of the program that the position can use: one of some length. An
// oblique wall acts along its own axis like every other wall.
bool brauchbar(const Wand &w)
{
    const MIVE_DATA &H = HDATA;
    return w.get_length(1.0) > 0.001 && w.is_in_rect(H.xa, H.ya, H.xe, H.ye, 0.2);
}

// The wall moved into the position's coordinates: the plate's start is the origin.
Wand verschoben(const Wand &w)
{
    Wand k = w;
    k.add_xa(-HDATA.xa);
    k.add_xe(-HDATA.xa);
    k.add_ya(-HDATA.ya);
    k.add_ye(-HDATA.ya);
    return k;
}

// Two values differ beyond tol and beyond the six significant digits in
// which the input file keeps a number: a value handed over and saved with
// the position is the same value when it is read again.
bool verschieden(double a, double b, double tol)
{
    return std::fabs(a - b) > tol + 1e-5 * std::fmax(std::fabs(a), std::fabs(b));
}

// A load name as the position keeps it: in the system's 8-bit code page, a
// line break a blank (its line in the input file).
QString gespeicherter_name(const QString &name)
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    QString n = codec ? codec->toUnicode(codec->fromUnicode(name)) : QString::fromLatin1(name.toLatin1());
    n.replace(QLatin1Char('\r'), QLatin1Char(' '));
    n.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return n;
}

// The same wall as handed over: number, material, thickness, stiffness and
// end points, drawn either way round.
bool gleiche_wand(const Wand &a, const Wand &b)
{
    if (a.num != b.num || a.mat != b.mat || verschieden(a.d, b.d, 0.0001) || verschieden(a.c, b.c, 0.01))
        return false;
    const bool vor = !verschieden(a.xa, b.xa, 0.01) && !verschieden(a.ya, b.ya, 0.01) &&
                     !verschieden(a.xe, b.xe, 0.01) && !verschieden(a.ye, b.ye, 0.01);
    const bool rueck = !verschieden(a.xa, b.xe, 0.01) && !verschieden(a.ya, b.ye, 0.01) &&
                       !verschieden(a.xe, b.xa, 0.01) && !verschieden(a.ye, b.ya, 0.01);
    return vor || rueck;
}

// Pairs the elements of a with those of b that gleich matches, each of b
// taken once, the one at a's own place first, then (unless nur_am_platz)
// the first one free; elements already paired (paar, genommen) stay as
// they are.
template <class T, class Gleich>
void paaren(const QVector<T> &a, const QVector<T> &b, Gleich gleich, QVector<int> &paar, QVector<bool> &genommen,
            bool nur_am_platz = false)
{
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (paar[i] < 0 && !genommen[i] && gleich(a[i], b[i])) {
            paar[i] = i;
            genommen[i] = true;
        }
    if (nur_am_platz)
        return;
    for (int i = 0; i < a.size(); ++i)
        for (int j = 0; paar[i] < 0 && j < b.size(); ++j)
            if (!genommen[j] && gleich(a[i], b[j])) {
                paar[i] = j;
                genommen[j] = true;
            }
}

// For each element of a, the index of an element of b that equals it, each
// of b taken once, the one at a's own place first; -1 where there is none.
template <class T, class Gleich>
QVector<int> paare(const QVector<T> &a, const QVector<T> &b, Gleich gleich)
{
    QVector<int> paar(a.size(), -1);
    QVector<bool> genommen(b.size(), false);
    paaren(a, b, gleich, paar, genommen);
    return paar;
}

// The walls are a set: the same walls in any order are the same walls.
bool gleiche_waende(const QVector<Wand> &a, const QVector<Wand> &b)
{
    return a.size() == b.size() && !paare(a, b, gleiche_wand).contains(-1);
}

// The values of a load case handed over: line load, eccentricity and
// load-duration class.
bool gleiche_werte(const H_LAST &a, const H_LAST &b)
{
    return !verschieden(a.w, b.w, 0.001) && !verschieden(a.e, b.e, 0.001) && a.kled == b.kled;
}

// The name, compared as the position keeps it.
bool gleicher_name(const H_LAST &a, const H_LAST &b)
{
    return gespeicherter_name(a.name) == gespeicherter_name(b.name);
}

// The same load case as handed over: direction, line load, eccentricity,
// load-duration class, number and name. Whether it acts on both edges is
// the user's refinement and not handed over.
bool gleicher_lastfall(const H_LAST &a, const H_LAST &b)
{
    return a.richtung == b.richtung && gleiche_werte(a, b) && a.nr == b.nr && gleicher_name(a, b);
}

// The load cases the take-over forms of the loads handed over, in their
// order; what was left out or taken without eccentricity goes to hinweise
// (when given).
QVector<H_LAST> mive_lastfaelle(QStringList *hinweise)
{
    QVector<H_LAST> faelle;
    for (const MIVE_LAST &l : HDATA.lasten) {
        const bool in_x = geladen(l, 0);
        const bool in_y = geladen(l, 1);
        for (int r = 0; r < 2; ++r) {
            if (!(r == 0 ? in_x : in_y))
                continue;
            H_LAST h;
            const Lastform form = lastfall(l, r, h.w, h.e);
            if (form != LAST_OK) {
                if (hinweise)
                    hinweise->append(hinweis(l, r, form));
                if (form == LAST_WEGGELASSEN)
                    continue;
            }
            h.richtung = r;
            h.teil_a = r == 0 && in_x && in_y ? 1 : 0;
            h.teil_b = r == 1 && in_x && in_y ? 1 : 0;
            h.kled = l.kled;
            h.nr = l.nr;
            // A new load case acts on both edges; one that replaces a load
            // case of the position keeps that one's attack (vorgaenger).
            h.beidseitig = 1;
            h.name = lastname(l);
            faelle.append(h);
        }
    }
    return faelle;
}

// The stages of the pairing of load cases, in their order: what a load case
// of the position shares with one handed over besides its direction. A name
// and values are what the user knows a load by, while a caller may number
// its loads anew; so the more of name, number and values agree the better,
// and of single agreements the name comes first, then the number, then the
// values, which two load cases of a plate often share (wind from either
// side). Last comes the load case at its own place, and no other.
const struct Stufe {
    bool name, nr, werte;
    bool nur_am_platz;
} STUFEN[] = {
    {true, true, true, false},    // the same in every value handed over
    {true, false, true, false},   // renumbered
    {false, true, true, false},   // renamed
    {true, true, false, false},   // new values
    {true, false, false, false},  // the same name
    {false, true, false, false},  // the same number
    {false, false, true, false},  // the same values (renamed and renumbered, or a name the reader cannot read)
    {false, false, false, true},  // the one at its own place
};

// For each load case handed over, the position's load case that it
// replaces, each taken once; -1 for a new one. The attack side is the
// user's, which the program does not hand over: the load case that comes
// again keeps it. Stage by stage (STUFEN), always in the same direction,
// each stage taking what the earlier ones left, and within a stage the one
// at its own place first. One whose direction changed has none and acts on
// both edges.
QVector<int> vorgaenger(const QVector<H_LAST> &neu, const QVector<H_LAST> &alt)
{
    QVector<int> paar(neu.size(), -1);
    QVector<bool> genommen(alt.size(), false);
    for (const Stufe &s : STUFEN)
        paaren(neu, alt, [&s](const H_LAST &a, const H_LAST &b) {
            return a.richtung == b.richtung && (!s.name || gleicher_name(a, b)) && (!s.nr || a.nr == b.nr) &&
                   (!s.werte || gleiche_werte(a, b));
        }, paar, genommen, s.nur_am_platz);
    return paar;
}

// The note on a load case that keeps the one-sided attack of the position's.
// Where that one has another number or name, the note names it, so that
// the engineer can check the pairing.
QString einseitig_hinweis(const H_LAST &h)
{
    const QString von = h.seite_von_nr < 0 ? QStringLiteral("aus der Position")
                                           : QStringLiteral("der Last Nr. %1 \"%2\" der Position")
                                                 .arg(QString::number(h.seite_von_nr), h.seite_von_name);
    return lastfall_text(h.nr, h.name, h.richtung) + QStringLiteral(": der Lastangriff von einer Seite ") + von +
           QStringLiteral(" bleibt erhalten (MIVE übergibt die Seite des Lastangriffs nicht).");
}

// Of the load cases the take-over forms (faelle, as they come acting on
// both edges), those that keep a one-sided attack: the position's load
// case they replace (alt) acts from one side. The take-over, its note in
// the document and the import question all ask this one function. With
// von, the index in alt of each one's predecessor.
QVector<int> einseitig_bleibend(const QVector<H_LAST> &faelle, const QVector<H_LAST> &alt,
                                QVector<int> *von = nullptr)
{
    const QVector<int> paar = vorgaenger(faelle, alt);
    QVector<int> einseitig;
    for (int k = 0; k < faelle.size(); ++k)
        if (paar[k] >= 0 && !alt[paar[k]].beidseitig) {
            einseitig << k;
            if (von)
                *von << paar[k];
        }
    return einseitig;
}

// Where h, which replaces the position's load case vorher, has its side
// from: vorher, where that has another number or name; else where vorher
// had its own from in this run (a take-over repeated keeps naming it).
void seite_von(H_LAST &h, const H_LAST &vorher)
{
    h.seite_von_nr = vorher.seite_von_nr;
    h.seite_von_name = vorher.seite_von_name;
    if (vorher.nr != h.nr || !gleicher_name(vorher, h)) {
        h.seite_von_nr = vorher.nr;
        h.seite_von_name = vorher.name;
    }
}

// The load cases the take-over forms, each with the attack side of the
// position's load case (alt) it replaces; what was left out or taken
// without eccentricity, then a note for each that keeps a one-sided
// attack, goes to hinweise (when given).
QVector<H_LAST> mive_lastfaelle_fuer(const QVector<H_LAST> &alt, QStringList *hinweise)
{
    QVector<H_LAST> faelle = mive_lastfaelle(hinweise);
    QVector<int> von;
    const QVector<int> einseitig = einseitig_bleibend(faelle, alt, &von);
    for (int i = 0; i < einseitig.size(); ++i) {
        H_LAST &h = faelle[einseitig[i]];
        h.beidseitig = 0;
        seite_von(h, alt[von[i]]);
        if (hinweise)
            hinweise->append(einseitig_hinweis(h));
    }
    return faelle;
}

// The walls the take-over brings, in the position's coordinates.
QVector<Wand> mive_waende()
{
    QVector<Wand> waende;
    for (const Wand &w : HDATA.waende)
        if (brauchbar(w))
            waende.append(verschoben(w));
    return waende;
}

// Why the first of the values is none of its field, empty when all are.
QString erster_verstoss(std::initializer_list<std::pair<double, const Bereich &>> werte)
{
    for (const auto &[wert, bereich] : werte) {
        const QString warum = Bereich_Verstoss(bereich, wert);
        if (!warum.isEmpty())
            return warum;
    }
    return QString();
}

} // namespace

QString TARV31_DATA::MIVE_Bereichsfehler()
{
    const MIVE_DATA &H = HDATA;
    // The plate as the take-over sets it.
    QString warum = erster_verstoss({{H.xe - H.xa, GRENZE_TAFEL_B}, {H.ye - H.ya, GRENZE_TAFEL_H}});
    if (!warum.isEmpty())
        return QStringLiteral("Tafel ") + warum;

    // The walls it keeps, moved into the position's coordinates.
    int waende = 0;
    for (const Wand &original : H.waende) {
        if (!brauchbar(original))
            continue;
        ++waende;
        const Wand w = verschoben(original);
        warum = erster_verstoss({
            {(double)w.get_num(), GRENZE_WAND_NUMMER}, {(double)w.get_mat(), GRENZE_WAND_MATERIAL},
            {w.get_d(1.0), GRENZE_WAND_DICKE},         {w.get_c(), GRENZE_WAND_STEIFIGKEIT},
            {w.get_xa(1.0), GRENZE_WAND_ANFANG},       {w.get_ya(1.0), GRENZE_WAND_ANFANG},
            {w.get_xe(1.0), GRENZE_WAND_ENDE},         {w.get_ye(1.0), GRENZE_WAND_ENDE},
            {w.get_l(1.0), GRENZE_WAND_LAENGE},
        });
        if (!warum.isEmpty())
            return QStringLiteral("Wand Nr. %1 ").arg(w.get_num()) + warum;
    }
    if (!Bereich_Enthaelt(GRENZE_ANZAHL_WAENDE, waende))
        return QStringLiteral("%1 Wände, die Position fasst höchstens %2.").arg(waende).arg(GRENZE_ANZAHL_WAENDE.max);

    // Every load's class and number, and the load cases formed from it.
    int lastfaelle = 0;
    for (const MIVE_LAST &l : H.lasten) {
        const QString last = QStringLiteral("Last Nr. %1 \"%2\" ").arg(l.nr).arg(lastname(l));
        warum = erster_verstoss({{(double)l.nr, GRENZE_LAST_NUMMER}, {(double)l.kled, GRENZE_LAST_KLED}});
        if (!warum.isEmpty())
            return last + warum;
        for (int r = 0; r < 2; ++r) {
            double w, e;
            if (!geladen(l, r) || lastfall(l, r, w, e) == LAST_WEGGELASSEN)
                continue;
            ++lastfaelle;
            warum = erster_verstoss({{w, GRENZE_LAST_W}, {e, GRENZE_LAST_E}});
            if (!warum.isEmpty())
                return last + QStringLiteral("in %1-Richtung ").arg(r == 0 ? 'x' : 'y') + warum;
        }
    }
    if (!Bereich_Enthaelt(GRENZE_ANZAHL_LASTEN, lastfaelle))
        return QStringLiteral("%1 Lastfälle, die Position fasst höchstens %2.")
            .arg(lastfaelle)
            .arg(GRENZE_ANZAHL_LASTEN.max);
    return QString();
}

int TARV31_DATA::MIVE_Wandanzahl()
{
    return static_cast<int>(std::count_if(HDATA.waende.begin(), HDATA.waende.end(), brauchbar));
}

int TARV31_DATA::convert_MIVE_DATA(int parts)
{
    const MIVE_DATA &H = HDATA;
    const bool alle = parts == -1;
    uebernahme_hinweise.clear();

    if (alle || Bit_Test(parts, TEIL_PLATTE)) {
        Tafel_b = H.xe - H.xa;
        Tafel_h = H.ye - H.ya;
        Tafel_b_eff = Tafel_h_eff = std::fmin(Tafel_b, Tafel_h);
        last_verteilung = VERTEILUNG_LAENGEN_EXZ;
        scheibe_kombiniert = 1;
    }

    if (alle || Bit_Test(parts, TEIL_WAENDE)) {
        lock_waende = 1;
        waende = mive_waende();
    }

    if (alle || Bit_Test(parts, TEIL_LASTEN)) {
        lock_lasten = 1;
        lasten = mive_lastfaelle_fuer(lasten, &uebernahme_hinweise);
        for (const QString &text : uebernahme_hinweise)
            fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
    return 0;
}

void TARV31_DATA::MIVE_Wandfolgen(const QVector<Wand> &position, QVector<int> *geaendert, QVector<int> *entfallen,
                                  QVector<int> *neu, QVector<int> *weitere)
{
    const QVector<Wand> mive = mive_waende();
    QVector<int> paar(position.size(), -1);
    QVector<bool> genommen(mive.size(), false);
    paaren(position, mive, gleiche_wand, paar, genommen);
    paaren(position, mive, [](const Wand &a, const Wand &b) { return a.num == b.num; }, paar, genommen);
    QSet<int> nummern;
    for (int i = 0; i < position.size(); ++i) {
        nummern.insert(position[i].num);
        if (paar[i] < 0)
            entfallen->append(position[i].num);
        else if (!gleiche_wand(position[i], mive[paar[i]]))
            geaendert->append(position[i].num);
    }
    // A wall left unpaired whose number the position has is one more of
    // that number: each of the position's walls of it found one of MIVE's
    // by its number.
    for (int j = 0; j < mive.size(); ++j) {
        if (genommen[j])
            continue;
        QVector<int> *liste = nummern.contains(mive[j].num) ? weitere : neu;
        if (liste)
            liste->append(mive[j].num);
    }
}

QList<MIVE_AUSGELASSEN> TARV31_DATA::MIVE_Ausgelassen()
{
    QList<MIVE_AUSGELASSEN> ausgelassen = HDATA.ausgelassene_waende;
    for (int i = 0; i < HDATA.waende.size(); ++i)
        if (!brauchbar(HDATA.waende[i]))
            ausgelassen.append({HDATA.waende[i].get_num(), i < HDATA.wand_orte.size() ? HDATA.wand_orte[i] : MIVE_ORT(),
                                QStringLiteral("ohne Länge")});
    // Both lists come in the file's order; the note reads them as one.
    std::stable_sort(ausgelassen.begin(), ausgelassen.end(),
                     [](const MIVE_AUSGELASSEN &a, const MIVE_AUSGELASSEN &b) { return a.ort.zeile < b.ort.zeile; });
    return ausgelassen;
}

QStringList TARV31_DATA::MIVE_Wandhinweise() const
{
    QStringList hinweise;
    if (Bit_Test(MIVE_Unterschiede(), TEIL_WAENDE))
        return hinweise;
    // Each named with its line and record where it was read from a file.
    for (const MIVE_AUSGELASSEN &a : MIVE_Ausgelassen()) {
        const QString wo = a.ort.text.isEmpty() ? QString() : QStringLiteral(", ") + a.ort.text;
        hinweise << QStringLiteral("Wand Nr. %1%2: %3, keine aussteifende Wand, wird nicht übernommen.")
                        .arg(QString::number(a.nr), wo, a.warum);
    }
    return hinweise;
}

QStringList TARV31_DATA::MIVE_Lasthinweise() const
{
    QStringList hinweise;
    if (Bit_Test(MIVE_Unterschiede(), TEIL_LASTEN))
        return hinweise;
    // The loads are those handed over: each pairs with itself, and the
    // notes are those of the take-over: a load case taken over in this run
    // carries where its side came from.
    mive_lastfaelle_fuer(lasten, &hinweise);
    return hinweise;
}

QString TARV31_DATA::MIVE_Lastangriff() const
{
    QString text = QStringLiteral("Die Seite des Lastangriffs übergibt MIVE nicht: ein Lastfall, der einen der "
                                  "Position ersetzt, behält dessen Lastangriff, ein neuer wirkt beidseitig.");
    const QVector<H_LAST> faelle = mive_lastfaelle(nullptr);
    QStringList einseitig;
    for (int k : einseitig_bleibend(faelle, lasten))
        einseitig << lastfall_text(faelle[k].nr, faelle[k].name, faelle[k].richtung);
    if (!einseitig.isEmpty())
        text += QStringLiteral(" Von einer Seite bleiben: %1.").arg(einseitig.join(QStringLiteral(", ")));
    return text;
}

int TARV31_DATA::MIVE_Unterschiede() const
{
    const MIVE_DATA &H = HDATA;
    int unterschiede = 0;

    if (verschieden(Tafel_b, H.xe - H.xa, 0.01) || verschieden(Tafel_h, H.ye - H.ya, 0.01))
        Bit_Set(&unterschiede, TEIL_PLATTE);

    // Every value handed over, by what it means: the walls as a set, the
    // load cases in their order.
    if (!gleiche_waende(mive_waende(), waende))
        Bit_Set(&unterschiede, TEIL_WAENDE);
    const QVector<H_LAST> faelle = mive_lastfaelle(nullptr);
    bool lasten_gleich = faelle.size() == lasten.size();
    for (int j = 0; lasten_gleich && j < faelle.size(); ++j)
        lasten_gleich = gleicher_lastfall(faelle[j], lasten[j]);
    if (!lasten_gleich)
        Bit_Set(&unterschiede, TEIL_LASTEN);
    return unterschiede;
}

int TARV31_DATA::compare_MIVE_DATA() const
{
    int unterschiede = MIVE_Unterschiede();
    // The loads of a position from a file up to version 21 are always offered anew.
    if (datei_version <= 21)
        Bit_Set(&unterschiede, TEIL_LASTEN);
    return unterschiede;
}

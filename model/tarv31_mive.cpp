// Take-over of the data that the wall and load program hands over: which of
// plate, walls and loads differ from the position, and taking chosen parts
// over, every load resultant becoming one or two line-load cases.
#include "model/tarv31_data.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/bitflag.h"
#include "model/aufzaehlung.h"
#include "model/eingabegrenzen.h"
#include "model/lastseiten.h"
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

// "Last Nr. 3 "Wind" in y-Richtung", a load case entered by hand (number
// 0) by its name alone: "Last "Wind" in y-Richtung". In one pass: a name
// holding "%3" stays as it is.
QString lastfall_text(int nr, const QString &name, int richtung)
{
    return QStringLiteral("%1\"%2\" in %3-Richtung")
        .arg(nr != 0 ? QStringLiteral("Last Nr. %1 ").arg(nr) : QStringLiteral("Last "), name,
             richtung == 0 ? QStringLiteral("x") : QStringLiteral("y"));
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

// The same wall as handed over: number, material, thickness, stiffness and
// end points, drawn either way round.
bool gleiche_wand(const Wand &a, const Wand &b)
{
    if (a.num != b.num || a.mat != b.mat || Bereich_Verschieden(a.d, b.d, 0.0001) ||
        Bereich_Verschieden(a.c, b.c, 0.01))
        return false;
    const bool vor = !Bereich_Verschieden(a.xa, b.xa, 0.01) && !Bereich_Verschieden(a.ya, b.ya, 0.01) &&
                     !Bereich_Verschieden(a.xe, b.xe, 0.01) && !Bereich_Verschieden(a.ye, b.ye, 0.01);
    const bool rueck = !Bereich_Verschieden(a.xa, b.xe, 0.01) && !Bereich_Verschieden(a.ya, b.ye, 0.01) &&
                       !Bereich_Verschieden(a.xe, b.xa, 0.01) && !Bereich_Verschieden(a.ye, b.ya, 0.01);
    return vor || rueck;
}

// Pairs the elements of a with those of b that gleich matches, each of b
// taken once, the one at a's own place first, then the first one free;
// elements already paired (paar, genommen) stay as they are.
template <class T, class Gleich>
void paaren(const QVector<T> &a, const QVector<T> &b, Gleich gleich, QVector<int> &paar, QVector<bool> &genommen)
{
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (paar[i] < 0 && !genommen[i] && gleich(a[i], b[i])) {
            paar[i] = i;
            genommen[i] = true;
        }
    for (int i = 0; i < a.size(); ++i)
        for (int j = 0; paar[i] < 0 && j < b.size(); ++j)
            if (!genommen[j] && gleich(a[i], b[j])) {
                paar[i] = j;
                genommen[j] = true;
            }
}

// paaren where two elements match when their keys agree: the key of each
// (schluessel gives an element's, or std::nullopt where it matches none)
// is worked out once and the candidates looked up, not searched, so long
// lists stay cheap. The same pairs as paaren.
template <class T, class Schluessel>
void paaren_nach(const QVector<T> &a, const QVector<T> &b, Schluessel schluessel, QVector<int> &paar,
                 QVector<bool> &genommen)
{
    using K = typename decltype(schluessel(a[0]))::value_type;
    // Of b, those free by their keys, ascending; those passed were taken.
    struct Frei {
        QVector<int> j;
        int ab = 0;
    };
    QHash<K, Frei> frei;
    QVector<std::optional<K>> bei_b;
    bei_b.reserve(b.size());
    for (int j = 0; j < b.size(); ++j) {
        bei_b.append(schluessel(b[j]));
        if (!genommen[j] && bei_b.last())
            frei[*bei_b.last()].j.append(j);
    }
    QVector<std::optional<K>> bei_a;
    bei_a.reserve(a.size());
    for (const T &x : a)
        bei_a.append(schluessel(x));
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (paar[i] < 0 && !genommen[i] && bei_a[i] && bei_a[i] == bei_b[i]) {
            paar[i] = i;
            genommen[i] = true;
        }
    for (int i = 0; i < a.size(); ++i) {
        if (paar[i] >= 0 || !bei_a[i])
            continue;
        const auto liste = frei.find(*bei_a[i]);
        if (liste == frei.end())
            continue;
        Frei &f = liste.value();
        while (f.ab < f.j.size() && genommen[f.j[f.ab]])
            ++f.ab;
        if (f.ab < f.j.size()) {
            paar[i] = f.j[f.ab];
            genommen[paar[i]] = true;
        }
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

// The name, compared as the position keeps it.
bool gleicher_name(const H_LAST &a, const H_LAST &b)
{
    return lastseiten_name(a.name) == lastseiten_name(b.name);
}

// The same load case as handed over: direction, line load, eccentricity,
// load-duration class, number and name. Whether it acts on both edges is
// the user's refinement and not handed over.
bool gleicher_lastfall(const H_LAST &a, const H_LAST &b)
{
    return a.richtung == b.richtung && lastseiten_gleiche_werte(a, b) && a.nr == b.nr && gleicher_name(a, b);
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
            // Both edges until lastseiten gives it the side of the
            // position's load case it is, or may be.
            h.beidseitig = 1;
            h.name = lastname(l);
            faelle.append(h);
        }
    }
    return faelle;
}

// "Last Nr. 3 "Wind"", a load case entered by hand (number 0) by its name
// alone: "Last "Wind"". The name is put in, never formatted.
QString last_text(int nr, const QString &name)
{
    return (nr != 0 ? QStringLiteral("Last Nr. %1 ").arg(nr) : QStringLiteral("Last ")) + QLatin1Char('"') + name +
           QLatin1Char('"');
}

// What a load case shares with the one of the position it takes its side
// from, by the stages of the pairing, then the place alone.
const char *const GETEILT_TEXT[] = {
    "gleicher Name, gleiche Nummer und gleiche Werte",
    "gleicher Name und gleiche Werte",
    "gleiche Nummer und gleiche Werte",
    "gleicher Name und gleiche Nummer",
    "gleicher Name",
    "gleiche Nummer",
    "gleiche Werte",
    "an gleicher Stelle der Liste, sonst nichts gemeinsam",
};

// For each load case of the list, whether another carries its name and
// number in its direction (a 0 too): the notes then tell them apart by
// their numbers in the design. Counted once for the list, which may be long.
QVector<bool> zwillinge(const QVector<H_LAST> &lasten)
{
    using Schluessel = QPair<QPair<int, int>, QString>;
    QVector<Schluessel> schluessel;
    schluessel.reserve(lasten.size());
    QHash<Schluessel, int> anzahl;
    for (const H_LAST &l : lasten) {
        schluessel.append(qMakePair(qMakePair(l.richtung, l.nr), lastseiten_namenskern(l.name)));
        ++anzahl[schluessel.last()];
    }
    QVector<bool> zwilling(lasten.size());
    for (int i = 0; i < lasten.size(); ++i)
        zwilling[i] = anzahl.value(schluessel[i]) > 1;
    return zwilling;
}

// "Last Nr. 3 "Wind" in x-Richtung", with " (LK 2)" where a twin shares
// its name and number.
QString lastfall_genannt(const QVector<H_LAST> &lasten, const QVector<bool> &zwilling, int i)
{
    const H_LAST &h = lasten[i];
    QString t = lastfall_text(h.nr, h.name, h.richtung);
    if (zwilling[i])
        t += QStringLiteral(" (LK %1)").arg(i + 1);
    return t;
}

// What ties load case a of the list to b, which it shares its name or its
// number with: "gleiche Nummer 7 wie Last Nr. 7 "Sturm"".
QString band_text(const QVector<H_LAST> &lasten, const QVector<bool> &zwilling, int a, int b)
{
    const H_LAST &x = lasten[a], &y = lasten[b];
    const bool name = lastseiten_namenskern(x.name) == lastseiten_namenskern(y.name);
    const bool nr = x.nr != 0 && x.nr == y.nr;
    QString t = name && nr ? QStringLiteral("gleicher Name und gleiche Nummer %1").arg(x.nr)
                : nr       ? QStringLiteral("gleiche Nummer %1").arg(x.nr)
                           : QStringLiteral("gleicher Name");
    t += QStringLiteral(" wie ") + last_text(y.nr, y.name);
    if (zwilling[b])
        t += QStringLiteral(", LK %1").arg(b + 1);
    return t;
}

// The way from a load case that acts alike with another to that one, where
// it leads through load cases in between: " über Last Nr. 7 "Boe"
// (gleiche Nummer 7 wie Last Nr. 7 "Sturm")", each named with what ties it
// to the next; a long way as far as the note names it, then where it goes
// on. Empty for a neighbour.
QString weg_text(const QVector<H_LAST> &lasten, const QVector<bool> &zwilling, const H_LAST &h)
{
    QVector<int> weg;
    for (int u : h.seite_ueber)
        if (u >= 0 && u < lasten.size())
            weg.append(u);
    if (weg.size() != h.seite_ueber.size() || weg.isEmpty())
        return QString();
    const bool weiter = weg.size() > LASTSEITEN_WEG_GENANNT;
    const int genannt = weiter ? (int)LASTSEITEN_WEG_GENANNT : weg.size();
    QStringList glieder;
    for (int m = 0; m < genannt; ++m) {
        const int u = weg[m], nach = m + 1 < weg.size() ? weg[m + 1] : h.seite_wie;
        QString t = last_text(lasten[u].nr, lasten[u].name);
        if (zwilling[u])
            t += QStringLiteral(" (LK %1)").arg(u + 1);
        glieder << t + QStringLiteral(" (") + band_text(lasten, zwilling, u, nach) + QLatin1Char(')');
    }
    QString t = QStringLiteral(" über ") + Aufzaehlung_Liste(glieder);
    if (weiter)
        t += QStringLiteral(", von dort weiter wie im Hinweis zu ") + lastfall_genannt(lasten, zwilling, weg[genannt]);
    return t;
}

// The note on load case i of the design that acts from one side: where its
// side comes from, where that is a load case of the position with another
// number or name; where the program cannot tell which load case of the
// position it is, what the two share and that the one-sided attack is the
// safe side's guess; and where the caller hands its name or number over
// more than once, that it does.
QString einseitig_hinweis(const QVector<H_LAST> &lasten, const QVector<bool> &zwilling, int i)
{
    const H_LAST &h = lasten[i];
    const QString last = lastfall_genannt(lasten, zwilling, i) + QStringLiteral(": der Lastangriff von einer Seite ");
    const QString warum = QStringLiteral(" (MIVE übergibt die Seite des Lastangriffs nicht).");
    if (h.seite_von_nr < 0)
        return last + QStringLiteral("aus der Position bleibt erhalten") + warum;
    const QString von = QStringLiteral("der ") + last_text(h.seite_von_nr, h.seite_von_name) +
                        QStringLiteral(" der Position");
    QStringList was;
    if (h.seite_mehrfach & GETEILT_NAME)
        was << QStringLiteral("den Namen \"") + h.name + QLatin1Char('"');
    if (h.seite_mehrfach & GETEILT_NR)
        was << QStringLiteral("die Nummer %1").arg(h.nr);
    const QString mehrfach = QStringLiteral("MIVE ") + Aufzaehlung_Liste(was) + QStringLiteral(" mehrfach übergibt");
    if (h.seite_geteilt < 0) {
        if (h.seite_mehrfach == 0)
            return last + von + QStringLiteral(" bleibt erhalten") + warum;
        return last + von + QStringLiteral(" wird angenommen, da dieser Lastfall ihr eindeutig entspricht, obwohl ") +
               mehrfach + warum;
    }
    if (h.seite_wie >= 0 && h.seite_wie < lasten.size())
        return last + von + QStringLiteral(" wird auf der sicheren Seite angenommen wie für ") +
               lastfall_genannt(lasten, zwilling, h.seite_wie) + weg_text(lasten, zwilling, h) +
               QStringLiteral(", da ") + mehrfach + warum;
    const QString geteilt = QStringLiteral(" (") +
                            QString::fromUtf8(GETEILT_TEXT[qBound(0, h.seite_geteilt, (int)LASTSEITEN_NUR_PLATZ)]) +
                            QStringLiteral(") wird auf der sicheren Seite angenommen, da ");
    if (h.seite_mehrfach == 0)
        return last + von + geteilt + QStringLiteral("nicht eindeutig ist, welcher Lastfall der Position dieser ist") +
               warum;
    return last + von + geteilt + mehrfach + warum;
}

// Where h, which takes its one-sided attack from the position's load case
// vorher (as s tells), has its side from, for the note. One with its own
// number and name, which came back clearly or which nothing else of the
// position may be, is that one, unless the caller hands its name or
// number over more than once.
void seite_von(H_LAST &h, const H_LAST &vorher, const Lastseite &s)
{
    h.seite_mehrfach = s.mehrfach;
    h.seite_wie = s.wie;
    h.seite_ueber = s.ueber;
    if (s.wie < 0 && !s.mehrfach && h.nr != 0 && vorher.nr == h.nr && gleicher_name(vorher, h) &&
        (s.stufe < 0 || s.einzig)) {
        h.seite_von_nr = -1;
        h.seite_von_name.clear();
        h.seite_geteilt = -1;
        return;
    }
    h.seite_von_nr = vorher.nr;
    h.seite_von_name = vorher.name;
    h.seite_geteilt = s.stufe;
}

// A load case taken over earlier in this run that comes again as it is
// keeps naming where its side came from, where the load case it was taken
// alike with (seite_wie) and those on the way there came back clearly too;
// zurueck gives the one handed over now that each earlier one came back as.
bool seite_behalten(H_LAST &h, const H_LAST &vorher, int i, const QVector<Lastseite> &seiten,
                    const QVector<int> &zurueck)
{
    if (seiten[i].stufe >= 0 || !gleicher_lastfall(h, vorher) ||
        (vorher.seite_von_nr < 0 && vorher.seite_geteilt < 0))
        return false;
    const auto jetzt = [&zurueck](int k) { return k >= 0 && k < zurueck.size() ? zurueck[k] : -1; };
    const int wie = jetzt(vorher.seite_wie);
    if (vorher.seite_wie >= 0 && wie < 0)
        return false;
    QVector<int> ueber;
    for (int u : vorher.seite_ueber) {
        ueber.append(jetzt(u));
        if (ueber.last() < 0)
            return false;
    }
    h.seite_von_nr = vorher.seite_von_nr;
    h.seite_von_name = vorher.seite_von_name;
    h.seite_geteilt = vorher.seite_geteilt;
    h.seite_mehrfach = vorher.seite_mehrfach;
    h.seite_wie = wie;
    h.seite_ueber = ueber;
    return true;
}

// The load cases the take-over forms, each with its attack side from the
// position's load cases (alt) by lastseiten; what was left out or taken
// without eccentricity, then a note for each that acts from one side,
// goes to hinweise (when given), and how each came by its side to seiten
// (when given). The take-over, its note in the document and the import
// question all ask this one function.
QVector<H_LAST> mive_lastfaelle_fuer(const QVector<H_LAST> &alt, QStringList *hinweise,
                                     QVector<Lastseite> *seiten = nullptr)
{
    QVector<H_LAST> faelle = mive_lastfaelle(hinweise);
    const QVector<Lastseite> s = lastseiten(faelle, alt);
    QVector<int> zurueck(alt.size(), -1);
    for (int i = 0; i < faelle.size(); ++i)
        if (s[i].paar >= 0)
            zurueck[s[i].paar] = i;
    for (int i = 0; i < faelle.size(); ++i) {
        if (s[i].von < 0)
            continue;
        H_LAST &h = faelle[i];
        h.beidseitig = 0;
        if (!seite_behalten(h, alt[s[i].von], i, s, zurueck))
            seite_von(h, alt[s[i].von], s[i]);
    }
    const QVector<bool> zwilling = hinweise ? zwillinge(faelle) : QVector<bool>();
    for (int i = 0; hinweise && i < faelle.size(); ++i)
        if (!faelle[i].beidseitig)
            hinweise->append(einseitig_hinweis(faelle, zwilling, i));
    if (seiten)
        *seiten = s;
    return faelle;
}

// The rule of lastseiten as the import question tells it: a reader who
// follows it gets the side the design then uses.
const char LASTANGRIFF_REGEL[] =
    "Die Seite des Lastangriffs übergibt MIVE nicht: ein Lastfall, der eindeutig einer der Position ist, behält "
    "dessen Lastangriff. Jeder andere wirkt von einer Seite (sichere Seite), sobald in seiner Richtung einer dieser "
    "von einer Seite wirkt: ein Lastfall der Position, der nicht eindeutig als ein anderer zurückkommt und mit dem "
    "er den Namen, eine Nummer außer 0 oder die Werte teilt; einer, der eindeutig als ein anderer zurückkommt und "
    "mit dem er etwas teilt, wenn ihn mit diesem oder mit jenem ein Name oder eine Nummer außer 0 verbindet, die "
    "MIVE mehrfach übergibt; wenn er mit keinem der ersten Art etwas teilt, der Lastfall der Position an seiner "
    "Stelle der Liste, sofern der nicht eindeutig als ein anderer zurückkommt; ein anderer nicht eindeutiger "
    "Lastfall, den MIVE unter demselben Namen oder derselben Nummer außer 0 übergibt, auch über eine Kette solcher "
    "Namen und Nummern. Sonst wirkt er beidseitig, auch mit einer Nummer, die nur er trägt und die ein "
    "umnummerierter Lastfall der Position freigab.";

QString lastfaelle_wort(int k)
{
    return k == 1 ? QStringLiteral("Lastfall") : QStringLiteral("Lastfälle");
}

// What taking the loads anew does to the load cases, counted so that both
// counts add up: those handed over are unchanged, changed or new, the
// position's unchanged, changed or dropped. One that came back clearly is
// the position's it pairs with (lastseiten); of the rest, one with the name
// and number of one of the position left is that one with new values; a
// load case handed over beyond these is new, one of the position beyond
// them drops.
QString lastfolgen(const QVector<H_LAST> &faelle, const QVector<Lastseite> &seiten, const QVector<H_LAST> &alt)
{
    QVector<int> paar(faelle.size(), -1);
    QVector<bool> genommen(alt.size(), false);
    for (int i = 0; i < faelle.size(); ++i)
        if ((paar[i] = seiten[i].paar) >= 0)
            genommen[paar[i]] = true;
    // Of the rest, one with the direction, number (other than 0) and name
    // of one of the position left.
    paaren_nach(faelle, alt, [](const H_LAST &l) {
        return l.nr != 0 ? std::make_optional(qMakePair(qMakePair(l.richtung, l.nr), lastseiten_namenskern(l.name)))
                         : std::nullopt;
    }, paar, genommen);
    // Twins under one name and number are told apart by their numbers in
    // the design, and those of the position by theirs there.
    const QVector<bool> zwilling = zwillinge(faelle), zwilling_alt = zwillinge(alt);
    int gleich = 0;
    QStringList geaendert, neu, entfallen;
    for (int i = 0; i < faelle.size(); ++i) {
        const H_LAST &h = faelle[i];
        const QString last = lastfall_genannt(faelle, zwilling, i);
        if (paar[i] < 0) {
            neu << last;
            continue;
        }
        const H_LAST &vorher = alt[paar[i]];
        if (gleicher_lastfall(h, vorher)) {
            ++gleich;
            continue;
        }
        QStringList was;
        if (h.nr != vorher.nr || !gleicher_name(h, vorher))
            was << QStringLiteral("bisher ") + last_text(vorher.nr, vorher.name);
        if (!lastseiten_gleiche_werte(h, vorher))
            was << QStringLiteral("neue Werte");
        geaendert << last + QStringLiteral(" (") + was.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    for (int j = 0; j < alt.size(); ++j)
        if (!genommen[j])
            entfallen << lastfall_genannt(alt, zwilling_alt, j);

    QString text = faelle.isEmpty()
                       ? QStringLiteral("MIVE übergibt keine Lastfälle: die Lasttabelle ist danach leer.")
                       : QStringLiteral("MIVE übergibt %1 ").arg(faelle.size()) + lastfaelle_wort(faelle.size()) +
                             Aufzaehlung_Davon(gleich, "bleibt %1 unverändert", "bleiben %1 unverändert") +
                             Aufzaehlung_Davon(geaendert.size(), "wird %1 geändert", "werden %1 geändert",
                                               Aufzaehlung_Liste(geaendert)) +
                             Aufzaehlung_Davon(neu.size(), "kommt %1 neu hinzu", "kommen %1 neu hinzu",
                                               Aufzaehlung_Liste(neu)) +
                             QLatin1Char('.');
    if (!entfallen.isEmpty())
        text += QStringLiteral(" Die Position hat %1 ").arg(alt.size()) + lastfaelle_wort(alt.size()) +
                Aufzaehlung_Davon(entfallen.size(), "entfällt %1", "entfallen %1", Aufzaehlung_Liste(entfallen)) +
                QLatin1Char('.');
    return text;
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

int TARV31_DATA::MIVE_Wandanzahl_Bleibend()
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
    paaren_nach(position, mive, [](const Wand &w) { return std::make_optional(w.num); }, paar, genommen);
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
    // The loads designed are those handed over, in their order, each with
    // the side the position gives it: a note for each that acts from one
    // side, naming where a take-over of this run took that side from.
    mive_lastfaelle(&hinweise);
    const QVector<bool> zwilling = zwillinge(lasten);
    for (int i = 0; i < lasten.size(); ++i)
        if (!lasten[i].beidseitig)
            hinweise.append(einseitig_hinweis(lasten, zwilling, i));
    return hinweise;
}

QString TARV31_DATA::MIVE_Lastangriff() const
{
    QStringList hinweise;
    QVector<Lastseite> seiten;
    const QVector<H_LAST> faelle = mive_lastfaelle_fuer(lasten, &hinweise, &seiten);
    QString text = lastfolgen(faelle, seiten, lasten);
    if (!faelle.isEmpty())
        text += QLatin1Char(' ') + QString::fromUtf8(LASTANGRIFF_REGEL);
    // The notes of the take-over, as the document will print them.
    for (const QString &h : hinweise)
        text += QLatin1Char(' ') + h;
    return text;
}

int TARV31_DATA::MIVE_Unterschiede() const
{
    const MIVE_DATA &H = HDATA;
    int unterschiede = 0;

    if (Bereich_Verschieden(Tafel_b, H.xe - H.xa, 0.01) || Bereich_Verschieden(Tafel_h, H.ye - H.ya, 0.01))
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

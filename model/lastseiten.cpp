// The attack side of the load cases taken over: the load cases handed over
// paired stage by stage with the position's, and the side of each that
// cannot be told. Lists of thousands stay cheap: load cases alike in all
// that the rule compares are asked about once, as a class, and every
// question looks its answers up by name, number or values.
#include "model/lastseiten.h"

#include <QHash>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

#include "model/eingabegrenzen.h"
#include "model/tarv31_data.h"

// A name and values are what the user knows a load by, while a caller may
// number its loads anew; so the more agrees the better, and of single
// agreements the name comes first, then the number, then the values, which
// two load cases of a plate often share (wind from either side).
const int LASTSEITEN_STUFEN[7] = {
    GETEILT_NAME | GETEILT_NR | GETEILT_WERTE, // the same in every value handed over
    GETEILT_NAME | GETEILT_WERTE,              // renumbered
    GETEILT_NR | GETEILT_WERTE,                // renamed
    GETEILT_NAME | GETEILT_NR,                 // new values
    GETEILT_NAME,                              // the same name
    GETEILT_NR,                                // the same number
    GETEILT_WERTE,                             // the same values
};

QString lastseiten_name(const QString &name)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    QString n = codec ? codec->toUnicode(codec->fromUnicode(name)) : QString::fromLatin1(name.toLatin1());
    n.replace(QLatin1Char('\r'), QLatin1Char(' '));
    n.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return n;
}

QString lastseiten_namenskern(const QString &name)
{
    return lastseiten_name(name).simplified().toCaseFolded();
}

bool lastseiten_gleiche_werte(const H_LAST &a, const H_LAST &b)
{
    return !Bereich_Verschieden(a.w, b.w, 0.001) && !Bereich_Verschieden(a.e, b.e, 0.001) && a.kled == b.kled;
}

namespace {

// A load case reduced to what the pairing compares: its name's core is
// numbered once, the same number for the same core in both lists.
struct Kern {
    const H_LAST *last;
    int name;
};

int geteilt(const Kern &a, const Kern &b)
{
    if (a.last->richtung != b.last->richtung)
        return 0;
    int g = 0;
    if (a.name == b.name)
        g |= GETEILT_NAME;
    if (a.last->nr != 0 && a.last->nr == b.last->nr)
        g |= GETEILT_NR;
    if (lastseiten_gleiche_werte(*a.last, *b.last))
        g |= GETEILT_WERTE;
    return g;
}

int stufe_von(int g)
{
    for (int s = 0; s < LASTSEITEN_NUR_PLATZ; ++s)
        if (LASTSEITEN_STUFEN[s] == g)
            return s;
    return LASTSEITEN_NUR_PLATZ;
}

using Schluessel2 = QPair<int, int>;             // direction and name, or direction and number
using Schluessel3 = QPair<QPair<int, int>, int>; // direction, name and number

// Groups of one list sorted by the values of their first member, so that
// those of equal values lie together; groups whose line load is no finite
// number, which no order holds, stand apart and are always asked.
struct Werteordnung {
    QVector<int> sortiert;
    QVector<int> offen;
};

// One list of load cases as the pairing looks into it.
struct Liste {
    QVector<Kern> k;
    // Classes: load cases alike to the bit in direction, name, number and
    // values, which every question of the rule answers alike. Value
    // classes: alike in direction and values. Members ascending.
    QVector<QVector<int>> klassen, werteklassen;
    QVector<int> klasse, werteklasse;
    // The classes by direction and name, by direction and number (other
    // than 0), by all three; the value classes by direction.
    QHash<Schluessel2, Werteordnung> je_name, je_nr;
    QHash<Schluessel3, Werteordnung> je_name_nr;
    Werteordnung werte_je_richtung[2];

    const Kern &erster(const QVector<QVector<int>> &gruppen, int g) const { return k[gruppen[g][0]]; }
};

quint64 bits(double v)
{
    v += 0.0; // -0 and 0 are one value
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Numbers the groups of load cases whose key agrees, in the order of their
// first members.
template <class Schluessel>
void gruppieren(const Liste &l, Schluessel schluessel, QVector<QVector<int>> &gruppen, QVector<int> &gruppe)
{
    std::map<decltype(schluessel(l.k[0])), int> nummer;
    gruppe.resize(l.k.size());
    for (int i = 0; i < l.k.size(); ++i) {
        const auto [it, neu] = nummer.emplace(schluessel(l.k[i]), gruppen.size());
        if (neu)
            gruppen.append(QVector<int>());
        gruppen[it->second].append(i);
        gruppe[i] = it->second;
    }
}

void ordnen(const Liste &l, const QVector<QVector<int>> &gruppen, Werteordnung &o)
{
    QVector<int> alle;
    alle.swap(o.sortiert);
    for (int g : alle)
        (std::isfinite(l.erster(gruppen, g).last->w) ? o.sortiert : o.offen).append(g);
    std::sort(o.sortiert.begin(), o.sortiert.end(), [&](int a, int b) {
        const H_LAST &x = *l.erster(gruppen, a).last, &y = *l.erster(gruppen, b).last;
        return std::make_tuple(x.kled, x.w, a) < std::make_tuple(y.kled, y.w, b);
    });
}

Liste liste(const QVector<H_LAST> &lasten, QHash<QString, int> &namen)
{
    Liste l;
    l.k.reserve(lasten.size());
    for (const H_LAST &h : lasten) {
        const QString kern = lastseiten_namenskern(h.name);
        auto n = namen.constFind(kern);
        if (n == namen.constEnd())
            n = namen.insert(kern, namen.size());
        l.k.append({&h, n.value()});
    }
    if (l.k.isEmpty())
        return l;
    gruppieren(
        l,
        [](const Kern &k) {
            return std::make_tuple(k.last->richtung, k.name, k.last->nr, k.last->kled, bits(k.last->w),
                                   bits(k.last->e));
        },
        l.klassen, l.klasse);
    gruppieren(
        l,
        [](const Kern &k) {
            return std::make_tuple(k.last->richtung, k.last->kled, bits(k.last->w), bits(k.last->e));
        },
        l.werteklassen, l.werteklasse);
    for (int c = 0; c < l.klassen.size(); ++c) {
        const Kern &k = l.erster(l.klassen, c);
        const int r = k.last->richtung;
        l.je_name[qMakePair(r, k.name)].sortiert.append(c);
        if (k.last->nr != 0) {
            l.je_nr[qMakePair(r, k.last->nr)].sortiert.append(c);
            l.je_name_nr[qMakePair(qMakePair(r, k.name), k.last->nr)].sortiert.append(c);
        }
    }
    for (Werteordnung &o : l.je_name)
        ordnen(l, l.klassen, o);
    for (Werteordnung &o : l.je_nr)
        ordnen(l, l.klassen, o);
    for (Werteordnung &o : l.je_name_nr)
        ordnen(l, l.klassen, o);
    for (int c = 0; c < l.werteklassen.size(); ++c) {
        const int r = l.erster(l.werteklassen, c).last->richtung;
        if (r == 0 || r == 1)
            l.werte_je_richtung[r].sortiert.append(c);
    }
    for (Werteordnung &o : l.werte_je_richtung)
        ordnen(l, l.werteklassen, o);
    return l;
}

// Calls f for each group of o whose values equal those of q. Values equal
// where each differs by at most 0.001 and six significant digits, so an
// equal line load lies within twice that of q's.
template <class F>
void mit_gleichen_werten(const Werteordnung &o, const Liste &l, const QVector<QVector<int>> &gruppen, const Kern &q,
                         F f)
{
    const auto pruefen = [&](int g) {
        if (lastseiten_gleiche_werte(*q.last, *l.erster(gruppen, g).last))
            f(g);
    };
    for (int g : o.offen)
        pruefen(g);
    const H_LAST &h = *q.last;
    if (!std::isfinite(h.w)) {
        for (int g : o.sortiert)
            pruefen(g);
        return;
    }
    const double d = 2.0 * (0.001 + 1e-5 * std::fabs(h.w)) + 1e-9;
    auto it = std::lower_bound(o.sortiert.begin(), o.sortiert.end(), h.w - d, [&](int g, double w) {
        const H_LAST &x = *l.erster(gruppen, g).last;
        return x.kled < h.kled || (x.kled == h.kled && x.w < w);
    });
    for (; it != o.sortiert.end(); ++it) {
        const H_LAST &x = *l.erster(gruppen, *it).last;
        if (x.kled != h.kled || x.w > h.w + d)
            break;
        pruefen(*it);
    }
}

template <class K>
const Werteordnung &eintrag(const QHash<K, Werteordnung> &h, const K &k)
{
    static const Werteordnung leer;
    const auto it = h.constFind(k);
    return it == h.constEnd() ? leer : it.value();
}

// The classes of list l that share at least what stage s asks for (each
// of the first three asks for the values) with q.
template <class F>
void klassen_der_stufe(const Liste &l, const Kern &q, int s, F f)
{
    const int r = q.last->richtung, nr = q.last->nr;
    const int was = LASTSEITEN_STUFEN[s];
    if ((was & GETEILT_NR) && nr == 0)
        return;
    const Werteordnung &o = (was & GETEILT_NAME) && (was & GETEILT_NR)
                                ? eintrag(l.je_name_nr, qMakePair(qMakePair(r, q.name), nr))
                            : (was & GETEILT_NAME) ? eintrag(l.je_name, qMakePair(r, q.name))
                                                   : eintrag(l.je_nr, qMakePair(r, nr));
    mit_gleichen_werten(o, l, l.klassen, q, f);
}

// The classes of list l that one like q could be clearly: equal values,
// and the name or the number. A class with both comes twice.
template <class F>
void klar_moegliche_klassen(const Liste &l, const Kern &q, F f)
{
    klassen_der_stufe(l, q, 1, f);
    klassen_der_stufe(l, q, 2, f);
}

// What of a list's load cases a group (class, value class or a set of
// classes) holds once the clear pairs stand: those left free, the first of
// them, and the first that acts from one side of those left free and of
// those paired.
struct Bestand {
    int frei = 0;
    int erster_frei = -1;
    int einseitig_frei = -1;
    int einseitig_gepaart = -1;

    void nehmen(const Bestand &b)
    {
        frei += b.frei;
        const auto erster = [](int &a, int x) {
            if (x >= 0 && (a < 0 || x < a))
                a = x;
        };
        erster(erster_frei, b.erster_frei);
        erster(einseitig_frei, b.einseitig_frei);
        erster(einseitig_gepaart, b.einseitig_gepaart);
    }
};

// The order of the sides a load case in doubt may take: what it shares
// with the one of the position, the most first; of equal shares the one at
// its own place, then the first.
struct Wahl {
    int stufe = LASTSEITEN_NUR_PLATZ + 1;
    int j = -1;
    bool eigen = false;

    void nehmen(int stufe_, int j_, int i)
    {
        if (j_ < 0)
            return;
        if (std::make_tuple(stufe_, j_ != i, j_) < std::make_tuple(stufe, !eigen, j))
            *this = {stufe_, j_, j_ == i};
    }
};

class Paarung {
public:
    Paarung(const QVector<H_LAST> &neu, const QVector<H_LAST> &alt)
        : neu_lasten(neu), alt_lasten(alt), seite(neu.size()), gepaart(alt.size(), -1)
    {
        QHash<QString, int> namen;
        n = liste(neu, namen);
        a = liste(alt, namen);
    }

    QVector<Lastseite> seiten()
    {
        klare_paare();
        mehrfach_uebergeben();
        for (int i = 0; i < seite.size(); ++i)
            if (seite[i].paar >= 0 && !alt_lasten[seite[i].paar].beidseitig)
                seite[i].von = seite[i].paar;
        bestand_zaehlen();
        for (int i = 0; i < seite.size(); ++i)
            if (seite[i].paar < 0)
                im_zweifel(i);
        gleich_wirken();
        // 6. Every other acts on both edges: von stays -1.
        return seite;
    }

private:
    const QVector<H_LAST> &neu_lasten, &alt_lasten;
    Liste n, a;
    QVector<Lastseite> seite;
    QVector<int> gepaart; // for each of the position's, the one handed over that it is

    QVector<Bestand> bestand_klasse, bestand_werteklasse;
    QHash<Schluessel2, Bestand> bestand_name, bestand_nr;
    QHash<Schluessel3, Bestand> bestand_name_nr;
    // The load cases handed over that came back clearly, by direction and
    // name and by direction and number.
    QHash<Schluessel2, QVector<int>> gepaart_je_name, gepaart_je_nr;

    void klare_paare();
    void bestaetigen(const QVector<std::pair<int, int>> &vorschlag);
    void mehrfach_uebergeben();
    void bestand_zaehlen();
    void im_zweifel(int i);
    void gleich_wirken();
};

// 1. The pairs at their own places equal in every value, then stage by
// stage the load cases that are each other's only free counterpart; a
// pair stands only where nothing left could be one of it clearly.
void Paarung::klare_paare()
{
    QVector<std::pair<int, int>> vorschlag;
    for (int i = 0; i < n.k.size() && i < a.k.size(); ++i)
        if ((geteilt(n.k[i], a.k[i]) & LASTSEITEN_STUFEN[0]) == LASTSEITEN_STUFEN[0])
            vorschlag.append({i, i});
    bestaetigen(vorschlag);
    for (int s = 0; s < LASTSEITEN_KLARE_STUFEN; ++s) {
        // How many free load cases of a list a class has: members are
        // paired only all together (a free one would stop every pair of
        // the others), so the first member tells.
        const auto frei_n = [&](int c) { return seite[n.klassen[c][0]].paar < 0 ? n.klassen[c].size() : 0; };
        const auto frei_a = [&](int c) { return gepaart[a.klassen[c][0]] < 0 ? a.klassen[c].size() : 0; };
        vorschlag.clear();
        for (int c = 0; c < n.klassen.size(); ++c) {
            if (frei_n(c) != 1)
                continue;
            const int i = n.klassen[c][0];
            int anzahl = 0, j = -1;
            klassen_der_stufe(a, n.k[i], s, [&](int d) {
                if (frei_a(d) > 0) {
                    anzahl += frei_a(d);
                    j = a.klassen[d][0];
                }
            });
            if (anzahl != 1)
                continue;
            int gegen = 0;
            klassen_der_stufe(n, a.k[j], s, [&](int d) { gegen += frei_n(d); });
            if (gegen == 1)
                vorschlag.append({i, j});
        }
        bestaetigen(vorschlag);
    }
}

// The pairs a stage proposes that stand: none of the load cases left free
// could be one of a pair clearly. Where one of a class is free, every
// proposed pair of a load case of the other list that it could be falls;
// the load cases of a pair that falls are free in turn. So only the
// neighbours of a pair that falls are asked again.
void Paarung::bestaetigen(const QVector<std::pair<int, int>> &vorschlag)
{
    if (vorschlag.isEmpty())
        return;
    QVector<int> vn(n.k.size(), -1), va(a.k.size(), -1);
    for (const auto &[i, j] : vorschlag) {
        vn[i] = j;
        va[j] = i;
    }
    QVector<char> frei[2] = {QVector<char>(n.klassen.size(), 0), QVector<char>(a.klassen.size(), 0)};
    QVector<char> gesperrt[2] = {QVector<char>(n.klassen.size(), 0), QVector<char>(a.klassen.size(), 0)};
    QVector<std::pair<int, int>> arbeit; // the list (0 handed over, 1 the position's) and a class with one free
    const auto melden = [&](int l, int c) {
        if (!frei[l][c]) {
            frei[l][c] = 1;
            arbeit.append({l, c});
        }
    };
    for (int i = 0; i < n.k.size(); ++i)
        if (seite[i].paar < 0 && vn[i] < 0)
            melden(0, n.klasse[i]);
    for (int j = 0; j < a.k.size(); ++j)
        if (gepaart[j] < 0 && va[j] < 0)
            melden(1, a.klasse[j]);
    while (!arbeit.isEmpty()) {
        const auto [l, c] = arbeit.takeLast();
        const Liste &hier = l == 0 ? n : a, &dort = l == 0 ? a : n;
        QVector<int> &v_dort = l == 0 ? va : vn, &v_hier = l == 0 ? vn : va;
        klar_moegliche_klassen(dort, hier.erster(hier.klassen, c), [&](int d) {
            if (gesperrt[1 - l][d])
                return;
            gesperrt[1 - l][d] = 1;
            for (int y : dort.klassen[d]) {
                const int p = v_dort[y];
                if (p < 0)
                    continue;
                v_dort[y] = -1;
                v_hier[p] = -1;
                melden(1 - l, d);
                melden(l, hier.klasse[p]);
            }
        });
    }
    for (int i = 0; i < n.k.size(); ++i)
        if (vn[i] >= 0) {
            seite[i].paar = vn[i];
            gepaart[vn[i]] = i;
        }
}

// Which of its name and number the caller hands over with more than one
// load case of a direction.
void Paarung::mehrfach_uebergeben()
{
    QHash<Schluessel2, int> je_name, je_nr;
    for (const Kern &k : n.k) {
        ++je_name[qMakePair(k.last->richtung, k.name)];
        if (k.last->nr != 0)
            ++je_nr[qMakePair(k.last->richtung, k.last->nr)];
    }
    for (int i = 0; i < n.k.size(); ++i) {
        const Kern &k = n.k[i];
        if (je_name.value(qMakePair(k.last->richtung, k.name)) > 1)
            seite[i].mehrfach |= GETEILT_NAME;
        if (k.last->nr != 0 && je_nr.value(qMakePair(k.last->richtung, k.last->nr)) > 1)
            seite[i].mehrfach |= GETEILT_NR;
    }
}

// What each class, value class and set of classes of the position holds
// once the clear pairs stand.
void Paarung::bestand_zaehlen()
{
    const auto zaehlen = [&](const QVector<int> &glieder) {
        Bestand b;
        for (int j : glieder) {
            const bool einseitig = !alt_lasten[j].beidseitig;
            if (gepaart[j] >= 0) {
                if (einseitig && b.einseitig_gepaart < 0)
                    b.einseitig_gepaart = j;
                continue;
            }
            if (b.frei++ == 0)
                b.erster_frei = j;
            if (einseitig && b.einseitig_frei < 0)
                b.einseitig_frei = j;
        }
        return b;
    };
    for (const QVector<int> &k : a.klassen)
        bestand_klasse.append(zaehlen(k));
    for (const QVector<int> &k : a.werteklassen)
        bestand_werteklasse.append(zaehlen(k));
    const auto summe = [&](const Werteordnung &o) {
        Bestand b;
        for (const QVector<int> *teil : {&o.sortiert, &o.offen})
            for (int c : *teil)
                b.nehmen(bestand_klasse[c]);
        return b;
    };
    for (auto it = a.je_name.cbegin(); it != a.je_name.cend(); ++it)
        bestand_name.insert(it.key(), summe(it.value()));
    for (auto it = a.je_nr.cbegin(); it != a.je_nr.cend(); ++it)
        bestand_nr.insert(it.key(), summe(it.value()));
    for (auto it = a.je_name_nr.cbegin(); it != a.je_name_nr.cend(); ++it)
        bestand_name_nr.insert(it.key(), summe(it.value()));
    for (int i = 0; i < n.k.size(); ++i) {
        if (seite[i].paar < 0)
            continue;
        const Kern &k = n.k[i];
        gepaart_je_name[qMakePair(k.last->richtung, k.name)].append(i);
        if (k.last->nr != 0)
            gepaart_je_nr[qMakePair(k.last->richtung, k.last->nr)].append(i);
    }
}

// 2. to 4. for a load case in doubt: one side from each load case of the
// position left free that shares anything with it; from each that came
// back as another where a name or number handed over more than once ties
// them; and sharing nothing with any left free, from the one at its place.
// Of these it names the one that shares the most, of equal shares the one
// at its own place, then the first: each stage of what is shared is looked
// up where it lies, the first one from one side of each taken.
void Paarung::im_zweifel(int i)
{
    Lastseite &s = seite[i];
    const Kern &q = n.k[i];
    const int r = q.last->richtung, nr = q.last->nr;
    const Schluessel2 name_schluessel = qMakePair(r, q.name), nr_schluessel = qMakePair(r, nr);
    const Schluessel3 beide_schluessel = qMakePair(name_schluessel, nr);
    Wahl wahl;
    const auto nehmen = [&](int j) {
        if (j >= 0)
            wahl.nehmen(stufe_von(geteilt(q, a.k[j])), j, i);
    };

    // 2. Those left free, by what they share; with 3., those that came
    // back as another, tied by what the caller hands over more than once.
    // None of these shares its values with this one and its name or
    // number: this one could have been it clearly, and the pair would not
    // stand.
    const int bindet = s.mehrfach;
    for (int stufe = 0; stufe < LASTSEITEN_KLARE_STUFEN; ++stufe)
        klassen_der_stufe(a, q, stufe, [&](int c) { nehmen(bestand_klasse[c].einseitig_frei); });
    const auto aus_bestand = [&](const Bestand &b, bool gebunden) {
        nehmen(b.einseitig_frei);
        if (gebunden)
            nehmen(b.einseitig_gepaart);
    };
    const Bestand leer;
    const Bestand &beide = nr != 0 ? bestand_name_nr.value(beide_schluessel) : leer;
    const Bestand &name = bestand_name.value(name_schluessel);
    const Bestand &nummer = nr != 0 ? bestand_nr.value(nr_schluessel) : leer;
    aus_bestand(beide, bindet != 0);
    aus_bestand(name, (bindet & GETEILT_NAME) != 0);
    aus_bestand(nummer, (bindet & GETEILT_NR) != 0);
    // Those left free sharing only the values; and how many left free
    // share anything, up to two.
    int frei = std::max(name.frei, nummer.frei) >= 2 ? 2 : 0;
    QVector<int> freie;
    for (const Bestand *b : {&name, &nummer})
        if (b->frei == 1)
            freie.append(b->erster_frei);
    if (r == 0 || r == 1)
        mit_gleichen_werten(a.werte_je_richtung[r], a, a.werteklassen, q, [&](int c) {
            const Bestand &b = bestand_werteklasse[c];
            nehmen(b.einseitig_frei);
            if (b.frei >= 2)
                frei = 2;
            else if (b.frei == 1)
                freie.append(b.erster_frei);
        });
    if (frei < 2) {
        std::sort(freie.begin(), freie.end());
        frei = std::min(2, (int)(std::unique(freie.begin(), freie.end()) - freie.begin()));
    }
    // 3. Those that came back as a load case handed over with which this
    // one shares its name or number.
    const auto ueber_paare = [&](const QVector<int> &paare) {
        for (int p : paare) {
            const int j = seite[p].paar;
            if (alt_lasten[j].beidseitig || geteilt(q, a.k[j]) == 0)
                continue;
            nehmen(j);
        }
    };
    ueber_paare(gepaart_je_name.value(name_schluessel));
    if (nr != 0)
        ueber_paare(gepaart_je_nr.value(nr_schluessel));
    // Its own place, whether left free or tied.
    if (i < a.k.size() && !alt_lasten[i].beidseitig) {
        const int g = geteilt(q, a.k[i]);
        if (g != 0 && (gepaart[i] < 0 || (g & bindet) ||
                       (geteilt(q, n.k[gepaart[i]]) & (GETEILT_NAME | GETEILT_NR))))
            wahl.nehmen(stufe_von(g), i, i);
    }
    s.einzig = frei == 1;
    // 4. Only a load case that shares nothing with any left free has its
    // place as evidence: a caller reorders freely.
    if (wahl.j < 0 && frei == 0 && i < a.k.size() && gepaart[i] < 0 && !alt_lasten[i].beidseitig &&
        alt_lasten[i].richtung == q.last->richtung)
        wahl.nehmen(LASTSEITEN_NUR_PLATZ, i, i);
    if (wahl.j >= 0) {
        s.von = wahl.j;
        s.stufe = wahl.stufe;
    }
}

// 5. The load cases in doubt joined by a chain of names and numbers (other
// than 0) that they carry in a direction act alike: where any of them acts
// from one side by 2. to 4., each takes the side of the nearest such along
// the chain. Of its neighbours it takes the one that shares the most of
// name and number with it, of equal shares the first; further away, the
// side of its first neighbour one link nearer, which the note names with
// every load case in between.
void Paarung::gleich_wirken()
{
    // The load cases in doubt by direction and name, and by direction and
    // number: each such set is one link.
    QVector<QVector<int>> glieder;
    QVector<std::pair<int, int>> links(n.k.size(), {-1, -1});
    {
        QHash<Schluessel2, int> je_name, je_nr;
        const auto einreihen = [&](QHash<Schluessel2, int> &je, const Schluessel2 &schluessel, int i) {
            auto it = je.constFind(schluessel);
            if (it == je.constEnd()) {
                it = je.insert(schluessel, glieder.size());
                glieder.append(QVector<int>());
            }
            glieder[it.value()].append(i);
            return it.value();
        };
        for (int i = 0; i < n.k.size(); ++i) {
            if (seite[i].paar >= 0)
                continue;
            const Kern &k = n.k[i];
            links[i].first = einreihen(je_name, qMakePair(k.last->richtung, k.name), i);
            if (k.last->nr != 0)
                links[i].second = einreihen(je_nr, qMakePair(k.last->richtung, k.last->nr), i);
        }
    }
    // How many links from each to the nearest with a side of its own, all
    // of those set out from together; each link is walked once.
    QVector<int> abstand(n.k.size(), -1), folge;
    for (int i = 0; i < n.k.size(); ++i)
        if (seite[i].paar < 0 && seite[i].von >= 0) {
            abstand[i] = 0;
            folge.append(i);
        }
    QVector<char> gegangen(glieder.size(), 0);
    for (int f = 0; f < folge.size(); ++f) {
        const int u = folge[f];
        for (int link : {links[u].first, links[u].second}) {
            if (link < 0 || gegangen[link])
                continue;
            gegangen[link] = 1;
            for (int v : glieder[link])
                if (abstand[v] < 0) {
                    abstand[v] = abstand[u] + 1;
                    folge.append(v);
                }
        }
    }
    // Of each link, its members nearest to a side and the first of them.
    QVector<std::pair<int, int>> naechste(glieder.size(), {-1, -1});
    for (int link = 0; link < glieder.size(); ++link)
        for (int v : glieder[link])
            if (abstand[v] >= 0 && (naechste[link].first < 0 || abstand[v] < naechste[link].first))
                naechste[link] = {abstand[v], v};
    // Of the neighbours with a side, the first that shares name and number
    // comes before those that share either.
    QHash<Schluessel3, int> erste_je_beiden;
    for (int k = n.k.size() - 1; k >= 0; --k) {
        const Kern &q = n.k[k];
        if (abstand[k] == 0 && q.last->nr != 0)
            erste_je_beiden[qMakePair(qMakePair(q.last->richtung, q.name), q.last->nr)] = k;
    }
    const QVector<Lastseite> eigen = seite;
    QVector<int> quelle(n.k.size(), -1), weiter(n.k.size(), -1);
    // Nearest first, so a neighbour one link nearer has its side.
    for (int v : folge) {
        if (abstand[v] == 0)
            continue;
        // Its first neighbour one link nearer.
        for (int link : {links[v].first, links[v].second})
            if (link >= 0 && naechste[link].first == abstand[v] - 1 &&
                (weiter[v] < 0 || naechste[link].second < weiter[v]))
                weiter[v] = naechste[link].second;
        if (abstand[v] == 1) {
            const Kern &q = n.k[v];
            const Schluessel3 schluessel = qMakePair(qMakePair(q.last->richtung, q.name), q.last->nr);
            const int beide = q.last->nr != 0 ? erste_je_beiden.value(schluessel, -1) : -1;
            quelle[v] = beide >= 0 ? beide : weiter[v];
            weiter[v] = -1;
        } else {
            quelle[v] = quelle[weiter[v]];
        }
        Lastseite &s = seite[v];
        s.von = eigen[quelle[v]].von;
        s.stufe = eigen[quelle[v]].stufe;
        s.wie = quelle[v];
        for (int u = weiter[v]; u >= 0 && s.ueber.size() <= LASTSEITEN_WEG_GENANNT; u = weiter[u])
            s.ueber.append(u);
    }
}

} // namespace

// The attack side of each load case handed over from the position's load
// cases, which the caller does not hand over. A wrong guess must never make
// the design lighter; a repeat only ever adds:
// 1. Clear: values and name or number agree with one of the position, nothing else could be either: its side.
// 2. Shared: else one side from each load case of the position left free by 1 that shares anything with it.
// 3. Repeated: and from each that came back as another, tied by a name or number handed over more than once.
// 4. Place: sharing nothing with any of 2, the side of the one of 2 at its own place.
// 5. Alike: in doubt under one name, or one number other than 0, of a direction: one side where any has it,
//    and so along a chain of such names and numbers.
// 6. Else both edges.
// Of several sides the note names the one that shares the most, of equal shares the one at its own place,
// then the first; of those alike, the nearest along the chain.
QVector<Lastseite> lastseiten(const QVector<H_LAST> &neu, const QVector<H_LAST> &alt)
{
    return Paarung(neu, alt).seiten();
}

// Take-over of the data that the wall and load program hands over: which of
// plate, walls and loads differ from the position, and taking chosen parts
// over, every load resultant becoming one or two line-load cases.
#include "model/tarv31_data.h"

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

QString hinweis(const MIVE_LAST &l, int richtung, Lastform form)
{
    const QString last = QStringLiteral("Last Nr. %1 \"%2\" in %3-Richtung: ")
                             .arg(l.nr)
                             .arg(lastname(l))
                             .arg(richtung == 0 ? QLatin1Char('x') : QLatin1Char('y'));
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

// A wall of the program that the position can use: of some length and not oblique.
bool brauchbar(const Wand &w)
{
    const MIVE_DATA &H = HDATA;
    return w.get_length(1.0) > 0.001 && w.get_richtung() != WAND_SCHRAEG &&
           w.is_in_rect(H.xa, H.ya, H.xe, H.ye, 0.2);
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

bool verschieden(double a, double b, double tol)
{
    return std::fabs(a - b) > tol;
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
        waende.clear();
        for (const Wand &w : H.waende)
            if (brauchbar(w))
                waende.append(verschoben(w));
    }

    if (alle || Bit_Test(parts, TEIL_LASTEN)) {
        lock_lasten = 1;
        lasten.clear();
        for (const MIVE_LAST &l : H.lasten) {
            const bool in_x = geladen(l, 0);
            const bool in_y = geladen(l, 1);
            for (int r = 0; r < 2; ++r) {
                if (!(r == 0 ? in_x : in_y))
                    continue;
                H_LAST h;
                const Lastform form = lastfall(l, r, h.w, h.e);
                if (form != LAST_OK) {
                    const QString text = hinweis(l, r, form);
                    uebernahme_hinweise.append(text);
                    fprintf(stderr, "%s\n", text.toUtf8().constData());
                    if (form == LAST_WEGGELASSEN)
                        continue;
                }
                h.richtung = r;
                h.teil_a = r == 0 && in_x && in_y ? 1 : 0;
                h.teil_b = r == 1 && in_x && in_y ? 1 : 0;
                h.kled = l.kled;
                h.nr = l.nr;
                h.beidseitig = 1;
                h.name = lastname(l);
                lasten.append(h);
            }
        }
    }
    return 0;
}

int TARV31_DATA::compare_MIVE_DATA() const
{
    const MIVE_DATA &H = HDATA;
    int unterschiede = 0;

    if (verschieden(Tafel_b, H.xe - H.xa, 0.01) || verschieden(Tafel_h, H.ye - H.ya, 0.01))
        Bit_Set(&unterschiede, TEIL_PLATTE);

    // The walls the take-over would bring against the position's walls that
    // it could have brought, by their coordinates: an oblique wall of the
    // position never comes from the program and is not compared. A list of
    // another length differs, a shorter one too.
    QVector<Wand> uebergeben;
    for (const Wand &w : H.waende)
        if (brauchbar(w))
            uebergeben.append(verschoben(w));
    QVector<const Wand *> eigene;
    for (const Wand &p : waende)
        if (p.get_richtung() != WAND_SCHRAEG)
            eigene.append(&p);
    if (uebergeben.size() != eigene.size())
        Bit_Set(&unterschiede, TEIL_WAENDE);
    for (int i = 0; i < uebergeben.size() && i < eigene.size(); ++i) {
        const Wand &k = uebergeben[i];
        const Wand &p = *eigene[i];
        if (verschieden(k.xa, p.xa, 0.01) || verschieden(k.xe, p.xe, 0.01) || verschieden(k.ya, p.ya, 0.01) ||
            verschieden(k.ye, p.ye, 0.01))
            Bit_Set(&unterschiede, TEIL_WAENDE);
    }

    // The load cases as the take-over would form them, one for one against
    // the position's, and as many.
    int j = 0;
    for (const MIVE_LAST &l : H.lasten) {
        for (int r = 0; r < 2; ++r) {
            double w, e;
            if (!geladen(l, r) || lastfall(l, r, w, e) == LAST_WEGGELASSEN)
                continue;
            if (j >= lasten.size() || verschieden(w, lasten[j].w, 0.001) || verschieden(e, lasten[j].e, 0.001))
                Bit_Set(&unterschiede, TEIL_LASTEN);
            ++j;
        }
    }
    if (j != lasten.size())
        Bit_Set(&unterschiede, TEIL_LASTEN);

    // The loads of a position from a file up to version 21 are always offered anew.
    if (datei_version <= 21)
        Bit_Set(&unterschiede, TEIL_LASTEN);
    return unterschiede;
}

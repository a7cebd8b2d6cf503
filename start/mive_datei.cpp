// The exchange file with the wall and load program: the reading that start-up
// does before the main window exists. The file is read whole and checked line
// by line, one record a line, before anything of it is handed on: a call
// whose data are damaged or cut hands over nothing.
#include "start/mive_datei.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/ifile.h"
#include "model/eingabegrenzen.h"
#include "model/mive_data.h"
#include "model/posdateien.h"
#include "platform/kvxqt.h"

namespace {

// Why the last read refused the file.
QString fehler_text;

// The guillemets around a load name (code page 850).
const char NAME_AUF = '\xAE', NAME_ZU = '\xAF';
// The longest load name the record holds.
const size_t LASTNAME_MAX = 99;

// White space between fields; a stray CR of a line end is some.
bool weiss(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The fields of a line, split at white space.
std::vector<std::string> teile(const std::string &zeile)
{
    std::vector<std::string> felder;
    size_t i = 0;
    for (;;) {
        while (i < zeile.size() && weiss(zeile[i]))
            ++i;
        if (i == zeile.size())
            return felder;
        const size_t anfang = i;
        while (i < zeile.size() && !weiss(zeile[i]))
            ++i;
        felder.push_back(zeile.substr(anfang, i - anfang));
    }
}

// The keyword a line begins with ("#CALL", "#SYSTEM" ...), empty for a line
// that begins with none.
std::string schluessel(const std::string &zeile)
{
    if (zeile.empty() || zeile[0] != '#')
        return std::string();
    return teile(zeile)[0];
}

// A field as the messages quote it: at most 40 bytes, a control character
// by its code.
QString zitat(const std::string &feld)
{
    QString text;
    for (size_t i = 0; i < std::min<size_t>(feld.size(), 40); ++i) {
        const unsigned char b = (unsigned char)feld[i];
        text += b < 0x20 || b == 0x7F ? QStringLiteral("\\x") + QString::number(b, 16).rightJustified(2, '0').toUpper()
                                      : QString(QChar(b));
    }
    return text;
}

// The line without the CRs of its line end (a stray CR before the line feed
// is white space of the line end).
std::string ohne_cr(std::string zeile)
{
    while (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return zeile;
}

// The first control character of line i (but a tab, and the CRs of its
// line end), as the messages name it; empty when it has none. Fields are
// separated by blanks and tabs: a vertical tab, a form feed or a bare CR
// between them, or a NUL in a name, is no text of the wall and load program.
QString steuerzeichen(const std::string &zeile, size_t i, const QString &satz)
{
    for (char c : ohne_cr(zeile)) {
        const unsigned char b = (unsigned char)c;
        if (b < 0x20 && b != '\t')
            return QStringLiteral("Zeile %1%2 enthält das Steuerzeichen %3; Felder trennen Leerzeichen und "
                                  "Tabulatoren.")
                .arg(QString::number(i + 1), satz.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(satz),
                     zitat(std::string(1, c)));
    }
    return QString();
}

// The word a line of a call would begin with, for a line that is no call's
// line: NUL bytes, byte-order marks (UTF-8 and UTF-16), white space and '#'
// before it are passed over, its case is not looked at. hash tells whether
// a '#' stood before it.
std::string erstes_wort(const std::string &zeile, bool *hash)
{
    std::string z;
    for (char c : zeile)
        if (c != '\0')
            z += c;
    size_t i = 0;
    *hash = false;
    while (i < z.size() && (weiss(z[i]) || z[i] == '#' || (unsigned char)z[i] >= 0xBB)) {
        *hash = *hash || z[i] == '#';
        ++i;
    }
    std::string wort;
    while (i < z.size() && !weiss(z[i]))
        wort += (char)toupper((unsigned char)z[i++]);
    return wort;
}

// Why a file without a "#CALL" line is a damaged call all the same: a line
// that is a "#CALL" line damaged (" #CALL", "#Call", "##CALL", "CALL", a NUL
// or a byte-order mark before it) or that opens a block of a call; empty for
// a file that holds none of these (an answer given before, an empty file).
QString beschaedigter_aufruf(const std::vector<std::string> &zeilen)
{
    for (size_t i = 0; i < zeilen.size(); ++i) {
        bool hash = false;
        const std::string wort = erstes_wort(zeilen[i], &hash);
        if (wort == "CALL")
            return QStringLiteral("Zeile %1 (\"%2\") ist keine Zeile #CALL, mit der ein Aufruf beginnt.")
                .arg(QString::number(i + 1), zitat(ohne_cr(zeilen[i])));
        if (hash && (wort == "SYSTEM" || wort == "WAENDE" || wort == "LOADS"))
            return QStringLiteral("Zeile %1 beginnt den Block #%2 eines Aufrufs, die Zeile #CALL fehlt.")
                .arg(QString::number(i + 1), QString::fromStdString(wort));
    }
    return QString();
}

// The caller's name and the start mode, both from the one line after
// "#CALL": a name, then the mode as a whole number, then nothing. False for
// anything else (an empty line, a keyword line such as "#SYSTEM", a mode of
// "0.5" or "0abc", or one other than 0 and 1): such a call cannot be served,
// and opening a window for it would leave a batch caller waiting for ever.
// The name is cut to its 19 characters.
bool lies_aufruf(const std::string &zeile)
{
    const std::vector<std::string> f = teile(zeile);
    if (f.size() != 2 || f[0][0] == '#')
        return false;
    const std::string &modus_text = f[1];
    const size_t ziffern = modus_text[0] == '+' || modus_text[0] == '-' ? 1 : 0;
    if (modus_text.size() == ziffern || modus_text.size() > ziffern + 9 ||
        modus_text.find_first_not_of("0123456789", ziffern) != std::string::npos)
        return false;
    const long modus = strtol(modus_text.c_str(), nullptr, 10);
    if (modus != MODUS_BATCH && modus != MODUS_MIVE)
        return false;
    snprintf(ProgramModus.caller_name, sizeof ProgramModus.caller_name, "%s", f[0].c_str());
    ProgramModus.modus = (int)modus;
    return true;
}

// Line i (from 0) and the record it holds, as the messages name them.
QString ort(size_t i, const QString &satz)
{
    return QStringLiteral("Zeile %1 (%2)").arg(QString::number(i + 1), satz);
}

// Where the file was cut: line i, in its record where it has one.
QString ohne_zeilenende(size_t i, const QString &satz)
{
    return (satz.isEmpty() ? QStringLiteral("Zeile %1").arg(i + 1) : ort(i, satz)) +
           QStringLiteral(" endet ohne Zeilenende: die Datei ist abgeschnitten.");
}

// The corners of a wall or a rectangle in the program's coordinates: a start
// within the range of a wall's start, an end within that of a wall's end.
struct Ecken {
    const Bereich xa{GRENZE_WAND_ANFANG.min, GRENZE_WAND_ANFANG.max, "x-Anfang [m]"};
    const Bereich ya{GRENZE_WAND_ANFANG.min, GRENZE_WAND_ANFANG.max, "y-Anfang [m]"};
    const Bereich xe{GRENZE_WAND_ENDE.min, GRENZE_WAND_ENDE.max, "x-Ende [m]"};
    const Bereich ye{GRENZE_WAND_ENDE.min, GRENZE_WAND_ENDE.max, "y-Ende [m]"};
};

// The blocks of a call and what they hand over. Every check names the line,
// its block and record and the field; the first fault ends the reading.
class Bloecke {
public:
    Bloecke(const std::vector<std::string> &zeilen, bool abgeschnitten)
        : zeilen_(zeilen), abgeschnitten_(abgeschnitten)
    {
    }

    // The lines before the call (index aufruf) and the blocks after its
    // caller line.
    bool lies(size_t aufruf)
    {
        // Nothing but blank lines stands before the call, and no control
        // character anywhere.
        for (size_t i = 0; i < zeilen_.size(); ++i) {
            const QString c = steuerzeichen(zeilen_[i], i, QString());
            if (!c.isEmpty())
                return fehler(c);
        }
        for (size_t i = 0; i < aufruf; ++i) {
            if (teile(zeilen_[i]).empty())
                continue;
            if (reihenfolge(schluessel(zeilen_[i])) > 0)
                return fehler(QStringLiteral("Zeile %1: der Block %2 steht vor #CALL.")
                                  .arg(QString::number(i + 1), QString::fromStdString(teile(zeilen_[i])[0])));
            return fehler(QStringLiteral("Zeile %1 (\"%2\") steht vor #CALL, mit dem die Datei beginnt.")
                              .arg(QString::number(i + 1), zitat(ohne_cr(zeilen_[i]))));
        }
        if (teile(zeilen_[aufruf]).size() != 1)
            return fehler(QStringLiteral("Zeile %1 (#CALL): nach #CALL steht nichts, der Aufrufer folgt in der "
                                         "nächsten Zeile.")
                              .arg(aufruf + 1));
        if (aufruf + 2 == zeilen_.size() && abgeschnitten_)
            return fehler(ohne_zeilenende(aufruf + 1, QStringLiteral("#CALL")));
        for (size_t i = aufruf + 2; i < zeilen_.size(); ++i)
            if (!zeile(i))
                return false;
        if (!block_ende())
            return false;
        if (!system_da_)
            return fehler(QStringLiteral("der Block #SYSTEM fehlt."));
        return true;
    }

    QString grund;
    double system[4] = {}, platte[4] = {};
    QList<Wand> waende;
    QList<MIVE_ORT> wand_orte;
    QList<MIVE_LAST> lasten;
    QList<MIVE_AUSGELASSEN> ausgelassen;

private:
    enum { KEIN_BLOCK = 0, SYSTEM = 1, WAENDE = 2, LASTEN = 3 };

    // The place of a block keyword in the order of the file; 0 for a line
    // that begins with none, -1 for "#CALL", -2 for a keyword of no block.
    static int reihenfolge(const std::string &s)
    {
        if (s.empty())
            return 0;
        if (s == "#SYSTEM")
            return SYSTEM;
        if (s == "#WAENDE")
            return WAENDE;
        if (s == "#LOADS")
            return LASTEN;
        return s == "#CALL" ? -1 : -2;
    }

    bool fehler(const QString &text)
    {
        grund = text;
        return false;
    }

    // The record that line i would be in its block.
    QString satz() const
    {
        switch (block_) {
        case SYSTEM: return system_zeilen_ == 0 ? QStringLiteral("#SYSTEM, Systemausdehnung")
                                                : QStringLiteral("#SYSTEM, Tafel");
        case WAENDE: return QStringLiteral("#WAENDE, Wand %1").arg(waende_gelesen_ + 1);
        case LASTEN: return QStringLiteral("#LOADS, Last %1").arg(lasten.size() + 1);
        default: return QString();
        }
    }

    bool breite(const QString &wo, size_t gefunden, size_t erwartet)
    {
        return fehler(QStringLiteral("%1 hat %2, erwartet werden %3.")
                          .arg(wo,
                               gefunden == 1 ? QStringLiteral("1 Feld")
                                             : QStringLiteral("%1 Felder").arg(gefunden),
                               QString::number(erwartet)));
    }

    // Field k (counted from 1) of a record: a finite number of its range.
    bool zahl(const QString &wo, const std::string &feld, int k, const Bereich &b, double *wert)
    {
        bool ok = false;
        const double v = QByteArray::fromStdString(feld).toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return fehler(QStringLiteral("%1, Feld %2 (%3): \"%4\" ist keine endliche Zahl.")
                              .arg(wo, QString::number(k), QString::fromUtf8(b.was), zitat(feld)));
        const QString warum = Bereich_Verstoss(b, v, zitat(feld));
        if (!warum.isEmpty())
            return fehler(QStringLiteral("%1, Feld %2 %3").arg(wo, QString::number(k), warum));
        *wert = v;
        return true;
    }

    // The fields of a record, each of its range.
    bool zahlen(const QString &wo, const std::vector<std::string> &f, size_t ab, const Bereich *const bereiche[],
                size_t n, double *werte)
    {
        if (f.size() != ab + n)
            return breite(wo, f.size(), ab + n);
        for (size_t k = 0; k < n; ++k)
            if (!zahl(wo, f[ab + k], (int)(ab + k + 1), *bereiche[k], &werte[k]))
                return false;
        return true;
    }

    // One line after the caller line: a keyword that opens a block, or a
    // record of the block open.
    bool zeile(size_t i)
    {
        const std::string &text = zeilen_[i];
        const std::vector<std::string> f = teile(text);
        const int neu = reihenfolge(schluessel(text));
        const bool letzte = abgeschnitten_ && i + 1 == zeilen_.size();
        if (letzte)
            return fehler(ohne_zeilenende(i, neu != 0 ? QString::fromStdString(f[0]) : satz()));
        if (f.empty())
            return true;
        if (neu == -2)
            return fehler(QStringLiteral("Zeile %1: \"%2\" ist kein Block der Austauschdatei "
                                         "(#SYSTEM, #WAENDE, #LOADS).")
                              .arg(QString::number(i + 1), zitat(f[0])));
        if (neu != 0) {
            if (neu <= block_)
                return fehler(QStringLiteral("Zeile %1: der Block %2 steht doppelt oder nicht in der "
                                             "Reihenfolge #CALL, #SYSTEM, #WAENDE, #LOADS.")
                                  .arg(QString::number(i + 1), QString::fromStdString(f[0])));
            if (!block_ende())
                return false;
            block_ = neu;
            block_zeile_ = i;
            // Only "#WAENDE" carries a field, the wall count.
            if (neu != WAENDE && f.size() != 1)
                return fehler(QStringLiteral("Zeile %1 (%2): nach %2 steht nichts, die Werte folgen in den "
                                             "nächsten Zeilen.")
                                  .arg(QString::number(i + 1), QString::fromStdString(f[0])));
            if (neu == SYSTEM)
                system_da_ = true;
            if (neu == WAENDE) {
                double anzahl = 0;
                const Bereich *const b[] = {&GRENZE_ANZAHL_WAENDE};
                if (!zahlen(ort(i, QStringLiteral("#WAENDE")), f, 1, b, 1, &anzahl))
                    return false;
                waende_anzahl_ = (int)anzahl;
            }
            return true;
        }
        switch (block_) {
        case SYSTEM: return system_zeile(i, f);
        case WAENDE: return wand(i, f);
        case LASTEN: return last(i, text);
        default: return fehler(QStringLiteral("Zeile %1 steht in keinem Block.").arg(i + 1));
        }
    }

    // The block open ends: it has what it announced.
    bool block_ende()
    {
        if (block_ == SYSTEM && system_zeilen_ < 2)
            return fehler(QStringLiteral("der Block #SYSTEM (Zeile %1) hat %2, erwartet werden 2 "
                                         "(Systemausdehnung und Tafel).")
                              .arg(QString::number(block_zeile_ + 1),
                                   system_zeilen_ == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("0 Zeilen")));
        if (block_ == WAENDE && waende_gelesen_ < waende_anzahl_)
            return fehler(QStringLiteral("der Block #WAENDE (Zeile %1) kündigt %2 an, es folgen %3.")
                              .arg(QString::number(block_zeile_ + 1), anzahl_waende(waende_anzahl_),
                                   QString::number(waende_gelesen_)));
        return true;
    }

    static QString anzahl_waende(int n)
    {
        return n == 1 ? QStringLiteral("1 Wand") : QStringLiteral("%1 Wände").arg(n);
    }

    // A rectangle of "#SYSTEM": two corners whose sides are those of a plate.
    bool system_zeile(size_t i, const std::vector<std::string> &f)
    {
        const QString wo = ort(i, satz());
        if (system_zeilen_ == 2)
            return fehler(wo + QStringLiteral(": der Block hat nur zwei Zeilen, Systemausdehnung und Tafel."));
        const Ecken ecken;
        const Bereich *const b[] = {&ecken.xa, &ecken.ya, &ecken.xe, &ecken.ye};
        const bool ist_tafel = system_zeilen_ == 1;
        double *r = ist_tafel ? platte : system;
        if (!zahlen(wo, f, 0, b, 4, r))
            return false;
        // The program's system extent spreads the loads: it is a plate too.
        const Bereich sys_b = {GRENZE_TAFEL_B.min, GRENZE_TAFEL_B.max, "Breite der Systemausdehnung [m]"};
        const Bereich sys_h = {GRENZE_TAFEL_H.min, GRENZE_TAFEL_H.max, "Höhe der Systemausdehnung [m]"};
        QString warum = Bereich_Verstoss(ist_tafel ? GRENZE_TAFEL_B : sys_b, r[2] - r[0]);
        if (!warum.isEmpty())
            return fehler(QStringLiteral("%1, Felder 1 und 3 %2").arg(wo, warum));
        warum = Bereich_Verstoss(ist_tafel ? GRENZE_TAFEL_H : sys_h, r[3] - r[1]);
        if (!warum.isEmpty())
            return fehler(QStringLiteral("%1, Felder 2 und 4 %2").arg(wo, warum));
        ++system_zeilen_;
        return true;
    }

    // A wall record "%d %d %lf %lf %lf %lf %lf %lf": number, material, end
    // points, thickness, stiffness. One without thickness or stiffness is no
    // bracing wall and is left out, as the program means it.
    bool wand(size_t i, const std::vector<std::string> &f)
    {
        const QString wo = ort(i, satz());
        if (waende_gelesen_ == waende_anzahl_)
            return fehler(QStringLiteral("%1: der Block #WAENDE (Zeile %2) kündigt nur %3 an.")
                              .arg(wo, QString::number(block_zeile_ + 1), anzahl_waende(waende_anzahl_)));
        const Ecken ecken;
        const Bereich *const b[] = {&GRENZE_WAND_NUMMER, &GRENZE_WAND_MATERIAL, &ecken.xa, &ecken.ya,
                                    &ecken.xe, &ecken.ye, &GRENZE_WAND_DICKE, &GRENZE_WAND_STEIFIGKEIT};
        double v[8];
        if (!zahlen(wo, f, 0, b, 8, v))
            return false;
        ++waende_gelesen_;
        const MIVE_ORT hier = {(int)i + 1, wo};
        const bool ohne_dicke = !(v[6] > 1e-7), ohne_steifigkeit = !(v[7] > 1e-8);
        if (ohne_dicke || ohne_steifigkeit) {
            ausgelassen.append({(int)v[0], hier,
                                ohne_dicke && ohne_steifigkeit ? QStringLiteral("ohne Dicke und Steifigkeit")
                                : ohne_dicke                   ? QStringLiteral("ohne Dicke")
                                                               : QStringLiteral("ohne Steifigkeit")});
            return true;
        }
        Wand w;
        w.set_koor(v[2], v[3], v[4], v[5]);
        w.set_d(v[6]);
        w.set_c(v[7]);
        w.set_num((int)v[0]);
        w.set_mat((int)v[1]);
        w.cal_richtung(0.01);
        w.cal_l();
        waende.append(w);
        wand_orte.append(hier);
        return true;
    }

    // A load: its name between guillemets, then "%d %lf %lf %lf %lf %d":
    // number, resultants in x and y, point of application, load-duration
    // class. A name that is empty and alone on its line ends the loads.
    bool last(size_t i, const std::string &text)
    {
        const QString wo = ort(i, satz());
        if (lasten_ende_ > 0)
            return fehler(QStringLiteral("%1 steht nach dem Ende der Lasten («» in Zeile %2).")
                              .arg(wo, QString::number(lasten_ende_)));
        size_t a = 0;
        while (a < text.size() && weiss(text[a]))
            ++a;
        const size_t e = a < text.size() && text[a] == NAME_AUF ? text.find(NAME_ZU, a + 1) : std::string::npos;
        if (e == std::string::npos)
            return fehler(wo + QStringLiteral(", Feld 1 (Name der Last): der Name steht nicht zwischen « "
                                              "und »."));
        const std::string name = text.substr(a + 1, e - a - 1);
        const std::vector<std::string> f = teile(text.substr(e + 1));
        if (name.empty()) {
            if (!f.empty())
                return fehler(wo + QStringLiteral(", Feld 1 (Name der Last) ist leer."));
            lasten_ende_ = (int)i + 1;
            return true;
        }
        if (name.size() > LASTNAME_MAX)
            return fehler(wo +
                          QStringLiteral(", Feld 1 (Name der Last) ist länger als %1 Zeichen.").arg(LASTNAME_MAX));
        // A resultant is at most a line load of its range along the longest
        // plate edge.
        const double r_max = GRENZE_LAST_W.max * GRENZE_TAFEL_B.max;
        const Bereich wx = {-r_max, r_max, "Resultierende in x [kN]"};
        const Bereich wy = {-r_max, r_max, "Resultierende in y [kN]"};
        const Bereich x = {GRENZE_WAND_ANFANG.min, GRENZE_WAND_ANFANG.max, "x des Lastangriffs [m]"};
        const Bereich y = {GRENZE_WAND_ANFANG.min, GRENZE_WAND_ANFANG.max, "y des Lastangriffs [m]"};
        const Bereich *const b[] = {&GRENZE_LAST_NUMMER, &wx, &wy, &x, &y, &GRENZE_LAST_KLED};
        // The name is the record's first field.
        std::vector<std::string> felder{name};
        felder.insert(felder.end(), f.begin(), f.end());
        double v[6];
        if (!zahlen(wo, felder, 1, b, 6, v))
            return false;
        MIVE_LAST l;
        l.nr = (int)v[0];
        l.w_x = v[1];
        l.w_y = v[2];
        l.x_last = v[3];
        l.y_last = v[4];
        l.kled = (int)v[5];
        snprintf(l.name, sizeof l.name, "%s", name.c_str());
        lasten.append(l);
        return true;
    }

    const std::vector<std::string> &zeilen_;
    const bool abgeschnitten_;
    int block_ = KEIN_BLOCK;
    size_t block_zeile_ = 0;
    bool system_da_ = false;
    int system_zeilen_ = 0;
    int waende_anzahl_ = 0, waende_gelesen_ = 0;
    int lasten_ende_ = 0;  // the line of the end mark, from 1
};

// Said on standard error (the reason in code page 850).
int unlesbar(const char *path, const char *grund)
{
    fprintf(stderr, "Die Austauschdatei %s kann nicht gelesen werden: %s\n", path, grund);
    return MIVE_DATEI_UNLESBAR;
}

int abgelehnt(int ergebnis, const QString &text)
{
    fehler_text = text;
    return ergebnis;
}

} // namespace

QString MIVE_Datei_Fehler()
{
    return fehler_text;
}

int MIVE_Datei_Lesen(const char *path)
{
    fehler_text.clear();
    int grund = IFILE_FEHLT;
    size_t laenge = 0;
    char *inhalt = path && *path ? IFILE_LiesGanz(path, "r", &laenge, &grund) : nullptr;
    const int e = errno;
    if (!inhalt && grund == IFILE_GESPERRT && e == ELOOP)
        // A link that leads to itself is no missing right to read.
        return unlesbar(path, kvx_to_cp850(QStringLiteral("ihre Verknüpfungen führen im Kreis")).c_str());
    if (!inhalt)
        return grund == IFILE_FEHLT ? MIVE_DATEI_FEHLT : unlesbar(path, IFILE_Grund(grund));
    // The file is read from memory, without the byte-order mark that an
    // editor on another system may put before "#CALL": with it the first
    // line would begin with no keyword, and a batch call would open a window.
    std::string text(inhalt, laenge);
    free(inhalt);
    static const char BOM[] = "\xEF\xBB\xBF";
    if (text.compare(0, 3, BOM) == 0)
        text.erase(0, 3);
    if (text.empty())
        return MIVE_DATEI_GELESEN;

    // Every line ends with its line end: a last line without one is where
    // the file was cut.
    std::vector<std::string> zeilen;
    for (size_t a = 0; a < text.size();) {
        size_t ende = text.find('\n', a);
        if (ende == std::string::npos)
            ende = text.size();
        zeilen.push_back(text.substr(a, ende - a));
        a = ende + 1;
    }
    const bool abgeschnitten = text.back() != '\n';
    const QString datei = QString::fromLocal8Bit(path);
    const QString unlesbar_text = QStringLiteral("Die Austauschdatei %1 kann nicht gelesen werden: ").arg(datei);

    size_t aufruf = 0;
    while (aufruf < zeilen.size() && schluessel(zeilen[aufruf]) != "#CALL")
        ++aufruf;
    // Without a call the file is none of the caller's: an interactive run,
    // unless it is cut, when the call may be what is missing, or holds a
    // call damaged, which a window would leave waiting (or, without a
    // display, end without an answer).
    if (aufruf == zeilen.size()) {
        const QString beschaedigt = beschaedigter_aufruf(zeilen);
        if (!beschaedigt.isEmpty())
            return abgelehnt(MIVE_DATEI_AUFRUF_FEHLT, unlesbar_text + beschaedigt);
        return abgeschnitten ? abgelehnt(MIVE_DATEI_AUFRUF_FEHLT,
                                         unlesbar_text + ohne_zeilenende(zeilen.size() - 1, QString()))
                             : MIVE_DATEI_GELESEN;
    }
    // A control character in the caller's line damages its start mode too.
    const QString c = aufruf + 1 < zeilen.size() ? steuerzeichen(zeilen[aufruf + 1], aufruf + 1, QStringLiteral("#CALL"))
                                                 : QString();
    if (!c.isEmpty())
        return abgelehnt(MIVE_DATEI_AUFRUF_FEHLT, unlesbar_text + c);
    if (aufruf + 1 == zeilen.size() || !lies_aufruf(zeilen[aufruf + 1]))
        return abgelehnt(MIVE_DATEI_AUFRUF_FEHLT,
                         QStringLiteral("Die Austauschdatei %1 nennt nach #CALL keine Startart 0 oder 1.").arg(datei));

    Bloecke b(zeilen, abgeschnitten);
    if (!b.lies(aufruf))
        return abgelehnt(MIVE_DATEI_BESCHAEDIGT, unlesbar_text + b.grund);
    MIVE_DATA &H = HDATA;
    H.sys_xa = b.system[0];
    H.sys_ya = b.system[1];
    H.sys_xe = b.system[2];
    H.sys_ye = b.system[3];
    H.xa = b.platte[0];
    H.ya = b.platte[1];
    H.xe = b.platte[2];
    H.ye = b.platte[3];
    H.waende = b.waende;
    H.wand_orte = b.wand_orte;
    H.lasten = b.lasten;
    H.ausgelassene_waende = b.ausgelassen;
    return MIVE_DATEI_GELESEN;
}

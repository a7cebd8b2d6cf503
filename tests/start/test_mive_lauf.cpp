// Calls of the example position with its exchange file damaged, run in this
// process as main runs them once the file is read: every number field with
// a bad value, and the file cut at every byte. A damaged or cut file is
// answered with -1.0 and its reason, and no file of the position changes;
// a cut file is never designed with the position's stored values. No case
// knows the example's utilisation: each compares with runs made beside it.
#include "tests/mainwindow/beispielfenster.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

#include "start/mive_antwort.h"
#include "start/mive_datei.h"
#include "start/lauf.h"
#include "start/start.h"

using namespace fenstertest;

namespace {

// The example position in a scratch folder that is the working directory
// meanwhile, with its title file; the exchange file is the one written
// before each run.
struct Lauf : Beispiel {
    char alt_x[sizeof MIVE_FILENAME];
    char alt_projekt[sizeof PROJECT];
    std::string alt_cwd;
    int alt_batch;
    Lauf()
    {
        memcpy(alt_x, MIVE_FILENAME, sizeof alt_x);
        memcpy(alt_projekt, PROJECT, sizeof alt_projekt);
        snprintf(MIVE_FILENAME, sizeof MIVE_FILENAME, "DECKE_01.x");
        snprintf(PROJECT, sizeof PROJECT, "DECKE");
        char cwd[4096];
        alt_cwd = getcwd(cwd, sizeof cwd) ? cwd : ".";
        EXPECT_EQ(chdir(dirs.tmp.path().c_str()), 0);
        testutil::writeBytes(datei("DECKE_01.txt"), testutil::readBytes(beispiel(".txt")));
        alt_batch = KVXSetNoWindows(1);
    }
    ~Lauf()
    {
        KVXSetNoWindows(alt_batch);
        MIVE_Datei_Lesen(nullptr);
        memcpy(MIVE_FILENAME, alt_x, sizeof alt_x);
        memcpy(PROJECT, alt_projekt, sizeof alt_projekt);
        EXPECT_EQ(chdir(alt_cwd.c_str()), 0);
    }
    // The regular files of the position's folder, the exchange file aside.
    std::map<std::string, std::string> dateien() const
    {
        std::map<std::string, std::string> d;
        for (const auto &e : std::filesystem::directory_iterator(dirs.tmp.path()))
            if (e.is_regular_file() && e.path().filename() != "DECKE_01.x")
                d[e.path().filename().string()] = testutil::readBytes(e.path().string());
        return d;
    }
    // The answer of a call with exchange file x, read and run as main does.
    std::string antwort(const std::string &x)
    {
        testutil::writeBytes(datei("DECKE_01.x"), x);
        ProgramModus = PROGRAMM_MODUS();
        ProgramModus.pos_nr = 1;
        HDATA.waende.clear();
        HDATA.lasten.clear();
        // Messages go to both streams where no window can open.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_NE(MIVE_Datei_Lesen(MIVE_FILENAME), MIVE_DATEI_UNLESBAR);
        // Should a window open after all, its event loop ends at once.
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] {
            if (mainWin)
                QApplication::quit();
        });
        wache.start(0);
        EXPECT_EQ(Start_Lauf(), WQLS_ENDE_GELAUFEN);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(mainWin, nullptr);
        return testutil::readBytes(datei("DECKE_01.x"));
    }
};

// The text as the answer holds it (code page 850).
std::string im_antwort(const std::string &utf8)
{
    return MIVE_Antwort_Text(QString::fromUtf8(utf8.c_str())).toStdString();
}

bool ohne_ergebnis(const std::string &antwort)
{
    return antwort.rfind("#AUSNUTZUNG\r\n -1.0\r\n", 0) == 0;
}

bool mit_ergebnis(const std::string &antwort)
{
    return antwort.rfind("#AUSNUTZUNG\r\n ", 0) == 0 && !ohne_ergebnis(antwort);
}

// The fields of one record of the example's exchange file: its line, how
// the messages name it, and per field its name, whether it is a whole
// number and a value beyond its range. Empty names: every fault of the
// line is the call's ("#CALL").
struct Feld {
    const char *name;
    bool ganz;
    const char *jenseits;
};
struct Satz {
    int zeile;
    const char *was;
    int erstes;  // the first number field (counted from 1) of the line
    std::vector<Feld> felder;
};

std::vector<Satz> saetze_des_beispiels()
{
    const std::vector<Feld> ecken = {{"x-Anfang [m]", false, "1e5"}, {"y-Anfang [m]", false, "-1e5"},
                                     {"x-Ende [m]", false, "1e5"},   {"y-Ende [m]", false, "-1e5"}};
    const std::vector<Feld> wand = {{"Wandnummer", true, "10000"},     {"Wandmaterial", true, "5"},
                                    {"x-Anfang [m]", false, "1e5"},    {"y-Anfang [m]", false, "1e5"},
                                    {"x-Ende [m]", false, "-1e5"},     {"y-Ende [m]", false, "-1e5"},
                                    {"Wanddicke [m]", false, "10.5"}, {"Wandsteifigkeit", false, "2e12"}};
    const std::vector<Feld> last = {{"Nummer der Last", true, "10000"},
                                    {"Resultierende in x [kN]", false, "1e7"},
                                    {"Resultierende in y [kN]", false, "-1e7"},
                                    {"x des Lastangriffs [m]", false, "1e5"},
                                    {"y des Lastangriffs [m]", false, "-1e5"},
                                    {"Lasteinwirkungsdauer", true, "8"}};
    std::vector<Satz> s = {{2, "", 2, {{"", true, "2"}}},
                           {4, "#SYSTEM, Systemausdehnung", 1, ecken},
                           {5, "#SYSTEM, Tafel", 1, ecken},
                           {6, "#WAENDE", 2, {{"Anzahl der Wände", true, "10000"}}}};
    for (int i = 1; i <= 6; ++i)
        s.push_back({6 + i, nullptr, 1, wand});
    s.push_back({14, "#LOADS, Last 1", 2, last});
    s.push_back({15, "#LOADS, Last 2", 2, last});
    return s;
}

std::vector<std::string> zeilen(const std::string &x)
{
    std::vector<std::string> z;
    for (size_t a = 0; a < x.size();) {
        const size_t e = x.find("\r\n", a);
        z.push_back(x.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

std::string zusammen(const std::vector<std::string> &z)
{
    std::string x;
    for (const std::string &zeile : z)
        x += zeile + "\r\n";
    return x;
}

// The number fields of a record line as [start, end) in the line; a load's
// name between its guillemets is one field.
std::vector<std::pair<size_t, size_t>> felder(const std::string &zeile)
{
    std::vector<std::pair<size_t, size_t>> f;
    size_t i = zeile.find('\xAF');
    i = i == std::string::npos ? 0 : i + 1;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ')
            ++i;
        const size_t a = i;
        while (i < zeile.size() && zeile[i] != ' ')
            ++i;
        if (i > a)
            f.push_back({a, i});
    }
    return f;
}

} // namespace

// Every number field of the example's exchange file with every kind of bad
// value, in batch and in mode 1: -1.0 with the line, the record and the
// field, no window, nothing designed and no other file of the position
// touched.
TEST(MiveLauf, EveryDamagedFieldIsAnsweredWithItsRecordAndField)
{
    Lauf lauf;
    const std::string beispiel_x = testutil::readBytes(beispiel(".x"));
    const std::vector<std::string> original = zeilen(beispiel_x);
    ASSERT_EQ(original.size(), 15u);
    const auto vorher = lauf.dateien();
    for (const char *modus : {" MIVE 0", " MIVE 1"}) {
        for (const Satz &s : saetze_des_beispiels()) {
            const std::string zeile = original[s.zeile - 1];
            const auto pos = felder(zeile);
            // Fields before the first number: the caller's name, the
            // keyword "#WAENDE" (a load's name is no field of felder()).
            const size_t vor = zeile.find('\xAF') == std::string::npos ? s.erstes - 1 : 0;
            ASSERT_EQ(pos.size(), vor + s.felder.size()) << zeile;
            const QString satz = s.was ? QString::fromUtf8(s.was) : QStringLiteral("#WAENDE, Wand %1").arg(s.zeile - 6);
            const QString ort = QStringLiteral("Zeile %1 (%2)").arg(s.zeile).arg(satz);
            const int breite = (int)s.felder.size() + s.erstes - 1;
            auto felderzahl = [&](int n) {
                return QStringLiteral("%1 hat %2, erwartet werden %3.")
                    .arg(ort, n == 1 ? QStringLiteral("1 Feld") : QStringLiteral("%1 Felder").arg(n))
                    .arg(breite);
            };
            for (size_t k = 0; k < s.felder.size(); ++k) {
                const Feld &f = s.felder[k];
                const int nr = s.erstes + (int)k;
                const QString feld =
                    QStringLiteral("%1, Feld %2 (%3): ").arg(ort).arg(nr).arg(QString::fromUtf8(f.name));
                const std::string alt = zeile.substr(pos[vor + k].first, pos[vor + k].second - pos[vor + k].first);
                struct {
                    std::string wert;
                    QString text;
                } werte[] = {
                    {"nan", feld + "\"nan\" ist keine endliche Zahl."},
                    {"-inf", feld + "\"-inf\" ist keine endliche Zahl."},
                    {"zwei", feld + "\"zwei\" ist keine endliche Zahl."},
                    {"", felderzahl(breite - 1)},
                    {alt + " 1", felderzahl(breite + 1)},
                    {f.jenseits, feld + QString::fromLatin1(f.jenseits) + " liegt nicht zwischen "},
                    {f.ganz ? "1.5" : "", feld + "1.5 ist keine ganze Zahl."},
                };
                for (const auto &w : werte) {
                    if (&w == &werte[6] && !f.ganz)
                        continue;
                    std::vector<std::string> z = original;
                    z[1] = modus;
                    std::string &geaendert = z[s.zeile - 1];
                    geaendert = zeile.substr(0, pos[vor + k].first) + w.wert + zeile.substr(pos[vor + k].second);
                    const QString text = s.zeile == 2 ? QStringLiteral("nennt nach #CALL keine Startart 0 oder 1.")
                                                      : w.text;
                    const std::string x = lauf.antwort(zusammen(z));
                    EXPECT_TRUE(ohne_ergebnis(x)) << geaendert << "\n" << x;
                    EXPECT_NE(x.find(im_antwort("Die Austauschdatei DECKE_01.x ")), std::string::npos) << x;
                    EXPECT_NE(x.find(im_antwort(text.toStdString())), std::string::npos)
                        << geaendert << "\n" << x << "\nerwartet: " << text.toStdString();
                    EXPECT_TRUE(lauf.dateien() == vorher) << geaendert;
                }
            }
        }
    }
    // The example itself is designed.
    EXPECT_TRUE(mit_ergebnis(lauf.antwort(beispiel_x)));
}

// The file cut at every byte, with the wind raised so that the whole file
// answers otherwise than the stored position: -1.0 wherever the cut leaves
// a damaged file. Where it falls after a whole block or a whole load, the
// shorter file hands over no walls or no (more) loads, which are taken over
// as such: never are the stored ones designed instead.
TEST(MiveLauf, AFileCutAtAnyByteIsNeverDesignedWithTheStoredPosition)
{
    Lauf lauf;
    const std::string beispiel_x = testutil::readBytes(beispiel(".x"));
    std::string x = beispiel_x;
    x.replace(x.find(" 1 0.0 40.8 "), 12, " 1 0.0 60.8 ");
    const std::vector<std::string> z = zeilen(x);
    ASSERT_EQ(z.size(), 15u);

    const std::string gespeichert = lauf.antwort(beispiel_x);
    const std::string ganz = lauf.antwort(x);
    const std::string nur_wind = lauf.antwort(zusammen({z.begin(), z.end() - 1}));
    ASSERT_TRUE(mit_ergebnis(gespeichert)) << gespeichert;
    ASSERT_TRUE(mit_ergebnis(ganz)) << ganz;
    ASSERT_TRUE(mit_ergebnis(nur_wind)) << nur_wind;
    ASSERT_NE(ganz, gespeichert);
    ASSERT_NE(nur_wind, gespeichert);

    // The ends of the lines after which the shorter file is whole: the
    // system without walls and loads, the walls without loads, an empty
    // loads block, the wind alone.
    std::map<size_t, std::string> ganze;
    size_t ende = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        ende += z[i].size() + 2;
        if (i + 1 == 5 || i + 1 == 12 || i + 1 == 13)
            ganze[ende] = "";
        if (i + 1 == 14)
            ganze[ende] = nur_wind;
    }
    ASSERT_EQ(ende, x.size());
    auto vorher = lauf.dateien();
    for (size_t n = 1; n < x.size(); ++n) {
        const std::string antwort = lauf.antwort(x.substr(0, n));
        const auto g = ganze.find(n);
        if (g == ganze.end()) {
            EXPECT_TRUE(ohne_ergebnis(antwort)) << n << ": " << antwort;
            EXPECT_NE(antwort.find("Die Austauschdatei DECKE_01.x "), std::string::npos) << n << ": " << antwort;
            EXPECT_TRUE(lauf.dateien() == vorher) << n;
            continue;
        }
        if (g->second.empty()) {
            // No walls or no loads: the answer says that the exchange file
            // handed over none (it said only what the calculation lacks).
            EXPECT_TRUE(ohne_ergebnis(antwort)) << n << ": " << antwort;
            EXPECT_NE(antwort.find(im_antwort("Die Austauschdatei DECKE_01.x übergibt keine ")), std::string::npos)
                << n << ": " << antwort;
        } else {
            EXPECT_EQ(antwort, g->second) << n;
        }
        // The run wrote its document.
        vorher = lauf.dateien();
    }
}

// Called by the wall and load program (mode 1) for a position whose annex
// choice file names no set that can be read: the window would have designed
// with Deutschland. The call is answered with -1.0, the file and the
// reason, before any window opens, and no file of the position changes.
TEST(MiveLauf, ADamagedAnnexChoiceIsAnsweredBeforeAnyWindowOpens)
{
    Lauf l;
    std::string aufruf = testutil::readBytes(beispiel(".x"));
    aufruf.replace(aufruf.find(" MIVE 0"), 7, " MIVE 1");
    for (const char *nad : {"", "\r\n\r\nACTIV_NADNAME\r\nDeutschland\r\n0\r\n",
                            "\r\n\r\nACTIV_NADNAME\r\n\xAE" "Deutschland\xAF\r\n"}) {
        testutil::writeBytes(l.datei("DECKE_01.nad"), nad);
        const auto vorher = l.dateien();
        const std::string a = l.antwort(aufruf);
        EXPECT_TRUE(ohne_ergebnis(a)) << a;
        EXPECT_NE(a.find(im_antwort("die den Parametersatz des Nationalen Anhangs der Position nennt, kann nicht "
                                    "gelesen werden: ")),
                  std::string::npos)
            << a;
        EXPECT_EQ(l.dateien(), vorher);
    }
}

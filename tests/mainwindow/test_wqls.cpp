// The program wqls as the environment starts it: the usage text, and batch
// runs of the example position in scratch copies, which need no display and
// never wait for a person.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <sys/stat.h>

#include "testutil.h"

namespace {

const char WQLS[] = WQLS_BINARY_DIR "/wqls";

struct Ergebnis {
    int code = -1;
    std::string aus, fehler;
};

// Runs wqls with the arguments in folder, without a display: no platform
// that could open a window is at hand. The folder is the working directory
// named by the environment, as the environment hands it over.
Ergebnis starte(const QStringList &args, const std::string &folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("_KVX_CWD_", QString::fromStdString(folder));
    mkdir((folder + "/dram").c_str(), 0755);
    env.insert("DRAM", QString::fromStdString(folder + "/dram"));
    p.setProcessEnvironment(env);
    p.start(WQLS, args);
    Ergebnis e;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    e.aus = p.readAllStandardOutput().toStdString();
    e.fehler = p.readAllStandardError().toStdString();
    return e;
}

// The example position copied into a scratch folder.
struct Kopie {
    testutil::TempDir dir;
    Kopie()
    {
        for (const char *suffix : {".inp", ".nad", ".txt", ".x"})
            testutil::writeBytes(datei(suffix), testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01" +
                                                                    std::string(suffix)));
    }
    std::string datei(const char *suffix) const { return dir.file("DECKE_01" + std::string(suffix)); }
    Ergebnis lauf() const { return starte({"DECKE", "0", "1", "0"}, dir.path()); }
};

} // namespace

TEST(Wqls, FewerThanFourArgumentsPrintTheUsage)
{
    testutil::TempDir dir;
    const Ergebnis e = starte({"DECKE", "0", "1"}, dir.path());
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.aus, std::string("usage: ") + WQLS + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(Wqls, BatchRunOfTheExampleWritesDocumentAndAnswer)
{
    Kopie k;
    const std::string eingabe = testutil::readBytes(k.datei(".inp"));
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1) << e.fehler;
    // The example's hand calculation (tests/examples/test_beispiel_decke.cpp)
    // gives U = 2.123 / 5.304 = 0.4002 for the nailing under the wind.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), "#AUSNUTZUNG\r\n 0.400246\r\n#LOCK\r\n 0 0\r\n");
    const std::string oli = testutil::readBytes(k.datei(".oli"));
    EXPECT_NE(oli.find(" 7K-WQLS, Position Deckenscheibe Wohnhaus, 12,00 m x 8,00 m"), std::string::npos);
    EXPECT_NE(oli.find("Alle Nachweise erf\x81llt"), std::string::npos);
    // The exchange file hands over the example's walls and loads as they
    // stand: nothing taken over was changed, and the document says no such thing.
    EXPECT_EQ(oli.find("importierte"), std::string::npos);
    EXPECT_FALSE(testutil::readBytes(k.dir.file("DECKE01.SPF")).empty());
    // A batch run saves nothing of the input.
    EXPECT_EQ(testutil::readBytes(k.datei(".inp")), eingabe);
}

TEST(Wqls, BatchRunReportsOnStandardErrorWhatWouldOpenAWindow)
{
    Kopie k;
    // The stored national-annex set is gone, and the document cannot be
    // written: both are told on standard error and the run ends.
    testutil::writeBytes(k.datei(".nad"), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "Atlantis\xAF\r\n0\r\n");
    ASSERT_EQ(mkdir(k.datei(".oli").c_str(), 0755), 0);
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("Das mit dem Programm verkn\x81pfte NAD"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("Atlantis"), std::string::npos);
    EXPECT_NE(e.fehler.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos) << e.fehler;
    // The calculation itself stands: the answer is given.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), "#AUSNUTZUNG\r\n 0.400246\r\n#LOCK\r\n 0 0\r\n");
}

TEST(Wqls, BatchRunOfANewPositionTakesOverWhatIsHandedOver)
{
    testutil::TempDir dir;
    // Plate 10 m x 6 m, its four edge walls and a load in y of 24 kN in the
    // middle: a line load of 2.4 kN/m; both sides stapled by default.
    testutil::writeBytes(dir.file("NEU_03.x"),
                         "#CALL\r\n MIVE 0\r\n#SYSTEM\r\n 0 0 10 6\r\n 0 0 10 6\r\n"
                         "#WAENDE 4\r\n 1 0 0 0 10 0 0.175 1\r\n 2 0 10 0 10 6 0.175 1\r\n"
                         " 3 0 0 6 10 6 0.175 1\r\n 4 0 0 0 0 6 0.175 1\r\n"
                         "#LOADS\r\n \xAEWind\xAF 1 0 24 5 3 3\r\n");
    const Ergebnis e = starte({"NEU", "0", "3", "0"}, dir.path());
    EXPECT_EQ(e.code, 1) << e.fehler;
    const std::string antwort = testutil::readBytes(dir.file("NEU_03.x"));
    EXPECT_EQ(antwort.rfind("#AUSNUTZUNG\r\n 0.", 0), 0u) << antwort;
    EXPECT_NE(antwort.find("\r\n#LOCK\r\n 1 1\r\n"), std::string::npos) << antwort;
    // The run saves no input file.
    EXPECT_TRUE(testutil::readBytes(dir.file("NEU_03.inp")).empty());
    EXPECT_FALSE(testutil::readBytes(dir.file("NEU_03.oli")).empty());
}

// The program wqls as the environment starts it: the usage text, and batch
// runs of the example position in scratch copies, which need no display and
// never wait for a person.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
Ergebnis starte(const QStringList &args, const std::string &folder, const QString &data = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("_KVX_CWD_", QString::fromStdString(folder));
    mkdir((folder + "/dram").c_str(), 0755);
    env.insert("DRAM", QString::fromStdString(folder + "/dram"));
    if (!data.isNull())
        env.insert("DATA", data);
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
    Ergebnis lauf(const QString &data = QString()) const
    {
        return starte({"DECKE", "0", "1", "0"}, dir.path(), data);
    }
    // The input file with one text replaced.
    void eingabe_aendern(const std::string &alt, const std::string &neu) const
    {
        std::string inp = testutil::readBytes(datei(".inp"));
        inp.replace(inp.find(alt), alt.size(), neu);
        testutil::writeBytes(datei(".inp"), inp);
    }
};

// The error form of an answer with the lock line of a position that was not
// read: the message stands between a blank line and an empty one.
bool fehlerantwort(const std::string &x, const std::string &text)
{
    return x.rfind("#AUSNUTZUNG\r\n -1.0\r\n \r\n", 0) == 0 && x.find(text) != std::string::npos &&
           x.find("\r\n\r\n#LOCK\r\n") != std::string::npos;
}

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

TEST(Wqls, ACallWithAStartModeOtherThanZeroOrOneIsAnsweredWithoutAWindow)
{
    // Without a display a window would abort the run: every case ends
    // normally with the error answer.
    for (const char *aufruf : {"#CALL\r\n MIVE 7\r\n", "#CALL\r\n MIVE -1\r\n", "#CALL\r\n MIVE Fenster\r\n",
                               "#CALL\r\n", "#CALL\r MIVE 0\r#SYSTEM\r 0 0 12 8\r"}) {
        Kopie k;
        testutil::writeBytes(k.datei(".x"), aufruf);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << aufruf;
        EXPECT_NE(e.fehler.find("#CALL"), std::string::npos) << e.fehler;
        EXPECT_TRUE(fehlerantwort(testutil::readBytes(k.datei(".x")), "keine Startart 0 oder 1"))
            << testutil::readBytes(k.datei(".x"));
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty());
    }
}

TEST(Wqls, AnInputFileThatCannotBeReadWholeIsAnsweredWithTheReason)
{
    // The example's wind load stands in line 30 ("3.4 0 1 1 3 1"); read as
    // 0 the answer would be U = 0.2205 (the tilt load alone) instead of the
    // hand calculation's 0.4002.
    struct Fall {
        const char *alt, *neu, *text;
    } const faelle[] = {
        {"3.4 0 1 1 3 1", "nan 0 1 1 3 1", "Zeile 30 enth\x84lt keine endliche Zahl (\"nan\")"},
        {"3.4 0 1 1 3 1", "inf 0 1 1 3 1", "Zeile 30"},
        {"3.4 0 1 1 3 1", "3.4 0 1 1 3 1e400", "Zeile 30"},
        {"12 8\r\n", "12 -infinity\r\n", "Zeile 3"},
        {"23\r\n0 2 1", "24\r\n0 2 1", "Version 24 ist neuer als die Version 23"},
        {"23\r\n0 2 1", "x23\r\n0 2 1", "keine Dateiversion"},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        k.eingabe_aendern(f.alt, f.neu);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << f.neu;
        const std::string x = testutil::readBytes(k.datei(".x"));
        EXPECT_TRUE(fehlerantwort(x, "Die Eingabedatei DECKE_01.inp kann nicht gelesen werden")) << x;
        EXPECT_NE(x.find(f.text), std::string::npos) << x;
        EXPECT_NE(e.fehler.find(f.text), std::string::npos) << e.fehler;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.neu;
    }
}

TEST(Wqls, EmptyOrSpecialInputFilesAreRefusedWithTheirReason)
{
    struct Fall {
        const char *art, *text;
    } const faelle[] = {
        {"leer", "sie ist leer"},
        {"nur CR", "sie ist leer"},
        {"/dev/zero", "keine gew\x94hnliche Datei"},
        {"FIFO", "keine gew\x94hnliche Datei"},
        {"Ordner", "keine gew\x94hnliche Datei"},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        const std::string inp = k.datei(".inp");
        remove(inp.c_str());
        const std::string art = f.art;
        if (art == "leer")
            testutil::writeBytes(inp, "");
        else if (art == "nur CR")
            testutil::writeBytes(inp, "\r\r\r");
        else if (art == "/dev/zero")
            ASSERT_EQ(symlink("/dev/zero", inp.c_str()), 0);
        else if (art == "FIFO")
            ASSERT_EQ(mkfifo(inp.c_str(), 0644), 0);
        else
            ASSERT_EQ(mkdir(inp.c_str(), 0755), 0);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << art;
        const std::string x = testutil::readBytes(k.datei(".x"));
        EXPECT_TRUE(fehlerantwort(x, f.text)) << art << ": " << x;
        // Not the message of a position without loads.
        EXPECT_EQ(x.find("Keine Lasten"), std::string::npos) << art;
    }
}

TEST(Wqls, AnAnswerThatCannotBeWrittenIsSaidWithItsOwnCode)
{
    Kopie k;
    testutil::writeBytes(k.datei(".oli"), "altes Dokument");
    const std::string austausch = testutil::readBytes(k.datei(".x"));
    Ergebnis e;
    {
        // No file can grow: the document, the plan and the answer all fail.
        testutil::FullDisk voll;
        e = k.lauf();
    }
    EXPECT_EQ(e.code, 3);
    EXPECT_NE(e.fehler.find("Die Antwort kann nicht in die Austauschdatei DECKE_01.x geschrieben werden"),
              std::string::npos)
        << e.fehler;
    EXPECT_NE(e.fehler.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos) << e.fehler;
    // Nothing was torn: the old document and the exchange file stay whole,
    // and no new file is left beside them.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), austausch);
    EXPECT_EQ(testutil::readBytes(k.datei(".oli")), "altes Dokument");
    for (const char *rest : {"DECKE_01.oli.", "DECKE_01.x.", "DECKE01.SPF."})
        for (const auto &eintrag : std::filesystem::directory_iterator(k.dir.path()))
            EXPECT_NE(eintrag.path().filename().string().rfind(rest, 0), 0u) << eintrag.path();
}

TEST(Wqls, ALinkedExchangeFileGetsTheAnswerInItsTarget)
{
    Kopie k;
    const std::string ziel = k.dir.file("mive/DECKE_01.x");
    ASSERT_EQ(mkdir(k.dir.file("mive").c_str(), 0755), 0);
    ASSERT_EQ(rename(k.datei(".x").c_str(), ziel.c_str()), 0);
    ASSERT_EQ(symlink("mive/DECKE_01.x", k.datei(".x").c_str()), 0);
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1) << e.fehler;
    struct stat st;
    ASSERT_EQ(lstat(k.datei(".x").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // The hand calculation's U = 0.4002, as in the plain batch run.
    EXPECT_EQ(testutil::readBytes(ziel), "#AUSNUTZUNG\r\n 0.400246\r\n#LOCK\r\n 0 0\r\n");
}

TEST(Wqls, NamesThatDoNotFitAreRefusedBeforeAnyFileIsOpened)
{
    // Cut to 19 characters, DECKE_NORD_GESCHOSS1 would be the project
    // DECKE_NORD_GESCHOSS: its answer and its document must stay.
    testutil::TempDir dir;
    const std::string fremd = dir.file("DECKE_NORD_GESCHOSS_01.x");
    testutil::writeBytes(fremd, "#CALL\r\n MIVE 0\r\n");
    const Ergebnis e = starte({"DECKE_NORD_GESCHOSS1", "0", "1", "0"}, dir.path());
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.fehler.find("DECKE_NORD_GESCHOSS1"), std::string::npos) << e.fehler;
    EXPECT_EQ(testutil::readBytes(fremd), "#CALL\r\n MIVE 0\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("DECKE_NORD_GESCHOSS_01.oli")));

    // A position number beyond int would become the largest int.
    testutil::writeBytes(dir.file("P_2147483647.x"), "#CALL\r\n MIVE 0\r\n");
    const Ergebnis g = starte({"P", "0", "99999999999", "0"}, dir.path());
    EXPECT_EQ(g.code, 2);
    EXPECT_NE(g.fehler.find("99999999999"), std::string::npos) << g.fehler;
    EXPECT_EQ(testutil::readBytes(dir.file("P_2147483647.x")), "#CALL\r\n MIVE 0\r\n");
}

TEST(Wqls, BatchRunWithoutItsAnnexSetGivesNoResult)
{
    // A data folder without the parameter sets: the run would design with
    // the recommended values (gamma_M 1.2 instead of 1.3 for the panels).
    Kopie k;
    testutil::TempDir leer;
    const Ergebnis e = k.lauf(QString::fromStdString(leer.path()));
    EXPECT_EQ(e.code, 1);
    const std::string x = testutil::readBytes(k.datei(".x"));
    EXPECT_TRUE(fehlerantwort(x, "Nationalen Anhangs kann nicht geladen werden")) << x;
    EXPECT_NE(e.fehler.find("Nationalen Anhangs kann nicht geladen werden"), std::string::npos) << e.fehler;
}

namespace {

// The answer of the example as the hand calculation has it (U = 0.4002).
const char ANTWORT_BEISPIEL[] = "#AUSNUTZUNG\r\n 0.400246\r\n#LOCK\r\n 0 0\r\n";

// The files of the user that a run must leave as they were.
struct Unberuehrt {
    const Kopie &k;
    std::string inp, nad;
    explicit Unberuehrt(const Kopie &kopie)
        : k(kopie), inp(testutil::readBytes(k.datei(".inp"))), nad(testutil::readBytes(k.datei(".nad")))
    {
    }
    bool gleich() const
    {
        return testutil::readBytes(k.datei(".inp")) == inp && testutil::readBytes(k.datei(".nad")) == nad;
    }
};

// The build's data folder copied, to be damaged in a scratch copy.
std::string datenordner(const testutil::TempDir &dir)
{
    const std::string ziel = dir.file("data");
    std::filesystem::copy(WQLS_BUILD_DATA_DIR, ziel, std::filesystem::copy_options::recursive);
    return ziel;
}

} // namespace

// A title file that is no regular file, or one far too large, blocked the
// run for ever (a FIFO) or ate the memory (/dev/zero, a sparse 3 GB file).
// The title is only a title: the run goes on without it, says so on standard
// error and answers as always.
TEST(Wqls, ATitleFileThatCannotBeReadNeitherBlocksNorStopsTheRun)
{
    struct Fall {
        const char *art, *grund;
    } const faelle[] = {
        {"FIFO", "keine gewoehnliche Datei"},
        {"/dev/zero", "keine gewoehnliche Datei"},
        {"Ordner", "keine gewoehnliche Datei"},
        {"3 GB", "groesser als 64 MB"},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        const Unberuehrt vorher(k);
        const std::string txt = k.datei(".txt");
        remove(txt.c_str());
        const std::string art = f.art;
        if (art == "FIFO")
            ASSERT_EQ(mkfifo(txt.c_str(), 0644), 0);
        else if (art == "/dev/zero")
            ASSERT_EQ(symlink("/dev/zero", txt.c_str()), 0);
        else if (art == "Ordner")
            ASSERT_EQ(mkdir(txt.c_str(), 0755), 0);
        else
            ASSERT_EQ(truncate((testutil::writeBytes(txt, "Titel\r\n"), txt.c_str()), 3LL << 30), 0);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << art << ": " << e.fehler;
        EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL) << art;
        EXPECT_NE(e.fehler.find(std::string("Die Titeldatei DECKE_01.txt kann nicht gelesen werden: ") + f.grund +
                                "."),
                  std::string::npos)
            << art << ": " << e.fehler;
        EXPECT_TRUE(vorher.gleich()) << art;
    }
}

// A national-annex set file cut short loaded without a word; the design
// took the recommended values (gamma_M 1.20 instead of 1.30, f_v,d 5.10
// instead of 4.71 N/mm²) and the answer looked normal. Cut at byte 3,000 of
// Deutschland.NAD (inside its concrete block), the set cannot be loaded: the
// caller gets -1.0 with the file and the reason.
TEST(Wqls, ACutAnnexSetFileGivesNoResult)
{
    Kopie k;
    const Unberuehrt vorher(k);
    testutil::TempDir dir;
    const std::string data = datenordner(dir);
    const std::string nad = data + "/NAD/Deutschland.NAD";
    testutil::writeBytes(nad, testutil::readBytes(nad).substr(0, 3000));
    const Ergebnis e = k.lauf(QString::fromStdString(data));
    EXPECT_EQ(e.code, 1);
    const std::string x = testutil::readBytes(k.datei(".x"));
    EXPECT_TRUE(fehlerantwort(x, "Nationalen Anhangs kann nicht geladen werden")) << x;
    EXPECT_NE(x.find("Grund: " + nad + ": der Block #EC2 ist unvollstaendig."), std::string::npos) << x;
    EXPECT_NE(e.fehler.find("Nationaler Anhang: " + nad + " kann nicht geladen werden: der Block #EC2 ist "
                            "unvollstaendig"),
              std::string::npos)
        << e.fehler;
    EXPECT_TRUE(vorher.gleich());
}

// A damaged fastener library is reported and not read in part; the position
// keeps the fastener it stores, so the design is the same.
TEST(Wqls, ADamagedFastenerLibraryIsReported)
{
    Kopie k;
    const Unberuehrt vorher(k);
    testutil::TempDir dir;
    const std::string data = datenordner(dir);
    const std::string nagel = data + "/ec5_nagel.dat";
    const std::string ganz = testutil::readBytes(nagel);
    testutil::writeBytes(nagel, ganz.substr(0, ganz.find("3.8 7.6")));
    const Ergebnis e = k.lauf(QString::fromStdString(data));
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL);
    EXPECT_NE(e.fehler.find("Verbindungsmittel-Bibliothek ec5_nagel.dat ist beschaedigt (Zeile 7 der Tabelle: die "
                            "Datei endet vorzeitig); sie wird nicht gelesen"),
              std::string::npos)
        << e.fehler;
    EXPECT_TRUE(vorher.gleich());
}

// The example cut after line 40 lost the lower side's material, the print
// options, the locks and the buckling lengths, and still answered a normal
// utilisation. Its version promises those lines: the run answers -1.0 with
// the line the file ends in, writes no document and changes no file.
TEST(Wqls, AnInputFileCutShortIsAnsweredWithTheLineItEndsIn)
{
    const struct {
        int zeilen;  // whole lines kept
        int rest;    // bytes of the next line kept
        int zeile;   // the line named
    } faelle[] = {{33, 0, 34}, {40, 0, 41}, {57, 0, 58}, {64, 0, 65}, {64, 6, 65}};
    for (const auto &f : faelle) {
        Kopie k;
        const std::string ganz = testutil::readBytes(k.datei(".inp"));
        size_t n = 0;
        for (int i = 0; i < f.zeilen; ++i)
            n = ganz.find("\r\n", n) + 2;
        testutil::writeBytes(k.datei(".inp"), ganz.substr(0, n + f.rest));
        const Unberuehrt vorher(k);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << f.zeile;
        const std::string text = "Die Eingabedatei DECKE_01.inp kann nicht gelesen werden: sie endet vorzeitig in "
                                 "Zeile " +
                                 std::to_string(f.zeile) + ".";
        const std::string x = testutil::readBytes(k.datei(".x"));
        EXPECT_TRUE(fehlerantwort(x, text)) << x;
        EXPECT_NE(e.fehler.find(text), std::string::npos) << e.fehler;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.zeile;
        EXPECT_TRUE(vorher.gleich()) << f.zeile;
    }
}

// Finite but absurd numbers were designed with: -5 rows of fasteners gave
// U 0.066 instead of 0.400, a spacing of 1e308 wrote a 309-digit
// utilisation into the answer. Each is refused with its line and field.
TEST(Wqls, AnAbsurdNumberIsAnsweredWithItsLineAndField)
{
    struct Fall {
        const char *alt, *neu, *text;
    } const faelle[] = {
        {"0 1 1 1 75", "0 1 1 1 1e308",
         "Zeile 16, Feld 5 (Abstand der Verbindungsmittel a_v [mm]): 1e308 liegt nicht zwischen 1 und 150."},
        {"0 1 1 1 75", "-6 1 1 1 75",
         "Zeile 16, Feld 1 (Reihen der Verbindungsmittel (0 = einreihig)): -6 liegt nicht zwischen 0 und 8."},
        {"3.4 0 1 1 3 1", "-1e9 0 1 1 3 1", "Zeile 30, Feld 1 (Linienlast [kN/m]): -1e9 liegt nicht zwischen"},
        {"22 0.625 2.5", "0 0.625 2.5", "Zeile 15, Feld 1 (Dicke der Beplankung [mm]): 0 liegt nicht zwischen 1"},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        k.eingabe_aendern(f.alt, f.neu);
        const Unberuehrt vorher(k);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << f.neu;
        const std::string x = testutil::readBytes(k.datei(".x"));
        EXPECT_TRUE(fehlerantwort(x, std::string("Die Eingabedatei DECKE_01.inp kann nicht gelesen werden: ") +
                                         f.text))
            << x;
        EXPECT_NE(e.fehler.find(f.text), std::string::npos) << e.fehler;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.neu;
        EXPECT_TRUE(vorher.gleich()) << f.neu;
    }
}

// The position's own set, a user set, cut short: Deutschland would stand in
// without the caller knowing. Whether another set or the recommended values
// stand in, a batch caller gets -1.0 with the file and the reason. A user set
// whose file is merely gone still gives Deutschland, with the warning.
TEST(Wqls, ACutUserAnnexSetGivesNoResult)
{
    for (const bool abgeschnitten : {true, false}) {
        Kopie k;
        testutil::writeBytes(k.datei(".nad"), "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n");
        const Unberuehrt vorher(k);
        const std::string nads = k.dir.file("dram/NADS");
        std::filesystem::create_directories(nads);
        const std::string deutschland = testutil::readBytes(WQLS_BUILD_DATA_DIR "/NAD/Deutschland.NAD");
        std::string satz = deutschland;
        satz.replace(satz.find("\xAE" "Deutschland\xAF"), 13, "\xAEMein Satz\xAF");
        // The list reads the set's name from the file's head: a file cut in
        // its blocks (here in #EC0, which ends at byte 2,280) is still listed.
        if (abgeschnitten)
            testutil::writeBytes(nads + "/1.NAD", satz.substr(0, 2000));
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1);
        const std::string x = testutil::readBytes(k.datei(".x"));
        if (abgeschnitten) {
            EXPECT_TRUE(fehlerantwort(x, "Der Parametersatz des Nationalen Anhangs kann nicht geladen werden; mit dem "
                                         "Satz Deutschland an seiner Stelle wird nicht gerechnet. Grund: " +
                                             nads + "/1.NAD: der Block #EC0 ist unvollstaendig."))
                << x;
        } else {
            EXPECT_EQ(x, ANTWORT_BEISPIEL);
        }
        // Both times the warning of a set that cannot be found.
        EXPECT_NE(e.fehler.find("Mein Satz"), std::string::npos) << e.fehler;
        EXPECT_TRUE(vorher.gleich());
    }
}

// The program wqls as the environment starts it: the usage text, and batch
// runs of the example position in scratch copies, which need no display and
// never wait for a person.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <grp.h>
#include <linux/capability.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "beispielantwort.h"
#include "testutil.h"

namespace {

const char WQLS[] = WQLS_BINARY_DIR "/wqls";

struct Ergebnis {
    int code = -1;
    std::string aus, fehler;
};

// How a run is started besides its arguments.
struct Art {
    QString data;          // DATA, when not null
    std::string kvx_cwd;   // _KVX_CWD_, when not the folder itself
    bool fremd = false;    // as a user who may not write where root may
    long long groesse = -1; // when not negative: no file of the run may grow beyond it (ulimit -f)
    int zeit_ms = 60000;   // the time the run may take; then it is ended and counts as hanging
};

// The rights by which root passes over a file's mode: with them write
// protection means nothing.
const int DAC_RECHTE[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool recht_gesetzt(const __user_cap_data_struct *d, int recht)
{
    return d[recht / 32].effective & (1u << (recht % 32));
}

// Gives up the rights above, also for every program executed after: taken
// from the bounding set, root's executable gets them no more.
bool ohne_dac_rechte()
{
    for (int recht : DAC_RECHTE)
        if (prctl(PR_CAPBSET_DROP, recht, 0, 0, 0) != 0)
            return false;
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    return testutil::ohne_rechte(std::vector<int>(std::begin(DAC_RECHTE), std::end(DAC_RECHTE)));
}

// Becomes the user "nobody", who may write only where others may.
bool als_nobody()
{
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// How a run "as a user who may not write where root may" is had. Root
// keeps its own user and loses only the rights above, for itself and for
// what it executes, so it reaches the program and its data wherever the
// checkout lies, also below a folder only its owner may enter. Without the
// right to give up rights for good (a confined root), the user "nobody"
// runs the program where it can reach it.
enum class Fremd { SCHON, OHNE_RECHTE, NOBODY, NICHT };

// Whether a child that does the given steps succeeds.
bool kind_kann(const std::function<bool()> &schritte)
{
    const pid_t kind = fork();
    if (kind == 0)
        _exit(schritte() ? 0 : 1);
    int status = 0;
    return kind > 0 && waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Fremd fremd_art(const std::string &folder, std::string *warum)
{
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2] = {};
    const bool gelesen = syscall(SYS_capget, &kopf, d) == 0;
    bool alle_weg = gelesen;
    for (int recht : DAC_RECHTE)
        alle_weg = alle_weg && !recht_gesetzt(d, recht);
    if (alle_weg || (!gelesen && geteuid() != 0))
        return Fremd::SCHON;
    if (kind_kann(ohne_dac_rechte))
        return Fremd::OHNE_RECHTE;
    // Whether "nobody" can run the program, read its data and reach the
    // folder, which the run opens to it: through the folder that holds it
    // as named, and where a link leads, through the one that really holds
    // it (the name's own parent may be a folder with a link to elsewhere).
    std::error_code fehler;
    const std::filesystem::path wirklich = std::filesystem::weakly_canonical(folder, fehler);
    const std::string ueber = std::filesystem::path(folder).parent_path().string();
    const std::string wirklich_ueber = fehler ? ueber : wirklich.parent_path().string();
    if (geteuid() == 0 && kind_kann([&ueber, &wirklich_ueber] {
            return als_nobody() && access(WQLS, X_OK) == 0 && access(WQLS_BINARY_DIR "/data", R_OK | X_OK) == 0 &&
                   access(ueber.c_str(), X_OK) == 0 && access(wirklich_ueber.c_str(), X_OK) == 0;
        }))
        return Fremd::NOBODY;
    *warum = "the tests run with rights that pass over write protection, may not give them up, and the user "
             "\"nobody\" cannot reach the program or its data below " WQLS_BINARY_DIR;
    return Fremd::NICHT;
}

// Whether the tests may give up the rights above: the bounding set, from
// which ohne_dac_rechte takes them, yields only to CAP_SETPCAP, and lowering
// the other sets needs no right. Read from the process's own sets rather
// than found by trying, so that it can judge what fremd_art chose.
bool darf_rechte_abgeben()
{
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2] = {};
    return syscall(SYS_capget, &kopf, d) == 0 && recht_gesetzt(d, CAP_SETPCAP);
}

// A write-protection test skips only where the tests cannot give up their
// rights: a skip by a root that may would hide a wrong choice, as the test
// would pass unseen.
testing::AssertionResult darf_ueberspringen(const std::string &warum)
{
    if (darf_rechte_abgeben())
        return testing::AssertionFailure() << "skipped though the tests hold CAP_SETPCAP and so may give up the "
                                              "rights that pass over write protection; the reason given: \""
                                           << warum << "\"";
    return testing::AssertionSuccess();
}

// The program's process, as the other user where fremd says so.
class Prozess : public QProcess {
public:
    Fremd fremd = Fremd::SCHON;
    long long groesse = -1;
protected:
    void setupChildProcess() override
    {
        if (fremd == Fremd::OHNE_RECHTE && !ohne_dac_rechte())
            _exit(99);
        if (fremd == Fremd::NOBODY && !als_nobody())
            _exit(99);
        // A size limit as the shell's ulimit -f sets it: the signal it
        // raises ends a program that does not see to it.
        if (groesse >= 0) {
            struct rlimit grenze;
            getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = (rlim_t)groesse;
            signal(SIGXFSZ, SIG_DFL);
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                _exit(98);
        }
    }
};

// Runs wqls with the arguments in folder, without a display: no platform
// that could open a window is at hand. The folder is the working directory
// named by the environment, as the environment hands it over, and the one
// the program starts in.
Ergebnis starte(const QStringList &args, const std::string &folder, const Art &art = Art())
{
    Prozess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("_KVX_CWD_", QString::fromStdString(art.kvx_cwd.empty() ? folder : art.kvx_cwd));
    mkdir((folder + "/dram").c_str(), 0755);
    env.insert("DRAM", QString::fromStdString(folder + "/dram"));
    if (!art.data.isNull())
        env.insert("DATA", art.data);
    std::string warum;
    if (art.fremd)
        p.fremd = fremd_art(folder, &warum);
    if (p.fremd == Fremd::NICHT)
        return Ergebnis();
    if (p.fremd == Fremd::NOBODY) {
        // The other user may work in the folder and write its files and
        // folders, except those that are write-protected.
        std::vector<std::string> namen{folder};
        for (const auto &e : std::filesystem::recursive_directory_iterator(folder))
            namen.push_back(e.path().string());
        for (const std::string &name : namen) {
            struct stat st;
            if (lstat(name.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
                continue;
            const mode_t lesen = S_ISDIR(st.st_mode) ? 0555 : 0444;
            chmod(name.c_str(), (st.st_mode & S_IWUSR) ? lesen | 0222 : lesen);
        }
    }
    p.groesse = art.groesse;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(folder));
    p.start(WQLS, args);
    Ergebnis e;
    if (!p.waitForFinished(art.zeit_ms)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    e.aus = p.readAllStandardOutput().toStdString();
    e.fehler = p.readAllStandardError().toStdString();
    return e;
}

// The regular files of a folder (not below it) with their bytes.
std::map<std::string, std::string> dateien(const std::string &folder)
{
    std::map<std::string, std::string> d;
    for (const auto &e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file())
            d[e.path().filename().string()] = testutil::readBytes(e.path().string());
    return d;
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
    Ergebnis lauf(const Art &art = Art()) const { return starte({"DECKE", "0", "1", "0"}, dir.path(), art); }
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

// A run of k that ended as a run that answers does, with the error answer
// holding text, and said text on standard error too.
testing::AssertionResult beantwortet_mit(const Kopie &k, const Ergebnis &e, const std::string &text)
{
    const std::string x = testutil::readBytes(k.datei(".x"));
    if (e.code != 1)
        return testing::AssertionFailure() << "exit code " << e.code << ": " << e.fehler;
    if (!fehlerantwort(x, text))
        return testing::AssertionFailure() << "answer: " << x.substr(0, 600);
    if (e.fehler.find(text) == std::string::npos)
        return testing::AssertionFailure() << "standard error: " << e.fehler.substr(0, 600);
    return testing::AssertionSuccess();
}

} // namespace

// A caller that gave too few arguments gets no answer: the exit code says
// that the run was refused, the usage text stands on standard error.
TEST(Wqls, FewerThanFourArgumentsAreRefusedWithTheUsage)
{
    testutil::TempDir dir;
    const Ergebnis e = starte({"DECKE", "0", "1"}, dir.path());
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.fehler, std::string("usage: ") + WQLS + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
    EXPECT_EQ(e.aus, "");
}

TEST(Wqls, BatchRunOfTheExampleWritesDocumentAndAnswer)
{
    Kopie k;
    const std::string eingabe = testutil::readBytes(k.datei(".inp"));
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1) << e.fehler;
    // The example's hand calculation (tests/examples/test_beispiel_decke.cpp)
    // gives U = 2.141 / 5.304 = 0.4036 for the nailing under the wind.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL);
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
    // The document cannot be written: told on standard error, and the run
    // ends.
    ASSERT_EQ(mkdir(k.datei(".oli").c_str(), 0755), 0);
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos) << e.fehler;
    // Without its document the utilisation is not given.
    EXPECT_TRUE(fehlerantwort(testutil::readBytes(k.datei(".x")), "Das Rechendokument DECKE_01.oli kann nicht"))
        << testutil::readBytes(k.datei(".x"));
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
    // The example's exchange file without its caller line: "#SYSTEM" would
    // be the caller and the plate's first coordinate the mode (0.0 a batch
    // run, 1.0 a window that the caller waits for).
    std::string ohne_aufruf = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x");
    ohne_aufruf.erase(ohne_aufruf.find(" MIVE 0\r\n"), strlen(" MIVE 0\r\n"));
    std::string fenster = ohne_aufruf;
    fenster.replace(fenster.find(" 0.0 0.0 12.0"), 4, " 1.0");
    // Without a display a window would abort the run: every case ends
    // normally with the error answer.
    for (const std::string &aufruf :
         {std::string("#CALL\r\n MIVE 7\r\n"), std::string("#CALL\r\n MIVE -1\r\n"),
          std::string("#CALL\r\n MIVE Fenster\r\n"), std::string("#CALL\r\n"),
          std::string("#CALL\r MIVE 0\r#SYSTEM\r 0 0 12 8\r"), ohne_aufruf, fenster,
          std::string("#CALL\r\n MIVE 0.5\r\n#SYSTEM\r\n 0 0 12 8\r\n"), std::string("#CALL\r\n MIVE 0abc\r\n"),
          std::string("#CALL\r\n\r\n MIVE 0\r\n"), std::string("#CALL\r\n MIVE\r\n 0\r\n")}) {
        Kopie k;
        testutil::writeBytes(k.datei(".x"), aufruf);
        auto vorher = dateien(k.dir.path());
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << aufruf;
        EXPECT_NE(e.fehler.find("Die Austauschdatei DECKE_01.x nennt nach #CALL keine Startart 0 oder 1"),
                  std::string::npos)
            << e.fehler;
        auto nachher = dateien(k.dir.path());
        EXPECT_TRUE(fehlerantwort(nachher["DECKE_01.x"], "keine Startart 0 oder 1"))
            << aufruf;
        // Nothing but the answer was written: no document, no plan.
        vorher.erase("DECKE_01.x");
        nachher.erase("DECKE_01.x");
        EXPECT_EQ(nachher, vorher) << aufruf;
    }
}

TEST(Wqls, AnInputFileThatCannotBeReadWholeIsAnsweredWithTheReason)
{
    // The example's wind load stands in line 30 ("3.4 0 1 1 3 1"); read as
    // 0 the answer would be U = 0.2205 (the tilt load alone) instead of the
    // hand calculation's 0.4036.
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
        // Reads at once, as /proc/kmsg does not.
        {"/proc/self/status", "keine gew\x94hnliche Datei"},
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
        else if (art[0] == '/')
            ASSERT_EQ(symlink(f.art, inp.c_str()), 0);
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
    // Nothing was torn: the exchange file stays whole, and no new file is
    // left beside it. The old document is the user's: it stays.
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
    // The hand calculation's U = 0.4036, as in the plain batch run.
    EXPECT_EQ(testutil::readBytes(ziel), ANTWORT_BEISPIEL);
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
    Art art;
    art.data = QString::fromStdString(leer.path());
    const Ergebnis e = k.lauf(art);
    EXPECT_TRUE(beantwortet_mit(k, e, "Nationalen Anhangs kann nicht geladen werden"));
}

namespace {

// Each fault made after a run of the example has left its document (U =
// 0.404) and its plan; the wall and load program then hands over half as
// much wind again, which the old document does not show. What stands in the
// document's place stays, and the answer says that it belongs to earlier
// input.
struct OhneDokument {
    const char *art, *text;
};
const OhneDokument ORDNER{
    "Ordner", "Das Rechendokument DECKE_01.oli kann nicht geschrieben werden: an ihrer Stelle steht ein Ordner."};
const OhneDokument LINK{"Link", "keine Schreibberechtigung. Das Rechendokument DECKE_01.oli geh\x94rt zu einer "
                                "fr\x81heren Eingabe und bleibt unver\x84ndert."};
const OhneDokument PLAN{"Plan",
                        "Die Plandatei DECKE01.SPF kann nicht geschrieben werden: an ihrer Stelle steht ein Ordner."};

// The example's copy after its run, handed more wind; *altes_dokument is the
// document that run left.
void nach_dem_lauf_mehr_wind(const Kopie &k, std::string *altes_dokument)
{
    ASSERT_EQ(k.lauf().code, 1);
    *altes_dokument = testutil::readBytes(k.datei(".oli"));
    ASSERT_NE(altes_dokument->find("Alle Nachweise erf\x81llt"), std::string::npos);
    std::string x = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x");
    x.replace(x.find(" 40.8 "), 6, " 61.2 ");
    testutil::writeBytes(k.datei(".x"), x);
}

// The run with the fault f made, and what it must leave.
void ohne_dokument_beantwortet(const Kopie &k, const OhneDokument &f, const Art &wie,
                               const std::string &altes_dokument)
{
    const std::string art = f.art;
    auto vorher = dateien(k.dir.path());
    const Ergebnis e = k.lauf(wie);
    // The scratch folder must be removable again.
    chmod(k.dir.file("druck").c_str(), 0755);
    EXPECT_TRUE(beantwortet_mit(k, e, f.text)) << art;
    auto nachher = dateien(k.dir.path());
    if (art == "Plan") {
        // The document is this input's; it was written: 0.4036 * 1.5 = 0.61.
        EXPECT_NE(nachher["DECKE_01.oli"].find("U = 0.61 Nachweis erf\x81llt"), std::string::npos);
    } else {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(k.datei(".oli")))) << art;
    }
    if (art == "Link") {
        // Kept, as the answer says, and not torn.
        EXPECT_TRUE(testutil::readBytes(k.dir.file("druck/DECKE_01.oli")) == altes_dokument);
    }
    // The position's own files are as they were.
    for (const char *datei : {"DECKE_01.inp", "DECKE_01.nad", "DECKE_01.txt"})
        EXPECT_EQ(nachher[datei], vorher[datei]) << art << ": " << datei;
}

} // namespace

TEST(Wqls, WithoutItsDocumentABatchRunGivesNoUtilisation)
{
    for (const OhneDokument &f : {ORDNER, PLAN}) {
        Kopie k;
        std::string altes_dokument;
        ASSERT_NO_FATAL_FAILURE(nach_dem_lauf_mehr_wind(k, &altes_dokument));
        const std::string ersetzt = std::string(f.art) == "Ordner" ? k.datei(".oli") : k.dir.file("DECKE01.SPF");
        ASSERT_EQ(remove(ersetzt.c_str()), 0);
        ASSERT_EQ(mkdir(ersetzt.c_str(), 0755), 0);
        ohne_dokument_beantwortet(k, f, Art(), altes_dokument);
    }
}

// The same fault as above with the document in a write-protected folder of
// its own, behind a link: it needs a user whom write protection holds, and
// so runs as a ctest entry of its own, where a skip shows.
TEST(Wqls, AWriteProtectedDocumentBehindALinkStaysAndTheRunGivesNoUtilisation)
{
    Kopie k;
    std::string altes_dokument;
    ASSERT_NO_FATAL_FAILURE(nach_dem_lauf_mehr_wind(k, &altes_dokument));
    ASSERT_EQ(mkdir(k.dir.file("druck").c_str(), 0755), 0);
    ASSERT_EQ(rename(k.datei(".oli").c_str(), k.dir.file("druck/DECKE_01.oli").c_str()), 0);
    ASSERT_EQ(symlink("druck/DECKE_01.oli", k.datei(".oli").c_str()), 0);
    ASSERT_EQ(chmod(k.dir.file("druck").c_str(), 0555), 0);
    Art wie;
    wie.fremd = true;
    std::string warum;
    if (fremd_art(k.dir.path(), &warum) == Fremd::NICHT) {
        chmod(k.dir.file("druck").c_str(), 0755);
        ASSERT_TRUE(darf_ueberspringen(warum));
        GTEST_SKIP() << warum;
    }
    ohne_dokument_beantwortet(k, LINK, wie, altes_dokument);
}

TEST(Wqls, AStartThatCannotBeServedTouchesNoFile)
{
    // Each would have worked on the files of the folder the run starts in,
    // the example's copy (and its "_01.x" for the empty project name), or
    // on position 1's for "1abc", or on files named "DECKE_-1" for -1.
    // A project name with a path or ".." worked on the files of another
    // folder: "../DECKE" on the example's copy one folder up ("sub" holds
    // the run), "sub/../DECKE" on those of its own folder; an empty data
    // folder ended with exit code 0, as if the run had been served.
    const char *const kein_name = "nennt keine Datei im Arbeitsordner: er darf weder \"/\", \"\\\" noch \"..\" "
                                  "noch ein Steuerzeichen enthalten.";
    struct Fall {
        QStringList args;
        const char *cwd;   // _KVX_CWD_ below the folder, or null for the folder
        const char *text;
        const char *data = nullptr; // DATA, when not the default
    } const faelle[] = {
        {{"DECKE", "0", "1", "0"}, "fehlt", "Der Arbeitsordner "},
        {{"DECKE", "0", "1", "0"}, "DECKE_01.txt", "(_KVX_CWD_) kann nicht betreten werden: Not a directory."},
        {{"", "0", "1", "0"}, nullptr, "Der Projektname ist leer."},
        {{"DECKE", "0", "1abc", "0"}, nullptr, "Die Positionsnummer \"1abc\" ist keine ganze Zahl."},
        {{"DECKE", "0", "", "0"}, nullptr, "Die Positionsnummer \"\" ist keine ganze Zahl."},
        {{"DECKE", "0", "-1", "0"}, nullptr, "Die Positionsnummer -1 ist negativ."},
        {{"../DECKE", "0", "1", "0"}, "sub", kein_name},
        {{"sub/../DECKE", "0", "1", "0"}, nullptr, kein_name},
        {{"/tmp/DECKE", "0", "1", "0"}, nullptr, "Der Projektname \"/tmp/DECKE\" nennt keine Datei"},
        {{"..\\DECKE", "0", "1", "0"}, "sub", kein_name},
        {{"..", "0", "1", "0"}, nullptr, kein_name},
        {{"DE\x01" "CKE", "0", "1", "0"}, nullptr, "Der Projektname \"DE\\x01CKE\" nennt keine Datei"},
        {{"DECKE\n", "0", "1", "0"}, nullptr, "Der Projektname \"DECKE\\x0A\" nennt keine Datei"},
        {{"DECKE", "0", "1", "0"}, nullptr, "KVX ist nicht korrekt installiert", ""},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        testutil::writeBytes(k.dir.file("_01.x"), testutil::readBytes(k.datei(".x")));
        ASSERT_EQ(mkdir(k.dir.file("sub").c_str(), 0755), 0);
        Art wie;
        if (f.cwd)
            wie.kvx_cwd = k.dir.file(f.cwd);
        if (f.data)
            wie.data = QString::fromLatin1(f.data);
        const auto vorher = dateien(k.dir.path());
        const Ergebnis e = starte(f.args, k.dir.path(), wie);
        EXPECT_EQ(e.code, 2) << f.text;
        EXPECT_NE(e.fehler.find(f.text), std::string::npos) << e.fehler;
        if (f.cwd && f.text != kein_name) {
            EXPECT_NE(e.fehler.find(wie.kvx_cwd), std::string::npos) << e.fehler;
        }
        EXPECT_EQ(dateien(k.dir.path()), vorher) << f.text;
        EXPECT_TRUE(dateien(k.dir.file("sub")).empty()) << f.text;
    }
}

TEST(Wqls, LeftoversOfKilledSavesGoAndTheUsersCopiesStay)
{
    Kopie k;
    // A user's copies named like new files of a save, and the new file of a
    // save of the document killed an hour ago.
    for (const char *kopie : {"DECKE_01.oli.~kopie1", "DECKE_01.x.~kopie1", "DECKE01.SPF.~abc123"})
        testutil::writeBytes(k.dir.file(kopie), "Kopie");
    const std::string rest = k.dir.file("DECKE_01.oli.~neu-Ab12Cd");
    testutil::writeBytes(rest, "halbes Dokument");
    struct timespec zeiten[2];
    clock_gettime(CLOCK_REALTIME, &zeiten[0]);
    zeiten[0].tv_sec -= 3600;
    zeiten[1] = zeiten[0];
    ASSERT_EQ(utimensat(AT_FDCWD, rest.c_str(), zeiten, 0), 0);
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1) << e.fehler;
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL);
    EXPECT_FALSE(std::filesystem::exists(rest));
    for (const char *kopie : {"DECKE_01.oli.~kopie1", "DECKE_01.x.~kopie1", "DECKE01.SPF.~abc123"})
        EXPECT_EQ(testutil::readBytes(k.dir.file(kopie)), "Kopie") << kopie;
}

namespace {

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
std::string datenordner(const testutil::TempDir &dir, const char *name = "data")
{
    const std::string ziel = dir.file(name);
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
        // Code page 850 on standard error: \x94 o umlaut, \xE1 sharp s.
        {"FIFO", "keine gew\x94hnliche Datei"},
        {"/dev/zero", "keine gew\x94hnliche Datei"},
        {"Ordner", "keine gew\x94hnliche Datei"},
        {"3 GB", "gr\x94\xE1" "er als 64 MB"},
        // Reads at once, as /proc/kmsg does not.
        {"/proc/self/status", "keine gew\x94hnliche Datei"},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        const Unberuehrt vorher(k);
        const std::string txt = k.datei(".txt");
        remove(txt.c_str());
        const std::string art = f.art;
        if (art == "FIFO")
            ASSERT_EQ(mkfifo(txt.c_str(), 0644), 0);
        else if (art[0] == '/')
            ASSERT_EQ(symlink(f.art, txt.c_str()), 0);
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
    // A folder name with umlauts: the path keeps its own letters beside the
    // reason's code page 850 ones.
    const std::string data = datenordner(dir, "Daten_für_Jürgen");
    const std::string nad = data + "/NAD/Deutschland.NAD";
    testutil::writeBytes(nad, testutil::readBytes(nad).substr(0, 3000));
    Art art;
    art.data = QString::fromStdString(data);
    const Ergebnis e = k.lauf(art);
    EXPECT_EQ(e.code, 1);
    const std::string x = testutil::readBytes(k.datei(".x"));
    EXPECT_TRUE(fehlerantwort(x, "Nationalen Anhangs kann nicht geladen werden")) << x;
    // The answer in code page 850 (\x81 u umlaut, \x84 a umlaut), the path's
    // letters too; standard error in code page 850 with the path as it stands.
    const std::string nad_850 = dir.file("Daten_f\x81r_J\x81rgen") + "/NAD/Deutschland.NAD";
    EXPECT_NE(x.find("Grund: " + nad_850 + ": der Block #EC2 ist unvollst\x84ndig."), std::string::npos) << x;
    EXPECT_NE(e.fehler.find("Nationaler Anhang: " + nad + " kann nicht geladen werden: der Block #EC2 ist "
                            "unvollst\x84ndig"),
              std::string::npos)
        << e.fehler;
    EXPECT_TRUE(vorher.gleich());
}

// A damaged fastener library is reported and not read in part; the position
// keeps the fastener it stores, so the design is the same. A row longer than
// the reader's line (499 characters) ran on into a phantom row without a
// word: it damages the file as a cut row does.
TEST(Wqls, ADamagedFastenerLibraryIsReported)
{
    for (const bool lang : {false, true}) {
        Kopie k;
        const Unberuehrt vorher(k);
        testutil::TempDir dir;
        const std::string data = datenordner(dir);
        const std::string nagel = data + "/ec5_nagel.dat";
        std::string text = testutil::readBytes(nagel);
        const size_t zeile = text.find("3.8 7.6");
        if (lang)
            text.insert(text.find("\r\n", zeile), std::string(500, ' ') + "90");
        else
            text.resize(zeile);
        testutil::writeBytes(nagel, text);
        Art art;
        art.data = QString::fromStdString(data);
        const Ergebnis e = k.lauf(art);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL);
        EXPECT_NE(e.fehler.find(std::string("Verbindungsmittel-Bibliothek ec5_nagel.dat ist besch\x84" "digt (Zeile 7 "
                                            "der Tabelle: ") +
                                (lang ? "die Zeile ist l\x84nger als 499 Zeichen" : "die Datei endet vorzeitig") +
                                "); sie wird nicht gelesen"),
                  std::string::npos)
            << e.fehler;
        EXPECT_TRUE(vorher.gleich());
    }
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
        const std::string text = "Die Eingabedatei DECKE_01.inp kann nicht gelesen werden: sie endet vorzeitig in "
                                 "Zeile " +
                                 std::to_string(f.zeile) + ".";
        EXPECT_TRUE(beantwortet_mit(k, e, text)) << f.zeile;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.zeile;
        EXPECT_TRUE(vorher.gleich()) << f.zeile;
    }
}

// Finite but absurd numbers were designed with: -5 rows of fasteners gave
// U 0.066 instead of 0.400, a spacing of 1e308 wrote a 309-digit
// utilisation into the answer. Each is refused with its line and field, and
// so is a line of another width and a fraction in a whole-number field.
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
        // The wall lock goes back to the caller in the answer: -1e9 was
        // handed on as it stood. A method code beyond the three designed
        // with another method than the document names.
        {"\r\n0 0\r\n0 0\r\n0.625", "\r\n-1e9 0\r\n0 0\r\n0.625",
         "Zeile 62, Feld 1 (Schalter): -1e9 liegt nicht zwischen 0 und 1."},
        {"0 0 0 0 0 0\r\n3.1 3.1", "99 0 0 0 0 0\r\n3.1 3.1",
         "Zeile 18, Feld 1 (Nachweisverfahren der Verbindungsmittel): 99 liegt nicht zwischen 0 und 2."},
        // A line in another width was skipped: the fastener line without
        // its a_v gave U 0.133415, a wall whose name got a blank was lost.
        {"0 1 1 1 75", "0 1 1 1", "Zeile 16 hat 4 Felder, erwartet werden 5."},
        {"Aussenwand\xFESued", "Aussenwand Sued", "Zeile 6 hat 12 Felder, erwartet werden 11."},
        // A fraction in a whole-number field was cut: "0 2.5 1" read as
        // "0 2 1"; a field without a range took any value.
        {"0 2 1\r\n12 8", "0 2.5 1\r\n12 8",
         "Zeile 2, Feld 2 (Berechnungsmodell der Wandlasten): 2.5 ist keine ganze Zahl."},
        {"5 1 0.175 24000", "5 7 0.175 24000", "Zeile 10, Feld 2 (Wandmaterial): 7 liegt nicht zwischen 0 und 4."},
        {"4 1 1\r\n22", "14 1 1\r\n22",
         "Zeile 14, Feld 1 (Material der Beplankung): 14 ist keiner der Werte 4 bis 11 und -999 (freies Material)."},
    };
    for (const Fall &f : faelle) {
        Kopie k;
        k.eingabe_aendern(f.alt, f.neu);
        const Unberuehrt vorher(k);
        const Ergebnis e = k.lauf();
        EXPECT_TRUE(beantwortet_mit(k, e, std::string("Die Eingabedatei DECKE_01.inp kann nicht gelesen werden: ") +
                                              f.text))
            << f.neu;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.neu;
        EXPECT_TRUE(vorher.gleich()) << f.neu;
    }
}

// The position's own set, a user set, cut short or gone: Deutschland would
// stand in without the caller knowing. A batch caller gets -1.0 with the set,
// the file and the reason, and nothing is designed.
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
        const std::string text = "Der Parametersatz \"Mein Satz\" des Nationalen Anhangs kann nicht geladen "
                                 "werden (die Position nennt ihn in DECKE_01.nad); mit einem anderen Satz an seiner "
                                 "Stelle wird nicht gerechnet. Grund: " +
                                 (abgeschnitten ? nads + "/1.NAD: der Block #EC0 ist unvollst\x84ndig."
                                                : nads + ": kein Satz dieses Namens unter den Parameters\x84tzen.");
        EXPECT_TRUE(beantwortet_mit(k, e, text));
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty());
        EXPECT_TRUE(vorher.gleich());
    }
}

// The position's own set "Mein Satz" (the partial factor of OSB 1.5 where
// Deutschland has 1.3) named in an annex choice file that is damaged:
// empty, the key alone, the name without guillemets, the key misspelt or in
// lower case, an empty name, a byte-order mark, UTF-8 guillemets, a zero
// byte, another file's text, and the whole file cut at every byte. 10 of 12
// such forms and 21 of 35 cuts were designed with Deutschland, 13 % on the
// unsafe side. Each is answered with -1.0, the file and the reason, never
// with Deutschland's utilisation; the whole file gives the user's set's.
// The example with a 10 mm board nailed in two rows: the shear buckling of
// the board governs, and its design value is divided by gamma_M, so the
// user's set answers Deutschland's utilisation times 1.5 / 1.3.
TEST(Wqls, ADamagedAnnexChoiceIsAnsweredWithItsReasonNeverWithDeutschland)
{
    std::string satz = testutil::readBytes(WQLS_BUILD_DATA_DIR "/NAD/Deutschland.NAD");
    satz.replace(satz.find("\xAE" "Deutschland\xAF"), 13, "\xAEMein Satz\xAF");
    const std::string platten = " 1.300000 1.300000 1.300000 1.300000 1.300000 1.300000\r\n";
    const size_t ec5 = satz.find(platten, satz.find("#EC5"));
    ASSERT_NE(ec5, std::string::npos);
    satz.replace(ec5, platten.size(), " 1.300000 1.300000 1.500000 1.300000 1.300000 1.300000\r\n");
    auto antwort = [&](const std::string &nad) {
        Kopie k;
        k.eingabe_aendern("\r\n22 0.625 2.5\r\n0 1 1 1 75\r\n", "\r\n10 0.625 2.5\r\n2 1 1 1 75\r\n");
        testutil::writeBytes(k.datei(".nad"), nad);
        std::filesystem::create_directories(k.dir.file("dram/NADS"));
        testutil::writeBytes(k.dir.file("dram/NADS/1.NAD"), satz);
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << e.fehler;
        EXPECT_EQ(testutil::readBytes(k.datei(".nad")), nad);
        return testutil::readBytes(k.datei(".x"));
    };
    const std::string ganz = "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n";
    const std::string deutschland = antwort(testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.nad"));
    const std::string eigen = antwort(ganz);
    const auto ausnutzung = [](const std::string &x) { return std::atof(x.substr(x.find('\n') + 1).c_str()); };
    ASSERT_GT(ausnutzung(deutschland), 0.1) << deutschland;
    EXPECT_NEAR(ausnutzung(eigen) / ausnutzung(deutschland), 1.5 / 1.3, 1e-5) << eigen;

    static const char nullbyte[] = "\r\n\r\nACTIV_NADNAME\r\n\xAEMein\0Satz\xAF\r\n0\r\n";
    std::vector<std::pair<std::string, std::string>> faelle = {
        {"leer", ""},
        {"nur der Schluessel", "\r\n\r\nACTIV_NADNAME\r\n"},
        {"ohne Guillemets", "\r\n\r\nACTIV_NADNAME\r\nMein Satz\r\n0\r\n"},
        {"verschrieben", "\r\n\r\nACTIV_NADNAM\r\n\xAEMein Satz\xAF\r\n0\r\n"},
        {"klein", "\r\n\r\nactiv_nadname\r\n\xAEMein Satz\xAF\r\n0\r\n"},
        {"leerer Name", "\r\n\r\nACTIV_NADNAME\r\n\xAE\xAF\r\n0\r\n"},
        {"BOM", "\xEF\xBB\xBF" + ganz},
        {"UTF-8", "\r\n\r\nACTIV_NADNAME\r\n\xC2\xABMein Satz\xC2\xBB\r\n0\r\n"},
        {"Nullbyte", std::string(nullbyte, sizeof nullbyte - 1)},
        {"Nullbytes", std::string(34, '\0')},
        {"fremder Text", "#CALL\r\n MIVE 0\r\n"},
    };
    for (size_t n = 0; n < ganz.size(); ++n)
        faelle.push_back({"abgeschnitten bei " + std::to_string(n), ganz.substr(0, n)});
    for (const auto &f : faelle) {
        const std::string x = antwort(f.second);
        EXPECT_TRUE(fehlerantwort(x, "Die Datei DECKE_01.nad, die den Parametersatz des Nationalen Anhangs der "
                                     "Position nennt, kann nicht gelesen werden: "))
            << f.first << ": " << x;
        EXPECT_NE(x, deutschland) << f.first;
    }
}

// The caller's values were designed without the input file's ranges: a load
// of 1e5 kN/m answered U 11,771.95, a load-duration class 99 and 10,006
// walls were taken, a 1,000 m plate was saved and then refused at the next
// start. The same ranges hold for what is handed over: the call is answered
// with -1.0 and the reason, nothing is designed or saved.
TEST(Wqls, ValuesHandedOverBeyondTheInputFilesRangesAreAnsweredWithTheReason)
{
    const std::string beispiel = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x");
    auto mit = [&](const std::string &alt, const std::string &neu) {
        std::string x = beispiel;
        x.replace(x.find(alt), alt.size(), neu);
        return x;
    };
    std::string viele_waende;
    for (int i = 0; i < 10006; ++i)
        viele_waende += " " + std::to_string(i % 9999 + 1) + " 0 0.0 0.0 6.0 0.0 0.175 9000.0\r\n";
    // What the reader of the exchange file refuses names its line, block,
    // record and field; what only the take-over can tell, its wall or load.
    const std::string gelesen = "Die Austauschdatei DECKE_01.x kann nicht gelesen werden: ";
    const std::string uebernommen = "Die Daten der Austauschdatei DECKE_01.x werden nicht \x81" "bernommen: ";
    const struct {
        std::string x, text;
    } faelle[] = {
        // The wind, 1.2e6 kN in the middle of the 12 m edge: 1e5 kN/m.
        {mit(" 1 0.0 40.8 6.0", " 1 0.0 1200000 6.0"),
         uebernommen + "Last Nr. 1 \"Wind in y-Richtung\" in y-Richtung (Linienlast [kN/m]): 100000 liegt nicht "
                       "zwischen -9999 und 9999."},
        {mit(" 9.6 0.0 6.0 4.0 2", " 9.6 0.0 6.0 4.0 99"),
         gelesen + "Zeile 15 (#LOADS, Last 2), Feld 7 (Lasteinwirkungsdauer): 99 liegt nicht zwischen 0 und 7."},
        {mit("#WAENDE 6\r\n", "#WAENDE 10006\r\n" + viele_waende),
         gelesen + "Zeile 6 (#WAENDE), Feld 2 (Anzahl der W\x84nde): 10006 liegt nicht zwischen 0 und 9999."},
        {mit(" 0.0 0.0 12.0 8.0\r\n 0.0 0.0 12.0 8.0", " 0.0 0.0 1000.0 8.0\r\n 0.0 0.0 1000.0 8.0"),
         gelesen + "Zeile 4 (#SYSTEM, Systemausdehnung), Felder 1 und 3 (Breite der Systemausdehnung [m]): 1000 "
                   "liegt nicht zwischen 0.2 und 594."},
        {mit(" 5 1 6.0 0.0", " 5 7 6.0 0.0"),
         gelesen + "Zeile 11 (#WAENDE, Wand 5), Feld 2 (Wandmaterial): 7 liegt nicht zwischen 0 und 4."},
    };
    for (const auto &f : faelle) {
        Kopie k;
        testutil::writeBytes(k.datei(".x"), f.x);
        const Unberuehrt vorher(k);
        const Ergebnis e = k.lauf();
        EXPECT_TRUE(beantwortet_mit(k, e, f.text));
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.text;
        EXPECT_TRUE(vorher.gleich()) << f.text;
    }
    // A new position takes the largest plate over, and what it takes over
    // reads again.
    testutil::TempDir dir;
    testutil::writeBytes(dir.file("NEU_03.x"), "#CALL\r\n MIVE 0\r\n#SYSTEM\r\n 0 0 594 99\r\n 0 0 594 99\r\n"
                                               "#WAENDE 2\r\n 1 0 0 0 594 0 0.175 1\r\n 2 0 0 0 0 99 0.175 1\r\n"
                                               "#LOADS\r\n \xAEWind\xAF 1 0 24 5 3 3\r\n");
    const Ergebnis e = starte({"NEU", "0", "3", "0"}, dir.path());
    EXPECT_EQ(e.code, 1) << e.fehler;
    EXPECT_EQ(testutil::readBytes(dir.file("NEU_03.x")).rfind("#AUSNUTZUNG\r\n ", 0), 0u);
}

// The position's own set in a file that is no set (empty, cut in its head or
// its set line, a FIFO, a folder, a device): the set list did not find it
// and the run designed with Deutschland (U 0.369743 instead of the user's
// 0.426626) with only a note on standard error. A batch caller gets -1.0
// with the set and the reason, in time, and no file of the user changes.
TEST(Wqls, ThePositionsOwnAnnexSetThatCannotBeReadGivesNoResult)
{
    const std::string deutschland = testutil::readBytes(WQLS_BUILD_DATA_DIR "/NAD/Deutschland.NAD");
    std::string satz = deutschland;
    satz.replace(satz.find("\xAE" "Deutschland\xAF"), 13, "\xAEMein Satz\xAF");
    const struct {
        std::function<void(const std::string &)> anlegen;
        const char *grund;
    } faelle[] = {
        {[](const std::string &p) { testutil::writeBytes(p, ""); }, "die Datei ist leer"},
        {[](const std::string &p) { testutil::writeBytes(p, "NAD/Vers"); }, "der Kopf \"NAD/Version\" fehlt"},
        {[&](const std::string &p) { testutil::writeBytes(p, satz.substr(0, satz.find("Satz"))); },
         "die Zeile des Satzes ist unvollst\x84ndig"},
        {[](const std::string &p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "keine gew\x94hnliche Datei"},
        {[](const std::string &p) { std::filesystem::create_directory(p); }, "keine gew\x94hnliche Datei"},
        {[](const std::string &p) { std::filesystem::create_symlink("/dev/zero", p); }, "keine gew\x94hnliche Datei"},
    };
    for (const auto &f : faelle) {
        Kopie k;
        testutil::writeBytes(k.datei(".nad"), "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n");
        const std::string nads = k.dir.file("dram/NADS");
        std::filesystem::create_directories(nads);
        f.anlegen(nads + "/1.NAD");
        const Unberuehrt vorher(k);
        const auto anfang = std::chrono::steady_clock::now();
        const Ergebnis e = k.lauf();
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(30)) << f.grund;
        const std::string text = "Der Parametersatz \"Mein Satz\" des Nationalen Anhangs kann nicht geladen werden (die "
                                 "Position nennt ihn in DECKE_01.nad); mit einem anderen Satz an seiner Stelle wird "
                                 "nicht gerechnet. Grund: " +
                                 nads + ": kein Satz dieses Namens unter den Parameters\x84tzen; nicht lesbar: 1.NAD (" +
                                 f.grund + ").";
        EXPECT_TRUE(beantwortet_mit(k, e, text)) << f.grund;
        EXPECT_TRUE(testutil::readBytes(k.datei(".oli")).empty()) << f.grund;
        EXPECT_TRUE(vorher.gleich()) << f.grund;
    }
}

// The options of the German annex stored with the example answer the
// caller with the structure's utilisation, the nailing under the wind's
// 0.403638 (tests/examples/test_beispiel_decke.cpp), never with a condition:
// - doing without the deflection check (NA.12) asks boards of at least
//   1.0 m, the example's are 0.625 m wide: not kept, so the deflection check
//   is due and the document says so, but it is a serviceability check that
//   the waiver only spares (it answered 1.0 / 0.625 = 1.6);
// - free plate edges (NA.9) are kept: 12 / 8 = 1.5 <= 4, t = 22 mm >=
//   625 / 50 = 12.5 mm (it answered 12.5 / 22 = 0.568), boards 2.5 m across
//   the ribs >= 0.833 m; the edge load, a utilisation, is 3.4 / 2 / 5 = 0.34.
TEST(Wqls, AnnexConditionsOfTheExampleAreNoUtilisation)
{
    const struct {
        const char *schalter;
        const char *dokument;
    } faelle[] = {
        {"1 0", "Durchbiegungsnachweis sind \xCE" "bnicht eingehalten\xCEr: ein Durchbiegungsnachweis ist gesondert zu "
                "f\x81hren"},
        {"0 1", "Seitenverh\x84ltnis max(b, h) / min(b, h) = 12.000 m / 8.000 m = 1.50 \xF3 4 \x88 \xCE" "bBedingung "
                "eingehalten"},
    };
    for (const auto &f : faelle) {
        Kopie k;
        k.eingabe_aendern("\r\n0 0\r\n0 0\r\n0.625", std::string("\r\n0 0\r\n") + f.schalter + "\r\n0.625");
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL) << f.schalter;
        const std::string oli = testutil::readBytes(k.datei(".oli"));
        EXPECT_NE(oli.find(f.dokument), std::string::npos) << f.schalter;
        EXPECT_EQ(oli.find("Durchbiegungsnachweis sind eingehalten"), std::string::npos);
        EXPECT_NE(oli.find("ma\xE1gebend: Nachweis der Scheibenbeanspruchung, Lastkombination 1: Wind in y-Richtung"),
                  std::string::npos);
    }
}

// The wind and snow tables are read with every national-annex set, though
// no check designs with them: the data folder's KALO-Tabs.def and
// KALO-Tabs.val as FIFOs stopped every batch run for ever, and with the
// position's own set the user's KALO-NADs.def as well, or, as a link to
// /dev/zero, ate the memory. Each run answers as always and in its time,
// and says on standard error which file it could not read.
TEST(Wqls, WindAndSnowTableFilesThatAreNoFilesNeitherBlockNorStopTheRun)
{
    struct Fall {
        const char *datei; // below the scratch folder
        bool fifo;         // else a link to /dev/zero
    } const faelle[] = {
        {"data/NAD/KALO-Tabs.def", true},
        {"data/NAD/KALO-Tabs.val", true},
        {"k/dram/KALO-NADs.def", true},
        {"k/dram/KALO-NADs.def", false},
    };
    for (const Fall &f : faelle) {
        testutil::TempDir dir;
        const std::string data = datenordner(dir);
        ASSERT_EQ(mkdir(dir.file("k").c_str(), 0755), 0);
        // The example with its own set, a copy of Deutschland under the
        // user's name: the user's tables are read for it.
        for (const char *suffix : {".inp", ".txt", ".x"})
            testutil::writeBytes(dir.file("k/DECKE_01") + suffix,
                                 testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01" + std::string(suffix)));
        testutil::writeBytes(dir.file("k/DECKE_01.nad"), "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n");
        std::filesystem::create_directories(dir.file("k/dram/NADS"));
        std::string satz = testutil::readBytes(data + "/NAD/Deutschland.NAD");
        satz.replace(satz.find("\xAE" "Deutschland\xAF"), 13, "\xAEMein Satz\xAF");
        testutil::writeBytes(dir.file("k/dram/NADS/1.NAD"), satz);
        const std::string pfad = dir.file(f.datei);
        remove(pfad.c_str());
        if (f.fifo)
            ASSERT_EQ(mkfifo(pfad.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink("/dev/zero", pfad.c_str()), 0);
        const auto vorher = dateien(dir.file("k"));
        Art art;
        art.data = QString::fromStdString(data);
        art.zeit_ms = 30000;
        const Ergebnis e = starte({"DECKE", "0", "1", "0"}, dir.file("k"), art);
        EXPECT_EQ(e.code, 1) << f.datei << ": " << e.fehler;
        auto nachher = dateien(dir.file("k"));
        EXPECT_EQ(nachher["DECKE_01.x"], ANTWORT_BEISPIEL) << f.datei;
        EXPECT_NE(e.fehler.find(pfad + " kann nicht gelesen werden: keine gew\x94hnliche Datei"), std::string::npos)
            << f.datei << ": " << e.fehler;
        for (const char *datei : {"DECKE_01.inp", "DECKE_01.nad", "DECKE_01.txt"})
            EXPECT_EQ(nachher[datei], vorher.at(datei)) << f.datei << ": " << datei;
    }
}

// An editor on another system puts a byte-order mark before "#CALL": the
// file looked as if it had no call, and a batch caller waited for a window
// that opened. The mark is no part of the file.
TEST(Wqls, AByteOrderMarkBeforeTheCallIsSkipped)
{
    Kopie k;
    const Unberuehrt vorher(k);
    testutil::writeBytes(k.datei(".x"), "\xEF\xBB\xBF" + testutil::readBytes(k.datei(".x")));
    Art art;
    art.zeit_ms = 30000;
    const Ergebnis e = k.lauf(art);
    EXPECT_EQ(e.code, 1) << e.fehler;
    // The hand calculation's U = 0.4036, as without the mark.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), ANTWORT_BEISPIEL);
    EXPECT_TRUE(vorher.gleich());
}

namespace {

// A new position of n walls handed over, a quarter of them on each edge of
// a 12 m x 8 m plate, under one load of 24 kN in y: a large document.
std::string viele_waende(int n)
{
    std::string x = "#CALL\r\n MIVE 0\r\n#SYSTEM\r\n 0 0 12 8\r\n 0 0 12 8\r\n#WAENDE " + std::to_string(n) + "\r\n";
    const int q = n / 4;
    char zeile[160];
    for (int i = 0, nr = 1; i < q; ++i) {
        const double a = 12.0 * i / q, b = 12.0 * (i + 1) / q, c = 8.0 * i / q, d = 8.0 * (i + 1) / q;
        snprintf(zeile, sizeof zeile, " %d 0 %.6f 0 %.6f 0 0.175 1\r\n %d 0 %.6f 8 %.6f 8 0.175 1\r\n", nr, a, b,
                 nr + 1, a, b);
        x += zeile;
        snprintf(zeile, sizeof zeile, " %d 0 0 %.6f 0 %.6f 0.175 1\r\n %d 0 12 %.6f 12 %.6f 0.175 1\r\n", nr + 2, c,
                 d, nr + 3, c, d);
        x += zeile;
        nr += 4;
    }
    return x + "#LOADS\r\n \xAEWind\xAF 1 0 24 6 4 3\r\n";
}

} // namespace

// A size limit on files (ulimit -f) killed the run with SIGXFSZ and left the
// exchange file unanswered; a full disk made every later flush of the
// document write it anew from its start. A size limit is a failed write:
// the document of 3,000 walls stops at its first failed write, and the
// small answer, written last, says why. Where not even the answer can be
// written, the run ends with its own code, not by the signal.
TEST(Wqls, AFileSizeLimitIsAFailedWriteAndTheRunAnswers)
{
    testutil::TempDir dir;
    testutil::writeBytes(dir.file("NEU_01.x"), viele_waende(3000));
    Art art;
    art.groesse = 100000;
    const Ergebnis e = starte({"NEU", "0", "1", "0"}, dir.path(), art);
    EXPECT_EQ(e.code, 1) << e.fehler;
    const std::string text = "Das Rechendokument NEU_01.oli kann nicht geschrieben werden: die Datei darf nicht weiter "
                             "wachsen (Datentr\x84ger voll oder Gr\x94\xE1" "engrenze erreicht).";
    const std::string x = testutil::readBytes(dir.file("NEU_01.x"));
    EXPECT_EQ(x.rfind("#AUSNUTZUNG\r\n -1.0\r\n \r\n" + text + "\r\n", 0), 0u) << x;
    EXPECT_NE(x.find("\r\n#LOCK\r\n 1 1\r\n"), std::string::npos) << x;
    EXPECT_NE(e.fehler.find(text), std::string::npos) << e.fehler;
    // No torn document and no new file of a save is left.
    for (const auto &eintrag : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = eintrag.path().filename().string();
        EXPECT_TRUE(name == "NEU_01.x" || name == "dram") << name;
    }

    Kopie k;
    const std::string austausch = testutil::readBytes(k.datei(".x"));
    art.groesse = 0;
    const Ergebnis g = k.lauf(art);
    EXPECT_EQ(g.code, 3) << g.fehler;
    EXPECT_NE(g.fehler.find("Die Antwort kann nicht in die Austauschdatei DECKE_01.x geschrieben werden: die Datei "
                            "darf nicht weiter wachsen"),
              std::string::npos)
        << g.fehler;
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), austausch);
}

// A write-protected document and plan file were removed by every batch run:
// the new file took the old one's mode 0444 and could then not be opened by
// its name. They are replaced as every save replaces a file, by a new file
// renamed over the old one, and keep their mode. The test needs a user whom
// write protection holds, and so runs as a ctest entry of its own.
TEST(Wqls, AWriteProtectedDocumentIsReplacedAndKeepsItsMode)
{
    Kopie k;
    ASSERT_EQ(k.lauf().code, 1);
    const Unberuehrt vorher(k);
    // The wall and load program hands over half as much wind again.
    std::string x = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x");
    x.replace(x.find(" 40.8 "), 6, " 61.2 ");
    testutil::writeBytes(k.datei(".x"), x);
    for (const std::string &datei : {k.datei(".oli"), k.dir.file("DECKE01.SPF")})
        ASSERT_EQ(chmod(datei.c_str(), 0444), 0);
    Art wie;
    wie.fremd = true;
    std::string warum;
    if (fremd_art(k.dir.path(), &warum) == Fremd::NICHT) {
        ASSERT_TRUE(darf_ueberspringen(warum));
        GTEST_SKIP() << warum;
    }
    const Ergebnis e = k.lauf(wie);
    EXPECT_EQ(e.code, 1) << e.fehler;
    // The nailing under the wind governs (tests/examples: U = 2.141 / 5.304,
    // the answer 0.403638): its force grows with the load, U = 0.403638 x
    // 61.2 / 40.8 = 0.605458. The loads taken over anew close their lock.
    EXPECT_EQ(testutil::readBytes(k.datei(".x")), "#AUSNUTZUNG\r\n 0.605458\r\n#LOCK\r\n 0 1\r\n");
    EXPECT_NE(testutil::readBytes(k.datei(".oli")).find("U = 0.61 Nachweis erf\x81llt"), std::string::npos);
    for (const std::string &datei : {k.datei(".oli"), k.dir.file("DECKE01.SPF")}) {
        struct stat st;
        ASSERT_EQ(stat(datei.c_str(), &st), 0) << datei;
        EXPECT_EQ(st.st_mode & 07777, 0444u) << datei;
    }
    for (const auto &eintrag : std::filesystem::directory_iterator(k.dir.path()))
        EXPECT_EQ(eintrag.path().filename().string().find(".~neu-"), std::string::npos) << eintrag.path();
    EXPECT_TRUE(vorher.gleich());
}

namespace {

// What fremd_art chooses for folder in a child that first gave up the given
// rights, with its reason.
std::pair<int, std::string> wahl_ohne(const std::vector<int> &rechte, const std::string &folder)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {-1, "no pipe"};
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        std::string warum;
        const int art = testutil::ohne_rechte(rechte) ? (int)fremd_art(folder, &warum) : -1;
        const std::string aus = std::to_string(art) + "\n" + warum;
        _exit(write(rohr[1], aus.data(), aus.size()) == (ssize_t)aus.size() ? 0 : 1);
    }
    close(rohr[1]);
    std::string aus;
    char puffer[512];
    ssize_t n;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        aus.append(puffer, (size_t)n);
    close(rohr[0]);
    int status = 0;
    if (kind < 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        aus.find('\n') == std::string::npos)
        return {-1, "the child gave no answer"};
    return {std::stoi(aus.substr(0, aus.find('\n'))), aus.substr(aus.find('\n') + 1)};
}

// Whether the user "nobody" reaches the program and its data and a folder
// in parent, judged by the modes of every folder on the way rather than by
// becoming that user as fremd_art does: the folders of the path as written,
// and those of the path it leads to where a link stands on the way (a
// checkout reached through a link lies below other folders than its name
// says).
bool fuer_andere_offen(const std::string &parent)
{
    const auto darf = [](const std::filesystem::path &p, mode_t bits) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 && (st.st_mode & bits) == bits;
    };
    const auto bis_hin = [&darf](const std::filesystem::path &pfad) {
        std::error_code fehler;
        const std::filesystem::path wirklich = std::filesystem::canonical(pfad, fehler);
        if (fehler)
            return false;
        for (std::filesystem::path p : {pfad, wirklich})
            for (p = p.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
                if (!darf(p, S_IXOTH))
                    return false;
        return true;
    };
    const std::string data = WQLS_BINARY_DIR "/data";
    return darf(WQLS, S_IXOTH) && bis_hin(WQLS) && darf(data, S_IROTH | S_IXOTH) && bis_hin(data) &&
           darf(parent, S_IXOTH) && bis_hin(parent);
}

} // namespace

// The write-protection tests above skip only where no user whom write
// protection holds can be had: a root that may give up its rights gives
// them up, one that may not becomes "nobody" where "nobody" reaches the
// program and the position. Each situation is made in a child by giving up
// rights, which needs none; the situations that would need more rights than
// the tests have are judged by what the tests hold.
TEST(Wqls, WriteProtectionTestsSkipOnlyWhereNoUserWhomItHoldsCanBeHad)
{
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &kopf, d), 0);
    bool gehalten = true;
    for (int recht : DAC_RECHTE)
        gehalten = gehalten && !recht_gesetzt(d, recht);
    const std::vector<int> dac(std::begin(DAC_RECHTE), std::end(DAC_RECHTE));
    // A folder in TEMP, which is open to others, and one in a folder that
    // only its owner may enter (mkdtemp's mode).
    testutil::TempDir offen;
    const std::string zu = offen.file("position");
    // Reached through links: one in TEMP to a folder below the folder of
    // its owner's, one in that folder to a folder in TEMP open to others.
    testutil::TempDir daneben;
    ASSERT_EQ(chmod(daneben.path().c_str(), 0755), 0);
    ASSERT_EQ(mkdir(zu.c_str(), 0777), 0);
    ASSERT_EQ(chmod(zu.c_str(), 0777), 0);
    const std::string zu_verknuepft = daneben.path() + "-zu", offen_verknuepft = offen.file("offen");
    ASSERT_EQ(symlink(zu.c_str(), zu_verknuepft.c_str()), 0);
    ASSERT_EQ(symlink(daneben.path().c_str(), offen_verknuepft.c_str()), 0);
    struct Weg {
        std::string p;
        ~Weg() { unlink(p.c_str()); }
    } weg{zu_verknuepft};
    // What becoming "nobody" finds is what the modes on the way say, also
    // where a link leads below a folder that only its owner may pass.
    EXPECT_FALSE(fuer_andere_offen(zu_verknuepft));
    EXPECT_FALSE(fuer_andere_offen(offen_verknuepft));
    const Fremd als_nobody_oder_nicht =
        geteuid() == 0 && fuer_andere_offen(std::filesystem::temp_directory_path().string()) ? Fremd::NOBODY
                                                                                            : Fremd::NICHT;
    const struct {
        const char *wie;
        std::vector<int> ohne;
        std::string folder;
        Fremd erwartet;
    } faelle[] = {
        {"as the tests run", {}, offen.path(),
         gehalten ? Fremd::SCHON : darf_rechte_abgeben() ? Fremd::OHNE_RECHTE : als_nobody_oder_nicht},
        {"without CAP_SETPCAP", {CAP_SETPCAP}, offen.path(), gehalten ? Fremd::SCHON : als_nobody_oder_nicht},
        {"without CAP_SETPCAP, the position below a folder of its owner's", {CAP_SETPCAP}, zu,
         gehalten ? Fremd::SCHON : Fremd::NICHT},
        {"without the rights that pass over write protection", dac, zu, Fremd::SCHON},
        // The link's own folder is open to others, the one it leads below
        // is not; and the other way round.
        {"without CAP_SETPCAP, the position a link in TEMP to a folder below one of its owner's", {CAP_SETPCAP},
         zu_verknuepft, gehalten ? Fremd::SCHON : Fremd::NICHT},
        {"without CAP_SETPCAP, the position through a link in a folder of its owner's to TEMP", {CAP_SETPCAP},
         offen_verknuepft + "/position", gehalten ? Fremd::SCHON : Fremd::NICHT},
    };
    for (const auto &f : faelle) {
        const auto [art, warum] = wahl_ohne(f.ohne, f.folder);
        EXPECT_EQ(art, (int)f.erwartet) << f.wie << ": " << warum;
        // The reason is what the skip prints.
        if (art == (int)Fremd::NICHT) {
            EXPECT_NE(warum.find_first_not_of(' '), std::string::npos) << f.wie;
        }
    }
}

// A link in the place of the document, the plan file or the exchange file,
// pointing to a device node, a FIFO or a folder beside the position: the run
// replaced the device node and the FIFO by regular files (run as root, a
// link to /dev/null turned the system's device into one) and answered a
// plain utilisation. Nothing is written through such a link, and the caller
// learns why: for the document and the plan by -1.0 with the file and the
// reason, for the exchange file, which is read before anything is written,
// on standard error with exit code 2. A file of the proc file system is no
// exchange file either (a link to /proc/kmsg made the run wait for ever; a
// proc file that reads at once stands for it here).
TEST(Wqls, ALinkToAnythingButARegularFileIsNotWrittenThrough)
{
    const std::string verknuepfung = "ihre Verkn\x81pfung zeigt auf keine gew\x94hnliche Datei";
    const struct {
        const char *datei;
        std::string text;
    } dateien_[] = {
        {"DECKE_01.oli", "Das Rechendokument DECKE_01.oli kann nicht geschrieben werden: " + verknuepfung},
        {"DECKE01.SPF", "Die Plandatei DECKE01.SPF kann nicht geschrieben werden: " + verknuepfung},
        {"DECKE_01.x", "keine gew\x94hnliche Datei"},
    };
    const struct {
        const char *art;
        mode_t typ;
    } ziele[] = {{"Geraet", S_IFCHR}, {"FIFO", S_IFIFO}, {"Ordner", S_IFDIR}, {"/proc", S_IFREG}};
    for (const auto &d : dateien_) {
        const bool austausch = std::string(d.datei) == "DECKE_01.x";
        for (const auto &z : ziele) {
            const std::string art = z.art;
            if (art == "/proc" && !austausch)
                continue;
            const std::string fall = std::string(d.datei) + " -> " + art;
            Kopie k;
            const std::string ziel = art == "/proc" ? std::string("/proc/self/status") : k.dir.file("ziel");
            std::unique_ptr<testutil::Fifo> fifo;
            if (art == "Geraet" && !testutil::nullDevice(ziel)) {
                std::printf("no device node could be made here: %s left out\n", fall.c_str());
                continue;
            }
            if (art == "FIFO")
                fifo = std::make_unique<testutil::Fifo>(ziel);
            if (art == "Ordner") {
                ASSERT_EQ(mkdir(ziel.c_str(), 0755), 0);
            }
            const std::string pfad = k.dir.file(d.datei);
            remove(pfad.c_str());
            ASSERT_EQ(symlink(ziel.c_str(), pfad.c_str()), 0) << fall;
            const Unberuehrt vorher(k);
            // The files beside the link (through it, a proc file reads anew).
            auto dateien_vorher = dateien(k.dir.path());
            dateien_vorher.erase(d.datei);
            Art wie;
            wie.zeit_ms = 30000;
            const Ergebnis e = k.lauf(wie);
            struct stat st;
            ASSERT_EQ(stat(ziel.c_str(), &st), 0) << fall;
            EXPECT_EQ(st.st_mode & S_IFMT, z.typ) << fall;
            ASSERT_EQ(lstat(pfad.c_str(), &st), 0) << fall;
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << fall;
            EXPECT_NE(e.fehler.find(d.text), std::string::npos) << fall << ": " << e.fehler;
            if (austausch) {
                EXPECT_EQ(e.code, 2) << fall;
                EXPECT_NE(e.fehler.find("DECKE_01.x"), std::string::npos) << fall << ": " << e.fehler;
                auto nachher = dateien(k.dir.path());
                nachher.erase(d.datei);
                EXPECT_EQ(nachher, dateien_vorher) << fall;
            } else {
                EXPECT_EQ(e.code, 1) << fall;
                const std::string x = testutil::readBytes(k.datei(".x"));
                EXPECT_TRUE(fehlerantwort(x, d.text)) << fall << ": " << x;
            }
            if (fifo) {
                EXPECT_FALSE(fifo->waited()) << fall;
            }
            EXPECT_TRUE(vorher.gleich()) << fall;
        }
    }
}

// A FIFO, a device node or a socket at the document's or the plan file's own
// name was replaced by the new file without a word, where behind a link the
// same file stayed and the answer said why. It is refused the same way: the
// special file stays, nothing is written in its place, the answer and
// standard error name the file and why, and the position's files are as
// they were. The exchange file itself is no regular file then: the run is
// refused before it reads anything (code 2).
TEST(Wqls, ASpecialFileAtAnOutputsOwnNameIsRefusedLikeOneBehindALink)
{
    using testutil::Sonderdatei;
    const std::string hier = "an ihrer Stelle steht keine gew\x94hnliche Datei, sondern ein Ger\x84t, eine FIFO oder "
                             "ein Socket";
    const struct {
        const char *datei;
        std::string text;
    } dateien_[] = {
        {"DECKE_01.oli", "Das Rechendokument DECKE_01.oli kann nicht geschrieben werden: " + hier},
        {"DECKE01.SPF", "Die Plandatei DECKE01.SPF kann nicht geschrieben werden: " + hier},
        {"DECKE_01.x", "keine gew\x94hnliche Datei"},
    };
    for (const auto &d : dateien_) {
        const bool austausch = std::string(d.datei) == "DECKE_01.x";
        for (const Sonderdatei art : {Sonderdatei::Fifo, Sonderdatei::Geraet, Sonderdatei::Socket}) {
            const std::string fall = std::string(d.datei) + ": " + testutil::sonderdatei_name(art);
            Kopie k;
            const std::string pfad = k.dir.file(d.datei);
            remove(pfad.c_str());
            if (!testutil::sonderdatei(pfad, art)) {
                ASSERT_EQ(art, Sonderdatei::Geraet) << fall;
                std::printf("no device node could be made here: %s left out\n", fall.c_str());
                continue;
            }
            const Unberuehrt vorher(k);
            auto dateien_vorher = dateien(k.dir.path());
            Art wie;
            wie.zeit_ms = 30000;
            const Ergebnis e = k.lauf(wie);
            EXPECT_TRUE(testutil::ist_sonderdatei(pfad, art)) << fall;
            EXPECT_NE(e.fehler.find(d.text), std::string::npos) << fall << ": " << e.fehler;
            EXPECT_NE(e.fehler.find(d.datei), std::string::npos) << fall << ": " << e.fehler;
            auto nachher = dateien(k.dir.path());
            if (austausch) {
                EXPECT_EQ(e.code, 2) << fall;
                EXPECT_EQ(nachher, dateien_vorher) << fall;
            } else {
                EXPECT_EQ(e.code, 1) << fall;
                const std::string x = testutil::readBytes(k.datei(".x"));
                EXPECT_TRUE(fehlerantwort(x, d.text)) << fall << ": " << x;
                // Besides the answer, only the document of the run where the
                // plan file was refused, and its plan where the document was.
                for (const char *neu : {"DECKE_01.x", "DECKE_01.oli", "DECKE01.SPF"}) {
                    nachher.erase(neu);
                    dateien_vorher.erase(neu);
                }
                EXPECT_EQ(nachher, dateien_vorher) << fall;
            }
            EXPECT_TRUE(vorher.gleich()) << fall;
        }
    }
}

// Without its input file the position is new and its annex file is not read.
// One naming Deutschland made the run answer -1.0 "... kann nicht geladen
// werden (Datenordner fehlt oder ist beschädigt)" with the data folder
// whole: the set list, read to check the annex file, named Deutschland the
// active set before any set was loaded, and the record that was never
// loaded was taken for one that failed to. The run designs the data handed
// over as it does without the annex file.
TEST(Wqls, ANewPositionWithItsAnnexFileDesignsAsWithoutIt)
{
    std::string antwort[2], fehler[2];
    for (int mit_nad : {0, 1}) {
        Kopie k;
        ASSERT_EQ(remove(k.datei(".inp").c_str()), 0);
        if (!mit_nad) {
            ASSERT_EQ(remove(k.datei(".nad").c_str()), 0);
        }
        const Ergebnis e = k.lauf();
        EXPECT_EQ(e.code, 1) << e.fehler;
        antwort[mit_nad] = testutil::readBytes(k.datei(".x"));
        fehler[mit_nad] = e.fehler;
    }
    EXPECT_EQ(antwort[0].rfind("#AUSNUTZUNG\r\n 0.", 0), 0u) << antwort[0];
    EXPECT_EQ(antwort[1], antwort[0]);
    EXPECT_EQ(fehler[1].find("kann nicht geladen werden"), std::string::npos) << fehler[1];
}

namespace {

// The utilisation line of an answer (without its lock).
std::string ausnutzung(const std::string &antwort)
{
    return antwort.substr(0, antwort.find("#LOCK"));
}

// The lock line of an answer.
std::string sperren(const std::string &antwort)
{
    const size_t l = antwort.find("#LOCK\r\n");
    return l == std::string::npos ? std::string() : antwort.substr(l + 7);
}

// The example with the given texts of its exchange file and input file
// replaced, run in batch mode: the answer (and the document, when asked).
std::string antwort_mit(const std::vector<std::pair<std::string, std::string>> &x_neu,
                        const std::vector<std::pair<std::string, std::string>> &inp_neu,
                        std::string *dokument = nullptr)
{
    Kopie k;
    std::string x = testutil::readBytes(k.datei(".x"));
    for (const auto &[alt, neu] : x_neu) {
        EXPECT_NE(x.find(alt), std::string::npos) << alt;
        if (x.find(alt) != std::string::npos)
            x.replace(x.find(alt), alt.size(), neu);
    }
    testutil::writeBytes(k.datei(".x"), x);
    for (const auto &[alt, neu] : inp_neu)
        k.eingabe_aendern(alt, neu);
    const Ergebnis e = k.lauf();
    EXPECT_EQ(e.code, 1) << e.fehler;
    if (dokument)
        *dokument = testutil::readBytes(k.datei(".oli"));
    return testutil::readBytes(k.datei(".x"));
}

} // namespace

// What the caller hands over is what is designed. Only the wall corners and
// the load cases' w and e were compared: a load-duration class, a direction,
// a stiffness or a thickness handed over was designed with the stored value
// (the wind's class 1 answered 0.368522 where it gives 0.560624), and the
// same walls in another order or drawn the other way round were taken over,
// which dropped the oblique wall. Each variant of the example's exchange file
// answers as the example whose stored position already holds the value
// handed over, and says by its lock that it took the part over; the same
// walls in another order change nothing.
TEST(Wqls, EveryValueHandedOverIsDesigned)
{
    using Aenderungen = std::vector<std::pair<std::string, std::string>>;
    const std::string wind_x = " 1 0.0 40.8 6.0 4.0 3", wind_inp = "3.4 0 1 1 3 1";
    const std::string w5_x = " 5 1 6.0 0.0 6.0 4.0 0.175 24000.0", w5_inp = "5 1 0.175 24000 6 0";
    const std::string w6_x = " 6 0 8.0 0.0 12.0 3.0 0.175 7500.0", w6_inp = "6 0 0.175 7500 8 0 12 3";
    const std::string waende_x = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x")
                                     .substr(testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x")
                                                 .find(" 1 0 0.0 0.0 6.0 0.0"));
    const struct {
        const char *was;
        Aenderungen x;       // what the caller hands over anew
        Aenderungen inp;     // the same value in the stored position
        Aenderungen beide;   // set in both runs (the sharing model)
        const char *sperren; // the lock of the run that takes the part over
        bool anders;         // the utilisation is not the example's
    } faelle[] = {
        {"load-duration class", {{wind_x, " 1 0.0 40.8 6.0 4.0 1"}}, {{wind_inp, "3.4 0 1 1 1 1"}}, {}, " 0 1\r\n", true},
        // The same line loads 3.4 and 1.2 kN/m, turned; the inclination, now
        // changed, acts on both edges as handed over.
        {"direction",
         {{wind_x, " 1 27.2 0.0 6.0 4.0 3"}, {" 2 9.6 0.0 6.0 4.0 2", " 2 0.0 14.4 6.0 4.0 2"}},
         {{wind_inp, "3.4 0 0 1 3 1"}, {"1.2 0 0 0 2 2", "1.2 0 1 1 2 2"}},
         {},
         " 0 1\r\n",
         true},
        {"stiffness, shared by stiffnesses",
         {{w5_x, " 5 1 6.0 0.0 6.0 4.0 0.175 2400.0"}},
         {{w5_inp, "5 1 0.175 2400 6 0"}},
         {{"23\r\n0 2 1", "23\r\n0 3 1"}},
         " 1 0\r\n",
         true},
        {"thickness", {{w5_x, " 5 1 6.0 0.0 6.0 4.0 0.24 24000.0"}}, {{w5_inp, "5 1 0.24 24000 6 0"}}, {}, " 1 0\r\n",
         false},
        {"oblique wall moved", {{w6_x, " 6 0 7.0 0.0 12.0 3.0 0.175 7500.0"}}, {{w6_inp, "6 0 0.175 7500 7 0 12 3"}},
         {}, " 1 0\r\n", false},
    };
    for (const auto &f : faelle) {
        const std::string beispiel = antwort_mit({}, f.beide);
        Aenderungen inp = f.beide;
        inp.insert(inp.end(), f.inp.begin(), f.inp.end());
        const std::string gespeichert = antwort_mit(f.x, inp);
        const std::string uebernommen = antwort_mit(f.x, f.beide);
        EXPECT_EQ(ausnutzung(uebernommen), ausnutzung(gespeichert)) << f.was;
        EXPECT_EQ(sperren(uebernommen), f.sperren) << f.was;
        EXPECT_EQ(sperren(gespeichert), " 0 0\r\n") << f.was << ": nothing to take over";
        if (f.anders) {
            EXPECT_NE(ausnutzung(uebernommen), ausnutzung(beispiel)) << f.was;
        }
    }

    // The walls handed over in reverse order, wall 1 drawn from its end:
    // the same walls, nothing taken over, the example's answer.
    std::vector<std::string> zeilen;
    for (size_t a = 0; a < waende_x.size() && waende_x[a] == ' ';) {
        const size_t e = waende_x.find("\r\n", a) + 2;
        zeilen.push_back(waende_x.substr(a, e - a));
        a = e;
    }
    ASSERT_EQ(zeilen.size(), 6u);
    std::string umgekehrt;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        umgekehrt += *z;
    umgekehrt.replace(umgekehrt.find(" 1 0 0.0 0.0 6.0 0.0"), 20, " 1 0 6.0 0.0 0.0 0.0");
    std::string vorher;
    for (const std::string &z : zeilen)
        vorher += z;
    EXPECT_EQ(antwort_mit({{vorher, umgekehrt}}, {}), ANTWORT_BEISPIEL);
}

// The side a load attacks from is the user's: the caller hands over none.
// A load case taken over keeps the attack of the position's load case it
// replaces, also when its number, its name or a value changed; only one
// with no counterpart in its direction acts on both edges. Each variant,
// with the example's wind acting from one side, answers and documents its
// load cases as the example whose stored position already holds the values
// handed over with the attack side expected, and the document names each
// load case that kept its one-sided attack, and the position's load case it
// kept it from where the number or name is another. (Every load case taken
// over became two-sided.)
TEST(Wqls, ATakenOverLoadCaseKeepsTheUsersOneSidedAttack)
{
    using Aenderungen = std::vector<std::pair<std::string, std::string>>;
    const std::string wind_x = " 1 0.0 40.8 6.0 4.0 3", wind_inp = "3.4 0 1 1 3 1";
    const std::string einseitig = "3.4 0 1 0 3 1";
    const std::string name_x = "\xAEWind in y-Richtung\xAF", name_inp = "\r\nWind in y-Richtung\r\n";
    const std::string wind_von = "der Last Nr. 1 \"Wind in y-Richtung\" der Position";
    const struct {
        const char *was;
        Aenderungen x;          // what the caller hands over anew
        Aenderungen inp;        // the stored position holding it, with the attack side expected
        const char *behalten;   // the load case named as keeping its one-sided attack
        std::vector<std::string> seiten;  // the attack side of each load case
        std::string von = "aus der Position";  // where the note says its side comes from
    } faelle[] = {
        // Another number or name: the note names the load case of the
        // position whose side it keeps.
        {"number",
         {{wind_x, " 9 0.0 40.8 6.0 4.0 3"}},
         {{einseitig, "3.4 0 1 0 3 9"}},
         "Last Nr. 9 \"Wind in y-Richtung",
         {"einseitig", "einseitig"},
         wind_von},
        {"name",
         {{name_x, "\xAEWind von S\xC3\xBC" "den\xAF"}},
         {{name_inp, "\r\nWind von S\xFC" "den\r\n"}},
         "Last Nr. 1 \"Wind von S\x81" "den",
         {"einseitig", "einseitig"},
         wind_von},
        {"value",
         {{wind_x, " 1 0.0 44.4 6.0 4.0 3"}},
         {{einseitig, "3.7 0 1 0 3 1"}},
         "Last Nr. 1 \"Wind in y-Richtung",
         {"einseitig", "einseitig"}},
        // In x now: the inclination in x is another load; both-sided.
        {"direction",
         {{wind_x, " 1 32.0 0.0 6.0 4.0 3"}},
         {{einseitig, "4 0 0 1 3 1"}},
         nullptr,
         {"beidseitig", "einseitig"}},
        // A load case before it: the wind keeps its attack at its new
        // place, the new one acts on both edges.
        {"added",
         {{name_x, "\xAEWind in x-Richtung\xAF 3 16.0 0.0 6.0 4.0 3\r\n " + name_x}},
         {{"\r\n2\r\n" + einseitig, "\r\n3\r\n2 0 0 1 3 3\r\nWind in x-Richtung\r\n" + einseitig}},
         "Last Nr. 1 \"Wind in y-Richtung",
         {"beidseitig", "einseitig", "einseitig"}},
    };
    // The attack side of each load case as the document's headings of the
    // wall forces give it, in their order.
    auto seiten = [](const std::string &dokument) {
        std::vector<std::string> s;
        const std::string kopf = "-Richtung, Lastangriff ";
        for (size_t i = dokument.find(kopf); i != std::string::npos; i = dokument.find(kopf, i + 1))
            s.push_back(dokument.compare(i + kopf.size(), 10, "beidseitig") == 0 ? "beidseitig" : "einseitig");
        return s;
    };
    for (const auto &f : faelle) {
        Aenderungen inp = {{wind_inp, einseitig}};
        inp.insert(inp.end(), f.inp.begin(), f.inp.end());
        std::string dokument, gespeichert_dokument;
        const std::string gespeichert = antwort_mit(f.x, inp, &gespeichert_dokument);
        const std::string uebernommen = antwort_mit(f.x, {{wind_inp, einseitig}}, &dokument);
        EXPECT_EQ(ausnutzung(uebernommen), ausnutzung(gespeichert)) << f.was;
        EXPECT_EQ(seiten(dokument), seiten(gespeichert_dokument)) << f.was;
        EXPECT_EQ(seiten(dokument), f.seiten) << f.was;
        EXPECT_EQ(sperren(uebernommen), " 0 1\r\n") << f.was;
        EXPECT_EQ(sperren(gespeichert), " 0 0\r\n") << f.was << ": nothing to take over";
        // The inclination comes again as it was and keeps its one-sided
        // attack in every variant.
        EXPECT_NE(dokument.find("Last Nr. 2 \"Schiefstellung in x-Richtung\" in x-Richtung: der Lastangriff von "
                                "einer Seite aus der Position bleibt erhalten"),
                  std::string::npos)
            << f.was;
        if (f.behalten) {
            EXPECT_NE(dokument.find(std::string(f.behalten) + "\" in y-Richtung: der Lastangriff von einer Seite " +
                                    f.von + " bleibt erhalten"),
                      std::string::npos)
                << f.was;
        } else {
            EXPECT_EQ(dokument.find("Last Nr. 1 \"Wind in y-Richtung\" in x-Richtung: der Lastangriff"),
                      std::string::npos)
                << f.was;
        }
    }
}

// A caller that only renumbers its loads moved the one-sided attack to
// another load: the position's "x schwer" (3 kN/m, number 1, from one edge)
// and "x leicht" (1 kN/m, number 2, on both edges), handed over unchanged
// with their numbers swapped, were paired by their numbers, and the answer
// dropped from 0.468307 to 0.338830 without a word. Each keeps the side of
// the load whose name and values it has: the answer is the position's own,
// and the document's note names the load case of the position whose side
// "x schwer" keeps.
//
// Hand calculation: the example's plate (12 m x 8 m, ribs in y, OSB/3 22 mm
// on one side nailed with 3.1 x 80 mm at a_v = 75 mm) in the single-span
// model, all load cases in x, short-term. EN 1995-1-1 9.2.3.2: the plate is
// a beam in its plane between the lines of walls y = 0 (wall 1) and y = 8
// (wall 2), span l = 8 m, h_eff = 8 m; the oblique wall lies on no line.
//   x schwer: 24 kN handed over at y = 4 over the extent of 8 m: w = 3.0
//   kN/m, e = 0. V_d = w l / 2 = 3.0 * 8 / 2 = 12.0 kN, s_v0,d = 12.0 kN /
//   8 m = 1.50 N/mm. Its edge load across the ribs enters from one edge
//   whole: s_v90,d = w = 3.00 N/mm (from both edges half: 1.50 N/mm).
//   Resistances as in tests/examples/test_beispiel_decke.cpp (8.3.1 with
//   the annex's simplified rule; k_mod by (2.6)): short-term F_v,Rd = 0.9 *
//   736.70 / 1.1 = 602.76 N; f_v0,d = F_v,Rd k_v1 / a_v = 602.76 * 0.66 / 75
//   = 5.3043 N/mm, f_v90,d = F_v,Rd / a_v = 602.76 / 75 = 8.0368 N/mm (the
//   panel terms are larger: 22.56, 27.79 and 62.32, 43.88 N/mm).
//   U_0 = 1.50 / 5.3043 = 0.28279, U_90 = 3.00 / 8.0368 = 0.37328,
//   U_komb = sqrt(0.28279² + 0.37328²) = 0.468307.
//   From both edges it would be U_90 = 0.18664, U_komb = 0.338830.
//   x leicht, a third of the load on both edges: U_0 = 0.0943, U_90 =
//   0.0622, U_komb = 0.113. The chords of x schwer: M = w l² / 8 = 24 kNm
//   over the lever arm 0.25 l = 2 m, 12 kN on 100 x 240 mm: 0.50 N/mm² /
//   f_t,0,d 10.04 = 0.050. The largest is 0.468307.
TEST(Wqls, LoadsHandedOverWithSwappedNumbersKeepTheirOwnAttackSides)
{
    const std::string lasten_x = " \xAEWind in y-Richtung\xAF 1 0.0 40.8 6.0 4.0 3\r\n"
                                 " \xAESchiefstellung in x-Richtung\xAF 2 9.6 0.0 6.0 4.0 2\r\n";
    const std::vector<std::pair<std::string, std::string>> position = {
        {"23\r\n0 2 1", "23\r\n0 0 1"},
        {"3.4 0 1 1 3 1\r\nWind in y-Richtung\r\n1.2 0 0 0 2 2\r\nSchiefstellung in x-Richtung\r\n",
         "3 0 0 0 3 1\r\nx schwer\r\n1 0 0 1 3 2\r\nx leicht\r\n"}};
    auto uebergeben = [&](int schwer, int leicht) {
        return std::vector<std::pair<std::string, std::string>>{
            {lasten_x, " \xAEx schwer\xAF " + std::to_string(schwer) + " 24.0 0.0 6.0 4.0 3\r\n \xAEx leicht\xAF " +
                           std::to_string(leicht) + " 8.0 0.0 6.0 4.0 3\r\n"}};
    };
    std::string dokument;
    const std::string getauscht = antwort_mit(uebergeben(2, 1), position, &dokument);
    EXPECT_EQ(getauscht, "#AUSNUTZUNG\r\n 0.468307\r\n#LOCK\r\n 0 1\r\n");
    // As the position designs them when nothing is taken over.
    EXPECT_EQ(antwort_mit(uebergeben(1, 2), position), "#AUSNUTZUNG\r\n 0.468307\r\n#LOCK\r\n 0 0\r\n");
    EXPECT_NE(dokument.find("= 12.000 kN \x88 s\xCE\\v0d\xCEr = 1.50 N/mm, s\xCE\\v90d\xCEr = 3.00 N/mm"),
              std::string::npos);
    EXPECT_NE(dokument.find("\x9A" "bernahme aus MIVE: Last Nr. 2 \"x schwer\" in x-Richtung: der Lastangriff von "
                            "einer Seite der Last Nr. 1 \"x schwer\" der Position bleibt erhalten (MIVE \x81" "bergibt "
                            "die Seite des Lastangriffs nicht)."),
              std::string::npos)
        << dokument.substr(0, 3000);
    EXPECT_EQ(dokument.find("\"x leicht\" in x-Richtung: der Lastangriff"), std::string::npos);
}

// Two loads "Wind" of equal values, number 1 from one edge and number 2 on
// both, and "Schnee" number 3. The caller hands number 2 over as number 9,
// listed first, and number 1 with a new value: which wind is which cannot
// be told, and the one-sided attack went to the wind of the old value
// while the heavier one acted on both edges (answer 0.468307). Each wind
// may be the one from one side: both act from one side, and the notes say
// which load case of the position the side comes from, what they share,
// and that it is assumed on the safe side.
//
// Hand calculation as for the swapped numbers above (the example's plate
// in the single-span model, loads in x, short-term; EN 1995-1-1 9.2.3.2,
// f_v0,d = 5.3042 N/mm, f_v90,d = 8.0367 N/mm from F_v,Rd = 602.75 N):
//   Wind nr 1 handed over: 28 kN over the extent of 8 m, w = 3.5 kN/m.
//   V_d = w l / 2 = 3.5 * 8 / 2 = 14.0 kN, s_v0,d = 14.0 kN / 8 m = 1.75
//   N/mm; from one edge s_v90,d = w = 3.50 N/mm. U_0 = 1.75 / 5.3042 =
//   0.32993, U_90 = 3.50 / 8.0367 = 0.43550, U = sqrt(0.32993² + 0.43550²)
//   = 0.546362. (On both edges: U_90 = 0.21775, U = 0.395304.)
//   Wind nr 9, 3.0 kN/m from one edge: 0.468310 (see above). Schnee 1.0
//   kN/m on both edges: 0.113. The largest is 0.546362, the answer with the
//   sides the engineer set (number 1 from one edge) as well.
TEST(Wqls, LoadsThatCannotBeToldApartActFromOneSideWhereEitherMayBeTheOneFromOneSide)
{
    const std::string lasten_x = " \xAEWind in y-Richtung\xAF 1 0.0 40.8 6.0 4.0 3\r\n"
                                 " \xAESchiefstellung in x-Richtung\xAF 2 9.6 0.0 6.0 4.0 2\r\n";
    const std::string lasten_inp = "\r\n2\r\n3.4 0 1 1 3 1\r\nWind in y-Richtung\r\n1.2 0 0 0 2 2\r\n"
                                   "Schiefstellung in x-Richtung\r\n";
    const std::vector<std::pair<std::string, std::string>> position = {
        {"23\r\n0 2 1", "23\r\n0 0 1"},
        {lasten_inp, "\r\n3\r\n3 0 0 0 3 1\r\nWind\r\n3 0 0 1 3 2\r\nWind\r\n1 0 0 1 3 3\r\nSchnee\r\n"}};
    std::string dokument;
    const std::string antwort =
        antwort_mit({{lasten_x, " \xAEWind\xAF 9 24.0 0.0 6.0 4.0 3\r\n \xAEWind\xAF 1 28.0 0.0 6.0 4.0 3\r\n"
                                " \xAESchnee\xAF 3 8.0 0.0 6.0 4.0 3\r\n"}},
                    position, &dokument);
    EXPECT_NEAR(std::stod(ausnutzung(antwort).substr(ausnutzung(antwort).find(' '))), 0.546362, 2e-5) << antwort;
    EXPECT_EQ(sperren(antwort), " 0 1\r\n");
    EXPECT_NE(dokument.find("= 14.000 kN \x88 s\xCE\\v0d\xCEr = 1.75 N/mm, s\xCE\\v90d\xCEr = 3.50 N/mm"),
              std::string::npos);
    // The caller hands the name "Wind" over twice, and the notes say so.
    const std::string sicher = " wird auf der sicheren Seite angenommen, da MIVE den Namen \"Wind\" mehrfach "
                               "\x81" "bergibt (MIVE \x81" "bergibt die Seite des Lastangriffs nicht).";
    for (const std::string &notiz :
         {"Last Nr. 9 \"Wind\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position "
          "(gleicher Name und gleiche Werte)" + sicher,
          "Last Nr. 1 \"Wind\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position "
          "(gleicher Name und gleiche Nummer)" + sicher})
        EXPECT_NE(dokument.find("\x9A" "bernahme aus MIVE: " + notiz), std::string::npos) << notiz;
    EXPECT_EQ(dokument.find("\"Schnee\" in x-Richtung: der Lastangriff"), std::string::npos);
}

namespace {

// The example's position with "Wind" number 1, 2.0 kN/m from one edge,
// and "Nutz" number 2, 1.0 kN/m on both, run in batch mode with the loads
// in x that the caller hands over. The design's utilisation is that of a
// load of 2.5 kN/m from one edge:
//
// Hand calculation as above (EN 1995-1-1 9.2.3.2, f_v0,d = 5.3042 N/mm,
// f_v90,d = 8.0367 N/mm):
//   2.5 kN/m: V_d = 2.5 * 8 / 2 = 10.0 kN, s_v0,d = 10.0 kN / 8 m =
//   1.25 N/mm, from one edge s_v90,d = 2.50 N/mm; U = sqrt((1.25 /
//   5.3042)² + (2.50 / 8.0367)²) = sqrt(0.235662² + 0.311073²) = 0.390260.
//   (On both edges s_v90,d = 1.25 N/mm: U = sqrt(0.235662² + 0.155537²) =
//   0.282362; the wind of 2.0 kN/m from one edge gives 0.312208.)
void wind_nutz_mit(const std::string &uebergeben, std::string *dokument)
{
    const std::string lasten_x = " \xAEWind in y-Richtung\xAF 1 0.0 40.8 6.0 4.0 3\r\n"
                                 " \xAESchiefstellung in x-Richtung\xAF 2 9.6 0.0 6.0 4.0 2\r\n";
    const std::string lasten_inp = "\r\n2\r\n3.4 0 1 1 3 1\r\nWind in y-Richtung\r\n1.2 0 0 0 2 2\r\n"
                                   "Schiefstellung in x-Richtung\r\n";
    const std::string antwort =
        antwort_mit({{lasten_x, uebergeben}},
                    {{"23\r\n0 2 1", "23\r\n0 0 1"},
                     {lasten_inp, "\r\n2\r\n2 0 0 0 3 1\r\nWind\r\n1 0 0 1 3 2\r\nNutz\r\n"}},
                    dokument);
    EXPECT_NEAR(std::stod(ausnutzung(antwort).substr(ausnutzung(antwort).find(' '))), 0.390260, 2e-5) << antwort;
    EXPECT_NE(dokument->find("= 10.000 kN \x88 s\xCE\\v0d\xCEr = 1.25 N/mm, s\xCE\\v90d\xCEr = 2.50 N/mm"),
              std::string::npos);
    EXPECT_EQ(dokument->find("\"Nutz\" in x-Richtung: der Lastangriff"), std::string::npos);
}

} // namespace

// The caller hands "Wind" number 1 over as it is and a second "Wind"
// number 1 at 2.5 kN/m. The first comes back clearly and kept its side,
// the second acted on both edges with no note: the name and number handed
// over twice point both at the wind from one side.
TEST(Wqls, ALoadHandedOverTwiceActsFromOneSideWhereItsNameAndNumberPointAtOneFromOneSide)
{
    std::string dokument;
    wind_nutz_mit(" \xAEWind\xAF 1 16.0 0.0 6.0 4.0 3\r\n \xAEWind\xAF 1 20.0 0.0 6.0 4.0 3\r\n"
                  " \xAENutz\xAF 2 8.0 0.0 6.0 4.0 3\r\n",
                  &dokument);
    // Each note names its load case's number in the design, and neither
    // says that the side is the wind's for certain.
    const std::string mehrfach = "MIVE den Namen \"Wind\" und die Nummer 1 mehrfach \x81" "bergibt (MIVE \x81"
                                 "bergibt die Seite des Lastangriffs nicht).";
    for (const std::string &notiz :
         {"Last Nr. 1 \"Wind\" in x-Richtung (LK 1): der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der "
          "Position wird angenommen, da dieser Lastfall ihr eindeutig entspricht, obwohl " + mehrfach,
          "Last Nr. 1 \"Wind\" in x-Richtung (LK 2): der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der "
          "Position (gleicher Name und gleiche Nummer) wird auf der sicheren Seite angenommen, da " + mehrfach})
        EXPECT_NE(dokument.find("\x9A" "bernahme aus MIVE: " + notiz), std::string::npos) << notiz;
}

// The caller hands over "Sturm" number 7 at 2.0 kN/m (the wind's values),
// "Sturm" number 8 at 2.5 kN/m and "Nutz". The first storm acted from one
// side, the second on both edges (U 0.312208), though which of the two is
// the wind is a guess: loads handed over under one name act alike.
TEST(Wqls, LoadsHandedOverUnderOneNameActAlike)
{
    std::string dokument;
    wind_nutz_mit(" \xAESturm\xAF 7 16.0 0.0 6.0 4.0 3\r\n \xAESturm\xAF 8 20.0 0.0 6.0 4.0 3\r\n"
                  " \xAENutz\xAF 2 8.0 0.0 6.0 4.0 3\r\n",
                  &dokument);
    const std::string sicher = " wird auf der sicheren Seite angenommen";
    const std::string mehrfach = "MIVE den Namen \"Sturm\" mehrfach \x81" "bergibt (MIVE \x81"
                                 "bergibt die Seite des Lastangriffs nicht).";
    for (const std::string &notiz :
         {"Last Nr. 7 \"Sturm\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position "
          "(gleiche Werte)" + sicher + ", da " + mehrfach,
          "Last Nr. 8 \"Sturm\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position" +
              sicher + " wie f\x81r Last Nr. 7 \"Sturm\" in x-Richtung, da " + mehrfach})
        EXPECT_NE(dokument.find("\x9A" "bernahme aus MIVE: " + notiz), std::string::npos) << notiz;
}

// A note whose load case and the position's it takes its side from have
// names of 99 characters, the longest a name handed over has, was cut
// after 255 characters, in the middle of the second name: it is printed
// whole.
TEST(Wqls, ATakeOverNoteWithTwoLongNamesIsPrintedWhole)
{
    const std::string lang_alt = "Horizontallast aus Wind " + std::string(75, 'a');
    const std::string lang_neu = "Horizontallast aus Wind " + std::string(75, 'b');
    ASSERT_EQ(lang_alt.size(), 99u);
    const std::string lasten_x = " \xAEWind in y-Richtung\xAF 1 0.0 40.8 6.0 4.0 3\r\n"
                                 " \xAESchiefstellung in x-Richtung\xAF 2 9.6 0.0 6.0 4.0 2\r\n";
    std::string dokument;
    antwort_mit({{lasten_x, " \xAE" + lang_neu + "\xAF 7 24.0 0.0 6.0 4.0 3\r\n"}},
                {{"\r\n2\r\n3.4 0 1 1 3 1\r\nWind in y-Richtung\r\n1.2 0 0 0 2 2\r\nSchiefstellung in x-Richtung\r\n",
                  "\r\n1\r\n3 0 0 0 3 1\r\n" + lang_alt + "\r\n"}},
                &dokument);
    const std::string notiz = "\x9A" "bernahme aus MIVE: Last Nr. 7 \"" + lang_neu +
                              "\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"" + lang_alt +
                              "\" der Position (gleiche Werte) wird auf der sicheren Seite angenommen, da nicht "
                              "eindeutig ist, welcher Lastfall der Position dieser ist (MIVE \x81" "bergibt die Seite "
                              "des Lastangriffs nicht).";
    ASSERT_GT(notiz.size(), 400u);
    EXPECT_NE(dokument.find(notiz), std::string::npos) << dokument.substr(0, 4000);
}

// Walls the caller hands over that are no bracing walls (no thickness or
// no stiffness) or have no length are left out: the design is the
// example's, and the document's take-over note names each with its line
// and record and why, in the file's line order (the wall without length,
// which the reader keeps, first).
TEST(Wqls, WallsHandedOverThatAreLeftOutAreNamedInTheDocument)
{
    const std::string w6 = " 6 0 8.0 0.0 12.0 3.0 0.175 7500.0\r\n";
    std::string dokument;
    const std::string antwort =
        antwort_mit({{"#WAENDE 6", "#WAENDE 9"},
                     {w6, w6 + " 9 0 3.0 3.0 3.0 3.0 0.175 5000.0\r\n 7 0 1.0 1.0 1.0 5.0 0.0 5000.0\r\n"
                                " 8 0 2.0 1.0 2.0 5.0 0.175 0.0\r\n"}},
                    {}, &dokument);
    EXPECT_EQ(ausnutzung(antwort), ausnutzung(ANTWORT_BEISPIEL));
    size_t vorher = 0;
    for (const char *text : {"\x9A" "bernahme aus MIVE: Wand Nr. 9, Zeile 13 (#WAENDE, Wand 7): ohne L\x84nge, keine "
                             "aussteifende Wand, wird nicht \x81" "bernommen.",
                             "\x9A" "bernahme aus MIVE: Wand Nr. 7, Zeile 14 (#WAENDE, Wand 8): ohne Dicke, keine "
                             "aussteifende Wand, wird nicht \x81" "bernommen.",
                             "\x9A" "bernahme aus MIVE: Wand Nr. 8, Zeile 15 (#WAENDE, Wand 9): ohne Steifigkeit, "
                             "keine aussteifende Wand, wird nicht \x81" "bernommen."}) {
        const size_t hier = dokument.find(text);
        EXPECT_NE(hier, std::string::npos) << text;
        EXPECT_GT(hier, vorher) << text << ": not in the file's line order";
        vorher = hier == std::string::npos ? vorher : hier;
    }
    // They are no difference to the position: its locked walls stay locked.
    const std::string gesperrt =
        antwort_mit({{"#WAENDE 6", "#WAENDE 7"}, {w6, w6 + " 9 0 3.0 3.0 3.0 3.0 0.175 5000.0\r\n"}},
                    {{"\r\n0 0\r\n0 0\r\n0.625", "\r\n1 1\r\n0 0\r\n0.625"}});
    EXPECT_EQ(sperren(gesperrt), " 1 1\r\n");
    EXPECT_EQ(ausnutzung(gesperrt), ausnutzung(ANTWORT_BEISPIEL));
}

// A call whose "#CALL" line is damaged or lost was taken for an interactive
// run: a window opened (without a display the run aborted, exit 134, and
// no answer came). Each form is answered with -1.0 and why, at once and
// without a window: these runs have no display, where a window would abort.
TEST(Wqls, ADamagedCallIsAnsweredWithoutAWindow)
{
    const std::string beispiel = testutil::readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.x");
    const std::string nach_call = beispiel.substr(beispiel.find(" MIVE 0"));
    const std::string ab_system = beispiel.substr(beispiel.find("#SYSTEM"));
    std::string utf16 = "\xFF\xFE";
    for (char c : "#CALL\r\n")
        if (c)
            utf16 += std::string(1, c) + '\0';
    const std::string formen[] = {
        " #CALL\r\n" + nach_call,
        "#Call\r\n" + nach_call,
        "#CALl\r\n" + nach_call,
        "##CALL\r\n" + nach_call,
        "CALL\r\n" + nach_call,
        std::string("\0#CALL\r\n", 8) + nach_call,
        "\xEF\xBB\xBF\xEF\xBB\xBF#CALL\r\n" + nach_call,
        utf16 + nach_call,
        nach_call,
        ab_system,
    };
    for (const char *modus : {" MIVE 0", " MIVE 1"}) {
        for (std::string x : formen) {
            if (x.find(" MIVE 0") != std::string::npos)
                x.replace(x.find(" MIVE 0"), 7, modus);
            Kopie k;
            const Unberuehrt vorher(k);
            testutil::writeBytes(k.datei(".x"), x);
            Art art;
            art.zeit_ms = 5000;
            const Ergebnis e = k.lauf(art);
            const std::string fall = modus + std::string(": ") + x.substr(0, 12);
            EXPECT_TRUE(beantwortet_mit(k, e, "Die Austauschdatei DECKE_01.x kann nicht gelesen werden: Zeile ")) << fall;
            EXPECT_EQ(sperren(testutil::readBytes(k.datei(".x"))), " 0 0\r\n") << fall;
            EXPECT_FALSE(std::filesystem::exists(k.datei(".oli"))) << fall;
            EXPECT_TRUE(vorher.gleich()) << fall;
        }
    }
}

// The document launcher: nothing of its own on standard output, which
// entry is called with which names, the exit codes, and its messages in the
// console's character set.
#include "olirun/olirun.h"
#include "platform/velkwin.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <clocale>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Tests the document launcher two ways: in this process through olirun_main, with entries that
// only record their calls, and as the built program started as a child process. run() rebuilds
// argv, clears the call log, switches LC_CTYPE to C.UTF-8 and captures both standard streams
// around the call. starte() runs the binary under a given LC_ALL, with OLI_VIEWER and OLI_PRINTER
// removed. Both hand back a Lauf; g_calls is shared state that each run() resets, so a test must
// read it before its next run.
const char OLIRUN[] = WQLS_BINARY_DIR "/olirun/olirun";

struct Call {
    std::string entry, project, olifile;
};
// Filled by recordView and recordPrint; an empty log after a refused call shows that no entry was
// reached.
std::vector<Call> g_calls;

int recordView(const char *project, const char *olifile)
{
    g_calls.push_back({"view", project, olifile});
    // This return value is what olirun_main gets back from the entry; the tests expect
    // OLIRUN_GESTARTET after it.
    return 1;
}

int recordPrint(const char *project, const char *olifile)
{
    g_calls.push_back({"print", project, olifile});
    return 1;
}

struct Lauf {
    // Stays -1 when starte gives up after its timeout or the child does not exit normally.
    int rc = -1;
    std::string out, err;
};

// olirun_main in this process, as a console with a UTF-8 locale runs it.
Lauf run(std::vector<std::string> args, OLIRUN_ENTRY view = recordView, OLIRUN_ENTRY print = recordPrint)
{
    // argv[0] is the program name, so the mode lands at argv[1]; the pointers point into this
    // local copy of args and stay valid for the whole call.
    args.insert(args.begin(), "olirun");
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    // A terminating null pointer, as a real main's argv has.
    argv.push_back(nullptr);
    g_calls.clear();
    // The name is copied before the next setlocale call, because the C library may overwrite the
    // string that setlocale returns.
    const std::string alt = setlocale(LC_CTYPE, nullptr);
    setlocale(LC_CTYPE, "C.UTF-8");
    // Both streams are captured before the call and read right after it, so out and err hold only
    // what olirun_main wrote.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Lauf l;
    l.rc = olirun_main((int)args.size(), argv.data(), view, print);
    l.out = testing::internal::GetCapturedStdout();
    l.err = testing::internal::GetCapturedStderr();
    // Restored so that later tests run under the locale they started with.
    setlocale(LC_CTYPE, alt.c_str());
    return l;
}

// The program itself, started with the locale a console would give it.
Lauf starte(const QStringList &args, const char *locale)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides every other locale variable, so the message bytes depend only on this
    // argument.
    env.insert("LC_ALL", locale);
    // Removed so that settings in the caller's environment cannot choose a viewer or printer for
    // the child.
    env.remove("OLI_VIEWER");
    env.remove("OLI_PRINTER");
    p.setProcessEnvironment(env);
    p.start(OLIRUN, args);
    Lauf l;
    // After 20 seconds the child is killed and reaped, and rc stays -1.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return l;
    }
    l.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.out = p.readAllStandardOutput().toStdString();
    l.err = p.readAllStandardError().toStdString();
    return l;
}

// Expected byte for byte on standard error, including the space before the first newline.
const char USAGE[] = "usage: mode PROJECT OLIFILENAME \nmode==0: OliView, mode==1: OliPrint\n";

} // namespace

TEST(Olirun, TooFewArgumentsPrintUsageAndEndWithAnError)
{
    // Zero, one and two arguments after the program name are each refused before any entry is
    // called.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, {"0"}, {"0", "P1"}}) {
        const Lauf l = run(args);
        EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH) << args.size();
        EXPECT_EQ(l.err, USAGE);
        EXPECT_EQ(l.out, "");
        EXPECT_TRUE(g_calls.empty());
    }
}

TEST(Olirun, ModesZeroAndOneCallViewerOrPrinterOnce)
{
    testutil::TempDir d;
    const std::string doc = d.file("P1_01.oli");
    testutil::writeBytes(doc, "#OLI\r\n");
    Lauf l = run({"1", "P1", doc});
    EXPECT_EQ(l.rc, OLIRUN_GESTARTET);
    EXPECT_EQ(l.out, "");
    EXPECT_EQ(l.err, "");
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].entry, "print");
    EXPECT_EQ(g_calls[0].project, "P1");
    EXPECT_EQ(g_calls[0].olifile, doc);

    // A fourth argument is ignored; mode 0 goes to the viewer.
    l = run({"0", "P1", doc, "extra"});
    EXPECT_EQ(l.rc, OLIRUN_GESTARTET);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].entry, "view");
    EXPECT_EQ(g_calls[0].olifile, doc);

    // A Windows caller's separators find the document; the name reaches the
    // viewer as it came.
    std::string win = doc;
    // Every '/' becomes '\\', so the file is found only if the launcher maps the separators
    // itself.
    for (char &c : win)
        if (c == '/')
            c = '\\';
    l = run({"0", "P1", win});
    EXPECT_EQ(l.rc, OLIRUN_GESTARTET) << l.err;
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].olifile, win);
}

TEST(Olirun, UnknownModesAreRefusedWithAMessage)
{
    testutil::TempDir d;
    const std::string doc = d.file("P1_01.oli");
    testutil::writeBytes(doc, "#OLI\r\n");
    // Only the exact strings "0" and "1" pass; "0x", "1.5" and the empty string show that a
    // leading digit alone is not enough.
    for (const char *mode : {"5", "2", "-1", "x", "1.5", "0x", ""}) {
        const Lauf l = run({mode, "P1", doc});
        EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH) << mode;
        EXPECT_EQ(l.out, "") << mode;
        EXPECT_EQ(l.err, std::string("Unbekannter Modus \"") + mode + "\": 0 zeigt das Dokument an, 1 druckt es.\n");
        EXPECT_TRUE(g_calls.empty()) << mode;
    }
}

TEST(Olirun, NoDocumentInItsPlaceIsRefusedWithoutAViewer)
{
    testutil::TempDir d;
    const std::string fehlt = d.file("fehlt.oli"), ordner = d.file("ordner.oli"), fifo = d.file("fifo.oli");
    ASSERT_EQ(mkdir(ordner.c_str(), 0755), 0);
    // No writer ever opens this FIFO, so a launcher that opened it for reading would block here
    // instead of refusing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string mode, doc, soll;
    } faelle[] = {
        {"0", fehlt, "Das Dokument " + fehlt + " kann nicht angezeigt werden: die Datei fehlt.\n"},
        {"1", fehlt, "Das Dokument " + fehlt + " kann nicht gedruckt werden: die Datei fehlt.\n"},
        {"0", "", "Das Dokument  kann nicht angezeigt werden: die Datei fehlt.\n"},
        {"0", ordner, "Das Dokument " + ordner + " kann nicht angezeigt werden: keine gewöhnliche Datei.\n"},
        {"1", fifo, "Das Dokument " + fifo + " kann nicht gedruckt werden: keine gewöhnliche Datei.\n"},
    };
    for (const auto &f : faelle) {
        const Lauf l = run({f.mode, "P1", f.doc});
        EXPECT_EQ(l.rc, OLIRUN_KEIN_DOKUMENT) << f.doc;
        EXPECT_EQ(l.err, f.soll);
        EXPECT_TRUE(g_calls.empty()) << f.doc;
    }
}

TEST(Olirun, LongNames)
{
    // A project name reaches the library cut to its 19 characters; a
    // document name of 263 characters is handed on whole, a longer one is
    // refused, never cut into the name of another file.
    testutil::TempDir d;
    const std::string ordner = d.path() + "/";
    ASSERT_LT(ordner.size(), 200u);
    // The full path is exactly OLIRUN_NAME_MAX long; for example, with the 263 of the message, a
    // 20-character folder gets 243 'd's. The assert before keeps this subtraction from wrapping.
    const std::string doc = ordner + std::string(OLIRUN_NAME_MAX - ordner.size(), 'd');
    testutil::writeBytes(doc, "#OLI\r\n");
    Lauf l = run({"0", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", doc});
    EXPECT_EQ(l.rc, OLIRUN_GESTARTET);
    ASSERT_EQ(g_calls.size(), 1u);
    // 26 letters are cut to their first 19.
    EXPECT_EQ(g_calls[0].project, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(g_calls[0].olifile, doc);

    // One character over the limit is refused as a wrong call, and no entry is reached.
    const std::string zu_lang = doc + "d";
    l = run({"0", "P1", zu_lang});
    EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH);
    EXPECT_EQ(l.err, "Der Name des Dokuments ist länger als 263 Zeichen: " + zu_lang + "\n");
    EXPECT_TRUE(g_calls.empty());
}

TEST(Olirun, AViewerOrPrinterThatCannotStartIsSaidAndHasItsOwnCode)
{
    // The window library's own entries, with programs that are not there.
    testutil::TempDir d;
    const std::string doc = d.file("P1_01.oli");
    testutil::writeBytes(doc, "#OLI\r\n");
    testutil::ScopedEnv viewer("OLI_VIEWER", "/nicht/da/oliview");
    testutil::ScopedEnv printer("OLI_PRINTER", "/nicht/da/oliprint");
    for (const char *mode : {"0", "1"}) {
        // The library's real entries are used, so the environment variables above name the
        // programs that fail to start.
        const Lauf l = run({mode, "P1", doc}, Quick_OLI_View, Quick_OLI_Print);
        EXPECT_EQ(l.rc, OLIRUN_NICHT_GESTARTET) << mode;
        const std::string soll = std::string(mode[0] == '0' ? "Der Betrachter" : "Der Drucker") + " für " + doc +
                                 " kann nicht gestartet werden (" +
                                 (mode[0] == '0' ? "OLI_VIEWER" : "OLI_PRINTER") + ").\n";
        EXPECT_EQ(l.err, soll);
    }
}

TEST(OlirunProgramm, ExitCodesAndConsoleBytes)
{
    testutil::TempDir d;
    const QString fehlt = QString::fromStdString(d.file("fehlt.oli"));
    // No arguments: the usage, and an exit code that is no success.
    Lauf l = starte({}, "C.UTF-8");
    EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH);
    EXPECT_EQ(l.err, USAGE);
    EXPECT_EQ(l.out, "");
    l = starte({"5", "P1", fehlt}, "C.UTF-8");
    EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH);
    EXPECT_EQ(l.out, "");
    l = starte({"0", "P1", fehlt}, "C.UTF-8");
    EXPECT_EQ(l.rc, OLIRUN_KEIN_DOKUMENT);
    EXPECT_EQ(l.out, "");

    // "ü" on a UTF-8 console is C3 BC; a console of plain ASCII reads "ue".
    const std::string doc = d.file("P1_01.oli");
    testutil::writeBytes(doc, "#OLI\r\n");
    // At least OLIRUN_NAME_MAX characters beyond the folder path, so this name is always over the
    // limit.
    const QString lang = QString::fromStdString(doc + std::string(OLIRUN_NAME_MAX, 'x'));
    l = starte({"0", "P1", lang}, "C.UTF-8");
    EXPECT_EQ(l.rc, OLIRUN_AUFRUF_FALSCH);
    // rfind with position 0 tests for a prefix; the two escaped bytes are the 'ä' in UTF-8.
    EXPECT_EQ(l.err.rfind("Der Name des Dokuments ist l\xC3\xA4nger als 263 Zeichen: ", 0), 0u) << l.err;
    // Under the plain C locale the same message must come out with "ae".
    l = starte({"0", "P1", lang}, "C");
    EXPECT_EQ(l.err.rfind("Der Name des Dokuments ist laenger als 263 Zeichen: ", 0), 0u) << l.err;

    // Without a viewer the library names the document on standard output.
    l = starte({"0", "P1", QString::fromStdString(doc)}, "C.UTF-8");
    EXPECT_EQ(l.rc, OLIRUN_GESTARTET);
    EXPECT_NE(l.out.find(doc), std::string::npos) << l.out;
    EXPECT_EQ(l.err, "");
}

// The X screen of the screen tests as it starts, or fails to: one true
// message for each program missing or failing, naming it, and nothing from
// the programs besides; listing a screen test's tests starts no screen.
#include "bildschirm.h"
#include "testutil.h"
#include "xschirm.h"

#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder for PATH holding the named programs of the system, and programs
// of its own: shell scripts by name, or a folder in a program's place.
struct Pfad {
    testutil::TempDir dir;
    Pfad(std::initializer_list<const char *> echte, std::initializer_list<std::pair<const char *, const char *>> skripte = {})
    {
        for (const char *p : echte)
            EXPECT_EQ(symlink((std::string("/usr/bin/") + p).c_str(), dir.file(p).c_str()), 0) << p;
        for (const auto &s : skripte) {
            if (!s.second) {
                EXPECT_EQ(mkdir(dir.file(s.first).c_str(), 0755), 0);
                continue;
            }
            testutil::writeBytes(dir.file(s.first), std::string("#!/bin/sh\n") + s.second + "\n");
            EXPECT_EQ(chmod(dir.file(s.first).c_str(), 0755), 0);
        }
    }
};

// The screen started with PATH at the folder alone: its message, and what
// came on standard error besides.
std::string starten(const Pfad &p, std::string *stoerung = nullptr)
{
    testutil::ScopedEnv pfad("PATH", p.dir.path().c_str());
    testutil::ScopedEnv anzeige("DISPLAY", nullptr);
    ::testing::internal::CaptureStderr();
    std::string fehler;
    {
        testutil::XSchirm schirm(QSize(640, 480), 30);
        fehler = schirm.fehler();
        EXPECT_EQ(schirm.anzeige().empty(), !fehler.empty());
    }
    const std::string rest = ::testing::internal::GetCapturedStderr();
    if (stoerung)
        *stoerung = rest;
    return fehler;
}

} // namespace

TEST(BildschirmStart, JedesFehlendeProgrammEinmalBenannt)
{
    EXPECT_EQ(starten(Pfad({})), "Xvfb fehlt (nicht im PATH, Paket xvfb); openbox fehlt (nicht im PATH, Paket "
                                 "openbox); xdotool fehlt (nicht im PATH, Paket xdotool)");
    EXPECT_EQ(starten(Pfad({"Xvfb", "openbox"})), "xdotool fehlt (nicht im PATH, Paket xdotool)");
    EXPECT_EQ(starten(Pfad({"openbox", "xdotool"})), "Xvfb fehlt (nicht im PATH, Paket xvfb)");
}

// A program that is there but cannot be started says exec's reason, once:
// the child itself says nothing.
TEST(BildschirmStart, EinProgrammDasNichtStartetSagtWarum)
{
    std::string stoerung;
    EXPECT_EQ(starten(Pfad({"openbox", "xdotool"}, {{"Xvfb", nullptr}}), &stoerung),
              "Xvfb kann nicht gestartet werden: Permission denied");
    EXPECT_EQ(stoerung, "");
}

// A server that ends before it names a display is said to have ended, with
// its status, however soon after the end of its pipe its status comes; a
// window manager likewise.
TEST(BildschirmStart, EinProgrammDasEndetSagtWie)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(starten(Pfad({"openbox", "xdotool"}, {{"Xvfb", "exit 3"}})),
                  "Xvfb hat sich mit Status 3 beendet, ohne eine Anzeige zu nennen");
    EXPECT_EQ(starten(Pfad({"Xvfb", "xdotool"}, {{"openbox", "exit 1"}})),
              "openbox hat sich mit Status 1 beendet, ohne den Schirm zu verwalten");
}

// Without its program a helper's pointer event says so, naming it.
TEST(BildschirmStart, XdotoolFehltUndWirdGenannt)
{
    const Pfad leer({});
    testutil::ScopedEnv pfad("PATH", leer.dir.path().c_str());
    const ::testing::AssertionResult r = schirmtest::xdotool({"mousemove", "1", "1"});
    EXPECT_FALSE(r);
    EXPECT_EQ(std::string(r.message()).rfind("xdotool mousemove 1 1: cannot start: ", 0), 0u) << r.message();
}

// A screen test's list of tests needs no screen: it comes without the
// programs of one.
TEST(BildschirmStart, TestlisteOhneSchirm)
{
    const Pfad leer({});
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("PATH", QString::fromStdString(leer.dir.path()));
    p.setProcessEnvironment(umgebung);
    p.start(WQLS_BINARY_DIR "/tests/mainwindow_test_bildschirm_gross", {"--gtest_list_tests"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("VolleGroesseOhneRollbalken"));
}

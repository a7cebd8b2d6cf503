// A test that skips must say why: the test programs' entry turns a skip
// without a reason into a failure and prints the reason of every other one
// in a line of its own, which build.sh gathers after ctest's summary.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <string>

// Skips as the environment says when this program runs itself; passes when
// the suite runs it.
TEST(Auslassung, Kind)
{
    const char *wie = getenv("WQLS_AUSLASSUNG");
    if (!wie)
        return;
    const std::string w = wie;
    if (w == "ohne")
        GTEST_SKIP();
    if (w == "leer")
        GTEST_SKIP() << "  \t ";
    if (w == "zeilen")
        GTEST_SKIP() << "kein Bildschirm\nzu haben";
    GTEST_SKIP() << "der Grund";
}

TEST(Auslassung, OhneGrundScheitertMitGrundStehtErInDerAusgabe)
{
    const struct {
        const char *wie;
        int code;
        const char *ausgabe;
    } faelle[] = {
        {"ohne", 1, "skipped without a reason"},
        {"leer", 1, "skipped without a reason"},
        {"zeilen", 0, "[  BECAUSE ] Auslassung.Kind: kein Bildschirm zu haben\n"},
        {"mit", 0, "[  BECAUSE ] Auslassung.Kind: der Grund\n"},
    };
    for (const auto &f : faelle) {
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("WQLS_AUSLASSUNG", f.wie);
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start("/proc/self/exe", {"--gtest_filter=Auslassung.Kind"});
        ASSERT_TRUE(kind.waitForFinished(30000)) << f.wie;
        const std::string aus = kind.readAll().toStdString();
        EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << f.wie;
        EXPECT_EQ(kind.exitCode(), f.code) << f.wie << "\n" << aus;
        EXPECT_NE(aus.find(f.ausgabe), std::string::npos) << f.wie << "\n" << aus;
        EXPECT_EQ(aus.find("[  BECAUSE ]") != std::string::npos, f.code == 0) << f.wie << "\n" << aus;
    }
}

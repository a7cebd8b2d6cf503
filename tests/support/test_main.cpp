// Test program entry: a QApplication for the platform layer's message boxes,
// the C numeric locale as in the programs, then GoogleTest. A program that
// asks for an X screen of its own (xschirm.h) runs on it instead of the
// offscreen platform, at the scale it asks for; only listing its tests needs
// no screen. A skipped test must say why: the reason goes into the output,
// where build.sh finds it for its summary; a skip without one fails.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "xschirm.h"

namespace {

// Runs before GoogleTest's own printer at the end of a test (the ends are
// told in reverse order), so a failure added here turns the skip into a
// failed test in the printed result and in the exit code.
class BegruendeteAuslassung : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &test) override
    {
        const ::testing::TestResult &r = *test.result();
        if (!r.Skipped())
            return;
        std::string warum;
        for (int i = 0; i < r.total_part_count(); ++i) {
            const ::testing::TestPartResult &teil = r.GetTestPartResult(i);
            if (teil.skipped() && teil.message()[0] != '\0')
                warum += (warum.empty() ? "" : " ") + std::string(teil.message());
        }
        for (char &c : warum)
            if (c == '\n' || c == '\r')
                c = ' ';
        if (warum.find_first_not_of(" \t") == std::string::npos) {
            ADD_FAILURE() << "skipped without a reason";
            return;
        }
        // One line per skip, which no line of GoogleTest's own resembles.
        printf("[  BECAUSE ] %s.%s: %s\n", test.test_suite_name(), test.name(), warum.c_str());
        fflush(stdout);
    }
};

bool nur_auflisten(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<testutil::XSchirm> schirm;
    if (testutil::XSchirm::gewuenscht().isValid() && !nur_auflisten(argc, argv)) {
        schirm.reset(new testutil::XSchirm(testutil::XSchirm::gewuenscht(), testutil::XSchirm::gewuenschte_leiste(),
                                           testutil::XSchirm::leiste_links()));
        if (!schirm->fehler().empty()) {
            fprintf(stderr, "Kein X-Bildschirm fuer diesen Test: %s.\n", schirm->fehler().c_str());
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        if (!testutil::XSchirm::gewuenschte_skala().empty())
            qputenv("QT_SCALE_FACTOR", testutil::XSchirm::gewuenschte_skala().c_str());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int ergebnis;
    {
        QApplication app(argc, argv);
        setlocale(LC_NUMERIC, "C");
        ::testing::InitGoogleTest(&argc, argv);
        // Death tests re-run the program instead of forking a process that
        // already holds Qt's threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ::testing::UnitTest::GetInstance()->listeners().Append(new BegruendeteAuslassung);
        ergebnis = RUN_ALL_TESTS();
    }
    // The screen goes after the application that used it.
    return ergebnis;
}

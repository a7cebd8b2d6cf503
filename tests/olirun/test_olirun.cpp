// The document launcher: usage, nothing else on standard output, which
// entry is called with which names, and the exit codes.
#include "olirun/olirun.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string entry, project, olifile;
};
std::vector<Call> g_calls;

int recordView(const char *project, const char *olifile)
{
    g_calls.push_back({"view", project, olifile});
    return 1;
}

int recordPrint(const char *project, const char *olifile)
{
    g_calls.push_back({"print", project, olifile});
    return 1;
}

int run(std::vector<std::string> args, std::string *out)
{
    args.insert(args.begin(), "olirun");
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    g_calls.clear();
    testing::internal::CaptureStdout();
    int rc = olirun_main((int)args.size(), argv.data(), recordView, recordPrint);
    *out = testing::internal::GetCapturedStdout();
    return rc;
}

} // namespace

TEST(Olirun, TooFewArgumentsPrintUsageAndCallNothing)
{
    std::string out;
    EXPECT_EQ(run({"0", "P1"}, &out), 0);
    EXPECT_EQ(out, "usage: mode PROJECT OLIFILENAME \nmode==0: OliView, mode==1: OliPrint\n");
    EXPECT_TRUE(g_calls.empty());
}

TEST(Olirun, ModesZeroAndOneCallViewerOrPrinterOnce)
{
    std::string out;
    EXPECT_EQ(run({"1", "P1", "P1_01.oli"}, &out), 1);
    EXPECT_EQ(out, "");
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].entry, "print");
    EXPECT_EQ(g_calls[0].project, "P1");
    EXPECT_EQ(g_calls[0].olifile, "P1_01.oli");

    EXPECT_EQ(run({"0", "P1", "/tmp/P1_01.oli", "extra"}, &out), 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].entry, "view");
    EXPECT_EQ(g_calls[0].olifile, "/tmp/P1_01.oli");
}

TEST(Olirun, OtherModesCallNothingSayNothingAndEndWithZero)
{
    std::string out;
    EXPECT_EQ(run({"2", "P1", "P1_01.oli"}, &out), 0);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(run({"x", "P1", "P1_01.oli"}, &out), 0);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(g_calls.empty());
}

TEST(Olirun, LongNamesReachTheLibraryCutToTheirBuffers)
{
    std::string out;
    std::string longDoc(300, 'd');
    EXPECT_EQ(run({"0", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", longDoc}, &out), 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].project, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(g_calls[0].olifile, std::string(263, 'd'));
}

TEST(Olirun, AViewerOrPrinterThatCannotStartIsSaidAndHasItsOwnCode)
{
    // The window library's own entries, with programs that are not there.
    setenv("OLI_VIEWER", "/nicht/da/oliview", 1);
    setenv("OLI_PRINTER", "/nicht/da/oliprint", 1);
    for (const char *mode : {"0", "1"}) {
        std::vector<std::string> args = {"olirun", mode, "P1", "P1_01.oli"};
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int rc = olirun_main(4, argv.data(), Quick_OLI_View, Quick_OLI_Print);
        testing::internal::GetCapturedStdout();
        const std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, OLIRUN_NICHT_GESTARTET) << mode;
        EXPECT_NE(rc, OLIRUN_GESTARTET);
        // In German, "für" with the code page 850 byte of its umlaut.
        const std::string soll = std::string(mode[0] == '0' ? "Der Betrachter" : "Der Drucker") +
                                 " f\x81r P1_01.oli kann nicht gestartet werden (" +
                                 (mode[0] == '0' ? "OLI_VIEWER" : "OLI_PRINTER") + ").\n";
        EXPECT_EQ(fehler, soll);
    }
    unsetenv("OLI_VIEWER");
    unsetenv("OLI_PRINTER");
}

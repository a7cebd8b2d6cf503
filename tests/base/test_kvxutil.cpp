// Utility services: printing, version texts, text replacement in a file and
// the computing-time switch.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/kvxutil.h"
#include "testutil.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testutil::ScopedEnv;
using testutil::TempDir;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

TEST(KvxUtil, PrintingToNullFileAndSwitchedOffConsole)
{
    EXPECT_EQ(CFprintf(nullptr, "%d", 5), 0);
    TempDir d;
    FILE *f = fopen(d.file("o").c_str(), "wb");
    EXPECT_EQ(CFprintf(f, "%s %d", "ab", 12), 5);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("o")), "ab 12");

    int old = CONSOLEPRINTF;
    setConsolePrintfOn(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(consolePrintf("x%d", 1), 0);
    RechenzeitSetOn(1); // its notice goes through the switched-off console
    RechenzeitSetOn(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    setConsolePrintfOn(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(consolePrintf("x%d", 1), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "x1");
    setConsolePrintfOn(old);
}

TEST(KvxUtil, ComputingTimeInSeconds)
{
    int old = CONSOLEPRINTF;
    setConsolePrintfOn(1);
    testing::internal::CaptureStdout();
    RechenzeitSetOn(1);
    RechenzeitStart(100); // outside the slots: nothing
    RechenzeitEnde(100, "x");
    RechenzeitStart(3);
    clock_t until = clock() + CLOCKS_PER_SEC / 5; // a fifth of a second of work
    volatile double s = 0;
    while (clock() < until)
        s = s + 1;
    RechenzeitEnde(3, "Schleife");
    RechenzeitSetOn(0);
    std::string out = testing::internal::GetCapturedStdout();
    setConsolePrintfOn(old);
    EXPECT_EQ(out.find(">> Rechenzeit 100"), std::string::npos);
    double sec = -1;
    const char *p = strstr(out.c_str(), ">> Rechenzeit  3:");
    ASSERT_NE(p, nullptr) << out;
    ASSERT_EQ(sscanf(p, ">> Rechenzeit  3: %lf sec", &sec), 1);
    EXPECT_NEAR(sec, 0.2, 0.05); // seconds, not thousands of them
    EXPECT_NE(out.find("sec (Schleife)\n"), std::string::npos);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
}

TEST(KvxUtil, VersionTexts)
{
    struct { const char *text; int a, b; const char *suffix; } cases[] = {
        {"TARV31 2.05.B", 2, 5, "B"},
        {"Version 1.23.beta5", 1, 23, "bet"}, // suffix bounded to its 4 bytes
        {"Ohne", 0, 0, "???"},
        {"V 3.1", 3, 1, "???"},               // the numbers read are kept
        {"", 0, 0, "???"},
    };
    for (auto &c : cases) {
        int a = -1, b = -1;
        char suffix[4] = {'x', 'x', 'x', 'x'};
        VrnsNrAnalyse(c.text, &a, &b, suffix);
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_STREQ(suffix, c.suffix) << c.text;
    }
    VrnsNrAnalyse("P 1.2.a", nullptr, nullptr, nullptr); // null targets are skipped
    EXPECT_EQ(VrnsNrCmp("P 9.01.a", "P 1.02.a"), -1); // second numbers first
    EXPECT_EQ(VrnsNrCmp("P 1.03.a", "P 9.02.a"), 1);
    EXPECT_EQ(VrnsNrCmp("P 2.03.a", "P 1.03.a"), 1);
    EXPECT_LT(VrnsNrCmp("P 1.03.a", "P 1.03.b"), 0);
    EXPECT_EQ(VrnsNrCmp("P 1.03.a", "P 1.03.a"), 0);
    EXPECT_LT(VrnsNrCmp("P 1.03.abcd", "P 1.03.abce"), 0); // all four suffix characters count
}

TEST(KvxUtil, SiebenKXsecLooksOnce)
{
    TempDir d;
    ScopedEnv env("EXEC", d.path().c_str());
    EXPECT_EQ(SiebenK_Xsec_Vorhanden(), 0);
    mkdir(d.file("7K-XSEC").c_str(), 0700);
    writeBytes(d.file("7K-XSEC/X.exe"), "x");
    EXPECT_EQ(SiebenK_Xsec_Vorhanden(), 0); // remembered from the first call
}

TEST(KvxUtil, DateiReplace)
{
    TempDir d;
    std::string path = d.file("text.txt");
    std::string longLine(400, 'y');
    writeBytes(path, "aXb X\r\n" + longLine + "X" + longLine + "\r\nnone\r\n");
    // The replacement holds the pattern: each occurrence is replaced once.
    EXPECT_EQ(DateiReplace(path.c_str(), "X", "XX"), 3);
    EXPECT_EQ(readBytes(path), "aXXb XX\r\n" + longLine + "XX" + longLine + "\r\nnone\r\n");
    EXPECT_EQ(readBytes(d.file("_text.txt")), ""); // no temporary file left
    EXPECT_EQ(DateiReplace(d.file("missing").c_str(), "X", "Y"), 0);
    EXPECT_EQ(DateiReplace(path.c_str(), "Q", "Y"), 0);

    // A file with bare line feeds keeps them.
    writeBytes(path, "Holz X\nnone\nX");
    EXPECT_EQ(DateiReplace(path.c_str(), "X", "C24"), 2);
    EXPECT_EQ(readBytes(path), "Holz C24\nnone\nC24");

    // A zero byte inside a line neither ends it nor hides what follows.
    writeBytes(path, std::string("a\0X\n", 4));
    EXPECT_EQ(DateiReplace(path.c_str(), "X", "Y"), 1);
    EXPECT_EQ(readBytes(path), std::string("a\0Y\n", 4));
}

TEST(KvxUtil, DateiReplaceKeepsFileWhenNewOneCannotBeMade)
{
    TempDir d;
    std::string sub = d.file("ro");
    mkdir(sub.c_str(), 0700);
    std::string path = sub + "/f.txt";
    writeBytes(path, "abc\r\n");
    chmod(sub.c_str(), 0500);
    // Root passes over the folder's mode by its rights: the call runs in a
    // child that gave them up, whoever runs the tests.
    const pid_t kind = fork();
    if (kind == 0)
        _exit(testutil::ohne_rechte({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                  ? DateiReplace(path.c_str(), "b", "B")
                  : 99);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    chmod(sub.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(path), "abc\r\n");
}

} // namespace

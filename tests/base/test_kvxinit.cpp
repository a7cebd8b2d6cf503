// Start-up glue: the stdio table handed to the window library and the
// working directory named by the environment.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "base/kvxinit.h"
#include "testutil.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using testutil::ScopedEnv;
using testutil::TempDir;

namespace {

std::string cwd()
{
    char b[4096];
    return getcwd(b, sizeof b) ? b : "";
}

// Restores the working directory a test changes.
struct CwdGuard {
    std::string old = cwd();
    ~CwdGuard() { EXPECT_EQ(chdir(old.c_str()), 0); }
};

} // namespace

TEST(KvxInit, StdioTableHasCountAndEntriesInOrder)
{
    const KVX_STDIO_FCT_TABLE &t = _KVX_STDIO_FCT;
    EXPECT_EQ(t.count, 18);
    // The library indexes the table by position: entry 7 is fprintf.
    typedef void (*Entry)(void);
    const Entry *e = reinterpret_cast<const Entry *>(reinterpret_cast<const char *>(&t) +
                                                     offsetof(KVX_STDIO_FCT_TABLE, fopen));
    EXPECT_EQ(reinterpret_cast<const void *>(e[0]), reinterpret_cast<const void *>(&kvx_fopen));
    EXPECT_EQ(reinterpret_cast<const void *>(e[6]), reinterpret_cast<const void *>(t.fprintf));
    EXPECT_EQ(offsetof(KVX_STDIO_FCT_TABLE, sprintf) - offsetof(KVX_STDIO_FCT_TABLE, fopen),
              17 * sizeof(Entry));
    EXPECT_EQ(t.fclose, &fclose);
    EXPECT_EQ(t.fgetc, &fgetc);
    EXPECT_EQ(t.ungetc, &ungetc);
}

TEST(KvxInit, WriterThroughTheHandedOverTableWritesIntoTheFile)
{
    KVXInitStdioFct();
    ASSERT_EQ(KVX_STDIO_FCT, &_KVX_STDIO_FCT);
    TempDir d;
    FILE *f = KVX_STDIO_FCT->fopen(d.file("p.oli").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(KVX_STDIO_FCT->fprintf(f, "#SHOWPARA\n%d\n", 7), 0);
    // The library reaches fprintf as slot 7 of the table.
    typedef int (*FprintfEntry)(FILE *, const char *, ...);
    FprintfEntry slot7 = reinterpret_cast<FprintfEntry>(reinterpret_cast<void *const *>(KVX_STDIO_FCT)[7]);
    EXPECT_GT(slot7(f, "%s\n", "#END"), 0);
    KVX_STDIO_FCT->fclose(f);
    EXPECT_EQ(testutil::readBytes(d.file("p.oli")), "#SHOWPARA\r\n7\r\n#END\r\n");
    // A table with another count is not taken.
    KVX_STDIO_FCT_TABLE bad = _KVX_STDIO_FCT;
    bad.count = 17;
    EXPECT_EQ(KVXSetStdioFctPtr(&bad), 0);
    EXPECT_EQ(KVX_STDIO_FCT, &_KVX_STDIO_FCT);
}

TEST(KvxInit, WorkingDirectoryFromEnvironment)
{
    CwdGuard guard;
    TempDir d;
    {
        ScopedEnv unset("_KVX_CWD_", nullptr);
        CaptureStdout();
        CaptureStderr();
        KVXCheckCWD();
        EXPECT_EQ(GetCapturedStdout(), "");
        EXPECT_EQ(GetCapturedStderr(), "");
        EXPECT_EQ(cwd(), guard.old);
        EXPECT_EQ(KVXCheckCWDFehler(), 0);
    }
    {
        std::string missing = d.file("fehlt");
        ScopedEnv bad("_KVX_CWD_", missing.c_str());
        // A diagnostic, on standard error only: standard output stays the
        // program's own.
        CaptureStdout();
        CaptureStderr();
        KVXCheckCWD();
        EXPECT_EQ(GetCapturedStdout(), "");
        EXPECT_EQ(GetCapturedStderr(), "KVXCheckCWD: Fehler beim Setzen des CWD=" + missing + "\n");
        EXPECT_EQ(cwd(), guard.old);
        // The program asks why and ends before it touches a file.
        EXPECT_EQ(KVXCheckCWDFehler(), ENOENT);
        const std::string lang(5000, 'x');
        ScopedEnv zu_lang("_KVX_CWD_", lang.c_str());
        CaptureStderr();
        KVXCheckCWD();
        GetCapturedStderr();
        EXPECT_EQ(KVXCheckCWDFehler(), ENAMETOOLONG);
    }
    {
        ScopedEnv good("_KVX_CWD_", d.path().c_str());
        KVXCheckCWD();
        EXPECT_EQ(KVXCheckCWDFehler(), 0);
        char real[4096];
        ASSERT_NE(realpath(d.path().c_str(), real), nullptr);
        EXPECT_EQ(cwd(), std::string(real));
    }
}

TEST(KvxInit, InitQtRunsAllThreeSteps)
{
    CwdGuard guard;
    TempDir d;
    ScopedEnv dir("_KVX_CWD_", d.path().c_str());
    ScopedEnv xdg("XDG_DATA_HOME", d.path().c_str());
    // Start-up puts the folder defaults into the environment; keep ours.
    ScopedEnv exec("EXEC", nullptr), data("DATA", nullptr), dram("DRAM", nullptr),
        temp("TEMP", getenv("TEMP"));
    KVXInitQT();
    char real[4096];
    ASSERT_NE(realpath(d.path().c_str(), real), nullptr);
    EXPECT_EQ(cwd(), std::string(real));
    EXPECT_EQ(KVX_STDIO_FCT, &_KVX_STDIO_FCT);
    ASSERT_NE(getenv("DRAM"), nullptr);
    EXPECT_EQ(std::string(getenv("DRAM")), d.path() + "/wqls");
    ASSERT_NE(getenv("EXEC"), nullptr);
}

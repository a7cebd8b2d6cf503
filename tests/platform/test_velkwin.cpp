// Window library services without a window: environment values and their
// defaults, programs, files, folder search, current object, help, documents,
// messages, clipboard, number texts and colour indices.
#include <gtest/gtest.h>

#include <QTextCodec>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/velkwin.h"
#include "testutil.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;
using testutil::readBytes;
using testutil::ScopedEnv;
using testutil::TempDir;
using testutil::writeBytes;

namespace {

bool isDir(const std::string &p)
{
    struct stat st;
    // stat follows links, so a link to a folder also counts as a folder.
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> findAll(const std::string &pattern, bool dirs = false)
{
    // Runs one search to its end: the first call gives 0 when it finds a match, DOSFindNext gives
    // 0 while more follow, and the names are kept in the order they come.
    std::vector<std::string> names;
    DOS_FIND_DATA rec;
    int rc = dirs ? DOSFindFirstDirectory(pattern.c_str(), &rec) : DOSFindFirstFile(pattern.c_str(), &rec);
    for (; rc == 0; rc = DOSFindNext(&rec))
        names.push_back(rec.name);
    DOSFindClose(&rec);
    // The record is closed twice, so every search in these tests also closes a record that is
    // already closed.
    DOSFindClose(&rec);
    return names;
}

bool waitForFile(const std::string &p)
{
    // Polls up to 200 times, 20 ms apart, about four seconds, until readBytes gives any bytes.
    for (int i = 0; i < 200; ++i) {
        if (!readBytes(p).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

TEST(KvxEnv, ProcessEnvironmentComesFirst)
{
    ScopedEnv exec("EXEC", "/opt/kvx/exec");
    ScopedEnv custom("VELKOBJ", "obj");
    // Values set in the process environment come back unchanged, ahead of any default.
    EXPECT_STREQ(KVXGetEnv("EXEC"), "/opt/kvx/exec");
    EXPECT_STREQ(KVXGetEnv("VELKOBJ"), "obj");
    ScopedEnv none("VELKOBJ_NICHT_DA", nullptr);
    EXPECT_EQ(KVXGetEnv("VELKOBJ_NICHT_DA"), nullptr);
    // An empty name and a null name both give null.
    EXPECT_EQ(KVXGetEnv(""), nullptr);
    EXPECT_EQ(KVXGetEnv(nullptr), nullptr);
}

TEST(KvxEnv, FolderDefaultsWhenUnset)
{
    TempDir d;
    // With these four unset, EXEC and DATA fall back to the build's data folder and TEMP to
    // TMPDIR.
    ScopedEnv exec("EXEC", nullptr), data("DATA", nullptr), dram("DRAM", nullptr), temp("TEMP", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", d.path().c_str());
    ScopedEnv tmpdir("TMPDIR", "/var/tmp");

    ASSERT_NE(KVXGetEnv("EXEC"), nullptr);
    EXPECT_STREQ(KVXGetEnv("EXEC"), WQLS_BUILD_DATA_DIR);
    EXPECT_STREQ(KVXGetEnv("DATA"), WQLS_BUILD_DATA_DIR);
    EXPECT_STREQ(KVXGetEnv("TEMP"), "/var/tmp");

    // The user's folder is made when asked for.
    EXPECT_FALSE(isDir(d.file("wqls")));
    ASSERT_NE(KVXGetEnv("DRAM"), nullptr);
    // With XDG_DATA_HOME set, DRAM becomes its wqls folder, and that folder is created by this
    // first query.
    EXPECT_EQ(std::string(KVXGetEnv("DRAM")), d.file("wqls"));
    EXPECT_TRUE(isDir(d.file("wqls")));

    // The object's folder follows DATA until one is set.
    EXPECT_STREQ(CurOb_Privat_Datapath(), WQLS_BUILD_DATA_DIR);
    Set_CurOb_Privat_Datapath("/srv/objekt");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/objekt");
    Set_CurOb_Privat_Datapath(nullptr);
    EXPECT_STREQ(CurOb_Privat_Datapath(), WQLS_BUILD_DATA_DIR);

    // Tests of "not set" paths can switch the defaults off.
    int old = KVXEnvDefaults(0);
    EXPECT_EQ(KVXGetEnv("DRAM"), nullptr);
    EXPECT_EQ(KVXGetEnv("EXEC"), nullptr);
    KVXEnvDefaults(old);
}

TEST(KvxEnv, UserFolderUnderHomeWithoutXdg)
{
    TempDir d;
    ScopedEnv dram("DRAM", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", d.path().c_str());
    ASSERT_NE(KVXGetEnv("DRAM"), nullptr);
    // Without XDG_DATA_HOME the folder is .local/share/wqls under HOME, created in the same way.
    EXPECT_EQ(std::string(KVXGetEnv("DRAM")), d.file(".local/share/wqls"));
    EXPECT_TRUE(isDir(d.file(".local/share/wqls")));
}

TEST(KvxEnv, UserStrings)
{
    // 21 bytes hold at most 20 characters and the terminator.
    char buf[21];
    ScopedEnv none("KVX_USER_UseSheetOkShortKey", nullptr);
    EXPECT_EQ(KVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    // A value set here is found without any environment variable, and setting null removes it
    // again.
    KVXSetUserString("UseSheetOkShortKey", "13");
    ASSERT_NE(KVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "13");
    {
        ScopedEnv env("KVX_USER_UseSheetOkShortKey", "a very long value of the user");
        // While KVX_USER_UseSheetOkShortKey is set, its long value is read in place of the stored
        // 13.
        ASSERT_NE(KVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
        EXPECT_EQ(strlen(buf), 20u); // bounded by the buffer
    }
    KVXSetUserString("UseSheetOkShortKey", nullptr);
    EXPECT_EQ(KVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
}

TEST(KvxEnv, CurrentObjectOutsideTheEnvironment)
{
    EXPECT_STREQ(CurOb_Programstring(), "WQLS");
    EXPECT_EQ(CurOb_Application_Number(), 0);
    EXPECT_EQ(CurOb_Filername(), nullptr);
    EXPECT_EQ(KVXFrameHandle(), nullptr);
    Set_KVX_Data_Path("/d");
    EXPECT_STREQ(Get_KVX_Data_Path(), "/d");
}

TEST(KvxSpawn, ArgumentsReachTheProgramUnchangedWithoutAShell)
{
    TempDir d;
    // A shell would split this at the blanks and run the second command.
    std::string odd = d.file("a b;touch c $(x)");
    // The odd name reaches touch as one argument, and the file created with it is empty.
    char *argv[] = {(char *)"touch", odd.data(), nullptr};
    EXPECT_EQ(KVXSpawnv(0, "touch", argv), 0);
    EXPECT_EQ(readBytes(odd), "");
    struct stat st;
    EXPECT_EQ(stat(odd.c_str(), &st), 0);
    // A shell would have created c in the current folder, so its absence shows that the name
    // stayed one argument.
    EXPECT_NE(stat("c", &st), 0);
}

TEST(KvxSpawn, ModesWaitOrReturnAtOnce)
{
    // Callers build their lists of constant texts.
    const char *exit3[] = {"sh", "-c", "exit 3", nullptr};
    // Mode 0 waits and returns the program's exit code, 3 here.
    EXPECT_EQ(KVXSpawnv(0, "/bin/sh", exit3), 3);

    char *sleeper[] = {(char *)"sleep", (char *)"2", nullptr};
    auto t0 = std::chrono::steady_clock::now();
    // Mode 1 returns 0 and mode 2 returns the process id. Both start sleep 2, so taking under 1.5
    // s for both calls shows that neither waited.
    EXPECT_EQ(KVXSpawnv(1, "sleep", sleeper), 0);
    int pid = KVXSpawnv(2, "sleep", sleeper);
    auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    ASSERT_GT(pid, 0);
    // CheckKVXProcess gives 0 while the process runs and 1 once it has ended, and
    // ShowKVXProcessWindow still returns 1 with no window.
    EXPECT_EQ(CheckKVXProcess(pid, nullptr), 0);
    EXPECT_EQ(ShowKVXProcessWindow(pid, 4), 1);
    kill(pid, SIGTERM);
    int ended = 0;
    // Polls up to 250 times, 20 ms apart, five seconds in all, until the killed process is seen as
    // ended. After that it keeps reporting 1.
    for (int i = 0; i < 250 && !ended; ++i) {
        ended = CheckKVXProcess(pid, nullptr);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CheckKVXProcess(pid, nullptr), 1);
    EXPECT_EQ(FindKVXWindow("KVX - Bauteilauswahl", 20), 0);

    char *none[] = {(char *)"x", nullptr};
    // A program that does not exist gives -1 in the waiting mode and in mode 1 alike.
    EXPECT_EQ(KVXSpawnv(0, "/nicht/da/programm", none), -1);
    EXPECT_EQ(KVXSpawnv(1, "/nicht/da/programm", none), -1);
}

// wqls ignores SIGXFSZ (and a signal ignored stays ignored across exec): a
// program it starts is stopped at its user's size limit all the same, and
// no other signal ignored here reaches it ignored either.
TEST(KvxSpawn, AProgramStartsWithTheDefaultOfEverySignalIgnoredHere)
{
    TempDir d;
    const std::string aus = d.file("aus"), gross = d.file("gross");
    struct sigaction ignorieren = {}, alt;
    ignorieren.sa_handler = SIG_IGN;
    // SIGUSR2 is ignored in this process only while the spawn runs, and the old action is put back
    // afterwards.
    ASSERT_EQ(sigaction(SIGUSR2, &ignorieren, &alt), 0);
    int code = -1;
    {
        testutil::FullDisk grenze(4096); // ignores SIGXFSZ while it stands
        // The shell writes 8192 bytes, twice the 4096 limit, reports head's exit status and prints
        // its own mask of ignored signals. "$1" is the file name passed after the script's $0.
        const char *argv[] = {"sh", "-c", "head -c 8192 /dev/zero > \"$1\"; echo code $?; grep ^SigIgn: /proc/self/status",
                              "sh", gross.c_str(), nullptr};
        // Mode 0 waits, and the shell's output goes into the file aus that is read below.
        code = KVXSpawnve(0, "sh", argv, nullptr, aus.c_str());
    }
    sigaction(SIGUSR2, &alt, nullptr);
    // 0 is the exit code of the shell itself; head's status is found in the text.
    EXPECT_EQ(code, 0);
    // The shell's word for a command ended by SIGXFSZ: 128 + its number.
    const std::string text = readBytes(aus);
    EXPECT_NE(text.find("code " + std::to_string(128 + SIGXFSZ) + "\n"), std::string::npos) << text;
    const size_t maske = text.find("SigIgn:");
    ASSERT_NE(maske, std::string::npos) << text;
    // SigIgn is a hexadecimal mask in which bit n − 1 stands for signal n. The 7 skips the
    // characters of "SigIgn:".
    const unsigned long long ignoriert = std::stoull(text.substr(maske + 7), nullptr, 16);
    EXPECT_EQ(ignoriert & (1ULL << (SIGXFSZ - 1)), 0u) << text;
    EXPECT_EQ(ignoriert & (1ULL << (SIGUSR2 - 1)), 0u) << text;
}

TEST(KvxSpawn, SleepWaits)
{
    auto t0 = std::chrono::steady_clock::now();
    KVXSleep(50);
    // The sleep lasts at least the 50 ms asked for.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
}

TEST(KvxFiles, CopyReplacesOrKeepsAndRemove)
{
    TempDir d;
    writeBytes(d.file("a.inp"), "neu\r\n");
    writeBytes(d.file("b.inp"), "alt\r\n");
    // Flag 1 keeps an existing target and returns 0, while flag 0 replaces it and returns nonzero.
    EXPECT_EQ(KVXCopyFile(d.file("a.inp").c_str(), d.file("b.inp").c_str(), 1), 0);
    EXPECT_EQ(readBytes(d.file("b.inp")), "alt\r\n");
    EXPECT_NE(KVXCopyFile(d.file("a.inp").c_str(), d.file("b.inp").c_str(), 0), 0);
    EXPECT_EQ(readBytes(d.file("b.inp")), "neu\r\n");
    EXPECT_EQ(KVXCopyFile(d.file("fehlt").c_str(), d.file("c.inp").c_str(), 0), 0);
    // A missing source gives 0 and creates no c.inp, so only a.inp and b.inp are listed.
    EXPECT_EQ(findAll(d.path() + "/*").size(), 2u); // no temporary file left

    EXPECT_NE(KVXRemoveFile(d.file("b.inp").c_str(), 0), 0);
    // The first removal returns nonzero; once the file is gone, a second one returns 0.
    EXPECT_EQ(KVXRemoveFile(d.file("b.inp").c_str(), 0), 0);
}

// A source that is no regular file is not copied: a FIFO is not waited for,
// a device is not taken in, and the target stays as it was.
TEST(KvxFiles, CopyOfAFifoOrADeviceFailsAtOnce)
{
    TempDir d;
    writeBytes(d.file("b.inp"), "alt\r\n");
    // A link to /dev/zero, so the source is a device reached through a link.
    ASSERT_EQ(symlink("/dev/zero", d.file("null").c_str()), 0);
    testutil::Fifo rohr(d.file("fifo"));
    for (const char *quelle : {"fifo", "null"}) {
        // Each source gives 0 and leaves the target's bytes as they were.
        EXPECT_EQ(KVXCopyFile(d.file(quelle).c_str(), d.file("b.inp").c_str(), 0), 0) << quelle;
        EXPECT_EQ(readBytes(d.file("b.inp")), "alt\r\n") << quelle;
    }
    EXPECT_FALSE(rohr.waited());
    // No file whose name begins with .kvxcopy- is left in the folder.
    EXPECT_EQ(findAll(d.path() + "/.kvxcopy-*").size(), 0u);
}

TEST(DosFind, WildcardsMatchWithoutRegardToCase)
{
    TempDir d;
    writeBytes(d.file("APP0001.DEF"), "");
    writeBytes(d.file("app0002.def"), "");
    writeBytes(d.file("App0003.txt"), "");
    writeBytes(d.file("README"), "");
    mkdir(d.file("app0009.def").c_str(), 0777); // a folder is no file
    mkdir(d.file("Sub").c_str(), 0777);

    // app*.DEF matches .DEF and .def names alike but skips the folder app0009.def. The two names
    // come in the order given.
    EXPECT_EQ(findAll(d.path() + "/app*.DEF"), (std::vector<std::string>{"APP0001.DEF", "app0002.def"}));
    std::string win = d.path() + "\\APP000?.*";
    // With a backslash in the path and ? matching one character, the three APP000n files match,
    // whatever their extension.
    EXPECT_EQ(findAll(win).size(), 3u);
    // *.* also matches README, which has no point.
    EXPECT_EQ(findAll(d.path() + "/*.*").size(), 4u); // names without a point too
    EXPECT_EQ(findAll(d.path() + "/*.xyz").size(), 0u);
    // With dirs set, only the folders come back: Sub and app0009.def.
    EXPECT_EQ(findAll(d.path() + "/*.*", true), (std::vector<std::string>{"Sub", "app0009.def"}));
    EXPECT_TRUE(findAll(d.file("fehlt") + "/*").empty());

    DOS_FIND_DATA rec;
    // A search with no match gives nonzero, and so does DOSFindNext on its record.
    EXPECT_NE(DOSFindFirstFile(d.file("nichts*").c_str(), &rec), 0);
    EXPECT_NE(DOSFindNext(&rec), 0);
    DOSFindClose(&rec);
}

TEST(KvxHelp, TopicShownOnlyWhereContentExists)
{
    TempDir d;
    mkdir(d.file("7K_TARV31").c_str(), 0777);
    writeBytes(d.file("7K_TARV31/Verbindungsmittel.html"), "<p>Hilfe</p>");
    // The help file name 7K_TARV31.HLP leads to the folder 7K_TARV31 inside the given path.
    EXPECT_EQ(Init_Helpview(d.path().c_str(), "7K_TARV31.HLP"), 1);
    CaptureStdout();
    // The topic matches Verbindungsmittel.html regardless of case, and its path is printed. A
    // missing topic or a null topic gives 0 and prints nothing.
    EXPECT_EQ(Helpview("verbindungsmittel"), 1);
    EXPECT_EQ(Helpview("Beplankung"), 0);
    EXPECT_EQ(Helpview(nullptr), 0);
    EXPECT_EQ(GetCapturedStdout(), "Hilfe: " + d.file("7K_TARV31/Verbindungsmittel.html") + "\n");
}

TEST(KvxDocuments, AnnouncedWithoutViewerOrPrinter)
{
    TempDir d;
    writeBytes(d.file("Proj_01.oli"), "x");
    ScopedEnv v("OLI_VIEWER", nullptr), p("OLI_PRINTER", nullptr);
    char real[4096];
    // The expected output uses the resolved path, so realpath gives the text to compare with.
    ASSERT_NE(realpath(d.file("Proj_01.oli").c_str(), real), nullptr);
    CaptureStdout();
    EXPECT_EQ(Quick_OLI_View("Proj", d.file("Proj_01.oli").c_str()), 1);
    EXPECT_EQ(Quick_OLI_Print("Proj", d.file("Proj_01.oli").c_str()), 1);
    EXPECT_EQ(GetCapturedStdout(), std::string("OLI-Dokument: ") + real + "\nOLI-Dokument drucken: " + real + "\n");
}

TEST(KvxDocuments, ViewerAndPrinterGetTheDocumentPath)
{
    TempDir d;
    writeBytes(d.file("doc.oli"), "x");
    std::string script = d.file("zeige.sh");
    // The script writes its argument count and first argument into a file named after the document
    // plus the script's own name, so the viewer and the printer copies write different files.
    writeBytes(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$1.$(basename $0)\"\n");
    chmod(script.c_str(), 0755);
    std::string printer = d.file("drucke.sh");
    writeBytes(printer, readBytes(script));
    chmod(printer.c_str(), 0755);
    ScopedEnv v("OLI_VIEWER", script.c_str()), p("OLI_PRINTER", printer.c_str());
    char real[4096];
    ASSERT_NE(realpath(d.file("doc.oli").c_str(), real), nullptr);

    EXPECT_EQ(Quick_OLI_Print("P", d.file("doc.oli").c_str()), 1);
    // Printing waits for the program, so the file is already there. Viewing does not wait, hence
    // the polling below.
    EXPECT_EQ(readBytes(std::string(real) + ".drucke.sh"), std::string("1|") + real); // waited
    EXPECT_EQ(Quick_OLI_View("P", d.file("doc.oli").c_str()), 1);
    ASSERT_TRUE(waitForFile(std::string(real) + ".zeige.sh"));
    EXPECT_EQ(readBytes(std::string(real) + ".zeige.sh"), std::string("1|") + real);

    ScopedEnv bad("OLI_VIEWER", "/nicht/da");
    // A viewer that does not exist makes the view fail with 0.
    EXPECT_EQ(Quick_OLI_View("P", d.file("doc.oli").c_str()), 0);
}

TEST(KvxMessages, BoxWithoutDisplayWritesLinesAndTakesScriptedAnswers)
{
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    Fill_Message("(Decke \x8E)");
    Set_Message_Symbol(4, 1, 0, 0);
    Set_Message_Title("Nachfrage");
    // Without a display the box is written on standard output and, for a
    // batch run watched on its diagnostics, on standard error.
    CaptureStdout();
    CaptureStderr();
    Draw_Message();
    EXPECT_EQ(GetCapturedStderr(), "Gleiches Bauteil\n(Decke \x8E)\n");
    EXPECT_EQ(GetCapturedStdout(), "Gleiches Bauteil\n(Decke \x8E)\n");
    EXPECT_STREQ(KVXMessageLast(), "Gleiches Bauteil\n(Decke \x8E)");

    // Scripted answers are used in order and win over the default: 0 is used first, then 1.
    KVXMessageScriptAnswer(0);
    KVXMessageScriptAnswer(1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(0), 1);
    // Nobody to ask: the default, said on standard error.
    CaptureStderr();
    // With no answers queued, the default is returned, and the box's lines are written followed by
    // -> Ja or -> Nein.
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(GetCapturedStderr(),
              "Gleiches Bauteil\n(Decke \x8E)\n-> Ja\nGleiches Bauteil\n(Decke \x8E)\n-> Nein\n");
    KVXMessageScriptAnswer(1);
    // Clearing drops the queued 1, so the default 0 comes back.
    KVXMessageScriptClear();
    CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(0), 0);
    GetCapturedStderr();
    Quit_Message();
}

TEST(KvxMessages, CodePage850ReachesQtAsUmlauts)
{
    // Message boxes convert the library's texts with this codec.
    QTextCodec *c = QTextCodec::codecForName("IBM 850");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->toUnicode("\x84\x94\x81\xE1\x8E"), QString::fromUtf8("äöüßÄ"));
}

TEST(KvxMessages, BatchRunsWriteToBothStreams)
{
    int old = KVXSetNoWindows(1);
    CaptureStderr();
    CaptureStdout();
    // The text is formatted printf-style, and with a line feed added it goes to both streams, like
    // the box's line.
    PrintMessage("Wand %d: %s", 2, "zu kurz");
    Init_Message();
    Fill_Message("Bitte etwas Geduld");
    Show_Message();
    Quit_Message();
    EXPECT_EQ(GetCapturedStdout(), "Wand 2: zu kurz\nBitte etwas Geduld\n");
    EXPECT_EQ(GetCapturedStderr(), "Wand 2: zu kurz\nBitte etwas Geduld\n");
    KVXSetNoWindows(old);
}

TEST(KvxClipboard, TextKeptWithoutDisplay)
{
    char buf[8];
    KVXSetClipboardText("Zwischenablage");
    // An 8-byte buffer holds 7 characters and the terminator; 7 is the count copied.
    EXPECT_EQ(KVXGetClipboardText(buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "Zwische");
}

TEST(KvxFormat, NumberTexts)
{
    struct Case {
        double v;
        int flags, width, decimals;
        const char *text;
    } cases[] = {
        {3.14159, 0, 8, 2, "    3.14"},
        {2.5, 16, 4, 0, "   2"},   // an exact tie rounds as printf does
        {-2.4, 16, 4, 0, "  -2"},
        {-0.001, 0, 6, 2, "  0.00"},
        {1234.5, 0, 2, 1, "1234.5"},
        {1.5, 882, 20, 2, "1.5"},
        {1.0, 882, 20, 2, "1"},
        {1.35, 0x200, 20, 2, "1.35"},
        {1e300, 0, 5, 2, "    *"},
        {0.0 / 0.0, 0, 3, 2, "  *"},
    };
    for (const Case &c : cases) {
        char out[64];
        // The number is right-aligned to the width, a number wider than the width is still printed
        // in full, and overflow or NaN gives * padded to the width. -0.001 shows as 0.00 without a
        // sign. With flags 882 and 0x200 the trailing zeros are dropped and nothing is padded, so
        // 1.0 becomes 1.
        EXPECT_STREQ(formatNumber(c.v, c.flags, c.width, 5, c.decimals, out), c.text) << c.v;
    }
}

TEST(KvxColours, IndicesAreTheColours)
{
    // The index is the colour packed as 0xRRGGBB, with each channel clipped to 0 to 255: -4
    // becomes 0 and 300 becomes 255.
    EXPECT_EQ(Nearest_Color_Index(255, 251, 240), 0xFFFBF0);
    EXPECT_EQ(Nearest_Color_Index(-4, 300, 0), 0x00FF00);
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_NE(BUTTON_CI, MENUE_SHAD_CI);
}

// Project name and folder, project file names and their handling, temporary
// files and lines of default numbers.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/projfile.h"
#include "testutil.h"

using testutil::ScopedEnv;
using testutil::ScopedProject;
using testutil::TempDir;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// Checks only that the file is there (F_OK), not that it can be read.
bool exists(const std::string &p) { return access(p.c_str(), F_OK) == 0; }

// Counts regular files directly inside dir; subfolders and their contents are not counted.
int countFiles(const std::string &dir)
{
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(dir))
        n += e.is_regular_file();
    return n;
}

// The folder is everything before the last separator, whether that is '\\' or '/':
// "C:\\Daten/Proj\\HAUS" splits at the final backslash. With only a drive colon the folder is
// "D:". With no separator, or a null name, the folder is the working directory, and null is kept
// as an empty name.
TEST(ProjectName, FolderFromLastSeparatorColonOrWorkingDirectory)
{
    char cwd[512];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct { const char *name, *folder; } cases[] = {
        {"C:\\Daten\\Proj\\HAUS", "C:\\Daten\\Proj"},
        {"/home/x/proj/HAUS", "/home/x/proj"},
        {"C:\\Daten/Proj\\HAUS", "C:\\Daten/Proj"},
        {"a\\b/c/HAUS", "a\\b/c"},
        {"D:HAUS", "D:"},
        {"HAUS", cwd},
        {nullptr, cwd},
    };
    ScopedProject keep("x");
    for (auto &c : cases) {
        const char *kept = SetProjectName(c.name);
        EXPECT_STREQ(kept, c.name ? c.name : "");
        EXPECT_STREQ(ProjectName(), kept);
        EXPECT_STREQ(ProjectPath(), c.folder) << (c.name ? c.name : "null");
    }
}

// Names are cut to 260 characters, and name plus suffix must fit 260 too: 255+5 fits, 255+7 does
// not. For a name that is too long, opening gives null, the existence check gives 0,
// RemoveProjectFile gives 1 and RemoveProjectFileList gives -1.
TEST(ProjectName, LongNamesAndFileNames)
{
    ScopedProject keep(std::string(300, 'p'));
    EXPECT_EQ(std::string(ProjectName()), std::string(260, 'p'));

    SetProjectName(std::string(255, 'n').c_str());
    EXPECT_EQ(ProjectFileName("_01.inp"), nullptr); // 262 characters
    EXPECT_NE(ProjectFileName(".inp"), nullptr);    // 259
    EXPECT_EQ(ProjectFileName("12345"), std::string(255, 'n') + "12345"); // exactly 260
    EXPECT_EQ(OpenProjectFILE("_01.inp", "r"), nullptr);
    EXPECT_EQ(ExistProjectFile("_01.inp"), 0);
    EXPECT_EQ(RemoveProjectFile("_01.inp"), 1);
    EXPECT_EQ(RemoveProjectFileList("_01.*x"), -1);

    SetProjectName("ABCDE");
    char target[8];
    // With 8 bytes the target takes 7 characters plus the terminator. "ABCDE.inp" is cut to
    // "ABCDE.i" and null is returned, while "ABCDE.x" fits whole and the target is returned.
    EXPECT_EQ(copyProjectFileName(target, ".inp", 8), nullptr);
    EXPECT_STREQ(target, "ABCDE.i");
    EXPECT_EQ(copyProjectFileName(target, ".x", 8), target);
    EXPECT_STREQ(target, "ABCDE.x");
    EXPECT_EQ(copyProjectFileName(nullptr, ".in", 8), nullptr);
    SetProjectName("");
    EXPECT_STREQ(ProjectFileName(nullptr), "");
}

// A name behind a Windows separator still resolves inside the folder. A text opened for writing
// stores "\n" as "\r\n", as the read-back shows. CopyProjectFile returns 1 after copying and 0
// when the source is missing.
TEST(ProjectFiles, OpenExistRemoveCopyRename)
{
    TempDir d;
    ScopedProject keep(d.path() + "\\HAUS_01"); // a Windows separator before the name
    FILE *f = OpenProjectFILE(".inp", "w");
    ASSERT_NE(f, nullptr);
    fputs("Zeile\n", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("HAUS_01.inp")), "Zeile\r\n");
    EXPECT_EQ(ExistProjectFile(".inp"), 1);
    EXPECT_EQ(ExistProjectFile(".oli"), 0);

    EXPECT_EQ(CopyProjectFile(".inp", ".bak", 0), 1);
    EXPECT_EQ(readBytes(d.file("HAUS_01.bak")), "Zeile\r\n");
    EXPECT_EQ(CopyProjectFile(".none", ".x", 0), 0);

    // Renaming never replaces an existing file.
    writeBytes(d.file("HAUS_01.old"), "old");
    // 0 when the target already exists or the source is missing; both files stay as they were. 1
    // after a move.
    EXPECT_EQ(RenameProjectFile(".bak", ".old"), 0);
    EXPECT_EQ(readBytes(d.file("HAUS_01.old")), "old");
    EXPECT_EQ(RenameProjectFile(".bak", ".neu"), 1);
    EXPECT_FALSE(exists(d.file("HAUS_01.bak")));
    EXPECT_EQ(readBytes(d.file("HAUS_01.neu")), "Zeile\r\n");
    EXPECT_EQ(RenameProjectFile(".bak", ".x"), 0);

    // 0 when the file was removed, 1 when there was none.
    EXPECT_EQ(RemoveProjectFile(".neu"), 0);
    EXPECT_EQ(RemoveProjectFile(".neu"), 1);
}

// Only the suffix pattern is matched with '?' and '*'. The project name "P*_01" must match
// literally, so ".a?" removes exactly P*_01.a1 and P*_01.a2.
TEST(ProjectFiles, RemoveListTakesWildcardsFromTheSuffixOnly)
{
    TempDir d;
    for (const char *n : {"P*_01.a1", "P*_01.a2", "P*_01.b1", "PX_01.a1", "P*_02.a1"})
        writeBytes(d.file(n), "x");
    {
        // The '*' of the project name is a plain character, not a wildcard.
        ScopedProject keep(d.path() + "/P*_01");
        EXPECT_EQ(RemoveProjectFileList(".a?"), 2);
    }
    EXPECT_FALSE(exists(d.file("P*_01.a1")));
    EXPECT_FALSE(exists(d.file("P*_01.a2")));
    EXPECT_TRUE(exists(d.file("P*_01.b1")));
    EXPECT_TRUE(exists(d.file("PX_01.a1")));
    EXPECT_TRUE(exists(d.file("P*_02.a1")));
    {
        ScopedProject keep(d.path() + "/P*_0");
        // Under "P*_0" the pattern "*.A1" matches only P*_02.a1, since the suffix '*' covers the
        // "2" and case is ignored. Then "*" takes P*_01.b1. PX_01.a1 never matches the literal
        // '*'.
        EXPECT_EQ(RemoveProjectFileList("*.A1"), 1); // suffix letters in any case
        EXPECT_EQ(RemoveProjectFileList("*"), 1);
    }
    EXPECT_TRUE(exists(d.file("PX_01.a1")));
}

// Each name is the TEMP folder plus "/KVX" and more characters, written into a 261-byte buffer
// that is also returned. The file is created, so the caller unlinks it afterwards.
TEST(TempFiles, NamesAreMadeFilesInTemp)
{
    TempDir d;
    ScopedEnv env("TEMP", d.path().c_str());
    char a[261], b[261];
    ASSERT_EQ(KVXTmpName(a), a);
    ASSERT_EQ(KVXTmpName(b), b);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(d.path() + "/KVX", 0), 0u) << a;
    EXPECT_TRUE(exists(a)); // the file is kept, so the name stays ours
    EXPECT_EQ(KVXTmpName(nullptr), nullptr);
    unlink(a);
    unlink(b);
}

// Five temporary files may be open at once, and a sixth request gives null. Closing one of ours
// returns 1 and deletes it. Anything else, or null, returns 0 and stays open. After all five are
// closed a new one opens again, so the slots are freed.
TEST(TempFiles, FiveOpenAtMostAndCloseRemoves)
{
    TempDir d;
    ScopedEnv env("TEMP", d.path().c_str());
    FILE *f[5];
    for (FILE *&x : f) {
        x = OpenTmpFILE("w+");
        ASSERT_NE(x, nullptr);
    }
    EXPECT_EQ(OpenTmpFILE("w+"), nullptr);
    FILE *other = fopen(d.file("other").c_str(), "w");
    EXPECT_EQ(CloseTmpFILE(other), 0); // not one of ours: left open
    EXPECT_NE(fputs("still open", other), EOF);
    fclose(other);
    EXPECT_EQ(CloseTmpFILE(nullptr), 0);
    for (FILE *x : f)
        EXPECT_EQ(CloseTmpFILE(x), 1);
    // Only the unrelated file remains in TEMP.
    EXPECT_EQ(countFiles(d.path()), 1);
    FILE *again = OpenTmpFILE("w");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CloseTmpFILE(again), 1);
}

// Each call reads one line and returns 1. "0x10" gives 16 and "010" gives 8, so hex and octal
// prefixes count. From the first item that is no number, every slot is set to 0, even where a
// later number ("4") follows. With no line left, or a null file, all slots become 0 and the result
// is 0.
TEST(DefaultValues, LinesOfNumbers)
{
    TempDir d;
    writeBytes(d.file("v"), "1.5 -2e1 x 4\r\n0x10 010 7\r\n\r\n");
    FILE *f = fopen(d.file("v").c_str(), "rb");
    double v[4] = {9, 9, 9, 9};
    EXPECT_EQ(ReadDefaultValues(f, v, 4), 1);
    EXPECT_EQ(v[0], 1.5);
    EXPECT_EQ(v[1], -20.0);
    EXPECT_EQ(v[2], 0.0); // stops at the first item that is no number
    EXPECT_EQ(v[3], 0.0);
    int i[2] = {9, 9};
    EXPECT_EQ(ReadDefaultInts(f, i, 2), 1);
    EXPECT_EQ(i[0], 16);
    EXPECT_EQ(i[1], 8);
    EXPECT_EQ(ReadDefaultInts(f, i, 2), 1); // the empty line
    EXPECT_EQ(i[0], 0);
    i[0] = 5;
    EXPECT_EQ(ReadDefaultInts(f, i, 1), 0); // no line left
    EXPECT_EQ(i[0], 0);
    fclose(f);
    v[0] = 3;
    EXPECT_EQ(ReadDefaultValues(nullptr, v, 1), 0);
    EXPECT_EQ(v[0], 0.0);
}

// "nan" and "inf" end the numbers on their line like any other word, and the remaining slots are
// zeroed.
TEST(DefaultValues, NanAndInfinityAreNoNumbers)
{
    TempDir d;
    writeBytes(d.file("v"), "2 nan 3\r\n1 inf\r\n");
    FILE *f = fopen(d.file("v").c_str(), "rb");
    double v[3] = {9, 9, 9};
    EXPECT_EQ(ReadDefaultValues(f, v, 3), 1);
    EXPECT_EQ(v[0], 2.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 0.0);
    double w[3] = {9, 9, 9};
    EXPECT_EQ(ReadValues(f, w, 3), 1);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(w[2], 0.0);
    fclose(f);
}

// ReadValues keeps reading across lines until the count is met or the file ends. Here it finds
// three values, zeroes the other two and returns 3. A count of 0 touches nothing.
TEST(DefaultValues, RunsAcrossLines)
{
    TempDir d;
    writeBytes(d.file("v"), " 1\r\n2.5\r\n 3 \r\n");
    FILE *f = fopen(d.file("v").c_str(), "rb");
    double v[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(ReadValues(f, v, 5), 3);
    EXPECT_EQ(v[1], 2.5);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(v[4], 0.0);
    rewind(f);
    int n[2];
    EXPECT_EQ(ReadInts(f, n, 2), 2);
    EXPECT_EQ(n[1], 2);
    int untouched = 7;
    EXPECT_EQ(ReadInts(f, &untouched, 0), 0);
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(ReadInts(nullptr, n, 2), 0);
    fclose(f);
}

} // namespace

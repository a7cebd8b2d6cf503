// Windows text mode of kvx_fopen, the bounded reader of files handed over,
// case-insensitive data file lookup, paths.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kvxstdio.h"
#include "testutil.h"

using testutil::readBytes;
using testutil::TempDir;
using testutil::writeBytes;

static std::string readAll(FILE *f)
{
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF)
        s += (char)c;
    return s;
}

TEST(KvxFopen, TextWriteHasCrLfOnDiskAndReadsBackAsLines)
{
    TempDir d;
    FILE *f = kvx_fopen(d.file("a.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "Zeile 1\nZeile 2\n");
    fputs("ohne Ende", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("a.txt")), "Zeile 1\r\nZeile 2\r\nohne Ende");

    f = kvx_fopen(d.file("a.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[64];
    ASSERT_TRUE(fgets(line, sizeof line, f));
    EXPECT_STREQ(line, "Zeile 1\n");
    ASSERT_TRUE(fgets(line, sizeof line, f));
    EXPECT_STREQ(line, "Zeile 2\n");
    ASSERT_TRUE(fgets(line, sizeof line, f));
    EXPECT_STREQ(line, "ohne Ende");
    EXPECT_EQ(fgets(line, sizeof line, f), nullptr);
    fclose(f);
}

TEST(KvxFopen, ReaderKeepsBareLfAndLoneCr)
{
    TempDir d;
    writeBytes(d.file("m.txt"), "a\r\nb\nc\rd\r\n\r\n");
    FILE *f = kvx_fopen(d.file("m.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "a\nb\nc\rd\n\n");
    fclose(f);
}

TEST(KvxFopen, BinaryModeIsUntouched)
{
    TempDir d;
    FILE *f = kvx_fopen(d.file("b.bin").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("x\ny\r\n", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("b.bin")), "x\ny\r\n");
    f = kvx_fopen(d.file("b.bin").c_str(), "rb");
    EXPECT_EQ(readAll(f), "x\ny\r\n");
    fclose(f);
}

TEST(KvxFopen, PositionsSurviveSeekBack)
{
    // A reader remembers where a block starts and comes back to it later.
    TempDir d;
    writeBytes(d.file("k.txt"), "#A\r\n1 2\r\n#B\r\n3 4\r\n");
    FILE *f = kvx_fopen(d.file("k.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[32];
    fgets(line, sizeof line, f);
    long pos = ftell(f);
    EXPECT_EQ(pos, 3);
    fpos_t fp;
    fgetpos(f, &fp);
    fgets(line, sizeof line, f);
    fgets(line, sizeof line, f);
    EXPECT_STREQ(line, "#B\n");
    fseek(f, pos, SEEK_SET);
    int a = 0, b = 0;
    EXPECT_EQ(fscanf(f, "%d %d", &a, &b), 2);
    EXPECT_EQ(a * 10 + b, 12);
    fsetpos(f, &fp);
    EXPECT_STREQ(fgets(line, sizeof line, f), "1 2\n");
    rewind(f);
    EXPECT_STREQ(fgets(line, sizeof line, f), "#A\n");
    fseek(f, 0, SEEK_END);
    EXPECT_EQ(ftell(f), 14);
    fclose(f);
}

TEST(KvxFopen, UpdateAndAppendModesKeepCrLf)
{
    TempDir d;
    writeBytes(d.file("u.txt"), "abc\r\ndef\r\n");
    FILE *f = kvx_fopen(d.file("u.txt").c_str(), "a");
    ASSERT_NE(f, nullptr);
    fputs("ghi\n", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("u.txt")), "abc\r\ndef\r\nghi\r\n");

    // Overwriting in place: the line ends stay CR LF around the change.
    f = kvx_fopen(d.file("u.txt").c_str(), "r+");
    ASSERT_NE(f, nullptr);
    fseek(f, 4, SEEK_SET);
    fputs("D\nE", f);
    fseek(f, 0, SEEK_SET);
    EXPECT_EQ(readAll(f), "abc\nD\nE\nghi\n");
    fclose(f);
    EXPECT_EQ(readBytes(d.file("u.txt")), "abc\r\nD\r\nE\r\nghi\r\n");

    f = kvx_fopen(d.file("w.txt").c_str(), "w+");
    ASSERT_NE(f, nullptr);
    fputs("eins\nzwei\n", f);
    rewind(f);
    char line[16];
    EXPECT_STREQ(fgets(line, sizeof line, f), "eins\n");
    fclose(f);
    EXPECT_EQ(readBytes(d.file("w.txt")), "eins\r\nzwei\r\n");
}

TEST(KvxFopen, WriterPatchesAnEarlierPlace)
{
    // A writer keeps a place for a count, writes on, and fills it in later.
    TempDir d;
    FILE *f = kvx_fopen(d.file("c.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("#WAENDE\n", f);
    long at = ftell(f);
    EXPECT_EQ(at, 8);
    fputs("  0\nA\nB\n", f);
    long end = ftell(f);
    fseek(f, at, SEEK_SET);
    fputs("  2", f);
    fseek(f, end, SEEK_SET);
    fputs("C\n", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("c.txt")), "#WAENDE\r\n  2\r\nA\r\nB\r\nC\r\n");
}

TEST(KvxFopen, FlushedWritesAreOnDiskBeforeClose)
{
    TempDir d;
    FILE *f = kvx_fopen(d.file("f.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("x\n", f);
    fflush(f);
    EXPECT_EQ(readBytes(d.file("f.txt")), "x\r\n");
    fclose(f);
}

// A full disk or a size limit while a large document is written: the old
// stream wrote the whole file anew from its start at every later flush,
// which made the run quadratic. After the first failed write nothing more
// reaches the file, even when room comes back, and fclose says why.
TEST(KvxFopen, AFailedWriteStopsTheFile)
{
    TempDir d;
    const std::string pfad = d.file("gross.txt");
    FILE *f = kvx_fopen(pfad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const std::string zeile = std::string(99, 'x') + "\n";
    {
        testutil::FullDisk voll(10000);
        for (int i = 0; i < 300; ++i)
            fputs(zeile.c_str(), f);
        fflush(f);
        EXPECT_TRUE(ferror(f));
    }
    EXPECT_LE(readBytes(pfad).size(), 10000u);
    for (int i = 0; i < 300; ++i)
        fputs(zeile.c_str(), f);
    EXPECT_EQ(fflush(f), EOF);
    EXPECT_LE(readBytes(pfad).size(), 10000u);
    errno = 0;
    EXPECT_EQ(fclose(f), EOF);
    EXPECT_EQ(errno, EFBIG);
}

TEST(KvxFdopen, AnOpenFileReadBoundedAndClosedWithItsStream)
{
    TempDir d;
    writeBytes(d.file("t.txt"), "a\r\nb\r\n");
    int fd = open(d.file("t.txt").c_str(), O_RDONLY);
    FILE *f = kvx_fdopen(fd, "r", 6);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "a\nb\n");
    fclose(f);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);

    // Beyond the limit: nothing is read, and the descriptor is closed.
    fd = open(d.file("t.txt").c_str(), O_RDONLY);
    errno = 0;
    EXPECT_EQ(kvx_fdopen(fd, "r", 5), nullptr);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);

    fd = open(d.file("t.txt").c_str(), O_RDONLY);
    f = kvx_fdopen(fd, "rb", 5);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "a\r\nb\r\n");
    fclose(f);

    // Writing through a descriptor, as kvx_fopen's text mode does.
    fd = open(d.file("w.txt").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    f = kvx_fdopen(fd, "w", -1);
    ASSERT_NE(f, nullptr);
    fputs("x\ny\n", f);
    EXPECT_EQ(fclose(f), 0);
    EXPECT_EQ(readBytes(d.file("w.txt")), "x\r\ny\r\n");

    EXPECT_EQ(kvx_fdopen(-1, "r", -1), nullptr);
}

// Every kind of file in the place of one handed over: only a regular file of
// a sound size is read, as it lies; the rest is refused with its reason and
// never waited for or taken in. The files of the proc and sys file systems
// are regular files of size 0 or a page whatever they hold, and a read of
// /proc/kmsg waits for the kernel's next message (and takes it away): a
// file of each that reads at once stands for them.
TEST(KvxLesen, OnlyRegularFilesOfASoundSizeAreReadWhole)
{
    TempDir d;
    const std::string inhalt("a\r\nb\0c", 6);
    writeBytes(d.file("datei"), inhalt);
    writeBytes(d.file("leer"), "");
    ASSERT_EQ(mkdir(d.file("ordner").c_str(), 0755), 0);
    ASSERT_EQ(symlink("/dev/zero", d.file("null").c_str()), 0);
    ASSERT_EQ(symlink("datei", d.file("link").c_str()), 0);
    ASSERT_EQ(symlink("/proc/self/status", d.file("proc").c_str()), 0);
    ASSERT_EQ(symlink("/sys/kernel/uevent_seqnum", d.file("sys").c_str()), 0);
    // Sparse: as large as it says, without the disk space.
    writeBytes(d.file("gross"), "");
    ASSERT_EQ(truncate(d.file("gross").c_str(), KVX_LESEN_GROESSTE + 1), 0);
    struct Fall {
        const char *name;
        int grund;
        std::string bytes;
    } const faelle[] = {
        {"datei", KVX_LESBAR, inhalt},     {"link", KVX_LESBAR, inhalt},  {"leer", KVX_LESBAR, ""},
        {"fehlt", KVX_FEHLT, ""},          {"ordner", KVX_KEINE_DATEI, ""}, {"fifo", KVX_KEINE_DATEI, ""},
        {"null", KVX_KEINE_DATEI, ""},     {"gross", KVX_ZU_GROSS, ""},    {"proc", KVX_KEINE_DATEI, ""},
        {"sys", KVX_KEINE_DATEI, ""},
    };
    for (const Fall &f : faelle) {
        // A machine without a sys file system has no such file to refuse.
        if (std::string(f.name) == "sys" && access("/sys/kernel/uevent_seqnum", F_OK) != 0)
            continue;
        testutil::Fifo rohr(d.file("fifo"));
        const std::string pfad = d.file(f.name);
        EXPECT_EQ(kvx_lesen_pruefen(pfad.c_str()), f.grund) << f.name;
        size_t n = 99;
        int grund = -1;
        char *text = kvx_lesen_ganz(pfad.c_str(), 0, &n, &grund);
        EXPECT_EQ(grund, f.grund) << f.name;
        ASSERT_EQ(text != nullptr, f.grund == KVX_LESBAR) << f.name;
        EXPECT_EQ(std::string(text ? text : "", n), f.bytes) << f.name;
        if (text) {
            EXPECT_EQ(text[n], '\0') << f.name;
        }
        free(text);
        grund = -1;
        const int fd = kvx_lesen_oeffnen(pfad.c_str(), &grund);
        EXPECT_EQ(grund, f.grund) << f.name;
        EXPECT_EQ(fd >= 0, f.grund == KVX_LESBAR) << f.name;
        // What is handed out reads as usual, not without waiting.
        if (fd >= 0) {
            EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << f.name;
        }
        close(fd);
        EXPECT_FALSE(rohr.waited()) << f.name;
    }
    EXPECT_EQ(kvx_lesen_pruefen(nullptr), KVX_FEHLT);
    EXPECT_EQ(kvx_lesen_ganz("", 0, nullptr, nullptr), nullptr);
    EXPECT_STREQ(kvx_lesen_grund(KVX_ZU_GROSS), "gr\x94\xe1" "er als 64 MB");
}

// The kernel's other pseudo file systems show regular files as proc and sys
// do, and some of them wait too (a message queue); files of cgroup, cgroup2,
// securityfs and mqueue were read as files. Every such file system is
// refused: a file of each that this machine has stands for it. A file in
// memory (tmpfs) is a file as one on a disk is.
TEST(KvxLesen, FilesOfThePseudoFileSystemsAreRefusedThoseOfTmpfsRead)
{
    const char *const pseudo[] = {
        "/proc/self/ns/net",                         // nsfs
        "/sys/fs/cgroup/cgroup.controllers",         // cgroup2
        "/sys/fs/cgroup/unified/cgroup.controllers", // cgroup2 beside cgroup
        "/sys/fs/cgroup/pids/pids.max",              // cgroup
        "/sys/fs/cgroup/cpu/cpu.shares",             // cgroup
        "/sys/kernel/security/lsm",                  // securityfs
        "/sys/kernel/tracing/trace",                 // tracefs
        "/proc/sys/fs/binfmt_misc/status",           // binfmt_misc
    };
    int geprueft = 0;
    for (const char *p : pseudo) {
        struct stat st;
        if (stat(p, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        ++geprueft;
        EXPECT_EQ(kvx_lesen_pruefen(p), KVX_KEINE_DATEI) << p;
        int grund = -1;
        EXPECT_EQ(kvx_lesen_oeffnen(p, &grund), -1) << p;
        EXPECT_EQ(grund, KVX_KEINE_DATEI) << p;
    }
    std::printf("files of %d pseudo file systems looked at\n", geprueft);
    struct stat st;
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) {
        const std::string datei = "/dev/shm/wqls-test-" + std::to_string(getpid());
        writeBytes(datei, "23\r\n");
        EXPECT_EQ(kvx_lesen_pruefen(datei.c_str()), KVX_LESBAR);
        remove(datei.c_str());
    }
}

// On request the whole file comes as text mode reads it: each CR LF becomes
// LF, a lone CR stays, also a CR before CR LF and one at the very end; a
// file larger than one piece of the read loop is read to its end.
TEST(KvxLesen, TextModeTurnsCrLfIntoLfOnly)
{
    TempDir d;
    struct Fall {
        std::string bytes, text;
    } const faelle[] = {
        {"", ""},
        {"a\r\nb\nc\rd\r\n\r\n", "a\nb\nc\rd\n\n"},
        {"\r\r\n\r", "\r\n\r"},
        {std::string("x\0\r\n", 4), std::string("x\0\n", 3)},
        {std::string(70000, 'z') + "\r\n" + std::string(70000, 'y') + "\r", std::string(70000, 'z') + "\n" +
                                                                           std::string(70000, 'y') + "\r"},
    };
    for (const Fall &f : faelle) {
        writeBytes(d.file("t"), f.bytes);
        size_t n = 99;
        int grund = -1;
        char *text = kvx_lesen_ganz(d.file("t").c_str(), 1, &n, &grund);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(grund, KVX_LESBAR);
        EXPECT_EQ(std::string(text, n), f.text) << f.text.size();
        EXPECT_EQ(text[n], '\0');
        free(text);
        std::string roh = f.bytes;
        EXPECT_EQ(roh.substr(0, kvx_ohne_crlf(roh.data(), roh.size())), f.text) << f.text.size();
    }
}

// The append stream looks at what the file holds through a descriptor of its
// own; a file it may not read whole is appended to all the same.
TEST(KvxFopen, AppendToAFileBeyondTheReadersLimit)
{
    TempDir d;
    writeBytes(d.file("gross"), "");
    ASSERT_EQ(truncate(d.file("gross").c_str(), KVX_LESEN_GROESSTE + 1), 0);
    FILE *f = kvx_fopen(d.file("gross").c_str(), "a");
    ASSERT_NE(f, nullptr);
    fputs("x\n", f);
    EXPECT_EQ(fclose(f), 0);
    struct stat st;
    ASSERT_EQ(stat(d.file("gross").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, KVX_LESEN_GROESSTE + 4);
    const int fd = open(d.file("gross").c_str(), O_RDONLY);
    char ende[4] = {};
    EXPECT_EQ(pread(fd, ende, 4, KVX_LESEN_GROESSTE), 4);
    close(fd);
    EXPECT_EQ(std::string(ende, 4), std::string("\0x\r\n", 4));
}

TEST(KvxFopen, BackslashPathsAndFailures)
{
    TempDir d;
    std::string win = d.path();
    for (char &c : win)
        if (c == '/')
            c = '\\';
    FILE *f = kvx_fopen((win + "\\p.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("p.txt")), "");

    EXPECT_EQ(kvx_fopen(d.file("missing.txt").c_str(), "r"), nullptr);
    EXPECT_EQ(kvx_fopen(d.file("missing.txt").c_str(), "r+"), nullptr);
    EXPECT_EQ(kvx_fopen(d.path().c_str(), "r"), nullptr);
    EXPECT_EQ(kvx_fopen(nullptr, "r"), nullptr);
    EXPECT_EQ(kvx_fopen(d.file("x").c_str(), "q"), nullptr);
}

TEST(KvxFopen, NumbersUnderGermanLocaleNeedTheCLocale)
{
    // Files always carry a decimal point; a German numeric locale must not
    // leak in. Without an installed German locale one is compiled for the test.
    TempDir d;
    testutil::GermanNumericLocale de;
    if (!de.active())
        GTEST_SKIP() << "no German locale available";
    char probe[16];
    snprintf(probe, sizeof probe, "%.1f", 2.5);
    EXPECT_STREQ(probe, "2,5"); // the locale is really German now

    kvx_set_c_numeric();
    FILE *f = kvx_fopen(d.file("n.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "%.2f\n", 2.5);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("n.txt")), "2.50\r\n");
    f = kvx_fopen(d.file("n.txt").c_str(), "r");
    double v = 0;
    EXPECT_EQ(fscanf(f, "%lf", &v), 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    fclose(f);
    setlocale(LC_NUMERIC, "C");
}

TEST(KvxFindFile, ExactFirstThenCaseInsensitive)
{
    TempDir d;
    writeBytes(d.file("EC5_Nagel.DAT"), "x");
    writeBytes(d.file("exact.dat"), "1");
    writeBytes(d.file("EXACT.dat"), "2");
    char out[512];
    ASSERT_EQ(kvx_find_file(d.path().c_str(), "ec5_nagel.dat", out, sizeof out), 1);
    EXPECT_EQ(std::string(out), d.file("EC5_Nagel.DAT"));
    ASSERT_EQ(kvx_find_file(d.path().c_str(), "EXACT.dat", out, sizeof out), 1);
    EXPECT_EQ(std::string(out), d.file("EXACT.dat"));
    EXPECT_EQ(kvx_find_file(d.path().c_str(), "nothing.dat", out, sizeof out), 0);
    // Too small a buffer is no result rather than a cut path.
    EXPECT_EQ(kvx_find_file(d.path().c_str(), "ec5_nagel.dat", out, 5), 0);
}

TEST(KvxFindFile, SubFolderPartsAndBackslashes)
{
    TempDir d;
    mkdir(d.file("NAD").c_str(), 0777);
    writeBytes(d.file("NAD/Deutschland.NAD"), "x");
    char out[512];
    ASSERT_EQ(kvx_find_file(d.path().c_str(), "nad\\deutschland.nad", out, sizeof out), 1);
    EXPECT_EQ(std::string(out), d.file("NAD/Deutschland.NAD"));
    // A folder is not a data file.
    EXPECT_EQ(kvx_find_file(d.path().c_str(), "nad", out, sizeof out), 0);
}

TEST(KvxPathSlashes, BackslashesBecomeSlashes)
{
    char p[] = "C:\\Daten\\Pos_01.inp";
    kvx_path_slashes(p);
    EXPECT_STREQ(p, "C:/Daten/Pos_01.inp");
    kvx_path_slashes(nullptr);
}

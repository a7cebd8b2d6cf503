// Input backups and whole-file tools: writing, restoring and comparing the
// backups, the start-up check after an irregular end, and text copies.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <thread>
#include <functional>
#include <string>

#include "base/ibak.h"
#include "base/ifile.h"
#include "base/irw.h"
#include "base/kvxutil.h"
#include "base/projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "testutil.h"

using testutil::ScopedProject;
using testutil::TempDir;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// The program's data as the read and write functions see them.
struct Daten {
    int zahl;
    double wert;
    char name[IRW_TEXTMAX + 1];
};
Daten daten;
// Set to make the next write stop half-way with an error.
bool schreibFehler = false;

int schreibAlles(FILE *f)
{
    if (SchreibStart(f, 1.0))
        return 1;
    _Schreib(&daten.zahl, 'i');
    if (schreibFehler)
        return 1;
    _Schreib(&daten.wert, 'd');
    _Schreib(daten.name, 't');
    return SchreibLEnd();
}

// Reads field by field into the data, as a program does: a damaged file
// leaves them half changed.
int liesAlles(FILE *f)
{
    if (LiesStart(f, 1.0))
        return 1;
    if (_Lies(&daten.zahl, 'i', 0, 0) || _Lies(&daten.wert, 'd', 0, 0) ||
        _Lies(daten.name, 't', 0, 0))
        return 1;
    return 0;
}

void setze(int z, double w, const char *n)
{
    daten.zahl = z;
    daten.wert = w;
    snprintf(daten.name, sizeof daten.name, "%s", n);
}

int dateien(const std::string &ordner)
{
    int n = 0;
    DIR *d = opendir(ordner.c_str());
    while (dirent *e = readdir(d))
        n += e->d_name[0] != '.';
    closedir(d);
    return n;
}

class Ibak : public testing::Test {
protected:
    TempDir dir;
    void SetUp() override
    {
        IBAK_Einschalten();
        schreibFehler = false;
        KVXMessageScriptClear();
        setze(7, 2.5, "Decke EG");
        std::string ordner = dir.path() + "/";
        IBAK_Init2(liesAlles, schreibAlles, ordner.c_str(), "PROJ_01", "PROJ_01.inp",
                   "PROJ_01.oli");
    }
    void TearDown() override
    {
        IBAK_Einschalten();
        KVXMessageScriptClear();
    }
};

TEST_F(Ibak, NamesOfTheBackups)
{
    EXPECT_EQ(std::string(BACKUP_DAT), dir.file("PROJ_01.bak"));
    EXPECT_EQ(std::string(CLC_BACKUP_DAT), dir.file("PROJ_01.clcbak"));
    EXPECT_EQ(std::string(CMP_DAT), dir.file("PROJ_01.cmp"));
    EXPECT_EQ(std::string(INP_DAT), dir.file("PROJ_01.inp"));
    EXPECT_EQ(std::string(OLI_DAT), dir.file("PROJ_01.oli"));
    IBAK_Init(liesAlles, schreibAlles, "/a/", "B", "/x/B.inp", nullptr);
    EXPECT_STREQ(BACKUP_DAT, "/a/B.bak");
    EXPECT_STREQ(INP_DAT, "/x/B.inp");
    EXPECT_EQ(std::string(OLI_DAT), dir.file("PROJ_01.oli")); // null keeps it
    // A name that does not fit names no file at all.
    std::string lang(300, 'n');
    IBAK_Init(liesAlles, schreibAlles, "/a/", lang.c_str(), nullptr, nullptr);
    EXPECT_STREQ(BACKUP_DAT, "");
    EXPECT_EQ(IBAK_Schreib(), 1);
}

TEST_F(Ibak, BackupRestoresTheInputByteForByte)
{
    // The position's input as the program saved it.
    ASSERT_EQ(IFILE_SchreibAtomar(INP_DAT, [](FILE *f, void *) { return schreibAlles(f); },
                                  nullptr),
              0);
    EXPECT_EQ(IBAK_DatenaenderungInp(), 0);
    ASSERT_EQ(IBAK_Schreib(), 0);
    EXPECT_TRUE(IBAK_BackupExistiert());
    EXPECT_EQ(readBytes(BACKUP_DAT), readBytes(INP_DAT));
    EXPECT_EQ(readBytes(BACKUP_DAT), " 1.000000  # Datenversionsnummer\r\n"
                                     " 7  2.500000e+00  Decke\x8C" "EG \r\n");
    EXPECT_EQ(IBAK_Datenaenderung(), 0);

    setze(8, -1.0, "anders");
    EXPECT_EQ(IBAK_Datenaenderung(), 1);
    EXPECT_EQ(IBAK_DatenaenderungInp(), 1);
    EXPECT_EQ(IBAK_Restore(liesAlles), 0);
    EXPECT_EQ(daten.zahl, 7);
    EXPECT_EQ(daten.wert, 2.5);
    EXPECT_STREQ(daten.name, "Decke EG");
    EXPECT_EQ(IBAK_DatenaenderungInp(), 0);

    FILE *f = IBAK_oeffnen_zum_lesen();
    ASSERT_TRUE(f);
    fclose(f);
}

TEST_F(Ibak, SwitchedOffBackupsWriteAndCompareNothing)
{
    IBAK_Ausschalten();
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_FALSE(IBAK_BackupExistiert());
    EXPECT_EQ(IBAK_Datenaenderung(), 1);
    EXPECT_EQ(IBAK_DatenaenderungClc(), 1);
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    IBAK_Einschalten();
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_TRUE(IBAK_BackupExistiert());
    IBAK_Ausschalten();
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    IBAK_LoescheBackup(); // off: stays
    EXPECT_TRUE(IBAK_BackupExistiert());
    IBAK_LoescheAlleBackups();
    EXPECT_FALSE(IBAK_BackupExistiert());
}

TEST_F(Ibak, CalculationBackupNeedsItsDocument)
{
    EXPECT_EQ(IBAK_SchreibClc(), 0);
    EXPECT_EQ(IBAK_DatenaenderungClc(), 1); // the named document is missing
    writeBytes(OLI_DAT, "doc");
    EXPECT_EQ(IBAK_DatenaenderungClc(), 0);
    setze(1, 1, "x");
    EXPECT_EQ(IBAK_DatenaenderungClc(), 1);
    EXPECT_EQ(IBAK_RestoreClc(liesAlles), 0);
    EXPECT_EQ(daten.zahl, 7);
    IBAK_LoescheBackupClc();
    EXPECT_FALSE(IFILE_Existiert(CLC_BACKUP_DAT));
    EXPECT_EQ(IBAK_RestoreClc(liesAlles), 1);
}

TEST_F(Ibak, FailedWriteLeavesTheOldBackup)
{
    ASSERT_EQ(IBAK_Schreib(), 0);
    std::string alt = readBytes(BACKUP_DAT);
    setze(99, 0, "neu");
    schreibFehler = true;
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(readBytes(BACKUP_DAT), alt);
    EXPECT_EQ(dateien(dir.path()), 1); // no half-written file left behind
}

TEST_F(Ibak, DamagedBackupLeavesTheLoadedData)
{
    writeBytes(BACKUP_DAT, " 1.0 42 ");
    EXPECT_EQ(IBAK_Restore(liesAlles), 1);
    EXPECT_EQ(daten.zahl, 7);
    EXPECT_EQ(daten.wert, 2.5);
    EXPECT_STREQ(daten.name, "Decke EG");
}

TEST_F(Ibak, StartWithoutOrWithAnEqualBackupAsksNothing)
{
    int gezeigt = KVXMessageCount();
    EXPECT_EQ(IBAK_ProgrammstartCheck(), 0);
    ASSERT_EQ(IBAK_Schreib(), 0);
    ASSERT_EQ(IBAK_SchreibClc(), 0);
    EXPECT_EQ(IBAK_ProgrammstartCheck(), 0);
    EXPECT_EQ(KVXMessageCount(), gezeigt);
    EXPECT_EQ(dateien(dir.path()), 0);
}

TEST_F(Ibak, StartWithADifferingBackupAsksTheUser)
{
    struct Fall {
        int ja;
        int zahl;
    } faelle[] = {{0, 7}, {1, 3}};
    for (const Fall &f : faelle) {
        setze(3, 0.5, "Sicherung");
        ASSERT_EQ(IBAK_Schreib(), 0);
        setze(7, 2.5, "Decke EG");
        KVXMessageScriptAnswer(f.ja);
        int gezeigt = KVXMessageCount();
        EXPECT_EQ(IBAK_ProgrammstartCheck(), 0);
        EXPECT_EQ(KVXMessageCount(), gezeigt + 1);
        EXPECT_STREQ(KVXMessageLast(),
                     "Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend\n"
                     "der letzten Bearbeitung der Position angelegt wurde.\n"
                     "Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en.\n"
                     "\n"
                     "Soll die tempor\x84re Sicherung anstelle der\n"
                     "\x84lteren regul\x84ren Sicherung geladen werden?");
        EXPECT_EQ(daten.zahl, f.zahl);
        EXPECT_EQ(dateien(dir.path()), 0);
    }
}

TEST_F(Ibak, StartWithAnUnreadableBackupKeepsTheLoadedData)
{
    writeBytes(BACKUP_DAT, " 1.0 3 kaputt");
    KVXMessageScriptAnswer(1);
    EXPECT_EQ(IBAK_ProgrammstartCheck(), 1);
    EXPECT_NE(strstr(KVXMessageLast(), "Datensatz der tempor\x84ren Sicherung nicht lesbar!"),
              nullptr);
    EXPECT_EQ(daten.zahl, 7);
    EXPECT_STREQ(daten.name, "Decke EG");
    EXPECT_EQ(dateien(dir.path()), 0);
}

TEST(IFile, CopiesAsTextAndReportsMissingFiles)
{
    TempDir d;
    EXPECT_EQ(IFILE_Copy(d.file("ziel").c_str(), d.file("fehlt").c_str()), 1);
    EXPECT_FALSE(IFILE_Existiert(d.file("ziel").c_str()));
    writeBytes(d.file("quelle"), "a\r\nb\nc");
    EXPECT_EQ(IFILE_Copy(d.file("ziel").c_str(), d.file("quelle").c_str()), 0);
    EXPECT_EQ(readBytes(d.file("ziel")), "a\r\nb\r\nc");
    EXPECT_EQ(IFILE_Copy((d.path() + "/nicht/da").c_str(), d.file("quelle").c_str()), 1);
    EXPECT_EQ(IFILE_Existiert(nullptr), 0);

    ScopedProject p(d.file("PROJ"));
    writeBytes(d.file("PROJ_01.inp"), "eingabe\r\n");
    EXPECT_EQ(IFILE_CopyProjectFile("_01.sic", "_01.inp"), 0);
    EXPECT_EQ(readBytes(d.file("PROJ_01.sic")), "eingabe\r\n");
    EXPECT_EQ(IFILE_CopyProjectFile("_02.sic", "_02.inp"), 1);
}

int schreibText(FILE *f, void *context)
{
    return fputs(static_cast<const char *>(context), f) < 0 ? 1 : 0;
}

// Sets a file's modification time an hour back: the leftover of a save
// killed long before.
void alt_machen(const std::string &path)
{
    struct timespec zeiten[2];
    clock_gettime(CLOCK_REALTIME, &zeiten[0]);
    zeiten[0].tv_sec -= 3600;
    zeiten[1] = zeiten[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), zeiten, 0), 0) << path;
}

TEST(IFile, AtomicSavesRemoveTheirStaleFilesAndWriteThroughLinks)
{
    TempDir d;
    const std::string ziel = d.file("POS_01.inp");
    writeBytes(ziel, "alt\r\n");
    // A save killed before its rename: a child makes the new file and dies
    // without finishing it.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        IFILE_NEU n;
        if (IFILE_NeuBeginnen(&n, ziel.c_str()) == 0)
            fputs("halb", n.file), fflush(n.file);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    std::string getoetet;
    DIR *dir = opendir(d.path().c_str());
    while (dirent *e = dir ? readdir(dir) : nullptr)
        if (strncmp(e->d_name, "POS_01.inp.~", 12) == 0)
            getoetet = e->d_name;
    if (dir)
        closedir(dir);
    // The program's own names carry a mark after ".~" and mkstemp's six
    // characters.
    ASSERT_EQ(getoetet.size(), strlen("POS_01.inp.~neu-") + 6) << getoetet;
    EXPECT_EQ(getoetet.rfind("POS_01.inp.~neu-", 0), 0u) << getoetet;
    // Left by saves killed long ago; a user's copies of other names stay (a
    // "~" and six letters and digits alone are no mark), and so do the new
    // file of a save that is still running (it holds its lock), a file
    // written after this save began, and a file with a second name.
    for (const char *rest : {"POS_01.inp.~neu-a1B2c3", "POS_01.inp.~neu-Zz9yX8", "POS_01.inp.~kopie1",
                             "POS_01.inp.backup", "POS_01.inp.~neu-kurz", "POS_02.inp.~neu-a1B2c3",
                             "POS_01.inp.~neu-l4euft", "POS_01.inp.~neu-v0rher", "POS_01.inp.~neu-zw3ite"}) {
        writeBytes(d.file(rest), "rest");
        alt_machen(d.file(rest));
    }
    // Written a minute from now, as a save running on a machine whose clock
    // is ahead.
    struct timespec spaeter[2];
    clock_gettime(CLOCK_REALTIME, &spaeter[0]);
    spaeter[0].tv_sec += 60;
    spaeter[1] = spaeter[0];
    ASSERT_EQ(utimensat(AT_FDCWD, d.file("POS_01.inp.~neu-v0rher").c_str(), spaeter, 0), 0);
    ASSERT_EQ(link(d.file("POS_01.inp.~neu-zw3ite").c_str(), d.file("zweiter_name").c_str()), 0);
    const int laeuft = open(d.file("POS_01.inp.~neu-l4euft").c_str(), O_RDONLY);
    ASSERT_EQ(flock(laeuft, LOCK_EX), 0);
    ASSERT_EQ(IFILE_SchreibAtomar(ziel.c_str(), schreibText, (void *)"neu\n"), 0);
    close(laeuft);
    EXPECT_EQ(readBytes(ziel), "neu\r\n");
    for (const char *weg : {"POS_01.inp.~neu-a1B2c3", "POS_01.inp.~neu-Zz9yX8"})
        EXPECT_FALSE(IFILE_Existiert(d.file(weg).c_str())) << weg;
    EXPECT_FALSE(IFILE_Existiert(d.file(getoetet).c_str()));
    for (const char *bleibt : {"POS_01.inp.~kopie1", "POS_01.inp.backup", "POS_01.inp.~neu-kurz",
                               "POS_02.inp.~neu-a1B2c3", "POS_01.inp.~neu-l4euft", "POS_01.inp.~neu-v0rher",
                               "POS_01.inp.~neu-zw3ite"})
        EXPECT_EQ(readBytes(d.file(bleibt)), "rest") << bleibt;
    EXPECT_EQ(dateien(d.path()), 9);
    remove(d.file("POS_01.inp.~neu-v0rher").c_str());
    remove(d.file("POS_01.inp.~neu-zw3ite").c_str());
    remove(d.file("zweiter_name").c_str());

    // A link stays a link; the file it names gets the contents, in its own
    // folder.
    const std::string echt = d.file("echt.x");
    writeBytes(echt, "alt");
    ASSERT_EQ(symlink("echt.x", d.file("link.x").c_str()), 0);
    ASSERT_EQ(IFILE_SchreibAtomar(d.file("link.x").c_str(), schreibText, (void *)"antwort\n"), 0);
    struct stat st;
    ASSERT_EQ(lstat(d.file("link.x").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readBytes(echt), "antwort\r\n");

    // A write that fails (no file can grow) leaves the old file and no new
    // one, with the reason in errno.
    {
        testutil::FullDisk voll;
        errno = 0;
        EXPECT_NE(IFILE_SchreibAtomar(ziel.c_str(), schreibText, (void *)"neuer\n"), 0);
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(readBytes(ziel), "neu\r\n");
    // The file of the save that ran meanwhile was left behind: gone now.
    EXPECT_EQ(dateien(d.path()), 7);
    EXPECT_EQ(readBytes(d.file("POS_01.inp.~neu-l4euft")), "");
}

// A link in the place of a saved file: the rename of a save replaced what it
// points to, and a device node became a regular file (run as root, the
// system's /dev/null). Through a link only a regular file is replaced, or
// one made where nothing stands yet; a folder, a device or a FIFO stays as
// it is, nothing is written through the link, no new file is left, and the
// reason is ENODEV. Both writers, text and bytes, save so.
TEST(IFile, ASaveThroughALinkReplacesNothingButARegularFile)
{
    TempDir d;
    const std::string ziele = d.file("ziele");
    ASSERT_EQ(mkdir(ziele.c_str(), 0755), 0);
    testutil::Fifo fifo(ziele + "/fifo");
    ASSERT_EQ(mkdir((ziele + "/ordner").c_str(), 0755), 0);
    const bool geraet = testutil::nullDevice(ziele + "/geraet");
    const std::string link = d.file("POS_01.oli");
    const std::function<int()> schreiber[] = {
        [&] { return IFILE_SchreibAtomar(link.c_str(), schreibText, (void *)"neu\n"); },
        [&] { return IFILE_SchreibBytes(link.c_str(), "neu", 3); },
    };
    const struct {
        const char *name;
        mode_t art;
    } faelle[] = {{"fifo", S_IFIFO}, {"ordner", S_IFDIR}, {"geraet", S_IFCHR}};
    for (const auto &f : faelle) {
        if (std::string(f.name) == "geraet" && !geraet)
            continue;
        remove(link.c_str());
        ASSERT_EQ(symlink((std::string("ziele/") + f.name).c_str(), link.c_str()), 0);
        for (const auto &schreiben : schreiber) {
            errno = 0;
            EXPECT_NE(schreiben(), 0) << f.name;
            EXPECT_EQ(errno, ENODEV) << f.name;
        }
        struct stat st;
        ASSERT_EQ(stat((ziele + "/" + f.name).c_str(), &st), 0) << f.name;
        EXPECT_EQ(st.st_mode & S_IFMT, f.art) << f.name;
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << f.name;
        EXPECT_EQ(dateien(ziele), geraet ? 3 : 2) << f.name;
        EXPECT_EQ(dateien(d.path()), 2) << f.name;
    }
    if (!geraet)
        std::printf("no device node could be made here: that case was left out\n");
    EXPECT_FALSE(fifo.waited());

    // A dangling link, also one through a second link: the file is made
    // where the last one points, and the links stay.
    remove(link.c_str());
    ASSERT_EQ(symlink("ziele/zwischen", link.c_str()), 0);
    ASSERT_EQ(symlink("neu", (ziele + "/zwischen").c_str()), 0);
    for (const auto &schreiben : schreiber) {
        remove((ziele + "/neu").c_str());
        EXPECT_EQ(schreiben(), 0);
        EXPECT_EQ(readBytes(ziele + "/neu").substr(0, 3), "neu");
    }
    struct stat st;
    ASSERT_EQ(lstat((ziele + "/zwischen").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // What the link points to exchanged for a FIFO while the file is written:
    // not replaced either.
    IFILE_NEU n;
    ASSERT_EQ(IFILE_NeuBeginnen(&n, link.c_str()), 0);
    fputs("neuer\n", n.file);
    ASSERT_EQ(remove((ziele + "/neu").c_str()), 0);
    testutil::Fifo getauscht(ziele + "/neu");
    errno = 0;
    EXPECT_NE(IFILE_NeuBeenden(&n, 1), 0);
    EXPECT_EQ(errno, ENODEV);
    ASSERT_EQ(stat((ziele + "/neu").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(dateien(ziele), geraet ? 5 : 4);
}

// A FIFO, a device node or a socket in the saved file's own place was
// replaced by the new file without a word (a device node made by root, such
// as a copy of /dev/null, became a regular file), while behind a link the
// same files stayed and the save was refused. In the own place they are
// refused too, with their own reason: nothing is made, nothing is written,
// the special file stays and no new file is left beside it; the check that
// a save of several files asks first says the same. A folder there keeps
// EISDIR. Both writers, text and bytes.
TEST(IFile, ASaveInTheNamesOwnPlaceReplacesNothingButARegularFile)
{
    using testutil::Sonderdatei;
    TempDir d;
    const std::string ziel = d.file("POS_01.oli");
    const std::function<int()> schreiber[] = {
        [&] { return IFILE_SchreibAtomar(ziel.c_str(), schreibText, (void *)"neu\n"); },
        [&] { return IFILE_SchreibBytes(ziel.c_str(), "neu", 3); },
        [&] {
            IFILE_NEU n;
            return IFILE_NeuBeginnen(&n, ziel.c_str()) == 0 ? IFILE_NeuBeenden(&n, 1) : 1;
        },
    };
    for (const Sonderdatei art : {Sonderdatei::Fifo, Sonderdatei::Geraet, Sonderdatei::Socket}) {
        const char *name = testutil::sonderdatei_name(art);
        remove(ziel.c_str());
        if (!testutil::sonderdatei(ziel, art)) {
            ASSERT_EQ(art, Sonderdatei::Geraet) << name;
            std::printf("no device node could be made here: that case was left out\n");
            continue;
        }
        EXPECT_EQ(IFILE_ZielPruefen(ziel.c_str()), IFILE_KEINE_DATEI_HIER) << name;
        for (const auto &schreiben : schreiber) {
            errno = 0;
            EXPECT_NE(schreiben(), 0) << name;
            EXPECT_EQ(errno, IFILE_KEINE_DATEI_HIER) << name;
            EXPECT_TRUE(testutil::ist_sonderdatei(ziel, art)) << name;
            EXPECT_EQ(dateien(d.path()), 1) << name;
        }
    }
    remove(ziel.c_str());
    ASSERT_EQ(mkdir(ziel.c_str(), 0755), 0);
    EXPECT_EQ(IFILE_ZielPruefen(ziel.c_str()), EISDIR);
    for (const auto &schreiben : schreiber) {
        errno = 0;
        EXPECT_NE(schreiben(), 0);
        EXPECT_EQ(errno, EISDIR);
    }
    EXPECT_EQ(dateien(d.path()), 1);
    // A regular file there is replaced, and one is made where none stands.
    rmdir(ziel.c_str());
    for (const auto &schreiben : schreiber) {
        EXPECT_EQ(schreiben(), 0);
        EXPECT_EQ(dateien(d.path()), 1);
    }

    // Put there by another process while the file is written: not replaced
    // either.
    IFILE_NEU n;
    ASSERT_EQ(IFILE_NeuBeginnen(&n, ziel.c_str()), 0);
    fputs("neuer\n", n.file);
    ASSERT_EQ(remove(ziel.c_str()), 0);
    testutil::Fifo getauscht(ziel);
    errno = 0;
    EXPECT_NE(IFILE_NeuBeenden(&n, 1), 0);
    EXPECT_EQ(errno, IFILE_KEINE_DATEI_HIER);
    EXPECT_TRUE(testutil::ist_sonderdatei(ziel, Sonderdatei::Fifo));
    EXPECT_EQ(dateien(d.path()), 1);
    EXPECT_FALSE(getauscht.waited());
}

// Another process exchanges what the link points to with a FIFO or a device
// node while saves run (renameat2 with RENAME_EXCHANGE in a loop). The look
// before the rename left a gap in which the FIFO or the device was replaced
// (4 of 300 saves of the document). The new file now takes the place in one
// exchange, undone when what came out is no regular file: after all the
// saves the FIFO or device still stands under one of the two names, the
// file under the other, the link stays and no new file is left behind.
TEST(IFile, ASaveThroughALinkNeverReplacesWhatAnotherProcessExchangesMeanwhile)
{
    TempDir d;
    const std::string ziel = d.file("ziel"), anderes = d.file("anderes"), link = d.file("POS_01.oli");
    ASSERT_EQ(symlink("ziel", link.c_str()), 0);
    for (const bool geraet : {false, true}) {
        // The exchanges may have left the FIFO under either name.
        remove(ziel.c_str());
        remove(anderes.c_str());
        writeBytes(ziel, "alt\n");
        if (geraet && !testutil::nullDevice(anderes)) {
            std::printf("no device node could be made here: that case was left out\n");
            continue;
        }
        if (!geraet) {
            ASSERT_EQ(mkfifo(anderes.c_str(), 0644), 0);
        }
        std::atomic<bool> ende{false};
        std::atomic<long> getauscht{0};
        std::thread tauscher([&] {
            while (!ende)
                if (renameat2(AT_FDCWD, ziel.c_str(), AT_FDCWD, anderes.c_str(), RENAME_EXCHANGE) == 0)
                    ++getauscht;
        });
        // At least 500 saves, and as many more as it takes a busy machine to
        // let both sides run (the thread may wait for its turn a while).
        int gespeichert = 0;
        for (int i = 0; (i < 500 || gespeichert < 20 || getauscht < 200) && i < 200000; ++i) {
            errno = 0;
            if (IFILE_SchreibBytes(link.c_str(), "neu\n", 4) == 0)
                ++gespeichert;
            else
                EXPECT_EQ(errno, ENODEV) << i;
        }
        ende = true;
        tauscher.join();
        int besondere = 0, regulaere = 0;
        for (const std::string &name : {ziel, anderes}) {
            struct stat st;
            ASSERT_EQ(lstat(name.c_str(), &st), 0) << name;
            regulaere += S_ISREG(st.st_mode);
            besondere += geraet ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode);
        }
        EXPECT_EQ(besondere, 1) << (geraet ? "device" : "FIFO");
        EXPECT_EQ(regulaere, 1) << (geraet ? "device" : "FIFO");
        EXPECT_GE(gespeichert, 20);
        EXPECT_GE(getauscht.load(), 200);
        struct stat st;
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(dateien(d.path()), 3);
    }
}

// Which files are read and why others are not is the platform reader's
// (its tests go through every kind of file). The base tools add Windows
// separators, text-mode streams, the refusal of any mode that writes, and
// IFILE_IstDatei, for which a file of any size is a file.
TEST(IFile, BackslashesTextStreamsAndReadingModesOnly)
{
    TempDir d;
    writeBytes(d.file("datei"), "x\r\ny\r");
    std::string win = d.file("datei");
    for (char &c : win)
        if (c == '/')
            c = '\\';
    EXPECT_EQ(IFILE_Pruefen(win.c_str()), IFILE_LESBAR);
    struct Fall {
        const char *mode, *bytes;
    } const lesen[] = {{"r", "x\ny\r"}, {"rb", "x\r\ny\r"}};
    for (const Fall &f : lesen) {
        int grund = -1;
        FILE *file = IFILE_OeffneLesen(win.c_str(), f.mode, &grund);
        ASSERT_NE(file, nullptr) << f.mode;
        EXPECT_EQ(grund, IFILE_LESBAR);
        std::string gelesen;
        for (int c; (c = fgetc(file)) != EOF;)
            gelesen += (char)c;
        fclose(file);
        EXPECT_EQ(gelesen, f.bytes) << f.mode;
        size_t n = 0;
        char *text = IFILE_LiesGanz(win.c_str(), f.mode, &n, &grund);
        ASSERT_NE(text, nullptr) << f.mode;
        EXPECT_EQ(std::string(text, n), f.bytes) << f.mode;
        free(text);
    }
    // Only for reading: a mode that writes is refused before anything is
    // opened, so the file is not even emptied.
    for (const char *mode : {"r+", "rb+", "w", "a"}) {
        int grund = -1;
        EXPECT_EQ(IFILE_OeffneLesen(d.file("datei").c_str(), mode, &grund), nullptr) << mode;
        EXPECT_EQ(grund, IFILE_GESPERRT) << mode;
        grund = -1;
        EXPECT_EQ(IFILE_LiesGanz(d.file("datei").c_str(), mode, nullptr, &grund), nullptr) << mode;
        EXPECT_EQ(grund, IFILE_GESPERRT) << mode;
    }
    EXPECT_EQ(readBytes(d.file("datei")), "x\r\ny\r");

    // Sparse: as large as it says, without the disk space.
    writeBytes(d.file("gross"), "");
    ASSERT_EQ(truncate(d.file("gross").c_str(), IFILE_GROESSTE + 1), 0);
    ASSERT_EQ(mkdir(d.file("ordner").c_str(), 0755), 0);
    EXPECT_EQ(IFILE_Pruefen(d.file("gross").c_str()), IFILE_ZU_GROSS);
    EXPECT_EQ(IFILE_IstDatei(d.file("gross").c_str()), 1);
    EXPECT_EQ(IFILE_IstDatei(win.c_str()), 1);
    EXPECT_EQ(IFILE_IstDatei(d.file("ordner").c_str()), 0);
    EXPECT_EQ(IFILE_IstDatei(d.file("fehlt").c_str()), 0);
    EXPECT_EQ(IFILE_Pruefen(nullptr), IFILE_FEHLT);
}

// Each reader of the base tools with a FIFO in the place of its file: none
// waits for a writer, each answers as for a file it cannot read.
TEST_F(Ibak, ReadersNeverWaitForAFifo)
{
    ScopedProject projekt(dir.file("PROJ_01"));
    const std::string fifo = dir.file("fifo");
    struct Fall {
        const char *name;
        std::function<bool()> lesen; // true when the reader refused as it should
    } const faelle[] = {
        {"IFILE_Copy", [&] { return IFILE_Copy(dir.file("kopie").c_str(), fifo.c_str()) == 1; }},
        {"IFILE_OeffneLesen",
         [&] {
             int grund = -1;
             return !IFILE_OeffneLesen(fifo.c_str(), "r", &grund) && grund == IFILE_KEINE_DATEI;
         }},
        {"IFILE_LiesGanz",
         [&] {
             int grund = -1;
             return !IFILE_LiesGanz(fifo.c_str(), "r", nullptr, &grund) && grund == IFILE_KEINE_DATEI;
         }},
        {"DateiReplace", [&] { return DateiReplace(fifo.c_str(), "X", "Y") == 0; }},
        {"OpenProjectFILE", [&] { return OpenProjectFILE("fifo", "r") == nullptr; }},
        {"IBAK_RestoreDatei", [&] { return IBAK_RestoreDatei(liesAlles, fifo.c_str()) == 1; }},
        {"IBAK_DatenaenderungInp",
         [&] {
             IBAK_Init2(liesAlles, schreibAlles, (dir.path() + "/").c_str(), "PROJ_01", "fifo", "PROJ_01.oli");
             return IBAK_DatenaenderungInp() == 1;
         }},
        {"IBAK_oeffnen_zum_lesen",
         [&] {
             IBAK_Init2(liesAlles, schreibAlles, (dir.path() + "/").c_str(), "fifo", "PROJ_01.inp", "PROJ_01.oli");
             rename(fifo.c_str(), BACKUP_DAT);
             const bool ok = IBAK_oeffnen_zum_lesen() == nullptr;
             rename(BACKUP_DAT, fifo.c_str());
             return ok;
         }},
    };
    for (const Fall &f : faelle) {
        testutil::Fifo rohr(fifo);
        EXPECT_TRUE(f.lesen()) << f.name;
        EXPECT_FALSE(rohr.waited()) << f.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopie")));
}

} // namespace

// National-annex set files: the set list from the built-in entries and the
// numbered user files, the NAD file text, loading and saving one set, and the
// one-time migration of the former definitions file.
#include "annex/nad_bereich.h"
#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "nadfolders.h"
#include "nadtext.h"
#include "testutil.h"

namespace fs = std::filesystem;
using nadtest::Folders;
using nadtest::userSetText;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// A set record with the defaults of every block stored in a set file.
struct DefaultSet {
    NAD_SET s;
    DefaultSet()
    {
        std::memset(&s, 0, sizeof s);
        s.nad_symbol = 19;
        Set_Default_NAD_File_Blocks(&s);
    }
};

std::vector<std::string> listNames()
{
    std::vector<std::string> v;
    for (int i = 0; i < N_NADNAMES; i++)
        v.push_back(NADNAME[i]);
    return v;
}

// The blocks that a set file carries compare equal.
void expectSameBlocks(const NAD_SET &a, const NAD_SET &b)
{
    EXPECT_EQ(Compare_NAD_EC0_Params(&a.EC0, &b.EC0), 0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&a.EC2, &b.EC2), 0);
    EXPECT_EQ(Compare_NAD_EC3_Params(&a.EC3, &b.EC3), 0);
    EXPECT_EQ(Compare_NAD_EC5_Params(&a.EC5, &b.EC5), 0);
    EXPECT_EQ(Compare_NAD_EC6_Params(&a.EC6, &b.EC6), 1); // 1: equal
    EXPECT_EQ(Compare_NAD_EC9_Params(&a.EC9, &b.EC9), 1);
}

std::string written(NAD_SET *set)
{
    FILE *f = std::tmpfile();
    Write_NAD(f, set);
    std::fflush(f);
    std::rewind(f);
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out += char(c);
    std::fclose(f);
    return out;
}

} // namespace

TEST(NadFiles, WithoutDramTheListHoldsTheBuiltInsAndTheMigrationSaysSo)
{
    Folders dirs;
    // The user-folder default of the window library is not taken for it.
    testutil::ScopedEnv xdg("XDG_DATA_HOME", dirs.tmp.file("xdg").c_str());
    testutil::ScopedEnv noDram("DRAM", nullptr);
    testing::internal::CaptureStdout();
    Load_NADNames();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Safeguard_Proper_Version: ERROR 1\n"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dirs.tmp.file("xdg/wqls/NADS")));
    EXPECT_EQ(listNames(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland"}));
    EXPECT_EQ(NADSYMBOL[0], 19);
    EXPECT_EQ(NADSYMBOL[1], 18);
    EXPECT_EQ(NADNUMBER[0], 0);
    EXPECT_EQ(NADNUMBER[1], 0);
}

TEST(NadFiles, AUserFolderThatCannotBeMadeIsSaidInWordsOnStandardError)
{
    Folders dirs;
    // DRAM below a plain file: no folder can be made there, whoever runs.
    writeBytes(dirs.tmp.file("datei"), "x");
    testutil::ScopedEnv dram("DRAM", dirs.tmp.file("datei/dram").c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Load_NADNames();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("Safeguard_Proper_Version"), std::string::npos) << out;
    EXPECT_NE(err.find("kann nicht angelegt werden: Not a directory"), std::string::npos) << err;
    EXPECT_EQ(listNames(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland"}));
}

TEST(NadFiles, ListStopsAtTheFirstGapAndIsRebuiltInPlace)
{
    Folders dirs;
    Load_NADNames(); // creates DRAM/NADS
    ASSERT_TRUE(fs::is_directory(dirs.dram + "/NADS"));
    writeBytes(dirs.user(1), userSetText(5, "\x99sterreich")); // code page 850 on disk
    writeBytes(dirs.user(2), "NAD/Version 1\n\n 7 \xAESet zwei\xAF 1\n");
    writeBytes(dirs.user(4), userSetText(3, "hinter der L\x81" "cke"));
    Load_NADNames();
    ASSERT_EQ(N_NADNAMES, 4);
    EXPECT_STREQ(NADNAME[2], "\x99sterreich");
    EXPECT_EQ(NADNUMBER[2], 1);
    EXPECT_EQ(NADSYMBOL[2], 5);
    EXPECT_STREQ(NADNAME[3], "Set zwei");
    EXPECT_EQ(NADNUMBER[3], 2);
    EXPECT_EQ(NADSYMBOL[3], 7);

    // Deleting set 1 drops every set above it from the next list.
    Save_NAD(1, nullptr);
    EXPECT_FALSE(fs::exists(dirs.user(1)));
    Load_NADNames();
    EXPECT_EQ(N_NADNAMES, 2);
}

TEST(NadFiles, ListStopsAtItsCapacity)
{
    Folders dirs;
    Load_NADNames();
    for (int n = 1; n <= NAD_MAX_SETS + 5; n++)
        writeBytes(dirs.user(n), userSetText(n % 20, "Satz " + std::to_string(n)));
    Load_NADNames();
    ASSERT_EQ(N_NADNAMES, NAD_MAX_SETS);
    EXPECT_STREQ(NADNAME[NAD_MAX_SETS - 1], "Satz 298");
    EXPECT_EQ(NADNUMBER[NAD_MAX_SETS - 1], 298);
    Load_NADNames(); // the user entries are freed and read again
    EXPECT_EQ(N_NADNAMES, NAD_MAX_SETS);
}

// A user file that is there but is no set (empty, cut in its head or set
// line, a FIFO, a folder, a device) hid the set it should hold and, as the
// list ended there, every set behind it: the position was designed with
// Deutschland. It is left out with its reason, the list goes on, and the
// check of a set name says why the set cannot be used.
TEST(NadFiles, AUserFileThatIsNoSetIsLeftOutOfTheListWithItsReason)
{
    Folders dirs;
    Load_NADNames();
    const std::string satz = userSetText(5, "Mein Satz");
    struct Fall {
        std::function<void(const std::string &)> anlegen;
        const char *grund;
    } const faelle[] = {
        {[](const std::string &p) { writeBytes(p, ""); }, "die Datei ist leer"},
        {[](const std::string &p) { writeBytes(p, "NAD/Ver"); }, "der Kopf \"NAD/Version\" fehlt"},
        {[&](const std::string &p) { writeBytes(p, satz.substr(0, satz.find("Satz"))); },
         "die Zeile des Satzes ist unvollst\x84ndig"},
        // A set without a name could be chosen, but no position could name
        // it again.
        {[](const std::string &p) { writeBytes(p, userSetText(5, "")); },
         "die Zeile des Satzes hat keinen Namen zwischen \xAE und \xAF"},
        {[](const std::string &p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "keine gew\x94hnliche Datei"},
        {[](const std::string &p) { fs::create_directory(p); }, "keine gew\x94hnliche Datei"},
        {[](const std::string &p) { fs::create_symlink("/dev/zero", p); }, "keine gew\x94hnliche Datei"},
    };
    for (const Fall &f : faelle) {
        fs::remove_all(dirs.user(1));
        f.anlegen(dirs.user(1));
        writeBytes(dirs.user(2), userSetText(7, "Dahinter"));
        testing::internal::CaptureStderr();
        Load_NADNames();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(listNames(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Dahinter"}))
            << f.grund;
        EXPECT_EQ(NADNUMBER[2], 2);
        EXPECT_EQ(std::string(NAD_List_Faults()), std::string("1.NAD (") + f.grund + ")");
        EXPECT_NE(err.find(dirs.user(1) + " kann nicht gelesen werden: " + f.grund), std::string::npos) << err;

        const char *pfad = nullptr, *grund = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(NAD_Satz_Pruefen("Mein Satz", &pfad, &grund), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(pfad), dirs.dram + "/NADS");
        EXPECT_EQ(std::string(grund), std::string("kein Satz dieses Namens unter den Parameters\x84tzen; nicht lesbar: "
                                                  "1.NAD (") + f.grund + ")");
        EXPECT_EQ(NAD_Satz_Pruefen("Dahinter", &pfad, &grund), 1);
    }
    fs::remove_all(dirs.user(1));

    // A listed set whose blocks are cut: the file and the reason.
    writeBytes(dirs.user(1), satz.substr(0, 2000));
    const char *pfad = nullptr, *grund = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Satz_Pruefen("Mein Satz", &pfad, &grund), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(pfad), dirs.user(1));
    EXPECT_STREQ(grund, "der Block #EC0 ist unvollst\x84ndig");
    // Whole, it can be used; the old id and no name mean Deutschland.
    writeBytes(dirs.user(1), satz);
    EXPECT_EQ(NAD_Satz_Pruefen("Mein Satz", &pfad, &grund), 1);
    EXPECT_EQ(NAD_Satz_Pruefen("lokale Definitionen", &pfad, &grund), 1);
    EXPECT_EQ(NAD_Satz_Pruefen(nullptr, &pfad, &grund), 1);
    // Checking loads nothing: the active set stays.
    EXPECT_STRNE(Inquire_ActivNadName(), "Mein Satz");
}

TEST(NadFiles, SaveAndLoadRoundTripAUserSetAtomically)
{
    Folders dirs;
    Load_NADNames();
    DefaultSet mine;
    mine.s.nad_symbol = 5;
    mine.s.nad_nation = 1;
    std::snprintf(mine.s.name, sizeof mine.s.name, "%s", "Mein Satz");
    mine.s.EC5.gamma_M_Vollholz = 1.25;
    mine.s.EC5.k_mod[3][0] = 0.95;
    mine.s.EC0.gamma_F_Hochbau[0][1][0] = 1.6;
    mine.s.EC2.alpha_cc = 0.85;
    mine.s.EC3.EC3_1_PARAMS.gamma_M0 = 1.1;
    for (int *flag : {&mine.s.EC2.nation_flag, &mine.s.EC3.nation_flag, &mine.s.EC5.nation_flag,
                      &mine.s.EC6.nation_flag, &mine.s.EC9.nation_flag})
        *flag = 1;
    mine.s.EC2.k_hfb = mine.s.EC2.k_m_hfb = 1.0; // always so in a national concrete block
    Save_NAD(3, &mine.s);

    // Only the set file is left in the folder: the new file was renamed over.
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dirs.dram + "/NADS"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"3.NAD"});
    std::string bytes = readBytes(dirs.user(3));
    EXPECT_EQ(bytes.rfind("NAD/Version 1\r\n\r\n 5 \xAEMein Satz\xAF 1\r\n", 0), 0u) << bytes.substr(0, 60);
    EXPECT_EQ(bytes.find("\n\n"), std::string::npos); // every line end is CR LF

    DefaultSet back;
    back.s.user_flag = 7;
    ASSERT_EQ(Load_NAD(3, nullptr, &back.s), 1);
    EXPECT_EQ(back.s.user_flag, 1);
    EXPECT_EQ(back.s.nad_symbol, 5);
    EXPECT_EQ(back.s.nad_nation, 1);
    EXPECT_STREQ(back.s.name, "Mein Satz");
    expectSameBlocks(mine.s, back.s);
    // The set's nation flag is handed to the blocks on loading.
    EXPECT_EQ(back.s.EC5.nation_flag, 1);
    EXPECT_EQ(back.s.EC2.nation_flag, 1);
    EXPECT_EQ(back.s.EC9.nation_flag, 1);

    // Saving again replaces the file; a missing file or DRAM loads nothing.
    mine.s.EC5.gamma_M_Vollholz = 1.3;
    Save_NAD(3, &mine.s);
    ASSERT_EQ(Load_NAD(3, nullptr, &back.s), 1);
    EXPECT_DOUBLE_EQ(back.s.EC5.gamma_M_Vollholz, 1.3);
    EXPECT_EQ(Load_NAD(4, nullptr, &back.s), 0);
    int old = KVXEnvDefaults(0);
    {
        testutil::ScopedEnv noDram("DRAM", nullptr);
        EXPECT_EQ(Load_NAD(3, nullptr, &back.s), 0);
        Save_NAD(3, nullptr); // nothing without DRAM
    }
    KVXEnvDefaults(old);
    EXPECT_TRUE(fs::exists(dirs.user(3)));
}

TEST(NadFiles, BlocksInAnyOrderAndAnyHeadVersionReadTheSame)
{
    DefaultSet set;
    set.s.nad_symbol = 4;
    set.s.nad_nation = 1;
    std::snprintf(set.s.name, sizeof set.s.name, "%s", "Umgestellt");
    set.s.EC5.kipp_faktor = 1.4;
    set.s.EC6.gamma_M_staendig = 1.7;
    set.s.EC9.gamma_M1 = 1.2;
    std::string text = written(&set.s);

    // Split at the block keys and put the blocks in reverse order.
    std::vector<std::string> parts;
    size_t pos = 0, next;
    while ((next = text.find("\n\n#EC", pos + 1)) != std::string::npos) {
        parts.push_back(text.substr(pos, next - pos));
        pos = next;
    }
    parts.push_back(text.substr(pos));
    ASSERT_EQ(parts.size(), 7u);
    std::string reversed = parts[0];
    for (size_t i = parts.size() - 1; i > 0; i--)
        reversed += parts[i];
    // Another head number is read like version 1.
    reversed.replace(0, std::strlen("NAD/Version 1"), "NAD/Version 7");

    FILE *f = std::tmpfile();
    std::fputs(reversed.c_str(), f);
    std::rewind(f);
    DefaultSet back;
    EXPECT_EQ(Read_NAD(f, &back.s), 1);
    std::fclose(f);
    EXPECT_STREQ(back.s.name, "Umgestellt");
    EXPECT_EQ(back.s.nad_symbol, 4);
    expectSameBlocks(set.s, back.s);
}

TEST(NadFiles, ANameLongerThanTheRecordIsCutAndNothingBehindItIsTouched)
{
    const std::string name60(60, 'N');
    std::string text = nadtest::userSetText(6, name60, 1);
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    DefaultSet back;
    back.s.EC0.format = 4711; // the field right behind the name
    EXPECT_EQ(Read_NAD(f, &back.s), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(back.s.name), name60.substr(0, NAD_NAME_LEN));
    EXPECT_EQ(back.s.nad_nation, 1);
    // The field right behind the name holds what its block says.
    EXPECT_EQ(back.s.EC0.format, NAD_EC0_FORMAT);
}

TEST(NadFiles, ANameRunningOverLinesIsWrittenOnOneLine)
{
    // The former definitions file ends a name only at its closing guillemet:
    // a name running over lines that hold a block key must not carry that key
    // into the migrated set file, or its block is read from inside the name.
    Folders dirs;
    writeBytes(dirs.dram + "/NADs-EC2.DEF", "#NAD\r\n 3 \xAE" "E\r\n#EC0\ninfinity 2.5\xAF\r\n");
    Load_NADNames();
    ASSERT_EQ(N_NADNAMES, 3);
    std::string text = readBytes(dirs.user(1));
    EXPECT_NE(text.find(" 3 \xAE" "E #EC0 infinity 2.5\xAF 0\r\n"), std::string::npos) << text;
    DefaultSet back;
    ASSERT_EQ(Load_NAD(1, nullptr, &back.s), 1);
    EXPECT_STREQ(back.s.name, "E #EC0 infinity 2.5");
    expectSameBlocks(back.s, DefaultSet().s);
}

TEST(NadFiles, AFileWithoutTheHeadLoadsNothing)
{
    Folders dirs;
    Load_NADNames();
    DefaultSet set;
    writeBytes(dirs.user(1), "\r\n" + userSetText(2, "Leerzeile zuerst", 1));
    EXPECT_EQ(Load_NAD(1, nullptr, &set.s), 0);
    EXPECT_EQ(set.s.nad_symbol, 19);
    EXPECT_EQ(set.s.name[0], '\0');

    // A built-in file that cannot be read is reported on standard error.
    char missing[] = "Nirgendwo";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load_NAD(0, missing, &set.s), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Nirgendwo.NAD"), std::string::npos) << err;
}

TEST(NadFiles, TheOldDefinitionsFileIsMigratedOnceIntoNumberedSetFiles)
{
    Folders dirs;
    // Three records of the former file: flag and name, the EC2 numbers, the
    // EC3 parts, the EC5 block and the load factors, in this order.
    std::string old;
    const char *names[3] = {"Altes Set", "Zweites", "Ein Name, der viel zu lang f\x81r einen Satz ist"};
    for (int k = 0; k < 3; k++) {
        DefaultSet rec;
        rec.s.EC2.alpha_cc = 0.8 + 0.01 * k;
        rec.s.EC3.EC3_1_PARAMS.gamma_M0 = 1.0 + 0.05 * k;
        rec.s.EC5.gamma_M_Verbindungen = 1.2 + 0.01 * k;
        rec.s.EC0.psi_Hochbau[8][0] = 0.5 + 0.1 * k;
        old += "#NAD\n " + std::to_string(10 + k) + " \xAE" + names[k] + "\xAF\n";
        old += nadtext::written([&](FILE *f) { Write_NAD_EC2_Params(f, &rec.s.EC2); });
        old += " EC3 Parameter\n 0\n";
        old += nadtext::written([&](FILE *f) { Write_NAD_EC3_Params(f, &rec.s.EC3); });
        old += " EC5 Parameter\n";
        old += nadtext::written([&](FILE *f) { Write_NAD_EC5_Params(f, &rec.s.EC5); });
        old += "\n Lastfaktoren 5\n";
        old += nadtext::written([&](FILE *f) { Write_NAD_EC0_Params(f, &rec.s.EC0); });
        old += "\n";
    }
    writeBytes(dirs.dram + "/NADs-EC2.DEF", old);

    Load_NADNames();
    ASSERT_EQ(N_NADNAMES, 5);
    EXPECT_STREQ(NADNAME[2], "Altes Set");
    EXPECT_EQ(NADSYMBOL[4], 12);
    EXPECT_FALSE(fs::exists(dirs.user(4)));
    EXPECT_EQ(readBytes(dirs.dram + "/NADs-EC2.DEF"), old); // left as it was

    for (int k = 0; k < 3; k++) {
        DefaultSet back;
        back.s.nad_nation = 9;
        ASSERT_EQ(Load_NAD(k + 1, nullptr, &back.s), 1) << k;
        EXPECT_EQ(back.s.nad_nation, 0);
        EXPECT_EQ(back.s.nad_symbol, 10 + k);
        EXPECT_EQ(std::string(back.s.name), std::string(names[k]).substr(0, NAD_NAME_LEN));
        EXPECT_NEAR(back.s.EC2.alpha_cc, 0.8 + 0.01 * k, 1e-9);
        EXPECT_NEAR(back.s.EC3.EC3_1_PARAMS.gamma_M0, 1.0 + 0.05 * k, 1e-9);
        EXPECT_NEAR(back.s.EC5.gamma_M_Verbindungen, 1.2 + 0.01 * k, 1e-9);
        EXPECT_NEAR(back.s.EC0.psi_Hochbau[8][0], 0.5 + 0.1 * k, 1e-9);
        DefaultSet fresh; // EC6 and EC9 hold their defaults
        EXPECT_EQ(Compare_NAD_EC6_Params(&back.s.EC6, &fresh.s.EC6), 1);
        EXPECT_EQ(Compare_NAD_EC9_Params(&back.s.EC9, &fresh.s.EC9), 1);
    }

    // The folder now exists: a changed old file is not migrated again.
    writeBytes(dirs.dram + "/NADs-EC2.DEF", old + "#NAD\n 3 \xAEVierter\xAF\n");
    Load_NADNames();
    EXPECT_EQ(N_NADNAMES, 5);
    EXPECT_FALSE(fs::exists(dirs.user(4)));
}

// A set file cut short anywhere loaded without a word, and the design took
// the recommended values for what was lost (gamma_M of plywood 1.20 instead
// of the German 1.30). Cut at every byte, each built-in file is refused with
// its reason, and the set keeps what it held.
TEST(NadFiles, ASetFileCutAnywhereIsNotLoaded)
{
    Folders dirs;
    for (const char *builtin : {"Deutschland", "Standard"}) {
        const std::string path = dirs.data + "/NAD/" + builtin + ".NAD";
        DefaultSet ganz;
        ASSERT_EQ(Load_NAD(0, const_cast<char *>(builtin), &ganz.s), 1) << builtin;
        EXPECT_STREQ(NAD_Load_Fault(), "");
        // The text as the program's text mode hands it over: LF line ends.
        std::string text = readBytes(path);
        for (size_t p; (p = text.find("\r\n")) != std::string::npos;)
            text.erase(p, 1);
        for (size_t n = 0; n < text.size(); ++n) {
            FILE *in = fmemopen(const_cast<char *>(text.data()), n ? n : 1, "r");
            ASSERT_NE(in, nullptr);
            if (n == 0)
                std::fgetc(in); // an empty file
            DefaultSet s;
            s.s.EC5.gamma_M_LVL_Sperrholz_OSB = 4.25; // what the set held before
            ASSERT_EQ(Read_NAD(in, &s.s), 0) << builtin << " cut at " << n;
            std::fclose(in);
            EXPECT_EQ(s.s.EC5.gamma_M_LVL_Sperrholz_OSB, 4.25) << n;
            EXPECT_STRNE(NAD_Load_Fault(), "") << n;
        }
    }
    // The reasons of a few cuts of Deutschland.NAD (4,494 bytes, #EC5 at 3,902).
    const std::string path = dirs.data + "/NAD/Deutschland.NAD";
    const std::string whole = readBytes(path);
    const struct {
        size_t n;
        const char *grund;
    } faelle[] = {
        {5, "der Kopf \"NAD/Version\" fehlt"},
        {150, "der Block #EC0 ist unvollst\x84ndig"},
        {3000, "der Block #EC2 ist unvollst\x84ndig"},
        {whole.find("#EC3") - 1, "der Block #EC3 fehlt"},
        {whole.find("#EC5") + 40, "der Block #EC5 ist unvollst\x84ndig"},
        {whole.size() - 3, "die letzte Zeile ist abgeschnitten"},
    };
    for (const auto &f : faelle) {
        writeBytes(path, whole.substr(0, f.n));
        DefaultSet s;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load_NAD(0, const_cast<char *>("Deutschland"), &s.s), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(NAD_Load_Fault()), path + ": " + f.grund) << f.n;
        EXPECT_STREQ(NAD_Load_Fault_Reason(), f.grund) << f.n;
        EXPECT_EQ(err, "Nationaler Anhang: " + path + " kann nicht geladen werden: " + f.grund + "\n");
    }
}

// A block that stands twice (two #EC5 blocks with different values in
// Deutschland.NAD) was read without a word, and the first one won. Each
// block twice, the copy with another value, refuses the set with the block
// named; the set keeps what it held.
TEST(NadFiles, ABlockTwiceRefusesTheSetWithTheBlockNamed)
{
    Folders dirs;
    const std::string path = dirs.data + "/NAD/Deutschland.NAD";
    const std::string whole = readBytes(path);
    for (const char *key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
        const size_t von = whole.find(std::string("\r\n") + key + "\r\n");
        ASSERT_NE(von, std::string::npos) << key;
        const size_t bis = whole.find("\r\n#EC", von + 2);
        std::string block = whole.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
        // Another first value: the copy differs from the block it repeats.
        const size_t zahl = block.find_first_of("0123456789", 2 + std::strlen(key) + 2);
        ASSERT_NE(zahl, std::string::npos) << key;
        block[zahl] = block[zahl] == '1' ? '2' : '1';
        for (bool vorn : {false, true}) {
            const size_t kopf = whole.find("\r\n#EC");
            writeBytes(path, vorn ? whole.substr(0, kopf) + block + whole.substr(kopf) : whole + block + "\r\n");
            DefaultSet s;
            s.s.EC5.gamma_M_LVL_Sperrholz_OSB = 4.25; // what the set held before
            testing::internal::CaptureStderr();
            EXPECT_EQ(Load_NAD(0, const_cast<char *>("Deutschland"), &s.s), 0) << key;
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::string(NAD_Load_Fault_Reason()), std::string("der Block ") + key + " steht mehrmals in der Datei")
                << key << (vorn ? " in front" : " behind");
            EXPECT_EQ(s.s.EC5.gamma_M_LVL_Sperrholz_OSB, 4.25) << key;
        }
    }
    writeBytes(path, whole);
    DefaultSet s;
    EXPECT_EQ(Load_NAD(0, const_cast<char *>("Deutschland"), &s.s), 1);
}

// A key line that is none of the format's, a block of another format or a
// key with more behind it, was passed over, and its values with it: the set
// is refused with the line named, as a block twice is.
TEST(NadFiles, AnUnknownBlockRefusesTheSetWithTheBlockNamed)
{
    Folders dirs;
    const std::string path = dirs.data + "/NAD/Deutschland.NAD";
    const std::string whole = readBytes(path);
    const size_t ec5 = whole.find("\r\n#EC5\r\n");
    ASSERT_NE(ec5, std::string::npos);
    const struct {
        std::string text;
        const char *grund;
    } faelle[] = {
        {whole + "\r\n#EC7\r\n 1.5\r\n", "der Block \"#EC7\" ist unbekannt"},
        {whole.substr(0, ec5) + "\r\n#EC5 alt\r\n" + whole.substr(ec5 + 8), "der Block \"#EC5 alt\" ist unbekannt"},
        {whole.substr(0, ec5) + "\r\n#\r\n" + whole.substr(ec5), "der Block \"#\" ist unbekannt"},
    };
    for (const auto &f : faelle) {
        writeBytes(path, f.text);
        DefaultSet s;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load_NAD(0, const_cast<char *>("Deutschland"), &s.s), 0) << f.grund;
        testing::internal::GetCapturedStderr();
        EXPECT_STREQ(NAD_Load_Fault_Reason(), f.grund);
    }
    // Blanks behind a key are white space, as a stray CR is.
    writeBytes(path, whole.substr(0, ec5) + "\r\n#EC5 \r\n" + whole.substr(ec5 + 8));
    DefaultSet s;
    EXPECT_EQ(Load_NAD(0, const_cast<char *>("Deutschland"), &s.s), 1);
}

// Every number read is still no sound set: a partial factor below 1, a
// modification factor of 0 or a deflection limit l/0 refuse the set.
TEST(NadFiles, AValueBeyondItsRangeRefusesTheSet)
{
    const struct {
        void (*setze)(NAD_SET &);
        const char *grund;
    } faelle[] = {
        {[](NAD_SET &s) { s.EC5.gamma_M_Verbindungen = 0.5; }, "#EC5 gamma_M = 0.5 liegt nicht zwischen 1 und 5"},
        {[](NAD_SET &s) { s.EC5.k_mod[2][1] = 0; }, "#EC5 k_mod = 0 liegt nicht zwischen 0.1 und 2"},
        {[](NAD_SET &s) { s.EC5.w_grenz[1][0] = 0; }, "#EC5 w_grenz (l/x) = 0 liegt nicht zwischen 1 und 10000"},
        {[](NAD_SET &s) { s.EC3.EC3_1_PARAMS.gamma_M0 = -1; }, "#EC3 gamma_M (EC3-1) = -1 liegt nicht zwischen 1 und 5"},
        {[](NAD_SET &s) { s.EC0.psi_Hochbau[3][1] = 2; }, "#EC0 psi (Hochbau) = 2 liegt nicht zwischen -1 und 1"},
        {[](NAD_SET &s) { s.EC9.gamma_Ma = 50; }, "#EC9 gamma_M = 50 liegt nicht zwischen 1 und 5"},
    };
    for (const auto &f : faelle) {
        DefaultSet set;
        f.setze(set.s);
        const std::string text = written(&set.s);
        FILE *in = std::tmpfile();
        std::fputs(text.c_str(), in);
        std::rewind(in);
        DefaultSet back;
        EXPECT_EQ(Read_NAD(in, &back.s), 0) << f.grund;
        std::fclose(in);
        EXPECT_STREQ(NAD_Load_Fault(), f.grund);
        EXPECT_STREQ(NAD_Load_Fault_Reason(), f.grund);
        expectSameBlocks(back.s, DefaultSet().s);  // the set as it was
    }
    // The recommended values and a masonry block of version 0 (no values) pass.
    DefaultSet empfohlen, set;
    set.s.EC6.gamma_M_staendig = set.s.EC6.gamma_M_ausserg = set.s.EC6.gamma_M_Erdbeben = 0;
    set.s.EC6.gamma_M_GZG = 0;
    EXPECT_EQ(NAD_Bereich_Pruefen(&empfohlen.s, nullptr, 0), 0);
    EXPECT_EQ(NAD_Bereich_Pruefen(&set.s, nullptr, 0), 0);
}

// The active national-annex set: prepared on first use as "Deutschland",
// its id entry written for a position, the fall-back with its warning, and
// the three block pointers that follow the active set. (The position's
// reader of the id entry is tested with the position, tests/model.)
#include "annex/nad_activ.h"
#include "annex/nad_files.h"
#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "platform/kvxstdio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "nadfolders.h"
#include "nadsheet.h"
#include "nadpointers.h"
#include "testutil.h"

namespace fs = std::filesystem;
using nadtest::Folders;
using nadtest::RestorePointers;
using nadtest::userSetText;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

const char ID_DEUTSCHLAND[] = "\r\n\r\nACTIV_NADNAME\r\n\xAE"
                              "Deutschland\xAF\r\n";

// Writes the id entry through the text-mode open and returns the bytes on disk.
std::string writtenId(const Folders &dirs)
{
    std::string path = dirs.tmp.file("pos_01.nad");
    FILE *f = kvx_fopen(path.c_str(), "w");
    Write_Activ_NAD_ID(f);
    std::fclose(f);
    return readBytes(path);
}

// The texts drawn while fn runs: the missing-set warning is a sheet, which
// without a display ends at once as with its OK.
template <class F> std::string warned(F fn)
{
    KVXDrawClear();
    fn();
    std::string out = nadtest::drawnTexts();
    KVXDrawClear();
    return out;
}

} // namespace

// Runs first in this program: no set has been chosen yet.
TEST(NadActiv, AFreshProcessWritesDeutschland)
{
    Folders dirs;
    ASSERT_EQ(ACTIV_NADNAME, nullptr);
    EXPECT_EQ(ACTIV_NAD_DATA.nad_symbol, -1);
    EXPECT_EQ(writtenId(dirs), ID_DEUTSCHLAND);
    EXPECT_STREQ(Inquire_ActivNadName(), "Deutschland");
    EXPECT_EQ(Inquire_ActivNadSymbol(), 18);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 1);
    EXPECT_STREQ(ACTIV_NAD_DATA.name, "Deutschland");
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 0);
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "Deutschland");
}

// A set that is not among the sets gives "Deutschland" with the warning,
// which names both sets, its texts in code page 850; a user set is active
// with its file's values and flag picture, and written as the position's
// id entry.
TEST(NadActiv, AMissingSetIsNamedInTheWarningAndAUserSetIsWrittenAsTheId)
{
    Folders dirs;
    Load_NADNames();
    writeBytes(dirs.user(1), userSetText(5, "Mein Satz"));
    std::string out = warned([] { Set_Activ_NADName("Gel\x94schter Satz"); });
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_NE(out.find("Das mit dem Programm verkn\x81pfte NAD\nGel\x94schter Satz\nkann nicht gefunden werden.\n"
                       "Um die Stabilit\x84t des Programms zu\ngew\x84hrleisten, wird auf das NAD\nDeutschland\n"
                       "umgeschaltet. Wenn Sie dies\nnicht w\x81nschen, w\x84hlen Sie\nbitte ein anderes NAD aus.\n"),
              std::string::npos)
        << out;

    EXPECT_EQ(warned([] { Set_Activ_NADName("Mein Satz"); }), "");
    EXPECT_STREQ(ACTIV_NADNAME, "Mein Satz");
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 1);
    EXPECT_EQ(Inquire_ActivNadSymbol(), 5);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 0);
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "Mein Satz (benutzerdefiniert)");
    EXPECT_EQ(writtenId(dirs), "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n");
}

TEST(NadActiv, TheActiveNameItselfMayBePassedAndLongNamesKeepTheirSuffix)
{
    Folders dirs;
    Load_NADNames();
    const std::string name99(99, 'x');
    writeBytes(dirs.user(1), userSetText(2, name99));
    Set_Activ_NADName(name99.c_str());
    ASSERT_EQ(std::string(ACTIV_NADNAME), name99);
    EXPECT_EQ(std::string(Inquire_DetailedActivNadName()), name99 + " (benutzerdefiniert)");

    std::string out = warned([] { Set_Activ_NADName(ACTIV_NADNAME); });
    EXPECT_EQ(std::string(ACTIV_NADNAME), name99);
    EXPECT_EQ(out, "");
}

TEST(NadActiv, ThePointersFollowTheActiveSetBetweenTheThreeRuleSets)
{
    Folders dirs;
    RestorePointers keep;
    NAD_EC5_PARAMS = nullptr;
    NAD_EC3_PARAMS = nullptr;
    NAD_EC9_PARAMS = nullptr;
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_DIN1052);

    Set_Activ_NADName("EC-Standardparameter");
    NAD_EC5_PARAMS = Inquire_ActivNadEC5Params();
    NAD_EC3_PARAMS = Inquire_ActivNadEC3Params();
    NAD_EC9_PARAMS = Inquire_ActivNadEC9Params();
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_EC5);
    EXPECT_DOUBLE_EQ(NAD_EC5_PARAMS->gamma_M_LVL_Sperrholz_OSB, 1.2); // EN 1995-1-1 Tab. 2.3

    // Another set prepared: the same pointers now read the German annex.
    EC5_PARAMS *before = NAD_EC5_PARAMS;
    Set_Activ_NADName("Deutschland");
    EXPECT_EQ(Inquire_ActivNadEC5Params(), before);
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_EC5_NA_DE);
    EXPECT_DOUBLE_EQ(NAD_EC5_PARAMS->gamma_M_LVL_Sperrholz_OSB, 1.3); // DIN EN 1995-1-1/NA Tab. NA.2
    EXPECT_NE(NAD_EC3_PARAMS->nation_flag, 0);
    EXPECT_NE(NAD_EC9_PARAMS->nation_flag, 0);

    NAD_EC5_PARAMS = nullptr;
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_DIN1052);
}

TEST(NadActiv, AUserFileWithANegativeFlagIsResetToTheRecommendedValues)
{
    Folders dirs;
    Load_NADNames();
    NAD_SET mine;
    std::memset(&mine, 0, sizeof mine);
    mine.nad_symbol = -3;
    std::snprintf(mine.name, sizeof mine.name, "%s", "Kaputt");
    Set_Default_NAD_File_Blocks(&mine);
    mine.EC5.gamma_M_Vollholz = 1.5;
    Save_NAD(1, &mine);
    Set_Activ_NADName("Kaputt");
    EC5_PARAMS *ec5 = Inquire_ActivNadEC5Params();
    EC5_PARAMS defaults;
    Set_Default_NAD_EC5_Params(&defaults);
    EXPECT_EQ(Compare_NAD_EC5_Params(ec5, &defaults), 0);
    EXPECT_EQ(ACTIV_NAD_DATA.nad_symbol, 19);
    // The record holds the recommended values: it is not reported as "Kaputt".
    EXPECT_STREQ(Inquire_ActivNadName(), "EC-Standardparameter");
}

TEST(NadActiv, AListedSetWhoseFileCannotBeReadGivesDeutschlandWithTheWarning)
{
    Folders dirs;
    Load_NADNames();
    writeBytes(dirs.user(1), "\r\n" + userSetText(4, "Ohne Kopf", 0)); // no head line: no set file
    std::string out = warned([] { Set_Activ_NADName("Ohne Kopf"); });
    ASSERT_EQ(N_NADNAMES, 2);
    EXPECT_STREQ(Inquire_ActivNadName(), "Deutschland");
    EXPECT_EQ(Inquire_ActivNadSymbol(), 18);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 1);
    EXPECT_NE(out.find("Ohne Kopf\nkann nicht gefunden werden."), std::string::npos) << out;
    // The warning says why: the file that may hold the set cannot be read.
    EXPECT_STREQ(Inquire_ActivNadErsetzt(), "kein Satz dieses Namens unter den Parameters\x84tzen; nicht lesbar: "
                                            "1.NAD (der Kopf \"NAD/Version\" fehlt)");
}

TEST(NadActiv, WithoutTheBuiltInFilesTheSetIsNotReportedUnderItsName)
{
    Folders dirs(false);
    Load_NADNames();
    std::string err;
    std::string out = warned([&] {
        testing::internal::CaptureStderr();
        Set_Activ_NADName("Deutschland");
        err = testing::internal::GetCapturedStderr();
    });
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
    EXPECT_STREQ(Inquire_ActivNadName(), "EC-Standardparameter");
    EXPECT_EQ(Inquire_ActivNadSymbol(), 19);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 0);
    EC5_PARAMS defaults;
    Set_Default_NAD_EC5_Params(&defaults);
    EXPECT_EQ(Compare_NAD_EC5_Params(Inquire_ActivNadEC5Params(), &defaults), 0);
    // The user is told which set is used instead.
    EXPECT_NE(out.find("Deutschland\nkann nicht gefunden werden."), std::string::npos) << out;
    EXPECT_NE(out.find("NAD\nEC-Standardparameter\numgeschaltet."), std::string::npos) << out;
}

TEST(NadActiv, TheActiveSetIsWrittenAsASetFile)
{
    Folders dirs;
    Set_Activ_NADName("Deutschland");
    std::string base = dirs.tmp.file("pos_01");
    EXPECT_EQ(Write_Activ_NAD_Params(base.c_str()), 0);
    NAD_SET back;
    std::memset(&back, 0, sizeof back);
    FILE *f = kvx_fopen((base + "_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_NAD(f, &back), 1);
    std::fclose(f);
    EXPECT_STREQ(back.name, "Deutschland");
    EXPECT_EQ(back.nad_nation, 1);
    EXPECT_EQ(Compare_NAD_EC5_Params(&back.EC5, &ACTIV_NAD_DATA.EC5), 0);
    EXPECT_EQ(Write_Activ_NAD_Params(dirs.tmp.file("no/such/folder/x").c_str()), 0);
    EXPECT_FALSE(fs::exists(dirs.tmp.file("no")));
}

namespace {
QImage g_warning;
void keepWarning()
{
    if (g_warning.isNull())
        g_warning = KVXSheetCanvas();
}
} // namespace

TEST(NadActiv, TheWarningsButtonOpensTheSelectionWhereAnotherSetIsChosen)
{
    nadtest::SheetFolders dirs;
    int presenter = KVXSheetPresenter(0);
    KVXScriptClear();
    Load_NADNames();
    writeBytes(dirs.user(1), userSetText(5, "Mein Satz"));
    writeBytes(dirs.user(2), ""); // may have held the set: the reason says so
    // The warning at the screen's centre: its button "Anwendungsdokument
    // auswählen"; then on the selection sheet the third row and OK.
    KVXScriptClick(512 - 150 + 10 + 213 + 20, 384 - 112 + 40 + 124 + 20);
    KVXScriptClick(512 - 145 + 12 + 100, 384 - 145 + 60 + 5 + 50 + 10);
    KVXScriptClick(512 - 145 + 250 + 12, 384 - 145 + 261 + 11);
    g_warning = QImage();
    Set_CallSometimesFunc_to_PS(keepWarning);
    std::string out = warned([] { Set_Activ_NADName("Verloren"); });
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(KVXScriptPending(), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Mein Satz");
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 1);
    EXPECT_NE(out.find("Verloren\nkann nicht gefunden werden.\n"), std::string::npos) << out;
    // Below the texts, why: in lines that fit the sheet.
    EXPECT_NE(out.find("bitte ein anderes NAD aus.\nGrund:\nkein Satz dieses Namens unter den\nParameters\x84tzen; "
                       "nicht lesbar: 2.NAD\n(die Datei ist leer)\n"),
              std::string::npos)
        << out;
    // Then the list of the selection sheet.
    EXPECT_NE(out.find("EC-Standardparameter\nDeutschland\nMein Satz\n"), std::string::npos) << out;
    ASSERT_FALSE(g_warning.isNull());
    g_warning.save(QString::fromStdString(viewarea::screenshot("nad_warning.png")));
    KVXSheetPresenter(presenter);
}

TEST(NadActiv, ABatchRunTellsTheMissingSetOnStandardError)
{
    Folders dirs;
    Load_NADNames();
    int batch = KVXSetNoWindows(1);
    testing::internal::CaptureStderr();
    Set_Activ_NADName("Verloren");
    std::string err = testing::internal::GetCapturedStderr();
    KVXSetNoWindows(batch);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_NE(err.find("Das mit dem Programm verkn\x81pfte NAD\nVerloren\nkann nicht gefunden werden.\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("NAD\nDeutschland\numgeschaltet."), std::string::npos) << err;
}

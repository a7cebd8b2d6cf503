// The position's annex choice file: the set it names stored and made active
// again, every case of its text read by the position's reader (the line "0"
// behind the name included), a choice that names no set that can be read or
// a user set that cannot be loaded refused until a set is chosen, the check
// for a caller that activates nothing, and the file read once per run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_activ.h"
#include "annex/nad_files.h"
#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "checks/bolzenzug.h"
#include "model/tarv31_data.h"
#include "posdatei.h"
#include "testutil.h"
#include "tests/annex/nadsheet.h"

using posdatei::Position;
using testutil::readBytes;
using testutil::writeBytes;

TEST(Annex, TheAnnexChoiceIsStoredAndRestored)
{
    Position pos;
    TARV31_DATA a;
    Set_Activ_NADName("EC-Standardparameter");
    ASSERT_EQ(a.write_data(), 0);
    EXPECT_EQ(readBytes(pos.nad()), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n0\r\n");

    Set_Activ_NADName("Deutschland");
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_EQ(NAD_EC5_PARAMS, Inquire_ActivNadEC5Params());
    // Steel and aluminium factors come from the position's own set too, not
    // only once the annex dialog has been confirmed: the recommended gamma_M1
    // of EN 1993-1-1 6.1 is 1.0, where no block would give the fixed 1.1.
    EXPECT_EQ(NAD_EC3_PARAMS, Inquire_ActivNadEC3Params());
    EXPECT_EQ(NAD_EC9_PARAMS, Inquire_ActivNadEC9Params());
    EXPECT_DOUBLE_EQ(cal_gamma_M1_Stahl(), 1.0);

    // Without an id file the active set stays; the pointer is set all the same.
    remove(pos.nad().c_str());
    NAD_EC5_PARAMS = nullptr;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_NE(NAD_EC5_PARAMS, nullptr);
    Set_Activ_NADName("Deutschland");
}

// Every case of the id entry as the position's reader takes it: the set it
// names made active (an old id or a built-in set as their stand-ins have
// it), or, for a text that names no set that can be read, or a user set that
// is not among the sets, none: the set active before stays, chosen by no
// one, with the reason, and no warning sheet stands in for the refusal. The
// line "0" that the writer puts behind the name has to follow it.
TEST(Annex, EveryEntryIsReadByThePositionsReader)
{
    Position pos;
    std::filesystem::create_directories(pos.dirs.dram + "/NADS");
    Load_NADNames();
    writeBytes(pos.dirs.user(1), nadtest::userSetText(5, "Mein Satz"));
    writeBytes(pos.dirs.user(2), nadtest::userSetText(6, "lokale Definitionen 2"));
    TARV31_DATA a;
    ASSERT_EQ(a.write_data(), 0);
    struct Case {
        const char *what;
        std::string bytes;
        const char *active;
        const char *refused; // the reason of an entry that names no set
    } const cases[] = {
        {"built-in, lines around it", "Kopf\r\n\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n0\r\nmehr\r\n",
         "EC-Standardparameter", ""},
        {"without the line 0", "Kopf\r\n\r\n\r\nACTIV_NADNAME\r\n\xAE" "Deutschland\xAF\r\nmehr\r\n",
         "EC-Standardparameter", "in Zeile 6 fehlt die Zeile \"0\" hinter dem Namen des Satzes"},
        {"user set, bare LF", "\n\nACTIV_NADNAME\n\xAEMein Satz\xAF\n0\n", "Mein Satz", ""},
        {"old id", "\n\nACTIV_NADNAME\n\xAElokale Definitionen\xAF\n0\n", "Deutschland", ""},
        {"old id with more", "ACTIV_NADNAME\n\xAElokale Definitionen (EC2)\xAF\n0\n", "Deutschland", ""},
        {"a set named like the old id", "ACTIV_NADNAME\n\xAElokale Definitionen 2\xAF\n0\n", "lokale Definitionen 2",
         ""},
        {"no entry", "nichts\r\n", "lokale Definitionen 2", "die Zeile ACTIV_NADNAME fehlt"},
        {"empty name", "ACTIV_NADNAME\r\n\xAE\xAF\r\n0\r\n", "lokale Definitionen 2",
         "Zeile 2: der Name des Satzes zwischen \xAE und \xAF ist leer"},
        {"deleted set", "\n\nACTIV_NADNAME\n\xAEGel\x94schter Satz\xAF\n0\n", "lokale Definitionen 2",
         "kein Satz dieses Namens unter den Parameters\x84tzen"},
    };
    for (const Case &c : cases) {
        writeBytes(pos.nad(), c.bytes);
        TARV31_DATA m;
        KVXDrawClear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(m.read_data(), 0) << c.what;
        testing::internal::GetCapturedStderr();
        const std::string out = nadtest::drawnTexts();
        EXPECT_STREQ(ACTIV_NADNAME, c.active) << c.what;
        EXPECT_STREQ(Inquire_ActivNadWahlfehler(), c.refused) << c.what;
        EXPECT_EQ(out.find("kann nicht gefunden werden."), std::string::npos) << c.what << out;
    }
    KVXDrawClear();
    Set_Activ_NADName("Deutschland");
}

// The set the position names, checked before a caller's run designs
// anything: named with the reason when it cannot be used as itself or the
// file names none; nothing when it can, or when the position has no such
// file. Checking activates nothing.
TEST(Annex, TheAnnexSetThePositionNamesIsCheckedWithoutActivatingIt)
{
    Position pos;
    EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());  // no id file
    writeBytes(pos.nad(), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n0\r\n");
    EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());
    writeBytes(pos.nad(), "nichts\r\n");
    EXPECT_EQ(TARV31_DATA::Annex_Lesefehler(),
              QStringLiteral("Die Datei %1, die den Parametersatz des Nationalen Anhangs der Position nennt, kann "
                             "nicht gelesen werden: die Zeile ACTIV_NADNAME fehlt.")
                  .arg(QString::fromStdString(pos.nad())));

    Set_Activ_NADName("Deutschland");
    writeBytes(pos.nad(), "\r\n\r\nACTIV_NADNAME\r\n\xAEVerloren\xAF\r\n0\r\n");
    EXPECT_EQ(TARV31_DATA::Annex_Lesefehler(),
              QStringLiteral("Der Parametersatz \"Verloren\" des Nationalen Anhangs kann nicht geladen werden (die "
                             "Position nennt ihn in %1); mit einem anderen Satz an seiner Stelle wird nicht gerechnet. "
                             "Grund: %2/NADS: kein Satz dieses Namens unter den Parametersätzen.")
                  .arg(QString::fromStdString(pos.nad()), QString::fromStdString(pos.dirs.dram)));
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");

    // An id file that cannot be read names no set that could be trusted.
    std::filesystem::remove(pos.nad());
    std::filesystem::create_directory(pos.nad());
    EXPECT_EQ(TARV31_DATA::Annex_Lesefehler(),
              QStringLiteral("Die Datei %1, die den Parametersatz des Nationalen Anhangs der Position nennt, kann "
                             "nicht gelesen werden: keine gewöhnliche Datei.")
                  .arg(QString::fromStdString(pos.nad())));
}

// What this program writes into the annex choice file reads back as the set
// chosen: the file of a new position (no set chosen yet: Deutschland) and
// that of every set of the list, the built-in ones and the user's, among
// them one whose name begins like the old id "lokale Definitionen" and one
// of 99 characters. A set file without a name is no set to choose.
TEST(Annex, TheAnnexChoiceOfANewPositionAndOfEverySetReadsBackAsThatSet)
{
    Position pos;
    const std::string namen[] = {"Mein Satz", "lokale Definitionen 2", "\x99sterreich Holzbau", std::string(99, 'x'), ""};
    std::filesystem::create_directories(pos.dirs.dram + "/NADS");
    for (int i = 0; i < 5; ++i)
        writeBytes(pos.dirs.user(i + 1), nadtest::userSetText(i, namen[i]));
    testing::internal::CaptureStderr();
    Load_NADNames();
    const std::string fehler = testing::internal::GetCapturedStderr();
    ASSERT_EQ(N_NADNAMES, 6) << fehler;  // the set without a name is not listed

    free(ACTIV_NADNAME);
    ACTIV_NADNAME = nullptr;
    std::vector<std::string> gewaehlt{"Deutschland"};
    for (int i = 0; i < N_NADNAMES; ++i)
        gewaehlt.push_back(NADNAME[i]);
    for (size_t k = 0; k < gewaehlt.size(); ++k) {
        TARV31_DATA a;
        if (k > 0)
            Prepare_Activ_NAD_Named(gewaehlt[k].c_str());
        ASSERT_EQ(a.write_data(), 0) << gewaehlt[k];
        EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty()) << gewaehlt[k];
        Prepare_Activ_NAD_Named(k == 1 ? "Deutschland" : "EC-Standardparameter");
        TARV31_DATA b;
        ASSERT_EQ(b.read_data(), 0) << gewaehlt[k];
        EXPECT_EQ(std::string(ACTIV_NADNAME), gewaehlt[k]);
        EXPECT_STREQ(Inquire_ActivNadWahlfehler(), "") << gewaehlt[k];
        EXPECT_STREQ(Inquire_ActivNadErsetzt(), "") << gewaehlt[k];
    }
    Set_Activ_NADName("Deutschland");
}

// A position whose annex choice file names no set that can be read was
// designed with Deutschland, on the unsafe side of the user's set. Now no
// set is made active for it: the file's name and the reason are told, no
// calculation runs, a save keeps the file as it was, and only a set chosen
// by the user ends that.
TEST(Annex, AnAnnexChoiceThatNamesNoReadableSetActivatesNoneUntilOneIsChosen)
{
    Position pos;
    std::filesystem::create_directories(pos.dirs.dram + "/NADS");
    writeBytes(pos.dirs.user(1), nadtest::userSetText(5, "Mein Satz"));
    const std::string eintrag = "\r\n\r\nACTIV_NADNAME\r\n";
    const std::string satz = "\xAEMein Satz\xAF";
    const std::string ganz = eintrag + satz + "\r\n0\r\n";
    const struct {
        std::string bytes;
        const char *grund; // UTF-8
    } faelle[] = {
        {"", "sie ist leer"},
        {eintrag, "nach der Zeile ACTIV_NADNAME fehlt in Zeile 4 der Name des Satzes"},
        {eintrag + "Mein Satz\r\n0\r\n", "Zeile 4: der Name des Satzes steht nicht zwischen « und »"},
        {"\r\n\r\nACTIV_NADNAM\r\n" + satz + "\r\n0\r\n", "die Zeile ACTIV_NADNAME fehlt"},
        {"\r\n\r\nactiv_nadname\r\n" + satz + "\r\n0\r\n", "die Zeile ACTIV_NADNAME fehlt"},
        {"\r\n\r\nACTIV_NADNAMEN\r\n" + satz + "\r\n0\r\n", "die Zeile ACTIV_NADNAME fehlt"},
        {eintrag + "\xAE\xAF\r\n0\r\n", "Zeile 4: der Name des Satzes zwischen « und » ist leer"},
        {"\xEF\xBB\xBF" + ganz, "sie beginnt mit einer Byte-Order-Markierung (UTF-8), geschrieben wird sie in "
                                "Codepage 850"},
        {eintrag + "\xC2\xABMein Satz\xC2\xBB\r\n0\r\n", "Zeile 4: der Name des Satzes steht nicht zwischen « und »"},
        {eintrag + std::string("\xAEMein\0Satz\xAF\r\n0\r\n", 16), "Zeile 4 enthält ein Nullbyte"},
        {"Lorem ipsum dolor sit amet\r\n", "die Zeile ACTIV_NADNAME fehlt"},
        {eintrag + satz + " und mehr\r\n0\r\n", "Zeile 4: hinter dem Namen des Satzes steht noch Text"},
        {eintrag + "\xAE" + std::string(100, 'x') + "\xAF\r\n0\r\n", "Zeile 4: der Name des Satzes ist länger als "
                                                                     "99 Zeichen"},
        {eintrag + satz + "\r\n", "in Zeile 5 fehlt die Zeile \"0\" hinter dem Namen des Satzes"},
        {eintrag + satz + "\r\n0", "sie endet vorzeitig in Zeile 5"},
        {eintrag + "\xAEMein Sa", "sie endet vorzeitig in Zeile 4"},
    };
    for (const auto &f : faelle) {
        Set_Activ_NADName("EC-Standardparameter");
        TARV31_DATA a;
        a.Tafel_b = 11;
        ASSERT_EQ(a.write_data(), 0);
        writeBytes(pos.nad(), f.bytes);
        const QString meldung = QStringLiteral("Die Datei %1, die den Parametersatz des Nationalen Anhangs der "
                                               "Position nennt, kann nicht gelesen werden: %2.")
                                    .arg(QString::fromStdString(pos.nad()), QString::fromUtf8(f.grund));
        EXPECT_EQ(TARV31_DATA::Annex_Lesefehler(), meldung);
        TARV31_DATA m;
        testing::internal::CaptureStderr();
        EXPECT_EQ(m.read_data(), 0) << f.grund;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(m.Tafel_b, 11);
        // The set active before stays, and counts as chosen by no one.
        EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
        EXPECT_EQ(TARV31_DATA::Annex_Wahlfehler(),
                  QString(meldung).replace(" kann nicht", "\nkann nicht") +
                      "\nMit einem anderen Satz an seiner Stelle wird nicht gerechnet, bis ein Satz gewählt ist "
                      "(Nationaler Anhang).");
        EXPECT_EQ(m.cal_nachweise(), 1 << NW_FEHLER_ANNEX) << f.grund;
        EXPECT_EQ(nachweis_fehler_text(NW_FEHLER_ANNEX), TARV31_DATA::Annex_Wahlfehler());
        // A save writes the input and keeps the file as it was.
        m.Tafel_b = 12;
        ASSERT_EQ(m.write_data(), 0) << f.grund;
        EXPECT_EQ(readBytes(pos.nad()), f.bytes);
        EXPECT_TRUE(readBytes(pos.inp()).find("\r\n12 ") != std::string::npos);
    }
    // The user chooses a set: it is designed with, and saved.
    Set_Activ_NADName("Mein Satz");
    EXPECT_TRUE(TARV31_DATA::Annex_Wahlfehler().isEmpty());
    TARV31_DATA m;
    EXPECT_EQ(m.write_data(), 0);
    EXPECT_EQ(readBytes(pos.nad()), ganz);
    EXPECT_EQ(m.cal_nachweise() & (1 << NW_FEHLER_ANNEX), 0);
    Set_Activ_NADName("Deutschland");
}

// A position whose annex choice file names a user set that cannot be
// loaded (its file cut, empty or gone) was designed with Deutschland, and a
// save wrote "Deutschland" into that file. Now it is refused as a choice
// file that cannot be read is: the set, its file and the reason are told,
// no calculation runs, a save keeps the file, and a set chosen ends it. The
// built-in Deutschland without its file keeps its stand-in, which says so.
TEST(Annex, AUserSetThatCannotBeLoadedIsRefusedNotReplaced)
{
    Position pos;
    std::filesystem::create_directories(pos.dirs.dram + "/NADS");
    const std::string mein = nadtest::userSetText(5, "Mein Satz");
    const std::string nad = "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n";
    const std::string nads = pos.dirs.dram + "/NADS";
    const struct {
        std::function<void()> beschaedigen;
        std::string ort; // the file or folder named
        const char *grund; // UTF-8
    } faelle[] = {
        {[&] { writeBytes(pos.dirs.user(1), mein.substr(0, mein.size() / 2)); }, pos.dirs.user(1),
         "der Block #EC0 ist unvollständig"},
        {[&] { writeBytes(pos.dirs.user(1), ""); }, nads,
         "kein Satz dieses Namens unter den Parametersätzen; nicht lesbar: 1.NAD (die Datei ist leer)"},
        {[&] { std::filesystem::remove(pos.dirs.user(1)); }, nads,
         "kein Satz dieses Namens unter den Parametersätzen"},
    };
    for (const auto &f : faelle) {
        Set_Activ_NADName("EC-Standardparameter");
        writeBytes(pos.dirs.user(1), mein);
        TARV31_DATA a;
        a.Tafel_b = 11;
        ASSERT_EQ(a.write_data(), 0);
        writeBytes(pos.nad(), nad);
        f.beschaedigen();
        TARV31_DATA m;
        testing::internal::CaptureStderr();
        EXPECT_EQ(m.read_data(), 0) << f.grund;
        testing::internal::GetCapturedStderr();
        // No set stands in: the one active before stays, chosen by no one.
        EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter") << f.grund;
        EXPECT_EQ(TARV31_DATA::Annex_Wahlfehler(),
                  QStringLiteral("Der Parametersatz \"Mein Satz\" des Nationalen Anhangs kann nicht geladen werden:\n"
                                 "%1: %2.\nMit einem anderen Satz an seiner Stelle wird nicht gerechnet, bis ein Satz "
                                 "gewählt ist (Nationaler Anhang).")
                      .arg(QString::fromStdString(f.ort), QString::fromUtf8(f.grund)));
        EXPECT_EQ(m.cal_nachweise(), 1 << NW_FEHLER_ANNEX) << f.grund;
        m.Tafel_b = 12;
        ASSERT_EQ(m.write_data(), 0) << f.grund;
        EXPECT_EQ(readBytes(pos.nad()), nad) << f.grund;
        EXPECT_TRUE(readBytes(pos.inp()).find("\r\n12 ") != std::string::npos);
        // Picked again as it is, it is refused again.
        EXPECT_EQ(Waehle_Activ_NADName("Mein Satz", 0), 0);
        EXPECT_FALSE(TARV31_DATA::Annex_Wahlfehler().isEmpty());
    }
    // The set chosen is designed with, and the file the save writes names it.
    EXPECT_EQ(Waehle_Activ_NADName("EC-Standardparameter", 0), 1);
    EXPECT_TRUE(TARV31_DATA::Annex_Wahlfehler().isEmpty());
    TARV31_DATA m;
    EXPECT_EQ(m.cal_nachweise() & (1 << NW_FEHLER_ANNEX), 0);
    ASSERT_EQ(m.write_data(), 0);
    EXPECT_EQ(readBytes(pos.nad()), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n0\r\n");
    EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());

    // The mended set file: read as the position's set again.
    writeBytes(pos.dirs.user(1), mein);
    writeBytes(pos.nad(), nad);
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Mein Satz");
    EXPECT_STREQ(Inquire_ActivNadWahlfehler(), "");

    // Deutschland without its built-in file: the recommended values stand
    // in, and say so (Inquire_ActivNadErsatz).
    std::filesystem::remove(pos.dirs.data + "/NAD/Deutschland.NAD");
    writeBytes(pos.nad(), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "Deutschland\xAF\r\n0\r\n");
    TARV31_DATA c;
    testing::internal::CaptureStderr();
    ASSERT_EQ(c.read_data(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Inquire_ActivNadWahlfehler(), "");
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_EQ(Inquire_ActivNadErsatz(), 1);
    Prepare_Activ_NAD_Named("EC-Standardparameter");
}


// The annex choice file is read once per run, as the input file is: the
// check before the run and every later reading take what the first one
// found (or what the run saved since), whatever happens to the file
// meanwhile. Outside a run every reading reads the file.
TEST(Annex, TheAnnexChoiceFileIsReadOncePerRun)
{
    Position pos;
    Set_Activ_NADName("EC-Standardparameter");
    TARV31_DATA a;
    ASSERT_EQ(a.write_data(), 0);
    const std::string erste = readBytes(pos.nad());
    {
        const EingabeLauf lauf;
        EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());
        writeBytes(pos.nad(), "nichts\r\n");
        Set_Activ_NADName("Deutschland");
        TARV31_DATA b;
        ASSERT_EQ(b.read_data(), 0);
        EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
        EXPECT_STREQ(Inquire_ActivNadWahlfehler(), "");
        std::remove(pos.nad().c_str());
        EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());
        {
            const EingabeLauf innen;  // runs may nest
        }
        // What the run saved is what it reads from then on.
        Set_Activ_NADName("Deutschland");
        ASSERT_EQ(b.write_data(), 0);
        writeBytes(pos.nad(), erste);
        Set_Activ_NADName("EC-Standardparameter");
        ASSERT_EQ(b.read_data(), 0);
        EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    }
    TARV31_DATA c;
    ASSERT_EQ(c.read_data(), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    // A run that found the file damaged keeps finding it so.
    writeBytes(pos.nad(), "nichts\r\n");
    const EingabeLauf lauf;
    EXPECT_FALSE(TARV31_DATA::Annex_Lesefehler().isEmpty());
    writeBytes(pos.nad(), erste);
    EXPECT_FALSE(TARV31_DATA::Annex_Lesefehler().isEmpty());
    Set_Activ_NADName("Deutschland");
}

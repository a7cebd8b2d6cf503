// The record store: only the store's own kind is listed; saving, replacing,
// renaming, deleting and loading through its dialog; records of other kinds
// and untouched records keep their bytes; cancelling drops pending changes;
// broken headers, damaged and meanwhile changed files, blank names and a
// missing user folder.
#include "dialogs/qsx_datastoragemanager.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "meldungen.h"
#include "platform/velkwin.h"
#include "screenshot.h"
#include "testutil.h"

using dialogtest::Meldungen;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// The owner's data: the write callback writes g_inhalt, the read callback
// keeps the lines up to the record's closing empty line.
std::string g_inhalt = " 1 2\n drei\n";
std::string g_gelesen;

void schreib(FILE *f, void *data)
{
    EXPECT_EQ(data, &g_inhalt);
    fputs(g_inhalt.c_str(), f);
}

void lies(FILE *f, void *data)
{
    EXPECT_EQ(data, &g_inhalt);
    g_gelesen.clear();
    char zeile[500];
    while (fgets(zeile, sizeof zeile, f) && zeile[0] != '\n')
        g_gelesen += zeile;
}

std::string satz(const std::string &key, const std::string &name, const std::string &zeit, const std::string &inhalt,
                 const char *nl = "\r\n")
{
    return "##### " + key + nl + "~~~~~ " + name + nl + "~~~~~ " + zeit + nl + inhalt + nl;
}

const std::string FREMD_1 = satz("FREMD", "Anderes", "1700000000", " 1 2 3\r\n");
const std::string EIGEN_1 = satz("HOLZWERKSTOFF", "Erster", "1700000100", " a\r\n");
const std::string FREMD_LF = satz("FREMD", "Mit LF", "5", "zeile\n", "\n");
const std::string EIGEN_2 = satz("HOLZWERKSTOFF", "Zweiter", "1700000200", " b\r\n");

struct Speicher : ::testing::Test {
    testutil::TempDir dram;
    testutil::ScopedEnv env{"DRAM", dram.path().c_str()};
    testutil::StandardSchrift schrift;

    std::string datei() const { return dram.file("WQLS.QSX"); }

    std::unique_ptr<QSX_DataStorageManager> oeffne()
    {
        auto d = std::make_unique<QSX_DataStorageManager>("HOLZWERKSTOFF", "Holzwerkstoff", &g_inhalt, lies, schreib);
        d->show();
        return d;
    }

    static QStringList namen(QListWidget *l)
    {
        QStringList n;
        for (int i = 0; i < l->count(); ++i)
            n << static_cast<QLabel *>(l->itemWidget(l->item(i)))->text().section("10pt;\">", 1).section("</span>", 0, 0);
        return n;
    }

    // The bearbeiten tab with the row-th record selected.
    static void waehle(QSX_DataStorageManager &d, int row)
    {
        d.tabWidget->setCurrentIndex(2);
        d.lw_bearbeiten->setCurrentRow(row);
    }
};

} // namespace

TEST_F(Speicher, Formular)
{
    auto d = oeffne();
    EXPECT_EQ(d->objectName(), "QSX_DataStorageManager");
    EXPECT_EQ(d->windowTitle(), "Holzwerkstoff speichern und laden");
    EXPECT_EQ(d->size(), QSize(500, 431));
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d->tabWidget->currentIndex(), 0);
    EXPECT_EQ(d->tabWidget->tabText(0), "speichern");
    EXPECT_EQ(d->tabWidget->tabText(1), "laden");
    EXPECT_EQ(d->tabWidget->tabText(2), "bearbeiten");
    EXPECT_EQ(d->lbl_speichern->text(), "aktuell gespeicherte ");
    EXPECT_EQ(d->lbl_laden->text(), "aktuell gescheicherte ");
    EXPECT_EQ(d->pb_rename->text(), "&umbenennen");
    EXPECT_EQ(d->pb_abbruch->text(), "A&bbrechen");
    EXPECT_EQ(d->pb_delete->text(), "l&öschen");
    EXPECT_EQ(d->pb_ok->text(), "&OK");
    EXPECT_TRUE(d->lw_laden->styleSheet().contains(":/images/images/Load_QSX_Data.ico"));

    // Buttons by tab: save, load, rename, delete, cancel, OK.
    const bool an[3][6] = {{1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 1, 1, 1, 1}};
    for (int tab = 0; tab < 3; ++tab) {
        d->tabWidget->setCurrentIndex(tab);
        QPushButton *k[6] = {d->pb_save, d->pb_laden, d->pb_rename, d->pb_delete, d->pb_abbruch, d->pb_ok};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(k[i]->isEnabled(), an[tab][i]) << "tab " << tab << " button " << i;
    }
}

TEST_F(Speicher, NurDieEigeneArtWirdGelistetFremdeSaetzeBleibenBytegenau)
{
    writeBytes(datei(), FREMD_1 + EIGEN_1 + FREMD_LF + EIGEN_2);
    auto d = oeffne();
    EXPECT_EQ(N_STOROBS, 4);
    EXPECT_EQ(namen(d->lw_speichern), QStringList({"Erster", "Zweiter"}));
    EXPECT_EQ(namen(d->lw_bearbeiten), QStringList({"Erster", "Zweiter"}));
    EXPECT_EQ(d->lw_laden->item(0)->sizeHint().height(), 34);
    testutil::saveScreenshot(d.get(), "datenspeicher_liste");

    // Selecting a row names its record; deleting it passes the selection on.
    waehle(*d, 0);
    EXPECT_EQ(d->le_bezeichnung->text(), "Erster");
    d->pb_delete->click();
    EXPECT_EQ(namen(d->lw_bearbeiten), QStringList({"Zweiter"}));
    EXPECT_EQ(d->le_bezeichnung->text(), "Zweiter");
    EXPECT_EQ(readBytes(datei()), FREMD_1 + EIGEN_1 + FREMD_LF + EIGEN_2) << "nothing written before OK";
    d->pb_ok->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(readBytes(datei()), FREMD_1 + FREMD_LF + EIGEN_2);
    EXPECT_EQ(QSX_DATA_CHANGED, 0);
}

TEST_F(Speicher, NeuerSatzWirdAngehaengtGleicherNameNurNachNachfrage)
{
    writeBytes(datei(), FREMD_1 + EIGEN_1);
    auto d = oeffne();
    const time_t vorher = time(nullptr);
    d->le_bezeichnung->setText("  Neuer Satz ");
    d->pb_save->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const std::string nach_neu = readBytes(datei());
    ASSERT_EQ(nach_neu.compare(0, FREMD_1.size() + EIGEN_1.size(), FREMD_1 + EIGEN_1), 0);
    const std::string neu = nach_neu.substr(FREMD_1.size() + EIGEN_1.size());
    const unsigned long zeit = strtoul(neu.substr(neu.rfind("~~~~~ ") + 6).c_str(), nullptr, 10);
    EXPECT_GE(zeit, (unsigned long)vorher);
    EXPECT_EQ(neu, satz("HOLZWERKSTOFF", "Neuer Satz", std::to_string(zeit), " 1 2\r\n drei\r\n"));

    // The same name again: "No" saves nothing and the dialog stays open.
    d = oeffne();
    g_inhalt = " 9\n";
    {
        Meldungen m({QMessageBox::No});
        d->le_bezeichnung->setText("Erster");
        d->pb_save->click();
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_EQ(m.texte[0], "Der Datensatz mit der Bezeichnung\nErster\nexistiert bereits! Soll der Datensatz "
                              "überschrieben werden?");
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(readBytes(datei()), nach_neu);

    // "Yes": one record of that name, now at the end with the new content.
    {
        Meldungen m({QMessageBox::Yes});
        d->pb_save->click();
    }
    EXPECT_FALSE(d->isVisible());
    const std::string nachher = readBytes(datei());
    EXPECT_EQ(nachher.find("Erster"), nachher.rfind("Erster"));
    EXPECT_EQ(nachher.compare(0, FREMD_1.size() + neu.size(), FREMD_1 + neu), 0);
    EXPECT_NE(nachher.find("~~~~~ Erster\r\n~~~~~ "), std::string::npos);
    EXPECT_EQ(nachher.substr(nachher.size() - 6), " 9\r\n\r\n");
    g_inhalt = " 1 2\n drei\n";
}

TEST_F(Speicher, UmbenennenBehaeltZeitUndInhaltAbbrechenVerwirftAlles)
{
    const std::string alt = FREMD_1 + EIGEN_1 + EIGEN_2;
    writeBytes(datei(), alt);
    auto d = oeffne();

    // Rename and delete, then cancel: file and list as before.
    waehle(*d, 0);
    d->le_bezeichnung->setText("Umbenannt");
    d->pb_rename->click();
    waehle(*d, 1);
    d->pb_delete->click();
    EXPECT_EQ(namen(d->lw_bearbeiten), QStringList({"Umbenannt"}));
    d->pb_abbruch->click();
    EXPECT_EQ(readBytes(datei()), alt);
    EXPECT_EQ(namen(d->lw_bearbeiten), QStringList({"Erster", "Zweiter"}));
    EXPECT_EQ(QSX_DATA_CHANGED, 0);

    // A blank name field renames nothing.
    d = oeffne();
    waehle(*d, 1);
    d->le_bezeichnung->setText("   ");
    d->pb_rename->click();
    EXPECT_EQ(QSX_DATA_CHANGED, 0);
    d->le_bezeichnung->setText(" Neu ");
    d->pb_rename->click();
    testutil::saveScreenshot(d.get(), "datenspeicher_bearbeiten");
    d->pb_ok->click();
    EXPECT_EQ(readBytes(datei()), FREMD_1 + EIGEN_1 + satz("HOLZWERKSTOFF", "Neu", "1700000200", " b\r\n"));
}

TEST_F(Speicher, GebrocheneKoepfeWerdenUebersprungen)
{
    // A record whose name line is missing, one cut off after its key line,
    // and one whose third header line is missing.
    const std::string kaputt = "##### HOLZWERKSTOFF\r\nkein Name\r\n~~~~~ 7\r\n x\r\n\r\n"
                               "##### HOLZWERKSTOFF\r\n" +
                               EIGEN_1 + "##### HOLZWERKSTOFF\r\n~~~~~ Ohne Zeit\r\n y\r\n\r\n" + EIGEN_2;
    writeBytes(datei(), "Vorspann\r\n" + kaputt);
    auto d = oeffne();
    EXPECT_EQ(namen(d->lw_laden), QStringList({"Erster", "Zweiter"}));

    // Deleting the second drops it alone; everything else stays as it stands.
    waehle(*d, 1);
    d->pb_delete->click();
    d->pb_ok->click();
    const std::string ohne = "Vorspann\r\n" + kaputt.substr(0, kaputt.size() - EIGEN_2.size());
    EXPECT_EQ(readBytes(datei()), ohne);
}

// A FIFO in the store's place: the dialog opens without waiting for a
// writer, lists nothing and does not replace it by a save.
TEST_F(Speicher, EinFifoStattDerDateiWirdNichtAbgewartetUndNichtErsetzt)
{
    testutil::Fifo fifo(datei());
    auto d = oeffne();
    EXPECT_EQ(d->lw_speichern->count(), 0);
    Meldungen m;
    QTest::keyClicks(d->le_bezeichnung, "Neu");
    QTest::mouseClick(d->pb_save, Qt::LeftButton);
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("nicht lesbar")) << m.texte[0].toStdString();
    EXPECT_TRUE(d->isVisible());
    struct stat st;
    ASSERT_EQ(lstat(datei().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(fifo.waited());
}

TEST_F(Speicher, LadenGibtDemBesitzerDenInhaltMitZeilenvorschueben)
{
    writeBytes(datei(), FREMD_1 + EIGEN_1 + EIGEN_2);
    auto d = oeffne();
    d->tabWidget->setCurrentIndex(1);
    d->pb_laden->click(); // nothing selected: nothing happens
    EXPECT_TRUE(d->isVisible());
    d->lw_laden->setCurrentRow(1);
    d->pb_laden->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(g_gelesen, " b\n");
}

TEST_F(Speicher, DatumstextUndGespeicherteZeitNull)
{
    writeBytes(datei(), satz("HOLZWERKSTOFF", "Null", "0", "") + satz("HOLZWERKSTOFF", "Spaet", "1767225540", ""));
    {
        testutil::ScopedEnv tz("TZ", "UTC");
        tzset();
        auto d = oeffne();
        ASSERT_EQ(N_STOROBS, 2);
        EXPECT_STREQ(STOROB1->datum, "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr");
        EXPECT_STREQ(STOROBX->datum, "gespeichert am Mittwoch, 31. 12. 2025 23:59 Uhr");
        EXPECT_TRUE(static_cast<QLabel *>(d->lw_laden->itemWidget(d->lw_laden->item(0)))
                        ->text()
                        .contains("color:#757575;\">gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr</span>"));
    }
    tzset();
}

TEST_F(Speicher, BeschaedigteOderGeaenderteDateiWirdNichtUeberschrieben)
{
    struct Fall {
        const char *was;
        std::string bytes;
    } const faelle[] = {
        {"NUL byte", EIGEN_1 + std::string("\0\0\0", 3) + EIGEN_2},
        {"last line cut off", EIGEN_1 + EIGEN_2 + "##### HOLZWERK"},
    };
    for (const Fall &f : faelle) {
        writeBytes(datei(), f.bytes);
        auto d = oeffne();
        Meldungen m;
        d->le_bezeichnung->setText("Neu");
        d->pb_save->click();
        EXPECT_TRUE(d->isVisible()) << f.was;
        ASSERT_EQ(m.texte.size(), 1) << f.was;
        EXPECT_TRUE(m.texte[0].contains("beschädigt")) << f.was;
        EXPECT_EQ(m.titel[0], "Datensatz nicht gespeichert") << f.was;
        EXPECT_EQ(readBytes(datei()), f.bytes) << f.was;
    }

    // Another program appended a record after the list was read: the delete
    // is not applied to offsets that no longer fit; the list is read anew.
    writeBytes(datei(), EIGEN_1 + EIGEN_2);
    auto d = oeffne();
    waehle(*d, 0);
    d->pb_delete->click();
    const std::string geaendert = EIGEN_1 + EIGEN_2 + FREMD_1;
    writeBytes(datei(), geaendert);
    {
        Meldungen m;
        d->pb_ok->click();
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_TRUE(m.texte[0].contains("inzwischen geändert"));
        EXPECT_EQ(m.titel[0], "Änderungen nicht gespeichert");
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(readBytes(datei()), geaendert);
    EXPECT_EQ(namen(d->lw_bearbeiten), QStringList({"Erster", "Zweiter"}));
    // Done again on the list as it now is, the delete goes through.
    waehle(*d, 0);
    d->pb_delete->click();
    d->pb_ok->click();
    EXPECT_EQ(readBytes(datei()), EIGEN_2 + FREMD_1);
}

TEST_F(Speicher, GescheitertesSchreibenOderLadenSagtWasGeschah)
{
    // The store cannot grow (a full disk): said under a title that names
    // what was not done, never "ABBRUCH"; the file stays as it was, not
    // replaced by an empty one.
    writeBytes(datei(), EIGEN_1 + EIGEN_2);
    auto d = oeffne();
    {
        testutil::FullDisk voll;
        Meldungen m;
        d->le_bezeichnung->setText("Neu");
        d->pb_save->click();
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_TRUE(m.texte[0].contains("kann nicht geschrieben werden")) << m.texte[0].toStdString();
        EXPECT_EQ(m.titel[0], "Datensatz nicht gespeichert");
    }
    // Not emptied either: the store keeps its records, and the dialog stays
    // open.
    EXPECT_EQ(readBytes(datei()), EIGEN_1 + EIGEN_2);
    EXPECT_TRUE(d->isVisible());

    // Changed by another program before a record is loaded: not loaded.
    d->tabWidget->setCurrentIndex(1);
    d->lw_laden->setCurrentRow(1);
    writeBytes(datei(), EIGEN_1 + EIGEN_2 + FREMD_1);
    Meldungen m;
    d->pb_laden->click();
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].contains("inzwischen geändert"));
    EXPECT_EQ(m.titel[0], "Datensatz nicht geladen");
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Speicher, LeererNameOhneDateiOhneBenutzerordner)
{
    // A blank name: the message, nothing saved, the dialog stays.
    auto d = oeffne();
    {
        Meldungen m;
        d->le_bezeichnung->setText("    ");
        d->pb_save->click();
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_EQ(m.texte[0], "Bitte geben Sie einen lesbaren Namen für das zu speichernde Lastschema ein.");
        EXPECT_EQ(m.titel[0], "Datensatz nicht gespeichert");
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(std::filesystem::exists(datei()));

    // No file yet: the first save makes it.
    d->le_bezeichnung->setText("Erster");
    d->pb_save->click();
    EXPECT_EQ(readBytes(datei()).compare(0, 20, "##### HOLZWERKSTOFF\r"), 0);

    // Without a user folder there is no file: the lists stay empty and
    // saving writes nothing.
    const int alt = KVXEnvDefaults(0);
    {
        testutil::ScopedEnv ohne("DRAM", nullptr);
        d = oeffne();
        EXPECT_STREQ(QSX_FILENAME, "");
        EXPECT_EQ(d->lw_speichern->count(), 0);
        EXPECT_EQ(Save_Storob_File("HOLZWERKSTOFF", "X"), 0);
    }
    KVXEnvDefaults(alt);
}

TEST_F(Speicher, WiederGezeigtListetDieDateiWieSieJetztIst)
{
    writeBytes(datei(), EIGEN_1);
    auto d = oeffne();
    d->hide();
    // Another run of the program saved a record meanwhile.
    writeBytes(datei(), EIGEN_1 + EIGEN_2);
    d->show();
    EXPECT_EQ(namen(d->lw_laden), QStringList({"Erster", "Zweiter"}));
    d->tabWidget->setCurrentIndex(1);
    d->lw_laden->setCurrentRow(1);
    d->pb_laden->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(g_gelesen, " b\n");
}

// The position settings file and the end of the program on the example
// position: geometry, splitters, slider and fonts written and read back, and
// the files that closing the window and the exit dialog leave behind.
#include "beispielfenster.h"
#include "platform/kvxqt.h"
#include "tests/dialogs/meldungen.h"
#include "screenshot.h"

#include <QCloseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "dialogs/qimsg.h"
#include "platform/velkwin.h"
#include "mainwindow/exitdialog.h"
#include "tests/dialogs/meldungen.h"

#include <sys/stat.h>

using namespace fenstertest;

namespace {

const char *const NUR_EINGABE = "Keine aktuellen Nachweisergebnisse vorhanden!";

struct Position {
    Beispiel b;
    std::string ini() const { return b.datei("DECKE_01.ini"); }
    std::string inp() const { return b.datei("DECKE_01.inp"); }
    std::string oli() const { return b.datei("DECKE_01.oli"); }
    bool da(const std::string &d) const { return QFile::exists(QString::fromStdString(d)); }
    // The document is there and holds the input alone.
    bool nur_eingabe() const { return testutil::readBytes(oli()).find(NUR_EINGABE) != std::string::npos; }
    bool voll() const { return da(oli()) && !nur_eingabe(); }
    void ini_schreiben(const std::string &text) const { testutil::writeBytes(ini(), text); }
};

ExitDialog *exit_dialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ExitDialog *>(w))
            return d;
    return nullptr;
}

// Closes the window as the window system would; a question is answered
// with "ja" or "nein".
bool schliessen(MainWindow &w, const char *antwort = nullptr)
{
    if (antwort)
        beantworte<QIMsg>([antwort](QIMsg *m) {
            EXPECT_EQ(m->windowTitle(), "Nachfrage");
            EXPECT_EQ(m->text(), "Programm beenden\nohne vorherige\nDatensicherung ?");
            for (QAbstractButton *b : m->buttons())
                if (b->text() == antwort)
                    b->click();
        });
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

} // namespace

TEST(Programmende, EnterBehaeltDieUngesicherteEingabe)
{
    // The question before ending without saving has "nein" as its default
    // button: Enter keeps the window and the work. (First of the file: a quit
    // request of an ending test ends every modal loop opened after it.)
    Position p;
    MainWindow w;
    w.check_actionbuttons();
    QString standard;
    beantworte<QIMsg>([&standard](QIMsg *m) {
        standard = m->defaultButton() ? m->defaultButton()->text() : QString();
        QTest::keyClick(m, Qt::Key_Return);
    });
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(standard, "nein");
    EXPECT_FALSE(e.isAccepted());
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
}

TEST(Einstellungen, HinUndZurueck)
{
    Position p;
    QFont schrift("DejaVu Sans", 11);
    QFont tabelle("DejaVu Sans Mono", 9);
    QByteArray teiler[4];
    QSize groesse;
    {
        MainWindow w;
        w.show();
        w.setGeometry(40, 50, 900, 640);
        QApplication::processEvents();
        w.splitter->setSizes({300, 500});
        w.splitter_2->setSizes({320, 480});
        w.splitter_3->setSizes({340, 460});
        w.splitter_11->setSizes({420, 380});
        groesse = w.geometry().size();
        w.sl_plotRippen->setValue(200);
        w.setFont(schrift);
        w.tabelleWaende->setFont(tabelle);
        teiler[0] = w.splitter->saveState();
        teiler[1] = w.splitter_2->saveState();
        teiler[2] = w.splitter_3->saveState();
        teiler[3] = w.splitter_11->saveState();
        w.saveSettings();
    }
    // Lines end with CR LF, every key at the top level.
    const std::string text = testutil::readBytes(p.ini());
    EXPECT_EQ(text.find("[General]\r\n"), 0u) << text.substr(0, 40);
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        EXPECT_EQ(text[i - 1], '\r');
    for (const char *k : {"mainwindowGeometry", "splitterSizes=", "splitterSizes2", "splitterSizes3",
                          "splitterSizes11", "slidervalue=200", "sl_plotRippen=200", "Font=", "FontTable="})
        EXPECT_NE(text.find(k), std::string::npos) << k;

    MainWindow w;
    EXPECT_EQ(w.geometry().size(), groesse);
    EXPECT_EQ(w.splitter->saveState(), teiler[0]);
    EXPECT_EQ(w.splitter_2->saveState(), teiler[1]);
    EXPECT_EQ(w.splitter_3->saveState(), teiler[2]);
    EXPECT_EQ(w.splitter_11->saveState(), teiler[3]);
    EXPECT_EQ(w.sl_plotRippen->value(), 200);
    EXPECT_EQ(w.font(), schrift);
    // The table font reaches both tables' cells, not their headers.
    EXPECT_EQ(w.tabelleWaende->font(), tabelle);
    EXPECT_EQ(w.tabelleLastT->font(), tabelle);
    EXPECT_NE(w.tabelleLastT->horizontalHeader()->font(), tabelle);
}

TEST(Einstellungen, TeilerKommenNachDemOeffnenWieGespeichert)
{
    Position p;
    testutil::StandardSchrift schrift;
    QList<int> soll[4];
    QSize groesse;
    {
        MainWindow w;
        w.resize(1600, 1000);
        w.show();
        QApplication::processEvents();
        groesse = w.size();
        QSplitter *const teiler[] = {w.splitter, w.splitter_2, w.splitter_3, w.splitter_11};
        QWidget *const seiten[] = {w.tab1, w.tab2, w.tab3, w.tab6};
        for (int i = 0; i < 4; ++i) {
            w.tabWidget->setCurrentWidget(seiten[i]);
            QApplication::processEvents();
            const int summe = teiler[i]->sizes()[0] + teiler[i]->sizes()[1];
            teiler[i]->setSizes({summe * (3 + i) / 10, summe - summe * (3 + i) / 10});
            soll[i] = teiler[i]->sizes();
        }
        w.tabWidget->setCurrentWidget(w.tab1);
        w.saveSettings();
    }
    // Reopened at the saved size, every page shows its parts as they were.
    MainWindow w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), groesse);
    QSplitter *const teiler[] = {w.splitter, w.splitter_2, w.splitter_3, w.splitter_11};
    QWidget *const seiten[] = {w.tab1, w.tab2, w.tab3, w.tab6};
    for (int i = 0; i < 4; ++i) {
        w.tabWidget->setCurrentWidget(seiten[i]);
        QApplication::processEvents();
        EXPECT_EQ(teiler[i]->sizes(), soll[i]) << i;
    }
}

TEST(Einstellungen, BeplankungsseiteOeffnetAufEinerVorhandenenSeite)
{
    Position p;
    QByteArray geometrie;
    {
        MainWindow w;
        geometrie = w.saveGeometry();
    }
    {
        QSettings s(QString::fromStdString(p.ini()), QSettings::IniFormat);
        s.setValue("mainwindowGeometry", geometrie);
        s.setValue("sl_plotRippen", 10);
    }
    MainWindow w;
    // The example has the upper sheathing only; the slider was left on the
    // lower side, which would show no boards.
    ASSERT_TRUE(w.gb_bplo->isChecked());
    ASSERT_FALSE(w.gb_bplu->isChecked());
    EXPECT_EQ(w.sl_plotRippen->value(), 10) << "as read";
    w.tabWidget->setCurrentWidget(w.tab3);
    EXPECT_EQ(w.sl_plotRippen->value(), 255);
    // Switching the upper side off and the lower on shows the lower side.
    w.gb_bplu->setChecked(true);
    w.gb_bplo->setChecked(false);
    EXPECT_EQ(w.sl_plotRippen->value(), 0);
}

TEST(Einstellungen, OhneDateiMittigUndMitTeilweiserDatei)
{
    Position p;
    {
        // A new position: centred, the plans take the extra space.
        MainWindow w;
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(w.x(), (schirm.width() - 1) / 2 - (w.width() - 1) / 2);
        EXPECT_EQ(w.y(), (schirm.height() - 1) / 2 - (w.height() - 1) / 2);
        for (QSplitter *s : {w.splitter, w.splitter_2, w.splitter_3, w.splitter_11}) {
            EXPECT_EQ(s->widget(0)->sizePolicy().horizontalStretch(), 0);
            EXPECT_EQ(s->widget(1)->sizePolicy().horizontalStretch(), 1);
        }
    }
    {
        // A font without a geometry is not applied.
        p.ini_schreiben("[General]\r\nFont=\"DejaVu Sans,15,-1,5,50,0,0,0,0,0\"\r\n");
        MainWindow w;
        EXPECT_NE(w.font().pointSize(), 15);
    }
    // With a geometry, "slidervalue" alone is overruled by the missing
    // "sl_plotRippen", which counts as 0.
    QByteArray geometrie;
    {
        MainWindow w;
        w.sl_plotRippen->setValue(90);
        geometrie = w.saveGeometry();
    }
    {
        QSettings s(QString::fromStdString(p.ini()), QSettings::IniFormat);
        s.clear();
        s.setValue("mainwindowGeometry", geometrie);
        s.setValue("slidervalue", 200);
    }
    MainWindow w;
    EXPECT_EQ(w.sl_plotRippen->value(), 0);
}

// A FIFO in the settings file's place stopped the window before it opened,
// and the program again at its end. It counts as a file that cannot be
// read: the window opens centred, as for a new position; saving says that
// the settings cannot be saved and leaves the FIFO as it is.
TEST(Einstellungen, EinFifoStattDerDateiWirdNichtAbgewartet)
{
    Position p;
    testutil::Fifo fifo(p.ini());
    MainWindow w;
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.x(), (schirm.width() - 1) / 2 - (w.width() - 1) / 2);
    w.show();
    QApplication::processEvents();
    // A message box runs a modal loop, which the quit request of an earlier
    // test's end would end at once: that request is spent first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    w.ed_Tafel_b->setValue(11.5);
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    QStringList gesagt;
    {
        dialogtest::Meldungen m;
        const int vorher = KVXMessageCount();
        w.actionDaten_sichern->trigger();
        // Said once, in a message box or through the window library's
        // message.
        gesagt = m.texte;
        if (KVXMessageCount() > vorher)
            gesagt << kvx_from_cp850(KVXMessageLast());
    }
    ASSERT_EQ(gesagt.size(), 1);
    EXPECT_TRUE(gesagt[0].contains("DECKE_01.ini: an ihrer Stelle steht keine gewöhnliche Datei, sondern ein Gerät, "
                                   "eine FIFO oder ein Socket."))
        << gesagt[0].toStdString();
    struct stat st;
    ASSERT_EQ(lstat(p.ini().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(fifo.waited());
}

TEST(Programmende, FensterSchliessen)
{
    Position p;
    testutil::writeBytes(p.oli(), "alt");
    const std::string eingabe = testutil::readBytes(p.inp());
    {
        // Unsaved input, "nein": the window stays, no file changes.
        MainWindow w;
        w.check_actionbuttons();
        EXPECT_FALSE(schliessen(w, "nein"));
        EXPECT_EQ(testutil::readBytes(p.oli()), "alt");
        EXPECT_FALSE(p.da(p.ini()));
        // "ja": settings written; the input file and its document stay as
        // they were, byte for byte.
        w.ed_Tafel_b->setValue(11.5);
        EXPECT_TRUE(schliessen(w, "ja"));
        EXPECT_TRUE(p.da(p.ini()));
        EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);
        EXPECT_EQ(testutil::readBytes(p.oli()), "alt");
    }
    {
        // Saved input and current results: no question, the document stays.
        testutil::writeBytes(p.oli(), "aktuell");
        MainWindow w;
        EXPECT_TRUE(schliessen(w));
        EXPECT_EQ(testutil::readBytes(p.oli()), "aktuell");
    }
    {
        // Saved input, results out of date: the document on disk was written
        // for the saved input all the same, and stays.
        MainWindow w;
        QDATA.nachweis_aktuell = 0;
        EXPECT_TRUE(schliessen(w));
        EXPECT_EQ(testutil::readBytes(p.oli()), "aktuell");
    }
    {
        // Saved input without a document: the saved position's, calculated.
        remove(p.oli().c_str());
        MainWindow w;
        EXPECT_TRUE(schliessen(w));
        EXPECT_TRUE(p.voll());
    }
}

TEST(Programmende, RechnenMachtDasAlteDokumentNichtPassend)
{
    // The example's document is written, the input changed and saved after
    // the results page calculated anew: no document was written for the new
    // input, so the old one goes, and ending leaves the new input's.
    Position p;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QDATA.Print_Programmende();
    ASSERT_TRUE(p.voll());
    w.ed_Tafel_b->setValue(11.0);
    w.display_nachweise(w.tabWidget->indexOf(w.tab8));
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);
    w.actionDaten_sichern->trigger();
    EXPECT_FALSE(p.da(p.oli()));
    EXPECT_TRUE(schliessen(w));
    EXPECT_TRUE(p.voll());
    EXPECT_NE(testutil::readBytes(p.oli()).find("11.00"), std::string::npos);
}

TEST(Programmende, ExitDialog)
{
    Position p;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    ExitDialog *d = exit_dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Beenden");
    EXPECT_EQ(d->butAbbruch->text(), "&abbrechen");
    EXPECT_EQ(d->butExitNoSave->text(), "Ende &ohne zu speichern");
    EXPECT_EQ(d->butExitSave->text(), "Ende mit &Speichern");

    // Cancelled: only the settings were written.
    const std::string eingabe = testutil::readBytes(p.inp());
    w.actionEnde->trigger();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(p.da(p.ini()));
    d->butAbbruch->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(p.da(p.oli()));
    EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);

    // Without saving, over the saved input's document: the input file and
    // the document stay byte for byte, and the model is the saved one again.
    QDATA.Print_Programmende();
    ASSERT_TRUE(p.voll());
    const std::string dokument = testutil::readBytes(p.oli());
    w.ed_Tafel_b->setValue(11.25);
    w.actionEnde->trigger();
    d->butExitNoSave->click();
    EXPECT_EQ(testutil::readBytes(p.oli()), dokument);
    EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b, 12.0);

    // A document viewed from unsaved input belongs to no input file: ending
    // without saving leaves the saved input's, calculated, byte for byte the
    // one written for it before.
    w.ed_Tafel_b->setValue(11.75);
    w.actionDruckvorschau->trigger();
    ASSERT_NE(testutil::readBytes(p.oli()).find("11.75"), std::string::npos);
    w.actionEnde->trigger();
    d->butExitNoSave->click();
    EXPECT_EQ(testutil::readBytes(p.oli()), dokument);
    EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);

    // With saving: input file, annex choice and the full document.
    remove(p.b.datei("DECKE_01.nad").c_str());
    w.actionEnde->trigger();
    d->butExitSave->click();
    EXPECT_NE(testutil::readBytes(p.inp()), eingabe);
    EXPECT_TRUE(p.da(p.b.datei("DECKE_01.nad")));
    EXPECT_TRUE(p.voll());
    d->hide();
}

TEST(Programmende, GescheitertesSichernBleibtUngesichert)
{
    // A folder in which no file can grow stands for a read-only folder or a
    // full disk.
    Position p;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    // The message box runs a modal loop, which the quit request of an
    // earlier test's end would end at once: that request is spent first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const std::string eingabe = testutil::readBytes(p.inp());
    w.ed_Tafel_b->setValue(11.5);
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    std::string meldung;
    {
        testutil::FullDisk voll;
        dialogtest::Meldungen m;
        w.actionDaten_sichern->trigger();
        // Said once, naming both files and why, under a title that says
        // what was not saved.
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_EQ(m.titel[0], "Eingabedaten nicht gespeichert");
        meldung = m.texte[0].toStdString();
    }
    // Still unsaved, the input file as it was.
    EXPECT_EQ(meldung.rfind("Die Eingabedaten können nicht gespeichert werden; die Eingabedatei und ihr "
                            "Dokument bleiben, wie sie waren.\nEingabedatei ",
                            0),
              0u)
        << meldung;
    EXPECT_NE(meldung.find("DECKE_01.inp: die Datei darf nicht weiter wachsen"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("\nEinstellungsdatei "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("DECKE_01.ini: die Datei darf nicht weiter wachsen"), std::string::npos) << meldung;
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);

    // Ending with saving ends nothing when the save fails: the dialog stays.
    ExitDialog *d = exit_dialog();
    ASSERT_NE(d, nullptr);
    w.actionEnde->trigger();
    {
        testutil::FullDisk voll;
        dialogtest::Meldungen m;
        d->butExitSave->click();
        EXPECT_EQ(m.texte.size(), 1);
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(testutil::readBytes(p.inp()), eingabe);
    d->butAbbruch->click();
    // The input stays unsaved, so quitting still asks (FensterSchliessen).
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
}

TEST(ProgrammendeBild, ExitDialog)
{
    testutil::StandardSchrift schrift;
    Position p;
    MainWindow w;
    ExitDialog *d = exit_dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(d, "exitdialog"));
    d->hide();
}

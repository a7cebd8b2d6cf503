// What a session leaves on disk: ending without saving leaves the document of
// the saved input (calculated from it alone, whatever the session calculated
// or previewed) and takes away the plan file and pictures previewed from the
// discarded input, and a save that fails keeps the input's document and says
// in one message which files failed and why.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "dialogs/qimsg.h"
#include "mainwindow/exitdialog.h"
#include "model/tarv31_druck.h"
#include "platform/kvxqt.h"
#include "platform/velkwin.h"
#include "tests/dialogs/eintippen.h"
#include "tests/dialogs/meldungen.h"

using namespace fenstertest;

namespace {

const char *const NUR_EINGABE = "Keine aktuellen Nachweisergebnisse vorhanden!";

// The window shown and active, so that keys reach it as they reach a user's.
// Ending the program asks the application to quit, which would end every
// modal loop of the tests after it at once: the request is spent on an
// event loop of its own when the window goes.
struct Fenster {
    MainWindow w;
    Fenster()
    {
        w.resize(1600, 1000);
        w.show();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    ~Fenster()
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
    }
};

using dialogtest::eintippen;

// A table cell edited from the keyboard: F2 opens its editor.
void zelle_tippen(QTableWidget *t, int row, int col, const QString &text)
{
    t->setFocus();
    t->setCurrentCell(row, col);
    QTest::keyClick(t, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, t) << "no editor opened in row " << row << ", column " << col;
    if (auto *liste = qobject_cast<QComboBox *>(editor)) {
        // A list takes the entry its first letter names.
        QTest::keyClicks(liste, text.left(1));
        QTest::keyClick(liste, Qt::Key_Return);
        return;
    }
    eintippen(editor, text);
}

// Closes the window as the window system would, answering "ja".
void schliessen_ohne_speichern(MainWindow &w)
{
    beantworte<QIMsg>([](QIMsg *m) {
        EXPECT_EQ(m->text(), "Programm beenden\nohne vorherige\nDatensicherung ?");
        testutil::saveScreenshot(m, "frage_ohne_sicherung");
        for (QAbstractButton *b : m->buttons())
            if (b->text() == "ja")
                b->click();
    });
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    EXPECT_TRUE(e.isAccepted());
}

ExitDialog *exit_dialog()
{
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ExitDialog *>(x))
            return d;
    return nullptr;
}

// The document of the input file as a model that reads only that file writes
// it: the independent reference of what ending without saving must leave.
std::string dokument_der_datei(const Beispiel &b)
{
    char alt[sizeof OLIFILENAME];
    memcpy(alt, OLIFILENAME, sizeof alt);
    const std::string ziel = b.datei("referenz.oli");
    snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", ziel.c_str());
    {
        TARV31_DATA frisch;
        EXPECT_EQ(frisch.read_data(), 0);
        frisch.Print_Programmende();
    }
    memcpy(OLIFILENAME, alt, sizeof alt);
    return testutil::readBytes(ziel);
}

bool da(const std::string &datei)
{
    return std::filesystem::exists(datei);
}

// What a preview writes: the document, the project's plan file beside it and
// the pictures of the upper and the lower sheathing.
struct Ausgabe {
    std::string datei[4];
    Ausgabe(const Beispiel &b)
    {
        char plan[sizeof OLIFILENAME + 64];
        EXPECT_EQ(Plan_Dateiname(plan, sizeof plan), 1);
        datei[0] = b.datei("DECKE_01.oli");
        datei[1] = plan;
        datei[2] = b.datei("DECKE_01o.bmp");
        datei[3] = b.datei("DECKE_01u.bmp");
    }
    std::vector<std::string> inhalt() const
    {
        std::vector<std::string> i;
        for (const std::string &d : datei)
            i.push_back(da(d) ? testutil::readBytes(d) : "(fehlt)");
        return i;
    }
};

void ende_ohne_speichern(MainWindow &w)
{
    ExitDialog *d = exit_dialog();
    ASSERT_NE(d, nullptr);
    w.actionEnde->trigger();
    d->butExitNoSave->click();
}

// A FIFO in a file's place, and a watch that gives a reader blocked on it,
// after the time limit, the writer it waits for: the test then fails
// instead of hanging.
class FifoWache {
public:
    FifoWache(const std::string &fifo, std::chrono::seconds grenze)
        : fifo_(fifo), wache_([this, grenze] { wachen(grenze); })
    {
    }
    ~FifoWache() { ende(); }
    // True when a reader blocked on the FIFO past the limit.
    bool ende()
    {
        fertig_ = true;
        if (wache_.joinable())
            wache_.join();
        return blockiert_;
    }

private:
    void wachen(std::chrono::seconds grenze)
    {
        const auto bis = std::chrono::steady_clock::now() + grenze;
        while (!fertig_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() < bis)
                continue;
            // Opening for writing without waiting succeeds only while
            // somebody waits to read.
            const int fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                blockiert_ = true;
                close(fd);
            }
        }
    }
    std::string fifo_;
    std::atomic<bool> fertig_{false};
    std::atomic<bool> blockiert_{false};
    std::thread wache_;
};

} // namespace

TEST(Sitzungsende, OhneDokumentVorherBleibtDasDerGespeichertenEingabe)
{
    // No document on disk, the plate width typed anew, the window closed
    // without saving: the saved example calculated (U = 0.404, see
    // tests/examples/test_beispiel_decke.cpp), not its input alone.
    Beispiel b;
    const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
    {
        Fenster f;
        eintippen(f.w.ed_Tafel_b, "11");
        ASSERT_TRUE(f.w.actionDaten_sichern->isEnabled());
        schliessen_ohne_speichern(f.w);
    }
    const std::string dokument = testutil::readBytes(b.datei("DECKE_01.oli"));
    EXPECT_EQ(dokument.find(NUR_EINGABE), std::string::npos);
    EXPECT_TRUE(dokument == dokument_der_datei(b));
    EXPECT_NE(dokument.find("U\xCE\\max\xCEr = 0.40 "), std::string::npos);
    EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe);
}

TEST(Sitzungsende, EineVorschauDerVerworfenenEingabeGehtMitIhr)
{
    // A wall added from the keyboard and previewed: that document belongs to
    // no input file. Ending without saving from the exit dialog leaves the
    // saved example's, byte for byte as a fresh model writes it.
    Beispiel b;
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleWaende;
    const int zeilen = t->rowCount();
    t->setCurrentCell(zeilen - 1, 0);
    w.btnNewWand->click();
    ASSERT_EQ(t->rowCount(), zeilen + 1);
    const int neu = t->currentRow();
    zelle_tippen(t, neu, 1, "6");
    zelle_tippen(t, neu, 2, "0");
    zelle_tippen(t, neu, 3, "8");
    zelle_tippen(t, neu, 4, "y-Richtung");
    w.actionDruckvorschau->trigger();
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    ASSERT_EQ(QDATA.waende.size(), zeilen + 1);
    const std::string vorschau = testutil::readBytes(b.datei("DECKE_01.oli"));

    ExitDialog *d = exit_dialog();
    ASSERT_NE(d, nullptr);
    w.actionEnde->trigger();
    d->butExitNoSave->click();
    const std::string dokument = testutil::readBytes(b.datei("DECKE_01.oli"));
    EXPECT_NE(dokument, vorschau);
    EXPECT_TRUE(dokument == dokument_der_datei(b));
    EXPECT_EQ(dokument.find(NUR_EINGABE), std::string::npos);
    EXPECT_EQ(QDATA.waende.size(), zeilen) << "the model is the saved one again";
}

TEST(Sitzungsende, KeineStreifenDerVerworfenenWaende)
{
    // Saved without its walls in y the position cannot be calculated: the
    // calculation stops before it forms the strips between wall lines. The
    // session adds a wall in y from the keyboard and calculates the results
    // page (with strips); ended without saving, the document is the saved
    // input's with its error and no strip of the discarded wall.
    Beispiel b;
    ASSERT_EQ(QDATA.read_data(), 0);
    QVector<Wand> nur_x;
    for (const Wand &x : QDATA.waende)
        if (x.get_richtung() == 0)
            nur_x.append(x);
    ASSERT_GE(nur_x.size(), 2);
    QDATA.waende = nur_x;
    QDATA.nachweis_aktuell = 1;
    ASSERT_EQ(QDATA.write_data(), 0);
    const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
    {
        Fenster f;
        MainWindow &w = f.w;
        QTableWidget *t = w.tabelleWaende;
        for (const char *x : {"0", "12"}) {
            t->setCurrentCell(t->rowCount() - 1, 0);
            w.btnNewWand->click();
            const int neu = t->currentRow();
            zelle_tippen(t, neu, 1, x);
            zelle_tippen(t, neu, 2, "0");
            zelle_tippen(t, neu, 3, "8");
            zelle_tippen(t, neu, 4, "y-Richtung");
        }
        w.tabWidget->setCurrentWidget(w.tab8);
        emit w.tabWidget->tabBarClicked(w.tabWidget->indexOf(w.tab8));
        ASSERT_GE(QDATA.felder_x.size(), 2) << "the session's walls in y make strips";
        schliessen_ohne_speichern(w);
    }
    const std::string dokument = testutil::readBytes(b.datei("DECKE_01.oli"));
    EXPECT_TRUE(dokument == dokument_der_datei(b));
    EXPECT_NE(dokument.find("zu wenig W"), std::string::npos);
    EXPECT_TRUE(QDATA.felder_x.isEmpty());
    EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe);
}

TEST(Sitzungsende, GescheitertesSichernBehaeltDasDokumentDerEingabe)
{
    // The document of the input on disk outlives a save that fails: the
    // input file stays as it was, and so does its document.
    Beispiel b;
    Fenster f;
    MainWindow &w = f.w;
    QDATA.Print_Programmende();
    const std::string dokument = testutil::readBytes(b.datei("DECKE_01.oli"));
    ASSERT_FALSE(dokument.empty());
    const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
    eintippen(w.ed_Tafel_b, "11");
    {
        testutil::FullDisk voll;
        dialogtest::Meldungen m;
        w.actionDaten_sichern->trigger();
        EXPECT_EQ(m.texte.size(), 1);
    }
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe);
    EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.oli")), dokument);

    // Saved after all: the document of the old input goes with it.
    w.actionDaten_sichern->trigger();
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_FALSE(da(b.datei("DECKE_01.oli")));
}

TEST(Sitzungsende, JedesGescheiterteSichernEineMeldungMitDateiUndGrund)
{
    // A save writes the settings, the input and the annex choice: each file
    // is looked at before any is written. One whose place the save may not
    // take (a folder there, a link to a FIFO, a FIFO, a device or a socket
    // in its own place) leaves all three as they were; one message names
    // the file and why, and the input counts as unsaved.
    using testutil::Sonderdatei;
    Beispiel b;
    Fenster f;
    MainWindow &w = f.w;
    QWidget *sichern = w.toolBar->widgetForAction(w.actionDaten_sichern);
    eintippen(w.ed_Tafel_b, "10");
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    QTest::mouseClick(sichern, Qt::LeftButton);
    ASSERT_FALSE(w.actionDaten_sichern->isEnabled());
    const std::string rohr = b.datei("rohr");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0644), 0);
    const std::string ordner = "an ihrer Stelle steht ein Ordner";
    const std::string verknuepfung = "ihre Verknüpfung zeigt auf keine gewöhnliche Datei, sondern auf einen Ordner, "
                                     "ein Gerät, eine FIFO oder einen Socket";
    const std::string hier = "an ihrer Stelle steht keine gewöhnliche Datei, sondern ein Gerät, eine FIFO oder ein "
                             "Socket";
    const struct {
        const char *name, *art;
    } dateien[] = {{"DECKE_01.ini", "Einstellungsdatei"},
                   {"DECKE_01.inp", "Eingabedatei"},
                   {"DECKE_01.nad", "Datei des Nationalen Anhangs"}};
    // What stands in the file's place: a folder, a link to the FIFO, or a
    // special file of its own.
    enum Stelle { ORDNER, VERKNUEPFUNG, FIFO, GERAET, SOCKET };
    int tafel = 10;
    for (const Stelle stelle : {ORDNER, VERKNUEPFUNG, FIFO, GERAET, SOCKET}) {
        const Sonderdatei art = stelle == GERAET ? Sonderdatei::Geraet
                                : stelle == SOCKET ? Sonderdatei::Socket
                                                   : Sonderdatei::Fifo;
        for (const auto &ziel : dateien) {
            const char *datei = ziel.name;
            const std::string fall = std::string(datei) + " (" +
                                     (stelle == ORDNER         ? "Ordner"
                                      : stelle == VERKNUEPFUNG ? "Verknüpfung"
                                                               : testutil::sonderdatei_name(art)) +
                                     ")";
            std::map<std::string, std::string> vorher;
            for (const auto &d : dateien)
                vorher[d.name] = testutil::readBytes(b.datei(d.name));
            ASSERT_FALSE(vorher[datei].empty()) << fall;
            const std::string pfad = b.datei(datei);
            std::filesystem::remove(pfad);
            if (stelle == ORDNER) {
                std::filesystem::create_directory(pfad);
            } else if (stelle == VERKNUEPFUNG) {
                ASSERT_EQ(symlink(rohr.c_str(), pfad.c_str()), 0);
            } else if (!testutil::sonderdatei(pfad, art)) {
                ASSERT_EQ(stelle, GERAET) << fall;
                std::printf("no device node could be made here: %s left out\n", fall.c_str());
                testutil::writeBytes(pfad, vorher[datei]);
                continue;
            }
            eintippen(w.ed_Tafel_b, QString::number(++tafel));
            {
                dialogtest::Meldungen m;
                QTest::mouseClick(sichern, Qt::LeftButton);
                ASSERT_EQ(m.texte.size(), 1) << fall;
                EXPECT_EQ(m.titel[0], "Eingabedaten nicht gespeichert");
                EXPECT_EQ(m.texte[0].toStdString(),
                          "Die Eingabedaten können nicht gespeichert werden; keine Datei der Position wurde "
                          "geschrieben.\n" +
                              std::string(ziel.art) + " " + pfad + ": " +
                              (stelle == ORDNER ? ordner : stelle == VERKNUEPFUNG ? verknuepfung : hier) + ".")
                    << fall;
            }
            EXPECT_TRUE(w.actionDaten_sichern->isEnabled()) << fall;
            struct stat st;
            ASSERT_EQ(stat(rohr.c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode)) << fall;
            if (stelle >= FIFO) {
                EXPECT_TRUE(testutil::ist_sonderdatei(pfad, art)) << fall;
            }
            for (const auto &d : dateien)
                if (std::string(d.name) != datei) {
                    EXPECT_EQ(testutil::readBytes(b.datei(d.name)), vorher[d.name]) << fall << ": " << d.name;
                }
            std::filesystem::remove(pfad);
            testutil::writeBytes(pfad, vorher[datei]);
        }
    }
    // Once every place is free, the save goes through.
    const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
    QTest::mouseClick(sichern, Qt::LeftButton);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_NE(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe);
}

TEST(Sitzungsende, EinDokumentHinterEinerVerknuepfungBleibtVerknuepftUndWirdErsetzt)
{
    // The document's place is a link to a document in another folder. A
    // save of changed input removed the link and left the stale document
    // where it pointed. The link stays, and so does that document until the
    // end, which writes the saved input's document through the link.
    Beispiel b;
    const std::string ablage = b.datei("ablage.oli"), oli = b.datei("DECKE_01.oli");
    testutil::writeBytes(ablage, "alt");
    ASSERT_EQ(symlink(ablage.c_str(), oli.c_str()), 0);
    {
        Fenster f;
        eintippen(f.w.ed_Tafel_b, "11");
        ASSERT_TRUE(f.w.actionDaten_sichern->isEnabled());
        QTest::mouseClick(f.w.toolBar->widgetForAction(f.w.actionDaten_sichern), Qt::LeftButton);
        ASSERT_FALSE(f.w.actionDaten_sichern->isEnabled());
        EXPECT_EQ(testutil::readBytes(ablage), "alt");
        QCloseEvent e;
        QApplication::sendEvent(&f.w, &e);
        EXPECT_TRUE(e.isAccepted());
    }
    struct stat st;
    ASSERT_EQ(lstat(oli.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(testutil::readBytes(ablage) == dokument_der_datei(b));
}

TEST(Sitzungsende, PlanUndBilderDerVerworfenenEingabeGehenMitIhr)
{
    // Previewed from the saved example, stored with pictures of 12 cm in its
    // document: document, plan file and pictures belong to the saved input.
    Beispiel b;
    ASSERT_EQ(QDATA.read_data(), 0);
    QDATA.druck_i[2] = 1;
    QDATA.druck_d[2] = QDATA.druck_d[3] = 12.0;
    ASSERT_EQ(QDATA.write_data(), 0);
    const Ausgabe a(b);
    std::vector<std::string> gesichert;
    {
        Fenster f;
        MainWindow &w = f.w;
        w.actionDruckvorschau->trigger();
        gesichert = a.inhalt();
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(gesichert[i], "(fehlt)") << a.datei[i];
        // The plate typed anew and not previewed: ending without saving
        // leaves every file of the saved input as it is.
        eintippen(w.ed_Tafel_b, "11");
        ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
        ende_ohne_speichern(w);
        EXPECT_EQ(a.inhalt(), gesichert);
    }
    {
        // Previewed with the plate of 11 m: the plan and the pictures show
        // the discarded plate. Ended without saving, its pictures go; the
        // document and the plan file are the saved input's, as a fresh model
        // writes them. A picture written since by another program stays.
        Fenster f;
        MainWindow &w = f.w;
        eintippen(w.ed_Tafel_b, "11");
        w.actionDruckvorschau->trigger();
        const std::vector<std::string> verworfen = a.inhalt();
        ASSERT_NE(verworfen[1], gesichert[1]) << "the plan shows the discarded plate";
        testutil::writeBytes(a.datei[3], "fremdes Bild");
        ende_ohne_speichern(w);
        EXPECT_FALSE(da(a.datei[2]));
        EXPECT_EQ(testutil::readBytes(a.datei[3]), "fremdes Bild");
        EXPECT_TRUE(testutil::readBytes(a.datei[0]) == dokument_der_datei(b));
        EXPECT_TRUE(testutil::readBytes(a.datei[1]) == gesichert[1]);
    }
}

TEST(Sitzungsende, OhneGespeicherteEingabeBleibtNichtsDerVorschau)
{
    // A new position, previewed and ended without saving: no input file, so
    // nothing of it is documented, and nothing the preview wrote stays.
    Beispiel b(MODUS_INTERAKTIV, false);
    const Ausgabe a(b);
    {
        Fenster f;
        eintippen(f.w.ed_Tafel_b, "9.5");
        eintippen(f.w.dsb_beplankung_b, "11");
        eintippen(f.w.dsb_beplankung_h, "11");
        ASSERT_TRUE(f.w.actionDaten_sichern->isEnabled());
        f.w.actionDruckvorschau->trigger();
        // Without walls there is no plan to draw.
        for (int i : {0, 2, 3})
            ASSERT_TRUE(da(a.datei[i])) << a.datei[i];
        ende_ohne_speichern(f.w);
    }
    for (const std::string &d : a.datei)
        EXPECT_FALSE(da(d)) << d;
    EXPECT_FALSE(da(b.datei("DECKE_01.inp")));
}

TEST(Sitzungsende, EineSonderdateiAnStelleDesDokumentsHaeltDasEndeNichtAufUndBleibt)
{
    // Whether the saved input has its document is asked, not read: a FIFO
    // in the document's place is no document, and the end does not wait on
    // it. It was then replaced by the saved input's document, as a device or
    // a socket there was, while behind a link they stay: they stay in the
    // document's own place too, the end says that the document cannot be
    // written, and nothing else of the position changes.
    using testutil::Sonderdatei;
    for (const Sonderdatei art : {Sonderdatei::Fifo, Sonderdatei::Geraet, Sonderdatei::Socket}) {
        const char *fall = testutil::sonderdatei_name(art);
        Beispiel b;
        const std::string oli = b.datei("DECKE_01.oli");
        if (!testutil::sonderdatei(oli, art)) {
            ASSERT_EQ(art, Sonderdatei::Geraet);
            std::printf("no device node could be made here: %s left out\n", fall);
            continue;
        }
        const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
        std::unique_ptr<FifoWache> wache;
        if (art == Sonderdatei::Fifo)
            wache = std::make_unique<FifoWache>(oli, std::chrono::seconds(10));
        const int meldungen = KVXMessageCount();
        {
            // The window library's warning, closed as a user closes it; the
            // question before ending is answered on its own.
            QTimer ok;
            QObject::connect(&ok, &QTimer::timeout, [] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box && !qobject_cast<QIMsg *>(box) && box->isVisible())
                    box->button(QMessageBox::Ok)->click();
            });
            ok.start(5);
            Fenster f;
            eintippen(f.w.ed_Tafel_b, "11");
            schliessen_ohne_speichern(f.w);
            QApplication::processEvents();
        }
        // Said once.
        EXPECT_EQ(KVXMessageCount(), meldungen + 1) << fall;
        EXPECT_EQ(kvx_from_cp850(KVXMessageLast()), "Die Druckliste kann nicht erzeugt werden!") << fall;
        if (wache) {
            EXPECT_FALSE(wache->ende()) << "the end waited on the FIFO";
        }
        EXPECT_TRUE(testutil::ist_sonderdatei(oli, art)) << fall;
        EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe) << fall;
    }
}

TEST(Sitzungsende, JederVersuchZuEndenEineMeldung)
{
    // The settings file cannot be written (a folder stands in its place).
    // The end action writes the settings and says nothing yet; each choice
    // in the exit dialog then says what failed in exactly one message,
    // titled by what was not saved, and nothing goes to the console.
    Beispiel b;
    const std::string ini = b.datei("DECKE_01.ini");
    std::filesystem::create_directory(ini);
    const QString ini_zeile = QString::fromStdString("\nEinstellungsdatei " + ini + ": ");
    const int konsole = KVXMessageCount();
    {
        Fenster f;
        MainWindow &w = f.w;
        ExitDialog *d = exit_dialog();
        ASSERT_NE(d, nullptr);
        {
            // Ended, then cancelled.
            dialogtest::Meldungen m;
            m.bild = "speicherfehler_einstellungen";
            w.actionEnde->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(m.texte.isEmpty()) << "said before the choice";
            EXPECT_TRUE(d->isVisible());
            d->butAbbruch->click();
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.titel[0], "Einstellungen nicht gespeichert");
            EXPECT_TRUE(m.texte[0].startsWith("Die Einstellungen des Fensters können nicht gespeichert werden." +
                                              ini_zeile))
                << m.texte[0].toStdString();
        }
        eintippen(w.ed_Tafel_b, "11");
        {
            // Ended with saving: the settings file, looked at first,
            // refuses the whole save in one message; the dialog stays, and
            // cancelling it says no more.
            dialogtest::Meldungen m;
            w.actionEnde->trigger();
            d->butExitSave->click();
            EXPECT_TRUE(d->isVisible());
            d->butAbbruch->click();
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.titel[0], "Eingabedaten nicht gespeichert");
            EXPECT_TRUE(m.texte[0].startsWith("Die Eingabedaten können nicht gespeichert werden; keine Datei der "
                                              "Position wurde geschrieben." +
                                              ini_zeile))
                << m.texte[0].toStdString();
        }
        {
            // Ended without saving.
            dialogtest::Meldungen m;
            w.actionEnde->trigger();
            d->butExitNoSave->click();
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.titel[0], "Einstellungen nicht gespeichert");
        }
    }
    {
        // Ended with saving where only the settings file's place is taken:
        // nothing of the position is written, and the one message says
        // which file and why.
        Fenster f;
        const std::string eingabe = testutil::readBytes(b.datei("DECKE_01.inp"));
        eintippen(f.w.ed_Tafel_b, "11.5");
        ExitDialog *d = exit_dialog();
        ASSERT_NE(d, nullptr);
        dialogtest::Meldungen m;
        m.bild = "speicherfehler_nur_einstellungen";
        f.w.actionEnde->trigger();
        d->butExitSave->click();
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_EQ(m.titel[0], "Eingabedaten nicht gespeichert");
        EXPECT_EQ(m.texte[0], "Die Eingabedaten können nicht gespeichert werden; keine Datei der Position wurde "
                              "geschrieben." +
                                  ini_zeile + "an ihrer Stelle steht ein Ordner.");
        EXPECT_TRUE(f.w.actionDaten_sichern->isEnabled());
        EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), eingabe);
        d->butAbbruch->click();
    }
    EXPECT_EQ(KVXMessageCount(), konsole);
    std::filesystem::remove(ini);
}

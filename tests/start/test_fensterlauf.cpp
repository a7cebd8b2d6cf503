// A run called by the wall and load program (start mode 1) with the window:
// the exchange file read, the import question answered, the chosen parts
// taken over and shown with their locks, the window run and closed, and the
// caller answered with the utilisation and the lock state.
#include "tests/mainwindow/beispielfenster.h"
#include "beispielantwort.h"
#include "notbremse.h"
#include "screenshot.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dialogs/mivedialog.h"
#include "tests/dialogs/eintippen.h"
#include "dialogs/qimsg.h"
#include "start/mive_datei.h"
#include "start/lauf.h"
#include "start/start.h"
#include "platform/velkwin.h"
#include "tests/support/lastangriff.h"

using namespace fenstertest;

namespace {

// The plate as stored, four other walls and one load in x.
const char AUFRUF[] = "#CALL\r\n"
                      " MIVE 1\r\n"
                      "#SYSTEM\r\n"
                      " 0.0 0.0 12.0 8.0\r\n"
                      " 0.0 0.0 12.0 8.0\r\n"
                      "#WAENDE 4\r\n"
                      " 1 0 0 0 12 0 0.24 15000\r\n"
                      " 2 0 12 0 12 8 0.24 15000\r\n"
                      " 3 0 0 8 12 8 0.24 15000\r\n"
                      " 4 1 0 0 0 8 0.24 9000\r\n"
                      "#LOADS\r\n"
                      " \xAEWind\xAF 7 10 0 6 4 3\r\n";

// The run in the example's scratch folder, which is the working directory
// meanwhile: the exchange file has a name without a folder.
struct Aufruf : Beispiel {
    char alt_x[sizeof MIVE_FILENAME];
    std::string alt_cwd;
    explicit Aufruf(const char *inhalt = AUFRUF) : Beispiel(MODUS_INTERAKTIV)
    {
        memcpy(alt_x, MIVE_FILENAME, sizeof alt_x);
        snprintf(MIVE_FILENAME, sizeof MIVE_FILENAME, "DECKE_01.x");
        char cwd[4096];
        alt_cwd = getcwd(cwd, sizeof cwd) ? cwd : ".";
        EXPECT_EQ(chdir(dirs.tmp.path().c_str()), 0);
        testutil::writeBytes(datei("DECKE_01.x"), inhalt);
        EXPECT_EQ(MIVE_Datei_Lesen(MIVE_FILENAME), 1);
    }
    ~Aufruf()
    {
        memcpy(MIVE_FILENAME, alt_x, sizeof alt_x);
        EXPECT_EQ(chdir(alt_cwd.c_str()), 0);
    }
};

// Runs the position as main does; `im_fenster` looks at the shown window,
// which is then closed as a user would close it.
void lauf(const std::function<void(MainWindow &)> &im_fenster)
{
    QTimer schliessen;
    schliessen.setInterval(5);
    QObject::connect(&schliessen, &QTimer::timeout, [&] {
        if (!mainWin || !mainWin->isVisible() || QApplication::activeModalWidget())
            return;
        schliessen.stop();
        im_fenster(*mainWin);
        mainWin->close();
    });
    schliessen.start();
    // Nothing waits for ever should the window not come.
    const testutil::Notbremse notbremse(20000, [] { QApplication::quit(); });
    Start_Lauf();
}

std::string antwort(const char *sperren)
{
    char zahl[64];
    snprintf(zahl, sizeof zahl, " %lf\r\n", QDATA.ausnutzung_max);
    return std::string("#AUSNUTZUNG\r\n") + zahl + "#LOCK\r\n" + sperren + "\r\n";
}

// The walls' note of the import question, which must show whole above its
// choice with the buttons inside the dialog; the dialog's picture saved.
QString wandnotiz(MiveDialog *d, const char *bild)
{
    QLabel *notiz = d->lblWandUebergabe;
    EXPECT_TRUE(notiz->isVisible());
    EXPECT_GE(notiz->height(), notiz->heightForWidth(notiz->width()));
    EXPECT_LT(notiz->geometry().bottom(), d->rb_wand_neu->geometry().top());
    EXPECT_TRUE(d->rect().contains(d->pb_ok->geometry()));
    testutil::saveScreenshot(d, bild);
    return notiz->text();
}

// The numbers of the position's walls, in their order.
QVector<int> wandnummern()
{
    QVector<int> nummern;
    for (const Wand &wand : QDATA.waende)
        nummern << wand.get_num();
    return nummern;
}

} // namespace

TEST(Fensterlauf, AufrufMitImportfrageUndAntwort)
{
    testutil::StandardSchrift schrift;
    Aufruf a;
    ASSERT_EQ(ProgramModus.modus, MODUS_MIVE);
    bool gefragt = false;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        gefragt = true;
        // Plate as stored; walls and loads differ.
        EXPECT_FALSE(d->gb_tafel->isEnabled());
        EXPECT_TRUE(d->gb_wand->isEnabled());
        EXPECT_TRUE(d->gb_last->isEnabled());
        EXPECT_TRUE(d->lblError21->isHidden());
        EXPECT_TRUE(d->rb_wand_neu->isChecked());
        d->rb_wand_alt->setChecked(true);
        d->pb_ok->click();
    });
    bool gesehen = false;
    lauf([&](MainWindow &w) {
        gesehen = true;
        // The stored walls are kept and no longer the caller's: unlocked.
        EXPECT_EQ(QDATA.waende.size(), 6);
        EXPECT_EQ(QDATA.lock_waende, 0);
        EXPECT_FALSE(w.cb_mive_wand_lock->isChecked());
        EXPECT_EQ(w.tabelleWaende->rowCount(), 6);
        EXPECT_TRUE(w.ed_Tafel_b->isEnabled());
        // The caller's load is taken and locked, shown by its number.
        ASSERT_EQ(QDATA.lasten.size(), 1);
        EXPECT_EQ(QDATA.lasten[0].nr, 7);
        EXPECT_EQ(QDATA.lock_lasten, 1);
        EXPECT_TRUE(w.cb_mive_last_lock->isChecked());
        EXPECT_EQ(w.tabelleLastT->horizontalHeaderItem(0)->text(), "Nr");
        EXPECT_EQ(w.tabelleLastT->horizontalHeaderItem(1)->text(), "W\n[kN/m]");
        ASSERT_EQ(w.tabelleLastT->rowCount(), 1);
        EXPECT_EQ(w.tabelleLastT->item(0, 0)->text(), "7");
        EXPECT_EQ(w.tabelleLastT->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The controls of a call are there.
        EXPECT_TRUE(w.rb_mive_mit->isEnabled());
        for (QCheckBox *schloss : {w.cb_mive_wand_lock, w.cb_mive_last_lock}) {
            EXPECT_TRUE(schloss->isEnabled());
            EXPECT_FALSE(schloss->isHidden());
        }
        // What was taken over is not in the input file yet.
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
        for (int seite : {0, 3}) {
            w.tabWidget->setCurrentIndex(seite);
            QApplication::processEvents();
            EXPECT_TRUE(testutil::saveScreenshot(&w, QString("hauptfenster_aufruf_seite%1").arg(seite)));
        }
        // Saved, the window closes without a question.
        w.actionDaten_sichern->trigger();
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    });
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(mainWin, nullptr);

    // Answered from the model as held: the utilisation and the locks.
    EXPECT_GT(QDATA.ausnutzung_max, 0.0);
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), antwort(" 0 1"));
    EXPECT_FALSE(testutil::readBytes(a.datei("DECKE_01.oli")).empty());
}

// The example stored as taken over before, both parts locked; the caller
// now hands over wall 1 as 4 m instead of 6 m. Whatever keeps the stored
// walls (the question cancelled, closed with its window's X, or answered
// "bestehende Daten behalten"), the walls designed are not the caller's:
// the answer's lock says 0 for them (it said 1 1) and 1 for the loads, which
// are the caller's. The utilisation is the stored example's.
TEST(Fensterlauf, DieSperreSagtNachDerImportfrageDieWahrheit)
{
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    x.replace(x.find(" 1 0 0.0 0.0 6.0 0.0 "), 21, " 1 0 0.0 0.0 4.0 0.0 ");
    const struct {
        const char *was;
        void (*antworten)(MiveDialog *);
    } faelle[] = {
        {"abgebrochen", [](MiveDialog *d) { QTest::mouseClick(d->pb_abbruch, Qt::LeftButton); }},
        // The close event that the window's X sends.
        {"Fenster geschlossen", [](MiveDialog *d) { d->close(); }},
        {"Escape", [](MiveDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"bestehende Daten behalten",
         [](MiveDialog *d) {
             QTest::mouseClick(d->rb_wand_alt, Qt::LeftButton);
             QTest::mouseClick(d->pb_ok, Qt::LeftButton);
         }},
    };
    for (const auto &f : faelle) {
        Aufruf a(x.c_str());
        ASSERT_EQ(QDATA.read_data(), 0);
        QDATA.lock_waende = QDATA.lock_lasten = 1;
        QDATA.nachweis_aktuell = 1;
        ASSERT_EQ(QDATA.write_data(), 0);
        bool gefragt = false;
        beantworte<MiveDialog>([&](MiveDialog *d) {
            gefragt = true;
            EXPECT_FALSE(d->gb_tafel->isEnabled()) << f.was;
            EXPECT_TRUE(d->gb_wand->isEnabled()) << f.was;
            EXPECT_FALSE(d->gb_last->isEnabled()) << f.was;
            f.antworten(d);
        });
        lauf([&](MainWindow &w) {
            EXPECT_EQ(QDATA.waende[0].get_xe(1.0), 6.0) << f.was;
            EXPECT_FALSE(w.cb_mive_wand_lock->isChecked()) << f.was;
            EXPECT_TRUE(w.cb_mive_last_lock->isChecked()) << f.was;
            EXPECT_EQ(QDATA.lock_waende, 0) << f.was;
            // The opened lock is a change of the stored position: closing asks.
            EXPECT_TRUE(w.actionDaten_sichern->isEnabled()) << f.was;
            beantworte<QIMsg>([](QIMsg *m) {
                for (QAbstractButton *b : m->buttons())
                    if (b->text() == "ja")
                        QTest::mouseClick(b, Qt::LeftButton);
            });
        });
        EXPECT_TRUE(gefragt) << f.was;
        std::string erwartet = ANTWORT_BEISPIEL;
        erwartet.replace(erwartet.find(" 0 0\r\n"), 6, " 0 1\r\n");
        EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), erwartet) << f.was;
    }
}

TEST(Fensterlauf, InteraktivOhneAntwort)
{
    // An exchange file without a call, an answer given before: the run is
    // interactive.
    const char ohne_aufruf[] = "#AUSNUTZUNG\r\n 0.5\r\n#LOCK\r\n 1 1\r\n";
    Aufruf a(ohne_aufruf);
    ASSERT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
    bool gesehen = false;
    lauf([&](MainWindow &w) {
        gesehen = true;
        // Nothing was handed over, and nothing can be locked.
        EXPECT_EQ(QDATA.waende.size(), 6);
        EXPECT_TRUE(w.cb_mive_wand_lock->isHidden());
    });
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(mainWin, nullptr);
    // No caller, no answer: the exchange file stays as it was.
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), ohne_aufruf);
}

TEST(Fensterlauf, OhneSpeichernBeendetAntwortetMitDerGespeichertenPosition)
{
    Aufruf a;
    const std::string eingabe = testutil::readBytes(a.datei("DECKE_01.inp"));
    beantworte<MiveDialog>([](MiveDialog *d) { d->pb_ok->click(); });
    lauf([](MainWindow &w) {
        // Every wall taken out: an unstable plate, which the user does not
        // keep. Closing asks, and "ja" ends without saving.
        w.tabelleWaende->setRowCount(0);
        w.check_actionbuttons();
        beantworte<QIMsg>([](QIMsg *m) {
            for (QAbstractButton *b : m->buttons())
                if (b->text() == "ja")
                    b->click();
        });
    });
    // The answer is the saved example's: the hand calculation of
    // tests/examples/test_beispiel_decke.cpp gives U = 2.141 / 5.304 = 0.4036,
    // with the locks as stored; not "-1.0" of the discarded walls.
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), ANTWORT_BEISPIEL);
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.inp")), eingabe);
}

TEST(Fensterlauf, UebernommeneDatenSindUngesichert)
{
    // "neue Daten übernehmen" for walls and loads: the window holds data the
    // input file does not, so saving is offered and closing asks. Ended
    // without saving, the caller gets the saved example's answer (U = 0.404,
    // see tests/examples/test_beispiel_decke.cpp, locks as stored), and the
    // next call finds the input file as it was.
    Aufruf a;
    const std::string eingabe = testutil::readBytes(a.datei("DECKE_01.inp"));
    beantworte<MiveDialog>([](MiveDialog *d) { d->pb_ok->click(); });
    bool gefragt = false;
    lauf([&gefragt](MainWindow &w) {
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
        EXPECT_EQ(QDATA.lasten.size(), 1);
        EXPECT_EQ(QDATA.nachweis_aktuell, 0);
        beantworte<QIMsg>([&gefragt](QIMsg *m) {
            gefragt = true;
            for (QAbstractButton *b : m->buttons())
                if (b->text() == "ja")
                    b->click();
        });
    });
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), ANTWORT_BEISPIEL);
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.inp")), eingabe);
}

TEST(Fensterlauf, EineUnlesbareEingabeOeffnetKeinFenster)
{
    Aufruf a;
    std::string inp = testutil::readBytes(a.datei("DECKE_01.inp"));
    inp.replace(inp.find("3.4 0 1 1 3 1"), 13, "nan 0 1 1 3 1");
    testutil::writeBytes(a.datei("DECKE_01.inp"), inp);
    // Should a window open after all, its event loop ends at once.
    bool fenster = false;
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        fenster = mainWin != nullptr;
        QApplication::quit();
    });
    wache.start(0);
    EXPECT_EQ(Start_Lauf(), WQLS_ENDE_GELAUFEN);
    EXPECT_FALSE(fenster);
    EXPECT_EQ(mainWin, nullptr);
    // Told (here on standard error, there is no display) and answered.
    EXPECT_NE(std::string(KVXMessageLast()).find("Zeile 30 enth\x84lt keine endliche Zahl"), std::string::npos)
        << KVXMessageLast();
    const std::string x = testutil::readBytes(a.datei("DECKE_01.x"));
    EXPECT_EQ(x.rfind("#AUSNUTZUNG\r\n -1.0\r\n \r\nDie Eingabedatei ", 0), 0u) << x;
    EXPECT_NE(x.find("DECKE_01.inp kann nicht gelesen werden: Zeile 30"), std::string::npos) << x;
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.inp")), inp);
}

TEST(Fensterlauf, OhneDokumentKeineAusnutzung)
{
    // The window's end writes the document as a batch run does: where it
    // cannot be written, the caller gets no utilisation either.
    Aufruf a;
    ASSERT_EQ(mkdir(a.datei("DECKE_01.oli").c_str(), 0755), 0);
    testutil::writeBytes(a.datei("DECKE_01.oli/notiz"), "Ordner des Benutzers");
    const std::string eingabe = testutil::readBytes(a.datei("DECKE_01.inp"));
    beantworte<MiveDialog>([](MiveDialog *d) { d->pb_ok->click(); });
    // What was taken over is unsaved: closing asks, and ends without saving.
    lauf([](MainWindow &) {
        beantworte<QIMsg>([](QIMsg *m) {
            for (QAbstractButton *b : m->buttons())
                if (b->text() == "ja")
                    b->click();
        });
    });
    const std::string x = testutil::readBytes(a.datei("DECKE_01.x"));
    EXPECT_EQ(x.rfind("#AUSNUTZUNG\r\n -1.0\r\n \r\nDas Rechendokument ", 0), 0u) << x;
    EXPECT_NE(x.find("DECKE_01.oli kann nicht geschrieben werden: an ihrer Stelle steht ein Ordner.\r\n\r\n#LOCK\r\n"),
              std::string::npos)
        << x;
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.oli/notiz")), "Ordner des Benutzers");
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.inp")), eingabe);
}

TEST(Fensterlauf, DieselbenWaendeInAndererFolgeSindUnveraendert)
{
    // The example's own exchange file, called with the window, its first two
    // walls handed over in the other order and the first drawn the other way
    // round: the same walls, no question, the locks as stored.
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    const std::string w1 = " 1 0 0.0 0.0 6.0 0.0 0.175 9000.0\r\n", w2 = " 2 0 0.0 8.0 12.0 8.0 0.175 18000.0\r\n";
    ASSERT_NE(x.find(w1 + w2), std::string::npos);
    x.replace(x.find(w1 + w2), w1.size() + w2.size(), w2 + " 1 0 6.0 0.0 0.0 0.0 0.175 9000.0\r\n");
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    Aufruf a(x.c_str());
    // A question, should one come, is noted and cancelled.
    bool gefragt = false;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget())) {
            gefragt = true;
            QTest::mouseClick(d->pb_abbruch, Qt::LeftButton);
        }
    });
    wache.start(5);
    lauf([](MainWindow &w) { EXPECT_FALSE(w.actionDaten_sichern->isEnabled()); });
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), ANTWORT_BEISPIEL);
}

TEST(Fensterlauf, EineVerschobeneSchraegeWandWirdUebernommen)
{
    // The oblique wall 6 handed over 1 m further left: the walls differ, the
    // question says which of the position's walls change, and "neue Daten
    // übernehmen" takes the six walls of MIVE, the moved oblique one among
    // them, locked. The question names wall 6 as changed: the caller hands
    // it over, moved.
    testutil::StandardSchrift schrift;
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" 6 0 8.0 0.0 "), 13, " 6 0 7.0 0.0 ");
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    Aufruf a(x.c_str());
    ASSERT_EQ(ProgramModus.modus, MODUS_MIVE);
    QString text;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        EXPECT_FALSE(d->gb_tafel->isEnabled());
        EXPECT_TRUE(d->gb_wand->isEnabled());
        EXPECT_FALSE(d->gb_last->isEnabled());
        // Shown whole: no line of the note cut off or covered by the
        // choice below it, and the buttons within the dialog.
        text = wandnotiz(d, "datenimport_schraege_wand");
        QTest::mouseClick(d->pb_ok, Qt::LeftButton);
    });
    lauf([](MainWindow &w) {
        ASSERT_EQ(QDATA.waende.size(), 6);
        EXPECT_EQ(QDATA.waende[5].get_richtung(), WAND_SCHRAEG);
        EXPECT_EQ(QDATA.waende[5].get_xa(1.0), 7.0);
        EXPECT_TRUE(w.cb_mive_wand_lock->isChecked());
        w.actionDaten_sichern->trigger();
    });
    EXPECT_EQ(text.toStdString(), "MIVE übergibt 6 Wände; davon bleiben 5 unverändert; davon kommt 1 geändert. Die "
                                  "Position hat 6 Wände; davon wird 1 geändert: Wand 6 (von MIVE mit anderen Werten "
                                  "übergeben).");
    const std::string antwort = testutil::readBytes(a.datei("DECKE_01.x"));
    EXPECT_NE(antwort.find("#LOCK\r\n 1 0\r\n"), std::string::npos) << antwort;
}

TEST(Fensterlauf, DieImportfrageNenntNeueGeaenderteUndEntfallendeWaende)
{
    // The caller hands over wall 4 as wall 7 and moves the oblique wall 6 by
    // 1 m: of the six walls handed over, four stay, one changes and one is
    // new; of the position's six, four stay, one changes and one goes. The
    // question names each, so that both counts add up.
    testutil::StandardSchrift schrift;
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" 4 0 12.0 3.0 "), 14, " 7 0 12.0 3.0 ");
    x.replace(x.find(" 6 0 8.0 0.0 "), 13, " 6 0 7.0 0.0 ");
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    Aufruf a(x.c_str());
    QString text;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        text = wandnotiz(d, "datenimport_neue_wand");
        QTest::mouseClick(d->pb_ok, Qt::LeftButton);
    });
    bool gesehen = false;
    lauf([&](MainWindow &w) {
        gesehen = true;
        EXPECT_EQ(wandnummern(), QVector<int>({1, 2, 3, 7, 5, 6}));
        EXPECT_TRUE(w.cb_mive_wand_lock->isChecked());
        // Saved, the window closes without asking.
        w.actionDaten_sichern->trigger();
    });
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(text.toStdString(), "MIVE übergibt 6 Wände; davon bleiben 4 unverändert; davon kommt 1 geändert; davon "
                                  "kommt 1 neu hinzu: Wand 7 (nicht unter den Wänden der Position). Die Position hat "
                                  "6 Wände; davon wird 1 geändert: Wand 6 (von MIVE mit "
                                  "anderen Werten übergeben); davon entfällt 1: Wand 4 (nicht unter den Wänden von "
                                  "MIVE).");
}

TEST(Fensterlauf, DieImportfrageZaehltJedeUebergebeneWand)
{
    // The caller hands over the example's six walls, a second wall 3 at
    // another place and a wall 9 without thickness: eight records. The six
    // stay as they are, the second wall 3 comes as a further wall of that
    // number (the take-over keeps every wall handed over), and wall 9 is no
    // bracing wall: 8 = 6 + 1 + 1. The position's walls all stay, so the
    // question says nothing of them.
    testutil::StandardSchrift schrift;
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    const std::string w6 = " 6 0 8.0 0.0 12.0 3.0 0.175 7500.0\r\n";
    ASSERT_NE(x.find(w6), std::string::npos);
    x.replace(x.find(w6), w6.size(),
              w6 + " 3 0 3.0 4.0 3.0 8.0 0.175 12000.0\r\n 9 0 4.0 0.0 4.0 2.0 0.0 7500.0\r\n");
    x.replace(x.find("#WAENDE 6"), 9, "#WAENDE 8");
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    Aufruf a(x.c_str());
    QString text;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        EXPECT_TRUE(d->gb_wand->isEnabled());
        EXPECT_FALSE(d->gb_last->isEnabled());
        text = wandnotiz(d, "datenimport_wand_zweimal");
        QTest::mouseClick(d->pb_ok, Qt::LeftButton);
    });
    bool gesehen = false;
    lauf([&](MainWindow &w) {
        gesehen = true;
        ASSERT_EQ(wandnummern(), QVector<int>({1, 2, 3, 4, 5, 6, 3}));
        EXPECT_EQ(QDATA.waende[6].get_xa(1.0), 3.0);
        EXPECT_EQ(w.tabelleWaende->rowCount(), 7);
        EXPECT_TRUE(w.cb_mive_wand_lock->isChecked());
        // Saved, the window closes without asking.
        w.actionDaten_sichern->trigger();
    });
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(text.toStdString(), "MIVE übergibt 8 Wände; davon bleiben 6 unverändert; davon kommt 1 als weitere Wand "
                                  "hinzu: Wand 3 wird zweimal übergeben; davon wird 1 nicht übernommen: Wand 9 (ohne "
                                  "Dicke, keine aussteifende Wand).");
}

TEST(Fensterlauf, ImportOhneGeaenderteWaendeSagtNichtsZuWaenden)
{
    // Only the load differs (a smaller wind): the walls' group is disabled
    // and holds no note. The loads' group says what changes, how the attack
    // side is kept, and names the inclination, which acts from one side in
    // the position, whole above its choice.
    testutil::StandardSchrift schrift;
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    x.replace(x.find(" 1 0.0 40.8 "), 12, " 1 0.0 30.0 ");
    Aufruf a(x.c_str());
    bool gefragt = false;
    QString text;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        gefragt = true;
        EXPECT_FALSE(d->gb_wand->isEnabled());
        EXPECT_TRUE(d->gb_last->isEnabled());
        EXPECT_FALSE(d->lblWandUebergabe->isVisible());
        EXPECT_TRUE(d->lblLastUebergabe->isVisible());
        text = d->lblLastUebergabe->text();
        EXPECT_GE(d->lblLastUebergabe->height(), d->lblLastUebergabe->heightForWidth(d->lblLastUebergabe->width()));
        EXPECT_LT(d->lblLastUebergabe->geometry().bottom(), d->rb_last_neu->geometry().top());
        EXPECT_TRUE(d->rect().contains(d->pb_ok->geometry()));
        testutil::saveScreenshot(d, "datenimport_lastangriff");
        QTest::mouseClick(d->pb_abbruch, Qt::LeftButton);
    });
    lauf([](MainWindow &) {});
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(text.toStdString(), "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon wird 1 geändert: "
                                  "Last Nr. 1 \"Wind in y-Richtung\" in y-Richtung (neue Werte). " +
                                      std::string(testutil::LASTANGRIFF_REGEL) + " Last Nr. 2 "
                                  "\"Schiefstellung in x-Richtung\" in x-Richtung: der Lastangriff von einer Seite "
                                  "aus der Position bleibt erhalten (MIVE übergibt die Seite des Lastangriffs nicht).");
}

// The caller hands over the example's loads in the other order, the
// inclination renamed "Neigung" with number 1 and the wind with number 2:
// the inclination, equal in its values, acts from one side, a guess on the
// safe side since it shares nothing else. The question names it before the
// take-over, and taking the loads over designs what the position designed.
TEST(Fensterlauf, DieImportfrageNenntDieUmbenannteLastDieVonEinerSeiteBleibt)
{
    testutil::StandardSchrift schrift;
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    const std::string lasten = " \xAEWind in y-Richtung\xAF 1 0.0 40.8 6.0 4.0 3\r\n"
                               " \xAESchiefstellung in x-Richtung\xAF 2 9.6 0.0 6.0 4.0 2\r\n";
    x.replace(x.find(lasten), lasten.size(),
              " \xAENeigung\xAF 1 9.6 0.0 6.0 4.0 2\r\n \xAEWind in y-Richtung\xAF 2 0.0 40.8 6.0 4.0 3\r\n");
    Aufruf a(x.c_str());
    QString text;
    beantworte<MiveDialog>([&](MiveDialog *d) {
        EXPECT_TRUE(d->lblLastUebergabe->isVisible());
        text = d->lblLastUebergabe->text();
        EXPECT_GE(d->lblLastUebergabe->height(), d->lblLastUebergabe->heightForWidth(d->lblLastUebergabe->width()));
        EXPECT_TRUE(d->rb_last_neu->isChecked());
        testutil::saveScreenshot(d, "datenimport_umbenannte_last");
        QTest::mouseClick(d->pb_ok, Qt::LeftButton);
    });
    lauf([](MainWindow &) {
        ASSERT_EQ(QDATA.lasten.size(), 2);
        EXPECT_EQ(QDATA.lasten[0].name, QStringLiteral("Neigung"));
        EXPECT_EQ(QDATA.lasten[0].beidseitig, 0);
        EXPECT_EQ(QDATA.lasten[1].beidseitig, 1);
    });
    EXPECT_EQ(text.toStdString(), "MIVE übergibt 2 Lastfälle; davon wird 1 geändert: Last Nr. 2 \"Wind in "
                                  "y-Richtung\" in y-Richtung (bisher Last Nr. 1 \"Wind in y-Richtung\"); davon "
                                  "kommt 1 neu hinzu: Last Nr. 1 \"Neigung\" in x-Richtung. Die Position hat 2 "
                                  "Lastfälle; davon entfällt 1: Last Nr. 2 \"Schiefstellung in x-Richtung\" in "
                                  "x-Richtung. " +
                                      std::string(testutil::LASTANGRIFF_REGEL) +
                                      " Last Nr. 1 \"Neigung\" in x-Richtung: der Lastangriff von einer Seite "
                                  "der Last Nr. 2 \"Schiefstellung in x-Richtung\" der Position (gleiche Werte) wird "
                                  "auf der sicheren Seite angenommen, da nicht eindeutig ist, welcher Lastfall der "
                                  "Position dieser ist (MIVE übergibt die Seite des Lastangriffs nicht).");
    EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), "#AUSNUTZUNG\r\n 0.403638\r\n#LOCK\r\n 0 1\r\n");
}

// With the lock of the loads open, a load whose value was edited lost its
// name to its number: "Wind in y-Richtung" became "1", and the document
// read "Lastkombination 1: 1". Column 0 shows the number; the load keeps its
// name, and the document says that the loads were changed.
TEST(Fensterlauf, LastnamenBleibenBeimBearbeiten)
{
    std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
    x.replace(x.find(" MIVE 0"), 7, " MIVE 1");
    Aufruf a(x.c_str());
    lauf([](MainWindow &w) {
        w.tabWidget->setCurrentWidget(w.tab6);
        QApplication::processEvents();
        QTableWidget *t = w.tabelleLastT;
        // Stored unlocked: the table takes edits.
        ASSERT_FALSE(w.cb_mive_last_lock->isChecked());
        EXPECT_EQ(t->item(0, 0)->text(), "1");
        ASSERT_TRUE(dialogtest::zelle_eintippen(t, 0, 1, "4", dialogtest::Abschluss::Enter));
        w.actionDaten_sichern->trigger();
        ASSERT_EQ(QDATA.lasten.size(), 2);
        EXPECT_EQ(QDATA.lasten[0].w, 4.0);
        EXPECT_EQ(QDATA.lasten[0].name, QStringLiteral("Wind in y-Richtung"));
        EXPECT_EQ(QDATA.lasten[0].nr, 1);
        EXPECT_EQ(QDATA.lasten[1].name, QStringLiteral("Schiefstellung in x-Richtung"));
        EXPECT_EQ(t->item(0, 0)->text(), "1");
    });
    const std::string oli = testutil::readBytes(a.datei("DECKE_01.oli"));
    EXPECT_NE(oli.find("Lastkombination 1: Wind in y-Richtung"), std::string::npos);
    EXPECT_EQ(oli.find("Lastkombination 1: 1"), std::string::npos);
    EXPECT_NE(oli.find("Aus MIVE importierte Lasten wurden vom Benutzer ver\x84ndert!"), std::string::npos);
    EXPECT_NE(testutil::readBytes(a.datei("DECKE_01.inp")).find("\r\nWind in y-Richtung\r\n"), std::string::npos);
}

// The same data gave different documents: the batch run's wall table left
// out the stiffness and material that a call with the window printed.
TEST(Fensterlauf, EinDokumentInJederStartart)
{
    std::string dokument[2];
    for (const char *modus : {" MIVE 0", " MIVE 1"}) {
        std::string x = testutil::readBytes(fenstertest::beispiel(".x"));
        x.replace(x.find(" MIVE 0"), 7, modus);
        Aufruf a(x.c_str());
        const bool batch = ProgramModus.modus == MODUS_BATCH;
        if (batch)
            EXPECT_EQ(Start_Lauf(), WQLS_ENDE_GELAUFEN);
        else
            lauf([](MainWindow &) {});
        EXPECT_EQ(testutil::readBytes(a.datei("DECKE_01.x")), ANTWORT_BEISPIEL) << modus;
        // The folder stands in the document (the plan file's name).
        std::string d = testutil::readBytes(a.datei("DECKE_01.oli"));
        for (size_t p; (p = d.find(a.dirs.tmp.path())) != std::string::npos;)
            d.replace(p, a.dirs.tmp.path().size(), "ORDNER");
        dokument[batch ? 0 : 1] = d;
    }
    EXPECT_FALSE(dokument[0].empty());
    EXPECT_EQ(dokument[0], dokument[1]);
    EXPECT_NE(dokument[0].find("Material"), std::string::npos);
}

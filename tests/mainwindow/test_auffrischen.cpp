// What the window shows follows every change that alters it: the results
// page after a change of the national-annex set made beside it (and no
// results while no set that can be loaded is chosen), the load plan after a
// load edit (also on a page shown later), and impossible walls refused on
// the results page with their texts instead of a green "OK".
#include "beispielfenster.h"
#include "screenshot.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsSimpleTextItem>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "annex/nad_activ.h"
#include "annex/nad_set.h"
#include "dialogs/na_selectdialog.h"
#include "platform/kvxqt.h"
#include "platform/velkwin.h"

using namespace fenstertest;

namespace {

// The percentages of the result rows, top to bottom.
QStringList prozente(MainWindow &w)
{
    QStringList p;
    for (int r = 0; r < w.gl_ergebnisse->rowCount(); ++r)
        if (QLayoutItem *it = w.gl_ergebnisse->itemAtPosition(r, 2))
            if (auto *l = qobject_cast<QLabel *>(it->widget()))
                p << l->text();
    return p;
}

QStringList lastplan_texte(MainWindow &w)
{
    QStringList l;
    for (QGraphicsItem *it : w.sceneLastT->items())
        if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(it))
            l << t->text();
    return l;
}

NA_SelectDialog *anhang_dialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<NA_SelectDialog *>(w))
            return d;
    return nullptr;
}

// A click on the results tab, as the user opens the page (it calculates).
void ergebnisse_klicken(MainWindow &w)
{
    QTabBar *reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(w.tabWidget->indexOf(w.tab8)).center());
    QApplication::processEvents();
}

// The annex window opened by its tool button.
NA_SelectDialog *anhang_oeffnen(MainWindow &w)
{
    QTest::mouseClick(w.toolBar->widgetForAction(w.actionNationalerAnhang), Qt::LeftButton);
    QApplication::processEvents();
    return anhang_dialog();
}

// The set of that name picked by a click on its round box (the button is as
// wide as the list), confirmed with OK.
void satz_klicken(NA_SelectDialog *d, const QString &name)
{
    QRadioButton *rb = nullptr;
    for (QRadioButton *b : d->rb_list)
        if (b->text() == name)
            rb = b;
    ASSERT_NE(rb, nullptr) << name.toStdString();
    QStyleOptionButton option;
    option.initFrom(rb);
    QTest::mouseClick(rb, Qt::LeftButton, Qt::NoModifier,
                      rb->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, rb).center());
    EXPECT_TRUE(rb->isChecked());
    QTest::mouseClick(d->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    QApplication::processEvents();
}

// The window opened on a position whose choice of a set is refused: one
// warning at the start, beginning with grund; then shown and active.
std::unique_ptr<MainWindow> fenster_mit_warnung(const QString &grund)
{
    const int meldungen = KVXMessageCount();
    testing::internal::CaptureStderr();
    auto w = std::make_unique<MainWindow>();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(KVXMessageCount(), meldungen + 1);
    EXPECT_TRUE(kvx_from_cp850(KVXMessageLast()).startsWith(grund)) << KVXMessageLast();
    w->resize(1600, 1000);
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return w;
}

struct Fenster {
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    Fenster()
    {
        w.resize(1600, 1000);
        w.show();
        QApplication::processEvents();
    }
    ~Fenster() { Prepare_Activ_NAD_Named("Deutschland"); }
    void ergebnisse()
    {
        w.tabWidget->setCurrentWidget(w.tab8);
        emit w.tabWidget->tabBarClicked(w.tabWidget->indexOf(w.tab8));
        QApplication::processEvents();
    }
};

} // namespace

TEST(Auffrischen, ErgebnisseNachWechselDesAnhangs)
{
    Fenster f;
    MainWindow &w = f.w;
    f.ergebnisse();
    const QStringList deutschland = prozente(w);
    // The example's hand calculation (tests/examples/test_beispiel_decke.cpp):
    // the nailing governs at s_v0,d / f_v0,d = 2.141 / 5.304 = 0.4036.
    ASSERT_EQ(deutschland.value(1), "40.36 %");

    // The recommended values instead of the German annex, chosen in the
    // annex window while the results show: the page calculates anew, as a
    // click on its tab does, without one.
    w.actionNationalerAnhang->trigger();
    NA_SelectDialog *d = anhang_dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->rb_list.isEmpty());
    d->rb_list[0]->setChecked(true);
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    ASSERT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    const QStringList empfehlung = prozente(w);
    // The plate's shear and buckling capacities divide by gamma_M of the OSB:
    // 1.3 in the German annex, 1.2 recommended by EN 1995-1-1 Table 2.3, so
    // their utilisations fall by 1.2 / 1.3 (9.41 % -> 8.69 %, 7.64 % -> 7.05 %);
    // the nailing and the chords keep theirs.
    ASSERT_EQ(empfehlung.size(), deutschland.size());
    for (int i : {2, 3})
        EXPECT_NEAR(empfehlung[i].chopped(2).toDouble(), deutschland[i].chopped(2).toDouble() * 1.2 / 1.3, 0.01)
            << i;
    EXPECT_EQ(empfehlung[0], deutschland[0]);
    EXPECT_EQ(empfehlung[1], deutschland[1]);
    QDATA.nachweis_aktuell = 0;
    f.ergebnisse();
    EXPECT_EQ(empfehlung, prozente(w)) << "the page shows what a click on its tab shows";
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);

    // Back to the German annex: the first figures again.
    w.actionNationalerAnhang->trigger();
    d->rb_list[1]->setChecked(true);
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(prozente(w), deutschland);

    // On another page nothing is calculated.
    w.tabWidget->setCurrentWidget(w.tab1);
    QDATA.nachweis_aktuell = 0;
    w.actionNationalerAnhang->trigger();
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(QDATA.nachweis_aktuell, 0);
}

TEST(Auffrischen, LastplanNachBearbeitungDerLast)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleLastT;
    w.tabWidget->setCurrentWidget(w.tab6);
    t->setCurrentCell(0, 1);
    QApplication::processEvents();
    // The example's wind in y: 3.4 kN/m on both sides, e = 0: each edge
    // takes half, 1.70 kN/m at both ends of both edges.
    EXPECT_EQ(lastplan_texte(w).count("1.70 kN/m"), 4);

    // The edited value shows at once, in the current row.
    t->item(0, 1)->setData(Qt::EditRole, 5.0);
    EXPECT_EQ(lastplan_texte(w).count("2.50 kN/m"), 4);
    EXPECT_FALSE(lastplan_texte(w).contains("1.70 kN/m"));
    // On one side only the edge takes all of it.
    QCheckBox *beidseitig = t->cellWidget(0, 4)->findChild<QCheckBox *>();
    ASSERT_NE(beidseitig, nullptr);
    beidseitig->setChecked(false);
    EXPECT_EQ(lastplan_texte(w).count("5.00 kN/m"), 2);
    // An eccentricity of b/6 = 2 m on the 12 m edge: w1 = (1 - 6*2/12) * 5 = 0,
    // w2 = (1 + 6*2/12) * 5 = 10.
    t->item(0, 2)->setData(Qt::EditRole, 2.0);
    EXPECT_EQ(lastplan_texte(w).count("0.00 kN/m"), 1);
    EXPECT_EQ(lastplan_texte(w).count("10.00 kN/m"), 1);
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "auffrischen_lastplan"));

    // An edit made while another page shows is there when the page comes back.
    w.tabWidget->setCurrentWidget(w.tab1);
    t->item(0, 1)->setData(Qt::EditRole, 1.0);
    t->item(0, 2)->setData(Qt::EditRole, 0.0);
    w.tabWidget->setCurrentWidget(w.tab6);
    EXPECT_EQ(lastplan_texte(w).count("1.00 kN/m"), 2);
}

TEST(Auffrischen, UnmoeglicheWaendeSindKeinOK)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleWaende;
    w.tabWidget->setCurrentWidget(w.tab1);
    const struct {
        const char *was;
        double laenge;
        QString text;
    } faelle[] = {
        // A new wall at the origin in x: -3 m runs to x = -3, off the plate;
        // both reasons are named.
        {"negative", -3.0,
         QString::fromUtf8("Wand 7: Länge -3.000 m nicht größer als 0!\nWand 7 reicht über die Platte 12.000 m x "
                           "8.000 m hinaus: von (0.000; 0.000) bis (-3.000; 0.000) m!")},
        {"too long", 9999.0,
         QString::fromUtf8("Wand 7 reicht über die Platte 12.000 m x 8.000 m hinaus: von (0.000; 0.000) bis "
                           "(9999.000; 0.000) m!")},
    };
    w.newWand1();
    const int neu = t->currentRow();
    ASSERT_GE(neu, 0);
    for (const auto &fall : faelle) {
        t->item(neu, 3)->setData(Qt::EditRole, fall.laenge);
        f.ergebnisse();
        EXPECT_EQ(w.lbl_error->text(), "\n\n" + fall.text + "\n\n") << fall.was;
        EXPECT_TRUE(prozente(w).isEmpty()) << fall.was;
        EXPECT_EQ(QDATA.ausnutzung_max, 0.0) << fall.was;
        if (fall.laenge < 0) {
            QApplication::processEvents();
            EXPECT_TRUE(testutil::saveScreenshot(&w, "auffrischen_wand_negativ"));
            // The wall page with the new wall current, its table row and plan.
            w.tabWidget->setCurrentWidget(w.tab1);
            QApplication::processEvents();
            EXPECT_TRUE(testutil::saveScreenshot(&w, "auffrischen_wandseite"));
        }
        w.tabWidget->setCurrentWidget(w.tab1);
    }

    // A wall of 4 m inside the plate calculates again.
    t->item(neu, 3)->setData(Qt::EditRole, 4.0);
    f.ergebnisse();
    EXPECT_EQ(w.lbl_error->text(), "\nOK\n");

    // The plate made smaller than its walls: those beyond are named (2 to
    // x = 12, 4 at x = 12, and the oblique 6 to x = 12).
    w.tabWidget->setCurrentWidget(w.tab1);
    w.ed_Tafel_b->setValue(10.0);
    f.ergebnisse();
    EXPECT_TRUE(w.lbl_error->text().contains(QString::fromUtf8("Wand 2 reicht über die Platte 10.000 m x 8.000 m")));
    EXPECT_TRUE(w.lbl_error->text().contains(QString::fromUtf8("Wand 4 reicht über die Platte")));
    EXPECT_NE(w.lbl_error->text(), "\nOK\n") << w.lbl_error->text().toStdString();
}

// The position's annex choice file names no set that can be read (the name
// stands without its guillemets): the window designed with Deutschland and
// said nothing. Now the user is told the file and the reason when the
// window opens; the results page shows that reason and no bar; the annex
// window offers no set as the chosen one; and once the user picks one, the
// page shows the results of that set and a save stores it.
TEST(Auffrischen, OhneLesbarenAnhangWirdErstNachDerWahlGerechnet)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    std::filesystem::create_directories(b.dirs.dram + "/NADS");
    testutil::writeBytes(b.dirs.user(1), nadtest::userSetText(5, "Mein Satz"));
    const std::string nad = b.datei("DECKE_01.nad");
    testutil::writeBytes(nad, "\r\n\r\nACTIV_NADNAME\r\nMein Satz\r\n0\r\n");
    const QString grund = QString::fromStdString("Die Datei " + nad) +
                          ", die den Parametersatz des Nationalen Anhangs der Position nennt,\nkann nicht gelesen "
                          "werden: Zeile 4: der Name des Satzes steht nicht zwischen « und ».";
    const std::unique_ptr<MainWindow> fenster = fenster_mit_warnung(grund);
    MainWindow &w = *fenster;

    ergebnisse_klicken(w);
    ASSERT_EQ(w.tabWidget->currentWidget(), w.tab8);
    EXPECT_TRUE(w.lbl_error->text().contains(grund)) << w.lbl_error->text().toStdString();
    EXPECT_TRUE(prozente(w).isEmpty());
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_ohne_gewaehlten_anhang"));

    NA_SelectDialog *d = anhang_oeffnen(w);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    for (QRadioButton *rb : d->rb_list)
        EXPECT_FALSE(rb->isChecked()) << rb->text().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(d, "anhang_ohne_gewaehlten_satz"));
    satz_klicken(d, "Mein Satz");
    EXPECT_STREQ(ACTIV_NADNAME, "Mein Satz");
    EXPECT_FALSE(w.lbl_error->text().contains(grund));
    EXPECT_FALSE(prozente(w).isEmpty());

    QTest::mouseClick(w.toolBar->widgetForAction(w.actionDaten_sichern), Qt::LeftButton);
    EXPECT_EQ(testutil::readBytes(nad), "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n");
    Prepare_Activ_NAD_Named("Deutschland");
}

// The annex choice file names a user set whose own file was cut short: the
// window designed with Deutschland and a save wrote "Deutschland" into the
// choice file. Now the user is told the set, its file and why when the
// window opens; nothing is designed; a save keeps the choice file; the
// damaged set picked again is refused with the same reason; and a set that
// loads, once picked, is designed with and saved.
TEST(Auffrischen, EinEigenerSatzDerNichtGeladenWerdenKannWirdNichtErsetzt)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    std::filesystem::create_directories(b.dirs.dram + "/NADS");
    const std::string satz = nadtest::userSetText(5, "Mein Satz");
    testutil::writeBytes(b.dirs.user(1), satz.substr(0, satz.size() / 2));
    const std::string nad = b.datei("DECKE_01.nad");
    const std::string wahl = "\r\n\r\nACTIV_NADNAME\r\n\xAEMein Satz\xAF\r\n0\r\n";
    testutil::writeBytes(nad, wahl);
    const QString grund = QString::fromUtf8("Der Parametersatz \"Mein Satz\" des Nationalen Anhangs kann nicht "
                                            "geladen werden:\n%1: der Block #EC0 ist unvollständig.")
                              .arg(QString::fromStdString(b.dirs.user(1)));
    const std::unique_ptr<MainWindow> fenster = fenster_mit_warnung(grund);
    MainWindow &w = *fenster;
    int meldungen = KVXMessageCount();

    ergebnisse_klicken(w);
    EXPECT_TRUE(w.lbl_error->text().contains(grund)) << w.lbl_error->text().toStdString();
    EXPECT_TRUE(prozente(w).isEmpty());
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_eigener_satz_beschaedigt"));

    // An edit, then a save: the input is written, the choice file stays.
    QTabBar *reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(w.tabWidget->indexOf(w.tab1)).center());
    w.ed_Tafel_b->setFocus();
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Up);
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Return);
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    QTest::mouseClick(w.toolBar->widgetForAction(w.actionDaten_sichern), Qt::LeftButton);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled()) << "the save failed";
    EXPECT_EQ(testutil::readBytes(nad), wahl);

    // The damaged set picked in the annex window: refused, with its reason.
    testing::internal::CaptureStderr();
    NA_SelectDialog *d = anhang_oeffnen(w);
    ASSERT_NE(d, nullptr);
    for (QRadioButton *rb : d->rb_list)
        EXPECT_FALSE(rb->isChecked()) << rb->text().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(d, "anhang_eigener_satz_beschaedigt"));
    satz_klicken(d, "Mein Satz");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(KVXMessageCount(), ++meldungen);
    EXPECT_TRUE(kvx_from_cp850(KVXMessageLast()).startsWith(grund)) << KVXMessageLast();
    ergebnisse_klicken(w);
    EXPECT_TRUE(prozente(w).isEmpty());

    // A set that loads: designed with, and the save names it.
    satz_klicken(anhang_oeffnen(w), "EC-Standardparameter");
    EXPECT_EQ(KVXMessageCount(), meldungen);
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    ergebnisse_klicken(w);
    EXPECT_FALSE(w.lbl_error->text().contains(grund));
    EXPECT_FALSE(prozente(w).isEmpty());
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_satz_gewaehlt"));
    QTest::mouseClick(w.toolBar->widgetForAction(w.actionDaten_sichern), Qt::LeftButton);
    EXPECT_EQ(testutil::readBytes(nad), "\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n0\r\n");
    EXPECT_TRUE(TARV31_DATA::Annex_Lesefehler().isEmpty());
    Prepare_Activ_NAD_Named("Deutschland");
}

// The results page on the example position: a click on its tab calculates
// and shows one bar per check family with its percentage and the verdict;
// errors show instead of bars; other tabs calculate nothing.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "screenshot.h"
#include "annex/nad_set.h"

using namespace fenstertest;

namespace {

const char *const GRUEN =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #006400; width: 10px; margin: 0.5px; }";
const char *const ROT =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #cc0000; width: 10px; margin: 0.5px; }";

struct Zeile {
    QString name;
    QProgressBar *balken;
    QString prozent;
};

// The rows of the page as the grid holds them.
QVector<Zeile> zeilen(MainWindow &w)
{
    QVector<Zeile> z;
    QGridLayout *g = w.gl_ergebnisse;
    for (int r = 0; r < g->rowCount(); ++r) {
        QLayoutItem *a = g->itemAtPosition(r, 0), *b = g->itemAtPosition(r, 1), *c = g->itemAtPosition(r, 2);
        // A note across the whole row is no bar.
        if (!a || !b || !c || a == b)
            continue;
        auto *name = qobject_cast<QLabel *>(a->widget());
        auto *balken = qobject_cast<QProgressBar *>(b->widget());
        auto *prozent = qobject_cast<QLabel *>(c->widget());
        EXPECT_TRUE(name && balken && prozent) << r;
        if (!(name && balken && prozent))
            continue;
        EXPECT_EQ(name->styleSheet(), "font: 11pt;");
        EXPECT_EQ(prozent->styleSheet(), "font: 11pt;");
        z.push_back({name->text(), balken, prozent->text()});
    }
    return z;
}

void klick(MainWindow &w, int index)
{
    emit w.tabWidget->tabBarClicked(index);
}

// A check box ticked or cleared by a click, on its page.
void ankreuzen(MainWindow &w, QAbstractButton *box)
{
    for (int i = 0; i < w.tabWidget->count(); ++i)
        if (w.tabWidget->widget(i)->isAncestorOf(box))
            w.tabWidget->setCurrentIndex(i);
    QApplication::processEvents();
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                      box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// The example's input file with one text replaced, before the window reads it.
void datei_aendern(Beispiel &b, const std::string &alt, const std::string &neu)
{
    std::string inp = testutil::readBytes(b.datei("DECKE_01.inp"));
    ASSERT_NE(inp.find(alt), std::string::npos) << alt;
    inp.replace(inp.find(alt), alt.size(), neu);
    testutil::writeBytes(b.datei("DECKE_01.inp"), inp);
}

} // namespace

TEST(Ergebnisseite, BeispielMitKombiniertemNachweis)
{
    Beispiel b;
    MainWindow w;
    QDATA.nachweis_aktuell = 0;
    klick(w, 5);
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);

    ASSERT_EQ(QDATA.nachweise.size(), 2);
    const EINZEL_NACHWEIS &gurte = QDATA.nachweise[0];
    const double *t = QDATA.nachweise[1].teilwerte;
    ASSERT_EQ(QDATA.scheibe_kombiniert, 1);
    const struct {
        const char *name;
        double u;
    } erwartet[] = {
        {"Nachweis der Gurte", gurte.ausnutzung},
        {"Scheibenbeanspruchung - Verbindungsmittel", std::max(t[0], t[3])},
        {"Scheibenbeanspruchung - Schub", std::max(t[1], t[4])},
        {"Scheibenbeanspruchung - Beulen", std::max(t[2], t[5])},
        {"Scheibenbeanspruchung - kombiniert", t[6]},
    };
    const QVector<Zeile> z = zeilen(w);
    ASSERT_EQ(z.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(z[i].name, erwartet[i].name);
        EXPECT_EQ(z[i].prozent, QString::number(erwartet[i].u * 100, 'f', 2) + " %");
        EXPECT_EQ(z[i].balken->minimum(), 0);
        EXPECT_EQ(z[i].balken->maximum(), 120);
        EXPECT_FALSE(z[i].balken->isTextVisible());
        EXPECT_EQ(z[i].balken->value(), int(erwartet[i].u * 100));
        EXPECT_EQ(z[i].balken->styleSheet(), GRUEN);
    }
    // By hand (the example's hand calculation in
    // tests/examples/test_beispiel_decke.cpp, load case 1, wind 3.4 kN/m):
    // chords: at x = 7.631 m M = 42.181 kNm and the axial force 3.427 kN,
    // F = M / h_eff + |N| / 2 = 42.181 / 8 + 3.427 / 2 = 6.986 kN, sigma =
    // 6986 / 24000 = 0.291 N/mm^2 against f_t,0,d = 0.9 * 14.5 / 1.3 =
    // 10.038 N/mm^2: U = 0.0290. The edge ribs of load case 2: M = 11.033
    // kNm over the lever arm 0.25 * 8 m (a quarter of the load's own span)
    // and N = 0.539 kN, F = 5.786 kN, sigma = 0.241 N/mm^2 against 0.8 *
    // 14.5 / 1.3 = 8.923 N/mm^2: U = 0.0270.
    // Fasteners: s_v0,d / f_v0,d = 17.128 / 8 / 5.304 = 0.4036.
    EXPECT_EQ(z[0].prozent, "2.90 %");
    EXPECT_EQ(z[1].prozent, "40.36 %");
    // Below the bars, the check and the load case that govern.
    const QLabel *massgebend = w.findChild<QLabel *>("lbl_massgebend");
    ASSERT_TRUE(massgebend);
    EXPECT_EQ(massgebend->text(), "Maximale Ausnutzung 40.36 %: Nachweis der Scheibenbeanspruchung, Lastkombination 1: "
                                  "Wind in y-Richtung");
    EXPECT_EQ(w.gl_ergebnisse->rowStretch(6), 2);
    EXPECT_EQ(w.lbl_error->text(), "\nOK\n");
    EXPECT_EQ(w.lbl_error->styleSheet(),
              "QLabel { background-color: #66FF66; color : green;  border-width: 1px; border-color: green; "
              "border-style: solid; border-radius: 4px;}");

    // Again: calculated anew, one set of rows.
    klick(w, 5);
    EXPECT_EQ(w.gl_ergebnisse->count(), 16);

    // The simplified check has no combined row.
    w.rb_scheibe_vereinfacht->setChecked(true);
    klick(w, 5);
    EXPECT_EQ(zeilen(w).size(), 4);
    EXPECT_EQ(w.gl_ergebnisse->count(), 13);
}

TEST(Ergebnisseite, AndereReiterRechnenNicht)
{
    Beispiel b;
    MainWindow w;
    w.ed_Tafel_b->setValue(13);
    ASSERT_EQ(QDATA.nachweis_aktuell, 0);
    for (int i = 0; i < 5; ++i)
        klick(w, i);
    EXPECT_EQ(QDATA.nachweis_aktuell, 0);
    EXPECT_TRUE(w.lbl_error->text().isEmpty());
    // Only the form's spacer stands in the grid.
    EXPECT_EQ(w.gl_ergebnisse->count(), 1);

    // Moved elsewhere, the results tab still calculates.
    w.tabWidget->tabBar()->moveTab(5, 1);
    klick(w, 5);
    EXPECT_EQ(QDATA.nachweis_aktuell, 0);
    klick(w, 1);
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);
    EXPECT_EQ(zeilen(w).size(), 5);
}

TEST(Ergebnisseite, FehlerStattBalken)
{
    Beispiel b;
    MainWindow w;
    klick(w, 5);
    ASSERT_EQ(zeilen(w).size(), 5);
    w.tabelleLastT->setRowCount(0);
    klick(w, 5);
    EXPECT_TRUE(zeilen(w).isEmpty());
    EXPECT_EQ(w.gl_ergebnisse->count(), 0);
    EXPECT_EQ(w.lbl_error->text(), "\n" + get_error_messages(1 << NW_FEHLER_KEINE_LASTEN, 0) + "\n");
    EXPECT_EQ(w.lbl_error->styleSheet(),
              "QLabel { background-color : #FF9999; color : red;  border-width: 1px; border-color: red; "
              "border-style: solid; border-radius: 4px;}");
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);
}

// Walls that cannot hold the plate: the west wall, the south wall and an
// oblique wall (3,2)-(6,4) whose axis y = 2 x / 3 runs through their corner
// (0,0), about which the plate can turn. A click on the results tab gives no
// bars but the reason, naming the point.
TEST(Ergebnisseite, WaendeDieDiePlatteNichtHaltenGebenDenGrund)
{
    Beispiel b;
    waende_ersetzen(b, "3\r\n1 0 0.175 0 0 0 0 6 West 6 1\r\n2 0 0.175 0 0 0 10 0 Sued 10 0\r\n"
                       "3 0 0.175 0 3 2 6 4 Schraeg 2 2\r\n");
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QTabBar *reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(5).center());
    QApplication::processEvents();
    EXPECT_EQ(w.tabWidget->currentIndex(), 5);
    EXPECT_TRUE(zeilen(w).isEmpty());
    EXPECT_TRUE(w.lbl_error->text().contains(QString::fromUtf8(
        "System instabil (kinematisch): die Wirkungslinien aller Wände schneiden sich im Punkt (0.000; 0.000) m")))
        << w.lbl_error->text().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_mechanismus"));
}

// The reason of walls that nearly meet in one point ran out of its red box
// and past the window's edge, cut off before the figure that decides it.
// West along y at x = 3.0001, Sued along x at y = 0 and an oblique wall
// whose axis runs through (3, 0): every reason wraps in its box and is
// there whole, on a window as small as it goes.
TEST(Ergebnisseite, EinLangerGrundStehtGanzImKastenAuchImKleinenFenster)
{
    Beispiel b;
    waende_ersetzen(b, "3\r\n1 0 0.175 0 3.0001 0 3.0001 6 West 6 1\r\n2 0 0.175 0 0 0 10 0 Sued 10 0\r\n"
                       "3 0 0.175 0 6 2 9 4 Schraeg 2 2\r\n");
    testutil::StandardSchrift schrift;
    MainWindow w;
    w.show();
    w.resize(w.minimumSizeHint());
    QApplication::processEvents();
    QTabBar *reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(w.tabWidget->indexOf(w.tab8)).center());
    QApplication::processEvents();
    const QString text = w.lbl_error->text();
    EXPECT_TRUE(text.contains(QString::fromUtf8("System nahezu kinematisch: die Wirkungslinien der Wände laufen fast "
                                                "durch einen Punkt (3.000; 0.000) m, eine Last ergäbe Wandkräfte bis "
                                                "zum ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("-fachen (zulässig höchstens das 100-fache)!"))) << text.toStdString();
    // Inside the page's visible width, and tall enough for all its lines.
    const QWidget *sicht = w.sc_ergebnis->viewport();
    const QRect kasten(w.lbl_error->mapTo(sicht, QPoint(0, 0)), w.lbl_error->size());
    EXPECT_GE(kasten.left(), 0);
    EXPECT_LE(kasten.right(), sicht->width() - 1) << kasten.right() << " > " << sicht->width();
    EXPECT_LT(w.lbl_error->width(), w.lbl_error->fontMetrics().horizontalAdvance(text.trimmed()));
    EXPECT_GE(w.lbl_error->height(), w.lbl_error->heightForWidth(w.lbl_error->width()));
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_langer_grund"));
}

TEST(Ergebnisseite, UeberlastetRotUndNichtErbracht)
{
    Beispiel b;
    MainWindow w;
    w.tabelleLastT->item(0, 1)->setData(Qt::EditRole, 20.0);
    klick(w, 5);
    ASSERT_GT(QDATA.ausnutzung_max, 1.2);
    bool rot = false;
    for (const Zeile &z : zeilen(w)) {
        const double u = z.prozent.chopped(2).toDouble();
        EXPECT_EQ(z.balken->styleSheet(), u > 100 ? ROT : GRUEN) << z.name.toStdString();
        EXPECT_EQ(z.balken->value(), std::min(int(u), 120));
        rot = rot || u > 120;
    }
    EXPECT_TRUE(rot);
    EXPECT_EQ(w.lbl_error->text(), "\nNachweis nicht erbracht\n");
    EXPECT_EQ(w.lbl_error->styleSheet(),
              "QLabel { background-color: #FF9999; color : red;  border-width: 1px; border-color: red; "
              "border-style: solid; border-radius: 4px;}");
}

TEST(Ergebnisseite, FreieRaenderUeberDerGrenzeUndWiderspruch)
{
    // Free edges (NA.9) bound the line load at a plate edge to 5 kN/m. The
    // example's first load acts on both edges, so 12 kN/m puts 6 kN/m on
    // each: a check of 6 / 5 = 120 % that fails the verdict, not only a red
    // cell. Under the bars every condition with its values: the edge load
    // not kept, in red as the input pages name it; kept, in green and no
    // utilisation, the plate 12 / 8 = 1.50 <= 4, the boards 22 mm >= 625 /
    // 50 = 12.5 mm and their length 2.5 m across the ribs (ribs in y, boards
    // in x) >= 1.3333 * 0.625 = 0.833 m.
    Beispiel b;
    testutil::StandardSchrift schrift;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    ankreuzen(w, w.cb_frei_plattenraender);
    ASSERT_EQ(w.cb_frei_plattenraender->isChecked(), true);
    w.tabelleLastT->item(0, 1)->setData(Qt::EditRole, 12.0);
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    const QVector<Zeile> z = zeilen(w);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(z.last().name, QString::fromUtf8("Bedingungen für freie Plattenränder (NA.9)"));
    EXPECT_EQ(z.last().prozent, "120.00 %");
    EXPECT_EQ(z.last().balken->styleSheet(), ROT);
    EXPECT_EQ(w.lbl_error->text(), "\nNachweis nicht erbracht\n");
    EXPECT_FALSE(w.findChild<QLabel *>("lbl_plattenraender_widerspruch"));
    const QLabel *bedingung = w.findChild<QLabel *>("lbl_na9_bedingungen");
    ASSERT_TRUE(bedingung);
    EXPECT_EQ(bedingung->text(),
              QString::fromUtf8("Freie Plattenränder (NA.9): Linienlast am Plattenrand 6.00 kN/m größer als 5 kN/m!"));
    const QString geometrie = QString::fromUtf8(
        "Freie Plattenränder (NA.9): Seitenverhältnis 12.000 m / 8.000 m = 1.50 ≤ 4: eingehalten\n"
        "Freie Plattenränder (NA.9): Beplankung oben: t = 22.00 mm ≥ a_r / 50 = 12.50 mm: eingehalten\n"
        "Freie Plattenränder (NA.9): Beplankung oben: Plattenmaß quer zu den Rippen h = 2.500 m ≥ 1.3333 a_r = "
        "0.833 m: eingehalten");
    const QLabel *eingehalten = w.findChild<QLabel *>("lbl_na9_bedingungen_eingehalten");
    ASSERT_TRUE(eingehalten);
    EXPECT_EQ(eingehalten->text(), geometrie);
    // The nailing's shear grows with the load: 0.403638 * 12 / 3.4 = 1.4246.
    EXPECT_EQ(w.findChild<QLabel *>("lbl_massgebend")->text(),
              "Maximale Ausnutzung 142.46 %: Nachweis der Scheibenbeanspruchung, Lastkombination 1: Wind in "
              "y-Richtung");
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_na9_grenze"));

    // Both edge options: said on the page, calculated with free edges. The
    // example's own 3.4 kN/m keeps every condition: 1.7 / 5 = 34 %, below
    // the nailing's 40.36 %, which governs.
    w.tabelleLastT->item(0, 1)->setData(Qt::EditRole, 3.4);
    ankreuzen(w, w.cb_plattenraender_schubsteif);
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    EXPECT_DOUBLE_EQ(QDATA.k_v1, 0.66);
    const QLabel *hinweis = w.findChild<QLabel *>("lbl_plattenraender_widerspruch");
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text().startsWith("Widerspruch:"));
    EXPECT_EQ(w.lbl_error->text(), "\nOK\n");
    EXPECT_EQ(zeilen(w).last().prozent, "34.00 %");
    EXPECT_FALSE(w.findChild<QLabel *>("lbl_na9_bedingungen"));
    eingehalten = w.findChild<QLabel *>("lbl_na9_bedingungen_eingehalten");
    ASSERT_TRUE(eingehalten);
    EXPECT_EQ(eingehalten->text(), QString::fromUtf8("Freie Plattenränder (NA.9): Linienlast am Plattenrand max |w_d| "
                                                     "= 1.70 kN/m ≤ 5 kN/m, u = 0.340: eingehalten\n") +
                                       geometrie);
    EXPECT_DOUBLE_EQ(QDATA.ausnutzung_max, QDATA.nachweise[1].ausnutzung);
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_plattenraender_widerspruch"));
}

TEST(Ergebnisseite, BiegenachweisOhneObereBeplankungNichtGefuehrt)
{
    // The bending check asked for with the upper side switched off: it
    // cannot be made, so it gets no bar of 0 % and the verdict is no green
    // OK, but says which check is missing and why.
    Beispiel b;
    testutil::StandardSchrift schrift;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    w.gb_Nachweis_bpl_biegung->setChecked(true);
    w.gb_bplo->setChecked(false);
    ASSERT_TRUE(w.gb_bplu->isChecked());
    // The lower side's fasteners at a spacing they may have, as the fastener
    // dialog would store it.
    QDATA.set_vm_av(150.0, 1);
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    ASSERT_EQ(QDATA.bpl_aktiv[0], 0);
    ASSERT_EQ(QDATA.bb_aktiv, 1);
    for (const Zeile &z : zeilen(w))
        EXPECT_FALSE(z.name.contains("Biege")) << z.name.toStdString();
    EXPECT_TRUE(w.lbl_error->text().startsWith(QString::fromUtf8("\nOK\nNachweis der Biegebeanspruchung der "
                                                                 "Beplankung nicht geführt: keine obere Beplankung "
                                                                 "vorhanden.\n")))
        << w.lbl_error->text().toStdString();
    EXPECT_FALSE(w.lbl_error->styleSheet().contains("#66FF66"));
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_biegung_nicht_gefuehrt"));

    // With the upper side back the check is made and has its bar.
    w.gb_bplo->setChecked(true);
    klick(w, 5);
    EXPECT_EQ(zeilen(w).last().name, "Nachweis der Biegebeanspruchung der Beplankung");
    EXPECT_EQ(w.lbl_error->text(), "\nOK\n");
    EXPECT_TRUE(w.lbl_error->styleSheet().contains("#66FF66"));
}

TEST(Ergebnisseite, VerzichtAufDurchbiegungsnachweisAusDerDatei)
{
    // A saved position with the option NA.12 on and the example's upper
    // boards 0.625 m wide: the form would not have let the option on, the
    // file does. The conditions only waive the deflection check: no bar, the
    // answer stays the nailing's 40.36 %, and the verdict says the check is
    // due. Under the bars each condition with its values: 12 / 8 = 1.50 <= 6
    // and the length 2.5 m >= 1.0 m kept, the width 0.625 m < 1.0 m not.
    Beispiel b;
    datei_aendern(b, "\r\n0 0\r\n0 0\r\n0.625\r\n", "\r\n0 0\r\n1 0\r\n0.625\r\n");
    testutil::StandardSchrift schrift;
    MainWindow w;
    ASSERT_TRUE(w.cb_Durchbiegung->isChecked());
    w.resize(1600, 1000);
    w.show();
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    for (const Zeile &z : zeilen(w))
        EXPECT_FALSE(z.name.contains("NA.12")) << z.name.toStdString();
    EXPECT_NEAR(QDATA.ausnutzung_max, 0.403638, 1e-6);
    EXPECT_EQ(w.lbl_error->text(), QString::fromUtf8("\nOK\nDie Bedingungen für den Verzicht auf den "
                                                     "Durchbiegungsnachweis (NA.12) sind nicht eingehalten: ein "
                                                     "Durchbiegungsnachweis ist gesondert zu führen.\n"));
    EXPECT_FALSE(w.lbl_error->styleSheet().contains("#66FF66"));
    const QLabel *bedingung = w.findChild<QLabel *>("lbl_na12_bedingungen");
    ASSERT_TRUE(bedingung);
    EXPECT_EQ(bedingung->text(), QString::fromUtf8("Verzicht auf den Durchbiegungsnachweis (NA.12): Beplankung oben "
                                                   "mit Plattenmaß b = 0.625 m kleiner als 1.000 m!"));
    const QLabel *eingehalten = w.findChild<QLabel *>("lbl_na12_bedingungen_eingehalten");
    ASSERT_TRUE(eingehalten);
    EXPECT_EQ(eingehalten->text(),
              QString::fromUtf8("Verzicht auf den Durchbiegungsnachweis (NA.12): Seitenverhältnis 12.000 m / 8.000 m = "
                                "1.50 ≤ 6: eingehalten\n"
                                "Verzicht auf den Durchbiegungsnachweis (NA.12): Beplankung oben: Plattenmaß h = 2.500 m ≥ "
                                "1.000 m: eingehalten"));
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_na12_bedingungen"));
}

TEST(Ergebnisseite, SpannweiteUeberSechsfacherTiefeAusDerDatei)
{
    // A saved plate of 49 m x 8 m (the form keeps the aspect within its
    // bound, the file need not): the wind in y spans 49 m > 6 b = 48 m, out
    // of the scope of the simplified method (EN 1995-1-1 9.2.3.2(1)). The
    // page says so below the bars and calculates all the same.
    Beispiel b;
    datei_aendern(b, "\r\n12 8\r\n8 12 1 1", "\r\n49 8\r\n8 49 1 1");
    testutil::StandardSchrift schrift;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    EXPECT_FALSE(zeilen(w).isEmpty());
    const QLabel *hinweis = w.findChild<QLabel *>("lbl_anwendungsbereich");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), QString::fromUtf8("Hinweis: Last in y-Richtung: Spannweite l = 49.000 m größer als 6 b = "
                                                 "6 × 8.000 m = 48.000 m. Das vereinfachte Verfahren nach DIN EN "
                                                 "1995-1-1, 9.2.3.2(1) gilt für Spannweiten von 2 b bis 6 b (b "
                                                 "Scheibentiefe quer zur Spannweite)."));
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_anwendungsbereich"));
    // The example as it ships is within the scope.
    Beispiel c;
    MainWindow v;
    klick(v, 5);
    EXPECT_FALSE(v.findChild<QLabel *>("lbl_anwendungsbereich"));
}

TEST(ErgebnisseiteBild, OhneParametersatzSagtDieSeiteWomitGerechnetWird)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    // The data folder lost the position's set: the recommended values
    // (gamma_M 1.2 instead of the set's 1.3) stand in for it.
    ASSERT_EQ(remove((b.dirs.data + "/NAD/Deutschland.NAD").c_str()), 0);
    MainWindow w;
    ASSERT_EQ(Inquire_ActivNadErsatz(), 1);
    w.resize(1600, 1000);
    w.show();
    w.tabWidget->setCurrentIndex(5);
    klick(w, 5);
    QApplication::processEvents();
    EXPECT_TRUE(w.lbl_error->text().contains(
        "Ergebnisse mit den empfohlenen Werten (EC-Standardparameter): der Parametersatz des Nationalen "
        "Anhangs kann nicht geladen werden."))
        << w.lbl_error->text().toStdString();
    // Not the green of a sound verdict.
    EXPECT_FALSE(w.lbl_error->styleSheet().contains("#66FF66"));
    EXPECT_TRUE(testutil::saveScreenshot(&w, "ergebnisse_ohne_parametersatz"));
    // A set chosen that loads: the page says nothing of it.
    Prepare_Activ_NAD_Named(NAD_NAME_STANDARD);
    ASSERT_EQ(Inquire_ActivNadErsatz(), 0);
    klick(w, 5);
    EXPECT_FALSE(w.lbl_error->text().contains("empfohlenen Werten"));
    EXPECT_TRUE(w.lbl_error->styleSheet().contains("#66FF66"));
}

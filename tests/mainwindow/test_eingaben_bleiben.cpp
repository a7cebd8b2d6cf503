// The main window never changes a number behind the user's back, entered as
// a user enters it (key strokes, then Enter): plate sides beyond a limit or
// beyond the aspect ratio are refused with a message and leave the other side
// alone, rib heights and spacings that would outgrow a width or a board are
// refused, loads above the free-edge bound stay and fail the check in the
// warning colour, deletions open no editor, new rows come last, and the plans
// fit the view they are shown in.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/feldgrenzen.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "mainwindow/tabellenzeilen.h"
#include "tests/dialogs/eintippen.h"

using namespace fenstertest;

namespace {

using dialogtest::eintippen;

// The cell editor open in a table, or null.
VELKSpinBox *offener_editor(QTableWidget *t)
{
    for (VELKSpinBox *e : t->viewport()->findChildren<VELKSpinBox *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// A double click opens the cell's editor; the text replaces its value, Enter
// ends the edit.
void zelle_eingeben(QTableWidget *t, int row, int col, const QString &text)
{
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                       t->visualRect(t->model()->index(row, col)).center());
    VELKSpinBox *editor = offener_editor(t);
    ASSERT_NE(editor, nullptr) << row << "/" << col;
    eintippen(editor, text);
    QApplication::processEvents();
}

// The text of the refusal the window shows, and the message closed (its
// picture saved under `bild` first when a name is given).
QString ablehnung(QWidget *w, const char *bild = nullptr)
{
    if (QMessageBox *m = bild ? w->findChild<QMessageBox *>("eingabe_abgelehnt") : nullptr) {
        EXPECT_TRUE(testutil::saveScreenshot(m, bild));
    }
    return dialogtest::ablehnung(w);
}

bool rot(const QTableWidgetItem *it)
{
    return it->data(Qt::BackgroundRole).value<QColor>() == QColor(FELD_WARNFARBE);
}

// The whole plan lies within the view, as large as the view allows, and the
// view shows no scroll bar.
void passt(QGraphicsView *v, const char *wo)
{
    QApplication::processEvents();
    const QRect sicht = v->viewport()->rect();
    const QRect plan = v->mapFromScene(v->scene()->itemsBoundingRect()).boundingRect();
    EXPECT_TRUE(sicht.adjusted(-2, -2, 2, 2).contains(plan)) << wo;
    EXPECT_TRUE(plan.width() >= 0.9 * sicht.width() || plan.height() >= 0.9 * sicht.height()) << wo;
    EXPECT_FALSE(v->horizontalScrollBar()->isVisible()) << wo;
    EXPECT_FALSE(v->verticalScrollBar()->isVisible()) << wo;
}

// A click on a page's tab, as the user opens it (the results tab calculates).
void reiter(MainWindow &w, QWidget *seite)
{
    QTabBar *leiste = w.tabWidget->findChild<QTabBar *>();
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier,
                      leiste->tabRect(w.tabWidget->indexOf(seite)).center());
    QApplication::processEvents();
}

// The lines of a note or a label, without the note's head and foot.
QStringList zeilen(const QString &text)
{
    QStringList l;
    for (QString z : text.split('\n')) {
        if (z.startsWith("- "))
            z.remove(0, 2);
        l << z;
    }
    return l;
}

struct Fenster {
    Beispiel b;
    MainWindow w;
    Fenster()
    {
        w.resize(1200, 800);
        w.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(EingabenBleiben, TafelbreiteAusserhalbWirdAbgelehnt)
{
    Fenster f;
    MainWindow &w = f.w;
    ASSERT_DOUBLE_EQ(w.ed_Tafel_b->value(), 12.0);
    ASSERT_DOUBLE_EQ(w.ed_Tafel_h->value(), 8.0);

    // Key strokes alone change nothing: the value is taken when it is finished.
    QSignalSpy geaendert(w.ed_Tafel_b, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    eintippen(w.ed_Tafel_b, "-5", false);
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 12.0);
    // Against a height of 8 m the aspect ratio of 6 asks at least
    // 8 / 6 = 1.334 m (1.3333 up to the field's millimetre) and at most
    // 6 x 8 = 48 m; the height is not touched.
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Return);
    EXPECT_EQ(ablehnung(&w), QString::fromUtf8("Tafelbreite -5.000 m wird nicht übernommen: mindestens 1.334 m "
                                               "(Tafelhöhe 8.000 m / 6; Seitenverhältnis der Tafel höchstens 6).\n"
                                               "Der bisherige Wert 12.000 m bleibt."));
    EXPECT_EQ(w.ed_Tafel_b->text(), "12.000");
    eintippen(w.ed_Tafel_b, "99999");
    EXPECT_EQ(ablehnung(&w, "eingaben_tafel_seitenverhaeltnis_meldung"),
              QString::fromUtf8("Tafelbreite 99999.000 m wird nicht übernommen: höchstens 48.000 m (6 × Tafelhöhe "
                                "8.000 m; Seitenverhältnis der Tafel höchstens 6).\nDer bisherige Wert 12.000 m "
                                "bleibt."));
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 12.0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->value(), 8.0);
    w.read_input_all();
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b, 12.0);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_h, 8.0);

    // Within the limits it is taken; the plan and the other side's limit follow.
    eintippen(w.ed_Tafel_b, "10");
    EXPECT_TRUE(ablehnung(&w).isEmpty());
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 10.0);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b, 10.0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->maximum(), 60.0);
    EXPECT_DOUBLE_EQ(w.sceneWand->items(Qt::AscendingOrder).first()->boundingRect().width(),
                     500.0 + 1.1); // the plate 500 units wide, with its pen
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());

    // With free plate edges the ratio is 4: a height of 2 m against 10 m is
    // refused, 10 / 4 = 2.5 m is the least.
    w.ed_Tafel_b->setValue(40);
    w.cb_frei_plattenraender->setChecked(true);
    // 40 m against 8 m is beyond the ratio of 4: both sides stay, the height
    // is marked (at least 40 / 4 = 10 m), and the note says so.
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 40.0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->value(), 8.0);
    EXPECT_TRUE(w.ed_Tafel_h->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_TRUE(w.ed_Tafel_h->toolTip().contains(QString::fromUtf8("mindestens 10.000 m (Tafelbreite 40.000 m / 4")))
        << w.ed_Tafel_h->toolTip().toStdString();
    QMessageBox *hinweis = w.findChild<QMessageBox *>("hinweis_na9");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8(
        "Freie Plattenränder (NA.9): Platte 40.000 m x 8.000 m, längere Seite mehr als 4-mal so lang wie die kürzere!")))
        << hinweis->text().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(hinweis, "eingaben_na9_hinweis"));
    hinweis->close();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_na9_tafel_markiert"));
    eintippen(w.ed_Tafel_b, "10");
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 10.0);
    EXPECT_FALSE(w.ed_Tafel_h->styleSheet().contains(FELD_WARNFARBE));
    eintippen(w.ed_Tafel_h, "2");
    const QString text = ablehnung(&w);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Tafelhöhe 2.000 m wird nicht übernommen: mindestens 2.500 m "
                                                "(Tafelbreite 10.000 m / 4; Seitenverhältnis der Tafel höchstens 4 "
                                                "bei freien Plattenrändern, NA.9)")))
        << text.toStdString();
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->value(), 8.0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 10.0);
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_tafel_abgelehnt"));
}

TEST(EingabenBleiben, GelesenerWertJenseitsDesFeldesBleibt)
{
    // The input file may hold values the form would not let one type: a
    // plate 150 m wide (file up to 594 m, field up to 99 m), an edge rib 5 mm
    // wide (file from 2 mm, field from 10 mm), a load of 150 kN/m (file up to
    // 9999, cell editor up to 99). Each shows as it is, marked where it is a
    // field's, and stays in the model: the window used to cut it to the
    // field (99 m, 10 mm) and the cell editor to 99 kN/m, and save that.
    Beispiel b;
    std::string inp = testutil::readBytes(b.datei("DECKE_01.inp"));
    for (const auto &ersatz : {std::pair<std::string, std::string>{"\r\n12 8\r\n", "\r\n150 8\r\n"},
                               {"\r\n1 1 0 0 100 240 80 240\r\n", "\r\n1 1 0 0 5 240 80 240\r\n"},
                               {"\r\n3.4 0 1 1 3 1\r\n", "\r\n150 0 1 1 3 1\r\n"}}) {
        const size_t stelle = inp.find(ersatz.first);
        ASSERT_NE(stelle, std::string::npos) << ersatz.first;
        inp.replace(stelle, ersatz.first.size(), ersatz.second);
    }
    testutil::writeBytes(b.datei("DECKE_01.inp"), inp);
    MainWindow w;
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();

    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 150.0);
    EXPECT_EQ(w.ed_Tafel_b->text(), "150.000");
    EXPECT_TRUE(w.ed_Tafel_b->styleSheet().contains(FELD_WARNFARBE));
    // The plate's aspect ratio allows at most 6 x 8 = 48 m.
    EXPECT_TRUE(w.ed_Tafel_b->toolTip().contains(QString::fromUtf8("höchstens 48.000 m")))
        << w.ed_Tafel_b->toolTip().toStdString();
    EXPECT_EQ(w.ed_RandRippen_b->value(), 5);
    EXPECT_TRUE(w.ed_RandRippen_b->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_gelesen_tafel_150"));
    w.tabWidget->setCurrentWidget(w.tab2);
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_gelesen_rippe_5"));

    // The load's cell editor opened and closed untouched leaves 150.
    QTableWidget *t = w.tabelleLastT;
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(t->model()->index(0, 1)).center());
    VELKSpinBox *editor = offener_editor(t);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "150.000");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(t->item(0, 1)->data(Qt::EditRole).toDouble(), 150.0);
    EXPECT_TRUE(ablehnung(&w).isEmpty());

    // Nothing was changed: nothing to save, and the model holds the file's values.
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    w.read_input_all();
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b, 150.0);
    EXPECT_DOUBLE_EQ(QDATA.RandRippe_b, 5.0);
    EXPECT_DOUBLE_EQ(QDATA.lasten[0].w, 150.0);

    // A new entry must keep the field's limits, typed or stepped: 149 m is
    // refused alike both ways.
    w.tabWidget->setCurrentWidget(w.tab1);
    eintippen(w.ed_Tafel_b, "120");
    EXPECT_TRUE(ablehnung(&w).contains(QString::fromUtf8("höchstens 48.000 m")));
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 150.0);
    eintippen(w.ed_Tafel_b, "149");
    const QString getippt = ablehnung(&w);
    EXPECT_TRUE(getippt.contains(QString::fromUtf8("höchstens 48.000 m (6 × Tafelhöhe 8.000 m;")))
        << getippt.toStdString();
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Down);
    EXPECT_EQ(ablehnung(&w), getippt);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 150.0);
}

TEST(EingabenBleiben, RippenUndRippenabstandBewegenKeinAnderesFeld)
{
    Fenster f;
    MainWindow &w = f.w;
    w.tabWidget->setCurrentWidget(w.tab2);
    // Inner ribs 80 x 240 mm: a height of 400 mm would ask a width of
    // 400 / 4 = 100 mm; the most for 80 mm is 4 x 80 + 3 = 323 mm (323 / 4
    // cut to 80).
    ASSERT_EQ(w.ed_InnenRippen_b->value(), 80);
    eintippen(w.ed_InnenRippen_h, "400");
    QString text = ablehnung(&w);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Innenrippenhöhe 400 mm wird nicht übernommen: die "
                                                "Innenrippenbreite von 80 mm wäre kleiner als ein Viertel der "
                                                "Höhe; höchstens 323 mm")))
        << text.toStdString();
    EXPECT_EQ(w.ed_InnenRippen_h->value(), 240);
    EXPECT_EQ(w.ed_InnenRippen_b->value(), 80);
    eintippen(w.ed_InnenRippen_h, "320");
    EXPECT_TRUE(ablehnung(&w).isEmpty());
    EXPECT_EQ(w.ed_InnenRippen_h->value(), 320);
    EXPECT_EQ(w.ed_InnenRippen_b->minimum(), 80);
    // A width below a quarter of the height is refused in turn.
    eintippen(w.ed_InnenRippen_b, "70");
    text = ablehnung(&w);
    EXPECT_TRUE(text.contains("mindestens 80 mm (ein Viertel der Innenrippenhöhe)")) << text.toStdString();
    EXPECT_EQ(w.ed_InnenRippen_b->value(), 80);

    // Upper OSB 22 mm: under the German annex a spacing a asks at least
    // (a - 25 mm) / 50, so a = 1.2 m asks 23.5 mm: refused, the board stays.
    eintippen(w.ed_Rippen_ar, "1.2");
    text = ablehnung(&w);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Rippenabstand a_r 1.200 m wird nicht übernommen: Plattendicke "
                                                "oben 22.00 mm wäre kleiner als verlangt: mindestens 23.50 mm")))
        << text.toStdString();
    EXPECT_DOUBLE_EQ(w.ed_Rippen_ar->value(), 0.625);
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->value(), 22.0);
    w.read_input_all();
    EXPECT_DOUBLE_EQ(QDATA.ar, 0.625);
    EXPECT_DOUBLE_EQ(QDATA.bpl_t[0], 22.0);

    // Plasterboard is at most 18.5 mm thick: the 22 mm board stays, marked,
    // and the note names the limit.
    w.tabWidget->setCurrentWidget(w.tab3);
    QTest::mouseClick(w.rb_bplo_Gipskarton, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->value(), 22.0);
    EXPECT_TRUE(w.ed_bplo_t->styleSheet().contains(FELD_WARNFARBE));
    QMessageBox *hinweis = w.findChild<QMessageBox *>("hinweis_beplankung");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8(
        "Plattendicke oben 22.00 mm: höchstens 18.50 mm (größte Dicke des Materials)")))
        << hinweis->text().toStdString();
    hinweis->close();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_beplankung_markiert"));
    w.read_input_all();
    EXPECT_DOUBLE_EQ(QDATA.bpl_t[0], 22.0);
}

TEST(EingabenBleiben, LastUeberDerGrenzeFreierRaenderBleibtUndVersagt)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleLastT;
    w.tabWidget->setCurrentWidget(w.tab6);
    // Both loads uniform (e = 0), on one edge and 3 kN/m, so that row 0
    // alone decides.
    for (int r = 0; r < t->rowCount(); ++r) {
        t->item(r, 1)->setData(Qt::EditRole, 3.0);
        t->item(r, 2)->setData(Qt::EditRole, 0.0);
        t->cellWidget(r, 4)->findChild<QCheckBox *>()->setChecked(false);
    }
    w.cb_frei_plattenraender->setChecked(true);
    EXPECT_EQ(w.findChild<QMessageBox *>("hinweis_na9"), nullptr);

    // 6 kN/m typed into the cell stays 6, in the warning colour.
    zelle_eingeben(t, 0, 1, "6");
    EXPECT_TRUE(ablehnung(&w).isEmpty());
    EXPECT_DOUBLE_EQ(t->item(0, 1)->data(Qt::EditRole).toDouble(), 6.0);
    EXPECT_EQ(static_cast<QStyledItemDelegate *>(t->itemDelegateForColumn(1))->displayText(t->item(0, 1)->data(Qt::EditRole), QLocale()), "6.000");
    EXPECT_TRUE(rot(t->item(0, 1)));
    EXPECT_FALSE(rot(t->item(1, 1)));
    EXPECT_TRUE(t->item(0, 1)->toolTip().contains("6.000 kN/m")) << t->item(0, 1)->toolTip().toStdString();
    t->clearSelection();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_last_ueber_na9"));

    // The free-edge check: 6 / 5 = 1.20 > 1.001, so the verdict is "not met".
    w.tabWidget->setCurrentWidget(w.tab8);
    w.display_nachweise(w.tabWidget->indexOf(w.tab8));
    EXPECT_DOUBLE_EQ(QDATA.lasten[0].w, 6.0);
    EXPECT_TRUE(w.lbl_error->text().contains("Nachweis nicht erbracht")) << w.lbl_error->text().toStdString();
    QStringList prozente;
    for (QLabel *l : w.tab8->findChildren<QLabel *>())
        prozente << l->text();
    EXPECT_TRUE(prozente.contains("120.00 %")) << prozente.join(" | ").toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_last_ueber_na9_ergebnis"));

    // The colour follows the check: the larger end of the trapezoid
    // w (1 + 6 e / L) against 5 kN/m, failed beyond the verdict's 1.001; a
    // load on both edges puts w / 2 on each.
    // Loads in x have L = the height 8 m, loads in y the width 12 m.
    w.tabWidget->setCurrentWidget(w.tab6);
    QCheckBox *beidseitig = t->cellWidget(0, 4)->findChild<QCheckBox *>();
    const struct {
        const char *w;
        double e;
        const char *richtung;
        bool beidseitig;
        bool rot;
    } faelle[] = {
        {"4.5", 0.5, "x-Richtung", false, true},    // 4.5 (1 + 3 / 8) = 6.1875
        {"4.5", 0.0, "x-Richtung", false, false},   // 4.5
        {"5.004", 0.0, "x-Richtung", false, false}, // 5.004 / 5 = 1.0008, within 1.001
        {"5.01", 0.0, "x-Richtung", false, true},   // 5.01 / 5 = 1.002
        {"-6", 0.0, "x-Richtung", false, true},     // |-6|
        {"3", 1.0, "y-Richtung", false, false},     // 3 (1 + 6 / 12) = 4.5
        {"3", 2.0, "y-Richtung", false, true},      // 3 (1 + 12 / 12) = 6
        {"6", 0.0, "x-Richtung", true, false},      // 6 / 2 = 3 on each edge
        {"10.02", 0.0, "x-Richtung", true, true},   // 10.02 / 2 = 5.01
        {"9", 0.5, "x-Richtung", true, true},       // 9 / 2 (1 + 3 / 8) = 6.1875
    };
    for (const auto &c : faelle) {
        beidseitig->setChecked(c.beidseitig);
        t->item(0, 2)->setData(Qt::EditRole, c.e);
        t->item(0, 3)->setData(Qt::EditRole, QString(c.richtung));
        zelle_eingeben(t, 0, 1, c.w);
        EXPECT_EQ(rot(t->item(0, 1)), c.rot) << c.w << " e " << c.e << " beidseitig " << c.beidseitig;
    }
    // The box alone moves the mark: 8 kN/m on one edge is beyond, on both
    // edges 4 kN/m each is within.
    beidseitig->setChecked(false);
    t->item(0, 2)->setData(Qt::EditRole, 0.0);
    zelle_eingeben(t, 0, 1, "8");
    EXPECT_TRUE(rot(t->item(0, 1)));
    QTest::mouseClick(beidseitig, Qt::LeftButton);
    EXPECT_TRUE(beidseitig->isChecked());
    EXPECT_FALSE(rot(t->item(0, 1)));

    // The verdict at the tolerance agrees with the mark, on one edge and on
    // both: 5.004 kN/m is met, 5.01 is not, and 10.02 on both edges is 5.01
    // on each.
    t->item(0, 2)->setData(Qt::EditRole, 0.0);
    t->item(0, 3)->setData(Qt::EditRole, QString("x-Richtung"));
    const struct {
        const char *w;
        bool beidseitig;
    } urteile[] = {{"5.004", false}, {"5.01", false}, {"6", true}, {"10.02", true}};
    for (const auto &u : urteile) {
        w.tabWidget->setCurrentWidget(w.tab6);
        beidseitig->setChecked(u.beidseitig);
        zelle_eingeben(t, 0, 1, u.w);
        w.tabWidget->setCurrentWidget(w.tab8);
        w.display_nachweise(w.tabWidget->indexOf(w.tab8));
        EXPECT_EQ(w.lbl_error->text().contains("Nachweis nicht erbracht"), rot(t->item(0, 1)))
            << u.w << " beidseitig " << u.beidseitig;
    }
}

TEST(EingabenBleiben, LoeschenOeffnetKeinenEditor)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleWaende;
    const int n = t->rowCount();
    ASSERT_GE(n, 3);
    const int dritte = t->item(2, 0)->data(Qt::EditRole).toInt();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(1, 1)).center());
    QTest::mouseClick(w.btnDelWand, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(t->rowCount(), n - 1);
    EXPECT_EQ(QDATA.waende.size(), n - 1);
    // The wall that followed is now current and selected, with no cell open.
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->item(1, 0)->data(Qt::EditRole).toInt(), dritte);
    EXPECT_EQ(tabellen_auswahl(t), QVector<int>{1});
    EXPECT_EQ(offener_editor(t), nullptr);
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_wand_geloescht"));

    // The same for the last wall and for a selection, and for loads.
    t->setCurrentCell(t->rowCount() - 1, 0);
    QTest::mouseClick(w.btnDelWand, Qt::LeftButton);
    EXPECT_EQ(t->currentRow(), t->rowCount() - 1);
    EXPECT_EQ(offener_editor(t), nullptr);
    t->selectRow(0);
    QTest::mouseClick(w.btnDelWandSelection, Qt::LeftButton);
    EXPECT_EQ(t->currentRow(), 0);
    EXPECT_EQ(offener_editor(t), nullptr);

    w.tabWidget->setCurrentWidget(w.tab6);
    QTableWidget *l = w.tabelleLastT;
    const int m = l->rowCount();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                      l->visualRect(l->model()->index(0, 1)).center());
    QTest::mouseClick(w.btnDelLast, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(l->rowCount(), m - 1);
    EXPECT_EQ(l->currentRow(), 0);
    EXPECT_EQ(offener_editor(l), nullptr);
}

TEST(EingabenBleiben, NeueZeileOhneAktuelleZeileKommtZuletzt)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleWaende;
    ASSERT_LT(t->currentRow(), 0);
    const int n = t->rowCount();
    int hoechste = 0;
    for (int r = 0; r < n; ++r)
        hoechste = std::max(hoechste, t->item(r, 0)->data(Qt::EditRole).toInt());
    const int erste = t->item(0, 0)->data(Qt::EditRole).toInt();
    QTest::mouseClick(w.btnNewWand, Qt::LeftButton);
    ASSERT_EQ(t->rowCount(), n + 1);
    EXPECT_EQ(t->item(0, 0)->data(Qt::EditRole).toInt(), erste);
    EXPECT_EQ(t->item(n, 0)->data(Qt::EditRole).toInt(), hoechste + 1);
    EXPECT_EQ(QDATA.waende.last().get_num(), hoechste + 1);
    EXPECT_EQ(t->currentRow(), n);

    w.tabWidget->setCurrentWidget(w.tab6);
    QTableWidget *l = w.tabelleLastT;
    ASSERT_LT(l->currentRow(), 0);
    const int m = l->rowCount();
    const double erste_last = l->item(0, 1)->data(Qt::EditRole).toDouble();
    QTest::mouseClick(w.btnNewLast, Qt::LeftButton);
    ASSERT_EQ(l->rowCount(), m + 1);
    EXPECT_EQ(l->item(0, 1)->data(Qt::EditRole).toDouble(), erste_last);
    EXPECT_EQ(l->item(m, 1)->data(Qt::EditRole).toDouble(), 0.0);
    EXPECT_EQ(l->item(m, 3)->text(), "x-Richtung");
}

TEST(EingabenBleiben, EinpassenFolgtPlatteUndTeiler)
{
    Fenster f;
    MainWindow &w = f.w;
    passt(w.gv_waende, "nach dem Start");
    // A narrower plan pane: the plan is fitted into what is left of it.
    const QList<int> teile = w.splitter->sizes();
    w.splitter->setSizes({teile[0] + teile[1] / 2, teile[1] - teile[1] / 2});
    passt(w.gv_waende, "nach dem Teiler");
    // A plate of another shape is fitted anew.
    eintippen(w.ed_Tafel_b, "30");
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 30.0);
    passt(w.gv_waende, "nach der Tafelbreite");
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_einpassen_wand"));
    // Zoomed in, the view keeps its zoom on a change of size; "Einpassen"
    // fits again.
    w.btnImageZoomInWand->click();
    w.btnImageZoomInWand->click();
    const double gezoomt = w.gv_waende->transform().m11();
    w.splitter->setSizes(teile);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.gv_waende->transform().m11(), gezoomt);
    w.btnImageFitWand->click();
    passt(w.gv_waende, "nach Einpassen");

    // The other plans fit when their page opens and after a resize.
    for (QWidget *seite : {w.tab2, w.tab3, w.tab6}) {
        w.tabWidget->setCurrentWidget(seite);
        w.resize(1000, 700);
        QApplication::processEvents();
        QGraphicsView *v = seite == w.tab2 ? w.gv_Rippen : seite == w.tab3 ? w.gv_Beplankung : w.gv_LastT;
        passt(v, seite->objectName().toUtf8().constData());
        w.resize(1200, 800);
        passt(v, seite->objectName().toUtf8().constData());
    }
}

TEST(EingabenBleiben, AbgeschalteteSeiteNimmtAnKeinerBedingungTeil)
{
    Fenster f;
    MainWindow &w = f.w;
    // The example's lower side is switched off, its boards 0.625 m x 2 m,
    // 12.5 mm thick: they would fall short of NA.12 (b >= 1.0 m), but a side
    // that is off takes no part in either condition.
    ASSERT_FALSE(w.gb_bplu->isChecked());
    ASSERT_DOUBLE_EQ(w.ed_bplu_b->value(), 0.625);
    // The upper boards of 0.625 m x 2.5 m become 1.25 m wide, so that the
    // upper side keeps NA.12 (b, h >= 1.0 m).
    reiter(w, w.tab3);
    eintippen(w.ed_bplo_b, "1.25");
    EXPECT_TRUE(ablehnung(&w).isEmpty());

    reiter(w, w.tab7);
    QTest::mouseClick(w.cb_Durchbiegung, Qt::LeftButton);
    EXPECT_TRUE(w.cb_Durchbiegung->isChecked());
    EXPECT_TRUE(ablehnung(&w).isEmpty());
    // NA.9 holds as well: plate 12 x 8 m (1.5 <= 4), upper boards
    // 22 mm >= a_r / 50 = 625 / 50 = 12.5 mm and 1.25 m, 2.5 m >= 1.3333 x
    // 0.625 = 0.833 m, edge loads 3.4 / 2 = 1.7 (both edges) and 1.2 kN/m
    // <= 5 kN/m: no note.
    QTest::mouseClick(w.cb_frei_plattenraender, Qt::LeftButton);
    EXPECT_TRUE(w.cb_frei_plattenraender->isChecked());
    EXPECT_EQ(w.findChild<QMessageBox *>("hinweis_na9"), nullptr);
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_seite_aus_optionen"));
    reiter(w, w.tab3);
    for (VELKSpinBox *feld : {w.ed_bplu_b, w.ed_bplu_h, w.ed_bplu_t})
        EXPECT_FALSE(feld->styleSheet().contains(FELD_WARNFARBE)) << feld->objectName().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_seite_aus_beplankung"));
    // The results page passes them too.
    reiter(w, w.tab8);
    EXPECT_EQ(w.findChild<QLabel *>("lbl_na9_bedingungen"), nullptr);
    EXPECT_EQ(w.findChild<QLabel *>("lbl_na12_bedingungen"), nullptr);

    // 6 kN/m on one edge breaks NA.9 (6 / 5 = 1.2): ticked again, the note
    // names what the results page names, and nothing of the lower side.
    reiter(w, w.tab7);
    QTest::mouseClick(w.cb_frei_plattenraender, Qt::LeftButton);
    ASSERT_FALSE(w.cb_frei_plattenraender->isChecked());
    reiter(w, w.tab6);
    zelle_eingeben(w.tabelleLastT, 1, 1, "6");
    reiter(w, w.tab7);
    QTest::mouseClick(w.cb_frei_plattenraender, Qt::LeftButton);
    QMessageBox *hinweis = w.findChild<QMessageBox *>("hinweis_na9");
    ASSERT_NE(hinweis, nullptr);
    const QStringList notiz = zeilen(hinweis->text());
    EXPECT_TRUE(testutil::saveScreenshot(hinweis, "eingaben_seite_aus_na9_hinweis"));
    hinweis->close();
    EXPECT_FALSE(notiz.join('\n').contains("unten")) << notiz.join('\n').toStdString();
    reiter(w, w.tab8);
    const QLabel *ergebnis = w.findChild<QLabel *>("lbl_na9_bedingungen");
    ASSERT_NE(ergebnis, nullptr);
    ASSERT_FALSE(ergebnis->text().isEmpty());
    for (const QString &z : zeilen(ergebnis->text()))
        EXPECT_TRUE(notiz.contains(z)) << z.toStdString() << "\n" << notiz.join('\n').toStdString();
    EXPECT_TRUE(ergebnis->text().contains("Linienlast am Plattenrand 6.00 kN/m")) << ergebnis->text().toStdString();

    // Switched on, the lower side takes part: its boards of 0.625 m fall
    // short of NA.12, are marked and named, and the results page agrees.
    reiter(w, w.tab3);
    w.gb_bplu->setFocus();
    QTest::keyClick(w.gb_bplu, Qt::Key_Space);
    ASSERT_TRUE(w.gb_bplu->isChecked());
    EXPECT_TRUE(w.ed_bplu_b->styleSheet().contains(FELD_WARNFARBE));
    hinweis = w.findChild<QMessageBox *>("hinweis_beplankung");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(
        QString::fromUtf8("Plattenbreite unten 0.625 m: mindestens 1.000 m (ohne Durchbiegungsnachweis, NA.12)")))
        << hinweis->text().toStdString();
    hinweis->close();
    // Its fasteners at 50 mm are closer than their a1 allows: 100 mm in
    // its fastener dialog, so that the results page calculates.
    QTest::mouseClick(w.pb_vmu, Qt::LeftButton);
    VerbindungsmittelDialog *vm = nullptr;
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<VerbindungsmittelDialog *>(x))
            vm = d;
    ASSERT_NE(vm, nullptr);
    eintippen(vm->ed_verbindungsmittel_av, "100");
    QTest::mouseClick(vm->pb_ok, Qt::LeftButton);
    reiter(w, w.tab8);
    ergebnis = w.findChild<QLabel *>("lbl_na12_bedingungen");
    ASSERT_NE(ergebnis, nullptr) << w.lbl_error->text().toStdString();
    EXPECT_TRUE(ergebnis->text().contains(QString::fromUtf8("Beplankung unten mit Plattenmaß b = 0.625 m")))
        << ergebnis->text().toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_seite_an_ergebnis"));
}

TEST(EingabenBleiben, WirksameHoehenFolgenDerTafel)
{
    Fenster f;
    MainWindow &w = f.w;
    // The example's effective heights follow its 12 m x 8 m plate: in x
    // "wie Tafelhöhe" 8 m, in y "wie Tafelbreite" 12 m.
    ASSERT_TRUE(w.cb_beff_auto->isChecked());
    ASSERT_TRUE(w.cb_heff_auto->isChecked());
    ASSERT_DOUBLE_EQ(w.ed_beff->value(), 8.0);
    ASSERT_DOUBLE_EQ(w.ed_heff->value(), 12.0);

    // A new plate shows on the options page at once, before any calculation.
    eintippen(w.ed_Tafel_b, "15");
    eintippen(w.ed_Tafel_h, "10");
    EXPECT_TRUE(ablehnung(&w).isEmpty());
    reiter(w, w.tab7);
    EXPECT_EQ(w.ed_beff->text(), "10.000");
    EXPECT_EQ(w.ed_heff->text(), "15.000");
    EXPECT_TRUE(testutil::saveScreenshot(&w, "eingaben_wirksame_hoehen"));
    // Stepped with the arrows, too.
    reiter(w, w.tab1);
    w.ed_Tafel_b->setFocus();
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(w.ed_heff->value(), 16.0);
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(w.ed_heff->value(), 15.0);

    // The calculation takes what was shown. With the simplified shear check
    // its lever arm is that height, at most a quarter of the span of the
    // load's direction and at most the plate's depth across it (EN 1995-1-1
    // 9.2.3.2, simplified analysis of diaphragms):
    //   load 1, in y: span b = 15 m, depth h = 10 m: min(15, 15 / 4, 10) = 3.75 m
    //   load 2, in x: span h = 10 m, depth b = 15 m: min(10, 10 / 4, 15) = 2.5 m
    reiter(w, w.tab7);
    QTest::mouseClick(w.rb_scheibe_vereinfacht, Qt::LeftButton);
    ASSERT_TRUE(w.rb_scheibe_vereinfacht->isChecked());
    reiter(w, w.tab8);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b_eff, 10.0);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_h_eff, 15.0);
    ASSERT_EQ(QDATA.nw_scheibe.size(), 2);
    EXPECT_DOUBLE_EQ(QDATA.nw_scheibe[0].h_eff, 3.75);
    EXPECT_DOUBLE_EQ(QDATA.nw_scheibe[1].h_eff, 2.5);

    // Unticked, a height typed stays whatever the plate does, and is the
    // one calculated with: load 1 then min(6, 14 / 4, 10) = 3.5 m.
    reiter(w, w.tab7);
    QTest::mouseClick(w.cb_heff_auto, Qt::LeftButton);
    ASSERT_FALSE(w.cb_heff_auto->isChecked());
    eintippen(w.ed_heff, "6");
    reiter(w, w.tab1);
    eintippen(w.ed_Tafel_b, "14");
    EXPECT_DOUBLE_EQ(w.ed_heff->value(), 6.0);
    reiter(w, w.tab8);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_h_eff, 6.0);
    ASSERT_EQ(QDATA.nw_scheibe.size(), 2);
    EXPECT_DOUBLE_EQ(QDATA.nw_scheibe[0].h_eff, 3.5);
}

TEST(EingabenBleiben, TafelgrenzeGetipptUndGeschrittenGleich)
{
    Fenster f;
    MainWindow &w = f.w;
    // The example's plate is 12 m x 8 m. Each side lies between the other
    // divided and multiplied by the aspect ratio: 6, or 4 with free plate
    // edges (NA.9). A step beyond is refused as the same value typed, with
    // the same message; both sides stay as they are.
    const QString sechs = QString::fromUtf8("Seitenverhältnis der Tafel höchstens 6)");
    const QString vier = QString::fromUtf8("Seitenverhältnis der Tafel höchstens 4 bei freien Plattenrändern, NA.9)");
    const struct {
        bool na9;
        bool breite;
        const char *start;
        Qt::Key taste;
        const char *getippt;
        QString grenze;
    } faelle[] = {
        {false, true, "48", Qt::Key_Up, "49", QString::fromUtf8("höchstens 48.000 m (6 × Tafelhöhe 8.000 m; ") + sechs},
        {false, true, "40", Qt::Key_PageUp, "50", QString::fromUtf8("höchstens 48.000 m (6 × Tafelhöhe 8.000 m; ") + sechs},
        {false, true, "1.334", Qt::Key_Down, "0.334", QString::fromUtf8("mindestens 1.334 m (Tafelhöhe 8.000 m / 6; ") + sechs},
        {false, false, "72", Qt::Key_Up, "73", QString::fromUtf8("höchstens 72.000 m (6 × Tafelbreite 12.000 m; ") + sechs},
        {false, false, "2", Qt::Key_Down, "1", QString::fromUtf8("mindestens 2.000 m (Tafelbreite 12.000 m / 6; ") + sechs},
        {false, false, "5", Qt::Key_PageDown, "-5", QString::fromUtf8("mindestens 2.000 m (Tafelbreite 12.000 m / 6; ") + sechs},
        {true, true, "32", Qt::Key_Up, "33", QString::fromUtf8("höchstens 32.000 m (4 × Tafelhöhe 8.000 m; ") + vier},
        {true, true, "30", Qt::Key_PageUp, "40", QString::fromUtf8("höchstens 32.000 m (4 × Tafelhöhe 8.000 m; ") + vier},
        {true, false, "3", Qt::Key_Down, "2", QString::fromUtf8("mindestens 3.000 m (Tafelbreite 12.000 m / 4; ") + vier},
        {true, false, "40", Qt::Key_PageUp, "50", QString::fromUtf8("höchstens 48.000 m (4 × Tafelbreite 12.000 m; ") + vier},
    };
    for (const auto &c : faelle) {
        if (w.cb_frei_plattenraender->isChecked() != c.na9) {
            reiter(w, w.tab7);
            QTest::mouseClick(w.cb_frei_plattenraender, Qt::LeftButton);
            reiter(w, w.tab1);
        }
        VELKSpinBox *feld = c.breite ? w.ed_Tafel_b : w.ed_Tafel_h;
        const QString wo = QString("%1 %2 %3").arg(c.na9 ? "NA.9" : "ohne").arg(feld->objectName(), c.getippt);
        eintippen(feld, c.start);
        ASSERT_TRUE(ablehnung(&w).isEmpty()) << wo.toStdString();
        const double stand = feld->value();
        eintippen(feld, c.getippt);
        const QString getippt = ablehnung(&w, "eingaben_tafelgrenze_getippt");
        EXPECT_TRUE(getippt.contains(c.grenze)) << wo.toStdString() << "\n" << getippt.toStdString();
        EXPECT_DOUBLE_EQ(feld->value(), stand) << wo.toStdString();
        QTest::keyClick(feld, c.taste);
        EXPECT_EQ(ablehnung(&w, "eingaben_tafelgrenze_geschritten"), getippt) << wo.toStdString();
        EXPECT_DOUBLE_EQ(feld->value(), stand) << wo.toStdString();
        eintippen(feld, c.breite ? "12" : "8");
        EXPECT_TRUE(ablehnung(&w).isEmpty()) << wo.toStdString();
    }

    // Far beyond, the same bound: 99999 m is refused as 40 m is.
    eintippen(w.ed_Tafel_b, "99999");
    EXPECT_TRUE(ablehnung(&w).contains(faelle[7].grenze));

    // A number still being typed is finished by a step as by Enter.
    eintippen(w.ed_Tafel_b, "99999", false);
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Up);
    EXPECT_TRUE(ablehnung(&w).startsWith(QString::fromUtf8("Tafelbreite 99999.000 m wird nicht übernommen: höchstens "
                                                           "32.000 m")));
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 12.0);

    // Without free edges and the deflection check waived, the bound is 6
    // again and says why.
    reiter(w, w.tab3);
    eintippen(w.ed_bplo_b, "1.25");
    reiter(w, w.tab7);
    QTest::mouseClick(w.cb_frei_plattenraender, Qt::LeftButton);
    QTest::mouseClick(w.cb_Durchbiegung, Qt::LeftButton);
    ASSERT_TRUE(w.cb_Durchbiegung->isChecked());
    reiter(w, w.tab1);
    eintippen(w.ed_Tafel_b, "48");
    w.ed_Tafel_b->setFocus();
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Up);
    EXPECT_TRUE(ablehnung(&w).contains(QString::fromUtf8(
        "höchstens 48.000 m (6 × Tafelhöhe 8.000 m; Seitenverhältnis der Tafel höchstens 6 ohne "
        "Durchbiegungsnachweis, NA.12)")));
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 48.0);
}

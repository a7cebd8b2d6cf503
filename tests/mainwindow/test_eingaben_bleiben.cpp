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
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/feldgrenzen.h"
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
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Return);
    EXPECT_EQ(ablehnung(&w), QString::fromUtf8("Tafelbreite -5.000 m wird nicht übernommen: mindestens 0.500 m.\n"
                                               "Der bisherige Wert 12.000 m bleibt."));
    EXPECT_EQ(w.ed_Tafel_b->text(), "12.000");

    // 0.5 m against 8 m is an aspect ratio of 16: refused, with the range
    // the height allows, 8 / 6 = 1.334 m (1.3333 up to the field's
    // millimetre) to 6 x 8 = 48 m; the height is not touched.
    eintippen(w.ed_Tafel_b, "0.5");
    EXPECT_EQ(ablehnung(&w, "eingaben_tafel_seitenverhaeltnis_meldung"),
              QString::fromUtf8("Tafelbreite 0.500 m wird nicht übernommen: das Seitenverhältnis der Tafel ist auf 6 "
                                "begrenzt; bei einer Tafelhöhe von 8.000 m ist sie mindestens 1.334 m und höchstens "
                                "48.000 m groß.\nDer bisherige Wert 12.000 m bleibt."));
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
    QMessageBox *hinweis = w.findChild<QMessageBox *>("hinweis_na9");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8("Tafelhöhe 8.000 m: mindestens 10.000 m")))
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
                                                "(ein Viertel der Tafelbreite, NA.9)")))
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

    // A new entry must keep the field's limits.
    w.tabWidget->setCurrentWidget(w.tab1);
    eintippen(w.ed_Tafel_b, "120");
    EXPECT_TRUE(ablehnung(&w).contains(QString::fromUtf8("höchstens 48.000 m")));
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

// The wall table of the main window: its rows from and into the model's
// walls, new, copied and deleted rows, the context menu, the buttons, the
// selection shared with the wall plan, and the lock of the walls handed
// over by MIVE.
#include "mainwindow.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include "mainwindow/tabellenzeilen.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

namespace {

// A row that still shows a wall as it was filled in: same number, start,
// stored length and direction text.
bool zeigt(const QTableWidget *t, int row, const Wand &w)
{
    const QTableWidgetItem *richtung = t->item(row, 4);
    return tabellen_wert(t, row, 0).toInt() == w.get_num() &&
           tabellen_wert(t, row, 1).toDouble() == w.get_xa(1.0) &&
           tabellen_wert(t, row, 2).toDouble() == w.get_ya(1.0) &&
           tabellen_wert(t, row, 3).toDouble() == w.get_l(1.0) && richtung &&
           richtung->text() == w.get_string_richtung();
}

} // namespace

void MainWindow::waende2tabelle()
{
    QTableWidget *t = tabelleWaende;
    t->clear();
    t->setRowCount(0);
    t->setHorizontalHeaderLabels({"Nr", "x-Anfang", "y-Anfang", "Länge", "Wandrichtung"});
    t->setAlternatingRowColors(true);
    for (const Wand &w : QDATA.waende) {
        const int row = t->rowCount();
        t->insertRow(row);
        t->setItem(row, 0, tabellen_zelle(w.get_num()));
        t->setItem(row, 1, tabellen_zelle(w.get_xa(1.0)));
        t->setItem(row, 2, tabellen_zelle(w.get_ya(1.0)));
        t->setItem(row, 3, tabellen_zelle(w.get_l(1.0)));
        t->setItem(row, 4, tabellen_zelle(w.get_string_richtung()));
    }
    t->resizeRowsToContents();
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    {
        const QSignalBlocker still(cb_mive_wand_lock);
        cb_mive_wand_lock->setChecked(QDATA.lock_waende != 0);
    }
    const bool gesperrt = cb_mive_wand_lock->isChecked();
    t->setEditTriggers(gesperrt ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    ed_Tafel_b->setEnabled(!gesperrt);
    ed_Tafel_h->setEnabled(!gesperrt);
}

void MainWindow::tabelle2waende()
{
    const bool interaktiv = ProgramModus.modus == MODUS_INTERAKTIV;
    if (!interaktiv && cb_mive_wand_lock->isChecked())
        return;
    const QTableWidget *t = tabelleWaende;
    // A row nobody changed keeps its wall whole: the name, thickness,
    // material and stiffness the table cannot show, and the end point of an
    // oblique wall, which the table shows as a wall in y.
    const QVector<Wand> &alt = QDATA.waende;
    const QVector<int> unveraendert = tabellen_zuordnung(
        t->rowCount(), alt, [t](int row, const Wand &w) { return zeigt(t, row, w); });
    QVector<Wand> waende;
    for (int row = 0; row < t->rowCount(); ++row) {
        if (unveraendert[row] >= 0) {
            waende.append(alt[unveraendert[row]]);
            continue;
        }
        Wand w;
        w.set_d(0.18);
        w.set_c(0.0);
        w.set_num(tabellen_wert(t, row, 0).toInt());
        w.set_xa(tabellen_wert(t, row, 1).toDouble());
        w.set_ya(tabellen_wert(t, row, 2).toDouble());
        w.set_l(tabellen_wert(t, row, 3).toDouble());
        w.set_string_richtung(t->item(row, 4) ? t->item(row, 4)->text() : QString());
        w.set_name("neue Wand");
        w.cal_xe_ye();
        waende.append(w);
    }
    QDATA.waende = waende;
    if (!interaktiv)
        QDATA.lock_waende = cb_mive_wand_lock->isChecked() ? 1 : 0;
}

void MainWindow::newWand(int) {}

void MainWindow::newWand1() {}

void MainWindow::newWand0() {}

void MainWindow::newWandSelection() {}

void MainWindow::delWand() {}

void MainWindow::delWandSelection() {}

void MainWindow::ctxMenuWandRow(QPoint) {}

void MainWindow::updateButtonsWand() {}

void MainWindow::wand_selection_changed() {}

void MainWindow::unlock_table_wand(bool) {}

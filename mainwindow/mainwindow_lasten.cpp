// The load table of the main window: its rows from and into the model's load
// cases, new, copied and deleted rows, the context menu, the buttons, the
// lock of the loads handed over by MIVE, and the largest edge value that
// scales the load plan.
#include "mainwindow.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "annex/nad_pointer.h"
#include "mainwindow/tabellenzeilen.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

Q_DECLARE_METATYPE(H_LAST)

namespace {

// The part loads of the take-over.
const int MIVE_LASTEN = 1 << 2;

// Column 0 of a row filled from the model carries the whole load case, so
// that an edit changes only what the table shows: the row keeps the name,
// number and parts of a load handed over, also where the column shows its
// number.
const int LAST_ROLLE = Qt::UserRole;

double zahl(const QTableWidget *t, int row, int col)
{
    return tabellen_wert(t, row, col).toDouble();
}

} // namespace

QCheckBox *MainWindow::lastT_checkbox(int row) const
{
    QWidget *zelle = tabelleLastT->cellWidget(row, 4);
    return zelle ? zelle->findChild<QCheckBox *>() : nullptr;
}

void MainWindow::newLastT(int row)
{
    if (row < 0)
        return;
    QTableWidget *t = tabelleLastT;
    t->insertRow(row);
    QWidget *zelle = new QWidget;
    QHBoxLayout *reihe = new QHBoxLayout(zelle);
    reihe->setContentsMargins(0, 0, 0, 0);
    QCheckBox *box = new QCheckBox;
    box->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(box);
    reihe->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    t->setCellWidget(row, 4, zelle);
    // The box holds input like every cell of the table.
    connect(box, &QCheckBox::toggled, this, &MainWindow::check_actionbuttons);
    connect(box, &QCheckBox::toggled, this, &MainWindow::drawLastT2);
    // Both edges share the load: the free-edge mark follows the box.
    connect(box, &QCheckBox::toggled, this, [this] {
        if (cb_frei_plattenraender->isChecked())
            markiere_lasten_na9();
    });
    t->setItem(row, 1, tabellen_zelle(0.0));
    t->setItem(row, 2, tabellen_zelle(0.0));
    t->setItem(row, 3, tabellen_zelle(QString("x-Richtung")));
    t->setItem(row, 5, tabellen_zelle(QString("sehr kurz")));
    t->setRowHeight(row, 20);
}

QString MainWindow::lastT_name(const H_LAST &last) const
{
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return last.name;
    QString nr = QString::number(last.nr);
    if (last.teil_a)
        nr += "a";
    else if (last.teil_b)
        nr += "b";
    return nr;
}

bool MainWindow::lastT_zeigt(int row, const H_LAST &last) const
{
    const QTableWidget *t = tabelleLastT;
    const QCheckBox *box = lastT_checkbox(row);
    return tabellen_text(t, row, 0) == lastT_name(last) && zahl(t, row, 1) == last.w &&
           zahl(t, row, 2) == last.e &&
           tabellen_text(t, row, 3) == TARV31_DATA::richtung2string(last.richtung) && box &&
           box->isChecked() == (last.beidseitig != 0) &&
           tabellen_text(t, row, 5) == TARV31_DATA::kled2string(last.kled, nad_nation_flag());
}

H_LAST MainWindow::lastT_zeile(int row) const
{
    const QTableWidget *t = tabelleLastT;
    const QTableWidgetItem *kopf = t->item(row, 0);
    const QVariant getragen = kopf ? kopf->data(LAST_ROLLE) : QVariant();
    const bool gefuellt = getragen.canConvert<H_LAST>();
    const H_LAST alt = gefuellt ? getragen.value<H_LAST>() : H_LAST();
    H_LAST last;
    // Column 0 as filled in shows the name or the number: the load keeps
    // both; a text typed there is its new name.
    const QString text = tabellen_text(t, row, 0);
    last.name = gefuellt && text == lastT_name(alt) ? alt.name : text;
    last.nr = alt.nr;
    last.w = zahl(t, row, 1);
    last.e = zahl(t, row, 2);
    last.richtung = TARV31_DATA::string2richtung(tabellen_text(t, row, 3));
    // The parts in x and y of one load handed over: a part turned is none.
    if (gefuellt && last.richtung == alt.richtung) {
        last.teil_a = alt.teil_a;
        last.teil_b = alt.teil_b;
    }
    const QCheckBox *box = lastT_checkbox(row);
    last.beidseitig = box && box->isChecked() ? 1 : 0;
    last.kled = TARV31_DATA::string2kled(tabellen_text(t, row, 5));
    return last;
}

void MainWindow::init_input_tab5()
{
    QTableWidget *t = tabelleLastT;
    const bool interaktiv = ProgramModus.modus == MODUS_INTERAKTIV;
    const int flag = nad_nation_flag();
    t->clear();
    t->setRowCount(0);
    const bool gesperrt = !interaktiv && cb_mive_last_lock->isChecked();
    t->setHorizontalHeaderLabels({gesperrt ? "Nr" : "Name", gesperrt ? "W\n[kN/m]" : "WD\n[kN/m]",
                                  "Exzentrizität\n[m]", "Richtung", "Lastangriff\nbeidseitig",
                                  "Lastein-\nwirkungsdauer"});
    t->setAlternatingRowColors(true);
    t->verticalHeader()->show();
    for (const H_LAST &last : QDATA.lasten) {
        const int row = t->rowCount();
        newLastT(row);
        QTableWidgetItem *kopf = tabellen_zelle(lastT_name(last));
        kopf->setData(LAST_ROLLE, QVariant::fromValue(last));
        t->setItem(row, 0, kopf);
        t->item(row, 1)->setData(Qt::EditRole, last.w);
        t->item(row, 2)->setData(Qt::EditRole, last.e);
        t->item(row, 3)->setData(Qt::EditRole, TARV31_DATA::richtung2string(last.richtung));
        if (QCheckBox *box = lastT_checkbox(row))
            box->setChecked(last.beidseitig != 0);
        t->item(row, 5)->setData(Qt::EditRole, TARV31_DATA::kled2string(last.kled, flag));
    }
    t->resizeRowsToContents();
    if (interaktiv)
        return;
    {
        const QSignalBlocker still(cb_mive_last_lock);
        cb_mive_last_lock->setChecked(QDATA.lock_lasten != 0);
    }
    t->setEditTriggers(cb_mive_last_lock->isChecked() ? QAbstractItemView::NoEditTriggers
                                                      : QAbstractItemView::AllEditTriggers);
}

void MainWindow::read_input_tab5()
{
    const bool interaktiv = ProgramModus.modus == MODUS_INTERAKTIV;
    if (!interaktiv && cb_mive_last_lock->isChecked())
        return;
    TARV31_DATA &m = QDATA;
    const QTableWidget *t = tabelleLastT;
    // A row nobody changed keeps its load case whole: its number and split
    // marks from MIVE, which the table shows only while locked.
    const QVector<H_LAST> alt = m.lasten;
    const QVector<int> unveraendert = tabellen_zuordnung(
        t->rowCount(), alt, [this](int row, const H_LAST &l) { return lastT_zeigt(row, l); });
    m.lasten.clear();
    for (int row = 0; row < t->rowCount(); ++row) {
        H_LAST last;
        if (unveraendert[row] >= 0) {
            last = alt[unveraendert[row]];
        } else {
            last = lastT_zeile(row);
        }
        m.lasten.append(last);
        const double L = last.richtung == 0 ? m.Tafel_h : m.Tafel_b;
        H_LAST &neu = m.lasten.last();
        neu.w_l = m.get_w_l(m.lasten.size() - 1, L);
        neu.w_r = m.get_w_r(m.lasten.size() - 1, L);
    }
    if (!interaktiv)
        m.lock_lasten = cb_mive_last_lock->isChecked() ? 1 : 0;
}

QVector<double> MainWindow::lastT_randwerte(const QTableWidget *t) const
{
    QVector<double> werte;
    for (int row = 0; row < t->rowCount(); ++row) {
        double w = zahl(t, row, 1);
        const QWidget *zelle = t->cellWidget(row, 4);
        const QCheckBox *box = zelle ? zelle->findChild<QCheckBox *>() : nullptr;
        if (box && box->isChecked())
            w /= 2;
        const double e = zahl(t, row, 2);
        const int richtung = TARV31_DATA::string2richtung(tabellen_text(t, row, 3));
        const double L = richtung == 0 ? QDATA.Tafel_h : QDATA.Tafel_b;
        werte << (1 + 6 * e / L) * w << (1 - 6 * e / L) * w;
    }
    return werte;
}

double MainWindow::get_max_last(QTableWidget *table)
{
    double groesste = -999999;
    for (double w : lastT_randwerte(table))
        groesste = std::max(groesste, w);
    return groesste;
}

void MainWindow::newLastT1()
{
    // Without a current row the new load comes last.
    const int aktuell = tabelleLastT->currentRow();
    lastT_neu_aktuell(aktuell < 0 ? tabelleLastT->rowCount() : aktuell + 1);
}

void MainWindow::newLastT0()
{
    lastT_neu_aktuell(tabelleLastT->currentRow());
}

void MainWindow::lastT_neu_aktuell(int row)
{
    if (row < 0 || !tabellen_platz(tabelleLastT, 1, GRENZE_ANZAHL_LASTEN, "Ein neuer Lastfall"))
        return;
    newLastT(row);
    // The new row is the one the next action works on, not its neighbour.
    tabelleLastT->setCurrentCell(row, 0);
}

void MainWindow::newLastTSelection()
{
    QTableWidget *t = tabelleLastT;
    const int flag = nad_nation_flag();
    const QVector<int> auswahl = tabellen_auswahl(t);
    if (!tabellen_platz(t, auswahl.size(), GRENZE_ANZAHL_LASTEN, "Eine Kopie der Auswahl"))
        return;
    for (int row : auswahl) {
        const double w = zahl(t, row, 1);
        const double e = zahl(t, row, 2);
        const int richtung = TARV31_DATA::string2richtung(tabellen_text(t, row, 3));
        const QCheckBox *box = lastT_checkbox(row);
        const bool beidseitig = box && box->isChecked();
        const int kled = TARV31_DATA::string2kled(tabellen_text(t, row, 5));
        const int neu = t->rowCount();
        newLastT(neu);
        t->item(neu, 1)->setData(Qt::EditRole, w);
        t->item(neu, 2)->setData(Qt::EditRole, e);
        t->item(neu, 3)->setData(Qt::EditRole, TARV31_DATA::richtung2string(richtung));
        if (QCheckBox *kopie = lastT_checkbox(neu))
            kopie->setChecked(beidseitig);
        t->item(neu, 5)->setData(Qt::EditRole, TARV31_DATA::kled2string(kled, flag));
    }
    t->resizeRowsToContents();
}

void MainWindow::delLastT()
{
    const int row = tabelleLastT->currentRow();
    if (row < 0)
        return;
    {
        const TabelleOhneEditor ohne(tabelleLastT);
        tabelleLastT->removeRow(row);
        tabellen_zeile_nach_loeschen(tabelleLastT, row);
    }
    tabelleLastT->resizeRowsToContents();
}

void MainWindow::delLastTSelection()
{
    QVector<int> auswahl = tabellen_auswahl(tabelleLastT);
    if (auswahl.isEmpty())
        return;
    std::sort(auswahl.begin(), auswahl.end());
    {
        const TabelleOhneEditor ohne(tabelleLastT);
        for (int i = auswahl.size() - 1; i >= 0; --i)
            tabelleLastT->removeRow(auswahl[i]);
        tabellen_zeile_nach_loeschen(tabelleLastT, auswahl.first());
    }
    tabelleLastT->resizeRowsToContents();
}

void MainWindow::ctxMenuLastRow(QPoint)
{
    if (ProgramModus.modus != MODUS_INTERAKTIV && cb_mive_last_lock->isChecked())
        return;
    const bool auswahl = !tabellen_auswahl(tabelleLastT).isEmpty();
    QMenu menu(this);
    menu.addAction("Ausgewählte Lasten löschen", this, &MainWindow::delLastTSelection)->setEnabled(auswahl);
    menu.addSeparator();
    menu.addAction("Last &an aktueller Zeile einfügen", this, &MainWindow::newLastT0);
    menu.addAction("Last &hinter aktueller Zeile einfügen", this, &MainWindow::newLastT1);
    menu.addSeparator();
    menu.addAction("Ausgewählte Lasten anfügen", this, &MainWindow::newLastTSelection)->setEnabled(auswahl);
    menu.exec(QCursor::pos());
}

void MainWindow::updateButtonsLastT()
{
    const bool auswahl = !tabellen_auswahl(tabelleLastT).isEmpty();
    btnNewLastSelection->setEnabled(auswahl);
    btnDelLastSelection->setEnabled(auswahl);
    btnDelLast->setEnabled(tabelleLastT->currentRow() >= 0);
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    const bool frei = !cb_mive_last_lock->isChecked();
    for (QPushButton *b : {btnNewLast, btnNewLastSelection, btnDelLast, btnDelLastSelection})
        b->setEnabled(frei);
}

void MainWindow::unlock_table_last(bool checked)
{
    // Without MIVE there is nothing to lock (the box is hidden then).
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    // Locking replaces the table by the loads of MIVE, whose attack sides
    // the user set and the take-over can only guess: the question says
    // what changes and which act from one side, as the import question.
    QString uebergabe;
    if (checked) {
        // The loads as the table shows them, a side the user set included.
        schloss_tabelle_lesen(cb_mive_last_lock, &MainWindow::read_input_tab5);
        uebergabe = QDATA.MIVE_Lastangriff();
    }
    if (schloss_frage(cb_mive_last_lock, checked, "MIVE-Lastdaten",
                      "Wenn Sie das Schloß schließen, werden die aktuellen Lastdaten gelöscht und die "
                      "MIVE-Lastdaten nochmals importiert. Möchten Sie das wirklich?",
                      "Wenn Sie das Schloß öffnen, können die aus MIVE importierten Lastdaten verändert werden. "
                      "In MIVE modifizierte Daten werden somit jedoch nicht mehr automatisch aktualisiert. "
                      "Möchten Sie das wirklich?",
                      uebergabe)) {
        // The lock is saved with the position.
        check_actionbuttons();
        if (checked) {
            tabelleLastT->setEditTriggers(QAbstractItemView::NoEditTriggers);
            QDATA.convert_MIVE_DATA(MIVE_LASTEN);
            init_input_tab5();
        } else {
            tabelleLastT->setEditTriggers(QAbstractItemView::AllEditTriggers);
        }
    }
    updateButtonsLastT();
}

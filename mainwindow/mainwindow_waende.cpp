// The wall table of the main window: its rows from and into the model's
// walls, new, copied and deleted rows, the context menu, the buttons, the
// selection shared with the wall plan, and the lock of the walls handed
// over by MIVE.
#include "mainwindow.h"

#include <QCursor>
#include <algorithm>
#include <cmath>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "dialogs/schlossfrage.h"
#include "mainwindow/tabellenzeilen.h"
#include "model/aufzaehlung.h"
#include "model/mive_data.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

Q_DECLARE_METATYPE(Wand)

namespace {

// Column 0 of a row carries the whole wall the row stands for, so that an
// edit changes only what the table shows and the row keeps the name,
// thickness, material, stiffness and oblique geometry wherever it moves.
const int WAND_ROLLE = Qt::UserRole;

// Parts of the take-over: plate and walls.
const int MIVE_PLATTE_UND_WAENDE = (1 << 0) | (1 << 1);

// What the table shows of a wall: an oblique wall reads "schräg" with its
// true length (the stored length of such a wall is only its extent in y).
const char *const SCHRAEG = "schräg";

double zeilen_laenge(const Wand &w)
{
    return w.get_richtung() == WAND_SCHRAEG ? w.get_length(1.0) : w.get_l(1.0);
}

QString zeilen_richtung(const Wand &w)
{
    return w.get_richtung() == WAND_SCHRAEG ? QString::fromUtf8(SCHRAEG) : w.get_string_richtung();
}

// The length of an oblique wall follows from its end point, which the table
// has no column for: its cell stays read-only until the direction is changed.
void laenge_editierbar(QTableWidget *t, int row, const Wand &w)
{
    QTableWidgetItem *l = t->item(row, 3);
    if (!l)
        return;
    const Qt::ItemFlags f = l->flags();
    const Qt::ItemFlags neu = w.get_richtung() == WAND_SCHRAEG ? f & ~Qt::ItemIsEditable : f | Qt::ItemIsEditable;
    // Setting flags reports a change of the cell even when they stay.
    if (neu != f)
        l->setFlags(neu);
}

// A row that still shows a wall as it was filled in: same number, start,
// length and direction text.
bool zeigt(const QTableWidget *t, int row, const Wand &w)
{
    const QTableWidgetItem *richtung = t->item(row, 4);
    return tabellen_wert(t, row, 0).toInt() == w.get_num() &&
           tabellen_wert(t, row, 1).toDouble() == w.get_xa(1.0) &&
           tabellen_wert(t, row, 2).toDouble() == w.get_ya(1.0) &&
           tabellen_wert(t, row, 3).toDouble() == zeilen_laenge(w) && richtung &&
           richtung->text() == zeilen_richtung(w);
}

// The wall a row carries, if it carries one.
bool zeilen_wand(const QTableWidget *t, int row, Wand *w)
{
    const QTableWidgetItem *it = t->item(row, 0);
    const QVariant v = it ? it->data(WAND_ROLLE) : QVariant();
    if (!v.canConvert<Wand>())
        return false;
    *w = v.value<Wand>();
    return true;
}

// The cells of a wall's row; column 0 carries the wall.
void wand_zeile(QTableWidget *t, int row, const Wand &w)
{
    QTableWidgetItem *nr = tabellen_zelle(w.get_num());
    nr->setData(WAND_ROLLE, QVariant::fromValue(w));
    t->setItem(row, 0, nr);
    t->setItem(row, 1, tabellen_zelle(w.get_xa(1.0)));
    t->setItem(row, 2, tabellen_zelle(w.get_ya(1.0)));
    t->setItem(row, 3, tabellen_zelle(zeilen_laenge(w)));
    t->setItem(row, 4, tabellen_zelle(zeilen_richtung(w)));
    laenge_editierbar(t, row, w);
}

// What the row shows, written over the wall: the number, and the start,
// length and direction only when one of them was changed. An oblique wall
// given a new start moves along without turning; given the direction x or
// y, it becomes a wall of that direction with the length shown.
void zeile_uebernehmen(const QTableWidget *t, int row, Wand &w)
{
    w.set_num(tabellen_wert(t, row, 0).toInt());
    const double xa = tabellen_wert(t, row, 1).toDouble();
    const double ya = tabellen_wert(t, row, 2).toDouble();
    const double l = tabellen_wert(t, row, 3).toDouble();
    const QString richtung = tabellen_text(t, row, 4);
    if (xa == w.get_xa(1.0) && ya == w.get_ya(1.0) && l == zeilen_laenge(w) && richtung == zeilen_richtung(w))
        return;
    if (w.get_richtung() == WAND_SCHRAEG && richtung == zeilen_richtung(w)) {
        const double dx = xa - w.get_xa(1.0), dy = ya - w.get_ya(1.0);
        w.set_koor(xa, ya, w.get_xe(1.0) + dx, w.get_ye(1.0) + dy);
        return;
    }
    w.set_xa(xa);
    w.set_ya(ya);
    w.set_l(l);
    w.set_string_richtung(richtung);
    w.cal_xe_ye();
}

// A wall made from a row that stands for none: the table's defaults.
Wand neue_wand(const QTableWidget *t, int row)
{
    Wand w;
    w.set_d(0.18);
    w.set_c(0.0);
    w.set_num(tabellen_wert(t, row, 0).toInt());
    w.set_xa(tabellen_wert(t, row, 1).toDouble());
    w.set_ya(tabellen_wert(t, row, 2).toDouble());
    w.set_l(tabellen_wert(t, row, 3).toDouble());
    w.set_string_richtung(tabellen_text(t, row, 4));
    w.set_name("neue Wand");
    w.cal_xe_ye();
    return w;
}

// "Wand" or "Wände" for k walls.
const char *waende_wort(int k)
{
    return k == 1 ? "Wand" : "Wände";
}

// How often, for k of at least 2: "zweimal" ... "zwölfmal", then "13-mal".
QString mal(int k)
{
    static const char *const worte[] = {"zweimal", "dreimal", "viermal",  "fünfmal", "sechsmal", "siebenmal",
                                        "achtmal", "neunmal", "zehnmal", "elfmal",  "zwölfmal"};
    return k >= 2 && k <= 12 ? QString(worte[k - 2]) : QString("%1-mal").arg(k);
}

// How often each number stands in n, in the order they first come.
QVector<std::pair<int, int>> je_nummer(const QVector<int> &n)
{
    QVector<std::pair<int, int>> anzahl;
    QHash<int, int> stelle;
    for (int i : n) {
        if (!stelle.contains(i)) {
            stelle.insert(i, anzahl.size());
            anzahl.append({i, 0});
        }
        ++anzahl[stelle.value(i)].second;
    }
    return anzahl;
}

// The walls of the numbers n and why: "Wand 3 (<why>)", "Wände 3 und 4
// (<why>)"; a number that stands more than once is written once with how
// often, "Wände 7 zweimal und 8 (<why>)".
QString wandliste(const QVector<int> &n, const QString &warum)
{
    QStringList l;
    for (const auto &[nr, k] : je_nummer(n))
        l << (k == 1 ? QString::number(nr) : QString("%1 %2").arg(nr).arg(mal(k)));
    return QString("%1 %2 (%3)").arg(waende_wort(l.size()), Aufzaehlung_Liste(l), warum);
}

// "; davon <verb> <n>: <Wand|Wände> <numbers> (<why>)", or nothing for no
// wall.
QString wandfolge(const QVector<int> &n, const char *einzahl, const char *mehrzahl, const char *warum)
{
    return n.isEmpty() ? QString() : Aufzaehlung_Davon(n.size(), einzahl, mehrzahl, wandliste(n, warum));
}

// The walls handed over again under a number of the position, which come
// as further walls of it: "; davon kommt 1 als weitere Wand hinzu: Wand 3
// wird zweimal übergeben", with the position's count where it has the
// number more than once.
QString weitere_folge(const QVector<int> &weitere, const QVector<Wand> &position)
{
    if (weitere.isEmpty())
        return QString();
    QStringList l;
    for (const auto &[nr, k] : je_nummer(weitere)) {
        const int m = static_cast<int>(
            std::count_if(position.begin(), position.end(), [nr = nr](const Wand &w) { return w.num == nr; }));
        l << QString("Wand %1 wird %2 übergeben").arg(nr).arg(mal(k + m)) +
                 (m > 1 ? QString(" (%1 in der Position)").arg(mal(m)) : QString());
    }
    return Aufzaehlung_Davon(weitere.size(), "kommt %1 als weitere Wand hinzu", "kommen %1 als weitere Wände hinzu",
                             Aufzaehlung_Liste(l));
}

// The walls handed over that are not taken, by their reasons in the
// order they first come: "; davon wird 1 nicht übernommen: Wand 9 (ohne
// Dicke, keine aussteifende Wand)".
QString ausgelassen_folge(const QList<MIVE_AUSGELASSEN> &ausgelassen)
{
    if (ausgelassen.isEmpty())
        return QString();
    QStringList gruende;
    QVector<QVector<int>> je_grund;
    for (const MIVE_AUSGELASSEN &a : ausgelassen) {
        if (!gruende.contains(a.warum)) {
            gruende << a.warum;
            je_grund.append(QVector<int>());
        }
        je_grund[gruende.indexOf(a.warum)] << a.nr;
    }
    QStringList l;
    for (int g = 0; g < gruende.size(); ++g)
        l << wandliste(je_grund[g], gruende[g] + (je_grund[g].size() == 1 ? ", keine aussteifende Wand"
                                                                         : ", keine aussteifenden Wände"));
    return Aufzaehlung_Davon(ausgelassen.size(), "wird %1 nicht übernommen", "werden %1 nicht übernommen",
                             l.join(", "));
}

} // namespace

// What taking the walls anew does, in two sentences. Of every wall record
// handed over: which come new (none of the position's has their number),
// which come as further walls of a number that MIVE hands over more often
// than the position has it (the take-over keeps every wall handed over),
// and which are not taken (no bracing wall, with why), and how many stay
// as they are and come changed. Of the position's: which change (MIVE
// hands over a wall of their number with other values) and which go (MIVE
// hands over none of their number). So both counts add up as written:
// those handed over are the unchanged, changed, new, further and left out
// walls, the position's the unchanged, changed and dropped ones. A wall
// that stays as it is is counted, not named.
QString MainWindow::mive_waende_uebergabe(const QVector<Wand> &position)
{
    QVector<int> geaendert, entfallen, neu, weitere;
    TARV31_DATA::MIVE_Wandfolgen(position, &geaendert, &entfallen, &neu, &weitere);
    const QList<MIVE_AUSGELASSEN> ausgelassen = TARV31_DATA::MIVE_Ausgelassen();
    // How many walls there are, above all when there are none.
    const int bleiben = TARV31_DATA::MIVE_Wandanzahl_Bleibend();
    const int anzahl = bleiben + ausgelassen.size();
    // Those kept that pair with one of the position's: as it stands, or
    // with other values.
    const int gleich = position.size() - geaendert.size() - entfallen.size();
    QString text = anzahl == 0 ? QString("MIVE übergibt keine Wände: die Wandtabelle ist danach leer.")
                               : QString("MIVE übergibt %1 %2").arg(anzahl).arg(waende_wort(anzahl)) +
                                     Aufzaehlung_Davon(gleich, "bleibt %1 unverändert", "bleiben %1 unverändert") +
                                     Aufzaehlung_Davon(geaendert.size(), "kommt %1 geändert", "kommen %1 geändert") +
                                     wandfolge(neu, "kommt %1 neu hinzu", "kommen %1 neu hinzu",
                                               "nicht unter den Wänden der Position") +
                                     weitere_folge(weitere, position) + ausgelassen_folge(ausgelassen) + ".";
    if (anzahl > 0 && bleiben == 0)
        text += " Die Wandtabelle ist danach leer.";
    // A wall of the position whose number comes only among the walls left
    // out goes too, but MIVE did hand it over: the question says so rather
    // than that MIVE lacks it.
    QVector<int> fehlt, nicht_aussteifend;
    for (int nr : entfallen)
        (std::any_of(ausgelassen.begin(), ausgelassen.end(), [nr](const MIVE_AUSGELASSEN &a) { return a.nr == nr; })
             ? nicht_aussteifend
             : fehlt) << nr;
    QString folgen =
        wandfolge(geaendert, "wird %1 geändert", "werden %1 geändert", "von MIVE mit anderen Werten übergeben");
    if (!entfallen.isEmpty()) {
        QStringList gruppen;
        if (!fehlt.isEmpty())
            gruppen << wandliste(fehlt, "nicht unter den Wänden von MIVE");
        if (!nicht_aussteifend.isEmpty())
            gruppen << wandliste(nicht_aussteifend, "von MIVE nicht als aussteifende Wand übergeben");
        folgen += Aufzaehlung_Davon(entfallen.size(), "entfällt %1", "entfallen %1", gruppen.join(", "));
    }
    if (!folgen.isEmpty())
        text += QString(" Die Position hat %1 %2%3.").arg(position.size()).arg(waende_wort(position.size())).arg(folgen);
    return text;
}

bool MainWindow::wand_gesperrt() const
{
    return ProgramModus.modus != MODUS_INTERAKTIV && cb_mive_wand_lock->isChecked();
}

void MainWindow::waende2tabelle()
{
    QTableWidget *t = tabelleWaende;
    {
        // Filling is no edit: the plan and the model follow when it is done.
        const QSignalBlocker still(t);
        t->clear();
        t->setRowCount(0);
        t->setHorizontalHeaderLabels({"Nr", "x-Anfang", "y-Anfang", "Länge", "Wandrichtung"});
        t->setAlternatingRowColors(true);
        for (const Wand &w : QDATA.waende) {
            const int row = t->rowCount();
            t->insertRow(row);
            wand_zeile(t, row, w);
        }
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
    if (wand_gesperrt())
        return;
    QTableWidget *t = tabelleWaende;
    const QVector<Wand> &alt = QDATA.waende;
    QVector<Wand> waende;
    for (int row = 0; row < t->rowCount(); ++row) {
        Wand w;
        if (zeilen_wand(t, row, &w)) {
            zeile_uebernehmen(t, row, w);
        } else {
            // A row that came without its wall still keeps one it shows
            // unchanged; anything else is a new wall.
            int k = 0;
            while (k < alt.size() && !zeigt(t, row, alt[k]))
                ++k;
            w = k < alt.size() ? alt[k] : neue_wand(t, row);
        }
        waende.append(w);
    }
    QDATA.waende = waende;
    if (ProgramModus.modus != MODUS_INTERAKTIV)
        QDATA.lock_waende = cb_mive_wand_lock->isChecked() ? 1 : 0;

    // Each row now carries its wall as the model holds it; that is no edit.
    const QSignalBlocker still(t);
    for (int row = 0; row < t->rowCount(); ++row)
        if (QTableWidgetItem *nr = t->item(row, 0)) {
            nr->setData(WAND_ROLLE, QVariant::fromValue(QDATA.waende[row]));
            laenge_editierbar(t, row, QDATA.waende[row]);
        }
}

void MainWindow::newWand(int row)
{
    QTableWidget *t = tabelleWaende;
    if (row < 0 || row > t->rowCount() || !tabellen_platz(t, 1, GRENZE_ANZAHL_WAENDE, "Eine neue Wand"))
        return;
    // The next number after the highest; where that is beyond the numbers a
    // wall may have, the lowest number no wall has.
    QVector<bool> vergeben(int(GRENZE_WAND_NUMMER.max) + 2, false);
    int nr = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        const int n = tabellen_wert(t, r, 0).toInt();
        nr = qMax(nr, n);
        if (n >= 0 && n < vergeben.size())
            vergeben[n] = true;
    }
    if (nr + 1 > GRENZE_WAND_NUMMER.max) {
        nr = 0;
        while (vergeben[nr + 1])
            ++nr;
    }
    {
        // One redraw when the row is complete, not one per cell.
        const QSignalBlocker still(t);
        t->insertRow(row);
        t->setItem(row, 0, tabellen_zelle(nr + 1));
        t->setItem(row, 1, tabellen_zelle(0.0));
        t->setItem(row, 2, tabellen_zelle(0.0));
        t->setItem(row, 3, tabellen_zelle(1.0));
        t->setItem(row, 4, tabellen_zelle(QString("x-Richtung")));
    }
    t->resizeRowsToContents();
    // The new wall is the one the next action works on: "Wand löschen"
    // right after removes it, not the wall selected before.
    t->setCurrentCell(row, 0);
    drawWaende();
    updateButtonsWand();
}

void MainWindow::newWand1()
{
    // Without a current row the new wall comes last, as a new load does.
    const int aktuell = tabelleWaende->currentRow();
    newWand(aktuell < 0 ? tabelleWaende->rowCount() : aktuell + 1);
}

void MainWindow::newWand0()
{
    newWand(tabelleWaende->currentRow());
}

void MainWindow::newWandSelection()
{
    QTableWidget *t = tabelleWaende;
    const QVector<int> auswahl = tabellen_auswahl(t);
    if (auswahl.isEmpty() || !tabellen_platz(t, auswahl.size(), GRENZE_ANZAHL_WAENDE, "Eine Kopie der Auswahl"))
        return;
    {
        const QSignalBlocker still(t);
        for (int row : auswahl) {
            if (row >= QDATA.waende.size())
                continue;
            Wand kopie = QDATA.waende[row];
            kopie.set_name("neue Wand");
            QDATA.waende.append(kopie);
            const int neu = t->rowCount();
            t->insertRow(neu);
            wand_zeile(t, neu, kopie);
        }
    }
    t->resizeRowsToContents();
    drawWaende();
}

void MainWindow::delWand()
{
    QTableWidget *t = tabelleWaende;
    const int row = t->currentRow();
    if (row < 0)
        return;
    {
        const TabelleOhneEditor ohne(t);
        {
            const QSignalBlocker still(t);
            t->removeRow(row);
        }
        if (row < QDATA.waende.size())
            QDATA.waende.remove(row);
        tabellen_zeile_nach_loeschen(t, row);
    }
    t->resizeRowsToContents();
    drawWaende();
    updateButtonsWand();
}

void MainWindow::delWandSelection()
{
    QTableWidget *t = tabelleWaende;
    QVector<int> auswahl = tabellen_auswahl(t);
    if (auswahl.isEmpty())
        return;
    std::sort(auswahl.begin(), auswahl.end());
    {
        const TabelleOhneEditor ohne(t);
        {
            const QSignalBlocker still(t);
            for (int i = auswahl.size() - 1; i >= 0; --i)
                t->removeRow(auswahl[i]);
        }
        tabellen_zeile_nach_loeschen(t, auswahl.first());
    }
    t->resizeRowsToContents();
    drawWaende();
    updateButtonsWand();
}

void MainWindow::ctxMenuWandRow(QPoint)
{
    if (wand_gesperrt())
        return;
    const bool auswahl = !tabellen_auswahl(tabelleWaende).isEmpty();
    QMenu menu(this);
    QAction *loeschen = menu.addAction("Ausgewählte Wände löschen", this, &MainWindow::delWandSelection);
    loeschen->setEnabled(auswahl);
    menu.addSeparator();
    menu.addAction("Wand &vor aktueller Zeile einfügen", this, &MainWindow::newWand0);
    menu.addAction("Wand &hinter aktueller Zeile einfügen", this, &MainWindow::newWand1);
    menu.addSeparator();
    QAction *anfuegen = menu.addAction("Ausgewählte Wände anfügen", this, &MainWindow::newWandSelection);
    anfuegen->setEnabled(auswahl);
    menu.exec(QCursor::pos());
}

void MainWindow::updateButtonsWand()
{
    const bool auswahl = !tabellen_auswahl(tabelleWaende).isEmpty();
    btnNewWandSelection->setEnabled(auswahl);
    btnDelWandSelection->setEnabled(auswahl);
    btnDelWand->setEnabled(tabelleWaende->currentRow() >= 0);
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    const bool frei = !cb_mive_wand_lock->isChecked();
    for (QPushButton *b : {btnDelWand, btnNewWand, btnNewWandSelection, btnDelWandSelection})
        b->setEnabled(frei);
}

void MainWindow::wand_selection_changed()
{
    QTableWidget *t = tabelleWaende;
    disconnect(t, &QTableWidget::itemSelectionChanged, this, &MainWindow::drawWaende);
    disconnect(t, &QTableWidget::cellChanged, this, &MainWindow::drawWaende);
    disconnect(sceneWand, &QGraphicsScene::selectionChanged, this, &MainWindow::wand_selection_changed);

    // Every wall chosen in the plan stands selected in the table.
    QItemSelection zeilen;
    for (int i = 0; i < wandItems.size(); ++i)
        if (wandItems[i]->isSelected())
            zeilen.select(t->model()->index(i, 0), t->model()->index(i, t->columnCount() - 1));
    if (!zeilen.isEmpty())
        t->selectionModel()->select(zeilen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    drawWaende();

    connect(t, &QTableWidget::itemSelectionChanged, this, &MainWindow::drawWaende);
    connect(t, &QTableWidget::cellChanged, this, &MainWindow::drawWaende);
    connect(sceneWand, &QGraphicsScene::selectionChanged, this, &MainWindow::wand_selection_changed);
}

bool MainWindow::schloss_frage(QCheckBox *box, bool checked, const char *titel, const QString &schliessen,
                               const QString &oeffnen, const QString &folge_schliessen)
{
    Schlossfrage frage(QMessageBox::Question, titel, checked ? schliessen : oeffnen, QMessageBox::NoButton, this);
    if (checked)
        frage.setInformativeText(folge_schliessen);
    QPushButton *ja = frage.addButton("Ja", QMessageBox::YesRole);
    QPushButton *abbrechen = frage.addButton("abbrechen", QMessageBox::RejectRole);
    frage.setDefaultButton(ja);
    frage.setEscapeButton(abbrechen);
    frage.setSizeGripEnabled(false);
    frage.exec();
    if (frage.clickedButton() == ja)
        return true;
    // Cancelled: the lock stays as it was, so box, table and model agree.
    const QSignalBlocker still(box);
    box->setChecked(!checked);
    return false;
}

void MainWindow::schloss_tabelle_lesen(QCheckBox *box, void (MainWindow::*lesen)())
{
    // The box is already closed, which the table's transfer would take as
    // locked: open for the reading, without a signal.
    const QSignalBlocker still(box);
    box->setChecked(false);
    (this->*lesen)();
    box->setChecked(true);
}

void MainWindow::unlock_table_wand(bool checked)
{
    // Without MIVE there is nothing to lock (the box is hidden then).
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    // Locking replaces the table by the walls of MIVE: the question says
    // what comes and what goes.
    QString uebergabe;
    if (checked) {
        schloss_tabelle_lesen(cb_mive_wand_lock, &MainWindow::tabelle2waende);
        uebergabe = mive_waende_uebergabe(QDATA.waende);
    }
    if (schloss_frage(cb_mive_wand_lock, checked, "MIVE-Wanddaten",
                      "Wenn Sie das Schloß schließen, werden die aktuellen Wanddaten gelöscht und die "
                      "MIVE-Wanddaten nochmals importiert. Möchten Sie das wirklich?",
                      "Wenn Sie das Schloß öffnen, können die aus MIVE importierten Wanddaten verändert werden. "
                      "In MIVE modifizierte Daten werden somit jedoch nicht mehr automatisch aktualisiert. "
                      "Möchten Sie das wirklich?",
                      uebergabe)) {
        // The lock is saved with the position.
        check_actionbuttons();
        if (checked) {
            ed_Tafel_b->setEnabled(false);
            ed_Tafel_h->setEnabled(false);
            tabelleWaende->setEditTriggers(QAbstractItemView::NoEditTriggers);
            QDATA.convert_MIVE_DATA(MIVE_PLATTE_UND_WAENDE);
            data2maske();
            drawWaende();
        } else {
            tabelleWaende->setEditTriggers(QAbstractItemView::AllEditTriggers);
            ed_Tafel_b->setEnabled(true);
            ed_Tafel_h->setEnabled(true);
            if (rb_mive_mit->isChecked())
                rb_wandlaengen_mit->setChecked(true);
        }
    }
    updateButtonsWand();
}

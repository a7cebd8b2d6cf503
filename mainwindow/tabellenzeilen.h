// Cells and rows of the main window's two tables: new cells holding a value,
// a cell's value and text, the selected rows, and which record of the model an
// unchanged row still shows.
#ifndef MAINWINDOW_TABELLENZEILEN_H
#define MAINWINDOW_TABELLENZEILEN_H

#include <QItemSelectionModel>
#include <QTableWidget>
#include <QVariant>
#include <QVector>

#include "dialogs/feldgrenzen.h"
#include "model/eingabegrenzen.h"

// A new cell holding v in the edit role.
inline QTableWidgetItem *tabellen_zelle(const QVariant &v)
{
    QTableWidgetItem *it = new QTableWidgetItem;
    it->setData(Qt::EditRole, v);
    return it;
}

// The value of a cell in the edit role; an empty cell has none.
inline QVariant tabellen_wert(const QTableWidget *t, int row, int col)
{
    const QTableWidgetItem *it = t->item(row, col);
    return it ? it->data(Qt::EditRole) : QVariant();
}

// The text a cell shows; an empty cell shows none.
inline QString tabellen_text(const QTableWidget *t, int row, int col)
{
    const QTableWidgetItem *it = t->item(row, col);
    return it ? it->text() : QString();
}

// The rows that hold a selected cell, each once, in the order the selection
// reports them (cells without an item count too).
inline QVector<int> tabellen_auswahl(const QTableWidget *t)
{
    QVector<int> zeilen;
    const QItemSelectionModel *auswahl = t->selectionModel();
    if (!auswahl)
        return zeilen;
    for (const QModelIndex &i : auswahl->selectedIndexes())
        if (!zeilen.contains(i.row()))
            zeilen.append(i.row());
    return zeilen;
}

// While it lives, a new current cell of the table opens no editor: rows
// deleted or chosen by the program leave no cell open for typing.
class TabelleOhneEditor
{
public:
    explicit TabelleOhneEditor(QTableWidget *tabelle) : t(tabelle), ausloeser(tabelle->editTriggers())
    {
        t->setEditTriggers(ausloeser & ~QAbstractItemView::CurrentChanged);
    }
    ~TabelleOhneEditor() { t->setEditTriggers(ausloeser); }
    TabelleOhneEditor(const TabelleOhneEditor &) = delete;
    TabelleOhneEditor &operator=(const TabelleOhneEditor &) = delete;

private:
    QTableWidget *t;
    QAbstractItemView::EditTriggers ausloeser;
};

// After rows were deleted: the row now at `row` (or the last row) becomes
// the current and only selected row, so that the next key stroke changes no
// other row's data. Call it while a TabelleOhneEditor lives.
inline void tabellen_zeile_nach_loeschen(QTableWidget *t, int row)
{
    if (t->rowCount() == 0)
        return;
    const QModelIndex ziel = t->model()->index(qMin(row, t->rowCount() - 1), 0);
    t->selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// For each of `zeilen` rows the index of the record of `alt` that the row
// still shows as it was filled in (zeigt(row, record)), each record taken at
// most once and the record of the same index first; -1 for a row that shows
// none, being new or edited.
template <class T, class Zeigt>
QVector<int> tabellen_zuordnung(int zeilen, const QVector<T> &alt, Zeigt zeigt)
{
    QVector<bool> genommen(alt.size(), false);
    QVector<int> k(zeilen, -1);
    for (int row = 0; row < zeilen; ++row) {
        if (row < alt.size() && zeigt(row, alt[row]) && !genommen[row])
            k[row] = row;
        for (int j = 0; k[row] < 0 && j < alt.size(); ++j)
            if (!genommen[j] && zeigt(row, alt[j]))
                k[row] = j;
        if (k[row] >= 0)
            genommen[k[row]] = true;
    }
    return k;
}

// Whether t may take `neue` more rows: a position holds no more rows than
// its input file can read back, so a row beyond that is refused here, where
// it would be made, and not only when the position is saved.
inline bool tabellen_platz(QTableWidget *t, int neue, const Bereich &anzahl, const QString &zeile)
{
    if (t->rowCount() + neue <= anzahl.max)
        return true;
    FeldGrenzen::melde_ablehnung(t, QStringLiteral("%1 wird nicht angelegt: die Position fasst höchstens %2 (%3).")
                                        .arg(zeile)
                                        .arg(anzahl.max, 0, 'f', 0)
                                        .arg(QString::fromUtf8(anzahl.was)));
    return false;
}

#endif

// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// with a fixed number of decimals in the C locale.
#include "spinboxdelegate.h"

#include "feldgrenzen.h"
#include "velkspinbox.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolTip>
#include <algorithm>

namespace {

// What the messages call a cell's column: its header on one line.
QString spaltenname(const QAbstractItemModel *model, int spalte)
{
    return model->headerData(spalte, Qt::Horizontal).toString().replace('\n', ' ');
}

} // namespace

SpinBoxDelegate::SpinBoxDelegate(QObject *parent, int stellen, double unten, double oben, double schritt)
    : QStyledItemDelegate(parent), decimals(stellen), minimum(unten), maximum(oben), step(schritt)
{
}

void SpinBoxDelegate::set_minmax(double unten, double oben)
{
    minimum = unten;
    maximum = oben;
}

QString SpinBoxDelegate::grenze(double v) const
{
    // Compared as the cell shows it: a value that reads 99.000 keeps 99.
    const double gezeigt = FeldGrenzen::gerundet(v, decimals);
    const auto zahl = [this](double g) { return QString::number(g, 'f', decimals); };
    if (gezeigt < minimum)
        return "mindestens " + zahl(minimum);
    if (gezeigt > maximum)
        return "höchstens " + zahl(maximum);
    return QString();
}

void SpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem rechts(option);
    rechts.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, rechts, index);
}

void SpinBoxDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant v = index.data(Qt::EditRole);
    if (v.isValid() && !grenze(v.toDouble()).isEmpty())
        option->backgroundBrush = QColor(FELD_WARNFARBE);
}

bool SpinBoxDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    const QVariant v = index.data(Qt::EditRole);
    const QString g = v.isValid() ? grenze(v.toDouble()) : QString();
    if (!event || !view || event->type() != QEvent::ToolTip || g.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Beside a tip the cell has of its own (the free-edge mark of a load).
    QString tipp = spaltenname(index.model(), index.column()) + " außerhalb der Grenzen: " + g;
    const QString eigener = index.data(Qt::ToolTipRole).toString();
    if (!eigener.isEmpty())
        tipp = eigener + "\n" + tipp;
    QToolTip::showText(event->globalPos(), tipp, view->viewport(), option.rect);
    return true;
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    VELKSpinBox *editor = new VELKSpinBox(parent);
    editor->setMinimum(minimum);
    editor->setMaximum(maximum);
    editor->setDecimals(decimals);
    editor->setSingleStep(step);
    editor->setFrame(false);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QDoubleSpinBox *feld = qobject_cast<QDoubleSpinBox *>(editor);
    if (!feld)
        return;
    // A value beyond the editor's bounds (read from a file) is shown as it
    // is, not cut to them.
    const double v = index.model()->data(index, Qt::EditRole).toDouble();
    feld->setRange(std::min(minimum, v), std::max(maximum, v));
    feld->setValue(v);
}

SpinBoxDelegate::Eingabe SpinBoxDelegate::eingabe(const QAbstractSpinBox *editor) const
{
    // The text is read as typed: every way of finishing the entry comes
    // here before the editor could cut or round it.
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    const double roh = feld ? feld->valueFromText(feld->cleanText()) : 0;
    return {roh, FeldGrenzen::gerundet(roh, decimals)};
}

bool SpinBoxDelegate::getippt(QWidget *editor, const QModelIndex &index) const
{
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    if (!feld || !index.isValid())
        return false;
    const Eingabe e = eingabe(feld);
    return (decimals == 0 && e.roh != e.wert) ||
           e.wert != FeldGrenzen::gerundet(index.data(Qt::EditRole).toDouble(), decimals);
}

QString SpinBoxDelegate::ablehnung(QWidget *editor, const QModelIndex &index) const
{
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    // An editor closed on the value it was opened with changes nothing,
    // whatever the bounds.
    if (!getippt(editor, index))
        return QString();
    const Eingabe e = eingabe(feld);
    const auto zahl = [this](double v) { return QString::number(v, 'f', decimals); };
    const QString zelle =
        QString("Zeile %1, Spalte \"%2\": ").arg(index.row() + 1).arg(spaltenname(index.model(), index.column()));
    const QString alt = zahl(index.data(Qt::EditRole).toDouble());
    // A column of whole numbers (the wall numbers) would round "2.7" to 3:
    // another number than the one typed.
    if (decimals == 0 && e.roh != e.wert)
        return FeldGrenzen::ablehnungstext(zelle + feld->cleanText(), QStringLiteral("nur ganze Zahlen"), alt);
    const QString g = grenze(e.wert);
    return g.isEmpty() ? QString() : FeldGrenzen::ablehnungstext(zelle + zahl(e.wert), g, alt);
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QDoubleSpinBox *feld = qobject_cast<QDoubleSpinBox *>(editor);
    if (!feld || !getippt(editor, index))
        return;
    // A value typed beyond the bounds is refused, not cut to them: the cell
    // keeps its value and the message says which bound it met.
    const QString nein = ablehnung(editor, index);
    if (!nein.isEmpty()) {
        FeldGrenzen::melde_ablehnung(editor, nein);
        return;
    }
    feld->interpretText();
    model->setData(index, feld->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant &value, const QLocale &) const
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    return c.toString(value.toDouble(), 'f', decimals);
}

bool SpinBoxDelegate::eventFilter(QObject *object, QEvent *event)
{
    // The spin box would take Enter first and put a value beyond its bounds
    // to the bound, a fraction in a whole-number column to the next whole
    // number; the delegate's own Enter handling lets it. So Enter (of either
    // key) finishes the entry here, as Tab and leaving the cell do: the
    // typed text goes to the refusal or into the cell, and the editor closes.
    QWidget *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

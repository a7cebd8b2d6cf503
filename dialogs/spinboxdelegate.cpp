// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// in the C locale with the column's decimals, or with as many as a value
// needs to be shown as the input file keeps it.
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
#include <cmath>

namespace {

// What the messages call a cell's column: its header on one line.
QString spaltenname(const QAbstractItemModel *model, int spalte)
{
    return model->headerData(spalte, Qt::Horizontal).toString().replace('\n', ' ');
}

// The most decimals a cell shows, as many as may be typed into it.
const int STELLEN_MAX = 9;

QString c_text(double v, int stellen)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    return c.toString(v, 'f', stellen);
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

double SpinBoxDelegate::behalten(double v)
{
    return std::isfinite(v) ? QString::number(v, 'g', 6).toDouble() : v;
}

// The decimals that show v as the input file keeps it, at least the
// column's own.
int SpinBoxDelegate::stellen(double v) const
{
    const double g = behalten(v);
    if (!std::isfinite(g))
        return decimals;
    for (int s = decimals; s < STELLEN_MAX; ++s)
        if (c_text(g, s).toDouble() == g)
            return s;
    return STELLEN_MAX;
}

QString SpinBoxDelegate::text(double v) const
{
    const int s = stellen(v);
    QString t = c_text(v, s);
    // A value that rounds to zero: 0.000, never -0.000.
    if (t.startsWith('-') && c_text(0.0, s) == t.mid(1))
        t.remove(0, 1);
    return t;
}

QString SpinBoxDelegate::grenze(double v) const
{
    // Compared as the cell keeps it and shows it: 99.0004 is beyond 99.
    const double g = behalten(v);
    if (g < minimum)
        return "mindestens " + c_text(minimum, decimals);
    if (g > maximum)
        return "höchstens " + c_text(maximum, decimals);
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
    // is, not cut to them, and with the digits the cell shows it with: an
    // editor closed without a key typed changes nothing.
    const double v = index.model()->data(index, Qt::EditRole).toDouble();
    feld->setDecimals(stellen(v));
    feld->setRange(std::min(minimum, v), std::max(maximum, v));
    feld->setValue(v);
}

double SpinBoxDelegate::eingabe(const QAbstractSpinBox *editor) const
{
    // The text is read as typed: every way of finishing the entry comes
    // here before the editor could cut or round it.
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    const double roh = feld ? feld->valueFromText(feld->cleanText()) : 0;
    return behalten(roh);
}

bool SpinBoxDelegate::getippt(QWidget *editor, const QModelIndex &index) const
{
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    if (!feld || !index.isValid())
        return false;
    // Compared with the value the cell holds, not with the digits it
    // shows: 3 typed over 3.0001 is taken. The editor opens with the digits
    // the cell shows, which are the value as the file keeps it.
    return eingabe(feld) != behalten(index.data(Qt::EditRole).toDouble());
}

QString SpinBoxDelegate::ablehnung(QWidget *editor, const QModelIndex &index) const
{
    const auto *feld = qobject_cast<const QDoubleSpinBox *>(editor);
    // An editor closed on the value it was opened with changes nothing,
    // whatever the bounds.
    if (!getippt(editor, index))
        return QString();
    const double wert = eingabe(feld);
    const QString zelle =
        QString("Zeile %1, Spalte \"%2\": ").arg(index.row() + 1).arg(spaltenname(index.model(), index.column()));
    const QString alt = text(index.data(Qt::EditRole).toDouble());
    // A column of whole numbers (the wall numbers) would round "2.7" to 3:
    // another number than the one typed.
    if (decimals == 0 && wert != std::round(wert))
        return FeldGrenzen::ablehnungstext(zelle + feld->cleanText(), QStringLiteral("nur ganze Zahlen"), alt);
    const QString g = grenze(wert);
    return g.isEmpty() ? QString() : FeldGrenzen::ablehnungstext(zelle + text(wert), g, alt);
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
    // The value as typed, not as the editor's decimals would round it.
    model->setData(index, eingabe(feld), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return text(value.toDouble());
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

// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// with a fixed number of decimals in the C locale.
#include "spinboxdelegate.h"

#include "feldgrenzen.h"
#include "velkspinbox.h"

#include <QLocale>
#include <algorithm>

SpinBoxDelegate::SpinBoxDelegate(QObject *parent, int decimals, double minimum, double maximum, double step)
    : QStyledItemDelegate(parent), decimals(decimals), minimum(minimum), maximum(maximum), step(step)
{
}

void SpinBoxDelegate::set_minmax(double minimum, double maximum)
{
    this->minimum = minimum;
    this->maximum = maximum;
}

void SpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem rechts(option);
    rechts.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, rechts, index);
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

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QDoubleSpinBox *feld = qobject_cast<QDoubleSpinBox *>(editor);
    if (!feld)
        return;
    // A value typed beyond the bounds is refused, not cut to them: the cell
    // keeps its value and the message says which bound it met. An editor
    // closed on the value it was opened with changes nothing, whatever the
    // bounds.
    const auto gerundet = [feld](double v) { return FeldGrenzen::gerundet(v, feld->decimals()); };
    const double roh = feld->valueFromText(feld->cleanText());
    const double getippt = gerundet(roh);
    const double alt = index.data(Qt::EditRole).toDouble();
    const QString kopf = model->headerData(index.column(), Qt::Horizontal).toString().replace('\n', ' ');
    const auto zahl = [this](double v) { return QString::number(v, 'f', decimals); };
    // A column of whole numbers (the wall numbers) would round "2.7" to 3:
    // another number than the one typed.
    if (decimals == 0 && roh != getippt) {
        FeldGrenzen::melde_ablehnung(
            editor, QString("Zeile %1, Spalte \"%2\": %3").arg(index.row() + 1).arg(kopf, feld->cleanText()),
            QStringLiteral("nur ganze Zahlen"), zahl(alt));
        return;
    }
    if (getippt == gerundet(alt))
        return;
    if (getippt < minimum || getippt > maximum) {
        FeldGrenzen::melde_ablehnung(
            editor, QString("Zeile %1, Spalte \"%2\": %3").arg(index.row() + 1).arg(kopf, zahl(getippt)),
            getippt < minimum ? "mindestens " + zahl(minimum) : "höchstens " + zahl(maximum), zahl(alt));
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

// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// with a fixed number of decimals in the C locale.
#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include <QStyledItemDelegate>

class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SpinBoxDelegate(QObject *parent, int decimals, double minimum, double maximum, double step);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    // New bounds for editors opened from now on; open editors and the values
    // already in the cells stay as they are.
    void set_minmax(double minimum, double maximum);

private:
    int decimals;
    double minimum;
    double maximum;
    double step;
};

#endif

// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// with a fixed number of decimals in the C locale.
#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include <QStyledItemDelegate>

class QAbstractSpinBox;

class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SpinBoxDelegate(QObject *parent, int stellen, double unten, double oben, double schritt);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // A cell whose value lies beyond the bounds tells which bound.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // New bounds for editors opened from now on; open editors and the values
    // already in the cells stay as they are.
    void set_minmax(double unten, double oben);

    // The bound a value of a cell does not keep ("höchstens 99.000"), or an
    // empty text when it keeps both.
    QString grenze(double v) const;
    // Why the text typed into the cell's editor cannot be taken: the text of
    // the refusal, or an empty text when it can (or nothing changed).
    QString ablehnung(QWidget *editor, const QModelIndex &index) const;
    // Whether the cell's editor holds a text typed over the cell's value.
    bool getippt(QWidget *editor, const QModelIndex &index) const;

protected:
    // A value beyond the bounds (read from a file, taken over) is shown as it
    // is, in the warning colour of the fields.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // Enter takes the typed text to the one refusal before the editor could
    // cut it to its bounds or round it.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // The number an editor's text stands for, as typed and as the column
    // keeps it (rounded to its decimals).
    struct Eingabe {
        double roh;
        double wert;
    };
    Eingabe eingabe(const QAbstractSpinBox *editor) const;

    int decimals;
    double minimum;
    double maximum;
    double step;
};

#endif

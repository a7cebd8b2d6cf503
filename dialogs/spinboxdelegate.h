// Numeric table cells: edited in a frameless decimal field, shown right-aligned
// in the C locale with the column's decimals, or with as many as a value
// needs to be shown as the input file keeps it.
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
    // A value as the cell shows it: with the column's decimals, or with as
    // many more as the value needs, up to the six significant digits the
    // input file keeps (3.0001 in a column of three decimals reads 3.0001,
    // not 3.000), so that a cell never hides a difference; a zero never
    // with a minus.
    QString text(double v) const;
    // A number as a cell keeps it: a typed value, and a stored one for the
    // comparison with it, to the six significant digits of the input file.
    static double behalten(double v);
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
    // The number an editor's text stands for, as the cell keeps it.
    double eingabe(const QAbstractSpinBox *editor) const;
    // The decimals text(v) shows v with.
    int stellen(double v) const;

    int decimals;
    double minimum;
    double maximum;
    double step;
};

#endif

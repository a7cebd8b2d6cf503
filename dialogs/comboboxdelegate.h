// Text cells chosen from a fixed list: wall and load directions and the
// load-duration classes.
#ifndef COMBOBOXDELEGATE_H
#define COMBOBOXDELEGATE_H

#include <QItemDelegate>
#include <QStringList>

class ComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // list: 0 and 3 the directions, 1 and 2 the load-duration classes (2
    // with "kurz/sehr kurz" as the sixth), any other number an empty list.
    ComboBoxDelegate(QObject *parent, int list);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    // A choice reaches the cell as soon as an item is activated, not only
    // when the editor loses the focus.
    void emitCommitData();

private:
    QStringList items;
};

#endif

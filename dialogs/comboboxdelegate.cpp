// Text cells chosen from a fixed list: wall and load directions and the
// load-duration classes.
#include "comboboxdelegate.h"

#include <QComboBox>
#include <algorithm>

namespace {

QStringList auswahlliste(int list)
{
    switch (list) {
    case 0:
    case 3:
        return {"x-Richtung", "y-Richtung"};
    case 1:
        return {"ständig", "lang", "mittel", "kurz", "sehr kurz", "--------------", "außergewöhnlich", "Erdbeben"};
    case 2:
        return {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich", "Erdbeben"};
    default:
        return {};
    }
}

} // namespace

ComboBoxDelegate::ComboBoxDelegate(QObject *parent, int list) : QItemDelegate(parent), items(auswahlliste(list))
{
}

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    QComboBox *editor = new QComboBox(parent);
    editor->addItems(items);
    editor->setFrame(false);
    connect(editor, SIGNAL(activated(int)), this, SLOT(emitCommitData()));
    return editor;
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QComboBox *liste = qobject_cast<QComboBox *>(editor);
    if (!liste) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.model()->data(index, Qt::DisplayRole).toString();
    liste->setCurrentIndex(liste->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QComboBox *liste = qobject_cast<QComboBox *>(editor);
    if (!liste) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Nothing chosen keeps the cell as it was: an empty text would be read
    // back as class or direction 0.
    if (liste->currentIndex() < 0)
        return;
    model->setData(index, liste->currentText(), Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    // The list covers its cell and shows its longest item whole ("x-Richtu"
    // tells nothing): where the column is narrower it reaches over the next
    // one while it is open, and at the view's right edge it grows to the
    // left. The columns keep the room the names need.
    QRect r = option.rect;
    r.setWidth(std::max(r.width(), editor->sizeHint().width()));
    const QWidget *ansicht = editor->parentWidget();
    if (ansicht && r.right() > ansicht->width() - 1)
        r.moveRight(std::max(option.rect.right(), ansicht->width() - 1));
    editor->setGeometry(r);
}

void ComboBoxDelegate::emitCommitData()
{
    emit commitData(qobject_cast<QWidget *>(sender()));
}

// Number fields and choice lists that change only under the user's hand: a
// wheel turned over one that has not the focus scrolls the page behind it,
// as if the field were not there; Ctrl+PageUp and Ctrl+PageDown, which other
// programs take for a change of page, do not step it by ten.
#include "mausradsperre.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

MausradSperre::MausradSperre(QWidget *w) : QObject(w)
{
    setObjectName("mausradsperre");
    // A field would take the focus from the wheel that passes over it, and
    // the same turn would then change it.
    if (w->focusPolicy() == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(this);
}

void MausradSperre::an(QWidget *w)
{
    if (w && !w->findChild<MausradSperre *>("mausradsperre", Qt::FindDirectChildrenOnly))
        new MausradSperre(w);
}

void MausradSperre::an_alle(QWidget *fenster)
{
    for (QAbstractSpinBox *f : fenster->findChildren<QAbstractSpinBox *>())
        an(f);
    for (QComboBox *l : fenster->findChildren<QComboBox *>())
        an(l);
}

bool MausradSperre::eventFilter(QObject *o, QEvent *e)
{
    const QWidget *w = static_cast<QWidget *>(parent());
    if (o != w)
        return false;
    if (e->type() == QEvent::Wheel && !w->hasFocus()) {
        // Left unaccepted, the wheel goes on to the widgets behind.
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const QKeyEvent *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) && (k->modifiers() & Qt::ControlModifier)) {
            e->ignore();
            return true;
        }
    }
    return false;
}

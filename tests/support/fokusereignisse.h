// What a widget is told of the focus, counted: the tests of a dialog whose
// buttons move while the user types or drags ask that nothing is.
#pragma once
#include <QEvent>
#include <QObject>

namespace testutil {

// Installed on a widget, counts the times it gains or loses the focus, or
// is about to.
class Fokusereignisse : public QObject
{
public:
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::FocusAboutToChange;
        return false;
    }
};

} // namespace testutil

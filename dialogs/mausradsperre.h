// Number fields and choice lists that change only under the user's hand: the
// mouse wheel turns them only while they have the focus, and Ctrl+PageUp or
// Ctrl+PageDown never steps them.
#ifndef MAUSRADSPERRE_H
#define MAUSRADSPERRE_H

#include <QObject>

class QWidget;

class MausradSperre : public QObject
{
    Q_OBJECT

public:
    // The number field or choice list w from now on (once per widget).
    static void an(QWidget *w);
    // Every number field and choice list within fenster.
    static void an_alle(QWidget *fenster);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit MausradSperre(QWidget *w);
};

#endif

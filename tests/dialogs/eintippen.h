// A value entered as a user enters it (everything selected, the keys, then
// Enter), and the refusal a field or a cell shows for it.
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWidget>

namespace dialogtest {

// Without `bestaetigen` the entry is typed and left unfinished.
inline void eintippen(QWidget *feld, const QString &text, bool bestaetigen = true)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
    if (bestaetigen)
        QTest::keyClick(feld, Qt::Key_Return);
}

// The text of the refusal shown within `fenster`, the message closed; empty
// when there is none.
inline QString ablehnung(QWidget *fenster)
{
    QMessageBox *m = fenster->findChild<QMessageBox *>("eingabe_abgelehnt");
    if (!m)
        return QString();
    const QString text = m->text();
    m->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

} // namespace dialogtest

// A number entered as a user enters it (everything selected, the keys, then
// Enter), and the refusal a field or a cell shows for it.
#pragma once
#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>

namespace dialogtest {

inline void eintippen(QAbstractSpinBox *feld, const QString &text)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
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

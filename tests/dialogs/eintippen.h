// A value entered as a user enters it (everything selected, the keys, then
// Enter), into a field or a table cell, and the refusal it gets.
#pragma once
#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWheelEvent>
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

// The ways a user finishes the entry of a table cell; Offen leaves it open.
enum class Abschluss { Enter, ZiffernblockEnter, Tab, Backtab, KlickDaneben, Offen };

inline const char *abschluss_name(Abschluss a)
{
    switch (a) {
    case Abschluss::Enter: return "Enter";
    case Abschluss::ZiffernblockEnter: return "Enter des Ziffernblocks";
    case Abschluss::Tab: return "Tab";
    case Abschluss::Backtab: return "Backtab";
    case Abschluss::KlickDaneben: return "Klick daneben";
    case Abschluss::Offen: return "offen";
    }
    return "";
}

// The cell editor of the view that has the focus, if one has.
inline QWidget *zellen_editor(QAbstractItemView *t)
{
    QWidget *f = QApplication::focusWidget();
    return f && f->parentWidget() == t->viewport() ? f : nullptr;
}

// Opens the cell's editor by a double click (press, release, double click,
// release on the cell), types the text over all it shows and finishes the
// entry: a click elsewhere goes to the cell below (above, in the last row).
// The editor that was typed into, or null when none opened.
inline QWidget *zelle_eintippen(QAbstractItemView *t, int row, int col, const QString &text, Abschluss wie)
{
    QApplication::setActiveWindow(t->window());
    const QPoint mitte = t->visualRect(t->model()->index(row, col)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QWidget *editor = zellen_editor(t);
    if (!editor)
        return nullptr;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    switch (wie) {
    case Abschluss::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Abschluss::ZiffernblockEnter:
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Abschluss::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Abschluss::Backtab:
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Abschluss::KlickDaneben: {
        const int daneben = row + 1 < t->model()->rowCount() ? row + 1 : row - 1;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                          t->visualRect(t->model()->index(daneben, col)).center());
        break;
    }
    case Abschluss::Offen:
        break;
    }
    QApplication::processEvents();
    return editor;
}

// Turns the mouse wheel by `rasten` notches (up is positive) over the middle
// of w as the window system delivers it: to the widget under the cursor (a
// field's line edit), passed on to its parents while none takes it, and
// giving the focus to one that takes the focus by the wheel.
inline void rad_drehen(QWidget *w, int rasten)
{
    const QPoint mitte = w->rect().center();
    QWidget *ziel = w->childAt(mitte) ? w->childAt(mitte) : w;
    const QPoint lokal = ziel->mapFrom(w, mitte);
    QWheelEvent rad(QPointF(lokal), QPointF(ziel->mapToGlobal(lokal)), QPoint(), QPoint(0, 120 * rasten),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Straight to the application, as the test library sends its mouse
    // events: sendEvent would take the event for one of the program's own.
    QSpontaneKeyEvent::setSpontaneous(&rad);
    qApp->notify(ziel, &rad);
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

// Test helpers for windows on a real X screen (support/xschirm.h): waiting
// for the window manager, the pointer moved and clicked by real X events
// (xdotool), and what lies whole on the screen.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "screenshot.h"

namespace schirmtest {

// Runs the event loop until `bis` holds, at most ms milliseconds.
inline bool warten(const std::function<bool()> &bis, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!bis()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

inline QRect frei()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's frame on the screen as the window system reports it now.
inline QRect rahmen(const QWidget *w)
{
    return w->geometry().marginsAdded(w->windowHandle()->frameMargins());
}

// Shows a window and waits until the window manager has framed it, it is
// exposed and its frame stands still (a loaded machine may take seconds).
inline ::testing::AssertionResult zeigen(QWidget *w)
{
    w->show();
    if (!warten([w] { return w->isVisible() && !w->windowHandle()->frameMargins().isNull(); }, 15000))
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " not framed";
    if (!QTest::qWaitForWindowExposed(w, 15000))
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " not exposed";
    QRect vorher;
    if (!warten(
            [w, &vorher] {
                const QRect jetzt = rahmen(w);
                const bool still = jetzt == vorher;
                vorher = jetzt;
                QTest::qWait(30);
                return still;
            },
            15000))
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " does not stand still";
    return ::testing::AssertionSuccess();
}

// The widget's rectangle on the screen.
inline QRect global(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The widget shows whole: on the screen's free area, and not cut by a
// parent (a scrolled page) either.
inline bool ganz_zu_sehen(const QWidget *w)
{
    if (!w->isVisible() || !frei().contains(global(w)))
        return false;
    return w->visibleRegion().boundingRect() == w->rect();
}

inline ::testing::AssertionResult xdotool(const QStringList &args)
{
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return ::testing::AssertionFailure() << "xdotool " << args.join(' ').toStdString() << ": "
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// The pointer to a point of the widget (its middle by default).
inline ::testing::AssertionResult zeigen_auf(const QWidget *w, QPoint p = QPoint(-1, -1))
{
    const QPoint g = w->mapToGlobal(p.x() < 0 ? w->rect().center() : p);
    // (xdotool's own --sync waits for ever where the pointer stands already.)
    const ::testing::AssertionResult hin = xdotool({"mousemove", QString::number(g.x()), QString::number(g.y())});
    if (hin && !warten([g] { return QCursor::pos() == g; }, 2000))
        return ::testing::AssertionFailure() << "the pointer did not reach " << g.x() << "," << g.y();
    return hin;
}

// A click of the left button by the X server where the widget lies; what
// lies above it there gets it, as a user's click would.
inline ::testing::AssertionResult klicken(const QWidget *w, QPoint p = QPoint(-1, -1))
{
    const ::testing::AssertionResult hin = zeigen_auf(w, p);
    if (!hin)
        return hin;
    QTest::qWait(20);
    const ::testing::AssertionResult k = xdotool({"click", "1"});
    QTest::qWait(50);
    return k;
}

// Page i of the tab widget opened by a click on its tab.
inline ::testing::AssertionResult seite_oeffnen(QTabWidget *tabs, int i)
{
    QTabBar *reiter = tabs->tabBar();
    const ::testing::AssertionResult geklickt = klicken(reiter, reiter->tabRect(i).center());
    if (!geklickt)
        return geklickt;
    if (!warten([&] { return tabs->currentIndex() == i; }))
        return ::testing::AssertionFailure() << "tab " << i << " did not open";
    return ::testing::AssertionSuccess();
}

// A picture of the whole screen, window frames included.
inline bool bild(const QString &name)
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).save(testutil::screenshotPath(name + ".png"));
}

} // namespace schirmtest

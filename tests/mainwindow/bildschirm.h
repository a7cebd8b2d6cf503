// Test helpers for windows on a real X screen (support/xschirm.h): waiting
// for the window manager, the pointer moved and clicked by real X events
// (xdotool) and waiting until the program has them, and what lies whole on
// the screen, as the program sees it and as the X server has it.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "screenshot.h"
#include "xschirm.h"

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

// What the program has received, counted as Qt hands the X server's events
// to its windows: where the pointer last moved or entered, the button
// releases, the wheel's notches and the keys let go; and where each window
// stood when it was shown, before anything fitted it into the screen.
class Wache : public QObject {
public:
    using QObject::QObject;
    QPoint wo{-1, -1};
    int losgelassen = 0, gedreht = 0, tasten = 0;
    QHash<const QObject *, QRect> gezeigt;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            gezeigt[o] = static_cast<QWidget *>(o)->geometry();
        if (!o->isWindowType())
            return false;
        switch (e->type()) {
        case QEvent::MouseMove:
            wo = static_cast<QMouseEvent *>(e)->screenPos().toPoint();
            break;
        case QEvent::Enter:
            wo = static_cast<QEnterEvent *>(e)->screenPos().toPoint();
            break;
        case QEvent::MouseButtonRelease:
            ++losgelassen;
            break;
        case QEvent::Wheel:
            ++gedreht;
            break;
        case QEvent::KeyRelease:
            ++tasten;
            break;
        default:
            break;
        }
        return false;
    }
};

// The one watch of the application, from the first call on.
inline Wache &wache()
{
    static Wache *w = [] {
        Wache *neu = new Wache(qApp);
        qApp->installEventFilter(neu);
        return neu;
    }();
    return *w;
}

// The screen's free area (what a panel leaves) as the program sees it.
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
    wache();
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

inline QString als_text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's frame lies in the screen's free area as the X server has
// both, in the screen's own pixels: a program that scales its windows
// reckons in pixels of its own, which round.
inline ::testing::AssertionResult im_freien(const QWidget *w)
{
    const QRect frei = testutil::XSchirm::frei(), r = testutil::XSchirm::rahmen(w->winId());
    if (frei.isNull() || r.isNull())
        return ::testing::AssertionFailure() << "the X server names no free area or frame";
    if (!frei.contains(r))
        return ::testing::AssertionFailure() << w->objectName().toStdString() << "'s frame "
                                             << als_text(r).toStdString() << " is not within the free area "
                                             << als_text(frei).toStdString();
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult xdotool(const QStringList &args)
{
    const std::string aufruf = "xdotool " + args.join(' ').toStdString();
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForStarted(10000))
        return ::testing::AssertionFailure() << aufruf << ": cannot start: " << p.errorString().toStdString();
    if (!p.waitForFinished(10000))
        return ::testing::AssertionFailure() << aufruf << ": no end within 10 s";
    if (p.exitStatus() != QProcess::NormalExit)
        return ::testing::AssertionFailure() << aufruf << ": crashed";
    if (p.exitCode() != 0)
        return ::testing::AssertionFailure() << aufruf << ": exit code " << p.exitCode() << ": "
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// The pointer to a point of the widget (its middle by default), once the
// program has seen it there. xdotool takes the screen's own pixels, which a
// scale factor makes more than the program's.
inline ::testing::AssertionResult zeigen_auf(const QWidget *w, QPoint p = QPoint(-1, -1))
{
    Wache &ereignisse = wache();
    const QPoint g = w->mapToGlobal(p.x() < 0 ? w->rect().center() : p);
    // Where it stands already, no event comes (and xdotool's own --sync
    // would wait for ever); a click there carries its place itself.
    if (QCursor::pos() == g)
        return ::testing::AssertionSuccess();
    const qreal f = w->devicePixelRatioF();
    const ::testing::AssertionResult hin =
        xdotool({"mousemove", QString::number(qRound(g.x() * f)), QString::number(qRound(g.y() * f))});
    if (hin && !warten([g, &ereignisse] { return QCursor::pos() == g && ereignisse.wo == g; }, 2000))
        return ::testing::AssertionFailure() << "the pointer did not reach " << g.x() << "," << g.y()
                                             << " (the program saw it last at " << ereignisse.wo.x() << ","
                                             << ereignisse.wo.y() << ")";
    return hin;
}

// A click of the left button by the X server where the widget lies; what
// lies above it there gets it, as a user's click would. Done once the
// program has the button's release.
inline ::testing::AssertionResult klicken(const QWidget *w, QPoint p = QPoint(-1, -1))
{
    const ::testing::AssertionResult hin = zeigen_auf(w, p);
    if (!hin)
        return hin;
    Wache &ereignisse = wache();
    const int vorher = ereignisse.losgelassen;
    const ::testing::AssertionResult k = xdotool({"click", "1"});
    if (k && !warten([&ereignisse, vorher] { return ereignisse.losgelassen > vorher; }, 2000))
        return ::testing::AssertionFailure() << "the click did not reach the program";
    return k;
}

// The wheel turned `mal` notches over a point of the widget: X's buttons 4
// (up), 5 (down), 6 (left) and 7 (right). Done once the program has them.
inline ::testing::AssertionResult rad(const QWidget *w, QPoint p, int knopf, int mal)
{
    const ::testing::AssertionResult hin = zeigen_auf(w, p);
    if (!hin)
        return hin;
    Wache &ereignisse = wache();
    const int vorher = ereignisse.gedreht;
    const ::testing::AssertionResult k =
        xdotool({"click", "--repeat", QString::number(mal), "--delay", "10", QString::number(knopf)});
    if (k && !warten([&ereignisse, vorher, mal] { return ereignisse.gedreht >= vorher + mal; }, 2000))
        return ::testing::AssertionFailure() << "the wheel's " << mal << " notches did not reach the program";
    return k;
}

// A key pressed and let go by the X server (xdotool's name of it, such as
// "Tab" or "shift+Tab"), to the window that has the keyboard. Done once the
// program has it.
inline ::testing::AssertionResult taste(const char *name)
{
    Wache &ereignisse = wache();
    const int vorher = ereignisse.tasten;
    const ::testing::AssertionResult k = xdotool({"key", name});
    if (k && !warten([&ereignisse, vorher] { return ereignisse.tasten > vorher; }, 2000))
        return ::testing::AssertionFailure() << "the key " << name << " did not reach the program";
    return k;
}

// The lower right corner of the window's frame held by the pointer's left
// button, pressed there by the X server, and dragged as a hand drags it,
// slowly, a pixel of the screen at a time: the window manager, which holds
// pointer and keyboard meanwhile, makes the window follow. Let go when the
// object goes.
class Zug {
public:
    explicit Zug(QWidget *w) : w_(w)
    {
        const QRect r = testutil::XSchirm::rahmen(w->winId());
        x_ = r.x() + r.width() - 3;
        y_ = r.y() + r.height() - 2;
        gehalten_ = xdotool({"mousemove", QString::number(x_), QString::number(y_)});
        QTest::qWait(100);
        if (gehalten_)
            gehalten_ = xdotool({"mousedown", "1"});
        QTest::qWait(100);
    }
    ~Zug()
    {
        if (gehalten_)
            (void)xdotool({"mouseup", "1"});
        QTest::qWait(200);
    }
    Zug(const Zug &) = delete;
    Zug &operator=(const Zug &) = delete;

    // The corner moved by `um` pixels of the screen, one at a time along
    // both axes, a step every `ms` milliseconds; done once the window has
    // the size it follows to.
    ::testing::AssertionResult um(QPoint um, int ms = 200)
    {
        if (!gehalten_)
            return ::testing::AssertionFailure() << "the frame's corner is not held";
        const int schritte = qMax(qAbs(um.x()), qAbs(um.y()));
        const QSize vorher = testutil::XSchirm::rahmen(w_->winId()).size();
        for (int i = 1; i <= schritte; ++i) {
            const QPoint hin(x_ + um.x() * i / schritte, y_ + um.y() * i / schritte);
            const ::testing::AssertionResult m =
                xdotool({"mousemove", QString::number(hin.x()), QString::number(hin.y())});
            if (!m)
                return m;
            QTest::qWait(ms);
        }
        x_ += um.x();
        y_ += um.y();
        // The window's size in its own pixels rounds: the frame follows the
        // pointer to a pixel.
        const QSize soll = vorher + QSize(um.x(), um.y());
        QSize jetzt;
        const bool gefolgt = warten([&] {
            jetzt = testutil::XSchirm::rahmen(w_->winId()).size();
            return qAbs(jetzt.width() - soll.width()) <= 1 && qAbs(jetzt.height() - soll.height()) <= 1;
        });
        if (!gefolgt)
            return ::testing::AssertionFailure() << "the frame has " << jetzt.width() << "x" << jetzt.height()
                                                 << ", not " << soll.width() << "x" << soll.height();
        QTest::qWait(ms);
        return ::testing::AssertionSuccess();
    }

private:
    QWidget *w_;
    int x_ = 0, y_ = 0;
    bool gehalten_ = false;
};

// The window as it shows, without a focus: no field's text cursor blinks
// in it, no frame marks the focus. (The focus is taken from it.)
inline QImage ohne_fokus(QWidget *w)
{
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    QApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

// The scroll area that holds a page's content (dialogs/seitenrolle.h).
inline QScrollArea *rolle_der_seite(QWidget *seite)
{
    return seite->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
}

// Turns the wheel over the area's scroll bars, two notches at a time, until
// the widget shows whole: down or up first, then right or left.
inline bool hinrollen(QScrollArea *rolle, QWidget *ziel)
{
    for (int i = 0; i < 40 && !ganz_zu_sehen(ziel); ++i) {
        const QRect z(ziel->mapTo(rolle->viewport(), QPoint(0, 0)), ziel->size());
        const QRect v = rolle->viewport()->rect();
        const bool senkrecht = z.bottom() > v.bottom() || z.top() < v.top();
        QScrollBar *balken = senkrecht ? rolle->verticalScrollBar() : rolle->horizontalScrollBar();
        const int knopf = senkrecht ? (z.bottom() > v.bottom() ? 5 : 4) : (z.right() > v.right() ? 7 : 6);
        if (!balken->isVisible() || !rad(balken, balken->rect().center(), knopf, 2))
            return false;
    }
    return ganz_zu_sehen(ziel);
}

// The visible top-level window of class T, if one is.
template <class T>
T *offen()
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(t))
            if (d->isVisible())
                return d;
    return nullptr;
}

// The scroll area whose content holds the widget, if it lies in a part of
// its window that scrolls.
inline QScrollArea *rollbereich_von(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(p))
            if (a->widget() && a->widget()->isAncestorOf(w))
                return a;
    return nullptr;
}

// The push and tool buttons that show in the window w, those in a part
// that scrolls (`rollend`) or the others.
inline QList<QAbstractButton *> knoepfe(QWidget *w, bool rollend)
{
    QList<QAbstractButton *> k;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->window() == w && (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)) &&
            (rollbereich_von(b) != nullptr) == rollend)
            k << b;
    return k;
}

// The frame of the window, title bar included, and every button in it whole
// in the screen's free area, as the program and as the X server see it;
// those of a part that scrolls at least where the wheel brings them
// (alle_erreichbar).
inline void ganz_im_schirm(QWidget *w, const char *was)
{
    SCOPED_TRACE(was);
    EXPECT_TRUE(frei().contains(rahmen(w))) << als_text(rahmen(w)).toStdString() << " in "
                                            << als_text(frei()).toStdString();
    EXPECT_TRUE(im_freien(w));
    EXPECT_GT(w->windowHandle()->frameMargins().top(), 0) << "a title bar";
    const QList<QAbstractButton *> fest = knoepfe(w, false);
    for (QAbstractButton *k : fest)
        EXPECT_TRUE(ganz_zu_sehen(k)) << k->objectName().toStdString() << " " << k->text().toStdString() << " at "
                                      << als_text(global(k)).toStdString();
    EXPECT_GT(fest.size() + knoepfe(w, true).size(), 0);
}

// The window's parts that scroll show their top left corner.
inline void oben_links(QWidget *w, const char *was)
{
    SCOPED_TRACE(was);
    for (QScrollArea *a : w->findChildren<QScrollArea *>())
        if (a->isVisible() && a->window() == w) {
            EXPECT_EQ(a->horizontalScrollBar()->value(), 0) << a->objectName().toStdString();
            EXPECT_EQ(a->verticalScrollBar()->value(), 0) << a->objectName().toStdString();
        }
}

// A window all of whose content scrolls (a dialog on a small screen) shows
// no scroll bar where the free area holds the whole content: it is then as
// large as its content.
inline void rollt_nur_wo_noetig(QWidget *w, const char *was)
{
    SCOPED_TRACE(was);
    for (QScrollArea *a : w->findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
        if (a->isVisible() && a->widget()) {
            const QSize mehr = (a->widget()->size() - a->viewport()->size()).expandedTo(QSize(0, 0));
            if (rahmen(w).width() + mehr.width() <= frei().width() &&
                rahmen(w).height() + mehr.height() <= frei().height()) {
                EXPECT_FALSE(a->verticalScrollBar()->isVisible()) << a->objectName().toStdString();
                EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << a->objectName().toStdString();
            }
        }
}

// The window's parts that scroll turned down and right by the wheel, as a
// user reading on does.
inline void weiterrollen(QWidget *w)
{
    for (QScrollArea *a : w->findChildren<QScrollArea *>())
        for (QScrollBar *b : {a->verticalScrollBar(), a->horizontalScrollBar()})
            if (a->isVisible() && a->window() == w && b->isVisible()) {
                EXPECT_TRUE(rad(b, b->rect().center(), b == a->verticalScrollBar() ? 5 : 7, 3))
                    << a->objectName().toStdString();
                EXPECT_GT(b->value(), 0) << a->objectName().toStdString();
            }
}

// Every button of the window's parts that scroll comes whole into view
// under the wheel.
inline void alle_erreichbar(QWidget *w, const char *was)
{
    SCOPED_TRACE(was);
    for (QAbstractButton *k : knoepfe(w, true))
        EXPECT_TRUE(hinrollen(rollbereich_von(k), k)) << k->objectName().toStdString();
}

// A window that fits stands where it was placed: nothing moved it (into a
// corner, say). A window stands where it was when it was shown; a dialog,
// which Qt places only then, centred over its parent window, or over the
// free area when it has none (Qt guesses the frame's title bar there: some
// pixels of tolerance), also where it grew as it was shown.
inline void am_platz(const QWidget *w)
{
    ASSERT_TRUE(wache().gezeigt.contains(w)) << "shown before the watch began";
    const QRect dort = wache().gezeigt.value(w);
    const QMargins rand = w->windowHandle()->frameMargins();
    if (!qobject_cast<const QDialog *>(w)) {
        if (frei().contains(dort.marginsAdded(rand))) {
            EXPECT_EQ(w->geometry().topLeft(), dort.topLeft())
                << als_text(w->geometry()).toStdString() << " shown at " << als_text(dort).toStdString();
        }
        return;
    }
    const QWidget *eltern = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    QRect soll(QPoint(0, 0), w->size());
    soll.moveCenter(eltern ? global(eltern).center() : frei().center());
    if (frei().contains(soll.marginsAdded(rand))) {
        const QPoint abstand = w->geometry().center() - soll.center();
        EXPECT_LE(qAbs(abstand.x()), 45) << als_text(w->geometry()).toStdString() << " centred at "
                                         << als_text(soll).toStdString();
        EXPECT_LE(qAbs(abstand.y()), 45) << als_text(w->geometry()).toStdString() << " centred at "
                                         << als_text(soll).toStdString();
    }
}

// A picture of the whole screen, window frames included.
inline bool bild(const QString &name)
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).save(testutil::screenshotPath(name + ".png"));
}

} // namespace schirmtest

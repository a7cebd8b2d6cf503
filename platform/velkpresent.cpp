// The Qt presenter of the property sheets: a modal window per shown sheet
// that paints the sheet's canvas, turns mouse, wheel and keys into events of
// the queue, moves the sheet by its title bar, and the wait for a person's
// next event.
#include "kvxqt_p.h"
#include "velkinput.h"
#include "velksheet_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "velkdraw.h"

namespace {

// Set through KVXSheetPresenter. 0 never presents, 2 needs a QApplication, and any other value, 1
// at start, needs a display.
int g_mode = 1;
// The innermost loop of kvx_wait_input. The QPointer becomes null once that loop is destroyed, so
// a later wake does nothing.
QPointer<QEventLoop> g_waiting;

// Screen point of the sheet's (0, 0): the primary screen's corner.
QPoint screenOrigin()
{
    QScreen *sc = QGuiApplication::primaryScreen();
    // Without a primary screen the origin is (0, 0).
    return sc ? sc->geometry().topLeft() : QPoint();
}

void wake()
{
    // Ending the innermost wait early lets the reader scan the queue again at once.
    if (g_waiting)
        g_waiting->quit();
}

// Key code of the library for a Qt key press, or -1.
int keyCode(const QKeyEvent *e)
{
    bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: return KVX_KEY_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KVX_KEY_ENTER;
    case Qt::Key_Backspace: return KVX_KEY_BACKSPACE;
    case Qt::Key_Tab: return KVX_KEY_TAB;
    case Qt::Key_Delete: return KVX_KEY_DELETE;
    case Qt::Key_Insert: return KVX_KEY_INSERT;
    case Qt::Key_Up: return KVX_KEY_UP;
    case Qt::Key_Down: return KVX_KEY_DOWN;
    case Qt::Key_Left: return KVX_KEY_LEFT;
    case Qt::Key_Right: return KVX_KEY_RIGHT;
    case Qt::Key_PageUp: return KVX_KEY_PAGEUP;
    case Qt::Key_PageDown: return KVX_KEY_PAGEDOWN;
    case Qt::Key_Home: return ctrl ? KVX_KEY_CTRL_HOME : KVX_KEY_HOME;
    case Qt::Key_End: return ctrl ? KVX_KEY_CTRL_END : KVX_KEY_END;
    default: break;
    }
    // F1 to F10 follow on from KVX_KEY_F1: F3 gives 315 + 2 = 317.
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F10)
        return KVX_KEY_F1 + (e->key() - Qt::Key_F1);
    // Ctrl+C gives 1 + 2 = 3.
    if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 1 + (e->key() - Qt::Key_A);
    if (!e->text().isEmpty()) {
        // Only the first character is converted. Bytes below 32 are dropped, so keys that give no
        // printable character fall to -1.
        std::string b = kvx_to_cp850(e->text().left(1));
        if (!b.empty() && (unsigned char)b[0] >= 32)
            return (unsigned char)b[0];
    }
    return -1;
}

class SheetWindow : public QWidget {
public:
    // The window has no frame: its title bar is part of the canvas, and dragging is handled by the
    // mouse handlers below.
    explicit SheetWindow(PsSheet *s)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), sheet_(s)
    {
        setWindowTitle(kvx_from_cp850(s->title));
        setWindowModality(Qt::ApplicationModal);
        // The window is not deleted on close; kvx_present_close removes it with deleteLater.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // The size is fixed to the canvas; kvx_present_show resizes the window when the canvas
        // size changes.
        setFixedSize(s->canvas.size());
    }

    // After detach, painting, presses and moves return at once.
    void detach() { sheet_ = nullptr; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!sheet_)
            return;
        // The canvas is locked while it is drawn; dirty is cleared because the window now shows
        // it.
        std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
        QPainter p(this);
        p.drawImage(0, 0, sheet_->canvas);
        sheet_->dirty = false;
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        if (!sheet_)
            return;
        // A left press within the title height starts a drag and queues no event. The global start
        // point and the sheet's offset are recorded.
        if (e->button() == Qt::LeftButton && e->pos().y() < kvx_sheet_title_height(sheet_)) {
            dragFrom_ = e->globalPos();
            dragAt_ = QPoint(sheet_->dx, sheet_->dy);
            dragging_ = true;
            return;
        }
        // Middle and other buttons are ignored.
        int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
        if (b)
            send(KVX_EV_PRESS, b, e->pos());
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The release that ends a drag is not queued either, so readers see neither half of a
        // drag.
        if (dragging_ && e->button() == Qt::LeftButton) {
            dragging_ = false;
            return;
        }
        int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
        if (b)
            send(KVX_EV_RELEASE, b, e->pos());
    }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!sheet_)
            return;
        if (dragging_) {
            // The sheet stays on the library's screen, where its drawing is
            // kept.
            QPoint d = dragAt_ + (e->globalPos() - dragFrom_);
            // The sheet stays within the library screen. With x1 10, x2 209 and NPIXEL_X 640, dx
            // ranges from -10 to 430.
            sheet_->dx = std::clamp(d.x(), -sheet_->x1, NPIXEL_X - 1 - sheet_->x2);
            sheet_->dy = std::clamp(d.y(), -sheet_->y1, NPIXEL_Y - 1 - sheet_->y2);
            // The sheet's pdx and pdy pointers, when set, are given the new offset.
            if (sheet_->pdx)
                *sheet_->pdx = sheet_->dx;
            if (sheet_->pdy)
                *sheet_->pdy = sheet_->dy;
            move(screenOrigin() + QPoint(kvx_sheet_left(sheet_), kvx_sheet_top_y(sheet_)));
            return;
        }
        // Mouse tracking is on, so moves are queued even when no button is held.
        send(KVX_EV_MOVE, 0, e->pos());
        showComment(e);
    }

    void leaveEvent(QEvent *) override
    {
        // Far away: every watched rectangle is left.
        KvxEvent ev;
        ev.type = KVX_EV_MOVE;
        ev.x = -100000;
        ev.y = -100000;
        kvx_queue_push_live(ev);
        wake();
    }

    void wheelEvent(QWheelEvent *e) override
    {
        // Deltas add up in units of 120 per step. Two deltas of 60 give 0 steps and then 1.
        // Division truncates toward zero, so -60 gives no step.
        wheel_ += e->angleDelta().y();
        int steps = wheel_ / 120;
        if (!steps || !sheet_)
            return;
        wheel_ -= steps * 120;
        KvxEvent ev;
        ev.type = KVX_EV_WHEEL;
        QPoint p = e->position().toPoint();
        // Window-local coordinates become library screen coordinates.
        ev.x = p.x() + kvx_sheet_left(sheet_);
        ev.y = p.y() + kvx_sheet_top_y(sheet_);
        ev.wheel = steps;
        kvx_queue_push_live(ev);
        wake();
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        int code = keyCode(e);
        if (code < 0)
            return;
        KvxEvent ev;
        ev.type = KVX_EV_KEY;
        ev.key = code;
        // A key carries the current mouse state position.
        ev.x = M_XPOS;
        ev.y = M_YPOS;
        kvx_queue_push_live(ev);
        wake();
    }

    void closeEvent(QCloseEvent *e) override
    {
        // The sheet's owner decides when it goes; closing is its break.
        e->ignore();
        // The close is queued as a live event; readers report it as KVX_MSG_SHEET.
        KvxEvent ev;
        ev.type = KVX_EV_CLOSE;
        kvx_queue_push_live(ev);
        wake();
    }

private:
    void send(int type, int button, QPoint pos)
    {
        KvxEvent ev;
        ev.type = type;
        ev.button = button;
        ev.x = pos.x() + kvx_sheet_left(sheet_);
        ev.y = pos.y() + kvx_sheet_top_y(sheet_);
        kvx_queue_push_live(ev);
        wake();
    }

    // The comment of a button under the mouse as a tool tip.
    void showComment(QMouseEvent *e)
    {
        int x = e->pos().x() + kvx_sheet_left(sheet_), y = e->pos().y() + kvx_sheet_top_y(sheet_);
        // The first button or help item with a non-empty comment under the point wins. Item
        // rectangles are shifted by the sheet offset, and with no match the tip is hidden.
        for (PsItem *it : sheet_->items) {
            if ((it->kind != PS_BUTTON && it->kind != PS_HELP) || it->comment.empty())
                continue;
            if (x >= it->x1 + sheet_->dx && x <= it->x2 + sheet_->dx && y >= it->y1 + sheet_->dy &&
                y <= it->y2 + sheet_->dy) {
                QToolTip::showText(e->globalPos(), kvx_from_cp850(it->comment), this);
                return;
            }
        }
        QToolTip::hideText();
    }

    PsSheet *sheet_;
    bool dragging_ = false;
    QPoint dragFrom_, dragAt_;
    // The rest of the wheel delta that has not yet made a whole step.
    int wheel_ = 0;
};

// The windows created and not yet closed; kvx_present_update repaints each of them.
std::vector<SheetWindow *> g_windows;

} // namespace

bool kvx_presenter_allowed()
{
    if (g_mode == 0 || kvx_no_windows() || !kvx_have_gui())
        return false;
    if (g_mode == 2)
        return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
    return kvx_have_display();
}

void kvx_present_show(PsSheet *s)
{
    if (!s->window) {
        // A sheet's window is made once and reused by later shows.
        SheetWindow *w = new SheetWindow(s);
        s->window = w;
        g_windows.push_back(w);
    }
    QWidget *w = s->window;
    if (w->size() != s->canvas.size())
        w->setFixedSize(s->canvas.size());
    // The window is placed at the origin plus the sheet's left and top on every show, so an offset
    // from dragging is kept.
    w->move(screenOrigin() + QPoint(kvx_sheet_left(s), kvx_sheet_top_y(s)));
    if (!w->isVisible())
        w->show();
    w->raise();
    // Raising and activating the window sends keys to it.
    w->activateWindow();
    w->update();
}

void kvx_present_update()
{
    for (SheetWindow *w : g_windows)
        w->update();
}

void kvx_present_close(PsSheet *s)
{
    if (!s->window)
        return;
    for (size_t i = 0; i < g_windows.size(); ++i)
        if (g_windows[i] == s->window) {
            // Detach comes first so that painting or input before the deferred deletion does not
            // touch the sheet.
            g_windows[i]->detach();
            g_windows[i]->hide();
            g_windows[i]->deleteLater();
            g_windows.erase(g_windows.begin() + (long)i);
            break;
        }
    s->window = nullptr;
}

bool kvx_wait_input(int timeoutMs)
{
    PsSheet *s = kvx_sheet_top();
    // False when nothing can arrive: no top sheet, or its window is missing or hidden.
    if (!s || !s->window || !s->window->isVisible())
        return false;
    kvx_present_update();
    QElapsedTimer clock;
    clock.start();
    // Waits in slices of at most 100 ms, running the waiting functions after each slice. A
    // negative timeout never ends for time.
    while (kvx_queue_size() == 0) {
        // With a timeout of 250 the slices are about 100, 100 and 50 ms, and then it returns
        // false.
        long left = timeoutMs < 0 ? 100 : timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        QEventLoop loop;
        QTimer::singleShot((int)std::min(left, 100L), &loop, &QEventLoop::quit);
        QPointer<QEventLoop> outer = g_waiting;
        // The outer loop is saved and restored, so nested waits always let wake reach the
        // innermost one.
        g_waiting = &loop;
        loop.exec();
        g_waiting = outer;
        kvx_call_waiting_functions(false);
        // If the window went away during the wait, the result is true only if something was
        // queued.
        if (!s->window || !s->window->isVisible())
            return kvx_queue_size() > 0;
    }
    return true;
}

extern "C" int KVXSheetPresenter(int mode)
{
    // The old mode is returned so that the caller can restore it.
    int old = g_mode;
    g_mode = mode;
    return old;
}

QWidget *KVXSheetWindow()
{
    PsSheet *s = kvx_sheet_top();
    return s ? s->window : nullptr;
}

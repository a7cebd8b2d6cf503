// The event queue of the window library (a person's events, then a test's
// script), the mouse state, key and message reading, the mouse pointer and
// the script entries of tests.
#include "velkinput.h"

#include "velksheet_p.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <deque>
#include <vector>

namespace {

std::deque<KvxEvent> g_live;   // what a person did, as it happened
std::deque<KvxEvent> g_script; // what a test will do

enum { POSITION_STACK = 16 };
std::vector<std::pair<int, int>> g_positions;
std::vector<std::vector<int>> g_restrictions;
int g_cursor = 0;

// Every test event goes to the script end, so it is read only after all of a person's events that
// are already queued.
void push(const KvxEvent &e)
{
    g_script.push_back(e);
}

KvxEvent mouseEvent(int type, int button, int x, int y)
{
    KvxEvent e;
    e.type = type;
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
}

// Everything but keys and close events counts as a mouse event: moves, presses, releases and wheel
// steps.
bool isMouse(const KvxEvent &e)
{
    return e.type != KVX_EV_KEY && e.type != KVX_EV_CLOSE;
}

int kindBit(const KvxEvent &e)
{
    switch (e.type) {
    case KVX_EV_MOVE: return KVX_MSG_MOVE;
    // Button 2 is the right button; any other button counts as the left.
    case KVX_EV_PRESS: return e.button == 2 ? KVX_MSG_RIGHT_DOWN : KVX_MSG_LEFT_DOWN;
    case KVX_EV_RELEASE: return e.button == 2 ? KVX_MSG_RIGHT_UP : KVX_MSG_LEFT_UP;
    case KVX_EV_WHEEL: return KVX_MSG_WHEEL;
    case KVX_EV_KEY: return KVX_MSG_KEY;
    // Close events land here, although GetKVXMessage reports a queued close before it would call
    // this.
    default: return KVX_MSG_SHEET;
    }
}

void fill(KVX_MESSAGE *m, int kind, int key)
{
    // The caller's record may be null, and then nothing is written.
    if (!m)
        return;
    m->kind = kind;
    // Position and buttons come from the mouse state, not from the event, so the state must be set
    // before the record is filled.
    m->x = M_XPOS;
    m->y = M_YPOS;
    m->left = M_LEFT;
    m->right = M_RIGHT;
    m->key = key;
    m->wheel = M_SCROLL;
}

// The first key in reading order (index), or -1.
long firstKey()
{
    // Scans both ends in reading order, so a key a person typed comes before any key of the
    // script.
    for (size_t i = 0; i < kvx_queue_size(); ++i)
        if (kvx_queue_at(i)->type == KVX_EV_KEY)
            return (long)i;
    return -1;
}

} // namespace

// ---- Queue shared with the sheets and the presenter ---------------------------------

size_t kvx_queue_size()
{
    return g_live.size() + g_script.size();
}

// One index runs over both ends. With 2 live and 3 script events, index 3 is script[1] and index 5
// gives null.
KvxEvent *kvx_queue_at(size_t i)
{
    if (i < g_live.size())
        return &g_live[i];
    i -= g_live.size();
    return i < g_script.size() ? &g_script[i] : nullptr;
}

// An index past both ends erases nothing.
void kvx_queue_erase(size_t i)
{
    if (i < g_live.size()) {
        g_live.erase(g_live.begin() + (long)i);
        return;
    }
    i -= g_live.size();
    if (i < g_script.size())
        g_script.erase(g_script.begin() + (long)i);
}

void kvx_queue_push_live(const KvxEvent &e)
{
    g_live.push_back(e);
}

void kvx_apply_mouse(const KvxEvent &e)
{
    M_XPOS = e.x;
    M_YPOS = e.y;
    // Only a wheel event carries steps; any other mouse event sets 0, so M_SCROLL always belongs
    // to the last event taken.
    M_SCROLL = e.type == KVX_EV_WHEEL ? e.wheel : 0;
    if (e.type == KVX_EV_PRESS || e.type == KVX_EV_RELEASE) {
        int down = e.type == KVX_EV_PRESS;
        if (e.button == 2)
            M_RIGHT = down;
        else
            M_LEFT = down;
    }
}

// The position stays where it is; only buttons and wheel are reset.
void kvx_release_buttons()
{
    M_LEFT = 0;
    M_RIGHT = 0;
    M_SCROLL = 0;
}

extern "C" {

int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;

int Get_Mouse_Event(void)
{
    // Scans the queue, and if no mouse event is found, waits for input and scans again.
    for (;;) {
        for (size_t i = 0; i < kvx_queue_size(); ++i) {
            KvxEvent *e = kvx_queue_at(i);
            if (e->type == KVX_EV_CLOSE)
                break; // the sheet's own: nothing after it is read here
            if (!isMouse(*e))
                continue;
            KvxEvent taken = *e;
            // The event is copied first because erasing it from a deque invalidates the pointer.
            kvx_queue_erase(i);
            kvx_apply_mouse(taken);
            return 1;
        }
        // A queued close is checked before waiting, so the reader returns at once instead of
        // waiting behind it.
        bool closing = getkeymask() == 1;
        // A false result from the wait means nothing more can arrive, for example when no sheet
        // window is shown.
        if (closing || !kvx_wait_input(-1)) {
            kvx_release_buttons();
            return 0;
        }
    }
}

int hitkey(void)
{
    long i = firstKey();
    // The key stays queued; only getkey takes it.
    return i < 0 ? -1 : kvx_queue_at((size_t)i)->key;
}

int getkey(void)
{
    for (;;) {
        long i = firstKey();
        if (i >= 0) {
            int key = kvx_queue_at((size_t)i)->key;
            kvx_queue_erase((size_t)i);
            return key;
        }
        // A key anywhere in the queue, even past a close, is returned first. -1 comes only when no
        // key is queued and a close waits or no input can come.
        if (getkeymask() == 1 || !kvx_wait_input(-1))
            return -1;
    }
}

int getkeymask(void)
{
    for (size_t i = 0; i < kvx_queue_size(); ++i)
        if (kvx_queue_at(i)->type == KVX_EV_CLOSE)
            return 1;
    return 0;
}

void Empty_Keyboard_Buffer(void)
{
    // Only the live end is searched, so keys still waiting in a test's script stay queued.
    for (size_t i = 0; i < g_live.size();) {
        if (g_live[i].type == KVX_EV_KEY)
            g_live.erase(g_live.begin() + (long)i);
        else
            ++i;
    }
}

int KVXEventsCanCome(void)
{
    PsSheet *s = kvx_sheet_top();
    // Gives 1 only if the top sheet has a visible window and no close is queued.
    return s && s->window && s->window->isVisible() && getkeymask() == 0 ? 1 : 0;
}

void InitKVXMessage(KVX_MESSAGE *message)
{
    if (!message)
        return;
    *message = KVX_MESSAGE();
    // 50 ms is the wait that GetKVXMessage uses when the mask holds KVX_MSG_TIMEOUT.
    message->timeout = 50;
}

int GetKVXMessage(int mask, KVX_MESSAGE *message)
{
    // -1 waits without limit. With KVX_MSG_TIMEOUT the record's timeout is used if it is positive,
    // otherwise 50 ms; a null record with that bit also gives 50.
    int timeout = (mask & KVX_MSG_TIMEOUT) ? (message && message->timeout > 0 ? message->timeout : 50) : -1;
    kvx_call_waiting_functions(true);
    for (;;) {
        // i only advances past keys; a mouse event is erased, so the same i then names the event
        // after it.
        for (size_t i = 0; i < kvx_queue_size();) {
            KvxEvent *e = kvx_queue_at(i);
            // The close is not erased, so getkeymask in outer loops still sees it.
            if (e->type == KVX_EV_CLOSE) {
                fill(message, KVX_MSG_SHEET, 0);
                return KVX_MSG_SHEET;
            }
            if (e->type == KVX_EV_KEY) {
                if (mask & KVX_MSG_KEY) {
                    // The key is reported but left in the queue for getkey.
                    fill(message, KVX_MSG_KEY, e->key);
                    return KVX_MSG_KEY;
                }
                ++i; // passed over, stays for getkey
                continue;
            }
            // Mouse events the mask does not name are still taken, and they still set the mouse
            // state.
            KvxEvent taken = *e;
            kvx_queue_erase(i);
            kvx_apply_mouse(taken);
            int bit = kindBit(taken);
            if (mask & bit) {
                fill(message, bit, 0);
                return bit;
            }
        }
        // After any input arrives the loop scans the queue again from the start.
        if (!kvx_wait_input(timeout)) {
            // Nothing came: after a timeout the buttons stay as they are;
            // when nothing can come any more they count as released.
            if (!(timeout >= 0 && kvx_sheet_top() && kvx_sheet_top()->window))
                kvx_release_buttons();
            // Kind 0 tells the caller that no event ended the wait.
            fill(message, 0, 0);
            return 0;
        }
    }
}

void msStCu(int x, int y)
{
    // The mouse state is set even when no window is shown.
    M_XPOS = x;
    M_YPOS = y;
    PsSheet *s = kvx_sheet_top();
    if (s && s->window && s->window->isVisible()) {
        // Library screen coordinates become window-local by subtracting the sheet's left and top;
        // Qt then maps them to the global screen.
        QPoint p(x - kvx_sheet_left(s), y - kvx_sheet_top_y(s));
        QCursor::setPos(s->window->mapToGlobal(p));
    }
}

void msStat(int *x, int *y, int *buttons)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    if (buttons)
        *buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void Save_Mouse_Position(void)
{
    // A save past 16 is ignored.
    if (g_positions.size() < POSITION_STACK)
        g_positions.push_back({M_XPOS, M_YPOS});
}

void Restore_Mouse_Position(void)
{
    // An empty stack restores nothing. Otherwise the pointer is moved with msStCu, so the mouse
    // state follows.
    if (g_positions.empty())
        return;
    auto p = g_positions.back();
    g_positions.pop_back();
    msStCu(p.first, p.second);
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    // Clears the stack and starts it with this one rectangle.
    g_restrictions.clear();
    g_restrictions.push_back({x1, y1, x2, y2});
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    // Pop_ adds a rectangle on top, up to 64.
    if (g_restrictions.size() < 64)
        g_restrictions.push_back({x1, y1, x2, y2});
}

void Push_Mouse_Move_Restriction(void)
{
    // Push_ removes the top rectangle; on an empty stack it does nothing.
    if (!g_restrictions.empty())
        g_restrictions.pop_back();
}

void msVisi(int show)
{
    PsSheet *s = kvx_sheet_top();
    // Any negative value hides the pointer; anything else shows the arrow, replacing a shape set
    // by setMouseCursor.
    if (s && s->window)
        s->window->setCursor(show < 0 ? Qt::BlankCursor : Qt::ArrowCursor);
}

void setMouseCursor(int shape)
{
    // The shape is kept even without a window, so currentMouseCursor still reports it.
    g_cursor = shape;
    PsSheet *s = kvx_sheet_top();
    if (s && s->window)
        s->window->setCursor(shape == 6 ? Qt::WaitCursor : shape == 18 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int currentMouseCursor(void)
{
    return g_cursor;
}

void KVXScriptMove(int x, int y)
{
    push(mouseEvent(KVX_EV_MOVE, 0, x, y));
}

void KVXScriptPress(int button, int x, int y)
{
    // Any button other than 2 is queued as button 1.
    push(mouseEvent(KVX_EV_PRESS, button == 2 ? 2 : 1, x, y));
}

void KVXScriptRelease(int button, int x, int y)
{
    push(mouseEvent(KVX_EV_RELEASE, button == 2 ? 2 : 1, x, y));
}

void KVXScriptClick(int x, int y)
{
    // Queues three events in order: the move, the left press and the left release.
    KVXScriptMove(x, y);
    KVXScriptPress(1, x, y);
    KVXScriptRelease(1, x, y);
}

void KVXScriptKey(int key)
{
    KvxEvent e;
    e.type = KVX_EV_KEY;
    e.key = key;
    // A script key carries the mouse position at the time it is queued, not at the time it is
    // read.
    e.x = M_XPOS;
    e.y = M_YPOS;
    push(e);
}

void KVXScriptText(const char *text)
{
    // Bytes are taken as unsigned, so codes 128 to 255 stay positive. A null text adds nothing.
    for (const char *p = text; p && *p; ++p)
        KVXScriptKey((unsigned char)*p);
}

void KVXScriptWheel(int x, int y, int steps)
{
    KvxEvent e = mouseEvent(KVX_EV_WHEEL, 0, x, y);
    e.wheel = steps;
    push(e);
}

void KVXScriptClose(void)
{
    KvxEvent e;
    e.type = KVX_EV_CLOSE;
    push(e);
}

int KVXScriptPending(void)
{
    // Counts both ends, a person's events included.
    return (int)kvx_queue_size();
}

void KVXScriptClear(void)
{
    // Saved positions, restrictions and the cursor shape are kept.
    g_live.clear();
    g_script.clear();
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    M_XPOS = M_YPOS = 0;
}

} // extern "C"

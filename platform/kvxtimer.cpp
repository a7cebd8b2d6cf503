// Timers of the window library: functions called now and then from the GUI
// thread's event loop, and running that loop for a while.
#include "velkwin.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <map>

namespace {
std::map<int, QTimer *> g_timers;
int g_next = 0;
} // namespace

extern "C" {

int KVXSetTimer(int ms, void (*fn)(void))
{
    if (!fn || !QCoreApplication::instance())
        return 0;
    QTimer *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(ms > 0 ? ms : 1);
    QObject::connect(timer, &QTimer::timeout, [fn] { fn(); });
    timer->start();
    g_timers[++g_next] = timer;
    return g_next;
}

void KVXKillTimer(int id)
{
    auto it = g_timers.find(id);
    if (it == g_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    g_timers.erase(it);
}

void KVXProcessEvents(int ms)
{
    if (!QCoreApplication::instance())
        return;
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // extern "C"

// A test's guard against waiting for ever on a window: fn runs once after
// ms milliseconds of the event loop, unless the guard is gone first, so
// that it can never act on a later test.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace testutil {

class Notbremse {
public:
    Notbremse(int ms, std::function<void()> fn)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, std::move(fn));
        timer_.start(ms);
    }
private:
    QTimer timer_;
};

} // namespace testutil

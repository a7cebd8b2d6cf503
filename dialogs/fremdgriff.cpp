// The window manager's grab of the keyboard passed over. As the user drags
// a window's frame, the window manager holds the keyboard, and X tells the
// window that has the focus as if the focus left it (FocusOut, mode
// NotifyGrab): Qt would make the window inactive a moment later and take the
// focus from its widget, a field being typed in would count as left
// (checked, taken and written anew, or refused with a message) in the
// middle of the drag. The focus never moved, which X says by the mode;
// where it does move during a grab, X tells that by an event of its own
// (NotifyWhileGrabbed), and the grab's end (NotifyUngrab) finds the window
// still active.
#include "fremdgriff.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// One per application, which ends it with itself.
class Fremdgriff : public QObject, public QAbstractNativeEventFilter
{
public:
    Fremdgriff() : QObject(qApp) { setObjectName("fremdgriff"); }

    bool nativeEventFilter(const QByteArray &art, void *nachricht, long *) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(nachricht);
        if ((e->response_type & 0x7f) != XCB_FOCUS_OUT)
            return false;
        const auto *aus = static_cast<const xcb_focus_out_event_t *>(nachricht);
        // The program's own grabs (a menu, a list that drops down) go
        // through Qt as before: they belong to its popups.
        return aus->mode == XCB_NOTIFY_MODE_GRAB && !QApplication::activePopupWidget() &&
               !QWidget::keyboardGrabber();
    }
};

} // namespace

void Fremdgriff_Uebergehen()
{
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb") ||
        qApp->findChild<Fremdgriff *>("fremdgriff", Qt::FindDirectChildrenOnly))
        return;
    qApp->installNativeEventFilter(new Fremdgriff);
}

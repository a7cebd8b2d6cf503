// Windows whole on the screen they open on: the frame of a window fitted
// into its screen's available area as it is shown, and again once the
// window manager has framed it and the frame's real size is known.
#include "schirmplatz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

// The offscreen platform of the tests is no screen anybody sees: its
// 800 x 600 is nobody's desktop, and its windows keep the size and place
// the program gives them.
bool ohne_schirm()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The frame's margins as the window system reports them now; null while
// the window is not framed (yet), and always on a platform without frames.
// (The widget's own frame geometry learns of the frame only when the window
// moves or changes its size, which a window framed in place never does.)
QMargins rahmen_von(const QWidget *w)
{
    if (const QWindow *f = w->windowHandle())
        return f->frameMargins();
    const QRect f = w->frameGeometry(), g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// Before the window manager has framed a window: the frame of another
// window that is framed already, else one of the style's title bar and
// border. Too much only makes a window that does not fit a little smaller
// until its own frame is known.
QMargins rahmen_schaetzen(const QWidget *w)
{
    for (const QWidget *t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && !t->isMinimized()) {
            const QMargins m = rahmen_von(t);
            if (!m.isNull())
                return m;
        }
    const int rand = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    const int titel = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return QMargins(rand, titel + rand, rand, rand);
}

QScreen *schirm_von(const QWidget *w)
{
    if (const QWindow *f = w->windowHandle())
        if (QScreen *s = f->screen())
            return s;
    if (QScreen *s = QGuiApplication::screenAt(w->geometry().center()))
        return s;
    return QGuiApplication::primaryScreen();
}

int einpassen_1d(int von, int laenge, int frei_von, int frei_laenge)
{
    if (laenge >= frei_laenge || von < frei_von)
        return frei_von;
    return qMin(von, frei_von + frei_laenge - laenge);
}

// Places the window anew once its frame is known: the window manager
// reparents it into its frame and moves or resizes it, and only then can
// the frame be measured. Goes after that one fitting; a window that is never
// framed (no window manager) keeps it, harmlessly, as long as it lives.
class Schirmwache : public QObject {
public:
    Schirmwache(QWidget *w, QSize wunsch, int rollbalken)
        : QObject(w), wunsch_(wunsch), rollbalken_(rollbalken)
    {
        setObjectName("schirmwache");
        w->installEventFilter(this);
    }
    QSize wunsch_;
    int rollbalken_;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A window framed where it was asked to stand neither moves nor
        // changes its size: its first painting, once it shows, tells then.
        if (o != parent() || (e->type() != QEvent::Move && e->type() != QEvent::Resize &&
                              e->type() != QEvent::Paint && e->type() != QEvent::WindowActivate))
            return false;
        // Only once it shows: by then the window manager has framed and
        // placed it, and the user has not yet moved it.
        QWidget *w = static_cast<QWidget *>(o);
        const QMargins rahmen = rahmen_von(w);
        if (!w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed() || rahmen.isNull() ||
            rahmen.left() < 0 || rahmen.top() < 0 || rahmen.right() < 0 || rahmen.bottom() < 0)
            return false;
        w->removeEventFilter(this);
        deleteLater();
        passen(w, rahmen, wunsch_, rollbalken_);
        return false;
    }

public:
    static void passen(QWidget *w, const QMargins &rahmen, QSize wunsch, int rollbalken)
    {
        const QScreen *s = schirm_von(w);
        if (!s || w->isMaximized() || w->isFullScreen())
            return;
        const QPoint innen(rahmen.left(), rahmen.top());
        const QRect r = Schirm_Rahmen(s->availableGeometry(), rahmen, w->geometry().topLeft() - innen, wunsch,
                                      w->minimumSize(), rollbalken);
        const QSize groesse = r.size().shrunkBy(rahmen);
        if (groesse != w->size())
            w->resize(groesse);
        // The window itself goes where the frame leaves it; move() takes
        // the frame's corner by the frame the widget knows of, which may be
        // none yet.
        const QPoint ziel = r.topLeft() + innen;
        // A dialog that Qt centres anew at every showing stays one that is
        // centred: the move is no place of its own.
        if (ziel != w->geometry().topLeft()) {
            const bool bewegt = w->testAttribute(Qt::WA_Moved);
            w->move(ziel - (w->geometry().topLeft() - w->pos()));
            w->setAttribute(Qt::WA_Moved, bewegt);
        }
    }
};

} // namespace

QRect Schirm_Rahmen(const QRect &frei, const QMargins &rahmen, QPoint oben_links, QSize wunsch, QSize kleinst,
                    int rollbalken)
{
    const QSize platz = frei.size().shrunkBy(rahmen);
    QSize g = wunsch;
    // A side that gives way brings a scroll bar along, which the other side
    // holds beside its content where there is room for it.
    if (g.height() > platz.height())
        g.rwidth() += rollbalken;
    if (g.width() > platz.width())
        g.rheight() += rollbalken;
    g = g.boundedTo(platz).expandedTo(kleinst);
    const QSize aussen = g.grownBy(rahmen);
    return QRect(QPoint(einpassen_1d(oben_links.x(), aussen.width(), frei.x(), frei.width()),
                        einpassen_1d(oben_links.y(), aussen.height(), frei.y(), frei.height())),
                 aussen);
}

bool Schirm_Passt(const QWidget *w)
{
    if (ohne_schirm())
        return true;
    QMargins rahmen = rahmen_von(w);
    if (rahmen.isNull())
        rahmen = rahmen_schaetzen(w);
    const QScreen *s = schirm_von(w);
    const QSize aussen = w->size().grownBy(rahmen), frei = s ? s->availableGeometry().size() : aussen;
    return aussen.width() <= frei.width() && aussen.height() <= frei.height();
}

void Schirm_Einpassen(QWidget *w, int rollbalken)
{
    if (!w || !w->isWindow() || ohne_schirm())
        return;
    const QSize wunsch = w->size();
    QMargins rahmen = rahmen_von(w);
    if (rahmen.isNull()) {
        // Not framed yet: placed with a frame as others have, and once more
        // when its own is known.
        if (!w->findChild<Schirmwache *>("schirmwache", Qt::FindDirectChildrenOnly))
            new Schirmwache(w, wunsch, rollbalken);
        rahmen = rahmen_schaetzen(w);
    }
    Schirmwache::passen(w, rahmen, wunsch, rollbalken);
}

// Windows whole on the screen they open on: the frame of a window fitted
// into its screen's free area as it is shown, and again once the window
// manager has framed it and the frame's real size is known. The program
// counts in pixels of its own, which Qt's scale factor maps onto the
// screen's by rounding; the fitting is done in the screen's pixels.
#include "schirmplatz.h"

#include "fremdgriff.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <cmath>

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
QMargins rand_von(const QWidget *w)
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
QMargins rand_schaetzen(const QWidget *w)
{
    for (const QWidget *t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && !t->isMinimized()) {
            const QMargins m = rand_von(t);
            if (!m.isNull())
                return m;
        }
    const int breite = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    const int titel = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return QMargins(breite, titel + breite, breite, breite);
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

// The smallest whole x at which the rising g reaches `ziel`, and the
// largest at which it stays at or below it, searched from the guess x.
template <class G>
int kleinstes(G g, int ziel, int x)
{
    while (g(x - 1) >= ziel)
        --x;
    while (g(x) < ziel)
        ++x;
    return x;
}

template <class G>
int groesstes(G g, int ziel, int x)
{
    while (g(x + 1) <= ziel)
        ++x;
    while (g(x) > ziel)
        --x;
    return x;
}

struct Spanne {
    int von, laenge;
    bool nachgegeben;
};

// One axis of the screen. Qt puts a place p of the program's at
// round((p - o) * f) + o of the screen's (o the screen's corner), a length
// l at round(l * f), and tells a place or length n of the screen's as
// round(n / f): the free area and the frame's margins come rounded so. The
// free span [lo, hi) holds only screen pixels that are surely free, and the
// margins are the most that round to what Qt tells.
class Achse {
public:
    Achse(double f, int o, int frei_von, int frei_laenge, int rand_vor, int rand_nach) : f_(f), o_(o)
    {
        const auto ort = [this](int n) { return qRound((n - o_) * (1 / f_)) + o_; };
        const auto laenge = [this](int n) { return qRound(n * (1 / f_)); };
        const auto schaetzung = [this](double p) { return (int)std::floor(p * f_); };
        lo_ = groesstes(ort, frei_von, o_ + schaetzung(frei_von - o_));
        hi_ = kleinstes(ort, frei_von, o_ + schaetzung(frei_von - o_)) +
              kleinstes(laenge, frei_laenge, schaetzung(frei_laenge));
        vor_ = groesstes(laenge, rand_vor, schaetzung(rand_vor));
        nach_ = groesstes(laenge, rand_nach, schaetzung(rand_nach));
    }

    // The window's start and length along this axis (the program's pixels)
    // for a window at `von` that would like `wunsch`, at least `kleinst`:
    // as long as the span holds with the frame, and as near to `von` as
    // that leaves it; a window that fits stays as it is.
    Spanne passen(int von, int wunsch, int kleinst) const
    {
        const auto ort = [this](int p) { return qRound((p - o_) * f_) + o_; };
        const auto laenge = [this](int l) { return qRound(l * f_); };
        const auto schaetzung = [this](double n) { return (int)std::floor(n / f_); };
        const int erst = kleinstes(ort, lo_ + vor_, o_ + schaetzung(lo_ + vor_ - o_));
        const int platz = hi_ - nach_ - ort(erst);
        const int passt = qMin(wunsch, groesstes(laenge, platz, schaetzung(platz)));
        const int l = qMax(passt, kleinst);
        const int ende = hi_ - nach_ - laenge(l);
        const int letzt = qMax(erst, groesstes(ort, ende, o_ + schaetzung(ende - o_)));
        return {qBound(erst, von, letzt), l, passt < wunsch};
    }

private:
    double f_;
    int o_, lo_, hi_, vor_, nach_;
};

// The window's own rectangle set to `platz`, place and size in one: Qt
// asks the window system for both at once with each of them, and between a
// word of the window system and the next it may hold an old place or size
// of the window's (the window manager's late word), which would go along
// with a change of the other alone.
void setzen(QWidget *w, const QRect &platz)
{
    // A dialog that Qt centres anew at every showing stays one that is
    // centred: the fitting's place is no place of its own.
    const bool bewegt = w->testAttribute(Qt::WA_Moved);
    w->setGeometry(platz);
    w->setAttribute(Qt::WA_Moved, bewegt);
}

// Whether it moved the window.
bool einpassen(QWidget *w, const QMargins &rand, QPoint ort, QSize wunsch, int rollbalken)
{
    const QScreen *s = schirm_von(w);
    if (!s || w->isMaximized() || w->isFullScreen())
        return false;
    // On X the screen's pixel ratio is Qt's scale factor alone.
    const QRect platz = Schirm_Platz(s->availableGeometry(), rand, ort, wunsch, w->minimumSize(), rollbalken,
                                     s->devicePixelRatio(), s->geometry().topLeft());
    const QPoint war = w->geometry().topLeft();
    if (platz != w->geometry())
        setzen(w, platz);
    return platz.topLeft() != war;
}

// Fits the window anew once its frame is known: the window manager
// reparents it into its frame and places it, and only then can the frame
// be measured. A window manager that took the window over while a change
// of its size was still under way may give it afterwards a size it had
// before (one wanted before the fitting, or the one it had as it was
// fitted with its frame): the fitted size is asked for again, a few times
// at most (SCHIRM_NACHFRAGEN). Every change it asks for names place and
// size at once. Goes when the window is hidden, or when anyone else gives
// it a size of their own (the user, the program); a window that is never
// framed (no window manager) keeps it, harmlessly, as long as it lives.
class Schirmwache : public QObject {
public:
    Schirmwache(QWidget *w, QPoint gezeigt, bool eigener_platz)
        : QObject(w), gezeigt_(gezeigt), eigener_platz_(eigener_platz)
    {
        setObjectName("schirmwache");
        w->installEventFilter(this);
    }
    // The size the window would like and its scroll bar (Schirm_Einpassen).
    QSize wunsch_;
    int rollbalken_ = 0;
    // Where the window was shown, and where the fitting put it (the
    // window's own rectangle).
    QPoint gezeigt_, gesetzt_;
    // Whether the program chose that place (Qt centres a dialog, the
    // program moved the window, or the fitting did), which the window
    // manager keeps; else the window manager chooses one.
    bool eigener_platz_;

    // Whether it has fitted the window with its own frame.
    bool eingepasst() const { return eingepasst_; }

    // The fitting gave the window its present size, from the size it had.
    void gesetzt(QWidget *w, QSize vorher)
    {
        gesetzt_ = w->geometry().topLeft();
        groesse_ = w->size();
        frueher(vorher);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != parent())
            return false;
        QWidget *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Hide) {
            beenden(w);
            return false;
        }
        // Once fitted, only a size that comes back matters.
        if (eingepasst_)
            return e->type() == QEvent::Resize && !im_einpassen_ &&
                   nach_der_einpassung(w, static_cast<QResizeEvent *>(e));
        // A window framed where it was asked to stand neither moves nor
        // changes its size: its first painting, once it shows, tells then.
        if (e->type() != QEvent::Move && e->type() != QEvent::Resize && e->type() != QEvent::Paint &&
            e->type() != QEvent::WindowActivate)
            return false;
        // Only once it shows: by then the window manager has framed and
        // placed it, and the user has not yet moved it.
        const QMargins rand = rand_von(w);
        const bool zeigt = w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
        if (!zeigt || rand.isNull() || rand.left() < 0 || rand.top() < 0 || rand.right() < 0 || rand.bottom() < 0) {
            // Until then Qt may tell a place in passing (the screen's
            // corner, while the window manager builds the frame), where it
            // would send the window as it changes its size. A place the
            // program chose is asked for again at once, with the size the
            // fitting gave (once it has).
            if (!zeigt && e->type() == QEvent::Move && eigener_platz_ && groesse_.isValid() &&
                w->geometry().topLeft() != gesetzt_)
                setzen(w, QRect(gesetzt_, groesse_));
            return false;
        }
        // A place the program chose stays the window's place; only where
        // the window manager had the choice is the place it shows at its
        // own.
        const QPoint ort = eigener_platz_ ? gezeigt_ : w->geometry().topLeft();
        // The size the fitting gave, or one it had before, is no wish of
        // anybody's (it may hold a scroll bar already); a larger one that
        // came otherwise is kept.
        const QSize jetzt = w->size();
        const bool bekannt = jetzt == groesse_ || frueher_.contains(jetzt);
        eingepasst_ = true;
        im_einpassen_ = true;
        einpassen(w, rand, ort, bekannt ? wunsch_ : wunsch_.expandedTo(jetzt), rollbalken_);
        im_einpassen_ = false;
        gesetzt_ = w->geometry().topLeft();
        groesse_ = w->size();
        if (jetzt != groesse_)
            frueher(jetzt);
        frueher_.removeAll(groesse_);
        return false;
    }

private:
    void frueher(QSize s)
    {
        if (s.isValid() && s != groesse_ && !frueher_.contains(s))
            frueher_ << s;
    }

    // Once fitted: a size the window had before comes back from the
    // window manager, late, and is undone; any other size is someone's
    // choice, which the watch leaves to them. The window manager tells the
    // place it had then along with it, which Qt would send the window to
    // with the size: the fitted place goes along.
    bool nach_der_einpassung(QWidget *w, const QResizeEvent *r)
    {
        if (r->size() == groesse_)
            return false;
        if (r->spontaneous() && frueher_.contains(r->size()) && nachgefragt_ < SCHIRM_NACHFRAGEN &&
            !w->isMaximized() && !w->isFullScreen()) {
            ++nachgefragt_;
            setzen(w, QRect(gesetzt_, groesse_));
            return false;
        }
        beenden(w);
        return false;
    }

    void beenden(QWidget *w)
    {
        w->removeEventFilter(this);
        // Gone for Schirm_Einpassen at once, not only once deleted.
        setObjectName(QString());
        deleteLater();
    }

    // The size the fitting gave the window, and those it had before since
    // it was shown.
    QSize groesse_;
    QList<QSize> frueher_;
    bool eingepasst_ = false, im_einpassen_ = false;
    int nachgefragt_ = 0;
};

} // namespace

QRect Schirm_Platz(const QRect &frei, const QMargins &rand, QPoint ort, QSize wunsch, QSize kleinst, int rollbalken,
                   double massstab, QPoint ursprung)
{
    const double f = massstab > 0 ? massstab : 1;
    const Achse x(f, ursprung.x(), frei.x(), frei.width(), rand.left(), rand.right());
    const Achse y(f, ursprung.y(), frei.y(), frei.height(), rand.top(), rand.bottom());
    // A side that gives way brings a scroll bar along, which the other side
    // holds beside its content where there is room for it.
    Spanne h = y.passen(ort.y(), wunsch.height(), kleinst.height());
    const int breite = wunsch.width() + (h.nachgegeben ? rollbalken : 0);
    const Spanne b = x.passen(ort.x(), breite, kleinst.width());
    if (b.nachgegeben)
        h = y.passen(ort.y(), wunsch.height() + rollbalken, kleinst.height());
    return QRect(b.von, h.von, b.laenge, h.laenge);
}

bool Schirm_Passt(const QWidget *w)
{
    const QScreen *s = schirm_von(w);
    if (ohne_schirm() || !s)
        return true;
    QMargins rand = rand_von(w);
    if (rand.isNull())
        rand = rand_schaetzen(w);
    return Schirm_Platz(s->availableGeometry(), rand, w->geometry().topLeft(), w->size(), QSize(0, 0), 0,
                        s->devicePixelRatio(), s->geometry().topLeft())
               .size() == w->size();
}

void Schirm_Einpassen(QWidget *w, int rollbalken)
{
    if (!w || !w->isWindow() || ohne_schirm())
        return;
    // A drag of the frame by the user, which the window manager carries out
    // holding the keyboard, leaves the window's focus alone.
    Fremdgriff_Uebergehen();
    const QSize wunsch = w->size();
    // Until the window manager has framed it, a window stands where it was
    // shown, whatever Qt tells of it meanwhile.
    Schirmwache *wache = w->findChild<Schirmwache *>("schirmwache", Qt::FindDirectChildrenOnly);
    const QPoint gezeigt = wache && !wache->eingepasst() ? wache->gezeigt_ : w->geometry().topLeft();
    QMargins rand = rand_von(w);
    if (rand.isNull()) {
        // Not framed yet: placed with a frame as others have, and once more
        // when its own is known.
        if (!wache)
            wache = new Schirmwache(w, gezeigt, qobject_cast<QDialog *>(w) || w->testAttribute(Qt::WA_Moved));
        rand = rand_schaetzen(w);
    }
    const bool bewegt = einpassen(w, rand, gezeigt, wunsch, rollbalken);
    if (wache) {
        wache->wunsch_ = wunsch;
        wache->rollbalken_ = rollbalken;
        wache->gesetzt(w, wunsch);
        // Moved, it stands where the program put it.
        wache->eigener_platz_ = wache->eigener_platz_ || bewegt;
    }
}

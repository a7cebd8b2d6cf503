// A page of a form that scrolls where its window is smaller than the page,
// and shows nothing of the scrolling where the window holds it; a dialog
// that is all such a page, its buttons always in sight.
#include "seitenrolle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

#include "dialogs/schirmplatz.h"

namespace {

// Why the focus last came to a widget: Qt tells it only with the focus-in
// event, which the widget gets just before the application announces the
// change (focusChanged).
class Fokusgrund : public QObject
{
public:
    Qt::FocusReason grund = Qt::NoFocusReason;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            grund = static_cast<QFocusEvent *>(e)->reason();
        return false;
    }
};

Fokusgrund &fokusgrund()
{
    static QPointer<Fokusgrund> f;
    if (!f) {
        f = new Fokusgrund;
        f->setParent(qApp);
        qApp->installEventFilter(f);
    }
    return *f;
}

// A field scrolls into view where the keyboard (Tab, Backtab, a shortcut)
// or the program brought the focus. One clicked is where the pointer is;
// one the focus comes back to, as its window becomes active again or a
// list closes, stays where the user scrolled; a dialog opens at its top
// left, whichever field has its focus.
bool ansteuern(Qt::FocusReason grund)
{
    return grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason ||
           grund == Qt::OtherFocusReason;
}

// The scroll value along one axis that shows [von, von + laenge) of the
// content in a view of length `sicht` scrolled to `wert`, with up to `rand`
// around it as far as the view holds that, moved as little as it can be;
// a field longer than the view shows its start.
int zeigen_bei(int wert, int von, int laenge, int sicht, int rand)
{
    const int r = qBound(0, (sicht - laenge) / 2, rand);
    if (von - r < wert)
        return von - r;
    if (von + laenge + r > wert + sicht)
        return qMin(von - r, von + laenge + r - sicht);
    return wert;
}

int balkenbreite(const QWidget *w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

// The widgets of a window that had the pointer as the window was hidden (the
// button clicked to close it) are told that it left: Qt would tell them only
// once the pointer moves in the window again, and shown again they would
// look as under the pointer meanwhile (a style's hover look), and a button
// would measure so.
void pointer_los(QWidget *fenster)
{
    for (QWidget *w : fenster->findChildren<QWidget *>())
        if (w->underMouse()) {
            QEvent weg(QEvent::Leave);
            QCoreApplication::sendEvent(w, &weg);
        }
}

} // namespace

// A stand-in for the row of buttons in a layout: it asks for the room that
// the row's own layout wants, as that layout did where it stood in the form
// itself; in use, it lays the row out where it gets its place, reckoned from
// the widget `bezug` whose layout holds it (the content scrolls). Out of use
// it is what a hidden widget is to the layouts, which leave it out, spacing
// and all: they take it for the row's widget.
class Knopfplatz : public QLayoutItem
{
public:
    Knopfplatz(QWidget *zeile, QWidget *bezug, Qt::Alignment ausrichtung)
        : QLayoutItem(ausrichtung), zeile_(zeile), bezug_(bezug)
    {
    }

    bool in_gebrauch = false;

    QSize sizeHint() const override { return k() ? k()->sizeHint() : QSize(0, 0); }
    QSize minimumSize() const override { return k() ? k()->minimumSize() : QSize(0, 0); }
    QSize maximumSize() const override { return k() ? k()->maximumSize() : QSize(0, 0); }
    Qt::Orientations expandingDirections() const override
    {
        return k() ? k()->expandingDirections() : Qt::Orientations();
    }
    bool hasHeightForWidth() const override { return k() && k()->hasHeightForWidth(); }
    int heightForWidth(int w) const override { return k() ? k()->heightForWidth(w) : -1; }
    int minimumHeightForWidth(int w) const override { return k() ? k()->minimumHeightForWidth(w) : -1; }
    QSizePolicy::ControlTypes controlTypes() const override
    {
        return k() ? k()->controlTypes() : QSizePolicy::DefaultType;
    }
    bool isEmpty() const override { return !k(); }
    QWidget *widget() override { return zeile_; }
    // Where the row stands, as the row's widget has it: a layout that
    // compares the two (for a style's margins around a widget) finds them
    // alike. Its place in this layout's own terms is platz_.
    QRect geometry() const override { return zeile_ ? zeile_->geometry() : platz_; }
    void setGeometry(const QRect &r) override
    {
        platz_ = r;
        legen();
    }
    // The row's own layout learns of its changes by itself; passed on from
    // here, every laying out of this layout would call for another of the
    // row's, and that for another of this one.
    void invalidate() override {}

    // The row where this stand-in has its place now.
    void legen()
    {
        if (k())
            zeile_->setGeometry(QRect(bezug_->mapTo(zeile_->parentWidget(), platz_.topLeft()), platz_.size()));
    }

private:
    // The row's layout while this stand-in is in use.
    QLayout *k() const { return in_gebrauch && zeile_ && bezug_ ? zeile_->layout() : nullptr; }
    QPointer<QWidget> zeile_, bezug_;
    QRect platz_;
};

Seitenrolle::Seitenrolle(QWidget *seite) : QScrollArea(seite)
{
    setObjectName("sc_" + seite->objectName());
    setFrameShape(QFrame::NoFrame);
    // No stop of its own in the tab order: Tab goes from field to field as
    // the form orders them, and the area scrolls to the field that gets the
    // focus (feld_zeigen).
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The page's own background shows through, as before: the window's
    // style sheet paints every scroll area and its content, and a widget's
    // own style sheet wins over that of its window.
    const QString inhalt = objectName() + "_inhalt";
    setStyleSheet(QStringLiteral("#%1, #%2 { background: transparent; }").arg(objectName(), inhalt));
    viewport()->setAutoFillBackground(false);
    fokusgrund();
    connect(qApp, &QApplication::focusChanged, this, &Seitenrolle::feld_zeigen);
}

Seitenrolle::~Seitenrolle()
{
    // The fields go after this part of the area: a field that has the focus
    // as it goes moves it on, which must no longer reach feld_zeigen.
    disconnect(qApp, &QApplication::focusChanged, this, &Seitenrolle::feld_zeigen);
}

void Seitenrolle::feld_zeigen(QWidget *, QWidget *jetzt)
{
    if (jetzt && ansteuern(fokusgrund().grund))
        ins_bild(jetzt);
}

void Seitenrolle::zeigen(QWidget *feld)
{
    for (QWidget *w = feld ? feld->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget())
        if (auto *rolle = qobject_cast<Seitenrolle *>(w)) {
            rolle->ins_bild(feld);
            return;
        }
}

void Seitenrolle::ins_bild(QWidget *jetzt)
{
    QWidget *inhalt = widget();
    if (!inhalt || !inhalt->isAncestorOf(jetzt))
        return;
    // The line edit of a spin box or a combo box takes the focus: the field
    // is the whole box, its buttons included. (ensureWidgetVisible would
    // show no more than the box's text cursor.)
    QWidget *feld = jetzt;
    while (feld->parentWidget() != inhalt && (qobject_cast<QAbstractSpinBox *>(feld->parentWidget()) ||
                                              qobject_cast<QComboBox *>(feld->parentWidget())))
        feld = feld->parentWidget();
    // With some room around it, as far as the view holds that.
    const QRect r(feld->mapTo(inhalt, QPoint(0, 0)), feld->size());
    const int rand = 50;
    QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
    h->setValue(zeigen_bei(h->value(), r.x(), r.width(), viewport()->width(), rand));
    v->setValue(zeigen_bei(v->value(), r.y(), r.height(), viewport()->height(), rand));
}

Seitenrolle *Seitenrolle::einrollen(QWidget *seite)
{
    Seitenrolle *rolle = new Seitenrolle(seite);
    // Made in the same window, so that moving the widgets keeps the form's
    // tab order (a widget that changes its window leaves its focus chain).
    QWidget *inhalt = new QWidget(rolle->viewport());
    inhalt->setObjectName(rolle->objectName() + "_inhalt");
    inhalt->setAutoFillBackground(false);
    // The widgets that no layout holds go along by hand; setLayout takes the
    // page's layout over, with every widget in it.
    const QList<QWidget *> lose = seite->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (QLayout *l = seite->layout()) {
        // A window's layout keeps the margins the style gives a window's,
        // which are wider than those of a widget inside it.
        if (seite->isWindow())
            l->setContentsMargins(l->contentsMargins());
        inhalt->setLayout(l);
    }
    for (QWidget *w : lose)
        if (w != rolle && w->parentWidget() == seite && !w->isWindow()) {
            const bool versteckt = w->isHidden();
            w->setParent(inhalt);
            w->setHidden(versteckt);
        }
    QVBoxLayout *seitenlayout = new QVBoxLayout(seite);
    seitenlayout->setObjectName(rolle->objectName() + "_layout");
    seitenlayout->setContentsMargins(0, 0, 0, 0);
    seitenlayout->addWidget(rolle);
    rolle->setWidget(inhalt);
    inhalt->installEventFilter(rolle);
    return rolle;
}

QSize Seitenrolle::fehlender_platz(const QWidget *fenster)
{
    QSize fehlt(0, 0);
    for (const Seitenrolle *r : fenster->findChildren<Seitenrolle *>()) {
        // A page that does not show keeps the room it had when it last
        // showed: the pages of a stack have the stack's room, which the area
        // fills.
        QSize platz = r->size();
        if (const auto *stapel = qobject_cast<const QStackedWidget *>(r->parentWidget()->parentWidget()))
            platz = stapel->contentsRect().size();
        fehlt = fehlt.expandedTo(r->sizeHint() - platz);
    }
    return fehlt;
}

bool Seitenrolle::focusNextPrevChild(bool next)
{
    // QScrollArea's own would scroll once more, after feld_zeigen, to no
    // more than the text cursor of the field it takes for the focus's.
    return QWidget::focusNextPrevChild(next);
}

bool Seitenrolle::eventFilter(QObject *o, QEvent *e)
{
    // A window that is all content (fenster_zeigen): its sizes, and a new
    // showing, which begins without a size of the user's.
    if (fenster_beobachtet_ && o == parentWidget()) {
        if (e->type() == QEvent::Resize)
            fenster_groesse(static_cast<QResizeEvent *>(e));
        else if (e->type() == QEvent::Hide && !e->spontaneous()) {
            const QSize fehlt = fehlender_platz(parentWidget());
            const bool behalten = von_hand_ && !darunter_ && fehlt.width() <= 0 && fehlt.height() <= 0;
            verlassen_ = behalten ? QSize() : parentWidget()->size();
            von_hand_ = false;
            eigene_.clear();
            ort_ = parentWidget()->pos();
            ort_bekannt_ = true;
            pointer_los(parentWidget());
        }
        return false;
    }
    // The row of buttons follows the content as it scrolls, and the
    // content's layout learns when the row needs other room.
    if (o == widget() && e->type() == QEvent::Move && platz_inhalt_ && !darunter_)
        platz_inhalt_->legen();
    if (o == zeile_ && e->type() == QEvent::LayoutRequest && !darunter_ && widget() && widget()->layout())
        widget()->layout()->invalidate();
    // The content's layout asks to be laid out anew whenever what it holds
    // changes; the page's layout keeps this area's size until told. A
    // window that is all content grows with it, once its own layout has
    // taken the change in.
    if (o == widget() && e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        if (bedarf_.isValid() && parentWidget()->isVisible() && !wachsen_geplant_) {
            wachsen_geplant_ = true;
            QMetaObject::invokeMethod(this, [this] { wachsen(); }, Qt::QueuedConnection);
        }
    }
    return QScrollArea::eventFilter(o, e);
}

QSize Seitenrolle::sizeHint() const
{
    const QWidget *w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    QSize s = w->minimumSizeHint().expandedTo(w->minimumSize());
    // Text that wraps takes as many lines as it needs at the width the area
    // gives it (its least size counts a single line).
    if (w->hasHeightForWidth())
        s.setHeight(qMax(s.height(), w->heightForWidth(qMax(s.width(), maximumViewportSize().width()))));
    return s + QSize(f, f);
}

void Seitenrolle::fenster_zeigen(QWidget *fenster, QLayout *knoepfe)
{
    Seitenrolle *rolle = fenster->findChild<Seitenrolle *>(QString(), Qt::FindDirectChildrenOnly);
    if (!rolle) {
        Schirm_Einpassen(fenster);
        return;
    }
    rolle->knoepfe_einrichten(knoepfe);
    rolle->knoepfe_ = knoepfe;
    if (!rolle->fenster_beobachtet_) {
        fenster->installEventFilter(rolle);
        rolle->fenster_beobachtet_ = true;
    }
    // The size at which Qt placed a dialog it centres as it shows it.
    const QSize zentriert = fenster->size();
    rolle->von_hand_ = false;
    rolle->eigene_ << fenster->size();
    // A size the user gave by hand is the window's as long as it holds the
    // content; one that cut it was for that showing only, and so was the
    // size the fitting gave (with room for a scroll bar, which a second
    // fitting would add again): unchanged since, the window opens at the
    // size it opened at before and is fitted as then, not at a size that
    // only just holds the content (a form is mostly larger than that).
    if (rolle->verlassen_.isValid() && fenster->size() == rolle->verlassen_)
        fenster->resize(rolle->geoeffnet_);
    rolle->verlassen_ = QSize();
    rolle->geoeffnet_ = fenster->size();
    // Shown again, it is measured as its form, wherever its buttons stood
    // when it was last shown.
    rolle->knoepfe_zuruecklegen();
    // The content's layouts take in first what the showing changed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fenster->resize(fenster->size() + fehlender_platz(fenster));
    if (!Schirm_Passt(fenster)) {
        rolle->knoepfe_herausnehmen();
        fenster->resize(fenster->size() + fehlender_platz(fenster));
    }
    rolle->bedarf_ = rolle->sizeHint();
    // A dialog that Qt has just centred stands where Qt centres a window of
    // the size it opens at, the first time; shown again, where it stood as
    // it was hidden, which it keeps however its size changes meanwhile (Qt
    // would centre it anew at the size it was hidden at, and a hand size that
    // cut its content opens larger).
    if (qobject_cast<QDialog *>(fenster) && !fenster->testAttribute(Qt::WA_Moved)) {
        const QPoint mitte(zentriert.width() / 2 - fenster->width() / 2,
                           zentriert.height() / 2 - fenster->height() / 2);
        fenster->move(rolle->ort_bekannt_ ? rolle->ort_ : fenster->pos() + mitte);
        fenster->setAttribute(Qt::WA_Moved, false);
    }
    Schirm_Einpassen(fenster, balkenbreite(rolle));
}

void Seitenrolle::knoepfe_einrichten(QLayout *k)
{
    if (zeile_ || !k)
        return;
    QWidget *fenster = parentWidget();
    QLayout *eltern = qobject_cast<QLayout *>(k->parent());
    auto *seitenlayout = qobject_cast<QBoxLayout *>(fenster->layout());
    auto *gitter = qobject_cast<QGridLayout *>(eltern);
    auto *reihe = qobject_cast<QBoxLayout *>(eltern);
    // Only from where a stand-in can take their place.
    if (!seitenlayout || eltern == seitenlayout || (!gitter && !reihe))
        return;
    // The row moves as a whole from now on, and never again into another
    // widget: a widget that does is hidden on the way and gives up the
    // focus, which the window would hand on (a field being typed in then
    // counts as left, a button the user went to by Tab loses it) and the
    // page would scroll to. Only the row's place in the layouts changes.
    // Its layout keeps the margins and the spacing it has in the form,
    // which a layout in another one takes from there.
    k->setContentsMargins(k->contentsMargins());
    if (k->spacing() >= 0)
        k->setSpacing(k->spacing());
    const int i = eltern->indexOf(k);
    int ort[4] = {i, 0, 1, 1};
    if (gitter)
        gitter->getItemPosition(i, &ort[0], &ort[1], &ort[2], &ort[3]);
    else
        ort[1] = reihe->stretch(i);
    // The buttons go once into the row's widget, before the window shows:
    // hidden on the way, they are shown again at once (not once the event
    // loop gets to it), and the button that is to have the focus as the
    // window becomes active keeps it.
    QList<QWidget *> sichtbar;
    std::function<void(QLayout *)> sammeln = [&](QLayout *l) {
        for (int j = 0; j < l->count(); ++j) {
            QLayoutItem *item = l->itemAt(j);
            if (QWidget *w = item->widget()) {
                if (!w->isHidden())
                    sichtbar << w;
            } else if (item->layout())
                sammeln(item->layout());
        }
    };
    sammeln(k);
    QPointer<QWidget> fokus = fenster->focusWidget();
    eltern->removeItem(k);
    k->setParent(nullptr);
    QWidget *zeile = new QWidget(fenster);
    zeile->setObjectName(objectName() + "_knoepfe");
    zeile->setLayout(k);
    for (QWidget *w : sichtbar)
        w->show();
    zeile->show();
    // Above the content, where the form puts the buttons.
    zeile->raise();
    zeile_ = zeile;
    platz_inhalt_ = new Knopfplatz(zeile, widget(), k->alignment());
    platz_inhalt_->in_gebrauch = true;
    if (gitter)
        gitter->addItem(platz_inhalt_, ort[0], ort[1], ort[2], ort[3], k->alignment());
    else {
        reihe->insertItem(ort[0], platz_inhalt_);
        reihe->setStretch(ort[0], ort[1]);
    }
    platz_darunter_ = new Knopfplatz(zeile, fenster, k->alignment());
    seitenlayout->addItem(platz_darunter_);
    zeile->installEventFilter(this);
    if (fokus && zeile->isAncestorOf(fokus) && fenster->focusWidget() != fokus)
        fokus->setFocus(Qt::OtherFocusReason);
}

void Seitenrolle::knoepfe_herausnehmen()
{
    if (!zeile_ || darunter_)
        return;
    const QSize mit = sizeHint();
    knoepfe_umsetzen(platz_inhalt_, platz_darunter_);
    kosten_ = mit - sizeHint();
}

void Seitenrolle::knoepfe_zuruecklegen()
{
    if (zeile_ && darunter_)
        knoepfe_umsetzen(platz_darunter_, platz_inhalt_);
}

void Seitenrolle::knoepfe_umsetzen(Knopfplatz *her, Knopfplatz *hin)
{
    // Nothing but places change: no widget is hidden, shown or moved into
    // another, so whatever has the focus keeps it, and no event tells it
    // otherwise.
    her->in_gebrauch = false;
    hin->in_gebrauch = true;
    darunter_ = hin == platz_darunter_;
    QLayout *inhalt = widget() ? widget()->layout() : nullptr;
    if (inhalt)
        inhalt->invalidate();
    parentWidget()->layout()->invalidate();
    parentWidget()->layout()->activate();
    if (inhalt)
        inhalt->activate();
    hin->legen();
    // What the content needs now is none of its own growing.
    if (bedarf_.isValid())
        bedarf_ = sizeHint();
}

void Seitenrolle::fenster_groesse(const QResizeEvent *r)
{
    // The program's own sizes are told by Qt at once; the window manager's
    // come later, and may be late words on one of the program's. Any other
    // it gave on its own (a drag of the frame), unless the window's watch
    // has just undone it (dialogs/schirmplatz.cpp), is the user's.
    QWidget *fenster = parentWidget();
    if (!r->spontaneous()) {
        eigene_.removeAll(r->size());
        eigene_ << r->size();
        while (eigene_.size() > 16)
            eigene_.removeFirst();
    } else if (fenster->isVisible() && r->size() == fenster->size() && !eigene_.contains(r->size()))
        von_hand_ = true;
    ordnen_planen();
}

void Seitenrolle::ordnen_planen()
{
    if (ordnen_geplant_ || !knoepfe_)
        return;
    ordnen_geplant_ = true;
    QMetaObject::invokeMethod(this, [this] { knoepfe_ordnen(); }, Qt::QueuedConnection);
}

void Seitenrolle::knoepfe_ordnen()
{
    ordnen_geplant_ = false;
    QWidget *fenster = parentWidget();
    QLayout *seitenlayout = fenster->layout();
    if (!knoepfe_ || !seitenlayout || !fenster->isVisible())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Back in the content, the buttons would have with it all the room the
    // window's layout gives: they go back only where that holds both, as
    // measured when they last left it, so that their moving back and forth
    // never feeds itself.
    if (darunter_) {
        const QSize fehlt = sizeHint() + kosten_ - seitenlayout->contentsRect().size();
        if (fehlt.width() > 0 || fehlt.height() > 0)
            return;
        knoepfe_zuruecklegen();
    }
    const QSize fehlt = fehlender_platz(fenster);
    if (fehlt.width() > 0 || fehlt.height() > 0)
        knoepfe_herausnehmen();
}

void Seitenrolle::wachsen()
{
    wachsen_geplant_ = false;
    QWidget *fenster = parentWidget();
    if (!fenster->isVisible() || fenster->isMaximized() || fenster->isFullScreen())
        return;
    // Only what the content needs more: a window the user made smaller
    // stays so; one whose size the user gave it by hand keeps that size
    // however its content grows, which scrolls.
    const QSize bedarf = sizeHint();
    const QSize mehr = (bedarf - bedarf_).expandedTo(QSize(0, 0)).boundedTo(fehlender_platz(fenster));
    bedarf_ = bedarf;
    if (von_hand_ || (mehr.width() <= 0 && mehr.height() <= 0)) {
        ordnen_planen();
        return;
    }
    fenster->resize(fenster->size() + mehr);
    if (!Schirm_Passt(fenster)) {
        knoepfe_herausnehmen();
        fenster->resize(fenster->size() + fehlender_platz(fenster));
    }
    Schirm_Einpassen(fenster, balkenbreite(this));
}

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

#include <algorithm>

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

} // namespace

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
            const bool darunter = knoepfe_ && knoepfe_->parent() == parentWidget()->layout();
            abgeschnitten_ = von_hand_ && (darunter || fehlt.width() > 0 || fehlt.height() > 0)
                                 ? parentWidget()->size()
                                 : QSize();
            von_hand_ = false;
            eigene_.clear();
        }
        return false;
    }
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
    rolle->knoepfe_ = knoepfe;
    if (!rolle->fenster_beobachtet_) {
        fenster->installEventFilter(rolle);
        rolle->fenster_beobachtet_ = true;
    }
    rolle->von_hand_ = false;
    rolle->eigene_ << fenster->size();
    // A size the user gave by hand is the window's as long as it holds the
    // content; one that cut it was for that showing only: unchanged since,
    // the window opens at the size it opened at before, not at a size that
    // only just holds the content (a form is mostly larger than that).
    if (rolle->abgeschnitten_.isValid() && fenster->size() == rolle->abgeschnitten_)
        fenster->resize(rolle->geoeffnet_);
    rolle->abgeschnitten_ = QSize();
    rolle->geoeffnet_ = fenster->size();
    // Shown again, it is measured as its form, wherever its buttons stood
    // when it was last shown.
    rolle->knoepfe_zuruecklegen();
    const QSize vorher = fenster->size();
    // The content's layouts take in first what the showing changed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fenster->resize(fenster->size() + fehlender_platz(fenster));
    if (!Schirm_Passt(fenster)) {
        rolle->knoepfe_herausnehmen();
        fenster->resize(fenster->size() + fehlender_platz(fenster));
    }
    rolle->bedarf_ = rolle->sizeHint();
    // A dialog that Qt has just centred at the size it had stays centred.
    if (qobject_cast<QDialog *>(fenster) && !fenster->testAttribute(Qt::WA_Moved)) {
        const QSize mehr = fenster->size() - vorher;
        fenster->move(fenster->pos() - QPoint(mehr.width() / 2, mehr.height() / 2));
        fenster->setAttribute(Qt::WA_Moved, false);
    }
    Schirm_Einpassen(fenster, balkenbreite(rolle));
}

void Seitenrolle::knoepfe_herausnehmen()
{
    QLayout *k = knoepfe_;
    QLayout *eltern = k ? qobject_cast<QLayout *>(k->parent()) : nullptr;
    auto *seitenlayout = qobject_cast<QBoxLayout *>(parentWidget()->layout());
    auto *gitter = qobject_cast<QGridLayout *>(eltern);
    auto *reihe = qobject_cast<QBoxLayout *>(eltern);
    // Only from where they can go back to.
    if (!seitenlayout || eltern == seitenlayout || (!gitter && !reihe))
        return;
    const QSize mit = sizeHint();
    heim_ = eltern;
    const int i = eltern->indexOf(k);
    if (gitter)
        gitter->getItemPosition(i, &heim_ort_[0], &heim_ort_[1], &heim_ort_[2], &heim_ort_[3]);
    else {
        heim_ort_[0] = i;
        heim_ort_[1] = reihe->stretch(i);
    }
    knoepfe_umsetzen(eltern, [seitenlayout](QLayout *l) { seitenlayout->addLayout(l); });
    kosten_ = mit - sizeHint();
}

void Seitenrolle::knoepfe_zuruecklegen()
{
    QLayout *k = knoepfe_, *heim = heim_;
    QLayout *seitenlayout = parentWidget()->layout();
    if (!k || !heim || k->parent() != seitenlayout)
        return;
    const int *ort = heim_ort_;
    knoepfe_umsetzen(seitenlayout, [heim, ort](QLayout *l) {
        if (auto *gitter = qobject_cast<QGridLayout *>(heim))
            gitter->addLayout(l, ort[0], ort[1], ort[2], ort[3], l->alignment());
        else
            static_cast<QBoxLayout *>(heim)->insertLayout(ort[0], l, ort[1]);
    });
}

void Seitenrolle::knoepfe_umsetzen(QLayout *von, const std::function<void(QLayout *)> &nach)
{
    QLayout *k = knoepfe_;
    // A widget that moves into another one is hidden until the event loop
    // shows it again, and loses the focus: meanwhile its row would take no
    // room in the layout that measures it now.
    QList<QWidget *> sichtbar;
    std::function<void(QLayout *)> sammeln = [&](QLayout *l) {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            if (QWidget *w = item->widget()) {
                if (!w->isHidden())
                    sichtbar << w;
            } else if (item->layout())
                sammeln(item->layout());
        }
    };
    sammeln(k);
    QPointer<QWidget> fokus = QApplication::focusWidget();
    const bool fokus_mit = fokus && std::any_of(sichtbar.begin(), sichtbar.end(), [&fokus](QWidget *w) {
                               return w == fokus || w->isAncestorOf(fokus);
                           });
    // Hidden as it moves, a button with the focus would hand it on to the
    // next field in the tab order, and the page would scroll there: it
    // gives it up instead, and has it back once moved.
    if (fokus_mit)
        fokus->clearFocus();
    von->removeItem(k);
    k->setParent(nullptr);
    nach(k);
    for (QWidget *w : sichtbar)
        w->show();
    parentWidget()->layout()->activate();
    if (fokus_mit && fokus)
        fokus->setFocus(Qt::OtherFocusReason);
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
    if (knoepfe_->parent() == seitenlayout) {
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

// A page of a form that scrolls where its window is smaller than the page,
// and shows nothing of the scrolling where the window holds it.
#include "seitenrolle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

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
    connect(qApp, &QApplication::focusChanged, this, &Seitenrolle::feld_zeigen);
}

Seitenrolle::~Seitenrolle()
{
    // The fields go after this part of the area: a field that has the focus
    // as it goes moves it on, which must no longer reach feld_zeigen.
    disconnect(qApp, &QApplication::focusChanged, this, &Seitenrolle::feld_zeigen);
}

void Seitenrolle::feld_zeigen(QWidget *vorher, QWidget *jetzt)
{
    // A field the focus comes back to as its window becomes active again
    // stays where the user scrolled; one clicked is where the pointer is.
    QWidget *inhalt = widget();
    if (!vorher || !jetzt || !inhalt || !inhalt->isAncestorOf(jetzt) || QApplication::mouseButtons() != Qt::NoButton)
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
    ensureVisible(r.center().x(), r.center().y(), qMin(r.width() / 2 + rand, viewport()->width() / 2),
                  qMin(r.height() / 2 + rand, viewport()->height() / 2));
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
    if (QLayout *l = seite->layout())
        inhalt->setLayout(l);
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
    // The content's layout asks to be laid out anew whenever what it holds
    // changes; the page's layout keeps this area's size until told.
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(o, e);
}

QSize Seitenrolle::sizeHint() const
{
    const QWidget *w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    return w->minimumSizeHint().expandedTo(w->minimumSize()) + QSize(f, f);
}

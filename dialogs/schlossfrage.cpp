// The question of a lock: a message box whose long note scrolls where the
// box would not fit the screen, the question and its buttons in sight.
#include "schlossfrage.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

#include "dialogs/schirmplatz.h"

void Schlossfrage::showEvent(QShowEvent *e)
{
    // Sized to its texts, and centred.
    QMessageBox::showEvent(e);
    QLabel *frage = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QLabel *notiz = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    auto *gitter = qobject_cast<QGridLayout *>(layout());
    if (e->spontaneous() || rolle_ || !frage || !notiz || !gitter || gitter->indexOf(notiz) < 0 ||
        Schirm_Passt(this))
        return;
    int zeile, spalte, zeilen, spalten;
    gitter->getItemPosition(gitter->indexOf(notiz), &zeile, &spalte, &zeilen, &spalten);
    rolle_ = new QScrollArea(this);
    rolle_->setObjectName(QStringLiteral("sc_schlossfrage"));
    rolle_->setFrameShape(QFrame::NoFrame);
    rolle_->setWidgetResizable(true);
    rolle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolle_->viewport()->setAutoFillBackground(false);
    // The note takes what the question and the buttons leave.
    rolle_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize ganz = size();
    const int breite = notiz->width(), hoehe = notiz->height();
    // The question whole, no higher than its lines.
    const int zeilen_hoehe = frage->heightForWidth(frage->width());
    frage->setFixedHeight(zeilen_hoehe > 0 ? zeilen_hoehe : frage->sizeHint().height());
    gitter->removeWidget(notiz);
    rolle_->setWidget(notiz);
    notiz->setAutoFillBackground(false);
    rolle_->setMinimumWidth(breite + balken);
    gitter->addWidget(rolle_, zeile, spalte, zeilen, spalten);
    // As wide as the texts and the scroll bar, as high as the free area
    // holds, with a few lines of the note at least.
    const QSize groesse(ganz.width() + balken, ganz.height());
    setMinimumSize(groesse.width(), groesse.height() - hoehe + 3 * fontMetrics().lineSpacing());
    setMaximumSize(groesse);
    resize(groesse);
    Schirm_Einpassen(this);
}

bool Schlossfrage::event(QEvent *e)
{
    // The box sizes itself anew to its texts whenever its layout asks;
    // once the note scrolls, its size is the screen's to give.
    if (rolle_ && e->type() == QEvent::LayoutRequest)
        return QDialog::event(e);
    return QMessageBox::event(e);
}

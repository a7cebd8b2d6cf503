// The import question: when MIVE hands over data that differ from the stored
// position, the user chooses per part (plate, walls, loads) what to take.
#include "mivedialog.h"

#include <QCoreApplication>
#include <QStyle>

#include "dialogs/seitenrolle.h"
#include "platform/velkwin.h"

MiveDialog::MiveDialog() : QDialog(nullptr)
{
    setupUi(this);
    // However long the notes, the question stays on the screen: they
    // scroll, the buttons below them.
    Seitenrolle::einrollen(this);
    // The notes on the walls and on the loads are the caller's to fill and show.
    lblWandUebergabe->hide();
    lblLastUebergabe->hide();
    connect(pb_hilfe, &QPushButton::clicked, this, [] { Helpview("Datenimport"); });
}

MiveDialog::~MiveDialog() = default;

void MiveDialog::showEvent(QShowEvent *event)
{
    rb_last_neu->setChecked(true);
    rb_platte_neu->setChecked(true);
    rb_wand_neu->setChecked(true);
    QDialog::showEvent(event);
    // The load group keeps its fixed size, as wide as the two groups above
    // it, which the layout has just given their width.
    gb_last->setMinimumWidth(qMax(gb_tafel->width(), gb_wand->width()));
    // The form's greatest size is that of the question alone: the notes
    // wrap at the dialog's width and may need more height (the note of an
    // old file more width), which the dialog takes as far as the screen
    // holds it; beyond, they scroll, and the scroll bar comes beside them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setMaximumSize(maximumSize().expandedTo(size() + Seitenrolle::fehlender_platz(this) + QSize(balken, 0)));
    Seitenrolle::fenster_zeigen(this, horizontalLayout_4);
}

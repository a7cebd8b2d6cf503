// The import question: when MIVE hands over data that differ from the stored
// position, the user chooses per part (plate, walls, loads) what to take.
#include "mivedialog.h"

#include <QLayout>

#include "platform/velkwin.h"

MiveDialog::MiveDialog() : QDialog(nullptr)
{
    setupUi(this);
    // The note on the walls is the caller's to fill and show.
    lblWandUebergabe->hide();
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
    // The note on the walls wraps at the width the dialog gives it: it gets
    // the height of all its lines, and the dialog grows to hold them.
    if (lblWandUebergabe->isVisibleTo(this)) {
        layout()->activate();
        lblWandUebergabe->setMinimumHeight(lblWandUebergabe->heightForWidth(lblWandUebergabe->width()));
        gb_wand->layout()->activate();
        layout()->activate();
        resize(size().expandedTo(minimumSizeHint()));
    }
}

// The import question: when MIVE hands over data that differ from the stored
// position, the user chooses per part (plate, walls, loads) what to take.
#include "mivedialog.h"

#include <QLayout>

#include "dialogs/schirmplatz.h"
#include "platform/velkwin.h"

MiveDialog::MiveDialog() : QDialog(nullptr)
{
    setupUi(this);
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
    // The notes wrap at the width the dialog gives them: each gets the
    // height of all its lines, and the dialog grows to hold them.
    bool notiz = false;
    for (QLabel *l : {lblWandUebergabe, lblLastUebergabe})
        if (l->isVisibleTo(this)) {
            if (!notiz)
                layout()->activate();
            notiz = true;
            l->setMinimumHeight(l->heightForWidth(l->width()));
            l->parentWidget()->layout()->activate();
        }
    if (notiz) {
        layout()->activate();
        resize(size().expandedTo(minimumSizeHint()));
    }
    Schirm_Einpassen(this);
}

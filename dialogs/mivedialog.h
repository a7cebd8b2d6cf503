// The import question: when MIVE hands over data that differ from the stored
// position, the user chooses per part (plate, walls, loads) what to take.
#ifndef MIVEDIALOG_H
#define MIVEDIALOG_H

#include <QDialog>

#include "ui_mivedialog.h"

class MiveDialog : public QDialog, public Ui::MiveDialog
{
    Q_OBJECT

public:
    MiveDialog();
    ~MiveDialog() override;

protected:
    // Every showing starts with "neue Daten übernehmen" in all three groups;
    // the notes on the walls and the loads (lblWandUebergabe,
    // lblLastUebergabe, set by the caller) are shown whole where the screen
    // holds them, and scroll where it does not, the buttons in sight.
    void showEvent(QShowEvent *event) override;
};

#endif

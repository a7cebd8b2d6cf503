// The exit dialog of the main window: back to the window, end without
// saving (the saved input and its document stay as they were), or end with
// saving (input, annex choice and the full document).
#include "exitdialog.h"

#include "dialogs/schirmplatz.h"

ExitDialog::ExitDialog() : QDialog(nullptr)
{
    setupUi(this);
    // The two ways of ending are wired by the main window (Progammende):
    // saving may fail, and then nothing ends and this dialog stays open;
    // ending without saving must know what is unsaved.
}

ExitDialog::~ExitDialog() = default;

void ExitDialog::showEvent(QShowEvent *event)
{
    // The form's width suits a narrow font; where the font at hand is wider,
    // the dialog grows as it appears so that no button text is cut off.
    resize(size().expandedTo(sizeHint()));
    QDialog::showEvent(event);
    Schirm_Einpassen(this);
}

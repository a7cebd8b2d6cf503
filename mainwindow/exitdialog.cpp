// The exit dialog of the main window: back to the window, end without
// saving (a document with the input data alone), or end with saving (input,
// annex choice and the full document).
#include "exitdialog.h"

#include <QApplication>

#include "model/tarv31_data.h"

ExitDialog::ExitDialog() : QDialog(nullptr)
{
    setupUi(this);
    // The quit request takes effect when control is back in the event loop,
    // so each way writes its files first.
    connect(butExitNoSave, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(butExitSave, &QPushButton::clicked, &QDATA, &TARV31_DATA::write_data);
    connect(butExitSave, &QPushButton::clicked, &QDATA, &TARV31_DATA::Print_Programmende);
    connect(butExitNoSave, &QPushButton::clicked, &QDATA, &TARV31_DATA::Print_EingabedatenAbbruch);
    connect(butExitSave, &QPushButton::clicked, qApp, &QCoreApplication::quit);
}

ExitDialog::~ExitDialog() = default;

void ExitDialog::showEvent(QShowEvent *event)
{
    // The form's width suits a narrow font; where the font at hand is wider,
    // the dialog grows as it appears so that no button text is cut off.
    resize(size().expandedTo(sizeHint()));
    QDialog::showEvent(event);
}

// The exit dialog of the main window: back to the window, end without
// saving (a document with the input data alone), or end with saving (input,
// annex choice and the full document).
#ifndef EXITDIALOG_H
#define EXITDIALOG_H

#include <QDialog>

#include "ui_exitdialog.h"

class ExitDialog : public QDialog, public Ui_ExitDialog
{
    Q_OBJECT

public:
    ExitDialog();
    ~ExitDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif

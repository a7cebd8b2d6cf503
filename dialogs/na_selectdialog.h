// The national-annex choice: the built-in and the user's parameter sets with
// their flags; OK makes the chosen set the active one, and a button starts
// the set editor.
#ifndef NA_SELECTDIALOG_H
#define NA_SELECTDIALOG_H

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QRadioButton>

#include "ui_na_selectdialog.h"

// Starts the set editor EXEC\Annexor with the active set's name and waits for
// it to end. Nothing happens without EXEC; a failure is not reported.
void Call_NAD_Edit();

class NA_SelectDialog : public QDialog, public Ui::NA_SelectDialog
{
    Q_OBJECT

public:
    NA_SelectDialog();
    ~NA_SelectDialog() override;

    // Reads the set list and rebuilds the choice, the active set checked.
    void show_all();

    // The buttons and flag labels now shown, one per set in list order.
    QList<QRadioButton *> rb_list;
    QList<QLabel *> lbl_list;

signals:
    // The chosen set has been made active.
    void naChanged();

public slots:
    void storedata();
    void start_tool();

protected:
    void showEvent(QShowEvent *event) override;
};

#endif

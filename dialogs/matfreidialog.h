// The user-defined sheathing material of one side: its dialog, and the text
// form in which the record store keeps such materials across positions.
#ifndef MATFREIDIALOG_H
#define MATFREIDIALOG_H

#include <QDialog>
#include <cstdio>

#include "materials/matfrei.h"
#include "ui_matfreidialog.h"

class QSX_DataStorageManager;

// The record of the side last opened; the record store's callbacks work on it.
extern MATFREI_DATA *MatFrei;

// Write and read callbacks of the record store: the material record text of
// the record MatFrei names (nothing for a null stream or record). data is not
// used. Both leave the stream open behind what they wrote or read.
void Export_Data(FILE *stream, void *data);
void Import_Data(FILE *stream, void *data);

class MatfreiDialog : public QDialog, public Ui::MatfreiDialog
{
    Q_OBJECT

public:
    MatfreiDialog();
    ~MatfreiDialog() override;

    // The side being edited: 0 upper, 1 lower sheathing.
    int seite = 0;

    // The record store of the materials, made with the dialog.
    QSX_DataStorageManager *bibliothek() const { return store; }

    // Why the design cannot use material m (the message OK gives for it),
    // or empty when it can: a name, a kind, every k_mod between 0 (a class
    // the material is not made for) and MATFREI_KMOD_MAX, and partial
    // factor, density, strengths and stiffnesses above 0 (the design divides
    // by them).
    static QString material_fehler(const MATFREI_DATA &m);

public slots:
    void storedata();
    void show_matfrei_o();
    void show_matfrei_u();
    void init_input();
    void copy_values_e();
    void copy_values_f();
    void show_helpview();
    // Cancelled: the side's record is again what it was when the dialog
    // was shown.
    void reject() override;

protected:
    // Whole on the screen as it opens.
    void showEvent(QShowEvent *event) override;

private:
    // The form holds a material the design can use (material_fehler).
    // Otherwise a message names the first field that is not, the field takes
    // the focus, and the answer is false.
    bool eingabe_pruefen();
    // The form into a record.
    void maske2record(MATFREI_DATA &m);

    QSX_DataStorageManager *store = nullptr;
    // The side's record as it was when the dialog was shown.
    MATFREI_DATA vorher = {};
};

#endif

// The fastener of one sheathing side: its kind, diameter and length from the
// fastener libraries (or free dimensions), material, washer, options, method
// and arrangement, with a preview design of one fastener; OK writes the
// choice into the position model.
#ifndef VERBINDUNGSMITTELDIALOG_H
#define VERBINDUNGSMITTELDIALOG_H

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalMapper>
#include <QSpacerItem>

#include "checks/verbindungsmittel.h"
#include "ui_verbindungsmitteldialog.h"

// A fastener kind of the dialog (its button, library, picture, controls, options).
struct VmArt;

class VerbindungsmittelDialog : public QDialog, public Ui_VerbindungsmittelDialog
{
    Q_OBJECT

public:
    VerbindungsmittelDialog();
    ~VerbindungsmittelDialog() override;

    // Emits storedataSignal().
    void emit_storedataSignal();

    int seite = 0;                   // 0 upper, 1 lower sheathing; set by show_vmo / show_vmu
    QRadioButton rb_dimension[30];   // one per library row (diameter)
    QRadioButton rb_laenge[10];      // one per length of the chosen row
    QGridLayout grid_dimension;      // five columns, in gb_dimension
    QGridLayout grid_laenge;         // in gb_laenge
    QSignalMapper mapper_dimension;  // diameter button -> its index
    QSignalMapper mapper_laenge;     // length button -> its index
    QSpacerItem *spacer_optionen;    // kept at the end of the option list
    QCheckBox cb_vorgebohrt;
    QCheckBox cb_vorgebohrt_dkern;
    QCheckBox cb_fasersaettigung;
    QCheckBox cb_mindestdicke;
    QCheckBox cb_geharzt;
    QCheckBox cb_fvrk_erhoehen;
    QCheckBox cb_fichte_tanne_kiefer;
    QCheckBox cb_douglasie;

signals:
    void selectionChanged();
    void storedataSignal();

public slots:
    int set_vm_methode(int code);
    void init_Parameter();
    void load_nagel();
    void fill_nagel_laenge(int i);
    void load_sondernagel();
    void fill_sondernagel_laenge(int i);
    void load_schraube();
    void fill_schraube_laenge(int i);
    void load_spax_teil_teller();
    void fill_spax_teil_teller(int i);
    void load_spax_voll();
    void fill_spax_voll(int i);
    void load_spax_teil_senk();
    void fill_spax_teil_senk(int i);
    void load_klammer();
    void fill_klammer_laenge(int i);
    void load_assy_zylinder();
    void fill_assy_plus_vg_z_laenge(int i);
    void load_assy_senk();
    void fill_assy_plus_vg_s_laenge(int i);
    void cal_d_unterleg(bool on);
    void store_vm();
    int cal_vm();
    void show_vmo();
    void show_vmu();
    void set_minmax_av();
    int init_Parameter_Verbindungsmittel(Parameter_Verbindungsmittel *rec);
    int calculation();
    void show_helpview();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void load_art(const VmArt &art);
    void fill_laenge(const VmArt &art, int i);
    int radio_code() const;
    // The free-parameter fields, while not chosen, show the library's
    // dimensions of the chosen fastener.
    void freie_parameter_folgen();
    void optionen(const QList<QCheckBox *> &liste);
    // The spacing as the side had it or the user last entered it; a fastener
    // whose minimum spacing lies above it raises the field, and one that
    // allows it again brings it back.
    void setze_av(double av);

    double av_eingabe = 0;
    bool av_setzen = false;
    // Beside the spacing: why the field shows more than was entered.
    QLabel *lb_av_hinweis = nullptr;
};

#endif

// The one window of the interactive program, built on its form: input pages,
// wall and load tables, plans and the results page.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QVector>

#include "ui_mainwindow.h"

class ExitDialog;
class FeldGrenzen;
class QAbstractSpinBox;
class QCloseEvent;
class QFont;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QShowEvent;
class QTableWidget;
class SpinBoxDelegate;
class TARV31_DATA;
struct H_LAST;
class Wand;

// Colours of the plans: the background around the plate and the walls by
// their material code (0 timber, 1 masonry, 2 reinforced concrete, 3 steel,
// 4 free, 5 cross-laminated timber).
extern const QColor areaColor;
extern const QColor wandHolzColor;
extern const QColor wandMauerColor;
extern const QColor wandStahlbetonColor;
extern const QColor wandStahlColor;
extern const QColor wandFreiColor;
extern const QColor wandBSPHColor;

// Sets the font on every widget of the application except table widgets and
// the button that restores the standard fonts.
void updateAllWidgets(const QFont &font);

class MainWindow : public QMainWindow, public Ui_MainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Restores geometry, splitters, slider and fonts from the settings file.
    void loadSettings();
    // Inserts a new wall row (a negative row inserts nothing).
    void newWand(int row);
    // Inserts a new load row (a negative row inserts nothing).
    void newLastT(int row);
    // Largest edge value of the load table: the scale of the load plan.
    double get_max_last(QTableWidget *table);

    QGraphicsScene *sceneWand;
    QVector<QGraphicsRectItem *> wandItems;
    SpinBoxDelegate *delegateWD;
    double scaleFactorWand;
    QGraphicsScene *sceneRippen;
    double scaleFactorRippen;
    QGraphicsScene *sceneBeplankung;
    double scaleFactorBeplankung;
    QGraphicsScene *sceneLastT;
    double scaleFactorLastT;

    // What taking over the walls of MIVE does: how many wall records MIVE
    // hands over, which of them come new, come again under a number or are
    // left out, and which of the position's walls change or go, and why
    // (the lock question and the import question say it alike).
    static QString mive_waende_uebergabe(const QVector<Wand> &position);

    // A file of the position as an action left it: which file it is and
    // when and how long it was last written, so that one written since by
    // anybody else is told from it.
    struct Dateistand {
        QByteArray pfad;
        quint64 geraet = 0, knoten = 0;
        qint64 zeit_ns = 0, groesse = 0;
        bool operator==(const Dateistand &o) const
        {
            return pfad == o.pfad && geraet == o.geraet && knoten == o.knoten && zeit_ns == o.zeit_ns &&
                   groesse == o.groesse;
        }
    };

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    // Frame: change flag, annex pointers, help, fonts.
    void check_actionbuttons();
    void na_select_click();
    void show_helpview();
    void set_tabellen_font();
    void set_application_font();
    void set_application_default_font();

    // Position settings file.
    void saveSettings();

    // Program end. speichern gives 0, or 1 when the input could not be
    // saved (the user is told, and the input stays unsaved).
    int speichern();
    // Ending without saving: unsaved input is discarded and the model goes
    // back to the saved input file, its results emptied. True when the
    // model holds the saved input (also when nothing was unsaved); false
    // when there is no input file or it cannot be read.
    bool eingabe_verwerfen();
    void Progammende(bool mit_speichern);
    void Progammende_mit_Speichern();
    void Progammende_ohne_Speichern();

    // Input pages and their transfer to and from the model.
    void data2maske();
    void maske2data();
    void init_input_tab2();
    void read_input_tab2();
    void init_input_tab3();
    void read_input_tab3();
    void init_input_tab5();
    void read_input_tab5();
    void init_input_tab6();
    void read_input_tab6();
    void read_input_all();
    void fill_cb_Holzguete_balken();
    void fill_cb_Bplankung_o();
    void fill_cb_Bplankung_u();
    void set_lbl_vmo();
    void set_lbl_vmu();
    void set_min_b_bpl(double);
    void check_freie_plattenraender();
    void update_nachweis_durchbiegung();
    void check_Knicklaengen();
    void set_b_eff();
    void set_h_eff();
    void check_bplankung_o();
    void check_bplankung_u();

    // Wall table.
    void newWand1();
    void newWand0();
    void newWandSelection();
    void delWand();
    void delWandSelection();
    void ctxMenuWandRow(QPoint pos);
    void updateButtonsWand();
    void wand_selection_changed();
    void unlock_table_wand(bool checked);

    // Load table.
    void newLastT1();
    void newLastT0();
    void newLastTSelection();
    void delLastT();
    void delLastTSelection();
    void ctxMenuLastRow(QPoint pos);
    void updateButtonsLastT();
    void unlock_table_last(bool checked);

    // Plans: walls, ribs, zoom and fit.
    void drawWaende();
    void drawWaende2();
    void drawRippen();
    void zoomInWand();
    void zoomOutWand();
    void zoomInRippen();
    void zoomOutRippen();
    void zoomInBeplankung();
    void zoomOutBeplankung();
    void zoomInLastT();
    void zoomOutLastT();
    void scaleImageWand(double f);
    void scaleImageRippen(double f);
    void scaleImageBeplankung(double f);
    void scaleImageLastT(double f);
    void fitToWindowWand();
    void fitToWindowRippen(bool);
    void fitToWindowBeplankung(bool);
    void fitToWindowLastT(bool);
    void init_tab_fitwindow(int index);

    // Sheathing plan and its pictures.
    void drawBeplankung();
    void save_beplankung_bmp();

    // Load plan.
    void drawLastT(int, int);
    void drawLastT2();

    // Results page.
    void display_nachweise(int index);
    // Calculates the results page again while it shows, after a change made
    // in a window beside it (annex set, fastener, material).
    void ergebnisse_auffrischen();

private:
    // The wall rows of page 0 from and into the model.
    void waende2tabelle();
    void tabelle2waende();
    // The walls are held by MIVE: the lock is closed in a call by MIVE.
    bool wand_gesperrt() const;
    // The question of a lock box that was just checked or unchecked: true
    // when answered "Ja"; cancelled, the box goes back without a signal.
    // Locking shows folge_schliessen below its question (what it will bring).
    bool schloss_frage(QCheckBox *box, bool checked, const char *titel, const QString &schliessen,
                       const QString &oeffnen, const QString &folge_schliessen = QString());
    // Reads a lock's table into the model by lesen, before the question
    // that closing the lock asks: the table as it shows, edits included.
    void schloss_tabelle_lesen(QCheckBox *box, void (MainWindow::*lesen)());
    // Empties the wall plan; its items are freed at the next emptying.
    void wandplan_leeren();
    // The edge values of every row of a load table, both ends of each.
    QVector<double> lastT_randwerte(const QTableWidget *t) const;
    // Alpha values of the sheathing plan for the slider value v: ribs,
    // upper boards, lower boards.
    int blende_rippen(int v) const;
    static int blende_oben(int v);
    static int blende_unten(int v);
    // The slider of the sheathing plan on a side that is present: off a side
    // that is not, and, on its first opening without settings, on the upper
    // side.
    void blende_auf_aktive_seite(bool anfang);
    // Marks the load values beyond the bounds of the free-edge option.
    void markiere_lasten_na9();
    // Inserts a new load row at row (nothing for a negative row) and makes
    // it the current row.
    void lastT_neu_aktuell(int row);
    // The load-row check box of a row, or null.
    QCheckBox *lastT_checkbox(int row) const;
    // Column 0 of a load's row: its name, or its number from MIVE.
    QString lastT_name(const H_LAST &last) const;
    // The row still shows the load as it was filled in.
    bool lastT_zeigt(int row, const H_LAST &last) const;
    // The load case a row holds as typed: name, value, eccentricity,
    // direction, both edges and duration class; a row filled from the model
    // keeps its load's name (unless another was typed), number and parts.
    H_LAST lastT_zeile(int row) const;
    // The nation flag of the active annex's EC5 block (0 without one).
    int nad_nation_flag() const;

    // The settings file written: empty, or the line naming the file and why
    // it could not be written.
    QString einstellungen_schreiben();
    // The end action: the settings written (what the exit dialog's end
    // without saving and its cancel keep) and the exit dialog shown. A
    // settings file that cannot be written is told once, with the choice
    // made in the dialog: by speichern's one message, or by
    // einstellungen_fehler_melden.
    void ende_waehlen();
    void einstellungen_fehler_melden();
    // A save that failed, told over the window under a title that says what
    // was not saved.
    void speicherfehler_zeigen(const QString &titel, const QString &text);
    // After ending without saving: the document on disk is that of the saved
    // input. One made from discarded input goes; a missing one is written
    // from the saved input (gesichert: the model holds it); one that still
    // fits stays untouched.
    void dokument_der_gesicherten_eingabe(bool gesichert);
    // Around a preview or print: the files it may write, as they stand
    // before; afterwards, those it wrote while the input is not saved join
    // ungesicherte_dateien.
    void dateien_vor_ausgabe();
    void dateien_nach_ausgabe();
    // Removes the files of ungesicherte_dateien that are still as written
    // then (one written since by anybody else stays) and forgets them all.
    void ungesicherte_dateien_entfernen();

    // Follows each sheathing side's material while it is not the
    // user-defined one, so that cancelling that one's dialog can go back.
    void material_vorher_verfolgen();
    // The material dialog of side s was cancelled: a user-defined material
    // the design cannot use gives way to the material chosen before it.
    void freies_material_abgebrochen(int s);

    // Limits of the input fields: a limit never moves a value; an entry
    // beyond one is refused with a message, a value left beyond one by a
    // changed option shows in the warning colour.
    struct Mindestwert {
        VELKSpinBox *feld;
        double wert;
        QString grund;
    };
    FeldGrenzen *grenzen(QAbstractSpinBox *feld) const;
    void feldgrenzen_einrichten();
    // Each plate side's least and largest value: the other side divided and
    // multiplied by the aspect ratio that applies (4 with free plate edges,
    // else 6), within the form's own range.
    void tafel_grenzen();
    // Refusals of an entry v that would put another field beyond the limit
    // it sets for it: the rib width of a rib height, the boards of a rib
    // spacing.
    QString rippenhoehe_ablehnung(QSpinBox *hoehe, double v, QSpinBox *breite) const;
    QString rippenabstand_ablehnung(double a) const;
    // The form's current values in a model of their own (plate, ribs,
    // sheathing, loads as typed, the two condition options), so that the
    // model's own conditions can be asked before anything is copied.
    void formular_in(TARV31_DATA &m) const;
    // The least value of each board field (width, height, thickness of the
    // upper, then of the lower side) for a rib spacing a: by ribs, material
    // and annex, and by the conditions of the ticked options (NA.9, NA.12)
    // as the model states them; a side switched off keeps its own range.
    QVector<Mindestwert> mindestwerte_beplankung(double a) const;
    // Those least values and the material's largest thickness set on the fields.
    void beplankung_grenzen();
    // The conditions of free edges (NA.9), or of doing without the
    // deflection check (na12), that the form's values do not keep, in the
    // calculation's words.
    QStringList bedingungen_nicht_eingehalten(bool na12) const;
    QList<VELKSpinBox *> beplankungsfelder() const;
    // "name value: limit" of each field beyond a limit.
    QStringList felder_ausserhalb(const QList<VELKSpinBox *> &felder) const;
    // A note (object name `name`) listing values that stay beyond a limit.
    void melde_ausserhalb(const char *name, const QString &kopf, const QStringList &werte);
    // Ticking "no deflection check" with values that do not meet it is refused.
    bool durchbiegung_zulassen();
    // The line load a row puts on the more loaded edge [kN/m] (the larger end
    // of its trapezoid, half of it where both edges carry the load), and
    // whether it fails the free-edge bound; the rows that do, as the note
    // lists them.
    double lastT_rand_max(int row) const;
    bool lastT_na9_ueberschritten(int row) const;
    QStringList lasten_ausserhalb_na9() const;
    // A plan drawn anew: the scene's extent is that of its items, and a view
    // showing the whole plan fits it again.
    void plan_gezeichnet(QGraphicsView *view);
    // The four plan views start fitted and refit on every change of size.
    void plaene_einpassen_einrichten();

    // Items of the wall plan taken out by its last drawing, not yet freed.
    QList<QGraphicsItem *> wandPapierkorb;
    ExitDialog *exitDialog;
    // The settings file placed the window, its splitters and the slider.
    bool einstellungen_geladen = false;
    // The window has been fitted into its screen as it was first shown.
    bool im_schirm = false;
    // The sheathing page has been opened in this run.
    bool beplankung_geoeffnet = false;
    // The files a preview or print writes (the document, the project's plan
    // file, the two sheathing pictures) as they stood before it.
    QVector<Dateistand> dateien_vorher;
    // Those of them written from input that is not saved: they belong to no
    // input file, and ending without saving removes them.
    QVector<Dateistand> ungesicherte_dateien;
    // Why the end action could not write the settings file, until told.
    QString einstellungen_fehler;
    // Each side's last material before the user-defined one: button and grade.
    struct MaterialVorher {
        QRadioButton *knopf = nullptr;
        int guete = -1;
    } material_vorher[2];
    // The active annex set when its dialog was opened: confirming the same
    // set again changes nothing that is saved.
    QByteArray na_vorher;
    // The plate fields' own range as the form sets it: [width, height][min, max].
    double tafel_bereich[2][2] = {{0, 0}, {0, 0}};
};

#endif

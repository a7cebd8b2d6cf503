// The main window's frame: construction with the position's coming alive,
// the wiring of every control, the change tracking, help, fonts and the
// first show.
#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTextCodec>
#include <QTimer>

#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "dialogs/comboboxdelegate.h"
#include "dialogs/matfreidialog.h"
#include "dialogs/mausradsperre.h"
#include "dialogs/na_selectdialog.h"
#include "dialogs/schirmplatz.h"
#include "dialogs/seitenrolle.h"
#include "dialogs/spinboxdelegate.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/importfrage.h"
#include "model/positionsstart.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "platform/velkwin.h"

const QColor areaColor(241, 244, 223);
const QColor wandHolzColor(237, 220, 138);
const QColor wandMauerColor(221, 170, 162);
const QColor wandStahlbetonColor(200, 200, 200);
const QColor wandStahlColor(162, 191, 221);
const QColor wandFreiColor(155, 208, 149);
const QColor wandBSPHColor(237, 174, 118);

namespace {

const char *const KOPF_STIL = "QHeaderView::section { background-color:#F5F3E2 }";

// The position title as the title file holds it: text that reads as UTF-8
// is taken so, anything else is the system's 8-bit code page.
QString titel_text(const char *bytes)
{
    const QByteArray b(bytes);
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(b.constData(), b.size(), &state);
    if (state.invalidChars == 0)
        return utf8;
    QTextCodec *cp = QTextCodec::codecForName("Windows-1252");
    return cp ? cp->toUnicode(b) : QString::fromLatin1(b);
}

// Object names whose widgets hold input: the choices of the original
// tracking, and the numeric fields, so that no edit of a number is lost
// silently when the program ends.
bool haelt_eingabe(const QString &name)
{
    static const char *const praefixe[] = {"rb", "sb", "gb", "cb", "co", "tr", "ed", "dsb"};
    for (const char *p : praefixe)
        if (name.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// A new horizontal header for a table, sized to its contents.
QHeaderView *neuer_kopf(QTableWidget *tabelle)
{
    QHeaderView *kopf = new QHeaderView(Qt::Horizontal, tabelle);
    kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle->setHorizontalHeader(kopf);
    return kopf;
}

// A font for a table with both its headers.
void tabellen_schrift(QTableWidget *t, const QFont &f)
{
    t->setFont(f);
    t->horizontalHeader()->setFont(f);
    t->verticalHeader()->setFont(f);
}

// Keeps a button at least as wide as its text in its current font. The
// style sheet of the material buttons gives them a fixed least width, which
// cuts their text off in a larger font.
class TextBreite : public QObject {
public:
    explicit TextBreite(QPushButton *knopf) : QObject(knopf)
    {
        knopf->installEventFilter(this);
        anpassen(knopf);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            anpassen(static_cast<QPushButton *>(o));
        return false;
    }

private:
    static void anpassen(QPushButton *k)
    {
        k->setMinimumWidth(k->fontMetrics().horizontalAdvance(k->text()) + 2 * k->fontMetrics().averageCharWidth());
    }
};

// The rows of a table with wrapped text follow the width its columns get:
// after the table's width changes (window, splitter, scroll bar) and after
// a cell changes (a longer name, wider numbers beside it), once the header
// has shared out the width, and once for many changes at a time.
class ZeilenFolgen : public QObject {
public:
    explicit ZeilenFolgen(QTableWidget *t) : QObject(t), t_(t)
    {
        t->viewport()->installEventFilter(this);
        connect(t, &QTableWidget::cellChanged, this, &ZeilenFolgen::spaeter);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            spaeter();
        return false;
    }

private:
    void spaeter()
    {
        if (wartet_)
            return;
        wartet_ = true;
        QTimer::singleShot(0, this, [this] {
            wartet_ = false;
            t_->resizeRowsToContents();
        });
    }
    QTableWidget *t_;
    bool wartet_ = false;
};

// The style measures a group's title by the ink of its letters and clips
// the title to that: in some fonts a letter that reaches below the line, as
// the g of "Beplankung", reaches past it and is cut. The title's room here
// is its advance, the width the letters are drawn in.
class GruppenTitel : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *o, SubControl sc,
                         const QWidget *w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
        const auto *g = qstyleoption_cast<const QStyleOptionGroupBox *>(o);
        if (cc == CC_GroupBox && sc == SC_GroupBoxLabel && g && !r.isEmpty()) {
            const int noetig = o->fontMetrics.horizontalAdvance(g->text) + o->fontMetrics.averageCharWidth();
            if (r.width() < noetig)
                r.setWidth(noetig);
        }
        return r;
    }
};

// The import question of this start: a part taken over, or a lock opened
// because a differing part was kept or the question closed, is a change of
// the stored position.
struct Importfrage {
    int gefragt = 0;
    int unterschiede = 0;
    int neu = 0;
    int lock_waende = 0;
    int lock_lasten = 0;
} importfrage;

int importfrage_stellen(int unterschiede, int alte_datei, int *neu)
{
    importfrage = Importfrage();
    importfrage.lock_waende = QDATA.lock_waende;
    importfrage.lock_lasten = QDATA.lock_lasten;
    importfrage.gefragt = 1;
    const int angenommen = Start_Importfrage_Dialog(unterschiede, alte_datei, neu);
    importfrage.unterschiede = unterschiede;
    importfrage.neu = angenommen && neu ? *neu : 0;
    return angenommen;
}

// After Start_Position: the model differs from the input file by what the
// import question took over or unlocked.
bool import_geaendert()
{
    const Importfrage &f = importfrage;
    return f.gefragt && ((f.neu & f.unterschiede) != 0 || f.lock_waende != QDATA.lock_waende ||
                         f.lock_lasten != QDATA.lock_lasten);
}

} // namespace

void updateAllWidgets(const QFont &font)
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (qobject_cast<QTableWidget *>(w))
            continue;
        if (w->objectName() == QLatin1String("pb_font_default"))
            continue;
        w->setFont(font);
    }
}

MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::WindowFlags()), sceneWand(nullptr), delegateWD(nullptr), scaleFactorWand(1.0),
      sceneRippen(nullptr), scaleFactorRippen(1.0), sceneBeplankung(nullptr), scaleFactorBeplankung(1.0),
      sceneLastT(nullptr), scaleFactorLastT(1.0), exitDialog(nullptr)
{
    setupUi(this);
    // A page that the window cannot hold scrolls (a laptop's screen holds
    // less than the largest page): each page's content moves into a scroll
    // area of its own, unless it is one already. The tabs and the tool bar
    // stay in place above.
    for (int i = 0; i < tabWidget->count(); ++i) {
        QWidget *seite = tabWidget->widget(i);
        QLayout *l = seite->layout();
        if (!(l && l->count() == 1 && qobject_cast<QScrollArea *>(l->itemAt(0)->widget())))
            Seitenrolle::einrollen(seite);
    }
    // No number field or list of the pages changes under a wheel that only
    // scrolls past it.
    MausradSperre::an_alle(this);
    feldgrenzen_einrichten();
    plaene_einpassen_einrichten();
    setWindowTitle(titel_text(fname));
    new TextBreite(pb_matfrei_o);
    new TextBreite(pb_matfrei_u);
    GruppenTitel *titel = new GruppenTitel;
    titel->setParent(this);
    gb_Nachweis_bpl_biegung->setStyle(titel);

    // Wall table: its header, context menus and cell editors.
    QHeaderView *kopf = neuer_kopf(tabelleWaende);
    tabelleWaende->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    tabelleWaende->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int i = 0; i < 4; ++i)
        kopf->setSectionResizeMode(i, QHeaderView::Stretch);
    kopf->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    kopf->setStyleSheet(KOPF_STIL);
    tabelleWaende->setStyleSheet("QTableView {selection-background-color: rgb(186, 226, 226);}");
    tabelleWaende->setItemDelegateForColumn(0, new SpinBoxDelegate(this, 0, 1, 9999, 1));
    SpinBoxDelegate *koordinaten = new SpinBoxDelegate(this, 3, -9999.9, 9999, 1);
    tabelleWaende->setItemDelegateForColumn(1, koordinaten);
    tabelleWaende->setItemDelegateForColumn(2, koordinaten);
    tabelleWaende->setItemDelegateForColumn(3, new SpinBoxDelegate(this, 3, -9999.9, 9999, 1));
    tabelleWaende->setItemDelegateForColumn(4, new ComboBoxDelegate(this, 0));

    sceneWand = new QGraphicsScene(this);
    gv_waende->setScene(sceneWand);
    sceneRippen = new QGraphicsScene(this);
    gv_Rippen->setScene(sceneRippen);
    sceneBeplankung = new QGraphicsScene(this);
    gv_Beplankung->setScene(sceneBeplankung);
    sceneLastT = new QGraphicsScene(this);
    gv_LastT->setScene(sceneLastT);
    for (QGraphicsScene *s : {sceneWand, sceneRippen, sceneBeplankung, sceneLastT})
        s->setBackgroundBrush(areaColor);

    loadSettings();

    // The position with the data handed over, taken by start mode (a batch
    // run builds no window; an input file that cannot be read opens none).
    importfrage = Importfrage();
    Start_Position(importfrage_stellen);
    const bool uebernommen = import_geaendert();
    const int modus = ProgramModus.modus;

    const bool mive = modus == MODUS_MIVE;
    rb_mive_mit->setEnabled(mive);
    cb_mive_wand_lock->setEnabled(mive);
    cb_mive_last_lock->setEnabled(mive);
    cb_mive_wand_lock->setVisible(mive);
    cb_mive_last_lock->setVisible(mive);

    // The dialogs live as long as the program; what they store into the
    // model on OK is input like any other.
    VerbindungsmittelDialog *vm = new VerbindungsmittelDialog;
    vm->setWindowFlags(Qt::Window);
    connect(vm, &VerbindungsmittelDialog::storedataSignal, this, &MainWindow::set_lbl_vmo);
    connect(vm, &VerbindungsmittelDialog::storedataSignal, this, &MainWindow::set_lbl_vmu);
    connect(vm, &VerbindungsmittelDialog::storedataSignal, this, &MainWindow::check_actionbuttons);
    connect(pb_vmo, &QPushButton::clicked, vm, &VerbindungsmittelDialog::show_vmo);
    connect(pb_vmu, &QPushButton::clicked, vm, &VerbindungsmittelDialog::show_vmu);
    MatfreiDialog *matfrei = new MatfreiDialog;
    matfrei->setWindowFlags(Qt::Window);
    MausradSperre::an_alle(vm);
    MausradSperre::an_alle(matfrei);
    connect(pb_matfrei_o, &QPushButton::clicked, matfrei, &MatfreiDialog::show_matfrei_o);
    connect(pb_matfrei_u, &QPushButton::clicked, matfrei, &MatfreiDialog::show_matfrei_u);
    connect(matfrei, &QDialog::accepted, this, &MainWindow::check_actionbuttons);
    connect(matfrei, &QDialog::rejected, this, [this, matfrei] { freies_material_abgebrochen(matfrei->seite); });
    // Both dialogs are windows of their own: the results page may show meanwhile.
    connect(vm, &VerbindungsmittelDialog::storedataSignal, this, &MainWindow::ergebnisse_auffrischen);
    connect(matfrei, &QDialog::accepted, this, &MainWindow::ergebnisse_auffrischen);

    // Load table: header, style and cell editors.
    // The name takes what the values leave: five equal columns cut a load's
    // name after a dozen letters.
    kopf = neuer_kopf(tabelleLastT);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < 6; ++i)
        kopf->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    // Where the column is still narrower than a name, the name goes on over
    // more lines of its row instead of being cut.
    tabelleLastT->setWordWrap(true);
    new ZeilenFolgen(tabelleLastT);
    kopf->setStyleSheet(KOPF_STIL);
    tabelleLastT->setStyleSheet(
        "QTableView {selection-background-color: rgb(186, 226, 226);} QCheckBox {   background: white;} "
        "QTableCornerButton::section {  background: #F5F3E2;  border: 2px solid #A3A297; border-right-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #A3A297, stop: 1 #52514B); border-bottom-color : "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0  #A3A297, stop: 1 #52514B);  border-top-color: "
        "white; border-left-color: white;}");
    delegateWD = new SpinBoxDelegate(this, 3, -99, 99, 0.5);
    tabelleLastT->setItemDelegateForColumn(1, delegateWD);
    tabelleLastT->setItemDelegateForColumn(2, new SpinBoxDelegate(this, 3, -10, 10, 0.1));
    tabelleLastT->setItemDelegateForColumn(3, new ComboBoxDelegate(this, 3));
    tabelleLastT->setItemDelegateForColumn(5, new ComboBoxDelegate(this, nad_nation_flag() != 0 ? 2 : 1));

    // Load table and page switch. The load plan is drawn afresh before it is
    // fitted: plate and walls may have changed on another page.
    connect(tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabWidget->widget(index) == tab6)
            drawLastT2();
    });
    connect(tabWidget, &QTabWidget::currentChanged, this, &MainWindow::init_tab_fitwindow);
    connect(tabelleLastT, &QTableWidget::cellClicked, this, &MainWindow::drawLastT);
    connect(tabelleLastT, &QTableWidget::itemSelectionChanged, this, &MainWindow::drawLastT2);
    tabelleLastT->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabelleLastT, &QWidget::customContextMenuRequested, this, &MainWindow::ctxMenuLastRow);
    connect(btnNewLast, &QPushButton::clicked, this, &MainWindow::newLastT1);
    connect(btnDelLast, &QPushButton::clicked, this, &MainWindow::delLastT);
    connect(btnNewLastSelection, &QPushButton::clicked, this, &MainWindow::newLastTSelection);
    connect(btnDelLastSelection, &QPushButton::clicked, this, &MainWindow::delLastTSelection);
    connect(tabelleLastT, &QTableWidget::itemSelectionChanged, this, &MainWindow::updateButtonsLastT);

    // The pages from the model.
    data2maske();
    init_input_tab2();
    init_input_tab3();
    init_input_tab5();
    init_input_tab6();
    tabelleWaende->resizeColumnsToContents();
    tabelleWaende->resizeRowsToContents();
    tabelleLastT->resizeColumnsToContents();
    tabelleLastT->resizeRowsToContents();
    wd_knick_gurte->setEnabled(cb_knickgurt->isChecked());
    wd_knick_randrippe->setEnabled(cb_knickrandrippe->isChecked());
    material_vorher_verfolgen();

    // Change tracking: every control that holds input enables saving and
    // puts the results out of date when its value changes.
    const QMetaMethod pruefen = metaObject()->method(metaObject()->indexOfSlot("check_actionbuttons()"));
    // A box whose change may be refused or cancelled marks the position
    // itself, once the change is taken: a refused tick changes nothing.
    const QList<QWidget *> mit_rueckfrage = {cb_Durchbiegung, cb_mive_wand_lock, cb_mive_last_lock};
    for (QWidget *w : QApplication::allWidgets()) {
        if (!haelt_eingabe(w->objectName()) || mit_rueckfrage.contains(w))
            continue;
        const QMetaProperty wert = w->metaObject()->userProperty();
        if (wert.isReadable() && wert.hasNotifySignal())
            connect(w, wert.notifySignal(), this, pruefen);
    }
    // Table cells hold input too: an edited value, a new or a removed row.
    for (QTableWidget *t : {tabelleWaende, tabelleLastT}) {
        QAbstractItemModel *m = t->model();
        connect(m, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QVector<int> &rollen) {
                    // Marks and colours of cells are no input.
                    if (rollen.isEmpty() || rollen.contains(Qt::EditRole) || rollen.contains(Qt::DisplayRole) ||
                        rollen.contains(Qt::CheckStateRole))
                        check_actionbuttons();
                });
        connect(m, &QAbstractItemModel::rowsInserted, this, &MainWindow::check_actionbuttons);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &MainWindow::check_actionbuttons);
    }
    // Value, eccentricity and direction give the larger end of a load.
    connect(tabelleLastT, &QTableWidget::cellChanged, this, [this](int, int spalte) {
        if (spalte >= 1 && spalte <= 3 && cb_frei_plattenraender->isChecked())
            markiere_lasten_na9();
    });

    // Data taken over into a stored position are input like any typed in:
    // unsaved, and neither results nor document of the file fit them.
    QDATA.nachweis_aktuell = uebernommen ? 0 : 1;
    QDATA.dokument_aktuell = uebernommen ? 0 : 1;
    actionDaten_sichern->setEnabled(uebernommen);

    // Plans, fields and actions.
    connect(ed_Tafel_b, &QAbstractSpinBox::editingFinished, this, &MainWindow::drawWaende);
    connect(ed_Tafel_b, &QAbstractSpinBox::editingFinished, this, &MainWindow::update_nachweis_durchbiegung);
    connect(ed_Tafel_h, &QAbstractSpinBox::editingFinished, this, &MainWindow::drawWaende);
    connect(ed_Tafel_h, &QAbstractSpinBox::editingFinished, this, &MainWindow::update_nachweis_durchbiegung);
    // The plate's sides bound each other, and effective heights ticked to
    // follow the plate show its new sides at once, stepped or typed.
    for (VELKSpinBox *f : {ed_Tafel_b, ed_Tafel_h})
        connect(f, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::tafel_grenzen);
    connect(ed_Tafel_b, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::set_h_eff);
    connect(ed_Tafel_h, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::set_b_eff);
    connect(rb_RippenX, &QRadioButton::toggled, this, &MainWindow::drawRippen);
    connect(rb_RippenY, &QRadioButton::toggled, this, &MainWindow::drawRippen);
    connect(ed_Rippen_ar, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::drawRippen);
    for (QSpinBox *f : {ed_RandRippen_b, ed_RandRippen_h, ed_InnenRippen_b, ed_InnenRippen_h})
        connect(f, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::drawRippen);
    for (QRadioButton *b : {rb_holzart_NH, rb_holzart_LH, rb_holzart_BSH_DIN, rb_holzart_BSH_EC})
        connect(b, &QRadioButton::toggled, this, &MainWindow::fill_cb_Holzguete_balken);
    connect(gb_bplo, &QGroupBox::toggled, this, &MainWindow::drawBeplankung);
    connect(gb_bplo, &QGroupBox::toggled, this, &MainWindow::check_bplankung_o);
    connect(gb_bplu, &QGroupBox::toggled, this, &MainWindow::drawBeplankung);
    connect(gb_bplu, &QGroupBox::toggled, this, &MainWindow::check_bplankung_u);
    // A side switched off no longer hides the one that is left.
    for (QGroupBox *g : {gb_bplo, gb_bplu})
        connect(g, &QGroupBox::toggled, this, [this] { blende_auf_aktive_seite(false); });
    for (QRadioButton *b : {rb_bplo_X, rb_bplo_Y, rb_bplu_X, rb_bplu_Y})
        connect(b, &QRadioButton::toggled, this, &MainWindow::drawBeplankung);
    connect(ed_bplo_b, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::drawBeplankung);
    connect(ed_bplo_h, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::drawBeplankung);
    connect(sl_plotRippen, &QSlider::valueChanged, this, &MainWindow::drawBeplankung);
    const QList<QRadioButton *> material_o = {rb_bplo_OSB,         rb_bplo_Gipskarton, rb_bplo_Sperrholz,
                                              rb_bplo_Spanplatte,  rb_bplo_Faserplatte, rb_bplo_Fermacell,
                                              rb_bplo_KertoS,      rb_bplo_KertoQ};
    const QList<QRadioButton *> material_u = {rb_bplu_OSB,         rb_bplu_Gipskarton, rb_bplu_Sperrholz,
                                              rb_bplu_Spanplatte,  rb_bplu_Faserplatte, rb_bplu_Fermacell,
                                              rb_bplu_KertoS,      rb_bplu_KertoQ};
    for (QRadioButton *b : material_o)
        connect(b, &QRadioButton::toggled, this, &MainWindow::fill_cb_Bplankung_o);
    for (QRadioButton *b : material_u)
        connect(b, &QRadioButton::toggled, this, &MainWindow::fill_cb_Bplankung_u);
    connect(btnImageZoomInWand, &QPushButton::clicked, this, &MainWindow::zoomInWand);
    connect(btnImageZoomOutWand, &QPushButton::clicked, this, &MainWindow::zoomOutWand);
    connect(btnImageFitWand, &QPushButton::clicked, this, &MainWindow::fitToWindowWand);
    connect(btnImageZoomInRippen, &QPushButton::clicked, this, &MainWindow::zoomInRippen);
    connect(btnImageZoomOutRippen, &QPushButton::clicked, this, &MainWindow::zoomOutRippen);
    connect(btnImageFitRippen, &QPushButton::clicked, this, &MainWindow::fitToWindowRippen);
    connect(btnImageZoomInBeplankung, &QPushButton::clicked, this, &MainWindow::zoomInBeplankung);
    connect(btnImageZoomOutBeplankung, &QPushButton::clicked, this, &MainWindow::zoomOutBeplankung);
    connect(btnImageFitBeplankung, &QPushButton::clicked, this, &MainWindow::fitToWindowBeplankung);
    tabelleWaende->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabelleWaende, &QWidget::customContextMenuRequested, this, &MainWindow::ctxMenuWandRow);
    connect(tabelleWaende, &QTableWidget::itemSelectionChanged, this, &MainWindow::drawWaende);
    connect(tabelleWaende, &QTableWidget::itemSelectionChanged, this, &MainWindow::updateButtonsWand);
    connect(tabelleWaende, &QTableWidget::cellChanged, this, &MainWindow::drawWaende);
    connect(sceneWand, &QGraphicsScene::selectionChanged, this, &MainWindow::wand_selection_changed);
    connect(btnNewWand, &QPushButton::clicked, this, &MainWindow::newWand1);
    connect(btnDelWand, &QPushButton::clicked, this, &MainWindow::delWand);
    connect(btnNewWandSelection, &QPushButton::clicked, this, &MainWindow::newWandSelection);
    connect(btnDelWandSelection, &QPushButton::clicked, this, &MainWindow::delWandSelection);
    connect(cb_mive_wand_lock, &QCheckBox::toggled, this, &MainWindow::unlock_table_wand);
    connect(cb_mive_last_lock, &QCheckBox::toggled, this, &MainWindow::unlock_table_last);
    // A save that fails says so and leaves the input unsaved (speichern).
    connect(actionDaten_sichern, &QAction::triggered, this, &MainWindow::speichern);
    connect(actionHilfe, &QAction::triggered, this, &MainWindow::show_helpview);
    // What a preview or print writes from unsaved input is known, so that
    // ending without saving can take it away again.
    for (QAction *a : {actionDruckvorschau, actionDrucken})
        connect(a, &QAction::triggered, this, &MainWindow::dateien_vor_ausgabe);
    connect(actionDruckvorschau, &QAction::triggered, this, &MainWindow::save_beplankung_bmp);
    connect(actionDruckvorschau, &QAction::triggered, this, &MainWindow::read_input_all);
    connect(actionDruckvorschau, &QAction::triggered, &QDATA, &TARV31_DATA::Print_OliView);
    connect(actionDrucken, &QAction::triggered, this, &MainWindow::save_beplankung_bmp);
    connect(actionDrucken, &QAction::triggered, this, &MainWindow::read_input_all);
    connect(actionDrucken, &QAction::triggered, &QDATA, &TARV31_DATA::Print_OliPrint);
    for (QAction *a : {actionDruckvorschau, actionDrucken})
        connect(a, &QAction::triggered, this, &MainWindow::dateien_nach_ausgabe);
    exitDialog = new ExitDialog;
    exitDialog->setWindowFlags(Qt::Window);
    // Both ways end through the window: a save that fails keeps the program
    // open, and ending without saving leaves the saved files as they were.
    // Each choice tells what failed in one message.
    connect(exitDialog->butExitSave, &QPushButton::clicked, this, &MainWindow::Progammende_mit_Speichern);
    connect(exitDialog->butExitNoSave, &QPushButton::clicked, this, [this] { Progammende(false); });
    connect(exitDialog, &QDialog::rejected, this, &MainWindow::einstellungen_fehler_melden);
    connect(actionEnde, &QAction::triggered, this, &MainWindow::ende_waehlen);
    NA_SelectDialog *annex = new NA_SelectDialog;
    annex->setWindowFlags(Qt::Window);
    connect(annex, &NA_SelectDialog::naChanged, this, &MainWindow::na_select_click);
    // Another annex is saved with the position and puts the results out of
    // date; the set confirmed again is no change (the results page still
    // takes its values anew, which the set editor may have changed). While
    // no set counts as chosen, the set that happens to be active is none:
    // choosing it is a change, and so is a pick that is refused.
    const auto na_kennung = [] {
        return *Inquire_ActivNadWahlfehler() ? QByteArray() : QByteArray(ACTIV_NADNAME ? ACTIV_NADNAME : "");
    };
    const auto na_merken = [this, na_kennung] { na_vorher = na_kennung(); };
    na_merken();
    connect(actionNationalerAnhang, &QAction::triggered, this, na_merken);
    connect(annex, &NA_SelectDialog::naChanged, this, [this, na_kennung] {
        if (na_kennung() != na_vorher)
            check_actionbuttons();
    });
    connect(annex, &NA_SelectDialog::naChanged, this, &MainWindow::ergebnisse_auffrischen);
    connect(actionNationalerAnhang, &QAction::triggered, annex, &QWidget::show);

    connect(btnImageZoomInLastT, &QPushButton::clicked, this, &MainWindow::zoomInLastT);
    connect(btnImageZoomOutLastT, &QPushButton::clicked, this, &MainWindow::zoomOutLastT);
    connect(btnImageLastT, &QPushButton::clicked, this, &MainWindow::fitToWindowLastT);
    connect(ed_Rippen_ar, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::set_min_b_bpl);
    for (QRadioButton *b : material_o + QList<QRadioButton *>{rb_bplo_Frei} + material_u +
                               QList<QRadioButton *>{rb_bplu_Frei})
        connect(b, &QRadioButton::clicked, this, &MainWindow::set_min_b_bpl);
    // The least board sizes follow the directions of ribs and boards, and a
    // side switched on takes its part again.
    for (QRadioButton *b : {rb_RippenX, rb_RippenY, rb_bplo_X, rb_bplo_Y, rb_bplu_X, rb_bplu_Y})
        connect(b, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                set_min_b_bpl(0.0);
        });
    for (QGroupBox *g : {gb_bplo, gb_bplu})
        connect(g, &QGroupBox::toggled, this, &MainWindow::set_min_b_bpl);
    // Refused before its ranges apply, the option stays off.
    connect(cb_Durchbiegung, &QCheckBox::toggled, this, [this](bool an) {
        if (an && !durchbiegung_zulassen()) {
            const QSignalBlocker still(cb_Durchbiegung);
            cb_Durchbiegung->setChecked(false);
            return;
        }
        check_actionbuttons();
    });
    connect(cb_Durchbiegung, &QCheckBox::toggled, this, &MainWindow::update_nachweis_durchbiegung);
    connect(cb_frei_plattenraender, &QCheckBox::toggled, this, &MainWindow::check_freie_plattenraender);
    connect(cb_knickgurt, &QCheckBox::toggled, this, &MainWindow::check_Knicklaengen);
    connect(cb_knickrandrippe, &QCheckBox::toggled, this, &MainWindow::check_Knicklaengen);
    connect(cb_heff_auto, &QCheckBox::toggled, this, &MainWindow::set_h_eff);
    connect(cb_beff_auto, &QCheckBox::toggled, this, &MainWindow::set_b_eff);
    connect(tabWidget, &QTabWidget::tabBarClicked, this, &MainWindow::display_nachweise);
    connect(pb_bildschirmfont, &QPushButton::clicked, this, &MainWindow::set_application_font);
    connect(pb_tabellenfont, &QPushButton::clicked, this, &MainWindow::set_tabellen_font);
    connect(pb_font_default, &QPushButton::clicked, this, &MainWindow::set_application_default_font);

    // An edited load shows at once in the load plan; the largest load of the
    // table sets its scale, so any row's edit counts.
    connect(tabelleLastT->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QVector<int> &rollen) {
                if (rollen.isEmpty() || rollen.contains(Qt::EditRole) || rollen.contains(Qt::DisplayRole))
                    drawLastT2();
            });
    connect(tabelleLastT->model(), &QAbstractItemModel::rowsRemoved, this, &MainWindow::drawLastT2);

    tabelleLastT->horizontalHeader()->setFont(font());
    tabWidget->setCurrentIndex(0);
    tafel_grenzen();
    set_min_b_bpl(0.0);
    // Loads stored beyond the bounds of the free-edge option show as such.
    if (cb_frei_plattenraender->isChecked())
        markiere_lasten_na9();
    setWindowIcon(QIcon(":/tab/images/TRV131.ico"));
}

MainWindow::~MainWindow()
{
    // Hiding ends the edit of the field that has the focus, and its signal
    // draws the plans again: that has to happen while the window is whole,
    // not in the base class's destructor. The exit dialog ends the program
    // with the window still shown.
    hide();
    // The rectangles belong to the wall scene, which the window deletes;
    // those of the last drawing but one wait here.
    wandItems.clear();
    qDeleteAll(wandPapierkorb);
    wandPapierkorb.clear();
    delete exitDialog;
}

void MainWindow::check_actionbuttons()
{
    actionDaten_sichern->setEnabled(true);
    QDATA.nachweis_aktuell = 0;
    QDATA.dokument_aktuell = 0;
}

void MainWindow::ergebnisse_auffrischen()
{
    if (tabWidget->currentWidget() == tab8)
        display_nachweise(tabWidget->currentIndex());
}

void MainWindow::na_select_click()
{
    NAD_Zeiger_Setzen();
    // A set picked that cannot be loaded is refused: the user learns why.
    TARV31_DATA::Annex_Wahlfehler_Melden();
}

void MainWindow::show_helpview()
{
    // Pages are known by themselves, so moved tabs keep their topics.
    static const struct {
        QWidget *MainWindow::*seite;
        const char *thema;
    } themen[] = {
        {&MainWindow::tab1, "Waende"},     {&MainWindow::tab2, "Rippen"},   {&MainWindow::tab3, "Beplankung"},
        {&MainWindow::tab6, "Lasten"},     {&MainWindow::tab7, "Optionen"}, {&MainWindow::tab8, "Ausnutzungen"},
    };
    const char *thema = "Allgemeines";
    QWidget *aktuell = tabWidget->currentWidget();
    for (const auto &t : themen)
        if (aktuell && this->*t.seite == aktuell)
            thema = t.thema;
    Helpview(thema);
}

void MainWindow::set_tabellen_font()
{
    const QFont f =
        QFontDialog::getFont(nullptr, tabelleWaende->font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    tabellen_schrift(tabelleWaende, f);
    tabellen_schrift(tabelleLastT, f);
}

void MainWindow::set_application_font()
{
    updateAllWidgets(QFontDialog::getFont(nullptr, font(), nullptr, QString(), QFontDialog::FontDialogOptions()));
}

void MainWindow::set_application_default_font()
{
    QFont f("MS Shell Dlg 2", 8, -1, false);
    updateAllWidgets(f);
    tabellen_schrift(tabelleWaende, f);
    tabellen_schrift(tabelleLastT, f);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    set_lbl_vmo();
    set_lbl_vmu();
    drawWaende();
    drawRippen();
    drawBeplankung();
    drawLastT(0, 0);
    updateButtonsWand();
    updateButtonsLastT();
    gv_waende->fitInView(sceneWand->itemsBoundingRect(), Qt::KeepAspectRatio);
    update_nachweis_durchbiegung();
    // Once, with the pages' texts of this position in place, before the
    // window appears: as large as the form wants it and every page shows
    // whole (unless the settings file gives the size), then whole on the
    // screen.
    if (!event->spontaneous() && !im_schirm) {
        im_schirm = true;
        // The pages' layouts take their changed texts in first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // However narrow the window is made, every tab shows whole.
        if (QWidget *seite = tabWidget->currentWidget())
            tabWidget->setMinimumWidth(tabWidget->tabBar()->sizeHint().width() + tabWidget->width() - seite->width());
        if (!einstellungen_geladen) {
            resize(size().expandedTo(sizeHint()));
            resize(size() + Seitenrolle::fehlender_platz(this));
        }
        Schirm_Einpassen(this, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    }
}

int MainWindow::nad_nation_flag() const
{
    return NAD_EC5_PARAMS ? NAD_EC5_PARAMS->nation_flag : 0;
}

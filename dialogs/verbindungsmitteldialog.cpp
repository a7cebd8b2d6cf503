// The fastener of one sheathing side: its kind, diameter and length from the
// fastener libraries (or free dimensions), material, washer, options, method
// and arrangement, with a preview design of one fastener; OK writes the
// choice into the position model.
#include "verbindungsmitteldialog.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/teilbeiwerte.h"
#include "checks/vmhilfen.h"
#include "dialogs/feldgrenzen.h"
#include "dialogs/seitenrolle.h"
#include "materials/typcodes.h"
#include "materials/vmlibget.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "platform/kvxqt.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

namespace {

// Texts of the design library (code page 850 with the symbol bytes of the
// maker's fonts) as the dialog shows them, wrapped into lines shorter than
// width characters; every line ends with a line feed.
QString vm_text(const char *text, int width)
{
    static const struct {
        ushort byte;
        QChar zeichen;
    } ersatz[] = {
        {0x81, QChar(0xFC)},   {0x94, QChar(0xF6)},   {0x84, QChar(0xE4)},   {0xE1, QChar(0xDF)},
        {0x8E, QChar(0xC4)},   {0x99, QChar(0xD6)},   {0x9A, QChar(0xDC)},   {0x88, QChar('>')},
        {0x8C, QChar(0xD8)},   {0xF2, QChar(0x2265)}, {0xF3, QChar(0x2264)}, {0xA3, QChar(0x0394)},
        {0x87, QChar(0x22A5)}, {0x86, QChar(0x2225)},
    };
    QString s = QString::fromLatin1(text ? text : "");
    for (const auto &e : ersatz)
        s.replace(QChar(e.byte), e.zeichen);
    const QStringList woerter = s.split(QChar(' '));
    QString out;
    for (int i = 0; i < woerter.size();) {
        QString zeile = woerter[i++];
        while (i < woerter.size() && zeile.size() + woerter[i].size() < width)
            zeile += QChar(' ') + woerter[i++];
        out += zeile + QChar('\n');
    }
    return out;
}

QString Qget_message_text(int code, int width)
{
    return vm_text(get_message_text(code), width);
}

// A picture of the program's data folder: the exact name first, then one
// that differs in letter case; where the installation keeps its pictures in
// the data folder itself, there.
QPixmap vm_bild(const char *name)
{
    char pfad[4096];
    const QByteArray ordner = tarv31datapath.toLocal8Bit();
    const char *exec = KVXGetEnv("EXEC");
    const bool gefunden = (!ordner.isEmpty() && kvx_find_file(ordner.constData(), name, pfad, sizeof pfad)) ||
                          (exec && kvx_find_file(exec, name, pfad, sizeof pfad));
    if (!gefunden)
        return QPixmap();
    // Through the bounded reader: Qt would wait for a FIFO's writer.
    QPixmap bild;
    bild.loadFromData(kvx_lies_ganz(QString::fromLocal8Bit(pfad)));
    return bild;
}

// What a kind does with a control: switch it off, on, leave it, or switch it
// on only while the free dimensions are chosen.
enum Zustand { AUS, AN, BLEIBT, FREI };

void schalte(QWidget *w, Zustand z, bool frei)
{
    if (z == AUS)
        w->setEnabled(false);
    else if (z == AN || (z == FREI && frei))
        w->setEnabled(true);
}

} // namespace

// One fastener kind: its button, code, picture, length slot, the enabling of
// the controls it uses and its options.
struct VmArt {
    QRadioButton *Ui_VerbindungsmittelDialog::*knopf;
    int code;
    const char *bild;
    void (VerbindungsmittelDialog::*laenge)(int);
    Zustand sonstige, material, stahl, lb_fuk, ed_fuk, lef, d1;
    bool unterleg_pruefbar;
    Zustand scheibe, richtung;
    QCheckBox VerbindungsmittelDialog::*optionen[4];
};

namespace {

using VD = VerbindungsmittelDialog;
using UI = Ui_VerbindungsmittelDialog;

const VmArt ARTEN[] = {
    {&UI::rb_nagel, 0, "Nagel.bmp", &VD::fill_nagel_laenge, AUS, AUS, BLEIBT, AUS, AUS, AUS, AUS, false, AUS, AUS,
     {&VD::cb_vorgebohrt, &VD::cb_fasersaettigung, &VD::cb_mindestdicke}},
    {&UI::rb_klammer, 1, "klammer.bmp", &VD::fill_klammer_laenge, AN, AN, AUS, AN, AN, AN, AUS, false, AUS, AUS,
     {&VD::cb_geharzt, &VD::cb_fasersaettigung, &VD::cb_fvrk_erhoehen}},
    {&UI::rb_holzschraube, 2, "schraube.bmp", &VD::fill_schraube_laenge, AUS, AN, AUS, BLEIBT, AN, FREI, FREI, true,
     AN, AUS, {&VD::cb_vorgebohrt, &VD::cb_fvrk_erhoehen}},
    {&UI::rb_spax_senk_teil, 11, "spax_teil_senk.bmp", &VD::fill_spax_teil_senk, BLEIBT, AN, AN, AUS, AUS, BLEIBT,
     BLEIBT, true, AN, AUS,
     {&VD::cb_vorgebohrt, &VD::cb_mindestdicke, &VD::cb_fvrk_erhoehen, &VD::cb_fichte_tanne_kiefer}},
    {&UI::rb_spax_teller_teil, 12, "spax_teil_teller.bmp", &VD::fill_spax_teil_teller, BLEIBT, AN, AN, AUS, AUS,
     BLEIBT, BLEIBT, false, AUS, AUS,
     {&VD::cb_vorgebohrt, &VD::cb_mindestdicke, &VD::cb_fvrk_erhoehen, &VD::cb_fichte_tanne_kiefer}},
    {&UI::rb_spax_senk_voll, 13, "spax_voll.bmp", &VD::fill_spax_voll, BLEIBT, AN, AN, AUS, AUS, BLEIBT, BLEIBT, true,
     AN, AUS, {&VD::cb_vorgebohrt, &VD::cb_mindestdicke, &VD::cb_fvrk_erhoehen, &VD::cb_fichte_tanne_kiefer}},
    {&UI::rb_assy_vg_zylinder, 14, "assy_zy_vg.bmp", &VD::fill_assy_plus_vg_z_laenge, BLEIBT, AN, AN, AUS, AUS,
     BLEIBT, BLEIBT, true, AN, AUS,
     {&VD::cb_vorgebohrt, &VD::cb_mindestdicke, &VD::cb_fvrk_erhoehen, &VD::cb_douglasie}},
    {&UI::rb_assy_vg_senkfrstaschen, 15, "assy_sf_vg.bmp", &VD::fill_assy_plus_vg_s_laenge, BLEIBT, AN, AN, AUS, AUS,
     BLEIBT, BLEIBT, true, AN, AN, {&VD::cb_vorgebohrt, &VD::cb_mindestdicke, &VD::cb_fvrk_erhoehen, &VD::cb_douglasie}},
    {&UI::rb_sondernagel, 16, "SonderNagel.bmp", &VD::fill_sondernagel_laenge, AUS, AN, AUS, AN, AN, FREI, AUS, false,
     AUS, AUS, {&VD::cb_vorgebohrt, &VD::cb_vorgebohrt_dkern, &VD::cb_fvrk_erhoehen, &VD::cb_mindestdicke}},
};

const VmArt &art(int code)
{
    for (const VmArt &a : ARTEN)
        if (a.code == code)
            return a;
    return ARTEN[0];
}

} // namespace

VerbindungsmittelDialog::VerbindungsmittelDialog() : QDialog(nullptr)
{
    setupUi(this);
    spacer_optionen = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);

    // OK stores first, then closes. It is the default button, so Return in a
    // field confirms too; Return on the focused cancel button cancels.
    connect(pb_ok, &QPushButton::clicked, this, &VD::store_vm);
    connect(pb_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(pb_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pb_hilfe, &QPushButton::clicked, this, &VD::show_helpview);
    pb_ok->setDefault(true);

    connect(rb_holzschraube, &QAbstractButton::toggled, cb_Schraube_TFK_A, &QWidget::setEnabled);
    connect(rb_sondernagel, &QAbstractButton::toggled, cb_Sondernagel_TFK_1, &QWidget::setEnabled);
    connect(rb_sondernagel, &QAbstractButton::toggled, cb_Sondernagel_TFK_A, &QWidget::setEnabled);

    connect(rb_nagel, &QAbstractButton::toggled, this, &VD::load_nagel);
    connect(rb_klammer, &QAbstractButton::toggled, this, &VD::load_klammer);
    connect(rb_holzschraube, &QAbstractButton::toggled, this, &VD::load_schraube);
    connect(rb_spax_senk_teil, &QAbstractButton::toggled, this, &VD::load_spax_teil_senk);
    connect(rb_spax_teller_teil, &QAbstractButton::toggled, this, &VD::load_spax_teil_teller);
    connect(rb_spax_senk_voll, &QAbstractButton::toggled, this, &VD::load_spax_voll);
    connect(rb_assy_vg_zylinder, &QAbstractButton::toggled, this, &VD::load_assy_zylinder);
    connect(rb_assy_vg_senkfrstaschen, &QAbstractButton::toggled, this, &VD::load_assy_senk);
    connect(rb_sondernagel, &QAbstractButton::toggled, this, &VD::load_sondernagel);
    connect(cb_unterleg_auto, &QAbstractButton::toggled, this, &VD::cal_d_unterleg);

    // The grids go into their group boxes at once: the buttons become the
    // boxes' children, exclusive among themselves, and none of them can ever
    // show as a window of its own. They stay hidden until a kind fills them.
    for (int i = 0; i < 30; ++i) {
        rb_dimension[i].resize(150, 30);
        connect(&rb_dimension[i], &QAbstractButton::toggled, &mapper_dimension, qOverload<>(&QSignalMapper::map));
        mapper_dimension.setMapping(&rb_dimension[i], i);
        grid_dimension.addWidget(&rb_dimension[i], i / 5, i % 5);
    }
    for (int j = 0; j < 10; ++j) {
        rb_laenge[j].resize(150, 30);
        connect(&rb_laenge[j], &QAbstractButton::toggled, &mapper_laenge, qOverload<>(&QSignalMapper::map));
        mapper_laenge.setMapping(&rb_laenge[j], j);
        grid_laenge.addWidget(&rb_laenge[j], j / 5, j % 5);
    }
    gb_dimension->setLayout(&grid_dimension);
    gb_laenge->setLayout(&grid_laenge);
    for (QRadioButton &b : rb_dimension)
        b.hide();
    for (QRadioButton &b : rb_laenge)
        b.hide();

    cb_vorgebohrt.setText(QStringLiteral("vorgebohrt"));
    cb_vorgebohrt_dkern.setText(QStringLiteral("vorgebohrt mit d ≤ dKern\n") + Qget_message_text(1012, 60));
    cb_fasersaettigung.setText(QStringLiteral("Bauholz mit Fasersättigung (8.3.2(8))"));
    cb_mindestdicke.setText(QStringLiteral("Mindestdicke t nach Gleichung (8.18)\n") + Qget_message_text(1018, 60));
    cb_geharzt.setText(QStringLiteral("geharzt"));
    cb_fvrk_erhoehen.setText(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n") + Qget_message_text(1001, 60));
    cb_fichte_tanne_kiefer.setText(QStringLiteral("Fichte, Tanne, Kiefer\n") + Qget_message_text(1006, 60));
    cb_douglasie.setText(QStringLiteral("Douglasie\n") + Qget_message_text(1005, 60));

    // A spacing the fastener forces up is said beside the field, with the
    // value entered and the reason; an entry below the minimum is refused.
    lb_av_hinweis = new QLabel(this);
    lb_av_hinweis->setObjectName("lb_av_hinweis");
    lb_av_hinweis->setWordWrap(true);
    lb_av_hinweis->setStyleSheet("QLabel { color: #cc0000; }");
    lb_av_hinweis->hide();
    verticalLayout_38->insertWidget(verticalLayout_38->indexOf(groupBox_22) + 1, lb_av_hinweis);
    FeldGrenzen::an(ed_verbindungsmittel_av, QStringLiteral("Abstand a_v"), QStringLiteral("mm"));
    // The other numbers too are refused beyond their fields' ranges, never
    // cut to them.
    FeldGrenzen::an({
        {ed_vm_klammerrucken, "Klammerrücken-Faserwinkel", "°"},
        {ed_vm_d, "Durchmesser d", "mm"},
        {ed_vm_dk, "Kopfdurchmesser dk", "mm"},
        {ed_vm_l, "Länge l", "mm"},
        {ed_vm_lef, "Wirksame Länge lef", "mm"},
        {ed_vm_d1, "Kerndurchmesser d1", "mm"},
        {ed_vm_fuk, "Zugfestigkeit fu,k", "N/mm²"},
        {ed_d_unterleg, "Durchmesser der Unterlegscheibe", "mm"},
    });
    connect(ed_verbindungsmittel_av, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (av_setzen)
            return;
        av_eingabe = v;
        lb_av_hinweis->hide();
    });

    connect(this, &VD::selectionChanged, this, &VD::calculation);
    for (QDoubleSpinBox *f : {ed_vm_d, ed_vm_dk, ed_vm_l, ed_vm_lef, ed_vm_d1, ed_vm_fuk})
        connect(f, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &VD::calculation);
    connect(&mapper_laenge, &QSignalMapper::mappedInt, this, &VD::calculation);

    // The form is wider and taller than a laptop's screen holds at a scale
    // of 125 % or more: there it scrolls.
    Seitenrolle::einrollen(this);
}

VerbindungsmittelDialog::~VerbindungsmittelDialog()
{
    // While in the option list the spacer belongs to its layout.
    if (gb_vm_optionen->layout()->indexOf(spacer_optionen) < 0)
        delete spacer_optionen;
}

void VerbindungsmittelDialog::emit_storedataSignal()
{
    emit storedataSignal();
}

// ---- kinds, diameters and lengths ---------------------------------------

int VerbindungsmittelDialog::radio_code() const
{
    for (const VmArt &a : ARTEN)
        if ((this->*a.knopf)->isChecked())
            return a.code;
    return 0;
}

int VerbindungsmittelDialog::set_vm_methode(int code)
{
    if (code == 16) {
        const int n = cb_Sondernagel_TFK_1->currentIndex();
        const int l = cb_Sondernagel_TFK_A->currentIndex();
        if (n < 0 || n > 2 || l < 0 || l > 5)
            return -1;
        return l < 3 ? 16 + 3 * n + l : 34 + 3 * n + (l - 3);
    }
    if (code == 2) {
        const int k = cb_Schraube_TFK_A->currentIndex();
        return k >= 0 && k <= 2 ? 8 + k : -1;
    }
    return code;
}

void VerbindungsmittelDialog::load_art(const VmArt &a)
{
    const int s = seite;
    lbl_pic_Verbindungsmittel->setPixmap(vm_bild(a.bild));

    const int n_d = Verbindungsmittel_get_n_d(a.code);
    for (int i = 0; i < 30; ++i) {
        QRadioButton &b = rb_dimension[i];
        if (i < n_d) {
            b.setText(QStringLiteral("%1").arg(Verbindungsmittel_get_d(a.code, i), 0, 'f', 1));
            b.setVisible(true);
            if (i == QDATA.vm_d_index[s])
                b.setChecked(true);
        } else {
            b.setVisible(false);
        }
    }

    disconnect(&mapper_dimension, &QSignalMapper::mappedInt, this, nullptr);
    connect(&mapper_dimension, &QSignalMapper::mappedInt, this, a.laenge);
    (this->*a.laenge)(QDATA.vm_d_index[s]);

    const bool frei = gb_vm_frei->isChecked();
    schalte(gb_sonstige, a.sonstige, frei);
    schalte(gb_material, a.material, frei);
    schalte(rb_kohlenstoff, a.stahl, frei);
    schalte(rb_rostfrei, a.stahl, frei);
    schalte(lb_vm_fuk, a.lb_fuk, frei);
    schalte(ed_vm_fuk, a.ed_fuk, frei);
    schalte(lb_vm_lef, a.lef, frei);
    schalte(ed_vm_lef, a.lef, frei);
    schalte(lb_vm_d1, a.d1, frei);
    schalte(ed_vm_d1, a.d1, frei);
    gb_unterleg->setCheckable(a.unterleg_pruefbar);
    for (QWidget *w : {static_cast<QWidget *>(cb_unterleg_auto), static_cast<QWidget *>(lb_d_unterleg),
                       static_cast<QWidget *>(ed_d_unterleg)})
        schalte(w, a.scheibe, frei);
    schalte(rb_vm_gepresst, a.richtung, frei);
    schalte(rb_vm_gedreht, a.richtung, frei);

    QList<QCheckBox *> liste;
    for (QCheckBox VerbindungsmittelDialog::*o : a.optionen)
        if (o)
            liste.append(&(this->*o));
    optionen(liste);

    set_minmax_av();
    emit selectionChanged();
}

void VerbindungsmittelDialog::optionen(const QList<QCheckBox *> &liste)
{
    QLayout *lay = gb_vm_optionen->layout();
    while (QLayoutItem *it = lay->takeAt(0)) {
        if (QWidget *w = it->widget())
            w->hide();
        if (!it->spacerItem())
            delete it;
    }
    for (QCheckBox *c : liste) {
        lay->addWidget(c);
        c->show();
    }
    lay->addItem(spacer_optionen);
}

void VerbindungsmittelDialog::fill_laenge(const VmArt &a, int i)
{
    // The length chosen so far: the button that was checked and shown, else
    // the side's stored length.
    double vorher = QDATA.vm_l[seite];
    for (const QRadioButton &b : rb_laenge)
        if (b.isChecked() && !b.isHidden())
            vorher = b.text().toDouble();
    const int n_l = std::min(Verbindungsmittel_get_n_l(a.code, i), 10);
    // The stored length index where the row has it; otherwise the length of
    // the row nearest to the one chosen so far, so a new diameter never
    // leaves the fastener without a length.
    int wahl = QDATA.vm_l_index[seite];
    if (wahl < 0 || wahl >= n_l) {
        wahl = -1;
        for (int j = 0; j < n_l; ++j)
            if (wahl < 0 || std::fabs(Verbindungsmittel_get_l(a.code, i, j) - vorher) <
                                std::fabs(Verbindungsmittel_get_l(a.code, i, wahl) - vorher))
                wahl = j;
    }
    for (int j = 0; j < 10; ++j) {
        QRadioButton &b = rb_laenge[j];
        if (j < n_l) {
            b.setText(QStringLiteral("%1").arg(Verbindungsmittel_get_l(a.code, i, j), 0, 'f', 1));
            b.setVisible(true);
            if (j == wahl)
                b.setChecked(true);
        } else {
            b.setVisible(false);
        }
    }
    if (gb_laenge->layout() != &grid_laenge)
        gb_laenge->setLayout(&grid_laenge);
    emit selectionChanged();
}

void VerbindungsmittelDialog::load_nagel() { load_art(art(0)); }
void VerbindungsmittelDialog::fill_nagel_laenge(int i) { fill_laenge(art(0), i); }
void VerbindungsmittelDialog::load_sondernagel() { load_art(art(16)); }
void VerbindungsmittelDialog::fill_sondernagel_laenge(int i) { fill_laenge(art(16), i); }
void VerbindungsmittelDialog::load_schraube() { load_art(art(2)); }
void VerbindungsmittelDialog::fill_schraube_laenge(int i) { fill_laenge(art(2), i); }
void VerbindungsmittelDialog::load_spax_teil_teller() { load_art(art(12)); }
void VerbindungsmittelDialog::fill_spax_teil_teller(int i) { fill_laenge(art(12), i); }
void VerbindungsmittelDialog::load_spax_voll() { load_art(art(13)); }
void VerbindungsmittelDialog::fill_spax_voll(int i) { fill_laenge(art(13), i); }
void VerbindungsmittelDialog::load_spax_teil_senk() { load_art(art(11)); }
void VerbindungsmittelDialog::fill_spax_teil_senk(int i) { fill_laenge(art(11), i); }
void VerbindungsmittelDialog::load_klammer() { load_art(art(1)); }
void VerbindungsmittelDialog::fill_klammer_laenge(int i) { fill_laenge(art(1), i); }
void VerbindungsmittelDialog::load_assy_zylinder() { load_art(art(14)); }
void VerbindungsmittelDialog::fill_assy_plus_vg_z_laenge(int i) { fill_laenge(art(14), i); }
void VerbindungsmittelDialog::load_assy_senk() { load_art(art(15)); }
void VerbindungsmittelDialog::fill_assy_plus_vg_s_laenge(int i) { fill_laenge(art(15), i); }

void VerbindungsmittelDialog::cal_d_unterleg(bool on)
{
    if (!on)
        return;
    int kind = 0;
    if (rb_spax_senk_teil->isChecked() || rb_spax_senk_voll->isChecked())
        kind = 3;
    else if (rb_assy_vg_senkfrstaschen->isChecked())
        kind = rb_vm_gedreht->isChecked() ? 2 : rb_vm_gepresst->isChecked() ? 1 : 0;
    double d = 0.0;
    if (gb_vm_frei->isChecked()) {
        d = ed_vm_d->value();
    } else {
        int zeile = 0;
        for (int i = 0; i < 30; ++i)
            if (rb_dimension[i].isChecked())
                zeile = i;
        bool art_gewaehlt = false;
        for (const VmArt &a : ARTEN)
            art_gewaehlt = art_gewaehlt || (this->*a.knopf)->isChecked();
        if (art_gewaehlt)
            d = Verbindungsmittel_get_d(radio_code(), zeile);
    }
    ed_d_unterleg->setValue(get_d_unterleg_Tab(d, kind));
}

// ---- the design record, the preview and the store ------------------------

void VerbindungsmittelDialog::init_Parameter()
{
    const int s = seite;
    QDATA.gamma_M_bpl[s] = QDATA.bpl_typ[s] == HOLZTYP_FREI_RECHNUNG
                               ? QDATA.matfrei[s].gamma_m
                               : cal_gamma_Holz(QDATA.bpl_typ[s], QDATA.bpl_guete[s], 0);
    QDATA.gamma_M_rippen = cal_gamma_Holz(QDATA.holzart_rippen, QDATA.holzguete_rippen, 0);
    QDATA.gamma_M_stahl = 1.1;
}

int VerbindungsmittelDialog::init_Parameter_Verbindungsmittel(Parameter_Verbindungsmittel *rec)
{
    const int s = seite;
    init_Parameter();
    memset(rec, 0, sizeof *rec);
    const int code = radio_code();
    int zeile = -1, laenge = -1;
    for (int i = 0; i < 30 && zeile < 0; ++i)
        if (rb_dimension[i].isChecked())
            zeile = i;
    for (int j = 0; j < 10 && laenge < 0; ++j)
        if (rb_laenge[j].isChecked())
            laenge = j;
    zeile = std::max(zeile, 0);
    laenge = std::max(laenge, 0);
    const bool frei_material = QDATA.bpl_typ[s] == HOLZTYP_FREI_RECHNUNG;

    // Filled field by field by name; what the preview does not take from the
    // form or the position is fixed: spruce, fir or pine, load-duration class
    // "mittel", k_mod from the service classes.
    rec->typ = set_vm_methode(code);
    rec->index_d = zeile;
    rec->vorgebohrt = cb_vorgebohrt.isChecked() ? 1 : 0;
    rec->passbolzen = 0;
    rec->passbolzen_fh = 0;
    rec->n_gruppe = 1;
    rec->fichte_tanne_kiefer = 1;
    rec->douglasie = 0;
    rec->t_nach_818 = 0;
    rec->stahlguete = 0;
    rec->NKL1 = QDATA.bpl_nkl[s];
    rec->NKL2 = QDATA.nkl_rippen;
    rec->KLED = 2;
    rec->vorgebohrt_dkern = 0;
    rec->lochspiel = 0;
    if (gb_vm_frei->isChecked()) {
        rec->d = ed_vm_d->value();
        rec->l = ed_vm_l->value();
        rec->l_ef = ed_vm_lef->value();
        rec->d1 = ed_vm_d1->value();
        rec->dk = ed_vm_dk->value();
    } else {
        rec->d = Verbindungsmittel_get_d(code, zeile);
        rec->l = Verbindungsmittel_get_l(code, zeile, laenge);
        rec->l_ef = Verbindungsmittel_get_lef(code, zeile, laenge);
    }
    rec->d_bolzen = 0.0;
    rec->n_scherfugen = 1;
    rec->verfahren = QDATA.vm_verfahren[s];
    rec->erhoehung_rand = 0;
    rec->seilwirkung = cb_fvrk_erhoehen.isChecked() ? 1 : 0;
    rec->erhoehung_scheibe = 0;
    // A user-defined sheathing goes to the design as its panel kind with the
    // user-material grade, as the diaphragm calculation passes it: only then
    // does the design take the record's values.
    rec->mat1 = frei_material ? QDATA.matfrei[s].typ : QDATA.bpl_typ[s];
    rec->mat2 = QDATA.holzart_rippen;
    rec->guete1 = frei_material ? HOLZTYP_FREI_RECHNUNG : QDATA.bpl_guete[s];
    rec->guete2 = QDATA.holzguete_rippen;
    rec->geharzt = cb_geharzt.isChecked() ? 1 : 0;
    rec->fasersaettigung = 0;
    rec->stahlart = rb_rostfrei->isChecked() ? 1 : 0;
    rec->t1 = QDATA.get_bpl_t(s);
    rec->t2 = QDATA.get_RandRippe_h(1.0);
    rec->alpha1 = 0.0;
    rec->alpha2 = 0.0;
    rec->theta1 = ed_vm_klammerrucken->value();
    rec->theta2 = ed_vm_klammerrucken->value();
    rec->epsilon = 90.0;
    rec->holzfeuchte = 0.0;
    rec->gamma_M1 = QDATA.gamma_M_bpl[s];
    rec->gamma_M2 = QDATA.gamma_M_rippen;
    rec->gamma_M_stahl = QDATA.gamma_M_stahl;
    rec->d_unterleg = gb_unterleg->isChecked() ? ed_d_unterleg->value() : -1.0;
    rec->f_u = (is_Schraube(code) || code == VMTYP_KLAMMER || is_Sondernagel(code)) ? ed_vm_fuk->value() : 600.0;
    rec->kmod = 0.0;
    rec->in_kN = 0;
    rec->kmod_aus_kled = 0;
    rec->matfrei = QDATA.matfrei[s];
    return 1;
}

void VerbindungsmittelDialog::set_minmax_av()
{
    Parameter_Verbindungsmittel rec;
    init_Parameter_Verbindungsmittel(&rec);
    // The spacing may not be below 20 d; the field's maximum of 150 mm moves
    // up with a larger minimum.
    const double minimum = 20.0 * rec.d;
    const double maximum = std::max({150.0, minimum, av_eingabe});
    const double av = std::max(av_eingabe, minimum);
    // The limits first, then the value: the field's range always holds the
    // value it shows, so a range of the fastener before (160 mm for 8 mm)
    // cannot catch the value on its way back to the entry.
    FeldGrenzen *g = FeldGrenzen::von(ed_verbindungsmittel_av);
    av_setzen = true;
    g->setze_minimum(minimum, QStringLiteral("20 · d mit d = %1 mm").arg(rec.d, 0, 'g', 6));
    g->setze_maximum(maximum);
    ed_verbindungsmittel_av->setValue(av);
    av_setzen = false;
    if (av > av_eingabe) {
        lb_av_hinweis->setText(
            QStringLiteral("Abstand a_v von %1 auf %2 angehoben: Mindestabstand 20 · d = 20 · %3 mm.")
                .arg(av_eingabe, 0, 'f', 1)
                .arg(g->text(av))
                .arg(rec.d, 0, 'g', 6));
        lb_av_hinweis->show();
    } else {
        lb_av_hinweis->hide();
    }
}

void VerbindungsmittelDialog::setze_av(double av)
{
    av_eingabe = av;
    av_setzen = true;
    FeldGrenzen::zeigen(ed_verbindungsmittel_av, av);
    av_setzen = false;
}

int VerbindungsmittelDialog::cal_vm()
{
    Parameter_Verbindungsmittel rec;
    init_Parameter_Verbindungsmittel(&rec);
    Erg_Verbindungsmittel erg;
    memset(&erg, 0, sizeof erg);
    const int e = cal_Verbindungsmittel(rec, &erg);

    QLabel *const abstaende[12] = {lb_vm_a1_b, lb_vm_a2_b, lb_vm_a3t_b, lb_vm_a3c_b, lb_vm_a4t_b, lb_vm_a4c_b,
                                   lb_vm_a1_r, lb_vm_a2_r, lb_vm_a3t_r, lb_vm_a3c_r, lb_vm_a4t_r, lb_vm_a4c_r};
    lb_vm_message->clear();
    if (e != 0) {
        lb_vm_Fv->clear();
        lb_vm_Fax->clear();
        for (QLabel *l : abstaende)
            l->clear();
        lb_vm_message->setStyleSheet(QStringLiteral("QFrame {background-color: #FF9999;}"));
        // The texts compare with "<" and "<=": in rich text the label would
        // take them for the start of a tag and drop the rest of the text.
        QString text = vm_text(get_error_text(e), 500);
        text.replace(QChar('&'), QStringLiteral("&amp;")).replace(QChar('<'), QStringLiteral("&lt;"));
        lb_vm_message->setText(QStringLiteral("<font color='red'>") + text + QStringLiteral("</font>"));
        return e;
    }
    const auto kraft = [](double v) {
        return QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\"></span>"
                              "<span style=\" font-size:10pt; vertical-align:sub;\"></span>"
                              "<span style=\" font-size:10pt;\">%1 </span></p></body></html>")
            .arg(v, 0, 'f', 0);
    };
    lb_vm_Fv->setText(kraft(erg.FvRk));
    lb_vm_Fax->setText(kraft(erg.Raxk));
    const double werte[12] = {erg.a1_1, erg.a2_1, erg.a3t_1, erg.a3c_1, erg.a4t_1, erg.a4c_1,
                              erg.a1_2, erg.a2_2, erg.a3t_2, erg.a3c_2, erg.a4t_2, erg.a4c_2};
    for (int i = 0; i < 12; ++i)
        abstaende[i]->setText(QString::number(werte[i], 'f', 0));
    lb_vm_message->setStyleSheet(QStringLiteral("QFrame {background-color: #66FF66;}"));
    lb_vm_message->setText(QStringLiteral("<font color='green'>OK</font>"));
    return 0;
}

void VerbindungsmittelDialog::freie_parameter_folgen()
{
    if (gb_vm_frei->isChecked())
        return;
    Parameter_Verbindungsmittel rec;
    init_Parameter_Verbindungsmittel(&rec);
    const int code = radio_code();
    const int typ = code == 16 ? set_vm_methode(16) : code;
    const struct {
        QDoubleSpinBox *feld;
        double wert;
    } felder[] = {
        {ed_vm_d, rec.d},
        {ed_vm_l, rec.l},
        {ed_vm_lef, rec.l_ef},
        {ed_vm_dk, NagelSchraube_get_para(typ, rec.index_d, "dk")},
        {ed_vm_d1, NagelSchraube_get_para(typ, rec.index_d, "d1")},
    };
    // Showing the library's values is no edit of them.
    for (const auto &f : felder) {
        const QSignalBlocker still(f.feld);
        f.feld->setValue(f.wert);
    }
}

int VerbindungsmittelDialog::calculation()
{
    freie_parameter_folgen();
    set_minmax_av();
    cal_vm();
    return 0;
}

void VerbindungsmittelDialog::store_vm()
{
    const int s = seite;
    QDATA.set_vm_av(ed_verbindungsmittel_av->value(), s);
    QDATA.vm_reihig[s] = cb_reihig->currentIndex();
    QDATA.vm_Schraube_TFK_A[s] = cb_Schraube_TFK_A->currentIndex();
    QDATA.vm_Sondernagel_TFK_A[s] = cb_Sondernagel_TFK_A->currentIndex();
    QDATA.vm_Sondernagel_TFK_1[s] = cb_Sondernagel_TFK_1->currentIndex();

    for (const VmArt &a : ARTEN)
        if ((this->*a.knopf)->isChecked()) {
            QDATA.vm_typ[s] = a.code == 16 ? set_vm_methode(16) : a.code;
            break;
        }

    if (rb_vereinfacht->isChecked())
        QDATA.vm_verfahren[s] = VM_VERFAHREN_VEREINFACHT;
    else if (rb_genauer_nachweis->isChecked())
        QDATA.vm_verfahren[s] = VM_VERFAHREN_GENAU;
    else if (rb_bemessungswerteverfahren->isChecked())
        QDATA.vm_verfahren[s] = VM_VERFAHREN_BEMESSUNG;

    for (int i = 0; i < 30; ++i)
        if (rb_dimension[i].isChecked())
            QDATA.vm_d_index[s] = i;
    for (int j = 0; j < 10; ++j)
        if (rb_laenge[j].isChecked())
            QDATA.vm_l_index[s] = j;

    QDATA.vm_frei[s] = gb_vm_frei->isChecked() ? 1 : 0;
    if (QDATA.vm_frei[s]) {
        QDATA.vm_d[s] = ed_vm_d->value();
        QDATA.vm_d1[s] = ed_vm_d1->value();
        QDATA.vm_dk[s] = ed_vm_dk->value();
        QDATA.vm_lef[s] = ed_vm_lef->value();
        QDATA.vm_l[s] = ed_vm_l->value();
    } else {
        const int typ = QDATA.vm_typ[s], i = QDATA.vm_d_index[s], j = QDATA.vm_l_index[s];
        QDATA.vm_d[s] = Verbindungsmittel_get_d(typ, i);
        QDATA.vm_l[s] = Verbindungsmittel_get_l(typ, i, j);
        QDATA.vm_lef[s] = Verbindungsmittel_get_lef(typ, i, j);
        QDATA.vm_dk[s] = NagelSchraube_get_para(typ, i, "dk");
        QDATA.vm_d1[s] = NagelSchraube_get_para(typ, i, "d1");
    }

    QDATA.vm_unterleg[s] = gb_unterleg->isChecked() ? 1 : 0;
    QDATA.vm_unterleg_auto[s] = cb_unterleg_auto->checkState();
    QDATA.vm_fuk[s] = ed_vm_fuk->value();
    QDATA.vm_d_unterleg[s] = ed_d_unterleg->value();
    QDATA.vm_klammer_winkel[s] = ed_vm_klammerrucken->value();

    if (rb_kohlenstoff->isChecked())
        QDATA.vm_stahl[s] = 0;
    else if (rb_rostfrei->isChecked())
        QDATA.vm_stahl[s] = 1;
    if (rb_vm_gedreht->isChecked())
        QDATA.vm_unterleg_art[s] = 2;
    else if (rb_vm_gepresst->isChecked())
        QDATA.vm_unterleg_art[s] = 1;

    QDATA.vm_vorgebohrt[s] = cb_vorgebohrt.isChecked() ? 1 : 0;
    QDATA.vm_fasersaettigung[s] = cb_fasersaettigung.isChecked() ? 1 : 0;
    QDATA.vm_mindestdicke[s] = cb_mindestdicke.isChecked() ? 1 : 0;
    QDATA.vm_geharzt[s] = cb_geharzt.isChecked() ? 1 : 0;
    QDATA.vm_fvrk_erhoehen[s] = cb_fvrk_erhoehen.isChecked() ? 1 : 0;
    QDATA.vm_fichte_tanne_kiefer = cb_fichte_tanne_kiefer.isChecked() ? 1 : 0;
    QDATA.vm_douglasie = cb_douglasie.isChecked() ? 1 : 0;

    emit storedataSignal();
}

// ---- showing -----------------------------------------------------------------

void VerbindungsmittelDialog::show_vmo()
{
    seite = 0;
    show();
}

void VerbindungsmittelDialog::show_vmu()
{
    seite = 1;
    show();
}

void VerbindungsmittelDialog::showEvent(QShowEvent *event)
{
    const int s = seite;
    cb_Schraube_TFK_A->clear();
    cb_Schraube_TFK_A->addItems({"A", "B", "C"});
    cb_Sondernagel_TFK_A->clear();
    cb_Sondernagel_TFK_A->addItems({"A", "B", "C", "D", "E", "F"});
    cb_Sondernagel_TFK_1->clear();
    cb_Sondernagel_TFK_1->addItems({"1", "2", "3"});
    cb_reihig->clear();
    for (int n = 1; n <= 9; ++n)
        cb_reihig->addItem(QStringLiteral("%1-reihig").arg(n));
    cb_Schraube_TFK_A->setCurrentIndex(QDATA.vm_Schraube_TFK_A[s]);
    cb_Sondernagel_TFK_A->setCurrentIndex(QDATA.vm_Sondernagel_TFK_A[s]);
    cb_Sondernagel_TFK_1->setCurrentIndex(QDATA.vm_Sondernagel_TFK_1[s]);
    cb_reihig->setCurrentIndex(QDATA.vm_reihig[s]);

    // The stored spacing is bounded by this side's fastener, not by the one
    // shown last: the minimum of the previous showing must not raise it.
    setze_av(QDATA.get_vm_av(s));

    if (QDATA.vm_verfahren[s] == VM_VERFAHREN_VEREINFACHT)
        rb_vereinfacht->setChecked(true);
    else if (QDATA.vm_verfahren[s] == VM_VERFAHREN_GENAU)
        rb_genauer_nachweis->setChecked(true);
    else if (QDATA.vm_verfahren[s] == VM_VERFAHREN_BEMESSUNG)
        rb_bemessungswerteverfahren->setChecked(true);

    const int typ = QDATA.vm_typ[s];
    const int code = is_Sondernagel(typ) && typ != 45 && typ != 46 ? 16 : typ;
    for (const VmArt &a : ARTEN)
        if (a.code == code) {
            QRadioButton *b = this->*a.knopf;
            // The kind's slot runs also for the kind already checked, so the
            // buttons show this side's diameter and length.
            if (b->isChecked())
                load_art(a);
            else
                b->setChecked(true);
        }

    gb_vm_frei->setChecked(QDATA.vm_frei[s] != 0);
    gb_unterleg->setChecked(QDATA.vm_unterleg[s] != 0);
    cb_unterleg_auto->setChecked(QDATA.vm_unterleg_auto[s] != 0);

    // Stored values show as they are, beyond a field's range too.
    FeldGrenzen::zeigen(ed_vm_d, QDATA.vm_d[s]);
    FeldGrenzen::zeigen(ed_vm_dk, QDATA.vm_dk[s]);
    FeldGrenzen::zeigen(ed_vm_d1, QDATA.vm_d1[s]);
    FeldGrenzen::zeigen(ed_vm_l, QDATA.vm_l[s]);
    FeldGrenzen::zeigen(ed_vm_lef, QDATA.vm_lef[s]);
    FeldGrenzen::zeigen(ed_vm_fuk, QDATA.vm_fuk[s]);
    FeldGrenzen::zeigen(ed_d_unterleg, QDATA.vm_d_unterleg[s]);
    FeldGrenzen::zeigen(ed_vm_klammerrucken, QDATA.vm_klammer_winkel[s]);

    if (QDATA.vm_stahl[s] == 0)
        rb_kohlenstoff->setChecked(true);
    else if (QDATA.vm_stahl[s] == 1)
        rb_rostfrei->setChecked(true);
    if (QDATA.vm_unterleg_art[s] == 2)
        rb_vm_gedreht->setChecked(true);
    else if (QDATA.vm_unterleg_art[s] == 1)
        rb_vm_gepresst->setChecked(true);

    cb_vorgebohrt.setChecked(QDATA.vm_vorgebohrt[s] == 1);
    cb_fasersaettigung.setChecked(QDATA.vm_fasersaettigung[s] == 1);
    cb_mindestdicke.setChecked(QDATA.vm_mindestdicke[s] == 1);
    cb_geharzt.setChecked(QDATA.vm_geharzt[s] == 1);
    cb_fvrk_erhoehen.setChecked(QDATA.vm_fvrk_erhoehen[s] == 1);
    cb_fichte_tanne_kiefer.setChecked(QDATA.vm_fichte_tanne_kiefer == 1);
    cb_douglasie.setChecked(QDATA.vm_douglasie == 1);

    pb_ok->setFocus(Qt::OtherFocusReason);
    freie_parameter_folgen();
    set_minmax_av();
    cal_vm();
    QDialog::showEvent(event);
    // The whole form where the screen holds it; where it does not, the
    // buttons leave the scrolling part for a row of their own below it,
    // always in sight.
    Seitenrolle::fenster_zeigen(this, horizontalLayout_2);
}

void VerbindungsmittelDialog::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter press the default button (OK, which stores) or the
    // focused button; cancelling never stores.
    QDialog::keyPressEvent(event);
}

void VerbindungsmittelDialog::show_helpview()
{
    Helpview("Verbindungsmittel");
}

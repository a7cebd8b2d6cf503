// The input pages of the main window: the transfer of every input between
// the widgets and the model in both directions, the grade lists, the texts
// of the fastener buttons, and the field checks that narrow the ranges of
// other fields when an option or a value changes.
#include "mainwindow.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

#include "annex/nad_pointer.h"
#include "dialogs/feldgrenzen.h"
#include "dialogs/matfreidialog.h"
#include "dialogs/spinboxdelegate.h"
#include "materials/holzkennwerte.h"
#include "materials/vmtexte.h"
#include "model/tarv31_data.h"

namespace {

// Material codes of the sheathing buttons, in the order in which the first
// checked one is read.
const int MATERIAL_CODES[] = {4, 5, 6, 7, 8, 9, 10, 11, -999};

QStringList rippen_gueten(int holzart)
{
    switch (holzart) {
    case 0:
        return {"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35", "C40", "C45", "C50"};
    case 1:
        return {"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"};
    case 2:
        return {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h",
                "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
    case 3:
        return {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)",
                "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};
    default:
        return {"---"};
    }
}

QStringList beplankung_gueten(int typ)
{
    switch (typ) {
    case 4:
        return {"OSB 2", "OSB 3", "OSB 4"};
    case 5:
        return {"GKB", "GKF", "GKBi"};
    case 6:
        return {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
    case 7:
        return {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
    case 8:
        return {"Hart", "Mittelhart"};
    case 9:
        return {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
    case 10:
        return {"21-75 mm"};
    case 11:
        return {"21-24 mm", "27-69 mm"};
    case 15:
        return {""};
    default:
        return {};
    }
}

const QStringList &lastkategorien()
{
    static const QStringList k = {"Wohn-, Büroräume",          "Versammlungs-, Verkaufsräume",
                                  "Lagerräume",                "Schneelast bis 1000m +NN",
                                  "Schneelast über 1000m +NN", "Windlast"};
    return k;
}

// Checks the button of a group whose value equals the member; a member that
// matches no button leaves the whole group unchecked, which exclusive radio
// buttons only allow while their exclusiveness is off.
void setze_gruppe(const QList<QRadioButton *> &knoepfe, const QList<int> &werte, int wert)
{
    for (QRadioButton *k : knoepfe)
        k->setAutoExclusive(false);
    for (int i = 0; i < knoepfe.size(); ++i)
        knoepfe[i]->setChecked(werte[i] == wert);
    for (QRadioButton *k : knoepfe)
        k->setAutoExclusive(true);
}

// The value of the first checked button, or the member as it was.
int lies_gruppe(const QList<QRadioButton *> &knoepfe, const QList<int> &werte, int wert)
{
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked())
            return werte[i];
    return wert;
}

// Fills a grade list and selects the stored grade; a grade beyond the list
// (a kind just changed to one with fewer grades) falls back to the first.
// The list is filled without signals: refilling it is no edit.
void fuelle_liste(QComboBox *liste, const QStringList &eintraege, int guete)
{
    const QSignalBlocker still(liste);
    liste->clear();
    liste->addItems(eintraege);
    if (liste->count() > 0)
        liste->setCurrentIndex(guete >= 0 && guete < liste->count() ? guete : 0);
}

// "%g" with six significant digits and a decimal point.
QString zahl(double v)
{
    return QString::number(v, 'g', 6);
}

QString vm_text(int seite)
{
    const char *name = Give_Verbindungsmittel_NameString_Qt(QDATA.vm_typ[seite], 1);
    return QString::fromLatin1(name) + " " + zahl(QDATA.vm_d[seite]) + "/" + zahl(QDATA.vm_l[seite]);
}

// Page 1 into a model: the window's own, or one that only asks.
void rippen_in(const MainWindow &w, TARV31_DATA &m)
{
    m.set_ar(w.ed_Rippen_ar->value());
    m.set_Ausrichtung_Rippen(lies_gruppe({w.rb_RippenX, w.rb_RippenY}, {AUSRICHTUNG_X, AUSRICHTUNG_Y},
                                         m.get_Ausrichtung_Rippen()));
    m.nkl_rippen = lies_gruppe({w.rb_Rippen_NKL1, w.rb_Rippen_NKL2, w.rb_Rippen_NKL3}, {1, 2, 3}, m.nkl_rippen);
    m.holzart_rippen = lies_gruppe({w.rb_holzart_NH, w.rb_holzart_LH, w.rb_holzart_BSH_EC, w.rb_holzart_BSH_DIN},
                                   {0, 1, 2, 3}, m.holzart_rippen);
    if (w.cb_holzguete->currentIndex() >= 0)
        m.holzguete_rippen = w.cb_holzguete->currentIndex();
    m.set_RandRippe_b(w.ed_RandRippen_b->value());
    m.set_RandRippe_h(w.ed_RandRippen_h->value());
    m.set_InnenRippe_b(w.ed_InnenRippen_b->value());
    m.set_InnenRippe_h(w.ed_InnenRippen_h->value());
}

} // namespace

void MainWindow::data2maske()
{
    // Values read or taken over stay as they are, beyond a field's range too.
    FeldGrenzen::zeigen(ed_Tafel_b, QDATA.get_Tafel_b(1.0));
    FeldGrenzen::zeigen(ed_Tafel_h, QDATA.get_Tafel_h(1.0));
    waende2tabelle();
}

void MainWindow::maske2data()
{
    // A number still being typed counts once it is allowed: whatever reads
    // the model next (plans, results, saving, the end) sees it.
    FeldGrenzen::abschliessen_in(this);
    QDATA.set_Tafel_b(ed_Tafel_b->value());
    QDATA.set_Tafel_h(ed_Tafel_h->value());
    tabelle2waende();
}

void MainWindow::init_input_tab2()
{
    TARV31_DATA &m = QDATA;
    FeldGrenzen::zeigen(ed_Rippen_ar, m.get_ar(1.0));
    setze_gruppe({rb_RippenX, rb_RippenY}, {AUSRICHTUNG_X, AUSRICHTUNG_Y}, m.get_Ausrichtung_Rippen());
    setze_gruppe({rb_Rippen_NKL1, rb_Rippen_NKL2, rb_Rippen_NKL3}, {1, 2, 3}, m.nkl_rippen);
    setze_gruppe({rb_holzart_NH, rb_holzart_LH, rb_holzart_BSH_EC, rb_holzart_BSH_DIN}, {0, 1, 2, 3},
                 m.holzart_rippen);
    FeldGrenzen::zeigen(ed_RandRippen_b, m.get_RandRippe_b(1.0));
    FeldGrenzen::zeigen(ed_RandRippen_h, m.get_RandRippe_h(1.0));
    FeldGrenzen::zeigen(ed_InnenRippen_b, m.get_InnenRippe_b(1.0));
    FeldGrenzen::zeigen(ed_InnenRippen_h, m.get_InnenRippe_h(1.0));
}

void MainWindow::read_input_tab2()
{
    rippen_in(*this, QDATA);
}

namespace {

// The widgets of one sheathing side.
struct Seite {
    QGroupBox *aktiv;
    QRadioButton *x, *y;
    VELKSpinBox *t, *b, *h;
    QRadioButton *nkl1, *nkl2, *nkl3;
    QList<QRadioButton *> material;
    QComboBox *guete;
    QPushButton *matfrei;
};

Seite seite(const MainWindow *w, int s)
{
    if (s == 0)
        return {w->gb_bplo,
                w->rb_bplo_X,
                w->rb_bplo_Y,
                w->ed_bplo_t,
                w->ed_bplo_b,
                w->ed_bplo_h,
                w->rb_bplo_NKL1,
                w->rb_bplo_NKL2,
                w->rb_bplo_NKL3,
                {w->rb_bplo_OSB, w->rb_bplo_Gipskarton, w->rb_bplo_Sperrholz, w->rb_bplo_Spanplatte,
                 w->rb_bplo_Faserplatte, w->rb_bplo_Fermacell, w->rb_bplo_KertoS, w->rb_bplo_KertoQ,
                 w->rb_bplo_Frei},
                w->cb_bplo,
                w->pb_matfrei_o};
    return {w->gb_bplu,
            w->rb_bplu_X,
            w->rb_bplu_Y,
            w->ed_bplu_t,
            w->ed_bplu_b,
            w->ed_bplu_h,
            w->rb_bplu_NKL1,
            w->rb_bplu_NKL2,
            w->rb_bplu_NKL3,
            {w->rb_bplu_OSB, w->rb_bplu_Gipskarton, w->rb_bplu_Sperrholz, w->rb_bplu_Spanplatte,
             w->rb_bplu_Faserplatte, w->rb_bplu_Fermacell, w->rb_bplu_KertoS, w->rb_bplu_KertoQ,
             w->rb_bplu_Frei},
            w->cb_bplu,
            w->pb_matfrei_u};
}

QList<int> material_codes()
{
    return QList<int>(std::begin(MATERIAL_CODES), std::end(MATERIAL_CODES));
}

// Page 2 into a model: the window's own, or one that only asks.
void beplankung_in(const MainWindow &mw, TARV31_DATA &m)
{
    for (int s = 0; s < 2; ++s) {
        const Seite w = seite(&mw, s);
        m.bpl_aktiv[s] = w.aktiv->isChecked() ? 1 : 0;
        m.bpl_richtung[s] = lies_gruppe({w.x, w.y}, {0, 1}, m.bpl_richtung[s]);
        m.set_bpl_t(w.t->value(), s);
        m.set_bpl_b(w.b->value(), s);
        m.set_bpl_h(w.h->value(), s);
        m.bpl_nkl[s] = lies_gruppe({w.nkl1, w.nkl2, w.nkl3}, {1, 2, 3}, m.bpl_nkl[s]);
        m.bpl_typ[s] = lies_gruppe(w.material, material_codes(), m.bpl_typ[s]);
        if (w.guete->currentIndex() >= 0)
            m.bpl_guete[s] = w.guete->currentIndex();
    }
    m.randverbund = mw.cb_plattenraender_schubsteif->isChecked() ? 1 : 0;
}

} // namespace

void MainWindow::init_input_tab3()
{
    TARV31_DATA &m = QDATA;
    for (int s = 0; s < 2; ++s) {
        const Seite w = seite(this, s);
        w.aktiv->setChecked(m.bpl_aktiv[s] == 1);
        setze_gruppe({w.x, w.y}, {0, 1}, m.bpl_richtung[s]);
        FeldGrenzen::zeigen(w.t, m.get_bpl_t(s));
        FeldGrenzen::zeigen(w.b, m.get_bpl_b(s));
        FeldGrenzen::zeigen(w.h, m.get_bpl_h(s));
        setze_gruppe({w.nkl1, w.nkl2, w.nkl3}, {1, 2, 3}, m.bpl_nkl[s]);
        setze_gruppe(w.material, material_codes(), m.bpl_typ[s]);
        w.matfrei->setEnabled(w.material.last()->isChecked());
    }
    cb_plattenraender_schubsteif->setChecked(m.randverbund != 0);
}

void MainWindow::read_input_tab3()
{
    beplankung_in(*this, QDATA);
}

void MainWindow::material_vorher_verfolgen()
{
    for (int s = 0; s < 2; ++s) {
        const Seite w = seite(this, s);
        QRadioButton *frei = w.material.last();
        for (QRadioButton *b : w.material) {
            if (b == frei)
                continue;
            if (b->isChecked())
                material_vorher[s] = {b, QDATA.bpl_guete[s]};
            connect(b, &QRadioButton::toggled, this, [this, s, b](bool an) {
                if (an)
                    material_vorher[s].knopf = b;
            });
        }
        // A button is checked before its group's other one is unchecked:
        // the grade list refilled for the user-defined material is no choice.
        connect(w.guete, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, s, frei](int i) {
            if (!frei->isChecked() && i >= 0)
                material_vorher[s].guete = i;
        });
    }
}

void MainWindow::freies_material_abgebrochen(int s)
{
    if (s < 0 || s > 1)
        return;
    const Seite w = seite(this, s);
    const MaterialVorher vorher = material_vorher[s];
    if (!w.material.last()->isChecked() || !vorher.knopf ||
        MatfreiDialog::material_fehler(QDATA.matfrei[s]).isEmpty())
        return;
    vorher.knopf->setChecked(true);
    if (vorher.guete >= 0 && vorher.guete < w.guete->count())
        w.guete->setCurrentIndex(vorher.guete);
    read_input_tab3();
}

void MainWindow::init_input_tab6()
{
    TARV31_DATA &m = QDATA;
    FeldGrenzen::zeigen(ed_beff, m.get_Tafel_b_eff(1.0));
    FeldGrenzen::zeigen(ed_heff, m.get_Tafel_h_eff(1.0));
    cb_beff_auto->setChecked(m.get_Tafel_b_eff_auto() != 0);
    cb_heff_auto->setChecked(m.get_Tafel_h_eff_auto() != 0);
    setze_gruppe({rb_einfeldtraeger, rb_wandlaengen_ohne, rb_wandlaengen_mit, rb_mive_mit}, {0, 1, 2, 3},
                 m.last_verteilung);
    cb_frei_plattenraender->setChecked(m.na9_freie_raender != 0);
    cb_Durchbiegung->setChecked(m.na12_durchbiegung != 0);
    cb_vm20_EC5_9_2_3_1->setChecked(m.vm_plus20 == 1);
    cb_knickgurt->setChecked(m.get_knick_gurt() != 0);
    FeldGrenzen::zeigen(ed_gurt_knicklaenge, m.get_GurtKnicklaenge(1.0));
    cb_knickrandrippe->setChecked(m.get_knick_randrippen() != 0);
    FeldGrenzen::zeigen(ed_randrippe_knicklaenge, m.get_RandRippeKnicklaenge(1.0));
    setze_gruppe({rb_scheibe_vereinfacht, rb_scheibe_kombiniert}, {0, 1}, m.scheibe_kombiniert);
    gb_Nachweis_bpl_biegung->setChecked(m.bb_aktiv != 0);
    cb_g_Beplankung_auto->setChecked(m.bb_g_auto != 0);
    FeldGrenzen::zeigen(ed_bpl_g, m.bb_g);
    FeldGrenzen::zeigen(ed_bpl_q, m.bb_q);
    fuelle_liste(cb_kategorie_q, lastkategorien(), m.bb_kategorie);
    cb_waende->setChecked(m.druck_i[0] == 1);
    cb_anpassen_waende->setChecked(m.druck_i[6] == 1);
    FeldGrenzen::zeigen(dsb_waende_b, m.druck_d[0]);
    FeldGrenzen::zeigen(dsb_waende_h, m.druck_d[1]);
    cb_beplankung->setChecked(m.druck_i[2] == 1);
    FeldGrenzen::zeigen(dsb_beplankung_b, m.druck_d[2]);
    FeldGrenzen::zeigen(dsb_beplankung_h, m.druck_d[3]);
    cb_print_ausfuehrlich->setChecked(m.druck_i[1] != 0);
    // Ticked to follow the plate, they show the plate's sides as the
    // calculation will take them, not what the model held before.
    set_b_eff();
    set_h_eff();
}

void MainWindow::read_input_tab6()
{
    TARV31_DATA &m = QDATA;
    set_b_eff();
    set_h_eff();
    m.set_Tafel_b_eff(ed_beff->value());
    m.set_Tafel_h_eff(ed_heff->value());
    m.set_Tafel_b_eff_auto(cb_beff_auto->isChecked() ? 1 : 0);
    m.set_Tafel_h_eff_auto(cb_heff_auto->isChecked() ? 1 : 0);
    if (rb_einfeldtraeger->isChecked())
        m.last_verteilung = 0;
    else if (rb_wandlaengen_ohne->isChecked())
        m.last_verteilung = 1;
    else if (rb_wandlaengen_mit->isChecked())
        m.last_verteilung = 2;
    else
        m.last_verteilung = 3;
    m.na9_freie_raender = cb_frei_plattenraender->isChecked() ? 1 : 0;
    m.na12_durchbiegung = cb_Durchbiegung->isChecked() ? 1 : 0;
    m.vm_plus20 = cb_vm20_EC5_9_2_3_1->isChecked() ? 1 : 0;
    m.set_knick_gurt(cb_knickgurt->isChecked() ? 1 : 0);
    m.set_GurtKnicklaenge(ed_gurt_knicklaenge->value());
    m.set_knick_randrippen(cb_knickrandrippe->isChecked() ? 1 : 0);
    m.set_RandRippeKnicklaenge(ed_randrippe_knicklaenge->value());
    m.scheibe_kombiniert = lies_gruppe({rb_scheibe_vereinfacht, rb_scheibe_kombiniert}, {0, 1}, m.scheibe_kombiniert);
    m.bb_aktiv = gb_Nachweis_bpl_biegung->isChecked() ? 1 : 0;
    m.bb_g_auto = cb_g_Beplankung_auto->isChecked() ? 1 : 0;
    m.bb_g = ed_bpl_g->value();
    m.bb_q = ed_bpl_q->value();
    // A list without a choice keeps the stored category.
    if (cb_kategorie_q->currentIndex() >= 0)
        m.bb_kategorie = cb_kategorie_q->currentIndex();
    m.druck_i[0] = cb_waende->isChecked() ? 1 : 0;
    m.druck_i[6] = cb_anpassen_waende->isChecked() ? 1 : 0;
    m.druck_d[0] = dsb_waende_b->value();
    m.druck_d[1] = dsb_waende_h->value();
    m.druck_i[2] = cb_beplankung->isChecked() ? 1 : 0;
    m.druck_d[2] = dsb_beplankung_b->value();
    m.druck_d[3] = dsb_beplankung_h->value();
    m.druck_i[1] = cb_print_ausfuehrlich->isChecked() ? 1 : 0;
}

void MainWindow::read_input_all()
{
    maske2data();
    read_input_tab2();
    read_input_tab3();
    read_input_tab5();
    read_input_tab6();
}

void MainWindow::fill_cb_Holzguete_balken()
{
    read_input_tab2();
    fuelle_liste(cb_holzguete, rippen_gueten(QDATA.holzart_rippen), QDATA.holzguete_rippen);
}

void MainWindow::fill_cb_Bplankung_o()
{
    read_input_tab3();
    fuelle_liste(cb_bplo, beplankung_gueten(QDATA.bpl_typ[0]), QDATA.bpl_guete[0]);
}

void MainWindow::fill_cb_Bplankung_u()
{
    read_input_tab3();
    fuelle_liste(cb_bplu, beplankung_gueten(QDATA.bpl_typ[1]), QDATA.bpl_guete[1]);
}

void MainWindow::set_lbl_vmo()
{
    pb_vmo->setText(vm_text(0));
}

void MainWindow::set_lbl_vmu()
{
    pb_vmu->setText(vm_text(1));
}

void MainWindow::formular_in(TARV31_DATA &m) const
{
    // A group without a checked button leaves its member as the window's
    // model holds it, as copying the pages would.
    m.Ausrichtung_Rippen = QDATA.Ausrichtung_Rippen;
    m.nkl_rippen = QDATA.nkl_rippen;
    m.holzart_rippen = QDATA.holzart_rippen;
    m.holzguete_rippen = QDATA.holzguete_rippen;
    for (int s = 0; s < 2; ++s) {
        m.bpl_richtung[s] = QDATA.bpl_richtung[s];
        m.bpl_nkl[s] = QDATA.bpl_nkl[s];
        m.bpl_typ[s] = QDATA.bpl_typ[s];
        m.bpl_guete[s] = QDATA.bpl_guete[s];
    }
    m.set_Tafel_b(ed_Tafel_b->value());
    m.set_Tafel_h(ed_Tafel_h->value());
    rippen_in(*this, m);
    beplankung_in(*this, m);
    m.lasten.clear();
    for (int r = 0; r < tabelleLastT->rowCount(); ++r)
        m.lasten.append(lastT_zeile(r));
    m.na9_freie_raender = cb_frei_plattenraender->isChecked() ? 1 : 0;
    m.na12_durchbiegung = cb_Durchbiegung->isChecked() ? 1 : 0;
}

namespace {

// What a condition's least value stems from, as a field's limit names it.
QString bedingungsgrund(int art)
{
    switch (art) {
    case NA9_DICKE:
        return "a_r / 50, freie Plattenränder NA.9";
    case NA9_PLATTENMASS:
        return "1.3333 × a_r, freie Plattenränder NA.9";
    case NA12_PLATTE_B:
    case NA12_PLATTE_H:
        return "ohne Durchbiegungsnachweis, NA.12";
    default:
        return art < NA12_SEITEN ? "freie Plattenränder NA.9" : "ohne Durchbiegungsnachweis, NA.12";
    }
}

// The conditions of the options a model has ticked.
QVector<NA9_BEDINGUNG> gewaehlte_bedingungen(const TARV31_DATA &m)
{
    QVector<NA9_BEDINGUNG> l;
    if (m.na9_freie_raender)
        l += m.na9_bedingungen();
    if (m.na12_durchbiegung)
        l += m.na12_bedingungen();
    return l;
}

} // namespace

QVector<MainWindow::Mindestwert> MainWindow::mindestwerte_beplankung(double a) const
{
    TARV31_DATA form;
    formular_in(form);
    form.set_ar(a);
    const int national = nad_nation_flag();
    // A least value raised to `wert`, which then names its reason.
    const auto mindestens = [](Mindestwert &x, double wert, const QString &grund) {
        if (wert > x.wert)
            x = {x.feld, wert, grund};
    };
    QVector<Mindestwert> m;
    for (int s = 0; s < 2; ++s) {
        const Seite w = seite(this, s);
        Mindestwert b{w.b, 0.2, QString()}, h{w.h, 0.2, QString()}, t{w.t, 1.0, QString()};
        // A side that is switched off takes no part: its fields, which
        // cannot be edited, keep their own range until it is switched on.
        if (w.aktiv->isChecked()) {
            if (rb_RippenX->isChecked()) {
                // The upper side's board direction decides for both sides.
                const bool quer = rb_bplo_Y->isChecked();
                const QString rippen("Rippenabstand a_r bei Rippen in x-Richtung");
                const QString fest("Rippen in x-Richtung");
                mindestens(b, quer ? a : 1.0, quer ? rippen : fest);
                mindestens(h, quer ? 1.0 : a, quer ? fest : rippen);
            }
            const int code = lies_gruppe(w.material, material_codes(), 0);
            mindestens(t, Give_Beplankung_min_d(code), "kleinste Dicke des Materials");
            if (national != 0)
                mindestens(t, code == 4 ? (a - 0.025) / 50 * 1000 : a / 50 * 1000,
                           code == 4 ? "(a_r - 25 mm) / 50 nach Nationalem Anhang" : "a_r / 50 nach Nationalem Anhang");
            // The ticked options' conditions are the calculation's: each
            // names the side and the board value it bounds.
            for (const NA9_BEDINGUNG &c : gewaehlte_bedingungen(form)) {
                Mindestwert *f = c.seite != s          ? nullptr
                                 : c.art == NA9_DICKE ? &t
                                 : c.mass == 'b'      ? &b
                                 : c.mass == 'h'      ? &h
                                                      : nullptr;
                if (f)
                    mindestens(*f, c.grenze, bedingungsgrund(c.art));
            }
        }
        m << b << h << t;
    }
    return m;
}

void MainWindow::beplankung_grenzen()
{
    for (const Mindestwert &m : mindestwerte_beplankung(ed_Rippen_ar->value()))
        grenzen(m.feld)->setze_minimum(m.wert, m.grund);
    for (int s = 0; s < 2; ++s) {
        const Seite w = seite(this, s);
        const int code = lies_gruppe(w.material, material_codes(), 0);
        grenzen(w.t)->setze_maximum(Give_Beplankung_max_d(code), "größte Dicke des Materials");
    }
}

void MainWindow::set_min_b_bpl(double)
{
    const QStringList vorher = felder_ausserhalb(beplankungsfelder());
    beplankung_grenzen();
    // Another material, rib spacing, board direction or side leaves a board
    // as it is: the note says which values no longer fit (a window still
    // being built has no one to tell; its fields show it).
    if (!isVisible())
        return;
    QStringList neu;
    for (const QString &f : felder_ausserhalb(beplankungsfelder()))
        if (!vorher.contains(f))
            neu << f;
    melde_ausserhalb("hinweis_beplankung", "Diese Werte der Beplankung liegen jetzt außerhalb ihrer Grenzen:", neu);
}

void MainWindow::check_freie_plattenraender()
{
    const bool an = cb_frei_plattenraender->isChecked();
    if (an)
        cb_plattenraender_schubsteif->setChecked(false);
    tafel_grenzen();
    beplankung_grenzen();
    markiere_lasten_na9();
    // Values already entered stay as they are, loads included: the free-edge
    // check fails while one is beyond, and the note names the conditions
    // not kept as the results page and the document will.
    if (an)
        melde_ausserhalb("hinweis_na9",
                         "Diese Werte halten die Bedingungen für freie Plattenränder (NA.9) nicht ein; der "
                         "Nachweis der freien Plattenränder ist nicht erfüllt, solange sie bleiben:",
                         bedingungen_nicht_eingehalten(false));
}

void MainWindow::markiere_lasten_na9()
{
    const bool aktiv = cb_frei_plattenraender->isChecked();
    // Marks are no input: the change tracking passes them by.
    for (int r = 0; r < tabelleLastT->rowCount(); ++r) {
        QTableWidgetItem *it = tabelleLastT->item(r, 1);
        if (!it)
            continue;
        const bool ausserhalb = aktiv && lastT_na9_ueberschritten(r);
        const QVariant farbe = ausserhalb ? QVariant(QColor(FELD_WARNFARBE)) : QVariant();
        if (it->data(Qt::BackgroundRole) != farbe)
            it->setData(Qt::BackgroundRole, farbe);
        const QVariant tipp =
            ausserhalb ? QVariant(QString("Linienlast am stärker belasteten Rand %1 kN/m, mehr als %2 kN/m "
                                          "(freie Plattenränder, NA.9)")
                                      .arg(lastT_rand_max(r), 0, 'f', 3)
                                      .arg(NA9_LAST_MAX, 0, 'f', 0))
                       : QVariant();
        if (it->data(Qt::ToolTipRole) != tipp)
            it->setData(Qt::ToolTipRole, tipp);
    }
}

void MainWindow::update_nachweis_durchbiegung()
{
    const bool an = cb_Durchbiegung->isChecked();
    tafel_grenzen();
    beplankung_grenzen();
    if (an)
        cb_vm20_EC5_9_2_3_1->setChecked(false);
    cb_vm20_EC5_9_2_3_1->setEnabled(!an);
}

void MainWindow::check_Knicklaengen()
{
    wd_knick_gurte->setEnabled(cb_knickgurt->isChecked());
    wd_knick_randrippe->setEnabled(cb_knickrandrippe->isChecked());
}

void MainWindow::set_b_eff()
{
    if (cb_beff_auto->isChecked())
        FeldGrenzen::zeigen(ed_beff, ed_Tafel_h->value());
}

void MainWindow::set_h_eff()
{
    if (cb_heff_auto->isChecked())
        FeldGrenzen::zeigen(ed_heff, ed_Tafel_b->value());
}

void MainWindow::check_bplankung_o()
{
    if (!gb_bplo->isChecked())
        gb_bplu->setChecked(true);
}

void MainWindow::check_bplankung_u()
{
    if (!gb_bplu->isChecked())
        gb_bplo->setChecked(true);
}

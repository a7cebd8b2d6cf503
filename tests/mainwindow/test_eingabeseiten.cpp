// The input pages on the example position: every page's transfer into the
// model and back, the grade lists, the fastener buttons, and the field
// checks that narrow other fields' ranges.
#include "beispielfenster.h"

#include <QMessageBox>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/feldgrenzen.h"
#include "dialogs/spinboxdelegate.h"
#include "materials/holzkennwerte.h"

using namespace fenstertest;

namespace {

QStringList eintraege(QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

TEST(Eingabeseiten, ModellUeberDieSeitenUnveraendertZurueck)
{
    // Read into the pages and copied back, the example is saved byte for
    // byte as it was, the walls with what the table cannot show included.
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    w.read_input_all();
    ASSERT_EQ(QDATA.write_data(), 0);
    EXPECT_EQ(testutil::readBytes(b.datei("DECKE_01.inp")), testutil::readBytes(beispiel(".inp")));
}

TEST(Eingabeseiten, JedeSeiteAendertDasModell)
{
    Beispiel b;
    const struct {
        const char *was;
        std::function<void(MainWindow &)> eingabe;
        std::function<bool()> im_modell;
    } faelle[] = {
        {"Tafelbreite", [](MainWindow &w) { w.ed_Tafel_b->setValue(13.25); },
         [] { return QDATA.Tafel_b == 13.25; }},
        {"Wandlaenge", [](MainWindow &w) { w.tabelleWaende->item(0, 3)->setData(Qt::EditRole, 7.5); },
         // Only the edited length changes: the wall keeps its name and its
         // thickness of 0.175 m, which the table does not show.
         [] {
             return QDATA.waende[0].l == 7.5 && QDATA.waende[0].xe == 7.5 && QDATA.waende[0].d == 0.175 &&
                    QDATA.waende[0].name.startsWith("Au");
         }},
        {"Rippenabstand", [](MainWindow &w) { w.ed_Rippen_ar->setValue(0.5); }, [] { return QDATA.ar == 0.5; }},
        {"Rippen in x", [](MainWindow &w) { w.rb_RippenX->setChecked(true); },
         [] { return QDATA.Ausrichtung_Rippen == AUSRICHTUNG_X; }},
        {"NKL Rippen", [](MainWindow &w) { w.rb_Rippen_NKL3->setChecked(true); }, [] { return QDATA.nkl_rippen == 3; }},
        {"BSH EC", [](MainWindow &w) { w.rb_holzart_BSH_EC->setChecked(true); },
         [] { return QDATA.holzart_rippen == 2; }},
        {"Randrippe h", [](MainWindow &w) { w.ed_RandRippen_h->setValue(280); },
         [] { return QDATA.RandRippe_h == 280; }},
        {"Innenrippe b", [](MainWindow &w) { w.ed_InnenRippen_b->setValue(60); },
         [] { return QDATA.InnenRippe_b == 60; }},
        {"Dicke oben", [](MainWindow &w) { w.ed_bplo_t->setValue(18); }, [] { return QDATA.bpl_t[0] == 18; }},
        {"Platte oben in y", [](MainWindow &w) { w.rb_bplo_Y->setChecked(true); },
         [] { return QDATA.bpl_richtung[0] == 1; }},
        {"untere Seite", [](MainWindow &w) { w.gb_bplu->setChecked(true); }, [] { return QDATA.bpl_aktiv[1] == 1; }},
        {"Gipskarton unten", [](MainWindow &w) { w.rb_bplu_Gipskarton->setChecked(true); },
         [] { return QDATA.bpl_typ[1] == 5; }},
        {"freies Material", [](MainWindow &w) { w.rb_bplo_Frei->setChecked(true); },
         [] { return QDATA.bpl_typ[0] == -999; }},
        {"NKL unten", [](MainWindow &w) { w.rb_bplu_NKL2->setChecked(true); }, [] { return QDATA.bpl_nkl[1] == 2; }},
        {"Breite unten", [](MainWindow &w) { w.ed_bplu_b->setValue(1.25); }, [] { return QDATA.bpl_b[1] == 1.25; }},
        {"schubsteif", [](MainWindow &w) { w.cb_plattenraender_schubsteif->setChecked(true); },
         [] { return QDATA.randverbund == 1; }},
        {"Last", [](MainWindow &w) { w.tabelleLastT->item(1, 1)->setData(Qt::EditRole, 2.5); },
         [] { return QDATA.lasten[1].w == 2.5; }},
        {"Lastname", [](MainWindow &w) { w.tabelleLastT->item(1, 0)->setData(Qt::EditRole, QString("Anprall")); },
         [] { return QDATA.lasten[1].name == "Anprall"; }},
        {"beidseitig", [](MainWindow &w) { w.tabelleLastT->cellWidget(1, 4)->findChild<QCheckBox *>()->setChecked(true); },
         [] { return QDATA.lasten[1].beidseitig == 1; }},
        {"Dauer", [](MainWindow &w) { w.tabelleLastT->item(1, 5)->setData(Qt::EditRole, QString("ständig")); },
         [] { return QDATA.lasten[1].kled == 0; }},
        {"Exzentrizitaet", [](MainWindow &w) { w.tabelleLastT->item(0, 2)->setData(Qt::EditRole, 0.5); },
         // A load in y: w (1 -+ 6 e / L) with the plate's width as L.
         [] {
             const double L = QDATA.Tafel_b;
             return QDATA.lasten[0].e == 0.5 && QDATA.lasten[0].w_l == 3.4 * (1 - 3 / L) &&
                    QDATA.lasten[0].w_r == 3.4 * (1 + 3 / L);
         }},
        {"Einfeldtraeger", [](MainWindow &w) { w.rb_einfeldtraeger->setChecked(true); },
         [] { return QDATA.last_verteilung == 0; }},
        {"heff", [](MainWindow &w) { w.cb_heff_auto->setChecked(false); w.ed_heff->setValue(5.5); },
         [] { return QDATA.Tafel_h_eff == 5.5 && QDATA.Tafel_h_eff_auto == 0; }},
        {"NA.12",
         [](MainWindow &w) {
             // Boards of 1 m and more allow doing without the deflection check.
             for (VELKSpinBox *f : {w.ed_bplo_b, w.ed_bplo_h, w.ed_bplu_b, w.ed_bplu_h})
                 f->setValue(1.25);
             w.cb_Durchbiegung->setChecked(true);
         },
         [] { return QDATA.na12_durchbiegung == 1 && QDATA.vm_plus20 == 0; }},
        {"Knicklaenge", [](MainWindow &w) { w.cb_knickgurt->setChecked(true); w.ed_gurt_knicklaenge->setValue(2.5); },
         [] { return QDATA.knick_gurt == 1 && QDATA.GurtKnicklaenge == 2.5; }},
        {"vereinfacht", [](MainWindow &w) { w.rb_scheibe_vereinfacht->setChecked(true); },
         [] { return QDATA.scheibe_kombiniert == 0; }},
        {"Biegung", [](MainWindow &w) { w.gb_Nachweis_bpl_biegung->setChecked(true); w.ed_bpl_q->setValue(2.75); },
         [] { return QDATA.bb_aktiv == 1 && QDATA.bb_q == 2.75; }},
        {"Kategorie", [](MainWindow &w) { w.cb_kategorie_q->setCurrentIndex(4); },
         [] { return QDATA.bb_kategorie == 4; }},
        {"Druckbreite", [](MainWindow &w) { w.dsb_waende_b->setValue(16.5); }, [] { return QDATA.druck_d[0] == 16.5; }},
        {"Skizze", [](MainWindow &w) { w.cb_beplankung->setChecked(true); w.dsb_beplankung_h->setValue(8); },
         [] { return QDATA.druck_i[2] == 1 && QDATA.druck_d[3] == 8; }},
        {"ausfuehrlich", [](MainWindow &w) { w.cb_print_ausfuehrlich->setChecked(false); },
         [] { return QDATA.druck_i[1] == 0; }},
    };
    // All in one window: each edit marks the position, and once the pages
    // are copied into the model, each is found there.
    MainWindow w;
    for (const auto &f : faelle) {
        w.actionDaten_sichern->setEnabled(false);
        QDATA.nachweis_aktuell = 1;
        f.eingabe(w);
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled()) << f.was;
        EXPECT_EQ(QDATA.nachweis_aktuell, 0) << f.was;
    }
    w.read_input_all();
    for (const auto &f : faelle)
        EXPECT_TRUE(f.im_modell()) << f.was;
}

TEST(Eingabeseiten, KnopfgruppeOhnePassendenWert)
{
    Beispiel b;
    MainWindow w;
    // A code that no button carries leaves its group unchecked and itself
    // unchanged; the buttons stay exclusive afterwards.
    QDATA.holzart_rippen = 7;
    QDATA.bpl_typ[0] = 14;
    w.init_input_tab2();
    w.init_input_tab3();
    for (QRadioButton *r : {w.rb_holzart_NH, w.rb_holzart_LH, w.rb_holzart_BSH_DIN, w.rb_holzart_BSH_EC,
                            w.rb_bplo_OSB, w.rb_bplo_Frei})
        EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
    w.read_input_tab2();
    w.read_input_tab3();
    EXPECT_EQ(QDATA.holzart_rippen, 7);
    EXPECT_EQ(QDATA.bpl_typ[0], 14);
    w.rb_holzart_LH->setChecked(true);
    w.rb_holzart_BSH_DIN->setChecked(true);
    EXPECT_FALSE(w.rb_holzart_LH->isChecked());
    w.read_input_tab2();
    EXPECT_EQ(QDATA.holzart_rippen, 3);
}

TEST(Eingabeseiten, GuetelistenNachArt)
{
    Beispiel b;
    MainWindow w;
    const struct {
        QRadioButton *art;
        int anzahl;
        const char *erste, *letzte;
    } rippen[] = {
        {w.rb_holzart_NH, 12, "C14", "C50"},
        {w.rb_holzart_LH, 8, "D18", "D70"},
        {w.rb_holzart_BSH_EC, 14, "GL20h", "GL32c"},
        {w.rb_holzart_BSH_DIN, 8, "GL24h (BS11)", "GL36c (BS18)"},
    };
    for (const auto &r : rippen) {
        r.art->setChecked(true);
        w.fill_cb_Holzguete_balken();
        const QStringList l = eintraege(w.cb_holzguete);
        ASSERT_EQ(l.size(), r.anzahl);
        EXPECT_EQ(l.first(), r.erste);
        EXPECT_EQ(l.last(), r.letzte);
    }
    const struct {
        QRadioButton *material;
        QStringList gueten;
    } platten[] = {
        {w.rb_bplo_OSB, {"OSB 2", "OSB 3", "OSB 4"}},
        {w.rb_bplo_Gipskarton, {"GKB", "GKF", "GKBi"}},
        {w.rb_bplo_Sperrholz, {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"}},
        {w.rb_bplo_Spanplatte, {"Typ P4", "Typ P5", "Typ P6", "Typ P7"}},
        {w.rb_bplo_Faserplatte, {"Hart", "Mittelhart"}},
        {w.rb_bplo_Fermacell, {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"}},
        {w.rb_bplo_KertoS, {"21-75 mm"}},
        {w.rb_bplo_KertoQ, {"21-24 mm", "27-69 mm"}},
    };
    for (const auto &p : platten) {
        p.material->setChecked(true);
        w.fill_cb_Bplankung_o();
        EXPECT_EQ(eintraege(w.cb_bplo), p.gueten) << p.material->objectName().toStdString();
    }
    // The free material has no grades; its list is off and its parameters on.
    w.rb_bplo_Frei->setChecked(true);
    w.fill_cb_Bplankung_o();
    EXPECT_EQ(w.cb_bplo->count(), 0);
    EXPECT_FALSE(w.cb_bplo->isEnabled());
    EXPECT_TRUE(w.pb_matfrei_o->isEnabled());

    EXPECT_EQ(eintraege(w.cb_kategorie_q),
              QStringList({"Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume",
                           "Schneelast bis 1000m +NN", "Schneelast über 1000m +NN", "Windlast"}));
}

TEST(Eingabeseiten, GueteJenseitsDerNeuenListeFaelltAufDieErste)
{
    Beispiel b;
    MainWindow w;
    w.rb_holzart_NH->setChecked(true);
    w.fill_cb_Holzguete_balken();
    w.cb_holzguete->setCurrentIndex(11); // C50
    w.read_input_tab2();
    ASSERT_EQ(QDATA.holzguete_rippen, 11);
    // Hardwood has eight grades: the first one is chosen, not none.
    w.rb_holzart_LH->setChecked(true);
    EXPECT_EQ(w.cb_holzguete->currentIndex(), 0);
    w.read_input_tab2();
    EXPECT_EQ(QDATA.holzart_rippen, 1);
    EXPECT_EQ(QDATA.holzguete_rippen, 0);

    // A grade list without a choice keeps the stored grade.
    w.cb_bplo->clear();
    QDATA.bpl_guete[0] = 2;
    w.read_input_tab3();
    EXPECT_EQ(QDATA.bpl_guete[0], 2);
    w.cb_kategorie_q->setCurrentIndex(-1);
    QDATA.bb_kategorie = 3;
    w.read_input_tab6();
    EXPECT_EQ(QDATA.bb_kategorie, 3);
}

TEST(Eingabeseiten, VerbindungsmittelKnoepfe)
{
    Beispiel b;
    MainWindow w;
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d[0] = 2.8;
    QDATA.vm_l[0] = 60;
    QDATA.vm_typ[1] = 2;
    QDATA.vm_d[1] = 6.0;
    QDATA.vm_l[1] = 120;
    w.set_lbl_vmo();
    w.set_lbl_vmu();
    EXPECT_EQ(w.pb_vmo->text(), "Nagel 2.8/60");
    EXPECT_EQ(w.pb_vmu->text(), "Holzschraube 6/120");
    // A code without a name says so instead of reading beyond the names.
    QDATA.vm_typ[1] = 99;
    w.set_lbl_vmu();
    EXPECT_EQ(w.pb_vmu->text(), "nicht definiert 6/120");
}

TEST(Eingabeseiten, MindestmasseDerPlatten)
{
    Beispiel b;
    MainWindow w;
    ASSERT_NE(NAD_EC5_PARAMS->nation_flag, 0);
    // A side switched off takes no part: its fields keep their own range.
    ASSERT_FALSE(w.gb_bplu->isChecked());
    w.rb_RippenX->setChecked(true);
    w.rb_bplu_Sperrholz->setChecked(true);
    for (VELKSpinBox *f : {w.ed_bplu_b, w.ed_bplu_h})
        EXPECT_DOUBLE_EQ(f->minimum(), 0.2) << f->objectName().toStdString();
    EXPECT_DOUBLE_EQ(w.ed_bplu_t->minimum(), 1.0);
    // Ribs in x at 0.625 m, upper boards in y: widths of both sides at least
    // one rib spacing, heights at least 1 m, whatever the lower direction.
    w.gb_bplu->setChecked(true);
    w.ed_Rippen_ar->setValue(0.625);
    w.rb_bplo_Y->setChecked(true);
    w.rb_bplu_X->setChecked(true);
    w.rb_bplo_OSB->setChecked(true);
    w.rb_bplu_Sperrholz->setChecked(true);
    w.set_min_b_bpl(0);
    EXPECT_DOUBLE_EQ(w.ed_bplo_b->minimum(), 0.625);
    EXPECT_DOUBLE_EQ(w.ed_bplu_b->minimum(), 0.625);
    EXPECT_DOUBLE_EQ(w.ed_bplo_h->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(w.ed_bplu_h->minimum(), 1.0);
    // Under the German annex: OSB at least (a - 0.025) / 50, plywood a / 50.
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->minimum(), std::max(Give_Beplankung_min_d(4), 12.0));
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->maximum(), Give_Beplankung_max_d(4));
    EXPECT_DOUBLE_EQ(w.ed_bplu_t->minimum(), std::max(Give_Beplankung_min_d(6), 12.5));
    // Boards in x turn it round; a click on a material runs the check too.
    // Values beyond the new limits stay as they are and show it.
    const double breite = w.ed_bplo_b->value(), dicke = w.ed_bplo_t->value();
    ASSERT_LT(breite, 1.0);
    ASSERT_GT(dicke, 18.5);
    w.rb_bplo_X->setChecked(true);
    w.rb_bplo_Gipskarton->click();
    EXPECT_DOUBLE_EQ(w.ed_bplo_h->minimum(), 0.625);
    EXPECT_DOUBLE_EQ(FeldGrenzen::von(w.ed_bplo_b)->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->minimum(), 12.5);
    EXPECT_DOUBLE_EQ(FeldGrenzen::von(w.ed_bplo_t)->maximum(), 18.5);
    EXPECT_EQ(w.ed_bplo_b->value(), breite);
    EXPECT_EQ(w.ed_bplo_t->value(), dicke);
    for (VELKSpinBox *f : {w.ed_bplo_b, w.ed_bplo_t})
        EXPECT_TRUE(f->styleSheet().contains(FELD_WARNFARBE)) << f->objectName().toStdString();
    EXPECT_TRUE(w.ed_bplo_t->toolTip().contains(QString::fromUtf8("höchstens 18.50 mm")))
        << w.ed_bplo_t->toolTip().toStdString();
    EXPECT_FALSE(w.ed_bplo_h->styleSheet().contains(FELD_WARNFARBE));
}

TEST(Eingabeseiten, FreiePlattenraenderBehaltenDieLasten)
{
    Beispiel b;
    MainWindow w;
    w.cb_plattenraender_schubsteif->setChecked(true);
    // On one edge only: 7.5 kN/m there, beyond the bound of 5.
    w.tabelleLastT->cellWidget(0, 4)->findChild<QCheckBox *>()->setChecked(false);
    w.tabelleLastT->item(0, 1)->setData(Qt::EditRole, 7.5);
    w.ed_Tafel_b->setValue(12);
    w.ed_Tafel_h->setValue(2);
    w.ed_Rippen_ar->setValue(0.6);
    w.rb_bplo_X->setChecked(true);
    w.cb_frei_plattenraender->setChecked(true);

    EXPECT_FALSE(w.cb_plattenraender_schubsteif->isChecked());
    // The longer side at most four times the shorter: the height of 2 m
    // stays, beyond its new least value of 12 / 4 = 3 m, and shows it.
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->value(), 2.0);
    EXPECT_DOUBLE_EQ(FeldGrenzen::von(w.ed_Tafel_h)->minimum(), 3.0);
    EXPECT_TRUE(w.ed_Tafel_h->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->minimum(), 12.0);
    EXPECT_NEAR(w.ed_bplo_h->minimum(), 1.3333 * 0.6, 0.0005);

    // The load stays as entered, marked and reported; editors keep ±99.
    QTableWidgetItem *last = w.tabelleLastT->item(0, 1);
    EXPECT_EQ(last->data(Qt::EditRole).toDouble(), 7.5);
    EXPECT_EQ(last->data(Qt::BackgroundRole).value<QColor>(), QColor(255, 153, 153));
    EXPECT_FALSE(last->toolTip().isEmpty());
    EXPECT_FALSE(w.tabelleLastT->item(1, 1)->data(Qt::BackgroundRole).isValid());
    auto *hinweis = w.findChild<QMessageBox *>("hinweis_na9");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8(
        "Freie Plattenränder (NA.9): Platte 12.000 m x 2.000 m, längere Seite mehr als 4-mal so lang")))
        << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->text().contains("Last in Zeile 1")) << hinweis->text().toStdString();
    hinweis->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::unique_ptr<QWidget> e(w.delegateWD->createEditor(w.tabelleLastT->viewport(), QStyleOptionViewItem(),
                                                          QModelIndex()));
    EXPECT_DOUBLE_EQ(static_cast<VELKSpinBox *>(e.get())->maximum(), 99.0);
    w.read_input_tab5();
    EXPECT_EQ(QDATA.lasten[0].w, 7.5);

    // Brought within the bounds, the mark goes.
    last->setData(Qt::EditRole, 4.0);
    EXPECT_FALSE(last->data(Qt::BackgroundRole).isValid());
    last->setData(Qt::EditRole, -6.0);
    EXPECT_TRUE(last->data(Qt::BackgroundRole).isValid());

    // Unticked: the bounds without the option again (the plate's own range,
    // OSB under the annex (0.6 - 0.025) / 50 = 11.5 mm), the value as it
    // stands, no mark.
    w.cb_frei_plattenraender->setChecked(false);
    EXPECT_EQ(last->data(Qt::EditRole).toDouble(), -6.0);
    EXPECT_FALSE(last->data(Qt::BackgroundRole).isValid());
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(w.ed_bplo_t->minimum(), 11.5);
    EXPECT_DOUBLE_EQ(w.ed_bplo_h->minimum(), 0.2);
    e.reset(w.delegateWD->createEditor(w.tabelleLastT->viewport(), QStyleOptionViewItem(), QModelIndex()));
    EXPECT_DOUBLE_EQ(static_cast<VELKSpinBox *>(e.get())->maximum(), 99.0);

    // Values within the bounds need no word.
    last->setData(Qt::EditRole, 3.0);
    w.ed_Tafel_h->setValue(3.0);
    w.cb_frei_plattenraender->setChecked(true);
    EXPECT_EQ(w.findChild<QMessageBox *>("hinweis_na9"), nullptr);
    EXPECT_FALSE(w.ed_Tafel_h->styleSheet().contains(FELD_WARNFARBE));
}

TEST(Eingabeseiten, OhneDurchbiegungsnachweis)
{
    Beispiel b;
    MainWindow w;
    w.gb_bplu->setChecked(true);
    for (VELKSpinBox *f : {w.ed_bplo_b, w.ed_bplo_h, w.ed_bplu_b, w.ed_bplu_h})
        f->setValue(1.25);
    // A plate of 10 m x 1.5 m (aspect ratio 6.67, as a file may hold it)
    // does not meet the conditions: the option is refused and the plate
    // stays as it is.
    w.ed_Tafel_b->setValue(10);
    FeldGrenzen::zeigen(w.ed_Tafel_h, 1.5);
    w.cb_vm20_EC5_9_2_3_1->setChecked(true);
    // A refused tick changes nothing: nothing to save, the results stand.
    w.actionDaten_sichern->setEnabled(false);
    QDATA.nachweis_aktuell = 1;
    w.cb_Durchbiegung->click();
    EXPECT_FALSE(w.cb_Durchbiegung->isChecked());
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 10.0);
    EXPECT_TRUE(w.cb_vm20_EC5_9_2_3_1->isChecked());
    auto *meldung = w.findChild<QMessageBox *>("eingabe_abgelehnt");
    ASSERT_NE(meldung, nullptr);
    EXPECT_TRUE(meldung->text().contains(QString::fromUtf8(
        "Verzicht auf den Durchbiegungsnachweis (NA.12): Platte 10.000 m x 1.500 m, längere Seite mehr als 6-mal")))
        << meldung->text().toStdString();
    meldung->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // At 9 m it holds: the width may then be at most 6 x 1.5 = 9 m, the
    // height at most 54 m.
    w.ed_Tafel_b->setValue(9);
    w.actionDaten_sichern->setEnabled(false);
    w.cb_Durchbiegung->click();
    EXPECT_TRUE(w.cb_Durchbiegung->isChecked());
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->maximum(), 9.0);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->maximum(), 54.0);
    for (VELKSpinBox *f : {w.ed_bplo_b, w.ed_bplo_h, w.ed_bplu_b, w.ed_bplu_h})
        EXPECT_DOUBLE_EQ(f->minimum(), 1.0);
    EXPECT_FALSE(w.cb_vm20_EC5_9_2_3_1->isChecked());
    EXPECT_FALSE(w.cb_vm20_EC5_9_2_3_1->isEnabled());
    w.cb_Durchbiegung->setChecked(false);
    EXPECT_DOUBLE_EQ(w.ed_bplo_b->minimum(), 0.2);
    EXPECT_TRUE(w.cb_vm20_EC5_9_2_3_1->isEnabled());
    EXPECT_DOUBLE_EQ(w.ed_Tafel_h->maximum(), 54.0);

    // Boards below 1 m refuse it too.
    w.ed_bplu_h->setValue(0.8);
    w.cb_Durchbiegung->setChecked(true);
    EXPECT_FALSE(w.cb_Durchbiegung->isChecked());
    meldung = w.findChild<QMessageBox *>("eingabe_abgelehnt");
    ASSERT_NE(meldung, nullptr);
    EXPECT_TRUE(meldung->text().contains(QString::fromUtf8("Beplankung unten mit Plattenmaß h = 0.800 m kleiner als "
                                                           "1.000 m")))
        << meldung->text().toStdString();
    meldung->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Switched off, the lower side takes no part: the same boards are no
    // reason to refuse, and its fields keep their own range.
    w.gb_bplu->setChecked(false);
    w.cb_Durchbiegung->setChecked(true);
    EXPECT_TRUE(w.cb_Durchbiegung->isChecked());
    EXPECT_EQ(w.findChild<QMessageBox *>("eingabe_abgelehnt"), nullptr);
    EXPECT_DOUBLE_EQ(w.ed_bplu_h->minimum(), 0.2);
    EXPECT_DOUBLE_EQ(w.ed_bplo_h->minimum(), 1.0);
}

TEST(Eingabeseiten, SeitenUndFelderSchaltenSichGegenseitig)
{
    Beispiel b;
    MainWindow w;
    // One sheathing side stays active.
    w.gb_bplo->setChecked(true);
    w.gb_bplu->setChecked(false);
    w.gb_bplo->setChecked(false);
    EXPECT_TRUE(w.gb_bplu->isChecked());
    w.gb_bplu->setChecked(false);
    EXPECT_TRUE(w.gb_bplo->isChecked());

    // Buckling lengths only with their checks.
    w.cb_knickgurt->setChecked(true);
    w.cb_knickrandrippe->setChecked(false);
    EXPECT_TRUE(w.wd_knick_gurte->isEnabled());
    EXPECT_FALSE(w.wd_knick_randrippe->isEnabled());

    // Effective heights as the plate: on ticking and when copied into the model.
    w.cb_beff_auto->setChecked(false);
    w.cb_heff_auto->setChecked(false);
    w.ed_Tafel_b->setValue(10);
    w.ed_Tafel_h->setValue(6);
    w.cb_beff_auto->setChecked(true);
    w.cb_heff_auto->setChecked(true);
    EXPECT_DOUBLE_EQ(w.ed_beff->value(), 6.0);
    EXPECT_DOUBLE_EQ(w.ed_heff->value(), 10.0);
    EXPECT_FALSE(w.ed_beff->isEnabled());
    w.ed_Tafel_b->setValue(11);
    w.read_input_tab6();
    EXPECT_DOUBLE_EQ(QDATA.Tafel_h_eff, 11.0);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b_eff, 6.0);
    // Unticking changes no value.
    w.cb_heff_auto->setChecked(false);
    EXPECT_DOUBLE_EQ(w.ed_heff->value(), 11.0);
}

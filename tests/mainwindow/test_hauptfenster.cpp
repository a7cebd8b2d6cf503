// The main window's frame on the example position: what construction builds
// (title, tables with their headers and cell editors, scenes, the state of
// the controls by start mode), the change tracking of every input, saving,
// help topics, fonts, and a picture of every page.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <cmath>
#include <new>
#include <gtest/gtest.h>

#include "annex/nad_set.h"
#include "dialogs/comboboxdelegate.h"
#include "dialogs/matfreidialog.h"
#include "dialogs/na_selectdialog.h"
#include "dialogs/spinboxdelegate.h"
#include "dialogs/verbindungsmitteldialog.h"

using namespace fenstertest;

namespace {

QStringList kopfzeile(QTableWidget *t)
{
    QStringList k;
    for (int i = 0; i < t->columnCount(); ++i)
        k << (t->horizontalHeaderItem(i) ? t->horizontalHeaderItem(i)->text() : QString());
    return k;
}

template <class T>
T *einziges_fenster()
{
    T *gefunden = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (T *d = qobject_cast<T *>(w)) {
            EXPECT_EQ(gefunden, nullptr) << "zwei Dialoge";
            gefunden = d;
        }
    return gefunden;
}

// The window counts as unchanged again.
void zuruecksetzen(MainWindow &w)
{
    w.actionDaten_sichern->setEnabled(false);
    QDATA.nachweis_aktuell = 1;
}

bool geaendert(MainWindow &w)
{
    return w.actionDaten_sichern->isEnabled() && QDATA.nachweis_aktuell == 0;
}

} // namespace

TEST(Hauptfenster, AufbauAufDemBeispiel)
{
    Beispiel b;
    MainWindow w;
    EXPECT_EQ(w.windowTitle(), "7K-WQLS, Position Deckenscheibe Wohnhaus");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_EQ(w.tabWidget->currentIndex(), 0);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);
    EXPECT_TRUE(w.wandItems.isEmpty());
    for (double f : {w.scaleFactorWand, w.scaleFactorRippen, w.scaleFactorBeplankung, w.scaleFactorLastT})
        EXPECT_EQ(f, 1.0);

    // The four plans, each with its own scene on its view.
    const struct {
        QGraphicsView *view;
        QGraphicsScene *scene;
    } plaene[] = {{w.gv_waende, w.sceneWand},
                  {w.gv_Rippen, w.sceneRippen},
                  {w.gv_Beplankung, w.sceneBeplankung},
                  {w.gv_LastT, w.sceneLastT}};
    for (const auto &p : plaene) {
        ASSERT_NE(p.scene, nullptr);
        EXPECT_EQ(p.view->scene(), p.scene);
        EXPECT_EQ(p.scene->parent(), &w);
        EXPECT_EQ(p.scene->backgroundBrush().color(), areaColor);
    }

    // Interactive: nothing of the caller's data can be locked.
    EXPECT_FALSE(w.rb_mive_mit->isEnabled());
    for (QCheckBox *schloss : {w.cb_mive_wand_lock, w.cb_mive_last_lock}) {
        EXPECT_FALSE(schloss->isEnabled());
        EXPECT_TRUE(schloss->isHidden());
    }

    // The wall table shows the six walls; the oblique one reads "schräg"
    // with its true length, (8, 0) to (12, 3): 5 m.
    QTableWidget *tw = w.tabelleWaende;
    EXPECT_EQ(kopfzeile(tw), QStringList({"Nr", "x-Anfang", "y-Anfang", "Länge", "Wandrichtung"}));
    ASSERT_EQ(tw->rowCount(), 6);
    for (int r = 0; r < 6; ++r) {
        const Wand &wand = QDATA.waende[r];
        EXPECT_EQ(tw->item(r, 0)->data(Qt::EditRole).toInt(), wand.num);
        EXPECT_EQ(tw->item(r, 1)->data(Qt::EditRole).toDouble(), wand.xa);
        EXPECT_EQ(tw->item(r, 2)->data(Qt::EditRole).toDouble(), wand.ya);
        EXPECT_EQ(tw->item(r, 3)->data(Qt::EditRole).toDouble(), r == 5 ? 5.0 : wand.l);
    }
    EXPECT_EQ(tw->item(0, 4)->text(), "x-Richtung");
    EXPECT_EQ(tw->item(2, 4)->text(), "y-Richtung");
    EXPECT_EQ(QDATA.waende[5].richtung, WAND_SCHRAEG);
    EXPECT_EQ(tw->item(5, 4)->text(), QString("schräg"));
    EXPECT_TRUE(tw->alternatingRowColors());
    EXPECT_EQ(tw->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(tw->verticalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tw->horizontalHeader()->sectionResizeMode(i), QHeaderView::Stretch) << i;
    EXPECT_EQ(tw->horizontalHeader()->sectionResizeMode(4), QHeaderView::ResizeToContents);
    EXPECT_EQ(tw->horizontalHeader()->styleSheet(), "QHeaderView::section { background-color:#F5F3E2 }");
    EXPECT_EQ(tw->styleSheet(), "QTableView {selection-background-color: rgb(186, 226, 226);}");

    // The load table: names in the interactive mode, a box for both edges.
    QTableWidget *tl = w.tabelleLastT;
    EXPECT_EQ(kopfzeile(tl), QStringList({"Name", "WD\n[kN/m]", "Exzentrizität\n[m]", "Richtung",
                                          "Lastangriff\nbeidseitig", "Lastein-\nwirkungsdauer"}));
    EXPECT_FALSE(tl->verticalHeader()->isHidden());
    ASSERT_EQ(tl->rowCount(), 2);
    EXPECT_EQ(tl->item(0, 0)->text(), "Wind in y-Richtung");
    EXPECT_EQ(tl->item(0, 1)->data(Qt::EditRole).toDouble(), 3.4);
    EXPECT_EQ(tl->item(0, 3)->text(), "y-Richtung");
    EXPECT_EQ(tl->item(0, 5)->text(), "kurz");
    EXPECT_EQ(tl->item(1, 0)->text(), "Schiefstellung in x-Richtung");
    EXPECT_EQ(tl->item(1, 5)->text(), "mittel");
    QCheckBox *beidseitig0 = tl->cellWidget(0, 4)->findChild<QCheckBox *>();
    QCheckBox *beidseitig1 = tl->cellWidget(1, 4)->findChild<QCheckBox *>();
    ASSERT_TRUE(beidseitig0 && beidseitig1);
    EXPECT_TRUE(beidseitig0->isChecked());
    EXPECT_FALSE(beidseitig1->isChecked());
    // The name takes the room the values leave.
    EXPECT_EQ(tl->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(tl->horizontalHeader()->sectionResizeMode(i), QHeaderView::ResizeToContents) << i;
    EXPECT_EQ(tl->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(tl->styleSheet().startsWith("QTableView {selection-background-color: rgb(186, 226, 226);} "
                                            "QCheckBox {   background: white;} QTableCornerButton::section {"));
    EXPECT_EQ(tl->horizontalHeader()->font(), w.font());

    // The options come from the model: the page checks have not run yet.
    EXPECT_EQ(w.wd_knick_gurte->isEnabled(), w.cb_knickgurt->isChecked());
    EXPECT_EQ(w.wd_knick_randrippe->isEnabled(), w.cb_knickrandrippe->isChecked());
}

TEST(Hauptfenster, ZelleneditorenDerTabellen)
{
    Beispiel b;
    MainWindow w;
    const struct {
        QTableWidget *t;
        int spalte, dezimalen;
        double min, max, schritt;
    } zahlen[] = {
        {w.tabelleWaende, 0, 0, 1, 9999, 1},      {w.tabelleWaende, 1, 3, -9999.9, 9999, 1},
        {w.tabelleWaende, 2, 3, -9999.9, 9999, 1}, {w.tabelleWaende, 3, 3, -9999.9, 9999, 1},
        {w.tabelleLastT, 1, 3, -99, 99, 0.5},      {w.tabelleLastT, 2, 3, -10, 10, 0.1},
    };
    for (const auto &z : zahlen) {
        auto *d = qobject_cast<SpinBoxDelegate *>(z.t->itemDelegateForColumn(z.spalte));
        ASSERT_NE(d, nullptr) << z.spalte;
        EXPECT_EQ(d->parent(), &w);
        std::unique_ptr<QWidget> e(d->createEditor(z.t->viewport(), QStyleOptionViewItem(), QModelIndex()));
        auto *f = qobject_cast<VELKSpinBox *>(e.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->decimals(), z.dezimalen);
        EXPECT_DOUBLE_EQ(f->minimum(), z.min);
        EXPECT_DOUBLE_EQ(f->maximum(), z.max);
        EXPECT_DOUBLE_EQ(f->singleStep(), z.schritt);
    }
    // Wall columns 1 and 2 share one editor, column 3 has its own.
    EXPECT_EQ(w.tabelleWaende->itemDelegateForColumn(1), w.tabelleWaende->itemDelegateForColumn(2));
    EXPECT_NE(w.tabelleWaende->itemDelegateForColumn(1), w.tabelleWaende->itemDelegateForColumn(3));
    EXPECT_EQ(w.tabelleLastT->itemDelegateForColumn(1), w.delegateWD);
    EXPECT_EQ(w.tabelleLastT->itemDelegateForColumn(0), nullptr);
    EXPECT_EQ(w.tabelleLastT->itemDelegateForColumn(4), nullptr);

    // Lists: directions, and the durations of the German annex, whose fifth
    // class is "kurz/sehr kurz".
    const struct {
        QTableWidget *t;
        int spalte;
        QStringList eintraege;
    } listen[] = {
        {w.tabelleWaende, 4, {"x-Richtung", "y-Richtung"}},
        {w.tabelleLastT, 3, {"x-Richtung", "y-Richtung"}},
        {w.tabelleLastT, 5,
         {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich", "Erdbeben"}},
    };
    ASSERT_NE(NAD_EC5_PARAMS, nullptr);
    EXPECT_NE(NAD_EC5_PARAMS->nation_flag, 0);
    for (const auto &l : listen) {
        auto *d = qobject_cast<ComboBoxDelegate *>(l.t->itemDelegateForColumn(l.spalte));
        ASSERT_NE(d, nullptr) << l.spalte;
        std::unique_ptr<QWidget> e(d->createEditor(l.t->viewport(), QStyleOptionViewItem(), QModelIndex()));
        auto *c = qobject_cast<QComboBox *>(e.get());
        ASSERT_NE(c, nullptr);
        QStringList ist;
        for (int i = 0; i < c->count(); ++i)
            ist << c->itemText(i);
        EXPECT_EQ(ist, l.eintraege);
    }
}

TEST(Hauptfenster, DauerlisteUnterDenEmpfohlenenWerten)
{
    Beispiel b;
    // The position keeps the recommended values, whose block has no nation
    // flag: the durations offer the hyphens in place of "kurz/sehr kurz".
    testutil::writeBytes(b.datei("DECKE_01.nad"), "\r\n\r\nACTIV_NADNAME\r\n\xAE"
                                                  "EC-Standardparameter\xAF\r\n0\r\n");
    MainWindow w;
    ASSERT_NE(NAD_EC5_PARAMS, nullptr);
    ASSERT_EQ(NAD_EC5_PARAMS->nation_flag, 0);
    auto *d = qobject_cast<ComboBoxDelegate *>(w.tabelleLastT->itemDelegateForColumn(5));
    ASSERT_NE(d, nullptr);
    std::unique_ptr<QWidget> e(d->createEditor(w.tabelleLastT->viewport(), QStyleOptionViewItem(), QModelIndex()));
    auto *c = qobject_cast<QComboBox *>(e.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->count(), 8);
    EXPECT_EQ(c->itemText(5), "--------------");
}

TEST(Aenderungen, JedesEingabefeldMarkiertDiePosition)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    // Showing fills the grade lists: no edit.
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);

    int geprueft = 0;
    for (QWidget *x : w.findChildren<QWidget *>()) {
        const QString n = x->objectName();
        if (!(n.startsWith("rb") || n.startsWith("cb") || n.startsWith("gb") || n.startsWith("ed") ||
              n.startsWith("dsb")))
            continue;
        // These mark the position only when their change is taken (the
        // example's boards refuse NA.12; the locks ask first): tested where
        // they refuse or ask.
        if (n == "cb_Durchbiegung" || n == "cb_mive_wand_lock" || n == "cb_mive_last_lock")
            continue;
        zuruecksetzen(w);
        if (auto *f = qobject_cast<QDoubleSpinBox *>(x))
            f->setValue(f->value() + (f->value() + f->singleStep() <= f->maximum() ? 1 : -1) * f->singleStep());
        else if (auto *s = qobject_cast<QSpinBox *>(x))
            s->setValue(s->value() + (s->value() + s->singleStep() <= s->maximum() ? 1 : -1) * s->singleStep());
        else if (auto *c = qobject_cast<QComboBox *>(x)) {
            if (c->count() < 2)
                continue;
            c->setCurrentIndex(c->currentIndex() == 0 ? 1 : 0);
        } else if (auto *r = qobject_cast<QRadioButton *>(x)) {
            if (r->isChecked())
                continue;
            r->setChecked(true);
        } else if (auto *k = qobject_cast<QAbstractButton *>(x))
            k->setChecked(!k->isChecked());
        else if (auto *g = qobject_cast<QGroupBox *>(x)) {
            if (!g->isCheckable())
                continue;
            g->setChecked(!g->isChecked());
        } else
            continue;
        EXPECT_TRUE(geaendert(w)) << n.toStdString();
        ++geprueft;
    }
    EXPECT_GT(geprueft, 60);
}

TEST(Aenderungen, TabellenzellenUndZeilenMarkieren)
{
    Beispiel b;
    MainWindow w;
    const std::function<void()> aenderungen[] = {
        [&] { w.tabelleWaende->item(0, 3)->setData(Qt::EditRole, 7.0); },
        [&] { w.tabelleWaende->item(1, 4)->setData(Qt::EditRole, QString("y-Richtung")); },
        [&] { w.tabelleLastT->item(1, 1)->setData(Qt::EditRole, 2.5); },
        [&] { w.tabelleLastT->item(1, 0)->setData(Qt::EditRole, QString("Anprall")); },
        [&] { w.tabelleLastT->cellWidget(1, 4)->findChild<QCheckBox *>()->setChecked(true); },
        [&] { w.newLastT(2); },
        [&] { w.tabelleLastT->removeRow(0); },
        [&] { w.tabelleWaende->removeRow(5); },
    };
    int i = 0;
    for (const auto &a : aenderungen) {
        zuruecksetzen(w);
        a();
        EXPECT_TRUE(geaendert(w)) << i++;
    }
    // A mark on a cell is no edit.
    zuruecksetzen(w);
    w.tabelleLastT->item(0, 1)->setData(Qt::BackgroundRole, QColor(Qt::red));
    EXPECT_FALSE(geaendert(w));
}

TEST(Aenderungen, WasDieDialogeSpeichernMarkiert)
{
    Beispiel b;
    MainWindow w;
    auto *vm = einziges_fenster<VerbindungsmittelDialog>();
    auto *matfrei = einziges_fenster<MatfreiDialog>();
    auto *annex = einziges_fenster<NA_SelectDialog>();
    ASSERT_TRUE(vm && matfrei && annex);
    for (QDialog *d : std::initializer_list<QDialog *>{vm, matfrei, annex}) {
        EXPECT_EQ(d->parentWidget(), nullptr);
        EXPECT_EQ(d->windowType(), Qt::Window);
    }

    // The buttons open their dialogs for their side.
    w.gb_bplu->setChecked(true);
    w.pb_vmu->click();
    EXPECT_TRUE(vm->isVisible());
    EXPECT_EQ(vm->seite, 1);
    vm->hide();
    w.pb_matfrei_o->setEnabled(true);
    w.pb_matfrei_o->click();
    EXPECT_TRUE(matfrei->isVisible());
    EXPECT_EQ(matfrei->seite, 0);
    matfrei->hide();

    // A fastener stored by its dialog shows on its button and marks the position.
    zuruecksetzen(w);
    QDATA.vm_typ[1] = 0;
    QDATA.vm_d[1] = 2.8;
    QDATA.vm_l[1] = 60;
    vm->emit_storedataSignal();
    EXPECT_TRUE(w.pb_vmu->text().endsWith(" 2.8/60")) << w.pb_vmu->text().toStdString();
    EXPECT_TRUE(geaendert(w));

    zuruecksetzen(w);
    emit matfrei->accepted();
    EXPECT_TRUE(geaendert(w));

    // The annex set confirmed again is saved as it was: nothing to save, yet
    // its values are fetched anew (the set editor may have changed them).
    zuruecksetzen(w);
    NAD_EC5_PARAMS = nullptr;
    w.actionNationalerAnhang->trigger();
    EXPECT_TRUE(annex->isVisible());
    annex->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(annex->isVisible());
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(NAD_EC5_PARAMS, Inquire_ActivNadEC5Params());
    EXPECT_EQ(NAD_EC3_PARAMS, Inquire_ActivNadEC3Params());

    // Another set is saved with the position and changes the results.
    w.actionNationalerAnhang->trigger();
    ASSERT_FALSE(annex->rb_list.isEmpty());
    annex->rb_list[0]->setChecked(true);
    annex->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_TRUE(geaendert(w));
    Prepare_Activ_NAD_Named("Deutschland");
}

TEST(Hauptfenster, SichernSchreibtDieEingabeUndSperrtSichNeu)
{
    Beispiel b;
    MainWindow w;
    w.ed_Tafel_b->setValue(13.5);
    w.ed_bpl_q->setValue(2.75);
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    w.actionDaten_sichern->trigger();
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());

    QDATA.Tafel_b = 0;
    QDATA.bb_q = 0;
    ASSERT_EQ(QDATA.read_data(), 0);
    EXPECT_EQ(QDATA.Tafel_b, 13.5);
    EXPECT_EQ(QDATA.bb_q, 2.75);
    // The walls as read keep what the table cannot show.
    EXPECT_EQ(QDATA.waende[0].name, "Aussenwand Sued");
    EXPECT_EQ(QDATA.waende[4].mat, 1);
    EXPECT_EQ(QDATA.waende[5].richtung, WAND_SCHRAEG);
}

TEST(Hauptfenster, HilfeZeigtDasThemaDerSeite)
{
    Beispiel b;
    // Help content with one topic per page.
    const std::string ordner = b.datei("hilfe");
    std::filesystem::create_directories(ordner + "/7K_TARV31");
    for (const char *t : {"Waende", "Rippen", "Beplankung", "Lasten", "Optionen", "Ausnutzungen", "Allgemeines"})
        testutil::writeBytes(ordner + "/7K_TARV31/" + t + ".txt", t);
    Init_Helpview(ordner.c_str(), "7K_TARV31.HLP");
    MainWindow w;
    const char *themen[] = {"Waende", "Rippen", "Beplankung", "Lasten", "Optionen", "Ausnutzungen"};
    for (int i = 0; i < 6; ++i) {
        w.tabWidget->setCurrentIndex(i);
        testing::internal::CaptureStdout();
        w.actionHilfe->trigger();
        const std::string aus = testing::internal::GetCapturedStdout();
        EXPECT_NE(aus.find(std::string("/") + themen[i] + ".txt"), std::string::npos) << aus;
    }
    // A page moved elsewhere keeps its topic.
    w.tabWidget->tabBar()->moveTab(5, 0);
    w.tabWidget->setCurrentWidget(w.tab8);
    testing::internal::CaptureStdout();
    w.actionHilfe->trigger();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/Ausnutzungen.txt"), std::string::npos);
    Init_Helpview("", "");
}

TEST(NeuePosition, OeffnetRechenbarUndRechnet)
{
    // No input file, no settings: a position begun from nothing, in a model
    // as the program starts with it (earlier tests left the example in it).
    Beispiel b(MODUS_INTERAKTIV, false);
    QDATA.~TARV31_DATA();
    new (&QDATA) TARV31_DATA();
    MainWindow w;
    w.show();
    QApplication::processEvents();

    // Effective heights follow the 10 m x 6 m plate.
    EXPECT_TRUE(w.cb_beff_auto->isChecked());
    EXPECT_TRUE(w.cb_heff_auto->isChecked());
    EXPECT_EQ(w.ed_beff->value(), 6.0);
    EXPECT_EQ(w.ed_heff->value(), 10.0);
    // The upper sheathing is active and its page opens on it.
    EXPECT_TRUE(w.gb_bplo->isChecked());
    w.tabWidget->setCurrentWidget(w.tab3);
    EXPECT_EQ(w.sl_plotRippen->value(), 255);
    w.tabWidget->setCurrentWidget(w.tab1);

    // Button, dialog and design name the same staple: library row 1 (1.8 mm)
    // at length 5 (60 mm), and its preview passes.
    EXPECT_EQ(w.pb_vmo->text(), "Klammer 1.8/60");
    w.pb_vmo->click();
    VerbindungsmittelDialog *vm = nullptr;
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<VerbindungsmittelDialog *>(x))
            vm = d;
    ASSERT_TRUE(vm);
    EXPECT_TRUE(vm->rb_klammer->isChecked());
    EXPECT_TRUE(vm->rb_dimension[1].isChecked());
    EXPECT_EQ(vm->rb_dimension[1].text(), "1.8");
    EXPECT_TRUE(vm->rb_laenge[5].isChecked());
    EXPECT_EQ(vm->rb_laenge[5].text(), "60.0");
    EXPECT_TRUE(vm->lb_vm_message->text().contains("OK"));
    vm->reject();

    // Four edge walls and one load of 2 kN/m in x.
    QTableWidget *t = w.tabelleWaende;
    const struct {
        double x, y, l;
        const char *richtung;
    } waende[] = {{0, 0, 10, "x-Richtung"}, {0, 6, 10, "x-Richtung"}, {0, 0, 6, "y-Richtung"}, {10, 0, 6, "y-Richtung"}};
    for (const auto &x : waende) {
        w.newWand(t->rowCount());
        const int r = t->rowCount() - 1;
        t->item(r, 1)->setData(Qt::EditRole, x.x);
        t->item(r, 2)->setData(Qt::EditRole, x.y);
        t->item(r, 3)->setData(Qt::EditRole, x.l);
        t->item(r, 4)->setData(Qt::EditRole, QString(x.richtung));
    }
    w.newLastT(0);
    w.tabelleLastT->item(0, 1)->setData(Qt::EditRole, 2.0);

    w.tabWidget->setCurrentWidget(w.tab8);
    emit w.tabWidget->tabBarClicked(w.tabWidget->indexOf(w.tab8));
    // The verdict line, no error text.
    EXPECT_EQ(w.lbl_error->text().trimmed(), "OK");
    ASSERT_EQ(QDATA.waende.size(), 4);
    ASSERT_EQ(QDATA.lasten.size(), 1);
    EXPECT_TRUE(std::isfinite(QDATA.ausnutzung_max));
    EXPECT_GT(QDATA.ausnutzung_max, 0.0);
    // Equilibrium of the walls: the two walls in x take the whole load,
    // w h = 2 kN/m x 6 m = 12 kN.
    double summe = 0;
    for (const Wand &x : QDATA.waende)
        if (!x.kraefte.isEmpty())
            summe += x.kraefte[0].F_x_wx;
    EXPECT_NEAR(summe, 12.0, 1e-9);
}

TEST(Hauptfenster, SchriftenDerFensterUndTabellen)
{
    Beispiel b;
    MainWindow w;
    const QFont knopf = w.pb_font_default->font();
    w.pb_font_default->click();
    EXPECT_EQ(w.ed_Tafel_b->font().family(), "MS Shell Dlg 2");
    EXPECT_EQ(w.ed_Tafel_b->font().pointSize(), 8);
    EXPECT_EQ(w.pb_font_default->font(), knopf);
    for (QTableWidget *t : {w.tabelleWaende, w.tabelleLastT})
        for (QWidget *x : {static_cast<QWidget *>(t), static_cast<QWidget *>(t->horizontalHeader()),
                           static_cast<QWidget *>(t->verticalHeader())}) {
            EXPECT_EQ(x->font().family(), "MS Shell Dlg 2");
            EXPECT_EQ(x->font().pointSize(), 8);
        }

    // Cancelling the font dialog gives the tables their font again.
    QFont gross = w.tabelleWaende->font();
    gross.setPointSize(14);
    w.tabelleWaende->setFont(gross);
    beantworte<QFontDialog>([](QFontDialog *d) { d->reject(); });
    w.pb_tabellenfont->click();
    EXPECT_EQ(w.tabelleLastT->font().pointSize(), 14);
    EXPECT_EQ(w.tabelleLastT->horizontalHeader()->font().pointSize(), 14);
}

namespace {

// Every page of the example at 1600 x 1000, as a first start shows it (no
// settings file), under the name `vorsilbe`_<page>.
void jede_seite(const QString &vorsilbe)
{
    Beispiel b;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    const char *namen[] = {"waende", "rippen", "beplankung", "lasten", "optionen", "ergebnisse"};
    for (int i = 0; i < w.tabWidget->count(); ++i) {
        w.tabWidget->setCurrentIndex(i);
        emit w.tabWidget->tabBarClicked(i);
        QApplication::processEvents();
        EXPECT_TRUE(testutil::saveScreenshot(&w, QString("%1_%2_%3").arg(vorsilbe).arg(i).arg(namen[i])));
    }
    // The direction editor of the load table, open.
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    w.tabelleLastT->editItem(w.tabelleLastT->item(0, 3));
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, vorsilbe + "_lasten_richtung"));
}

} // namespace

TEST(HauptfensterBild, JedeSeite)
{
    testutil::StandardSchrift schrift;
    jede_seite("hauptfenster");
}

TEST(HauptfensterBild, JedeSeiteInDerSchriftDerPlattform)
{
    jede_seite("hauptfenster_plattformschrift");
}

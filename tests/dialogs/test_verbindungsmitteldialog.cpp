// The fastener dialog: its form; nails, screws and staples chosen from the
// shipped libraries by kind, diameter and length, previewed with what the
// design driver gives and stored in the position by OK only (Return on the
// cancel button cancels); screw and special-nail classes; the spacing
// bounds; the design record; washers; options and enabling per kind.
#include "dialogs/verbindungsmitteldialog.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "checks/teilbeiwerte.h"
#include "checks/vmhilfen.h"
#include "materials/vmlib.h"
#include "materials/vmlibget.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "screenshot.h"
#include "tests/dialogs/eintippen.h"
#include "tests/model/modell.h"

namespace {

// The members of the model that the dialog reads and writes, put back after
// each test.
template <class T> void kopiere(T &z, const T &q) { z = q; }
template <class T, size_t N> void kopiere(T (&z)[N], const T (&q)[N]) { std::copy(q, q + N, z); }

#define MODELL_FELDER(X)                                                                                               \
    X(vm_av) X(vm_reihig) X(vm_Schraube_TFK_A) X(vm_Sondernagel_TFK_A) X(vm_Sondernagel_TFK_1) X(vm_typ)             \
    X(vm_verfahren) X(vm_d_index) X(vm_l_index) X(vm_frei) X(vm_d) X(vm_d1) X(vm_dk) X(vm_l) X(vm_lef)             \
    X(vm_unterleg) X(vm_unterleg_auto) X(vm_fuk) X(vm_d_unterleg) X(vm_klammer_winkel) X(vm_stahl)                  \
    X(vm_unterleg_art) X(vm_vorgebohrt) X(vm_fasersaettigung) X(vm_mindestdicke) X(vm_geharzt)                      \
    X(vm_fvrk_erhoehen) X(vm_fichte_tanne_kiefer) X(vm_douglasie) X(gamma_M_bpl) X(gamma_M_rippen)                 \
    X(gamma_M_stahl) X(bpl_typ) X(bpl_guete) X(bpl_nkl) X(bpl_t) X(matfrei) X(holzart_rippen)                       \
    X(holzguete_rippen) X(nkl_rippen) X(RandRippe_h)

struct Sicherung {
    TARV31_DATA alt;
    Sicherung() { uebertrage(alt, QDATA); }
    ~Sicherung() { uebertrage(QDATA, alt); }
    static void uebertrage(TARV31_DATA &z, const TARV31_DATA &q)
    {
#define KOPIE(f) kopiere(z.f, q.f);
        MODELL_FELDER(KOPIE)
#undef KOPIE
    }
};

struct Vm : ::testing::Test {
    modelltest::Deutschland de;
    Sicherung sicherung;
    testutil::StandardSchrift schrift;

    Vm()
    {
        Lies_lib_nagel();
        Lies_lib_klammer();
        Lies_lib_schraube();
        Lies_lib_sondernagel();
        Lies_lib_spax_s_vg();
        Lies_lib_assy_plus_vg_s();
        // Upper side: OSB/3 15 mm in service class 1 on C24 ribs 200 mm high.
        QDATA.bpl_typ[0] = 4;
        QDATA.bpl_guete[0] = 1;
        QDATA.bpl_nkl[0] = 1;
        QDATA.bpl_t[0] = 15;
        QDATA.holzart_rippen = 0;
        QDATA.holzguete_rippen = 5;
        QDATA.nkl_rippen = 1;
        QDATA.RandRippe_h = 200;
    }

    // The visible button of a group that shows the text.
    template <size_t N> static QRadioButton *knopf(QRadioButton (&gruppe)[N], const char *text)
    {
        for (QRadioButton &b : gruppe)
            if (!b.isHidden() && b.text() == text)
                return &b;
        ADD_FAILURE() << "no button " << text;
        return &gruppe[0];
    }

    static QStringList sichtbar(QRadioButton *gruppe, int n)
    {
        QStringList t;
        for (int i = 0; i < n; ++i)
            if (!gruppe[i].isHidden())
                t << gruppe[i].text();
        return t;
    }

    static QString zahl(const QLabel *l)
    {
        QString t = l->text();
        t.remove(QRegularExpression("<[^>]*>"));
        return t.trimmed();
    }

    // The preview shows what the design driver gives for the dialog's record.
    static void vorschau_wie_treiber(VerbindungsmittelDialog &d)
    {
        Parameter_Verbindungsmittel rec;
        d.init_Parameter_Verbindungsmittel(&rec);
        Erg_Verbindungsmittel e;
        memset(&e, 0, sizeof e);
        ASSERT_EQ(cal_Verbindungsmittel(rec, &e), 0);
        const auto n = [](double v) { return QString::number(v, 'f', 0); };
        EXPECT_EQ(zahl(d.lb_vm_Fv), n(e.FvRk));
        EXPECT_EQ(zahl(d.lb_vm_Fax), n(e.Raxk));
        const QLabel *b[] = {d.lb_vm_a1_b, d.lb_vm_a2_b, d.lb_vm_a3t_b, d.lb_vm_a3c_b, d.lb_vm_a4t_b, d.lb_vm_a4c_b};
        const QLabel *r[] = {d.lb_vm_a1_r, d.lb_vm_a2_r, d.lb_vm_a3t_r, d.lb_vm_a3c_r, d.lb_vm_a4t_r, d.lb_vm_a4c_r};
        const double wb[] = {e.a1_1, e.a2_1, e.a3t_1, e.a3c_1, e.a4t_1, e.a4c_1};
        const double wr[] = {e.a1_2, e.a2_2, e.a3t_2, e.a3c_2, e.a4t_2, e.a4c_2};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(b[i]->text(), n(wb[i])) << b[i]->objectName().toStdString();
            EXPECT_EQ(r[i]->text(), n(wr[i])) << r[i]->objectName().toStdString();
        }
        EXPECT_EQ(d.lb_vm_message->text(), "<font color='green'>OK</font>");
        EXPECT_EQ(d.lb_vm_message->styleSheet(), "QFrame {background-color: #66FF66;}");
        EXPECT_GT(e.FvRk, 0.0);
    }
};

} // namespace

TEST_F(Vm, Formular)
{
    VerbindungsmittelDialog d;
    EXPECT_EQ(d.objectName(), "VerbindungsmittelDialog");
    EXPECT_EQ(d.windowTitle(), "Verbindungsmittel");
    EXPECT_EQ(d.size(), QSize(884, 568));
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.styleSheet(), "QPushButton:hover {\n  border-top-color: #D8D8D8;\n  border-radius: 1px;\n  "
                              "border-top-width: 3px;\n  border-bottom-color:#D8D8D8;\n  border-bottom-width: 3px;\n  "
                              "background-color: #D8D8D8;\n}\nQPushButton:focus {\n    color: palette(button-text);\n}\n"
                              "\nQDialog {\n    background-color: #FEFCF0;\n}\n\n"
                              "QCheckBox::indicator {\nsubcontrol-position: top left;\n}\n");
    EXPECT_EQ(d.rb_spax_senk_teil->text(), "SPAX Senkkropf Teilgewinde");
    EXPECT_EQ(d.rb_assy_vg_senkfrstaschen->text(), "ASSY-plus Vollgewinde Senkfrästaschenkopf");
    EXPECT_EQ(d.gb_laenge->title(), "Länge [mm]");
    EXPECT_FALSE(d.cb_Schraube_TFK_A->isEnabled());
    EXPECT_TRUE(d.gb_vm_frei->isCheckable());
    EXPECT_FALSE(d.gb_vm_frei->isChecked());
    EXPECT_EQ(d.lbl_pic_Verbindungsmittel->minimumSize(), QSize(153, 100));
    EXPECT_EQ(d.lb_vm_Fv->text(), "xxx");
    EXPECT_EQ(d.gridFrame->styleSheet(), "QFrame {\n    background-color: #C8DEE8;\n}\n");

    const struct {
        QDoubleSpinBox *feld;
        int dez;
        double min, max, schritt;
    } felder[] = {
        {d.ed_verbindungsmittel_av, 1, 1, 150, 10}, {d.ed_vm_klammerrucken, 1, 0, 9999, 10},
        {d.ed_vm_d, 2, 0, 99.99, 1},                {d.ed_vm_l, 1, 0, 1000, 1},
        {d.ed_vm_fuk, 1, 0, 9999, 100},             {d.ed_d_unterleg, 1, 0, 9999, 1},
    };
    for (const auto &f : felder) {
        const std::string n = f.feld->objectName().toStdString();
        EXPECT_NE(qobject_cast<VELKSpinBox *>(f.feld), nullptr) << n;
        EXPECT_EQ(f.feld->locale(), QLocale::c()) << n;
        EXPECT_EQ(f.feld->decimals(), f.dez) << n;
        EXPECT_EQ(f.feld->minimum(), f.min) << n;
        EXPECT_EQ(f.feld->maximum(), f.max) << n;
        EXPECT_EQ(f.feld->singleStep(), f.schritt) << n;
    }
    for (QPushButton *b : {d.pb_abbruch, d.pb_hilfe, d.pb_ok}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_TRUE(b->isFlat());
        EXPECT_EQ(b->iconSize(), QSize(41, 41));
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }

    // Option texts; the notes of the design library with their German
    // letters and symbols, wrapped at 60 characters.
    EXPECT_EQ(d.cb_fasersaettigung.text(), "Bauholz mit Fasersättigung (8.3.2(8))");
    EXPECT_EQ(d.cb_geharzt.text(), "geharzt");
    EXPECT_TRUE(d.cb_douglasie.text().startsWith("Douglasie\ngemäß ETA-11/0190"));
    EXPECT_TRUE(d.cb_fichte_tanne_kiefer.text().contains("Schrauben mit Ø ≥ 8 mm"));
    EXPECT_TRUE(d.cb_vorgebohrt_dkern.text().startsWith("vorgebohrt mit d ≤ dKern\n"));
    for (const QCheckBox *c : {&d.cb_mindestdicke, &d.cb_fvrk_erhoehen, &d.cb_fichte_tanne_kiefer}) {
        EXPECT_TRUE(c->text().endsWith("\n"));
        for (const QString &z : c->text().split('\n').mid(1))
            EXPECT_LE(z.size(), 60) << z.toStdString();
    }
    EXPECT_EQ(d.cb_vorgebohrt.parentWidget(), nullptr) << "options join the list with their kind";
}

// The kind's picture from the program's data folder, read through the
// bounded reader: a FIFO in its place is not waited for, and the kind shows
// no picture.
TEST_F(Vm, BildDerArtEinFifoWirdNichtAbgewartet)
{
    testutil::TempDir ordner;
    const QString alt = tarv31datapath;
    tarv31datapath = QString::fromStdString(ordner.path() + "/");
    testutil::writeBytes(ordner.file("klammer.bmp"), testutil::readBytes(WQLS_BUILD_DATA_DIR "/klammer.bmp"));
    {
        testutil::Fifo fifo(ordner.file("Nagel.bmp"));
        QDATA.vm_typ[0] = 1;
        VerbindungsmittelDialog d;
        d.show_vmo();
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_FALSE(d.lbl_pic_Verbindungsmittel->pixmap(Qt::ReturnByValue).isNull());
        // On its round mark: the button takes clicks on its mark and text only.
        QTest::mouseClick(d.rb_nagel, Qt::LeftButton, Qt::NoModifier, QPoint(8, d.rb_nagel->height() / 2));
        ASSERT_TRUE(d.rb_nagel->isChecked());
        EXPECT_TRUE(d.lbl_pic_Verbindungsmittel->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_FALSE(fifo.waited());
    }
    tarv31datapath = alt;
}

TEST_F(Vm, NagelSchraubeUndKlammerAusDenBibliothekenOkSpeichertAbbruchNicht)
{
    QDATA.vm_typ[0] = 1;
    QDATA.vm_d_index[0] = 0;
    QDATA.vm_l_index[0] = 0;
    QDATA.vm_av[0] = 75;
    QDATA.vm_Schraube_TFK_A[0] = 0;
    QDATA.vm_verfahren[0] = 1;
    VerbindungsmittelDialog d;
    QSignalSpy gespeichert(&d, &VerbindungsmittelDialog::storedataSignal);

    const struct Fall {
        QRadioButton *Ui_VerbindungsmittelDialog::*art;
        const char *d, *l;
        int typ, zeile, laenge;
        QStringList laengen;
    } faelle[] = {
        {&Ui_VerbindungsmittelDialog::rb_nagel, "3.1", "70.0", 0, 4, 1, {"65.0", "70.0", "80.0"}},
        {&Ui_VerbindungsmittelDialog::rb_holzschraube, "5.0", "60.0", 2, 4, 4,
         {"35.0", "40.0", "45.0", "50.0", "60.0", "70.0", "80.0"}},
        {&Ui_VerbindungsmittelDialog::rb_klammer, "1.5", "50.0", 1, 0, 6,
         {"25.0", "30.0", "35.0", "38.0", "40.0", "45.0", "50.0"}},
    };
    for (const Fall &f : faelle) {
        d.show_vmo();
        EXPECT_TRUE(d.rb_klammer->isChecked()) << "the stored kind";
        (d.*f.art)->click();
        knopf(d.rb_dimension, f.d)->click();
        EXPECT_EQ(sichtbar(d.rb_laenge, 10), f.laengen) << f.d;
        knopf(d.rb_laenge, f.l)->click();
        ASSERT_NO_FATAL_FAILURE(vorschau_wie_treiber(d)) << f.d;
        Parameter_Verbindungsmittel rec;
        d.init_Parameter_Verbindungsmittel(&rec);
        EXPECT_EQ(rec.index_d, f.zeile);
        EXPECT_EQ(rec.d, Verbindungsmittel_get_d(f.typ, f.zeile));
        EXPECT_EQ(rec.l, Verbindungsmittel_get_l(f.typ, f.zeile, f.laenge));
        EXPECT_EQ(rec.l_ef, Verbindungsmittel_get_lef(f.typ, f.zeile, f.laenge));
        EXPECT_EQ(rec.verfahren, 1);
        if (f.typ == 0) {
            // The rib (C24, 350 kg/m³) by EN 1995-1-1 Table 8.2, nails without
            // predrilling, rho_k <= 420 kg/m³, d = 3.1 mm < 5 mm, alpha = 0:
            // a1 = (5 + 5 cos 0) d = 31, a2 = 5 d = 15.5, a3,t = (10 + 5 cos 0) d
            // = 46.5, a3,c = 10 d = 31, a4,t = (5 + 2 sin 0) d = 15.5, a4,c = 5 d
            // = 15.5; shown without decimals.
            EXPECT_EQ(d.lb_vm_a1_r->text(), "31");
            EXPECT_EQ(d.lb_vm_a2_r->text(), "16");
            EXPECT_EQ(d.lb_vm_a3t_r->text(), "47");
            EXPECT_EQ(d.lb_vm_a3c_r->text(), "31");
            EXPECT_EQ(d.lb_vm_a4t_r->text(), "16");
            EXPECT_EQ(d.lb_vm_a4c_r->text(), "16");
            QApplication::processEvents();
            testutil::saveScreenshot(&d, "verbindungsmittel_nagel");
        }

        // Cancel leaves the position as it was.
        d.pb_abbruch->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(QDATA.vm_typ[0], 1);
        EXPECT_EQ(QDATA.vm_d_index[0], 0);
        EXPECT_EQ(gespeichert.count(), 0);
    }

    // Chosen again and confirmed: the position holds the fastener.
    for (const Fall &f : faelle) {
        d.show_vmo();
        (d.*f.art)->click();
        knopf(d.rb_dimension, f.d)->click();
        knopf(d.rb_laenge, f.l)->click();
        const int vorher = gespeichert.count();
        d.pb_ok->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(gespeichert.count(), vorher + 1);
        EXPECT_EQ(QDATA.vm_typ[0], f.typ);
        EXPECT_EQ(QDATA.vm_d_index[0], f.zeile);
        EXPECT_EQ(QDATA.vm_l_index[0], f.laenge);
        EXPECT_EQ(QDATA.vm_d[0], Verbindungsmittel_get_d(f.typ, f.zeile));
        EXPECT_EQ(QDATA.vm_l[0], Verbindungsmittel_get_l(f.typ, f.zeile, f.laenge));
        EXPECT_EQ(QDATA.vm_lef[0], Verbindungsmittel_get_lef(f.typ, f.zeile, f.laenge));
        EXPECT_EQ(QDATA.vm_dk[0], NagelSchraube_get_para(f.typ, f.zeile, "dk"));
        EXPECT_EQ(QDATA.vm_d1[0], NagelSchraube_get_para(f.typ, f.zeile, "d1"));
        // Reopened, the stored choice shows again.
        d.show_vmo();
        EXPECT_TRUE((d.*f.art)->isChecked());
        EXPECT_TRUE(knopf(d.rb_dimension, f.d)->isChecked());
        EXPECT_TRUE(knopf(d.rb_laenge, f.l)->isChecked());
        d.hide();
    }
    EXPECT_EQ(QDATA.vm_d1[0], 0.0) << "a staple has no core diameter";
    EXPECT_EQ(QDATA.vm_dk[0], 11.2) << "its crown width";

}

TEST_F(Vm, NeuerDurchmesserWaehltDieNaechsteLaengeUndDieFreienFelderFolgen)
{
    // A nail of 2.5 x 60 (row 2, length 2): the rows of 2.8 (60, 65) and of
    // 5.0 (140) have no third length.
    QDATA.vm_typ[0] = 0;
    QDATA.vm_frei[0] = 0;
    QDATA.vm_d_index[0] = 2;
    QDATA.vm_l_index[0] = 2;
    QDATA.vm_d[0] = 2.5;
    QDATA.vm_l[0] = 60;
    QDATA.vm_av[0] = 100;
    VerbindungsmittelDialog d;
    d.show_vmo();
    const struct {
        const char *d, *l;
        double dk;
    } faelle[] = {
        {"2.8", "60.0", 5.6},   // nearest to 60: 60 itself
        {"5.0", "140.0", 10.0}, // the only length
        {"3.1", "80.0", 6.2},   // the row has the stored index 2 again
        {"2.5", "60.0", 5.0},
    };
    for (const auto &f : faelle) {
        knopf(d.rb_dimension, f.d)->click();
        int gewaehlt = 0;
        for (const QRadioButton &b : d.rb_laenge)
            if (b.isChecked()) {
                ++gewaehlt;
                EXPECT_FALSE(b.isHidden()) << f.d;
                EXPECT_EQ(b.text(), f.l) << f.d;
            }
        EXPECT_EQ(gewaehlt, 1) << f.d;
        EXPECT_EQ(d.lb_vm_message->text(), "<font color='green'>OK</font>") << f.d;
        // The greyed free parameters show the fastener chosen.
        EXPECT_FALSE(d.gb_vm_frei->isChecked());
        EXPECT_EQ(d.ed_vm_d->value(), QString(f.d).toDouble()) << f.d;
        EXPECT_EQ(d.ed_vm_l->value(), QString(f.l).toDouble()) << f.d;
        EXPECT_EQ(d.ed_vm_dk->value(), f.dk) << f.d;
    }
    // Chosen free, the fields keep what the user types.
    d.gb_vm_frei->setChecked(true);
    d.ed_vm_l->setValue(77);
    knopf(d.rb_dimension, "2.8")->click();
    EXPECT_EQ(d.ed_vm_l->value(), 77.0);
    d.reject();
}

TEST_F(Vm, ReturnAufAbbruchBrichtAbReturnImFeldSpeichert)
{
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 4;
    QDATA.vm_l_index[0] = 0;
    QDATA.vm_av[0] = 80;
    VerbindungsmittelDialog d;
    QSignalSpy gespeichert(&d, &VerbindungsmittelDialog::storedataSignal);
    d.show_vmo();
    EXPECT_TRUE(d.pb_ok->isDefault());
    d.ed_verbindungsmittel_av->setValue(100);
    d.pb_abbruch->setFocus();
    QTest::keyClick(d.pb_abbruch, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(gespeichert.count(), 0);
    EXPECT_EQ(QDATA.vm_av[0], 80);

    d.show_vmo();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gespeichert.count(), 0);

    d.show_vmo();
    d.ed_verbindungsmittel_av->setFocus();
    d.ed_verbindungsmittel_av->selectAll();
    QTest::keyClicks(d.ed_verbindungsmittel_av, "90");
    QTest::keyClick(d.ed_verbindungsmittel_av, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(gespeichert.count(), 1);
    EXPECT_EQ(QDATA.vm_av[0], 90);
}

TEST_F(Vm, SchraubenUndSondernagelklassen)
{
    VerbindungsmittelDialog d;
    QDATA.vm_typ[0] = 0;
    d.show_vmo();
    const struct {
        int nummer, buchstabe, code;
    } sondernaegel[] = {{0, 0, 16}, {2, 2, 24}, {0, 3, 34}, {2, 5, 42}, {1, 4, 38}, {-1, 0, -1}, {1, -1, -1}};
    for (const auto &s : sondernaegel) {
        d.cb_Sondernagel_TFK_1->setCurrentIndex(s.nummer);
        d.cb_Sondernagel_TFK_A->setCurrentIndex(s.buchstabe);
        EXPECT_EQ(d.set_vm_methode(16), s.code) << s.nummer << "/" << s.buchstabe;
    }
    for (int i = -1; i < 3; ++i) {
        d.cb_Schraube_TFK_A->setCurrentIndex(i);
        EXPECT_EQ(d.set_vm_methode(2), i < 0 ? -1 : 8 + i);
    }
    for (int code : {0, 1, 11, 15})
        EXPECT_EQ(d.set_vm_methode(code), code);

    // A screw of class C goes to the design as 10 and is stored as 2.
    d.rb_holzschraube->click();
    EXPECT_TRUE(d.cb_Schraube_TFK_A->isEnabled());
    EXPECT_FALSE(d.cb_Sondernagel_TFK_A->isEnabled());
    d.cb_Schraube_TFK_A->setCurrentIndex(2);
    Parameter_Verbindungsmittel rec;
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.typ, 10);
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_typ[0], 2);
    EXPECT_EQ(QDATA.vm_Schraube_TFK_A[0], 2);

    // A special nail of class 2E reopens as such; each list once.
    QDATA.vm_typ[1] = 38;
    QDATA.vm_Sondernagel_TFK_1[1] = 1;
    QDATA.vm_Sondernagel_TFK_A[1] = 4;
    d.show_vmu();
    d.hide();
    d.show_vmu();
    EXPECT_TRUE(d.rb_sondernagel->isChecked());
    EXPECT_EQ(d.cb_Sondernagel_TFK_1->currentText(), "2");
    EXPECT_EQ(d.cb_Sondernagel_TFK_A->currentText(), "E");
    EXPECT_EQ(d.cb_Sondernagel_TFK_A->count(), 6);
    EXPECT_EQ(d.cb_reihig->count(), 9);
    EXPECT_EQ(d.cb_reihig->itemText(8), "9-reihig");
    EXPECT_TRUE(d.cb_vorgebohrt_dkern.isVisibleTo(d.gb_vm_optionen));
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_typ[1], 38);
}

TEST_F(Vm, AbstandNichtUnter20d)
{
    VerbindungsmittelDialog d;
    // A 3.1 mm nail: the stored 50 mm is raised to 62 mm.
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 4;
    QDATA.vm_av[0] = 50;
    d.show_vmo();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->minimum(), 62.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 62.0);
    EXPECT_EQ(d.ed_verbindungsmittel_av->maximum(), 150.0);

    // An 8 mm screw: minimum above 150 mm, the maximum moves with it.
    d.rb_holzschraube->click();
    knopf(d.rb_dimension, "8.0")->click();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->minimum(), 160.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->maximum(), 160.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 160.0);
    // Back to a small one: the maximum is 150 mm again.
    knopf(d.rb_dimension, "3.0")->click();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->minimum(), 60.0);
    EXPECT_EQ(d.ed_verbindungsmittel_av->maximum(), 150.0);
    d.pb_ok->click();

    // The other side's 2 mm nail at 50 mm keeps its spacing, whatever the
    // fastener shown before.
    QDATA.vm_typ[1] = 0;
    QDATA.vm_d_index[1] = 0;
    QDATA.vm_av[1] = 50;
    QDATA.vm_typ[0] = 2;
    QDATA.vm_d_index[0] = 6;
    d.show_vmo();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 160.0);
    d.hide();
    d.show_vmu();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->minimum(), 40.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 50.0);
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_av[1], 50.0);
}

TEST_F(Vm, AngehobenerAbstandWirdGesagtUndKehrtZurueck)
{
    // Nails 3.4 mm at 75 mm (20 d = 68 mm): a 5.5 mm nail asks 20 d = 110 mm,
    // which the field shows with the reason beside it; back at 3.4 mm the
    // 75 mm entered are there again.
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 5;
    QDATA.vm_av[0] = 75;
    VerbindungsmittelDialog d;
    d.show_vmo();
    const QLabel *hinweis = d.findChild<QLabel *>("lb_av_hinweis");
    ASSERT_NE(hinweis, nullptr);
    ASSERT_TRUE(knopf(d.rb_dimension, "3.4")->isChecked());
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 75.0);
    EXPECT_FALSE(hinweis->isVisible());

    knopf(d.rb_dimension, "5.5")->click();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 110.0);
    ASSERT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(),
              QString::fromUtf8("Abstand a_v von 75.0 auf 110.0 mm angehoben: Mindestabstand 20 · d = 20 · 5.5 mm."));
    testutil::saveScreenshot(&d, "verbindungsmittel_abstand_angehoben");

    knopf(d.rb_dimension, "3.4")->click();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 75.0);
    EXPECT_FALSE(hinweis->isVisible());

    // Typed below 20 d = 68 mm and confirmed: refused with the bound named,
    // the field keeps 75 mm and the dialog stays open.
    d.ed_verbindungsmittel_av->setFocus();
    d.ed_verbindungsmittel_av->selectAll();
    QTest::keyClicks(d.ed_verbindungsmittel_av, "50");
    QTest::keyClick(d.ed_verbindungsmittel_av, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 75.0);
    EXPECT_EQ(d.ed_verbindungsmittel_av->text(), "75.0");
    auto *meldung = d.findChild<QMessageBox *>("eingabe_abgelehnt");
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(meldung->text(), QString::fromUtf8("Abstand a_v 50.0 mm wird nicht übernommen: mindestens 68.0 mm "
                                                 "(20 · d mit d = 3.4 mm).\nDer bisherige Wert 75.0 mm bleibt."));
    testutil::saveScreenshot(meldung, "verbindungsmittel_abstand_abgelehnt");
    meldung->close();

    // An entry of its own is what the field keeps: 120 mm stays at 5.5 mm
    // and at 3.4 mm alike, and OK stores it.
    d.ed_verbindungsmittel_av->setFocus();
    d.ed_verbindungsmittel_av->selectAll();
    QTest::keyClicks(d.ed_verbindungsmittel_av, "120");
    d.pb_ok->setFocus();
    knopf(d.rb_dimension, "5.5")->click();
    knopf(d.rb_dimension, "3.4")->click();
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 120.0);
    EXPECT_FALSE(hinweis->isVisible());
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_av[0], 120.0);
}

TEST_F(Vm, FreieMasseJenseitsDesFeldesWerdenAbgelehnt)
{
    // Free dimensions typed as a user types them: a diameter of 120 mm is
    // beyond the field's 99.99 and refused with a message, the field keeps
    // its 3.4 mm (it used to take 99.99 mm without a word); 4.2 mm is taken
    // and designed with.
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 5;
    QDATA.vm_av[0] = 100;
    VerbindungsmittelDialog d;
    d.show_vmo();
    d.gb_vm_frei->setChecked(true);
    ASSERT_DOUBLE_EQ(d.ed_vm_d->value(), 3.4);
    dialogtest::eintippen(d.ed_vm_d, "120");
    EXPECT_TRUE(d.isVisible());
    EXPECT_DOUBLE_EQ(d.ed_vm_d->value(), 3.4);
    EXPECT_EQ(dialogtest::ablehnung(&d), QString::fromUtf8("Durchmesser d 120.00 mm wird nicht übernommen: höchstens "
                                                           "99.99 mm.\nDer bisherige Wert 3.40 mm bleibt."));

    dialogtest::eintippen(d.ed_vm_d, "4.2");
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    Parameter_Verbindungsmittel rec;
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.d, 4.2);
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_d[0], 4.2);
}

TEST_F(Vm, EntwurfssatzFreieMasseScheibeStahlUndTeilsicherheiten)
{
    VerbindungsmittelDialog d;
    QDATA.vm_typ[0] = 2;
    QDATA.vm_d_index[0] = 5;
    QDATA.vm_l_index[0] = 2;
    d.show_vmo();
    Parameter_Verbindungsmittel rec;

    // Library values without the free dimensions.
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.d, 6.0);
    EXPECT_EQ(rec.l, 60.0);
    EXPECT_EQ(rec.d1, 0.0);
    EXPECT_EQ(rec.dk, 0.0);
    EXPECT_EQ(rec.fichte_tanne_kiefer, 1);
    EXPECT_EQ(rec.n_gruppe, 1);
    EXPECT_EQ(rec.n_scherfugen, 1);
    EXPECT_EQ(rec.KLED, 2);
    EXPECT_EQ(rec.epsilon, 90.0);
    EXPECT_EQ(rec.kmod_aus_kled, 0);
    EXPECT_EQ(rec.t1, 15.0);
    EXPECT_EQ(rec.t2, 200.0);
    EXPECT_EQ(rec.mat1, 4);
    EXPECT_EQ(rec.guete1, 1);
    EXPECT_EQ(rec.gamma_M_stahl, 1.1);
    EXPECT_EQ(QDATA.gamma_M_stahl, 1.1);

    // Free dimensions, a washer of 30 mm, stainless steel.
    d.gb_vm_frei->setChecked(true);
    d.ed_vm_d->setValue(6);
    d.ed_vm_d1->setValue(4);
    d.ed_vm_dk->setValue(12);
    d.ed_vm_l->setValue(80);
    d.ed_vm_lef->setValue(60);
    d.gb_unterleg->setChecked(true);
    d.ed_d_unterleg->setValue(30);
    d.rb_rostfrei->setChecked(true);
    d.ed_vm_fuk->setValue(500);
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.d, 6.0);
    EXPECT_EQ(rec.d1, 4.0);
    EXPECT_EQ(rec.dk, 12.0);
    EXPECT_EQ(rec.l, 80.0);
    EXPECT_EQ(rec.l_ef, 60.0);
    EXPECT_EQ(rec.d_unterleg, 30.0);
    EXPECT_EQ(rec.stahlart, 1);
    EXPECT_EQ(rec.f_u, 500.0) << "a wood screw takes the field's tensile strength";
    d.gb_unterleg->setChecked(false);
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.d_unterleg, -1.0);
    QApplication::processEvents();
    testutil::saveScreenshot(&d, "verbindungsmittel_frei");

    // An ASSY screw passes 600 N/mm² whatever the field shows; its washer
    // group is not checkable for the plate-head SPAX.
    d.rb_assy_vg_senkfrstaschen->click();
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.f_u, 600.0);
    EXPECT_EQ(rec.typ, 15);
    d.rb_spax_teller_teil->click();
    d.gb_unterleg->setChecked(true);
    EXPECT_FALSE(d.gb_unterleg->isCheckable());
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.d_unterleg, -1.0);

    // The lower side designs with its own sheathing's partial factor.
    QDATA.bpl_typ[1] = 5;
    QDATA.bpl_guete[1] = 0;
    QDATA.bpl_t[1] = 12.5;
    d.hide();
    d.show_vmu();
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.gamma_M1, cal_gamma_Holz(5, 0, 0));
    EXPECT_EQ(QDATA.gamma_M_bpl[1], rec.gamma_M1);
    EXPECT_EQ(rec.t1, 12.5);
    EXPECT_EQ(rec.mat1, 5);

    // A user-defined sheathing: its kind and partial factor, and the grade
    // that makes the design read the record.
    QDATA.bpl_typ[1] = HOLZTYP_FREI_RECHNUNG;
    QDATA.matfrei[1].typ = 6;
    QDATA.matfrei[1].gamma_m = 1.25;
    d.init_Parameter_Verbindungsmittel(&rec);
    EXPECT_EQ(rec.mat1, 6);
    EXPECT_EQ(rec.guete1, HOLZTYP_FREI_RECHNUNG);
    EXPECT_EQ(rec.gamma_M1, 1.25);
    EXPECT_EQ(rec.matfrei.gamma_m, 1.25);
}

TEST_F(Vm, UnterlegscheibeOptionenUndFreischaltungJeArt)
{
    VerbindungsmittelDialog d;
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 0;
    d.show_vmo();
    const auto optionen = [&d] {
        QStringList o;
        QLayout *l = d.gb_vm_optionen->layout();
        for (int i = 0; i < l->count(); ++i)
            o << (l->itemAt(i)->widget() ? qobject_cast<QCheckBox *>(l->itemAt(i)->widget())->text().section('\n', 0, 0)
                                         : QString(l->itemAt(i)->spacerItem() == d.spacer_optionen ? "|" : "?"));
        return o;
    };
    EXPECT_EQ(optionen(), QStringList({"vorgebohrt", "Bauholz mit Fasersättigung (8.3.2(8))",
                                       "Mindestdicke t nach Gleichung (8.18)", "|"}));
    EXPECT_FALSE(d.gb_material->isEnabled());
    EXPECT_FALSE(d.ed_vm_fuk->isEnabled());
    EXPECT_FALSE(d.gb_unterleg->isCheckable());

    d.rb_klammer->click();
    EXPECT_EQ(optionen(), QStringList({"geharzt", "Bauholz mit Fasersättigung (8.3.2(8))",
                                       "Fv,Rk gemäß 8.2.2(2) erhöhen", "|"}));
    EXPECT_TRUE(d.gb_sonstige->isEnabled());
    EXPECT_TRUE(d.gb_material->isEnabled());
    EXPECT_FALSE(d.rb_kohlenstoff->isEnabled());
    EXPECT_TRUE(d.ed_vm_lef->isEnabled());
    EXPECT_FALSE(d.ed_vm_d1->isEnabled());
    EXPECT_FALSE(d.cb_vorgebohrt.isVisibleTo(&d));

    d.rb_assy_vg_senkfrstaschen->click();
    EXPECT_EQ(optionen(), QStringList({"vorgebohrt", "Mindestdicke t nach Gleichung (8.18)",
                                       "Fv,Rk gemäß 8.2.2(2) erhöhen", "Douglasie", "|"}));
    EXPECT_TRUE(d.rb_kohlenstoff->isEnabled());
    EXPECT_FALSE(d.ed_vm_fuk->isEnabled());
    EXPECT_TRUE(d.gb_unterleg->isCheckable());
    EXPECT_TRUE(d.rb_vm_gedreht->isEnabled());
    EXPECT_EQ(sichtbar(d.rb_dimension, 30), QStringList({"6.0", "8.0", "10.0"}));

    // Washers from the table by kind: 2 turned, 0 neither; 3 for SPAX.
    knopf(d.rb_dimension, "8.0")->click();
    d.rb_vm_gedreht->setChecked(true);
    d.cb_unterleg_auto->setChecked(true);
    EXPECT_EQ(d.ed_d_unterleg->value(), get_d_unterleg_Tab(8.0, 2));
    d.cb_unterleg_auto->setChecked(false);
    d.rb_spax_senk_voll->click();
    knopf(d.rb_dimension, "10.0")->click();
    d.cb_unterleg_auto->setChecked(true);
    EXPECT_EQ(d.ed_d_unterleg->value(), get_d_unterleg_Tab(10.0, 3));
    EXPECT_GT(d.ed_d_unterleg->value(), 0.0);
    d.cb_unterleg_auto->setChecked(false);
    d.gb_vm_frei->setChecked(true);
    d.ed_vm_d->setValue(4.8); // no washer in any table
    d.cb_unterleg_auto->setChecked(true);
    EXPECT_EQ(d.ed_d_unterleg->value(), 0.0);
}

TEST_F(Vm, EntwurfsfehlerRotOkSpeichertTrotzdem)
{
    VerbindungsmittelDialog d;
    QDATA.vm_typ[0] = 0;
    QDATA.vm_frei[0] = 1;
    QDATA.vm_d[0] = 0; // no diameter
    d.show_vmo();
    EXPECT_EQ(d.cal_vm(), 4);
    EXPECT_TRUE(d.lb_vm_Fv->text().isEmpty());
    EXPECT_TRUE(d.lb_vm_a4c_r->text().isEmpty());
    EXPECT_EQ(d.lb_vm_message->styleSheet(), "QFrame {background-color: #FF9999;}");
    // The comparison sign is shown, not taken for the start of a tag.
    EXPECT_EQ(d.lb_vm_message->text(), "<font color='red'>Durchmesser des Verbindungsmittels &lt;= 0\n</font>");
    QApplication::processEvents();
    testutil::saveScreenshot(&d, "verbindungsmittel_fehler");
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_frei[0], 1);
    EXPECT_EQ(QDATA.vm_d[0], 0.0);
}

TEST_F(Vm, FreieParameterBringenDenEingegebenenAbstandZurueck)
{
    // Free parameters, d = 3.4 mm at a_v = 75 mm (20 d = 68 mm). Typed as a
    // user types: d = 8 mm asks 20 d = 160 mm, which the field shows with
    // the reason beside it; back at 3.4 mm the 75 mm entered are there
    // again, not the 150 mm of the field's old maximum.
    QDATA.vm_typ[0] = 0;
    QDATA.vm_d_index[0] = 5;
    QDATA.vm_av[0] = 75;
    QDATA.vm_frei[0] = 1;
    QDATA.vm_d[0] = 3.4;
    QDATA.vm_l[0] = 60;
    QDATA.vm_lef[0] = 40;
    VerbindungsmittelDialog d;
    d.show_vmo();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const QLabel *hinweis = d.findChild<QLabel *>("lb_av_hinweis");
    ASSERT_NE(hinweis, nullptr);
    ASSERT_TRUE(d.gb_vm_frei->isChecked());
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 75.0);

    // Finished with Tab.
    dialogtest::eintippen(d.ed_vm_d, "8", false);
    QTest::keyClick(d.ed_vm_d, Qt::Key_Tab);
    ASSERT_DOUBLE_EQ(d.ed_vm_d->value(), 8.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 160.0);
    ASSERT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(),
              QString::fromUtf8("Abstand a_v von 75.0 auf 160.0 mm angehoben: Mindestabstand 20 · d = 20 · 8 mm."));
    testutil::saveScreenshot(&d, "verbindungsmittel_frei_abstand_angehoben");

    // Finished by a click into another field.
    dialogtest::eintippen(d.ed_vm_d, "3.4", false);
    QTest::mouseClick(d.ed_vm_l, Qt::LeftButton);
    ASSERT_DOUBLE_EQ(d.ed_vm_d->value(), 3.4);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->value(), 75.0);
    EXPECT_DOUBLE_EQ(d.ed_verbindungsmittel_av->minimum(), 68.0);
    EXPECT_EQ(d.ed_verbindungsmittel_av->maximum(), 150.0);
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    d.pb_ok->click();
    EXPECT_EQ(QDATA.vm_av[0], 75.0);
    EXPECT_EQ(QDATA.vm_d[0], 3.4);
}

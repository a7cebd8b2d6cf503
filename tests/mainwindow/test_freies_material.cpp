// The user-defined sheathing material chosen in the main window: its dialog
// cancelled gives back the material chosen before, so no material without
// values stays in use; a material that the design can use stays chosen.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"

using namespace fenstertest;

namespace {

MatfreiDialog *material_dialog()
{
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<MatfreiDialog *>(x))
            return d;
    return nullptr;
}

void klicken(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(FreiesMaterial, AbbrechenGibtDasMaterialDavorZurueck)
{
    Beispiel b;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    w.tabWidget->setCurrentWidget(w.tab3);
    QApplication::processEvents();
    // The example's upper sheathing: OSB 3, grade index 1; no user-defined
    // material yet.
    ASSERT_TRUE(w.rb_bplo_OSB->isChecked());
    ASSERT_EQ(w.cb_bplo->currentText(), "OSB 3");
    ASSERT_EQ(QDATA.bpl_typ[0], 4);
    Matfrei_Init(&QDATA.matfrei[0]);

    // "Freies Material", its dialog, "Abbrechen": OSB 3 again, in the form
    // and in the model, and the results are calculated with it.
    klicken(w.rb_bplo_Frei);
    ASSERT_TRUE(w.rb_bplo_Frei->isChecked());
    ASSERT_TRUE(w.pb_matfrei_o->isEnabled());
    klicken(w.pb_matfrei_o);
    MatfreiDialog *d = material_dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    klicken(d->pb_abbruch);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(w.rb_bplo_OSB->isChecked());
    EXPECT_FALSE(w.pb_matfrei_o->isEnabled());
    EXPECT_EQ(w.cb_bplo->currentText(), "OSB 3");
    w.read_input_all();
    EXPECT_EQ(QDATA.bpl_typ[0], 4);
    EXPECT_EQ(QDATA.bpl_guete[0], 1);
    w.tabWidget->setCurrentWidget(w.tab8);
    emit w.tabWidget->tabBarClicked(w.tabWidget->indexOf(w.tab8));
    EXPECT_EQ(w.lbl_error->text().trimmed(), "OK");
    // The example with its OSB 3 boards, as the hand calculation of
    // tests/examples/test_beispiel_decke.cpp has it (EN 1995-1-1 with the
    // German annex, the sheathing's fastener line under the wind): s_v0,d =
    // 17.128 kN / 8.0 m = 2.141 N/mm against f_v0,d = F_v,Rd k_v1 / a_v =
    // 602.76 * 0.66 / 75 = 5.304 N/mm, U = 2.141 / 5.304 = 0.4036.
    EXPECT_NEAR(QDATA.ausnutzung_max, 0.403638, 1e-6);

    // Plywood F25/10 chosen, then "Freies Material" typed in whole and
    // taken with OK: chosen again and cancelled, it stays, as it is usable.
    w.tabWidget->setCurrentWidget(w.tab3);
    klicken(w.rb_bplo_Sperrholz);
    w.cb_bplo->setCurrentIndex(2);
    klicken(w.rb_bplo_Frei);
    klicken(w.pb_matfrei_o);
    d->name->setText("Eigene Platte");
    d->rb_Sperrholz->setChecked(true);
    for (QDoubleSpinBox *f : d->findChildren<QDoubleSpinBox *>())
        if (!(f->value() > 0))
            f->setValue(10);
    klicken(d->pb_ok);
    ASSERT_FALSE(d->isVisible());
    ASSERT_TRUE(MatfreiDialog::material_fehler(QDATA.matfrei[0]).isEmpty());
    klicken(w.pb_matfrei_o);
    klicken(d->pb_abbruch);
    EXPECT_TRUE(w.rb_bplo_Frei->isChecked());

    // Back to plywood, the material's values cleared, chosen and cancelled:
    // plywood again, with the grade it had.
    klicken(w.rb_bplo_Sperrholz);
    EXPECT_EQ(w.cb_bplo->currentText(), "F25/10");
    Matfrei_Init(&QDATA.matfrei[0]);
    klicken(w.rb_bplo_Frei);
    klicken(w.pb_matfrei_o);
    klicken(d->pb_abbruch);
    EXPECT_TRUE(w.rb_bplo_Sperrholz->isChecked());
    EXPECT_EQ(w.cb_bplo->currentText(), "F25/10");
}

// The main window on a large screen of 1920 x 1200 with a task bar (a
// virtual X screen with a window manager): it opens at its full size, whole
// and where it was placed, and no page scrolls; every page's content sits
// where the form puts it, the ribs' inputs as wide as their content. A
// dialog grows with its content.
#include "beispielfenster.h"
#include "bildschirm.h"
#include "xschirm.h"

#include "dialogs/verbindungsmitteldialog.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1920, 1200, 40);

using namespace fenstertest;
using namespace schirmtest;

TEST(GrosserSchirm, VolleGroesseOhneRollbalken)
{
    Beispiel b;
    MainWindow w;
    ASSERT_EQ(frei(), QRect(0, 0, 1920, 1160));
    ASSERT_TRUE(zeigen(&w));
    EXPECT_TRUE(frei().contains(rahmen(&w)));
    EXPECT_TRUE(im_freien(&w));
    // A new position's window is centred on the screen, which holds it.
    am_platz(&w);
    // At least the form's size, and what the largest page needs.
    EXPECT_GE(w.width(), 1211);
    EXPECT_GE(w.height(), 875);
    for (int i = 0; i < w.tabWidget->count(); ++i) {
        QWidget *seite = w.tabWidget->widget(i);
        SCOPED_TRACE(seite->objectName().toStdString());
        ASSERT_TRUE(seite_oeffnen(w.tabWidget, i));
        QApplication::processEvents();
        QScrollArea *rolle = rolle_der_seite(seite);
        ASSERT_NE(rolle, nullptr);
        EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
        EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
        if (rolle->objectName() != "sc_ergebnis") {
            // The content fills the page from its corner: every widget keeps
            // its place on the page.
            EXPECT_EQ(QRect(rolle->widget()->mapTo(seite, QPoint(0, 0)), rolle->widget()->size()), seite->rect());
            EXPECT_EQ(rolle->frameWidth(), 0);
        }
        EXPECT_TRUE(bild("gross_seite" + QString::number(i)));
    }
}

// The ribs' inputs open as wide as their widest group, the material, asks
// with the white panel's margins (12 and 14) around it, every field whole;
// the plan takes the rest of the page.
TEST(GrosserSchirm, RippenEingabenSoBreitWieIhrInhalt)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(w.tab2)));
    QApplication::processEvents();
    EXPECT_EQ(w.groupBox_2->width(), w.groupBox_2->minimumSizeHint().width());
    EXPECT_EQ(w.frame_93->width(), w.groupBox_2->width() + 12 + 14 + 2 * w.frame_93->frameWidth());
    EXPECT_EQ(w.layoutWidget->width(), w.frame_93->width());
    EXPECT_EQ(w.layoutWidget_94->width(), w.splitter_2->width() - w.layoutWidget->width() - w.splitter_2->handleWidth());
    int felder = 0;
    for (QWidget *f : w.frame_93->findChildren<QWidget *>())
        if (qobject_cast<QAbstractSpinBox *>(f) || qobject_cast<QComboBox *>(f) || qobject_cast<QRadioButton *>(f)) {
            ++felder;
            EXPECT_TRUE(ganz_zu_sehen(f)) << f->objectName().toStdString();
            EXPECT_GE(f->width(), f->sizeHint().width()) << f->objectName().toStdString();
        }
    EXPECT_EQ(felder, 15);
    EXPECT_TRUE(bild("gross_rippen"));
}

// The fastener dialog grows with its options: a special nail has more of
// them, with notes, than a nail, and the dialog takes the room for them
// where the screen holds it, showing no scroll bar.
TEST(GrosserSchirm, VerbindungsmittelWaechstMitSeinenOptionen)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(w.tab3)));
    if (!ganz_zu_sehen(w.pb_vmo)) {
        ASSERT_TRUE(hinrollen(rolle_der_seite(w.tab3), w.pb_vmo));
    }
    ASSERT_TRUE(klicken(w.pb_vmo));
    VerbindungsmittelDialog *d = nullptr;
    ASSERT_TRUE(warten([&d] { return (d = offen<VerbindungsmittelDialog>()) != nullptr; }));
    ASSERT_TRUE(zeigen(d));
    ASSERT_TRUE(d->rb_nagel->isChecked());
    const QSize vorher = d->size();
    ASSERT_TRUE(klicken(d->rb_sondernagel));
    ASSERT_TRUE(warten([d] { return d->cb_fvrk_erhoehen.isVisible(); }));
    ASSERT_TRUE(zeigen(d));
    EXPECT_GT(d->height(), vorher.height());
    EXPECT_TRUE(im_freien(d));
    rollt_nur_wo_noetig(d, "Sondernagel");
    for (QCheckBox *o : d->gb_vm_optionen->findChildren<QCheckBox *>())
        if (o->isVisible()) {
            EXPECT_TRUE(ganz_zu_sehen(o)) << o->text().toStdString();
        }
    EXPECT_TRUE(bild("gross_sondernagel"));
    ASSERT_TRUE(klicken(d->pb_abbruch));
    EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
}

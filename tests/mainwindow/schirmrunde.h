// A round through the main window's dialogs on a real X screen
// (bildschirm.h): each opened by real clicks on the window's buttons, as a
// user opens it, checked whole in the screen's free area and, where it fits
// there, in the place it was shown at, then closed by a click on its own
// button.
#pragma once
#include "beispielfenster.h"
#include "bildschirm.h"
#include "notbremse.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"
#include "dialogs/mivedialog.h"
#include "dialogs/na_selectdialog.h"
#include "dialogs/qsx_datastoragemanager.h"
#include "dialogs/seitenrolle.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/importfrage.h"

namespace schirmtest {

// Where a window stands and how it looks as it opens, to compare it with
// its next opening: its own rectangle, its frame as the X server has it, and
// its picture without a focus.
struct Anblick {
    QRect ort, rahmen;
    QImage bild;

    static Anblick von(QWidget *w)
    {
        return {w->geometry(), testutil::XSchirm::rahmen(w->winId()), ohne_fokus(w)};
    }
};

// The window opened again stands where it stood and looks as it opened
// before, at the same size and pixel for pixel, once it has settled: the
// window manager frames it and it is fitted again after it shows, as at
// its first opening, which a slow run meets in between.
inline void wie_zuvor(QWidget *w, const Anblick &zuvor)
{
    QImage jetzt;
    (void)warten([&] {
        return w->geometry() == zuvor.ort && testutil::XSchirm::rahmen(w->winId()) == zuvor.rahmen &&
               (jetzt = ohne_fokus(w)) == zuvor.bild;
    });
    EXPECT_EQ(w->geometry(), zuvor.ort) << als_text(w->geometry()).toStdString() << " before "
                                        << als_text(zuvor.ort).toStdString();
    EXPECT_EQ(testutil::XSchirm::rahmen(w->winId()), zuvor.rahmen);
    EXPECT_EQ(jetzt, zuvor.bild);
}

// The dialog of class T that a click on `knopf` opens, whole on the screen,
// in its place and scrolled to its top left corner, each button of a part
// that scrolls reached by the wheel; closed again by a click on its button
// `zu`. Opened once more, it is so again, however it was scrolled; one
// whose content scrolls (dialogs/seitenrolle.h) stands where it stood, as
// it looked.
template <class T>
void pruefen(QWidget *knopf, const std::function<QWidget *(T *)> &zu, const QString &bildname)
{
    Anblick erst;
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(bildname.toStdString() + " " + std::to_string(mal));
        ASSERT_TRUE(ganz_zu_sehen(knopf)) << knopf->objectName().toStdString();
        ASSERT_TRUE(klicken(knopf));
        T *d = nullptr;
        ASSERT_TRUE(warten([&d] { return (d = offen<T>()) != nullptr; }));
        ASSERT_TRUE(zeigen(d));
        ganz_im_schirm(d, qPrintable(bildname));
        oben_links(d, qPrintable(bildname));
        rollt_nur_wo_noetig(d, qPrintable(bildname));
        am_platz(d);
        if (mal == 1) {
            EXPECT_TRUE(bild(bildname));
            erst = Anblick::von(d);
            alle_erreichbar(d, qPrintable(bildname));
            weiterrollen(d);
        } else if (d->template findChild<Seitenrolle *>(QString(), Qt::FindDirectChildrenOnly)) {
            wie_zuvor(d, erst);
        }
        QWidget *schliessen = zu(d);
        ASSERT_NE(schliessen, nullptr);
        ASSERT_TRUE(klicken(schliessen));
        EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
    }
}

// Opens page `seite` by its tab and brings the button on it into view.
inline void zur_seite(MainWindow &w, QWidget *seite, QWidget *knopf)
{
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(seite)));
    if (!ganz_zu_sehen(knopf)) {
        ASSERT_TRUE(hinrollen(rolle_der_seite(seite), knopf));
    }
}

// The user-defined material of the upper sheathing chosen by clicks on the
// window's page, and its dialog opened by its button: `m` once it shows.
inline void material_oeffnen(MainWindow &w, MatfreiDialog *&m)
{
    zur_seite(w, w.tab3, w.rb_bplo_Frei);
    ASSERT_TRUE(klicken(w.rb_bplo_Frei));
    ASSERT_TRUE(warten([&] { return w.pb_matfrei_o->isEnabled(); }));
    zur_seite(w, w.tab3, w.pb_matfrei_o);
    ASSERT_TRUE(klicken(w.pb_matfrei_o));
    ASSERT_TRUE(warten([&m] { return (m = offen<MatfreiDialog>()) != nullptr; }));
    ASSERT_TRUE(zeigen(m));
}

// Every dialog of the window w, which shows the example position: the
// fastener, the user-defined material (opened twice) and from it the
// record store, the
// annex choice, the exit question and the import question. The screenshots
// are named `vorsilbe` and the dialog's name.
inline void alle_dialoge(MainWindow &w, const QString &vorsilbe)
{
    testutil::Notbremse bremse(60000, [] {
        ADD_FAILURE() << "ein Fenster blieb offen";
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });

    zur_seite(w, w.tab3, w.pb_vmo);
    pruefen<VerbindungsmittelDialog>(
        w.pb_vmo, [](VerbindungsmittelDialog *d) { return d->pb_abbruch; }, vorsilbe + "_verbindungsmittel");

    // The user-defined material, and from it the record store.
    MatfreiDialog *m = nullptr;
    material_oeffnen(w, m);
    ASSERT_NE(m, nullptr);
    ganz_im_schirm(m, "Material");
    oben_links(m, "Material");
    rollt_nur_wo_noetig(m, "Material");
    am_platz(m);
    EXPECT_TRUE(bild(vorsilbe + "_material"));
    const Anblick material = Anblick::von(m);
    alle_erreichbar(m, "Material");
    pruefen<QSX_DataStorageManager>(
        m->pb_bibliothek, [](QSX_DataStorageManager *d) { return d->pb_abbruch; }, vorsilbe + "_datenspeicher");
    if (offen<MatfreiDialog>()) {
        ASSERT_TRUE(klicken(m->pb_abbruch));
    }
    ASSERT_TRUE(warten([] { return !offen<MatfreiDialog>(); }));
    // Opened again, it stands where it stood, as it opened.
    MatfreiDialog *wieder = nullptr;
    material_oeffnen(w, wieder);
    ASSERT_EQ(wieder, m);
    wie_zuvor(m, material);
    EXPECT_TRUE(bild(vorsilbe + "_material_wieder"));
    ASSERT_TRUE(klicken(m->pb_abbruch));
    ASSERT_TRUE(warten([] { return !offen<MatfreiDialog>(); }));

    pruefen<NA_SelectDialog>(
        w.toolBar->widgetForAction(w.actionNationalerAnhang),
        [](NA_SelectDialog *d) { return d->buttonBox->button(QDialogButtonBox::Abort); }, vorsilbe + "_anhang");
    pruefen<ExitDialog>(
        w.toolBar->widgetForAction(w.actionEnde), [](ExitDialog *d) { return d->butAbbruch; }, vorsilbe + "_ende");

    // The import question, as a run called by the wall and load program asks it.
    bool gesehen = false;
    fenstertest::beantworte<MiveDialog>([&gesehen, vorsilbe](MiveDialog *d) {
        gesehen = true;
        EXPECT_TRUE(zeigen(d));
        ganz_im_schirm(d, "Importfrage");
        oben_links(d, "Importfrage");
        rollt_nur_wo_noetig(d, "Importfrage");
        am_platz(d);
        EXPECT_TRUE(bild(vorsilbe + "_importfrage"));
        EXPECT_TRUE(klicken(d->pb_abbruch));
        if (d->isVisible())
            d->reject();
    });
    int neu = 0;
    EXPECT_EQ(Start_Importfrage_Dialog(7, 1, &neu), 0);
    EXPECT_TRUE(gesehen);
}

// The main window of the example on the test's screen beside its task bar,
// the program scaled by `skala`: it and every dialog lie whole in the free
// area, counted in the screen's own pixels.
inline void skaliert_pruefen(double skala, const QString &vorsilbe)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    ASSERT_DOUBLE_EQ(w.devicePixelRatioF(), skala);
    ASSERT_EQ(testutil::XSchirm::frei(), testutil::XSchirm::gewuenscht_frei());
    ganz_im_schirm(&w, "Hauptfenster");
    EXPECT_TRUE(bild(vorsilbe + "_hauptfenster"));
    alle_erreichbar(&w, "Hauptfenster");
    alle_dialoge(w, vorsilbe);
}

} // namespace schirmtest

// The main window and its dialogs on a screen of 1920 x 1080 with a task bar,
// the program scaled by 1.25 (as a desktop set to 125 % scales it): each frame
// lies whole in the free area, reckoned in the screen's own pixels. The
// fastener and the user-defined material, which open as their forms there,
// made smaller by the window manager as a drag of the frame's corner makes
// them: their buttons stand in a row below the content, which scrolls, and
// come back where the form puts them when the dialog is large again; the
// size the user gave stays when an option changes the content.
#include "schirmrunde.h"
#include "xschirm.h"

#include <QRadioButton>
#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1920, 1080, 40, "1.25");

using namespace schirmtest;

TEST(Skaliert, FensterUndDialogeImFreienBereich)
{
    schirmtest::skaliert_pruefen(1.25, "skala125");
}

namespace {

// The window made `groesse` (the program's pixels) by the window manager,
// as the user drags its frame: the X server is asked for it in the
// screen's pixels, which the window manager carries out.
::testing::AssertionResult von_hand(QWidget *d, QSize groesse)
{
    const double f = d->devicePixelRatioF();
    if (!testutil::XSchirm::groesse_verlangen(d->winId(), QSize(qRound(groesse.width() * f),
                                                                 qRound(groesse.height() * f))))
        return ::testing::AssertionFailure() << "the X server takes no request";
    if (!warten([&] { return d->size() == groesse; }))
        return ::testing::AssertionFailure() << "the window has " << als_text(d->geometry()).toStdString();
    return zeigen(d);
}

// The buttons in their row below the part that scrolls: whole in sight
// within the window, each where the form's row would be cut off.
void knoepfe_darunter(QWidget *d, const QList<QPushButton *> &knoepfe, const char *was)
{
    SCOPED_TRACE(was);
    QScrollArea *rolle = rolle_der_seite(d);
    ASSERT_NE(rolle, nullptr);
    EXPECT_TRUE(warten([&] { return global(knoepfe.first()).top() > global(rolle).bottom(); }))
        << "the buttons stand in the content";
    QApplication::processEvents();
    EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
    for (QPushButton *k : knoepfe) {
        SCOPED_TRACE(k->objectName().toStdString());
        EXPECT_TRUE(ganz_zu_sehen(k)) << als_text(global(k)).toStdString();
        EXPECT_TRUE(global(d).contains(global(k))) << als_text(global(k)).toStdString();
        EXPECT_GT(global(k).top(), global(rolle).bottom()) << als_text(global(k)).toStdString();
    }
}

// The dialog as its form: its buttons in the content where the form puts
// them, nothing scrolls.
void wie_sein_formular(QWidget *d, const QList<QPushButton *> &knoepfe, const char *was)
{
    SCOPED_TRACE(was);
    QScrollArea *rolle = rolle_der_seite(d);
    ASSERT_NE(rolle, nullptr);
    EXPECT_TRUE(warten([&] { return global(rolle).contains(global(knoepfe.first())); }))
        << "the buttons stay below the content";
    QApplication::processEvents();
    EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
    EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
    for (QPushButton *k : knoepfe) {
        EXPECT_TRUE(global(rolle).contains(global(k))) << k->objectName().toStdString();
        EXPECT_TRUE(ganz_zu_sehen(k)) << k->objectName().toStdString();
    }
}

// Opened as its form, made smaller by hand and as large again: the
// buttons below the content, then back where they were. `d`'s size as it
// opened in `form`.
template <class T>
void kleiner_und_zurueck(T *d, const QString &name, QSize &form)
{
    const QList<QPushButton *> knoepfe{d->pb_ok, d->pb_abbruch, d->pb_hilfe};
    wie_sein_formular(d, knoepfe, "geöffnet");
    form = d->size();
    const QPoint ok = d->pb_ok->mapTo(d, QPoint(0, 0));

    ASSERT_TRUE(von_hand(d, form - QSize(300, 200)));
    knoepfe_darunter(d, knoepfe, "verkleinert");
    EXPECT_TRUE(im_freien(d));
    EXPECT_TRUE(bild(name + "_verkleinert"));

    ASSERT_TRUE(von_hand(d, form));
    wie_sein_formular(d, knoepfe, "wieder gross");
    EXPECT_EQ(d->pb_ok->mapTo(d, QPoint(0, 0)), ok);
    EXPECT_TRUE(bild(name + "_wieder_gross"));
}

// The dialog `d`, closed at a size by hand that cut its content and opened
// again by the user's clicks: it opens as its form, its buttons where the
// form puts them, nothing to scroll, and at least as large as it opened
// first (`form`); closed again by cancel.
template <class T>
void wieder_geoeffnet(T *d, QSize form, const QString &name)
{
    wie_sein_formular(d, {d->pb_ok, d->pb_abbruch, d->pb_hilfe}, "wieder geöffnet");
    EXPECT_GE(d->width(), form.width()) << als_text(d->geometry()).toStdString();
    EXPECT_GE(d->height(), form.height()) << als_text(d->geometry()).toStdString();
    EXPECT_TRUE(im_freien(d));
    EXPECT_TRUE(bild(name + "_wieder_geoeffnet"));
    ASSERT_TRUE(klicken(d->pb_abbruch));
    EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
}

} // namespace

// The fastener dialog shrunk, grown again and shrunk once more: a screw,
// then a special nail with more options, and the size stays; OK, in its
// row below, takes the choice. Shown again, it opens whole, as its form.
TEST(Skaliert, VerbindungsmittelVonHandKleiner)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    zur_seite(w, w.tab3, w.pb_vmo);
    ASSERT_TRUE(klicken(w.pb_vmo));
    VerbindungsmittelDialog *d = nullptr;
    ASSERT_TRUE(warten([&d] { return (d = offen<VerbindungsmittelDialog>()) != nullptr; }));
    ASSERT_TRUE(zeigen(d));
    ASSERT_TRUE(d->rb_nagel->isChecked());
    QSize form;
    kleiner_und_zurueck(d, "skala125_verbindungsmittel", form);

    const QSize hand = form - QSize(300, 200);
    ASSERT_TRUE(von_hand(d, hand));
    for (QRadioButton *art : {d->rb_holzschraube, d->rb_sondernagel}) {
        SCOPED_TRACE(art->objectName().toStdString());
        ASSERT_TRUE(ganz_zu_sehen(art) || hinrollen(rolle_der_seite(d), art));
        ASSERT_TRUE(klicken(art));
        ASSERT_TRUE(warten([art] { return art->isChecked(); }));
        QTest::qWait(300);
        EXPECT_EQ(d->size(), hand);
        knoepfe_darunter(d, {d->pb_ok, d->pb_abbruch, d->pb_hilfe}, "nach der Wahl");
    }
    EXPECT_TRUE(d->cb_fvrk_erhoehen.isVisible());
    EXPECT_TRUE(bild("skala125_verbindungsmittel_sondernagel"));
    ASSERT_TRUE(klicken(d->pb_ok));
    EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_TRUE(klicken(w.pb_vmo));
    ASSERT_TRUE(warten([d] { return d->isVisible(); }));
    ASSERT_TRUE(zeigen(d));
    wieder_geoeffnet(d, form, "skala125_verbindungsmittel");
}

// The user-defined material likewise; cancel, in its row below, closes it,
// and opened again it is its form, at the size it opened at.
TEST(Skaliert, MaterialVonHandKleiner)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    MatfreiDialog *m = nullptr;
    material_oeffnen(w, m);
    ASSERT_NE(m, nullptr);
    QSize form;
    kleiner_und_zurueck(m, "skala125_material", form);
    ASSERT_TRUE(von_hand(m, form - QSize(160, 120)));
    knoepfe_darunter(m, {m->pb_abbruch, m->pb_ok, m->pb_hilfe, m->pb_bibliothek}, "nochmals verkleinert");
    ASSERT_TRUE(klicken(m->pb_abbruch));
    EXPECT_TRUE(warten([m] { return !m->isVisible(); }));
    EXPECT_EQ(m->result(), QDialog::Rejected);
    // Cancelled, the material without values is no choice of the main
    // window's: it is chosen again, as a user would.
    MatfreiDialog *wieder = nullptr;
    material_oeffnen(w, wieder);
    ASSERT_EQ(wieder, m);
    EXPECT_EQ(m->size(), form);
    wieder_geoeffnet(m, form, "skala125_material");
}

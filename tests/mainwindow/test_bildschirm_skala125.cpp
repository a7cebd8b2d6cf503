// The main window and its dialogs on a screen of 1920 x 1080 with a task bar,
// the program scaled by 1.25 (as a desktop set to 125 % scales it): each frame
// lies whole in the free area, reckoned in the screen's own pixels. The
// fastener and the user-defined material, which open as their forms there,
// made smaller by the window manager as a drag of the frame's corner makes
// them: their buttons stand in a row below the content, which scrolls, and
// come back where the form puts them when the dialog is large again; the
// size the user gave stays when an option changes the content. Their frame's
// corner dragged slowly by the pointer, across the size where the buttons
// move: the field being typed in or the button with the focus keeps it, as
// the user left it. Closed at a size by hand and opened again, each stands
// where it stood, as it opened before.
#include "fokuswache.h"
#include "schirmrunde.h"
#include "xschirm.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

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

using testutil::text_von;

// The fastener of the upper sheathing or the user-defined material, opened
// by the user's clicks on the window's page, once it shows.
QDialog *oeffnen(MainWindow &w, bool material)
{
    if (material) {
        MatfreiDialog *m = nullptr;
        material_oeffnen(w, m);
        return m;
    }
    zur_seite(w, w.tab3, w.pb_vmo);
    VerbindungsmittelDialog *d = nullptr;
    if (!klicken(w.pb_vmo) || !warten([&d] { return (d = offen<VerbindungsmittelDialog>()) != nullptr; }) ||
        !zeigen(d))
        return nullptr;
    return d;
}

// Keys pressed one after the other (xdotool's names), as the user types.
bool tippen(const QStringList &tasten)
{
    for (const QString &t : tasten)
        if (!taste(qPrintable(t)))
            return false;
    return true;
}

// The row of buttons of the dialog d, with its button `ok`: where the form
// puts it, within the part that scrolls, or in its row below that part,
// whole within the window.
bool knoepfe_im_inhalt(QWidget *d, QWidget *ok)
{
    return global(rolle_der_seite(d)).contains(global(ok));
}

bool knoepfe_darunter_ganz(QWidget *d, QWidget *ok)
{
    return global(ok).top() > global(rolle_der_seite(d)).bottom() && global(d).contains(global(ok));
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

namespace {

// What the user did before taking the frame's corner, as the user report
// did it: `hin` leaves the focus on a widget by real clicks and keys and
// returns it; `feld` is the field typed in. After the drag the keys
// `danach`; the field then holds `feld_danach`, and the dialog has closed
// with `ergebnis`, or still shows (-1).
struct Zugfall {
    const char *name;
    bool material;
    std::function<QWidget *(QDialog *)> hin, feld;
    QStringList danach;
    const char *feld_danach;
    int ergebnis;
};

QWidget *abstand(QDialog *d)
{
    return static_cast<VerbindungsmittelDialog *>(d)->ed_verbindungsmittel_av;
}

QWidget *name(QDialog *d)
{
    return static_cast<MatfreiDialog *>(d)->name;
}

// The fastener's spacing clicked and typed anew (what it held selected and
// replaced), then the keys `weiter`.
std::function<QWidget *(QDialog *)> abstand_tippen(const QString &zahl, const QStringList &weiter = {})
{
    return [zahl, weiter](QDialog *d) -> QWidget * {
        QStringList tasten{"ctrl+a"};
        for (const QChar c : zahl)
            tasten << QString(c);
        if (!klicken(abstand(d)) || !tippen(tasten + weiter))
            return nullptr;
        return QApplication::focusWidget();
    };
}

} // namespace

// The dialogs' frame dragged at its lower right corner by the pointer, a
// pixel every fifth of a second, larger, then smaller than their content
// (the buttons move below it) and larger again (they come back): all the
// while the widget that the user left the focus on keeps it and is told
// nothing, no change of the focus is announced, no field is finished or
// written anew, and no message opens. After it, Space presses the button,
// and the field half typed takes the next key. The fastener: the spacing
// typed, then cancel three times Tab away, or OK five times; "8", below the
// least spacing; "80". The material: the name typed, then cancel three
// times Backtab away, where a key typed goes to the button, not the name.
TEST(Skaliert, RahmenGezogenFokusBleibt)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    const Zugfall faelle[] = {
        {"Verbindungsmittel, Abbruch", false, abstand_tippen("80", {"Tab", "Tab", "Tab"}), abstand, {"space"},
         "80.0", QDialog::Rejected},
        {"Verbindungsmittel, OK", false, abstand_tippen("80", {"Tab", "Tab", "Tab", "Tab", "Tab"}), abstand,
         {"space"}, "80.0", QDialog::Accepted},
        {"Material, Abbruch", true,
         [](QDialog *d) -> QWidget * {
             if (!klicken(name(d)) || !tippen({"T", "e", "s", "t", "shift+Tab", "shift+Tab", "shift+Tab"}))
                 return nullptr;
             return QApplication::focusWidget();
         },
         name, {"Z", "space"}, "Test", QDialog::Rejected},
        {"Abstand 8", false, abstand_tippen("8"), abstand, {"5"}, "85", -1},
        {"Abstand 80", false, abstand_tippen("80"), abstand, {"5"}, "805", -1},
    };
    QHash<bool, QSize> form;
    for (const Zugfall &f : faelle) {
        SCOPED_TRACE(f.name);
        QDialog *d = oeffnen(w, f.material);
        ASSERT_NE(d, nullptr);
        QPushButton *ok = d->findChild<QPushButton *>("pb_ok"), *abbruch = d->findChild<QPushButton *>("pb_abbruch");
        ASSERT_TRUE(knoepfe_im_inhalt(d, ok));
        QWidget *fokus = f.hin(d);
        ASSERT_NE(fokus, nullptr);
        if (f.ergebnis >= 0) {
            ASSERT_EQ(fokus, f.ergebnis == QDialog::Accepted ? ok : abbruch);
        } else {
            ASSERT_EQ(fokus, f.feld(d));
        }
        QWidget *feld = f.feld(d);
        auto wache = std::make_unique<testutil::Fokuswache>(fokus, feld);
        const auto bleibt = [&](const char *wann) {
            SCOPED_TRACE(wann);
            wache->nichts_geschehen();
            EXPECT_TRUE(d->findChildren<QMessageBox *>().isEmpty()) << "a message";
        };
        // From the size it opened at the first time: a size by hand that
        // held the content stays when it is shown again.
        if (!form.contains(f.material))
            form[f.material] = testutil::XSchirm::rahmen(d->winId()).size();
        const QSize mehr = testutil::XSchirm::rahmen(d->winId()).size() - form[f.material];
        {
            Zug zug(d);
            ASSERT_TRUE(zug.um(QPoint(3, 3)));
            EXPECT_TRUE(warten([&] { return knoepfe_im_inhalt(d, ok); }));
            bleibt("größer");
            ASSERT_TRUE(zug.um(-QPoint(mehr.width() + 6, mehr.height() + 6)));
            EXPECT_TRUE(warten([&] { return knoepfe_darunter_ganz(d, ok); })) << "the buttons stay where they were";
            bleibt("kleiner als der Inhalt");
            EXPECT_TRUE(bild(QString("skala125_gezogen_%1").arg(f.name).replace(", ", "_").replace(' ', '_')));
            ASSERT_TRUE(zug.um(QPoint(6, 6)));
            EXPECT_TRUE(warten([&] { return knoepfe_im_inhalt(d, ok); })) << "the buttons stay below";
            bleibt("wieder größer");
        }
        bleibt("losgelassen");
        wache.reset();
        EXPECT_TRUE(tippen(f.danach));
        if (f.ergebnis >= 0) {
            EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
            EXPECT_EQ(d->result(), f.ergebnis);
        }
        EXPECT_EQ(text_von(feld), f.feld_danach);
        EXPECT_TRUE(d->findChildren<QMessageBox *>().isEmpty()) << "a message";
        if (d->isVisible()) {
            // The spacing back as it was, by the program: cancel then
            // finishes nothing.
            if (auto *z = qobject_cast<QDoubleSpinBox *>(feld))
                z->setValue(z->value());
            ASSERT_TRUE(klicken(abbruch));
            ASSERT_TRUE(warten([d] { return !d->isVisible(); }));
        }
    }
}

namespace {

// A dialog made larger or smaller by hand at its frame's corner by `um`
// pixels of the screen, dragged slowly, and closed by a click on its button
// `zu`: whether that size held the whole content.
struct Wiederfall {
    const char *name;
    bool material;
    QPoint um;
    const char *zu;
    bool hielt;
};

} // namespace

// The dialogs closed at a size by hand and opened again by the user's
// clicks: each stands where it stood. Smaller than its content, it opens as
// it opened before, at that size and pixel for pixel (closed by a click on
// cancel, whose look under the pointer is gone); larger, it keeps the size
// the user gave it, its buttons where the form puts them.
TEST(Skaliert, WiederGeoeffnetWieZuvor)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    const Wiederfall faelle[] = {
        {"Verbindungsmittel kleiner", false, QPoint(-30, -30), "pb_abbruch", false},
        {"Material kleiner", true, QPoint(-30, -30), "pb_abbruch", false},
        {"Verbindungsmittel groesser", false, QPoint(20, 20), "pb_ok", true},
    };
    for (const Wiederfall &f : faelle) {
        SCOPED_TRACE(f.name);
        QDialog *d = oeffnen(w, f.material);
        ASSERT_NE(d, nullptr);
        QPushButton *ok = d->findChild<QPushButton *>("pb_ok");
        const QRect rahmen = testutil::XSchirm::rahmen(d->winId()), ort = d->geometry();
        const QImage vorbild = ohne_fokus(d);
        {
            Zug zug(d);
            ASSERT_TRUE(zug.um(f.um));
        }
        const QSize hand = d->size();
        if (!f.hielt) {
            EXPECT_TRUE(warten([&] { return knoepfe_darunter_ganz(d, ok); }));
        }
        ASSERT_TRUE(klicken(d->findChild<QPushButton *>(f.zu)));
        ASSERT_TRUE(warten([d] { return !d->isVisible(); }));

        ASSERT_EQ(oeffnen(w, f.material), d);
        const QString name = QString("skala125_wieder_%1").arg(f.name).replace(' ', '_');
        EXPECT_TRUE(bild(name));
        EXPECT_EQ(testutil::XSchirm::rahmen(d->winId()).topLeft(), rahmen.topLeft());
        EXPECT_TRUE(knoepfe_im_inhalt(d, ok));
        if (f.hielt) {
            EXPECT_EQ(d->size(), hand);
        } else {
            EXPECT_EQ(d->geometry(), ort);
            EXPECT_EQ(testutil::XSchirm::rahmen(d->winId()), rahmen);
            QImage jetzt;
            (void)warten([&] { return (jetzt = ohne_fokus(d)) == vorbild; });
            EXPECT_EQ(jetzt, vorbild);
            EXPECT_TRUE(jetzt.save(testutil::screenshotPath(name + "_dialog.png")));
        }
        ASSERT_TRUE(klicken(d->findChild<QPushButton *>("pb_abbruch")));
        ASSERT_TRUE(warten([d] { return !d->isVisible(); }));
    }
}

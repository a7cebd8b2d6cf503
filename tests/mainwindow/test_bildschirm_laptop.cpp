// The main window and its dialogs on a laptop's screen of 1280 x 720 with a
// task bar along its lower edge (a virtual X screen with a window manager),
// worked by real pointer events: each opens whole in the free area above the
// bar, title bar and buttons included, and a window that fits keeps its
// place; a page that is taller or wider than the window scrolls to its last
// field, which takes a typed value; the save button saves.
#include "beispielfenster.h"
#include "bildschirm.h"
#include "schirmrunde.h"
#include "xschirm.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <gtest/gtest.h>

// A task bar of 40 pixels along the lower edge.
static const testutil::XSchirm::Wunsch schirm(1280, 720, 40);

using namespace fenstertest;
using namespace schirmtest;

TEST(Laptop, HauptfensterGanzImSchirm)
{
    Beispiel b;
    MainWindow w;
    // The bar is off the free area, for the program as for the X server.
    ASSERT_EQ(frei(), QRect(0, 0, 1280, 680));
    ASSERT_EQ(testutil::XSchirm::frei(), frei());
    ASSERT_TRUE(zeigen(&w));
    ganz_im_schirm(&w, "Hauptfenster");
    for (QAction *a : w.toolBar->actions())
        if (!a->isSeparator()) {
            QWidget *k = w.toolBar->widgetForAction(a);
            ASSERT_NE(k, nullptr);
            EXPECT_TRUE(ganz_zu_sehen(k)) << a->text().toStdString();
        }
    for (int i = 0; i < w.tabWidget->count(); ++i)
        EXPECT_TRUE(frei().contains(QRect(w.tabWidget->tabBar()->mapToGlobal(w.tabWidget->tabBar()->tabRect(i).topLeft()),
                                          w.tabWidget->tabBar()->tabRect(i).size())))
            << i;
    EXPECT_TRUE(bild("laptop_hauptfenster"));
}

// Every page, by a click on its tab: its lowest and its right-most number
// field are reached by the wheel and take the focus by a click.
TEST(Laptop, JedeSeiteRolltBisZuIhrenLetztenFeldern)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    int geprueft = 0;
    for (int i = 0; i < w.tabWidget->count(); ++i) {
        QWidget *seite = w.tabWidget->widget(i);
        SCOPED_TRACE(seite->objectName().toStdString());
        ASSERT_TRUE(seite_oeffnen(w.tabWidget, i));
        QScrollArea *rolle = rolle_der_seite(seite);
        QAbstractSpinBox *unten = nullptr, *rechts = nullptr;
        for (QAbstractSpinBox *f : seite->findChildren<QAbstractSpinBox *>()) {
            if (!f->isVisibleTo(seite) || !f->isEnabled() || f->isReadOnly())
                continue;
            const QRect r(f->mapTo(seite, QPoint(0, 0)), f->size());
            if (!unten || r.bottom() > unten->mapTo(seite, QPoint(0, unten->height())).y())
                unten = f;
            if (!rechts || r.right() > rechts->mapTo(seite, QPoint(rechts->width(), 0)).x())
                rechts = f;
        }
        if (!unten)
            continue;
        ASSERT_NE(rolle, nullptr) << "a page with fields scrolls";
        for (QAbstractSpinBox *f : {unten, rechts}) {
            SCOPED_TRACE(f->objectName().toStdString());
            EXPECT_TRUE(hinrollen(rolle, f));
            EXPECT_TRUE(klicken(f));
            EXPECT_TRUE(warten([f] { return f->hasFocus(); }, 2000));
            ++geprueft;
        }
    }
    EXPECT_GE(geprueft, 8);
}

// The tallest page, the options: at its bottom, below what the window
// shows, the bending check of the upper sheathing is ticked by its title's
// box, and its last field takes a typed load.
TEST(Laptop, UntenAufDerHoechstenSeiteEingeben)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    for (int i = 0; i < w.tabWidget->count(); ++i)
        if (QScrollArea *r = rolle_der_seite(w.tabWidget->widget(i))) {
            EXPECT_LE(r->widget()->minimumSizeHint().height(), rolle_der_seite(w.tab7)->widget()->minimumSizeHint().height())
                << w.tabWidget->widget(i)->objectName().toStdString();
        }
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(w.tab7)));
    QScrollArea *rolle = rolle_der_seite(w.tab7);
    ASSERT_NE(rolle, nullptr);
    QGroupBox *g = w.gb_Nachweis_bpl_biegung;
    EXPECT_FALSE(ganz_zu_sehen(g)) << "the window shows the whole page";
    ASSERT_TRUE(hinrollen(rolle, g));
    ASSERT_FALSE(g->isChecked());
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect kasten = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g);
    ASSERT_TRUE(klicken(g, kasten.center()));
    ASSERT_TRUE(warten([g] { return g->isChecked(); }, 2000));

    VELKSpinBox *q = w.ed_bpl_q;
    ASSERT_TRUE(q->isEnabled());
    ASSERT_TRUE(hinrollen(rolle, q));
    ASSERT_TRUE(klicken(q));
    ASSERT_TRUE(warten([q] { return q->hasFocus(); }, 2000));
    const double neu = q->value() + 1.5;
    QTest::keyClick(q, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(q, q->locale().toString(neu, 'f', q->decimals()));
    QTest::keyClick(q, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(q->value(), neu) << q->text().toStdString();
    EXPECT_TRUE(ganz_zu_sehen(q));
    EXPECT_TRUE(bild("laptop_seite_unten"));
}

// The field that holds the widget with the keyboard focus: a spin box's or
// a combo box's own line edit is part of it.
QWidget *feld_von(QWidget *f)
{
    while (f && f->parentWidget() &&
           (qobject_cast<QAbstractSpinBox *>(f->parentWidget()) || qobject_cast<QComboBox *>(f->parentWidget())))
        f = f->parentWidget();
    return f;
}

// The window shown, made 1000 x 600 by the window manager as a user makes it
// narrower, and page `seite` opened by its tab: `rolle`, its scroll area.
void schmal_auf_seite(MainWindow &w, QWidget *seite, QScrollArea *&rolle)
{
    ASSERT_TRUE(zeigen(&w));
    ASSERT_TRUE(xdotool({"windowsize", QString::number(w.winId()), "1000", "600"}));
    ASSERT_TRUE(warten([&] { return w.size() == QSize(1000, 600); }));
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(seite)));
    rolle = rolle_der_seite(seite);
}

// Tab from field to field over the options page, the tallest and widest,
// in a window made narrower, and back with Shift+Tab: each field that gets
// the focus scrolls into view whole, spin buttons included ("Breite [cm]"
// and "Höhe [cm]" of the plans stand at the page's right edge), also the
// first one, reached from the tabs.
TEST(Laptop, TabZeigtJedesFeldGanz)
{
    Beispiel b;
    MainWindow w;
    QScrollArea *rolle = nullptr;
    schmal_auf_seite(w, w.tab7, rolle);
    ASSERT_NE(rolle, nullptr);
    ASSERT_TRUE(rolle->horizontalScrollBar()->isVisible());
    QStringList gezeigt;
    for (const char *richtung : {"Tab", "shift+Tab"}) {
        bool drin = false;
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(taste(richtung));
            QWidget *f = feld_von(QApplication::focusWidget());
            if (!f || !w.tab7->isAncestorOf(f)) {
                if (drin)
                    break;
                continue;
            }
            drin = true;
            // A group box's frame may be taller than the view.
            if (qobject_cast<QGroupBox *>(f))
                continue;
            gezeigt << f->objectName();
            EXPECT_TRUE(ganz_zu_sehen(f)) << richtung << " " << f->objectName().toStdString() << " at "
                                          << als_text(global(f)).toStdString() << " in "
                                          << als_text(global(rolle->viewport())).toStdString();
            if (f == w.dsb_waende_h) {
                EXPECT_TRUE(bild("laptop_tab_hoehe"));
            }
        }
    }
    EXPECT_TRUE(gezeigt.contains("dsb_waende_h"));
    EXPECT_TRUE(gezeigt.contains("dsb_beplankung_h"));
    EXPECT_GE(gezeigt.size(), 40) << gezeigt.join(' ').toStdString();
}

// A field of the sheathing page, in a narrower window, reached by Tab and
// then scrolled out of view by the wheel: a dialog that takes the focus and
// gives it back leaves the view where the user scrolled it. A field that
// shows only in part takes the focus by a click, and the view stays.
TEST(Laptop, KlickUndRueckkehrRollenNicht)
{
    Beispiel b;
    MainWindow w;
    QScrollArea *rolle = nullptr;
    schmal_auf_seite(w, w.tab3, rolle);
    ASSERT_NE(rolle, nullptr);
    QScrollBar *h = rolle->horizontalScrollBar(), *v = rolle->verticalScrollBar();
    QWidget *feld = nullptr;
    for (int i = 0; i < 60 && !(qobject_cast<QAbstractSpinBox *>(feld) && w.tab3->isAncestorOf(feld)); ++i) {
        ASSERT_TRUE(taste("Tab"));
        feld = feld_von(QApplication::focusWidget());
    }
    ASSERT_TRUE(qobject_cast<QAbstractSpinBox *>(feld) && w.tab3->isAncestorOf(feld));
    for (int i = 0; i < 20 && !feld->visibleRegion().isEmpty(); ++i) {
        ASSERT_TRUE(rad(v, v->rect().center(), 5, 2));
    }
    ASSERT_TRUE(feld->visibleRegion().isEmpty()) << "scrolled away from " << feld->objectName().toStdString();
    const QPoint gerollt(h->value(), v->value());

    ASSERT_TRUE(klicken(w.toolBar->widgetForAction(w.actionEnde)));
    ExitDialog *e = nullptr;
    ASSERT_TRUE(warten([&e] { return (e = offen<ExitDialog>()) != nullptr; }));
    ASSERT_TRUE(zeigen(e));
    ASSERT_TRUE(klicken(e->butAbbruch));
    ASSERT_TRUE(warten([&] {
        return QApplication::activeWindow() == &w && feld_von(QApplication::focusWidget()) == feld;
    }));
    EXPECT_EQ(QPoint(h->value(), v->value()), gerollt) << "back to " << feld->objectName().toStdString();

    // The sheathing's thickness, cut by the view's lower edge: the page at
    // its top, the window made as high as that.
    VELKSpinBox *halb = w.ed_bplo_t;
    ASSERT_TRUE(halb->isEnabled());
    for (int i = 0; i < 20 && v->value() > 0; ++i) {
        ASSERT_TRUE(rad(v, v->rect().center(), 4, 2));
    }
    ASSERT_EQ(v->value(), 0);
    const int unten = halb->mapTo(rolle->viewport(), QPoint(0, halb->height() / 2)).y();
    const int hoehe = w.height() + unten - rolle->viewport()->height();
    ASSERT_TRUE(xdotool({"windowsize", QString::number(w.winId()), "1000", QString::number(hoehe)}));
    ASSERT_TRUE(warten([&] { return w.height() == hoehe; }));
    ASSERT_EQ(halb->visibleRegion().boundingRect().height(), halb->height() / 2) << "cut in half";
    const QPoint davor(h->value(), v->value());
    const QRect sichtbar = halb->visibleRegion().boundingRect();
    ASSERT_TRUE(klicken(halb, QPoint(sichtbar.x() + sichtbar.width() / 4, sichtbar.center().y())));
    ASSERT_TRUE(warten([halb] { return halb->hasFocus(); }, 2000));
    EXPECT_EQ(QPoint(h->value(), v->value()), davor) << "clicked " << halb->objectName().toStdString();
    EXPECT_TRUE(bild("laptop_klick_halb"));
}

// The window as the position's settings file saved it: a size and place
// the free area holds are kept, one saved on a larger screen gives way, and
// a window saved partly beyond the free area's edges comes onto it, moved no
// further than that.
TEST(Laptop, GespeicherteGroesseKommtAufDenSchirm)
{
    const struct {
        QRect gespeichert;
        bool groesse_bleibt;
        // Where the frame's corners go: (-1, -1) for "as saved".
        QPoint oben_links, unten_rechts;
    } faelle[] = {
        {QRect(60, 50, 900, 560), true, {-1, -1}, {-1, -1}},
        {QRect(100, 80, 1700, 1100), false, {0, 0}, {1279, 679}},
        {QRect(700, 400, 900, 560), true, {-1, -1}, {1279, 679}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(als_text(f.gespeichert).toStdString());
        Beispiel b;
        {
            QWidget muster;
            muster.setGeometry(f.gespeichert);
            QSettings s(QString::fromStdString(b.datei("DECKE_01.ini")), QSettings::IniFormat);
            s.setValue("mainwindowGeometry", muster.saveGeometry());
        }
        MainWindow w;
        ASSERT_TRUE(zeigen(&w));
        ganz_im_schirm(&w, "Hauptfenster");
        const QRect r = testutil::XSchirm::rahmen(w.winId());
        if (f.groesse_bleibt) {
            EXPECT_EQ(w.size(), f.gespeichert.size());
        } else {
            EXPECT_EQ(r.height(), frei().height());
        }
        if (f.oben_links.x() >= 0) {
            EXPECT_EQ(r.topLeft(), f.oben_links) << als_text(r).toStdString();
        }
        if (f.oben_links.x() < 0 && f.unten_rechts.x() < 0) {
            EXPECT_EQ(w.geometry(), f.gespeichert);
        }
        if (f.unten_rechts.x() >= 0) {
            EXPECT_EQ(r.bottomRight(), f.unten_rechts) << als_text(r).toStdString();
        }
    }
}

// A value typed into the plate's width, then the save button of the tool
// bar clicked where it shows: the input file holds the new width.
TEST(Laptop, KlickAufSichernSichert)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    const std::string vorher = testutil::readBytes(b.datei("DECKE_01.inp"));
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(w.tab1)));
    ASSERT_TRUE(hinrollen(rolle_der_seite(w.tab1), w.ed_Tafel_b) || ganz_zu_sehen(w.ed_Tafel_b));
    ASSERT_TRUE(klicken(w.ed_Tafel_b));
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.ed_Tafel_b, "12,5");
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_Return);
    ASSERT_TRUE(w.actionDaten_sichern->isEnabled());
    QWidget *sichern = w.toolBar->widgetForAction(w.actionDaten_sichern);
    ASSERT_TRUE(ganz_zu_sehen(sichern));
    ASSERT_TRUE(klicken(sichern));
    EXPECT_TRUE(warten([&] { return !w.actionDaten_sichern->isEnabled(); }));
    const std::string nachher = testutil::readBytes(b.datei("DECKE_01.inp"));
    EXPECT_NE(nachher, vorher);
    EXPECT_DOUBLE_EQ(QDATA.Tafel_b, 12.5);
}

TEST(Laptop, DialogeGanzImSchirm)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    alle_dialoge(w, "laptop");
}

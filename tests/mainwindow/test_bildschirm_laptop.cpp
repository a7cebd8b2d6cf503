// The main window and its dialogs on a laptop's screen of 1280 x 720 (a
// virtual X screen with a window manager), worked by real pointer events:
// each opens whole on the screen, title bar and buttons included; a page
// that is taller or wider than the window scrolls to its last field, which
// takes a typed value; the save button saves.
#include "beispielfenster.h"
#include "bildschirm.h"
#include "notbremse.h"
#include "xschirm.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"
#include "dialogs/mivedialog.h"
#include "dialogs/na_selectdialog.h"
#include "dialogs/qsx_datastoragemanager.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "mainwindow/exitdialog.h"
#include "mainwindow/importfrage.h"

static const testutil::XSchirm::Wunsch schirm(1280, 720);

using namespace fenstertest;
using namespace schirmtest;

namespace {

QString rechteck(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame of the window and every button in it whole on the screen.
void ganz_im_schirm(QWidget *w, const char *was)
{
    SCOPED_TRACE(was);
    EXPECT_TRUE(frei().contains(rahmen(w)))
        << rechteck(rahmen(w)).toStdString() << " in " << rechteck(frei()).toStdString();
    EXPECT_GT(w->windowHandle()->frameMargins().top(), 0) << "a title bar";
    int knoepfe = 0;
    for (QAbstractButton *k : w->findChildren<QAbstractButton *>())
        if (k->isVisible() && k->window() == w && (qobject_cast<QPushButton *>(k) || qobject_cast<QToolButton *>(k))) {
            ++knoepfe;
            EXPECT_TRUE(ganz_zu_sehen(k)) << k->objectName().toStdString() << " " << k->text().toStdString() << " at "
                                          << rechteck(global(k)).toStdString();
        }
    EXPECT_GT(knoepfe, 0);
}

QScrollArea *rolle_der_seite(QWidget *seite)
{
    return seite->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
}

// Turns the wheel over the page's scroll bars, two notches at a time, until
// the widget shows whole: down or up first, then right or left (the
// horizontal wheel is X's buttons 6 and 7).
bool hinrollen(QScrollArea *rolle, QWidget *ziel)
{
    for (int i = 0; i < 40 && !ganz_zu_sehen(ziel); ++i) {
        const QRect z(ziel->mapTo(rolle->viewport(), QPoint(0, 0)), ziel->size());
        const QRect v = rolle->viewport()->rect();
        const bool senkrecht = z.bottom() > v.bottom() || z.top() < v.top();
        QScrollBar *balken = senkrecht ? rolle->verticalScrollBar() : rolle->horizontalScrollBar();
        const char *knopf = senkrecht ? (z.bottom() > v.bottom() ? "5" : "4") : (z.right() > v.right() ? "7" : "6");
        if (!balken->isVisible() || !zeigen_auf(balken, balken->rect().center()) ||
            !xdotool({"click", "--repeat", "2", "--delay", "10", knopf}))
            return false;
        QTest::qWait(40);
    }
    return ganz_zu_sehen(ziel);
}

} // namespace

TEST(Laptop, HauptfensterGanzImSchirm)
{
    Beispiel b;
    MainWindow w;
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

// The window as the position's settings file saved it: a size the screen
// holds is kept, one saved on a larger screen gives way, and a window saved
// partly beyond the screen's edge comes whole onto it.
TEST(Laptop, GespeicherteGroesseKommtAufDenSchirm)
{
    const struct {
        QRect gespeichert;
        bool groesse_bleibt;
    } faelle[] = {
        {QRect(60, 50, 900, 560), true},
        {QRect(100, 80, 1700, 1100), false},
        {QRect(700, 400, 900, 560), true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(rechteck(f.gespeichert).toStdString());
        Beispiel b;
        {
            QWidget muster;
            muster.setGeometry(f.gespeichert);
            QSettings s(QString::fromStdString(b.datei("DECKE_01.ini")), QSettings::IniFormat);
            s.setValue("mainwindowGeometry", muster.saveGeometry());
        }
        MainWindow w;
        ASSERT_TRUE(zeigen(&w));
        EXPECT_TRUE(frei().contains(rahmen(&w))) << rechteck(rahmen(&w)).toStdString();
        if (f.groesse_bleibt)
            EXPECT_EQ(w.size(), f.gespeichert.size());
        else
            EXPECT_EQ(rahmen(&w).height(), frei().height());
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

namespace {

template <class T>
T *offen()
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(t))
            if (d->isVisible())
                return d;
    return nullptr;
}

// The dialog of class T that a click on `knopf` opens, whole on the screen;
// closed again by a click on its button `zu`.
template <class T>
void pruefen(QWidget *knopf, const std::function<QWidget *(T *)> &zu, const char *bildname)
{
    SCOPED_TRACE(bildname);
    ASSERT_TRUE(ganz_zu_sehen(knopf)) << knopf->objectName().toStdString();
    ASSERT_TRUE(klicken(knopf));
    T *d = nullptr;
    ASSERT_TRUE(warten([&d] { return (d = offen<T>()) != nullptr; }));
    ASSERT_TRUE(zeigen(d));
    ganz_im_schirm(d, bildname);
    EXPECT_TRUE(bild(bildname));
    QWidget *schliessen = zu(d);
    ASSERT_NE(schliessen, nullptr);
    ASSERT_TRUE(klicken(schliessen));
    EXPECT_TRUE(warten([d] { return !d->isVisible(); }));
}

// Opens page `seite` by its tab and brings the button on it into view.
void zur_seite(MainWindow &w, QWidget *seite, QWidget *knopf)
{
    ASSERT_TRUE(seite_oeffnen(w.tabWidget, w.tabWidget->indexOf(seite)));
    if (!ganz_zu_sehen(knopf)) {
        ASSERT_TRUE(hinrollen(rolle_der_seite(seite), knopf));
    }
}

} // namespace

TEST(Laptop, DialogeGanzImSchirm)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    testutil::Notbremse bremse(60000, [] {
        ADD_FAILURE() << "ein Fenster blieb offen";
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });

    zur_seite(w, w.tab3, w.pb_vmo);
    pruefen<VerbindungsmittelDialog>(
        w.pb_vmo, [](VerbindungsmittelDialog *d) { return d->pb_abbruch; }, "laptop_verbindungsmittel");

    // The user-defined material, and from it the record store.
    zur_seite(w, w.tab3, w.rb_bplo_Frei);
    ASSERT_TRUE(klicken(w.rb_bplo_Frei));
    ASSERT_TRUE(warten([&] { return w.pb_matfrei_o->isEnabled(); }));
    zur_seite(w, w.tab3, w.pb_matfrei_o);
    ASSERT_TRUE(klicken(w.pb_matfrei_o));
    MatfreiDialog *m = nullptr;
    ASSERT_TRUE(warten([&m] { return (m = offen<MatfreiDialog>()) != nullptr; }));
    ASSERT_TRUE(zeigen(m));
    ganz_im_schirm(m, "Material");
    EXPECT_TRUE(bild("laptop_material"));
    pruefen<QSX_DataStorageManager>(
        m->pb_bibliothek, [](QSX_DataStorageManager *d) { return d->pb_abbruch; }, "laptop_datenspeicher");
    if (offen<MatfreiDialog>()) {
        ASSERT_TRUE(klicken(m->pb_abbruch));
    }
    ASSERT_TRUE(warten([] { return !offen<MatfreiDialog>(); }));

    pruefen<NA_SelectDialog>(
        w.toolBar->widgetForAction(w.actionNationalerAnhang),
        [](NA_SelectDialog *d) { return d->buttonBox->button(QDialogButtonBox::Abort); }, "laptop_anhang");
    pruefen<ExitDialog>(
        w.toolBar->widgetForAction(w.actionEnde), [](ExitDialog *d) { return d->butAbbruch; }, "laptop_ende");

    // The import question, as a run called by the wall and load program asks it.
    bool gesehen = false;
    beantworte<MiveDialog>([&gesehen](MiveDialog *d) {
        gesehen = true;
        EXPECT_TRUE(zeigen(d));
        ganz_im_schirm(d, "Importfrage");
        EXPECT_TRUE(bild("laptop_importfrage"));
        EXPECT_TRUE(klicken(d->pb_abbruch));
        if (d->isVisible())
            d->reject();
    });
    int neu = 0;
    EXPECT_EQ(Start_Importfrage_Dialog(7, 1, &neu), 0);
    EXPECT_TRUE(gesehen);
}

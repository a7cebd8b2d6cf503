// The dialogs whose content scrolls where the screen cannot hold it: where
// it can, each looks as its form alone, at the same size and pixel for
// pixel; made smaller by hand, their buttons stand in a row below the
// content, and large again, or shown again after they were closed so, they
// look as their forms; the focus stays where it was as the buttons move; a
// size given by hand stays when the content grows, which then scrolls. A
// page whose focused field goes with it is left alone by the focus it gives
// up.
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include "fokuswache.h"
#include "dialogs/matfreidialog.h"
#include "dialogs/mivedialog.h"
#include "dialogs/seitenrolle.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "screenshot.h"

namespace {

// A dialog that is fitted to its content whenever it shows, as the
// program's dialogs are from their showEvent: where it has its buttons
// `knoepfe`, its content went into a scroll area.
class Formdialog : public QDialog
{
public:
    QLayout *knoepfe = nullptr;

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        if (knoepfe)
            Seitenrolle::fenster_zeigen(this, knoepfe);
    }
};

// The form in a plain dialog (d[0]), and in one whose content went into a
// scroll area with its buttons named (d[1]), shown as the program shows
// its dialogs; `wie` sets both up as the program uses them.
template <class Ui>
struct Formpaar {
    Formdialog d[2];
    Ui ui[2];
    Seitenrolle *rolle = nullptr;

    template <class L>
    Formpaar(L *Ui::*knoepfe, void (*wie)(Ui &))
    {
        for (int i = 0; i < 2; ++i) {
            ui[i].setupUi(&d[i]);
            if (wie)
                wie(ui[i]);
        }
        rolle = Seitenrolle::einrollen(&d[1]);
        d[1].knoepfe = ui[1].*knoepfe;
        for (QDialog &x : d)
            x.show();
        QApplication::processEvents();
    }
};

// Where the row of the button k stands: in its row below the part that
// scrolls, whole within the window, or within that part, where the form
// puts it.
bool darunter(const Seitenrolle *rolle, const QWidget *k)
{
    const QRect r(k->mapTo(rolle->window(), QPoint(0, 0)), k->size());
    return k->isVisible() && r.top() > rolle->geometry().bottom() && rolle->window()->rect().contains(r);
}

bool im_inhalt(const Seitenrolle *rolle, const QWidget *k)
{
    return k->isVisible() && rolle->geometry().contains(QRect(k->mapTo(rolle->window(), QPoint(0, 0)), k->size()));
}

// The window as it shows, without a field's text cursor.
QImage ohne_fokus(QWidget *d)
{
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    return d->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The form's dialog that scrolls looks as the form itself.
template <class Ui, class L>
void wie_das_formular(L *Ui::*knoepfe, const char *name, void (*wie)(Ui &) = nullptr)
{
    SCOPED_TRACE(name);
    Formpaar<Ui> paar(knoepfe, wie);
    Formdialog *d = paar.d;
    EXPECT_EQ(d[1].size(), d[0].size());
    const QImage bild = ohne_fokus(&d[1]);
    EXPECT_EQ(bild, ohne_fokus(&d[0]));
    EXPECT_TRUE(bild.save(testutil::screenshotPath(QString("seitenrolle_%1.png").arg(name))));
}

// The window given `groesse` by the window system, as the window manager
// gives it the size the user drags its lower right corner to, its place
// kept (Qt's resize goes to the window, not the window system).
bool von_hand(QWidget *d, QSize groesse)
{
    d->windowHandle()->setGeometry(QRect(d->geometry().topLeft(), groesse));
    return QTest::qWaitFor([&] { return d->size() == groesse; }, 2000);
}

// The form's dialog made smaller by hand than its content: its button
// `ok` stands below the part that scrolls, whole within the window. Made
// as large again as it opened, it is its form again pixel for pixel.
template <class Ui, class L>
void kleiner_und_zurueck(L *Ui::*knoepfe, QPushButton *Ui::*ok, const char *name, void (*wie)(Ui &) = nullptr)
{
    SCOPED_TRACE(name);
    Formpaar<Ui> paar(knoepfe, wie);
    Formdialog *d = paar.d;
    Seitenrolle *rolle = paar.rolle;
    const QSize form = d[1].size();
    QPushButton *k = paar.ui[1].*ok;

    ASSERT_TRUE(von_hand(&d[1], form - QSize(150, 120)));
    // What the new size moves comes in turn, the buttons, then the scroll
    // bars: soon, however busy the machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return darunter(rolle, k) && rolle->verticalScrollBar()->isVisible(); },
                                5000));
    EXPECT_TRUE(k->isVisible());
    const QRect r(k->mapTo(&d[1], QPoint(0, 0)), k->size());
    EXPECT_TRUE(d[1].rect().contains(r)) << r.x() << "," << r.y();
    EXPECT_GT(r.top(), rolle->geometry().bottom());
    EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
    EXPECT_TRUE(d[1].grab().save(testutil::screenshotPath(QString("seitenrolle_%1_kleiner.png").arg(name))));

    ASSERT_TRUE(von_hand(&d[1], form));
    const QImage vorbild = ohne_fokus(&d[0]);
    QImage bild;
    (void)QTest::qWaitFor([&] { return (bild = ohne_fokus(&d[1])) == vorbild; }, 5000);
    EXPECT_TRUE(im_inhalt(rolle, k));
    EXPECT_EQ(bild, vorbild);
    EXPECT_TRUE(bild.save(testutil::screenshotPath(QString("seitenrolle_%1_wieder.png").arg(name))));
}

// The form's dialog made smaller by hand than its content, closed by a
// click on its cancel button `zu` (the pointer still over it as the dialog
// goes) and shown again, as the program shows again the dialogs it made
// once: it opens as its form, at the form's size and pixel for pixel (no
// button left looking as under the pointer), its button `ok` back where
// the form puts it and nothing to scroll.
template <class Ui, class L>
void wieder_geoeffnet(L *Ui::*knoepfe, QPushButton *Ui::*ok, QPushButton *Ui::*zu, const char *name)
{
    SCOPED_TRACE(name);
    Formpaar<Ui> paar(knoepfe, nullptr);
    Formdialog &d = paar.d[1];
    Seitenrolle *rolle = paar.rolle;
    QPushButton *k = paar.ui[1].*ok, *abbruch = paar.ui[1].*zu;
    QObject::connect(abbruch, &QPushButton::clicked, &d, &QDialog::reject);
    const QSize form = d.size();
    const QImage vorbild = ohne_fokus(&paar.d[0]);

    ASSERT_TRUE(von_hand(&d, form - QSize(150, 120)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return darunter(rolle, k); }, 5000));
    // The pointer comes into the window over the button, as the window
    // system tells it.
    const QPoint hier = abbruch->mapTo(&d, abbruch->rect().center());
    QEnterEvent herein(hier, hier, d.mapToGlobal(hier));
    QCoreApplication::sendEvent(d.windowHandle(), &herein);
    ASSERT_TRUE(abbruch->underMouse());
    QTest::mouseClick(d.windowHandle(), Qt::LeftButton, Qt::NoModifier, hier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 5000));

    d.show();
    QImage bild;
    (void)QTest::qWaitFor([&] { return (bild = ohne_fokus(&d)) == vorbild; }, 5000);
    EXPECT_EQ(d.size(), form);
    EXPECT_TRUE(im_inhalt(rolle, k));
    EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
    EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
    EXPECT_EQ(bild, vorbild);
    EXPECT_TRUE(bild.save(testutil::screenshotPath(QString("seitenrolle_%1_wieder_geoeffnet.png").arg(name))));
}

// How often a widget moved into another one.
class Umzuege : public QObject
{
public:
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::ParentChange;
        return false;
    }
};

using testutil::text_von;

// The focus moved by the keyboard (Tab or Backtab from where it is) until
// the widget `ziel` has it.
bool mit_tab_zu(QWidget *ziel, Qt::Key taste)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != ziel; ++i)
        QTest::keyClick(QApplication::focusWidget(), taste);
    return QApplication::focusWidget() == ziel;
}

// The material's name typed, and the fastener's spacing half typed (its
// earlier value gone), as the user types them into the field clicked.
QWidget *name_getippt(Ui_MatfreiDialog &ui)
{
    QTest::mouseClick(ui.name, Qt::LeftButton);
    QTest::keyClicks(ui.name, "Test");
    return ui.name;
}

QWidget *abstand_getippt(Ui_VerbindungsmittelDialog &ui)
{
    QTest::mouseClick(ui.ed_verbindungsmittel_av, Qt::LeftButton);
    QTest::keyClick(ui.ed_verbindungsmittel_av, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ui.ed_verbindungsmittel_av, "80");
    return ui.ed_verbindungsmittel_av;
}

// One way the user leaves the focus in a dialog before its buttons move:
// `hin` gives the focus to a widget as the user does and returns it; the
// field typed in (`feld`) holds `danach` once `weiter` is typed on after
// the buttons moved (nothing for a button, which takes Space instead).
template <class Ui>
struct Fokusfall {
    const char *name;
    QWidget *(*hin)(Ui &ui);
    QWidget *(*feld)(Ui &ui);
    const char *weiter, *danach;
};

// The dialog made smaller than its content by hand and as large as it
// opened again, its buttons below the content and back: the widget that
// has the focus keeps it all along and is told nothing, no other widget
// gets it, and no change of the focus is announced; a field being typed in
// is neither finished nor written anew, and goes on taking the keys; a
// button takes Space.
template <class Ui, class L>
void fokus_bleibt(L *Ui::*knoepfe, QPushButton *Ui::*ok, const Fokusfall<Ui> &fall)
{
    SCOPED_TRACE(fall.name);
    Formpaar<Ui> paar(knoepfe, nullptr);
    Formdialog &d = paar.d[1];
    Ui &ui = paar.ui[1];
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QWidget *fokus = fall.hin(ui);
    ASSERT_NE(fokus, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), fokus);
    QWidget *feld = fall.feld(ui);
    {
        const testutil::Fokuswache wache(fokus, feld);
        const QSize form = d.size();
        for (const QSize groesse : {form - QSize(150, 120), form}) {
            const bool darin = groesse == form;
            SCOPED_TRACE(darin ? "zurück" : "darunter");
            ASSERT_TRUE(von_hand(&d, groesse));
            ASSERT_TRUE(QTest::qWaitFor([&] { return (darin ? im_inhalt : darunter)(paar.rolle, ui.*ok); }, 5000));
            QApplication::processEvents();
            wache.nichts_geschehen();
        }
    }
    // The window's keys go to its focus.
    auto *knopf = qobject_cast<QPushButton *>(fokus);
    QSignalSpy gedrueckt(knopf ? knopf : ui.*ok, &QAbstractButton::clicked);
    if (knopf)
        QTest::keyClick(d.windowHandle(), Qt::Key_Space);
    for (const char *c = fall.weiter; *c; ++c)
        QTest::keyClick(d.windowHandle(), *c);
    EXPECT_EQ(gedrueckt.count(), knopf ? 1 : 0);
    EXPECT_EQ(text_von(feld), fall.danach);
}

} // namespace

TEST(Seitenrolle, VonHandKleinerKnoepfeDarunter)
{
    testutil::StandardSchrift schrift;
    kleiner_und_zurueck(&Ui_VerbindungsmittelDialog::horizontalLayout_2, &Ui_VerbindungsmittelDialog::pb_ok,
                        "verbindungsmittel");
    kleiner_und_zurueck(&Ui_MatfreiDialog::horizontalLayout_2, &Ui_MatfreiDialog::pb_ok, "material");
    kleiner_und_zurueck(&Ui_MiveDialog::horizontalLayout_4, &Ui_MiveDialog::pb_ok, "importfrage",
                        +[](Ui_MiveDialog &ui) { ui.lblError21->hide(); });
}

// The fastener (its buttons in a box) and the material (in a grid), which
// the program makes once and shows again.
TEST(Seitenrolle, NachVonHandKleinerWiederGeoeffnetWieSeinFormular)
{
    testutil::StandardSchrift schrift;
    wieder_geoeffnet(&Ui_VerbindungsmittelDialog::horizontalLayout_2, &Ui_VerbindungsmittelDialog::pb_ok,
                     &Ui_VerbindungsmittelDialog::pb_abbruch, "verbindungsmittel");
    wieder_geoeffnet(&Ui_MatfreiDialog::horizontalLayout_2, &Ui_MatfreiDialog::pb_ok, &Ui_MatfreiDialog::pb_abbruch,
                     "material");
}

// The widget that has the keyboard's focus keeps it while the buttons move
// below the content and back, as the user left it: the field clicked into
// and typed in, or the button the keyboard went to. Of the material: the
// name typed, and cancel three times Backtab from it; of the fastener: a
// spacing half typed, and OK reached by Tab from it.
TEST(Seitenrolle, FokusBleibtWennDieKnoepfeUmziehen)
{
    testutil::StandardSchrift schrift;
    using M = Ui_MatfreiDialog;
    using V = Ui_VerbindungsmittelDialog;
    const auto name = [](M &ui) -> QWidget * { return ui.name; };
    const auto abstand = [](V &ui) -> QWidget * { return ui.ed_verbindungsmittel_av; };
    const Fokusfall<M> material[] = {
        {"Name", name_getippt, name, "Z", "TestZ"},
        {"Abbruch",
         [](M &ui) -> QWidget * {
             name_getippt(ui);
             return mit_tab_zu(ui.pb_abbruch, Qt::Key_Backtab) ? ui.pb_abbruch : nullptr;
         },
         name, "", "Test"},
    };
    for (const auto &fall : material)
        fokus_bleibt(&M::horizontalLayout_2, &M::pb_ok, fall);
    const Fokusfall<V> verbindungsmittel[] = {
        {"Abstand", abstand_getippt, abstand, "5", "805"},
        {"OK",
         [](V &ui) -> QWidget * {
             abstand_getippt(ui);
             return mit_tab_zu(ui.pb_ok, Qt::Key_Tab) ? ui.pb_ok : nullptr;
         },
         abstand, "", "80.0"},
    };
    for (const auto &fall : verbindungsmittel)
        fokus_bleibt(&V::horizontalLayout_2, &V::pb_ok, fall);
}

// A content that grows: a dialog whose size the user never changed grows
// with it, buttons and all; one the user gave a size by hand keeps that
// size, its content scrolls and its buttons stand below it, whether they
// stood below already (smaller than the content with them) or where the
// form puts them (larger, until the content outgrew it).
TEST(Seitenrolle, HandgroesseBleibtWennDerInhaltWaechst)
{
    for (const int hand : {0, -20, 20}) {
        SCOPED_TRACE(hand == 0 ? "wie geöffnet" : hand < 0 ? "von Hand kleiner" : "von Hand größer");
        QDialog d;
        auto *inhalt = new QLabel("Inhalt", &d);
        inhalt->setMinimumSize(300, 200);
        auto *knoepfe = new QHBoxLayout;
        auto *ok = new QPushButton("OK", &d);
        knoepfe->addStretch();
        knoepfe->addWidget(ok);
        auto *l = new QVBoxLayout(&d);
        l->addWidget(inhalt);
        l->addLayout(knoepfe);
        Seitenrolle *rolle = Seitenrolle::einrollen(&d);
        d.show();
        Seitenrolle::fenster_zeigen(&d, knoepfe);
        QApplication::processEvents();
        ASSERT_TRUE(im_inhalt(rolle, ok));
        if (hand != 0) {
            // Smaller than the content with its buttons, not than the
            // content alone: the buttons go below, and stay there; larger,
            // they stay where they are.
            Umzuege umzuege;
            ok->installEventFilter(&umzuege);
            ASSERT_TRUE(von_hand(&d, d.size() + QSize(0, hand)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return (hand > 0 ? im_inhalt : darunter)(rolle, ok); }, 5000));
            const int bisher = umzuege.n;
            QTest::qWait(100);
            EXPECT_EQ(umzuege.n, bisher) << "the buttons move to and fro";
        }
        const QSize vorher = d.size();
        inhalt->setMinimumSize(300, 320);
        // Soon, however busy the machine: the content scrolls with the
        // buttons below it, or the window has grown; then a while in which
        // nothing else may change.
        (void)QTest::qWaitFor(
            [&] {
                return (rolle->verticalScrollBar()->isVisible() && darunter(rolle, ok)) || d.size() != vorher;
            },
            5000);
        QTest::qWait(100);
        if (hand != 0) {
            EXPECT_EQ(d.size(), vorher);
            EXPECT_TRUE(darunter(rolle, ok));
            EXPECT_TRUE(d.rect().contains(QRect(ok->mapTo(&d, QPoint(0, 0)), ok->size())));
            EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
        } else {
            EXPECT_EQ(d.size(), vorher + QSize(0, 120));
            EXPECT_TRUE(im_inhalt(rolle, ok));
            EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
        }
    }
}

TEST(Seitenrolle, DialogWieSeinFormularWoErPasst)
{
    testutil::StandardSchrift schrift;
    wie_das_formular(&Ui_VerbindungsmittelDialog::horizontalLayout_2, "verbindungsmittel");
    wie_das_formular(&Ui_MatfreiDialog::horizontalLayout_2, "material");
    // The question as it mostly comes, of a file that is not too old.
    wie_das_formular(&Ui_MiveDialog::horizontalLayout_4, "importfrage",
                     +[](Ui_MiveDialog &ui) { ui.lblError21->hide(); });
}

// The field that has the focus gives it up as it goes, after the area's
// own part is gone: a call into the half-destroyed area is what a sanitizer
// run reports.
TEST(Seitenrolle, FokusfeldGehtMitDerSeite)
{
    QWidget fenster;
    auto *seite = new QWidget(&fenster);
    (new QVBoxLayout(&fenster))->addWidget(seite);
    QLineEdit *feld = new QLineEdit(seite);
    (new QVBoxLayout(seite))->addWidget(feld);
    Seitenrolle::einrollen(seite);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    ASSERT_TRUE(feld->hasFocus());
    delete seite;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

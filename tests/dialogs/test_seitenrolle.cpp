// The dialogs whose content scrolls where the screen cannot hold it: where
// it can, each looks as its form alone, at the same size and pixel for
// pixel; made smaller by hand, their buttons stand in a row below the
// content, and large again, or shown again after they were closed so, they
// look as their forms; the focus stays where it was as the buttons move; a
// size given by hand stays when the content grows, which then scrolls. A
// page whose focused field goes with it is left alone by the focus it gives
// up.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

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
// gives it the size the user drags its frame to (Qt's resize goes to the
// window, not the window system).
bool von_hand(QWidget *d, QSize groesse)
{
    d->windowHandle()->resize(groesse);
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rolle->isAncestorOf(k) && rolle->verticalScrollBar()->isVisible(); },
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
    EXPECT_TRUE(rolle->isAncestorOf(k));
    EXPECT_EQ(bild, vorbild);
    EXPECT_TRUE(bild.save(testutil::screenshotPath(QString("seitenrolle_%1_wieder.png").arg(name))));
}

// The form's dialog made smaller by hand than its content, closed by
// Escape and shown again, as the program shows again the dialogs it made
// once: it opens as its form, at the form's size and pixel for pixel, its
// button `ok` back where the form puts it and nothing to scroll.
template <class Ui, class L>
void wieder_geoeffnet(L *Ui::*knoepfe, QPushButton *Ui::*ok, const char *name)
{
    SCOPED_TRACE(name);
    Formpaar<Ui> paar(knoepfe, nullptr);
    Formdialog &d = paar.d[1];
    Seitenrolle *rolle = paar.rolle;
    QPushButton *k = paar.ui[1].*ok;
    const QSize form = d.size();
    const QImage vorbild = ohne_fokus(&paar.d[0]);

    ASSERT_TRUE(von_hand(&d, form - QSize(150, 120)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rolle->isAncestorOf(k); }, 5000));
    QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 5000));

    d.show();
    QImage bild;
    (void)QTest::qWaitFor([&] { return (bild = ohne_fokus(&d)) == vorbild; }, 5000);
    EXPECT_EQ(d.size(), form);
    EXPECT_TRUE(rolle->isAncestorOf(k));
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
                     "verbindungsmittel");
    wieder_geoeffnet(&Ui_MatfreiDialog::horizontalLayout_2, &Ui_MatfreiDialog::pb_ok, "material");
}

// The widget that has the keyboard's focus keeps it while the buttons move
// below the content and back, and nothing else gets it meanwhile: the
// field the user clicked into and is typing in, or the button the keyboard
// went to (Backtab from the first field).
TEST(Seitenrolle, FokusBleibtWennDieKnoepfeUmziehen)
{
    testutil::StandardSchrift schrift;
    for (const bool knopf : {false, true}) {
        SCOPED_TRACE(knopf ? "OK" : "Name");
        Formpaar<Ui_MatfreiDialog> paar(&Ui_MatfreiDialog::horizontalLayout_2, nullptr);
        Formdialog &d = paar.d[1];
        Ui_MatfreiDialog &ui = paar.ui[1];
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(ui.name, Qt::LeftButton);
        QTest::keyClicks(ui.name, "Fichte");
        if (knopf)
            QTest::keyClick(ui.name, Qt::Key_Backtab);
        QWidget *fokus = knopf ? static_cast<QWidget *>(ui.pb_ok) : ui.name;
        ASSERT_EQ(QApplication::focusWidget(), fokus);
        QList<QWidget *> bekommen;
        const auto wechsel = QObject::connect(qApp, &QApplication::focusChanged,
                                              [&bekommen](QWidget *, QWidget *jetzt) { bekommen << jetzt; });
        const QSize form = d.size();
        for (const QSize groesse : {form - QSize(150, 120), form}) {
            const bool darin = groesse == form;
            SCOPED_TRACE(darin ? "zurück" : "darunter");
            ASSERT_TRUE(von_hand(&d, groesse));
            ASSERT_TRUE(QTest::qWaitFor([&] { return paar.rolle->isAncestorOf(ui.pb_ok) == darin; }, 5000));
            EXPECT_EQ(QApplication::focusWidget(), fokus);
            // Typed on: the window's keys go to its focus.
            if (!knopf)
                QTest::keyClick(d.windowHandle(), Qt::Key_N);
        }
        QObject::disconnect(wechsel);
        EXPECT_EQ(ui.name->text(), knopf ? "Fichte" : "Fichtenn");
        for (QWidget *w : bekommen)
            EXPECT_TRUE(w == fokus || w == nullptr) << "the focus went to " << w->objectName().toStdString();
    }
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
        ASSERT_TRUE(rolle->isAncestorOf(ok));
        if (hand != 0) {
            // Smaller than the content with its buttons, not than the
            // content alone: the buttons go below, and stay there; larger,
            // they stay where they are.
            Umzuege umzuege;
            ok->installEventFilter(&umzuege);
            ASSERT_TRUE(von_hand(&d, d.size() + QSize(0, hand)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return rolle->isAncestorOf(ok) == (hand > 0); }, 5000));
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
                return (rolle->verticalScrollBar()->isVisible() && !rolle->isAncestorOf(ok)) || d.size() != vorher;
            },
            5000);
        QTest::qWait(100);
        if (hand != 0) {
            EXPECT_EQ(d.size(), vorher);
            EXPECT_FALSE(rolle->isAncestorOf(ok));
            EXPECT_TRUE(d.rect().contains(QRect(ok->mapTo(&d, QPoint(0, 0)), ok->size())));
            EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
        } else {
            EXPECT_EQ(d.size(), vorher + QSize(0, 120));
            EXPECT_TRUE(rolle->isAncestorOf(ok));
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

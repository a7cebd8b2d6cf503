// When a window is fitted into the screen, on a real X screen with a
// window manager and a task bar, at 125 %: a place that Qt tells in passing
// while the window manager is still building the frame is not taken for the
// window's own, even where a layout that grows has sent the window there;
// a dialog shown again is centred again, wherever the fitting had to move
// it before; and a size the window had before the fitting, which the window
// manager gives it back late, is undone, three times at most, while a size
// of anyone else's is kept.
#include <QDialog>
#include <QLabel>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "dialogs/schirmplatz.h"
#include "tests/mainwindow/bildschirm.h"
#include "xschirm.h"

static const testutil::XSchirm::Wunsch schirm(1280, 720, 40, "1.25");

using namespace schirmtest;

namespace {

// A dialog fitted into the screen as it shows, as the program's are.
class Probe : public QDialog
{
public:
    // The size it takes as it shows, as a dialog that grows with its
    // content does; none keeps the size it has.
    QSize beim_zeigen;
    // The width of its scroll bar, for a dialog whose content scrolls.
    int balken = 0;

    Probe()
    {
        setObjectName("Probe");
        text = new QLabel("Probe", this);
        (new QVBoxLayout(this))->addWidget(text);
        resize(400, 240);
    }
    QLabel *text;

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        if (beim_zeigen.isValid())
            resize(beim_zeigen);
        Schirm_Einpassen(this, balken);
    }
};

// The places and sizes the window was told it has; the sizes that came
// from the window system.
class Orte : public QObject
{
public:
    QList<QPoint> gemeldet;
    QList<QSize> groessen, vom_system;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Move)
            gemeldet << static_cast<QMoveEvent *>(e)->pos();
        if (e->type() == QEvent::Resize) {
            groessen << static_cast<QResizeEvent *>(e)->size();
            if (e->spontaneous())
                vom_system << static_cast<QResizeEvent *>(e)->size();
        }
        return false;
    }
};

// The window manager held still for as long as the object lives.
struct Angehalten {
    Angehalten() { EXPECT_TRUE(testutil::XSchirm::verwaltung_anhalten(true)); }
    ~Angehalten() { testutil::XSchirm::verwaltung_anhalten(false); }
};

bool nahe(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 2;
}

} // namespace

// Shown while the window manager is busy: Qt is told the screen's corner, as
// it is while the frame is being built, and meanwhile the dialog's layout
// grows, which sends the window to the place Qt holds. Once framed, it
// stands centred where Qt showed it, whole in the free area.
TEST(Schirmwache, EinPlatzImVorbeigehenIstNichtDerDesFensters)
{
    Probe d;
    Orte orte;
    d.installEventFilter(&orte);
    QRect gezeigt;
    {
        Angehalten still;
        d.show();
        gezeigt = d.geometry();
        ASSERT_FALSE(nahe(gezeigt.topLeft(), QPoint(0, 0)));
        ASSERT_TRUE(testutil::XSchirm::lage_melden(d.winId(), QPoint(0, 0)));
        ASSERT_TRUE(warten([&] { return orte.gemeldet.contains(QPoint(0, 0)); }));
        d.text->setMinimumSize(480, 300);
        EXPECT_TRUE(warten([&] { return d.height() > gezeigt.height(); }));
    }
    ASSERT_TRUE(zeigen(&d));
    EXPECT_TRUE(im_freien(&d));
    EXPECT_TRUE(nahe(d.geometry().topLeft(), gezeigt.topLeft()))
        << als_text(d.geometry()).toStdString() << " shown at " << als_text(gezeigt).toStdString();
    EXPECT_TRUE(bild("schirmwache_vorbeigehen"));
}

// A dialog too large for the free area is made smaller and moved onto it;
// made small again and shown once more, it is centred again as Qt centres
// a dialog, not left where the fitting had put it.
TEST(Schirmwache, ZweitesZeigenWiederMittig)
{
    Probe d;
    d.resize(2000, 1500);
    ASSERT_TRUE(zeigen(&d));
    EXPECT_TRUE(im_freien(&d));
    const QRect erst = d.geometry();
    ASSERT_LT(erst.width(), 2000);
    d.hide();
    ASSERT_TRUE(warten([&] { return !d.isVisible(); }));
    d.resize(400, 240);
    ASSERT_TRUE(zeigen(&d));
    EXPECT_TRUE(im_freien(&d));
    const QPoint mitte = frei().center(), jetzt = d.geometry().center();
    EXPECT_LE(qAbs(jetzt.x() - mitte.x()), 20) << als_text(d.geometry()).toStdString();
    EXPECT_LE(qAbs(jetzt.y() - mitte.y()), 30) << als_text(d.geometry()).toStdString();
}

// A dialog that grows as it shows beyond what the free area holds is fitted
// into it. The window manager, having taken the window over while that was
// under way, gives it back the size it grew to (as openbox does now and
// then, after the window became active): the dialog asks for the fitted
// size again and lies whole on the free area. A size that anyone else
// gives it then (the user drags the frame) is theirs, and so is the grown
// size after that.
TEST(Schirmwache, EineFruehereGroesseVomFensterverwalterWirdZurueckgenommen)
{
    Probe d;
    d.beim_zeigen = QSize(1400, 900);
    ASSERT_TRUE(zeigen(&d));
    ASSERT_TRUE(im_freien(&d));
    const QSize eingepasst = d.size();
    ASSERT_LT(eingepasst.width(), 1400);
    const double f = d.devicePixelRatioF();
    const auto schirmpixel = [f](QSize s) { return QSize(qRound(s.width() * f), qRound(s.height() * f)); };

    ASSERT_TRUE(testutil::XSchirm::groesse_verlangen(d.winId(), schirmpixel(QSize(1400, 900))));
    QSize gesehen;
    EXPECT_TRUE(warten([&] { return d.size() != eingepasst && (gesehen = d.size()).isValid(); }, 2000) ||
                d.size() == eingepasst)
        << "the window manager's size never arrived";
    EXPECT_TRUE(warten([&] { return d.size() == eingepasst && im_freien(&d); }))
        << als_text(d.geometry()).toStdString();
    EXPECT_TRUE(bild("schirmwache_zurueckgenommen"));

    const QSize vom_nutzer(500, 300);
    ASSERT_TRUE(testutil::XSchirm::groesse_verlangen(d.winId(), schirmpixel(vom_nutzer)));
    EXPECT_TRUE(warten([&] { return d.size() == vom_nutzer; }));
    ASSERT_TRUE(testutil::XSchirm::groesse_verlangen(d.winId(), schirmpixel(QSize(1400, 900))));
    EXPECT_TRUE(warten([&] { return d.width() == 1400; })) << als_text(d.geometry()).toStdString();
    QTest::qWait(200);
    EXPECT_EQ(d.width(), 1400);
}

// The window manager gives the grown size back again and again: the watch
// asks for the fitted size SCHIRM_NACHFRAGEN times (three), then leaves the
// window at the size the window manager insists on, and goes. A give-back of the window
// manager's own once the dialog shows framed counts as well; one that came
// while the frame was being built is no late word on the fitted size.
TEST(Schirmwache, EineFruehereGroesseDreimalZurueckgenommen)
{
    Probe d;
    d.beim_zeigen = QSize(1400, 900);
    Orte orte;
    d.installEventFilter(&orte);
    ASSERT_TRUE(zeigen(&d));
    orte.vom_system.clear();
    ASSERT_TRUE(im_freien(&d));
    const QSize eingepasst = d.size();
    ASSERT_LT(eingepasst.width(), 1400);
    const QSize spaet(1400, 900);
    const double f = d.devicePixelRatioF();
    const QSize spaet_schirm(qRound(spaet.width() * f), qRound(spaet.height() * f));
    const auto wache = [&d] { return d.findChild<QObject *>("schirmwache", Qt::FindDirectChildrenOnly); };

    // One give-back more than the watch undoes; each request brings at
    // least one.
    const int zuviel = SCHIRM_NACHFRAGEN + 1;
    for (int mal = 1; orte.vom_system.count(spaet) < zuviel && mal <= zuviel; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_NE(wache(), nullptr) << "the watch went before give-back " << zuviel;
        const int vorher = orte.vom_system.count(spaet);
        ASSERT_TRUE(testutil::XSchirm::groesse_verlangen(d.winId(), spaet_schirm));
        ASSERT_TRUE(warten([&] { return orte.vom_system.count(spaet) > vorher; }))
            << "the window manager's size never arrived";
        if (orte.vom_system.count(spaet) <= SCHIRM_NACHFRAGEN) {
            EXPECT_TRUE(warten([&] { return d.size() == eingepasst; })) << als_text(d.geometry()).toStdString();
            ASSERT_TRUE(zeigen(&d));
            EXPECT_TRUE(im_freien(&d));
            EXPECT_EQ(d.size(), eingepasst);
        }
    }
    ASSERT_EQ(orte.vom_system.count(spaet), zuviel);
    QTest::qWait(300);
    EXPECT_EQ(d.size(), spaet) << "give-back " << zuviel << " is the window manager's";
    EXPECT_EQ(wache(), nullptr);
}

// A dialog whose content scrolls, higher than the free area: the height
// gives way, and the width grows by the scroll bar, once, also when the
// window is fitted again with its own frame.
TEST(Schirmwache, DerRollbalkenKommtNurEinmalDazu)
{
    Probe d;
    d.beim_zeigen = QSize(600, 900);
    d.balken = 17;
    ASSERT_TRUE(zeigen(&d));
    EXPECT_TRUE(im_freien(&d));
    EXPECT_LT(d.height(), 900);
    EXPECT_EQ(d.width(), 617);
}

// The window manager, held while the dialog grows as it shows, tells it in
// passing a place and the size its X window still has, the form's. The
// place the program chose is asked for again at once, and with it the size
// the dialog has now, not the form's that Qt was told: framed, the dialog
// has its grown size, also on the X server.
TEST(Schirmwache, DieGroesseDesFormularsImVorbeigehenGehtNichtMit)
{
    Probe d;
    d.beim_zeigen = QSize(520, 330);
    const double f = d.devicePixelRatioF();
    Orte orte;
    d.installEventFilter(&orte);
    {
        Angehalten still;
        d.show();
        ASSERT_EQ(d.size(), QSize(520, 330));
        ASSERT_TRUE(testutil::XSchirm::lage_melden(d.winId(), QPoint(100, 100),
                                                   QSize(qRound(400 * f), qRound(240 * f))));
        ASSERT_TRUE(warten([&] { return orte.gemeldet.contains(QPoint(80, 80)); }));
    }
    ASSERT_TRUE(zeigen(&d));
    QTest::qWait(300);
    EXPECT_EQ(d.size(), QSize(520, 330));
    const QMargins rand = d.windowHandle()->frameMargins();
    const QRect x = testutil::XSchirm::rahmen(d.winId());
    EXPECT_NEAR(x.width(), (520 + rand.left() + rand.right()) * f, 3) << als_text(x).toStdString();
    EXPECT_NEAR(x.height(), (330 + rand.top() + rand.bottom()) * f, 3) << als_text(x).toStdString();
}

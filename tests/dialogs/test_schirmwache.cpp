// When a window is fitted into the screen, on a real X screen with a
// window manager and a task bar, at 125 %: a place that Qt tells in passing
// while the window manager is still building the frame is not taken for the
// window's own, even where a layout that grows has sent the window there;
// and a dialog shown again is centred again, wherever the fitting had to
// move it before.
#include <QDialog>
#include <QLabel>
#include <QMoveEvent>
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
        Schirm_Einpassen(this);
    }
};

// The places the window was told it stands at.
class Orte : public QObject
{
public:
    QList<QPoint> gemeldet;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Move)
            gemeldet << static_cast<QMoveEvent *>(e)->pos();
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

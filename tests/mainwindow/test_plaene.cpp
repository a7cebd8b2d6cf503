// The four plans of the main window on the example position: walls with
// their highlight and colours, ribs, the sheathing boards blended by the
// slider with their two pictures, the load plan, zoom and fit, and the
// drawing tools they share.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QTableWidget>
#include <cmath>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "mainwindow/planzeichnung.h"

using namespace fenstertest;

namespace {

template <class T>
QList<T *> elemente(QGraphicsScene *s)
{
    QList<T *> l;
    for (QGraphicsItem *it : s->items(Qt::AscendingOrder))
        if (it->type() == T::Type)
            l << static_cast<T *>(it);
    return l;
}

QStringList texte(QGraphicsScene *s)
{
    QStringList l;
    for (auto *t : elemente<QGraphicsSimpleTextItem>(s))
        l << t->text();
    return l;
}

void near_rect(const QRectF &ist, const QRectF &soll)
{
    EXPECT_NEAR(ist.x(), soll.x(), 1e-9);
    EXPECT_NEAR(ist.y(), soll.y(), 1e-9);
    EXPECT_NEAR(ist.width(), soll.width(), 1e-9);
    EXPECT_NEAR(ist.height(), soll.height(), 1e-9);
}

struct Fenster {
    Beispiel b;
    MainWindow w;
    Fenster()
    {
        w.resize(1100, 700);
        w.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(Planwerkzeuge, MassstabUndPfeile)
{
    // The longer side is 500 units: 12 m x 8 m gives 500/12 per metre.
    EXPECT_DOUBLE_EQ(plan_massstab(12, 8), 500.0 / 12);
    EXPECT_DOUBLE_EQ(plan_massstab(10, 6), 50.0);
    EXPECT_EQ(plan_massstab(0, 0), 0.0);

    QGraphicsScene s;
    sceneArrow(&s, 0.2, 0, 0, 0, 0.0005, "kurz", Qt::red, 1);
    EXPECT_TRUE(s.items().isEmpty());
    // Shaft 40 long, head a fifth of it (8), barbs at 30 degrees; the label
    // of a vertical arrow sits beside its tip. Pen 0.9 is a hairline.
    sceneArrow(&s, 0.2, 0, 0, 0, 40, "y", Qt::darkGreen, 0.9);
    const auto linien = elemente<QGraphicsLineItem>(&s);
    ASSERT_EQ(linien.size(), 3);
    EXPECT_NEAR(linien[1]->line().length(), 8.0, 1e-9);
    EXPECT_NEAR(std::fabs(linien[1]->line().p2().x()), 8.0 * std::sin(M_PI / 6), 1e-9);
    EXPECT_NEAR(linien[1]->line().p2().y(), 40 - 8.0 * std::cos(M_PI / 6), 1e-9);
    EXPECT_EQ(linien[0]->pen().width(), 0);
    const auto schrift = elemente<QGraphicsSimpleTextItem>(&s);
    ASSERT_EQ(schrift.size(), 1);
    const QRectF r = schrift[0]->boundingRect();
    EXPECT_NEAR(schrift[0]->pos().x(), r.width() / 2, 1e-9);
    EXPECT_NEAR(schrift[0]->pos().y(), 40 - r.height() / 2, 1e-9);
    // A negative head size is an absolute length.
    QGraphicsScene s2;
    sceneArrow(&s2, -5, 0, 0, 100, 0, QString(), Qt::red, 2);
    EXPECT_NEAR(elemente<QGraphicsLineItem>(&s2)[1]->line().length(), 5.0, 1e-9);
}

TEST(Planwerkzeuge, RippenUndPlatten)
{
    // Plate 500 x 250, edge ribs 10, inner ribs 5 wide at 100 in y: inner
    // ribs at x = 100 + 5 - 2.5 = 102.5, 202.5, 302.5, 402.5 (< 490).
    const QVector<QRectF> y = plan_rippen(500, 250, 10, 5, 100, 1);
    ASSERT_EQ(y.size(), 8);
    near_rect(y[4], QRectF(102.5, 10, 5, 230));
    near_rect(y[7], QRectF(402.5, 10, 5, 230));
    // A spacing longer than the plate leaves the four edge ribs.
    EXPECT_EQ(plan_rippen(500, 250, 10, 5, 600, 0).size(), 4);

    // Boards standing in y, 1.25 m x 2.5 m on a plate 10 m x 6 m (s = 50):
    // columns of 2.5, 2.5, 1.0 m; 1.0, 2.5, 2.5 m; 2.5, 2.5, 1.0 m ...
    const QVector<QRectF> stehend = plan_platten(500, 300, 62.5, 125, 31.25, 1);
    ASSERT_EQ(stehend.size(), 8 * 3);
    const double soll[3][3] = {{125, 125, 50}, {50, 125, 125}, {125, 125, 50}};
    for (int spalte = 0; spalte < 3; ++spalte)
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(stehend[3 * spalte + i].height(), soll[spalte][i], 1e-9) << spalte << " " << i;
            EXPECT_NEAR(stehend[3 * spalte + i].x(), 62.5 * spalte, 1e-9);
        }
    // Lying in x, rib spacing 0.625 m: the second row begins with a piece
    // 0.625 m long (31.25 units), the first and third with a full board.
    const QVector<QRectF> liegend = plan_platten(500, 300, 62.5, 125, 31.25, 0);
    QVector<QRectF> zeilenanfang;
    for (const QRectF &r : liegend)
        if (r.x() == 0)
            zeilenanfang << r;
    ASSERT_EQ(zeilenanfang.size(), 5);
    EXPECT_EQ(zeilenanfang[0].width(), 125);
    EXPECT_EQ(zeilenanfang[1].width(), 31.25);
    EXPECT_EQ(zeilenanfang[2].width(), 125);
    EXPECT_EQ(zeilenanfang[4].height(), 300 - 4 * 62.5);
    // Every piece ends at the plate's edge.
    for (const QRectF &r : stehend + liegend)
        EXPECT_TRUE(QRectF(0, 0, 500, 300).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(r));
    EXPECT_TRUE(plan_platten(500, 300, 0, 125, 31.25, 0).isEmpty());
}

TEST(Wandplan, WaendeDesBeispiels)
{
    Fenster f;
    MainWindow &w = f.w;
    const double s = 500.0 / 12;
    // One entry per wall; wall 1 along x from (0, 0) to (6, 0), 0.175 m
    // thick: the bar (0, -0.0875 s) 6 s long and 0.175 s high. Wall 5 in y
    // at x = 6 from y = 0 to 4. Wall 6 is oblique, (8, 0) to (12, 3): its
    // bar lies on that line, 5 m long (3-4-5 triangle) and 0.175 m thick.
    ASSERT_EQ(w.wandItems.size(), 6);
    near_rect(w.wandItems[0]->rect(), QRectF(0, -0.0875 * s, 6 * s, 0.175 * s));
    near_rect(w.wandItems[4]->rect(), QRectF((6 - 0.0875) * s, 0, 0.175 * s, 4 * s));
    const QGraphicsRectItem *schraeg = w.wandItems[5];
    const QRectF r = schraeg->rect();
    EXPECT_NEAR(r.width(), 5 * s, 1e-9);
    EXPECT_NEAR(r.height(), 0.175 * s, 1e-9);
    const QPointF anfang = schraeg->mapToScene(QPointF(r.left(), r.center().y()));
    const QPointF ende = schraeg->mapToScene(QPointF(r.right(), r.center().y()));
    EXPECT_NEAR(anfang.x(), 8 * s, 1e-6);
    EXPECT_NEAR(anfang.y(), 0, 1e-6);
    EXPECT_NEAR(ende.x(), 12 * s, 1e-6);
    EXPECT_NEAR(ende.y(), 3 * s, 1e-6);
    // Its number sits on the bar's middle, (10, 1.5).
    EXPECT_TRUE(schraeg->sceneBoundingRect().contains(QPointF(10 * s, 1.5 * s)));
    // Selected in the table, it is highlighted along the same line.
    w.tabelleWaende->selectRow(5);
    QApplication::processEvents();
    int rot = 0;
    for (const QGraphicsRectItem *x : elemente<QGraphicsRectItem>(w.sceneWand))
        if (x->pen().color() == Qt::red && x->rotation() != 0.0) {
            ++rot;
            EXPECT_NEAR(x->mapToScene(x->rect().topRight()).x(), schraeg->mapToScene(r.topRight()).x(), 1e-6);
        }
    EXPECT_GT(rot, 0);
    w.tabelleWaende->clearSelection();
    // The form's lock box starts checked: the walls show their materials,
    // the example's wall 5 being masonry (1), the others timber (0).
    ASSERT_TRUE(w.cb_mive_wand_lock->isChecked());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.wandItems[i]->brush().color(), i == 4 ? wandMauerColor : wandHolzColor) << i;
    // Numbers at the walls' middles, red; the axes last.
    const QStringList t = texte(w.sceneWand);
    for (const char *n : {"1", "2", "3", "4", "5", "6", "x", "y"})
        EXPECT_TRUE(t.contains(n)) << n;
    EXPECT_EQ(w.sceneWand->backgroundBrush().color(), areaColor);

    // The plate within an aspect ratio of 6: 12 m x 8 m allows 48 m and 72 m;
    // a height of 2 m, once its edit is finished, lowers the width's to 12 m.
    EXPECT_EQ(w.ed_Tafel_b->maximum(), 48.0);
    EXPECT_EQ(w.ed_Tafel_h->maximum(), 72.0);
    w.ed_Tafel_h->setValue(2.0);
    emit w.ed_Tafel_h->editingFinished();
    EXPECT_EQ(w.ed_Tafel_b->maximum(), 12.0);
}

TEST(Wandplan, KurzeWandBehaeltIhrenPlatzUndFarbenNachMaterial)
{
    Fenster f;
    MainWindow &w = f.w;
    // Wall 2 of no length: it gets no bar, but a place, so wall 3 stays the
    // entry of row 2 and a click on it selects row 2.
    w.tabelleWaende->item(1, 3)->setData(Qt::EditRole, 0.0);
    ASSERT_EQ(w.wandItems.size(), 6);
    EXPECT_FALSE(w.wandItems[1]->isVisible());
    EXPECT_FALSE(texte(w.sceneWand).contains("2"));
    w.wandItems[2]->setSelected(true);
    ASSERT_EQ(w.tabelleWaende->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(w.tabelleWaende->selectionModel()->selectedRows()[0].row(), 2);

    // With the lock box unchecked every wall is timber coloured.
    w.tabelleWaende->clearSelection();
    w.cb_mive_wand_lock->setChecked(false);
    w.drawWaende();
    EXPECT_EQ(w.wandItems[4]->brush().color(), wandHolzColor);
    EXPECT_EQ(w.wandItems[0]->brush().color(), wandHolzColor);
}

TEST(Planansicht, ZoomUndEinpassen)
{
    Fenster f;
    MainWindow &w = f.w;
    // (1/0.9)^4 = 1.52416; the zoom-in button is on below 3, so it goes off
    // at the 11th step ((1/0.9)^11 = 3.19).
    for (int i = 0; i < 4; ++i)
        w.btnImageZoomInWand->click();
    EXPECT_NEAR(w.scaleFactorWand, 1.5241579, 1e-6);
    for (int i = 4; i < 10; ++i)
        w.zoomInWand();
    EXPECT_TRUE(w.btnImageZoomInWand->isEnabled());
    w.zoomInWand();
    EXPECT_FALSE(w.btnImageZoomInWand->isEnabled());
    // 0.9^10 = 0.349 keeps zoom-out on, 0.9^11 = 0.314 turns it off.
    for (int i = 0; i < 10; ++i)
        w.zoomOutRippen();
    EXPECT_TRUE(w.btnImageZoomOutRippen->isEnabled());
    w.zoomOutRippen();
    EXPECT_FALSE(w.btnImageZoomOutRippen->isEnabled());
    EXPECT_NEAR(w.scaleFactorRippen, std::pow(0.9, 11), 1e-12);

    // Fitting shows every item and leaves the factor alone.
    w.fitToWindowWand();
    EXPECT_NEAR(w.scaleFactorWand, std::pow(1 / 0.9, 11), 1e-9);
    const QRect sichtbar = w.gv_waende->viewport()->rect();
    const QRect plan = w.gv_waende->mapFromScene(w.sceneWand->itemsBoundingRect()).boundingRect();
    EXPECT_TRUE(sichtbar.adjusted(-2, -2, 2, 2).contains(plan));
    EXPECT_GT(plan.width() + plan.height(), (sichtbar.width() + sichtbar.height()) / 3);

    // The load page zooms only while the table has rows.
    w.tabelleLastT->setRowCount(0);
    w.zoomInLastT();
    EXPECT_EQ(w.scaleFactorLastT, 1.0);
}

TEST(Rippenplan, RippenDesBeispiels)
{
    Fenster f;
    MainWindow &w = f.w;
    // Inner rib axes at k·ar from the edge rib's axis, while the rib's start
    // lies before the far edge rib: counted here from the model's sizes.
    const double s = 500.0 / 12, br = QDATA.RandRippe_b * 0.001 * s, bi = QDATA.InnenRippe_b * 0.001 * s;
    const double a = QDATA.ar * s;
    const double ende = (QDATA.Ausrichtung_Rippen == AUSRICHTUNG_Y ? 12 : 8) * s - br;
    int innen = 0;
    for (double x = a + br / 2 - bi / 2; x < ende; x += a)
        ++innen;
    ASSERT_GT(innen, 5);
    int rippen = 0;
    for (auto *r : elemente<QGraphicsRectItem>(w.sceneRippen))
        rippen += r->brush().color() == wandHolzColor;
    EXPECT_EQ(rippen, 4 + innen);

    // A spacing beyond the plate leaves the edge ribs.
    w.ed_Rippen_ar->setMaximum(20);
    w.ed_Rippen_ar->setValue(15);
    rippen = 0;
    for (auto *r : elemente<QGraphicsRectItem>(w.sceneRippen))
        rippen += r->brush().color() == wandHolzColor;
    EXPECT_EQ(rippen, 4);
    // Widths follow the heights: at least a quarter, cut to whole mm.
    w.ed_RandRippen_h->setValue(250);
    EXPECT_EQ(w.ed_RandRippen_b->minimum(), 62);
}

TEST(Beplankungsplan, SchiebereglerBlendet)
{
    Fenster f;
    MainWindow &w = f.w;
    w.gb_bplo->setChecked(true);
    w.gb_bplu->setChecked(true);
    // The alpha of the boards of each side and of the ribs, by the colours
    // of their brushes.
    auto alphas = [&](int &oben_unten, int &rippen) {
        oben_unten = rippen = -1;
        for (auto *r : elemente<QGraphicsRectItem>(w.sceneBeplankung)) {
            const QColor c = r->brush().color();
            if (c.red() == 237 && c.green() == 220 && c.blue() == 138)
                oben_unten = std::max(oben_unten, c.alpha());
            else if (c.red() == 255 && c.green() == 255 && c.blue() == 255 && r->pen().color().red() == 50)
                rippen = c.alpha();
        }
    };
    const struct {
        int v, boards, ribs;
    } faelle[] = {
        {0, 255, 0},     // lower boards only: 255 − 0
        {100, 55, 200},  // lower 255 − 200, ribs 2·100
        {127, 0, 254},   // both sides transparent, ribs 254
        {128, 0, 254},   // upper 2·128 − 256 = 0, ribs 2·(255 − 128)
        {200, 144, 110}, // upper 400 − 256, ribs 2·55
        {255, 254, 0},   // upper 510 − 256
    };
    for (const auto &c : faelle) {
        w.sl_plotRippen->setValue(c.v);
        int boards, ribs;
        alphas(boards, ribs);
        EXPECT_EQ(boards, c.boards) << c.v;
        EXPECT_EQ(ribs, c.ribs) << c.v;
    }
    // Without a lower side, the ribs stay opaque below the middle.
    w.gb_bplu->setChecked(false);
    w.sl_plotRippen->setValue(10);
    int boards, ribs;
    alphas(boards, ribs);
    EXPECT_EQ(ribs, 255);
    EXPECT_EQ(boards, 0);
}

TEST(Beplankungsplan, BilderFuerDasDokument)
{
    Fenster f;
    MainWindow &w = f.w;
    w.tabWidget->setCurrentWidget(w.tab6);
    w.sl_plotRippen->setValue(77);
    // Print size 12 cm x 15 cm: 12 · 474 / 5 = 1137.6, cut to 1137 pixels.
    w.dsb_beplankung_b->setValue(12);
    w.dsb_beplankung_h->setValue(15);
    w.save_beplankung_bmp();
    const QImage oben(QString::fromStdString(f.b.datei("DECKE_01o.bmp")));
    const QImage unten(QString::fromStdString(f.b.datei("DECKE_01u.bmp")));
    EXPECT_EQ(oben.width(), 1137);
    EXPECT_EQ(unten.width(), 1137);
    EXPECT_NE(oben, unten);
    EXPECT_EQ(w.sl_plotRippen->value(), 77);
    EXPECT_EQ(w.tabWidget->currentWidget(), w.tab6);
}

// A link in a picture's place to a FIFO, a device or a folder: the picture
// was written into what it points to (into a FIFO with no reader the window
// waited for ever). A picture is saved as every file is, and through a link
// or in its own place only into a regular file: nothing reaches the FIFO,
// the device, the socket and the folder stay, the link too, and the other
// picture is written.
TEST(Beplankungsplan, BilderNurInGewoehnlicheDateien)
{
    Fenster f;
    MainWindow &w = f.w;
    const std::string oben = f.b.datei("DECKE_01o.bmp"), unten = f.b.datei("DECKE_01u.bmp");
    const std::string fifo = f.b.datei("fifo"), geraet = f.b.datei("geraet"), ordner = f.b.datei("ordner");
    testutil::FifoLeser leser(fifo);
    std::vector<std::string> ziele{fifo, ordner};
    if (testutil::nullDevice(geraet))
        ziele.push_back(geraet);
    ASSERT_EQ(mkdir(ordner.c_str(), 0755), 0);
    w.dsb_beplankung_b->setValue(12);
    w.dsb_beplankung_h->setValue(15);
    for (const std::string &ziel : ziele) {
        remove(oben.c_str());
        remove(unten.c_str());
        ASSERT_EQ(symlink(ziel.c_str(), oben.c_str()), 0);
        w.save_beplankung_bmp();
        struct stat st;
        ASSERT_EQ(lstat(oben.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << ziel;
        ASSERT_EQ(stat(ziel.c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << ziel;
        EXPECT_FALSE(QImage(QString::fromStdString(unten)).isNull()) << ziel;
    }
    EXPECT_EQ(leser.bytes(), 0);
    // The same in the picture's own place: a FIFO, a device or a socket
    // there stays as it is, and the other picture is written.
    using testutil::Sonderdatei;
    for (const Sonderdatei art : {Sonderdatei::Fifo, Sonderdatei::Geraet, Sonderdatei::Socket}) {
        remove(oben.c_str());
        remove(unten.c_str());
        if (!testutil::sonderdatei(oben, art)) {
            ASSERT_EQ(art, Sonderdatei::Geraet);
            std::printf("no device node could be made here: that case was left out\n");
            continue;
        }
        w.save_beplankung_bmp();
        EXPECT_TRUE(testutil::ist_sonderdatei(oben, art)) << testutil::sonderdatei_name(art);
        EXPECT_FALSE(QImage(QString::fromStdString(unten)).isNull()) << testutil::sonderdatei_name(art);
    }
    // Where the link points to nothing yet, the picture is made there.
    remove(oben.c_str());
    ASSERT_EQ(symlink("bild.bmp", oben.c_str()), 0);
    w.save_beplankung_bmp();
    EXPECT_FALSE(QImage(QString::fromStdString(f.b.datei("bild.bmp"))).isNull());
}

TEST(Lastplan, LastInXAufEinerUndBeidenSeiten)
{
    Fenster f;
    MainWindow &w = f.w;
    // Plate 10 m x 6 m, one load w = 2 kN/m, e = 0 in x: s = 50, L = 300,
    // n = 300·20/500 = 12 intervals, 13 arrows; the trapezoid is the
    // rectangle x = −65 … −5 along the left edge, 60 units wide.
    w.ed_Tafel_h->setValue(6);
    w.ed_Tafel_b->setValue(10);
    QTableWidget *t = w.tabelleLastT;
    t->setRowCount(0);
    w.newLastT(0);
    t->item(0, 1)->setData(Qt::EditRole, 2.0);
    w.drawLastT(0, 0);
    auto flaechen = elemente<QGraphicsPolygonItem>(w.sceneLastT);
    ASSERT_EQ(flaechen.size(), 1);
    near_rect(flaechen[0]->polygon().boundingRect(), QRectF(-65, 0, 60, 300));
    int pfeile = 0;
    for (auto *l : elemente<QGraphicsLineItem>(w.sceneLastT))
        pfeile += l->pen().color() == Qt::red;
    EXPECT_EQ(pfeile, 13 * 3);
    EXPECT_EQ(texte(w.sceneLastT).count("2.00 kN/m"), 2);
    EXPECT_TRUE(texte(w.sceneLastT).contains("S"));

    // On both sides: halved values, and a second rectangle 505 … 565, again
    // 60 wide since the table's largest value is halved too.
    t->cellWidget(0, 4)->findChild<QCheckBox *>()->setChecked(true);
    w.drawLastT(0, 0);
    flaechen = elemente<QGraphicsPolygonItem>(w.sceneLastT);
    ASSERT_EQ(flaechen.size(), 2);
    near_rect(flaechen[0]->polygon().boundingRect(), QRectF(505, 0, 60, 300));
    near_rect(flaechen[1]->polygon().boundingRect(), QRectF(-65, 0, 60, 300));
    EXPECT_EQ(texte(w.sceneLastT).count("1.00 kN/m"), 4);

    // e = h/6 = 1 m: w1 = 0 at the top, w2 = 2w at the bottom, a triangle;
    // one side again, the largest value 4 drawn 60 high.
    t->cellWidget(0, 4)->findChild<QCheckBox *>()->setChecked(false);
    t->item(0, 2)->setData(Qt::EditRole, 1.0);
    w.drawLastT(0, 0);
    flaechen = elemente<QGraphicsPolygonItem>(w.sceneLastT);
    ASSERT_EQ(flaechen.size(), 1);
    const QPolygonF p = flaechen[0]->polygon();
    EXPECT_NEAR(p[1].x(), -65, 1e-9);
    EXPECT_NEAR(p[2].x(), -5, 1e-9);
    EXPECT_TRUE(texte(w.sceneLastT).contains("0.00 kN/m"));
    EXPECT_TRUE(texte(w.sceneLastT).contains("4.00 kN/m"));
}

TEST(Lastplan, LeereTabelleUndNegativeLast)
{
    Fenster f;
    MainWindow &w = f.w;
    QTableWidget *t = w.tabelleLastT;
    // Without loads: plate, centre and axes, flat trapezoids, no arrows.
    t->setRowCount(0);
    w.drawLastT(0, 0);
    EXPECT_EQ(texte(w.sceneLastT).count("0.00 kN/m"), 2);
    int pfeile = 0;
    for (auto *l : elemente<QGraphicsLineItem>(w.sceneLastT))
        pfeile += l->pen().color() == Qt::red;
    EXPECT_EQ(pfeile, 0);

    // A negative load beside a positive one points away from the plate,
    // its trapezoid starting 5 units outside the left edge.
    w.newLastT(0);
    w.newLastT(1);
    t->item(0, 1)->setData(Qt::EditRole, 2.0);
    t->item(1, 1)->setData(Qt::EditRole, -1.0);
    t->setCurrentCell(1, 1);
    w.drawLastT(1, 1);
    const auto flaechen = elemente<QGraphicsPolygonItem>(w.sceneLastT);
    ASSERT_EQ(flaechen.size(), 1);
    const QRectF r = flaechen[0]->polygon().boundingRect();
    EXPECT_NEAR(r.right(), -5, 1e-9);
    EXPECT_NEAR(r.left(), -35, 1e-9);
}

TEST(PlanBild, JederPlan)
{
    testutil::StandardSchrift schrift;
    Fenster f;
    MainWindow &w = f.w;
    w.gb_bplu->setChecked(true);
    const struct {
        QWidget *seite;
        const char *name;
        int regler;
    } bilder[] = {{w.tab1, "plan_waende", 0},       {w.tab2, "plan_rippen", 0},
                  {w.tab3, "plan_beplankung_unten", 0}, {w.tab3, "plan_beplankung_rippen", 128},
                  {w.tab3, "plan_beplankung_oben", 255}, {w.tab6, "plan_lasten", 0}};
    for (const auto &b : bilder) {
        w.tabWidget->setCurrentWidget(b.seite);
        w.sl_plotRippen->setValue(b.regler);
        QApplication::processEvents();
        EXPECT_TRUE(testutil::saveScreenshot(&w, b.name)) << b.name;
    }
}

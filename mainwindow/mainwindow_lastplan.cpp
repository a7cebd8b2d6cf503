// The load plan of the main window: the load case of the current table row
// as a trapezoid with arrows beside the centre of the wall weights.
#include "mainwindow.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLayout>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "mainwindow/planzeichnung.h"
#include "model/tarv31_data.h"

namespace {

// Drawing height of the largest edge value, and the arrows on the longer side.
const double LAST_HOEHE = 60.0;
const int PFEILE = 20;

QPen rote_linie()
{
    QPen stift(Qt::red, 0);
    stift.setCosmetic(true);
    return stift;
}

// The arrows of a trapezoid: from the edge at `null` across to its far side.
void last_pfeile(QGraphicsScene *scene, int n, double L, double a1, double a2, bool waagrecht, double null)
{
    const double kopf = -(L / 2.2) / n;
    for (int i = 0; i <= n; ++i) {
        const double t = i * L / n;
        const double spitze = null + a1 + i * (a2 - a1) / n;
        if (waagrecht)
            sceneArrow(scene, kopf, t, null, t, spitze, QString(), Qt::red, 0.9);
        else
            sceneArrow(scene, kopf, null, t, spitze, t, QString(), Qt::red, 0.9);
    }
}

// A load trapezoid along a horizontal edge at y0.
void scene_last_trapezV(QGraphicsScene *scene, int n, double y0, double L, double a1, double a2)
{
    scene->addPolygon(QPolygonF({QPointF(0, y0), QPointF(0, y0 + a1), QPointF(L, y0 + a2), QPointF(L, y0)}),
                      rote_linie(), QBrush(QColor(255, 200, 200)));
    last_pfeile(scene, n, L, a1, a2, true, y0);
}

// The same along a vertical edge at x0.
void scene_last_trapezH(QGraphicsScene *scene, int n, double x0, double L, double a1, double a2)
{
    scene->addPolygon(QPolygonF({QPointF(x0, 0), QPointF(x0 + a1, 0), QPointF(x0 + a2, L), QPointF(x0, L)}),
                      rote_linie(), QBrush(QColor(255, 200, 200)));
    last_pfeile(scene, n, L, a1, a2, false, x0);
}

void lastwert(QGraphicsScene *scene, double x, double y, double w)
{
    QGraphicsSimpleTextItem *t = scene->addSimpleText(QString::number(w, 'f', 2) + " kN/m", QFont("Arial", 10));
    t->setPos(x, y);
}

} // namespace

void MainWindow::drawLastT(int, int)
{
    QTableWidget *t = tabelleLastT;
    const int r = std::max(t->currentRow(), 0);
    maske2data();
    read_input_tab2();
    TARV31_DATA &m = QDATA;
    m.cal_para_waende(VERTEILUNG_LAENGEN_EXZ);
    const double s = plan_massstab(m.Tafel_b, m.Tafel_h);
    sceneLastT->clear();

    const double b = m.Tafel_b, h = m.Tafel_h, P = b * s, Q = h * s;
    sceneLastT->addRect(0, 0, P, Q, QPen(Qt::black, 0), QBrush(QColor(237, 220, 138)));

    // The centre of the wall weights.
    const double c = 0.04 * std::min(b, h);
    sceneLastT->addLine((m.x_s - c) * s, m.y_s * s, (m.x_s + c) * s, m.y_s * s, QPen(Qt::black, 0));
    sceneLastT->addLine(m.x_s * s, (m.y_s - c) * s, m.x_s * s, (m.y_s + c) * s, QPen(Qt::black, 0));
    sceneLastT->addSimpleText("S", QFont("Courier New", 12))->setPos(m.x_s * s + 6, m.y_s * s + 6);
    plan_achsen(sceneLastT);

    const QAbstractItemModel *zellen = t->model();
    const double w = zellen->data(zellen->index(r, 1), Qt::EditRole).toDouble();
    const double e = zellen->data(zellen->index(r, 2), Qt::EditRole).toDouble();
    const int richtung = TARV31_DATA::string2richtung(zellen->data(zellen->index(r, 3), Qt::EditRole).toString());
    const QCheckBox *box = lastT_checkbox(r);
    const bool beidseitig = box && box->isChecked();

    const double L = richtung == 0 ? Q : P;
    const double kante = richtung == 0 ? h : b;
    double w1 = (1 - 6 * e / kante) * w, w2 = (1 + 6 * e / kante) * w;
    if (beidseitig) {
        w1 /= 2;
        w2 /= 2;
    }
    // The largest edge value of the table is drawn 60 units high. A table
    // of loads that all point away from the plate scales by the largest of
    // them, so they too are drawn outside it; loads of 0 draw flat.
    double groesste = get_max_last(t);
    if (!(groesste > 0.0)) {
        groesste = 0.0;
        for (double x : lastT_randwerte(t))
            groesste = std::max(groesste, std::fabs(x));
    }
    const double k = groesste > 0.0 && std::isfinite(groesste) ? LAST_HOEHE / groesste : 0.0;
    const int n = std::max(1, static_cast<int>(L * PFEILE / std::max(P, Q)));
    const double o = w >= 0 ? LAST_HOEHE : 0.0;

    if (richtung == 0) {
        if (beidseitig) {
            scene_last_trapezH(sceneLastT, n, P + 5 + (LAST_HOEHE - o), Q, k * w1, k * w2);
            lastwert(sceneLastT, P + 5, -30, w1);
            lastwert(sceneLastT, P + 5, Q + 10, w2);
        }
        scene_last_trapezH(sceneLastT, n, -5 - o, Q, k * w1, k * w2);
        lastwert(sceneLastT, -65, -30, w1);
        lastwert(sceneLastT, -65, Q + 10, w2);
    } else {
        if (beidseitig) {
            scene_last_trapezV(sceneLastT, n, Q + 5 + (LAST_HOEHE - o), P, k * w1, k * w2);
            lastwert(sceneLastT, -80, Q + 5, w1);
            lastwert(sceneLastT, P + 10, Q + 5, w2);
        }
        scene_last_trapezV(sceneLastT, n, -5 - o, P, k * w1, k * w2);
        lastwert(sceneLastT, -80, -40, w1);
        lastwert(sceneLastT, P + 10, -40, w2);
    }
    plan_gezeichnet(gv_LastT);
}

void MainWindow::drawLastT2()
{
    drawLastT(0, 0);
}

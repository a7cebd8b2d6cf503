// The plans of the main window: the wall plan and the rib plan, the zoom and
// fit of the four plan views, and the fit on a change of page.
#include "mainwindow.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QEvent>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QtMath>
#include <cmath>

#include "dialogs/feldgrenzen.h"
#include "mainwindow/planzeichnung.h"
#include "model/tarv31_data.h"

namespace {

// Walls shorter than this get no bar and no number.
const double WAND_MIN = 0.001;

// Zoom steps and the bounds of a view's zoom factor for its buttons.
const double ZOOM_SCHRITT = 0.9;
const double ZOOM_MAX = 3.0;
const double ZOOM_MIN = 0.333;

// The bar of a wall in scene units: along x or along y with the wall's
// thickness across. An oblique wall's bar lies along x from its start and is
// turned onto its line by wand_balken.
QRectF wand_rechteck(const Wand &w, double s)
{
    const double d = w.get_d(1.0);
    const double xa = w.get_xa(1.0), ya = w.get_ya(1.0), xe = w.get_xe(1.0), ye = w.get_ye(1.0);
    if (w.get_richtung() == WAND_X)
        return QRectF(xa * s, (ya - d / 2) * s, (xe - xa) * s, d * s).normalized();
    if (w.get_richtung() == WAND_Y)
        return QRectF((xa - d / 2) * s, ya * s, d * s, (ye - ya) * s).normalized();
    return QRectF(0, -d / 2 * s, w.get_length(1.0) * s, d * s);
}

// The bar of a wall as an item of the scene, an oblique one placed at its
// start and turned to its end point.
QGraphicsRectItem *wand_balken(QGraphicsScene *scene, const Wand &w, double s, const QPen &stift,
                               const QBrush &pinsel)
{
    QGraphicsRectItem *balken = scene->addRect(wand_rechteck(w, s), stift, pinsel);
    if (w.get_richtung() != WAND_X && w.get_richtung() != WAND_Y) {
        balken->setPos(w.get_xa(1.0) * s, w.get_ya(1.0) * s);
        balken->setRotation(qRadiansToDegrees(
            std::atan2(w.get_ye(1.0) - w.get_ya(1.0), w.get_xe(1.0) - w.get_xa(1.0))));
    }
    return balken;
}

QColor material_farbe(int mat, const QColor &vorige)
{
    switch (mat) {
    case 0:
        return wandHolzColor;
    case 1:
        return wandMauerColor;
    case 2:
        return wandStahlbetonColor;
    case 3:
        return wandStahlColor;
    case 4:
        return wandFreiColor;
    case 5:
        return wandBSPHColor;
    default:
        return vorige;
    }
}

// A view fitted to its plan stays fitted, through redrawings and changes of
// its size, until a zoom step shows a part of the plan.
const char *const EINGEPASST = "wqls_eingepasst";

// One zoom step of a view by f, with its buttons enabled within the bounds.
void zoom(QGraphicsView *view, double &faktor, double f, QWidget *hinein, QWidget *heraus)
{
    faktor *= f;
    view->setProperty(EINGEPASST, false);
    view->scale(f, f);
    hinein->setEnabled(faktor < ZOOM_MAX);
    heraus->setEnabled(faktor > ZOOM_MIN);
}

// The whole plan in the view as large as it fits: the scene reaches exactly
// as far as its items (the scene's own extent only ever grows, which left
// scroll bars), fitted into the viewport the view has now.
void einpassen(QGraphicsView *view)
{
    QGraphicsScene *scene = view->scene();
    scene->setSceneRect(scene->itemsBoundingRect());
    view->setProperty(EINGEPASST, true);
    view->fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
}

// Fits a fitted view again whenever its viewport changes size: a moved
// splitter, a resized window, scroll bars that come or go.
class Einpasser : public QObject
{
public:
    explicit Einpasser(QGraphicsView *v) : QObject(v), view(v) { v->viewport()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && view->property(EINGEPASST).toBool())
            einpassen(view);
        return false;
    }

private:
    QGraphicsView *view;
};

} // namespace

void MainWindow::plaene_einpassen_einrichten()
{
    for (QGraphicsView *v : {gv_waende, gv_Rippen, gv_Beplankung, gv_LastT}) {
        v->setProperty(EINGEPASST, true);
        new Einpasser(v);
    }
}

void MainWindow::plan_gezeichnet(QGraphicsView *view)
{
    QGraphicsScene *scene = view->scene();
    if (view->property(EINGEPASST).toBool())
        einpassen(view);
    else
        scene->setSceneRect(scene->itemsBoundingRect());
}

void MainWindow::wandplan_leeren()
{
    // The items go out of the scene now and are freed at the next drawing:
    // a redraw may run from within a click on one of them.
    qDeleteAll(wandPapierkorb);
    wandPapierkorb.clear();
    wandItems.clear();
    const QSignalBlocker still(sceneWand);
    for (QGraphicsItem *it : sceneWand->items())
        if (!it->parentItem()) {
            sceneWand->removeItem(it);
            wandPapierkorb.append(it);
        }
}

void MainWindow::drawWaende()
{
    tafel_grenzen();
    // The larger end of an eccentric load depends on the plate's sides.
    if (cb_frei_plattenraender->isChecked())
        markiere_lasten_na9();

    maske2data();
    const TARV31_DATA &m = QDATA;
    const double s = plan_massstab(m.Tafel_b, m.Tafel_h);
    wandplan_leeren();

    sceneWand->addRect(0, 0, m.Tafel_b * s, m.Tafel_h * s, QPen(QColor(194, 220, 178), 1.1), QBrush(Qt::white));

    const bool nach_material = cb_mive_wand_lock->isChecked();
    QColor farbe = wandHolzColor;
    for (const Wand &w : m.waende) {
        QGraphicsRectItem *balken;
        if (w.get_length(1.0) > WAND_MIN) {
            if (nach_material)
                farbe = material_farbe(w.get_mat(), farbe);
            balken = wand_balken(sceneWand, w, s, QPen(Qt::black, 0.9), QBrush(farbe));
            balken->setFlag(QGraphicsItem::ItemIsSelectable);
        } else {
            // A place holder keeps every later wall at the index of its row.
            balken = sceneWand->addRect(QRectF(), Qt::NoPen, Qt::NoBrush);
            balken->setVisible(false);
        }
        wandItems.append(balken);
    }

    // The walls of the rows selected in the table, once per selected cell.
    for (const QTableWidgetItem *zelle : tabelleWaende->selectedItems()) {
        const int row = zelle->row();
        if (row < m.waende.size() && m.waende[row].get_length(1.0) > WAND_MIN)
            wand_balken(sceneWand, m.waende[row], s, QPen(Qt::red, 0), QBrush(Qt::white));
    }

    for (const Wand &w : m.waende) {
        if (!(w.get_length(1.0) > WAND_MIN))
            continue;
        QGraphicsSimpleTextItem *nr = sceneWand->addSimpleText(QString::number(w.get_num()), QFont("Arial", 8));
        nr->setBrush(Qt::red);
        const QRectF r = nr->boundingRect();
        nr->setPos(w.get_xm(1.0) * s - r.width() / 2, w.get_ym(1.0) * s - r.height() / 2);
    }
    plan_achsen(sceneWand);
    plan_gezeichnet(gv_waende);
}

void MainWindow::drawWaende2()
{
    drawWaende();
}

void MainWindow::drawRippen()
{
    // An edge or inner rib is at least a quarter as wide as it is high.
    grenzen(ed_InnenRippen_b)->setze_minimum(ed_InnenRippen_h->value() / 4, "ein Viertel der Innenrippenhöhe");
    grenzen(ed_RandRippen_b)->setze_minimum(ed_RandRippen_h->value() / 4, "ein Viertel der Randrippenhöhe");

    maske2data();
    read_input_tab2();
    const TARV31_DATA &m = QDATA;
    const double s = plan_massstab(m.Tafel_b, m.Tafel_h);
    sceneRippen->clear();

    const double P = m.Tafel_b * s, Q = m.Tafel_h * s;
    const double br = m.get_RandRippe_b(1.0) * s * 0.001;
    const double bi = m.get_InnenRippe_b(1.0) * s * 0.001;
    sceneRippen->addRect(br / 2, br / 2, P - br, Q - br, QPen(QColor(194, 220, 178), 1), QBrush(Qt::white));
    for (const QRectF &r :
         plan_rippen(P, Q, br, bi, m.get_ar(1.0) * s, m.get_Ausrichtung_Rippen() == AUSRICHTUNG_Y ? 1 : 0))
        sceneRippen->addRect(r, QPen(Qt::black, 0), QBrush(wandHolzColor));
    plan_achsen(sceneRippen);
    plan_gezeichnet(gv_Rippen);

    // The rib grade list follows the timber kind shown in the plan.
    fill_cb_Holzguete_balken();
}

void MainWindow::zoomInWand()
{
    scaleImageWand(1.0 / ZOOM_SCHRITT);
}

void MainWindow::zoomOutWand()
{
    scaleImageWand(ZOOM_SCHRITT);
}

void MainWindow::zoomInRippen()
{
    scaleImageRippen(1.0 / ZOOM_SCHRITT);
}

void MainWindow::zoomOutRippen()
{
    scaleImageRippen(ZOOM_SCHRITT);
}

void MainWindow::zoomInBeplankung()
{
    scaleImageBeplankung(1.0 / ZOOM_SCHRITT);
}

void MainWindow::zoomOutBeplankung()
{
    scaleImageBeplankung(ZOOM_SCHRITT);
}

void MainWindow::zoomInLastT()
{
    scaleImageLastT(1.0 / ZOOM_SCHRITT);
}

void MainWindow::zoomOutLastT()
{
    scaleImageLastT(ZOOM_SCHRITT);
}

void MainWindow::scaleImageWand(double f)
{
    zoom(gv_waende, scaleFactorWand, f, btnImageZoomInWand, btnImageZoomOutWand);
}

void MainWindow::scaleImageRippen(double f)
{
    zoom(gv_Rippen, scaleFactorRippen, f, btnImageZoomInRippen, btnImageZoomOutRippen);
}

void MainWindow::scaleImageBeplankung(double f)
{
    zoom(gv_Beplankung, scaleFactorBeplankung, f, btnImageZoomInBeplankung, btnImageZoomOutBeplankung);
}

void MainWindow::scaleImageLastT(double f)
{
    // Without a load case there is no load to look at closer.
    if (tabelleLastT->rowCount() == 0)
        return;
    zoom(gv_LastT, scaleFactorLastT, f, btnImageZoomInLastT, btnImageZoomOutLastT);
}

void MainWindow::fitToWindowWand()
{
    einpassen(gv_waende);
}

void MainWindow::fitToWindowRippen(bool)
{
    einpassen(gv_Rippen);
}

void MainWindow::fitToWindowBeplankung(bool)
{
    einpassen(gv_Beplankung);
}

void MainWindow::fitToWindowLastT(bool)
{
    einpassen(gv_LastT);
}

void MainWindow::init_tab_fitwindow(int index)
{
    // Pages are known by themselves, so a moved tab fits its own plan.
    const QWidget *seite = tabWidget->widget(index);
    if (!seite)
        return;
    if (seite == tab1)
        fitToWindowWand();
    else if (seite == tab2)
        fitToWindowRippen(false);
    else if (seite == tab3) {
        // The page opens on a sheathing side that is there.
        blende_auf_aktive_seite(!beplankung_geoeffnet);
        beplankung_geoeffnet = true;
        fitToWindowBeplankung(false);
    } else if (seite == tab6)
        fitToWindowLastT(false);
}

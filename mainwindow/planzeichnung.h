// Drawing tools the main window's four plans share: the scale of a plate,
// arrows and the coordinate axes in a scene, a text aligned to a point, and
// the rectangles of the ribs and of the sheathing boards.
#ifndef MAINWINDOW_PLANZEICHNUNG_H
#define MAINWINDOW_PLANZEICHNUNG_H

#include <QRectF>
#include <QString>
#include <QVector>

class QColor;
class QGraphicsScene;
class QPainter;
class QPointF;

// Scene units per metre of a plate b × h [m]: the longer side is 500 units
// long. 0 when the sizes give no finite positive scale.
double plan_massstab(double b, double h);

// An arrow from the tail (x0, y0) to the tip (x1, y1) with its label: the
// head is kopf times the shaft long when kopf is above 0, else -kopf long;
// the pen is `breite` cut to a whole number (0: a hairline). A shaft
// shorter than 0.001 units draws nothing.
void sceneArrow(QGraphicsScene *scene, double kopf, double x0, double y0, double x1, double y1,
                const QString &text, const QColor &farbe, double breite);

// The axes "x" and "y" from the plate's corner, 40 units long, dark green.
void plan_achsen(QGraphicsScene *scene);

// Draws a text aligned to a point (Qt alignment flags; without a vertical
// one, the point is the text's bottom); boundingRect receives the rectangle
// the text took.
void drawText(QPainter &painter, double x, double y, int flags, const QString &text,
              QRectF *boundingRect = nullptr);
void drawText(QPainter &painter, const QPointF &point, int flags, const QString &text,
              QRectF *boundingRect = nullptr);

// The ribs of a plate P × Q (scene units): the four edge ribs of width br,
// then the inner ribs of width bi at spacing a, along y (ausrichtung 1) or
// along x (any other); the first inner rib's axis lies one spacing from the
// edge rib's axis. A spacing that is not positive leaves the edge ribs alone.
QVector<QRectF> plan_rippen(double P, double Q, double br, double bi, double a, int ausrichtung);

// The boards B × H of one sheathing side on a plate P × Q (scene units):
// standing in columns (richtung 1), each column beginning with the off-cut
// of the one before, or lying in rows (richtung 0), every second row
// beginning with a piece one rib spacing a long. Pieces that would reach
// beyond the plate end at its edge. Board sizes that are not positive, or
// so small that the plate would hold more boards than can be seen, give none.
QVector<QRectF> plan_platten(double P, double Q, double B, double H, double a, int richtung);

#endif

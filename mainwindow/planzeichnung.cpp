// Drawing tools the main window's four plans share: the scale of a plate,
// arrows and the coordinate axes in a scene, a text aligned to a point, and
// the rectangles of the ribs and of the sheathing boards.
#include "planzeichnung.h"

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// Loops over pieces stop this close before an edge.
const double RAND = 0.0001;

// More rectangles than a plan can show: the sizes were not meant so.
const int HOECHSTENS = 100000;

} // namespace

// The longer side sets the scale; for example, b = 10 and h = 4 give min(50, 125) = 50 units per
// metre. A negative size gives a negative s, which becomes 0.
double plan_massstab(double b, double h)
{
    const double s = std::min(500.0 / b, 500.0 / h);
    return std::isfinite(s) && s > 0.0 ? s : 0.0;
}

void sceneArrow(QGraphicsScene *scene, double kopf, double x0, double y0, double x1, double y1,
                const QString &text, const QColor &farbe, double breite)
{
    // The shaft runs from the tip to the tail. setLength and setAngle keep p1, so both head
    // strokes start at the tip and open 30° to either side of the shaft.
    const QLineF schaft(x1, y1, x0, y0);
    const double laenge = schaft.length();
    // The negated test also drops a NaN length.
    if (!(laenge >= 0.001))
        return;
    // For example, kopf 0.2 on a 40-unit shaft gives an 8-unit head, and kopf -5 gives 5 units
    // whatever the shaft.
    const double spitze = kopf > 0.0 ? kopf * laenge : -kopf;
    QLineF links = schaft, rechts = schaft;
    links.setLength(spitze);
    rechts.setLength(spitze);
    links.setAngle(schaft.angle() - 30.0);
    rechts.setAngle(schaft.angle() + 30.0);

    const QPen stift(farbe, static_cast<int>(breite));
    scene->addLine(schaft, stift);
    scene->addLine(links, stift);
    scene->addLine(rechts, stift);

    // Weight 75 is Qt's bold.
    QGraphicsSimpleTextItem *t = scene->addSimpleText(text, QFont("Arial", 10, 75));
    t->setBrush(farbe);
    const QRectF r = t->boundingRect();
    // A nearly vertical arrow (|dx| < 0.1) gets its label moved right by half its width and up by
    // half its height, so it does not sit on the shaft. Otherwise the label's top-left corner is
    // at the tip.
    if (std::fabs(x1 - x0) < 0.1)
        t->setPos(x1 + r.width() / 2.0, y1 - r.height() / 2.0);
    else
        t->setPos(x1, y1);
}

void plan_achsen(QGraphicsScene *scene)
{
    sceneArrow(scene, 0.2, 0, 0, 0, 40, "y", Qt::darkGreen, 2);
    sceneArrow(scene, 0.2, 0, 0, 40, 0, "x", Qt::darkGreen, 2);
}

void drawText(QPainter &painter, double x, double y, int flags, const QString &text, QRectF *boundingRect)
{
    // The text is laid into a 32767-unit square placed so that the edge or centre named by the
    // flags passes through the point. QPainter then aligns the text inside it. For example,
    // AlignRight|AlignTop puts the corner at (x - 32767, y), so the text's top-right corner meets
    // the point.
    const double gross = 32767.0;
    QPointF ecke(x, y - gross);
    if (flags & Qt::AlignHCenter)
        ecke.rx() -= gross / 2.0;
    else if (flags & Qt::AlignRight)
        ecke.rx() -= gross;
    if (flags & Qt::AlignVCenter)
        ecke.ry() += gross / 2.0;
    else if (flags & Qt::AlignTop)
        ecke.ry() += gross;
    else
        flags |= Qt::AlignBottom;
    painter.drawText(QRectF(ecke, QSizeF(gross, gross)), flags, text, boundingRect);
}

void drawText(QPainter &painter, const QPointF &point, int flags, const QString &text, QRectF *boundingRect)
{
    drawText(painter, point.x(), point.y(), flags, text, boundingRect);
}

QVector<QRectF> plan_rippen(double P, double Q, double br, double bi, double a, int ausrichtung)
{
    QVector<QRectF> r;
    if (ausrichtung == 1) {
        r << QRectF(0, 0, P, br) << QRectF(0, Q - br, P, br) << QRectF(0, br, br, Q - 2 * br)
          << QRectF(P - br, br, br, Q - 2 * br);
        // The first inner rib starts at a + br/2 - bi/2, so its axis lies one spacing from the
        // edge rib's axis. For example, a = 100, br = 10, bi = 6 give x = 102, 202, 302, 402 on P
        // = 500, stopping before the far rib at 490. The P/a test bounds the count.
        if (a > 0.0 && P / a < HOECHSTENS)
            for (double x = a + br / 2 - bi / 2; x < P - br; x += a)
                r << QRectF(x, br, bi, Q - 2 * br);
    } else {
        r << QRectF(0, 0, br, Q) << QRectF(P - br, 0, br, Q) << QRectF(br, 0, P - 2 * br, br)
          << QRectF(br, Q - br, P - 2 * br, br);
        if (a > 0.0 && Q / a < HOECHSTENS)
            for (double y = a + br / 2 - bi / 2; y < Q - br; y += a)
                r << QRectF(br, y, P - 2 * br, bi);
    }
    return r;
}

QVector<QRectF> plan_platten(double P, double Q, double B, double H, double a, int richtung)
{
    QVector<QRectF> r;
    // (P/B + 1)·(Q/H + 2) bounds the number of pieces either branch can make.
    if (!(B > RAND) || !(H > RAND) || !(P > 0.0) || !(Q > 0.0) || (P / B + 1) * (Q / H + 2) > HOECHSTENS)
        return r;
    if (richtung == 1) {
        // Columns; the off-cut that ends one column begins the next.
        double verschnitt = -1.0;
        // The loop stops RAND short of an edge, so a rounding leftover makes no sliver.
        for (double x = 0.0; x < P - RAND; x += B) {
            const double breit = std::min(B, P - x);
            double y = 0.0, letztes = 0.0;
            // For example, Q = 250 and H = 100 give a first column of 100, 100, 50. The second
            // column starts with the 50 off-cut, then 100, 100, and hands 100 to the third.
            if (verschnitt > 0.0) {
                r << QRectF(x, 0.0, breit, verschnitt);
                y = letztes = verschnitt;
            }
            for (; y < Q - RAND; y += letztes) {
                letztes = std::min(H, Q - y);
                r << QRectF(x, y, breit, letztes);
            }
            verschnitt = letztes;
        }
    } else {
        // Rows; every second one starts one rib spacing in.
        int zeile = 0;
        for (double y = 0.0; y < Q - RAND; y += B, ++zeile) {
            const double hoch = std::min(B, Q - y);
            double x = 0.0;
            // In rows, B is the row height and H the piece length along x.
            if (zeile % 2 == 1 && a > RAND) {
                r << QRectF(0.0, y, a, hoch);
                x = a;
            }
            while (x < P - RAND) {
                const double lang = std::min(H, P - x);
                r << QRectF(x, y, lang, hoch);
                x += lang;
            }
        }
    }
    return r;
}

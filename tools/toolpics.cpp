/* Draws the pictures of the sheet tools from simple shapes: the busy
   animation strip Anima2.bmp (12 frames of 84 x 84 every 85 pixels, yellow
   transparent), the sand clock strip animsandclock.bmp (12 pictures of
   31 x 62, grey transparent), the user comment picture UComment.bmp, the
   three action buttons Glory3.bmp (rows cancel, help, confirm of 36 x 36;
   columns inactive, plain, hover, pressed) and the stress-strain diagrams
   tools/bemop_fcd.bmp (concrete) and tools/bemop_fyk.bmp (reinforcing
   steel) of the material parameter sheets.
   usage: toolpics <data folder> */
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

const QColor CREAM(255, 251, 240);
const QColor BLUE(0, 88, 176);

bool save(const QImage &img, const QString &path)
{
    if (!img.save(path, "BMP")) {
        std::fprintf(stderr, "toolpics: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage canvas(int w, int h, const QColor &bg)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(bg);
    return img;
}

// Twelve dots on a ring, the lit one running round with a fading tail.
QImage anima()
{
    // No smoothing: a blended edge would keep a trace of the transparent yellow.
    QImage img = canvas(1 + 85 * 12, 86, QColor(255, 255, 0));
    QPainter p(&img);
    for (int f = 0; f < 12; ++f) {
        double cx = 1 + 85 * f + 42, cy = 1 + 42;
        for (int k = 0; k < 12; ++k) {
            double a = (k - 3) * M_PI / 6;
            int age = (f - k + 12) % 12;
            int shade = age < 4 ? 40 + 50 * age : 215;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(shade / 3, shade / 2 + 40, std::min(255, shade + 60)));
            double r = age < 4 ? 7 - age : 4;
            p.drawEllipse(QPointF(cx + 30 * std::cos(a), cy + 30 * std::sin(a)), r, r);
        }
    }
    return img;
}

// An hourglass whose sand runs from the upper to the lower bulb.
QImage sandclock()
{
    QImage img = canvas(31 * 12, 62, QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 12; ++f) {
        double x = 31 * f;
        double t = f / 11.0;
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.drawLine(QPointF(x + 3, 3), QPointF(x + 28, 3));
        p.drawLine(QPointF(x + 3, 58), QPointF(x + 28, 58));
        QPolygonF glass({QPointF(x + 6, 5), QPointF(x + 25, 5), QPointF(x + 17, 30), QPointF(x + 25, 56),
                         QPointF(x + 6, 56), QPointF(x + 14, 30)});
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(235, 245, 250));
        p.drawPolygon(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 170, 70));
        double top = 8 + 18 * t; // upper sand surface sinks
        double half = 9.5 * (30 - top) / 25;
        if (top < 29)
            p.drawPolygon(QPolygonF({QPointF(x + 15.5 - half, top), QPointF(x + 15.5 + half, top),
                                     QPointF(x + 15.5, 30)}));
        double heap = 4 + 20 * t; // lower heap grows
        p.drawPolygon(QPolygonF({QPointF(x + 8, 55), QPointF(x + 23, 55), QPointF(x + 15.5, 55 - heap)}));
        if (f < 11)
            p.drawRect(QRectF(x + 15, 30, 1.2, 25 - heap * 0.5));
    }
    return img;
}

// A note sheet with a pencil.
QImage ucomment()
{
    QImage img = canvas(75, 70, CREAM);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawRect(8, 6, 44, 56);
    p.setPen(QPen(QColor(120, 150, 200), 1));
    for (int y = 16; y < 58; y += 7)
        p.drawLine(13, y, 47, y);
    p.translate(44, 30);
    p.rotate(35);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-4, -26, 8, 36));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({QPointF(-4, 10), QPointF(4, 10), QPointF(0, 19)}));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(-4, -32, 8, 6));
    return img;
}

// Cancel, help and confirm in four states each.
QImage glory()
{
    QImage img = canvas(144, 108, CREAM);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face[4] = {QColor(205, 205, 205), QColor(225, 232, 242), QColor(240, 246, 255), QColor(185, 200, 222)};
    const QColor sign[3] = {QColor(200, 30, 30), QColor(20, 80, 190), QColor(20, 150, 40)};
    for (int row = 0; row < 3; ++row) {
        for (int s = 0; s < 4; ++s) {
            QRectF r(36 * s + 2, 36 * row + 2, 32, 32);
            p.setPen(QPen(s == 0 ? QColor(150, 150, 150) : QColor(70, 90, 120), 1));
            p.setBrush(face[s]);
            p.drawRoundedRect(r, 5, 5);
            QColor c = s == 0 ? QColor(140, 140, 140) : sign[row];
            p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            double x = r.left(), y = r.top() + (s == 3 ? 1 : 0);
            if (row == 0) {
                p.drawLine(QPointF(x + 10, y + 10), QPointF(x + 22, y + 22));
                p.drawLine(QPointF(x + 22, y + 10), QPointF(x + 10, y + 22));
            } else if (row == 1) {
                QFont f("DejaVu Sans", 17, QFont::Bold);
                p.setFont(f);
                p.setPen(c);
                p.drawText(QRectF(x, y, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
            } else {
                p.drawPolyline(QPolygonF({QPointF(x + 8, y + 17), QPointF(x + 14, y + 23), QPointF(x + 25, y + 9)}));
            }
        }
    }
    return img;
}

void axes(QPainter &p, int x0, int y0, int w, int h, const QString &sx, const QString &sy)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x0, y0, x0 + w, y0);
    p.drawLine(x0, y0, x0, y0 - h);
    p.drawPolygon(QPolygonF({QPointF(x0 + w, y0 - 3), QPointF(x0 + w + 7, y0), QPointF(x0 + w, y0 + 3)}));
    p.drawPolygon(QPolygonF({QPointF(x0 - 3, y0 - h), QPointF(x0, y0 - h - 7), QPointF(x0 + 3, y0 - h)}));
    QFont f("DejaVu Sans", 8);
    p.setFont(f);
    p.drawText(x0 + w - 4, y0 + 14, sx);
    p.drawText(x0 + 5, y0 - h - 2, sy);
}

// Parabola-rectangle diagram of concrete: f_cd reached at eps_c2, kept to eps_c2u.
QImage concrete()
{
    QImage img = canvas(221, 193, QColor(239, 253, 238));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    int x0 = 24, y0 = 160, w = 180, h = 130;
    axes(p, x0, y0, w, h, QString::fromUtf8("ε"), QString::fromUtf8("σ"));
    double e2 = 80, eu = 150, top = 100;
    QPainterPath path(QPointF(x0, y0));
    for (int i = 1; i <= 40; ++i) {
        double e = e2 * i / 40.0;
        double s = 1 - std::pow(1 - e / e2, 2.0);
        path.lineTo(x0 + e, y0 - top * s);
    }
    path.lineTo(x0 + eu, y0 - top);
    path.lineTo(x0 + eu, y0);
    p.setPen(QPen(BLUE, 2));
    p.setBrush(QColor(190, 215, 240));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(x0, (int)(y0 - top), (int)(x0 + e2), (int)(y0 - top));
    p.drawLine((int)(x0 + e2), y0, (int)(x0 + e2), (int)(y0 - top));
    QFont f("DejaVu Sans", 8);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(x0 + 4, (int)(y0 - top) - 4, QStringLiteral("fcd"));
    p.drawText((int)(x0 + e2) - 10, y0 + 14, QString::fromUtf8("εc2"));
    p.drawText((int)(x0 + eu) - 10, y0 + 26, QString::fromUtf8("εc2u"));
    return img;
}

// Bilinear diagram of reinforcing steel: f_yk at the yield strain rising to f_tk at eps_su.
QImage steel()
{
    QImage img = canvas(217, 142, QColor(239, 253, 238));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    int x0 = 24, y0 = 118, w = 175, h = 95;
    axes(p, x0, y0, w, h, QString::fromUtf8("ε"), QString::fromUtf8("σ"));
    QPointF yieldPt(x0 + 25, y0 - 70), end(x0 + 155, y0 - 82);
    p.setPen(QPen(BLUE, 2));
    p.drawPolyline(QPolygonF({QPointF(x0, y0), yieldPt, end}));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(x0, yieldPt.y()), yieldPt);
    p.drawLine(QPointF(x0, end.y()), end);
    p.drawLine(QPointF(end.x(), y0), end);
    QFont f("DejaVu Sans", 8);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(x0 + 30, (int)yieldPt.y() + 14, QStringLiteral("fyk  Es"));
    p.drawText(x0 + 4, (int)end.y() - 4, QStringLiteral("ftk"));
    p.drawText((int)end.x() - 10, y0 + 14, QString::fromUtf8("εsu"));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: toolpics <data folder>\n");
        return 2;
    }
    // The signs and labels are drawn with fonts: a headless application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("tools")))
        return 1;
    bool ok = save(anima(), dir.filePath(QStringLiteral("Anima2.bmp"))) &&
              save(sandclock(), dir.filePath(QStringLiteral("animsandclock.bmp"))) &&
              save(ucomment(), dir.filePath(QStringLiteral("UComment.bmp"))) &&
              save(glory(), dir.filePath(QStringLiteral("Glory3.bmp"))) &&
              save(concrete(), dir.filePath(QStringLiteral("tools/bemop_fcd.bmp"))) &&
              save(steel(), dir.filePath(QStringLiteral("tools/bemop_fyk.bmp")));
    return ok ? 0 : 1;
}

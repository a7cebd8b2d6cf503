/* Draws the built-in icons of the main window and of the dialogs from simple
   shapes and writes them as .ico files into the resource folders, where they
   are kept with the sources (the resource files name them). Run it again after
   changing a drawing:
   usage: icongen <mainwindow/images folder> <dialogs/images folder> [<flag strip>]
   The flags of the national-annex choice are cut from the flag strip that
   picgen draws (build/data/NAD/EuroFlags.bmp), so the sheets and the dialog
   show the same flags; without the third argument they are left as they are. */
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

using Zeichnung = std::function<void(QPainter &, double b, double h, bool aktiv)>;

const QColor KONTUR(52, 56, 64);
const QColor PAPIER(252, 252, 248);
const QColor HOLZ(222, 184, 120);
const QColor HOLZ_DUNKEL(160, 118, 62);
const QColor WAND(205, 120, 92);
const QColor LAST(200, 40, 40);
const QColor GRUEN(40, 150, 60);
const QColor ROT(200, 40, 40);
const QColor BLAU(40, 100, 190);
const QColor PLATTE(241, 244, 223);

// The normal image is a little paler than the active (hovered) one.
QColor farbe(const QColor &c, bool aktiv)
{
    return aktiv ? c : c.lighter(118);
}

bool schreibe(const QString &pfad, int b, int h, const Zeichnung &z, bool aktiv = true)
{
    QImage bild(b, h, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    z(p, b, h, aktiv);
    p.end();
    // The message box takes its pictures as PNG, everything else is an icon.
    QImageWriter w(pfad, pfad.endsWith(".png") ? "png" : "ico");
    if (!w.write(bild)) {
        fprintf(stderr, "icongen: %s: %s\n", qPrintable(pfad), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

void text(QPainter &p, const QRectF &r, const QString &t, double pt, const QColor &c, bool fett = true)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(static_cast<int>(pt));
    f.setBold(fett);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

void plus(QPainter &p, double x, double y, double r, const QColor &c)
{
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(QPen(Qt::white, r * 0.38, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - r * 0.55, y), QPointF(x + r * 0.55, y));
    p.drawLine(QPointF(x, y - r * 0.55), QPointF(x, y + r * 0.55));
}

void kreuz(QPainter &p, double x, double y, double r, const QColor &c)
{
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(QPen(Qt::white, r * 0.34, Qt::SolidLine, Qt::RoundCap));
    const double a = r * 0.45;
    p.drawLine(QPointF(x - a, y - a), QPointF(x + a, y + a));
    p.drawLine(QPointF(x - a, y + a), QPointF(x + a, y - a));
}

// A sheet of paper with a folded corner and a few text lines.
void blatt(QPainter &p, const QRectF &r, bool zeilen = true)
{
    const double k = r.width() * 0.3;
    QPolygonF f;
    f << r.topLeft() << QPointF(r.right() - k, r.top()) << QPointF(r.right(), r.top() + k) << r.bottomRight()
      << r.bottomLeft();
    p.setPen(QPen(KONTUR, 1.2));
    p.setBrush(PAPIER);
    p.drawPolygon(f);
    p.drawLine(QPointF(r.right() - k, r.top()), QPointF(r.right() - k, r.top() + k));
    p.drawLine(QPointF(r.right() - k, r.top() + k), QPointF(r.right(), r.top() + k));
    if (zeilen) {
        p.setPen(QPen(QColor(150, 150, 150), 1.2));
        for (double y = r.top() + k + 4; y < r.bottom() - 3; y += 4)
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

void lupe(QPainter &p, double x, double y, double r, bool aktiv)
{
    p.setPen(QPen(KONTUR, r * 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + r * 0.7, y + r * 0.7), QPointF(x + r * 1.8, y + r * 1.8));
    p.setPen(QPen(KONTUR, r * 0.22));
    p.setBrush(farbe(QColor(200, 225, 245), aktiv));
    p.drawEllipse(QPointF(x, y), r, r);
}

// Soft rounded highlight behind the active image of a tool-bar action.
void hinterlegung(QPainter &p, double b, double h, bool aktiv)
{
    if (!aktiv)
        return;
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.setBrush(QColor(232, 238, 246));
    p.drawRoundedRect(QRectF(1, 1, b - 2, h - 2), 5, 5);
}

// A horizontal load arrow pointing to the right, ending at x.
void pfeil(QPainter &p, double x0, double x, double y, double dicke, const QColor &c)
{
    p.setPen(QPen(c, dicke, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0, y), QPointF(x - dicke * 2.2, y));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF s;
    s << QPointF(x, y) << QPointF(x - dicke * 3, y - dicke * 1.8) << QPointF(x - dicke * 3, y + dicke * 1.8);
    p.drawPolygon(s);
}

// Plan of a plate with walls along some of its edges.
void tafelplan(QPainter &p, const QRectF &r, bool aktiv)
{
    p.setPen(QPen(KONTUR, 1));
    p.setBrush(farbe(PLATTE, aktiv));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe(WAND, aktiv));
    const double t = qMax(3.0, r.height() * 0.12);
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.55, t));
    p.drawRect(QRectF(r.left(), r.top(), t, r.height()));
    p.drawRect(QRectF(r.right() - t, r.top() + r.height() * 0.3, t, r.height() * 0.7));
    p.drawRect(QRectF(r.left() + r.width() * 0.35, r.bottom() - t, r.width() * 0.65, t));
    p.drawRect(QRectF(r.left() + r.width() * 0.5, r.top() + r.height() * 0.35, t, r.height() * 0.4));
}

// A short piece of wall seen in plan, brick-coloured with joints.
void wandstueck(QPainter &p, const QRectF &r, bool aktiv)
{
    p.setPen(QPen(KONTUR, 1));
    p.setBrush(farbe(WAND, aktiv));
    p.drawRect(r);
    p.setPen(QPen(WAND.darker(140), 1));
    for (double x = r.left() + r.width() / 4; x < r.right() - 1; x += r.width() / 4)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

void vorhaengeschloss(QPainter &p, double b, double h, bool zu)
{
    const QRectF koerper(b * 0.18, h * 0.45, b * 0.64, h * 0.48);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 132), b * 0.1, Qt::SolidLine, Qt::FlatCap));
    const double hoch = zu ? 0.0 : h * 0.14;
    QPainterPath bogen;
    const double l = b * 0.3, rr = b * 0.7, oben = h * 0.1 - hoch;
    bogen.moveTo(l, h * 0.46 - (zu ? 0 : hoch));
    bogen.lineTo(l, oben + b * 0.2);
    bogen.arcTo(QRectF(l, oben, rr - l, b * 0.4), 180, -180);
    bogen.lineTo(rr, zu ? h * 0.46 : h * 0.3 - hoch);
    p.drawPath(bogen);
    p.setPen(QPen(KONTUR, 1));
    p.setBrush(zu ? QColor(214, 170, 40) : QColor(120, 190, 110));
    p.drawRoundedRect(koerper, 2, 2);
    p.setBrush(KONTUR);
    p.drawEllipse(QPointF(b * 0.5, h * 0.64), b * 0.06, b * 0.06);
    p.drawRect(QRectF(b * 0.47, h * 0.66, b * 0.06, h * 0.14));
}

// The flags ef01.ico to ef20.ico (flag picture index 0 to 19) of the set
// list, each 25 x 18 pixels, cut from the strip (one flag every 19 rows).
bool flaggen(const QString &streifen, const QString &ordner)
{
    const QImage bild(streifen);
    if (bild.isNull()) {
        fprintf(stderr, "icongen: %s: no flag strip\n", qPrintable(streifen));
        return false;
    }
    bool gut = true;
    for (int k = 0; k < 20; ++k) {
        const QImage flagge = bild.copy(0, 19 * k, 25, 18).convertToFormat(QImage::Format_ARGB32);
        const QString pfad = ordner + QString("ef%1.ico").arg(k + 1, 2, 10, QChar('0'));
        QImageWriter w(pfad, "ico");
        if (!w.write(flagge)) {
            fprintf(stderr, "icongen: %s: %s\n", qPrintable(pfad), qPrintable(w.errorString()));
            gut = false;
        }
    }
    return gut;
}

struct Symbol {
    const char *normal; // null: one image for all modes
    const char *aktiv;
    int b, h;
    Zeichnung zeichnung;
};

// A floppy disk in the 42 x 37 frame of a tool-bar icon.
void diskette(QPainter &p, bool aktiv)
{
    p.setPen(QPen(KONTUR, 1.2));
    p.setBrush(farbe(BLAU, aktiv));
    QPolygonF d;
    d << QPointF(8, 4) << QPointF(30, 4) << QPointF(34, 8) << QPointF(34, 33) << QPointF(8, 33);
    p.drawPolygon(d);
    p.setBrush(QColor(225, 228, 232));
    p.drawRect(QRectF(13, 4, 15, 10));
    p.setBrush(KONTUR);
    p.drawRect(QRectF(23, 6, 3, 6));
    p.setBrush(PAPIER);
    p.drawRect(QRectF(12, 19, 18, 14));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: icongen <mainwindow/images folder> <dialogs/images folder> [<flag strip>]\n");
        return 2;
    }
    const QString haupt = QString::fromLocal8Bit(argv[1]) + "/";
    const QString dialog = QString::fromLocal8Bit(argv[2]) + "/";

    const Symbol werkzeuge[] = {
        {"nadi", "nad", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             blatt(p, QRectF(8, 4, 22, 29), false);
             text(p, QRectF(8, 12, 22, 16), "NA", 11, farbe(BLAU, a));
             p.setPen(QPen(KONTUR, 1.5));
             p.drawLine(QPointF(30, 8), QPointF(30, 33));
             p.setPen(QPen(KONTUR, 0.8));
             p.setBrush(farbe(QColor(40, 90, 170), a));
             p.drawRect(QRectF(30, 8, 9, 7));
             p.setPen(Qt::NoPen);
             p.setBrush(farbe(QColor(240, 200, 40), a));
             p.drawEllipse(QPointF(34.5, 11.5), 1.6, 1.6);
         }},
        {"previ", "prev", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             blatt(p, QRectF(7, 3, 22, 30));
             lupe(p, 27, 22, 6, a);
         }},
        {"drui", "dru", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             blatt(p, QRectF(12, 3, 18, 14), false);
             p.setPen(QPen(KONTUR, 1.2));
             p.setBrush(farbe(QColor(150, 156, 168), a));
             p.drawRoundedRect(QRectF(5, 14, 32, 13), 3, 3);
             p.setBrush(PAPIER);
             p.drawRect(QRectF(11, 23, 20, 11));
             p.setBrush(farbe(GRUEN, a));
             p.drawEllipse(QPointF(32, 18), 1.5, 1.5);
         }},
        {"savi", "sav", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             diskette(p, a);
         }},
        {"helpi", "help", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(farbe(BLAU, a));
             p.drawEllipse(QPointF(b / 2, h / 2), 14, 14);
             text(p, QRectF(0, 0, b, h), "?", 20, Qt::white);
         }},
        {"exiti", "exit", 42, 37, [](QPainter &p, double b, double h, bool a) {
             hinterlegung(p, b, h, a);
             p.setPen(QPen(KONTUR, 1.2));
             p.setBrush(farbe(QColor(150, 100, 60), a));
             p.drawRect(QRectF(6, 4, 17, 29));
             p.setBrush(farbe(HOLZ, a));
             QPolygonF tuer;
             tuer << QPointF(6, 4) << QPointF(16, 8) << QPointF(16, 35) << QPointF(6, 33);
             p.drawPolygon(tuer);
             pfeil(p, 20, 38, 19, 3, farbe(ROT, a));
         }},
    };
    bool gut = true;
    for (const Symbol &s : werkzeuge) {
        gut &= schreibe(haupt + s.normal + ".ico", s.b, s.h, s.zeichnung, false);
        gut &= schreibe(haupt + s.aktiv + ".ico", s.b, s.h, s.zeichnung, true);
    }

    const Symbol einzeln[] = {
        // Tabs: the pages' subjects.
        {nullptr, "tab_waende", 70, 39, [](QPainter &p, double, double, bool a) { tafelplan(p, QRectF(14, 4, 42, 31), a); }},
        {nullptr, "tab_rippen", 70, 39, [](QPainter &p, double, double, bool a) {
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(farbe(HOLZ_DUNKEL, a));
             p.drawRect(QRectF(12, 4, 46, 4));
             p.drawRect(QRectF(12, 31, 46, 4));
             p.setBrush(farbe(HOLZ, a));
             for (double x = 13; x < 56; x += 10)
                 p.drawRect(QRectF(x, 8, 4, 23));
         }},
        {nullptr, "tab_bpl", 70, 39, [](QPainter &p, double, double, bool a) {
             p.setPen(QPen(KONTUR.lighter(160), 1));
             p.setBrush(farbe(QColor(214, 186, 130), a));
             for (int reihe = 0; reihe < 3; ++reihe) {
                 const double y = 5 + reihe * 10;
                 const double v = (reihe % 2) ? -10 : 0;
                 for (double x = 12 + v; x < 58; x += 20) {
                     const double x0 = qMax(12.0, x), x1 = qMin(58.0, x + 20);
                     p.drawRect(QRectF(x0, y, x1 - x0, 10));
                 }
             }
         }},
        {nullptr, "tab_last", 70, 39, [](QPainter &p, double, double, bool a) {
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(farbe(PLATTE, a));
             p.drawRect(QRectF(36, 4, 22, 31));
             for (double y = 8; y < 34; y += 6.5)
                 pfeil(p, 14, 35, y, 2, farbe(LAST, a));
         }},
        {nullptr, "tab_nachopt", 70, 39, [](QPainter &p, double, double, bool a) {
             for (int i = 0; i < 3; ++i) {
                 const double y = 5 + i * 11;
                 p.setPen(QPen(KONTUR, 1));
                 p.setBrush(Qt::white);
                 p.drawRect(QRectF(14, y, 8, 8));
                 if (i != 1) {
                     p.setPen(QPen(farbe(GRUEN, a), 2, Qt::SolidLine, Qt::RoundCap));
                     p.drawLine(QPointF(15.5, y + 4), QPointF(18, y + 6.5));
                     p.drawLine(QPointF(18, y + 6.5), QPointF(22.5, y - 0.5));
                 }
                 p.setPen(QPen(QColor(110, 110, 110), 2));
                 p.drawLine(QPointF(27, y + 4), QPointF(i == 1 ? 48 : 56, y + 4));
             }
         }},
        {nullptr, "tab_ergebnisse", 70, 39, [](QPainter &p, double, double, bool a) {
             p.setPen(QPen(KONTUR, 1));
             const double hoehen[] = {18, 26, 12, 30, 22};
             for (int i = 0; i < 5; ++i) {
                 p.setBrush(farbe(hoehen[i] > 28 ? ROT : GRUEN, a));
                 p.drawRect(QRectF(14 + i * 9, 35 - hoehen[i], 6, hoehen[i]));
             }
             p.setPen(QPen(ROT.darker(120), 1, Qt::DashLine));
             p.drawLine(QPointF(11, 7), QPointF(59, 7));
             p.setPen(QPen(KONTUR, 1.2));
             p.drawLine(QPointF(11, 35), QPointF(59, 35));
         }},
        // Zoom buttons of the plans.
        {nullptr, "zoom_1_no", 45, 45, [](QPainter &p, double, double, bool a) {
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(farbe(PLATTE, a));
             p.drawRect(QRectF(12, 12, 21, 21));
             p.setPen(QPen(farbe(BLAU, a), 2.2, Qt::SolidLine, Qt::RoundCap));
             const double e[4][4] = {{5, 5, 1, 1}, {40, 5, -1, 1}, {5, 40, 1, -1}, {40, 40, -1, -1}};
             for (const auto &k : e) {
                 p.drawLine(QPointF(k[0], k[1]), QPointF(k[0] + 6 * k[2], k[1] + 6 * k[3]));
                 p.drawLine(QPointF(k[0], k[1]), QPointF(k[0] + 5 * k[2], k[1]));
                 p.drawLine(QPointF(k[0], k[1]), QPointF(k[0], k[1] + 5 * k[3]));
             }
         }},
        {nullptr, "zoom_+_no", 45, 45, [](QPainter &p, double, double, bool a) {
             lupe(p, 19, 19, 12, a);
             p.setPen(QPen(KONTUR, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(13, 19), QPointF(25, 19));
             p.drawLine(QPointF(19, 13), QPointF(19, 25));
         }},
        {nullptr, "zoom_-_no", 45, 45, [](QPainter &p, double, double, bool a) {
             lupe(p, 19, 19, 12, a);
             p.setPen(QPen(KONTUR, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(13, 19), QPointF(25, 19));
         }},
        // Wall and load buttons.
        {nullptr, "wand_new_mo", 45, 45, [](QPainter &p, double, double, bool a) {
             wandstueck(p, QRectF(4, 16, 30, 10), a);
             plus(p, 33, 32, 9, farbe(GRUEN, a));
         }},
        {nullptr, "wande_new_no", 64, 45, [](QPainter &p, double, double, bool a) {
             wandstueck(p, QRectF(4, 9, 30, 9), a);
             wandstueck(p, QRectF(10, 22, 30, 9), a);
             plus(p, 49, 31, 9, farbe(GRUEN, a));
         }},
        {nullptr, "wand_del_no", 48, 45, [](QPainter &p, double, double, bool a) {
             wandstueck(p, QRectF(4, 16, 30, 10), a);
             kreuz(p, 35, 32, 9, farbe(ROT, a));
         }},
        {nullptr, "wande_del_no", 53, 45, [](QPainter &p, double, double, bool a) {
             wandstueck(p, QRectF(3, 9, 28, 9), a);
             wandstueck(p, QRectF(8, 22, 28, 9), a);
             kreuz(p, 40, 31, 9, farbe(ROT, a));
         }},
        {nullptr, "last_new_no", 46, 45, [](QPainter &p, double, double, bool a) {
             pfeil(p, 4, 34, 14, 2.5, farbe(LAST, a));
             plus(p, 33, 32, 9, farbe(GRUEN, a));
         }},
        {nullptr, "lasten_new_no", 68, 49, [](QPainter &p, double, double, bool a) {
             for (double y = 9; y < 36; y += 8)
                 pfeil(p, 4, 40, y, 2.5, farbe(LAST, a));
             plus(p, 52, 34, 10, farbe(GRUEN, a));
         }},
        {nullptr, "last_del_no", 47, 49, [](QPainter &p, double, double, bool a) {
             pfeil(p, 4, 34, 15, 2.5, farbe(LAST, a));
             kreuz(p, 34, 34, 9, farbe(ROT, a));
         }},
        {nullptr, "lasten_del_no", 55, 51, [](QPainter &p, double, double, bool a) {
             for (double y = 9; y < 36; y += 8)
                 pfeil(p, 4, 36, y, 2.5, farbe(LAST, a));
             kreuz(p, 42, 37, 10, farbe(ROT, a));
         }},
        // Lock boxes of the data taken over from MIVE.
        {nullptr, "lock_open", 28, 28, [](QPainter &p, double b, double h, bool) { vorhaengeschloss(p, b, h, false); }},
        {nullptr, "lock_close", 28, 28, [](QPainter &p, double b, double h, bool) { vorhaengeschloss(p, b, h, true); }},
        // Window icon.
        {nullptr, "TRV131", 48, 48, [](QPainter &p, double, double, bool a) { tafelplan(p, QRectF(4, 8, 40, 32), a); }},
    };
    for (const Symbol &s : einzeln)
        gut &= schreibe(haupt + s.aktiv + ".ico", s.b, s.h, s.zeichnung);

    const Symbol knoepfe[] = {
        {nullptr, "velk_ok", 41, 41, [](QPainter &p, double, double, bool) {
             p.setPen(QPen(GRUEN, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPolygonF haken;
             haken << QPointF(8, 21) << QPointF(17, 31) << QPointF(33, 9);
             p.drawPolyline(haken);
         }},
        {nullptr, "velk_abbruch", 41, 41, [](QPainter &p, double, double, bool) {
             p.setPen(QPen(ROT, 6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(10, 10), QPointF(31, 31));
             p.drawLine(QPointF(10, 31), QPointF(31, 10));
         }},
        {nullptr, "velk_hilfe", 41, 41, [](QPainter &p, double b, double h, bool) {
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(BLAU);
             p.drawEllipse(QPointF(b / 2, h / 2), 16, 16);
             text(p, QRectF(0, 0, b, h), "?", 24, Qt::white);
         }},
    };
    for (const Symbol &s : knoepfe)
        gut &= schreibe(dialog + s.aktiv + ".ico", s.b, s.h, s.zeichnung);

    // The material dialog and its record store.
    const Symbol ablage[] = {
        // A shelf of material panels: the library of user-defined materials.
        {nullptr, "velk_matlib", 47, 47, [](QPainter &p, double, double, bool) {
             const QColor platten[] = {HOLZ, QColor(214, 206, 190), QColor(196, 160, 110), HOLZ_DUNKEL};
             for (int i = 0; i < 4; ++i) {
                 p.setPen(QPen(KONTUR, 1));
                 p.setBrush(platten[i]);
                 p.drawRect(QRectF(7 + i * 8.5, 8 + (i % 2) * 3, 7, 29 - (i % 2) * 3));
             }
             p.setPen(QPen(KONTUR, 2.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(4, 39), QPointF(43, 39));
         }},
        {nullptr, "arrow-forward_32", 32, 32, [](QPainter &p, double, double, bool) {
             QPolygonF f;
             f << QPointF(5, 12) << QPointF(17, 12) << QPointF(17, 5) << QPointF(28, 16) << QPointF(17, 27)
               << QPointF(17, 20) << QPointF(5, 20);
             p.setPen(QPen(BLAU.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(BLAU);
             p.drawPolygon(f);
         }},
        // Pale backgrounds in the corner of the store's three lists.
        {nullptr, "Save_QSX_Data", 64, 64, [](QPainter &p, double, double, bool) {
             blatt(p, QRectF(14, 6, 36, 46));
             p.setPen(QPen(GRUEN.lighter(150), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPolygonF pfeil;
             pfeil << QPointF(22, 44) << QPointF(32, 56) << QPointF(42, 44);
             p.drawLine(QPointF(32, 30), QPointF(32, 55));
             p.drawPolyline(pfeil);
         }},
        {nullptr, "Load_QSX_Data", 64, 64, [](QPainter &p, double, double, bool) {
             blatt(p, QRectF(14, 14, 36, 46));
             p.setPen(QPen(BLAU.lighter(150), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPolygonF pfeil;
             pfeil << QPointF(22, 16) << QPointF(32, 5) << QPointF(42, 16);
             p.drawLine(QPointF(32, 6), QPointF(32, 34));
             p.drawPolyline(pfeil);
         }},
        {nullptr, "Work_QSX_Data", 64, 64, [](QPainter &p, double, double, bool) {
             blatt(p, QRectF(10, 8, 36, 46));
             // A pencil across the sheet.
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(QColor(245, 200, 90));
             QPolygonF stift;
             stift << QPointF(52, 20) << QPointF(58, 26) << QPointF(32, 52) << QPointF(24, 56) << QPointF(26, 46);
             p.drawPolygon(stift);
         }},
        // The mark in front of every stored record.
        {nullptr, "storob", 16, 16, [](QPainter &p, double, double, bool) {
             p.setPen(QPen(KONTUR, 1));
             p.setBrush(HOLZ);
             p.drawRect(QRectF(2.5, 3.5, 11, 9));
             p.setPen(QPen(HOLZ_DUNKEL, 1));
             p.drawLine(QPointF(4, 6.5), QPointF(12, 6.5));
             p.drawLine(QPointF(4, 9.5), QPointF(12, 9.5));
         }},
        // The set editor's button of the national-annex choice: "EC" and a pencil.
        {nullptr, "ec_tool", 43, 10, [](QPainter &p, double, double, bool) {
             text(p, QRectF(0, 0, 17, 10), "EC", 9, BLAU);
             p.setPen(QPen(KONTUR, 0.8));
             p.setBrush(QColor(245, 200, 90));
             p.drawRect(QRectF(20, 2.5, 15, 5));
             QPolygonF spitze;
             spitze << QPointF(35, 2.5) << QPointF(41, 5) << QPointF(35, 7.5);
             p.setBrush(HOLZ);
             p.drawPolygon(spitze);
             p.setPen(Qt::NoPen);
             p.setBrush(KONTUR);
             p.drawEllipse(QPointF(40.5, 5), 1, 1);
         }},
    };
    for (const Symbol &s : ablage)
        gut &= schreibe(dialog + s.aktiv + ".ico", s.b, s.h, s.zeichnung);

    // The exit dialog's buttons: back, switch off, save.
    const Symbol ende[] = {
        {nullptr, "Undo", 32, 32, [](QPainter &p, double, double, bool) {
             QPainterPath bogen;
             bogen.moveTo(9, 12);
             bogen.cubicTo(QPointF(16, 5), QPointF(29, 8), QPointF(27, 19));
             bogen.cubicTo(QPointF(26, 25), QPointF(19, 28), QPointF(12, 26));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(BLAU, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawPath(bogen);
             QPolygonF spitze;
             spitze << QPointF(3, 7) << QPointF(14, 6) << QPointF(8, 17);
             p.setPen(QPen(BLAU, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(BLAU);
             p.drawPolygon(spitze);
         }},
        {nullptr, "Turn off", 32, 32, [](QPainter &p, double, double, bool) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(ROT, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawArc(QRectF(5, 6, 22, 22), 125 * 16, -250 * 16);
             p.drawLine(QPointF(16, 3), QPointF(16, 15));
         }},
        {nullptr, "Save", 32, 32, [](QPainter &p, double, double, bool) {
             // The tool bar's disk, moved into the smaller square.
             p.translate(-5, -2.5);
             diskette(p, true);
         }},
    };
    for (const Symbol &s : ende)
        gut &= schreibe(haupt + s.aktiv + ".ico", s.b, s.h, s.zeichnung);

    // The message box: its three drawn symbols and the picture buttons of a
    // question.
    const Symbol meldung[] = {
        {nullptr, "MsgSymbole/tip_msg_symbol", 40, 40, [](QPainter &p, double, double, bool) {
             // A light bulb.
             p.setPen(QPen(KONTUR, 1.5));
             p.setBrush(QColor(250, 215, 70));
             p.drawEllipse(QPointF(20, 16), 11, 11);
             p.setBrush(QColor(170, 170, 170));
             p.drawRect(QRectF(15, 26, 10, 8));
             p.drawLine(QPointF(15, 29), QPointF(25, 29));
             p.drawLine(QPointF(17, 36), QPointF(23, 36));
         }},
        {nullptr, "MsgSymbole/warning_msg_symbol", 40, 40, [](QPainter &p, double b, double, bool) {
             QPolygonF dreieck;
             dreieck << QPointF(20, 3) << QPointF(37, 35) << QPointF(3, 35);
             p.setPen(QPen(KONTUR, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(QColor(250, 200, 40));
             p.drawPolygon(dreieck);
             text(p, QRectF(0, 11, b, 24), "!", 22, KONTUR);
         }},
        {nullptr, "MsgSymbole/error_msg_symbol", 40, 40,
         [](QPainter &p, double b, double h, bool) { kreuz(p, b / 2, h / 2, b * 0.42, ROT); }},
        {nullptr, "abbrechen23x21f", 23, 21, [](QPainter &p, double, double, bool) {
             p.setPen(QPen(ROT, 3.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 5), QPointF(17, 16));
             p.drawLine(QPointF(6, 16), QPointF(17, 5));
         }},
        {nullptr, "bestaetigen22x21f", 22, 21, [](QPainter &p, double, double, bool) {
             p.setPen(QPen(GRUEN, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPolygonF haken;
             haken << QPointF(4, 11) << QPointF(9, 16) << QPointF(18, 5);
             p.drawPolyline(haken);
         }},
    };
    QDir().mkpath(dialog + "MsgSymbole");
    for (const Symbol &s : meldung)
        gut &= schreibe(dialog + s.aktiv + ".png", s.b, s.h, s.zeichnung);

    if (argc > 3)
        gut &= flaggen(QString::fromLocal8Bit(argv[3]), dialog);
    return gut ? 0 : 1;
}

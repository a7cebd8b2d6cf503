/* Draws the button pictures of the view areas from simple shapes: the
   action buttons (four states side by side: inactive, plain, under the
   mouse, pressed, each on the colour the program keeps transparent), the
   backgrounds of the text buttons with their roll-over forms and the small
   program mark beside the internal-force import.
   usage: sheetpics <data folder> */
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const QColor WEISS(255, 255, 255);
const QColor CREME(255, 251, 240);
const QColor TABELLE(198, 222, 228);
const QColor RAND(90, 96, 110);

// What a button's face looks like in one of its four states.
struct Zustand {
    QColor oben, unten, schrift;
    int versatz;
};
const Zustand ZUSTAENDE[4] = {{QColor(236, 236, 236), QColor(208, 208, 208), QColor(150, 150, 150), 0},
                              {QColor(250, 250, 252), QColor(206, 214, 228), QColor(30, 40, 70), 0},
                              {QColor(255, 255, 255), QColor(188, 212, 246), QColor(10, 40, 120), 0},
                              {QColor(190, 204, 226), QColor(230, 236, 246), QColor(10, 40, 120), 1}};

using Symbol = std::function<void(QPainter &, QRect, const Zustand &)>;

// A row of four state faces of w x h at row y of the picture, on the
// transparent colour.
void knopfreihe(QImage &bild, int y, int w, int h, const QColor &grund, const Symbol &symbol)
{
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, y, 4 * w, h), grund);
    for (int s = 0; s < 4; ++s) {
        const Zustand &z = ZUSTAENDE[s];
        QRectF r(s * w + 1.5, y + 1.5, w - 3, h - 3);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, z.oben);
        g.setColorAt(1, z.unten);
        p.setPen(QPen(s == 0 ? QColor(170, 170, 170) : RAND, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        symbol(p, QRect(s * w + z.versatz, y + z.versatz, w, h), z);
    }
}

// A table with a red cross (deleting the load cases).
void tabelle_loeschen(QPainter &p, QRect r, const Zustand &z)
{
    QRect t(r.x() + 10, r.y() + 8, 22, 20);
    p.setPen(QPen(z.schrift, 1));
    p.setBrush(Qt::white);
    p.drawRect(t);
    for (int k = 1; k < 4; ++k)
        p.drawLine(t.left(), t.top() + 5 * k, t.right(), t.top() + 5 * k);
    p.drawLine(t.left() + 8, t.top(), t.left() + 8, t.bottom());
    p.setPen(QPen(z.schrift == ZUSTAENDE[0].schrift ? z.schrift : QColor(200, 30, 30), 3));
    p.drawLine(r.x() + 28, r.y() + 14, r.x() + 42, r.y() + 28);
    p.drawLine(r.x() + 42, r.y() + 14, r.x() + 28, r.y() + 28);
}

// An arrow into a table (importing values), with a sheet or the mark of a
// program as its source.
void importieren(QPainter &p, QRect r, const Zustand &z, bool datei)
{
    int my = r.y() + r.height() / 2;
    QRect t(r.x() + 28, my - 9, 16, 18);
    p.setPen(QPen(z.schrift, 1));
    p.setBrush(Qt::white);
    p.drawRect(t);
    for (int k = 1; k < 4; ++k)
        p.drawLine(t.left(), t.top() + 4 * k + 1, t.right(), t.top() + 4 * k + 1);
    QRect q(r.x() + 6, my - 8, 12, 16);
    p.setBrush(datei ? QColor(255, 250, 220) : QColor(220, 232, 250));
    p.drawRect(q);
    if (!datei)
        p.drawText(q, Qt::AlignCenter, QStringLiteral("7K"));
    p.setPen(QPen(z.schrift == ZUSTAENDE[0].schrift ? z.schrift : QColor(0, 120, 40), 2));
    p.drawLine(r.x() + 19, my, r.x() + 26, my);
    p.drawLine(r.x() + 23, my - 3, r.x() + 26, my);
    p.drawLine(r.x() + 23, my + 3, r.x() + 26, my);
}

// A folder with a magnifying glass (finding a file).
void datei_finden(QPainter &p, QRect r, const Zustand &z)
{
    p.setPen(QPen(z.schrift, 1));
    p.setBrush(z.schrift == ZUSTAENDE[0].schrift ? QColor(220, 220, 220) : QColor(240, 200, 90));
    QPainterPath mappe;
    mappe.moveTo(r.x() + 7, r.y() + 12);
    mappe.lineTo(r.x() + 14, r.y() + 12);
    mappe.lineTo(r.x() + 16, r.y() + 15);
    mappe.lineTo(r.x() + 29, r.y() + 15);
    mappe.lineTo(r.x() + 29, r.y() + 29);
    mappe.lineTo(r.x() + 7, r.y() + 29);
    mappe.closeSubpath();
    p.drawPath(mappe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(z.schrift, 2));
    p.drawEllipse(QPointF(r.x() + 22, r.y() + 21), 5, 5);
    p.drawLine(r.x() + 26, r.y() + 25, r.x() + 31, r.y() + 30);
}

void beschriftung(QPainter &p, QRect r, const Zustand &z, const QString &text)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(z.schrift);
    p.drawText(r, Qt::AlignCenter, text);
}

bool speichern(const QImage &bild, const QString &datei)
{
    return bild.convertToFormat(QImage::Format_RGB888).save(datei, "BMP");
}

// The background of a text button, 100 x 18, plain or under the mouse.
bool hintergrund(const QString &datei, const QColor &oben, const QColor &unten)
{
    QImage bild(100, 18, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillRect(bild.rect(), g);
    p.end();
    return speichern(bild, datei);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: sheetpics <data folder>\n");
        return 2;
    }
    // Texts are drawn with the font machinery of a (windowless) application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner)) {
        fprintf(stderr, "sheetpics: cannot create %s\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    auto pruefe = [&fehler](bool ok, const char *datei) {
        if (!ok) {
            fprintf(stderr, "sheetpics: cannot write %s\n", datei);
            fehler = 1;
        }
    };

    // The import and delete buttons: the internal-force import at row 0
    // (51 x 33), deleting load cases at row 36 and the file import at row
    // 76 (51 x 36).
    QImage knoepfe(4 * 51, 112, QImage::Format_RGB32);
    knoepfe.fill(WEISS);
    knopfreihe(knoepfe, 0, 51, 33, WEISS,
               [](QPainter &p, QRect r, const Zustand &z) { importieren(p, r, z, false); });
    knopfreihe(knoepfe, 36, 51, 36, TABELLE, tabelle_loeschen);
    knopfreihe(knoepfe, 76, 51, 36, WEISS,
               [](QPainter &p, QRect r, const Zustand &z) { importieren(p, r, z, true); });
    pruefe(speichern(knoepfe, ordner + "/SniGrImportButton.bmp"), "SniGrImportButton.bmp");

    // Desk buttons: finding a file at row 250 (38 x 38).
    QImage tisch(4 * 38, 288, QImage::Format_RGB32);
    tisch.fill(CREME);
    knopfreihe(tisch, 250, 38, 38, CREME, datei_finden);
    pruefe(speichern(tisch, ordner + "/deskbuts.bmp"), "deskbuts.bmp");

    // The hint button: 212 x 21.
    QImage hinweis(4 * 212, 21, QImage::Format_RGB32);
    knopfreihe(hinweis, 0, 212, 21, CREME, [](QPainter &p, QRect r, const Zustand &z) {
        beschriftung(p, r, z, QStringLiteral("Hinweise wieder aktivieren"));
    });
    pruefe(speichern(hinweis, ordner + "/but_hinweise_reaktivieren.bmp"), "but_hinweise_reaktivieren.bmp");

    // The program mark that stands for "7K-" before "Programmen ...": 56 x
    // 15, the mark in its left 20 pixels, the rest white (transparent).
    QImage mark(56, 15, QImage::Format_RGB32);
    mark.fill(WEISS);
    {
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 84, 150));
        p.drawRoundedRect(QRectF(0.5, 1.5, 18, 12), 3, 3);
        beschriftung(p, QRect(0, 1, 19, 13), {QColor(), QColor(), Qt::white, 0}, QStringLiteral("7K"));
    }
    pruefe(speichern(mark, ordner + "/Sni7K.bmp"), "Sni7K.bmp");

    pruefe(hintergrund(ordner + "/TextButtonBg.bmp", QColor(252, 252, 252), QColor(214, 220, 230)),
           "TextButtonBg.bmp");
    pruefe(hintergrund(ordner + "/TextButtonBg_ro.bmp", QColor(255, 255, 255), QColor(182, 208, 244)),
           "TextButtonBg_ro.bmp");
    pruefe(hintergrund(ordner + "/TextButtonBgInaktive.bmp", QColor(240, 240, 240), QColor(222, 222, 222)),
           "TextButtonBgInaktive.bmp");
    pruefe(hintergrund(ordner + "/TextButtonBgInaktive_ro.bmp", QColor(244, 244, 244), QColor(226, 226, 226)),
           "TextButtonBgInaktive_ro.bmp");
    return fehler;
}

/* Draws the pictures of the national-annex edit areas: the sketch strip of
   the timber area (NAD/EC5ZettroNads.bmp), the factor tables of the load
   factor area for buildings (NAD/NAD-Kbws.bmp) and bridges
   (NAD/NAD_bridge_*.bmp), and the function pictures of the concrete area
   (NAD/NAD_Func*.bmp). The areas lay their number fields and buttons over
   these pictures, so every label here stands where the areas leave room for
   a field; the positions below are those of the areas, less each picture's
   own corner.
   usage: nadpics <data folder> */
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The area's background, transparent in the timber strip; white is the
// transparent colour of the other pictures.
const QColor CREME(255, 251, 240);
const QColor WEISS(255, 255, 255);
const QColor TINTE(20, 20, 20);
const QColor LINIE(150, 160, 170);
const QColor KOPF(60, 90, 120);
const QColor FELD(225, 238, 246);
const QColor HOLZ(222, 184, 135);
const QColor HOLZ_DUNKEL(150, 105, 60);

// Builds a font by pixel size rather than point size, so label heights are measured in image
// pixels and match the field positions whatever the offscreen screen's resolution; QFont falls
// back to the nearest installed family if DejaVu Sans is missing, which can change label widths.
QFont schrift(int pixel, bool fett = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Text with its base line at y; align 1: the right end at x.
void text(QPainter &p, int x, int y, const QString &t, int pixel = 11, bool fett = false, int align = 0,
          const QColor &farbe = TINTE)
{
    p.setFont(schrift(pixel, fett));
    p.setPen(farbe);
    // Any align other than 1 draws from x as the left end; with align 1, "l /" drawn at x 80
    // starts at 80 minus its width, so it ends exactly at 80.
    if (align == 1)
        x -= p.fontMetrics().horizontalAdvance(t);
    // With integer coordinates QPainter::drawText treats y as the base line, so descenders hang
    // below y.
    p.drawText(x, y, t);
}

void linie(QPainter &p, int x1, int y1, int x2, int y2, const QColor &farbe = LINIE)
{
    // A fresh one-pixel pen is set on every call so the colour of an earlier line or text never
    // carries over.
    p.setPen(QPen(farbe, 1));
    p.drawLine(x1, y1, x2, y2);
}

// The light band behind a row that carries a field (x from x1 to x2, the
// row's base line y).
void zeilenband(QPainter &p, int x1, int x2, int y)
{
    // The band reaches 14 pixels above the base line and 6 below; for the k_mod row at y 51 it
    // fills rows 37 to 56.
    p.fillRect(QRect(x1, y - 14, x2 - x1, 20), FELD);
}

bool speichern(const QImage &bild, const QString &datei)
{
    // Converts the 32-bit image to plain 24-bit RGB before writing the BMP, and returns
    // QImage::save's result, which is false if the file cannot be written.
    return bild.convertToFormat(QImage::Format_RGB888).save(datei, "BMP");
}

// ---- Timber: the sketch strip ------------------------------------------------------

// A strip of the sketch picture: its first row and its height.
struct Streifen {
    // oben is the strip's first row in the whole picture; hoehe includes the one-pixel rows at
    // both edges that the clip keeps free.
    int oben, hoehe;
};

// Draws into one strip: the painter is moved to the strip's corner and
// clipped to it.
void streifen(QPainter &p, const Streifen &s, int breite, const std::function<void(QPainter &)> &zeichnen)
{
    // save and restore undo the translation and clip, so each strip starts from the picture's
    // corner; without them the next strip would also be shifted by this one's top.
    p.save();
    p.translate(0, s.oben);
    // Clipping rows 1 to hoehe-2 keeps the strip's outer rows in the cream background; for the
    // strip {142, 95} the drawing can reach picture rows 143 to 235.
    p.setClipRect(QRect(0, 1, breite, s.hoehe - 2));
    zeichnen(p);
    p.restore();
}

// The load-duration classes with their k_mod fields at x 78 + 54 j,
// y 51 + 18 i (the area puts the sketch at 16, Y + 35).
void kmod_tabelle(QPainter &p)
{
    // Row i of this list lies at y 51 + 18 i, so the order must follow the area's k_mod rows from
    // permanent to instantaneous.
    const char *kled[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    text(p, 6, 32, QStringLiteral("KLED"), 10, true);
    text(p, 112, 14, QStringLiteral("Nutzungsklasse"), 10, true);
    for (int j = 0; j < 3; j++)
        text(p, 88 + 54 * j, 32, QString::number(j + 1), 11, true);
    linie(p, 4, 37, 250, 37, TINTE);
    for (int i = 0; i < 5; i++) {
        int y = 51 + 18 * i;
        // Only the rows i 0, 2 and 4 get a band, so the rows alternate light and plain.
        if (i % 2 == 0)
            zeilenband(p, 4, 250, y);
        text(p, 6, y, QString::fromUtf8(kled[i]));
    }
    // A subscript is drawn as a second, smaller text a few pixels right of and below the main
    // symbol; every label with an index in this file is built this way.
    text(p, 258, 60, QStringLiteral("k"), 14, true);
    text(p, 267, 64, QStringLiteral("mod"), 10);
    text(p, 258, 84, QStringLiteral("für Vollholz,"), 10);
    text(p, 258, 97, QStringLiteral("Brettschichtholz,"), 10);
    text(p, 258, 110, QStringLiteral("LVL und Sperrholz"), 10);
}

void na1_index_b(QPainter &p)
{
    text(p, 28, 13, QStringLiteral("Klasse „kurz/sehr kurz“ anwenden"), 11, true);
    text(p, 28, 35, QStringLiteral("k"), 11);
    text(p, 35, 38, QStringLiteral("mod"), 9);
    text(p, 62, 35, QStringLiteral("als Mittelwert der Klassen „kurz“ und"), 11);
    text(p, 28, 52, QStringLiteral("„sehr kurz“, z. B. für Wind (Tab. NA.1, Index b)"), 11);
    linie(p, 28, 66, 340, 66);
    // QColor::darker(150) gives a colour one and a half times darker than LINIE, so this note
    // reads as a secondary remark.
    text(p, 28, 84, QStringLiteral("sonst: Wind als kurze Einwirkung"), 10, false, 0, LINIE.darker(150));
}

// k_def for the service classes at x 76 + 54 j, y 52.
void kdef_tabelle(QPainter &p)
{
    text(p, 112, 14, QStringLiteral("Nutzungsklasse"), 10, true);
    for (int j = 0; j < 3; j++)
        text(p, 86 + 54 * j, 30, QString::number(j + 1), 11, true);
    linie(p, 4, 36, 250, 36, TINTE);
    // The single band marks the one row of k_def fields at y 52.
    zeilenband(p, 4, 250, 52);
    text(p, 6, 52, QStringLiteral("k"), 12, true);
    text(p, 14, 55, QStringLiteral("def"), 9);
    text(p, 258, 52, QStringLiteral("Vollholz"), 10);
}

// The limits l / x: normal span at x 90, cantilever at x 154, rows
// y 55 + 21 i.
void grenzwert_tabelle(QPainter &p)
{
    text(p, 6, 30, QStringLiteral("Nachweis"), 11, true);
    text(p, 84, 30, QStringLiteral("normal"), 11, true);
    text(p, 148, 30, QStringLiteral("Kragarm"), 11, true);
    linie(p, 4, 36, 230, 36, TINTE);
    const char *zeile[3][2] = {{"w", "inst"}, {"w", "fin"}, {"w", "net,fin"}};
    for (int i = 0; i < 3; i++) {
        int y = 55 + 21 * i;
        zeilenband(p, 4, 230, y);
        text(p, 6, y, QString::fromUtf8(zeile[i][0]), 12);
        text(p, 15, y + 3, QString::fromUtf8(zeile[i][1]), 9);
        // Right-aligning "l /" at 80 and 144 leaves a 10-pixel gap before the fields at 90 and
        // 154.
        text(p, 80, y, QStringLiteral("l /"), 11, false, 1);
        text(p, 144, y, QStringLiteral("l /"), 11, false, 1);
    }
    // A beam with its deflection.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(HOLZ_DUNKEL, 2));
    p.drawLine(250, 40, 350, 40);
    QPainterPath bogen;
    bogen.moveTo(250, 40);
    // With the control point at (300, 70) the curve's midpoint sags to y 55, halfway between the
    // beam at 40 and the control point.
    bogen.quadTo(300, 70, 350, 40);
    p.setPen(QPen(KOPF, 1, Qt::DashLine));
    p.drawPath(bogen);
    text(p, 292, 82, QStringLiteral("w"), 11);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// gamma_M at x 185, y 36 and 58 (persistent), 112 (accidental): the
// situations left of the fields, the kinds of wood right of them.
void sicherheit(QPainter &p)
{
    text(p, 6, 14, QStringLiteral("Bemessungssituation"), 10, true);
    text(p, 186, 14, QStringLiteral("γ"), 11, true);
    text(p, 193, 17, QStringLiteral("M"), 8, true);
    text(p, 228, 14, QStringLiteral("Holzart"), 10, true);
    linie(p, 4, 19, 366, 19, TINTE);
    // One band per gamma_M field: two rows for the persistent situation and one, below the
    // separating rule at 80, for the accidental situation.
    for (int y : {36, 58, 112})
        zeilenband(p, 4, 366, y);
    text(p, 6, 36, QStringLiteral("ständig und"), 10);
    text(p, 6, 58, QStringLiteral("vorübergehend"), 10);
    text(p, 228, 36, QStringLiteral("Vollholz"), 10);
    text(p, 228, 58, QStringLiteral("Brettschichtholz"), 10);
    linie(p, 4, 80, 366, 80);
    text(p, 6, 112, QStringLiteral("außergewöhnlich"), 10);
    text(p, 228, 112, QStringLiteral("alle Holzarten"), 10);
}

// gamma_M,fi at x 184, y 35.
void brandschutz(QPainter &p)
{
    text(p, 6, 14, QStringLiteral("Brandschutz (DIN EN 1995-1-2)"), 10, true);
    linie(p, 4, 19, 366, 19, TINTE);
    // This band stops at x 290, so it stays clear of the flame, which starts at about x 300.
    zeilenband(p, 4, 290, 35);
    text(p, 6, 35, QStringLiteral("Brandfall"), 10);
    text(p, 150, 35, QStringLiteral("γ"), 11);
    text(p, 157, 38, QStringLiteral("M,fi"), 8);
    text(p, 228, 35, QStringLiteral("alle Holzarten"), 10);
    // A flame.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath flamme;
    // The flame's outline is two cubic curves from the base at (320, 100) up to the tip at (325,
    // 40) and down to (335, 100); the yellow ellipse over its base is the bright core.
    flamme.moveTo(320, 100);
    flamme.cubicTo(300, 80, 320, 60, 325, 40);
    flamme.cubicTo(332, 60, 350, 75, 335, 100);
    flamme.closeSubpath();
    // NoPen leaves the flame without an outline; only the brush colours it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 120, 40));
    p.drawPath(flamme);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(327, 88), 6, 10);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The two choices of the crack factor: buttons at x 98, y 63 and 106;
// the two values at x 171, y 62 and 80.
void rissfaktor(QPainter &p)
{
    text(p, 6, 16, QStringLiteral("Rissfaktor k"), 11, true);
    text(p, 88, 19, QStringLiteral("cr"), 9, true);
    text(p, 104, 16, QStringLiteral("zur Festlegung der effektiven Breite"), 11, true);
    text(p, 6, 36, QStringLiteral("b"), 12);
    text(p, 13, 39, QStringLiteral("ef"), 9);
    text(p, 27, 36, QStringLiteral("= k"), 12);
    text(p, 50, 39, QStringLiteral("cr"), 9);
    text(p, 63, 36, QStringLiteral("· b   beim Schubnachweis"), 12);
    linie(p, 4, 44, 370, 44);
    text(p, 6, 63, QStringLiteral("Werte:"), 11, true);
    // The bands start at x 120, right of the "Werte:" label and the buttons at x 98, and cover the
    // two value rows.
    for (int y : {62, 80}) {
        zeilenband(p, 120, 370, y);
        text(p, 132, y, QStringLiteral("k"), 11);
        text(p, 139, y + 3, QStringLiteral("cr"), 9);
        // "=" ends at x 164, seven pixels before the value fields at x 171.
        text(p, 164, y, QStringLiteral("="), 11, false, 1);
    }
    text(p, 212, 62, QStringLiteral("Voll- und Brettschichtholz"), 10);
    text(p, 212, 80, QStringLiteral("andere Baustoffe"), 10);
    linie(p, 4, 90, 370, 90);
    text(p, 6, 106, QStringLiteral("NA-DE:"), 11, true);
    text(p, 104, 106, QStringLiteral("k"), 11);
    text(p, 111, 109, QStringLiteral("cr"), 9);
    text(p, 124, 106, QStringLiteral("= 2,0 / f"), 11);
    text(p, 180, 109, QStringLiteral("v,k"), 9);
    text(p, 202, 106, QStringLiteral("Nadelholz"), 10);
    text(p, 124, 122, QStringLiteral("= 0,67"), 11);
    text(p, 202, 122, QStringLiteral("Laubholz"), 10);
    text(p, 124, 138, QStringLiteral("= 2,5 / f"), 11);
    text(p, 180, 141, QStringLiteral("v,k"), 9);
    text(p, 202, 138, QStringLiteral("Brettschichtholz"), 10);
    text(p, 124, 154, QStringLiteral("= 1,0"), 11);
    text(p, 202, 154, QStringLiteral("sonst"), 10);
}

// The two combinations of the net deflection: buttons at x 144, y 84 and 105.
void nettodurchbiegung(QPainter &p)
{
    text(p, 6, 16, QStringLiteral("Netto-Enddurchbiegung nach EC 5 (7.2)"), 11, true);
    text(p, 20, 40, QStringLiteral("w"), 13);
    text(p, 30, 44, QStringLiteral("net,fin"), 9);
    text(p, 74, 40, QStringLiteral("= w"), 13);
    text(p, 101, 44, QStringLiteral("inst"), 9);
    text(p, 124, 40, QStringLiteral("+ w"), 13);
    text(p, 150, 44, QStringLiteral("creep"), 9);
    text(p, 182, 40, QStringLiteral("− w"), 13);
    text(p, 206, 44, QStringLiteral("c"), 9);
    linie(p, 4, 54, 370, 54);
    text(p, 6, 70, QStringLiteral("mit w"), 11);
    text(p, 39, 73, QStringLiteral("inst"), 9);
    text(p, 62, 70, QStringLiteral("aus der"), 11);
    // These two lines stand at the buttons' own y values, 84 and 105, and start six pixels right
    // of the buttons at x 144.
    text(p, 150, 84, QStringLiteral("charakteristischen Kombination (7.2)"), 11);
    text(p, 150, 105, QStringLiteral("quasi-ständigen Kombination (NA.A1)"), 11);
}

// k_shape: the factor at x 274, y 80; its maximum at y 98.
void torsion(QPainter &p)
{
    text(p, 6, 16, QStringLiteral("Torsion: Beiwert k"), 11, true);
    text(p, 122, 19, QStringLiteral("shape"), 9, true);
    text(p, 156, 16, QStringLiteral("für Rechteckquerschnitte"), 11, true);
    // The cross-section, h over b.
    p.fillRect(QRect(20, 34, 28, 56), HOLZ);
    p.setPen(QPen(HOLZ_DUNKEL, 1));
    p.drawRect(QRect(20, 34, 28, 56));
    text(p, 28, 104, QStringLiteral("b"), 11);
    text(p, 54, 66, QStringLiteral("h"), 11);
    zeilenband(p, 100, 370, 80);
    // Right-aligned at 266, the text ends eight pixels before the factor field at x 274; the next
    // row does the same for the maximum field.
    text(p, 266, 80, QStringLiteral("k_shape = 1 + x · h/b,  x ="), 11, false, 1);
    zeilenband(p, 100, 370, 98);
    text(p, 266, 98, QStringLiteral("jedoch höchstens"), 11, false, 1);
}

bool holzstreifen(const QString &datei)
{
    const int breite = 376;
    // The height 1050 is just enough for the last strip, which starts at 944 and is 105 rows high
    // and so ends at row 1048.
    QImage bild(breite, 1050, QImage::Format_RGB32);
    bild.fill(CREME);
    QPainter p(&bild);
    // Each strip starts a few rows below the end of the previous one (130 then 142, 237 then 244,
    // and so on), so no two strips overlap and the gaps stay cream.
    streifen(p, {0, 130}, breite, kmod_tabelle);
    streifen(p, {142, 95}, breite, na1_index_b);
    streifen(p, {244, 60}, breite, kdef_tabelle);
    streifen(p, {310, 105}, breite, grenzwert_tabelle);
    streifen(p, {418, 122}, breite, sicherheit);
    streifen(p, {542, 155}, breite, [](QPainter &q) {
        // This strip starts two rows above the next one's overlap.
        q.translate(0, -2);
        rissfaktor(q);
    });
    streifen(p, {700, 129}, breite, nettodurchbiegung);
    streifen(p, {832, 107}, breite, brandschutz);
    streifen(p, {944, 105}, breite, [](QPainter &q) {
        // The torsion sketch moves up four rows, so its title's base line at 16 lands on row 12 of
        // the strip.
        q.translate(0, -4);
        torsion(q);
    });
    // The painter is ended before saving, so the image is complete and no longer being painted on
    // when it is written.
    p.end();
    return speichern(bild, datei);
}

// ---- Load factors -------------------------------------------------------------------

// A table of partial factors on actions: title, head and rows of labels,
// the first row at y0, 22 pixels apart; an empty label leaves its row free.
void gamma_tabelle(QPainter &p, int y0, const QString &titel, const QString &situation,
                   const std::vector<QString> &zeilen, int breite)
{
    // The head sits above the first row at fixed offsets: for y0 94 the title lies at 32, the
    // design situation at 48, the column heads at 72 and the rule at 78.
    text(p, 6, y0 - 62, titel, 12, true, 0, KOPF);
    text(p, 6, y0 - 46, situation, 11, true);
    text(p, 6, y0 - 22, QStringLiteral("Einwirkung"), 11, true);
    for (int x : {262, 321}) {
        text(p, x, y0 - 22, QStringLiteral("γ"), 12, true);
        // The subscript is chosen by column: F,sup at x 262 and F,inf at x 321.
        text(p, x + 8, y0 - 19, x == 262 ? QStringLiteral("F,sup") : QStringLiteral("F,inf"), 9, true);
    }
    linie(p, 4, y0 - 16, breite - 4, y0 - 16, TINTE);
    for (size_t a = 0; a < zeilen.size(); a++) {
        int y = y0 + 22 * (int)a;
        if (zeilen[a].isEmpty())
            continue;
        // The band follows the row index, not the count of drawn rows, so stripes keep the same
        // rows even when empty rows are skipped; in the seismic grid, row 5 is empty and row 6 is
        // still banded.
        if (a % 2 == 0)
            zeilenband(p, 4, breite - 4, y);
        text(p, 6, y, zeilen[a]);
    }
}

// A table of combination factors: columns at x 231 + 50 k.
void psi_kopf(QPainter &p, int y0, const QString &titel, int spalten, int breite)
{
    text(p, 6, y0 - 46, titel, 12, true, 0, KOPF);
    text(p, 6, y0 - 22, QStringLiteral("Einwirkung"), 11, true);
    const QString index[4] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2E")};
    // spalten may be at most 4, the size of index; each ψ stands ten pixels right of its field
    // column at 231 + 50 k.
    for (int k = 0; k < spalten; k++) {
        text(p, 241 + 50 * k, y0 - 22, QStringLiteral("ψ"), 12, true);
        text(p, 250 + 50 * k, y0 - 19, index[k], 9, true);
    }
    linie(p, 4, y0 - 16, breite - 4, y0 - 16, TINTE);
}

void psi_zeile(QPainter &p, int y, const QString &label, int nr, int breite)
{
    // Even row numbers get the band, as in the other tables.
    if (nr % 2 == 0)
        zeilenband(p, 4, breite - 4, y);
    text(p, 6, y, label, 10);
}

// The index of each name is its row in the building grids; hochbau_zeilen selects rows by these
// indices.
const char *HOCHBAU[7] = {"ständige Lasten",  "veränderliche Lasten",          "Flüssigkeitsdruck/Maschinenlasten",
                          "Zwang",            "Vorspannung",                   "außergewöhnliche Einwirkungen",
                          "Erdbeben"};

std::vector<QString> hochbau_zeilen(std::initializer_list<int> aktionen, int bis)
{
    // The vector holds bis + 1 empty labels and only the listed actions are filled in; {0, 1, 2,
    // 3, 4, 6} with bis 6 gives seven rows with row 5 left free. Every listed index must be at
    // most bis and at most 6.
    std::vector<QString> z(bis + 1);
    for (int a : aktionen)
        z[a] = QString::fromUtf8(HOCHBAU[a]);
    return z;
}

// The buildings' table picture: the area puts it at (0, 30); the grids'
// first rows lie at 94, 339, 583 and 831, the combination factors at 1083.
bool hochbau(const QString &datei)
{
    const int breite = 520;
    QImage bild(breite, 1501, QImage::Format_RGB32);
    bild.fill(WEISS);
    QPainter p(&bild);
    const QString titel = QStringLiteral("Teilsicherheitsbeiwerte für Einwirkungen (DIN EN 1990)");
    // The four grids share title and rows 0 to 4 and differ in the design situation and in the
    // extra action: row 5 for accidental situations and row 6 for earthquakes.
    gamma_tabelle(p, 94, titel, QStringLiteral("ständige und vorübergehende Bemessungssituation"),
                  hochbau_zeilen({0, 1, 2, 3, 4}, 4), breite);
    gamma_tabelle(p, 339, titel, QStringLiteral("außergewöhnliche Bemessungssituation"),
                  hochbau_zeilen({0, 1, 2, 3, 4, 5}, 5), breite);
    gamma_tabelle(p, 583, titel, QStringLiteral("Bemessungssituation bei Erdbeben"),
                  hochbau_zeilen({0, 1, 2, 3, 4, 6}, 6), breite);
    gamma_tabelle(p, 831, titel, QStringLiteral("Gebrauchstauglichkeit und Ermüdung"),
                  hochbau_zeilen({0, 1, 2, 3, 4}, 4), breite);

    const char *kategorie[12][2] = {
        {"Wohn-, Büroräume", "A, B"},
        {"Versammlungs-, Verkaufsräume", "C, D"},
        {"Lagerräume", "E"},
        {"Fahrzeuge bis 30 kN", "F"},
        {"Fahrzeuge bis 160 kN", "G"},
        {"Dächer", "H"},
        {"Schnee/Eis bis 1000 m ü.NN", ""},
        {"Schnee/Eis über 1000 m ü.NN", ""},
        {"Wind", ""},
        {"Temperatur", ""},
        {"Baugrundsetzungen", ""},
        {"sonstige Einwirkungen", ""},
    };
    // Four columns here, for ψ0, ψ1, ψ2 and ψ2E.
    psi_kopf(p, 1083, QStringLiteral("Kombinationsbeiwerte ψ (DIN EN 1990, Hochbau)"), 4, breite);
    // "Kat." stands in the column head row, 22 above the first row, over the category letters at x
    // 180.
    text(p, 176, 1061, QStringLiteral("Kat."), 11, true);
    const char *gruppe[3] = {"Nutzlasten", "Verkehrslasten und Dächer", "Klimatische und sonstige Einwirkungen"};
    for (int c = 0; c < 12; c++) {
        // g counts the group headings above row c, so each group moves its rows down one row: c 3
        // lands at 1083 + 22 × 4 = 1171 with the heading at 1149, and c 6 at 1259 with the heading
        // at 1237.
        int g = c < 3 ? 0 : c < 6 ? 1 : 2;
        int y = 1083 + 22 * (c + g);
        if (c == 3 || c == 6)
            text(p, 6, y - 22, QString::fromUtf8(gruppe[g]), 10, true, 0, KOPF);
        // The band follows c, not the shifted row, so stripe parity is that of the category list.
        psi_zeile(p, y, QString::fromUtf8(kategorie[c][0]), c, breite);
        text(p, 180, y, QString::fromUtf8(kategorie[c][1]), 10);
    }
    text(p, 6, 1430, QStringLiteral("ψ"), 11);
    text(p, 13, 1433, QStringLiteral("2E"), 8);
    text(p, 30, 1430, QStringLiteral(": ψ"), 11);
    text(p, 52, 1433, QStringLiteral("2"), 8);
    text(p, 60, 1430, QStringLiteral("in der Bemessungssituation bei Erdbeben"), 11);
    text(p, 6, 1452, QStringLiteral("Flüssigkeitsdruck, Zwang, Setzungen und sonstige Einwirkungen"), 10);
    text(p, 6, 1466, QStringLiteral("sind nicht Teil der EN 1990."), 10);
    p.end();
    return speichern(bild, datei);
}

// Entries 0 to 12 are the rows of every bridge grid; 13 and 14 are only added as extra rows to the
// accidental and seismic grids.
const char *BRUECKE[15] = {
    "ständige Lasten",     "Vorspannung linear",   "Vorspannung nichtlinear",
    "Vorspannung lokal",   "Setzung linear",       "Setzung nichtlinear",
    "Straßenverkehr",      "Fußgängerverkehr",     "Schienenverkehr LGr 11 bis 31",
    "Schienenverkehr LGr 16, 17",
    "veränderliche Lasten", "Bauausführung",       "Temperatur",
    "außergewöhnliche Einw.", "Erdbeben",
};

// A bridge grid: rows 0 .. 10 and 12, row 11 (construction) without a
// field, and the actions of `extra` in the rows after 12.
bool bruecke_gamma(const QString &datei, int hoehe, const QString &situation, std::initializer_list<int> extra)
{
    const int breite = 382;
    QImage bild(breite, hoehe + 1, QImage::Format_RGB32);
    bild.fill(WEISS);
    QPainter p(&bild);
    std::vector<QString> zeilen;
    // The grid always has rows 0 to 12, then the extras in the order given; with {13} the
    // accidental action lands on row 13 at y 94 + 22 × 13 = 380, inside the 400-pixel picture.
    for (int a = 0; a <= 12; a++)
        zeilen.push_back(QString::fromUtf8(BRUECKE[a]));
    for (int a : extra)
        zeilen.push_back(QString::fromUtf8(BRUECKE[a]));
    gamma_tabelle(p, 94, QStringLiteral("Teilsicherheitsbeiwerte (DIN EN 1990/A1)"), situation, zeilen, breite);
    // Row 11, at y 336, gets this grey note in the γ_F,sup column instead of a field.
    text(p, 262, 94 + 22 * 11, QStringLiteral("s. Bauzustand"), 9, false, 0, LINIE.darker(150));
    p.end();
    return speichern(bild, datei);
}

bool bruecke_psi(const QString &datei, int hoehe, const QString &titel, const std::vector<QString> &zeilen)
{
    const int breite = 382;
    QImage bild(breite, hoehe + 1, QImage::Format_RGB32);
    bild.fill(WEISS);
    QPainter p(&bild);
    // Bridge tables have three ψ columns and their first row at y 75.
    psi_kopf(p, 75, titel, 3, breite);
    for (size_t r = 0; r < zeilen.size(); r++)
        psi_zeile(p, 75 + 22 * (int)r, zeilen[r], (int)r, breite);
    p.end();
    return speichern(bild, datei);
}

// The railway grid: rows 0, 1 and 8 carry the factor a as psi1; row 8's
// label takes two lines, the rows below stand 18 pixels lower; the three
// factors a at x 281, 805 .. 849.
bool bruecke_bahn(const QString &datei)
{
    const char *zeile[31] = {
        "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwegen",
        "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)",
        "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)", "gr14 (Zentrifugalkraft/Seitenstoß)",
        "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)", "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)",
        "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)",
        "gr31 (LM 71 + SW/0)", "Aerodynamische Einwirkungen", "Allgemeine Lasten aus Instandhaltung", "F_wk (Wind)",
        "F_W** (Wind mit Verkehr)", "T_k (Temperatur)", "Q_Sn,k (Schnee, Bauausführung)", "Q_c (Bauausführung)",
    };
    const int breite = 382;
    QImage bild(breite, 865, QImage::Format_RGB32);
    bild.fill(WEISS);
    QPainter p(&bild);
    psi_kopf(p, 75, QStringLiteral("Kombinationsbeiwerte Eisenbahnbrücken"), 3, breite);
    for (int r = 0; r < 31; r++) {
        // Rows from 9 on move down 18 pixels to make room for row 8's second line: row 8 lies at y
        // 251 with its second line at 267, and row 9 at 291.
        int y = 75 + 22 * r + (r >= 9 ? 18 : 0);
        psi_zeile(p, y, QString::fromUtf8(zeile[r]), r, breite);
        // The bold "a" stands at x 291, where the ψ1 symbol sits, marking the rows whose ψ1 is the
        // factor a.
        if (r == 0 || r == 1 || r == 8)
            text(p, 291, y, QStringLiteral("a"), 11, true);
        if (r == 8)
            text(p, 6, y + 16, QStringLiteral("Überschreitung der Verkehrslasten"), 10);
    }
    // The last railway row, 30, lies at y 753, so this title at 790 sits below it with its rows at
    // 805, 827 and 849.
    text(p, 6, 790, QStringLiteral("Faktor a nach der Zahl der belasteten Gleise"), 11, true, 0, KOPF);
    const char *gleis[3] = {"1 Gleis belastet", "2 Gleise gleichzeitig belastet", "3 oder mehr Gleise"};
    for (int i = 0; i < 3; i++) {
        int y = 805 + 22 * i;
        psi_zeile(p, y, QString::fromUtf8(gleis[i]), i, breite);
        // "a =" ends at x 264, so each of the three a fields at x 281 follows 17 pixels later.
        text(p, 264, y, QStringLiteral("a ="), 11, false, 1);
    }
    p.end();
    return speichern(bild, datei);
}

// ---- Concrete: the function pictures ----------------------------------------------------

// A formula in the Erläuterung column (176 pixels wide).
bool funktion(const QString &datei, int hoehe, const QStringList &zeilen)
{
    QImage bild(176, hoehe, QImage::Format_RGB32);
    bild.fill(WEISS);
    QPainter p(&bild);
    // Fill and frame both cover x 2 to 173 and y 2 to hoehe - 3, because a one-pixel pen draws a
    // QRect one pixel wider and taller than its size; for height 49 that is rows 2 to 46.
    p.fillRect(QRect(2, 2, 172, hoehe - 4), QColor(244, 248, 252));
    p.setPen(QPen(LINIE, 1));
    p.drawRect(QRect(2, 2, 171, hoehe - 5));
    // Base lines start at 16 and step 15, so one line needs about 29 pixels, two about 49 and
    // three 59, matching the heights in main.
    int y = 16;
    for (const QString &z : zeilen) {
        text(p, 8, y, z, 10);
        y += 15;
    }
    p.end();
    return speichern(bild, datei);
}

} // namespace

// Exit code 2 means the folder argument is missing; 1 means the folder could not be made or some
// picture failed; 0 means all pictures were written.
int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: nadpics <data folder>\n");
        return 2;
    }
    // Texts are drawn with the font machinery of a (windowless) application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text metrics need a QGuiApplication, so it must exist before any drawing.
    QGuiApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]) + "/NAD";
    // mkpath also creates missing parent folders and succeeds if the folder already exists.
    if (!QDir().mkpath(ordner)) {
        fprintf(stderr, "nadpics: cannot create %s/NAD\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    // A failed picture is reported and remembered, but drawing goes on, so every file is tried and
    // the exit code reports any failure.
    auto pruefe = [&fehler](bool ok, const char *datei) {
        if (!ok) {
            fprintf(stderr, "nadpics: cannot write NAD/%s\n", datei);
            fehler = 1;
        }
    };
    pruefe(holzstreifen(ordner + "/EC5ZettroNads.bmp"), "EC5ZettroNads.bmp");
    pruefe(hochbau(ordner + "/NAD-Kbws.bmp"), "NAD-Kbws.bmp");
    pruefe(bruecke_gamma(ordner + "/NAD_bridge_str_b.bmp", 375,
                         QStringLiteral("ständige und vorübergehende Bemessungssituation"), {}),
           "NAD_bridge_str_b.bmp");
    pruefe(bruecke_gamma(ordner + "/NAD_bridge_ausser.bmp", 400, QStringLiteral("außergewöhnliche Bemessungssituation"),
                         {13}),
           "NAD_bridge_ausser.bmp");
    pruefe(bruecke_gamma(ordner + "/NAD_bridge_erdbeben.bmp", 400,
                         QStringLiteral("Bemessungssituation bei Erdbeben"), {14}),
           "NAD_bridge_erdbeben.bmp");
    pruefe(bruecke_gamma(ordner + "/NAD_bridge_gebrauch.bmp", 375,
                         QStringLiteral("Gebrauchstauglichkeit und Ermüdung"), {}),
           "NAD_bridge_gebrauch.bmp");
    pruefe(bruecke_psi(ordner + "/NAD_bridge_str_psi.bmp", 400, QStringLiteral("Kombinationsbeiwerte Straßenbrücken"),
                       {QStringLiteral("gr1a Doppelachse (TS)"), QStringLiteral("gr1a gleichmäßig verteilt (UDL)"),
                        QStringLiteral("gr1a Geh- und Radwege"), QStringLiteral("gr1b Einzelachse"),
                        QStringLiteral("gr2 Horizontalkräfte"), QStringLiteral("gr3 Gehwegbelastung"),
                        QStringLiteral("gr4 Menschengedränge (LM4)"), QStringLiteral("gr5 Spezialfahrzeuge (LM5)"),
                        QStringLiteral("Wind, ständige Situation"), QStringLiteral("Temperatur"),
                        QStringLiteral("Baugrundsetzungen"), QStringLiteral("Temperaturlasten"),
                        QStringLiteral("Schneelasten (Bauzeit)"), QStringLiteral("Lasten aus Bauausführung")}),
           "NAD_bridge_str_psi.bmp");
    pruefe(bruecke_psi(ordner + "/NAD_bridge_fuss_psi.bmp", 241,
                       QStringLiteral("Kombinationsbeiwerte Fußgängerbrücken"),
                       {QStringLiteral("gr1"), QStringLiteral("Q_fwk"), QStringLiteral("gr2"),
                        QStringLiteral("F_wk (Wind)"), QStringLiteral("T_k (Temperatur)"),
                        QStringLiteral("Q_Sn,k (Schnee)"), QStringLiteral("Q_c (Bauausführung)")}),
           "NAD_bridge_fuss_psi.bmp");
    pruefe(bruecke_bahn(ordner + "/NAD_bridge_bahn_psi.bmp"), "NAD_bridge_bahn_psi.bmp");

    // Each entry gives a file name, a picture height and the formula lines; the height has to fit
    // the number of lines drawn by funktion.
    struct {
        const char *datei;
        int hoehe;
        QStringList zeilen;
    } const funktionen[] = {
        {"NAD_Func1.bmp", 49, {QStringLiteral("k₄ = x (0,6 + 0,0014/ε_cu2)"), QStringLiteral("Umlagerung, NA-DE")}},
        {"NAD_Func2a.bmp", 40, {QStringLiteral("v_min = x/γ_c · k^1,5 · f_ck^0,5")}},
        {"NAD_Func2b.bmp", 49, {QStringLiteral("ν = x (1 − f_ck/250)"), QStringLiteral("Festigkeitsabminderung")}},
        {"NAD_Func2c.bmp", 40, {QStringLiteral("v_l,min = x · k^1,5 · f_lck^0,5")}},
        {"NAD_Func2d.bmp", 49, {QStringLiteral("ν_l = x η₁ (1 − f_lck/250)"), QStringLiteral("Leichtbeton")}},
        {"NAD_Func3a.bmp", 59,
         {QStringLiteral("A_s,min = x N_Ed / f_yd"), QStringLiteral("A_s,min ≥ min A_s,min · A_c"),
          QStringLiteral("Stützen")}},
        {"NAD_Func3b.bmp", 29, {QStringLiteral("A_s,vmin nach NA-DE")}},
        {"NAD_Func4.bmp", 49, {QStringLiteral("λ_c = λ_cu + x (λ_co − λ_cu)"), QStringLiteral("zwischen den Grenzwerten")}},
        {"NAD_Func5.bmp", 49, {QStringLiteral("A_s,min = x f_ctm b_t d / f_yk"), QStringLiteral("Balken und Platten")}},
        {"NAD_Func6.bmp", 49, {QStringLiteral("ρ_w,min = x √f_ck / f_yk"), QStringLiteral("Querkraftbewehrung")}},
        {"NAD_Func7a.bmp", 49, {QStringLiteral("ν₁ = x (1 − f_ck/250)"), QStringLiteral("gerissener Beton")}},
        {"NAD_Func7b.bmp", 49, {QStringLiteral("ν₁l = x η₁ (1 − f_lck/250)"), QStringLiteral("Leichtbeton")}},
        {"NAD_Func8.bmp", 49, {QStringLiteral("λ_lim = 20 A B C / √n"), QStringLiteral("Einzeldruckglieder")}},
    };
    for (const auto &f : funktionen)
        pruefe(funktion(ordner + "/" + f.datei, f.hoehe, f.zeilen), f.datei);
    return fehler;
}

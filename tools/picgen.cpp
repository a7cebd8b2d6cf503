/* Draws the program's pictures from simple shapes: the fastener pictures
   (153 x 100 pixels, white background) that the fastener choice shows, the
   flag strip NAD/EuroFlags.bmp of the national-annex sets (one flag of 25 x 18
   pixels every 19 pixel rows; flag 18 Germany, 19 the Eurocode set), and the
   picture buttons of the national-annex sheets NAD/Buttons.bmp.
   usage: picgen <data folder> */
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Size of every fastener picture; fastener() creates each image at exactly this size, and the
// drawing coordinates below assume it.
const int BREITE = 153;
const int HOEHE = 100;
// Every side-view helper measures half thicknesses from this row, so a part of half thickness h
// covers rows Y0-h to Y0+h; for example, schaft with h 4 covers rows 46 to 54.
const double Y0 = 50.0; // axis of the side views

const QColor STAHL(112, 118, 128);
const QColor STAHL_HELL(168, 174, 184);
const QColor KONTUR(38, 40, 46);

// Sets the outline and fill that the following shapes use. The painter keeps them, so a later
// setPen in the same picture changes only what is drawn after it.
void stahl(QPainter &p)
{
    p.setPen(QPen(KONTUR, 1.0));
    p.setBrush(STAHL);
}

// Draws a closed polygon from a brace list of points with the current pen and brush.
void polygon(QPainter &p, std::initializer_list<QPointF> punkte)
{
    p.drawPolygon(QPolygonF(QVector<QPointF>(punkte)));
}

// A shank of half thickness h from x1 to x2 on the axis.
void schaft(QPainter &p, double x1, double x2, double h)
{
    p.drawRect(QRectF(x1, Y0 - h, x2 - x1, 2 * h));
}

// Thread from x1 to x2: core of half thickness kern, crests at aussen, lower
// flank half a pitch behind the upper one.
void gewinde(QPainter &p, double x1, double x2, double kern, double aussen, double steigung)
{
    // The thread is one closed polygon: the upper edge runs left to right with a crest every
    // pitch, then the lower edge runs back right to left, shifted half a pitch. For x1 72, x2 126
    // and pitch 6, the upper loop runs nine times (crests at 75 to 123), and the lower one also
    // runs nine times (crests at 120 down to 78). A length that is not a whole number of pitches
    // ends in a flat stretch of core.
    QVector<QPointF> pkt;
    pkt << QPointF(x1, Y0 - kern);
    // The 0.01 tolerance keeps a last full pitch that ends exactly at x2 from being dropped
    // through rounding in the repeated additions.
    for (double x = x1; x + steigung <= x2 + 0.01; x += steigung)
        pkt << QPointF(x + steigung / 2, Y0 - aussen) << QPointF(x + steigung, Y0 - kern);
    pkt << QPointF(x2, Y0 - kern) << QPointF(x2, Y0 + kern);
    for (double x = x2 - steigung / 2; x - steigung >= x1 - 0.01; x -= steigung)
        pkt << QPointF(x - steigung / 2, Y0 + aussen) << QPointF(x - steigung, Y0 + kern);
    pkt << QPointF(x1, Y0 + kern);
    p.drawPolygon(QPolygonF(pkt));
}

void spitze(QPainter &p, double x1, double x2, double h)
{
    // A triangle that narrows from half thickness h at x1 to a point on the axis at x2.
    polygon(p, {{x1, Y0 - h}, {x2, Y0}, {x1, Y0 + h}});
}

void senkkopf(QPainter &p, double x1, double x2, double h_kopf, double h_schaft)
{
    // The head stays at full height for 4 pixels, then tapers to h_schaft at x2, so it meets a
    // shank or thread of that half thickness without a step.
    polygon(p, {{x1, Y0 - h_kopf}, {x1 + 4, Y0 - h_kopf}, {x2, Y0 - h_schaft},
                {x2, Y0 + h_schaft}, {x1 + 4, Y0 + h_kopf}, {x1, Y0 + h_kopf}});
}

// A screw with countersunk head, smooth shank up to x_gewinde, thread and tip.
void schraube(QPainter &p, double x_gewinde, std::function<void(QPainter &)> kopf, double x_kopf)
{
    // The parts are drawn in order (head, shank, thread, tip), so each one's outline lies over the
    // one before. The thread always runs from x_gewinde to 126 (core 2.5, crest 6, pitch 6), and
    // the tip from 126 to 142.
    stahl(p);
    kopf(p);
    // With x_gewinde equal to x_kopf the thread starts right at the head and no smooth shank is
    // drawn.
    if (x_gewinde > x_kopf)
        schaft(p, x_kopf, x_gewinde, 4);
    gewinde(p, x_gewinde, 126, 2.5, 6, 6);
    spitze(p, 126, 142, 2.5);
}

void nagel(QPainter &p)
{
    stahl(p);
    // The head is a 5 by 28 plate at x 12 to 17; the smooth shank of half thickness 3 reaches the
    // tip at 124.
    p.drawRect(QRectF(12, Y0 - 14, 5, 28));
    schaft(p, 17, 124, 3);
    spitze(p, 124, 141, 3);
}

void sondernagel(QPainter &p)
{
    stahl(p);
    p.drawRect(QRectF(12, Y0 - 14, 5, 28));
    // The smooth shank ends where the rings start. The loop below draws eleven rings (x 56 to
    // 116), and the last one ends at 122, where the tip begins.
    schaft(p, 17, 56, 3);
    // Ring shank: conical rings, each widening towards the head.
    for (double x = 56; x < 120; x += 6)
        polygon(p, {{x, Y0 - 5}, {x + 6, Y0 - 3}, {x + 6, Y0 + 3}, {x, Y0 + 5}});
    spitze(p, 122, 140, 3);
}

void klammer(QPainter &p)
{
    stahl(p);
    // The crown runs from x 32 to 121. The two legs, 6 pixels wide, hang down to row 78, and each
    // ends in a triangle whose point lies on the leg's outer edge at row 88.
    p.drawRect(QRectF(32, 18, 89, 6));
    p.drawRect(QRectF(32, 24, 6, 54));
    p.drawRect(QRectF(115, 24, 6, 54));
    polygon(p, {{32, 78}, {38, 78}, {32, 88}});
    polygon(p, {{115, 78}, {121, 78}, {121, 88}});
}

void holzschraube(QPainter &p)
{
    // The thread starts at 72, which leaves a smooth shank from the head end at 26 to 72.
    schraube(p, 72, [](QPainter &q) { senkkopf(q, 12, 26, 12, 4); }, 26);
}

void spax_teil_senk(QPainter &p)
{
    schraube(p, 80, [](QPainter &q) { senkkopf(q, 12, 26, 12, 4); }, 26);
    // The thicker pen is set only after the screw is drawn, so only the recess line is 2 pixels
    // wide.
    p.setPen(QPen(KONTUR, 2.0));
    p.drawLine(QPointF(14, Y0 - 5), QPointF(14, Y0 + 5)); // drive recess
}

void spax_teil_teller(QPainter &p)
{
    // This head is a flat plate 38 pixels high, followed by a cone from half thickness 9 down to
    // 4. The cone ends at 22, where the shank starts.
    schraube(p, 80, [](QPainter &q) {
        q.drawRect(QRectF(12, Y0 - 19, 5, 38));
        polygon(q, {{17, Y0 - 9}, {22, Y0 - 4}, {22, Y0 + 4}, {17, Y0 + 9}});
    }, 22);
}

void spax_voll(QPainter &p)
{
    // The thread starts at the head end (26), so the whole length below the head is threaded.
    schraube(p, 26, [](QPainter &q) { senkkopf(q, 12, 26, 12, 4); }, 26);
}

void assy_zylinder(QPainter &p)
{
    // A plain cylinder head, 10 wide and 14 high; the thread begins directly behind it at 22.
    schraube(p, 22, [](QPainter &q) { q.drawRect(QRectF(12, Y0 - 7, 10, 14)); }, 22);
}

void assy_senkfraes(QPainter &p)
{
    // The ribs are drawn after the screw, so they lie on top of the head's cone between x 18 and
    // 23.
    schraube(p, 26, [](QPainter &q) { senkkopf(q, 12, 26, 12, 4); }, 26);
    p.setPen(QPen(KONTUR, 1.0));
    for (double y : {Y0 - 8, Y0 - 4, Y0 + 4, Y0 + 8}) // milling ribs under the head
        p.drawLine(QPointF(18, y), QPointF(23, y));
}

void stabduebel(QPainter &p)
{
    stahl(p);
    // A round bar with ends chamfered by 3 pixels. The light line drawn afterwards, 5 pixels below
    // its top edge, lies on top of the bar.
    polygon(p, {{18, Y0 - 8}, {21, Y0 - 11}, {132, Y0 - 11}, {135, Y0 - 8},
                {135, Y0 + 8}, {132, Y0 + 11}, {21, Y0 + 11}, {18, Y0 + 8}});
    p.setPen(QPen(STAHL_HELL, 2.0));
    p.drawLine(QPointF(22, Y0 - 6), QPointF(131, Y0 - 6));
}

void bolzen(QPainter &p)
{
    stahl(p);
    // Layout from left to right: head 12 to 23, washer 23 to 26, shank 26 to 100, washer 100 to
    // 103, nut 103 to 114, and the protruding thread 114 to 138.
    p.drawRect(QRectF(12, Y0 - 16, 11, 32)); // hexagon head
    p.drawLine(QPointF(12, Y0 - 8), QPointF(23, Y0 - 8));
    p.drawLine(QPointF(12, Y0 + 8), QPointF(23, Y0 + 8));
    p.drawRect(QRectF(23, Y0 - 20, 3, 40)); // washers
    p.drawRect(QRectF(100, Y0 - 20, 3, 40));
    schaft(p, 26, 100, 7);
    p.drawRect(QRectF(103, Y0 - 16, 11, 32)); // nut
    p.drawLine(QPointF(103, Y0 - 8), QPointF(114, Y0 - 8));
    p.drawLine(QPointF(103, Y0 + 8), QPointF(114, Y0 + 8));
    // With pitch 4, the 24-pixel protrusion holds exactly six teeth.
    gewinde(p, 114, 138, 5.5, 7, 4);
}

// ---- Connectors, seen from the front ------------------------------------

const QPointF MITTE(76.5, 50.0);

// Both circles go into one path, and a path fills odd-even by default, so the inner circle becomes
// a hole through which earlier drawing or the background shows. An innen of 0 gives a solid disc.
void kreisring(QPainter &p, double aussen, double innen, const QColor &farbe)
{
    QPainterPath pfad;
    pfad.addEllipse(MITTE, aussen, aussen);
    if (innen > 0)
        pfad.addEllipse(MITTE, innen, innen);
    p.setPen(QPen(KONTUR, 1.0));
    p.setBrush(farbe);
    p.drawPath(pfad);
}

// n triangular teeth around a circle of radius r, pointing outwards by h.
void zaehne_rund(QPainter &p, int n, double r, double h)
{
    stahl(p);
    const double pi = 3.14159265358979;
    for (int i = 0; i < n; ++i) {
        // Each tooth's base spans 0.8 of the angle between teeth. With n 24 the spacing is 15°,
        // the base 12° and the gap 3°. The tips lie at r + h.
        double a = 2 * pi * i / n, b = pi / n * 0.8;
        QPointF f1 = MITTE + QPointF(r * cos(a - b), r * sin(a - b));
        QPointF f2 = MITTE + QPointF(r * cos(a + b), r * sin(a + b));
        QPointF s = MITTE + QPointF((r + h) * cos(a), (r + h) * sin(a));
        p.drawPolygon(QPolygonF(QVector<QPointF>{f1, s, f2}));
    }
}

void ringduebel(QPainter &p)
{
    // The slit paints white over the ring where it crosses the axis on the right (radii 30 to 42
    // cover the ring between 33 and 40), matching the picture's white background.
    kreisring(p, 40, 33, STAHL);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(MITTE.x() + 30, MITTE.y() - 3, 12, 6)); // the ring's slit
}

void scheibenduebel_c1(QPainter &p)
{
    // The teeth are drawn first, and the plate's radius 35 is larger than the teeth's base radius
    // 34, so the plate covers the bases and only the points stick out.
    zaehne_rund(p, 24, 34, 8);
    kreisring(p, 35, 8, STAHL);
}

void scheibenduebel_c2(QPainter &p)
{
    zaehne_rund(p, 24, 34, 8);
    kreisring(p, 35, 8, STAHL);
    // Drawn last, on top of the plate.
    kreisring(p, 14, 8, STAHL_HELL); // collar of the single-sided plate
}

void scheibenduebel_c5(QPainter &p)
{
    stahl(p);
    const double a = 34, z = 8;
    for (int i = 0; i < 6; ++i) {
        // The teeth sit at the middles of six equal parts of each 68-pixel side. With a = 34, t is
        // about -28.3, -17, -5.7, 5.7, 17 and 28.3. Each tooth is 8 wide at its base and points
        // outwards by z.
        double t = -a + (i + 0.5) * (2 * a / 6);
        polygon(p, {{MITTE.x() + t - 4, MITTE.y() - a}, {MITTE.x() + t, MITTE.y() - a - z},
                    {MITTE.x() + t + 4, MITTE.y() - a}});
        polygon(p, {{MITTE.x() + t - 4, MITTE.y() + a}, {MITTE.x() + t, MITTE.y() + a + z},
                    {MITTE.x() + t + 4, MITTE.y() + a}});
        polygon(p, {{MITTE.x() - a, MITTE.y() + t - 4}, {MITTE.x() - a - z, MITTE.y() + t},
                    {MITTE.x() - a, MITTE.y() + t + 4}});
        polygon(p, {{MITTE.x() + a, MITTE.y() + t - 4}, {MITTE.x() + a + z, MITTE.y() + t},
                    {MITTE.x() + a, MITTE.y() + t + 4}});
    }
    // The square plate is drawn after the teeth and covers their bases; as in kreisring, the
    // circle in the same path becomes the bolt hole.
    QPainterPath pfad;
    pfad.addRect(QRectF(MITTE.x() - a, MITTE.y() - a, 2 * a, 2 * a));
    pfad.addEllipse(MITTE, 8, 8);
    p.drawPath(pfad);
}

void scheibenduebel_c10(QPainter &p)
{
    zaehne_rund(p, 20, 34, 9);
    kreisring(p, 35, 24, STAHL);
}

void scheibenduebel_c11(QPainter &p)
{
    zaehne_rund(p, 20, 34, 9);
    kreisring(p, 35, 12, STAHL);
    kreisring(p, 19, 12, STAHL_HELL); // flange around the bolt hole
}

void scheibenduebel_b1(QPainter &p)
{
    // The lighter rim and hub are drawn over the full plate, so the order of these three calls
    // matters.
    kreisring(p, 38, 8, STAHL);
    kreisring(p, 38, 32, STAHL_HELL); // the plate's rim
    kreisring(p, 15, 8, STAHL_HELL);  // hub
}

// One fastener picture: its file name relative to the data folder and the function that draws it.
struct Bild {
    const char *datei;
    void (*zeichnen)(QPainter &);
};

// main writes each entry into the data folder in this order; a repeated file name would overwrite
// the earlier picture.
const Bild BILDER[] = {
    {"Nagel.bmp", nagel},
    {"klammer.bmp", klammer},
    {"Schraube.bmp", holzschraube},
    {"SPAX_Teil_Senk.bmp", spax_teil_senk},
    {"SPAX_Teil_Teller.bmp", spax_teil_teller},
    {"SPAX_Voll.bmp", spax_voll},
    {"assy_zy_vg.bmp", assy_zylinder},
    {"assy_sf_vg.bmp", assy_senkfraes},
    {"SonderNagel.bmp", sondernagel},
    {"Ringduebel_A1.bmp", ringduebel},
    {"Scheibenduebel_C1.bmp", scheibenduebel_c1},
    {"Scheibenduebel_C5.bmp", scheibenduebel_c5},
    {"Scheibenduebel_C10.bmp", scheibenduebel_c10},
    {"Stabduebel_G10.bmp", stabduebel},
    {"Bolzen.bmp", bolzen},
    {"Scheibenduebel_B1.bmp", scheibenduebel_b1},
    {"Scheibenduebel_C2.bmp", scheibenduebel_c2},
    {"Scheibenduebel_C11.bmp", scheibenduebel_c11},
};

// ---- Flags ---------------------------------------------------------------

const int FLAGGE_B = 25;
// Flags are one row shorter than their spacing, which leaves one row of background between
// neighbours.
const int FLAGGE_H = 18;
const int FLAGGE_RASTER = 19;
// Background of the sheets, drawn transparent around the flags.
const QColor HINTERGRUND(255, 251, 240);

struct Flagge {
    const char *land;
    std::function<void(QPainter &)> zeichnen;
};

// Equal horizontal bands from top to bottom; three colours give 6 rows each, and nine give 2 rows
// each.
void quer(QPainter &p, std::vector<QColor> farben)
{
    double h = double(FLAGGE_H) / farben.size();
    for (size_t i = 0; i < farben.size(); ++i)
        p.fillRect(QRectF(0, i * h, FLAGGE_B, h), farben[i]);
}

// Equal vertical bands from left to right; three colours give about 8.33 pixels each, so the band
// edges fall between pixels and are blended by antialiasing.
void laengs(QPainter &p, std::vector<QColor> farben)
{
    double b = double(FLAGGE_B) / farben.size();
    for (size_t i = 0; i < farben.size(); ++i)
        p.fillRect(QRectF(i * b, 0, b, FLAGGE_H), farben[i]);
}

// Nordic cross; a second colour gives the bordered cross.
void nordisch(QPainter &p, QColor feld, QColor kreuz, QColor innen = QColor())
{
    // The vertical bar covers x 7 to 12, and the horizontal bar rows 6.5 to 11.5, centred on half
    // the height of 18.
    p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), feld);
    p.fillRect(QRectF(7, 0, 5, FLAGGE_H), kreuz);
    p.fillRect(QRectF(0, 6.5, FLAGGE_B, 5), kreuz);
    // A default QColor is invalid, so without a third colour only the single cross is drawn. With
    // one, the 3-pixel inner cross leaves a 1-pixel border of the kreuz colour on each side.
    if (innen.isValid()) {
        p.fillRect(QRectF(8, 0, 3, FLAGGE_H), innen);
        p.fillRect(QRectF(0, 7.5, FLAGGE_B, 3), innen);
    }
}

const QColor ROT(206, 17, 38), WEISS(255, 255, 255), BLAU(0, 56, 168), GRUEN(0, 140, 69);
const QColor GELB(255, 206, 0), SCHWARZ(0, 0, 0);

const std::vector<Flagge> &flaggen()
{
    // Built once on the first call. Each flag's position in the strip follows its place in this
    // list (row 19 × index), so inserting or moving an entry shifts every later flag by 19 rows.
    static const std::vector<Flagge> f = {
        {"Belgien", [](QPainter &p) { laengs(p, {SCHWARZ, GELB, ROT}); }},
        {"Bulgarien", [](QPainter &p) { quer(p, {WEISS, GRUEN, ROT}); }},
        {"Daenemark", [](QPainter &p) { nordisch(p, ROT, WEISS); }},
        {"Estland", [](QPainter &p) { quer(p, {QColor(0, 114, 206), SCHWARZ, WEISS}); }},
        {"Finnland", [](QPainter &p) { nordisch(p, WEISS, QColor(0, 47, 108)); }},
        {"Frankreich", [](QPainter &p) { laengs(p, {BLAU, WEISS, ROT}); }},
        {"Griechenland", [](QPainter &p) {
             const QColor b(13, 94, 175);
             quer(p, {b, WEISS, b, WEISS, b, WEISS, b, WEISS, b});
             // The 10 by 10 canton covers the first five 2-row bands, and the white cross drawn
             // into it is 2 pixels wide.
             p.fillRect(QRectF(0, 0, 10, 10), b);
             p.fillRect(QRectF(4, 0, 2, 10), WEISS);
             p.fillRect(QRectF(0, 4, 10, 2), WEISS);
         }},
        {"Irland", [](QPainter &p) { laengs(p, {GRUEN, WEISS, QColor(255, 130, 0)}); }},
        {"Italien", [](QPainter &p) { laengs(p, {GRUEN, WEISS, ROT}); }},
        {"Lettland", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), QColor(158, 48, 57));
             p.fillRect(QRectF(0, 7, FLAGGE_B, 4), WEISS);
         }},
        {"Litauen", [](QPainter &p) { quer(p, {GELB, QColor(0, 106, 68), QColor(193, 39, 45)}); }},
        {"Luxemburg", [](QPainter &p) { quer(p, {ROT, WEISS, QColor(0, 161, 222)}); }},
        {"Niederlande", [](QPainter &p) { quer(p, {QColor(174, 28, 40), WEISS, QColor(33, 70, 139)}); }},
        {"Norwegen", [](QPainter &p) { nordisch(p, QColor(186, 12, 47), WEISS, QColor(0, 32, 91)); }},
        {"Oesterreich", [](QPainter &p) { quer(p, {ROT, WEISS, ROT}); }},
        {"Polen", [](QPainter &p) { quer(p, {WEISS, QColor(220, 20, 60)}); }},
        {"Schweden", [](QPainter &p) { nordisch(p, QColor(0, 106, 167), QColor(254, 204, 0)); }},
        {"Grossbritannien", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), QColor(1, 33, 105));
             // Antialiasing is off only for this flag's drawing; flaggenstreifen's save and
             // restore, and its own reset after the call, keep it from spreading to other flags.
             p.setRenderHint(QPainter::Antialiasing, false);
             p.setPen(QPen(WEISS, 4));
             // The 4-pixel white diagonals go first, the narrower red ones over them, then the
             // white and the red crosses. The clip rectangle cuts off the wide pen at the flag's
             // edges.
             p.drawLine(QPointF(0, 0), QPointF(FLAGGE_B, FLAGGE_H));
             p.drawLine(QPointF(0, FLAGGE_H), QPointF(FLAGGE_B, 0));
             p.setPen(QPen(QColor(200, 16, 46), 1.5));
             p.drawLine(QPointF(0, 0), QPointF(FLAGGE_B, FLAGGE_H));
             p.drawLine(QPointF(0, FLAGGE_H), QPointF(FLAGGE_B, 0));
             p.fillRect(QRectF(10, 0, 5, FLAGGE_H), WEISS);
             p.fillRect(QRectF(0, 6.5, FLAGGE_B, 5), WEISS);
             p.fillRect(QRectF(11, 0, 3, FLAGGE_H), QColor(200, 16, 46));
             p.fillRect(QRectF(0, 7.5, FLAGGE_B, 3), QColor(200, 16, 46));
         }},
        {"Deutschland", [](QPainter &p) { quer(p, {SCHWARZ, QColor(221, 0, 0), GELB}); }},
        {"Europa", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), QColor(0, 51, 153));
             p.setPen(Qt::NoPen);
             p.setBrush(GELB);
             const double pi = 3.14159265358979;
             // Twelve dots of radius 1.1, one every 30°, on a circle of radius 6 around the flag's
             // centre (12.5, 9).
             for (int i = 0; i < 12; ++i) {
                 double a = 2 * pi * i / 12;
                 p.drawEllipse(QPointF(12.5 + 6 * cos(a), 9 + 6 * sin(a)), 1.1, 1.1);
             }
         }},
        {"Schweiz", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), QColor(218, 41, 28));
             p.fillRect(QRectF(10.5, 4, 4, 10), WEISS);
             p.fillRect(QRectF(7.5, 7, 10, 4), WEISS);
         }},
        {"Tschechien", [](QPainter &p) {
             quer(p, {WEISS, QColor(215, 20, 26)});
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(17, 69, 126));
             // The triangle reaches x 12 at the middle row 9.
             p.drawPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {12, 9}, {0, 18}}));
         }},
        {"Ungarn", [](QPainter &p) { quer(p, {QColor(205, 42, 62), WEISS, QColor(67, 111, 77)}); }},
        {"Rumaenien", [](QPainter &p) { laengs(p, {QColor(0, 43, 127), GELB, ROT}); }},
        {"Spanien", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H), QColor(170, 21, 27));
             p.fillRect(QRectF(0, 4.5, FLAGGE_B, 9), QColor(241, 191, 0));
         }},
        {"Portugal", [](QPainter &p) {
             p.fillRect(QRectF(0, 0, 10, FLAGGE_H), QColor(0, 102, 0));
             p.fillRect(QRectF(10, 0, 15, FLAGGE_H), QColor(255, 0, 0));
             p.setPen(Qt::NoPen);
             p.setBrush(GELB);
             // The disc is centred on the border between the two fields at x 10.
             p.drawEllipse(QPointF(10, 9), 3.5, 3.5);
         }},
    };
    return f;
}

bool flaggenstreifen(const QString &datei)
{
    const auto &f = flaggen();
    // One column wider than a flag and 19 rows per flag; with the 26 entries listed, the strip is
    // 26 by 494 pixels.
    QImage bild(FLAGGE_B + 1, FLAGGE_RASTER * int(f.size()), QImage::Format_RGB32);
    bild.fill(HINTERGRUND);
    QPainter p(&bild);
    for (size_t k = 0; k < f.size(); ++k) {
        // save and restore keep each flag's translation, clip, pen and brush from affecting the
        // next flag.
        p.save();
        p.translate(0, FLAGGE_RASTER * double(k));
        // The clip keeps shapes that reach past the 25 by 18 cell, such as wide pens, out of the
        // background rows and the column around the flag.
        p.setClipRect(QRectF(0, 0, FLAGGE_B, FLAGGE_H));
        p.setRenderHint(QPainter::Antialiasing, true);
        f[k].zeichnen(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipping(false);
        // A thin frame keeps white fields apart from the light sheet.
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        // With antialiasing off and a 1-pixel pen, this rectangle covers exactly the outermost
        // pixels of the cell, columns 0 to 24 and rows 0 to 17.
        p.drawRect(0, 0, FLAGGE_B - 1, FLAGGE_H - 1);
        p.restore();
    }
    p.end();
    // The result of QImage::save, which is false when the file cannot be written.
    return bild.save(datei, "BMP");
}

bool fastener(const QString &datei, void (*zeichnen)(QPainter &))
{
    // Each picture gets a fresh image and painter, so pen, brush and hints never carry over from
    // one picture to the next.
    QImage bild(BREITE, HOEHE, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    zeichnen(p);
    p.end();
    return bild.save(datei, "BMP");
}

// ---- Picture buttons of the national-annex sheets ---------------------------

// A picture button's images stand side by side from its first pixel row, each
// w by h: inactive, plain, under the mouse, pressed. Around them lies the
// sheet colour, which the sheets draw transparent.
const QColor BLATT(212, 208, 200);
// The sheet size fits the table below exactly: the leader's four 42-pixel images fill the 168
// columns, and the last row starts at 598 with height 41, which ends at row 639.
const int KNOEPFE_B = 168;
const int KNOEPFE_H = 639;

// The order matters: the values index the face colours in knopfflaeche, and knopfleiste multiplies
// them by a button's width to place each image.
enum { INAKTIV, NORMAL, UEBER, GEDRUECKT };

// The face and frame of a button state in the rectangle (0, 0, w, h).
void knopfflaeche(QPainter &p, int w, int h, int zustand)
{
    const QColor flaeche[4] = {QColor(222, 220, 214), QColor(232, 229, 220), QColor(246, 244, 236),
                               QColor(200, 196, 188)};
    // A 1-pixel light edge goes on the top and left, and a dark edge on the bottom and right.
    p.fillRect(QRect(0, 0, w, h), flaeche[zustand]);
    QColor hell(255, 255, 255), dunkel(120, 120, 120);
    // Only one of these three cases applies for a given state. Pressed reverses the edges for a
    // sunk look, hover turns the dark edge blue, and inactive makes both edges the same grey.
    if (zustand == GEDRUECKT)
        std::swap(hell, dunkel);
    if (zustand == UEBER)
        dunkel = QColor(49, 106, 197);
    if (zustand == INAKTIV)
        hell = dunkel = QColor(170, 170, 170);
    p.setPen(QPen(hell, 1));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QPen(dunkel, 1));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

// Colour of a button's symbol: grey while inactive.
QColor symbolfarbe(int zustand, const QColor &farbe)
{
    return zustand == INAKTIV ? QColor(160, 160, 160) : farbe;
}

void knopf_abbrechen(QPainter &p, int zustand, int w, int h)
{
    knopfflaeche(p, w, h, zustand);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(symbolfarbe(zustand, QColor(200, 30, 30)), 2.6, Qt::SolidLine, Qt::RoundCap));
    // In a 20 by 20 button the cross spans 5.5 to 14 in both directions.
    p.drawLine(QPointF(5.5, 5.5), QPointF(14, 14));
    p.drawLine(QPointF(14, 5.5), QPointF(5.5, 14));
}

void knopf_ok(QPainter &p, int zustand, int w, int h)
{
    knopfflaeche(p, w, h, zustand);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(symbolfarbe(zustand, QColor(0, 140, 40)), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(QVector<QPointF>{{4.5, 11}, {8.5, 15.5}, {15.5, 5}}));
}

// A dotted leader from the "Auswahl:" line to the small edit button; it is
// shown, never pressed.
void knopf_fuehrung(QPainter &p, int zustand, int, int)
{
    // No button face is drawn, so the sheet colour stays around the dots and the arrow. Eleven
    // dots, one every 3 pixels from x 2 to 32, lead along row 4 to the arrow head at x 35 to 40.
    const QColor farbe = zustand == INAKTIV ? QColor(110, 110, 110) : QColor(60, 60, 60);
    for (int x = 2; x <= 32; x += 3)
        p.fillRect(x, 4, 1, 1, farbe);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(QPolygon({QPoint(35, 1), QPoint(40, 4), QPoint(35, 7)}));
}

// The small button that starts the set editor: a triangle pointing onwards.
void knopf_bearbeiten(QPainter &p, int zustand, int w, int h)
{
    knopfflaeche(p, w, h, zustand);
    // When pressed, the triangle moves one pixel down and to the right, together with the sunk
    // edges.
    int d = zustand == GEDRUECKT ? 1 : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(symbolfarbe(zustand, QColor(0, 0, 0)));
    p.drawPolygon(QPolygon({QPoint(3 + d, 1 + d), QPoint(6 + d, 3 + d), QPoint(3 + d, 5 + d)}));
}

// Choosing another set: a document carrying a flag, and the mouse pointer.
void knopf_auswaehlen(QPainter &p, int zustand, int w, int h)
{
    knopfflaeche(p, w, h, zustand);
    p.save();
    // Moving the whole symbol by one pixel makes it look pressed in; the restore at the end undoes
    // the move.
    if (zustand == GEDRUECKT)
        p.translate(1, 1);
    const QColor kontur = symbolfarbe(zustand, QColor(60, 60, 60));
    p.setPen(QPen(kontur, 1));
    p.setBrush(Qt::white);
    // The sheet outline with a folded corner between (21, 5) and (26, 10); the polyline below
    // draws the fold.
    p.drawPolygon(QPolygon({QPoint(7, 5), QPoint(21, 5), QPoint(26, 10), QPoint(26, 33), QPoint(7, 33)}));
    p.drawPolyline(QPolygon({QPoint(21, 5), QPoint(21, 10), QPoint(26, 10)}));
    const QColor streifen[3] = {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(10, 12 + 3 * i, 12, 3), symbolfarbe(zustand, streifen[i]));
    p.setPen(QPen(symbolfarbe(zustand, QColor(150, 150, 150)), 1));
    for (int y = 24; y <= 30; y += 3)
        p.drawLine(10, y, 22, y);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(symbolfarbe(zustand, QColor(0, 0, 0)), 1));
    // The pointer turns pale yellow while the mouse is over the button.
    p.setBrush(zustand == UEBER ? QColor(255, 255, 200) : QColor(255, 255, 255));
    p.drawPolygon(QPolygonF(QVector<QPointF>{{24.5, 21.5}, {24.5, 36.5}, {28, 33}, {31, 38.5}, {33.5, 37.5},
                                             {30.5, 32}, {35.5, 32}}));
    p.restore();
}

struct Knopf {
    // zeile is the button's top row in the sheet. breite and hoehe are the size of each of its
    // four images, which stand next to each other from x 0.
    int zeile, breite, hoehe;
    void (*zeichnen)(QPainter &, int zustand, int w, int h);
};

// Every row range must stay inside KNOEPFE_H, and four times each width inside KNOEPFE_B, or the
// images are cut off at the sheet's edge.
const Knopf KNOEPFE[] = {
    {435, 20, 20, knopf_abbrechen},
    {458, 20, 21, knopf_ok},
    {577, 42, 8, knopf_fuehrung},
    {587, 9, 7, knopf_bearbeiten},
    {598, 40, 41, knopf_auswaehlen},
};

bool knopfleiste(const QString &datei)
{
    QImage bild(KNOEPFE_B, KNOEPFE_H, QImage::Format_RGB32);
    // The sheet colour fills everything that no button image covers.
    bild.fill(BLATT);
    QPainter p(&bild);
    for (const Knopf &k : KNOEPFE)
        for (int zustand = INAKTIV; zustand <= GEDRUECKT; ++zustand) {
            p.save();
            // Each state's image goes at x = state × width in the button's row; for example, the
            // pressed image of the 40-wide button starts at x 120, row 598.
            p.translate(zustand * k.breite, k.zeile);
            // The clip keeps each state's drawing inside its own cell. save and restore undo the
            // move, clip and antialiasing that the drawing functions set.
            p.setClipRect(QRect(0, 0, k.breite, k.hoehe));
            k.zeichnen(p, zustand, k.breite, k.hoehe);
            p.restore();
        }
    p.end();
    return bild.save(datei, "BMP");
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 means wrong usage; 1 means the folder could not be made or at least one file
    // could not be written.
    if (argc < 2) {
        fprintf(stderr, "usage: picgen <data folder>\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    // mkpath creates the data folder together with its NAD subfolder, and also succeeds when they
    // already exist.
    if (!QDir().mkpath(ordner + "/NAD")) {
        fprintf(stderr, "picgen: cannot create %s/NAD\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    // A failed picture is reported, and the loop goes on, so the other files are still written.
    for (const Bild &b : BILDER)
        if (!fastener(ordner + "/" + b.datei, b.zeichnen)) {
            fprintf(stderr, "picgen: cannot write %s\n", b.datei);
            fehler = 1;
        }
    if (!flaggenstreifen(ordner + "/NAD/EuroFlags.bmp")) {
        fprintf(stderr, "picgen: cannot write NAD/EuroFlags.bmp\n");
        fehler = 1;
    }
    if (!knopfleiste(ordner + "/NAD/Buttons.bmp")) {
        fprintf(stderr, "picgen: cannot write NAD/Buttons.bmp\n");
        fehler = 1;
    }
    return fehler;
}

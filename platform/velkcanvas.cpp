// Painting of the drawing primitives into the sheet canvases: pixels of
// rectangles, lines, dots and masks set one by one (so that a picture is the
// same on every machine), polygons, texts in the sheet font and pictures
// through QPainter, all clipped to the view port and to each canvas.
#include "kvxqt_p.h"
#include "kvxstdio.h"
#include "velksheet_p.h"

#include <QFont>
#include <QFontDatabase>
#include <QBrush>
#include <QHash>
#include <QPainter>
#include <QPolygon>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

// The busy animation draws from a thread of its own: painting into the
// canvases (and showing them) takes turns.
std::recursive_mutex &kvx_canvas_lock()
{
    // A function-local static, built on its first use; being recursive, the thread that holds it
    // may take it again without blocking itself.
    static std::recursive_mutex lock;
    return lock;
}

namespace {

// Where a target may be painted: the view port within the image.
struct Clip {
    // Each painting function writes into this image directly, so it is expected to hold 32-bit
    // pixels, as kvx_canvas_make creates them.
    QImage *img;
    // Subtracting ox and oy turns a screen coordinate into a pixel of img.
    int ox, oy;           // screen position of pixel (0, 0)
    int x1, y1, x2, y2;   // screen rectangle, corners included
};

// One clip per canvas: the view port cut down to the part of the screen that the canvas image
// covers. For example, a view of (0, 0, 1023, 767) and a 200 by 100 image at (100, 50) give (100,
// 50, 299, 149).
std::vector<Clip> clips()
{
    std::vector<KvxTarget> t;
    // The targets are asked for on every call, so a canvas made or dropped between two primitives
    // is seen at once.
    kvx_canvas_targets(t);
    int vx1, vy1, vx2, vy2;
    // When no view port is set, kvx_view reports a range of plus or minus 100000, so the clip
    // becomes the whole image.
    kvx_view(&vx1, &vy1, &vx2, &vy2);
    std::vector<Clip> out;
    for (const KvxTarget &k : t) {
        if (!k.image || k.image->isNull())
            continue;
        Clip c{k.image, k.ox, k.oy, std::max(vx1, k.ox), std::max(vy1, k.oy),
               std::min(vx2, k.ox + k.image->width() - 1), std::min(vy2, k.oy + k.image->height() - 1)};
        // A canvas lying wholly outside the view port gets no clip and is not touched.
        if (c.x1 <= c.x2 && c.y1 <= c.y2)
            out.push_back(c);
    }
    return out;
}

inline void plot(const Clip &c, int x, int y, QRgb rgb, bool xorMode)
{
    // The test is made in screen coordinates, so the scan line index below always stays inside the
    // image.
    if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2)
        return;
    QRgb *line = (QRgb *)c.img->scanLine(y - c.oy);
    QRgb &px = line[x - c.ox];
    // In XOR mode only the colour bits are flipped and alpha stays opaque; drawing the same colour
    // twice gives back the pixel that was there.
    px = xorMode ? (0xFF000000u | ((px ^ rgb) & 0xFFFFFFu)) : rgb;
}

// A colour is 0xRRGGBB in its low 24 bits; for example 0x123456 becomes the opaque 0xFF123456, and
// higher bits are dropped.
QRgb rgbOf(int colour)
{
    // Negative colours are the environment's symbolic ones (GetKVXColor).
    if (colour < 0)
        colour = GetKVXColor(colour);
    return 0xFF000000u | ((unsigned)colour & 0xFFFFFFu);
}

bool xorMode()
{
    // Boolean operation mode 3, as set through pxSBop, is the one drawn as XOR.
    return kvx_bop() == 3;
}

// ---- Sheet font --------------------------------------------------------------

const char *const FONT_DIR = "/usr/share/fonts/truetype/dejavu/";

// The family of the first font file that loads, used for both the sheet font and the scaled text.
QString g_family;

void loadFonts()
{
    static bool done = false;
    if (done)
        return;
    // Marked done before the attempt, so a font file that cannot be read is not tried again on the
    // next text.
    done = true;
    const char *files[] = {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};
    for (const char *f : files) {
        // Read as every file is, so that no reader of the program waits.
        const QByteArray schrift = kvx_lies_ganz(QString::fromLatin1(FONT_DIR) + QLatin1String(f));
        // A file that could not be read gives a null array and is skipped, like data Qt does not
        // accept.
        const int id = schrift.isNull() ? -1 : QFontDatabase::addApplicationFontFromData(schrift);
        // Only the first file that loads names the family; a later file only adds its face to the
        // database.
        if (id >= 0 && g_family.isEmpty()) {
            QStringList fam = QFontDatabase::applicationFontFamilies(id);
            if (!fam.isEmpty())
                g_family = fam.first();
        }
    }
    // With neither file loaded, the family is asked for by name from the fonts installed on the
    // system.
    if (g_family.isEmpty())
        g_family = QStringLiteral("DejaVu Sans Mono");
}

// The glyph each byte shows: code page 850, with the symbol bytes of the
// sheet fonts (Greek letters, signs) in place of the letters they stand on.
const QString &glyphs()
{
    // Filled on first use; glyphs() is only called while the canvas lock is held, so two threads
    // never fill it together.
    static QString table;
    if (!table.isEmpty())
        return table;
    table.resize(256);
    // Without this codec, each byte shows the Latin-1 character of the same number.
    QTextCodec *cp = QTextCodec::codecForName("IBM 850");
    for (int i = 0; i < 256; ++i) {
        char b = (char)i;
        // Control bytes (below 0x20) are given a blank.
        table[i] = i < 0x20 ? QChar(' ') : (cp ? cp->toUnicode(&b, 1).at(0) : QChar(i));
    }
    static const struct { unsigned char byte; ushort uc; } symbols[] = {
        {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x2030}, {0x8C, 0x2300},
        {0xA0, 0x0391}, {0xA1, 0x0392}, {0xA2, 0x03A7}, {0xA3, 0x0394}, {0xA4, 0x0395},
        {0xA5, 0x03A6}, {0xA6, 0x0393}, {0xA7, 0x0397}, {0xA8, 0x0399}, {0xA9, 0x03D1},
        {0xAA, 0x039A}, {0xAD, 0x039D}, {0xB0, 0x0398}, {0xB1, 0x03A1}, {0xB2, 0x03A3},
        {0xB3, 0x03A4}, {0xB5, 0x03B6}, {0xB6, 0x03A9}, {0xB7, 0x039E}, {0xB8, 0x03A8},
        {0xB9, 0x0396}, {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4},
        {0xBE, 0x03B5}, {0xBF, 0x03C6}, {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC2, 0x03B9},
        {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC8, 0x03BF}, {0xC9, 0x03C0},
        {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xCF, 0x03D6}, {0xD0, 0x03C9},
        {0xD1, 0x03BE}, {0xD2, 0x03C8}, {0xD3, 0x03B6}, {0xD4, 0x03C5}, {0xD5, 0x03BA},
        {0xD6, 0x03C4}, {0xD7, 0x039B}, {0xD8, 0x039C}, {0xD9, 0x03A5}, {0xDA, 0x03D5},
        {0xDF, 0x00D7}, {0xE0, 0x03B1}, {0xF2, 0x2265}, {0xF3, 0x2264},
    };
    // The sheet's own symbols replace the code page's character for each listed byte.
    for (const auto &s : symbols)
        table[s.byte] = QChar(s.uc);
    return table;
}

QFont sheetFont(int font)
{
    loadFonts();
    QFont f(g_family);
    // Sized so that a glyph fits its cell: 11 pixels for the 7-pixel cells,
    // 13 for the 8-pixel ones.
    f.setPixelSize((font & 0x1000) ? 11 : 13);
    f.setBold((font & 0x10000) != 0);
    // Without antialiasing, a glyph's pixels are set in the pen colour only, with no blended
    // edges.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// ---- Pictures -------------------------------------------------------------------

// Pictures read once, with the transparent colour made transparent. One that
// cannot be read is said once and drawn as none: the pictures come from the
// data folder, and given the path Qt would wait for a FIFO's writer there.
QImage picture(const char *path, int r, int g, int b)
{
    // Keyed by path and transparent colour. A picture that fails is stored as a null image, so it
    // is reported once and then drawn as none.
    static QHash<QString, QImage> cache;
    const QString datei = QString::fromLocal8Bit(path);
    // For example "bild.png|255,0,255"; the same file with another transparent colour is a
    // separate entry.
    QString key = datei + QStringLiteral("|%1,%2,%3").arg(r).arg(g).arg(b);
    auto it = cache.find(key);
    if (it != cache.end())
        return it.value();
    int grund = KVX_LESBAR;
    const QByteArray bytes = kvx_lies_ganz(datei, &grund);
    if (bytes.isNull())
        kvx_nicht_lesbar(datei, grund);
    // Null bytes, or data Qt cannot decode, give a null image, which the callers skip.
    QImage img = QImage::fromData(bytes);
    if (!img.isNull()) {
        img = img.convertToFormat(QImage::Format_ARGB32);
        // A negative component means that no colour is made transparent.
        if (r >= 0 && g >= 0 && b >= 0) {
            QRgb t = qRgb(r & 0xFF, g & 0xFF, b & 0xFF);
            for (int y = 0; y < img.height(); ++y) {
                QRgb *line = (QRgb *)img.scanLine(y);
                for (int x = 0; x < img.width(); ++x)
                    if ((line[x] & 0xFFFFFFu) == (t & 0xFFFFFFu))
                        line[x] = 0;
            }
        }
    }
    // The whole cache is emptied once it passes 64 entries, which keeps memory bounded; a picture
    // asked for again is read again, and one that fails is then reported again.
    if (cache.size() > 64)
        cache.clear();
    cache.insert(key, img);
    return img;
}

void order(int &a, int &b)
{
    if (a > b)
        std::swap(a, b);
}

// A painter on a target, clipped and moved into screen coordinates.
void setUp(QPainter &p, const Clip &c)
{
    // The clip is given in image pixels. For example, clip x1 = 100 with ox = 100 starts at image
    // column 0.
    p.setClipRect(QRect(c.x1 - c.ox, c.y1 - c.oy, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1));
    // After this the painter takes screen coordinates, as the callers pass them.
    p.translate(-c.ox, -c.oy);
    if (xorMode())
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

} // namespace

void kvx_paint_rect(int x1, int y1, int x2, int y2, int colour)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    order(x1, x2);
    order(y1, y2);
    QRgb rgb = rgbOf(colour);
    bool x = xorMode();
    // A pattern is 16 rows of 16 bits anchored to the screen grid, with bit 15 as the leftmost
    // column; for example x = 17 tests mask 0x4000 of row y & 15. Null means a solid fill.
    const unsigned short *pattern = kvx_fill_pattern();
    for (const Clip &c : clips()) {
        // Limited to the clip first, so a huge rectangle costs only the pixels that are visible;
        // an empty overlap leaves the loops empty.
        int a = std::max(x1, c.x1), b = std::min(x2, c.x2);
        int top = std::max(y1, c.y1), bottom = std::min(y2, c.y2);
        for (int yy = top; yy <= bottom; ++yy)
            for (int xx = a; xx <= b; ++xx)
                if (!pattern || (pattern[yy & 15] & (0x8000u >> (xx & 15))))
                    plot(c, xx, yy, rgb, x);
    }
    // Called after the pixels change, so the canvases are shown with the new content.
    kvx_canvas_touched();
}

void kvx_paint_line(int x1, int y1, int x2, int y2, int colour, unsigned pattern)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    QRgb rgb = rgbOf(colour);
    bool xm = xorMode();
    std::vector<Clip> cs = clips();
    if (cs.empty())
        return;
    // Bresenham's line with an error term. dy is kept negative so that a single err value serves
    // both axes, and both end points are drawn.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    // i counts the pixels along the line, and the pattern's top bit goes first, repeating every 32
    // pixels: pixel 33 tests 0x40000000. A pattern of 0 draws nothing.
    for (unsigned i = 0;; ++i) {
        if (pattern & (0x80000000u >> (i % 32)))
            for (const Clip &c : cs)
                plot(c, x, y, rgb, xm);
        // The stepping ends exactly on the end point, so this test ends the loop.
        if (x == x2 && y == y2)
            break;
        // Both tests may pass, which gives a diagonal step. For (0,0) to (3,1): err starts at 2,
        // and the pixels are (0,0), (1,0), (2,1), (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    kvx_canvas_touched();
}

void kvx_paint_dot(int x, int y, int colour)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    for (const Clip &c : clips())
        plot(c, x, y, rgbOf(colour), xorMode());
    kvx_canvas_touched();
}

void kvx_paint_fill(int n, const int *xs, const int *ys, int colour)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    QPolygon poly;
    // The caller must hand in n points in each array; pxFill leaves out fewer than three.
    for (int i = 0; i < n; ++i)
        poly << QPoint(xs[i], ys[i]);
    for (const Clip &c : clips()) {
        QPainter p(c.img);
        setUp(p, c);
        p.setPen(Qt::NoPen);
        if (const unsigned short *pattern = kvx_fill_pattern()) {
            // The pattern lies on the screen's grid: set bits in the colour,
            // the rest left as it is.
            QImage tile(16, 16, QImage::Format_ARGB32);
            for (int r = 0; r < 16; ++r)
                for (int k = 0; k < 16; ++k)
                    tile.setPixel(k, r, (pattern[r] & (0x8000u >> k)) ? rgbOf(colour) : 0u);
            QBrush brush(tile);
            p.setBrush(brush);
            p.setBrushOrigin(0, 0);
        } else {
            p.setBrush(QColor(rgbOf(colour)));
        }
        // With odd-even filling, the parts of a polygon that crosses itself and are covered twice
        // stay unfilled.
        p.drawPolygon(poly, Qt::OddEvenFill);
    }
    kvx_canvas_touched();
}

void kvx_paint_mask(int x1, int y1, int x2, int y2, const unsigned short *bits, int colour)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    order(x1, x2);
    order(y1, y2);
    // Each row of bits is one 16-bit word, so at most 16 columns are drawn; the height is not
    // bounded, and bits must hold h words. Bit 15 is the leftmost column, and a rectangle 31
    // pixels wide still draws only 16.
    int w = std::min(x2 - x1 + 1, 16), h = y2 - y1 + 1;
    QRgb rgb = rgbOf(colour);
    bool xm = xorMode();
    for (const Clip &c : clips())
        for (int r = 0; r < h; ++r)
            for (int k = 0; k < w; ++k)
                if (bits[r] & (0x8000u >> k))
                    plot(c, x1 + k, y1 + r, rgb, xm);
    kvx_canvas_touched();
}

void kvx_paint_text(int x, int y, const char *text, int n, int font, int colour, int turn)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    // Without a GUI no text is drawn, whereas the other primitives paint regardless.
    if (!text || n <= 0 || !kvx_have_gui())
        return;
    std::vector<Clip> cs = clips();
    if (cs.empty())
        return;
    const QString &g = glyphs();
    QFont f = sheetFont(font);
    // The same cell width that pxQTxX and pxBTxt use for measuring.
    int cw = kvx_char_width(font);
    for (const Clip &c : cs) {
        QPainter p(c.img);
        setUp(p, c);
        p.setFont(f);
        p.setPen(QColor(rgbOf(colour)));
        // (x, y) is the left end of the base line, the point at which drawText places the first
        // glyph.
        p.translate(x, y);
        if (turn)
            p.rotate(-turn);
        // One glyph per cell: the drawn text is exactly as wide as measured.
        for (int i = 0; i < n && i < 32767; ++i) {
            unsigned char b = (unsigned char)text[i];
            // Blanks and control bytes draw nothing, yet their cell still counts towards the
            // position of later glyphs.
            if (b > ' ')
                p.drawText(QPoint(i * cw, 0), QString(g.at(b)));
        }
    }
    kvx_canvas_touched();
}

void kvx_paint_scaled_text(double ax, double ay, double bx, double by, const char *text, int n, double height,
                           double factor, double spacing, double angle, int colour)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    if (!text || n <= 0 || !kvx_have_gui())
        return;
    std::vector<Clip> cs = clips();
    if (cs.empty())
        return;
    const QString &g = glyphs();
    loadFonts();
    QFont f(g_family);
    // At least one pixel, so that a tiny height still gives a valid font.
    f.setPixelSize(std::max(1, (int)std::lround(height)));
    f.setStyleStrategy(QFont::NoAntialias);
    // DejaVu Sans Mono's advance is 0.602 of its height.
    double stretch = factor / 0.602, cell = height * (factor + spacing);
    for (const Clip &c : cs) {
        QPainter p(c.img);
        setUp(p, c);
        p.setFont(f);
        p.setPen(QColor(rgbOf(colour)));
        // The painter moves to the anchor, turns there by the angle (given in radians), and then
        // shifts by (bx, by) in the turned frame, so the whole block turns about the anchor.
        p.translate(ax, ay);
        p.rotate(-angle * 180.0 / 3.14159265358979323846);
        p.translate(bx, by);
        for (int i = 0; i < n; ++i) {
            unsigned char b = (unsigned char)text[i];
            if (b <= ' ')
                continue;
            // Saved and restored for each glyph, so the horizontal scale does not build up from
            // one glyph to the next.
            p.save();
            p.translate(i * cell, 0);
            p.scale(stretch, 1.0);
            p.drawText(QPointF(0, 0), QString(g.at(b)));
            p.restore();
        }
    }
    kvx_canvas_touched();
}

void kvx_paint_picture(const char *path, int sx1, int sy1, int sx2, int sy2,
                       int x1, int y1, int x2, int y2, int r, int g, int b)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    QImage img = picture(path, r, g, b);
    if (img.isNull())
        return;
    // A negative right or bottom corner of the source means the last column or row of the picture.
    if (sx2 < 0)
        sx2 = img.width() - 1;
    if (sy2 < 0)
        sy2 = img.height() - 1;
    order(sx1, sx2);
    order(sy1, sy2);
    order(x1, x2);
    order(y1, y2);
    // Corners are included. drawImage scales the source rectangle to the target when their sizes
    // differ.
    QRect src(sx1, sy1, sx2 - sx1 + 1, sy2 - sy1 + 1), dst(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    for (const Clip &c : clips()) {
        QPainter p(c.img);
        setUp(p, c);
        p.drawImage(dst, img, src);
    }
    kvx_canvas_touched();
}

QImage kvx_grab(int x1, int y1, int x2, int y2)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    order(x1, x2);
    order(y1, y2);
    // Pixels that are outside the first canvas, or all of them when there is none, stay black.
    QImage out(x2 - x1 + 1, y2 - y1 + 1, QImage::Format_RGB32);
    out.fill(Qt::black);
    std::vector<KvxTarget> t;
    kvx_canvas_targets(t);
    if (!t.empty() && t[0].image && !t[0].image->isNull()) {
        QPainter p(&out);
        // Only the first target is read; the image is placed so that its screen origin lands at
        // (x1, y1) of out.
        p.drawImage(QPoint(t[0].ox - x1, t[0].oy - y1), *t[0].image);
    }
    return out;
}

// Written into every canvas at its screen position, with neither the view port clip nor XOR mode,
// so a saved rectangle comes back as it was.
void kvx_put(const QImage &img, int x1, int y1)
{
    std::lock_guard<std::recursive_mutex> hold(kvx_canvas_lock());
    std::vector<KvxTarget> t;
    kvx_canvas_targets(t);
    for (const KvxTarget &k : t) {
        if (!k.image || k.image->isNull())
            continue;
        QPainter p(k.image);
        p.drawImage(QPoint(x1 - k.ox, y1 - k.oy), img);
    }
    kvx_canvas_touched();
}

void kvx_canvas_make(QImage &img, int w, int h, int colour)
{
    // At least 1 by 1, so the canvas is never a null image, which the painting functions would
    // skip.
    img = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(QColor(rgbOf(colour)));
}

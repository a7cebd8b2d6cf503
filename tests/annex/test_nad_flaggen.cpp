// The flag strip of the national-annex sets (one flag of 25 x 18 pixels every
// 19 pixel rows on the sheet background, Germany at 18 and the Eurocode set at
// 19, as the sets' flag indexes expect) and the picture buttons of their sheets.
#include <gtest/gtest.h>

#include <QColor>
#include "screenshot.h"
#include <QImage>

namespace {

const int RASTER = 19;
const QRgb HINTERGRUND = qRgb(255, 251, 240);

QImage streifen()
{
    return QImage(QString(WQLS_BUILD_DATA_DIR) + "/NAD/EuroFlags.bmp");
}

// Colour inside flag k at (x, y) of the flag.
QColor farbe(const QImage &bild, int k, int x, int y)
{
    return QColor(bild.pixel(x, RASTER * k + y));
}

} // namespace

TEST(NadFlaggen, StripLayout)
{
    QImage bild = streifen();
    ASSERT_FALSE(bild.isNull());
    EXPECT_GE(bild.width(), 26);
    EXPECT_EQ(bild.height() % RASTER, 0);
    const int n = bild.height() / RASTER;
    EXPECT_GE(n, 20);
    for (int k = 0; k < n; ++k) {
        // The row below each flag and the column right of it stay background,
        // which the sheets draw transparent.
        for (int x = 0; x < 26; ++x)
            EXPECT_EQ(bild.pixel(x, RASTER * k + 18), HINTERGRUND) << k;
        EXPECT_EQ(bild.pixel(25, RASTER * k + 9), HINTERGRUND) << k;
        // The flag itself is drawn.
        EXPECT_NE(bild.pixel(12, RASTER * k + 9), HINTERGRUND) << k;
    }
    bild.scaled(bild.width() * 4, bild.height() * 4).save(testutil::screenshotPath("nad_flags.png"));
}

TEST(NadFlaggen, GermanyAndTheEurocodeSet)
{
    QImage bild = streifen();
    ASSERT_FALSE(bild.isNull());
    // Germany: black, red, gold from the top.
    QColor schwarz = farbe(bild, 18, 12, 3), rot = farbe(bild, 18, 12, 9), gold = farbe(bild, 18, 12, 14);
    EXPECT_LT(schwarz.value(), 40);
    EXPECT_GT(rot.red(), 180);
    EXPECT_LT(rot.green(), 40);
    EXPECT_GT(gold.red(), 200);
    EXPECT_GT(gold.green(), 150);
    EXPECT_LT(gold.blue(), 60);
    // The Eurocode set: a blue field (stars on a ring around the middle).
    QColor feld = farbe(bild, 19, 12, 9);
    EXPECT_GT(feld.blue(), 120);
    EXPECT_LT(feld.red(), 40);
}

// The picture buttons of the national-annex sheets: from its first pixel row
// each button's four images (inactive, plain, under the mouse, pressed) side
// by side, drawn over the sheet colour.
TEST(NadKnoepfe, EveryButtonHasItsFourImagesAtItsRow)
{
    QImage bild(QString(WQLS_BUILD_DATA_DIR) + "/NAD/Buttons.bmp");
    ASSERT_FALSE(bild.isNull());
    const QRgb blatt = qRgb(212, 208, 200);
    struct Knopf {
        int zeile, breite, hoehe;
    } const knoepfe[] = {{435, 20, 20}, {458, 20, 21}, {587, 9, 7}, {598, 40, 41}};
    for (const Knopf &k : knoepfe) {
        ASSERT_GE(bild.width(), 4 * k.breite);
        ASSERT_GE(bild.height(), k.zeile + k.hoehe);
        for (int z = 0; z < 4; ++z) {
            // A button fills its image: its frame reaches every corner.
            EXPECT_NE(bild.pixel(z * k.breite, k.zeile), blatt) << k.zeile << " " << z;
            EXPECT_NE(bild.pixel(z * k.breite + k.breite - 1, k.zeile + k.hoehe - 1), blatt) << k.zeile << " " << z;
        }
        // Nothing of it spills into the row above.
        EXPECT_EQ(bild.pixel(k.breite / 2, k.zeile - 1), blatt) << k.zeile;
    }
    bild.copy(0, 430, 168, 209).scaled(168 * 3, 209 * 3)
        .save(testutil::screenshotPath("nad_buttons.png"));
}

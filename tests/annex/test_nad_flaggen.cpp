// The flag strip of the national-annex sets: one flag of 25 x 18 pixels every
// 19 pixel rows on the sheet background, Germany at 18 and the Eurocode set at
// 19, as the sets' flag indexes expect.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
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
    QDir().mkpath(QString(WQLS_BINARY_DIR) + "/screenshots");
    bild.scaled(bild.width() * 4, bild.height() * 4)
        .save(QString(WQLS_BINARY_DIR) + "/screenshots/nad_flags.png");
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

// Reinforcement detailing: bar counts, diameters and spacings from required
// areas, provided areas, and layer and circle geometry, checked by hand
// (bar areas pi d² / 4: 10 mm 0.785 cm², 12 mm 1.131, 14 mm 1.539, 16 mm 2.011).
#include "materials/bewehrung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double PI_4 = 0.785398163397448;
}

TEST(Bewehrung, LargestDiameterBelow)
{
    struct Fall {
        double d, erwartet;
    } const faelle[] = {
        {0.033, 0.032}, {0.032, 0.028}, {0.021, 0.020}, {0.0061, 0.006}, {0.006, -1}, {0.0, -1},
        {1.0, 0.032},
    };
    for (const Fall &f : faelle)
        EXPECT_DOUBLE_EQ(KonMaxDs(f.d), f.erwartet) << f.d;
}

TEST(Bewehrung, CountsFromAreas)
{
    // 4 x 0.785 = 3.14159 cm² covers 3.14 cm², 3.15 cm² needs a fifth bar.
    EXPECT_EQ(KonNGew(0.000314, 0.01), 4);
    EXPECT_EQ(KonNGew(0.000315, 0.01), 5);
    EXPECT_EQ(KonNGew(0.000314, 0.0), 0);
    // Two-legged stirrups 8 mm: 2 x 0.503 = 1.005 cm² each; (4 - 1) / 1.005 = 2.98 -> 3.
    EXPECT_EQ(KonNGewBuegel(0.0004, 0.008, 2, 0.0001), 3);
    EXPECT_EQ(KonNGewBuegel(0.0004, 0.008, -2, 0.0001), 3);
    EXPECT_EQ(KonNGewBuegel(0.0004, 0.008, 0, 0.0001), 0);
}

TEST(Bewehrung, SpacingInHalfCentimetres)
{
    // 0.785 cm² / 5 cm²/m = 15.7 cm -> 15.5 cm.
    EXPECT_NEAR(KonSGew(0.0005, 0.01), 0.155, 1e-12);
    // Exactly 15 cm stays 15 cm although the quotient comes out a hair below.
    EXPECT_NEAR(KonSGew(PI_4 * 0.01 * 0.01 / 0.15, 0.01), 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(KonSGew(1e-9, 0.01), 0.0);
}

TEST(Bewehrung, DiameterSearches)
{
    // 10 cm² in 5 bars: 2.0 cm² each -> 16 mm (index 5); twice over 1.0 cm² -> 12 mm.
    EXPECT_EQ(KonDsGew(0.001, 5, 1.0), 5);
    EXPECT_EQ(KonDsGew(0.001, 5, 2.0), 3);
    EXPECT_EQ(KonDsGew(0.1, 1, 1.0), -1);

    // From 2 bars of 12 .. 16 mm: 4 x 16 = 8.04 cm² falls short, 5 x 14 = 7.70
    // too, 5 x 16 = 10.05 cm² is the first to cover 10 cm².
    int n = -7, i = -7;
    EXPECT_EQ(KonNDsGew(0.001, 2, 3, 5, 1.0, &n, &i), 5);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(i, 5);
    // 100 m² in 32 mm bars: the search starts near the answer and ends.
    EXPECT_EQ(KonNDsGew(100.0, 1, 9, 9, 1.0, &n, &i), (int)ceil(100.0 / (PI_4 * 0.032 * 0.032)));
    // Arguments for which no count can suffice are refused.
    n = i = -7;
    EXPECT_EQ(KonNDsGew(0.001, 1, 5, 3, 1.0, &n, &i), -1);
    EXPECT_EQ(KonNDsGew(0.001, 1, 3, N_DSTABSTAHL, 1.0, &n, &i), -1);
    EXPECT_EQ(KonNDsGew(0.001, 1, 3, 5, 0.0, &n, &i), -1);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(i, -7);
}

TEST(Bewehrung, ProvidedAreas)
{
    EXPECT_DOUBLE_EQ(KonAsVorh(4, 0.01), 0.000314);
    // Three bundles of two 20 mm bars: 6 x 3.1416 cm².
    EXPECT_NEAR(KonAsVorhBuendel(3, 2, 0.02), 6 * PI_4 * 0.0004, 1e-15);
    EXPECT_DOUBLE_EQ(KonAsVorhBuendel(-3, 2, 0.02), 0.0);
    // 10 mm every 15 cm: 5.236 cm²/m.
    EXPECT_DOUBLE_EQ(KonAsFVorh(0.15, 0.01), 0.000524);
    EXPECT_DOUBLE_EQ(KonAsFVorh(0.0, 0.01), 0.0);
}

TEST(Bewehrung, LayersLinesAndCircles)
{
    EXPECT_DOUBLE_EQ(KonAchsabstand(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(KonAchsabstand(0.03, 0.01, 2, 0.02), 0.06);
    EXPECT_DOUBLE_EQ(KonAchsabstand(0.03, 0.01, -1, 0.02), 0.06); // read unsigned
    EXPECT_EQ(KonNMins(0.9, 0.5), 2);
    EXPECT_EQ(KonNMins(2.0, 0.5), 5);
    EXPECT_EQ(KonNMins(2.0, 0.0), 2);
    // w = 0.30 - 2 x 0.03 - 0.02 = 0.22; 0.22 / 0.07 = 3.14.
    EXPECT_EQ(KonNMins2(0.3, 0.03, 0.05, 0.02), 3);
    EXPECT_EQ(KonNMins2(0.1, 0.03, 0.05, 0.02), 0);
    EXPECT_EQ(KonNMins2(0.3, 0.03, -0.02, 0.02), 0);
    EXPECT_DOUBLE_EQ(KonLinieA(5, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(KonLinieA(1, 2.0), 1e100);
    // 12 bars on r = 10 cm: 2 x 0.1 x sin(15°) = 5.176 cm; pi / asin(0.25) = 12.43.
    EXPECT_NEAR(KonKreisA(12, 0.1), 0.0517638, 1e-7);
    EXPECT_DOUBLE_EQ(KonKreisA(0, 0.1), 1e100);
    EXPECT_EQ(KonKreisN(0.05, 0.1), 12);
    EXPECT_EQ(KonKreisN(0.2, 0.1), 2);
    EXPECT_EQ(KonKreisN(0.3, 0.1), 1);
    EXPECT_EQ(KonKreisN(0.05, 0.0), 0);
}

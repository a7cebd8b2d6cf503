// Vibration, notches, tapered edges, compression at an angle and the German
// annex clauses on tension perpendicular to the grain, by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bauteilregeln.h"

TEST(BauteilRegeln, Vibration)
{
    // EN 1995-1-1 (7.5): pi / (2 l²) sqrt(EI / m) with l 4 m, EI 1.2e6, m 50:
    // 15.2092 Hz.
    EXPECT_NEAR(cal_freq_einfeld_balken(4, 1.2e6, 50), 15.20917, 1e-5);
    // Plate 4 x 6 with EI across 0.1e6: x sqrt(1 + (0.1 / 1.2)(4 / 6)^4).
    EXPECT_NEAR(cal_freq_einfeld_platte(4, 6, 1.2e6, 0.1e6, 50), 15.33384, 1e-5);
    EXPECT_NEAR(cal_freq_platte_alpha(6, 4, 1.2e6, 0.1e6), 1.5 * std::pow(12.0, 0.25), 1e-12);
    EXPECT_NEAR(cal_f1_alpha(2), std::sqrt(1.0 + 1.0 / 16), 1e-12);
    // k_f at c = 1: the sum of the coefficients, 0.999285; at c = 0: 1.55743.
    EXPECT_NEAR(cal_freq_kf(1, 1), 0.999285, 1e-9);
    EXPECT_NEAR(cal_freq_kf(0, 1), 1.55743, 1e-12);
    // Nothing to divide by, or no mass: no frequency.
    EXPECT_DOUBLE_EQ(cal_freq_einfeld_balken(4, 1.2e6, 0), -1);
    EXPECT_DOUBLE_EQ(cal_freq_einfeld_balken(0, 1.2e6, 50), -1);
    EXPECT_DOUBLE_EQ(cal_freq_einfeld_balken(4, -1.2e6, 50), -1);
    EXPECT_DOUBLE_EQ(cal_freq_einfeld_platte(4, 0, 1.2e6, 0.1e6, 50), -1);
    EXPECT_DOUBLE_EQ(cal_freq_platte_alpha(6, 4, 1.2e6, 0), -1);
    EXPECT_DOUBLE_EQ(cal_f1_alpha(0), -1);
    EXPECT_DOUBLE_EQ(cal_freq_kf(1, 0), -1);

    // EN 1995-1-1 Figure 7.2.
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(0.5), 150);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(1), 120);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(1.5), 100);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(2), 80);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(4), 50);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(0.3), -1);
    EXPECT_DOUBLE_EQ(cal_b_Bild_72_EC5(5), -1);

    // Step factor 0.912 + p Delta / 0.1: Delta 0.006 below 0.1 (0.915 at
    // 0.05), 0.009 below 0.2 (0.921 at 0.1), 0.25 below 0.9 (3.037 at 0.85);
    // 2.0 from 0.9 on.
    EXPECT_DOUBLE_EQ(cal_beschl_gamma(0.05), 0.912 + 0.05 * 0.06);
    EXPECT_NEAR(cal_beschl_gamma(0.1), 0.921, 1e-12);
    EXPECT_NEAR(cal_beschl_gamma(0.85), 0.912 + 0.85 * 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(cal_beschl_gamma(0.9), 2.0);
}

TEST(BauteilRegeln, NotchesTaperAndAngle)
{
    // EN 1995-1-1 (6.62): k_n 5, i 0, h 200, alpha 0.5, x 50:
    // 5 / (sqrt 200 (sqrt 0.25 + 0.8 x 50 / 200 sqrt(2 - 0.25))) = 0.46242.
    EXPECT_NEAR(cal_kv_EC5_662(5, 0, 200, 0.5, 50), 0.462418, 1e-6);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662(50, 0, 200, 0.5, 0), 1.0);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662(5, 0, 0, 0.5, 50), -1);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662(5, 0, 200, 0, 50), -1);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662(5, 0, 200, 1, 50), -1);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662(5, -1, 200, 0.5, 50), -1);
    // (1 - 100 x 50 / (200 x 150)) x 200 / 150 = 1.1111.
    EXPECT_NEAR(cal_kv_EC5_662_oben(200, 150, 100), 10.0 / 9.0, 1e-12);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662_oben(200, 100, 150), 1.0);
    EXPECT_DOUBLE_EQ(cal_kv_EC5_662_oben(0, 150, 100), -1);

    // (6.39), (6.40) at 5 degrees with f_m 24, f_v 4, f_t,90 0.4, f_c,90 2.5.
    const double t = std::tan(5 * 3.14159265359 / 180);
    EXPECT_NEAR(cal_km_alfa_639(24, 4, 0.4, t), 0.766787, 1e-6);
    EXPECT_NEAR(cal_km_alfa_640(24, 4, 2.5, t), 0.941610, 1e-6);
    EXPECT_DOUBLE_EQ(cal_km_alfa_639(24, 4, 0.4, 0), 1.0);
    EXPECT_DOUBLE_EQ(cal_km_alfa_639(24, 0, 0.4, t), -1);
    EXPECT_DOUBLE_EQ(cal_km_alfa_640(24, 4, 0, t), -1);

    // German annex (NA.163): along the grain f_c,0 = 21; across it
    // f_c,0 / (f_c,0 / (2 f_c,90)) = 2 x 2.5 = 5; no shear strength: 0.
    EXPECT_DOUBLE_EQ(cal_fc_alfa_d_NA163(0, 21, 2.5, 4), 21);
    EXPECT_NEAR(cal_fc_alfa_d_NA163(3.14159265359 / 2, 21, 2.5, 4), 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(cal_fc_alfa_d_NA163(0.3, 21, 2.5, 0), 0);
}

TEST(BauteilRegeln, TensionPerpendicularToTheGrain)
{
    // German annex, holes: k_t,90 = min(1, sqrt(450 / h)) (NA.63): 1 at
    // h 200, sqrt(450 / 900) at h 900.
    EXPECT_DOUBLE_EQ(cal_kt90_NA63(200), 1.0);
    EXPECT_NEAR(cal_kt90_NA63(900), std::sqrt(0.5), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kt90_NA63(0), -1);
    // 0.5 l_t,90 b k_t,90 f_t,90,d (NA.63) = 0.5 x 1 x 2 x 3 x 4 = 12.
    EXPECT_DOUBLE_EQ(cal_zul_Ft90d_NA63(1, 2, 3, 4), 12);
    EXPECT_DOUBLE_EQ(cal_zul_Ft90d_NA63(1, 2, 0, 4), -1);
    // l_t,90 (NA.64): rectangular 0.5 (100 + 50) = 75, round 0.353 x 100 +
    // 0.5 x 50 = 60.3.
    EXPECT_DOUBLE_EQ(cal_lt90_NA64(0, 100, 50), 75);
    EXPECT_DOUBLE_EQ(cal_lt90_NA64(1, 100, 50), 35.3 + 25);
    EXPECT_DOUBLE_EQ(cal_lt90_NA64(2, 100, 50), -1);
    // h_r (NA.67): min(80, 60) = 60; a round hole adds 0.15 x 100: 75.
    EXPECT_DOUBLE_EQ(cal_hr_NA67(0, 80, 60, 100), 60);
    EXPECT_DOUBLE_EQ(cal_hr_NA67(1, 80, 60, 100), 75);
    EXPECT_DOUBLE_EQ(cal_hr_NA67(2, 80, 60, 100), -1);
    // 10 x 50 / 800 x (3 - 2500 / 40000) = 1.83594.
    EXPECT_NEAR(cal_FtVd_NA67(10, 50, 200), 1.8359375, 1e-12);
    EXPECT_DOUBLE_EQ(cal_FtVd_NA67(10, 50, 0), -1);
    // 0.008 M_d / h_r (NA.68) = 0.008 x 1000 / 50 = 0.16.
    EXPECT_DOUBLE_EQ(cal_FtMd_NA68(1000, 50), 0.16);
    EXPECT_DOUBLE_EQ(cal_FtMd_NA68(1000, 0), -1);
    double r = 0;
    // r = 0.25: (1 - 3 r² + 2 r³) 10 = 8.4375; s = 0.75: (3 s² - 2 s³) 13 = 10.96875.
    EXPECT_DOUBLE_EQ(cal_Ft90d_NA682_NA69(200, 50, 10, &r), 8.4375);
    EXPECT_DOUBLE_EQ(r, 0.25);
    EXPECT_DOUBLE_EQ(cal_Ft90d_NA683_NA77(200, 50, 10, nullptr), 10.96875);
    EXPECT_DOUBLE_EQ(cal_Ft90d_NA682_NA69(0, 50, 10, &r), -1);
    // Continuous at its bounds.
    EXPECT_DOUBLE_EQ(cal_fk1k_NA685_NA12(250), 4.0);
    EXPECT_DOUBLE_EQ(cal_fk1k_NA685_NA12(500), 2.75);
    EXPECT_DOUBLE_EQ(cal_fk1k_NA685_NA12(1000), 2.0);
    EXPECT_DOUBLE_EQ(cal_fk1k_NA685_NA12(1001), 2.0);
    EXPECT_DOUBLE_EQ(cal_fk1k_NA685_NA12(400), 3.25);
    // e = 0.9, d = 140 / 180: d (2 (1 - d)² + 1)(2 - e) = 0.94005.
    double e = 0, d = 0;
    EXPECT_NEAR(cal_kz_NA164(200, 40, 20, &e, &d), 0.940055, 1e-6);
    EXPECT_DOUBLE_EQ(e, 0.9);
    EXPECT_NEAR(d, 140.0 / 180, 1e-15);
    EXPECT_DOUBLE_EQ(cal_kz_NA164(20, 40, 20, nullptr, nullptr), -1);
    // (64 / 2)^0.2 x 1.84 x (1 + 1 / 2) = 5.52.
    EXPECT_NEAR(cal_kappa_max(1, 2, 64), 5.52, 1e-12);
    EXPECT_DOUBLE_EQ(cal_kappa_max(1, 0, 64), 1.0);
}

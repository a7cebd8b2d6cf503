// Buckling and lateral-torsional factors of EN 1995-1-1 6.3, checked against
// hand calculations, and the transformed-section accumulator.
#include <gtest/gtest.h>

#include <cmath>

#include "annex/nad_set.h"
#include "checks/knicken.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Knicken, SingleStepsOfTheChordCheck)
{
    EXPECT_DOUBLE_EQ(cal_beta_65(0), 0.2);
    EXPECT_DOUBLE_EQ(cal_beta_65(1), 0.2);
    EXPECT_DOUBLE_EQ(cal_beta_65(2), 0.1);
    EXPECT_DOUBLE_EQ(cal_beta_65(-11), 0.1);

    // C24 chord 60 mm deep, l_ef = 2500: lambda = 2500 / (0.289 x 60) = 144.18;
    // EN 1995-1-1 (6.21) lambda_rel = 144.18 / pi x sqrt(21 / 7400) = 2.4448;
    // (6.27) k = 0.5 (1 + 0.2 (2.4448 - 0.3) + 2.4448²) = 3.7029;
    // (6.25) k_c = 1 / (3.7029 + sqrt(3.7029² - 2.4448²)) = 0.15422.
    const double lambda = 2500 / (0.289 * 60);
    const double lr = cal_lambda_relc_66(lambda, 21, 7400);
    EXPECT_NEAR(lr, 2.4448, 0.0001);
    const double k = k_65(0.2, lr);
    EXPECT_NEAR(k, 3.7029, 0.0001);
    EXPECT_NEAR(cal_kc64(k, lr), 0.15422, 0.00001);
    // A stocky member: exactly 1 (k_c is bounded by 1).
    EXPECT_DOUBLE_EQ(cal_kc64(k_65(0.2, 0.2), 0.2), 1.0);
    EXPECT_DOUBLE_EQ(cal_kc64(k_65(0.1, 0.0), 0.0), 1.0);
}

TEST(Knicken, GuardedSteps)
{
    // No stiffness: a slenderness that leaves practically no capacity, finite.
    const double lr = cal_lambda_relc_66(100, 21, 0);
    EXPECT_DOUBLE_EQ(lr, KNICK_LAMBDA_REL_OHNE_STEIFIGKEIT);
    const double kc = cal_kc64(k_65(0.2, lr), lr);
    EXPECT_TRUE(std::isfinite(kc));
    EXPECT_LT(kc, 1e-9);
    EXPECT_DOUBLE_EQ(cal_lambda_relc_66(100, -1, 7400), 0.0);
    // A radicand below 0 or a vanishing denominator gives a finite factor.
    EXPECT_TRUE(std::isfinite(cal_kc64(0.5, 0.9)));
    EXPECT_DOUBLE_EQ(cal_kc64(-1, 0.5), 0.0);
    // EN 1995-1-1 (6.30): sqrt(f_m,k / sigma_m,crit); 0 when there is no sigma.
    EXPECT_DOUBLE_EQ(cal_lambda_rel_m_630(24, 0), 0.0);
    EXPECT_DOUBLE_EQ(cal_lambda_rel_m_630(24, 96), 0.5);
    EXPECT_DOUBLE_EQ(cal_lambda_rel_m_630(24, -96), 0.0);
}

TEST(Knicken, CompleteBucklingFactor)
{
    double i, l, lr, k;
    // The chord above as one call.
    const double kc = Calc_KnickValue_64(7400, 21, 0.2, 2500, 60, &i, &l, &lr, &k);
    EXPECT_NEAR(kc, 0.15422, 0.00001);
    EXPECT_NEAR(i, 17.34, 1e-12);
    EXPECT_NEAR(l, 144.18, 0.01);
    EXPECT_NEAR(lr, 2.4448, 0.0001);
    EXPECT_NEAR(k, 3.7029, 0.0001);
    EXPECT_DOUBLE_EQ(Calc_KnickValue_64(7400, 21, 0.2, 100, 60, nullptr, nullptr, nullptr, nullptr), 1.0);
    // Without depth or stiffness: 0, and nothing infinite.
    EXPECT_DOUBLE_EQ(Calc_KnickValue_64(7400, 21, 0.2, 2500, 0, &i, &l, &lr, &k), 0.0);
    EXPECT_TRUE(std::isfinite(l));
    EXPECT_DOUBLE_EQ(Calc_KnickValue_64(0, 21, 0.2, 2500, 60, nullptr, nullptr, nullptr, nullptr), 0.0);
}

TEST(Knicken, BucklingFactorOfAMaterial)
{
    {
        Regelwerk r(EC_EMPFOHLEN);
        // C24 from the grade table: E_0,05 = 2/3 x 11000 = 7333.3, f_c,0,k = 21.
        // lambda_rel = 144.18 / pi x sqrt(21 / 7333.3) = 2.4558, k = 3.7311, k_c = 0.15291.
        double lr = 0;
        EXPECT_NEAR(Calc_KnickValue_64_Holz(0, 5, 2500, 60, 60, nullptr, nullptr, &lr, nullptr), 0.15291, 0.00001);
        EXPECT_NEAR(lr, 2.4558, 0.0001);
        // GL24h (beta_c 0.1): E_0,05 = 5/6 x 11500 = 9583.3, f_c,0,k = 24.
        const double lr2 = 144.18 / 3.14159265359 * std::sqrt(24 / 9583.33), k2 = 0.5 * (1 + 0.1 * (lr2 - 0.3) + lr2 * lr2);
        EXPECT_NEAR(Calc_KnickValue_64_Holz(2, 2, 2500, 60, 60, nullptr, nullptr, nullptr, nullptr),
                    1 / (k2 + std::sqrt(k2 * k2 - lr2 * lr2)), 0.0001);
    }
    // A code without values: 0.
    EXPECT_DOUBLE_EQ(Calc_KnickValue_64_Holz(12, 0, 2500, 60, 60, nullptr, nullptr, nullptr, nullptr), 0.0);
}

TEST(Knicken, LateralTorsionalBuckling)
{
    // 100 x 400 mm beam (dimensions given x 100), l_ef 5000, E_0,05 7400, G_05 460,
    // f_m,k 24. EN 1995-1-1 (6.31): W = 100 x 400² / 6, I_z = 400 x 100³ / 12,
    // I_tor = 0.281 x 400 x 100³ (u/t = 4); sigma_m,crit = pi sqrt(E I_z G I_tor) / (l_ef W)
    // = 26.609; (6.30) lambda_rel,m = sqrt(24 / 26.609) = 0.9497;
    // (6.34) k_crit = 1.56 - 0.75 x 0.9497 = 0.8477.
    EXPECT_NEAR(Calc_KippValue(0, 10000, 40000, 5000, 24, 7400, 460), 0.8477, 0.0001);
    EXPECT_NEAR(Calc_KippValue(0, 40000, 10000, 5000, 24, 7400, 460), 0.8477, 0.0001);
    // Square section: alpha = 0.14 exactly.
    {
        const double t = 100, W = t * t * t / 6, I = t * t * t * t / 12, It = 0.14 * t * t * t * t;
        const double sigma = 3.141592653589 * std::sqrt(7400 * I * 460 * It) / (W * 20000);
        const double lr = std::sqrt(24 / sigma);
        ASSERT_GT(lr, 0.75);
        ASSERT_LE(lr, 1.4);
        EXPECT_NEAR(Calc_KippValue(0, 10000, 10000, 20000, 24, 7400, 460), 1.56 - 0.75 * lr, 1e-9);
    }
    // Beyond 1.4: 1 / lambda². Short beams: 1.
    EXPECT_NEAR(Calc_KippValue(0, 10000, 40000, 5000, 24 * 4, 7400, 460), 1 / (4 * 0.9497 * 0.9497), 0.001);
    EXPECT_DOUBLE_EQ(Calc_KippValue(0, 10000, 40000, 500, 24, 7400, 460), 1.0);
    // No thickness or no stiffness: 0; no length: 1.
    EXPECT_DOUBLE_EQ(Calc_KippValue(0, 0, 40000, 5000, 24, 7400, 460), 0.0);
    EXPECT_DOUBLE_EQ(Calc_KippValue(0, 10000, 40000, 5000, 24, 0, 460), 0.0);
    EXPECT_DOUBLE_EQ(Calc_KippValue(0, 10000, 40000, 0, 24, 7400, 460), 1.0);

    // The national factor of the active set multiplies E I_z G I_tor under both rule
    // sets; sigma grows with its root: 26.609 x sqrt 2 = 37.63, lambda 0.7986.
    EC5_PARAMS *aktiv = Inquire_ActivNadEC5Params();
    const double alt = aktiv->kipp_faktor;
    aktiv->kipp_faktor = 2.0;
    for (Regel regel : {DIN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        EXPECT_NEAR(Calc_KippValue(1, 10000, 40000, 5000, 24, 7400, 460), 1.56 - 0.75 * 0.9497 / std::pow(2, 0.25),
                    0.0001);
        EXPECT_NEAR(Calc_KippValue(0, 10000, 40000, 5000, 24, 7400, 460), 0.8477, 0.0001);
    }
    aktiv->kipp_faktor = alt;
}

TEST(Knicken, TransformedSection)
{
    double I = 0, zs = 0, S = 0, A = 0;
    // A line element of weight 2 (w = 2, n = 2) over 0 .. 10: centroid 5,
    // inertia 2 x 10² / 12 = 16.67.
    Add_ideell_Linie(&I, &zs, &S, &A, 0, 10, 2, 2);
    EXPECT_DOUBLE_EQ(A, 2);
    EXPECT_DOUBLE_EQ(S, 10);
    EXPECT_DOUBLE_EQ(zs, 5);
    EXPECT_NEAR(I, 200.0 / 12, 1e-12);
    // A second one over 10 .. 20: weight 4 evenly over 0 .. 20: 4 x 20² / 12 = 133.33.
    Add_ideell_Linie(&I, &zs, &S, &A, 10, 20, 2, 2);
    EXPECT_DOUBLE_EQ(zs, 10);
    EXPECT_NEAR(I, 1600.0 / 12, 1e-9);
    // n = 1 adds nothing.
    Add_ideell_Linie(&I, &zs, &S, &A, 20, 40, 5, 1);
    EXPECT_DOUBLE_EQ(A, 4);
    EXPECT_NEAR(I, 1600.0 / 12, 1e-9);
    // All pointers null: nothing happens; an element that cancels the area: finite.
    Add_ideell_Linie(nullptr, nullptr, nullptr, nullptr, 0, 10, 2, 2);
    double I2 = 0, z2 = 0, S2 = 0, A2 = 2;
    Add_ideell_Linie(&I2, &z2, &S2, &A2, 0, 10, 2, 0);
    EXPECT_DOUBLE_EQ(A2, 0);
    EXPECT_TRUE(std::isfinite(z2));
    EXPECT_TRUE(std::isfinite(I2));
}

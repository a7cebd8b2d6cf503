// Nails and staples in gypsum fibre boards: the simplified rule with the board's
// factor 0.7 and its reductions for boards thinner than 7 d, against hand
// calculations.
#include <gtest/gtest.h>

#include "checks/fermacell.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Fermacell, Staple)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Staple f_u 800, l 50 through a 12.5 mm board into C24 t2 30: through
    // (k_t 1 while 7 d <= 12.5). R_k = 0.7 x 2 k_t sqrt(2 M_y f_h,1 d) with M_y = 0.3 x
    // 800 x d^2.6 and f_h,1 = 7 d^-0.7 12.5^0.9, and the board's reduction
    // 1.5 / d of wire thicker than 1.5 mm.
    const struct {
        double d, my, fh1, k_t, Rk;
    } faelle[] = {
        // 725.118, 50.470: 468.50 N x 1.5 / 1.53
        {1.53, 725.118, 50.470, 1, 459.31},
        // 688.729, 51.174: 455.24 N, not reduced
        {1.5, 688.729, 51.174, 1, 455.24},
        // 1106.419, 45.043, 7 d = 12.6 > 12.5: k_t = 12.5 / 12.6, 593.00 x
        // 0.99206 = 588.29 N x 1.5 / 1.8
        {1.8, 1106.419, 45.043, 12.5 / 12.6, 490.24},
    };
    for (const auto &f : faelle) {
        Erg_Verbindungsmittel e{};
        EXPECT_NEAR(cal_Rk_Klammer_Fermacell(f.d, 50, 800, 0, 12.5, 30, 1150, 350, 9, 0, 0, 5, &e), f.Rk, 0.01)
            << f.d;
        EXPECT_NEAR(e.k_t, f.k_t, 1e-12) << f.d;
        EXPECT_NEAR(e.Myk, f.my, 1e-3) << f.d;
        EXPECT_NEAR(e.fh1k, f.fh1, 1e-3) << f.d;
    }
    // A 10 mm board is thinner than 7 d: k_t = 10 / 10.71.
    Erg_Verbindungsmittel e{};
    cal_Rk_Klammer_Fermacell(1.53, 50, 800, 0, 10, 30, 1150, 350, 9, 0, 0, 5, &e);
    EXPECT_NEAR(e.k_t, 10 / 10.71, 1e-12);
}

TEST(Fermacell, Nail)
{
    Regelwerk r(DIN);
    // Nail d 2.8, f_u 600, l 60 through a 10 mm board into C24 t2 60 (point 50 deep).
    // K = 7 d = 19.6: k1 = 10 / 19.6 = 0.51020; f_h,1 = 7 x 2.8^-0.7 x 10^0.9 = 27.045,
    // f_h,2 = 0.082 x 350 x 2.8^-0.3 = 21.073; t2,req = 1.15 (2 / sqrt(1 + beta) + 2)
    // sqrt(M_y / (f_h,2 d)) = 26.80 <= 50. k_t = 0.51020, then x 10 / 19.6 (thinner than
    // 7 d) x 2.5 / 2.8 (board <= 12.5 with d > 2.5) = 0.23242.
    // M_y = 0.3 x 600 x 2.8^2.6; R_k = 0.7 x 0.23242 x sqrt(2 M_y x 27.045 x 2.8) = 102.43 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.8, 60, 600, 0, 0, 10, 60, 1150, 350, 9, 0, 0, 5, &e), 102.43, 0.01);
    EXPECT_NEAR(e.k_t, (10 / 19.6) * (10 / 19.6) * (2.5 / 2.8), 1e-12);
    // d 2.5 in a 12.5 mm board: only the 7 d reductions, (12.5 / 17.5)^2 = 0.51020;
    // R_k = 0.7 x 0.51020 x sqrt(2 x 1949.47 x 7 x 2.5^-0.7 x 12.5^0.9 x 2.5) = 210.94 N.
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.5, 60, 600, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, &e), 210.94, 0.01);
    EXPECT_NEAR(e.k_t, (12.5 / 17.5) * (12.5 / 17.5), 1e-12);
    // No record: nothing written, the same capacity.
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.5, 60, 600, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, nullptr), 210.94, 0.01);
}

// The edit areas of the concrete and the steel block on a sheet, driven by
// a script: one value changed per section (modes, classes and closed
// sections included), then a break, which puts the block back as it was;
// the same changes again, then OK, which keeps them and nothing else.
#include "annex/nad_ec2_area.h"
#include "annex/nad_ec3_area.h"

#include <gtest/gtest.h>

#include "nadscript.h"

using namespace nadscript;

TEST_F(NadAreaEdit, ConcreteArea)
{
    EC2_PARAMS b;
    Set_Default_NAD_EC2_Params(&b);
    b.modus_k2 = 1;
    b.hfb_klasse = 1;
    breakThenAccept<EC2_PARAMS>(
        b, Fill_NAD_EC2_Parameters_Area,
        {typed(&b.gamma_c[0], "1.4"), typed(&b.alpha_cc, "0.85"), typed(&b.c_min_dur[3], "2.2"),
         typed(&b.theta_0_nenner, "250"), chosen(&b.modus_k2, 2), typed(&b.k2_umlag, "1.2"),
         typed(&b.fuge_mu[2], "0.65"), typed(&b.K_schlankheit[4], "0.45"),
         opened("EN 1992-1-2 (Eurocode 2, Brandfall)"), chosen(&b.hfb_klasse, 3),
         typed(&b.k_kriechen[2], "0.75")},
        [](EC2_PARAMS &e) {
            e.gamma_c[0] = 1.4;
            e.alpha_cc = 0.85;
            e.c_min_dur[3] = 2.2;
            e.theta_0_nenner = 250;
            e.modus_k2 = 2;
            e.k2_umlag = 1.2;
            e.fuge_mu[2] = 0.65;
            e.K_schlankheit[4] = 0.45;
            e.hfb_klasse = 3;
            e.k_kriechen[2] = 0.75;
        },
        "nad_ec2_area");
}

TEST_F(NadAreaEdit, SteelArea)
{
    EC3_PARAMS b;
    Set_Default_NAD_EC3_Params(&b);
    EC3_1_PARAMS &m = b.EC3_1_PARAMS;
    EC3_8_PARAMS &j = b.EC3_8_PARAMS;
    m.f_vorgegeben = 0;
    m.k_c_Tab_6_6 = 1;
    j.anmerkung_3_1 = 3;
    breakThenAccept<EC3_PARAMS>(
        b, Fill_NAD_EC3_Parameters_Area,
        {typed(&m.gamma_M1, "1.05"), toggled(&m.f_chi_LT), typed(&m.lambda_LT_0, "0.3"), chosen(&m.k_c_Tab_6_6, 0),
         typed(&m.k_c, "0.9"), opened("EN 1993-1-2 (Eurocode 3, Brandfall)"), typed(&m.gamma_M_fi, "1.1"),
         typed(&j.gamma_M5, "1.05"), opened("EN 1993-1-5 (Eurocode 3, Plattenbeulen)"), chosen(&j.anmerkung_3_1, 2),
         opened("EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)"), typed(&j.gamma_Mf[1][1], "1.4"),
         opened("EN 1993-6 (Eurocode 3, Kranbahnen)"), typed(&j.gamma_M_ser, "1.05")},
        [](EC3_PARAMS &e) {
            e.EC3_1_PARAMS.gamma_M1 = 1.05;
            e.EC3_1_PARAMS.f_chi_LT = !e.EC3_1_PARAMS.f_chi_LT;
            e.EC3_1_PARAMS.lambda_LT_0 = 0.3;
            e.EC3_1_PARAMS.k_c_Tab_6_6 = 0;
            e.EC3_1_PARAMS.k_c = 0.9;
            e.EC3_1_PARAMS.gamma_M_fi = 1.1;
            e.EC3_8_PARAMS.gamma_M5 = 1.05;
            e.EC3_8_PARAMS.anmerkung_3_1 = 2;
            e.EC3_8_PARAMS.gamma_Mf[1][1] = 1.4;
            e.EC3_8_PARAMS.gamma_M_ser = 1.05;
        },
        "nad_ec3_area");
}


// The edit areas of the timber, load factor, masonry and aluminium blocks
// on a sheet, driven by a script: one value changed per section, then a
// break, which puts the block back as it was; the same changes again, then
// OK, which keeps them and nothing else. The parameter sheet of a whole set
// does the same, and a value beyond its field's limits is held to them.
// Pictures of the areas are left under screenshots/.
#include "annex/nad_area.h"
#include "annex/nad_ec0_area.h"
#include "annex/nad_ec5_area.h"
#include "annex/nad_ec6_area.h"
#include "annex/nad_ec9_area.h"
#include "annex/nad_files.h"
#include "annex/nad_paramsheet.h"
#include "annex/nad_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "nadscript.h"

using namespace nadscript;

TEST_F(NadAreaEdit, TimberArea)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    b.nation_flag = 1;
    breakThenAccept<EC5_PARAMS>(
        b, Fill_NAD_EC5_Parameters_Area,
        {typed(&b.gamma_M_Vollholz, "1.4"), typed(&b.k_mod[2][1], "0.75"), toggled(&b.na_tab_1_b),
         typed(&b.k_def[1], "0.85"), typed(&b.w_grenz[1][1], "125"), chosen(&b.k_cr_modus, 2),
         typed(&b.k_shape_max, "1.4"), chosen(&b.w_net_fin_modus, 2), typed(&b.kipp_faktor, "1.3"),
         toggled(&b.na_kippen), typed(&b.gamma_M_Gipskarton, "1.35")},
        [](EC5_PARAMS &e) {
            e.gamma_M_Vollholz = 1.4;
            e.k_mod[2][1] = 0.75;
            e.na_tab_1_b = !e.na_tab_1_b;
            e.k_def[1] = 0.85;
            e.w_grenz[1][1] = 125;
            e.k_cr_modus = 2;
            e.k_shape_max = 1.4;
            e.w_net_fin_modus = 2;
            e.kipp_faktor = 1.3;
            e.na_kippen = !e.na_kippen;
            e.gamma_M_Gipskarton = 1.35;
        },
        "nad_ec5_area");
}

TEST_F(NadAreaEdit, LoadFactorArea)
{
    EC0_PARAMS b;
    Set_Default_NAD_EC0_Params(&b);
    breakThenAccept<EC0_PARAMS>(
        b, Fill_NAD_EC0_Parameters_Area,
        {typed(&b.gamma_F_Hochbau[0][1][0], "1.6"), typed(&b.gamma_F_Hochbau[2][6][1], "0.9"),
         typed(&b.psi_Hochbau[4][2], "0.35"), typed(&b.gamma_F_Bruecke[1][13][0], "1.05"),
         typed(&b.psi_Fussgaengerbruecke[3][1], "0.25"), typed(&b.psi_Eisenbahnbruecke[20][1], "0.65"),
         typed(&b.a_Gleise[2], "0.55")},
        [](EC0_PARAMS &e) {
            e.gamma_F_Hochbau[0][1][0] = 1.6;
            e.gamma_F_Hochbau[2][6][1] = 0.9;
            e.psi_Hochbau[4][2] = 0.35;
            e.gamma_F_Bruecke[1][13][0] = 1.05;
            e.psi_Fussgaengerbruecke[3][1] = 0.25;
            e.psi_Eisenbahnbruecke[20][1] = 0.65;
            e.a_Gleise[2] = 0.55;
        },
        "nad_ec0_area");
}

TEST_F(NadAreaEdit, MasonryAndAluminiumAreas)
{
    EC6_PARAMS b6;
    Set_Default_NAD_EC6_Params(&b6);
    breakThenAccept<EC6_PARAMS>(
        b6, Fill_NAD_EC6_Parameters_Area,
        {typed(&b6.gamma_M_staendig, "1.6"), typed(&b6.gamma_M_Erdbeben, "1.25"), typed(&b6.gamma_M_GZG, "1.1")},
        [](EC6_PARAMS &e) {
            e.gamma_M_staendig = 1.6;
            e.gamma_M_Erdbeben = 1.25;
            e.gamma_M_GZG = 1.1;
        },
        "nad_ec6_area");

    EC9_PARAMS b9;
    Set_Default_NAD_EC9_Params(&b9);
    breakThenAccept<EC9_PARAMS>(
        b9, Fill_NAD_EC9_Parameters_Area,
        {typed(&b9.gamma_M1, "1.05"), typed(&b9.C_Gl_6_15, "1.3"), typed(&b9.gamma_Ma, "2.5")},
        [](EC9_PARAMS &e) {
            e.gamma_M1 = 1.05;
            e.C_Gl_6_15 = 1.3;
            e.gamma_Ma = 2.5;
        },
        "nad_ec9_area");
}

TEST_F(NadAreaEdit, ATypedValueIsHeldToItsField)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    Script s;
    s.build = [&](int area) { Fill_NAD_EC5_Parameters_Area(area, &b, 1); };
    s.steps = {typed(&b.k_def[2], "-3"), typed(&b.w_grenz[0][0], "12000"), typed(&b.k_shape_max, "nan"),
               [&](int area) { button(area, true); }};
    EXPECT_EQ(run(s), 1);
    NAD_Keep_Accept(&b, sizeof b);
    EXPECT_DOUBLE_EQ(b.k_def[2], 0.0);
    EXPECT_DOUBLE_EQ(b.w_grenz[0][0], 999.0);
    EXPECT_DOUBLE_EQ(b.k_shape_max, 2.0);
}

namespace {

// The parameter sheet of a set: the script is queued when the sheet first
// waits, from the area on show.
std::function<void()> g_first;
void first_wait()
{
    if (g_first) {
        auto f = g_first;
        g_first = nullptr;
        f();
    }
}

int shownArea()
{
    for (int a = 0; a < SCVIEW_MAX; ++a)
        if (SCVIEW[a].ps_handle >= 0 && SCVIEW[a].active == 1 && SCVIEW[a].first)
            return a;
    return -1;
}

} // namespace

TEST_F(NadAreaEdit, ParameterSheetOfASetKeepsOrPutsBackItsBlocks)
{
    Load_NADNames();
    Prepare_Activ_NAD_Named("Deutschland");
    static NAD_SET set;
    std::memcpy(&set, &ACTIV_NAD_DATA, sizeof set);
    NAD_SET before;
    std::memcpy(&before, &set, sizeof set);
    Set_CallSometimesFunc_to_PS(first_wait);
    for (bool ok : {false, true}) {
        g_first = [ok] {
            int area = shownArea();
            ASSERT_GE(area, 0);
            KVXSheetCanvasSave(viewarea::screenshot("nad_parameter_sheet.png").c_str());
            type(area, bound(area, &set.EC5.gamma_M_Vollholz), "1.45");
            int ax = 0, ay = 0, w = 0, h = 0;
            Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
            Inquire_Scrollable_View_Area_Size(area, &w, &h);
            // Six registers: the sheet's buttons lie 10 pixels further out.
            KVXScriptClick(ok ? ax + w + 16 : ax - 1, ay + h + 28);
        };
        KVXScriptMove(2, 2); // something to wait for
        EXPECT_EQ(Edit_NAD_Parameters(&set, NAD_REG_EC5, 1), ok ? 1 : 0);
        KVXScriptClear();
        if (!ok) {
            EXPECT_EQ(std::memcmp(&set, &before, sizeof set), 0);
        } else {
            EXPECT_DOUBLE_EQ(set.EC5.gamma_M_Vollholz, 1.45);
            set.EC5.gamma_M_Vollholz = before.EC5.gamma_M_Vollholz;
            EXPECT_EQ(std::memcmp(&set, &before, sizeof set), 0);
        }
    }
    Set_CallSometimesFunc_to_PS(nullptr);
}

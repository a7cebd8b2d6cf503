// The two built-in set files of the build's data folder: the recommended
// values in Standard.NAD and the German national annexes in Deutschland.NAD,
// checked against the values printed in the standards.
#include "annex/nad_files.h"
#include "annex/nad_set.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testutil.h"

namespace {

struct Loaded {
    NAD_SET s;
    int ok;
    explicit Loaded(const char *file)
    {
        testutil::ScopedEnv data("DATA", WQLS_BUILD_DATA_DIR);
        std::memset(&s, 0, sizeof s);
        Set_Default_NAD_File_Blocks(&s);
        char name[32];
        std::snprintf(name, sizeof name, "%s", file);
        ok = Load_NAD(0, name, &s);
    }
};

} // namespace

TEST(NadBuiltinSets, DeutschlandCarriesTheGermanAnnexValues)
{
    Loaded de("Deutschland");
    ASSERT_EQ(de.ok, 1);
    EXPECT_EQ(de.s.nad_nation, 1);
    EXPECT_EQ(de.s.nad_symbol, 18);
    EXPECT_STREQ(de.s.name, "Deutschland");
    EXPECT_EQ(de.s.EC5.nation_flag, 1);

    const EC5_PARAMS &t = de.s.EC5;
    // DIN EN 1995-1-1/NA, Tabelle NA.2: 1.3 for plywood and OSB as for all
    // wood-based panels (EN 1995-1-1 Tab. 2.3 recommends 1.2), 1.25 for
    // punched metal plates, 1.0 in accidental situations.
    EXPECT_DOUBLE_EQ(t.gamma_M_LVL_Sperrholz_OSB, 1.3);
    EXPECT_DOUBLE_EQ(t.gamma_M_Vollholz, 1.3);
    EXPECT_DOUBLE_EQ(t.gamma_M_Nagelplatten, 1.25);
    EXPECT_DOUBLE_EQ(t.gamma_M_ausserg, 1.0);
    // Tabelle NA.1, footnote (b): "kurz/sehr kurz" takes the mean k_mod.
    EXPECT_EQ(t.na_tab_1, 1);
    EXPECT_EQ(t.na_tab_1_b, 1);
    // NDP 6.1.7(2): k_cr by the annex's rule; NDP 6.1.8: k_shape = 1 + 0.05 h/b <= 1.3.
    EXPECT_EQ(t.k_cr_modus, 2);
    EXPECT_DOUBLE_EQ(t.k_shape_faktor, 0.05);
    EXPECT_DOUBLE_EQ(t.k_shape_max, 1.3);
    // NCI 6.3.3(2): E_0,05 G_0,05 of glulam raised by 1.4.
    EXPECT_DOUBLE_EQ(t.kipp_faktor, 1.4);
    EXPECT_EQ(t.na_20 + t.na_21 + t.na_8_1_6 + t.na_7, 4);
    // EN 1995-1-1 Tab. 3.1, unchanged: solid timber, service class 1, "kurz" 0.9.
    EXPECT_DOUBLE_EQ(t.k_mod[3][0], 0.9);

    // DIN EN 1990/NA Tab. NA.A.1.1: wind 0.6 / 0.2 / 0; category A 0.7 / 0.5 / 0.3;
    // Tab. NA.A.1.2(B): gamma_G 1.35, gamma_Q 1.5.
    EXPECT_DOUBLE_EQ(de.s.EC0.psi_Hochbau[8][0], 0.6);
    EXPECT_DOUBLE_EQ(de.s.EC0.psi_Hochbau[8][1], 0.2);
    EXPECT_DOUBLE_EQ(de.s.EC0.psi_Hochbau[8][2], 0.0);
    EXPECT_DOUBLE_EQ(de.s.EC0.psi_Hochbau[0][2], 0.3);
    EXPECT_DOUBLE_EQ(de.s.EC0.gamma_F_Hochbau[EC0_STAENDIG][0][0], 1.35);
    EXPECT_DOUBLE_EQ(de.s.EC0.gamma_F_Hochbau[EC0_STAENDIG][1][0], 1.5);

    // German concrete values: bridges cot theta up to 1.75, minimum
    // reinforcement 0.003 A_c, high-strength concrete in fire 1.0.
    EXPECT_DOUBLE_EQ(de.s.EC2.cot_theta_max_br, 1.75);
    EXPECT_DOUBLE_EQ(de.s.EC2.As_min_Ac_br, 0.003);
    EXPECT_DOUBLE_EQ(de.s.EC2.k_hfb, 1.0);
    EXPECT_EQ(de.s.EC2.nation_flag, 1);
    // Steel, masonry and aluminium blocks come with the German flag.
    EXPECT_EQ(de.s.EC3.nation_flag, 1);
    EXPECT_EQ(de.s.EC6.nation_flag, 1);
    EXPECT_EQ(de.s.EC9.nation_flag, 1);
}

TEST(NadBuiltinSets, StandardCarriesTheRecommendedValues)
{
    Loaded st("Standard");
    ASSERT_EQ(st.ok, 1);
    EXPECT_EQ(st.s.nad_nation, 0);
    EXPECT_EQ(st.s.nad_symbol, 19);
    EXPECT_STREQ(st.s.name, "EC-Standardparameter");
    // EN 1995-1-1 Tab. 2.3: plywood and OSB 1.2, solid timber 1.3; k_shape
    // per 6.1.8: 1 + 0.15 h/b <= 2.0.
    EXPECT_DOUBLE_EQ(st.s.EC5.gamma_M_LVL_Sperrholz_OSB, 1.2);
    EXPECT_DOUBLE_EQ(st.s.EC5.gamma_M_Vollholz, 1.3);
    EXPECT_DOUBLE_EQ(st.s.EC5.k_shape_faktor, 0.15);
    EXPECT_DOUBLE_EQ(st.s.EC5.k_shape_max, 2.0);
    EXPECT_EQ(st.s.EC5.na_tab_1_b, 0);
    EXPECT_EQ(st.s.EC5.k_cr_modus, 1);
    EXPECT_EQ(st.s.EC5.nation_flag, 0);
}

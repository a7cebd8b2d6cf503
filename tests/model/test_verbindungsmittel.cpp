// Sheathing fastener design: the request built from the position, partial
// factors by load-duration class, rows and the minimum spacing along the edge.
#include <gtest/gtest.h>

#include <cstring>

#include "modell.h"

using namespace modelltest;

TEST(Verbindungsmittel, RequestIsFilledByFieldName)
{
    TARV31_DATA m;
    genagelt(m, 1);
    m.vm_d_index[1] = 4;
    m.vm_vorgebohrt[1] = 1;
    m.vm_option_b[1] = 1;
    m.vm_mindestdicke[1] = 1;
    m.vm_fvrk_erhoehen[1] = 1;
    m.vm_verfahren[1] = 2;
    m.vm_plus20 = 1;
    m.vm_douglasie = 1;
    m.vm_stahl[1] = 1;
    m.vm_klammer_winkel[1] = 35;
    m.bpl_nkl[1] = 2;
    m.nkl_rippen = 3;
    m.gamma_M_bpl[1] = 1.2;
    m.gamma_M_rippen = 1.3;
    const Parameter_Verbindungsmittel p = m.vm_parameter(1, 4);
    EXPECT_EQ(p.typ, 0);
    EXPECT_EQ(p.index_d, 4);
    EXPECT_EQ(p.vorgebohrt, 1);
    EXPECT_EQ(p.passbolzen, 0);
    EXPECT_EQ(p.passbolzen_fh, 0);
    EXPECT_EQ(p.n_gruppe, 1);
    EXPECT_EQ(p.douglasie, 1);
    EXPECT_EQ(p.t_nach_818, 1);
    EXPECT_EQ(p.NKL1, 2);
    EXPECT_EQ(p.NKL2, 3);
    EXPECT_EQ(p.KLED, 4);
    EXPECT_EQ(p.vorgebohrt_dkern, 1);
    EXPECT_EQ(p.d, 3.1);
    EXPECT_EQ(p.l, 80.0);
    EXPECT_EQ(p.l_ef, 50.0);
    EXPECT_EQ(p.n_scherfugen, 1);
    EXPECT_EQ(p.verfahren, 2);
    EXPECT_EQ(p.seilwirkung, 1);
    EXPECT_EQ(p.erhoehung_rand, 0);
    EXPECT_EQ(p.erhoehung_scheibe, 1);
    EXPECT_EQ(p.mat1, 4);
    EXPECT_EQ(p.guete1, 1);
    EXPECT_EQ(p.mat2, 0);
    EXPECT_EQ(p.guete2, 5);
    EXPECT_EQ(p.stahlart, 1);
    EXPECT_EQ(p.t1, 15.0);
    EXPECT_EQ(p.t2, 200.0); // the edge rib height
    EXPECT_EQ(p.theta1, 35.0);
    EXPECT_EQ(p.theta2, 35.0);
    EXPECT_EQ(p.epsilon, 90.0);
    EXPECT_EQ(p.alpha1, 0.0);
    EXPECT_EQ(p.gamma_M1, 1.2);
    EXPECT_EQ(p.gamma_M2, 1.3);
    EXPECT_EQ(p.gamma_M_stahl, 1.1);
    EXPECT_EQ(p.kmod, -1.0);
    EXPECT_EQ(p.kmod_aus_kled, 1);
    EXPECT_EQ(p.in_kN, 0); // forces stay in N
    EXPECT_EQ(p.n_ef_gruppe, 0);
}

// f_u depends on the fastener type: types 0, 11 and 29 get 600 whatever vm_fuk holds, and the
// other types take vm_fuk, here 400.
TEST(Verbindungsmittel, TensileStrengthAndWasherByFastenerKind)
{
    TARV31_DATA m;
    genagelt(m, 0);
    m.vm_fuk[0] = 400;
    m.vm_unterleg[0] = 0;
    m.vm_d_unterleg[0] = 30;
    struct Fall {
        int typ;
        double f_u;
    } faelle[] = {{0, 600.0}, {1, 400.0}, {2, 400.0}, {16, 400.0}, {11, 600.0}, {29, 600.0}};
    for (const Fall &f : faelle) {
        m.vm_typ[0] = f.typ;
        const Parameter_Verbindungsmittel p = m.vm_parameter(0, 0);
        EXPECT_EQ(p.f_u, f.f_u) << f.typ;
        EXPECT_EQ(p.d_unterleg, -1.0) << f.typ; // no washer asked for
    }
    // The washer diameter vm_d_unterleg, 30, reaches the request only once vm_unterleg is set;
    // until then the request holds -1.
    m.vm_unterleg[0] = 1;
    EXPECT_EQ(m.vm_parameter(0, 0).d_unterleg, 30.0);
}

// With a plate type of -999, the request takes its material kind from the user record, typ 6.
// guete1 keeps -999, and the whole record, name included, travels along.
TEST(Verbindungsmittel, UserMaterialTravelsAsItsKindWithItsRecord)
{
    TARV31_DATA m;
    genagelt(m, 0);
    m.bpl_typ[0] = -999;
    m.bpl_guete[0] = 0;
    m.matfrei[0].typ = 6;
    m.matfrei[0].rho_k = 420;
    m.matfrei[0].gamma_m = 1.25;
    Matfrei_SetName(&m.matfrei[0], "Platte X");
    const Parameter_Verbindungsmittel p = m.vm_parameter(0, 0);
    EXPECT_EQ(p.mat1, 6);
    EXPECT_EQ(p.guete1, -999);
    EXPECT_EQ(p.matfrei.rho_k, 420.0);
    EXPECT_STREQ(p.matfrei.name, "Platte X");
    // init_Parameter takes the plate's partial factor from the user record's gamma_m.
    m.init_Parameter(0);
    EXPECT_EQ(m.gamma_M_bpl[0], 1.25);
}

// Only the active side 0 and the ribs get new factors. Class 6 lowers both to 1.0, while class 5
// gives 1.3 again, as class 3 does.
TEST(Verbindungsmittel, PartialFactorsByLoadDurationClass)
{
    Deutschland nad;
    TARV31_DATA m;
    genagelt(m, 0);
    m.gamma_M_bpl[1] = 7; // the inactive side keeps its factor
    m.init_Parameter(3);
    // EN 1995-1-1 2.4.1 with the German annex: gamma_M = 1.3 for solid
    // timber and OSB; 1.0 in accidental situations.
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.3);
    EXPECT_DOUBLE_EQ(m.gamma_M_rippen, 1.3);
    EXPECT_EQ(m.gamma_M_bpl[1], 7.0);
    m.init_Parameter(6);
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.0);
    EXPECT_DOUBLE_EQ(m.gamma_M_rippen, 1.0);
    m.init_Parameter(5);
    EXPECT_DOUBLE_EQ(m.gamma_M_rippen, 1.3);
}

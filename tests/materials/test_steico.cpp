// Steico joists and wall studs: the product lists as printed in the maker's
// tables, the k_mod rules of web and flanges, and the section helpers.
#include "materials/steico.h"

#include <gtest/gtest.h>

#include <cstring>

// The first call builds each family with scale 1000. A later call with 1 returns 1, but keeps the
// same product array and scale 1000.
TEST(Steico, ListsAreBuiltOnceWithTheFamilyValues)
{
    EXPECT_EQ(Init_SteicoJoist(1000), 1000);
    EXPECT_EQ(Init_SteicoWall(1000), 1000);
    const STEICO_PRODUKT *first = SteicoJoist.produkte;
    EXPECT_EQ(Init_SteicoJoist(1), 1); // later calls change nothing
    EXPECT_EQ(SteicoJoist.produkte, first);
    EXPECT_EQ(SteicoJoist.scale, 1000);

    EXPECT_STREQ(SteicoJoist.name, "Steico Joist");
    EXPECT_STREQ(SteicoWall.name, "Steico Wall");
    EXPECT_EQ(SteicoJoist.anzahl, 18);
    EXPECT_EQ(SteicoWall.anzahl, 8);
    // The two families differ only in their first five values; positions 5 to 14 are equal.
    const double joist[15] = {48, 36, 36, 13800e3, 11600e3, 480, 6, 31, 20, 21, 14, 5300e3, 2100e3, 900, 2.4};
    const double wall[15] = {26, 16, 22, 11000e3, 10000e3, 480, 6, 31, 20, 21, 14, 5300e3, 2100e3, 900, 2.4};
    for (int k = 0; k < 15; k++) {
        EXPECT_DOUBLE_EQ(SteicoJoist.werte[k], joist[k]) << k;
        EXPECT_DOUBLE_EQ(SteicoWall.werte[k], wall[k]) << k;
    }
    // Selectors -13 and -12 are the same ones the picker lists use for these families; any other
    // selector gives null.
    EXPECT_EQ(Give_SteicoFamilie(-13), &SteicoJoist);
    EXPECT_EQ(Give_SteicoFamilie(-12), &SteicoWall);
    EXPECT_EQ(Give_SteicoFamilie(19), nullptr);
}

// Each product holds its name, an index equal to its position, reserve 0, and 13 table values.
// E_eff is held at 1000 times the table figure, so 14044 is stored as 14044000 and divided before
// comparing.
TEST(Steico, ProductRowsAsPrinted)
{
    struct Row {
        const STEICO_FAMILIE *fam;
        int i;
        const char *name;
        double v[13];
    } const rows[] = {
        {&SteicoJoist, 0, "SJ LVL,HB 45/200", {45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2}},
        {&SteicoJoist, 9, "SJ LVL,HB 60/280", {60, 280, 15.58, 18.09, 1023, 3.9, 39, 202, 121, 7404, 13817, 108, 4.6}},
        {&SteicoJoist, 13, "SJ LVL,HB 90/220", {90, 220, 17.37, 16.08, 857, 2.89, 39, 142, 91, 6029, 14209, 86, 5.5}},
        {&SteicoJoist, 17, "SJ LVL,HB 90/400", {90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7}},
        {&SteicoWall, 0, "SW LVL,HB 45/160", {45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6}},
        {&SteicoWall, 4, "SW LVL,HB 60/160", {60, 160, 4.49, 8.99, 196, 1.41, 39, 82, 61, 1800, 10913, 59, 3.3}},
        {&SteicoWall, 7, "SW LVL,HB 60/300", {60, 300, 9.66, 14.76, 912, 3.18, 39, 222, 131, 8577, 10636, 119, 4.3}},
    };
    // Called again so this test does not rely on running after the first; repeat calls change
    // nothing.
    Init_SteicoJoist(1000);
    Init_SteicoWall(1000);
    for (const Row &r : rows) {
        const STEICO_PRODUKT &p = r.fam->produkte[r.i];
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(p.name, r.name);
        EXPECT_EQ(p.index, r.i);
        EXPECT_EQ(p.reserve, 0);
        const double got[13] = {p.b, p.h, p.wert3, p.wert4, p.EI, p.wert6, p.t_f,
                                p.h_w, p.e, p.I, p.E_eff / 1000.0, p.wert12, p.wert13};
        for (int k = 0; k < 13; k++)
            EXPECT_DOUBLE_EQ(got[k], r.v[k]) << k;
    }
}

// The three k_mod functions take a service class and a load class 0 to 7. Only the web-shear
// factors drop in class 2, for example from 0.3 to 0.2. The flange and bearing factors are the
// same in both classes.
TEST(Steico, ModificationFactors)
{
    struct Case {
        double (*fn)(int, int);
        int nkl;
        double v[8];
    } const cases[] = {
        {cal_kmod_SteicoV, 1, {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1}},
        {cal_kmod_SteicoV, 2, {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1}},
        {cal_kmod_SteicoMN, 1, {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1}},
        {cal_kmod_SteicoMN, 2, {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1}},
        {cal_kmod_SteicoLager, 1, {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1}},
        {cal_kmod_SteicoLager, 2, {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1}},
    };
    for (const Case &c : cases)
        for (int kled = 0; kled < 8; kled++)
            EXPECT_DOUBLE_EQ(c.fn(c.nkl, kled), c.v[kled]) << c.nkl << "/" << kled;
    EXPECT_DOUBLE_EQ(cal_kmod_SteicoV(2, 5), 0.75);
    // Each function gives 0 for service classes 3 and 0, and for load classes 8 and -1.
    for (auto fn : {cal_kmod_SteicoV, cal_kmod_SteicoMN, cal_kmod_SteicoLager}) {
        EXPECT_EQ(fn(3, 0), 0.0);
        EXPECT_EQ(fn(0, 2), 0.0);
        EXPECT_EQ(fn(1, 8), 0.0);
        EXPECT_EQ(fn(1, -1), 0.0);
    }
}

TEST(Steico, SectionValues)
{
    STEICO_FAMILIE *joists = Give_SteicoFamilie(-13);
    STEICO_FAMILIE *walls = Give_SteicoFamilie(-12);
    // 3510 = 2 * 39 * 45, flange thickness times width, twice.
    EXPECT_DOUBLE_EQ(calSteicoAef(joists, 0), 3510);
    double A1 = -1, A2 = -1, A3 = -1;
    // With a1 = 10 clamped to 30, the flange length is 105; at a1 = 40 it is 115, one mm per mm of
    // a1. The web adds 3 * 6 * 122 = 2196 here.
    EXPECT_EQ(calSteicoAefSchwellenpressung(joists, 0, 10, 50, &A1, &A2, &A3), 1);
    EXPECT_DOUBLE_EQ(A1, 2 * 39 * 105 + 3 * 6 * 122); // a1 below 30 counts as 30
    EXPECT_DOUBLE_EQ(A1, 10386);
    EXPECT_DOUBLE_EQ(A2, 11946);
    EXPECT_DOUBLE_EQ(A3, 2 * 39 * 105 + 2196);
    A1 = -1;
    // Null A2 and A3 are accepted when only A1 is wanted.
    EXPECT_EQ(calSteicoAefSchwellenpressung(joists, 0, 40, 50, &A1, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(A1, 2 * 39 * 115 + 2196);

    // 2 t_f b rho_flange + h_w t_w rho_web
    EXPECT_DOUBLE_EQ(calSteicoRhoA(joists, 0), 2 * 39 * 45 * 480.0 + 122 * 6 * 900.0);
    EXPECT_DOUBLE_EQ(calSteicoRhoA(walls, 7), 2 * 39 * 60 * 480.0 + 222 * 6 * 900.0);

    EXPECT_NEAR(calSteicoEigengewicht(joists, 0), 0.024138, 1e-12);
    EXPECT_NEAR(calSteicoEigengewicht(joists, 17), 0.052488, 1e-12);
    EXPECT_NEAR(calSteicoEigengewicht(walls, 0), 0.021978, 1e-12);
}

// Depth and width are matched with slack: 200.9/45.9 still finds row 0 and 399.2/89.1 row 17.
// Depth 310 matches nothing, and width 0 with depth 281 still finds row 9, the 60/280 product.
TEST(Steico, ProductByDepthAndWidth)
{
    const STEICO_FAMILIE *joists = Give_SteicoFamilie(-13);
    struct Case {
        double h, b;
        int index;
    } const cases[] = {
        {300, 60, 10}, {300, 50, 3}, {310, 45, -1}, {300, 90, 15},
        {200.9, 45.9, 0}, {399.2, 89.1, 17}, {281, 0, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getSteicoHindex(joists, c.h, c.b), c.index) << c.h << "/" << c.b;
    EXPECT_EQ(getSteicoHindex(Give_SteicoFamilie(-12), 160, 60), 4);
    STEICO_FAMILIE empty;
    std::memset(&empty, 0, sizeof empty);
    // A zeroed family has no products, so it gives -1, as does a null family.
    EXPECT_EQ(getSteicoHindex(&empty, 300, 60), -1);
    EXPECT_EQ(getSteicoHindex(nullptr, 300, 60), -1);
}

TEST(Steico, ProductsOutsideTheListHaveNoValues)
{
    const STEICO_FAMILIE *joists = Give_SteicoFamilie(-13);
    double A1 = -1;
    // Index 18 equals the count and is already outside. Every helper gives 0, and the bearing-area
    // helper returns 0 without writing A1.
    for (int i : {-1, 18, 1000}) {
        EXPECT_EQ(calSteicoAef(joists, i), 0.0);
        EXPECT_EQ(calSteicoRhoA(joists, i), 0.0);
        EXPECT_EQ(calSteicoEigengewicht(joists, i), 0.0);
        EXPECT_EQ(calSteicoAefSchwellenpressung(joists, i, 10, 10, &A1, nullptr, nullptr), 0);
    }
    EXPECT_EQ(A1, -1);
    EXPECT_EQ(calSteicoAef(nullptr, 0), 0.0);
}

// Both lists report 13 through kind. Each entry holds a copy of the product name, and every entry
// takes the colour passed in.
TEST(Steico, PickerListsCarryTheProductNames)
{
    int kind = -1, count = -1;
    STRINGLIST_EINTRAG *j = Give_SteicoJoist_SCView_Stringlist(&kind, &count, 7);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(kind, 13);
    EXPECT_EQ(count, 18);
    EXPECT_STREQ(j[0].text, "SJ LVL,HB 45/200");
    EXPECT_STREQ(j[17].text, "SJ LVL,HB 90/400");
    EXPECT_NE(j[0].text, SteicoJoist.produkte[0].name); // a copy of its own
    for (int i = 0; i < count; i++)
        EXPECT_EQ(j[i].colour, 7);

    kind = count = -1;
    STRINGLIST_EINTRAG *w = Give_SteicoWall_SCView_Stringlist(&kind, &count, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kind, 13);
    EXPECT_EQ(count, 8);
    EXPECT_STREQ(w[4].text, "SW LVL,HB 60/160");
    EXPECT_EQ(w[7].colour, 3);

    // The same list again, recoloured; the texts are not copied again.
    const char *text0 = j[0].text;
    // A repeat call returns the same array with null outputs accepted. It only recolours the
    // entries; the text pointers stay the same.
    EXPECT_EQ(Give_SteicoJoist_SCView_Stringlist(nullptr, nullptr, 2), j);
    EXPECT_EQ(j[0].text, text0);
    EXPECT_EQ(j[17].colour, 2);
}

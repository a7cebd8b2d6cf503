// Steel grades: the EC3 and DIN 18800 tables as printed in the standards, yield
// strength by thickness, admissible stresses, user grades and picker lists.
#include "materials/stguete.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// User grades are program-wide; every test leaves the list empty.
class StGuete : public ::testing::Test {
protected:
    // Runs after each test body, even one that failed, so that a grade stored in one test, such as
    // 0x8003, cannot be found by Get_StGuete_Werte in a later test.
    void TearDown() override { Remove_All_User_StGuete(); }
};

} // namespace

TEST_F(StGuete, TablesDifferOnlyWhereTheStandardsDo)
{
    // Rows where DIN 18800 has other names or strengths than EN 1993.
    struct Zeile {
        // i is both the table index and the id passed in; fy_ec3 and fy_din are the fyk_t1 of each
        // table, while every other value is expected alike in both tables.
        int i;
        const char *ec3, *din;
        double fy_ec3, fy_din, fy2, t1, t2, fu, faktor;
    } const zeilen[] = {
        {0, "S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 100, 360, 0.95},
        {4, "S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 490, 0.8},
        {5, "S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
        {6, "S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
        {7, "S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
        {11, "S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 450, 0.8},
        {22, "FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
        {28, "FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
        {31, "S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
        {43, "S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
    };
    // STGUETE_EC3 ORed into the id selects the EC3 table and a bare index selects the DIN table;
    // the pointer checks require the lookup to hand back the table entry itself rather than some
    // other record.
    for (const Zeile &z : zeilen) {
        const STGUETE_WERTE *e = Get_StGuete_Werte(STGUETE_EC3 | z.i);
        const STGUETE_WERTE *d = Get_StGuete_Werte(z.i);
        EXPECT_EQ(e, &EC3_STGUETE_WERTE[z.i]);
        EXPECT_EQ(d, &STD_STGUETE_WERTE[z.i]);
        EXPECT_STREQ(e->name, z.ec3);
        EXPECT_STREQ(d->name, z.din);
        EXPECT_DOUBLE_EQ(e->fyk_t1, z.fy_ec3) << z.i;
        EXPECT_DOUBLE_EQ(d->fyk_t1, z.fy_din) << z.i;
        // Everything but the name and fyk_t1 must agree between the two tables for these rows.
        for (const STGUETE_WERTE *w : {e, d}) {
            EXPECT_EQ(w->id, z.i);
            EXPECT_DOUBLE_EQ(w->fyk_t2, z.fy2) << z.i;
            EXPECT_DOUBLE_EQ(w->t1, z.t1) << z.i;
            EXPECT_DOUBLE_EQ(w->t2, z.t2) << z.i;
            EXPECT_DOUBLE_EQ(w->fuk, z.fu) << z.i;
            EXPECT_DOUBLE_EQ(w->faktor, z.faktor) << z.i;
        }
    }
    // Walks every entry of both tables, so a new row that breaks the shared elastic constants or
    // the id-equals-index rule fails here.
    for (int i = 0; i < N_STGUETE_WERTE; ++i) {
        for (const STGUETE_WERTE *w : {&EC3_STGUETE_WERTE[i], &STD_STGUETE_WERTE[i]}) {
            EXPECT_EQ(w->id, i);
            EXPECT_DOUBLE_EQ(w->E, 210000);
            EXPECT_DOUBLE_EQ(w->G, 81000);
            EXPECT_DOUBLE_EQ(w->nue, 0.3);
            EXPECT_DOUBLE_EQ(w->alpha_t, 1.2e-05);
        }
        // Only 0..5, 7, 10 and 11 differ, in the names of 5 to 7 and the yield strength.
        EXPECT_DOUBLE_EQ(EC3_STGUETE_WERTE[i].fuk, STD_STGUETE_WERTE[i].fuk) << i;
        // fyk_t2 is the yield strength above t1 and matches in every row, so the thickness rule
        // differs only below t1.
        EXPECT_DOUBLE_EQ(EC3_STGUETE_WERTE[i].fyk_t2, STD_STGUETE_WERTE[i].fyk_t2) << i;
        // The check works both ways, so a row that newly differs or newly matches fails. For
        // example, row 6 (S275) has 275 in both tables, so anders is false for it.
        bool anders = (i <= 5 || i == 7 || i == 10 || i == 11);
        EXPECT_EQ(EC3_STGUETE_WERTE[i].fyk_t1 != STD_STGUETE_WERTE[i].fyk_t1, anders) << i;
        // Row 5 is "S235" in EC3 and "S235 (St37)" in DIN; rows 0 to 4 keep identical names even
        // where fyk_t1 differs.
        bool name_anders = (i >= 5 && i <= 7);
        EXPECT_EQ(strcmp(EC3_STGUETE_WERTE[i].name, STD_STGUETE_WERTE[i].name) != 0, name_anders) << i;
    }
}

TEST_F(StGuete, YieldStrengthByThickness)
{
    // t1 of row 7 is 40, and 40 itself still counts as the thin range (355 in EC3), while 40.5
    // falls to fyk_t2 = 335.
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x10007, 40), 355);
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x10007, 40.5), 335);
    // Without the EC3 flag, the same grade at 20 mm takes the DIN value 360.
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(7, 20), 360);
    // Expecting 355 means the comparison with t1 allows for that tiny excess instead of dropping
    // to fyk_t2 = 335.
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x10007, 13.3 * 3 + 0.1), 355); // 40 with a rounding hair above
    // Row 27 has t1 = 80, so 80 mm still gives fyk_t1 = 640.
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(27, 80), 640); // t1 80 for the bolt classes
    // An unknown grade takes the default record of its table (t1 = 40).
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x1002C, 10), 235);
    // Bare 44 falls to the DIN default record: 240 up to its t1 of 40, and 215 at 41 mm.
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(44, 10), 240);
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(44, 41), 215);
    // G starts at 0 so the check below shows the call wrote it.
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_StGuete_Emod(5, &G), 210000);
    EXPECT_DOUBLE_EQ(G, 81000);
    // A null pointer for G is accepted, and E is still returned.
    EXPECT_DOUBLE_EQ(Get_StGuete_Emod(5, nullptr), 210000);
}

TEST_F(StGuete, UnknownGradesGiveTheDefaultRecord)
{
    // 0x1002C is the EC3 flag with index 44, one past the last table row.
    EXPECT_STREQ(Get_StGuete_Text(0x1002C), "?????");
    EXPECT_EQ(Get_StGuete_Werte(0x1002C), &DEFAULT_STGUETE_WERTE_EC3);
    EXPECT_EQ(Get_StGuete_Werte(44), &DEFAULT_STGUETE_WERTE_18800);
    // A high word other than the EC3 one, here 2, reads the DIN table.
    EXPECT_EQ(Get_StGuete_Werte(0x20005), &STD_STGUETE_WERTE[5]); // high word 2: DIN table
    // The user bit 0x8000 with no user grade stored gives the default record, and the table is
    // chosen by the high word just as for other ids.
    EXPECT_EQ(Get_StGuete_Werte(0x8001), &DEFAULT_STGUETE_WERTE_18800);
    EXPECT_EQ(Get_StGuete_Werte(0x18001), &DEFAULT_STGUETE_WERTE_EC3);
    // The default EC3 record carries id 44, an id outside the table's indices.
    EXPECT_EQ(DEFAULT_STGUETE_WERTE_EC3.id, 44);
    EXPECT_DOUBLE_EQ(DEFAULT_STGUETE_WERTE_EC3.fyk_t1, 235);
    EXPECT_DOUBLE_EQ(DEFAULT_STGUETE_WERTE_18800.fyk_t1, 240);
    EXPECT_DOUBLE_EQ(DEFAULT_STGUETE_WERTE_18800.fuk, 360);
    // Only the argument 1 selects EC3; both 0 and 2 give the DIN default.
    EXPECT_EQ(Get_Default_StGuete_Werte(1), &DEFAULT_STGUETE_WERTE_EC3);
    EXPECT_EQ(Get_Default_StGuete_Werte(0), &DEFAULT_STGUETE_WERTE_18800);
    EXPECT_EQ(Get_Default_StGuete_Werte(2), &DEFAULT_STGUETE_WERTE_18800);
}

TEST_F(StGuete, AdmissibleStresses)
{
    // Prefilled with -1 so that each of the four outputs is seen to be written.
    double s[4] = {-1, -1, -1, -1};
    // Grade 5 of the DIN table at t = 10 has fyk = 240, divided here by the factor 1.1; the call
    // returns 1 for a known grade.
    EXPECT_EQ(Get_StGuete_zul_Spannungen(5, 10, 1.1, s), 1);
    // 240 / 1.1 and 240 / (1.1 sqrt 3), by hand.
    EXPECT_NEAR(s[0], 218.18, 0.005);
    EXPECT_NEAR(s[1], 218.18, 0.005);
    // The third value is the first one divided by sqrt 3: 218.18 / 1.732 = 125.97.
    EXPECT_NEAR(s[2], 125.97, 0.005);
    EXPECT_NEAR(s[3], 218.18, 0.005);

    // A factor of 0 yields four zeros with no division, and the call still returns 1.
    EXPECT_EQ(Get_StGuete_zul_Spannungen(5, 10, 0.0, s), 1);
    for (double v : s)
        EXPECT_EQ(v, 0.0);
    // An index above 43: the default values are written, the result is 0.
    EXPECT_EQ(Get_StGuete_zul_Spannungen(0x1002C, 10, 1.0, s), 0);
    // 235 is the EC3 default fyk_t1 divided by the factor 1.0.
    EXPECT_DOUBLE_EQ(s[0], 235);
    // Without an output array the call returns 0.
    EXPECT_EQ(Get_StGuete_zul_Spannungen(5, 10, 1.1, nullptr), 0);
}

TEST_F(StGuete, UserGradesKeepTheirOwnNames)
{
    char name[32];
    // The name sits in a local buffer that is overwritten after storing, which shows
    // Set_User_StGuete keeps its own copy of the string.
    strcpy(name, "S 999 Sonder");
    STGUETE_WERTE w = EC3_STGUETE_WERTE[7];
    w.id = 3;
    w.name = name;
    w.fyk_t1 = 999;
    // The plain number 3 comes back with 0x8000 ORed in, and that value is the grade's id from
    // then on.
    EXPECT_EQ(Set_User_StGuete(&w), 0x8003);
    strcpy(name, "überschrieben");
    EXPECT_STREQ(Get_StGuete_Text(0x8003), "S 999 Sonder");
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x8003, 10), 999);
    // The first grade stored in the empty list lands at index 0.
    EXPECT_EQ(LAST_USER_STGUETE_WERTE, 0);

    // The same number again replaces the grade.
    w.fyk_t1 = 500;
    w.name = "zweiter Name";
    EXPECT_EQ(Set_User_StGuete(&w), 0x8003);
    // The count stays 1 because the grade was replaced in place rather than appended.
    EXPECT_EQ(N_User_StGuete(), 1);
    EXPECT_STREQ(Get_StGuete_Text(0x8003), "zweiter Name");
    EXPECT_DOUBLE_EQ(Get_StGuete_fyk(0x18003, 10), 500); // high word ignored for user ids

    // Storing a grade of the list itself, and a grade without name.
    EXPECT_EQ(Set_User_StGuete(Get_User_StGuete_Werte(0)), 0x8003);
    EXPECT_STREQ(Get_StGuete_Text(0x8003), "zweiter Name");
    // An id that already carries 0x8000 is taken as it is.
    w.id = 0x8004;
    w.name = nullptr;
    EXPECT_EQ(Set_User_StGuete(&w), 0x8004);
    EXPECT_STREQ(Get_StGuete_Text(0x8004), "?????");
    // A null record stores nothing and returns 0.
    EXPECT_EQ(Set_User_StGuete(nullptr), 0);

    // The list grows by ten at a time.
    for (int i = 10; i < 25; ++i) {
        w.id = i;
        w.name = "viele";
        EXPECT_EQ(Set_User_StGuete(&w), 0x8000 | i);
    }
    EXPECT_EQ(N_User_StGuete(), 17);
    // 17 entries need two blocks of ten, so the capacity is 20 and not 17.
    EXPECT_EQ(USER_STGUETE_WERTE_SIZE, 20);
    // Growing the list keeps the entries stored before.
    EXPECT_STREQ(Get_StGuete_Text(0x8003), "zweiter Name");

    EXPECT_EQ(Remove_User_StGuete(0x8004), 1);
    // Removal returns 1 when a grade was found and 0 when the id is absent.
    EXPECT_EQ(Remove_User_StGuete(0x8004), 0);
    EXPECT_EQ(N_User_StGuete(), 16);
    // Removing index 1 (0x8004) shifts the later entries down in order, so 0x800A moves from index
    // 2 to 1.
    EXPECT_EQ(Get_User_StGuete_Werte(1)->id, 0x800A);
    // Index 16 equals the count, so it and -1 are out of range and give the EC3 default record.
    EXPECT_EQ(Get_User_StGuete_Werte(16), &DEFAULT_STGUETE_WERTE_EC3);
    EXPECT_EQ(Get_User_StGuete_Werte(-1), &DEFAULT_STGUETE_WERTE_EC3);
    Remove_All_User_StGuete();
    EXPECT_EQ(N_User_StGuete(), 0);
    // After clearing, a user id finds nothing and falls back like 0x8001 does.
    EXPECT_EQ(Get_StGuete_Werte(0x8003), &DEFAULT_STGUETE_WERTE_18800);
}

TEST_F(StGuete, PickerLists)
{
    // Bare 5 and 7 name DIN grades, 0x10007 the EC3 grade 7, and 7 appears twice.
    const int ids[] = {5, 7, 0x10007, 7};
    STRINGLIST_EINTRAG liste[4] = {};
    // The whole id is compared with the key, so 0x10007 does not match 7. Of positions 1 and 3 the
    // later one is returned. The texts come from each id's own table, which is why position 2
    // reads "S355" rather than "S355 (St52)".
    EXPECT_EQ(Fill_StGuete_Stringlist(liste, ids, 4, 7), 3); // the last one equal to key
    EXPECT_STREQ(liste[0].text, "S235 (St37)");
    EXPECT_STREQ(liste[2].text, "S355");
    EXPECT_EQ(liste[1].colour, BLACK_CI);
    // A key not in the list gives 0, as do a null id list and a count of 0.
    EXPECT_EQ(Fill_StGuete_Stringlist(liste, ids, 4, 99), 0);
    EXPECT_EQ(Fill_StGuete_Stringlist(liste, nullptr, 4, 7), 0);
    EXPECT_EQ(Fill_StGuete_Stringlist(liste, ids, 0, 7), 0);

    // Returns ids[position]; positions -1 and 4 lie outside 0..3 and give ids[0] = 5.
    EXPECT_EQ(Get_Stringlist_StGuete(2, ids, 4), 0x10007);
    EXPECT_EQ(Get_Stringlist_StGuete(-1, ids, 4), 5);
    EXPECT_EQ(Get_Stringlist_StGuete(4, ids, 4), 5);
}

// Aluminium grades: the EC9 table as printed in EN 1999-1-1, the default grade,
// user grades that keep their own texts, and picker lists.
#include "materials/alguete.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Fixture whose TearDown empties the user-grade list after every test, so grades stored by one
// test never shift the numbers or counts another test expects.
class AlGuete : public ::testing::Test {
protected:
    void TearDown() override { Remove_All_User_AlGuete(); }
};

} // namespace

TEST_F(AlGuete, TableRowsAsPrinted)
{
    // Each row names a table index and the values expected there; rows 92 and 96 carry 0 for both
    // HAZ factors and for np.
    struct Zeile {
        int i;
        const char *name, *legierung, *zustand;
        double tmin, tmax, fo, fu, A, fohaz, fuhaz, rho_o, rho_u;
        const char *klasse;
        double np;
    } const zeilen[] = {
        {0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
        {13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
        // 0xF3 is the less-or-equal sign of the system's character set.
        {30, "5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
        {31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6},
        {43, "6082 T6/T651", "6082", "T6/T651", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
        {83, "6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64,
         "A", 32},
        {92, "5754 H112 (L)", "5754", "H112, l\x84ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0},
        {96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
    };
    // ASSERT_EQ aborts the whole test if a lookup by index does not return the address of the very
    // table element, so later fields are never read through a wrong pointer.
    for (const Zeile &z : zeilen) {
        const ALGUETE_WERTE *w = Get_AlGuete_Werte(z.i);
        ASSERT_EQ(w, &EC9_ALGUETE_WERTE[z.i]);
        EXPECT_EQ(w->id, z.i);
        EXPECT_STREQ(w->name, z.name);
        EXPECT_STREQ(w->legierung, z.legierung);
        EXPECT_STREQ(w->zustand, z.zustand);
        EXPECT_DOUBLE_EQ(w->tmin, z.tmin) << z.i;
        EXPECT_DOUBLE_EQ(w->tmax, z.tmax) << z.i;
        EXPECT_DOUBLE_EQ(w->fo, z.fo) << z.i;
        EXPECT_DOUBLE_EQ(w->fu, z.fu) << z.i;
        EXPECT_DOUBLE_EQ(w->A, z.A) << z.i;
        EXPECT_DOUBLE_EQ(w->fohaz, z.fohaz) << z.i;
        EXPECT_DOUBLE_EQ(w->fuhaz, z.fuhaz) << z.i;
        EXPECT_DOUBLE_EQ(w->rhoohaz, z.rho_o) << z.i;
        EXPECT_DOUBLE_EQ(w->rhouhaz, z.rho_u) << z.i;
        EXPECT_STREQ(w->knickklasse, z.klasse);
        EXPECT_DOUBLE_EQ(w->np, z.np) << z.i;
    }
    // Checks shared by every table row: the same elastic constants, tmin below tmax, fo below fu,
    // and a name that begins with the first four characters of the alloy.
    for (int i = 0; i < N_ALGUETE_WERTE; ++i) {
        const ALGUETE_WERTE &w = EC9_ALGUETE_WERTE[i];
        EXPECT_EQ(w.id, i);
        EXPECT_DOUBLE_EQ(w.E, 70000);
        EXPECT_DOUBLE_EQ(w.G, 27000);
        EXPECT_DOUBLE_EQ(w.nue, 0.3);
        EXPECT_DOUBLE_EQ(w.alpha_t, 2.3e-05);
        EXPECT_LT(w.tmin, w.tmax) << i;
        EXPECT_LT(w.fo, w.fu) << i;
        EXPECT_EQ(strncmp(w.name, w.legierung, 4), 0) << i;
    }
}

TEST_F(AlGuete, LookupsAndUnknownGrades)
{
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fu(5), 170);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fu(0x10005), 170); // the high word is ignored
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fu(97), 220);
    // No user grade is stored here, so user number 0x8001 falls back to the default record: 220,
    // the same as grade 97.
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fu(0x8001), 220);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fo(37), 240);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fo(97), 180);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_tmin(31), 50.001);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_tmax(31), 80);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_tmin(97), 0);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_tmax(97), 10);
    EXPECT_STREQ(Get_AlGuete_Zustand(96), "T6, transversal");
    EXPECT_STREQ(Get_AlGuete_Legierung(13), "5005/5005A");
    // Grade 97 is the default record's id, yet it yields the placeholder text, as does an unknown
    // user number.
    EXPECT_STREQ(Get_AlGuete_Text(97), "?????");
    EXPECT_STREQ(Get_AlGuete_Legierung(0x8002), "?????");
    // Index 200 lies past the table and yields the default record's address.
    EXPECT_EQ(Get_AlGuete_Werte(200), &DEFAULT_ALGUETE_WERTE_EC9);
    EXPECT_EQ(Get_Default_AlGuete_Werte(), &DEFAULT_ALGUETE_WERTE_EC9);
    EXPECT_EQ(DEFAULT_ALGUETE_WERTE_EC9.id, 97);
    EXPECT_STREQ(DEFAULT_ALGUETE_WERTE_EC9.knickklasse, "B");
    EXPECT_DOUBLE_EQ(DEFAULT_ALGUETE_WERTE_EC9.np, 23);
}

TEST_F(AlGuete, UserGradesKeepTheirOwnTexts)
{
    // The caller's texts change (or go) after the call; the grade keeps its copies.
    char name[32], legierung[32], zustand[32], klasse[4];
    strcpy(name, "Sonder 1");
    strcpy(legierung, "6xxx");
    strcpy(zustand, "T7");
    strcpy(klasse, "A");
    // Row 42 is the starting point; its texts are then pointed at local buffers that get
    // overwritten after the store.
    ALGUETE_WERTE w = EC9_ALGUETE_WERTE[42];
    w.id = 1;
    w.name = name;
    w.legierung = legierung;
    w.zustand = zustand;
    w.knickklasse = klasse;
    w.fu = 333;
    // User id 1 is returned as 0x8000 | 1.
    EXPECT_EQ(Set_User_AlGuete(&w), 0x8001);
    strcpy(name, "xxxxxxxx");
    strcpy(legierung, "yyyy");
    strcpy(zustand, "zz");
    strcpy(klasse, "C");
    EXPECT_STREQ(Get_AlGuete_Text(0x8001), "Sonder 1");
    EXPECT_STREQ(Get_AlGuete_Legierung(0x8001), "6xxx");
    EXPECT_STREQ(Get_AlGuete_Zustand(0x8001), "T7");
    EXPECT_STREQ(Get_AlGuete_Werte(0x8001)->knickklasse, "A");
    EXPECT_DOUBLE_EQ(Get_ALGUETE_fu(0x8001), 333);
    EXPECT_DOUBLE_EQ(Get_ALGUETE_tmin(0x8001), 0);

    // Same number: replaced; the list's own record stored again keeps its texts.
    w.legierung = "neu";
    // A null name is stored too and later reads back as the placeholder.
    w.name = nullptr;
    EXPECT_EQ(Set_User_AlGuete(&w), 0x8001);
    EXPECT_EQ(N_User_AlGuete(), 1);
    EXPECT_STREQ(Get_AlGuete_Legierung(0x8001), "neu");
    EXPECT_STREQ(Get_AlGuete_Text(0x8001), "?????");
    // Storing the list's own record again returns the same number and leaves its texts intact.
    EXPECT_EQ(Set_User_AlGuete(Get_User_AlGuete_Werte(0)), 0x8001);
    EXPECT_STREQ(Get_AlGuete_Legierung(0x8001), "neu");
    EXPECT_EQ(LAST_USER_ALGUETE_WERTE, 0);
    // A null record is refused with 0.
    EXPECT_EQ(Set_User_AlGuete(nullptr), 0);

    // Ids 2 to 12 add 11 grades, 12 in all, still below the capacity of 20.
    for (int i = 2; i < 13; ++i) {
        w.id = i;
        EXPECT_EQ(Set_User_AlGuete(&w), 0x8000 | i);
    }
    EXPECT_EQ(N_User_AlGuete(), 12);
    EXPECT_EQ(USER_ALGUETE_WERTE_SIZE, 20);
    // The second removal of the same number finds nothing and returns 0.
    EXPECT_EQ(Remove_User_AlGuete(0x8001), 1);
    EXPECT_EQ(Remove_User_AlGuete(0x8001), 0);
    // The remaining entries move down one slot, so slot 0 now holds 0x8002.
    EXPECT_EQ(Get_User_AlGuete_Werte(0)->id, 0x8002);
    // Only slots 0 to 10 are filled after the removal, so slot 11 yields the default record.
    EXPECT_EQ(Get_User_AlGuete_Werte(11), &DEFAULT_ALGUETE_WERTE_EC9);
    Remove_All_User_AlGuete();
    EXPECT_EQ(N_User_AlGuete(), 0);
}

TEST_F(AlGuete, PickerLists)
{
    // Id 13 appears twice.
    const int ids[] = {0, 13, 5, 13};
    STRINGLIST_EINTRAG liste[4] = {};
    EXPECT_EQ(Fill_AlGuete_Stringlist(liste, ids, 4, 13), 3);
    EXPECT_STREQ(liste[1].text, "5005/5005A"); // the alloy, not the name
    EXPECT_EQ(liste[2].colour, BLACK_CI);
    // An id that is missing from the list, or a null id list, gives 0.
    EXPECT_EQ(Fill_AlGuete_Stringlist(liste, ids, 4, 99), 0);
    EXPECT_EQ(Fill_AlGuete_Stringlist(liste, nullptr, 4, 0), 0);
    // Position 1 maps back to ids[1] = 13; positions outside 0..3 give 0, the same value as the id
    // at position 0.
    EXPECT_EQ(Get_Stringlist_AlGuete(1, ids, 4), 13);
    EXPECT_EQ(Get_Stringlist_AlGuete(4, ids, 4), 0);
    EXPECT_EQ(Get_Stringlist_AlGuete(-1, ids, 4), 0);
}

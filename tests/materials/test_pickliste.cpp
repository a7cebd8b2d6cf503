// Picker lists of the material and fastener catalogue: texts byte for byte
// (code page 850), widths, counts, colours, the fastener kinds by flag, and
// the formatted diameters and lengths of the catalogue.
#include "materials/picklisten.h"
#include "materials/vmlib.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regelwerk.h"

using testregel::DIN;
using testregel::EC_EMPFOHLEN;
using testregel::Regelwerk;

namespace {

// Copies the first n entry texts into strings and writes "(null)" for an entry without text. A
// list with a missing text then fails the comparison with a readable value, instead of building a
// std::string from a null pointer.
std::vector<std::string> texte(const STRINGLIST_EINTRAG *l, int n)
{
    std::vector<std::string> t;
    for (int i = 0; i < n; ++i)
        t.push_back(l[i].text ? l[i].text : "(null)");
    return t;
}

using V = std::vector<std::string>;

} // namespace

// Each selector maps to a fixed list: a width reported through breite, a count, and texts in
// order. The colour passed in (77) ends up on each entry. Selectors 19 and -11 yield the same
// three texts, and -2 yields space-padded numbers.
TEST(Pickliste, MaterialListsBySelector)
{
    // One table row holds the selector passed in, the width it must report and its texts in list
    // order; the expected count is the size of texte.
    struct Fall {
        int selector, breite;
        V texte;
    } const faelle[] = {
        {0, 7, {"C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50"}},
        {2, 10, {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h", "GL20c", "GL22c",
                 "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"}},
        {3, 10, {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)", "GL32h (BS16)",
                 "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"}},
        {4, 6, {"OSB 2", "OSB 3", "OSB 4"}},
        {5, 6, {"GKB", "GKF", "GKBi"}},
        {6, 6, {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"}},
        {7, 7, {"Typ P4", "Typ P5", "Typ P6", "Typ P7"}},
        {8, 7, {"Hart", "Mittelhart"}},
        {9, 5, {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"}},
        {10, 7, {"21-75 mm"}},
        {11, 7, {"21-24 mm", "27-69 mm"}},
        {12, 9, {"S235 (St37)", "S355 (St52)"}},
        {14, 4, {"-----"}},
        {15, 4, {"-----"}},
        {17, 8, {"GL75 flachkant", "GL75 hochkant"}},
        {18, 11, {"S 40 mm", "S 60 mm", "Q 40 mm"}},
        {19, 7, {"R", "X t\xF3" "24", "X t\xF2" "27"}},
        {-11, 7, {"R", "X t\xF3" "24", "X t\xF2" "27"}},
        {-1, 14, {"Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN"}},
        {-2, 2, {" 1", " 2", " 3"}},
        {-3, 14, {"Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB",
                  "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte"}},
        {-4, 14, {"Platte parallel", "Platte senkrecht", "Scheibe parallel", "Scheibe senkrecht"}},
    };
    // Held for the whole loop so that lists depending on the rule set are built for DIN, as
    // HardwoodByRuleSet shows for selector 1.
    Regelwerk r(DIN);
    for (const Fall &f : faelle) {
        // Both start at -1 so that a selector that leaves an output untouched fails the comparison
        // instead of passing on a stale value.
        int breite = -1, anzahl = -1;
        STRINGLIST_EINTRAG *l = Give_Holz_SCView_Stringlist(f.selector, &breite, &anzahl, 77);
        ASSERT_NE(l, nullptr) << f.selector;
        EXPECT_EQ(breite, f.breite) << f.selector;
        // A hard assertion, because texte reads anzahl entries and a wrong count would read past
        // the list.
        ASSERT_EQ(anzahl, (int)f.texte.size()) << f.selector;
        EXPECT_EQ(texte(l, anzahl), f.texte) << f.selector;
        // "-----" is no material and keeps its colour.
        for (int i = 0; i < anzahl && f.selector != 14 && f.selector != 15; ++i)
            EXPECT_EQ(l[i].colour, 77) << f.selector;
    }
}

// Besides the long lists, two kinds of failure are checked. Selector -999 returns null yet still
// writes width 4 and count 1. Selectors 13, 20, -6 and -10 return null and write nothing.
TEST(Pickliste, LongListsAndTheCatchAll)
{
    Regelwerk r(DIN);
    int breite = -1, anzahl = -1;
    STRINGLIST_EINTRAG *l = Give_Holz_SCView_Stringlist(16, &breite, &anzahl, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(breite, 15);
    EXPECT_EQ(anzahl, 97);
    EXPECT_STREQ(l[0].text, "3004 H14");
    // Selectors -12 and -13 give the product names that test_steico.cpp reads from the wall and
    // joist families, with 8 and 18 entries.
    l = Give_Holz_SCView_Stringlist(-12, &breite, &anzahl, 1);
    EXPECT_EQ(breite, 16);
    ASSERT_EQ(anzahl, 8);
    EXPECT_STREQ(l[0].text, "SW LVL,HB 45/160");
    l = Give_Holz_SCView_Stringlist(-13, &breite, &anzahl, 1);
    EXPECT_EQ(breite, 17);
    ASSERT_EQ(anzahl, 18);
    EXPECT_STREQ(l[17].text, "SJ LVL,HB 90/400");

    // Reset so the next checks show exactly what selector -999 writes.
    breite = anzahl = -1;
    EXPECT_EQ(Give_Holz_SCView_Stringlist(-999, &breite, &anzahl, 1), nullptr);
    EXPECT_EQ(breite, 4);
    EXPECT_EQ(anzahl, 1);
    breite = anzahl = -1;
    // No reset between the four calls, so -1 surviving after the loop proves that none of them
    // wrote either output.
    for (int s : {13, 20, -6, -10})
        EXPECT_EQ(Give_Holz_SCView_Stringlist(s, &breite, &anzahl, 1), nullptr) << s;
    EXPECT_EQ(breite, -1);
    EXPECT_EQ(anzahl, -1);
    // Null output pointers are accepted; the list is still returned.
    EXPECT_NE(Give_Holz_SCView_Stringlist(4, nullptr, nullptr, 1), nullptr);
}

// Selector 1 under the recommended EC values gives 8 classes of width 3. Under DIN it gives 6,
// starting at D30, while selector 0 keeps its 12 entries in both cases.
TEST(Pickliste, HardwoodByRuleSet)
{
    int breite, anzahl;
    {
        // Inner block so this rule set ends before DIN is selected below.
        Regelwerk r(EC_EMPFOHLEN);
        STRINGLIST_EINTRAG *l = Give_Holz_SCView_Stringlist(1, &breite, &anzahl, 1);
        EXPECT_EQ(breite, 3);
        EXPECT_EQ(texte(l, anzahl), (V{"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"}));
        l = Give_Holz_SCView_Stringlist(0, &breite, &anzahl, 1);
        EXPECT_EQ(anzahl, 12);
    }
    Regelwerk r(DIN);
    STRINGLIST_EINTRAG *l = Give_Holz_SCView_Stringlist(1, &breite, &anzahl, 1);
    EXPECT_EQ(texte(l, anzahl), (V{"D30", "D35", "D40", "D50", "D60", "D70"}));
}

TEST(Pickliste, GreyMarkLastsUntilTheNextRequest)
{
    // The grey index comes from the platform's nearest-colour lookup, so the check does not depend
    // on a fixed palette index.
    const int grau = Nearest_RGB_Color(190, 190, 190);
    int breite, anzahl;
    // Selector -5 gives the same four texts as -1, but the third one is marked in grey while the
    // others take the colour passed in.
    STRINGLIST_EINTRAG *l = Give_Holz_SCView_Stringlist(-5, &breite, &anzahl, 5);
    EXPECT_EQ(anzahl, 4);
    EXPECT_EQ(l[0].colour, 5);
    EXPECT_EQ(l[2].colour, grau);
    EXPECT_STREQ(l[2].text, "Brettschicht EC");
    // The next request colours every entry, including the third, with its own colour again.
    l = Give_Holz_SCView_Stringlist(-1, &breite, &anzahl, 6);
    EXPECT_EQ(l[2].colour, 6);
}

// Flag bits choose groups of fastener kinds; arten receives the kind code of each entry, in list
// order. 0x03 and 0x3E each give 11 kinds and share 15 and 16. 0x3F therefore gives 11 + 11 - 2 =
// 20, with each kind appearing once.
TEST(Pickliste, FastenerKindsByFlag)
{
    struct Fall {
        int flags;
        V texte;
        std::vector<int> arten;
    } const faelle[] = {
        {0x00, {}, {}},
        {0x03, {"Nagel", "Klammer", "Holzschraube", "SPAX Senkkopf Teilgewinde",
                "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
                "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfr\x84st.kopf", "Sondernagel",
                "Stabd\x81" "bel", "Bolzen"},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16}},
        {0x3E, {"ohne Verbund", "Klebeverbindung", "Stabd\x81" "bel", "Bolzen",
                "Ringd\x81" "bel A1/B1", "Scheibend\x81" "bel C1/C2", "Scheibend\x81" "bel C5",
                "Scheibend\x81" "bel C10/C11", "Scheibend\x81" "bel B1/A1",
                "Scheibend\x81" "bel C2/C1", "Scheibend\x81" "bel C11/C10"},
         {0, 1, 15, 16, 11, 12, 13, 14, 17, 18, 19}},
    };
    for (const Fall &f : faelle) {
        // Room for 20 codes, the largest count any flag combination yields.
        int anzahl = -1, arten[20];
        STRINGLIST_EINTRAG *l = Give_Verbindungsmittel_SCView_Stringlist(f.flags, 9, &anzahl, arten);
        ASSERT_EQ(anzahl, (int)f.texte.size()) << f.flags;
        EXPECT_EQ(texte(l, anzahl), f.texte) << f.flags;
        EXPECT_EQ(std::vector<int>(arten, arten + anzahl), f.arten) << f.flags;
        // All 20 entries are checked, not just anzahl of them, so entries past the count also
        // carry the colour passed in, even for flags 0.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(l[i].colour, 9);
    }
    int anzahl = 0;
    // A null code array is accepted and the count is still reported.
    Give_Verbindungsmittel_SCView_Stringlist(0x3F, 1, &anzahl, nullptr);
    EXPECT_EQ(anzahl, 20);
}

// Both sheathing lists pair each text with a code. The first has 7 entries, ending in code 19. The
// second has 10, with codes 10, 11, 14 and 15 after the common six.
TEST(Pickliste, SheathingListsWithCodes)
{
    int breite = 0, anzahl = 0;
    STRINGLIST_CODE_EINTRAG *l = Give_Beplankung_SCView_Stringlist(&breite, &anzahl, 4);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 7);
    const char *const t1[7] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte",
                               "Fermacell", "Steico LVL"};
    const int c1[7] = {4, 5, 6, 7, 8, 9, 19};
    for (int i = 0; i < 7; ++i) {
        // The seventh entry has a text of its own: a drawn list never meets a null.
        ASSERT_NE(l[i].text, nullptr) << i;
        EXPECT_STREQ(l[i].text, t1[i]);
        EXPECT_EQ(l[i].code, c1[i]);
        EXPECT_EQ(l[i].colour, 4);
    }

    l = Give_Beplankung_SCView_Stringlist2(&breite, &anzahl, 3);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 10);
    const char *const t2[10] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte",
                                "Fermacell", "Kerto-S", "Kerto-Q", "Frei", "Ohne"};
    const int c2[10] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(l[i].text, t2[i]);
        EXPECT_EQ(l[i].code, c2[i]);
    }
    // Each call hands out fresh copies; an edited copy does not reach the next.
    l[0].text[0] = 'X';
    l = Give_Beplankung_SCView_Stringlist2(&breite, &anzahl, 3);
    EXPECT_STREQ(l[0].text, "OSB");
    int b, n;
    EXPECT_STREQ(Give_Holz_SCView_Stringlist(-3, &b, &n, 1)[4].text, "OSB");
}

TEST(Pickliste, DiametersAndLengthsOfTheCatalogue)
{
    // The dowel diameters are built from the catalogue, so it must be read first. Kind 30 then
    // lists 8 diameters with two decimals, right-aligned to six characters.
    Lies_lib_lib_stabduebel();
    int anzahl = -1;
    STRINGLIST_EINTRAG *l = Give_Verbindungsmittel_D_SCView_Stringlist(30, 2, &anzahl);
    ASSERT_EQ(anzahl, 8);
    EXPECT_EQ(texte(l, anzahl), (V{"  6.00 mm", "  8.00 mm", " 10.00 mm", " 12.00 mm", " 16.00 mm",
                                   " 20.00 mm", " 24.00 mm", " 30.00 mm"}));
    EXPECT_EQ(l[7].colour, 2);
    // The second list keeps its own texts.
    STRINGLIST_EINTRAG *l2 = Give_Verbindungsmittel_D2_SCView_Stringlist(29, 2, &anzahl);
    EXPECT_NE(l2, l);
    EXPECT_EQ(anzahl, 7);
    EXPECT_STREQ(l[7].text, " 30.00 mm");

    // A screw row of 60 and 100 mm.
    lib_schraube.n_d = 1;
    lib_schraube.zeilen[0].d = 5.0;
    lib_schraube.zeilen[0].n_l = 2;
    lib_schraube.zeilen[0].l[0] = 60;
    lib_schraube.zeilen[0].l[1] = 100;
    // Lengths are right-aligned to three digits, so 60 becomes " 60 mm" and 100 becomes "100 mm";
    // arguments 0 and 8 are the row and the colour.
    l = Give_Verbindungsmittel_L_SCView_Stringlist(5, 0, 8, &anzahl);
    EXPECT_EQ(texte(l, anzahl), (V{" 60 mm", "100 mm"}));
    EXPECT_EQ(l[1].colour, 8);
    l = Give_Verbindungsmittel_D_SCView_Stringlist(2, 2, &anzahl);
    EXPECT_EQ(texte(l, anzahl), (V{"  5.00 mm"}));
    // Even with the screw row present, these kinds yield no lengths.
    for (int typ : {29, 30, 25, -1}) {
        Give_Verbindungsmittel_L_SCView_Stringlist(typ, 0, 8, &anzahl);
        EXPECT_EQ(anzahl, 0) << typ;
    }
    // After the reset the dowel catalogue is empty, so kind 30 lists no diameters.
    Lies_lib_Reset();
    Give_Verbindungsmittel_D_SCView_Stringlist(30, 2, &anzahl);
    EXPECT_EQ(anzahl, 0);
}

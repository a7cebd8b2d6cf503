// Attribute texts and lists of the user-defined ASSY and SPAX screws byte for
// byte (code page 850), and the head diameters of small ASSY screws.
#include "materials/schraubenattribute.h"
#include "materials/typcodes.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

// The texts of a family by position, through the single-text function, until
// it answers null; and the list of the same family.
V durch_funktion(char *(*f)(int))
{
    // Calls f with 0, 1, 2 and so on, until it returns null; each position is called twice, once
    // to test and once to copy.
    V t;
    for (int i = 0; f(i); ++i)
        t.push_back(f(i));
    return t;
}

// Unlike texte in the other file there is no null guard, so every entry read must have a text.
V aus_liste(const STRINGLIST_EINTRAG *l, int n)
{
    V t;
    for (int i = 0; i < n; ++i)
        t.push_back(l[i].text);
    return t;
}

} // namespace

// For each screw family, the single-text function and the list give the same texts in the same
// order. The list entries are coloured 0, and position -1 gives null.
TEST(Schraubenattribute, TextsAndListsAgree)
{
    struct Familie {
        const char *name;
        char *(*text)(int);
        STRINGLIST_EINTRAG *(*liste)(void);
        V texte;
    } const familien[] = {
        {"ASSY Kopf", Give_Assy_Kopf_string, Give_Assy_Kopfform_SCView_Stringlist,
         {"Senkkopf", "Senkfr\x84staschenkopf", "Senkfr\x84srippenkopf", "Linsenkopf",
          "Scheibenkopf", "Scheibenkopf II", "Zylinderkopf", "Panhead Kopf", "Kombi-/Sechskantkopf",
          "Balkenschuhschraubenkopf", "Top Head Kopf"}},
        {"ASSY Gewinde", Give_Assy_Gewinde_string, Give_Assy_Gewinde_SCView_Stringlist,
         {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"}},
        {"ASSY Spitze", Give_Assy_Spitze_string, Give_Assy_Spitze_SCView_Stringlist,
         {"Spitzengewinde", "Ring- / Gegengewinde", "Plus Bohrspitze Pyramidenform",
          "Plus Bohrspitze Spitzenform"}},
        {"SPAX Kopf", Give_Spax_Kopf_string, Give_Spax_Kopfform_SCView_Stringlist,
         {"Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf", "Linsenkopf", "R\x81" "ckwandkopf",
          "Zierkopf"}},
        {"SPAX Gewinde", Give_Spax_Gewinde_string, Give_Spax_Gewinde_SCView_Stringlist,
         {"Teilgewinde", "Doppelgewinde", "Vollgewinde"}},
        {"SPAX Spitze", Give_Spax_Spitze_string, Give_Spax_Spitze_SCView_Stringlist,
         {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"}},
    };
    for (const Familie &f : familien) {
        EXPECT_EQ(durch_funktion(f.text), f.texte) << f.name;
        EXPECT_EQ(f.text(-1), nullptr) << f.name;
        const STRINGLIST_EINTRAG *l = f.liste();
        EXPECT_EQ(aus_liste(l, (int)f.texte.size()), f.texte) << f.name;
        for (size_t i = 0; i < f.texte.size(); ++i)
            EXPECT_EQ(l[i].colour, 0) << f.name;
    }
    // The positions are those the type predicates read.
    EXPECT_STREQ(Give_Spax_Gewinde_string(1), "Doppelgewinde");
    EXPECT_STREQ(Give_Assy_Gewinde_string(1), "Unterkopfgewinde");
    EXPECT_EQ(is_VollgewindeSchraube(44, 0, 1), 1);
    EXPECT_EQ(is_Senkkopf(44, 2), 1);
    EXPECT_STREQ(Give_Spax_Kopf_string(2), "Senkkopf");
}

// The counts come from N_ASSY_DURCHMESSER and N_SPAX_DURCHMESSER, 10 and 12. Texts carry one
// decimal, and the first and last entries are checked for BLACK_CI.
TEST(Schraubenattribute, DiameterListsInBlack)
{
    const STRINGLIST_EINTRAG *a = Give_Assy_Durchmesser_SCView_Stringlist();
    const STRINGLIST_EINTRAG *s = Give_Spax_Durchmesser_SCView_Stringlist();
    EXPECT_EQ(aus_liste(a, N_ASSY_DURCHMESSER),
              (V{"3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"}));
    EXPECT_EQ(aus_liste(s, N_SPAX_DURCHMESSER),
              (V{"2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"}));
    EXPECT_EQ(a[0].colour, BLACK_CI);
    EXPECT_EQ(s[11].colour, BLACK_CI);
}

// Give_Assy_dk(kopf, d) gives a head diameter or a negative marker. Head 5 at 3.0 gives -1.
// Diameters 4.0 and 3.1 give -20, yet 3.05 and 3.45 still get values. Heads 11 and -1 give -10,
// but head 11 at 5.0 gives -20, so the diameter decides first.
TEST(Schraubenattribute, AssyHeadDiameter)
{
    struct Fall {
        int kopf;
        double d, dk;
    } const faelle[] = {
        {4, 3.05, 7.8}, {0, 3.0, 5.9}, {3, 3.5, 4.9}, {10, 3.45, 5.25}, {5, 3.0, -1.0},
        {4, 4.0, -20.0}, {4, 3.1, -20.0}, {11, 3.5, -10.0}, {-1, 3.0, -10.0}, {11, 5.0, -20.0},
    };
    for (const Fall &f : faelle)
        EXPECT_DOUBLE_EQ(Give_Assy_dk(f.kopf, f.d), f.dk) << f.kopf << " " << f.d;
}

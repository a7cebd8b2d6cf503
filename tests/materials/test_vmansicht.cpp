// Fastener pictures and coded picker lists placed on a view area: what the
// members add to the area and what the callers get back.
#include "materials/picklisten.h"
#include "materials/vmbild.h"

#include <gtest/gtest.h>

#include "sheets/scview.h"

namespace {

// A view area reserved without a sheet, freed with everything in it.
struct Bereich {
    int h = Prepare_Scrollable_View_Area();
    ~Bereich() { Free_Scrollable_View_Area(h); }
};

} // namespace

TEST(VmAnsicht, PictureBoxOfAFastener)
{
    Bereich a;
    ASSERT_GE(a.h, 0);
    // The 153 x 100 box from (10, 20): the content grows to 163 + 10 wide and
    // 120 + 10 high, and the caller goes on below it.
    EXPECT_EQ(Add_Picture_Verbindungsmittel(0, a.h, 10, 20, 7), 130);
    int w = 0, h = 0;
    Inquire_Scrollable_View_Area_Contents_Size(a.h, &w, &h);
    EXPECT_EQ(w, 173);
    EXPECT_EQ(h, 130);
    // The staple has no picture: nothing is added.
    EXPECT_EQ(Add_Picture_Verbindungsmittel(1, a.h, 200, 300, 7), 0);
    Inquire_Scrollable_View_Area_Contents_Size(a.h, &w, &h);
    EXPECT_EQ(h, 130);
}

TEST(VmAnsicht, CodedListAnswersWithTheSelectedCode)
{
    Bereich a;
    ASSERT_GE(a.h, 0);
    int breite = 0, anzahl = 0;
    STRINGLIST_CODE_EINTRAG *codes = Give_Beplankung_SCView_Stringlist(&breite, &anzahl, 12);
    STRINGLIST_EINTRAG anzeige[7];
    for (int i = 0; i < 7; ++i)
        anzeige[i] = {0, codes[i].text};
    int sel = 6, aktiv = 1;
    EXPECT_EQ(Add_Stringlist_RET(a.h, 5, 20, codes, anzeige, 0, breite, anzahl, &sel, &aktiv), 19);
    EXPECT_EQ(anzeige[3].colour, 12);
    sel = 7;
    EXPECT_EQ(Add_Stringlist_RET(a.h, 5, 20, codes, anzeige, 0, breite, anzahl, &sel, &aktiv), -1);
    sel = 0;
    EXPECT_EQ(Add_Stringlist_RET(a.h, 5, 20, codes, anzeige, 0, breite, 100, &sel, &aktiv), -1);
    EXPECT_EQ(Add_Stringlist_RET(a.h, 5, 20, codes, anzeige, 0, breite, anzahl, nullptr, &aktiv), -1);
}

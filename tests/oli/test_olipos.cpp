// Page positions of the writer: stored margins, moves in lines, the ten
// position slots and characters per line.
#include <gtest/gtest.h>

#include "base/kvxutil.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

// Fixture type for the position tests; all of its setup comes from OliWriterTest.
class OliPos : public OliWriterTest {};

TEST_F(OliPos, ElevenStoresWithoutRestoreTheLastFails)
{
    // Slots 0 to 9 are handed out in order.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(OliStoreYPos(doc.f()), i);
    testing::internal::CaptureStdout();
    // The eleventh store finds no free slot, prints an error on stdout and returns -1. A null
    // stream also gives -1.
    EXPECT_EQ(OliStoreYPos(doc.f()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    EXPECT_EQ(OliStoreYPos(nullptr), -1);
}

TEST_F(OliPos, RestoreFreesTheSlotRestore2KeepsIt)
{
    for (int i = 0; i < 5; i++)
        OliStoreYPos(doc.f());
    doc.clear();
    // Restoring writes the same bytes as OLI_restoreYPosition for that slot and frees it, so the
    // next store reuses 3. OliRestoreYPos2 keeps the slot, so the next store takes 5.
    OliRestoreYPos(doc.f(), 3);
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_restoreYPosition(f, 3); }));
    EXPECT_EQ(OliStoreYPos(doc.f()), 3);
    OliRestoreYPos2(doc.f(), 3);
    EXPECT_EQ(OliStoreYPos(doc.f()), 5);
    // A free slot is not restored, a slot out of range is ignored.
    doc.clear();
    OliRestoreYPos(doc.f(), 7);
    OliRestoreYPos(doc.f(), 12);
    OliClrYpos(-1);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(OliPos, MarginsAreStoredAndMovesCountInLines)
{
    OliSetLinkenRand(doc.f(), 2.5);
    OliSetRechtenRand(doc.f(), 1.0);
    // Moves are converted at 0.38 cm per line: 2 lines give 0.76 cm and 1 line gives 0.38 cm. The
    // right-margin call repeats the stored left margin of 2.5.
    OliLinePos(doc.f(), 2);
    OliLineReserve(doc.f(), 1);
    OliLineReserveS(doc.f(), 10);
    OliSetYPosCM(doc.f(), -1.5);
    OliSetMaxYPos(doc.f());
    EXPECT_EQ(OliGetLinkenRand(), 2.5);
    EXPECT_EQ(OliGetRechtenRand(), 1.0);
    EXPECT_EQ(doc.text(), Rec([](FILE *f) {
                  OLI_setMarginsCM(f, 1, 2.5f, 0.0f);
                  OLI_setMarginsCM(f, 1, 2.5f, 1.0f);
                  OLI_setYPositionCM(f, 1, 0.76f);
                  OLI_reserveSpaceCM(f, 0.38f);
                  OLI_reserveSpaceCM(f, 2.86f);
                  OLI_setYPositionCM(f, 1, -1.5f);
                  OLI_setYPositionCM(f, 4, 0.0f);
              }));
    doc.clear();
    OliLinePos(nullptr, 1);
    // With a null stream the margin is still stored.
    OliSetLinkenRand(nullptr, 3.0);
    EXPECT_EQ(OliGetLinkenRand(), 3.0);
}

TEST_F(OliPos, CharactersPerLineFollowTheFontAndTheLeftMargin)
{
    // At margin 0, font 7 allows 106 characters and font 12 allows 96; OliMaxZeichenZeile matches
    // font 7 here. A left margin of 8.5 cuts font 7 to 53.
    EXPECT_EQ(OliMaxZeichenZeileFnt(7), 106);
    EXPECT_EQ(OliMaxZeichenZeileFnt(12), 96);
    EXPECT_EQ(OliMaxZeichenZeile(), 106);
    OliSetLinkenRand(nullptr, 8.5);
    EXPECT_EQ(OliMaxZeichenZeileFnt(7), 53);
    EXPECT_EQ(OliMaxZeichenZeileFnt(5), 37); // 36.5 rounds away from zero
    OliSetDarstellungsbreite(20.0);
    EXPECT_EQ(OliDarstellungsbreite(), 20.0);
}

} // namespace

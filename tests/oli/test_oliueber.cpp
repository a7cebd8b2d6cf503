// Headings: numbering per level, the heading paragraphs with their layout
// calls and bookmarks, and the older drawn headings.
#include <gtest/gtest.h>

#include "oli/oliueber.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

class OliUeber : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        // Numbering starts afresh for every test; the tab-layout tests call this again with 3, 1,
        // 0, the same values TearDown leaves behind.
        OliUeberschriftStart(3, 2, 1);
        MAXEBOOK = 2;
        MAXEBLOCK = 3;
        UEBERSCHRIFT_ON = 1;
    }
    void TearDown() override
    {
        OliWriterTest::TearDown();
        OliUeberschriftStart(3, 1, 0);
    }
};

TEST_F(OliUeber, NumbersFollowTheLevels)
{
    // Each level 1 heading counts on and clears level 2, so the second level 1 gives 2. and its
    // sub-heading 2.1.; afterwards GetNr reads 2 for 0, 1 for 2 and 0 for 9.
    const int levels[] = {1, 2, 2, 1, 2};
    const char *numbers[] = {"1.", "1.1.", "1.2.", "2.", "2.1."};
    for (int i = 0; i < 5; i++) {
        OliUeberschrift(doc.f(), levels[i], "T");
        EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), numbers[i]);
    }
    EXPECT_EQ(OliUeberschriftGetNr(0), 2);
    EXPECT_EQ(OliUeberschriftGetNr(2), 1);
    EXPECT_EQ(OliUeberschriftGetNr(9), 0);
}

TEST_F(OliUeber, LevelOneAndTwoHeadingsAsTheReportWritesThem)
{
    OliUeberschrift(doc.f(), 1, "Eingabe %d", 1);
    OliUeberschrift(doc.f(), 2, "Wand");
    auto rec = [](std::function<void(FILE *)> c) { return Rec(c); };
    // Level 1 is written in font 5 with bookmark 16, which the block test below closes with 17;
    // level 2 uses font 4 and bookmark 0 and frames its text with the H code and a return to
    // regular, and both reserve 3 cm first.
    std::string expected =
        rec([](FILE *f) {
            OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(f, 1, 0.254f);
            OLI_reserveSpaceCM(f, 3.0f);
            OLI_setBookmark(f, 16, "\xCE@1. Eingabe 1");
        }) +
        "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe 1\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n" +
        rec([](FILE *f) {
            OLI_setYPositionCM(f, 1, 0.1f);
            OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(f, 1, -0.19f);
            OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(f, 1, 0.254f);
            OLI_reserveSpaceCM(f, 3.0f);
            OLI_setBookmark(f, 0, "\xCE@1.1. Wand");
        }) +
        "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Wand\xCEr\n#END_OF_TEXT\n0x0\n-1\n" +
        rec([](FILE *f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); });
    EXPECT_EQ(doc.text(), expected);
}

TEST_F(OliUeber, NumberFollowedByATabHangsTheTextUnderTheTitle)
{
    // With these arguments the number stands in a column and the title follows a tab; the same
    // 1.14 cm serves as tab stop and as new left margin, so wrapped lines hang under the title,
    // and the No_Bookmark form writes no bookmark.
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift_No_Bookmark(doc.f(), 2, "Last");
    // Number column: 3 x 0.28 + 0.3.
    std::string s = doc.text();
    EXPECT_NE(s.find("\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n \xCEH\xCE@0.1.\xCEtLast\xCEr\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(Rec([](FILE *f) { OLI_setMarginsCM(f, 1, 1.14f, 0.0f); })), std::string::npos);
    EXPECT_EQ(s.find("setBookmark"), std::string::npos);
}

TEST_F(OliUeber, LevelOneBlocksCloseAndTheEndClosesTheLast)
{
    // Heading C first closes the block B opened, bookmark 17 without text, then opens its own with
    // 16; OliUeberschriftEnde closes the last block and sets LAST_BOOKMARK_E to 1.
    OliUeberschrift(doc.f(), 1, "A");
    OliUeberschrift(doc.f(), 1, "B");
    doc.clear();
    OliUeberschrift(doc.f(), 1, "C");
    std::string s = doc.text();
    EXPECT_EQ(s.find(Rec([](FILE *f) { OLI_setBookmark(f, 17, nullptr); })), 0u);
    EXPECT_NE(s.find(Rec([](FILE *f) { OLI_setBookmark(f, 16, "\xCE@3. C"); })), std::string::npos);
    doc.clear();
    OliUeberschriftEnde(doc.f());
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setBookmark(f, 17, nullptr); }));
    EXPECT_EQ(LAST_BOOKMARK_E, 1);
}

TEST_F(OliUeber, LevelSevenCountsAsSixAndClearsNothing)
{
    // Level 7 is handled as level 6, giving a six-part number and MAXE 6, while level 1 keeps its
    // count of 1.
    OliUeberschrift(doc.f(), 1, "A");
    OliUeberschrift(doc.f(), 7, "tief");
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "1.0.0.0.0.1.");
    EXPECT_EQ(MAXE, 6);
    EXPECT_EQ(OliUeberschriftGetNr(1), 1);
}

TEST_F(OliUeber, WithoutNumbersThereIsNoNumberCode)
{
    // Numbering off leaves no number code, and the last number reads null; it is switched back on
    // at the end.
    OliUeberschriftSetNummerierungOff();
    OliUeberschrift(doc.f(), 2, "Frei");
    EXPECT_EQ(OliUberschrift_LetzteNummerierung(), nullptr);
    EXPECT_EQ(doc.text().find("\xCE@"), std::string::npos);
    EXPECT_NE(doc.text().find(" \xCEHFrei\xCEr\n"), std::string::npos);
    OliUeberschriftSetNummerierungOn();
}

TEST_F(OliUeber, BookmarkOnlyCountsWithoutPrinting)
{
    // Only the bookmark is written, with the per-cent pair reduced to one, and UEBERSCHRIFT_ON
    // stays 1; level 0 writes an unnumbered heading after a 0.114 cm move, and a null file or
    // negative level returns 0.
    OliBookmarkOnly(doc.f(), 2, "Nur %d %%", 5);
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setBookmark(f, 0, "\xCE@0.1. Nur 5 %"); }));
    EXPECT_EQ(UEBERSCHRIFT_ON, 1);
    doc.clear();
    OliUeberschrift(doc.f(), 0, "Ohne");
    EXPECT_EQ(doc.text(), Rec([](FILE *f) { OLI_setYPositionCM(f, 1, 0.114f); }) +
                             "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHOhne\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(OliUeberschrift(nullptr, 1, "x"), 0);
    EXPECT_EQ(OliUeberschrift(doc.f(), -1, "x"), 0);
}

TEST_F(OliUeber, AccessorsClampTheLevel)
{
    // SetNr with 0 sets level 1 and returns 1, and Inc with 9 works on level 6 and returns 6; DHN
    // gets 0.28 cm for one digit and 0.48 for two.
    EXPECT_EQ(OlieUberschriftSetNr(0, 4), 1);
    EXPECT_EQ(OliUeberschriftInc(9), 6);
    EXPECT_EQ(OliUeberschriftGetNr(1), 4);
    EXPECT_EQ(OliUeberschriftGetNr(6), 1);
    int digits[3] = {1, 2, 1};
    OliUeberschrifteSetZiffernbreite(digits);
    EXPECT_DOUBLE_EQ(DHN[0], 0.28);
    EXPECT_DOUBLE_EQ(DHN[1], 0.48);
    EXPECT_DOUBLE_EQ(DHN[3], 0.48);
}

TEST_F(OliUeber, OlderVersionDrawsTheHeading)
{
    // At version 334 the heading is drawn as a graphic box 17 cm wide and 0.8 high, with the
    // number at x 0 and the title at 1.14, both at height 0.2.
    OliSetKVXVersion(334);
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift_No_Bookmark(doc.f(), 1, "Titel");
    std::string s = doc.text();
    EXPECT_NE(s.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                     " 2 0.000000 0.200000 \xAE" "1.\xAF\n 2 1.140000 0.200000 \xAETitel\xAF\n -1\n"),
              std::string::npos)
        << s;
}

} // namespace

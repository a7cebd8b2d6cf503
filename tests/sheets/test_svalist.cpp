// The drop-down editors of string lists and symbol lists: where the panel
// opens, its slider, and how keys, the wheel and clicks choose or keep the
// bound index.
#include "viewareafixture.h"

#include <string>
#include <vector>

using namespace viewarea;

namespace {

const int PANEL = 0xEBFFFF; // RGB 235, 255, 255
const int TRACK = 0xC9EDED; // RGB 201, 237, 237

// Every list built by this fixture binds the same index and on fields. The area lies at (10, 10)
// on a 1000 x 760 screen, so tests can read the chosen index straight from the fixture.
struct Lists : ViewAreaTest {
    int h = -1, index = 0, on = 1;
    std::vector<std::string> texts;
    std::vector<STRINGLIST_EINTRAG> entries;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 1000, 760);
        h = Add_Scrollable_View_Area(10, 10, 900, 700, 0, 0);
    }
    SVA_MEMBER *list(int count)
    {
        // Both vectors are cleared so that a second call to list starts over instead of appending
        // to the previous entries.
        texts.clear();
        entries.clear();
        for (int i = 0; i < count; ++i)
            texts.push_back("Eintrag " + std::to_string(i));
        // The entries are built only after every text exists, because entries hold pointers into
        // the strings. If texts were still growing, a reallocation could move the strings and
        // leave earlier pointers dangling.
        for (auto &t : texts)
            entries.push_back({0, (char *)t.c_str()});
        Add_Stringlist_to_Scrollable_View_Area(h, 50, 50, entries.data(), 0x1000, 12, count, &index, &on);
        return SCVIEW[h].last;
    }
    // The panel and the thumb, as drawn first.
    bool first(int colour, int minX, PX_PRIMITIVE *out)
    {
        // Scanning runs in draw order. A minX past the panel's left edge skips the panel
        // rectangle, so the same colour can find a later rectangle such as the thumb.
        for (int i = 0; i < KVXDrawCount(); ++i) {
            const PX_PRIMITIVE *p = KVXDrawAt(i);
            if (p->kind == PX_PRIM_RECT && p->colour == colour && p->x1 >= minX) {
                *out = *p;
                return true;
            }
        }
        return false;
    }
};

TEST_F(Lists, ShortListOpensBelowWithoutSlider)
{
    SVA_MEMBER *m = list(3);
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptKey(KVX_KEY_ENTER);
    KVXDrawClear();
    // The scripted Down moves from entry 0 to 1, and Enter confirms it, so the editor returns 1.
    EXPECT_EQ(Edit_Stringlist(60, 40, m), 1);
    EXPECT_EQ(index, 1);
    PX_PRIMITIVE panel;
    ASSERT_TRUE(first(PANEL, 0, &panel));
    EXPECT_EQ(panel.y1, 45);
    // The panel is three rows of 13 plus 6: 45 + 39 + 6 = 90.
    EXPECT_EQ(panel.y2, 45 + 3 * 13 + 6);
    EXPECT_EQ(panel.x1, 53);
    PX_PRIMITIVE track;
    // With three entries no track rectangle is drawn at all.
    EXPECT_FALSE(first(TRACK, 0, &track));
}

TEST_F(Lists, LongListOpensWithASlider)
{
    SVA_MEMBER *m = list(200);
    index = 150;
    KVXScriptKey(KVX_KEY_ESCAPE);
    KVXDrawClear();
    // Escape closes the list with 0 and leaves the starting entry 150 bound.
    EXPECT_EQ(Edit_Stringlist(60, 300, m), 0);
    EXPECT_EQ(index, 150);
    PX_PRIMITIVE panel, track, thumb;
    ASSERT_TRUE(first(PANEL, 0, &panel));
    ASSERT_TRUE(first(TRACK, 0, &track));
    // The thumb is a panel-coloured rectangle whose left edge lies within the last 15 pixels of
    // the panel.
    ASSERT_TRUE(first(PANEL, panel.x2 - 15, &thumb));
    EXPECT_GE(thumb.y2 - thumb.y1, 6);
    // Even opened near the lower part of the screen, the panel's bottom stays above NPIXEL_Y.
    EXPECT_LT(panel.y2, NPIXEL_Y);
}

TEST_F(Lists, KeysWheelAndClicks)
{
    SVA_MEMBER *m = list(3);
    struct Case {
        const char *what;
        int start;
        std::vector<int> keys;
        int result, index;
    } cases[] = {
        {"up on the first keeps it", 0, {KVX_KEY_UP, KVX_KEY_ENTER}, 1, 0},
        {"down on the last keeps it", 2, {KVX_KEY_DOWN, KVX_KEY_DOWN, KVX_KEY_ENTER}, 1, 2},
        {"any other key closes without change", 1, {KVX_KEY_DOWN, 'x'}, 0, 1},
    };
    for (const Case &c : cases) {
        // The index is reset to each case's start so that no case depends on the one before.
        index = c.start;
        for (int k : c.keys)
            KVXScriptKey(k);
        EXPECT_EQ(Edit_Stringlist(60, 40, m), c.result) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
    // A click on the third row takes it; a click outside changes nothing.
    index = 0;
    // The third row lies at 45 + 2 * 13 + 6 = 77. The click changes the index, yet the editor
    // returns 0.
    KVXScriptClick(70, 45 + 2 * 13 + 6);
    EXPECT_EQ(Edit_Stringlist(60, 40, m), 0);
    EXPECT_EQ(index, 2);
    KVXScriptClick(500, 500);
    EXPECT_EQ(Edit_Stringlist(60, 40, m), 0);
    EXPECT_EQ(index, 2);
}

TEST_F(Lists, WheelScrollsALongList)
{
    SVA_MEMBER *m = list(200);
    index = 0;
    // The wheel turns inside the opened panel before Enter confirms.
    KVXScriptWheel(70, 320, -3);
    KVXScriptKey(KVX_KEY_ENTER);
    EXPECT_EQ(Edit_Stringlist(60, 300, m), 1);
    EXPECT_EQ(index, 1); // one row per turn of the wheel (the wheel event counts once)
}

TEST_F(Lists, SymbolListTakesItsIndex)
{
    int symbol = 0;
    Add_Symbollist_to_Scrollable_View_Area(h, 50, 50, "symbole.bmp", 16, 16, 4, 0, &symbol, &on);
    SVA_MEMBER *m = SCVIEW[h].last;
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptKey(KVX_KEY_ENTER);
    // Two Downs from symbol 0 followed by Enter bind symbol 2.
    EXPECT_EQ(Edit_Symbollist(10, 700, 60, 60, m), 1);
    EXPECT_EQ(symbol, 2);
}

} // namespace

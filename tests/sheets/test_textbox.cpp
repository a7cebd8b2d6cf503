// Text boxes of the view areas: word wrapping, typing up to the maximum,
// Enter as a newline, deleting at the ends, pasting, and clicks that set
// the cursor or mark, each edited through the area's input step.
#include "viewareafixture.h"

#include <cstring>
#include <string>

#include "sheets/textbox.h"

using namespace viewarea;

namespace {

struct Boxes : ViewAreaTest {
    int h = -1, on = 1;
    char text[6001] = {};
    // The box (0, 0) to (100, 80) in the area at the screen point (100, 100):
    // font 4099 draws 7 pixels per character, the wrap width is 80.
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
    }
    TEXTBOX_STATE *box(const char *start, int maximum)
    {
        snprintf(text, sizeof text, "%s", start);
        Clear_Scrollable_View_Area(h);
        Add_TextBox_to_Scrollable_View_Area(h, 0, 0, 100, 80, text, maximum, 0, 0xFFFFFF, 1, &on);
        Refresh_Scrollable_View_Area(h);
        return SCVIEW[h].last->textbox;
    }
    // A click into the box at content (x, y); the test then queues what
    // the user does in the box.
    void start(int x, int y) { KVXScriptClick(100 + x, 100 + y); }
    // A click outside ends the editing; the input step reports no change
    // for a text box.
    int finish()
    {
        KVXScriptClick(300, 250);
        Get_Mouse_Event();
        Get_Mouse_Event(); // the press into the box: the button is held
        return Check_Buttons_in_Scrollable_View_Area(h);
    }
    std::string line(const TEXTBOX_STATE *s, int k)
    {
        const char *end = k + 1 < s->lines ? s->line[k + 1] : s->line[k] + strlen(s->line[k]);
        return std::string((const char *)s->line[k], end);
    }
};

TEST_F(Boxes, WrappingBreaksLongWordsAndKeepsTheBlank)
{
    TEXTBOX_STATE *s = box("abcdefghijklmnop\n", 100);
    ASSERT_EQ(s->lines, 3);
    EXPECT_EQ(line(s, 0), "abcdefghijkl");
    EXPECT_EQ(line(s, 1), "mnop\n");
    EXPECT_EQ(line(s, 2), ""); // the last line is the terminating zero
    s = box("abcde fghijk lmn\n", 100);
    ASSERT_EQ(s->lines, 3);
    EXPECT_EQ(line(s, 0), "abcde fghijk ");
    EXPECT_EQ(line(s, 1), "lmn\n");
    s = box("a\n\nb\n", 100);
    ASSERT_EQ(s->lines, 4);
    EXPECT_EQ(line(s, 1), "\n");
}

TEST_F(Boxes, TypingEnterAndTheMaximum)
{
    box("ab\n", 5);
    start(10, 10);
    KVXScriptKey(KVX_KEY_CTRL_HOME);
    KVXScriptText("x\ry"); // Enter (13) is stored as a newline
    EXPECT_EQ(finish(), 0);
    EXPECT_STREQ(text, "x\nab\n");
    box("abcd\n", 5);
    start(10, 10);
    KVXScriptText("z");
    finish();
    EXPECT_STREQ(text, "abcd\n"); // at the maximum nothing is inserted
}

TEST_F(Boxes, DeletingAtTheEnds)
{
    box("ab\n", 20);
    start(10, 10);
    KVXScriptKey(KVX_KEY_CTRL_END); // one before the end: on the final newline
    KVXScriptKey(KVX_KEY_DELETE);
    KVXScriptKey(KVX_KEY_CTRL_HOME);
    KVXScriptKey(KVX_KEY_BACKSPACE);
    finish();
    EXPECT_STREQ(text, "ab\n");
    box("ab\n", 20);
    start(10, 10);
    KVXScriptKey(KVX_KEY_CTRL_HOME);
    KVXScriptKey(KVX_KEY_DELETE);
    KVXScriptKey(KVX_KEY_END);
    KVXScriptKey(KVX_KEY_BACKSPACE);
    finish();
    EXPECT_STREQ(text, "\n");
}

TEST_F(Boxes, PasteIsBoundedByFiveThousandAndTheMaximum)
{
    std::string big(6000, 'p');
    KVXSetClipboardText(big.c_str());
    box("\n", 6000);
    start(10, 10);
    KVXScriptKey(22);
    finish();
    EXPECT_EQ(strlen(text), 5001u);
    box("ab\n", 10);
    start(10, 10);
    KVXScriptKey(22);
    finish();
    EXPECT_EQ(strlen(text), 10u);
    EXPECT_EQ(text[9], '\n');
    KVXSetClipboardText("");
}

TEST_F(Boxes, ClickSetsTheCursorADragMarks)
{
    box("abcdef\nghi\n", 40);
    // A click and a release without moving: the cursor goes there and the
    // mark from Ctrl+A is gone; typing then inserts at the cursor.
    start(10, 10);
    KVXScriptKey(1);
    KVXScriptClick(100 + 7 + 2 * 7 + 2, 100 + 10);
    KVXScriptText("X");
    finish();
    EXPECT_STREQ(text, "abXcdef\nghi\n");
    // Dragging over "cd" and typing replaces the mark.
    start(10, 10);
    KVXScriptPress(1, 100 + 7 + 3 * 7 + 2, 100 + 10);
    KVXScriptMove(100 + 7 + 5 * 7 + 2, 100 + 10);
    KVXScriptRelease(1, 100 + 7 + 5 * 7 + 2, 100 + 10);
    KVXScriptText("-");
    finish();
    EXPECT_STREQ(text, "abX-ef\nghi\n");
}

} // namespace

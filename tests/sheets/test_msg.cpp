// Message router: output modes, caret prefixes, wrapped texts, the per-cent
// sign, the 500-character cut, the buffer and view-area hooks, and lines
// written into the current view area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/velkwin.h"
#include "platform/velksheet.h"
#include "sheets/msg.h"
#include "sheets/scview.h"
#include "sheets/vatext.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// A message buffer as the buffers keep it; open unless g_closed.
std::vector<std::string> g_stored;
bool g_closed = false;
int bufCount() { return g_closed ? -1 : (int)g_stored.size(); }
const char *bufLine(int i) { return g_stored[(size_t)i].c_str(); }
void bufAdd(const char *line) { g_stored.push_back(line); }
const MSG_BUFFER_HOOKS g_buffer = {bufCount, bufLine, bufAdd};

struct Drawn {
    int x, y, font, colour;
    bool bold;
    std::string text;
};
std::vector<Drawn> g_drawn;
int g_font = 0, g_colour = 1;
void vaFnt(int f) { g_font = f; }
int vaGetFgc() { return g_colour; }
void vaFgc(int c) { g_colour = c; }
int vaText(int x, int y, const char *t)
{
    g_drawn.push_back({x, y, g_font, g_colour, false, t});
    return 10 * (int)strlen(t);
}
int vaTextB(int x, int y, const char *t)
{
    g_drawn.push_back({x, y, g_font, g_colour, true, t});
    return 10 * (int)strlen(t) + 5;
}

// Every test starts in mode 1 with messages on and leaves the router as found.
class MsgRouter : public ::testing::Test {
protected:
    void SetUp() override
    {
        mode = OUTPUT_MODE;
        on = MSG_ON;
        qt = ONLY_QT_MSG;
        MsgModeSet(1);
        iMsgSetOn();
        iMsgSetQt(0);
        g_stored.clear();
        g_closed = false;
        g_drawn.clear();
        g_colour = 1;
    }
    void TearDown() override
    {
        MsgSetBufferHooks(nullptr);
        MsgSetViewAreaHooks(nullptr);
        OUTPUT_MODE = mode;
        MSG_ON = on;
        ONLY_QT_MSG = qt;
    }
    static std::string console(void (*f)())
    {
        CaptureStdout();
        f();
        return GetCapturedStdout();
    }
    int mode = 0, on = 1, qt = 0;
};

} // namespace

TEST_F(MsgRouter, ConsoleDropsLeadingCaretPairs)
{
    EXPECT_EQ(console([] { Msg("^b^2Wand %d", 3); }), "Wand 3\n");
    EXPECT_EQ(console([] { Msg("a^b"); }), "a^b\n"); // only leading pairs
    EXPECT_EQ(console([] { Msg("^-x"); }), "^-x\n"); // not a letter or digit
    EXPECT_EQ(console([] { MsgError("Datei %s fehlt", "x.inp"); }), "FEHLER: Datei x.inp fehlt!\n");
    EXPECT_EQ(console([] { MsgWarning("w"); }), "WARNUNG: w!\n");
    EXPECT_EQ(console([] { MsgHinweis("h"); }), "HINWEIS: h.\n");
}

TEST_F(MsgRouter, NothingWhileOffOrForEmptyFormat)
{
    iMsgSetOff();
    std::string out = console([] {
        Msg("eins");
        MsgM(0, "zwei");
        MsgError("drei");
        MsgModeSet(0);
        Msg("vier");
    });
    EXPECT_EQ(out, "");
    iMsgSetOn();
    MsgModeSet(1);
    static const char *empty = "";
    EXPECT_EQ(console([] { Msg(empty); MsgError(empty); MsgM(1, empty); }), "");
    // Only the format counts: a message that formats to nothing is routed.
    EXPECT_EQ(console([] { Msg("%s", ""); }), "\n");
}

TEST_F(MsgRouter, PercentInArgumentsIsShownUnchanged)
{
    // A formatted text is never formatted a second time.
    EXPECT_EQ(console([] { Msg("%s", "100 %s %d %%"); }), "100 %s %d %%\n");
    MsgModeSet(2);
    EXPECT_EQ(console([] { MsgM(1, "%s", "50 %n%s"); }), "50 %n%s\n");
    EXPECT_EQ(console([] { MsgMError(1, "%s", "5 %s"); }), "FEHLER: 5 %s!\n");
    MsgModeSet(1);
    EXPECT_EQ(console([] { MsgWarning("%s", "%d%%"); }), "WARNUNG: %d%%!\n");
}

TEST_F(MsgRouter, MsgMRoutesOnceAndRestoresMode)
{
    MsgSetBufferHooks(&g_buffer);
    MsgModeSet(2);
    EXPECT_EQ(console([] { MsgM(1, "auf der Konsole"); }), "auf der Konsole\n");
    EXPECT_EQ(OUTPUT_MODE, 2);
    Msg("im Puffer");
    ASSERT_EQ(g_stored.size(), 1u);
    EXPECT_EQ(g_stored[0], "im Puffer\n");
    // A negative mode of the wrapped variants means the current one.
    MsgMHinweis(-1, "Hinweis");
    ASSERT_EQ(g_stored.size(), 2u);
    EXPECT_EQ(g_stored[1], "^bHINWEIS: Hinweis.\n");
}

TEST_F(MsgRouter, BufferModeStoresRepeatedTextsOnce)
{
    MsgSetBufferHooks(&g_buffer);
    MsgModeSet(2);
    Msg("Wand 1 zu kurz");
    Msg("Wand 1 zu kurz");
    Msg("Wand 1"); // the start of a stored line: not again
    Msg("ok");
    Msg("ok"); // two characters: stored each time
    EXPECT_EQ(g_stored, (std::vector<std::string>{"Wand 1 zu kurz\n", "ok\n", "ok\n"}));
    g_closed = true;
    Msg("kein Puffer offen");
    EXPECT_EQ(g_stored.size(), 3u);
}

TEST_F(MsgRouter, BufferModeWithoutHooksAndDiscardMode)
{
    MsgModeSet(2);
    EXPECT_EQ(console([] { Msg("verloren"); }), "");
    MsgModeSet(3);
    EXPECT_EQ(console([] { Msg("weg"); MsgError("weg"); }), "");
}

TEST_F(MsgRouter, LongMessagesAreCutTo500)
{
    std::string longText(700, 'x');
    CaptureStdout();
    Msg("%s", longText.c_str());
    EXPECT_EQ(GetCapturedStdout(), std::string(500, 'x') + "\n");
    MsgSetBufferHooks(&g_buffer);
    MsgModeSet(2);
    MsgError("%s", longText.c_str());
    ASSERT_EQ(g_stored.size(), 1u);
    // The line and its line end fit the buffer's slot of 500 bytes.
    EXPECT_EQ(g_stored[0].size(), 499u);
    EXPECT_EQ(g_stored[0].substr(0, 10), "^bFEHLER: ");
    EXPECT_EQ(g_stored[0].back(), '\n');
}

TEST_F(MsgRouter, OnlyQtSendsSheetMessagesToConsoleForGood)
{
    iMsgSetQt(1);
    MsgModeSet(0);
    EXPECT_EQ(console([] { Msg("^bnach Konsole"); }), "nach Konsole\n");
    EXPECT_EQ(OUTPUT_MODE, 1);
}

TEST_F(MsgRouter, SheetModeUsesTheWindowLibraryMessage)
{
    // Under the offscreen platform the message sheet is the window library's
    // message, written on standard output and standard error alike.
    MsgModeSet(0);
    int before = KVXMessageCount();
    testing::internal::CaptureStderr();
    EXPECT_EQ(console([] { Msg("^bSpeicher %d%%", 5); }), "Speicher 5%\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Speicher 5%\n");
    EXPECT_EQ(KVXMessageCount(), before + 1);
    EXPECT_STREQ(KVXMessageLast(), "Speicher 5%");
    MsgModeSet(7); // unknown modes act as 0
    testing::internal::CaptureStderr();
    EXPECT_EQ(console([] { Msg("x"); }), "x\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x\n");
    EXPECT_STREQ(KVXMessageLast(), "x");
    EXPECT_EQ(OUTPUT_MODE, 7);
}

TEST_F(MsgRouter, ViewAreaLinesApplyPrefixesAndInlineCodes)
{
    MSG_VIEWAREA_HOOKS h = {vaFnt, vaGetFgc, vaFgc, vaText, vaTextB};
    MsgSetViewAreaHooks(&h);
    MsgModeSet(4);
    EXPECT_EQ(MSG_VA_X, 15);
    EXPECT_EQ(MSG_VA_Y, 20);

    Msg("^b^2fett\n");
    ASSERT_EQ(g_drawn.size(), 1u);
    EXPECT_EQ(g_drawn[0].text, "fett"); // line feed cut
    EXPECT_EQ(g_drawn[0].font, 0x11000);
    EXPECT_EQ(g_drawn[0].y, 20);
    EXPECT_EQ(MSG_VA_Y, 28); // half line step

    g_drawn.clear();
    Msg("^pA\xCE" "C5 rot\xCE" "rB\xCE" "bfett\xCE" "rC");
    ASSERT_EQ(g_drawn.size(), 5u);
    EXPECT_EQ(g_font, 0x0000); // "^p" switched the regular bit off
    EXPECT_EQ(g_drawn[0].text, "A");
    EXPECT_EQ(g_drawn[0].x, 15);
    EXPECT_EQ(g_drawn[1].text, "rot");
    EXPECT_EQ(g_drawn[1].colour, 5);
    EXPECT_EQ(g_drawn[1].x, 25);
    EXPECT_EQ(g_drawn[2].text, "B");
    EXPECT_EQ(g_drawn[2].colour, 1); // colour restored
    EXPECT_EQ(g_drawn[2].x, 55);
    EXPECT_TRUE(g_drawn[3].bold);
    EXPECT_EQ(g_drawn[3].text, "fett");
    EXPECT_EQ(g_drawn[3].x, 65);
    EXPECT_EQ(g_drawn[4].text, "C"); // the rest after the last coded part
    EXPECT_EQ(g_drawn[4].x, 110);
    EXPECT_EQ(MSG_VA_Y, 44);

    // A code byte at the very end ends the line; an unknown code hides its text.
    g_drawn.clear();
    Msg("x\xCE" "zgeheim\xCE" "ry\xCE");
    ASSERT_EQ(g_drawn.size(), 2u);
    EXPECT_EQ(g_drawn[0].text, "x");
    EXPECT_EQ(g_drawn[1].text, "y");

    // MsgM with mode 4 starts at the top again and restores the mode.
    MsgModeSet(1);
    g_drawn.clear();
    MsgM(4, "oben");
    ASSERT_EQ(g_drawn.size(), 1u);
    EXPECT_EQ(g_drawn[0].y, 20);
    EXPECT_EQ(OUTPUT_MODE, 1);

    // Back in mode 4 after MsgM, the text position starts at the top again.
    MsgModeSet(4);
    Msg("eins");
    Msg("zwei");
    EXPECT_EQ(MSG_VA_Y, 52);
    EXPECT_EQ(console([] { MsgM(1, "Konsole"); }), "Konsole\n");
    EXPECT_EQ(OUTPUT_MODE, 4);
    EXPECT_EQ(MSG_VA_X, 15);
    EXPECT_EQ(MSG_VA_Y, 20);
}

TEST_F(MsgRouter, ViewAreaModeWritesIntoTheCurrentViewArea)
{
    // Without a view area the message goes to the console.
    MsgModeSet(4);
    EXPECT_EQ(console([] { Msg("^bohne Bereich"); }), "ohne Bereich\n");

    ASSERT_EQ(Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "Meldungen", 16, 1), 1);
    int area = Add_Scrollable_View_Area(10, 30, 390, 290, 0, 1);
    ASSERT_GE(area, 0);
    VA_Area(area);
    VA_Fgc(0x000000);
    MsgModeSet(4);
    Msg("^b^2Fehler\n");
    Msg("Wert \xCE" "C255 rot\xCE" "r ok");
    const SVA_MEMBER *m = SCVIEW[area].first;
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->text, "Fehler");
    EXPECT_EQ(m->x2, 1); // bold
    EXPECT_EQ(m->x, 15);
    EXPECT_EQ(m->y, 20);
    m = m->next;
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->text, "Wert ");
    EXPECT_EQ(m->y, 28); // half a line below
    m = m->next;
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->text, "rot");
    EXPECT_EQ(m->colour, 255);
    EXPECT_EQ(m->x, 15 + VATxtPixLen("Wert ", 0x1000));
    ASSERT_NE(m->next, nullptr);
    EXPECT_EQ(m->next->colour, 0x000000);
    EXPECT_EQ(VA_GetFgc(), 0x000000);
    Free_Scrollable_View_Area(area);
    VA_Area(-1);
    Undefine_Prop_Sheet();
}

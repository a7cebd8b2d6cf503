// Message buffers: opening and choosing buffers, collecting the router's
// mode-2 messages, and giving them out on the console, the message sheet,
// as a question and boxed into an OLI document; stored lines are texts,
// never formats.
#include <gtest/gtest.h>

#include "screenshot.h"

#include <cstring>
#include <string>

#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/msg.h"
#include "sheets/msgbuffer.h"
#include "sheets/scview.h"
#include "sheets/vatext.h"
#include "tests/oli/memfile.h"

namespace {

struct Buffers : ::testing::Test {
    int mode = 0;
    void SetUp() override
    {
        mode = OUTPUT_MODE;
        for (int n = 0; n < MSGBUFFER_N; ++n)
            MsgBufferClose(n);
        KVXMessageScriptClear();
    }
    void TearDown() override
    {
        for (int n = 0; n < MSGBUFFER_N; ++n)
            MsgBufferClose(n);
        iMsgSetOn();
        MsgModeSet(mode);
        KVXMessageScriptClear();
    }
};

TEST_F(Buffers, OpenSetTitleAndClose)
{
    for (int n = 0; n < MSGBUFFER_N; ++n)
        EXPECT_EQ(MsgBufferOpen(), n);
    EXPECT_EQ(MsgBufferOpen(), -1);
    MsgBufferClose(3);
    MsgBufferClose(5);
    EXPECT_EQ(MsgBufferOpen(), 3);
    EXPECT_EQ(AKTBUFFER, 3);
    EXPECT_EQ(MsgBufferSet(5), 1); // not open: the current one stays
    EXPECT_EQ(AKTBUFFER, 3);
    EXPECT_EQ(MsgBufferSet(10), 2);
    EXPECT_EQ(MsgBufferSet(7), 0);
    EXPECT_EQ(AKTBUFFER, 7);
    EXPECT_EQ(MsgBufferTitel(5, "x"), 1);
    EXPECT_EQ(MsgBufferTitel(-1, "x"), 2);
    std::string longTitle(300, 't');
    EXPECT_EQ(MsgBufferTitel(7, longTitle.c_str()), 0);
    EXPECT_EQ(strlen(MSGBUFFERTITEL[7]), 199u);
    EXPECT_EQ(MsgBufferSetSymbol(7, 2), 7);
    EXPECT_EQ(MSGBUFFERSYMBOL[7], 2);
    EXPECT_EQ(MsgBufferNrGetLines(12), 0);
}

TEST_F(Buffers, ModeTwoCollectsLinesOnceAndGrows)
{
    int n = MsgBufferOpen();
    MsgModeSet(2);
    Msg("Wand %d zu kurz", 3);
    Msg("Wand %d zu kurz", 3); // the same message is kept once
    Msg("ok");
    Msg("ok"); // two characters: every time
    MsgError("Last %s fehlt", "LF 2");
    EXPECT_EQ(MsgBufferGetLines(), 4);
    EXPECT_STREQ(MsgBufferNrLine(n, 0), "Wand 3 zu kurz\n");
    EXPECT_STREQ(MsgBufferNrLine(n, 3), "^bFEHLER: Last LF 2 fehlt!\n");
    for (int i = 0; i < 25; ++i)
        MsgAddBuffer("Zeile %02d", i);
    EXPECT_EQ(MsgBufferGetLines(), 29);
    EXPECT_EQ(MAXMSGLINE[n], 30);
    EXPECT_STREQ(MsgBufferNrLine(n, 28), "Zeile 24\n");

    // A long message fills its slot: 498 characters and the line end.
    std::string longText(600, 'x');
    Msg("%s", longText.c_str());
    EXPECT_EQ(strlen(MsgBufferNrLine(n, 29)), 499u);

    // Closed and opened again, the buffer starts empty.
    MsgBufferClose(n);
    Msg("verloren");
    EXPECT_EQ(MsgBufferOpen(), n);
    EXPECT_EQ(MsgBufferGetLines(), 0);
    EXPECT_STREQ(MSGBUFFERTITEL[n], "");
}

TEST_F(Buffers, ConsoleOutputPrintsLinesAsTexts)
{
    MsgBufferOpen();
    MsgAddBuffer("^bAchtung: %s", "50% von %s %n");
    MsgAddBuffer("zweite Zeile");
    testing::internal::CaptureStdout();
    MsgBufferOut(1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Achtung: 50% von %s %n\nzweite Zeile\n");
    EXPECT_EQ(OUTPUT_MODE, 1);

    iMsgSetOff();
    testing::internal::CaptureStdout();
    MsgBufferOut(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Buffers, MessageSheetAndQuestions)
{
    int n = MsgBufferOpen();
    MsgAddBuffer("^b^2Erste %s", "Zeile");
    MsgAddBuffer("Zweite");
    MsgBufferSetSymbol(n, 3);
    int shown = KVXMessageCount();
    MsgBufferOut(0);
    EXPECT_EQ(KVXMessageCount(), shown + 1);
    EXPECT_STREQ(KVXMessageLast(), "Erste Zeile\nZweite");
    EXPECT_EQ(OUTPUT_MODE, 0);

    KVXMessageScriptAnswer(1);
    EXPECT_NE(MsgBufferFrageNein(), 0);
    KVXMessageScriptAnswer(0);
    EXPECT_EQ(MsgBufferFrageJa(), 0);
    // Without a person the default answers.
    EXPECT_NE(MsgBufferFrageJa(), 0);
    EXPECT_EQ(MsgBufferFrageNein(), 0);

    // In console mode, closed or switched off: no question at all.
    MsgModeSet(1);
    KVXMessageScriptAnswer(1);
    EXPECT_EQ(MsgBufferFrageJa(), 0);
    KVXMessageScriptClear();
    MsgModeSet(0);
    iMsgSetOff();
    EXPECT_EQ(MsgBufferFrageJa(), 0);
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1);
    EXPECT_EQ(MsgBufferVA_Question("Merken"), 0);
}

TEST_F(Buffers, WrittenBoldIntoOneBoxOfTheDocument)
{
    MsgBufferOpen();
    MsgAddBuffer("Wand 1: 100%% ausgenutzt");
    MsgAddBuffer("Wand 2");
    MemFile m;
    MsgBufferOliOut(m.f());
    std::string doc = m.text();
    size_t first = doc.find("\xCE" "bWand 1: 100%");
    size_t second = doc.find("\xCE" "bWand 2");
    ASSERT_NE(first, std::string::npos) << doc;
    ASSERT_NE(second, std::string::npos) << doc;
    EXPECT_LT(first, second);
    // One box: a single graphic block around both lines.
    size_t box = doc.find("#SHOWGRAFIC");
    ASSERT_NE(box, std::string::npos) << doc;
    EXPECT_EQ(doc.find("#SHOWGRAFIC", box + 1), std::string::npos);
}

// The sheet of a buffer as the user sees it: taken before each event, and
// once a click is queued on the check button below the lines.
bool g_click = false;
int g_lines = 0;
const char *g_shot = "message_buffer_sheet.png";
void onSheet()
{
    KVXSheetCanvasSave(testutil::screenshot(g_shot).c_str());
    int area = VA_GetArea();
    if (area < 0 || area >= SCVIEW_MAX)
        return;
    int texts = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next) {
        texts += m->kind == SVA_TEXT;
        if (g_click && m->kind == SVA_LBUT) {
            int x = 0, y = 0, ox = 0, oy = 0;
            Inquire_Scrollable_View_Area_Position(area, &x, &y);
            Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
            KVXScriptClick(x + m->x - ox - 14, y + m->y - oy - 4);
            g_click = false;
        }
    }
    g_lines = texts;
}

struct BufferSheet : Buffers {
    int presenter = 0;
    void SetUp() override
    {
        Buffers::SetUp();
        presenter = KVXSheetPresenter(0);
        KVXScriptClear();
        Define_Call_Allways_Function(onSheet);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override
    {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        KVXScriptClear();
        KVXSheetPresenter(presenter);
        Buffers::TearDown();
    }
};

TEST_F(BufferSheet, LinesDrawnByTheRouterOnASheet)
{
    int n = MsgBufferOpen();
    MsgBufferTitel(n, "Hinweise zur Eingabe");
    MsgAddBuffer("^bWand %d:", 1);
    MsgAddBuffer("die L\x84nge ist kleiner als 50%% der Plattenbreite");
    MsgAddBuffer("Farbe \xCE" "C%d rot\xCE" "r und \xCE" "Bfett\xCE" "r", 0xC00000);
    KVXScriptMove(2, 2);
    EXPECT_EQ(MsgBufferOut(4), 0); // the dry script breaks it off
    EXPECT_EQ(OUTPUT_MODE, 4);
    EXPECT_GE(g_lines, 4);
}

TEST_F(BufferSheet, CheckButtonAnswersTheQuestion)
{
    g_shot = "message_buffer_question.png";
    MsgBufferOpen();
    MsgAddBuffer("Die Wandsteifigkeiten fehlen.");
    MsgAddBuffer("Die Lasten werden nach L\x84ngen verteilt.");
    KVXScriptMove(2, 2);
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1); // not ticked

    g_click = true;
    KVXScriptMove(2, 2);
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 0); // ticked: show no more
    g_click = true;
    KVXScriptMove(2, 2);
    EXPECT_EQ(MsgBufferVA_Question("Als Vorgabe merken"), 1);
}

} // namespace

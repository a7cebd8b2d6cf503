// Message buffers: opening and choosing buffers, collecting the router's
// mode-2 messages, and giving them out on the console, the message sheet,
// as a question and boxed into an OLI document; stored lines are texts,
// never formats.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/velkwin.h"
#include "sheets/msg.h"
#include "sheets/msgbuffer.h"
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

} // namespace

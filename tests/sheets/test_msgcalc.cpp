// The progress sheet of a calculation: its bars, counters and second
// texts as they move, inactive bars, the switch that keeps it hidden, and
// its end; with a picture for people to look at.
#include <gtest/gtest.h>

#include "screenshot.h"

#include <cstring>
#include <string>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/msgcalc.h"
#include "sheets/scview.h"

namespace {

using testutil::screenshot;

struct Progress : ::testing::Test {
    MSG_CALC_INFO info[4];
    void SetUp() override
    {
        Destroy_Scrollable_View_Areas();
        Init_MSG_CALC_INFO(info, 3);
        strcpy(info[0].text, "Berechnung");
        info[0].n = 400;
        strcpy(info[1].text, "Lastf\x84lle");
        info[1].n = 10;
        strcpy(info[2].text, "W\x84nde");
        info[2].n = 0;
        strcpy(info[3].text, "Iterationen");
        info[3].n = 5;
        info[3].flag = 1;
    }
    void TearDown() override
    {
        MsgCalcInfoEnde();
        MsgCalcSetAktiv();
        Destroy_Scrollable_View_Areas();
    }

    // The filled rectangles of a bar row (y of the row's bar).
    static const SVA_MEMBER *band(int area, int y)
    {
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            if (m->kind == SVA_RECTANGLE && m->y == y)
                return m;
        return nullptr;
    }
    static bool hasText(int area, const char *text)
    {
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            if (m->kind == SVA_TEXT && m->text && strcmp(m->text, text) == 0)
                return true;
        return false;
    }
};

TEST_F(Progress, BarsCountersAndTheirEnd)
{
    MSG_CALC_INFO reset[2];
    Init_MSG_CALC_INFO(reset, 1);
    EXPECT_EQ(reset[0].n, -1);
    EXPECT_EQ(reset[0].flag, 1);

    MsgCalcInfoStart(info);
    ASSERT_EQ(MsgCalcInfoAktiv(), 1);
    int area = MsgCalcInfoArea();
    ASSERT_GE(area, 0);
    MsgCalcBalkenSet(0, 5);
    MsgCalcBalkenIncT2(2, "Wand 3");
    MsgCalcBalkenIncT2(2, nullptr);
    MsgCalcBalkenInc(1); // inactive: nothing
    EXPECT_EQ(MsgCalcBalkenGet(1), 0);
    EXPECT_EQ(MsgCalcBalkenGet(2), 2);
    EXPECT_EQ(MsgCalcBalkenGet(7), -1);

    // Half of 10: half of the w - 64 pixels a full bar has.
    const SVA_MEMBER *b = band(area, 30 + 9);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x2, 22 + 168);
    EXPECT_TRUE(hasText(area, "5 von 10"));
    EXPECT_TRUE(hasText(area, "2 von maximal 5"));
    EXPECT_TRUE(hasText(area, "Wand 3"));
    // The inactive bar: grey inside, no counter.
    const SVA_MEMBER *grey = band(area, 30 + 47 + 9);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->colour, Nearest_RGB_Color(225, 225, 225));
    EXPECT_EQ(grey->x2, 400 - 42);
    KVXSheetCanvasSave(screenshot("progress_sheet.png").c_str());

    MsgCalcBalkenSetInaktiv(0);
    MsgCalcBalkenSet(0, 3);
    EXPECT_EQ(MsgCalcBalkenGet(0), 0);
    MsgCalcBalkenReset(0, 4);
    MsgCalcBalkenInc(0);
    EXPECT_EQ(MsgCalcBalkenGet(0), 1);

    MsgCalcInfoEnde();
    EXPECT_EQ(MsgCalcInfoAktiv(), 0);
    EXPECT_EQ(CLC_INFO, nullptr);
    EXPECT_LT(SCVIEW[area].ps_handle, 0);
}

TEST_F(Progress, SwitchedOffItShowsNothingButKeepsTheValues)
{
    MsgCalcSetInaktiv();
    MsgCalcInfoStart(info);
    EXPECT_EQ(MsgCalcInfoAktiv(), 0);
    EXPECT_EQ(MsgCalcInfoArea(), -1);
    MsgCalcBalkenReset(1, 8);
    MsgCalcBalkenInc(1);
    MsgCalcBalkenInc(1);
    EXPECT_EQ(MsgCalcBalkenGet(1), 2);
}

} // namespace

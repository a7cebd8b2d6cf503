// Rules of both register sheet editors: the sheet's identifier, sheets
// without buttons ended by requests, refused register changes and checks,
// the second fill, nesting up to 16 levels, kept scroll positions, and the
// older editor's registers, start register and integer fields on a break.
#include "viewareafixture.h"

#include <vector>

#include "sheets/msg.h"
#include "sheets/vaareainfo.h"
#include "sheets/vafields.h"
#include "sheets/varegister.h"

using namespace viewarea;

namespace {

// What the callbacks saw.
struct Seen {
    std::vector<int> events, fills;
    int checks = 0, refuse_checks = 0, refuse_changes = 0, second = 0, nested = 0, deepest = 0;
    int kind_off = -1;  // register that a fill switches off
    int value = 3;
};
Seen *g = nullptr;

int on_event(int event)
{
    g->events.push_back(event);
    if (g->events.size() == 2)
        VA_EditPropertySheetRegisterBestaetigen();
    return 0;
}
void fill0(int, int)
{
    g->fills.push_back(0);
    if (g->second > 0 && g->second-- == 1)
        VA_SecondRefresh();
}
void fill1(int, int)
{
    g->fills.push_back(1);
    if (g->kind_off == 1)
        Set_VA_REG_Aktivety(1, 0);
}
int check(int)
{
    ++g->checks;
    return g->refuse_checks-- > 0 ? 1 : 0;
}
int change(int, int)
{
    return g->refuse_changes;
}
void fill_int(int, int)
{
    static int edit = 1;
    VA_Int(10, 20, &g->value, 4, &edit);
}

struct Rules : ViewAreaTest {
    Seen seen;
    VA_PS ps;
    VA_REG regs[2];
    int mode = 0;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        g = &seen;
        mode = OUTPUT_MODE;
        MsgModeSet(0);
        InitVA_PS(&ps);
        ps.width = 300;
        ps.height = 200;
        InitVA_REG(2, regs);
        snprintf(regs[0].name, sizeof regs[0].name, "%s", "Erste");
        snprintf(regs[1].name, sizeof regs[1].name, "%s", "Zweite");
        regs[0].fill = fill0;
        regs[1].fill = fill1;
    }
    void TearDown() override
    {
        g = nullptr;
        MsgModeSet(mode);
        ViewAreaTest::TearDown();
    }
};

TEST_F(Rules, SheetsWithoutButtonsEndByRequestsAndCarryTheirIdentifier)
{
    // A break code beyond the buttons is the sheet's element count + 1:
    // id + 5 n + 100 + 1.
    ps.type = 2;
    ps.event = on_event;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 1);
    ASSERT_EQ(seen.events.size(), 2u);
    EXPECT_EQ(seen.events[0], 40 + 5 + 100 + 1);
    // Nothing confirms: the sheet ends once nothing more can come.
    seen.events.clear();
    ps.event = nullptr;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 0);
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 0, regs), 0);
    EXPECT_EQ(NPS, 0);
}

TEST_F(Rules, APendingEventAndARefusedChangeKeepTheOldRegister)
{
    ps.pending = 1001; // the second tab
    ps.change = change;
    seen.refuse_changes = 1;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, regs), 0);
    EXPECT_EQ(seen.fills, (std::vector<int>{0, 0}));
    EXPECT_EQ(ps.startreg, 0);
    seen.fills.clear();
    seen.refuse_changes = 0;
    ps.pending = 1001;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, regs), 0);
    EXPECT_EQ(seen.fills.front(), 0);
    EXPECT_EQ(seen.fills.back(), 1);
    EXPECT_EQ(ps.startreg, 1);
    // The next sheet starts there.
    seen.fills.clear();
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, regs), 0);
    EXPECT_EQ(seen.fills.front(), 1);
}

TEST_F(Rules, ARefusedCheckKeepsTheSheetOpenAndRefills)
{
    regs[0].check = check;
    seen.refuse_checks = 1;
    ps.pending = 200; // OK
    ps.event = nullptr;
    // The check refuses the OK: the sheet stays and is filled again (it
    // ends when nothing more comes); then the check accepts.
    KVXScriptMove(10, 10);
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 0);
    EXPECT_EQ(seen.checks, 1);
    EXPECT_GE(seen.fills.size(), 2u);
    seen.fills.clear();
    seen.checks = 0;
    ps.pending = 200;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 1);
    EXPECT_EQ(seen.checks, 1);
    EXPECT_EQ(seen.fills.size(), 1u);
}

TEST_F(Rules, TheSecondFillRequestFillsOnceMore)
{
    seen.second = 1;
    ps.pending = 200;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 1);
    EXPECT_EQ(seen.fills.size(), 2u);
}

void nest(int, int)
{
    if (g->nested >= NPS)
        return; // this level opened its inner sheet already
    g->nested = NPS;
    if (NPS > g->deepest)
        g->deepest = NPS;
    VA_PS inner;
    InitVA_PS(&inner);
    inner.type = 2;
    VA_REG reg;
    InitVA_REG(1, &reg);
    reg.fill = nest;
    VA_EditPropertySheetRegister2(&inner, 1, &reg);
}

TEST_F(Rules, SixteenSheetsNestAndASeventeenthIsRefused)
{
    int count = KVXMessageCount();
    regs[0].fill = nest;
    ps.type = 2;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 0);
    EXPECT_EQ(seen.deepest, VA_PS_MAX_LEVELS);
    EXPECT_EQ(KVXMessageCount(), count + 1);
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(NAREA, 0);
}

TEST_F(Rules, ScrollPositionsAreKeptInPixels)
{
    regs[0].vslider = 1;
    regs[0].fill = [](int area, int) {
        VA_Text(10, 900, "unten", nullptr);
        (void)area;
    };
    regs[0].slidery = 50;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, regs), 0);
    EXPECT_EQ(regs[0].sliderx, 0);
    EXPECT_EQ(regs[0].slidery, 50);
}

TEST_F(Rules, OlderSheetKeepsItsRegisterAndWritesIntegersBackOnABreak)
{
    VA_REG older[2];
    InitVA_REG(2, older);
    older[0].fill = fill0;
    older[1].fill = fill1;
    snprintf(older[0].name, sizeof older[0].name, "%s", "Erste");
    snprintf(older[1].name, sizeof older[1].name, "%s", "Zweite");
    // A callback makes the second register current; the mouse over the
    // area brings the next pass, which fills it.
    Set_CallSometimesFunc_to_PS([] {
        if (g->fills.size() == 1)
            Set_VA_REG_CURRENT_REG(1);
    });
    KVXScriptMove(400, 350);
    EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, (char *)"\x8Eltere Form", 2, older, nullptr, nullptr), 0);
    EXPECT_EQ(seen.fills, (std::vector<int>{0, 1}));

    // The next older sheet at this level starts where that one ended; a
    // register switched off while current gives way to the one before.
    Set_CallSometimesFunc_to_PS([] { KVXSheetCanvasSave(screenshot("varegister_older.png").c_str()); });
    seen.fills.clear();
    seen.kind_off = 1;
    KVXScriptMove(0, 0);
    EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, (char *)"Zwei", 2, older, nullptr, nullptr), 0);
    EXPECT_EQ(seen.fills, (std::vector<int>{1, 0}));
    EXPECT_EQ(older[1].kind, 0);

    // A break writes the integer fields back and forgets them.
    older[0].fill = fill_int;
    Set_CallSometimesFunc_to_PS([] { INTL[NINT - 1].value = 8.6; });
    KVXScriptMove(0, 0);
    EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, (char *)"Zahl", 1, older, nullptr, (char *)""), 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(seen.value, 9);
    EXPECT_EQ(NINT, 0);
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(NAREA, 0);
}

} // namespace

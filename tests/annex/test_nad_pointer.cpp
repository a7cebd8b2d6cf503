// The three pointers into the active set and the rule set they select:
// DIN 1052 without a timber block, the recommended values, the German annex.
#include "annex/nad_pointer.h"

#include <gtest/gtest.h>

#include "nadpointers.h"

using nadtest::RestorePointers;

// Runs first in this program: nothing has set a pointer yet.
TEST(NadPointer, AllNullAtStartSelectDin1052)
{
    EXPECT_EQ(NAD_EC5_PARAMS, nullptr);
    EXPECT_EQ(NAD_EC3_PARAMS, nullptr);
    EXPECT_EQ(NAD_EC9_PARAMS, nullptr);
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_DIN1052);
    EXPECT_EQ(is_NAD_DIN1052(), 1);
    EXPECT_EQ(is_NAD_EC5_Deutschland(), 0);
}

TEST(NadPointer, SwitchingBetweenTheThreeRuleSets)
{
    RestorePointers keep;
    EC5_PARAMS active; // stands for the block of the active record
    Set_Default_NAD_EC5_Params(&active);

    struct Case {
        EC5_PARAMS *ptr;
        int nation;
        int regel, din, de;
    } const cases[] = {
        {nullptr, 0, NAD_REGELWERK_DIN1052, 1, 0},
        {&active, 0, NAD_REGELWERK_EC5, 0, 0},
        {&active, 1, NAD_REGELWERK_EC5_NA_DE, 0, 1},
        {&active, 2, NAD_REGELWERK_EC5_NA_DE, 0, 1},
        {nullptr, 1, NAD_REGELWERK_DIN1052, 1, 0}, // the block's flag no longer matters
        {&active, 0, NAD_REGELWERK_EC5, 0, 0},
    };
    for (const Case &c : cases) {
        NAD_EC5_PARAMS = c.ptr;
        Set_NationFlag_EC5(&active, c.nation);
        EXPECT_EQ(Inquire_NAD_Regelwerk(), c.regel) << c.nation;
        EXPECT_EQ(is_NAD_DIN1052(), c.din);
        EXPECT_EQ(is_NAD_EC5_Deutschland(), c.de);
    }
}

TEST(NadPointer, ASetPreparedAgainIsSeenWithoutSettingThePointerAgain)
{
    RestorePointers keep;
    EC5_PARAMS active;
    Set_Default_NAD_EC5_Params(&active);
    NAD_EC5_PARAMS = &active;
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_EC5);

    // The active record is loaded with the German set in place.
    EC5_PARAMS german;
    Set_NationFlag_EC5(Set_Default_NAD_EC5_Params(&german), 1);
    german.na_tab_1_b = 1;
    Copy_NAD_EC5_Params(&active, &german);
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_EC5_NA_DE);
    EXPECT_EQ(NAD_EC5_PARAMS->na_tab_1_b, 1);

    // And back to the recommended values.
    Set_Default_NAD_EC5_Params(&active);
    EXPECT_EQ(Inquire_NAD_Regelwerk(), NAD_REGELWERK_EC5);
    EXPECT_EQ(NAD_EC5_PARAMS->na_tab_1_b, 0);
}

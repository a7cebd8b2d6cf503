// The stack of "sometimes" functions: push, pop, on, off and clear, and what
// is handed to the sheets after each.
#include <gtest/gtest.h>

#include "base/sometimes.h"

namespace {

void f1() {}
void f2() {}

TEST(Sometimes, StackAndHandOver)
{
    SometimesFktPop(); // empty: stays empty, hands null
    EXPECT_EQ(SometimesFktDepth(), 0);
    EXPECT_EQ(SometimesFktHanded(), nullptr);

    SomtimesFktPush(f1);
    SomtimesFktPush(f2);
    EXPECT_EQ(SOMTIMESFKT_ON, 1);
    EXPECT_EQ(SometimesFktHanded(), &f2);
    SometimesFktOff();
    EXPECT_EQ(SOMTIMESFKT_ON, 0);
    EXPECT_EQ(SometimesFktHanded(), nullptr);
    SometimesFktOn();
    EXPECT_EQ(SometimesFktHanded(), &f2);
    SometimesFktPop();
    EXPECT_EQ(SometimesFktHanded(), &f1);
    SometimesFktClr();
    EXPECT_EQ(SometimesFktDepth(), 0);
    EXPECT_EQ(SometimesFktHanded(), nullptr);
    EXPECT_EQ(SOMTIMESFKT_ON, 1); // clearing keeps the switch
}

TEST(Sometimes, GrowsPastTenEntries)
{
    for (int i = 0; i < 25; ++i)
        SomtimesFktPush(i % 2 ? f1 : f2);
    EXPECT_EQ(SometimesFktDepth(), 25);
    EXPECT_EQ(SometimesFktHanded(), &f2);
    SometimesFktPop();
    EXPECT_EQ(SometimesFktHanded(), &f1);
    SometimesFktClr();
}

} // namespace

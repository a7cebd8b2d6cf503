// The stack of "sometimes" functions; it grows by ten entries at a time
// through the counted allocation.
#include "sometimes.h"

#include "kvxalloc.h"
#include "platform/velksheet.h"

enum { SOMETIMES_STEP = 10 };

static SOMETIMES_FKT *stack;
static int depth, capacity;
// What the sheets call now and then, as handed to the window library.
static SOMETIMES_FKT handed;

static void hand_over(SOMETIMES_FKT function)
{
    handed = function;
    Set_CallSometimesFunc_to_PS(function);
}

static SOMETIMES_FKT top(void)
{
    return depth > 0 ? stack[depth - 1] : nullptr;
}

extern "C" {

int SOMTIMESFKT_ON = 0;

void SomtimesFktPush(SOMETIMES_FKT function)
{
    if (depth == capacity) {
        capacity += SOMETIMES_STEP;
        stack = (SOMETIMES_FKT *)iRealloc_(stack, (size_t)capacity * sizeof *stack, 0);
    }
    stack[depth++] = function;
    SOMTIMESFKT_ON = 1;
    hand_over(function);
}

void SometimesFktPop(void)
{
    SOMTIMESFKT_ON = 1;
    if (depth > 0)
        --depth;
    hand_over(top());
}

void SometimesFktOff(void)
{
    SOMTIMESFKT_ON = 0;
    hand_over(nullptr);
}

void SometimesFktOn(void)
{
    SOMTIMESFKT_ON = 1;
    hand_over(top());
}

void SometimesFktClr(void)
{
    depth = 0;
    hand_over(nullptr);
}

SOMETIMES_FKT SometimesFktHanded(void)
{
    return handed;
}

int SometimesFktDepth(void)
{
    return depth;
}

} // extern "C"

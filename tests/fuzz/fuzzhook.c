/* Coverage for the fuzzing engine from gcc's instrumentation. gcc's
   -fsanitize-coverage=trace-pc calls __sanitizer_cov_trace_pc at every basic
   block, which the engine of Debian's clang no longer takes (its own copy
   stops the run; the build weakens that copy so this one is linked). Here each
   call counts the block's address, hashed, in an array in the section that
   the engine reads as extra counters after every input. gcc's float and
   double compare hooks, which the engine lacks, get empty bodies; the integer
   compare hooks are the engine's own. This file itself is built without
   coverage and without sanitizers. */
#include <stdint.h>

#define WQLS_COUNTERS (1u << 16)

__attribute__((section("__libfuzzer_extra_counters"), used))
static uint8_t wqls_counters[WQLS_COUNTERS];

void __sanitizer_cov_trace_pc(void)
{
    uintptr_t pc = (uintptr_t)__builtin_return_address(0);
    /* Blocks lie a few bytes apart: mix the low bits before masking. */
    uint32_t h = (uint32_t)(pc ^ (pc >> 15)) * 0x9E3779B1u;
    wqls_counters[h >> 16]++;
}

void __sanitizer_cov_trace_cmpf(float a, float b)
{
    (void)a;
    (void)b;
}

void __sanitizer_cov_trace_cmpd(double a, double b)
{
    (void)a;
    (void)b;
}

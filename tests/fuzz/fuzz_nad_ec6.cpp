// Fuzz target of the masonry block reader, then the block written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec6.txt", data, size);
    if (!f)
        return 0;
    EC6_PARAMS b, d;
    Set_Default_NAD_EC6_Params(&b);
    Set_Default_NAD_EC6_Params(&d);
    Read_NAD_EC6_Params(f, &b);
    fclose(f);
    fuzz::finite(b);
    Compare_NAD_EC6_Params(&b, &d);
    fuzz::written([&](FILE *out) { Write_NAD_EC6_Params(out, &b); });
    return 0;
}

// Fuzz target of the aluminium block reader (text versions 1 to 4), then the
// block written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec9.txt", data, size);
    if (!f)
        return 0;
    EC9_PARAMS b, d;
    Set_Default_NAD_EC9_Params(&d);
    Read_NAD_EC9_Params(f, &b);
    fclose(f);
    fuzz::finite(b);
    Compare_NAD_EC9_Params(&b, &d);
    fuzz::written([&](FILE *out) { Write_NAD_EC9_Params(out, &b); });
    return 0;
}

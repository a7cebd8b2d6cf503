// Fuzz target of the steel block reader: the block of a set file and the
// layouts of the former definitions file, then the block written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec3.txt", data, size);
    if (!f)
        return 0;
    for (int in_set_file = 1; in_set_file >= 0; in_set_file--) {
        EC3_PARAMS b, d;
        Set_Default_NAD_EC3_Params(&d);
        rewind(f);
        Read_NAD_EC3_Params(f, &b, in_set_file);
        fuzz::finite(b);
        Compare_NAD_EC3_Params(&b, &d);
        fuzz::written([&](FILE *out) { Write_NAD_EC3_Params(out, &b); });
    }
    fclose(f);
    return 0;
}

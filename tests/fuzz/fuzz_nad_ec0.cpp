// Fuzz target of the load factor block reader: the block of a set file and
// the one behind " Lastfaktoren" in the former definitions file, then the
// block written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec0.txt", data, size);
    if (!f)
        return 0;
    for (int in_set_file = 1; in_set_file >= 0; in_set_file--) {
        EC0_PARAMS b, d;
        Set_Default_NAD_EC0_Params(&b);
        Set_Default_NAD_EC0_Params(&d);
        rewind(f);
        Read_NAD_EC0_Params(f, &b, in_set_file);
        fuzz::finite(b);
        Compare_NAD_EC0_Params(&b, &d);
        fuzz::written([&](FILE *out) { Write_NAD_EC0_Params(out, &b); });
    }
    fclose(f);
    return 0;
}

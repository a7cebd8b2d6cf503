// Fuzz target of the timber block reader (versions 0 to 17): the block of a
// set file and the one behind " EC5 Parameter" in the former definitions
// file, then the block written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec5.txt", data, size);
    if (!f)
        return 0;
    for (int in_set_file = 1; in_set_file >= 0; in_set_file--) {
        EC5_PARAMS b, d;
        Set_Default_NAD_EC5_Params(&d);
        rewind(f);
        Read_NAD_EC5_Params(f, &b, in_set_file);
        fuzz::finite(b);
        Compare_NAD_EC5_Params(&b, &d);
        fuzz::written([&](FILE *out) { Write_NAD_EC5_Params(out, &b); });
    }
    fclose(f);
    return 0;
}

// Fuzz target of the concrete block reader (every text version), then the
// block checked, compared and written back.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("ec2.txt", data, size);
    if (!f)
        return 0;
    EC2_PARAMS b, d;
    Set_Default_NAD_EC2_Params(&d);
    Read_NAD_EC2_Params(f, &b);
    fclose(f);
    fuzz::finite(b);
    Compare_NAD_EC2_Params(&b, &d);
    Check_NAD_EC2_Params(&b, 1);
    fuzz::written([&](FILE *out) { Write_NAD_EC2_Params(out, &b); });
    return 0;
}

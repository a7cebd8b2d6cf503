// Fuzz target of the concrete block reader (every text version), the block
// also checked and repaired as the reader's callers do.
#include "fuzzhelp.h"

namespace {

void lies(FILE *f, EC2_PARAMS *b, int)
{
    Read_NAD_EC2_Params(f, b);
    Check_NAD_EC2_Params(b, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC2_PARAMS>(data, size, 1, Set_Default_NAD_EC2_Params, lies, Compare_NAD_EC2_Params,
                            Write_NAD_EC2_Params);
    return 0;
}

// Fuzz target of the masonry block reader.
#include "fuzzhelp.h"

namespace {

void lies(FILE *f, EC6_PARAMS *b, int)
{
    Read_NAD_EC6_Params(f, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC6_PARAMS>(data, size, 1, Set_Default_NAD_EC6_Params, lies, Compare_NAD_EC6_Params,
                            Write_NAD_EC6_Params);
    return 0;
}

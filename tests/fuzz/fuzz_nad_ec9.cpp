// Fuzz target of the aluminium block reader (text versions 1 to 4).
#include "fuzzhelp.h"

namespace {

void lies(FILE *f, EC9_PARAMS *b, int)
{
    Read_NAD_EC9_Params(f, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC9_PARAMS>(data, size, 1, Set_Default_NAD_EC9_Params, lies, Compare_NAD_EC9_Params,
                            Write_NAD_EC9_Params);
    return 0;
}

// Fuzz target of the steel block reader: the block of a set file and the
// layouts of the former definitions file.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC3_PARAMS>(data, size, 2, Set_Default_NAD_EC3_Params, Read_NAD_EC3_Params,
                            Compare_NAD_EC3_Params, Write_NAD_EC3_Params);
    return 0;
}

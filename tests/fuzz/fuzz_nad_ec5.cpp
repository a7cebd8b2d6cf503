// Fuzz target of the timber block reader (versions 0 to 17): the block of a
// set file and the one behind " EC5 Parameter" in the former definitions file.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC5_PARAMS>(data, size, 2, Set_Default_NAD_EC5_Params, Read_NAD_EC5_Params,
                            Compare_NAD_EC5_Params, Write_NAD_EC5_Params);
    return 0;
}

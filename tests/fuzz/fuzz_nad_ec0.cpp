// Fuzz target of the load factor block reader: the block of a set file and
// the one behind " Lastfaktoren" in the former definitions file.
#include "fuzzhelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::block<EC0_PARAMS>(data, size, 2, Set_Default_NAD_EC0_Params, Read_NAD_EC0_Params,
                            Compare_NAD_EC0_Params, Write_NAD_EC0_Params);
    return 0;
}

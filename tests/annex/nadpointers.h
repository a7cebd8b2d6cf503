// Keeps the three block pointers into the active national-annex set while a
// test moves them, and puts them back when the test ends.
#pragma once
#include "annex/nad_pointer.h"

namespace nadtest {

struct RestorePointers {
    EC5_PARAMS *ec5 = NAD_EC5_PARAMS;
    EC3_PARAMS *ec3 = NAD_EC3_PARAMS;
    EC9_PARAMS *ec9 = NAD_EC9_PARAMS;
    ~RestorePointers()
    {
        NAD_EC5_PARAMS = ec5;
        NAD_EC3_PARAMS = ec3;
        NAD_EC9_PARAMS = ec9;
    }
};

} // namespace nadtest

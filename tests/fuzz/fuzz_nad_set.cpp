// Fuzz target of the set file reader: a NAD file read into a set that holds
// the defaults, as the program loads one, then the set written back.
#include "fuzzhelp.h"

#include "annex/nad_files.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static NAD_SET defaults = [] {
        NAD_SET s;
        std::memset(&s, 0, sizeof s);
        Set_Default_NAD_File_Blocks(&s);
        return s;
    }();
    FILE *f = fuzz::open("1.NAD", data, size);
    if (!f)
        return 0;
    NAD_SET set;
    std::memcpy(&set, &defaults, sizeof set);
    int loaded = Read_NAD(f, &set);
    fclose(f);
    fuzz::finite(set);
    if (!loaded && std::memcmp(&set, &defaults, sizeof set) != 0) {
        std::fprintf(stderr, "a set that was not loaded has changed\n");
        std::abort();
    }
    fuzz::written([&](FILE *out) { Write_NAD(out, &set); });
    return 0;
}

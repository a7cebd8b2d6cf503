// Fuzz target of the set file reader: a NAD file read into a set that holds
// the defaults, as the program loads one; the set written back must load.
#include "fuzzhelp.h"

#include "annex/nad_files.h"

#include <cstdlib>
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
    // What the program writes of the set must load again.
    char *text = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&text, &len);
    if (!out)
        return 0;
    Write_NAD(out, &set);
    std::fclose(out);
    FILE *again = fmemopen(text, len, "r");
    NAD_SET back;
    std::memcpy(&back, &defaults, sizeof back);
    if (again && !Read_NAD(again, &back)) {
        std::fprintf(stderr, "the set as written does not load again\n");
        std::abort();
    }
    if (again)
        std::fclose(again);
    std::free(text);
    fuzz::finite(back);
    return 0;
}

// Fuzz target of the former single definitions file: the one-time migration
// splits its records into numbered set files, which must then be whole set
// files (loading unless a value lies beyond its range), with finite numbers
// only.
#include "fuzzhelp.h"

#include "annex/nad_files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string dram = [] {
        std::string d = fuzz::scratch() + "/dram";
        setenv("DRAM", d.c_str(), 1);
        return d;
    }();
    // Each record becomes a file written and read again: two of them show
    // how one record ends and the next begins, at a pace that lets the
    // engine work.
    int records = 0;
    for (size_t i = 0; i + 4 <= size; i++)
        records += std::memcmp(data + i, "#NAD", 4) == 0;
    if (records > 2)
        return 0;
    // The migration runs only while the set folder is missing.
    std::filesystem::remove_all(dram + "/NADS");
    fuzz::put("dram/NADs-EC2.DEF", data, size);
    Safeguard_Proper_Version();
    for (int k = 1;; k++) {
        std::string path = dram + "/NADS/" + std::to_string(k) + ".NAD";
        FILE *f = std::fopen(path.c_str(), "rb");
        if (!f)
            break;
        NAD_SET set;
        std::memset(&set, 0, sizeof set);
        Set_Default_NAD_File_Blocks(&set);
        // The migration keeps what the old record holds, a value beyond its
        // range too (such a set is then refused on loading, as any set file
        // holding one); but what it writes is always whole.
        if (!Read_NAD(f, &set) && !std::strstr(NAD_Load_Fault(), "liegt nicht zwischen")) {
            std::fprintf(stderr, "migrated set %d does not load: %s\n", k, NAD_Load_Fault());
            std::abort();
        }
        std::fclose(f);
        fuzz::finite(set);
    }
    return 0;
}

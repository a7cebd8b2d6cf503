// Fuzz target of the wind and snow values files (built-in and user): every
// record read into the tables of the shipped definition file, which are then
// written back.
#include "fuzzhelp.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The tables of the shipped definition, built once; every input starts from
// them empty.
EC1_TABS &tables()
{
    static EC1_TABS block = [] {
        std::filesystem::create_directories(fuzz::scratch() + "/NAD");
        std::filesystem::copy_file(std::string(WQLS_SOURCE_DIR) + "/data/NAD/KALO-Tabs.def",
                                   fuzz::scratch() + "/NAD/KALO-Tabs.def",
                                   std::filesystem::copy_options::overwrite_existing);
        setenv("DATA", fuzz::scratch().c_str(), 1);
        EC1_TABS b;
        std::memset(&b, 0, sizeof b);
        if (Build_NAD_EC1_Empty_Tabs(&b) == 0)
            std::abort();
        return b;
    }();
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EC1_TABS &b = tables();
    for (EC1_TAB *t : b.tabs) {
        if (!t)
            continue;
        std::memset(t->werte, 0, sizeof(double) * size_t(t->zeilen) * size_t(t->spalten));
        free(t->titel);
        t->titel = nullptr;
        t->gueltig = 0;
    }
    std::string path = fuzz::put("KALO-NADs.def", data, size);
    // An empty name matches every record of the file.
    Load_EC1_Data_From_File(path.c_str(), "", &b);
    fuzz::finite(b);
    Set_NationFlag_EC1(&b, b.nation_flag == 2);
    fuzz::written([&](FILE *out) { Write_NAD_EC1_Data(out, &b); });
    return 0;
}

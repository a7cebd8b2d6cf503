// Fuzz target of the wind and snow table definition file: the tables built
// from it, filled from the shipped values file, compared, copied and freed.
#include "fuzzhelp.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string values = [] {
        setenv("DATA", fuzz::scratch().c_str(), 1);
        std::string path = std::string(WQLS_SOURCE_DIR) + "/data/NAD/KALO-Tabs.val";
        return path;
    }();
    fuzz::put("NAD/KALO-Tabs.def", data, size);
    EC1_TABS a, b;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    Build_NAD_EC1_Empty_Tabs(&a);
    for (const EC1_TAB *t : a.tabs) {
        if (t && t->werte && (t->spalten < 1 || t->zeilen < 1 || t->spalten > EC1_MAX_SPALTEN
                              || t->zeilen > EC1_MAX_ZEILEN)) {
            std::fprintf(stderr, "table of %d x %d built\n", t->zeilen, t->spalten);
            std::abort();
        }
    }
    Load_EC1_Data_From_File(values.c_str(), "Deutschland", &a);
    fuzz::finite(a);
    Build_NAD_EC1_Empty_Tabs(&b);
    Load_EC1_Data_From_File(values.c_str(), "EC-Standardparameter", &b);
    Compare_NAD_EC1_Params(&a, &b);
    Copy_NAD_EC1_Params(&b, &a);
    fuzz::written([&](FILE *out) { Write_NAD_EC1_Data(out, &b); });
    Free_NAD_EC1_Tabs(&a);
    Free_NAD_EC1_Tabs(&b);
    return 0;
}

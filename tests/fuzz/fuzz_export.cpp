// Fuzz target of the environment's export files: every keyed parameter bag
// is read in turn (any key), its reals must be finite, its texts ended, and
// it is written back.
#include "fuzzhelp.h"

#include <cstring>

#include "sheets/kvxexportparam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = fuzz::open("export.txt", data, size);
    if (!f)
        return 0;
    KVXExportParam p;
    Init_KVXExportParam(&p);
    // A file holds at most as many records as it has bytes.
    for (size_t n = 0; n <= size && Read_KVXExportParam(f, nullptr, &p); ++n) {
        if (p.params.nR > 0)
            fuzz::finite("export reals", p.params.R, (size_t)p.params.nR);
        for (int i = 0; i < p.params.nC; ++i)
            if (p.params.C[i] && strlen(p.params.C[i]) > 100000)
                abort();
        fuzz::written([&](FILE *out) { Write_KVXExportParam(out, &p); });
    }
    Destroy_KVXExportParam(&p);
    std::fclose(f);
    return 0;
}

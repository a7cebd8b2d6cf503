// Fuzz target of the position's reader of its annex choice file
// (TARV31_DATA::Annex_Datei_Lesen, as read_data and the check before a run
// call it): the file read in text mode, the id entry and the line "0"
// behind it. A file it refuses has a reason; a name it hands out is 1 to 99
// bytes of a file without a zero byte, and the file as the save writes it
// for that name reads back as the same name.
#include "fuzzhelp.h"

#include <cstring>
#include <string>

#include "base/ifile.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

namespace {

// The position's reader on the file pfad: its result, the name in name (100
// bytes) and the reason in *grund.
int lesen(const std::string &pfad, char *name, std::string *grund)
{
    snprintf(NADFILENAME, sizeof NADFILENAME, "%s", pfad.c_str());
    return TARV31_DATA::Annex_Datei_Lesen(name, grund);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    char name[100];
    std::string grund;
    const int gelesen = lesen(fuzz::put("POS_01.nad", data, size), name, &grund);
    if (gelesen != 0) {
        if (gelesen != -1 || grund.empty()) {
            std::fprintf(stderr, "a file refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const size_t n = std::strlen(name);
    if (n == 0 || n > 99 || std::memchr(data, '\0', size)) {
        std::fprintf(stderr, "a name that no file gives\n");
        std::abort();
    }
    // The file as the save writes it (in text mode) reads back as the same
    // name.
    const std::string pfad = fuzz::scratch() + "/POS_02.nad";
    const std::string wieder = "\n\nACTIV_NADNAME\n\xAE" + std::string(name) + "\xAF\n0\n";
    char zurueck[100];
    if (IFILE_SchreibText(pfad.c_str(), wieder.data(), wieder.size()) != 0 || lesen(pfad, zurueck, &grund) != 0 ||
        std::strcmp(zurueck, name) != 0) {
        std::fprintf(stderr, "the file as written does not read back\n");
        std::abort();
    }
    return 0;
}

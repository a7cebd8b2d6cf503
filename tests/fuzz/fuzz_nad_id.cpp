// Fuzz target of the reader of the position's annex choice: the id entry
// read from the text of the file as the position's reader takes it in (text
// mode). A name it hands out is 1 to 99 bytes without a zero byte, and the
// entry as written for that name reads back as the same name.
#include "fuzzhelp.h"

#include "annex/nad_activ.h"
#include "base/ifile.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string pfad = fuzz::put("POS_01.nad", data, size);
    size_t laenge = 0;
    char *text = IFILE_LiesGanz(pfad.c_str(), "r", &laenge, nullptr);
    if (!text)
        return 0;
    char name[100];
    size_t ende = 0;
    const char *grund = nullptr;
    const int gelesen = NAD_ID_Lesen(text, laenge, name, &ende, &grund);
    const bool null = std::memchr(text, '\0', laenge) != nullptr;
    std::free(text);
    if (!gelesen) {
        if (!grund || !*grund) {
            std::fprintf(stderr, "an entry refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const size_t n = std::strlen(name);
    if (n == 0 || n > 99 || ende > laenge || null) {
        std::fprintf(stderr, "a name or an end that no entry gives\n");
        std::abort();
    }
    // The entry as the writer puts it into the file reads back as itself.
    const std::string wieder = "\n\nACTIV_NADNAME\n\xAE" + std::string(name) + "\xAF\n0\n";
    char zurueck[100];
    if (!NAD_ID_Lesen(wieder.data(), wieder.size(), zurueck, &ende, &grund) || std::strcmp(zurueck, name) != 0) {
        std::fprintf(stderr, "the entry as written does not read back\n");
        std::abort();
    }
    return 0;
}

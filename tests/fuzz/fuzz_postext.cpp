// Fuzz target of the position text file: the position's number and title as
// the product family's programs read them, in the one-line and the
// three-line form. Both must end within their fields.
#include "fuzzhelp.h"

#include "sheets/posdetail.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = fuzz::put("POS.TXT", data, size);
    Lies_Pos_Text_File(path.c_str());
    if (memchr(position.nummer, '\0', sizeof position.nummer) == nullptr
        || memchr(position.titel, '\0', sizeof position.titel) == nullptr) {
        std::fprintf(stderr, "position number or title not ended within its field\n");
        std::abort();
    }
    return 0;
}

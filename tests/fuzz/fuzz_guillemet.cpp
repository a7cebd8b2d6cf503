// Fuzz target of the guillemet and quoted string readers: the first two bytes
// of an input are the delimiters of the quoted strings, the third the size of
// their buffer, the rest is the file, read by the readers in turn until it
// ends. Every buffer is exactly as large as the reader's contract says, so a
// write past it is caught.
#include "fuzzhelp.h"

#include "base/guillemet.h"
#include "sheets/posdetail.h"
#include "sheets/sheettools.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    int open = data[0], close = data[1], quoted = data[2] % 64 + 1;
    FILE *f = fuzz::open("texte.txt", data + 3, size - 3);
    if (!f)
        return 0;
    std::vector<char> velk(100), quote(static_cast<size_t>(quoted)), special(256), text(101), copy(17);
    for (int turn = 0; !feof(f) && turn < 1024; turn++) {
        switch (turn % 5) {
        case 0:
            Get_VELK_String(f, velk.data());
            Remove_String_Spaces(velk.data(), 3);
            break;
        case 1:
            Get_Quoted_String(f, quote.data(), quoted, open, close);
            Copy_String_Spaces(quote.data(), copy.data(), int(copy.size()), 7);
            break;
        case 2:
            Get_Special_String(f, special.data());
            break;
        case 3:
            Lies_Text(f, text.data());
            break;
        case 4:
            Get_Next_VELK_Character(f);
            break;
        }
    }
    fclose(f);
    return 0;
}

// Fuzz target of keyword spooling: the first line of an input is the keyword,
// the second the stop keyword, the rest is the file, searched and read line
// by line by every spooling reader in turn.
#include "fuzzhelp.h"

#include "base/spool.h"
#include "sheets/sheettools.h"

#include <string>
#include <vector>

namespace {

// The next line of the input (without its LF) and the position behind it.
std::string line(const uint8_t *data, size_t size, size_t &pos)
{
    std::string out;
    while (pos < size && data[pos] != '\n')
        out += char(data[pos++]);
    if (pos < size)
        pos++;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t pos = 0;
    std::string key = line(data, size, pos);
    std::string stop = line(data, size, pos);
    FILE *f = fuzz::open("spool.txt", data + pos, size - pos);
    if (!f)
        return 0;
    int value = 0;
    std::vector<char> buf(80), nl(40);
    SpoolFILE(f, key.c_str(), 1);
    Spool_to_Keyword(key.c_str(), f, &value);
    rewind(f);
    // A search that fails goes back to where it began, so the turns are counted.
    for (int turn = 0; !feof(f) && turn < 64; turn++) {
        switch (turn % 4) {
        case 0:
            Spool_Forward_Until(f, key.c_str(), stop.c_str(), &value);
            break;
        case 1:
            ReadLineFILE(f, buf.data(), int(buf.size()));
            break;
        case 2:
            fgets_nl(nl.data(), int(nl.size()), f);
            break;
        case 3:
            if (!SpoolFILE(f, key.c_str(), 0))
                SkipLineFILE(f);
            break;
        }
    }
    fclose(f);
    return 0;
}

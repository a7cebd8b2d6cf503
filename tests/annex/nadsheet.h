// Fixture of the national-annex sheet tests: the scratch folders of the set
// tests with the flag strip and the button pictures of the build, the sheet
// engine without presenter, and the texts the sheets drew.
#pragma once

#include <cstdlib>
#include <string>

#include "nadfolders.h"
#include "tests/sheets/viewareafixture.h"

namespace nadtest {

struct SheetFolders : Folders {
    SheetFolders()
    {
        const std::string from = std::string(WQLS_BUILD_DATA_DIR) + "/NAD/";
        for (const char *f : {"EuroFlags.bmp", "Buttons.bmp"})
            copy(from + f, data + "/NAD/" + f);
    }
};

// Every text drawn since the record was last cleared, one per line (a bold
// or shadowed text, drawn twice a pixel apart, once).
inline std::string drawnTexts()
{
    std::string out;
    PX_PRIMITIVE last{};
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (!p || p->kind != PX_PRIM_TEXT)
            continue;
        bool twice = last.kind == PX_PRIM_TEXT && std::abs(p->x1 - last.x1) == 1 && p->y1 == last.y1 &&
                    std::string(p->text) == last.text;
        if (!twice)
            out += std::string(p->text) + "\n";
        last = *p;
    }
    return out;
}

} // namespace nadtest

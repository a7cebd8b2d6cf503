// Test helper for the files of a position: the file names of the run point
// into a scratch folder while the object lives, with the national-annex
// folders of the build, and are put back afterwards.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "model/posdateien.h"
#include "tests/annex/nadfolders.h"
#include "tests/annex/nadpointers.h"

namespace posdatei {

struct Position {
    nadtest::Folders dirs;
    nadtest::RestorePointers zeiger;
    char alt_inp[sizeof INPUTFILENAME], alt_oli[sizeof OLIFILENAME], alt_nad[sizeof NADFILENAME];

    Position()
    {
        memcpy(alt_inp, INPUTFILENAME, sizeof alt_inp);
        memcpy(alt_oli, OLIFILENAME, sizeof alt_oli);
        memcpy(alt_nad, NADFILENAME, sizeof alt_nad);
        snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", inp().c_str());
        snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", oli().c_str());
        snprintf(NADFILENAME, sizeof NADFILENAME, "%s", nad().c_str());
    }
    ~Position()
    {
        memcpy(INPUTFILENAME, alt_inp, sizeof alt_inp);
        memcpy(OLIFILENAME, alt_oli, sizeof alt_oli);
        memcpy(NADFILENAME, alt_nad, sizeof alt_nad);
    }
    std::string inp() const { return dirs.tmp.file("POS_07.inp"); }
    std::string oli() const { return dirs.tmp.file("POS_07.oli"); }
    std::string nad() const { return dirs.tmp.file("POS_07.nad"); }
};

} // namespace posdatei

// The running program as the program filter sees it, for tests of the part
// flags: a program whose definition lists the parts it uses (masks per
// group), or a program known only by its number. Everything is put back
// when the object dies.
#pragma once
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "annex/nad_filter.h"

namespace nadtest {

class ProgramFilter {
public:
    // Parts by masks: {group, "0110..."} ('0' hides a part).
    static ProgramFilter parts(std::initializer_list<std::pair<int, const char *>> masks)
    {
        ProgramFilter f;
        for (auto &m : masks)
            FILT[0].mask[m.first] = strdup(m.second);
        FILT[0].by_parts = 1;
        ACTIV_APPNUM = 42;
        ALL_PROGS = 0;
        return f;
    }
    // A program without masks, known by its number.
    static ProgramFilter program(int number)
    {
        ProgramFilter f;
        FILT[0].number = number;
        ACTIV_APPNUM = number;
        ALL_PROGS = 0;
        return f;
    }
    ProgramFilter(ProgramFilter &&o) noexcept : saved_(o.saved_), n_(o.n_), base_(o.base_), app_(o.app_),
                                                 appnum_(o.appnum_), all_(o.all_), owner_(o.owner_)
    {
        o.owner_ = false;
    }
    ~ProgramFilter()
    {
        if (!owner_)
            return;
        for (char *m : FILT[0].mask)
            free(m);
        FILT[0] = saved_;
        N_FILTER = n_;
        BASE = base_;
        APP = app_;
        ACTIV_APPNUM = appnum_;
        ALL_PROGS = all_;
    }

private:
    ProgramFilter()
        : saved_(FILT[0]), n_(N_FILTER), base_(BASE), app_(APP), appnum_(ACTIV_APPNUM), all_(ALL_PROGS)
    {
        std::memset(&FILT[0], 0, sizeof FILT[0]);
        N_FILTER = 1;
        BASE = 1;
        APP = 0;
    }
    NAD_FILTER saved_;
    int n_, base_, app_, appnum_, all_;
    bool owner_ = true;
};

} // namespace nadtest

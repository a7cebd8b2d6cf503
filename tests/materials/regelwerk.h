// Test helper: puts one of the three timber rule sets in force for a scope and
// restores the program-wide EC5 pointer afterwards.
#pragma once
#include "annex/nad_pointer.h"

namespace testregel {

enum Regel { DIN, EC_EMPFOHLEN, EC_DEUTSCHLAND };

inline const char *name(Regel r)
{
    return r == DIN ? "DIN 1052" : (r == EC_EMPFOHLEN ? "EN 1995-1-1" : "EN 1995-1-1 + NA");
}

// The block holds the recommended values (k_cr rule 1, k_cr 0.67 / 1.0, table NA.1 (b)
// off) or, for the German annex, the nation flag with k_cr rule 2 and table NA.1 (b) on.
class Regelwerk {
public:
    explicit Regelwerk(Regel r) : alt_(NAD_EC5_PARAMS)
    {
        Set_Default_NAD_EC5_Params(&block_);
        if (r == EC_DEUTSCHLAND) {
            Set_NationFlag_EC5(&block_, 1);
            block_.na_tab_1_b = 1;
            block_.k_cr_modus = 2;
        }
        NAD_EC5_PARAMS = r == DIN ? nullptr : &block_;
    }
    ~Regelwerk() { NAD_EC5_PARAMS = alt_; }
    Regelwerk(const Regelwerk &) = delete;
    Regelwerk &operator=(const Regelwerk &) = delete;
    EC5_PARAMS &block() { return block_; }
private:
    EC5_PARAMS block_;
    EC5_PARAMS *alt_;
};

constexpr Regel ALLE[] = {DIN, EC_EMPFOHLEN, EC_DEUTSCHLAND};

} // namespace testregel

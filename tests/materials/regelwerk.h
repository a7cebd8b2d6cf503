// Test helper: puts one of the three timber rule sets in force for a scope and
// restores the program-wide EC5 pointer afterwards.
#pragma once
#include <cstring>
#include "annex/nad_pointer.h"

namespace testregel {

enum Regel { DIN, EC_EMPFOHLEN, EC_DEUTSCHLAND };

inline const char *name(Regel r)
{
    return r == DIN ? "DIN 1052" : (r == EC_EMPFOHLEN ? "EN 1995-1-1" : "EN 1995-1-1 + NA");
}

// Block fields the material lookups read, set as the recommended values (k_cr rule 1,
// k_cr 0.67 / 1.0, na_tab_1_b clear) or as a German set (k_cr rule 2, na_tab_1_b set).
class Regelwerk {
public:
    explicit Regelwerk(Regel r) : alt_(NAD_EC5_PARAMS)
    {
        std::memset(&block_, 0, sizeof block_);
        block_.k_cr_modus = 1;
        block_.k_cr_Vollholz_BSH = 0.67;
        block_.k_cr_andere = 1.0;
        if (r == EC_DEUTSCHLAND) {
            block_.nation_flag = 1;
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

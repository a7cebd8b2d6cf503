// The load lists of the take-over benchmarks, in the shapes that cost the
// pairing most or least: a chain of loads whose neighbours share names and
// numbers, all alike, twins, all distinct, and a chain of distinct values
// that only its first load ties to the position (each of the others takes
// its side along the chain, the last through all of them). Each load acts
// in y on a plate 12 m wide, at the plate's centre, load-duration class 3.
#ifndef BENCH_LASTLISTEN_H
#define BENCH_LASTLISTEN_H

#include <string>
#include <vector>

enum Lastform { KETTE, ALLE_GLEICH, ZWILLINGE, VERSCHIEDEN, KETTE_IM_ZWEIFEL };

inline const char *lastform_name(int form)
{
    static const char *const namen[] = {"Kette", "alle gleich", "Zwillinge", "verschieden", "Kette im Zweifel"};
    return namen[form];
}

struct Benchlast {
    std::string name;
    int nr;
    double w; // line load [kN/m]
};

// The k-th load of a list: in a chain each shares its name with one
// neighbour and its number with the other, all with the same values.
inline Benchlast benchlast(int form, int k)
{
    switch (form) {
    case KETTE:
        return {"L" + std::to_string((k + 1) / 2), k / 2 + 1, 2.0};
    case ALLE_GLEICH:
        return {"Wind", 1, 2.0};
    case KETTE_IM_ZWEIFEL:
        return {"L" + std::to_string((k + 1) / 2), k / 2 + 1, k == 0 ? 2.0 : 10.0 + 0.01 * k};
    case ZWILLINGE:
        return {"W" + std::to_string(k / 2), k / 2 + 1, 1.0 + 0.01 * (k / 2)};
    default:
        return {"L" + std::to_string(k), k + 1, 1.0 + 0.01 * k};
    }
}

// Every third load of the position acts from one side.
inline bool benchlast_einseitig(int k)
{
    return k % 3 == 0;
}

// The position's k-th load: the list's own, but in a chain in doubt only
// its first load's values come back, all others are another load's.
inline Benchlast benchlast_position(int form, int k)
{
    if (form == KETTE_IM_ZWEIFEL && k > 0)
        return {"P" + std::to_string(k), 20000 + k, 1.0};
    return benchlast(form, k);
}

#endif

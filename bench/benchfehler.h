// A benchmark that cannot measure what it is meant to (the position does not
// calculate, cannot be saved and read, a run does not end) says so and makes
// its program end with a non-zero status, so that ./build.sh bench fails.
#ifndef BENCH_BENCHFEHLER_H
#define BENCH_BENCHFEHLER_H

#include <benchmark/benchmark.h>

// Whether a benchmark of this program reported an error.
inline bool &Bench_Fehlgeschlagen()
{
    static bool fehler = false;
    return fehler;
}

inline void Bench_Fehler(benchmark::State &state, const char *text)
{
    Bench_Fehlgeschlagen() = true;
    state.SkipWithError(text);
}

#endif

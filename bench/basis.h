// The yardstick of the calculation benchmarks: sorting 100 000 numbers,
// measured in the same run, so that figures of different machines compare.
#ifndef BENCH_BASIS_H
#define BENCH_BASIS_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

// The fastest of 20 sorts, in seconds.
inline double basis_sekunden()
{
    static double t = -1;
    if (t < 0) {
        std::mt19937 gen(17);
        std::vector<double> v(100000);
        double best = 1e30;
        for (int r = 0; r < 20; ++r) {
            for (double &x : v)
                x = std::uniform_real_distribution<double>(0, 1)(gen);
            const auto a = std::chrono::steady_clock::now();
            std::sort(v.begin(), v.end());
            benchmark::DoNotOptimize(v.data());
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
        }
        t = best;
    }
    return t;
}

#endif

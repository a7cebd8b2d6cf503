// Speed of a whole batch run of wqls on the example position (program start,
// libraries, position, calculation, document and answer), as a multiple of
// starting and quitting a bare Qt application measured in the same run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

#include "benchfehler.h"

namespace {

std::string g_ordner;

// Runs the program with its arguments and waits for it: its exit code, -1
// when it could not be started or did not end normally.
int starte(const char *programm, std::initializer_list<const char *> args)
{
    std::vector<char *> argv{const_cast<char *>(programm)};
    for (const char *a : args)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, programm, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void kopiere(const std::string &von, const std::string &nach)
{
    std::ifstream a(von, std::ios::binary);
    std::ofstream b(nach, std::ios::binary | std::ios::trunc);
    b << a.rdbuf();
}

// Each run answers into the exchange file: it is handed over anew.
void austauschdatei()
{
    kopiere(WQLS_EXAMPLES_DIR "/DECKE_01.x", g_ordner + "/DECKE_01.x");
}

double sekunden(std::chrono::steady_clock::time_point a)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The yardstick: the fastest of 20 starts of a bare Qt application.
double basis_sekunden()
{
    static double t = -1;
    if (t < 0) {
        double best = 1e30;
        for (int r = 0; r < 20; ++r) {
            const auto a = std::chrono::steady_clock::now();
            starte(QAPP_EXE, {});
            best = std::min(best, sekunden(a));
        }
        t = best;
    }
    return t;
}

void BM_QApplication_Start(benchmark::State &state)
{
    for (auto _ : state)
        if (starte(QAPP_EXE, {}) != 0) {
            Bench_Fehler(state, "the bare application did not start");
            return;
        }
}

void BM_wqls_Stapellauf(benchmark::State &state)
{
    double summe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        austauschdatei();
        state.ResumeTiming();
        const auto a = std::chrono::steady_clock::now();
        // A batch run that reaches its end returns 1.
        if (starte(WQLS_EXE, {"DECKE", "0", "1", "0"}) != 1) {
            Bench_Fehler(state, "the batch run did not reach its end");
            return;
        }
        summe += sekunden(a);
    }
    state.counters["x_QApplication"] = summe / (double)state.iterations() / basis_sekunden();
}

BENCHMARK(BM_QApplication_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_wqls_Stapellauf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    setlocale(LC_NUMERIC, "C");
    // The example in a scratch folder, which the runs take as their working
    // directory; no display and a scratch user folder.
    QTemporaryDir ordner;
    g_ordner = ordner.path().toStdString();
    for (const char *suffix : {".inp", ".nad", ".txt", ".x"})
        kopiere(WQLS_EXAMPLES_DIR "/DECKE_01" + std::string(suffix), g_ordner + "/DECKE_01" + suffix);
    setenv("_KVX_CWD_", g_ordner.c_str(), 1);
    std::filesystem::create_directories(g_ordner + "/dram");
    setenv("DRAM", (g_ordner + "/dram").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder; where the session has none, a
    // scratch one keeps its complaint out of the figures.
    if (!getenv("XDG_RUNTIME_DIR")) {
        const std::string laufzeit = g_ordner + "/runtime";
        std::filesystem::create_directories(laufzeit);
        std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench_Fehlgeschlagen() ? 1 : 0;
}

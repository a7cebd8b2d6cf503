// Speed of a whole batch run of wqls on the example position (program start,
// libraries, position, calculation, document and answer), as a multiple of
// starting and quitting a bare Qt application measured in the same run; and
// of batch runs that take over 4 000 load cases as a chain of shared names
// and numbers, as a multiple of those that take over as many distinct ones.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

#include "benchfehler.h"
#include "lastlisten.h"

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

std::string lies(const std::string &datei)
{
    std::ifstream a(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(a), std::istreambuf_iterator<char>());
}

void schreibe(const std::string &datei, const std::string &text)
{
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << text;
}

// The example position with n load cases of a shape in its own folder,
// and the exchange file that hands over the first n - 1 of them: a load in y
// of w kN/m at the centre of the 12 m wide plate is a resultant of 12 w.
// False where the example's load block is not where it was.
bool lastposition(const std::string &ordner, int form, int n)
{
    std::filesystem::create_directories(ordner);
    for (const char *suffix : {".nad", ".txt"})
        kopiere(WQLS_EXAMPLES_DIR "/DECKE_01" + std::string(suffix), ordner + "/DECKE_01" + suffix);
    std::string inp = lies(WQLS_EXAMPLES_DIR "/DECKE_01.inp");
    const std::string block =
        "2\r\n3.4 0 1 1 3 1\r\nWind in y-Richtung\r\n1.2 0 0 0 2 2\r\nSchiefstellung in x-Richtung\r\n";
    const size_t wo = inp.find(block);
    std::string x = lies(WQLS_EXAMPLES_DIR "/DECKE_01.x");
    const size_t lasten = x.find("#LOADS\r\n");
    if (wo == std::string::npos || lasten == std::string::npos)
        return false;
    std::string position = std::to_string(n) + "\r\n", uebergeben = "#LOADS\r\n";
    char zeile[200];
    for (int k = 0; k < n; ++k) {
        const Benchlast p = benchlast_position(form, k), b = benchlast(form, k);
        snprintf(zeile, sizeof zeile, "%.6g 0 1 %d 3 %d\r\n", p.w, benchlast_einseitig(k) ? 0 : 1, p.nr);
        position += zeile + p.name + "\r\n";
        snprintf(zeile, sizeof zeile, " \xAE%s\xAF %d 0.0 %.6g 6.0 4.0 3\r\n", b.name.c_str(), b.nr, 12 * b.w);
        if (k < n - 1)
            uebergeben += zeile;
    }
    schreibe(ordner + "/DECKE_01.inp", inp.replace(wo, block.size(), position));
    schreibe(ordner + "/DECKE_01.vorlage", x.substr(0, lasten) + uebergeben);
    return true;
}

// One batch run in a folder of lastposition, its exchange file handed over
// anew: its time in seconds, negative where it did not reach its end.
double lastlauf(const std::string &ordner)
{
    kopiere(ordner + "/DECKE_01.vorlage", ordner + "/DECKE_01.x");
    setenv("_KVX_CWD_", ordner.c_str(), 1);
    const auto a = std::chrono::steady_clock::now();
    const int code = starte(WQLS_EXE, {"DECKE", "0", "1", "0"});
    const double t = sekunden(a);
    setenv("_KVX_CWD_", g_ordner.c_str(), 1);
    return code == 1 ? t : -1;
}

// 4 000 load cases taken over as a chain against as many distinct ones,
// each run beside the other so that both meet the machine alike.
void BM_wqls_Lastkette(benchmark::State &state)
{
    const int n = (int)state.range(0);
    const std::string kette = g_ordner + "/kette", verschieden = g_ordner + "/verschieden";
    if (!lastposition(kette, KETTE, n) || !lastposition(verschieden, VERSCHIEDEN, n)) {
        Bench_Fehler(state, "the example position's load block is not where it was");
        return;
    }
    double t_kette = 0, t_verschieden = 0;
    for (auto _ : state) {
        const double v = lastlauf(verschieden), k = lastlauf(kette);
        if (v < 0 || k < 0) {
            Bench_Fehler(state, "a batch run with the load list did not reach its end");
            return;
        }
        t_verschieden += v;
        t_kette += k;
    }
    state.counters["Lastfaelle"] = n;
    state.counters["Kette_s"] = t_kette / (double)state.iterations();
    state.counters["verschieden_s"] = t_verschieden / (double)state.iterations();
    state.counters["x_verschieden"] = t_kette / t_verschieden;
}

BENCHMARK(BM_QApplication_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_wqls_Stapellauf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_wqls_Lastkette)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

// Speed of the whole calculation of a position (cal_nachweise) with 10, 100,
// 400 and 9 999 walls (the most a position can have) under 50 load cases,
// and of saving, reading and documenting its input, against a fixed
// yardstick measured in the same run, so that the growth with walls x load
// cases shows on any machine.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <random>
#include <vector>

#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

#include "basis.h"
#include "benchfehler.h"

namespace {

const int LASTEN = 50;

Wand wand(double xa, double ya, double xe, double ye, int num)
{
    Wand w(xa, ya, xe, ye);
    w.cal_richtung(0.01);
    w.cal_l();
    w.num = num;
    return w;
}

// A 40 m x 20 m plate with n walls: half along x, half along y, on about a
// quarter as many lines per direction as there are walls, two 4 m walls and
// more per line; both sheathing sides OSB/3 nailed; 50 load cases in x and y
// with eccentricities and every load-duration class from permanent to very
// short.
void position(TARV31_DATA &m, int n)
{
    m.Tafel_b = 40;
    m.Tafel_h = 20;
    m.Tafel_b_eff = 20;
    m.Tafel_h_eff = 20;
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    m.scheibe_kombiniert = 1;
    m.waende.clear();
    const int nx = n / 2, ny = n - nx;
    const int linien_x = std::max(2, nx / 2), linien_y = std::max(2, ny / 2);
    for (int i = 0; i < nx; ++i) {
        const double y = 20.0 * (i % linien_x) / (linien_x - 1);
        const double x = 4.0 * ((i / linien_x) % 9);
        m.waende.append(wand(x, y, x + 4, y, m.waende.size() + 1));
    }
    for (int i = 0; i < ny; ++i) {
        const double x = 40.0 * (i % linien_y) / (linien_y - 1);
        const double y = 4.0 * ((i / linien_y) % 4);
        m.waende.append(wand(x, y, x, y + 4, m.waende.size() + 1));
    }
    for (int s = 0; s < 2; ++s) {
        m.bpl_aktiv[s] = 1;
        m.bpl_typ[s] = 4;
        m.bpl_guete[s] = 1;
        m.bpl_t[s] = 15;
        m.vm_typ[s] = 0;
        m.vm_d[s] = 3.1;
        m.vm_l[s] = 80;
        m.vm_av[s] = 75;
        m.vm_reihig[s] = 0;
    }
    m.lasten.clear();
    for (int k = 0; k < LASTEN; ++k) {
        H_LAST l;
        l.w = 1.0 + 0.1 * k;
        l.e = 0.5 * (k % 5 - 2);
        l.richtung = k % 2;
        l.kled = k % 5;
        l.beidseitig = (k / 2) % 2;
        m.lasten.append(l);
    }
}

void BM_cal_nachweise(benchmark::State &state)
{
    const int n = (int)state.range(0);
    TARV31_DATA m;
    position(m, n);
    int err_vm = 0;
    const int fehler = m.cal_nachweise(&err_vm);
    if (fehler != 0 || err_vm != 0) {
        Bench_Fehler(state, "the position does not calculate");
        return;
    }
    double summe = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.cal_nachweise(&err_vm));
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    }
    state.SetItemsProcessed(state.iterations() * n * LASTEN);
    state.counters["Waende"] = n;
    state.counters["Lasten"] = LASTEN;
    state.counters["x_Basis"] = summe / (double)state.iterations() / basis_sekunden();
    state.counters["U_max"] = m.ausnutzung_max;
}

BENCHMARK(BM_cal_nachweise)->Arg(10)->Arg(100)->Arg(400)->Arg(9999)->Unit(benchmark::kMillisecond);

// Saving, reading and documenting the input of a position with n walls: the
// files and the document's wall tables and plan grow with the walls alone,
// so the time per wall (x_Basis_je_Wand) stays flat from 1000 to 9 999, the
// most walls a position can have.
void BM_Eingabe_Datei_Dokument(benchmark::State &state)
{
    const int n = (int)state.range(0);
    QTemporaryDir ordner;
    snprintf(PROJECT, sizeof PROJECT, "BENCH");
    snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s/BENCH_01.inp", ordner.path().toLocal8Bit().constData());
    snprintf(NADFILENAME, sizeof NADFILENAME, "%s/BENCH_01.nad", ordner.path().toLocal8Bit().constData());
    snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s/BENCH_01.oli", ordner.path().toLocal8Bit().constData());
    TARV31_DATA m;
    position(m, n);
    double summe = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        if (m.write_data() != 0 || m.read_data() != 0) {
            Bench_Fehler(state, "the position cannot be saved and read");
            return;
        }
        m.Print_EingabedatenAbbruch();
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Waende"] = n;
    state.counters["x_Basis_je_Wand"] = summe / (double)state.iterations() / basis_sekunden() / n;
}

BENCHMARK(BM_Eingabe_Datei_Dokument)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setlocale(LC_NUMERIC, "C");
    // The national-annex set list is kept in the user's folder: a scratch one
    // unless the environment names it.
    QTemporaryDir dram;
    if (!getenv("DRAM"))
        setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
    NAD_EC5_PARAMS = Inquire_ActivNadEC5Params();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench_Fehlgeschlagen() ? 1 : 0;
}

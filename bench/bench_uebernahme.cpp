// Speed of taking the loads over: the pairing of the load cases handed over
// with the position's one load case longer, their attack sides, the notes
// and the import question's summary, for 1 000 and 9 999 load cases (the
// most a position can have) in each shape of bench/lastlisten.h. The time
// per load case (x_Basis_je_Lastfall) stays about flat where the work
// grows linearly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "model/mive_data.h"
#include "model/tarv31_data.h"

#include "basis.h"
#include "benchfehler.h"
#include "lastlisten.h"

namespace {

void BM_Lastuebernahme(benchmark::State &state)
{
    const int form = (int)state.range(0), n = (int)state.range(1);
    MIVE_DATA &H = HDATA;
    H.sys_xa = H.xa = 0;
    H.sys_ya = H.ya = 0;
    H.sys_xe = H.xe = 12;
    H.sys_ye = H.ye = 8;
    H.waende.clear();
    H.lasten.clear();
    TARV31_DATA m;
    m.datei_version = 23;
    for (int k = 0; k < n; ++k) {
        const Benchlast p = benchlast_position(form, k), b = benchlast(form, k);
        H_LAST l;
        l.richtung = 1;
        l.nr = p.nr;
        l.name = QString::fromStdString(p.name);
        l.w = p.w;
        l.kled = 3;
        l.beidseitig = benchlast_einseitig(k) ? 0 : 1;
        m.lasten.append(l);
        if (k == n - 1)
            break;
        MIVE_LAST h;
        h.w_y = b.w * 12;
        h.x_last = 6;
        h.y_last = 4;
        h.kled = 3;
        h.nr = b.nr;
        snprintf(h.name, sizeof h.name, "%s", b.name.c_str());
        H.lasten.append(h);
    }
    double summe = 0;
    int laenge = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        const QString frage = m.MIVE_Lastangriff();
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
        laenge = frage.size();
        if (laenge == 0) {
            Bench_Fehler(state, "the import question says nothing of the loads");
            return;
        }
    }
    H.lasten.clear();
    state.SetLabel(lastform_name(form));
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Lastfaelle"] = n;
    state.counters["x_Basis_je_Lastfall"] = summe / (double)state.iterations() / basis_sekunden() / n;
    state.counters["Zeichen"] = laenge;
}

BENCHMARK(BM_Lastuebernahme)
    ->ArgsProduct({{KETTE, ALLE_GLEICH, ZWILLINGE, VERSCHIEDEN, KETTE_IM_ZWEIFEL}, {1000, 9999}})
    ->Unit(benchmark::kMillisecond);

} // namespace

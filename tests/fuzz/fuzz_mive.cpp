// Fuzz target of the exchange file with the wall and load program: what the
// reader puts into HDATA and the start record must be finite and within its
// fields, a file it refuses hands nothing over and says why, and taking it
// over into a position must give finite load cases.
#include "fuzzhelp.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "start/mive_datei.h"
#include "model/posdateien.h"
#include "model/mive_data.h"
#include "model/tarv31_data.h"

namespace {

void leeren()
{
    ProgramModus = PROGRAMM_MODUS();
    MIVE_DATA &H = HDATA;
    H.sys_xa = H.sys_ya = H.sys_xe = H.sys_ye = 0;
    H.xa = H.ya = H.xe = H.ye = 0;
    H.waende.clear();
    H.lasten.clear();
}

// The take-over's warnings go to standard error; here they go nowhere.
struct Stumm {
    int alt;
    Stumm()
    {
        std::fflush(stderr);
        alt = dup(2);
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~Stumm()
    {
        std::fflush(stderr);
        dup2(alt, 2);
        close(alt);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    leeren();
    const std::string path = fuzz::put("POS_01.x", data, size);
    const int gelesen = MIVE_Datei_Lesen(path.c_str());

    const MIVE_DATA &H = HDATA;
    if ((gelesen == MIVE_DATEI_AUFRUF_FEHLT || gelesen == MIVE_DATEI_BESCHAEDIGT) &&
        (MIVE_Datei_Fehler().isEmpty() || H.xe != 0 || H.ye != 0 || !H.waende.isEmpty() || !H.lasten.isEmpty())) {
        std::fprintf(stderr, "a refused exchange file handed data over, or no reason\n");
        std::abort();
    }
    // A call read whole hands over a plate.
    if (gelesen == MIVE_DATEI_GELESEN && ProgramModus.modus != MODUS_INTERAKTIV &&
        !(H.xe - H.xa >= 0.2 && H.ye - H.ya >= 0.2 && H.sys_xe - H.sys_xa >= 0.2 && H.sys_ye - H.sys_ya >= 0.2)) {
        std::fprintf(stderr, "a call read whole without a plate\n");
        std::abort();
    }
    const double system[] = {H.sys_xa, H.sys_ya, H.sys_xe, H.sys_ye, H.xa, H.ya, H.xe, H.ye};
    fuzz::finite("#SYSTEM", system, 8);
    for (const Wand &w : H.waende) {
        const double wand[] = {w.xa, w.ya, w.xe, w.ye, w.d, w.c, w.l, w.get_length(1.0)};
        fuzz::finite("#WAENDE", wand, sizeof wand / sizeof wand[0]);
    }
    for (const MIVE_LAST &l : H.lasten) {
        const double last[] = {l.w_x, l.w_y, l.x_last, l.y_last};
        fuzz::finite("#LOADS", last, 4);
        if (!memchr(l.name, '\0', 100)) {
            std::fprintf(stderr, "load name not ended within 100 bytes\n");
            std::abort();
        }
    }
    if (!memchr(ProgramModus.caller_name, '\0', sizeof ProgramModus.caller_name)) {
        std::fprintf(stderr, "caller name not ended within its field\n");
        std::abort();
    }

    TARV31_DATA m;
    m.datei_version = 23;
    m.compare_MIVE_DATA();
    {
        Stumm stumm;
        m.convert_MIVE_DATA(-1);
    }
    for (const H_LAST &l : m.lasten) {
        const double last[] = {l.w, l.e};
        fuzz::finite("load case", last, 2);
    }
    m.compare_MIVE_DATA();
    leeren();
    return 0;
}

// Fuzz target of the position input file: whatever the reader makes of a
// file must hold finite numbers only, and what it made must come back
// unchanged when written and read again (the file written twice is the
// same, byte for byte).
#include "fuzzhelp.h"

#include <cmath>
#include <cstring>

#include "model/posdateien.h"
#include "model/tarv31_data.h"

namespace {

void endlich(const char *was, double v)
{
    fuzz::finite(was, &v, 1);
}

// Every floating-point member that the file carries.
void endlich(const TARV31_DATA &m)
{
    const double einzeln[] = {m.Tafel_b, m.Tafel_h, m.Tafel_b_eff, m.Tafel_h_eff, m.RandRippe_b,
                              m.RandRippe_h, m.InnenRippe_b, m.InnenRippe_h, m.bb_g, m.bb_q, m.ar,
                              m.RandRippeKnicklaenge, m.GurtKnicklaenge};
    fuzz::finite("position", einzeln, sizeof einzeln / sizeof einzeln[0]);
    fuzz::finite("druck_d", m.druck_d, 12);
    for (int s = 0; s < 2; ++s) {
        const double seite[] = {m.bpl_t[s], m.bpl_b[s], m.bpl_h[s], m.vm_av[s], m.vm_d[s], m.vm_d1[s],
                                m.vm_dk[s], m.vm_l[s], m.vm_lef[s], m.vm_klammer_winkel[s],
                                m.vm_d_unterleg[s], m.vm_fuk[s]};
        fuzz::finite("sheathing side", seite, sizeof seite / sizeof seite[0]);
        const MATFREI_DATA &f = m.matfrei[s];
        // The doubles of the material record, from Emean to fhak_exp_rho.
        const size_t n = (offsetof(MATFREI_DATA, fhak_exp_rho) - offsetof(MATFREI_DATA, Emean)) / sizeof(double) + 1;
        fuzz::finite("material", f.Emean, n);
        if (!memchr(f.name, '\0', sizeof f.name)) {
            std::fprintf(stderr, "material name not ended within its field\n");
            std::abort();
        }
    }
    for (const Wand &w : m.waende) {
        const double wand[] = {w.xa, w.ya, w.xe, w.ye, w.d, w.c, w.l, w.get_length(1.0)};
        fuzz::finite("wall", wand, sizeof wand / sizeof wand[0]);
    }
    for (const H_LAST &l : m.lasten) {
        endlich("load w", l.w);
        endlich("load e", l.e);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string eins = fuzz::scratch() + "/POS_01.inp";
    static const std::string zwei = fuzz::scratch() + "/POS_02.inp";
    // No annex id file and no document: the input file alone.
    NADFILENAME[0] = '\0';
    OLIFILENAME[0] = '\0';

    fuzz::put("POS_00.inp", data, size);
    snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s/POS_00.inp", fuzz::scratch().c_str());
    TARV31_DATA a;
    a.read_data();
    endlich(a);

    snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", eins.c_str());
    if (a.write_data() != 0)
        std::abort();
    TARV31_DATA b;
    b.read_data();
    endlich(b);
    snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", zwei.c_str());
    if (b.write_data() != 0)
        std::abort();

    FILE *f1 = std::fopen(eins.c_str(), "rb");
    FILE *f2 = std::fopen(zwei.c_str(), "rb");
    int c1, c2;
    do {
        c1 = getc(f1);
        c2 = getc(f2);
    } while (c1 == c2 && c1 != EOF);
    std::fclose(f1);
    std::fclose(f2);
    if (c1 != c2) {
        std::fprintf(stderr, "the position read back differs from the one written\n");
        std::abort();
    }
    return 0;
}

// Fuzz target of the record store of user-defined materials: the input is
// the store file. Its index must stay inside the file, its texts ended; every
// record of the store's own kind is read as a material record, whose numbers
// must be finite, and written back.
#include "fuzzhelp.h"

#include <cstring>

#include "dialogs/matfreidialog.h"
#include "dialogs/qsx_datastoragemanager.h"
#include "platform/velkwin.h"

namespace {

// The record's lines as the store hands them to its owner: CR LF as LF.
std::string inhalt(const uint8_t *data, size_t size, long ab)
{
    std::string t;
    for (size_t i = (size_t)ab; i < size; ++i)
        if (!(data[i] == '\r' && i + 1 < size && data[i + 1] == '\n'))
            t += (char)data[i];
    return t;
}

void ende(const char *text, size_t n)
{
    if (strnlen(text, n) >= n)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool einmal = [] {
        setenv("DRAM", fuzz::scratch().c_str(), 1);
        Set_CurOb_Programstring("WQLS");
        return true;
    }();
    (void)einmal;
    fuzz::put("WQLS.QSX", data, size);
    Initialize_StorObs("HOLZWERKSTOFF");
    int n = 0;
    long vorher = -1;
    for (STOROB *s = STOROB1; s; s = s->next, ++n) {
        if (s->offset <= vorher || s->inhalt < s->offset || (size_t)s->inhalt > size)
            abort();
        vorher = s->offset;
        ende(s->key, sizeof s->key);
        ende(s->name, sizeof s->name);
        ende(s->datum, sizeof s->datum);
        if (s->status != STOROB_LISTE)
            continue;
        const std::string t = inhalt(data, size, s->inhalt);
        FILE *f = fmemopen((void *)t.data(), t.size(), "r");
        if (!f)
            continue;
        MATFREI_DATA m;
        Matfrei_Init(&m);
        MatFrei = &m;
        Import_Data(f, nullptr);
        std::fclose(f);
        fuzz::finite("material", &m.rho_k, 1);
        for (int i = 0; i < 4; ++i) {
            const double werte[6] = {m.Emean[i], m.Gmean[i], m.fmk[i], m.ftk[i], m.fck[i], m.fvk[i]};
            fuzz::finite("material strengths", werte, 6);
        }
        fuzz::finite("material kmod", &m.kmod[0][0], 15);
        fuzz::finite("material kdef", m.kdef, 3);
        fuzz::finite("material gamma_M", &m.gamma_m, 1);
        const double einbettung[4] = {m.fhak_f, m.fhak_exp_d, m.fhak_exp_t, m.fhak_exp_rho};
        fuzz::finite("material embedment", einbettung, 4);
        ende(m.name, sizeof m.name);
        fuzz::written([&](FILE *out) { Export_Data(out, nullptr); });
        MatFrei = nullptr;
    }
    if (n != N_STOROBS)
        abort();
    return 0;
}

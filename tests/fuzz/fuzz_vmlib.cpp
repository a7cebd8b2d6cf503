// Fuzz target of the fastener library files: the first byte of an input
// chooses the family (its file name and layout), the rest is the file. Every
// table must hold finite numbers only, whatever the reader made of the file.
#include "fuzzhelp.h"

#include "platform/velkwin.h"

namespace {

// Each entry pairs the file name its reader opens with that reader and the table it fills. Exactly
// one of vm and sd is set, and that choice picks the check overload used below.
struct Familie {
    const char *datei;
    int (*lies)(void);
    const VERBINDUNGSMITTEL_LIB *vm;
    const SCHEIBENDUEBEL_LIB *sd;
};

// The order is part of each input's meaning, because the first byte modulo the count picks the
// row. Inserting, removing or reordering rows sends existing corpus inputs to other families.
const Familie FAMILIEN[] = {
    {"ec5_nagel.dat", Lies_lib_nagel, &lib_nagel, nullptr},
    {"ec5_klammer.dat", Lies_lib_klammer, &lib_klammer, nullptr},
    {"ec5_schraube.dat", Lies_lib_schraube, &lib_schraube, nullptr},
    {"ec5_spax_s_tg.dat", Lies_lib_spax_s_tg, &lib_spax_s_tg, nullptr},
    {"ec5_spax_t_tg.dat", Lies_lib_spax_t_tg, &lib_spax_t_tg, nullptr},
    {"ec5_spax_s_vg.dat", Lies_lib_spax_s_vg, &lib_spax_s_vg, nullptr},
    {"ec5_assy_plus_vg_z.dat", Lies_lib_assy_plus_vg_z, &lib_assy_plus_vg_z, nullptr},
    {"ec5_assy_plus_vg_s.dat", Lies_lib_assy_plus_vg_s, &lib_assy_plus_vg_s, nullptr},
    {"ec5_sondernagel.dat", Lies_lib_sondernagel, &lib_sondernagel, nullptr},
    {"ec5_simpson_cna.dat", Lies_lib_simpson_cna, &lib_simpson_cna, nullptr},
    {"ec5_simpson_csa.dat", Lies_lib_simpson_csa, &lib_simpson_csa, nullptr},
    {"ec5_ringduebel_a1.dat", Lies_lib_ringduebel_a1, nullptr, &lib_ringduebel_A1},
    {"ec5_schduebel_c1.dat", Lies_lib_scheibenduebel_c1, nullptr, &lib_scheibenduebel_C1},
    {"ec5_schduebel_c5.dat", Lies_lib_scheibenduebel_c5, nullptr, &lib_scheibenduebel_C5},
    {"ec5_schduebel_c10.dat", Lies_lib_scheibenduebel_c10, nullptr, &lib_scheibenduebel_C10},
    {"ec5_schduebel_B1.dat", Lies_lib_scheibenduebel_b1, nullptr, &lib_scheibenduebel_B1},
    {"ec5_schduebel_c2.dat", Lies_lib_scheibenduebel_c2, nullptr, &lib_scheibenduebel_C2},
    {"ec5_schduebel_c11.dat", Lies_lib_scheibenduebel_c11, nullptr, &lib_scheibenduebel_C11},
};
const size_t N_FAMILIEN = sizeof FAMILIEN / sizeof FAMILIEN[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The static initialiser runs once per process and points the private data path at the scratch
    // folder, where put() writes each library file.
    static const bool ordner = Set_CurOb_Privat_Datapath(fuzz::scratch().c_str());
    (void)ordner;
    // An empty input has no family byte, so nothing is read.
    if (size < 1)
        return 0;
    // For example, a first byte of 20 gives 20 % 18 = 2, which is ec5_schraube.dat.
    const Familie &fam = FAMILIEN[data[0] % N_FAMILIEN];
    Lies_lib_Reset();
    // The family byte is not part of the file: the reader sees bytes 1 onward.
    fuzz::put(fam.datei, data + 1, size - 1);
    fam.lies();
    // A null vm marks a dowel family (the last seven rows), whose table is the one behind sd.
    if (fam.vm)
        fuzz::finite(fam.datei, *fam.vm);
    else
        fuzz::finite(fam.datei, *fam.sd);
    return 0;
}

// The position's coming alive at the start of a run: the fastener
// libraries, the input file, and the take-over of the wall and load
// program's data by start mode.
#include "model/positionsstart.h"

#include "base/bitflag.h"
#include "materials/vmlib.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

namespace {

// The lock of the position as its input file stores it, when one was read.
struct Gespeichert {
    int gelesen = 0;
    int lock_waende = 0, lock_lasten = 0;
} gespeichert;

// Called by the wall and load program, stored position: the user chooses per
// differing part; a differing part kept as stored is no longer the program's,
// so its lock opens. A question closed without an answer keeps every part
// as stored: the differing ones are then no longer the program's either.
void frage_stellen(TARV31_DATA &m, int unterschiede, START_IMPORTFRAGE frage)
{
    const int alte_datei = m.datei_version <= 21 ? 1 : 0;
    if (alte_datei)
        Bit_Set(&unterschiede, START_TEIL_LASTEN);
    int neu = 0;
    if (!frage || !frage(unterschiede, alte_datei, &neu))
        neu = 0;
    int maske = 0;
    if (Bit_Test(unterschiede, START_TEIL_PLATTE)) {
        if (Bit_Test(neu, START_TEIL_PLATTE))
            Bit_Set(&maske, START_TEIL_PLATTE);
        else
            m.lock_waende = 0;
    }
    if (Bit_Test(unterschiede, START_TEIL_WAENDE)) {
        if (Bit_Test(neu, START_TEIL_WAENDE))
            Bit_Set(&maske, START_TEIL_WAENDE);
        else
            m.lock_waende = 0;
    }
    if (Bit_Test(unterschiede, START_TEIL_LASTEN)) {
        if (Bit_Test(neu, START_TEIL_LASTEN))
            Bit_Set(&maske, START_TEIL_LASTEN);
        else
            m.lock_lasten = 0;
    }
    m.convert_MIVE_DATA(maske);
}

} // namespace

void Start_Bibliotheken()
{
    // The order of the fastener dialog's kinds; each reads its file once.
    Lies_lib_nagel();
    Lies_lib_klammer();
    Lies_lib_schraube();
    Lies_lib_assy_plus_vg_z();
    Lies_lib_assy_plus_vg_s();
    Lies_lib_spax_s_vg();
    Lies_lib_spax_t_tg();
    Lies_lib_spax_s_tg();
    Lies_lib_sondernagel();
}

int Start_Gespeicherte_Sperren(int *lock_waende, int *lock_lasten)
{
    *lock_waende = gespeichert.gelesen ? gespeichert.lock_waende : 0;
    *lock_lasten = gespeichert.gelesen ? gespeichert.lock_lasten : 0;
    return gespeichert.gelesen;
}

void Start_Position_Vergessen()
{
    gespeichert = Gespeichert();
}

int Start_Position(START_IMPORTFRAGE frage)
{
    TARV31_DATA &m = QDATA;
    Start_Bibliotheken();
    Start_Position_Vergessen();
    const int neu = m.read_data();
    if (neu < 0)
        return START_LESEFEHLER;
    if (neu == 0)
        gespeichert = {1, m.lock_waende, m.lock_lasten};
    // The position's choice of a set could not be read, or the set it
    // names cannot be loaded: the user learns it now, and nothing is
    // designed until a set is chosen (a batch run is refused before it gets
    // here, and this goes to standard error).
    TARV31_DATA::Annex_Wahlfehler_Melden();
    const int modus = ProgramModus.modus;
    // A new position starts calculable in every mode; without data handed
    // over, its effective heights follow the plate.
    if (neu == 1)
        m.vorgaben_neue_position();
    if (modus == MODUS_INTERAKTIV) {
        if (neu == 1)
            m.wirksame_hoehen_wie_tafel();
        return START_WEITER;
    }

    if (neu == 1) {
        if (modus == MODUS_BATCH || modus == MODUS_MIVE)
            m.convert_MIVE_DATA(-1);
        return START_WEITER;
    }

    if (modus == MODUS_BATCH) {
        const int unterschiede = m.compare_MIVE_DATA();
        if (unterschiede != 0)
            m.convert_MIVE_DATA(unterschiede);
        return START_WEITER;
    }
    if (modus == MODUS_MIVE) {
        const int unterschiede = m.compare_MIVE_DATA();
        if (unterschiede != 0)
            frage_stellen(m, unterschiede, frage);
    }
    return START_WEITER;
}

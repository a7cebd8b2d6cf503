// The position's coming alive at the start of a run: the position read and
// the handed-over data taken by start mode (new and stored positions, the
// import question and its locks).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "materials/vmlibget.h"
#include "model/mive_data.h"
#include "model/positionsstart.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "platform/velkwin.h"
#include "tests/model/modell.h"
#include "tests/model/posdatei.h"
#include "testutil.h"

using namespace modelltest;

namespace {

// What the scripted import question was asked and answers.
struct Frage {
    int gefragt = 0, unterschiede = -1, alte_datei = -1;
    int annehmen = 1, neu = 0;
} frage;

int frage_skript(int unterschiede, int alte_datei, int *neu)
{
    ++frage.gefragt;
    frage.unterschiede = unterschiede;
    frage.alte_datei = alte_datei;
    *neu = frage.neu;
    return frage.annehmen;
}

// A run in a scratch folder: the stored position is a 10 m x 6 m plate with
// its four edge walls and one load in x, single-span model, walls and loads
// locked; HDATA hands over the same plate, walls and load (12 kN in x in the
// middle of the 6 m extent: 2 kN/m) unless a case changes them.
struct Lauf {
    posdatei::Position pos;
    Lauf()
    {
        // The fastener libraries come from the build's data folder.
        Set_CurOb_Privat_Datapath(WQLS_BUILD_DATA_DIR);
        ProgramModus = PROGRAMM_MODUS();
        frage = Frage();
        HDATA.sys_xa = HDATA.sys_ya = HDATA.xa = HDATA.ya = 0;
        HDATA.sys_xe = HDATA.xe = 10;
        HDATA.sys_ye = HDATA.ye = 6;
        TARV31_DATA &m = QDATA;
        randwaende(m, 10, 6);
        m.lasten = {last(2.0, 0)};
        HDATA.waende = QList<Wand>(m.waende.begin(), m.waende.end());
        MIVE_LAST l;
        l.w_x = 12;
        l.y_last = 3;
        l.kled = 3;
        HDATA.lasten = {l};
        m.last_verteilung = VERTEILUNG_EINFELD;
        m.lock_waende = m.lock_lasten = 1;
        m.bpl_aktiv[0] = m.bpl_aktiv[1] = 0;
        m.vm_typ[0] = m.vm_typ[1] = 0;
    }
    ~Lauf()
    {
        Set_CurOb_Privat_Datapath(nullptr);
        ProgramModus = PROGRAMM_MODUS();
        HDATA.waende.clear();
        HDATA.lasten.clear();
    }
    void speichern(int version = 23)
    {
        QDATA.nachweis_aktuell = 1;
        ASSERT_EQ(QDATA.write_data(), 0);
        if (version != 23) {
            std::string text = testutil::readBytes(pos.inp());
            text.replace(0, 2, std::to_string(version));
            testutil::writeBytes(pos.inp(), text);
        }
    }
    // Handed over: a single wall along x, 4 m long, and a load in y.
    static void andere_waende_und_lasten()
    {
        HDATA.waende = {wand(0, 0, 4, 0, 9)};
        MIVE_LAST l;
        l.w_y = 12;
        l.x_last = 5;
        l.kled = 3;
        l.nr = 4;
        strcpy(l.name, "Wind");
        HDATA.lasten = {l};
    }
};

} // namespace

TEST(Positionsstart, NewPositionTakesDefaultsAndEverythingHandedOver)
{
    for (int modus : {(int)MODUS_BATCH, (int)MODUS_MIVE}) {
        Lauf lauf;
        ProgramModus.modus = modus;
        HDATA.xe = HDATA.sys_xe = 12;
        HDATA.ye = HDATA.sys_ye = 8;
        Lauf::andere_waende_und_lasten();
        EXPECT_EQ(Start_Position(frage_skript), START_WEITER);
        const TARV31_DATA &m = QDATA;
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(m.bpl_aktiv[s], 1);
            EXPECT_EQ(m.vm_typ[s], 1);
            EXPECT_EQ(m.vm_d_index[s], 1);
            EXPECT_EQ(m.vm_l_index[s], 5);
            EXPECT_GT(m.vm_d[s], 0.0);
            EXPECT_EQ(m.vm_d[s], Verbindungsmittel_get_d(1, 1));
            EXPECT_EQ(m.vm_l[s], Verbindungsmittel_get_l(1, 1, 5));
        }
        EXPECT_EQ(m.Tafel_b, 12.0);
        EXPECT_EQ(m.Tafel_h, 8.0);
        EXPECT_EQ(m.last_verteilung, VERTEILUNG_LAENGEN_EXZ);
        EXPECT_EQ(m.waende.size(), 1);
        ASSERT_EQ(m.lasten.size(), 1);
        EXPECT_EQ(m.lasten[0].richtung, 1);
        EXPECT_EQ(frage.gefragt, 0) << "a new position asks nothing";
    }
}

TEST(Positionsstart, InteractiveAndUnknownModesTakeNothingOver)
{
    for (int modus : {(int)MODUS_INTERAKTIV, 5}) {
        Lauf lauf;
        ProgramModus.modus = modus;
        Lauf::andere_waende_und_lasten();
        // New position: calculable in every mode, the same staple on both
        // sides whose dimensions come from the library row it names; in the
        // interactive mode the effective heights follow the 10 m x 6 m plate.
        EXPECT_EQ(Start_Position(frage_skript), START_WEITER);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(QDATA.bpl_aktiv[s], 1);
            EXPECT_EQ(QDATA.vm_typ[s], 1);
            EXPECT_EQ(QDATA.vm_d[s], Verbindungsmittel_get_d(1, 1));
            EXPECT_EQ(QDATA.vm_l[s], Verbindungsmittel_get_l(1, 1, 5));
            EXPECT_EQ(QDATA.vm_lef[s], Verbindungsmittel_get_lef(1, 1, 5));
        }
        const bool interaktiv = modus == MODUS_INTERAKTIV;
        EXPECT_EQ(QDATA.Tafel_b_eff_auto, interaktiv ? 1 : 0);
        EXPECT_EQ(QDATA.Tafel_h_eff_auto, interaktiv ? 1 : 0);
        if (interaktiv) {
            EXPECT_EQ(QDATA.Tafel_b_eff, 6.0);
            EXPECT_EQ(QDATA.Tafel_h_eff, 10.0);
        }
        EXPECT_EQ(QDATA.waende.size(), 4);
        EXPECT_EQ(QDATA.Tafel_b, 10.0);
        QDATA.Tafel_b_eff_auto = QDATA.Tafel_h_eff_auto = 0;
        // Stored position: read, nothing taken.
        lauf.speichern();
        QDATA.waende.clear();
        EXPECT_EQ(Start_Position(frage_skript), START_WEITER);
        EXPECT_EQ(QDATA.waende.size(), 4);
        EXPECT_EQ(QDATA.last_verteilung, VERTEILUNG_EINFELD);
        EXPECT_EQ(frage.gefragt, 0);
    }
}

TEST(Positionsstart, BatchTakesEveryDifferingPartOfAStoredPosition)
{
    Lauf lauf;
    ProgramModus.modus = MODUS_BATCH;
    lauf.speichern();
    // The same plate, walls and load handed over: nothing differs, so
    // nothing is taken (taking the plate would set the model's distribution).
    EXPECT_EQ(Start_Position(nullptr), START_WEITER);
    EXPECT_EQ(QDATA.last_verteilung, VERTEILUNG_EINFELD);
    EXPECT_EQ(QDATA.waende.size(), 4);
    EXPECT_EQ(QDATA.lasten.size(), 1);
    EXPECT_EQ(QDATA.lasten[0].kled, 3);

    // Fewer walls and loads, or none: lists of another length differ and
    // are taken, never kept as the stored ones.
    for (int n : {3, 0}) {
        HDATA.waende = QList<Wand>(QDATA.waende.begin(), QDATA.waende.begin() + n);
        if (n == 0)
            HDATA.lasten.clear();
        EXPECT_EQ(Start_Position(nullptr), START_WEITER);
        EXPECT_EQ(QDATA.waende.size(), n);
        EXPECT_EQ(QDATA.lasten.size(), n == 0 ? 0 : 1);
        EXPECT_EQ(QDATA.last_verteilung, VERTEILUNG_EINFELD);
        ASSERT_EQ(QDATA.read_data(), 0);
    }

    // Other walls and loads: both taken without a question, the plate kept.
    Lauf::andere_waende_und_lasten();
    EXPECT_EQ(Start_Position(nullptr), START_WEITER);
    EXPECT_EQ(QDATA.waende.size(), 1);
    ASSERT_EQ(QDATA.lasten.size(), 1);
    EXPECT_EQ(QDATA.lasten[0].richtung, 1);
    EXPECT_EQ(QDATA.last_verteilung, VERTEILUNG_EINFELD);
    EXPECT_EQ(QDATA.lock_waende, 1);
    EXPECT_EQ(QDATA.lock_lasten, 1);
}

TEST(Positionsstart, CalledWithDifferingDataTheQuestionDecidesPartByPart)
{
    const struct Fall {
        const char *was;
        int annehmen, neu;
        int waende, lock_waende, lasten_in_y, lock_lasten;
    } faelle[] = {
        // Closed: the stored data stay, and no part that differs is the
        // caller's any more (it answered lock 1 1 for them).
        {"closed without accepting", 0, 0, 4, 0, 0, 0},
        {"both kept", 1, 0, 4, 0, 0, 0},
        {"walls taken, loads kept", 1, 2, 1, 1, 0, 0},
        {"both taken", 1, 6, 1, 1, 1, 1},
    };
    for (const Fall &f : faelle) {
        Lauf lauf;
        ProgramModus.modus = MODUS_MIVE;
        lauf.speichern();
        Lauf::andere_waende_und_lasten();
        frage.annehmen = f.annehmen;
        frage.neu = f.neu;
        EXPECT_EQ(Start_Position(frage_skript), START_WEITER) << f.was;
        EXPECT_EQ(frage.gefragt, 1) << f.was;
        EXPECT_EQ(frage.unterschiede, 6) << f.was;
        EXPECT_EQ(frage.alte_datei, 0) << f.was;
        const TARV31_DATA &m = QDATA;
        EXPECT_EQ(m.waende.size(), f.waende) << f.was;
        EXPECT_EQ(m.lock_waende, f.lock_waende) << f.was;
        ASSERT_EQ(m.lasten.size(), 1) << f.was;
        EXPECT_EQ(m.lasten[0].richtung, f.lasten_in_y) << f.was;
        EXPECT_EQ(m.lock_lasten, f.lock_lasten) << f.was;
        EXPECT_EQ(m.Tafel_b, 10.0) << f.was;
        // The stored locks stay known for an error answer.
        int lock_waende = -1, lock_lasten = -1;
        EXPECT_EQ(Start_Gespeicherte_Sperren(&lock_waende, &lock_lasten), 1);
        EXPECT_EQ(lock_waende + lock_lasten, 2) << f.was;
    }

    // Without a question to ask, nothing is taken and the differing walls
    // are no longer the caller's.
    Lauf lauf;
    ProgramModus.modus = MODUS_MIVE;
    lauf.speichern();
    Lauf::andere_waende_und_lasten();
    EXPECT_EQ(Start_Position(nullptr), START_WEITER);
    EXPECT_EQ(QDATA.waende.size(), 4);
    EXPECT_EQ(QDATA.lock_waende, 0);
    // A new position has no stored lock.
    std::remove(lauf.pos.inp().c_str());
    EXPECT_EQ(Start_Position(nullptr), START_WEITER);
    int lock_waende = -1, lock_lasten = -1;
    EXPECT_EQ(Start_Gespeicherte_Sperren(&lock_waende, &lock_lasten), 0);
    EXPECT_EQ(lock_waende + lock_lasten, 0);
}

TEST(Positionsstart, AnOldFileCountsItsLoadsAsChangedAndKeepingThePlateOpensTheWallLock)
{
    Lauf lauf;
    ProgramModus.modus = MODUS_MIVE;
    lauf.speichern(21);
    // Only the plate differs; the loads of a version-21 file count as changed.
    HDATA.xe = HDATA.sys_xe = 11;
    frage.neu = 4;
    EXPECT_EQ(Start_Position(frage_skript), START_WEITER);
    EXPECT_EQ(QDATA.datei_version, 21);
    EXPECT_EQ(frage.unterschiede, 5);
    EXPECT_EQ(frage.alte_datei, 1);
    // The plate was kept (no lock of its own: the walls' opens); the loads
    // were taken.
    EXPECT_EQ(QDATA.Tafel_b, 10.0);
    EXPECT_EQ(QDATA.lock_waende, 0);
    EXPECT_EQ(QDATA.lock_lasten, 1);
    ASSERT_EQ(QDATA.lasten.size(), 1);
    EXPECT_EQ(QDATA.lasten[0].w, 2.0);
}

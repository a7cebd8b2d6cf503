// Test helper for the position model: walls and load cases in one line each,
// a plate with a wall along every edge, what the wall and load program hands
// over, and the folders under which the national-annex set "Deutschland" is
// read and made active for a test.
#pragma once
#include "annex/nad_pointer.h"
#include "annex/nad_set.h"
#include "model/mive_data.h"
#include "model/tarv31_data.h"
#include "testutil.h"
#include "tests/annex/nadpointers.h"

namespace modelltest {

// A wall whose direction and length follow from its end points, as the input
// file and the take-over of handed-over walls set them.
inline Wand wand(double xa, double ya, double xe, double ye, int num = 0)
{
    Wand w(xa, ya, xe, ye);
    w.cal_richtung(0.01);
    w.cal_l();
    w.num = num;
    return w;
}

// Walls along all four edges of a b x h plate: 1 along x at y = 0, 2 along y at
// x = b, 3 along x at y = h, 4 along y at x = 0.
inline void randwaende(TARV31_DATA &m, double b, double h)
{
    m.Tafel_b = b;
    m.Tafel_h = h;
    m.waende = {wand(0, 0, b, 0, 1), wand(b, 0, b, h, 2), wand(0, h, b, h, 3), wand(0, 0, 0, h, 4)};
}

inline H_LAST last(double w, int richtung, double e = 0.0, int kled = 3, int beidseitig = 0)
{
    H_LAST l;
    l.w = w;
    l.richtung = richtung;
    l.e = e;
    l.kled = kled;
    l.beidseitig = beidseitig;
    return l;
}

// Sheathing side s active: OSB/3 15 mm in service class 1, nailed with
// 3.1 x 80 mm nails (l_ef 50 mm) at 75 mm in one row.
inline void genagelt(TARV31_DATA &m, int s)
{
    m.bpl_aktiv[s] = 1;
    m.bpl_typ[s] = 4;
    m.bpl_guete[s] = 1;
    m.bpl_nkl[s] = 1;
    m.bpl_t[s] = 15;
    m.vm_typ[s] = 0;
    m.vm_d[s] = 3.1;
    m.vm_l[s] = 80;
    m.vm_lef[s] = 50;
    m.vm_av[s] = 75;
    m.vm_reihig[s] = 0;
}

// HDATA as the wall and load program hands over a b x h plate that covers
// its whole system, without walls and loads; emptied again at the end.
struct MiveUebergabe {
    MiveUebergabe(double b, double h)
    {
        HDATA.sys_xe = HDATA.xe = b;
        HDATA.sys_ye = HDATA.ye = h;
    }
    ~MiveUebergabe()
    {
        HDATA.sys_xa = HDATA.sys_ya = HDATA.sys_xe = HDATA.sys_ye = 0;
        HDATA.xa = HDATA.ya = HDATA.xe = HDATA.ye = 0;
        HDATA.waende.clear();
        HDATA.lasten.clear();
    }
};

// DATA names the build's data folder, DRAM a scratch folder, and the EC5
// pointer names the block of the active set "Deutschland" while the object lives.
struct Deutschland {
    testutil::TempDir dram;
    testutil::ScopedEnv envData{"DATA", WQLS_BUILD_DATA_DIR};
    testutil::ScopedEnv envDram{"DRAM", dram.path().c_str()};
    nadtest::RestorePointers zeiger;
    Deutschland() { NAD_EC5_PARAMS = Inquire_ActivNadEC5Params(); }
};

} // namespace modelltest

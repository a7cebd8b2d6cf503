// Input checks of a fastener design: which request may be designed under DIN
// 1052 and EN 1995-1-1 with the approvals of the screws, and which code the
// first failing test gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "checks/verbindungsmittel.h"
#include "materials/vmlib.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

const int VH = 0, LH = 1, BSH = 2, OSB = 4, GK = 5, SPH = 6, FERMA = 9, STAHL = 12, C24 = 5;

// A 4 x 100 nail through thick C24 members (60 / 100), single shear, f_u 600.
Parameter_Verbindungsmittel basis()
{
    // The memset zeroes every field first, so any field that basis() leaves unset (d1, vorgebohrt,
    // t_nach_818, stahlart, fichte_tanne_kiefer and others) reads as zero unless a case's setter
    // changes it.
    Parameter_Verbindungsmittel p;
    std::memset(&p, 0, sizeof p);
    p.typ = 0;
    p.d = 4;
    p.dk = 8;
    p.l = 100;
    p.mat1 = p.mat2 = VH;
    p.guete1 = p.guete2 = C24;
    p.t1 = 60;
    p.t2 = 100;
    p.n_scherfugen = 1;
    p.NKL1 = p.NKL2 = 1;
    p.f_u = 600;
    // These two fields are set to -1 rather than left at zero, and no case in this file changes
    // them.
    p.d_unterleg = -1;
    p.stahlguete = -1;
    return p;
}

// One case: a label for failure output, the rule sets to run it under, a setter applied on top of
// basis(), and the code check_Verbindungsmittel must return (0 for an accepted input, as in the
// first case of GeneralTests).
struct Fall {
    const char *was;
    std::vector<Regel> regeln;
    std::function<void(Parameter_Verbindungsmittel &)> setze;
    int soll;
};

// Runs every case under each of its rules, so a case with ALLE_R makes three checks. Each check
// starts from a fresh basis(), so no setter's changes carry over into the next case or rule.
void pruefe(const std::vector<Fall> &faelle)
{
    for (const Fall &f : faelle) {
        for (Regel r : f.regeln) {
            // The Regelwerk lives only until the end of this inner iteration, so exactly one rule
            // set is active for each check.
            Regelwerk w(r);
            Parameter_Verbindungsmittel p = basis();
            f.setze(p);
            // The message names both the case and the rule, because a case can pass under one rule
            // set and fail under another.
            EXPECT_EQ(check_Verbindungsmittel(p), f.soll) << f.was << ", " << name(r);
        }
    }
}

using Setzen = std::function<void(Parameter_Verbindungsmittel &)>;

// Both changes, one after the other.
Setzen mit(Setzen a, Setzen b)
{
    // a runs before b, so b wins where both set the same field. For example, in the A1 plate case
    // of Connectors, duebel sets t1 = 10 and the added setter then raises it to 60.
    return [a, b](Parameter_Verbindungsmittel &p) { a(p); b(p); };
}

const std::vector<Regel> ALLE_R = {DIN, EC_EMPFOHLEN, EC_DEUTSCHLAND};
const std::vector<Regel> EC = {EC_EMPFOHLEN, EC_DEUTSCHLAND};

} // namespace

TEST(VmCheck, GeneralTests)
{
    pruefe({
        {"a nail in thick timber", ALLE_R, [](Parameter_Verbindungsmittel &) {}, 0},
        {"glued, whatever else", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // The glued joint (typ -1) is expected to return 0 even with steel members, f_u 0 and
             // a 1 mm member.
             p.typ = -1; p.mat1 = p.mat2 = STAHL; p.f_u = 0; p.t1 = 1; }, 0},
        {"no connection", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             p.typ = -2; p.t1 = p.t2 = 1; }, 0},
        {"staple without f_u, even between plates", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // f_u 5 is expected to give the same 82 as f_u 0 for the wood screw below. It comes
             // before the steel-to-steel code 12 that these plates would otherwise give.
             p.typ = 1; p.f_u = 5; p.mat1 = p.mat2 = STAHL; }, 82},
        {"wood screw without f_u", ALLE_R, [](Parameter_Verbindungsmittel &p) { p.typ = 5; p.f_u = 0; }, 82},
        // EN 1995-1-1 8.7.1: the thread in the rib needs the core diameter
        {"threaded wood screw without core", EC, [](Parameter_Verbindungsmittel &p) { p.typ = 5; }, 160},
        {"DIN reads no core", {DIN}, [](Parameter_Verbindungsmittel &p) { p.typ = 5; }, 0},
        {"a core as thick as the screw", EC, [](Parameter_Verbindungsmittel &p) { p.typ = 5; p.d1 = 4; }, 160},
        {"steel to steel before the core", EC, [](Parameter_Verbindungsmittel &p) {
             // Steel to steel returns 12 here instead of the 160 for the missing core, so that
             // test runs first.
             p.typ = 5; p.mat1 = p.mat2 = STAHL; }, 12},
        {"plain nail without f_u passes", EC, [](Parameter_Verbindungsmittel &p) { p.f_u = 0; }, 0},
        {"steel to steel", ALLE_R, [](Parameter_Verbindungsmittel &p) { p.mat1 = p.mat2 = STAHL; }, 12},
        {"special nail 3A under the recommended values", {EC_EMPFOHLEN},
         [](Parameter_Verbindungsmittel &p) { p.typ = 22; }, 89},
        {"special nail 3A", {DIN, EC_DEUTSCHLAND}, [](Parameter_Verbindungsmittel &p) { p.typ = 22; }, 0},
    });
    // DIN 1052 7.2.3(1): a solid-timber side member of 22 mm, for every type
    // but the glued joint and no connection; EN goes on to the type's tests.
    for (int typ = 0; typ <= 46; ++typ) {
        // For every type 0 to 46 with a 22 mm side member, DIN must stop with 21. EN must return
        // anything but 21, whatever the type's own tests then give.
        Parameter_Verbindungsmittel p = basis();
        p.typ = typ;
        p.t1 = 22;
        {
            // The inner block ends DIN's Regelwerk before the EC_DEUTSCHLAND one on the next lines
            // is built, so the two are never alive at once.
            Regelwerk w(DIN);
            EXPECT_EQ(check_Verbindungsmittel(p), 21) << typ;
        }
        Regelwerk w(EC_DEUTSCHLAND);
        EXPECT_NE(check_Verbindungsmittel(p), 21) << typ;
    }
}

TEST(VmCheck, SplittingOfSolidTimber)
{
    // Nail 4 mm without predrilling through OSB into C24 (rho_k 350):
    // t_req = max(14 d, (13 d - 30) rho_k / 200) = max(56, 38.5) = 56
    // (EN 1995-1-1 (8.19)); (8.18): max(7 d, (13 d - 30) rho_k / 400) = 28.
    auto osb = [](double t2) {
        // Member 1 is a 15 mm OSB panel and only the rib t2 varies. 30 < 56 gives 15, and 56
        // passes with 0.
        return [t2](Parameter_Verbindungsmittel &p) { p.mat1 = OSB; p.guete1 = 1; p.t1 = 15; p.t2 = t2; };
    };
    pruefe({
        {"rib 30 mm < 56", ALLE_R, osb(30), 15},
        {"rib 20 mm: EN splitting", EC, osb(20), 15},
        {"rib 20 mm: DIN 24 mm first", {DIN}, osb(20), 24},
        {"rib 56 mm", ALLE_R, osb(56), 0},
        {"rib 30 mm by (8.18)", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // t_nach_818 switches the minimum to the (8.18) value of 28, so the 27 mm rib fails
             // with 19 instead of 15.
             p.mat1 = OSB; p.guete1 = 1; p.t1 = 15; p.t2 = 27; p.t_nach_818 = 1; }, 19},
        {"middle member in double shear", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // The middle member of 50 mm is below 56, which gives 16. In the next case, 27 under
             // (8.18) is below 28 and gives 20.
             p.t2 = 50; p.n_scherfugen = 2; }, 16},
        {"middle member by (8.18)", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             p.t2 = 27; p.n_scherfugen = 2; p.t_nach_818 = 1; }, 20},
        {"side member 40 < 56", ALLE_R, [](Parameter_Verbindungsmittel &p) { p.t1 = 40; }, 14},
        {"side member 27 by (8.18)", EC, [](Parameter_Verbindungsmittel &p) {
             // The side member of 27 mm is below the (8.18) value of 28, which gives 18. This case
             // runs under EN only.
             p.t1 = 27; p.t_nach_818 = 1; }, 18},
        {"predrilled nails do not split", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // Both members of 30 mm would fail the 56 mm minimum, but with vorgebohrt set the
             // result is 0.
             p.t1 = 30; p.t2 = 30; p.vorgebohrt = 1; }, 0},
        {"glulam is never tested", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // Both members are BSH of grade 2 at 30 mm, below the 56 that would stop C24, and the
             // result is still 0.
             p.mat1 = p.mat2 = BSH; p.guete1 = p.guete2 = 2; p.t1 = 30; p.t2 = 30; }, 0},
        {"a staple splits too", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // For the 2 mm staple, 13 d - 30 = -4, so t_req = max(28, negative) = 28. The 27 mm
             // rib then fails with 15.
             p.typ = 1; p.d = 2; p.t2 = 27; }, 15},
        {"screws are not nails", ALLE_R, [](Parameter_Verbindungsmittel &p) {
             // A screw (typ 5, core given) with a 30 mm side member passes, where a nail would
             // stop at the 56 mm minimum.
             p.typ = 5; p.d1 = 2.8; p.t1 = 30; }, 0},
    });
}

TEST(VmCheck, SpaxScrews)
{
    auto spax = [](int typ, double d) {
        // Sets fichte_tanne_kiefer to 1, so the species code 58 only appears in the case that
        // clears it.
        return [typ, d](Parameter_Verbindungsmittel &p) {
            p.typ = typ;
            p.d = d;
            p.fichte_tanne_kiefer = 1;
        };
    };
    pruefe({
        {"SPAX 6 in timber", ALLE_R, spax(11, 6), 0},
        {"into gypsum board", ALLE_R, mit(spax(11, 6), [](Parameter_Verbindungsmittel &p) { p.mat2 = GK; }), 64},
        {"OSB 6 mm < 1.2 d", ALLE_R, mit(spax(11, 6), [](Parameter_Verbindungsmittel &p) {
             // With d 6, 1.2 d = 7.2 and the 7 mm OSB is thinner, which gives 65.
             p.mat1 = OSB; p.guete1 = 1; p.t1 = 7; }), 65},
        {"plywood 5 mm", ALLE_R, mit(spax(11, 4), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = SPH; p.t1 = 5; }), 65},
        {"timber 10 mm", EC, mit(spax(11, 4), [](Parameter_Verbindungsmittel &p) { p.t1 = 10; }), 65},
        {"gypsum board member 1", ALLE_R, mit(spax(11, 4), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = GK; p.t1 = 15; }), 27},
        {"Fermacell member 1", ALLE_R, mit(spax(11, 4), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = FERMA; p.t1 = 15; }), 28},
        {"12 mm through a panel without washer", ALLE_R, mit(spax(11, 12), [](Parameter_Verbindungsmittel &p) {
             // The 12 mm screw is predrilled through 20 mm plywood with dk 20, and the expected 34
             // is the no-washer code of the label.
             p.mat1 = SPH; p.t1 = 20; p.dk = 20; p.vorgebohrt = 1; }), 34},
        {"panel thinner than 1.2 d", ALLE_R, mit(spax(11, 8), [](Parameter_Verbindungsmittel &p) {
             // With d 8, 1.2 d = 9.6 and the 9 mm plywood is thinner, which gives 33.
             p.mat1 = SPH; p.t1 = 9; }), 33},
        // 13 without predrilling: 36 and 39 pass, then 38.
        {"type 13, d 12, t1 35", ALLE_R, mit(spax(13, 12), [](Parameter_Verbindungsmittel &p) {
             // With 35 mm and 100 mm members, the member-1 test 36 and the member-2 test 39 pass,
             // so 38 is the first to fail.
             p.t1 = 35; p.t2 = 100; }), 38},
        {"type 13, t1 25", ALLE_R, mit(spax(13, 6), [](Parameter_Verbindungsmittel &p) { p.t1 = 25; }), 36},
        {"type 13, t2 25", ALLE_R, mit(spax(13, 6), [](Parameter_Verbindungsmittel &p) { p.t2 = 25; }), 39},
        {"type 13, d 10, t1 35", ALLE_R, mit(spax(13, 10), [](Parameter_Verbindungsmittel &p) { p.t1 = 35; }),
         37},
        {"type 13, d 12, t2 60", ALLE_R, mit(spax(13, 12), [](Parameter_Verbindungsmittel &p) {
             p.t1 = 100; p.t2 = 60; }), 41},
        {"type 13, d 10, t2 35", ALLE_R, mit(spax(13, 10), [](Parameter_Verbindungsmittel &p) {
             p.t2 = 35; }), 40},
        {"into hardwood without predrilling", ALLE_R, mit(spax(11, 6), [](Parameter_Verbindungsmittel &p) {
             // Member 2 becomes hardwood of grade 0, with vorgebohrt still zero from basis().
             p.mat2 = LH; p.guete2 = 0; }), 63},
        {"8 mm into other timber than spruce", ALLE_R, mit(spax(11, 8), [](Parameter_Verbindungsmittel &p) {
             p.fichte_tanne_kiefer = 0; }), 58},
        {"double shear beside a plate", ALLE_R, mit(spax(11, 6), [](Parameter_Verbindungsmittel &p) {
             // A steel side member in double shear stops with 10, the same code as for the ASSY
             // screw below.
             p.mat1 = STAHL; p.t1 = 5; p.n_scherfugen = 2; }), 10},
        {"d 2.5", ALLE_R, spax(11, 2.5), 4},
        {"l 8", ALLE_R, mit(spax(11, 4), [](Parameter_Verbindungsmittel &p) { p.l = 8; }), 5},
    });
}

TEST(VmCheck, AssyScrews)
{
    auto assy = [](int typ, double d, double t1, double t2) {
        // Unlike spax, this setter also sets both member thicknesses, so most cases need no extra
        // setter.
        return [typ, d, t1, t2](Parameter_Verbindungsmittel &p) {
            p.typ = typ;
            p.d = d;
            p.t1 = t1;
            p.t2 = t2;
            p.fichte_tanne_kiefer = 1;
        };
    };
    pruefe({
        {"ASSY 6 in thick timber", ALLE_R, assy(15, 6, 60, 100), 0},
        {"gypsum board", ALLE_R, mit(assy(15, 6, 60, 100), [](Parameter_Verbindungsmittel &p) { p.mat2 = GK; }),
         29},
        {"Fermacell", ALLE_R, mit(assy(15, 6, 60, 100), [](Parameter_Verbindungsmittel &p) { p.mat1 = FERMA; }),
         31},
        {"cylinder head on a plate", ALLE_R, mit(assy(14, 6, 5, 100), [](Parameter_Verbindungsmittel &p) {
             // Type 14 with a 5 mm steel side member gives 32, where type 15 elsewhere checks
             // other things.
             p.mat1 = STAHL; }), 32},
        {"panel thinner than 1.2 d", ALLE_R, mit(assy(15, 6, 7, 100), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = SPH; }), 35},
        {"d 12 in 70 mm", EC, assy(15, 12, 70, 100), 51},
        {"d 10 in 35 mm", EC, assy(15, 10, 35, 100), 50},
        {"d 8 in 28 mm", EC, assy(15, 8, 28, 100), 49},
        {"d 6 in 22 mm", EC, assy(15, 6, 22, 100), 47},
        // 7.95 <= 7.99 passes member 1 with 28 >= 24; member 2 uses 7.9.
        {"d 7.95 in 28 / 28", EC, assy(15, 7.95, 28, 28), 53},
        {"member 2: d 12 in 70", ALLE_R, assy(15, 12, 100, 70), 55},
        {"member 2: d 10 in 35", ALLE_R, assy(15, 10, 100, 35), 54},
        {"member 2: d 6 in 22", EC, assy(15, 6, 100, 22), 48},
        {"d 8 without predrilling into glulam of other timber", EC,
         mit(assy(15, 8, 60, 100), [](Parameter_Verbindungsmittel &p) {
             // Under EN, glulam of code 2 made of other timber, without predrilling, gives 57 for
             // d 8.
             p.fichte_tanne_kiefer = 0; p.mat1 = p.mat2 = BSH; p.guete1 = p.guete2 = 2; }), 57},
        {"DIN: glulam of code 2 does not count", {DIN},
         mit(assy(15, 8, 60, 100), [](Parameter_Verbindungsmittel &p) {
             // The same input passes under DIN, while the next case shows DIN giving 57 for the
             // default solid softwood members.
             p.fichte_tanne_kiefer = 0; p.mat1 = p.mat2 = BSH; p.guete1 = p.guete2 = 2; }), 0},
        {"DIN: softwood counts", {DIN}, mit(assy(15, 8, 60, 100), [](Parameter_Verbindungsmittel &p) {
             p.fichte_tanne_kiefer = 0; }), 57},
        {"EN: panel without timber as member 2", EC,
         mit(assy(15, 6, 60, 100), [](Parameter_Verbindungsmittel &p) { p.mat2 = OSB; p.guete2 = 1; }), 30},
        {"carbon steel d 5 in service class 3", ALLE_R,
         mit(assy(15, 5, 60, 100), [](Parameter_Verbindungsmittel &p) { p.NKL2 = 3; }), 59},
        {"stainless d 5 in service class 3", ALLE_R,
         mit(assy(15, 5, 60, 100), [](Parameter_Verbindungsmittel &p) { p.NKL2 = 3; p.stahlart = 1; }), 0},
        {"double shear beside a plate", ALLE_R, mit(assy(15, 6, 60, 100), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = STAHL; p.n_scherfugen = 2; }), 10},
        {"d 2.5", ALLE_R, assy(15, 2.5, 60, 100), 4},
        {"l 18", ALLE_R, mit(assy(15, 4, 60, 100), [](Parameter_Verbindungsmittel &p) {
             p.l = 18; p.NKL2 = 1; }), 5},
    });
    // Service classes of thin carbon-steel screws: the bound is d < 4.001.
    struct {
        double d;
        int nkl2, stahlart, soll;
    } faelle[] = {
        {4.0, 2, 0, 60}, {4.0005, 2, 0, 60}, {4.002, 2, 0, 0}, {4.0, 1, 0, 0}, {3.5, 1, 0, 0}, {4.0, 2, 1, 0},
    };
    for (const auto &f : faelle) {
        for (Regel r : ALLE_R) {
            Regelwerk w(r);
            Parameter_Verbindungsmittel p = basis();
            // The setter is called directly on p. NKL2 and stahlart are written after it so the
            // row's values are the ones checked.
            assy(15, f.d, 60, 100)(p);
            p.NKL2 = f.nkl2;
            p.stahlart = f.stahlart;
            EXPECT_EQ(check_Verbindungsmittel(p), f.soll) << f.d << " NKL2 " << f.nkl2 << ", " << name(r);
        }
    }
}

TEST(VmCheck, Connectors)
{
    // The library rows are edited between two Lies_lib_Reset calls. The h_e values below are the
    // ones the expected limits in this test are computed from.
    Lies_lib_Reset();
    lib_scheibenduebel_C1.zeilen[0].he = 12;
    lib_ringduebel_A1.zeilen[0].he = 15;
    // Every connector has d 50 and a 12 mm bolt; only the type, the thicknesses and the number of
    // shear planes vary.
    auto duebel = [](int typ, double t1, double t2, int n) {
        return [typ, t1, t2, n](Parameter_Verbindungsmittel &p) {
            p.typ = typ;
            p.d = 50;
            p.d_bolzen = 12;
            p.t1 = t1;
            p.t2 = t2;
            p.n_scherfugen = n;
        };
    };
    // C1 with h_e 12: side members 3 h_e = 36 (single shear 2.25 h_e = 27 for
    // member 2), double shear middle member 3.75 h_e = 45.
    pruefe({
        {"C1 single shear", ALLE_R, duebel(26, 36, 27, 1), 0},
        {"C1 side member short", ALLE_R, duebel(26, 35, 60, 1), 25},
        {"C1 member 2 short", ALLE_R, duebel(26, 36, 26, 1), 25},
        {"C1 double shear, middle member short", ALLE_R, duebel(26, 36, 44, 2), 26},
        {"C1 double shear, side member short", ALLE_R, duebel(26, 35, 60, 2), 25},
        {"C1 beside a steel plate 2", ALLE_R, mit(duebel(26, 26, 10, 1), [](Parameter_Verbindungsmittel &p) {
             // The timber member 1 of 26 mm is below 36, which gives 25 even though member 2 is a
             // steel plate.
             p.mat2 = STAHL; }), 25},
        {"C1 beside a steel plate 1, double shear", ALLE_R,
         mit(duebel(26, 10, 44, 2), [](Parameter_Verbindungsmittel &p) { p.mat1 = STAHL; }), 26},
        {"C1 in hardwood under DIN", {DIN}, mit(duebel(26, 60, 60, 1), [](Parameter_Verbindungsmittel &p) {
             p.mat2 = LH; p.guete2 = 0; }), 97},
        {"A1 in dense hardwood under DIN", {DIN}, mit(duebel(25, 60, 60, 1), [](Parameter_Verbindungsmittel &p) {
             // Hardwood of grade 0 gives 44 for A1 but 97 for C1 above, so each connector type has
             // its own code.
             p.mat2 = LH; p.guete2 = 0; }), 44},
        {"A1 between panels under DIN", {DIN}, mit(duebel(25, 60, 60, 1), [](Parameter_Verbindungsmittel &p) {
             p.mat1 = p.mat2 = SPH; p.guete1 = p.guete2 = 0; }), 45},
        {"A1 beside a steel plate under DIN", {DIN},
         mit(duebel(25, 10, 60, 1), [](Parameter_Verbindungsmittel &p) { p.mat2 = STAHL; p.t1 = 60; }), 0},
        {"A1 in service class 3", {DIN, EC_DEUTSCHLAND},
         mit(duebel(25, 60, 60, 1), [](Parameter_Verbindungsmittel &p) { p.NKL1 = 3; }), 81},
        {"A1 in service class 3, recommended values", {EC_EMPFOHLEN},
         mit(duebel(25, 60, 60, 1), [](Parameter_Verbindungsmittel &p) { p.NKL1 = 3; }), 0},
    });
    // The second reset comes after every check that relies on the edited h_e rows.
    Lies_lib_Reset();
}

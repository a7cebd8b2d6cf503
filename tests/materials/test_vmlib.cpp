// Fastener catalogue files: the shipped library files, small fixtures of every
// family and format version, read-once behaviour, and damaged or missing files.
#include "materials/vmlib.h"
#include "materials/vmlibget.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Leser {
    const char *datei;
    int (*lies)(void);
};

const Leser LESER[] = {
    {"ec5_nagel.dat", Lies_lib_nagel},
    {"ec5_klammer.dat", Lies_lib_klammer},
    {"ec5_schraube.dat", Lies_lib_schraube},
    {"ec5_spax_s_tg.dat", Lies_lib_spax_s_tg},
    {"ec5_spax_t_tg.dat", Lies_lib_spax_t_tg},
    {"ec5_spax_s_vg.dat", Lies_lib_spax_s_vg},
    {"ec5_assy_plus_vg_z.dat", Lies_lib_assy_plus_vg_z},
    {"ec5_assy_plus_vg_s.dat", Lies_lib_assy_plus_vg_s},
    {"ec5_sondernagel.dat", Lies_lib_sondernagel},
    {"ec5_simpson_cna.dat", Lies_lib_simpson_cna},
    {"ec5_simpson_csa.dat", Lies_lib_simpson_csa},
    {"ec5_ringduebel_a1.dat", Lies_lib_ringduebel_a1},
    {"ec5_schduebel_c1.dat", Lies_lib_scheibenduebel_c1},
    {"ec5_schduebel_c5.dat", Lies_lib_scheibenduebel_c5},
    {"ec5_schduebel_c10.dat", Lies_lib_scheibenduebel_c10},
    {"ec5_schduebel_B1.dat", Lies_lib_scheibenduebel_b1},
    {"ec5_schduebel_c2.dat", Lies_lib_scheibenduebel_c2},
    {"ec5_schduebel_c11.dat", Lies_lib_scheibenduebel_c11},
};

// Every test starts with empty tables and leaves the data folder as it found it.
class VmLib : public ::testing::Test {
protected:
    void SetUp() override { Lies_lib_Reset(); }
    void TearDown() override
    {
        Lies_lib_Reset();
        Set_CurOb_Privat_Datapath(nullptr);
    }
    static void ordner(const std::string &pfad) { Set_CurOb_Privat_Datapath(pfad.c_str()); }
};

// Writes one library file (lines joined with CR LF) into the folder.
void datei(const testutil::TempDir &dir, const char *name, const std::string &text)
{
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    testutil::writeBytes(dir.file(name), crlf);
}

} // namespace

TEST_F(VmLib, ShippedFilesLoadFromTheDefaultDataFolder)
{
    Set_CurOb_Privat_Datapath(nullptr); // the DATA folder of the build
    for (const Leser &l : LESER) {
        EXPECT_EQ(l.lies(), 1) << l.datei;
        char pfad[4096];
        ASSERT_TRUE(kvx_find_file(CurOb_Privat_Datapath(), l.datei, pfad, sizeof pfad)) << l.datei;
        std::string bytes = testutil::readBytes(pfad);
        EXPECT_EQ(bytes.rfind("# ", 0), 0u) << l.datei << " names its sources first";
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << l.datei;
        for (size_t k = 0; k < bytes.size(); ++k) {
            if (bytes[k] == '\n') {
                ASSERT_EQ(bytes[k - 1], '\r') << l.datei << " byte " << k;
            }
        }
    }
    // Every family that a position or the dialog can choose has rows.
    const int typen[] = {0, 1, 2, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 31, 32, 33};
    for (int typ : typen)
        EXPECT_GT(Verbindungsmittel_get_n_d(typ), 0) << typ;
    EXPECT_GT(lib_simpson_cna.n_d, 0);
    EXPECT_GT(lib_simpson_csa.n_d, 0);
    EXPECT_EQ(lib_scheibenduebel_B1.format_version, 2);
    EXPECT_GT(lib_scheibenduebel_B1.zeilen[0].d3, 0.0);

    // A new position takes staple row 1, length 5 on both sides.
    EXPECT_GE(Verbindungsmittel_get_n_l(1, 1), 6);
    EXPECT_GT(Verbindungsmittel_get_l(1, 1, 5), 0.0);
    EXPECT_GT(Verbindungsmittel_get_lef(1, 1, 5), 0.0);
    // The dialog's spacing test takes the 3.1 mm nail.
    int i = Verbindungsmittel_get_id(0, 3.1);
    EXPECT_NEAR(Verbindungsmittel_get_d(0, i), 3.1, 1e-9);
    EXPECT_GT(Verbindungsmittel_get_n_l(0, i), 0);
}

TEST_F(VmLib, ShippedRowsAreConsistent)
{
    for (const Leser &l : LESER)
        ASSERT_EQ(l.lies(), 1) << l.datei;
    // Diameters rise, at most ten lengths (the dialog's buttons), lengths rise,
    // and an effective length lies between 0 and its length.
    const int typen[] = {0, 1, 2, 11, 12, 13, 14, 15, 16};
    for (int typ : typen) {
        double d_vorher = 0.0;
        for (int i = 0; i < Verbindungsmittel_get_n_d(typ); ++i) {
            double d = Verbindungsmittel_get_d(typ, i);
            EXPECT_GT(d, d_vorher) << typ << " row " << i;
            d_vorher = d;
            EXPECT_GT(NagelSchraube_get_para(typ, i, "dk"), d) << typ << " row " << i;
            int n = Verbindungsmittel_get_n_l(typ, i);
            EXPECT_GT(n, 0) << typ << " row " << i;
            EXPECT_LE(n, 10) << typ << " row " << i;
            double l_vorher = 0.0;
            for (int j = 0; j < n; ++j) {
                double l = Verbindungsmittel_get_l(typ, i, j), lef = Verbindungsmittel_get_lef(typ, i, j);
                EXPECT_GT(l, l_vorher) << typ << " row " << i << " length " << j;
                l_vorher = l;
                if (typ != 0) { // nails carry no effective length
                    EXPECT_GT(lef, 0.0) << typ << " row " << i << " length " << j;
                    EXPECT_LE(lef, l) << typ << " row " << i << " length " << j;
                }
            }
        }
    }
    const int duebel[] = {25, 26, 27, 28, 31, 32, 33};
    for (int typ : duebel)
        for (int i = 0; i < Verbindungsmittel_get_n_d(typ); ++i) {
            EXPECT_GT(Scheibenduebel_get_para(typ, i, "he"), 0.0) << typ;
            EXPECT_GT(Scheibenduebel_get_para(typ, i, "F"), 0.0) << typ;
            EXPECT_LE(Scheibenduebel_get_para(typ, i, "db_min"), Scheibenduebel_get_para(typ, i, "db_max")) << typ;
        }
}

TEST_F(VmLib, FixtureOfEveryFamily)
{
    ordner(testutil::fixture("materials/fixtures/vmlib"));
    for (const Leser &l : LESER)
        ASSERT_EQ(l.lies(), 1) << l.datei;

    const VERBINDUNGSMITTEL_LIB_ZEILE &n0 = lib_nagel.zeilen[0];
    EXPECT_EQ(lib_nagel.n_d, 2);
    EXPECT_DOUBLE_EQ(n0.d, 3.1);
    EXPECT_DOUBLE_EQ(n0.dk, 6.2);
    EXPECT_EQ(n0.n_l, 3);
    EXPECT_DOUBLE_EQ(n0.l[2], 80);
    EXPECT_DOUBLE_EQ(n0.l_ef[0], 0);
    EXPECT_EQ(lib_nagel.zeilen[1].n_l, 2);

    // Staples: the comment between the two lines of a row is passed over.
    const VERBINDUNGSMITTEL_LIB_ZEILE &k0 = lib_klammer.zeilen[0];
    EXPECT_EQ(k0.n_l, 2);
    EXPECT_DOUBLE_EQ(k0.l[1], 60);
    EXPECT_DOUBLE_EQ(k0.l_ef[0], 45);
    EXPECT_DOUBLE_EQ(k0.l_ef[1], 55);

    // Wood screws: l_ef = fak_lef x l; a row without lengths has none.
    const VERBINDUNGSMITTEL_LIB_ZEILE &s0 = lib_schraube.zeilen[0];
    EXPECT_DOUBLE_EQ(s0.d1, 2.8);
    EXPECT_DOUBLE_EQ(s0.k, 2.2);
    EXPECT_DOUBLE_EQ(s0.fak_lef, 0.6);
    EXPECT_DOUBLE_EQ(s0.l_ef[1], 30);
    EXPECT_EQ(lib_schraube.zeilen[1].n_l, 0);
    EXPECT_DOUBLE_EQ(lib_schraube.zeilen[1].fak_lef, 0.5);

    // Partial thread: ds before dk, pairs; an odd word at the end is ignored.
    const VERBINDUNGSMITTEL_LIB_ZEILE &p0 = lib_spax_s_tg.zeilen[0];
    EXPECT_DOUBLE_EQ(p0.ds, 3.5);
    EXPECT_DOUBLE_EQ(p0.dk, 10);
    EXPECT_EQ(p0.n_l, 2);
    EXPECT_DOUBLE_EQ(p0.l[1], 80);
    EXPECT_DOUBLE_EQ(p0.l_ef[1], 48);
    EXPECT_EQ(lib_spax_t_tg.zeilen[0].n_l, 2);
    EXPECT_DOUBLE_EQ(lib_spax_t_tg.zeilen[0].l_ef[1], 80);

    // Full thread: 80 - xLE100, 100 - xLE200, 200 - xGT200.
    const VERBINDUNGSMITTEL_LIB_ZEILE &v0 = lib_spax_s_vg.zeilen[0];
    EXPECT_EQ(v0.n_l, 3);
    EXPECT_DOUBLE_EQ(v0.l_ef[0], 72);
    EXPECT_DOUBLE_EQ(v0.l_ef[1], 90);
    EXPECT_DOUBLE_EQ(v0.l_ef[2], 188);

    // ASSY version 2: three lengths, then their effective lengths.
    const VERBINDUNGSMITTEL_LIB_ZEILE &z0 = lib_assy_plus_vg_z.zeilen[0];
    EXPECT_EQ(lib_assy_plus_vg_z.format_version, 2);
    EXPECT_EQ(z0.n_l, 3);
    EXPECT_DOUBLE_EQ(z0.l[2], 140);
    EXPECT_DOUBLE_EQ(z0.l_ef[0], 90);
    EXPECT_DOUBLE_EQ(z0.l_ef[2], 130);
    // ASSY version 1: the same line gives six lengths at 0.6 each.
    const VERBINDUNGSMITTEL_LIB_ZEILE &a0 = lib_assy_plus_vg_s.zeilen[0];
    EXPECT_EQ(a0.n_l, 6);
    EXPECT_DOUBLE_EQ(a0.l[5], 130);
    EXPECT_DOUBLE_EQ(a0.l_ef[5], 78);

    // Special nails: pairs (50, 40) and (60, 50), the trailing 70 ignored.
    const VERBINDUNGSMITTEL_LIB_ZEILE &sn = lib_sondernagel.zeilen[0];
    EXPECT_EQ(sn.n_l, 2);
    EXPECT_DOUBLE_EQ(sn.l[1], 60);
    EXPECT_DOUBLE_EQ(sn.l_ef[1], 50);
    EXPECT_EQ(lib_simpson_cna.zeilen[0].n_l, 2);
    EXPECT_DOUBLE_EQ(lib_simpson_cna.zeilen[0].l_ef[1], 34);
    EXPECT_DOUBLE_EQ(lib_simpson_csa.zeilen[0].ds, 3.6);
    EXPECT_DOUBLE_EQ(lib_simpson_csa.zeilen[0].dk, 8);
    EXPECT_DOUBLE_EQ(lib_simpson_csa.zeilen[0].l_ef[1], 25);

    // Connectors in their own orders.
    const SCHEIBENDUEBEL_LIB_ZEILE &r = lib_ringduebel_A1.zeilen[0];
    EXPECT_DOUBLE_EQ(r.he, 15);
    EXPECT_DOUBLE_EQ(r.r, 5);
    EXPECT_DOUBLE_EQ(r.F, 975);
    const SCHEIBENDUEBEL_LIB_ZEILE &c1 = lib_scheibenduebel_C1.zeilen[0];
    EXPECT_EQ(c1.wert2, 12);
    EXPECT_EQ(c1.wert1, 2);
    EXPECT_DOUBLE_EQ(c1.h2, 7.4);
    EXPECT_DOUBLE_EQ(c1.db_max, 16);
    EXPECT_DOUBLE_EQ(lib_scheibenduebel_C5.zeilen[0].d1, 17);
    const SCHEIBENDUEBEL_LIB_ZEILE &c10 = lib_scheibenduebel_C10.zeilen[0];
    EXPECT_DOUBLE_EQ(c10.d4, 44);
    EXPECT_EQ(c10.wert2, 24);
    EXPECT_DOUBLE_EQ(c10.F, 600);
    const SCHEIBENDUEBEL_LIB_ZEILE &b1 = lib_scheibenduebel_B1.zeilen[0];
    EXPECT_DOUBLE_EQ(b1.he, 15); // he before hc in this file
    EXPECT_DOUBLE_EQ(b1.hc, 14);
    EXPECT_DOUBLE_EQ(b1.d3, 21);
    EXPECT_DOUBLE_EQ(b1.a2, 100);
    EXPECT_DOUBLE_EQ(b1.F, 975);
    const SCHEIBENDUEBEL_LIB_ZEILE &c2 = lib_scheibenduebel_C2.zeilen[0];
    EXPECT_DOUBLE_EQ(c2.h3, 4.3);
    EXPECT_EQ(c2.wert2, 12);
    EXPECT_EQ(c2.wert1, 1);
    const SCHEIBENDUEBEL_LIB_ZEILE &c11 = lib_scheibenduebel_C11.zeilen[0];
    EXPECT_DOUBLE_EQ(c11.d5, 24);
    EXPECT_DOUBLE_EQ(c11.h1, 3);
    EXPECT_EQ(c11.wert2, 24);
    EXPECT_DOUBLE_EQ(c11.F, 780);
}

TEST_F(VmLib, OtherFormatVersions)
{
    ordner(testutil::fixture("materials/fixtures/vmlib_alt"));
    ASSERT_EQ(Lies_lib_assy_plus_vg_z(), 1);
    ASSERT_EQ(Lies_lib_assy_plus_vg_s(), 1);
    ASSERT_EQ(Lies_lib_scheibenduebel_b1(), 1);
    EXPECT_EQ(lib_assy_plus_vg_z.zeilen[0].n_l, 6);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_z.zeilen[0].l_ef[0], 60);
    EXPECT_EQ(lib_assy_plus_vg_s.zeilen[0].n_l, 3);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_s.zeilen[0].l_ef[1], 110);
    const SCHEIBENDUEBEL_LIB_ZEILE &b1 = lib_scheibenduebel_B1.zeilen[0];
    EXPECT_DOUBLE_EQ(b1.d2, 13);
    EXPECT_DOUBLE_EQ(b1.db_min, 12);
    EXPECT_DOUBLE_EQ(b1.F, 975);
    EXPECT_DOUBLE_EQ(b1.d3, 0);

    // Any other version: the leading values, but no lengths.
    testutil::TempDir dir;
    datei(dir, "ec5_assy_plus_vg_z.dat", "3\n1\n8 6.0 14 0 0.6 100 120 140\n");
    ordner(dir.path());
    Lies_lib_Reset();
    ASSERT_EQ(Lies_lib_assy_plus_vg_z(), 1);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_z.zeilen[0].dk, 14);
    EXPECT_EQ(lib_assy_plus_vg_z.zeilen[0].n_l, 0);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_z.zeilen[0].l[0], 0);
}

TEST_F(VmLib, ReadOncePerRun)
{
    testutil::TempDir dir;
    datei(dir, "ec5_nagel.dat", "1\n1\n3.1 6.2 65\n");
    ordner(dir.path());
    ASSERT_EQ(Lies_lib_nagel(), 1);
    datei(dir, "ec5_nagel.dat", "1\n1\n4.2 8.4 100\n");
    EXPECT_EQ(Lies_lib_nagel(), 1);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[0].d, 3.1);
    // Even a removed file does not matter any more.
    std::remove(dir.file("ec5_nagel.dat").c_str());
    EXPECT_EQ(Lies_lib_nagel(), 1);
}

TEST_F(VmLib, MissingFileLeavesTheTableEmptyAndIsTriedAgain)
{
    testutil::TempDir dir;
    ordner(dir.path());
    EXPECT_EQ(Lies_lib_klammer(), 0);
    EXPECT_EQ(lib_klammer.n_d, 0);
    EXPECT_EQ(Verbindungsmittel_get_n_d(1), 0);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(1, 1, 5), 0.0);

    datei(dir, "ec5_klammer.dat", "1\n1\n1.8 11.5 50\n45\n");
    EXPECT_EQ(Lies_lib_klammer(), 1);
    EXPECT_EQ(lib_klammer.n_d, 1);

    // No folder at all behaves the same.
    Lies_lib_Reset();
    ordner(dir.file("gibt-es-nicht"));
    EXPECT_EQ(Lies_lib_nagel(), 0);
}

TEST_F(VmLib, FileNameFoundWithoutRegardToCase)
{
    testutil::TempDir dir;
    datei(dir, "EC5_Nagel.DAT", "1\n1\n3.1 6.2 65\n");
    datei(dir, "ec5_schduebel_b1.dat", "1\n1\n65 15 14 4 4.5 13 13 12 12 975\n");
    ordner(dir.path());
    EXPECT_EQ(Lies_lib_nagel(), 1);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[0].d, 3.1);
    EXPECT_EQ(Lies_lib_scheibenduebel_b1(), 1);
    EXPECT_DOUBLE_EQ(lib_scheibenduebel_B1.zeilen[0].dc, 65);
}

TEST_F(VmLib, LineEndsAndStrayCarriageReturns)
{
    testutil::TempDir dir;
    // Bare LF, and a stray CR inside a row that counts as white space.
    testutil::writeBytes(dir.file("ec5_nagel.dat"), "# LF only\n1\n1\n3.1\r6.2 65 70\n");
    ordner(dir.path());
    ASSERT_EQ(Lies_lib_nagel(), 1);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[0].dk, 6.2);
    EXPECT_EQ(lib_nagel.zeilen[0].n_l, 2);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[0].l[1], 70);
}

TEST_F(VmLib, ShortDamagedAndEmptyFiles)
{
    struct Fall {
        const char *name;
        const char *text;
        int ergebnis;
        int n_d;
    } const faelle[] = {
        // A file without any data line offers no fasteners, as a missing one.
        {"only comments", "# nothing\n# here\n", 1, 0},
        {"whole", "1\n2\n3.1 6.2 65\n3.4 6.8 80 90\n", 1, 2},
        // A damaged file is reported and not read in part: the table stays
        // empty, not cut to the rows before the damage.
        {"header only", "1\n", 0, 0},
        {"fewer rows than announced", "1\n3\n3.1 6.2 65\n", 0, 0},
        {"blank line before the first row", "1\n1\n\n3.1 6.2 65\n", 0, 0},
        {"version not a number", "x1\n1\n3.1 6.2 65\n", 0, 0},
        {"count not a number", "1\nzwei\n3.1 6.2 65\n", 0, 0},
        {"one leading value only", "1\n1\n3.1\n", 0, 0},
        {"length word not a number", "1\n1\n3.1 6.2 65 siebzig\n", 0, 0},
        {"infinite length", "1\n1\n3.1 6.2 inf\n", 0, 0},
        {"negative count", "1\n-2\n3.1 6.2 65\n", 0, 0},
        {"second row damaged", "1\n2\n3.1 6.2 65\n3.4 x\n", 0, 0},
        // Sizes no fastener has.
        {"diameter 0", "1\n1\n0 6.2 65\n", 0, 0},
        {"negative length", "1\n1\n3.1 6.2 -65\n", 0, 0},
        {"negative head", "1\n1\n3.1 -6.2 65\n", 0, 0},
    };
    for (const Fall &f : faelle) {
        testutil::TempDir dir;
        datei(dir, "ec5_nagel.dat", f.text);
        ordner(dir.path());
        Lies_lib_Reset();
        EXPECT_EQ(Lies_lib_nagel(), f.ergebnis) << f.name;
        EXPECT_EQ(lib_nagel.n_d, f.n_d) << f.name;
    }
}

TEST_F(VmLib, RowWhoseDerivedLengthsAreNotFiniteIsRefused)
{
    // Every value as written is a finite number; the effective lengths that
    // the factor or the deduction makes of them are not.
    struct Fall {
        const char *datei;
        int (*lies)(void);
        VERBINDUNGSMITTEL_LIB *lib;
        const char *text;
    } const faelle[] = {
        {"ec5_schraube.dat", Lies_lib_schraube, &lib_schraube, "1\n2\n4 2.8 8 2.2 0.6 40\n5 3.5 10 2.2 2 1e308\n"},
        {"ec5_assy_plus_vg_z.dat", Lies_lib_assy_plus_vg_z, &lib_assy_plus_vg_z,
         "1\n2\n8 6 14 0 0.6 100\n8 6 14 0 1e10 1e300\n"},
        {"ec5_spax_s_vg.dat", Lies_lib_spax_s_vg, &lib_spax_s_vg,
         "1\n2\n6 4 8 2 10 20 30 80\n6 4 8 2 1e308 20 30 -1e308\n"},
    };
    for (const Fall &f : faelle) {
        testutil::TempDir dir;
        datei(dir, f.datei, f.text);
        ordner(dir.path());
        Lies_lib_Reset();
        EXPECT_EQ(f.lies(), 0) << f.datei;
        // Not read in part: the row before goes with the refused one.
        EXPECT_EQ(f.lib->n_d, 0) << f.datei;
        for (const VERBINDUNGSMITTEL_LIB_ZEILE &z : {f.lib->zeilen[0], f.lib->zeilen[1]}) {
            EXPECT_EQ(z.n_l, 0) << f.datei;
            EXPECT_EQ(z.d, 0) << f.datei;
            EXPECT_EQ(z.l_ef[0], 0) << f.datei;
        }
    }
}

TEST_F(VmLib, AFailedLoadKeepsNoRowsAndTheNextCallStartsAgain)
{
    testutil::TempDir dir;
    datei(dir, "ec5_sondernagel.dat", "1\n3\n4 8 50 40\n5 10 x 40\n6 12 80 60\n");
    ordner(dir.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lies_lib_sondernagel(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Verbindungsmittel-Bibliothek ec5_sondernagel.dat ist besch\x84" "digt (Zeile 2 der Tabelle: ein Wert ist "
              "keine Zahl oder fehlt); sie wird nicht gelesen\n");
    EXPECT_EQ(lib_sondernagel.n_d, 0);
    EXPECT_DOUBLE_EQ(lib_sondernagel.zeilen[0].d, 0);

    datei(dir, "ec5_sondernagel.dat", "1\n1\n4.2 8.4 90 60\n");
    EXPECT_EQ(Lies_lib_sondernagel(), 1);
    EXPECT_EQ(lib_sondernagel.n_d, 1);
    EXPECT_DOUBLE_EQ(lib_sondernagel.zeilen[0].d, 4.2);
    EXPECT_DOUBLE_EQ(lib_sondernagel.zeilen[0].l_ef[0], 60);
}

TEST_F(VmLib, StapleRowNeedsItsSecondLine)
{
    struct Fall {
        const char *name;
        const char *text;
        int ergebnis;
    } const faelle[] = {
        {"second line missing at the end", "1\n1\n1.8 11.5 50 60\n", 0},
        {"second line blank", "1\n1\n1.8 11.5 50 60\n\n", 0},
        {"no lengths, one word on the second line", "1\n1\n1.8 11.5\n-\n", 1},
        // Fewer effective lengths than lengths: the row cannot be completed.
        {"second line too short", "1\n1\n1.8 11.5 50 60\n45\n", 0},
    };
    for (const Fall &f : faelle) {
        testutil::TempDir dir;
        datei(dir, "ec5_klammer.dat", f.text);
        ordner(dir.path());
        Lies_lib_Reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Lies_lib_klammer(), f.ergebnis) << f.name;
        testing::internal::GetCapturedStderr();
    }
}

TEST_F(VmLib, TablesLongerThanThirtyAreCutWithANote)
{
    std::string text = "1\n35\n";
    for (int i = 0; i < 35; ++i) {
        text += std::to_string(2 + i * 0.1) + " 8";
        for (int j = 0; j < 40; ++j)
            text += " " + std::to_string(30 + j);
        text += "\n";
    }
    testutil::TempDir dir;
    datei(dir, "ec5_nagel.dat", text);
    ordner(dir.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lies_lib_nagel(), 1);
    std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("ec5_nagel.dat: 35 Zeilen"), std::string::npos) << note;
    EXPECT_NE(note.find("40 L\x84ngen"), std::string::npos) << note;
    EXPECT_EQ(lib_nagel.n_d, 30);
    EXPECT_EQ(lib_nagel.zeilen[29].n_l, 30);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[29].l[29], 59);
    EXPECT_NEAR(lib_nagel.zeilen[29].d, 4.9, 1e-9);

    // ASSY version 2 with 35 pairs: the first 30 lengths with their own
    // effective lengths.
    std::string assy = "2\n1\n8 6 14 0 0";
    for (int j = 0; j < 35; ++j)
        assy += " " + std::to_string(100 + j);
    for (int j = 0; j < 35; ++j)
        assy += " " + std::to_string(50 + j);
    datei(dir, "ec5_assy_plus_vg_z.dat", assy + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lies_lib_assy_plus_vg_z(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lib_assy_plus_vg_z.zeilen[0].n_l, 30);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_z.zeilen[0].l[29], 129);
    EXPECT_DOUBLE_EQ(lib_assy_plus_vg_z.zeilen[0].l_ef[29], 79);

    // A connector file with too many rows as well.
    std::string ringe = "1\n31\n";
    for (int i = 0; i < 31; ++i)
        ringe += std::to_string(60 + i) + " 30 15 4 5 12 12 900\n";
    datei(dir, "ec5_ringduebel_a1.dat", ringe);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lies_lib_ringduebel_a1(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lib_ringduebel_A1.n_d, 30);
    EXPECT_DOUBLE_EQ(lib_ringduebel_A1.zeilen[29].dc, 89);
}

TEST_F(VmLib, ConnectorRowNeedsAllItsValues)
{
    testutil::TempDir dir;
    datei(dir, "ec5_schduebel_c10.dat", "1\n1\n50 27 12 3 10.5 34 50.4 44 24 10 12\n");
    datei(dir, "ec5_schduebel_B1.dat", "2\n1\n65 15 14 4 4.5 13 13 12 12 975\n"); // a version-1 row
    ordner(dir.path());
    EXPECT_EQ(Lies_lib_scheibenduebel_c10(), 0);
    EXPECT_EQ(Lies_lib_scheibenduebel_b1(), 0);
}

TEST_F(VmLib, DowelAndBoltDiameters)
{
    EXPECT_EQ(Lies_lib_lib_stabduebel(), 1);
    const double duebel[] = {6, 8, 10, 12, 16, 20, 24};
    const double bolzen[] = {6, 8, 10, 12, 16, 20, 24, 30};
    ASSERT_EQ(lib_stabduebel.n_d, 7);
    ASSERT_EQ(lib_bolzen.n_d, 8);
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(lib_stabduebel.d[i], duebel[i]);
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(lib_bolzen.d[i], bolzen[i]);
}

// A row longer than the reader's line of 499 characters ran on into a
// phantom row of its rest. It makes the file damaged, as a cut row does,
// wherever it stands; a row of exactly 499 characters and a long comment
// line read as before.
TEST_F(VmLib, ALineLongerThan499CharactersMakesTheFileDamaged)
{
    std::string zeile = "3.1 6.2";
    while (zeile.size() + 3 <= 499)
        zeile += " 50";
    zeile.resize(499, ' ');
    const std::string lang = zeile + "4.2 8.4 100 110";
    const std::string kommentar = "#" + std::string(700, 'x');
    struct Fall {
        const char *datei;
        int (*lies)(void);
        std::string text;
        const char *meldung;  // empty: read
    } const faelle[] = {
        {"ec5_nagel.dat", Lies_lib_nagel, "1\n2\n" + lang + "\n4.2 8.4 100 110\n", "(Zeile 1 der Tabelle: "},
        {"ec5_nagel.dat", Lies_lib_nagel, "1\n2\n4.2 8.4 100 110\n" + lang + "\n", "(Zeile 2 der Tabelle: "},
        {"ec5_nagel.dat", Lies_lib_nagel, "1\n" + std::string(600, '2') + "\n3.1 6.2 50\n", "digt ("},
        {"ec5_klammer.dat", Lies_lib_klammer, "1\n1\n1.5 11 40 50\n" + lang + "\n", "(Zeile 1 der Tabelle: "},
        {"ec5_ringduebel_a1.dat", Lies_lib_ringduebel_a1, "1\n1\n65 30 15 4 2 12 24 1" + std::string(600, '0') + "\n",
         "(Zeile 1 der Tabelle: "},
        {"ec5_nagel.dat", Lies_lib_nagel, "1\n2\n" + zeile + "\n4.2 8.4 100 110\n", ""},
        {"ec5_nagel.dat", Lies_lib_nagel, kommentar + "\n1\n1\n" + kommentar + "\n4.2 8.4 100 110\n", ""},
    };
    for (const Fall &f : faelle) {
        Lies_lib_Reset();
        testutil::TempDir dir;
        datei(dir, f.datei, f.text);
        ordner(dir.path());
        testing::internal::CaptureStderr();
        const int gelesen = f.lies();
        const std::string err = testing::internal::GetCapturedStderr();
        if (!*f.meldung) {
            EXPECT_EQ(gelesen, 1) << err;
            continue;
        }
        EXPECT_EQ(gelesen, 0) << f.datei;
        EXPECT_NE(err.find(std::string("Verbindungsmittel-Bibliothek ") + f.datei + " ist besch\x84" "digt ("),
                  std::string::npos)
            << err;
        EXPECT_NE(err.find(std::string(f.meldung) + "die Zeile ist l\x84nger als 499 Zeichen)"), std::string::npos)
            << err;
        EXPECT_EQ(lib_nagel.n_d, 0);
    }
    // The row of 499 characters keeps its thirty lengths, the next row its own.
    Lies_lib_Reset();
    testutil::TempDir dir;
    datei(dir, "ec5_nagel.dat", "1\n2\n" + zeile + "\n4.2 8.4 100 110\n");
    ordner(dir.path());
    testing::internal::CaptureStderr(); // the first row has more than 30 lengths
    ASSERT_EQ(Lies_lib_nagel(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lib_nagel.n_d, 2);
    EXPECT_EQ(lib_nagel.zeilen[0].n_l, 30);
    EXPECT_DOUBLE_EQ(lib_nagel.zeilen[1].d, 4.2);
    EXPECT_EQ(lib_nagel.zeilen[1].n_l, 2);
}

// Every shipped file cut after any of its lines before the last row: the
// loss is reported and nothing of the file is read. Cut within its comment
// head, a file offers nothing, as a missing one.
TEST_F(VmLib, AShippedFileCutAfterAnyLineIsNotReadInPart)
{
    for (const Leser &l : LESER) {
        char pfad[4096];
        ASSERT_TRUE(kvx_find_file(WQLS_BUILD_DATA_DIR, l.datei, pfad, sizeof pfad)) << l.datei;
        const std::string ganz = testutil::readBytes(pfad);
        size_t daten = 0; // data lines before the cut
        for (size_t ende = ganz.find('\n'); ende != std::string::npos && ende + 1 < ganz.size();
             ende = ganz.find('\n', ende + 1)) {
            const size_t anfang = ganz.rfind('\n', ende - 1);
            if (ganz[anfang == std::string::npos ? 0 : anfang + 1] != '#')
                ++daten;
            testutil::TempDir dir;
            testutil::writeBytes(dir.file(l.datei), ganz.substr(0, ende + 1));
            ordner(dir.path());
            Lies_lib_Reset();
            testing::internal::CaptureStderr();
            const int r = l.lies();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(r, daten == 0 ? 1 : 0) << l.datei << " cut after byte " << ende;
            if (daten > 0) {
                EXPECT_NE(err.find(std::string("Verbindungsmittel-Bibliothek ") + l.datei + " ist besch\x84" "digt"),
                          std::string::npos)
                    << err;
            }
        }
    }
    Lies_lib_Reset();
    for (VERBINDUNGSMITTEL_LIB *lib : {&lib_nagel, &lib_klammer, &lib_schraube})
        EXPECT_EQ(lib->n_d, 0);
}

// Cut inside its last row (after any byte of it, between CR and LF too), a
// shipped file read as whole with a length less or a number cut short
// ("230 260" to "230", "1.25" to "1."): the last line without its line end
// is refused like any other loss. Every shipped file ends its last line.
TEST_F(VmLib, AShippedFileCutInsideItsLastRowIsNotRead)
{
    for (const Leser &l : LESER) {
        char pfad[4096];
        ASSERT_TRUE(kvx_find_file(WQLS_BUILD_DATA_DIR, l.datei, pfad, sizeof pfad)) << l.datei;
        const std::string ganz = testutil::readBytes(pfad);
        ASSERT_EQ(ganz.substr(ganz.size() - 2), "\r\n") << l.datei;
        const size_t letzte = ganz.rfind('\n', ganz.size() - 2) + 1;
        ASSERT_NE(ganz[letzte], '#') << l.datei;
        for (size_t n = letzte + 1; n < ganz.size(); ++n) {
            testutil::TempDir dir;
            testutil::writeBytes(dir.file(l.datei), ganz.substr(0, n));
            ordner(dir.path());
            Lies_lib_Reset();
            testing::internal::CaptureStderr();
            const int r = l.lies();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(r, 0) << l.datei << " cut after " << n << " of " << ganz.size() << " bytes";
            EXPECT_NE(err.find(std::string("Verbindungsmittel-Bibliothek ") + l.datei + " ist besch\x84" "digt"),
                      std::string::npos)
                << err;
        }
        // Whole, it loads.
        testutil::TempDir dir;
        testutil::writeBytes(dir.file(l.datei), ganz);
        ordner(dir.path());
        Lies_lib_Reset();
        EXPECT_EQ(l.lies(), 1) << l.datei;
    }
    // The reason where only the line end is missing.
    testutil::TempDir dir;
    datei(dir, "ec5_nagel.dat", "1\n2\n3.1 6.2 50 60\n4.2 8.4 100 110");
    ordner(dir.path());
    Lies_lib_Reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Lies_lib_nagel(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Verbindungsmittel-Bibliothek ec5_nagel.dat ist besch\x84" "digt (Zeile 2 der Tabelle: die letzte "
              "Zeile ist abgeschnitten); sie wird nicht gelesen\n");
    EXPECT_EQ(lib_nagel.n_d, 0);
}

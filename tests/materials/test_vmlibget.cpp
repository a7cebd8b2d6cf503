// Fastener catalogue lookups: the table each type code reads, searches by
// diameter and length with their tolerances, named row values, indexes outside
// the tables, and the twin connector codes.
#include "materials/vmlib.h"
#include "materials/vmlibget.h"
#include "platform/velkwin.h"
#include "testutil.h"

#include <gtest/gtest.h>

namespace {

class VmLibGet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lies_lib_Reset runs before each test so that every test starts with no table read, which
        // TablesAnswerZeroBeforeTheyAreRead relies on.
        Lies_lib_Reset();
        // The data path points at the fixture folder, so the Lies_lib_ readers load the small test
        // tables whose row values the expectations below name.
        Set_CurOb_Privat_Datapath(testutil::fixture("materials/fixtures/vmlib").c_str());
    }
    void TearDown() override
    {
        // Resetting again and clearing the data path keeps the loaded tables and the fixture path
        // from leaking into tests that run later in the same process.
        Lies_lib_Reset();
        Set_CurOb_Privat_Datapath(nullptr);
    }
    // The ASSERT_EQ checks in this static helper only return from the helper on failure, so
    // callers still go on; each reader must return 1 for its table.
    static void alle_lesen()
    {
        ASSERT_EQ(Lies_lib_nagel(), 1);
        ASSERT_EQ(Lies_lib_klammer(), 1);
        ASSERT_EQ(Lies_lib_schraube(), 1);
        ASSERT_EQ(Lies_lib_spax_s_tg(), 1);
        ASSERT_EQ(Lies_lib_spax_t_tg(), 1);
        ASSERT_EQ(Lies_lib_spax_s_vg(), 1);
        ASSERT_EQ(Lies_lib_assy_plus_vg_z(), 1);
        ASSERT_EQ(Lies_lib_assy_plus_vg_s(), 1);
        ASSERT_EQ(Lies_lib_sondernagel(), 1);
        ASSERT_EQ(Lies_lib_simpson_cna(), 1);
        ASSERT_EQ(Lies_lib_simpson_csa(), 1);
        ASSERT_EQ(Lies_lib_ringduebel_a1(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_c1(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_c5(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_c10(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_b1(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_c2(), 1);
        ASSERT_EQ(Lies_lib_scheibenduebel_c11(), 1);
        ASSERT_EQ(Lies_lib_lib_stabduebel(), 1);
    }
};

} // namespace

TEST_F(VmLibGet, TablesAnswerZeroBeforeTheyAreRead)
{
    // Before any reader runs, both the row count and the diameter of row 0 come out as 0 for these
    // codes.
    const int typen[] = {0, 1, 2, 13, 16, 25, 29, 30, 31};
    for (int typ : typen) {
        EXPECT_EQ(Verbindungsmittel_get_n_d(typ), 0) << typ;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(typ, 0), 0.0) << typ;
    }
    // One read of the dowel library fills the lists for both codes 29 and 30, as the two checks
    // after it show.
    Lies_lib_lib_stabduebel();
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(29, 0), 6.0);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(30, 7), 30.0);
}

// Each entry pairs a type code with the diameter of its row 0 and its row count; codes from -2 to
// 47 with no table give 0 for both.
TEST_F(VmLibGet, EachTypeCodeReadsItsTable)
{
    alle_lesen();
    // Type code -> diameter of row 0 in the fixtures (0 for codes without a table).
    struct Fall {
        int typ;
        double d0;
        int n_d;
    } const faelle[] = {
        {0, 3.1, 2},   {1, 1.8, 1},   {2, 4, 2},     {5, 4, 2},     {10, 4, 2},    {11, 5, 1},  {12, 8, 1},
        {13, 6, 1},    {14, 8, 1},    {15, 8, 1},    {16, 4, 1},    {24, 4, 1},    {34, 4, 1},  {42, 4, 1},
        {25, 65, 1},   {26, 62, 1},   {27, 100, 1},  {28, 50, 1},   {29, 6, 7},    {30, 6, 8},  {31, 65, 1},
        {32, 62, 1},   {33, 65, 1},   {-2, 0, 0},    {-1, 0, 0},    {43, 0, 0},    {44, 0, 0},  {45, 0, 0},
        {46, 0, 0},    {47, 0, 0},
    };
    // The code is streamed into each failure message so a failing row can be told apart.
    for (const Fall &f : faelle) {
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(f.typ, 0), f.d0) << f.typ;
        EXPECT_EQ(Verbindungsmittel_get_n_d(f.typ), f.n_d) << f.typ;
    }
    // Lengths: the nail, staple and screw tables only.
    EXPECT_EQ(Verbindungsmittel_get_n_l(0, 0), 3);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(0, 0, 1), 70);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(1, 0, 1), 55);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(8, 0, 0), 24);  // 0.6 x 40
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(13, 0, 2), 188);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(14, 0, 1), 110);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(38, 0, 1), 60);
    // For these codes the length count, the length, the effective length and the length index are
    // all 0.
    const int ohne_laengen[] = {25, 28, 29, 30, 31, 33, 45, 46};
    for (int typ : ohne_laengen) {
        EXPECT_EQ(Verbindungsmittel_get_n_l(typ, 0), 0) << typ;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(typ, 0, 0), 0.0) << typ;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(typ, 0, 0), 0.0) << typ;
        EXPECT_EQ(Verbindungsmittel_get_il(typ, 0, 35.0), 0) << typ;
    }
    // The connector nails and screws have tables that no code reaches.
    EXPECT_GT(lib_simpson_cna.n_d, 0);
    EXPECT_EQ(Verbindungsmittel_get_n_d(45), 0);
}

TEST_F(VmLibGet, DiameterSearchTakesTheLastRowWithinTheTolerance)
{
    // The test builds the nail table in memory, with three rows and two equal diameters, instead
    // of reading a file.
    lib_nagel.n_d = 3;
    lib_nagel.zeilen[0].d = 2.5;
    lib_nagel.zeilen[1].d = 3.1;
    lib_nagel.zeilen[2].d = 3.1;
    // Rows 1 and 2 both hold 3.1, and the search returns the later one, 2.
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.1), 2);
    EXPECT_EQ(Verbindungsmittel_get_id(0, 2.5005), 0);
    EXPECT_EQ(Verbindungsmittel_get_id(0, 2.5), 0); // the first row looks like no match
    lib_nagel.zeilen[0].d = 2.0;
    // Row 0 now holds 2.0, so a return of 0 here can only mean not found: 3.1005 is within the
    // tolerance of row 2, while 3.1011 matches no row.
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.1 + 0.0005), 2);
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.1 + 0.0011), 0);
    // Exactly 0.001 away as written does not match, on either side, although
    // 3.101 - 3.1 comes out a hair below 0.001 in binary.
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.101), 0);
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.099), 0);
    // 3.1009 lies just inside the tolerance and matches row 2.
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.1009), 2);
    lib_nagel.zeilen[2].d = 0.0;
    // With row 2 set to 0.0, the value 3.0991 is only near row 1, so the search returns 1.
    EXPECT_EQ(Verbindungsmittel_get_id(0, 3.1 - 0.0009), 1);
    // A row beyond the count is not searched.
    lib_nagel.zeilen[3].d = 5.0;
    EXPECT_EQ(Verbindungsmittel_get_id(0, 5.0), 0);
    // Dowels and bolts search their lists; connectors answer 0.
    Lies_lib_lib_stabduebel();
    // 24.0 is at index 6, the last of the seven dowel diameters, and 30.0 is at index 7, the last
    // of the eight bolt diameters.
    EXPECT_EQ(Verbindungsmittel_get_id(29, 24.0), 6);
    EXPECT_EQ(Verbindungsmittel_get_id(30, 30.0), 7);
    ASSERT_EQ(Lies_lib_ringduebel_a1(), 1);
    // The ring connector with code 25 has a 65 mm row, but the search still answers 0.
    EXPECT_EQ(Verbindungsmittel_get_id(25, 65.0), 0);
}

TEST_F(VmLibGet, LengthSearchTakesTheLastLengthWithinTheTolerance)
{
    // Row 1 of the staple table gets four lengths with a repeated 50. The diameter count is set to
    // 2 so that row 1 lies within the count.
    VERBINDUNGSMITTEL_LIB_ZEILE &z = lib_klammer.zeilen[1];
    lib_klammer.n_d = 2;
    z.n_l = 4;
    const double l[] = {40, 50, 50, 60};
    for (int j = 0; j < 4; ++j)
        z.l[j] = l[j];
    // Lengths 50 sit at indexes 1 and 2, and the later index, 2, is returned.
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 50.0), 2);
    // The length tolerance is 0.01, ten times the diameter tolerance. 60.009 and 59.991 match
    // index 3, while 60.011 does not.
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 60.009), 3);
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 60.011), 0);
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 59.991), 3);
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 60.01), 0); // 0.01 away as written
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 59.99), 0);
    z.l[4] = 70; // beyond n_l
    EXPECT_EQ(Verbindungsmittel_get_il(1, 1, 70.0), 0);
}

TEST_F(VmLibGet, IndexesOutsideTheTablesGiveNotFound)
{
    alle_lesen();
    // A negative row, a row just past the checks below and a far-off row all give 0 from every
    // accessor, the named-value lookups included.
    const int zeilen[] = {-1, 30, 1000};
    for (int i : zeilen) {
        EXPECT_EQ(Verbindungsmittel_get_n_l(0, i), 0) << i;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(0, i), 0.0) << i;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(25, i), 0.0) << i;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(30, i), 0.0) << i;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(0, i, 0), 0.0) << i;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(1, i, 0), 0.0) << i;
        EXPECT_EQ(Verbindungsmittel_get_il(0, i, 65.0), 0) << i;
        EXPECT_DOUBLE_EQ(NagelSchraube_get_para(0, i, "d"), 0.0) << i;
        EXPECT_DOUBLE_EQ(Scheibenduebel_get_para(25, i, "dc"), 0.0) << i;
    }
    const int laengen[] = {-1, 30, 1000};
    for (int j : laengen) {
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(0, 0, j), 0.0) << j;
        EXPECT_DOUBLE_EQ(Verbindungsmittel_get_lef(1, 0, j), 0.0) << j;
    }
    // Inside the capacity, rows and lengths beyond the counts read as zero.
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_d(0, 29), 0.0);
    EXPECT_DOUBLE_EQ(Verbindungsmittel_get_l(0, 0, 29), 0.0);
}

// Names must match exactly. "D", "dk " with a trailing space, "" and "l" give 0, and "n_l" returns
// the row's length count as a number.
TEST_F(VmLibGet, NamedValuesOfARow)
{
    alle_lesen();
    struct Fall {
        int typ;
        const char *name;
        double wert;
    } const faelle[] = {
        {0, "d", 3.1},      {0, "dk", 6.2},     {0, "n_l", 3},       {2, "d1", 2.8},      {2, "k", 2.2},
        {2, "fak_lef", 0.6}, {11, "ds", 3.5},   {13, "xLE100", 8},   {13, "xLE200", 10},  {13, "xGT200", 12},
        {0, "D", 0},        {0, "dk ", 0},      {0, "", 0},          {0, "l", 0},         {25, "d", 0},
        {29, "d", 0},
    };
    for (const Fall &f : faelle)
        EXPECT_DOUBLE_EQ(NagelSchraube_get_para(f.typ, 0, f.name), f.wert) << f.typ << " " << f.name;
    // A null name gives 0.
    EXPECT_DOUBLE_EQ(NagelSchraube_get_para(0, 0, nullptr), 0.0);

    // The connector lookup answers only the connector codes. Nail code 0, the dowel code 29 and
    // the bolt code 30 give 0, as do names that are not stored, such as "wert1" and "Dc".
    struct DFall {
        int typ;
        const char *name;
        double wert;
    } const dfaelle[] = {
        {25, "dc", 65},  {25, "hc", 30},    {25, "he", 15},     {25, "t", 4},      {25, "r", 5},
        {25, "F", 975},  {31, "he", 15},    {31, "hc", 14},     {31, "t1", 4.5},   {31, "d3", 21},
        {31, "d4", 65},  {31, "h1", 6},     {31, "a1", 140},    {31, "a2", 100},   {26, "h2", 7.4},
        {26, "d1", 21},  {32, "d2", 21.4},  {32, "h3", 4.3},    {33, "d5", 24},    {28, "db_min", 10},
        {28, "db_max", 12}, {26, "wert1", 0}, {26, "wert2", 0}, {25, "Dc", 0},    {0, "dc", 0},
        {29, "dc", 0},   {30, "dc", 0},
    };
    for (const DFall &f : dfaelle)
        EXPECT_DOUBLE_EQ(Scheibenduebel_get_para(f.typ, 0, f.name), f.wert) << f.typ << " " << f.name;
}

// Codes 25, 26 and 28 map to 31, 32 and 33 and back again. Code 27 and every other code come back
// unchanged in both directions.
TEST_F(VmLibGet, TwinConnectorCodes)
{
    const int paare[][2] = {{25, 31}, {26, 32}, {28, 33}};
    for (const auto &p : paare) {
        EXPECT_EQ(give_equivalent_Stahl_zu_Holz_Duebel(p[0]), p[1]);
        EXPECT_EQ(give_equivalent_Holz_zu_Stahl_Duebel(p[1]), p[0]);
    }
    // Both round trips must return the code they started from.
    for (int t : {25, 26, 28})
        EXPECT_EQ(give_equivalent_Holz_zu_Stahl_Duebel(give_equivalent_Stahl_zu_Holz_Duebel(t)), t);
    for (int t : {31, 32, 33})
        EXPECT_EQ(give_equivalent_Stahl_zu_Holz_Duebel(give_equivalent_Holz_zu_Stahl_Duebel(t)), t);
    const int unveraendert[] = {-1, 0, 27, 29, 30, 34};
    for (int t : unveraendert) {
        EXPECT_EQ(give_equivalent_Stahl_zu_Holz_Duebel(t), t);
        EXPECT_EQ(give_equivalent_Holz_zu_Stahl_Duebel(t), t);
    }
}

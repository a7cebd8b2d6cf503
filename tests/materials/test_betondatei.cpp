// DIN 1045-1 concrete and steel records in keyword data files: written and
// read back, and the older records without a version line or with fewer values.
#include "materials/beton.h"

#include <gtest/gtest.h>


#include <cstdio>
#include <cstring>
#include <string>

#include "base/irw.h"
#include "testutil.h"

namespace {

// Reads one concrete record from the given bytes in a file of data version 1.
int lies_beton(const std::string &bytes, CONCRET_1_PARAM *rec)
{
    testutil::BytesFile f(" 1.000000  # Datenversionsnummer\n" + bytes);
    EXPECT_EQ(LiesStart(f.f, 1.0), 0);
    return LiesBetonDIN1045_1(rec);
}

} // namespace

TEST(BetonDatei, RecordsReadBackAsWritten)
{
    testutil::TempDir dir;
    const std::string pfad = dir.file("beton.dat");
    CONCRET_1_PARAM b;
    InitBetonDIN1045_1(&b, 5, 1, 1900.0);
    snprintf(b.name, sizeof b.name, "LC35/38 Bauteil A");
    b.E_cm_auto = 0;
    b.E_cm = 20000000;
    STEEL_1_PARAM s;
    InitOldStahlDIN1045_1(&s, 2);

    FILE *f = fopen(pfad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(SchreibStart(f, 1.0), 0);
    EXPECT_EQ(SchreibBetonDIN1045_1(&b), 0);
    EXPECT_EQ(SchreibStahlDIN1045_1(&s), 0);
    fclose(f);

    CONCRET_1_PARAM b2;
    STEEL_1_PARAM s2;
    memset(&b2, 0, sizeof b2);
    memset(&s2, 0, sizeof s2);
    f = fopen(pfad.c_str(), "r");
    ASSERT_EQ(LiesStart(f, 1.0), 0);
    EXPECT_EQ(LiesBetonDIN1045_1(&b2), 0);
    EXPECT_EQ(LiesStahlDIN_wrap(&s2), 0);
    EXPECT_DOUBLE_EQ(GetDVersnr(), 1.0); // every structure level closed again
    fclose(f);

    EXPECT_STREQ(b2.name, "LC35/38 Bauteil A");
    EXPECT_DOUBLE_EQ(b2.f_ck, b.f_ck);
    EXPECT_DOUBLE_EQ(b2.alpha, 0.8);
    EXPECT_DOUBLE_EQ(b2.eps_c2, b.eps_c2);
    EXPECT_DOUBLE_EQ(b2.eps_c2u, b.eps_c2u);
    EXPECT_DOUBLE_EQ(b2.n, b.n);
    EXPECT_EQ(b2.leicht, 1);
    EXPECT_DOUBLE_EQ(b2.rho, 1900.0);
    EXPECT_EQ(b2.E_cm_auto, 0);
    EXPECT_DOUBLE_EQ(b2.E_cm, 20000000);
    // eps_c1 is not in the file; it comes out as the initialiser made it.
    EXPECT_NEAR(b2.eps_c1, b.eps_c1, 1e-12);
    EXPECT_NEAR(b2.eps_c1u, b.eps_c1u, 1e-12);
    EXPECT_STREQ(s2.name, "BSt 500 S (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s2.f_yk, 500000);
    EXPECT_DOUBLE_EQ(s2.f_tk, 500000);
    EXPECT_DOUBLE_EQ(s2.eps_uk, 0.005);
    EXPECT_DOUBLE_EQ(s2.E_s, 210000000);
}

TEST(BetonDatei, OlderRecords)
{
    CONCRET_1_PARAM b;
    memset(&b, 0, sizeof b);
    // Without a version line: no flag and no E_cm; normal concrete has 2200.
    // E_cm = Ecm(25): 0.875 x 9500 x 33^(1/3) = 26662 N/mm² (the table: 26700).
    EXPECT_EQ(lies_beton(" C25/30  2.500000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03 "
                         " 2.000000e+00  0  2.400000e+03  0.000000e+00 \n", &b), 0);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(b.f_ck, 25000);
    EXPECT_DOUBLE_EQ(b.rho, 2200);
    EXPECT_EQ(b.E_cm_auto, 1);
    EXPECT_NEAR(b.E_cm, 26662e3, 1e3);
    EXPECT_DOUBLE_EQ(b.eps_c1, -0.0022);

    // Version 1.1: E_cm stored, the flag not yet.
    memset(&b, 0, sizeof b);
    EXPECT_EQ(lies_beton(" 1.100000 # Strukturversionsnummer\n LC20/22  2.0e+04  0.8  -0.002  -0.0035 "
                         " 2.0  1  1.6e+03  0.0  1.5e+07 \n", &b), 0);
    EXPECT_STREQ(b.name, "LC20/22");
    EXPECT_EQ(b.leicht, 1);
    EXPECT_DOUBLE_EQ(b.rho, 1600);
    EXPECT_EQ(b.E_cm_auto, 1);
    EXPECT_DOUBLE_EQ(b.E_cm, 15000000);

    // A newer record and a truncated one are refused.
    EXPECT_EQ(lies_beton(" 1.300000 # Strukturversionsnummer\n C25/30 \n", &b), 1);
    EXPECT_EQ(lies_beton(" 1.200000 # Strukturversionsnummer\n C30/37  3.0e+04  0.85 \n", &b), 1);
    EXPECT_STREQ(b.name, "C30/37");
    EXPECT_DOUBLE_EQ(b.f_ck, 30000);
}

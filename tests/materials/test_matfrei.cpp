// The user-defined material record: its field order as the readers rely on it
// (25 strength and stiffness values, then k_mod, k_def, gamma_M and the
// embedment formula), clearing, and the bounded name.
#include "materials/matfrei.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

// The n-th double (1-based) of the block that starts at Emean.
static size_t nthDouble(int n)
{
    return offsetof(MATFREI_DATA, Emean) + (size_t)(n - 1) * sizeof(double);
}

TEST(Matfrei, FieldOrderOfTheRecord)
{
    EXPECT_EQ(offsetof(MATFREI_DATA, typ), 0u);
    EXPECT_EQ(offsetof(MATFREI_DATA, name), sizeof(int));
    EXPECT_EQ(sizeof(((MATFREI_DATA *)0)->name), 100u);
    // The 9th value is the density, the 19th the compression strength
    // perpendicular to the plane, the 26th to 40th the k_mod table.
    EXPECT_EQ(offsetof(MATFREI_DATA, rho_k), nthDouble(9));
    EXPECT_EQ(offsetof(MATFREI_DATA, fck) + MATFREI_PLATTE_SENKRECHT * sizeof(double), nthDouble(19));
    EXPECT_EQ(offsetof(MATFREI_DATA, fvk) + 3 * sizeof(double), nthDouble(25));
    EXPECT_EQ(offsetof(MATFREI_DATA, kmod), nthDouble(26));
    EXPECT_EQ(offsetof(MATFREI_DATA, kmod) + sizeof(((MATFREI_DATA *)0)->kmod), nthDouble(41));
    EXPECT_EQ(offsetof(MATFREI_DATA, kdef), nthDouble(41));
    EXPECT_EQ(offsetof(MATFREI_DATA, gamma_m), nthDouble(44));
    // The embedment formula: four doubles, then the switch.
    EXPECT_EQ(offsetof(MATFREI_DATA, fhak_f), nthDouble(45));
    EXPECT_EQ(offsetof(MATFREI_DATA, fhak_exp_rho), nthDouble(48));
    EXPECT_EQ(offsetof(MATFREI_DATA, fhak_frei), nthDouble(49));

    // k_mod: service class first, then the load-duration class.
    MATFREI_DATA m;
    Matfrei_Init(&m);
    m.kmod[1][1] = 0.77; // service class 2, "lang"
    const double *block = &m.Emean[0];
    EXPECT_EQ(block[25 + 5 + 1], 0.77);
}

TEST(Matfrei, InitClearsEveryField)
{
    MATFREI_DATA m;
    std::memset(&m, 0xab, sizeof m);
    Matfrei_Init(&m);
    MATFREI_DATA zero;
    std::memset(&zero, 0, sizeof zero);
    EXPECT_EQ(std::memcmp(&m, &zero, sizeof m), 0);
    EXPECT_EQ(m.typ, 0);
    EXPECT_STREQ(m.name, "");
    Matfrei_Init(nullptr);
}

TEST(Matfrei, NameIsCutTo99Bytes)
{
    MATFREI_DATA m;
    Matfrei_Init(&m);
    m.fhak_f = 1.5;
    const std::string longName(150, 'x');
    Matfrei_SetName(&m, longName.c_str());
    EXPECT_EQ(std::strlen(m.name), 99u);
    EXPECT_EQ(m.Emean[0], 0.0); // nothing written beyond the field
    Matfrei_SetName(&m, "OSB \xe4 Test");
    EXPECT_STREQ(m.name, "OSB \xe4 Test");
    Matfrei_SetName(&m, nullptr);
    EXPECT_STREQ(m.name, "");
    EXPECT_EQ(m.fhak_f, 1.5);
    Matfrei_SetName(nullptr, "x");
}

// German defaults of the concrete block: taken once from the built-in set
// file "Deutschland", or the recommended values under the German flag.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "testutil.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_files.h"
#include "annex/nad_set.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

TEST(NadEC2German, TakenFromTheGermanSetFileOnce)
{
    testutil::TempDir data;
    std::filesystem::create_directory(data.file("NAD"));
    EC2_PARAMS de;
    Set_Default_NAD_EC2_Params(&de);
    de.gamma_c[3] = 1.3;
    de.lambda_lim = 16.0;
    de.modus_nu_1_br = 1;
    de.k_hfb = 1.3;
    de.nation_flag = 1;
    // A whole set file, its concrete block the one above.
    NAD_SET set;
    std::memset(&set, 0, sizeof set);
    Set_Default_NAD_File_Blocks(&set);
    set.EC2 = de;
    set.nad_symbol = 18;
    set.nad_nation = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Deutschland");
    testutil::writeBytes(data.file("NAD/Deutschland.NAD"), nadtext::written([&](FILE *f) { Write_NAD(f, &set); }));
    testutil::ScopedEnv env("DATA", data.path().c_str());

    EC2_PARAMS b, d;
    Set_Default_NAD_EC2_Params(&d);
    ASSERT_EQ(Set_GermanDefault_NAD_EC2_Params(&b), &b);
    EXPECT_EQ(b.nation_flag, 1);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.lambda_lim, 16.0);
    EXPECT_EQ(b.modus_nu_1_br, 1);
    EXPECT_DOUBLE_EQ(b.k_hfb, 1.0);  // national set
    EXPECT_DOUBLE_EQ(b.gamma_c[0], d.gamma_c[0]);
    EXPECT_STREQ(b.situation_name[1], "Erm\x81" "dung");

    // loaded once: the file is not read again
    std::filesystem::remove(data.file("NAD/Deutschland.NAD"));
    EC2_PARAMS c;
    Set_GermanDefault_NAD_EC2_Params(&c);
    EXPECT_DOUBLE_EQ(c.gamma_c[3], 1.3);
    EXPECT_EQ(Set_GermanDefault_NAD_EC2_Params(nullptr), nullptr);
}

TEST(NadEC1Special, FormerGermanTablesIntoTheActiveSet)
{
    testutil::TempDir dram;
    testutil::ScopedEnv data("DATA", WQLS_BUILD_DATA_DIR);
    testutil::ScopedEnv user("DRAM", dram.path().c_str());
    EC1_TABS *aktiv = Inquire_ActivNadEC1Params();
    ASSERT_NE(aktiv->tabs[7], nullptr);
    EXPECT_EQ(Load_KALODIN_Special(), 0);
    ASSERT_TRUE(aktiv->tabs[7]->gueltig);
    EXPECT_STREQ(aktiv->tabs[7]->titel, "Windzonen nach DIN 1055-4, Tabelle 1");
    EXPECT_DOUBLE_EQ(aktiv->tabs[7]->werte[0], 22.5);
}

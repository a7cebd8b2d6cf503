// Parameter blocks keep the decimal point of their texts while the process
// runs in a German numeric locale.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "testutil.h"
#include "annex/nad_ec0.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

TEST(NadLocale, BlocksWrittenAndReadUnderGermanLocale)
{
    // The probe first proves that printf writes a decimal comma under this locale, so the later
    // checks for points test the blocks and not the locale.
    testutil::GermanNumericLocale de;
    if (!de.active())
        GTEST_SKIP() << "no German locale available";
    char probe[16];
    snprintf(probe, sizeof probe, "%.1f", 2.5);
    EXPECT_STREQ(probe, "2,5");

    EC0_PARAMS e0, r0;
    Set_Default_NAD_EC0_Params(&e0);
    std::string t0 = nadtext::written([&](FILE *out) { Write_NAD_EC0_Params(out, &e0); });
    // Defaults written under the comma locale must still start with points, " 1.35 1.00".
    EXPECT_EQ(nadtext::firstLines(t0, 1), " 1.35 1.00\n");
    // The read copy starts zeroed, so the compare catches any field the read leaves unset.
    std::memset(&r0, 0, sizeof r0);
    FILE *f = nadtext::stream(t0);
    Read_NAD_EC0_Params(f, &r0, 1);
    fclose(f);
    EXPECT_EQ(Compare_NAD_EC0_Params(&e0, &r0), 0);

    EC2_PARAMS e2, r2;
    Set_Default_NAD_EC2_Params(&e2);
    std::string t2 = nadtext::written([&](FILE *out) { Write_NAD_EC2_Params(out, &e2); });
    // No comma anywhere in the concrete text, not only in its first line.
    EXPECT_EQ(t2.find(','), std::string::npos);
    f = nadtext::stream(t2);
    Read_NAD_EC2_Params(f, &r2);
    fclose(f);
    // The text written from the defaults reads back as version 18.
    EXPECT_EQ(r2.version, 18);
    EXPECT_EQ(Compare_NAD_EC2_Params(&e2, &r2), 0);

    EC3_PARAMS e3, r3;
    Set_GermanDefault_NAD_EC3_Params(&e3);
    std::string t3 = nadtext::written([&](FILE *out) { Write_NAD_EC3_Params(out, &e3); });
    f = nadtext::stream(t3);
    Read_NAD_EC3_Params(f, &r3, 1);
    fclose(f);
    Set_NationFlag_EC3(&r3, 1);
    EXPECT_EQ(Compare_NAD_EC3_Params(&e3, &r3), 0);

    EC6_PARAMS e6, r6;
    Set_GermanDefault_NAD_EC6_Params(&e6);
    std::string t6 = nadtext::written([&](FILE *out) { Write_NAD_EC6_Params(out, &e6); });
    f = nadtext::stream(t6);
    Read_NAD_EC6_Params(f, &r6);
    fclose(f);
    // The masonry and aluminium compares are expected to give 1 here, where the EC0 to EC3
    // compares give 0.
    EXPECT_EQ(Compare_NAD_EC6_Params(&e6, &r6), 1);

    EC9_PARAMS e9, r9;
    Set_Default_NAD_EC9_Params(&e9);
    std::string t9 = nadtext::written([&](FILE *out) { Write_NAD_EC9_Params(out, &e9); });
    f = nadtext::stream(t9);
    Read_NAD_EC9_Params(f, &r9);
    fclose(f);
    EXPECT_EQ(Compare_NAD_EC9_Params(&e9, &r9), 1);

    EC1_TABS e1;
    std::memset(&e1, 0, sizeof e1);
    // A one-by-one table is built by hand with calloc so the read has a slot for its single value;
    // Free_NAD_EC1_Tabs releases it.
    e1.tabs[0] = static_cast<EC1_TAB *>(std::calloc(1, sizeof(EC1_TAB)));
    e1.tabs[0]->zeilen = e1.tabs[0]->spalten = 1;
    e1.tabs[0]->werte = static_cast<double *>(std::calloc(1, sizeof(double)));
    f = nadtext::stream("~TAB1\nT\n 1.250\n");
    Read_NAD_EC1_Data(f, &e1);
    fclose(f);
    // "1.250" is read as 1.25 despite the comma locale.
    EXPECT_DOUBLE_EQ(e1.tabs[0]->werte[0], 1.25);
    std::string t1 = nadtext::written([&](FILE *out) { Write_NAD_EC1_Data(out, &e1); });
    // The value is written back as "  1.250", with a point and two leading spaces.
    EXPECT_NE(t1.find("~TAB1\nT\n  1.250\n"), std::string::npos);
    Free_NAD_EC1_Tabs(&e1);

    // the process locale is as it was
    snprintf(probe, sizeof probe, "%.1f", 2.5);
    // Still a comma, so no block read or write changed the process locale.
    EXPECT_STREQ(probe, "2,5");
    // The numeric locale is set back to "C" for whatever runs next in this process.
    setlocale(LC_NUMERIC, "C");
}

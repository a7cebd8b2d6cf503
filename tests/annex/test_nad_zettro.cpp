// The combined printouts of the national-annex parameters: the check counts
// per group decide which blocks a program prints at the end of its
// calculation document, and they print exactly those.
#include "annex/nad_files.h"
#include "annex/nad_oli.h"
#include "annex/nad_set.h"
#include "annex/nad_zettro.h"
#include "platform/kvxstdio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nadfolders.h"
#include "testutil.h"

namespace {

std::string printed(const nadtest::Folders &dirs, void (*write)(FILE *))
{
    std::string path = dirs.tmp.file("zettro.oli");
    FILE *f = kvx_fopen(path.c_str(), "w");
    write(f);
    std::fclose(f);
    return testutil::readBytes(path);
}

} // namespace

TEST(NadZettro, EveryCheckTypeCountsAndTheGroupsSumTheirTypes)
{
    for (int type : {0, 41, 221, 999, -5})
        EXPECT_EQ(Inquire_Number_of_Activ_NachweisTyp(type), 1) << type;
    EXPECT_EQ(N_Nachweis(), 0);
    EXPECT_EQ(Nachweis_Index(), 0);
    EXPECT_EQ(Nachweis_Activity(), 0);
    EXPECT_EQ(Inquire_Number_of_EC0_Nachweise_zettro(), 4);
    EXPECT_EQ(Inquire_Number_of_EC2_Nachweise_zettro(), 16);
    EXPECT_EQ(Inquire_Number_of_EC3_Nachweise_zettro(), 4);
    EXPECT_EQ(Inquire_Number_of_EC5_Nachweise_zettro(), 4);
    EXPECT_EQ(Inquire_Number_of_EC6_Nachweise_zettro(), 0);
    EXPECT_EQ(Inquire_Number_of_EC9_Nachweise_zettro(), 2);
}

TEST(NadZettro, CombinedPrintoutsHoldWhatTheProgramChecksAndNothingElse)
{
    nadtest::Folders dirs;
    Load_NADNames();
    Prepare_Activ_NAD_Named("Deutschland");
    // Concrete, steel, timber and aluminium in this order; no masonry.
    const std::string expected =
        printed(dirs, Write_NAD_EC2_Params_to_Oli) + printed(dirs, Write_NAD_EC3_Params_to_Oli) +
        printed(dirs, Write_NAD_EC5_Params_to_Oli) + printed(dirs, Write_NAD_EC9_Params_to_Oli);
    std::string all = printed(dirs, Write_Zettro_NAD_Params_to_Oli);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(all.find("EN 1996-1-1"), std::string::npos);
    // The load factors, since materials are checked.
    EXPECT_EQ(printed(dirs, Write_Zettro_NAD_LFacs_to_Oli), printed(dirs, Write_NAD_EC0_Params_to_Oli));
    EXPECT_FALSE(printed(dirs, Write_Zettro_NAD_LFacs_to_Oli).empty());
}

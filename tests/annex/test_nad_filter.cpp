// Program filter: the table of installed programs read once from their
// definition files below EXEC, the groups and parts shown for the running
// program, and the table's capacity.
#include "annex/nad_filter.h"
#include "platform/velkwin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testutil.h"

using testutil::writeBytes;

// One program table per process: everything is looked at in one test.
TEST(NadFilter, DefinitionFilesGiveGroupsAndPartsOfTheRunningProgram)
{
    testutil::TempDir exec;
    testutil::ScopedEnv env("EXEC", exec.path().c_str());
    auto dir = [&](const std::string &d) {
        std::filesystem::create_directories(exec.path() + "/" + d);
        return exec.path() + "/" + d + "/";
    };
    writeBytes(dir("A_holz") + "APP0042X.DEF",
               "#NADS -1\r\n1 0 110 0 1 1 0 0 0 1\r\n#NAME\r\n\xAEschubfeld\xAF\r\n"
               "#SERVICE\r\n\xAE" "Holzbau\xAF\r\n#GROUP Gruppe\r\n\xAEScheiben\xAF\r\n");
    writeBytes(dir("B_stahl") + "APP0007.DEF", "#NADS 9\n");             // name from the folder
    writeBytes(dir("B_stahl") + "APP0008.DEF", "#NADS 0\n#NAME\n\xAEX\xAF\n"); // ignored
    writeBytes(dir("B_stahl") + "APP0000.DEF", "#NADS 3\n");                // number 0: ignored
    writeBytes(dir("B_stahl") + "README.DEF", "#NADS 3\n");
    // The masks on the "#NADS" line itself, the texts on their key lines.
    writeBytes(dir("C_zeile") + "APP0043.DEF",
               "#NADS -1 0 1 0 0 0 10\n0 0 0 0\n#NAME \xAEzeile\xAF\n#SERVICE \xAE" "Dach\xAF\n");
    // A FIFO in a program's place counts as no program: every national-annex
    // inquiry builds the table, and must not wait for a writer.
    testutil::Fifo fifo(dir("D_fifo") + "APP0044.DEF");
    // More programs than the table holds.
    std::string many = dir("Z_viele");
    for (int n = 1000; n < 1000 + NAD_FILTER_MAX; n++)
        writeBytes(many + "APP" + std::to_string(n) + ".DEF", "#NADS 1\n");

    Set_CurOb_Application_Number(42);
    Prepare_Filter();
    Set_CurOb_Application_Number(0);
    EXPECT_FALSE(fifo.waited());

    ASSERT_EQ(N_FILTER, NAD_FILTER_MAX);
    EXPECT_STREQ(FILT[0].name, "SCHUBFELD");
    EXPECT_STREQ(FILT[0].service, "Scheiben");
    EXPECT_EQ(FILT[0].number, 42);
    EXPECT_STREQ(FILT[1].name, "B_STAHL");
    EXPECT_STREQ(FILT[1].service, "Bauteil");
    EXPECT_EQ(FILT[1].bits, 9);
    EXPECT_EQ(FILT[1].by_parts, 0);
    EXPECT_STREQ(FILT[2].name, "ZEILE");
    EXPECT_STREQ(FILT[2].service, "Dach");
    EXPECT_EQ(FILT[2].bits, 2 + 32);
    EXPECT_STREQ(FILT[2].mask[5], "10");
    EXPECT_EQ(FILT[2].mask[6], nullptr);
    EXPECT_EQ(FILT[3].number, 1000);

    // Groups 0, 2, 4, 5 and 9 with their masks.
    EXPECT_EQ(Wer_soll_ich_sein(), 42);
    EXPECT_EQ(SELECTIONCODE, 1 + 4 + 16 + 32 + 512);
    EXPECT_EQ(ALL_PROGS, 0);
    EXPECT_EQ(ShowPartMethod(), 1);
    EXPECT_STREQ(FILT[0].mask[2], "110");
    EXPECT_EQ(FILT[0].mask[1], nullptr);
    struct Case {
        int group, position, shown;
    } const cases[] = {
        {2, 0, 1}, {2, 1, 1}, {2, 2, 0}, {2, 3, 0}, // beyond the mask
        {0, 0, 1}, {0, 1, 0}, {1, 5, 1},            // no mask: every part
        {10, 0, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShowPart(c.group, c.position), c.shown) << c.group << " " << c.position;

    // A running program that no file names: every group and part.
    ACTIV_APPNUM = -1;
    Set_CurOb_Application_Number(99);
    EXPECT_EQ(Wer_soll_ich_sein(), 0);
    Set_CurOb_Application_Number(0);
    EXPECT_EQ(SELECTIONCODE, NAD_SELECTION_ALL);
    EXPECT_EQ(ALL_PROGS, 1);
    EXPECT_EQ(ShowPartMethod(), 1);
    EXPECT_EQ(ShowPart(2, 2), 1);

    // The table is built once.
    Prepare_Filter();
    EXPECT_EQ(N_FILTER, NAD_FILTER_MAX);
    EXPECT_EQ(Select_ProgFilter(), 0);
}

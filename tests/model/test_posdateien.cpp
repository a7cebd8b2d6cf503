// The position's file names, the program's folders and the start record.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "model/posdateien.h"

TEST(PosDateien, NamesFromProjectAndPositionNumber)
{
    struct Fall {
        const char *projekt;
        int nr;
        const char *stamm;
        int gekuerzt;
    } const faelle[] = {
        {"HAUS", 7, "HAUS_07", 0},
        {"HAUS", 123, "HAUS_123", 0},
        {"HAUS", 0, "HAUS_00", 0},
        {"", 1, "_01", 0},
        // The project name is cut to 19 characters, which is reported: the
        // cut name may be another project's. With 19 every name fits, up to
        // the largest position number.
        {"EinProjektMitLangemNamen", 5, "EinProjektMitLangem_05", 1},
        {"DECKE_NORD_GESCHOSS1", 1, "DECKE_NORD_GESCHOSS_01", 1},
        {"EinProjektMitLangem", INT_MAX, "EinProjektMitLangem_2147483647", 0},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(PosDateien_Namen(f.projekt, f.nr), f.gekuerzt) << f.stamm;
        const std::string s = f.stamm;
        EXPECT_EQ(PROJECT, s.substr(0, s.rfind('_')));
        EXPECT_EQ(INPUTFILENAME, s + ".inp");
        EXPECT_EQ(OLIFILENAME, s + ".oli");
        EXPECT_EQ(INIFILENAME, s + ".ini");
        EXPECT_EQ(NADFILENAME, s + ".nad");
        EXPECT_EQ(PLOT1FILENAMEO, s + "o.bmp");
        EXPECT_EQ(PLOT1FILENAMEU, s + "u.bmp");
        EXPECT_EQ(MIVE_FILENAME, s + ".x");
    }
    // A negative number of ten digits no longer fits the exchange file's
    // name: it is cut, not written past its end.
    EXPECT_EQ(PosDateien_Namen("EinProjektMitLangem", INT_MIN), 1);
    EXPECT_EQ(strlen(MIVE_FILENAME), sizeof MIVE_FILENAME - 1);
    EXPECT_STREQ(INPUTFILENAME, "EinProjektMitLangem_-2147483648.inp");
    EXPECT_EQ(PosDateien_Namen(nullptr, 3), 0);
    EXPECT_STREQ(INPUTFILENAME, "_03.inp");
}

TEST(PosDateien, StartRecordAndFolders)
{
    strcpy(ProgramModus.caller_name, "MIVE");
    ProgramModus.modus = MODUS_BATCH;
    PosDateien_Startmodus(12);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
    EXPECT_EQ(ProgramModus.pos_nr, 12);
    EXPECT_STREQ(ProgramModus.caller_name, "MIVE");
    ProgramModus = PROGRAMM_MODUS();

    PosDateien_Programmpfade("/opt/kvx");
    EXPECT_EQ(tarv31execpath, QStringLiteral("/opt/kvx/7k-trv31/"));
    EXPECT_EQ(tarv31datapath, QStringLiteral("/opt/kvx/7k-trv31/data/"));
    PosDateien_Programmpfade(nullptr);
    EXPECT_EQ(tarv31execpath, QStringLiteral("/7k-trv31/"));
}

// The exchange file as start-up reads it: caller and start mode, system and
// plate, walls and loads; missing, misplaced and damaged blocks, and counts
// that run past the end of the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "mainwindow/mive_datei.h"
#include "model/posdateien.h"
#include "model/mive_data.h"
#include "testutil.h"

namespace {

// The start record and HDATA as start-up finds them; put back at the end.
struct Start {
    testutil::TempDir dir;
    Start() { leeren(); }
    ~Start() { leeren(); }
    static void leeren()
    {
        ProgramModus = PROGRAMM_MODUS();
        HDATA.sys_xa = HDATA.sys_ya = HDATA.sys_xe = HDATA.sys_ye = 0;
        HDATA.xa = HDATA.ya = HDATA.xe = HDATA.ye = 0;
        HDATA.waende.clear();
        HDATA.lasten.clear();
    }
    int lies(const std::string &bytes)
    {
        const std::string path = dir.file("POS_07.x");
        testutil::writeBytes(path, bytes);
        return MIVE_Datei_Lesen(path.c_str());
    }
};

const char VOLL[] =
    "Kopf\r\n"
    "#CALL\r\n"
    " MIVE 1\r\n"
    "#SYSTEM\r\n"
    " -1 -2 13 8\r\n"
    " 0 0 12 6\r\n"
    "#WAENDE 3\r\n"
    " 1 2 0 0 12 0 0.24 15000\r\n"
    " 2 0 12 0 12 6 0 15000\r\n"      // no thickness
    " 3 1 0 0\r\n 0 6 0.175 9000.5\r\n"  // one record over two lines
    "#LOADS\r\n"
    " \xAEWind links\xAF 4 10.5 0 6 3 3\r\n"
    " \xAE" "Erdbeben\xAF 5 -2 1e-3 6 3 7\r\n";

} // namespace

TEST(MiveDatei, AllFourBlocksAreRead)
{
    Start s;
    ASSERT_EQ(s.lies(VOLL), 1);
    EXPECT_EQ(ProgramModus.modus, MODUS_MIVE);
    EXPECT_STREQ(ProgramModus.caller_name, "MIVE");
    EXPECT_EQ(HDATA.sys_xa, -1.0);
    EXPECT_EQ(HDATA.sys_ye, 8.0);
    EXPECT_EQ(HDATA.xe, 12.0);
    EXPECT_EQ(HDATA.ye, 6.0);

    // The second record has no thickness: the first and the third remain.
    ASSERT_EQ(HDATA.waende.size(), 2);
    const Wand &a = HDATA.waende[0];
    EXPECT_EQ(a.num, 1);
    EXPECT_EQ(a.mat, 2);
    EXPECT_EQ(a.d, 0.24);
    EXPECT_EQ(a.c, 15000.0);
    EXPECT_EQ(a.richtung, WAND_X);
    EXPECT_EQ(a.l, 12.0);
    EXPECT_TRUE(a.name.isEmpty());
    const Wand &b = HDATA.waende[1];
    EXPECT_EQ(b.num, 3);
    EXPECT_EQ(b.richtung, WAND_Y);
    EXPECT_EQ(b.l, 6.0);
    EXPECT_EQ(b.c, 9000.5);

    ASSERT_EQ(HDATA.lasten.size(), 2);
    const MIVE_LAST &l = HDATA.lasten[0];
    EXPECT_STREQ(l.name, "Wind links");
    EXPECT_EQ(l.nr, 4);
    EXPECT_EQ(l.w_x, 10.5);
    EXPECT_EQ(l.w_y, 0.0);
    EXPECT_EQ(l.x_last, 6.0);
    EXPECT_EQ(l.y_last, 3.0);
    EXPECT_EQ(l.kled, 3);
    EXPECT_EQ(HDATA.lasten[1].w_y, 1e-3);
    EXPECT_EQ(HDATA.lasten[1].kled, 7);
}

TEST(MiveDatei, WithoutAFileOrACallTheRunIsInteractive)
{
    Start s;
    ProgramModus.pos_nr = 7;
    EXPECT_EQ(MIVE_Datei_Lesen(s.dir.file("fehlt.x").c_str()), 0);
    EXPECT_EQ(MIVE_Datei_Lesen(nullptr), 0);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
    EXPECT_EQ(ProgramModus.pos_nr, 7);
    EXPECT_TRUE(HDATA.waende.isEmpty());

    // The blocks are found forward only: "#SYSTEM" before "#CALL" is not
    // seen, loads before the walls neither; the walls are found anywhere.
    ASSERT_EQ(s.lies("#LOADS\n\xAEL\xAF 1 1 0 0 0 3\n#SYSTEM\n0 0 1 1 0 0 1 1\n#CALL\nMIVE 0\n"
                     "#WAENDE 1\n1 0 0 0 5 0 0.2 100\n"),
              1);
    EXPECT_EQ(ProgramModus.modus, MODUS_BATCH);
    EXPECT_EQ(HDATA.xe, 0.0);
    EXPECT_EQ(HDATA.waende.size(), 1);
    EXPECT_TRUE(HDATA.lasten.isEmpty());

    // Without "#CALL" nothing of "#SYSTEM" is read; so is an answer given
    // before: both are interactive runs.
    Start::leeren();
    ASSERT_EQ(s.lies("#SYSTEM\n0 0 1 1 0 0 1 1\n"), MIVE_DATEI_GELESEN);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
    EXPECT_EQ(HDATA.xe, 0.0);
    ASSERT_EQ(s.lies("#AUSNUTZUNG\r\n 0.368522\r\n#LOCK\r\n 0 0\r\n"), MIVE_DATEI_GELESEN);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
}

TEST(MiveDatei, ACallWithoutAStartModeOfZeroOrOneCannotBeServed)
{
    Start s;
    // Opening a window for it would leave a batch caller waiting.
    // Name and mode come from the one line after "#CALL", and nothing else
    // stands there: "#SYSTEM" is no caller, nor its first coordinate a mode.
    for (const char *aufruf :
         {"#CALL\nX 5\n#WAENDE 1\n1 0 0 0 5 0 0.2 100\n", "#CALL\nMIVE -1\n", "#CALL\nMIVE 2\n",
          "#CALL\nMIVE Fenster\n", "#CALL\nMIVE\n", "#CALL\r MIVE 0\r", "#CALL\n",
          "#CALL\n#SYSTEM\n 0.0 0.0 12.0 8.0\n 0.0 0.0 12.0 8.0\n", "#CALL\n#SYSTEM\n 1.0 0.0 12.0 8.0\n",
          "#CALL\nMIVE 0.5\n", "#CALL\nMIVE 0abc\n", "#CALL\nMIVE 0 1\n", "#CALL\n\nMIVE 0\n", "#CALL\nMIVE\n0\n",
          "#CALL\n #SYSTEM 0\n", "#CALL\nMIVE +\n"}) {
        Start::leeren();
        EXPECT_EQ(s.lies(aufruf), MIVE_DATEI_AUFRUF_FEHLT) << aufruf;
        EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV) << aufruf;
        EXPECT_STREQ(ProgramModus.caller_name, "") << aufruf;
        EXPECT_TRUE(HDATA.waende.isEmpty()) << aufruf;
        EXPECT_EQ(HDATA.xe, 0.0) << aufruf;
    }
    // White space around the two, a CR of the line end and a sign are no
    // more than that.
    for (const char *aufruf : {"#CALL\r\n\tMIVE   +1 \r\n", "#CALL caller on the keyword line is ignored\nMIVE 1\n"}) {
        Start::leeren();
        EXPECT_EQ(s.lies(aufruf), MIVE_DATEI_GELESEN) << aufruf;
        EXPECT_EQ(ProgramModus.modus, MODUS_MIVE) << aufruf;
        EXPECT_STREQ(ProgramModus.caller_name, "MIVE") << aufruf;
    }
    // No regular file: refused, and said.
    ASSERT_EQ(mkdir(s.dir.file("ordner.x").c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MIVE_Datei_Lesen(s.dir.file("ordner.x").c_str()), MIVE_DATEI_UNLESBAR);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("keine gew\x94hnliche Datei"), std::string::npos);
}

TEST(MiveDatei, ALongCallerNameIsCutAndTheModeStillRead)
{
    Start s;
    ASSERT_EQ(s.lies("#CALL\nEinSehrLangerAufrufername 0\n"), 1);
    EXPECT_STREQ(ProgramModus.caller_name, "EinSehrLangerAufruf");
    EXPECT_EQ(ProgramModus.modus, MODUS_BATCH);
    // A mode beyond int is no mode.
    Start::leeren();
    ASSERT_EQ(s.lies("#CALL\nMIVE 99999999999\n"), MIVE_DATEI_AUFRUF_FEHLT);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
}

TEST(MiveDatei, DamagedRecordsAreLeftOutAndTheRestRead)
{
    Start s;
    // A wall count that runs past the end of the file, records with numbers
    // that are none or no finite ones, a load with too few values before
    // the next name, and an empty name that ends the block.
    const std::string datei =
        "#CALL\nMIVE 1\n#SYSTEM\n0 0 nan 6 0 0 12 6\n"
        "#WAENDE 2000000000\n"
        "1 0 0 0 inf 0 0.2 100\n"
        "2 0 0 0 1e999 0 0.2 100\n"
        "4 0 -1e308 0 1e308 0 0.2 100\n"  // no finite length
        "3 0 0 0 5 0 0.2 100\n"
        "#LOADS\n"
        "\xAE" "A\xAF 1 nan 0 0 0 3\n"
        "\xAE" "B\xAF 2 1 2\n"
        "\xAE" "C\xAF 3 1 2 3 4 5\n"
        "\xAE\xAF\n"
        "\xAE" "D\xAF 4 1 2 3 4 5\n";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(s.lies(datei), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // A value of "#SYSTEM" that is no finite number is not taken.
    EXPECT_EQ(HDATA.sys_xe, 0.0);
    EXPECT_EQ(HDATA.sys_ye, 6.0);
    EXPECT_EQ(HDATA.xe, 12.0);
    EXPECT_EQ(HDATA.waende.size(), 1);
    EXPECT_EQ(HDATA.waende[0].num, 3);
    ASSERT_EQ(HDATA.lasten.size(), 1);
    EXPECT_STREQ(HDATA.lasten[0].name, "C");
    EXPECT_EQ(HDATA.lasten[0].kled, 5);

    // Garbage in place of the walls ends the walls block; the loads after it
    // are found.
    Start::leeren();
    ASSERT_EQ(s.lies("#WAENDE 2000000000\nkeine Zahlen\n#LOADS\n\xAE" "E\xAF 1 1 0 0 0 3\n"), 1);
    EXPECT_TRUE(HDATA.waende.isEmpty());
    EXPECT_EQ(HDATA.lasten.size(), 1);

    // A count of 0 keeps the walls there are.
    HDATA.waende.append(Wand(0, 0, 1, 0));
    ASSERT_EQ(s.lies("#WAENDE 0\n1 0 0 0 5 0 0.2 100\n"), 1);
    EXPECT_EQ(HDATA.waende.size(), 1);
    EXPECT_EQ(HDATA.waende[0].xe, 1.0);
}

TEST(MiveDatei, ALoadNameIsAtMost99Bytes)
{
    Start s;
    const std::string lang(150, 'x');
    ASSERT_EQ(s.lies("#CALL\nM 1\n#WAENDE 0\n#LOADS\n\xAE" + std::string(99, 'n') + "\xAF 1 1 0 0 0 3\n\xAE" +
                     lang + "\xAF 2 1 0 0 0 3\n"),
              1);
    ASSERT_EQ(HDATA.lasten.size(), 1);
    EXPECT_EQ(strlen(HDATA.lasten[0].name), 99u);
}

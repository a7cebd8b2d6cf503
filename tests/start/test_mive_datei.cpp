// The exchange file as start-up reads it: caller and start mode, system and
// plate, walls and loads; blocks left out, and damaged, misplaced and cut
// ones refused with their line, record and field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "start/mive_datei.h"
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
        HDATA.ausgelassene_waende.clear();
    }
    int lies(const std::string &bytes)
    {
        const std::string path = dir.file("POS_07.x");
        testutil::writeBytes(path, bytes);
        return MIVE_Datei_Lesen(path.c_str());
    }
};

const char VOLL[] =
    "\r\n"
    "#CALL\r\n"
    " MIVE 1\r\n"
    "#SYSTEM\r\n"
    " -1 -2 13 8\r\n"
    " 0 0 12 6\r\n"
    "#WAENDE 3\r\n"
    " 1 2 0 0 12 0 0.24 15000\r\n"
    " 2 0 12 0 12 6 0 15000\r\n"  // no thickness: no bracing wall
    "\r\n"
    "\t3 1 0 0  0 6 0.175 9000.5\r\n"
    "#LOADS\r\n"
    " \xAEWind links\xAF 4 10.5 0 6 3 3\r\n"
    " \xAE" "Erdbeben\xAF 5 -2 1e-3 6 3 7\r\n";

// A sound call: the system and plate of 12 m x 6 m and nothing else.
const char SYSTEM[] = "#CALL\r\n MIVE 0\r\n#SYSTEM\r\n 0 0 12 6\r\n 0 0 12 6\r\n";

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
    // The reader keeps which record was left out, where and why, for the
    // take-over note and the import question.
    ASSERT_EQ(HDATA.ausgelassene_waende.size(), 1);
    EXPECT_EQ(HDATA.ausgelassene_waende[0].nr, 2);
    EXPECT_EQ(HDATA.ausgelassene_waende[0].ort.zeile, 9);
    EXPECT_EQ(HDATA.ausgelassene_waende[0].ort.text, QStringLiteral("Zeile 9 (#WAENDE, Wand 2)"));
    EXPECT_EQ(HDATA.ausgelassene_waende[0].warum, QStringLiteral("ohne Dicke"));
    ASSERT_EQ(HDATA.wand_orte.size(), 2);
    EXPECT_EQ(HDATA.wand_orte[1].zeile, 11);
    EXPECT_EQ(HDATA.wand_orte[1].text, QStringLiteral("Zeile 11 (#WAENDE, Wand 3)"));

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
    EXPECT_EQ(MIVE_Datei_Lesen(s.dir.file("fehlt.x").c_str()), MIVE_DATEI_FEHLT);
    EXPECT_EQ(MIVE_Datei_Lesen(nullptr), MIVE_DATEI_FEHLT);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
    EXPECT_EQ(ProgramModus.pos_nr, 7);
    EXPECT_TRUE(HDATA.waende.isEmpty());

    // A file without "#CALL", such as an answer given before or an empty
    // one, is no call: nothing of it is read.
    for (const char *datei : {"", "#AUSNUTZUNG\r\n 0.368522\r\n#LOCK\r\n 0 0\r\n",
                              "#AUSNUTZUNG\r\n -1.0\r\n \r\nKeine Lasten definiert!\r\n\r\n#LOCK\r\n 0 0\r\n"}) {
        EXPECT_EQ(s.lies(datei), MIVE_DATEI_GELESEN) << datei;
        EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV) << datei;
        EXPECT_EQ(HDATA.xe, 0.0) << datei;
        EXPECT_TRUE(HDATA.waende.isEmpty()) << datei;
        EXPECT_TRUE(MIVE_Datei_Fehler().isEmpty()) << datei;
    }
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
        EXPECT_NE(MIVE_Datei_Fehler().toStdString().find("nennt nach #CALL keine Startart 0 oder 1."),
                  std::string::npos)
            << aufruf;
    }
    // A file cut before its call is complete names no mode either.
    EXPECT_EQ(s.lies("#CAL"), MIVE_DATEI_AUFRUF_FEHLT);
    EXPECT_NE(MIVE_Datei_Fehler().toStdString().find("Zeile 1 endet ohne Zeilenende: die Datei ist abgeschnitten."),
              std::string::npos);
    // White space around the two, a CR of the line end and a sign are no
    // more than that.
    const std::string system = std::string(SYSTEM).substr(std::string(SYSTEM).find("#SYSTEM"));
    for (const std::string &aufruf : {"#CALL\r\n\tMIVE   +1 \r\n" + system, "#CALL\r\r\nMIVE 1\r\r\n" + system}) {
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
    std::string datei = SYSTEM;
    datei.replace(datei.find(" MIVE 0"), 7, "EinSehrLangerAufrufername 0");
    ASSERT_EQ(s.lies(datei), MIVE_DATEI_GELESEN);
    EXPECT_STREQ(ProgramModus.caller_name, "EinSehrLangerAufruf");
    EXPECT_EQ(ProgramModus.modus, MODUS_BATCH);
    // A mode beyond int is no mode.
    Start::leeren();
    ASSERT_EQ(s.lies("#CALL\nMIVE 99999999999\n"), MIVE_DATEI_AUFRUF_FEHLT);
    EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV);
}

// Walls and loads may be left out, and the walls may be none: then none are
// handed over. A load name alone and empty ends the loads.
TEST(MiveDatei, BlocksLeftOutHandOverNothing)
{
    Start s;
    const std::string system = SYSTEM;
    const struct {
        std::string datei;
        int waende, lasten;
    } faelle[] = {
        {system, 0, 0},
        {system + "#WAENDE 0\r\n", 0, 0},
        {system + "#LOADS\r\n", 0, 0},
        {system + "#LOADS\r\n \xAEL\xAF 1 0 24 6 3 3\r\n", 0, 1},
        {system + "#WAENDE 1\r\n 1 0 0 0 12 0 0.2 100\r\n", 1, 0},
        {system + "#WAENDE 0\r\n#LOADS\r\n \xAEL\xAF 1 0 24 6 3 3\r\n \xAE\xAF\r\n\r\n", 0, 1},
    };
    for (const auto &f : faelle) {
        Start::leeren();
        HDATA.waende.append(Wand(0, 0, 1, 0));
        ASSERT_EQ(s.lies(f.datei), MIVE_DATEI_GELESEN) << f.datei << MIVE_Datei_Fehler().toStdString();
        EXPECT_EQ(HDATA.xe, 12.0) << f.datei;
        EXPECT_EQ(HDATA.waende.size(), f.waende) << f.datei;
        EXPECT_EQ(HDATA.lasten.size(), f.lasten) << f.datei;
    }
}

// Every record on a line of its own with exactly its fields, each a finite
// number of its range; every block in its place and whole: anything else is
// refused with the line, its block and record and the field, and nothing is
// handed over.
TEST(MiveDatei, ADamagedFileIsRefusedWithItsLineRecordAndField)
{
    Start s;
    const std::string system = SYSTEM;
    const std::string waende = "#WAENDE 2\r\n 1 0 0 0 12 0 0.2 100\r\n 2 0 0 0 0 6 0.2 100\r\n";
    const std::string lasten = "#LOADS\r\n \xAEL\xAF 1 0 24 6 3 3\r\n";
    const std::string ganz = system + waende + lasten;
    auto mit = [&](const std::string &alt, const std::string &neu) {
        std::string x = ganz;
        x.replace(x.find(alt), alt.size(), neu);
        return x;
    };
    const struct {
        std::string datei, text;
    } faelle[] = {
        {"#CALL\r\n MIVE 0\r\n", "der Block #SYSTEM fehlt."},
        {mit(" 0 0 12 6\r\n#", " 0 0 12 6\r\n 0 0 12 6\r\n#"),
         "Zeile 6 (#SYSTEM, Tafel): der Block hat nur zwei Zeilen, Systemausdehnung und Tafel."},
        {system.substr(0, system.rfind(" 0 0")),
         "der Block #SYSTEM (Zeile 3) hat 1 Zeile, erwartet werden 2 (Systemausdehnung und Tafel)."},
        {mit(" 0 0 12 6\r\n 0 0", " 0 0 12 6 0 0"),
         "Zeile 4 (#SYSTEM, Systemausdehnung) hat 8 Felder, erwartet werden 4."},
        {mit(" 0 0 12 6\r\n#", " 0 0 12 -1\r\n#"),
         "Zeile 5 (#SYSTEM, Tafel), Felder 2 und 4 (Tafelh\xC3\xB6he [m]): -1 liegt nicht zwischen 0.2 und 594."},
        {mit("#SYSTEM\r\n 0 0 12", "#SYSTEM\r\n 12 0 12"),
         "Zeile 4 (#SYSTEM, Systemausdehnung), Felder 1 und 3 (Breite der Systemausdehnung [m]): 0 liegt nicht "
         "zwischen 0.2 und 594."},
        {mit("#WAENDE 2", "#WAENDE 3"), "der Block #WAENDE (Zeile 6) k\xC3\xBCndigt 3 W\xC3\xA4nde an, es folgen 2."},
        {mit("#WAENDE 2", "#WAENDE 1"),
         "Zeile 8 (#WAENDE, Wand 2): der Block #WAENDE (Zeile 6) k\xC3\xBCndigt nur 1 Wand an."},
        {mit("#WAENDE 2", "#WAENDE"), "Zeile 6 (#WAENDE) hat 1 Feld, erwartet werden 2."},
        {mit("#WAENDE 2", "#WAENDE 2.5"),
         "Zeile 6 (#WAENDE), Feld 2 (Anzahl der W\xC3\xA4nde): 2.5 ist keine ganze Zahl."},
        {mit("#WAENDE 2", "#WAENDE 2000000000"),
         "Zeile 6 (#WAENDE), Feld 2 (Anzahl der W\xC3\xA4nde): 2000000000 liegt nicht zwischen 0 und 9999."},
        // One record over two lines: the first line is short.
        {mit(" 1 0 0 0 12 0 0.2 100", " 1 0 0 0\r\n 12 0 0.2 100"),
         "Zeile 7 (#WAENDE, Wand 1) hat 4 Felder, erwartet werden 8."},
        {mit(" 1 0 0 0 12 0 0.2 100", " 1.5 0 0 0 12 0 0.2 100"),
         "Zeile 7 (#WAENDE, Wand 1), Feld 1 (Wandnummer): 1.5 ist keine ganze Zahl."},
        {mit(" 2 0 0 0 0 6 0.2 100", " 2 0 0 0 nan 6 0.2 100"),
         "Zeile 8 (#WAENDE, Wand 2), Feld 5 (x-Ende [m]): \"nan\" ist keine endliche Zahl."},
        {mit(" 2 0 0 0 0 6 0.2 100", " 2 0 0 0 0 6 0.2 1e999"),
         "Zeile 8 (#WAENDE, Wand 2), Feld 8 (Wandsteifigkeit): \"1e999\" ist keine endliche Zahl."},
        {mit(" 24 6 3 3", " 24 6 3 3 0"), "Zeile 10 (#LOADS, Last 1) hat 8 Felder, erwartet werden 7."},
        {mit(" 24 6 3 3", " 24 6 3 8"),
         "Zeile 10 (#LOADS, Last 1), Feld 7 (Lasteinwirkungsdauer): 8 liegt nicht zwischen 0 und 7."},
        {mit(" 24 6 3 3", " 24 6 3 3\r\n\xAE\xAF\r\n \xAE" "M\xAF 2 0 24 6 3 3"),
         "Zeile 12 (#LOADS, Last 2) steht nach dem Ende der Lasten (\xC2\xAB\xC2\xBB in Zeile 11)."},
        {mit("\xAEL\xAF 1", "\xAE\xAF 1"), "Zeile 10 (#LOADS, Last 1), Feld 1 (Name der Last) ist leer."},
        {mit("\xAEL\xAF 1", "L 1"),
         "Zeile 10 (#LOADS, Last 1), Feld 1 (Name der Last): der Name steht nicht zwischen \xC2\xAB und \xC2\xBB."},
        {mit("\xAEL\xAF 1", "\xAE" + std::string(100, 'n') + "\xAF 1"),
         "Zeile 10 (#LOADS, Last 1), Feld 1 (Name der Last) ist l\xC3\xA4nger als 99 Zeichen."},
        // Blocks out of their order, twice, unknown, or lines of none.
        {system + lasten + waende, "Zeile 8: der Block #WAENDE steht doppelt oder nicht in der Reihenfolge"},
        {ganz + "#SYSTEM\r\n", "Zeile 11: der Block #SYSTEM steht doppelt"},
        {ganz + "#CALL\r\n", "Zeile 11: der Block #CALL steht doppelt"},
        {"#WAENDE 0\r\n" + system, "Zeile 1: der Block #WAENDE steht vor #CALL."},
        {ganz + "#AUSNUTZUNG\r\n", "Zeile 11: \"#AUSNUTZUNG\" ist kein Block der Austauschdatei"},
        {mit("#SYSTEM", "0 0 12 6\r\n#SYSTEM"), "Zeile 3 steht in keinem Block."},
        // Cut: the last line has no line end.
        {ganz.substr(0, ganz.size() - 2),
         "Zeile 10 (#LOADS, Last 1) endet ohne Zeilenende: die Datei ist abgeschnitten."},
        {system.substr(0, 15), "Zeile 2 (#CALL) endet ohne Zeilenende"},
    };
    for (const auto &f : faelle) {
        Start::leeren();
        ASSERT_EQ(s.lies(f.datei), MIVE_DATEI_BESCHAEDIGT) << f.datei;
        const std::string text = MIVE_Datei_Fehler().toStdString();
        EXPECT_EQ(text.rfind("Die Austauschdatei " + s.dir.file("POS_07.x") + " kann nicht gelesen werden: ", 0), 0u)
            << text;
        EXPECT_NE(text.find(f.text), std::string::npos) << text;
        EXPECT_EQ(HDATA.xe, 0.0) << f.text;
        EXPECT_TRUE(HDATA.waende.isEmpty()) << f.text;
        EXPECT_TRUE(HDATA.lasten.isEmpty()) << f.text;
    }
    // The sound file, for the cases above to mean something, with a load
    // name of the 99 bytes a name may have.
    Start::leeren();
    ASSERT_EQ(s.lies(mit("\xAEL\xAF", "\xAE" + std::string(99, 'n') + "\xAF")), MIVE_DATEI_GELESEN)
        << MIVE_Datei_Fehler().toStdString();
    EXPECT_EQ(HDATA.waende.size(), 2);
    ASSERT_EQ(HDATA.lasten.size(), 1);
    EXPECT_EQ(strlen(HDATA.lasten[0].name), 99u);
}

// A call whose "#CALL" line is damaged, or that lost it, was taken for no
// call: a window opened, which a batch caller waits for in vain (without a
// display the run aborted and answered nothing). A file that holds a block
// of a call or a line that is a damaged "#CALL" names no start mode: it is
// refused, and main answers it before any window can open.
TEST(MiveDatei, ADamagedCallLineIsRefusedNotTakenForNoCall)
{
    Start s;
    const std::string rest = std::string(SYSTEM).substr(std::string(SYSTEM).find(" MIVE 0"));
    const std::string bloecke = std::string(SYSTEM).substr(std::string(SYSTEM).find("#SYSTEM"));
    const struct {
        std::string datei, text;
    } faelle[] = {
        {" #CALL\r\n" + rest, "Zeile 1 (\" #CALL\") ist keine Zeile #CALL, mit der ein Aufruf beginnt."},
        {"#Call\r\n" + rest, "Zeile 1 (\"#Call\") ist keine Zeile #CALL"},
        {"#CALl\r\n" + rest, "Zeile 1 (\"#CALl\") ist keine Zeile #CALL"},
        {"##CALL\r\n" + rest, "Zeile 1 (\"##CALL\") ist keine Zeile #CALL"},
        {"CALL\r\n" + rest, "Zeile 1 (\"CALL\") ist keine Zeile #CALL"},
        {std::string("\0#CALL\r\n", 8) + rest, "Zeile 1 (\"\\x00#CALL\") ist keine Zeile #CALL"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF#CALL\r\n" + rest, "Zeile 1 (\"\xC3\xAF\xC2\xBB\xC2\xBF#CALL\") ist keine"},
        // The whole file in UTF-16, as some editors save it.
        {std::string("\xFF\xFE#\0C\0A\0L\0L\0\r\0\n\0", 16) + rest, "Zeile 1 ("},
        // The line lost, or the file beginning with the system.
        {rest, "Zeile 2 beginnt den Block #SYSTEM eines Aufrufs, die Zeile #CALL fehlt."},
        {bloecke, "Zeile 1 beginnt den Block #SYSTEM eines Aufrufs, die Zeile #CALL fehlt."},
        {"#WAENDE 0\r\n", "Zeile 1 beginnt den Block #WAENDE"},
        {"Kopf\r\n#LOADS\r\n", "Zeile 2 beginnt den Block #LOADS"},
    };
    for (const auto &f : faelle) {
        Start::leeren();
        EXPECT_EQ(s.lies(f.datei), MIVE_DATEI_AUFRUF_FEHLT) << f.text;
        EXPECT_EQ(ProgramModus.modus, MODUS_INTERAKTIV) << f.text;
        EXPECT_EQ(HDATA.xe, 0.0) << f.text;
        const std::string text = MIVE_Datei_Fehler().toStdString();
        EXPECT_EQ(text.rfind("Die Austauschdatei " + s.dir.file("POS_07.x") + " kann nicht gelesen werden: ", 0), 0u)
            << text;
        EXPECT_NE(text.find(f.text), std::string::npos) << text;
    }
}

// The call's lines are read as strictly as its records: a keyword line
// carries nothing but its keyword (the wall count after "#WAENDE"), nothing
// stands before "#CALL" but blank lines, blanks and tabs alone separate the
// fields, and no name holds a control character. Each was accepted: a
// vertical tab or form feed split fields, a NUL cut a load's name short.
TEST(MiveDatei, LinesLenientOfTheirFormAreRefused)
{
    Start s;
    const std::string ganz = std::string(SYSTEM) + "#LOADS\r\n \xAEWind\xAF 1 0 24 6 3 3\r\n";
    auto mit = [&](const std::string &alt, const std::string &neu) {
        std::string x = ganz;
        x.replace(x.find(alt), alt.size(), neu);
        return x;
    };
    const struct {
        std::string datei;
        int ergebnis;
        std::string text;
    } faelle[] = {
        {mit("#SYSTEM", "#SYSTEM x"), MIVE_DATEI_BESCHAEDIGT,
         "Zeile 3 (#SYSTEM): nach #SYSTEM steht nichts, die Werte folgen in den n\xC3\xA4" "chsten Zeilen."},
        {mit("#LOADS", "#LOADS 2"), MIVE_DATEI_BESCHAEDIGT, "Zeile 6 (#LOADS): nach #LOADS steht nichts"},
        {mit("#CALL", "#CALL extra"), MIVE_DATEI_BESCHAEDIGT,
         "Zeile 1 (#CALL): nach #CALL steht nichts, der Aufrufer folgt in der n\xC3\xA4" "chsten Zeile."},
        {"Kopf\r\n" + ganz, MIVE_DATEI_BESCHAEDIGT,
         "Zeile 1 (\"Kopf\") steht vor #CALL, mit dem die Datei beginnt."},
        {"#FOO\r\n" + ganz, MIVE_DATEI_BESCHAEDIGT, "Zeile 1 (\"#FOO\") steht vor #CALL"},
        {mit(" 0 0 12 6\r\n 0", " 0\v0 12 6\r\n 0"), MIVE_DATEI_BESCHAEDIGT,
         "Zeile 4 enth\xC3\xA4lt das Steuerzeichen \\x0B; Felder trennen Leerzeichen und Tabulatoren."},
        {mit(" 0 0 12 6\r\n 0", " 0\f0 12 6\r\n 0"), MIVE_DATEI_BESCHAEDIGT, "Zeile 4 enth\xC3\xA4lt das Steuerzeichen \\x0C"},
        {mit(" 0 0 12 6\r\n 0", " 0\r0 12 6\r\n 0"), MIVE_DATEI_BESCHAEDIGT, "Zeile 4 enth\xC3\xA4lt das Steuerzeichen \\x0D"},
        {mit("Wind", std::string("Wi\0nd", 5)), MIVE_DATEI_BESCHAEDIGT, "Zeile 7 enth\xC3\xA4lt das Steuerzeichen \\x00"},
        {mit("MIVE", std::string("MI\0VE", 5)), MIVE_DATEI_AUFRUF_FEHLT,
         "Zeile 2 (#CALL) enth\xC3\xA4lt das Steuerzeichen \\x00"},
        {mit("MIVE 0", "MIVE\v0"), MIVE_DATEI_AUFRUF_FEHLT, "Zeile 2 (#CALL) enth\xC3\xA4lt das Steuerzeichen \\x0B"},
    };
    for (const auto &f : faelle) {
        Start::leeren();
        EXPECT_EQ(s.lies(f.datei), f.ergebnis) << f.text;
        EXPECT_TRUE(HDATA.lasten.isEmpty()) << f.text;
        EXPECT_EQ(HDATA.xe, 0.0) << f.text;
        const std::string text = MIVE_Datei_Fehler().toStdString();
        EXPECT_EQ(text.rfind("Die Austauschdatei " + s.dir.file("POS_07.x") + " kann nicht gelesen werden: ", 0), 0u)
            << text;
        EXPECT_NE(text.find(f.text), std::string::npos) << text;
    }
    // Blank lines before the call, a tab between fields and CRs of a line
    // end are no more than white space.
    Start::leeren();
    EXPECT_EQ(s.lies("\r\n \t\r\n" + mit(" MIVE 0", "\tMIVE\t0\r")), MIVE_DATEI_GELESEN)
        << MIVE_Datei_Fehler().toStdString();
    EXPECT_EQ(HDATA.lasten.size(), 1);
}

// A link that leads to itself was reported as "kein Lesezugriff".
TEST(MiveDatei, ALinkLoopIsSaidAsWhatItIs)
{
    Start s;
    const std::string x = s.dir.file("POS_07.x");
    ASSERT_EQ(symlink("POS_07.x", x.c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MIVE_Datei_Lesen(x.c_str()), MIVE_DATEI_UNLESBAR);
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("Die Austauschdatei " + x + " kann nicht gelesen werden: ihre Verkn\x81pfungen f\x81hren im "
                          "Kreis"),
              std::string::npos)
        << fehler;
}

// Start-up of wqls before any position is read: the object's data folder
// and the position title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "model/posdateien.h"
#include "platform/velkwin.h"
#include "start/start.h"
#include "testutil.h"

// With a folder set, Start_Datenpfad returns 1 and both getters give that folder back; with an
// empty one it returns 0 after one message.
TEST(Start, DataFolderIsHandedBackOrTheRunEnds)
{
    testutil::TempDir dir;
    Set_CurOb_Privat_Datapath(dir.path().c_str());
    EXPECT_EQ(Start_Datenpfad(), 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), dir.path().c_str());
    EXPECT_STREQ(Get_KVX_Data_Path(), dir.path().c_str());

    // No folder: the warning goes where no window can open, and the run ends.
    Set_CurOb_Privat_Datapath("");
    // Counted first so that exactly one new message is checked, whatever earlier tests left.
    const int vorher = KVXMessageCount();
    EXPECT_EQ(Start_Datenpfad(), 0);
    EXPECT_EQ(KVXMessageCount(), vorher + 1);
    EXPECT_STREQ(KVXMessageLast(), "KVX ist nicht korrekt installiert\n DATA, EXEC oder/und TEMP unbekannt");
    Set_CurOb_Privat_Datapath(nullptr);
}

TEST(Start, TitleFromTheFirstLineOfTheTitleFile)
{
    testutil::TempDir dir;
    // The title file is found through the working directory, so the test works in the scratch
    // folder and returns at its end.
    char alt[4096];
    ASSERT_NE(getcwd(alt, sizeof alt), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    strcpy(PROJECT, "HAUS");
    ProgramModus.pos_nr = 7;

    const std::string lang(100, 'x');
    // Without a file the title is the file's name; otherwise the first line up to CR or LF, cut to
    // 81 characters after the prefix.
    const struct Fall {
        const char *inhalt;  // null: no title file
        std::string titel;
    } faelle[] = {
        {nullptr, "HAUS_07.txt"},
        {"Decke EG\r\nzweite Zeile\r\n", "7K-WQLS, Position Decke EG"},
        {"ohne Zeilenende", "7K-WQLS, Position ohne Zeilenende"},
        {"Zeile\rmit CR\n", "7K-WQLS, Position Zeile"},
        {"", "7K-WQLS, Position "},
        {lang.c_str(), "7K-WQLS, Position " + std::string(81, 'x')},
    };
    for (const Fall &f : faelle) {
        // Removed each time so that no case reads the file of the case before.
        unlink("HAUS_07.txt");
        if (f.inhalt)
            testutil::writeBytes("HAUS_07.txt", f.inhalt);
        Start_Titel();
        EXPECT_EQ(std::string(fname), f.titel);
    }
    // Three digits stay whole: 123 gives HAUS_123.txt.
    ProgramModus.pos_nr = 123;
    Start_Titel();
    EXPECT_STREQ(fname, "HAUS_123.txt");

    ASSERT_EQ(chdir(alt), 0);
    // The globals go back to their defaults for the tests after.
    ProgramModus = PROGRAMM_MODUS();
    PROJECT[0] = fname[0] = '\0';
}

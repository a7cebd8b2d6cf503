// Position texts, message files in the OLI table form and their table sheet,
// guillemet texts in files, the start of a calculation document, the fixed
// error messages, the table colours and the main picture.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"
#include "sheets/posdetail.h"
#include "testutil.h"

using testutil::ScopedProject;
using testutil::TempDir;
using testutil::fixture;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// First in the program, before any message file is shown: the first call
// sets the colours.
TEST(TableColours, SetOnceToLightGreyAndTheButtonColour)
{
    // saved holds the colours from before the test so the last line can put them back; pattern
    // gives each slot its own value (0x111111, 0x222222, ...), so slots the first call overwrites
    // can be told from those it keeps.
    int saved[OLI_TABLE_NCOLOURS], pattern[OLI_TABLE_NCOLOURS], c[OLI_TABLE_NCOLOURS];
    ASSERT_EQ(getOLITableColours(saved), 1);
    for (int i = 0; i < OLI_TABLE_NCOLOURS; ++i)
        pattern[i] = 0x111111 * (i + 1);
    setOLITableColours(pattern);
    // The first Tabellen_Farben call in the process replaces slots 0, 1 and 4 and returns 1; slots
    // 2, 3 and 5 keep the pattern just loaded.
    EXPECT_EQ(Tabellen_Farben(), 1);
    getOLITableColours(c);
    EXPECT_EQ(c[0], 0xF0F0F0);
    EXPECT_EQ(c[1], 0xF0F0F0);
    EXPECT_EQ(c[4], BUTTON_CI);
    EXPECT_EQ(c[2], pattern[2]);
    EXPECT_EQ(c[3], pattern[3]);
    EXPECT_EQ(c[5], pattern[5]);
    // Later calls leave the colours alone.
    setOLITableColours(pattern);
    // This call still returns 1 but changes nothing, so slot 0 keeps pattern[0]: the colours are
    // set on the first call only.
    EXPECT_EQ(Tabellen_Farben(), 1);
    getOLITableColours(c);
    EXPECT_EQ(c[0], pattern[0]);
    setOLITableColours(saved);
}

TEST(PositionText, FileForms)
{
    TempDir d;
    // Each case gives the file's bytes, the expected return, number and title; a null title means
    // an 80-character title is expected cut to 50 characters. A file is either one line
    // "number:title", whose title keeps its leading blank, or three lines with the number on the
    // second and the title on the third.
    struct { std::string bytes; int result; const char *nummer, *titel; } cases[] = {
        {"12a: Decke EG\n", 0, "12a", " Decke EG"},
        {"12a: Decke EG\r\n", 0, "12a", " Decke EG"},
        {"X\n12\nDecke\n", 0, "12", "Decke"},
        {"X\r\n12\r\nDecke", 0, "12", "Decke"},
        {"X\n12\n", 1, "12", ""},                      // third line missing
        {"X\n123456789\nT\n", 0, "123456", "T"},       // number cut to 6
        {"1234567890:T\n", 0, "123456", "T"},
        {"Pos ohne\n", 0, "Pos oh", ""},                // no colon: no title
        {"P:" + std::string(80, 't') + "\n", 0, "P", nullptr},
        {"", 1, "", ""},
    };
    for (auto &c : cases) {
        writeBytes(d.file("p.txt"), c.bytes);
        // Seeding "old" proves each read overwrites the number, also in the failing cases, which
        // leave it empty.
        strcpy(position.nummer, "old");
        EXPECT_EQ(Lies_Pos_Text_File(d.file("p.txt").c_str()), c.result) << c.bytes;
        EXPECT_STREQ(position.nummer, c.nummer) << c.bytes;
        if (c.titel)
            EXPECT_STREQ(position.titel, c.titel) << c.bytes;
        else
            EXPECT_EQ(std::string(position.titel), std::string(50, 't'));
    }
    // A missing file returns 1 and empties the number.
    EXPECT_EQ(Lies_Pos_Text_File(d.file("missing").c_str()), 1);
    EXPECT_STREQ(position.nummer, "");
    // A FIFO in the text's place is not waited for.
    testutil::Fifo fifo(d.file("fifo.txt"));
    // Reading a FIFO returns 1 at once; waited() staying false shows the reader did not block on
    // it.
    EXPECT_EQ(Lies_Pos_Text_File(d.file("fifo.txt").c_str()), 1);
    EXPECT_FALSE(fifo.waited());
}

TEST(PositionText, FixturesAndProjectPrefix)
{
    // The fixtures hold the same two file forms as the inline cases: three CR LF lines and one LF
    // line.
    EXPECT_EQ(Lies_Pos_Text_File(fixture("sheets/fixtures/pos_three_crlf.txt").c_str()), 0);
    EXPECT_STREQ(position.nummer, "12");
    EXPECT_STREQ(position.titel, "Decke");
    EXPECT_EQ(Lies_Pos_Text_File(fixture("sheets/fixtures/pos_one_lf.txt").c_str()), 0);
    EXPECT_STREQ(position.titel, " Decke EG");

    // The file is the project's first four characters in the working folder.
    TempDir d;
    char cwd[512];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(d.path().c_str()), 0);
    // Lies_pos_text reads the file named by at most the project's first four characters: "ABCDEF"
    // reads ABCD, "AB" reads AB, "XYZ" finds no file and a null name returns 1.
    writeBytes("ABCD", "7: Dach\n");
    writeBytes("AB", "8: Wand\n");
    EXPECT_EQ(Lies_pos_text("ABCDEF"), 0);
    EXPECT_STREQ(position.nummer, "7");
    EXPECT_EQ(Lies_pos_text("AB"), 0);
    EXPECT_STREQ(position.nummer, "8");
    EXPECT_EQ(Lies_pos_text("XYZ"), 1);
    EXPECT_EQ(Lies_pos_text(nullptr), 1);
    // The working folder is restored so later tests resolve relative paths as before.
    ASSERT_EQ(chdir(cwd), 0);
}

TEST(MessageFile, HeadLinesAndEnd)
{
    TempDir d;
    // OpenMessageFILE appends its extension to the project name, so this test writes HAUS_01.msg
    // in the temporary folder.
    ScopedProject keep(d.path() + "/HAUS_01");
    FILE *f = OpenMessageFILE(".msg");
    ASSERT_NE(f, nullptr);
    // WriteMessageFILE returns the code it is given, also for a null stream, where nothing is
    // written.
    EXPECT_EQ(WriteMessageFILE(f, 7, "Wand 3 fehlt"), 7);
    EXPECT_EQ(WriteMessageFILE(nullptr, 7, "x"), 7);
    FILE *dst = kvx_fopen(d.file("all.msg").c_str(), "w");
    ASSERT_NE(dst, nullptr);
    // AddErrorFILE writes the fixed error line and then the source's messages; InsertMessageFILE
    // copies the messages only; either one returns 1 when a stream is null.
    EXPECT_EQ(AddErrorFILE(dst, f), 0);
    EXPECT_EQ(InsertMessageFILE(dst, f), 0);
    EXPECT_EQ(InsertMessageFILE(dst, nullptr), 1);
    EXPECT_EQ(AddErrorFILE(nullptr, f), 1);
    fclose(dst);
    fclose(f);
    // Every message file starts with this table head, and each message is written with a leading
    // blank and CR LF.
    const std::string head = "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n";
    EXPECT_EQ(readBytes(d.file("HAUS_01.msg")), head + " Wand 3 fehlt\r\n");
    const std::string error = " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr";
    // The fixed error line is 47 bytes; the check makes any change to its text show here.
    EXPECT_EQ(error.size() + 1, 48u);
    // Each copy into the destination ends with #END_OF_TEXT, while the source file itself, read
    // above, gets no end marker.
    EXPECT_EQ(readBytes(d.file("all.msg")),
              error + "\r\n#END_OF_TEXT\r\n" + head + " Wand 3 fehlt\r\n#END_OF_TEXT\r\n" +
              head + " Wand 3 fehlt\r\n#END_OF_TEXT\r\n");
}

TEST(MessageFile, ShownOnTheTableSheet)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01");
    FILE *f = OpenMessageFILE(".msg");
    ASSERT_NE(f, nullptr);
    WriteMessageFILE(f, 0, "Wand 3 fehlt");
    WriteMessageFILE(f, 0, "Last 2 leer");
    int before = OLITableSheetCount();
    ShowMessageFILE(f);
    ShowMessageFILE(nullptr);
    // Two calls add one sheet: the null stream shows nothing.
    EXPECT_EQ(OLITableSheetCount(), before + 1);
    // The sheet text opens with the heading, followed by each message without its leading blank.
    EXPECT_STREQ(OLITableSheetLastText(), "Fehlermeldungen\nWand 3 fehlt\nLast 2 leer");
    EXPECT_EQ(OLITableSheetLastFlags(), 0);
    // The sheet's record from the 1024 x 768 screen: flags 512, corners
    // (5, 5) and (1012, 756), centre ((1024 - 7) / 2, (768 - 7) / 2).
    const int view[] = {512, 5, 5, 1012, 756, 508, 380, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(OLITableSheetLastView().v[i], view[i]) << i;
    // After the first show VIEW_INIT is 1, which is why the second show below keeps the first
    // record.
    EXPECT_EQ(VIEW_INIT, 1);

    // Still open at its end: a further message follows the shown ones, and
    // the record is set once only.
    int oldX = NPIXEL_X;
    // Narrowing the screen to 800 pixels tests that the record is not computed again: its right
    // corner stays 1012.
    NPIXEL_X = 800;
    WriteMessageFILE(f, 0, "Dach fehlt");
    ShowMessageFILE(f);
    NPIXEL_X = oldX;
    EXPECT_STREQ(OLITableSheetLastText(), "Fehlermeldungen\nWand 3 fehlt\nLast 2 leer\nDach fehlt");
    EXPECT_EQ(OLITableSheetLastView().v[3], 1012);
    fclose(f);
    // Each show closes what was written so far with #END_OF_TEXT, and later messages follow that
    // marker.
    EXPECT_EQ(readBytes(d.file("HAUS_01.msg")),
              "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n Wand 3 fehlt\r\n Last 2 leer\r\n#END_OF_TEXT\r\n"
              " Dach fehlt\r\n#END_OF_TEXT\r\n");
}

// Death tests run first: the child starts with the colours never set.
TEST(MessageFileDeathTest, FirstShowSetsTheTableColours)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01");
    // The child process starts with the colours never set, so this first show must set slots 0, 1
    // and 4; exit code 0 means that happened and the file opened.
    EXPECT_EXIT(
        {
            FILE *f = OpenMessageFILE(".msg");
            ShowMessageFILE(f);
            int c[OLI_TABLE_NCOLOURS] = {};
            getOLITableColours(c);
            int ok = f && c[0] == 0xF0F0F0 && c[1] == 0xF0F0F0 && c[4] == BUTTON_CI;
            // The child closes its stream before it exits, or the leak check
            // of the sanitizer run counts the open stream as lost.
            if (f)
                fclose(f);
            exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(MessageFile, ErrorAndInsertedMessagesShownTogether)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01");
    FILE *src = OpenMessageFILE(".m1");
    FILE *dst = OpenMessageFILE(".m2");
    ASSERT_NE(src, nullptr);
    ASSERT_NE(dst, nullptr);
    WriteMessageFILE(src, 0, "Wand 3 fehlt");
    AddErrorFILE(dst, src);
    ShowMessageFILE(dst);
    // An error line added by AddErrorFILE comes first on the sheet, without its leading blank, and
    // the copied messages follow it.
    EXPECT_STREQ(OLITableSheetLastText(),
                 "Fehlermeldungen\n\xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\nWand 3 fehlt");
    fclose(src);
    fclose(dst);
}

// The whole PRIV_DIRECTORY buffer is copied and restored byte for byte; snprintf cuts a folder
// name too long for it.
struct ScopedPictureFolder {
    char old[sizeof PRIV_DIRECTORY];
    explicit ScopedPictureFolder(const std::string &folder)
    {
        memcpy(old, PRIV_DIRECTORY, sizeof old);
        snprintf(PRIV_DIRECTORY, sizeof PRIV_DIRECTORY, "%s", folder.c_str());
    }
    ~ScopedPictureFolder() { memcpy(PRIV_DIRECTORY, old, sizeof old); }
};

TEST(MainPicture, PictureFromItsFolderOrElseTheDrawing)
{
    TempDir d;
    writeBytes(d.file("Dach.bmp"), "BM");
    // The foreground colour is saved because drawing the picture changes it; the last line
    // restores it.
    int colour = pxQFgc();
    KVXDrawClear();
    {
        ScopedPictureFolder pictures(d.path());
        // Both "DACH" and "dach" find Dach.bmp: the file name is the first letter capitalised, the
        // rest lower case, plus .bmp.
        Draw_Main_Picture("DACH", 3, 4);
        Draw_Main_Picture("WAND", 3, 4);
    }
    // Each call draws three primitives: the background, then the picture or the drawing, then the
    // name.
    ASSERT_EQ(KVXDrawCount(), 6);
    // The background below the title bar, 1024 x 768 screen.
    const PX_PRIMITIVE *p = KVXDrawAt(0);
    // The background spans (7, 42) to (1016, 760); the picture below spans two pixels more on each
    // side.
    EXPECT_EQ(p->kind, PX_PRIM_RECT);
    EXPECT_EQ(p->colour, 0xEBF5E1);
    EXPECT_EQ(p->x1, 7);
    EXPECT_EQ(p->y1, 42);
    EXPECT_EQ(p->x2, 1016);
    EXPECT_EQ(p->y2, 760);
    // The picture drawn from where it was found.
    p = KVXDrawAt(1);
    EXPECT_EQ(p->kind, PX_PRIM_DIB);
    EXPECT_EQ(p->text, d.path() + "/Dach.bmp");
    EXPECT_EQ(p->found, 1);
    EXPECT_EQ(p->x1, 5);
    EXPECT_EQ(p->y1, 40);
    EXPECT_EQ(p->x2, 1018);
    EXPECT_EQ(p->y2, 762);
    EXPECT_EQ(p->mode, 210);
    EXPECT_EQ(p->flag, -1);
    EXPECT_EQ(p->r, -1);
    EXPECT_EQ(p->g, -1);
    EXPECT_EQ(p->b, -1);
    p = KVXDrawAt(2);
    EXPECT_EQ(p->kind, PX_PRIM_TEXT);
    EXPECT_STREQ(p->text, "DACH");
    // The name is written in grey near the lower right corner.
    EXPECT_EQ(p->x1, 953);
    EXPECT_EQ(p->y1, 758);
    EXPECT_EQ(p->colour, 0xAAAAAA);
    // Without a picture: the drawing with its two parameters.
    p = KVXDrawAt(4);
    // Without a picture the drawing is the name plus ".RPC", with the two parameters as its
    // position.
    EXPECT_EQ(p->kind, PX_PRIM_RPC);
    EXPECT_STREQ(p->text, "WAND.RPC");
    EXPECT_EQ(p->x1, 3);
    EXPECT_EQ(p->y1, 4);
    EXPECT_STREQ(KVXDrawAt(5)->text, "WAND");

    // Without a pictures' folder the working folder is searched, not the root.
    KVXDrawClear();
    char cwd[512];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(d.path().c_str()), 0);
    {
        ScopedPictureFolder none("");
        Draw_Main_Picture("dach", 0, 0);
        Draw_Main_Picture(nullptr, 0, 0);
    }
    ASSERT_EQ(chdir(cwd), 0);
    // Only the "dach" call draws; the null name adds no primitive.
    ASSERT_EQ(KVXDrawCount(), 3);
    EXPECT_EQ(KVXDrawAt(1)->kind, PX_PRIM_DIB);
    EXPECT_STREQ(KVXDrawAt(1)->text, "./Dach.bmp");
    KVXDrawClear();
    pxFgc(colour);
}

TEST(GuillemetText, ReadAndWrite)
{
    TempDir d;
    FILE *w = fopen(d.file("t").c_str(), "wb");
    // Schreibe_Text writes the text between the two marker bytes and a newline; a null stream or
    // text returns 1.
    EXPECT_EQ(Schreibe_Text(w, "Holz C24"), 0);
    EXPECT_EQ(Schreibe_Text(w, nullptr), 1);
    EXPECT_EQ(Schreibe_Text(nullptr, "x"), 1);
    // The second text, written by hand, has CR LF and blanks before its marker and 120 characters
    // inside, to test skipping and cutting.
    fputs(("\r\n  \xAE" + std::string(120, 'z') + "\xAF").c_str(), w);
    fclose(w);
    EXPECT_EQ(readBytes(d.file("t")).substr(0, 11), "\xAEHolz C24\xAF\n");
    FILE *r = fopen(d.file("t").c_str(), "rb");
    // The buffer has room for the 100 characters Lies_Text keeps and the terminator.
    char text[101];
    EXPECT_EQ(Lies_Text(r, text), 0);
    EXPECT_STREQ(text, "Holz C24");
    EXPECT_EQ(Lies_Text(r, text), 0); // across CR LF and blanks, cut to 100
    EXPECT_EQ(std::string(text), std::string(100, 'z'));
    // A null buffer or stream returns 1.
    EXPECT_EQ(Lies_Text(r, nullptr), 1);
    EXPECT_EQ(Lies_Text(nullptr, text), 1);
    fclose(r);
}

TEST(CalculationDocument, OpensWithLayoutAndContents)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01.oli");
    // With 0 the document starts with #NEWPAGE and a contents entry " POS. number: title".
    FILE *f = Open_7KXYZ_OLI_FILE("12", "Decke", 0);
    ASSERT_NE(f, nullptr);
    fclose(f);
    std::string doc = readBytes(d.file("HAUS_01.oli"));
    EXPECT_EQ(doc.rfind("#NEWPAGE\r\n", 0), 0u) << doc;
    EXPECT_NE(doc.find("#CONTENTS\r\n POS. 12: Decke\r\n"), std::string::npos) << doc;
    EXPECT_NE(doc.find("0x380"), std::string::npos);
    f = Open_7KXYZ_OLI_FILE("12", "Decke", 1);
    ASSERT_NE(f, nullptr);
    fclose(f);
    // With 1 the file holds no #NEWPAGE at all, so it was written anew, not appended to.
    EXPECT_EQ(readBytes(d.file("HAUS_01.oli")).find("#NEWPAGE"), std::string::npos);
    SetProjectName((d.path() + "/missing/HAUS").c_str());
    // A project in a missing folder cannot be opened and yields null.
    EXPECT_EQ(Open_7KXYZ_OLI_FILE("1", "x", 0), nullptr);
}

TEST(FixedMessages, CodesAndTexts)
{
    // Each fixed error shows its text and returns its own code, 101, 102 or 103; message shows the
    // text as given.
    EXPECT_EQ(Lese_Fehler(), 101);
    EXPECT_STREQ(KVXMessageLast(), "Lesefehler !!!");
    EXPECT_EQ(Schreib_Fehler(), 102);
    EXPECT_STREQ(KVXMessageLast(), "Schreibfehler !!!");
    EXPECT_EQ(Daten_Fehler(), 103);
    EXPECT_STREQ(KVXMessageLast(), "Datenfehler !!!");
    message("Hallo");
    EXPECT_STREQ(KVXMessageLast(), "Hallo");
    Make_Beep();
}

} // namespace

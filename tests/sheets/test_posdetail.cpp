// Position texts, message files in the OLI table form, guillemet texts in
// files, the start of a calculation document and the fixed error messages.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "sheets/posdetail.h"
#include "testutil.h"

using testutil::TempDir;
using testutil::fixture;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

struct ScopedProject {
    std::string old;
    explicit ScopedProject(const std::string &name) : old(ProjectName()) { SetProjectName(name.c_str()); }
    ~ScopedProject() { SetProjectName(old.c_str()); }
};

TEST(PositionText, FileForms)
{
    TempDir d;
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
        strcpy(position.nummer, "old");
        EXPECT_EQ(Lies_Pos_Text_File(d.file("p.txt").c_str()), c.result) << c.bytes;
        EXPECT_STREQ(position.nummer, c.nummer) << c.bytes;
        if (c.titel)
            EXPECT_STREQ(position.titel, c.titel) << c.bytes;
        else
            EXPECT_EQ(std::string(position.titel), std::string(50, 't'));
    }
    EXPECT_EQ(Lies_Pos_Text_File(d.file("missing").c_str()), 1);
    EXPECT_STREQ(position.nummer, "");
}

TEST(PositionText, FixturesAndProjectPrefix)
{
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
    writeBytes("ABCD", "7: Dach\n");
    writeBytes("AB", "8: Wand\n");
    EXPECT_EQ(Lies_pos_text("ABCDEF"), 0);
    EXPECT_STREQ(position.nummer, "7");
    EXPECT_EQ(Lies_pos_text("AB"), 0);
    EXPECT_STREQ(position.nummer, "8");
    EXPECT_EQ(Lies_pos_text("XYZ"), 1);
    EXPECT_EQ(Lies_pos_text(nullptr), 1);
    ASSERT_EQ(chdir(cwd), 0);
}

TEST(MessageFile, HeadLinesAndEnd)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01");
    FILE *f = OpenMessageFILE(".msg");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WriteMessageFILE(f, 7, "Wand 3 fehlt"), 7);
    EXPECT_EQ(WriteMessageFILE(nullptr, 7, "x"), 7);
    FILE *dst = kvx_fopen(d.file("all.msg").c_str(), "w");
    ASSERT_NE(dst, nullptr);
    EXPECT_EQ(AddErrorFILE(dst, f), 0);
    EXPECT_EQ(InsertMessageFILE(dst, f), 0);
    EXPECT_EQ(InsertMessageFILE(dst, nullptr), 1);
    EXPECT_EQ(AddErrorFILE(nullptr, f), 1);
    fclose(dst);
    fclose(f);
    const std::string head = "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n";
    EXPECT_EQ(readBytes(d.file("HAUS_01.msg")), head + " Wand 3 fehlt\r\n");
    const std::string error = " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr";
    EXPECT_EQ(error.size() + 1, 48u);
    EXPECT_EQ(readBytes(d.file("all.msg")),
              error + "\r\n#END_OF_TEXT\r\n" + head + " Wand 3 fehlt\r\n#END_OF_TEXT\r\n" +
              head + " Wand 3 fehlt\r\n#END_OF_TEXT\r\n");
}

TEST(MessageFile, ShownWithItsMessages)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01");
    FILE *f = OpenMessageFILE(".msg");
    ASSERT_NE(f, nullptr);
    WriteMessageFILE(f, 0, "Wand 3 fehlt");
    WriteMessageFILE(f, 0, "Last 2 leer");
    ShowMessageFILE(f);
    ShowMessageFILE(nullptr);
    EXPECT_STREQ(KVXMessageLast(), "Fehlermeldungen\nWand 3 fehlt\nLast 2 leer");
    char first[16];
    ASSERT_NE(fgets(first, sizeof first, f), nullptr); // rewound, still open
    EXPECT_STREQ(first, "#SHOWTABLE\n");
    fclose(f);
    EXPECT_EQ(readBytes(d.file("HAUS_01.msg")),
              "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n Wand 3 fehlt\r\n Last 2 leer\r\n#END_OF_TEXT\r\n");
}

TEST(GuillemetText, ReadAndWrite)
{
    TempDir d;
    FILE *w = fopen(d.file("t").c_str(), "wb");
    EXPECT_EQ(Schreibe_Text(w, "Holz C24"), 0);
    EXPECT_EQ(Schreibe_Text(w, nullptr), 1);
    EXPECT_EQ(Schreibe_Text(nullptr, "x"), 1);
    fputs(("\r\n  \xAE" + std::string(120, 'z') + "\xAF").c_str(), w);
    fclose(w);
    EXPECT_EQ(readBytes(d.file("t")).substr(0, 11), "\xAEHolz C24\xAF\n");
    FILE *r = fopen(d.file("t").c_str(), "rb");
    char text[101];
    EXPECT_EQ(Lies_Text(r, text), 0);
    EXPECT_STREQ(text, "Holz C24");
    EXPECT_EQ(Lies_Text(r, text), 0); // across CR LF and blanks, cut to 100
    EXPECT_EQ(std::string(text), std::string(100, 'z'));
    EXPECT_EQ(Lies_Text(r, nullptr), 1);
    EXPECT_EQ(Lies_Text(nullptr, text), 1);
    fclose(r);
}

TEST(CalculationDocument, OpensWithLayoutAndContents)
{
    TempDir d;
    ScopedProject keep(d.path() + "/HAUS_01.oli");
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
    EXPECT_EQ(readBytes(d.file("HAUS_01.oli")).find("#NEWPAGE"), std::string::npos);
    SetProjectName((d.path() + "/missing/HAUS").c_str());
    EXPECT_EQ(Open_7KXYZ_OLI_FILE("1", "x", 0), nullptr);
}

TEST(FixedMessages, CodesAndTexts)
{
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

// Page-layout record lines of the graphics library and the printed length of
// marked-up text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kvxstdio.h"
#include "platform/velkgrft.h"
#include "testutil.h"

using testutil::readBytes;
using testutil::TempDir;

namespace {
// Lines handed to the hook during one test. Each test that uses it clears it first.
std::vector<std::string> g_records;
void recordHook(FILE *, const char *line) { g_records.push_back(line); }
} // namespace

TEST(OliLayout, EachCallWritesOneRecordLineAtItsPlace)
{
    TempDir d;
    // Opened through kvx_fopen in mode "w". The bytes read back show that every line, the plain
    // ones too, ends in CR LF.
    FILE *f = kvx_fopen(d.file("doc.oli").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(" Text davor\n", f);
    // With a file the call returns 0; without one it returns -1, as the hook test shows.
    EXPECT_EQ(OLI_setFlags(f, 0x380), 0);
    OLI_setLayout(f, 0x1013);
    OLI_setYPositionCM(f, 1, -0.38f);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setMarginsCM(f, 1, 2.5f, 17.0f);
    OLI_reserveSpaceCM(f, 4.5f);
    // The line feed in the bookmark text becomes a blank, so the record stays on one line. A null
    // text leaves only the number.
    OLI_setBookmark(f, 16, "1 Eingabe\nDaten");
    OLI_setBookmark(f, 17, nullptr);
    OLI_storeYPosition(f, 2);
    OLI_restoreYPosition(f, 2);
    // Written in hex like setFlags, so 1 appears as 0x1.
    OLI_setConvertionFlags(f, 1);
    OLI_pushMargins(f);
    OLI_popMargins(f);
    OLI_resetMaxMargin(f);
    fputs(" Text danach\n", f);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("doc.oli")),
              " Text davor\r\n"
              "#~GRFT setFlags 0x380\r\n"
              "#~GRFT setLayout 0x1013\r\n"
              "#~GRFT setYPositionCM 1 -0.38\r\n"
              "#~GRFT setYPositionCM 4 0\r\n"
              "#~GRFT setMarginsCM 1 2.5 17\r\n"
              "#~GRFT reserveSpaceCM 4.5\r\n"
              "#~GRFT setBookmark 16 1 Eingabe Daten\r\n"
              "#~GRFT setBookmark 17\r\n"
              "#~GRFT storeYPosition 2\r\n"
              "#~GRFT restoreYPosition 2\r\n"
              "#~GRFT setConvertionFlags 0x1\r\n"
              "#~GRFT pushMargins\r\n"
              "#~GRFT popMargins\r\n"
              "#~GRFT resetMaxMargin\r\n"
              " Text danach\r\n");
}

TEST(OliLayout, RecordsAreTellableFromDocumentLines)
{
    EXPECT_TRUE(OLI_isLayoutRecord("#~GRFT setFlags 0x380"));
    // Only lines that begin with #~GRFT and a word count. A leading blank, the bare #~ and other #
    // commands do not.
    for (const char *line : {"#SHOWPARA", "#END_OF_TEXT", " #~GRFT text", "#~", "", "0x0", "-1"})
        EXPECT_FALSE(OLI_isLayoutRecord(line)) << line;
    EXPECT_FALSE(OLI_isLayoutRecord(nullptr));
}

TEST(OliLayout, HookRecordsCallsAlsoWithoutFile)
{
    g_records.clear();
    // The previous hook is returned, so setting old again restores the state from before the test.
    OLI_LAYOUT_HOOK old = OLI_setLayoutHook(recordHook);
    // With a null file the call returns -1, yet the hook still receives the record line, without
    // its line ending.
    EXPECT_EQ(OLI_reserveSpaceCM(nullptr, 3.25f), -1);
    EXPECT_EQ(OLI_setFlags(nullptr, 0x280), -1);
    OLI_setLayoutHook(old);
    OLI_setFlags(nullptr, 0x380); // no longer recorded
    ASSERT_EQ(g_records.size(), 2u);
    EXPECT_EQ(g_records[0], "#~GRFT reserveSpaceCM 3.25");
    EXPECT_EQ(g_records[1], "#~GRFT setFlags 0x280");
}

TEST(MtStringLength, CountsPrintedCharactersOnly)
{
    struct Case {
        const char *text;
        int len;
    } cases[] = {
        {"", 0},
        {"Wand 1", 6},
        {"\xCE" "bfett\xCE" "r", 4},                                 // bold on, off
        {"f\xCE" "\\" "m,k\xCE" "r", 4},                             // subscript
        {"\xCE" "/2\xCE" "r", 1},                                    // superscript 2
        {" \xCE" "{\xCE" "L 0 -1 -1 0.5 0.5 }", 1},                  // drawing group
        {"a \xCE" "{\xCE" "R 3 -1 -1 -1 -1} b", 4},                  // box group
        {"x\xCE", 1},                                                // code byte at the end
        {"\xCE" "{open", 0},                                         // group never closed
        {"\xCE" "{\xCE" "L 0\nab", 3},                                // a line feed ends it
        {"\x84" "nderung", 8},                                       // code page 850 umlaut
    };
    // Only printed characters count. A code byte counts nothing together with the byte after it,
    // so "bfett" between bold on and off gives 4. A drawing or box group counts nothing, as " "
    // before a drawing group gives 1.
    for (const Case &c : cases)
        EXPECT_EQ(MT_String_Length(c.text), c.len) << c.text;
    // A null text counts 0.
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

// Text and file tools of the sheet code: keyword lines, guillemet texts,
// trimming, text widths, German letters between code pages and HTML,
// file-name checks.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/velkdraw.h"
#include "platform/velkwin.h"
#include "sheets/sheettools.h"
#include "testutil.h"

using testutil::BytesFile;
using testutil::fixture;

namespace {

TEST(SheetTools, SpoolToKeywordAlwaysFromTheTop)
{
    // The fixture's lines end in CR LF.
    FILE *f = fopen(fixture("sheets/fixtures/settings_crlf.ini").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int v = -1;
    EXPECT_EQ(Spool_to_Keyword("Breite", f, &v), 1);
    EXPECT_EQ(v, 640);
    // The keyword is found, but the value is left as it was because no number follows.
    EXPECT_EQ(Spool_to_Keyword("Hoehe", f, &v), 1); // no number: value left
    EXPECT_EQ(v, 640);
    // A keyword that already lies behind the file position is still found, so the search starts
    // from the top each time; it leaves the file at the line after the keyword.
    EXPECT_EQ(Spool_to_Keyword("Breite", f, nullptr), 1); // found again: rewound first
    char line[32];
    EXPECT_STREQ(fgets_nl(line, sizeof line, f), "Hoehe x"); // CR LF both dropped
    // A missing keyword gives 0, and the next search still works.
    EXPECT_EQ(Spool_to_Keyword("Tiefe", f, &v), 0);
    EXPECT_EQ(Spool_to_Keyword("Name", f, nullptr), 1);
    char name[256];
    EXPECT_EQ(Get_Special_String(f, name), 4); // on the next line, after blanks
    EXPECT_STREQ(name, "Holz");
    fclose(f);
}

TEST(SheetTools, FgetsNl)
{
    BytesFile b("eins\r\nzwei\nlang-zeile\n");
    // Eight bytes hold at most 7 characters; the rest of a longer line comes with the next call.
    char line[8];
    EXPECT_STREQ(fgets_nl(line, sizeof line, b.f), "eins");
    EXPECT_STREQ(fgets_nl(line, sizeof line, b.f), "zwei");
    EXPECT_STREQ(fgets_nl(line, sizeof line, b.f), "lang-ze");
    EXPECT_STREQ(fgets_nl(line, sizeof line, b.f), "ile");
    EXPECT_EQ(fgets_nl(line, sizeof line, b.f), nullptr);
    // A zero size, a null buffer or a null file all give a null result.
    EXPECT_EQ(fgets_nl(line, 0, b.f), nullptr);
    EXPECT_EQ(fgets_nl(nullptr, 8, b.f), nullptr);
    EXPECT_EQ(fgets_nl(line, 8, nullptr), nullptr);
}

TEST(SheetTools, SpecialStrings)
{
    std::string t300(300, 's');
    // Blanks and line ends before the opening mark are skipped; a text without the opening mark
    // gives -1 and leaves the buffer untouched.
    BytesFile b("  \r\n\xAEHolz\xAF Holz");
    char buf[256] = "unchanged";
    EXPECT_EQ(Get_Special_String(b.f, buf), 4);
    EXPECT_STREQ(buf, "Holz");
    strcpy(buf, "unchanged");
    EXPECT_EQ(Get_Special_String(b.f, buf), -1);
    EXPECT_STREQ(buf, "unchanged");

    // An opening mark with no closing one gives 0 and an empty text.
    BytesFile lone("\xAE");
    EXPECT_EQ(Get_Special_String(lone.f, buf), 0);
    EXPECT_STREQ(buf, "");

    // At most 255 characters are kept, and reading stops there.
    BytesFile longText("\xAE" + t300 + "\xAF");
    EXPECT_EQ(Get_Special_String(longText.f, buf), 255);
    EXPECT_EQ(std::string(buf), std::string(255, 's'));
    EXPECT_EQ(fgetc(longText.f), 's'); // the rest stays unread

    // A text of exactly 255 characters is read along with its closing mark, so the next text
    // starts cleanly.
    BytesFile exact("\xAE" + std::string(255, 'e') + "\xAF\xAEnext\xAF");
    EXPECT_EQ(Get_Special_String(exact.f, buf), 255);
    EXPECT_EQ(Get_Special_String(exact.f, buf), 4);
    EXPECT_EQ(Get_Next_Special_Character(exact.f), EOF);
}

TEST(SheetTools, NamesTrimmedAndPadded)
{
    // The results stay within 511 characters.
    EXPECT_STREQ(Stripname("  ab c  "), "ab c");
    EXPECT_STREQ(Stripname("   "), "");
    EXPECT_STREQ(Stripname("\tab\t"), "\tab\t"); // only blanks count
    EXPECT_EQ(strlen(Stripname(std::string(600, 'x').c_str())), 511u);
    // Expand_Name pads with blanks or cuts to the length; a negative length gives an empty text.
    EXPECT_STREQ(Expand_Name("ab", 5), "ab   ");
    EXPECT_STREQ(Expand_Name("abcdef", 3), "abc");
    EXPECT_STREQ(Expand_Name("ab", -2), "");
    EXPECT_EQ(strlen(Expand_Name("ab", 900)), 511u);
    // Trailing blanks do not count.
    EXPECT_EQ(Significant_Text_Length("ab  "), 2);
    EXPECT_EQ(Significant_Text_Length("  "), 0);
}

TEST(SheetTools, TextWidthsInTheCurrentOrAGivenFont)
{
    // Fixed metrics of the platform layer: 8 pixels per character, 7 in the
    // small sheet fonts (0x1000), one more in bold.
    int saved = pxQFnt();
    pxSFnt(0);
    // Six characters: 6 * 8 = 48 in font 0, 6 * 7 = 42 in 0x1000, and 6 * 9 = 54 in bold.
    EXPECT_EQ(Get_TextLength("Wand 3"), 48);
    EXPECT_EQ(Get_TextLength(""), 0);
    EXPECT_EQ(Get_TextLength(nullptr), 0);
    EXPECT_EQ(Get_TextLength_Using_Font("Wand 3", 0x1000), 42);
    EXPECT_EQ(Get_TextLength_Using_Font("Wand 3", 0x10000), 54);
    EXPECT_EQ(pxQFnt(), 0); // the current font is back, also after a null text
    EXPECT_EQ(Get_TextLength_Using_Font(nullptr, 0x1000), 0);
    EXPECT_EQ(pxQFnt(), 0);
    // No font is left on the stack after measuring.
    EXPECT_EQ(KVXFontStackDepth(), 0);
    pxSFnt(0x1002);
    // Two characters of 7 pixels in the current small font.
    EXPECT_EQ(Get_TextLength("ab"), 14);
    pxSFnt(saved);
}

TEST(SheetTools, GermanLettersBetweenCodePages)
{
    const char *win = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF Gr\xF6\xDF" "e";
    std::string oem = VelkCharName(win);
    EXPECT_EQ(oem, "\x8E\x99\x9A\x84\x94\x81\xE1 Gr\x94\xE1" "e");
    // The conversion back gives the Windows text again.
    EXPECT_STREQ(WinCharName(oem.c_str()), win);
    EXPECT_STREQ(HTMLCharName("Gr\x94\xE1" "e"), "Gr&ouml;&szlig;e");
    EXPECT_STREQ(FORTRAN_String("it's"), "it\xB4s");
    // Long texts: the HTML form stops after position 503 and stays in its buffer.
    std::string many(300, '\xE1');
    EXPECT_EQ(strlen(HTMLCharName(many.c_str())), 504u);
    // The first of the two letters starts at position 503 and is written whole, giving 510
    // characters; the second is dropped.
    std::string edge = std::string(503, 'a') + "\xE1\xE1";
    EXPECT_EQ(std::string(HTMLCharName(edge.c_str())), std::string(503, 'a') + "&szlig;");
}

TEST(SheetTools, PackAndFileNames)
{
    char s[] = "a b c";
    // Blanks become '?' and back; both calls return the length.
    EXPECT_EQ(Pack_SendingString(s), 5);
    EXPECT_STREQ(s, "a?b?c");
    EXPECT_EQ(UnPack_SendingString(s), 5);
    EXPECT_STREQ(s, "a b c");

    struct { const char *name; int valid; } cases[] = {
        {"", 1}, {"Plan#1.txt", 1}, {"...", 1}, {".", 0}, {"..", 0},
        {"a:b", 0}, {"a|b", 0}, {"a\\b", 0}, {"a/b", 0}, {"a*", 0}, {"a?", 0},
        {"a\"b", 0}, {"a<b", 0}, {"a>b", 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(ValidWinFileName(c.name, 0), c.valid) << c.name;
    int before = KVXMessageCount();
    // With the flag 1, a message is shown as well.
    EXPECT_EQ(ValidWinFileName("a:b", 1), 0);
    EXPECT_EQ(KVXMessageCount(), before + 1);
    EXPECT_STREQ(KVXMessageLast(), "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    EXPECT_EQ(ValidWinFileName("..", 1), 0);
    EXPECT_STREQ(KVXMessageLast(), "Eine Datei darf weder '.' noch '..' hei\xE1" "en!");

    // Zero counts as positive.
    EXPECT_EQ(signum(0.0), 1);
    EXPECT_EQ(signum(-0.5), -1);
}

TEST(SheetToolsDeathTest, MallocExitEndsWithCodeZero)
{
    // The call runs in a child process, which must end with code 0; any output is accepted.
    EXPECT_EXIT(Malloc_Exit(), testing::ExitedWithCode(0), "");
}

} // namespace

// Guillemet and quoted strings, keyword spooling and line reading, on files
// with CR LF and LF line ends.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/guillemet.h"
#include "base/spool.h"
#include "platform/kvxstdio.h"
#include "testutil.h"

using testutil::BytesFile;
using testutil::TempDir;
using testutil::fixture;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// One entry of the loads block: its name and its value.
struct Load { std::string name; double value; };

// The way the exchange file's block of loads is read.
std::vector<Load> readLoads(FILE *f)
{
    // The reader spools from the file's start to "#LOADS", then reads the count. It returns an
    // empty vector when the keyword or the count is missing.
    std::vector<Load> loads;
    int n = 0;
    if (!SpoolFILE(f, "#LOADS", 1) || fscanf(f, "%d", &n) != 1)
        return loads;
    for (int i = 0; i < n; ++i) {
        char name[100];
        double v = 0;
        // The loop stops at the first name that reads as empty (0) or the first value that does
        // not parse, so a damaged block yields the loads before the fault.
        if (Get_VELK_String(f, name) == 0 || fscanf(f, "%lf", &v) != 1)
            break;
        loads.push_back({name, v});
    }
    return loads;
}

TEST(Spool, ExchangeFileWithCrLfReadsWhole)
{
    // Both fixtures, opened in binary mode, must give the same three loads. The same stream is
    // then spooled from its start again to "#CALL", and a keyword that is absent gives 0.
    for (const char *name : {"base/fixtures/exchange_crlf.x", "base/fixtures/exchange_lf.x"}) {
        FILE *f = fopen(fixture(name).c_str(), "rb");
        ASSERT_NE(f, nullptr) << name;
        std::vector<Load> loads = readLoads(f);
        ASSERT_EQ(loads.size(), 3u) << name;
        EXPECT_EQ(loads[0].name, "Wind x");
        EXPECT_EQ(loads[1].value, 2.5);
        EXPECT_EQ(loads[2].name, "\xDF Erdbeben");
        EXPECT_EQ(loads[2].value, 0.75);
        char who[100];
        ASSERT_EQ(SpoolFILE(f, "#CALL", 1), 1);
        EXPECT_EQ(Get_VELK_String(f, who), 4);
        EXPECT_STREQ(who, "MIVE");
        EXPECT_EQ(SpoolFILE(f, "#NONE", 1), 0);
        fclose(f);
    }
}

TEST(Spool, ExchangeFileThroughTextModeOpen)
{
    // Opening with kvx_fopen in text mode must read the CR LF fixture just as the binary open
    // does.
    FILE *f = kvx_fopen(fixture("base/fixtures/exchange_crlf.x").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::vector<Load> loads = readLoads(f);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].name, "Wind y");
    fclose(f);
}

TEST(Spool, SpoolFilePositionsAndEdges)
{
    // The line before the keyword is one byte shorter than the keyword.
    BytesFile b("#KE\n#KEY 5\nnext\n#KEYWORD\nlast\n");
    char line[32];
    // Each line's return value is its length plus one: "next" gives 5. After a match, reading
    // resumes at the line following the keyword's line, so the " 5" on that line is skipped.
    ASSERT_EQ(SpoolFILE(b.f, "#KEY", 1), 1);
    EXPECT_EQ(ReadLineFILE(b.f, line, sizeof line), 5);
    EXPECT_STREQ(line, "next");
    // Not from the start: the next match is further down.
    ASSERT_EQ(SpoolFILE(b.f, "#KEY", 0), 1);
    ReadLineFILE(b.f, line, sizeof line);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(SpoolFILE(b.f, "#KEY", 0), 0);
    EXPECT_EQ(SpoolFILE(b.f, "", 1), 0);
    EXPECT_EQ(SpoolFILE(nullptr, "#KEY", 1), 0);
    EXPECT_EQ(SpoolFILE(b.f, nullptr, 1), 0);
}

TEST(Spool, LongKeywordComparedOnFirst100)
{
    std::string key100(100, 'k');
    BytesFile b("x\n" + key100 + "DIFFERENT\nafter\n");
    std::string longKey = key100 + "OTHER";
    // Only the first 100 characters of a key are compared: key100+"OTHER" matches the line
    // key100+"DIFFERENT".
    ASSERT_EQ(SpoolFILE(b.f, longKey.c_str(), 1), 1);
    char line[16];
    ReadLineFILE(b.f, line, sizeof line);
    EXPECT_STREQ(line, "after");
}

TEST(Spool, ReadAndSkipLines)
{
    BytesFile b("abcdef\r\nxy\rz\n\nlast");
    char line[4];
    // A buffer of 4 holds 3 characters. The rest of the line ("def" and the CR LF) is dropped, and
    // the return value is still 4.
    EXPECT_EQ(ReadLineFILE(b.f, line, 4), 4); // cut to 3, rest of the line dropped
    EXPECT_STREQ(line, "abc");
    char big[16];
    // A CR followed by LF is removed, but a lone CR inside a line is kept. At end of file the call
    // returns 1 with an empty line. A null buffer or size 0 gives -1, and a null file gives 1.
    EXPECT_EQ(ReadLineFILE(b.f, big, sizeof big), 5); // a CR inside the line stays
    EXPECT_STREQ(big, "xy\rz");
    EXPECT_EQ(ReadLineFILE(b.f, big, sizeof big), 1);
    EXPECT_STREQ(big, "");
    EXPECT_EQ(ReadLineFILE(b.f, big, sizeof big), 5);
    EXPECT_STREQ(big, "last");
    EXPECT_EQ(ReadLineFILE(b.f, big, sizeof big), 1); // end of file
    EXPECT_EQ(ReadLineFILE(b.f, nullptr, 5), -1);
    EXPECT_EQ(ReadLineFILE(b.f, big, 0), -1);
    EXPECT_EQ(ReadLineFILE(nullptr, big, 5), 1);

    BytesFile s("one\ntwo\n");
    char one[1];
    // Size 1 stores only the terminator but still consumes "one". SkipLineFILE then consumes
    // "two\n", which leaves end of file.
    EXPECT_EQ(ReadLineFILE(s.f, one, 1), 1); // size 1 stores nothing, drops the line
    EXPECT_STREQ(one, "");
    SkipLineFILE(s.f);
    EXPECT_EQ(fgetc(s.f), EOF);
}

TEST(Spool, ForwardUntilKeywordStopOrEnd)
{
    BytesFile b("head\n#EC5 7\nv\n#NAD next\n#EC3 x\n");
    int number = -1;
    // The call returns 1 when the key is found and reads the number behind it. It returns 2 when
    // the stop keyword comes first and 0 at end of file. Both 2 and 0 put the position back where
    // the call began, as the ftell checks show.
    EXPECT_EQ(Spool_Forward_Until(b.f, "#EC5", "#NAD", &number), 1);
    EXPECT_EQ(number, 7);
    long at = ftell(b.f);
    EXPECT_EQ(Spool_Forward_Until(b.f, "#EC3", "#NAD", &number), 2);
    EXPECT_EQ(ftell(b.f), at);
    EXPECT_EQ(Spool_Forward_Until(b.f, "#EC9", nullptr, &number), 0);
    EXPECT_EQ(ftell(b.f), at);
    number = 3;
    EXPECT_EQ(Spool_Forward_Until(b.f, "#EC3", nullptr, &number), 1);
    EXPECT_EQ(number, 3); // no number behind the keyword: left as it was
}

TEST(Spool, ForwardUntilReturnsOnTextModeFiles)
{
    TempDir d;
    writeBytes(d.file("nad"), "#NAD A\r\n#EC0 3\r\nx\r\n#NAD B\r\n#EC5 4\r\n");
    FILE *f = kvx_fopen(d.file("nad").c_str(), "r");
    ASSERT_NE(f, nullptr);
    int v = 0;
    // On a text-mode stream the position is restored too. After the 2 result the next line read is
    // "x". After the 0 result the next read gives "#NAD B", whose 6 characters return 7.
    EXPECT_EQ(Spool_Forward_Until(f, "#EC0", "#XX", &v), 1);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(Spool_Forward_Until(f, "#EC5", "#NAD", &v), 2);
    char line[16];
    EXPECT_EQ(ReadLineFILE(f, line, sizeof line), 2);
    EXPECT_STREQ(line, "x");
    EXPECT_EQ(Spool_Forward_Until(f, "#EC9", "#XX", &v), 0);
    EXPECT_EQ(ReadLineFILE(f, line, sizeof line), 7);
    EXPECT_STREQ(line, "#NAD B");
    fclose(f);
}

TEST(Guillemet, ReadStrings)
{
    std::string long120(120, 'a');
    long120[99] = 'X';
    long120[100] = 'Y';
    // The input is laid out for the reads below. Leading blanks, CR and LF are skipped. Then an
    // 8-byte text, an empty text, and a stray 'x', which is consumed, returns 0 and leaves the
    // buffer empty. Next comes the 120-byte text with 'X' at index 99 and 'Y' at index 100. Last
    // is a text with no closing byte.
    BytesFile b(" \t\r\n\xAEHolz C24\xAF \xAE\xAF" "x\xAE" + long120 + "\xAF" "\xAEopen");
    char buf[100];
    EXPECT_EQ(Get_VELK_String(b.f, buf), 8);
    EXPECT_STREQ(buf, "Holz C24");
    EXPECT_EQ(Get_VELK_String(b.f, buf), 0); // empty text
    EXPECT_EQ(Get_VELK_String(b.f, buf), 0); // 'x' is no opening byte: consumed
    EXPECT_STREQ(buf, "");
    // The call reads 100 bytes after the opening byte but stores only 99 'a'. 'X' is consumed
    // unstored, so 'Y' comes next, then 19 more 'a' (120 - 101) and the closing byte.
    EXPECT_EQ(Get_VELK_String(b.f, buf), 99);
    EXPECT_EQ(std::string(buf), std::string(99, 'a'));
    // The 100 bytes after the opening one were read; the next read starts
    // inside the string, behind them.
    EXPECT_EQ(fgetc(b.f), 'Y');
    for (int i = 0; i < 19; ++i)
        fgetc(b.f);
    EXPECT_EQ(fgetc(b.f), 0xAF);
    EXPECT_EQ(Get_VELK_String(b.f, buf), 4); // end of file ends the text
    EXPECT_STREQ(buf, "open");
    EXPECT_EQ(Get_Next_VELK_Character(b.f), EOF);
}

TEST(Guillemet, ExactlyNinetyNineBytesIsWhole)
{
    std::string t(99, 'b');
    BytesFile b("\xAE" + t + "\xAF" "\xAEnext\xAF");
    char buf[100];
    // With 99 bytes the closing byte is the 100th read, so the text is whole and the next read
    // starts cleanly at "next".
    EXPECT_EQ(Get_VELK_String(b.f, buf), 99);
    EXPECT_EQ(Get_VELK_String(b.f, buf), 4);
    EXPECT_STREQ(buf, "next");

    // One more byte and the closing one is the 101st: the text is cut.
    BytesFile c("\xAE" + t + "c\xAF");
    // With 100 bytes, 'c' is the 100th byte read and is dropped, and the closing byte stays in the
    // stream.
    EXPECT_EQ(Get_VELK_String(c.f, buf), 99);
    EXPECT_EQ(std::string(buf), t);
    EXPECT_EQ(fgetc(c.f), 0xAF);
}

TEST(Guillemet, WriteStrings)
{
    TempDir d;
    FILE *f = fopen(d.file("w").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A null text writes an empty pair of opening and closing bytes. Success returns 0, and a null
    // file returns 1.
    EXPECT_EQ(Put_VELK_String(f, nullptr), 0);
    EXPECT_EQ(Put_VELK_String(f, "Decke"), 0);
    EXPECT_EQ(Put_Quoted_String(f, "q", '"', '"'), 0);
    fclose(f);
    EXPECT_EQ(readBytes(d.file("w")), "\xAE\xAF\xAE" "Decke\xAF\"q\"");
    EXPECT_EQ(Put_VELK_String(nullptr, "x"), 1);
    EXPECT_EQ(Put_Quoted_String(nullptr, "x", '<', '>'), 1);
}

TEST(Guillemet, QuotedStrings)
{
    BytesFile b("\r\n <abcdef> \xAE\xC7\xAF x<ab");
    char buf[4];
    // Leading CR, LF and blanks are skipped. A buffer of 4 keeps 3 characters, and reading goes on
    // through '>'.
    EXPECT_EQ(Get_Quoted_String(b.f, buf, 4, '<', '>'), 3); // rest up to '>' dropped
    EXPECT_STREQ(buf, "abc");
    char big[8];
    // Delimiters above 127 are given as ints and still match the stream's bytes.
    EXPECT_EQ(Get_Quoted_String(b.f, big, 8, 0xAE, 0xAF), 1); // delimiters above 127
    EXPECT_STREQ(big, "\xC7");
    // The stray 'x' gives 0 and an empty buffer. "<ab" without '>' then gives 2, ended by end of
    // file. A null buffer, size 0 or a null file gives -1.
    EXPECT_EQ(Get_Quoted_String(b.f, big, 8, '<', '>'), 0);
    EXPECT_STREQ(big, "");
    EXPECT_EQ(Get_Quoted_String(b.f, big, 8, '<', '>'), 2); // end of file ends it
    EXPECT_EQ(Get_Quoted_String(b.f, nullptr, 8, '<', '>'), -1);
    EXPECT_EQ(Get_Quoted_String(b.f, big, 0, '<', '>'), -1);
    EXPECT_EQ(Get_Quoted_String(nullptr, big, 8, '<', '>'), -1);
}

TEST(Guillemet, RemoveAndCopySpaces)
{
    // Flag 1 trims the front, flag 2 the end and 3 both. Blanks, tabs, CR and LF count as spaces,
    // but byte 0xA0 does not. The return value is the new length.
    struct { const char *in; int flags; const char *out; } cases[] = {
        {"  ab \t", 1, "ab \t"}, {"  ab \t", 2, "  ab"}, {"  ab \t", 3, "ab"},
        {" \r\n ", 3, ""}, {"", 3, ""}, {"\xA0x\xA0", 3, "\xA0x\xA0"},
    };
    for (auto &c : cases) {
        char buf[16];
        snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_EQ(Remove_String_Spaces(buf, c.flags), (int)strlen(c.out)) << c.in;
        EXPECT_STREQ(buf, c.out);
    }
    EXPECT_EQ(Remove_String_Spaces(nullptr, 3), 0);
    char t[8];
    // Copy_String_Spaces first takes at most size-1 characters, "  abcde", then trims to "abcde".
    // Flag 4 pads the trimmed "ab" with blanks to 7 characters.
    EXPECT_EQ(Copy_String_Spaces("  abcdefghij", t, 8, 3), 5); // cut to 7, then trimmed
    EXPECT_STREQ(t, "abcde");
    EXPECT_EQ(Copy_String_Spaces(" ab ", t, 8, 3 | 4), 7);
    EXPECT_STREQ(t, "ab     ");
    // A null source leaves an empty target and returns 0. A null target returns 0.
    EXPECT_EQ(Copy_String_Spaces(nullptr, t, 8, 0), 0);
    EXPECT_STREQ(t, "");
    EXPECT_EQ(Copy_String_Spaces("x", nullptr, 8, 0), 0);
}

} // namespace

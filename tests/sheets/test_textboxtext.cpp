// Texts of text boxes in files: the length line and the quoted chunks, read
// back unchanged, the refusals of the reader and the buffers for new boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kvxstdio.h"
#include "sheets/textboxtext.h"
#include "testutil.h"

using testutil::BytesFile;
using testutil::TempDir;

namespace {

// Writes the text into a file and gives back its bytes and the text read.
std::string roundTrip(const char *text, std::string *read)
{
    TempDir dir;
    std::string path = dir.file("text.txt");
    FILE *f = kvx_fopen(path.c_str(), "w");
    fputs("vorher\n", f);
    Write_TextBoxText(f, text);
    fclose(f);
    f = kvx_fopen(path.c_str(), "r");
    char line[32];
    fgets(line, sizeof line, f);
    char *back = Read_TextBoxText(f);
    fclose(f);
    *read = back ? back : "<null>";
    Free_TextBoxText(back);
    return testutil::readBytes(path);
}

TEST(TextBoxText, WrittenInChunksAndReadBackUnchanged)
{
    std::string read;
    EXPECT_EQ(roundTrip("ab\nc", &read), "vorher\r\nTXB4\r\n\xAE" "ab\x01" "c\xAF\r\n");
    EXPECT_EQ(read, "ab\nc");

    std::string long_text(250, 'x');
    for (int i = 0; i < 250; i += 37)
        long_text[i] = '\n';
    std::string bytes = roundTrip(long_text.c_str(), &read);
    EXPECT_EQ(read, long_text);
    size_t first = bytes.find('\xAE'), second = bytes.find('\xAE', first + 1), third = bytes.find('\xAE', second + 1);
    EXPECT_EQ(bytes.find('\xAF', first) - first - 1, 100u);
    EXPECT_EQ(bytes.find('\xAF', second) - second - 1, 100u);
    EXPECT_EQ(bytes.find('\xAF', third) - third - 1, 50u);

    roundTrip("\n\n\n", &read);
    EXPECT_EQ(read, "\n\n\n");
    EXPECT_EQ(roundTrip(nullptr, &read), "vorher\r\nTXB0\r\n");
    EXPECT_EQ(read, "<null>");
}

TEST(TextBoxText, ReaderRefusesAndNeverWritesBeyondTheLength)
{
    struct Case {
        const char *bytes, *expected;
    } cases[] = {
        {"TXB0\n", nullptr},
        {"  \n XB3\n\xAE" "abc\xAF\n", nullptr},
        {"TXB-2\n", nullptr},
        {"\n TXB3\n\xAE" "abc\xAF\n", "abc"},
        // More than announced: the chunk that goes beyond ends the text.
        {"TXB3\n\xAE" "ab\xAF\n\xAE" "cdef\xAF\n", "ab"},
        // No chunk at all: an empty text of the announced size.
        {"TXB5\nfertig\n", ""},
    };
    for (const Case &c : cases) {
        BytesFile f(c.bytes);
        char *text = Read_TextBoxText(f.f);
        if (!c.expected) {
            EXPECT_EQ(text, nullptr) << c.bytes;
        } else {
            ASSERT_NE(text, nullptr) << c.bytes;
            EXPECT_STREQ(text, c.expected);
        }
        Free_TextBoxText(text);
    }
    EXPECT_EQ(Read_TextBoxText(nullptr), nullptr);
}

TEST(TextBoxText, BuffersAndSizes)
{
    char *b = Create_TextBoxBuffer("Kommentar", 4);
    EXPECT_STREQ(b, "Komm");
    EXPECT_EQ(Sizeof_TextBoxText(b), 5);
    EXPECT_EQ(Free_TextBoxText(b), nullptr);
    b = Create_TextBoxBuffer(nullptr, 10);
    EXPECT_STREQ(b, "\n");
    Free_TextBoxText(b);
    b = Create_TextBoxBuffer(nullptr, 0); // room for the newline all the same
    EXPECT_STREQ(b, "\n");
    Free_TextBoxText(b);
    EXPECT_EQ(Sizeof_TextBoxText(nullptr), 0);
}

} // namespace

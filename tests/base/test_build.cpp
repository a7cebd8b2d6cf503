// The build itself: German literals of C-style units become code page 850 bytes.
#include <gtest/gtest.h>
#include <string>

extern "C++" const char *wqls_cp850_probe();

TEST(Build, GermanLiteralInCStyleUnitIsCodePage850)
{
    // "╬b!!" opens an inline code of the document, "«ä»" a quoted text with an umlaut.
    EXPECT_EQ(std::string(wqls_cp850_probe()), std::string("\xCE" "b!!" "\xAE" "\x84" "\xAF"));
}

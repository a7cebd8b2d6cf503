// Bit flags and string tools: flag words, trimming, fill characters, white
// space, substitution, search, word splitting and the result pool.
#include <gtest/gtest.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "base/bitflag.h"
#include "base/kvxstring.h"

namespace {

// Bit numbers are taken modulo 32. Bit 34 of 5 (binary 101) is bit 2, which is set, while bit 1 is
// clear. Bit_Set_if with a false flag clears the bit, so 15 becomes 7; with a true flag it sets
// it, so 7 plus bit 4 (16) gives 23. Bit_Clear of bit 0 returns 1 and leaves 22.
TEST(BitFlags, TestSetClearModulo32)
{
    EXPECT_EQ(Bit_Test(5, 34), 1); // bit 2
    EXPECT_EQ(Bit_Test(5, 1), 0);
    int w = 15;
    Bit_Set_if(0, &w, 3);
    EXPECT_EQ(w, 7);
    Bit_Set_if(1, &w, 4);
    EXPECT_EQ(w, 23);
    EXPECT_EQ(Bit_Clear(&w, 0), 1);
    EXPECT_EQ(w, 22);
}

// Bit 31 is the sign bit, so setting it alone makes the word INT_MIN. Bit_Set_if with 0 clears it
// back to exactly 0.
TEST(BitFlags, Bit31WorksLikeAnyOther)
{
    int w = 0;
    EXPECT_EQ(Bit_Set(&w, 31), 1);
    EXPECT_EQ(w, INT_MIN);
    EXPECT_EQ(Bit_Test(w, 31), 1);
    EXPECT_EQ(Bit_Test(w, -1), 1); // -1 names bit 31
    Bit_Set_if(0, &w, 31);
    EXPECT_EQ(w, 0);
}

// Only trailing blanks go, and the result is how many were cut: "ab  " loses 2. A tab or newline
// stops the cut, so "a\t " loses only its blank and "ab\n" is untouched. Each case is copied into
// a writable buffer because the terminator is written in place.
TEST(StringTrim, Strtrimr)
{
    struct { const char *in, *out; int cut; } cases[] = {
        {"", "", 0}, {"ab  ", "ab", 2}, {"   ", "", 3}, {"a\t ", "a\t", 1}, {"ab\n", "ab\n", 0},
    };
    for (auto &c : cases) {
        char buf[16];
        snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_EQ(strtrimr(buf), c.cut) << c.in;
        EXPECT_STREQ(buf, c.out);
    }
}

// -1 means nothing but blanks remained, as for "" and "   ". "a b" keeps its inner blank and gives
// 2, the index of its last character. A newline behind blanks goes with them ("ab  \n" becomes
// "ab"), but a newline right after text stays.
TEST(StringTrim, StrClrEndeBlanks)
{
    struct { const char *in, *out; int idx; } cases[] = {
        {"ab  \n", "ab", 1}, {"   ", "", -1}, {"ab\n", "ab\n", 1}, {"", "", -1}, {"a b", "a b", 2},
    };
    for (auto &c : cases) {
        char buf[16];
        snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_EQ(StrClrEndeBlanks(buf), c.idx) << c.in;
        EXPECT_STREQ(buf, c.out);
    }
}

// Each replaced character takes exactly one byte, so both calls report the unchanged length 14.
// The clear call restores the original, CR LF included.
TEST(StringFill, InsertAndClearRoundTrip)
{
    char buf[] = "Holz C24\r\nzwei";
    EXPECT_EQ(t_insert_fillchar(buf), 14);
    EXPECT_STREQ(buf, "Holz\xFE" "C24\xFC\xFDzwei");
    EXPECT_EQ(t_clear_fillchar(buf), 14);
    EXPECT_STREQ(buf, "Holz C24\r\nzwei");
}

// Runs of blanks and tabs, at either end too, shrink to one blank. The copy variant also turns CR
// LF into one blank and returns heap memory the caller frees.
TEST(StringWhitespace, RunsBecomeOneBlank)
{
    char buf[] = "  a \t b  ";
    EXPECT_STREQ(del_whitespace_string(buf), " a b ");
    // 0xA0 is a symbol byte of the fonts (Alpha), not white space.
    char *copy = del_whitespace_copy("x\xA0\r\ny");
    EXPECT_STREQ(copy, "x\xA0 y");
    free(copy);
    EXPECT_EQ(del_whitespace_string(nullptr), nullptr);
}

// A new heap string comes back only when something was replaced, with the count (two semicolons)
// in n. Otherwise the input pointer itself returns, so free only a result that differs from the
// input. Null input gives null and a count of 0.
TEST(StringSubstitute, CopiesOnlyWhenFound)
{
    char text[] = "a;b;c";
    int n = -1;
    char *r = substitute_zeichen_string(text, ";", "--", &n);
    EXPECT_EQ(n, 2);
    ASSERT_NE(r, text);
    EXPECT_STREQ(r, "a--b--c");
    free(r);
    char plain[] = "abc";
    EXPECT_EQ(substitute_zeichen_string(plain, ";", "--", &n), plain);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(substitute_zeichen_string(nullptr, ";", "--", &n), nullptr);
    EXPECT_EQ(n, 0);
}

// The buffer holds 8 bytes, so padding to 6 plus the terminator fits. instr searches from a start
// index and reports the position in the whole text: from 3 in "xyabcab" the "ab" at 2 is skipped
// and 5 is found. No match gives -1, but a start past the end gives 0.
TEST(StringMisc, ConstantSizeInstrCount)
{
    char buf[8] = "abc";
    set_string_constantsize(buf, 6);
    EXPECT_STREQ(buf, "abc   ");
    set_string_constantsize(buf, 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(instr(0, "xyabc", "ab"), 2);
    EXPECT_EQ(instr(3, "xyabcab", "ab"), 5);
    EXPECT_EQ(instr(0, "xyz", "ab"), -1);
    EXPECT_EQ(instr(10, "xyz", "ab"), 0);
    EXPECT_EQ(instr(-1, "xyz", "ab"), 0); // compared as unsigned: beyond the text
    EXPECT_EQ(str_count_args("  one\ttwo \n three "), 3);
}

// On success the caller frees each word and then the array. With no words the result is 0 and n
// and w keep their old values, so w must not be read after a 0.
TEST(StringSplit, WordsAndNoWords)
{
    int n = 0;
    char **w = nullptr;
    ASSERT_EQ(string_split("  a1 \t bb\n  ccc  ", &n, &w), 1);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(w[0], "a1");
    EXPECT_STREQ(w[1], "bb");
    EXPECT_STREQ(w[2], "ccc");
    for (int i = 0; i < n; ++i)
        free(w[i]);
    free(w);
    n = 7;
    w = nullptr;
    EXPECT_EQ(string_split(" \t\r\n ", &n, &w), 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(string_split(nullptr, &n, &w), 0);
}

// A count beyond the text gives the whole text. A start at or past the end, or a negative one,
// gives null.
TEST(StringPool, LeftRightMid)
{
    EXPECT_STREQ(left("abcdef", 2), "ab");
    EXPECT_STREQ(left("abc", 10), "abc");
    EXPECT_STREQ(right("abcdef", 2), "ef");
    EXPECT_STREQ(right("abc", 10), "abc");
    EXPECT_STREQ(mid("abcdef", 2, 10), "cde");
    EXPECT_STREQ(mid("abcdef", 1, 2), "bc");
    EXPECT_EQ(mid("abcdef", 6, 1), nullptr);
    EXPECT_EQ(mid("abcdef", -1, 1), nullptr);
}

// Eight calls give eight different addresses, and the ninth reuses the first slot. str_free
// ignores any address outside the pool, so a local array stays as it was.
TEST(StringPool, EightSlotsInTurnAndStrFree)
{
    std::set<char *> seen;
    char *first = nullptr;
    for (int i = 0; i < 8; ++i) {
        char *p = left("0123456789", 9 - i); // shrinking: every slot is reused or made
        if (i == 0)
            first = p;
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 8u);
    char *ninth = left("0123456789", 1);
    EXPECT_EQ(ninth, first);
    EXPECT_STREQ(ninth, "0");
    // Freed only when its last use allocated; a reused slot stays.
    str_free(ninth);
    char local[] = "x";
    str_free(local); // not a pool text: left alone
    EXPECT_STREQ(local, "x");
}

// After seven other calls, the slot due next is the one p lives in. right(p, 5) still yields the
// tail of p, so the source is read correctly even though its own slot receives the result.
TEST(StringPool, ResultOfTheSameSlotAsSource)
{
    // Eight calls later the slot of p comes round again while p is the source.
    char *p = left("abcdefgh", 8);
    for (int i = 0; i < 7; ++i)
        left("z", 1);
    EXPECT_STREQ(right(p, 5), "defgh");
    for (int i = 0; i < 7; ++i)
        left("z", 1);
    char *q = left("0123456789", 10);
    for (int i = 0; i < 7; ++i)
        left("z", 1);
    EXPECT_STREQ(left(q, 10), "0123456789");
}

} // namespace

// Only printed characters count, so the inline codes in this text leave 3. Null counts as 0.
TEST(StringPrintedLength, InlineCodesDoNotCount)
{
    EXPECT_EQ(StringLaengeNetto("M\xCE\\" "Ed\xCEr"), 3);
    EXPECT_EQ(StringLaengeNetto(nullptr), 0);
}

// Symbol characters: the bytes of the named symbols, comparison signs,
// the formatted-text buffer and the conversion into Windows text.
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "base/velksym.h"

namespace {

// Each entry pairs a symbol macro's text with the exact bytes it must expand to, so composed names
// are checked as whole strings.
struct Sym { const char *text; const char *bytes; };

TEST(VelkSymbols, SingleBytesAndComposedNames)
{
    const Sym table[] = {
        {VELK_Durchmesser, "\x8C"}, {VELK_LEQ, "\xF3"}, {VELK_GEQ, "\xF2"},
        {VELK_Delta, "\xA3"}, {VELK_gamma, "\xC0"}, {VELK_rho, "\xCB"},
        {VELK_Sigma, "\xB2"}, {VELK_senkrecht, "\x87"}, {VELK_daraus_folgt, "\x88"},
        {VELK_parallel, "\x86"}, {VELK_Alpha, "\xA0"}, {VELK_Zeta, "\xB9"},
        {VELK_mult, "\xDF"}, {VELK_phi, "\xDA"}, {VELK_gzeta, "\xB5"},
        {VELK_2LEisen, "\x8F \x90"}, {VELK_2FlachEisen, "\x93 \x93"},
        {VELK_cm4, "cm\xCE/4\xCEr"}, {VELK_kN_cm2, "kN/cm\xCE/2\xCEr"},
        {VELK_ZRd, "Z\xCE\\R,d\xCEr"}, {VELK_AD, "A\xCE\\" "D\xCEr"},
        {VELK_Ieff, "I\xCE\\" "eff\xCEr"}, {VELK_sigma_y, "\xCC\xCE\\y\xCEr"},
        {VELK_c_theta_Ak, "c\xCE\\\xA9" "A,k\xCEr"}, {VELK_MKi, "M\xCE\\Ki,k\xCEr"},
        {VELK_beta_0, "\xBB\xCE\\0\xCEr"}, {VELK_e1, "e\xCE\\1\xCEr"},
        {VELK_sigma_ol, "\xCC\xCE\\o\xCEr\xCE/l\xCEr"},
    };
    // Comparing as std::string shows both full texts on failure, which matters for the multi-byte
    // names.
    for (const Sym &s : table)
        EXPECT_EQ(std::string(s.text), std::string(s.bytes));
}

TEST(VelkSymbols, ComparisonSigns)
{
    // The sign follows how the two arguments compare. Equal values give the macro's own inclusive
    // sign; otherwise a strict sign shows the actual order, so VELK_CMP_GT(1, 2) gives "<" and not
    // ">".
    EXPECT_STREQ(VELK_CMP_LT(2, 2), "\xF3");
    EXPECT_STREQ(VELK_CMP_LT(1, 2), "<");
    EXPECT_STREQ(VELK_CMP_LT(3, 2), ">");
    EXPECT_STREQ(VELK_CMP_GT(2, 2), "\xF2");
    EXPECT_STREQ(VELK_CMP_GT(1, 2), "<");
    EXPECT_STREQ(VELK_CMP_GT(3, 2), ">");
}

TEST(VelkSymbols, PrintfGivesEmptyTextWhenItDoesNotFit)
{
    EXPECT_STREQ(VELK_PRINTF("%s = %.2f", "d", 12.5), "d = 12.50");
    // The formatted text must fit with its terminator. 99 characters come back whole, while 100 do
    // not fit and give the empty string instead of a cut-off text.
    std::string s99(99, 'x'), s100(100, 'x');
    EXPECT_EQ(std::string(VELK_PRINTF("%s", s99.c_str())), s99);
    EXPECT_STREQ(VELK_PRINTF("%s", s100.c_str()), "");
}

TEST(VelkSymbols, ConvertStripsInlineCodes)
{
    // With the first flag set and the second clear, only inline codes are removed. The code byte
    // goes together with the character after it. A braced group goes up to its closing brace, or,
    // if left open, up to the line feed or the end of the text, and the line feed stays.
    struct { const char *in, *out; } cases[] = {
        {"a\xCE" "bB\xCEr", "aB"},
        {"x\xCE{123}y", "xy"},
        {"x\xCE{12\nrest", "x\nrest"},  // an open group ends at the line feed
        {"x\xCE{12", "x"},
        {"end\xCE", "end"},
    };
    for (auto &c : cases) {
        char buf[64];
        // The conversion rewrites its argument in place, so each case gets a writable copy.
        snprintf(buf, sizeof buf, "%s", c.in);
        EXPECT_STREQ(VELK_CONVERT_STRING(buf, 1, 0), c.out) << c.in;
    }
    // A null text yields null even with both flags set.
    EXPECT_EQ(VELK_CONVERT_STRING(nullptr, 1, 1), nullptr);
}

TEST(VelkSymbols, ConvertMapsCodePage850ToWindows)
{
    char buf[] = "\x81\x84\x8E\x99\x9A\xE1\xC9\xFF";
    // The result is the same buffer, mapped byte by byte through _OemToAnsi, which leaves ASCII
    // such as 'A' unchanged.
    char *r = VELK_CONVERT_STRING(buf, 0, 1);
    EXPECT_EQ(r, buf);
    EXPECT_STREQ(buf, "\xFC\xE4\xC4\xD6\xDC\xDF+ ");
    EXPECT_EQ(_OemToAnsi[0x15], 0xA7);
    EXPECT_EQ(_OemToAnsi[0xF2], 0x5F);
    EXPECT_EQ(_OemToAnsi['A'], 'A');
}

} // namespace

// Number words and enumerations for German running text.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "base/aufzaehl.h"
#include "base/zahlwort.h"

namespace {

// Each number becomes one capitalised word. A final one is written Eins, but inside a compound it
// keeps the short form. Million and milliard take a feminine singular for one and the plural above
// it.
TEST(Zahlwort, WholeNumbersAsOneCapitalisedWord)
{
    struct Fall {
        unsigned int n;
        const char *wort;
    } faelle[] = {
        {0, "Null"},
        {1, "Eins"},
        {5, "F\x81nf"}, // ü is 0x81 in code page 850
        {16, "Sechszehn"},
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {97, "Siebenundneunzig"},
        {101, "Einhunderteins"},
        {200, "Zweihundert"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {12345, "Zw\x94lftausenddreihundertf\x81nfundvierzig"},
        {1000000, "Einemillion"},
        {2000000, "Zweimillionen"},
        {1000021, "Einemillioneinundzwanzig"},
        {1000000000, "Einemilliarde"},
        {2000000000, "Zweimilliarden"},
        {4294967295u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenund"
                      "sechzigtausendzweihundertf\x81nfundneunzig"},
    };
    // Streaming the number lets a failing case name its input.
    for (const Fall &f : faelle)
        EXPECT_EQ(std::string(Zahlwort(f.n)), f.wort) << f.n;
}

TEST(Zahlwort, PartsAndTheirRanges)
{
    // The second argument picks the form of one: 0 gives the short form used inside compounds, 1
    // the standalone form.
    EXPECT_STREQ(unter20(1, 0), "ein");
    EXPECT_STREQ(unter20(1, 1), "eins");
    EXPECT_STREQ(unter20(12, 0), "zw\x94lf");
    // zehner takes a whole two-digit value and names only its tens, so 47 gives vierzig. The
    // failures at 19 and 100 bound it to 20 to 99.
    EXPECT_STREQ(zehner(47), "vierzig");
    // Out of range everywhere gives the error word.
    EXPECT_STREQ(unter20(0, 0), "-Fehler-");
    EXPECT_STREQ(unter20(20, 0), "-Fehler-");
    EXPECT_STREQ(zehner(19), "-Fehler-");
    EXPECT_STREQ(zehner(100), "-Fehler-");
    // unter100 rejects both 0 and 100, so it covers 1 to 99; unter1000 rejects 1000.
    EXPECT_STREQ(unter100(0, 0), "-Fehler-");
    EXPECT_STREQ(unter100(100, 0), "-Fehler-");
    EXPECT_STREQ(unter1000(1000, 0), "-Fehler-");
    // "ein" inside a compound, "eins" only at the end with the flag.
    EXPECT_STREQ(unter100(31, 1), "einunddreissig");
    // Without the flag even a trailing one stays short, so 101 gives einhundertein. tausend itself
    // gives the final eins, as in 1001.
    EXPECT_STREQ(unter1000(101, 0), "einhundertein");
    EXPECT_STREQ(tausend(1001), "eintausendeins");
}

TEST(Zahlwort, SmallCountsForRunningText)
{
    // Counts 0 to 9 become masculine words for running text. Larger counts such as 12, and
    // negative ones, come back as digits.
    EXPECT_STREQ(IntZahlText(0), "keiner");
    EXPECT_STREQ(IntZahlText(1), "einer");
    EXPECT_STREQ(IntZahlText(5), "f\x81nf");
    EXPECT_STREQ(IntZahlText(9), "neun");
    EXPECT_STREQ(IntZahlText(12), "12");
    EXPECT_STREQ(IntZahlText(-3), "-3");
}

TEST(Aufzaehl, TextsJoinedWithCommasAndUnd)
{
    // The Start call resets the shared text. Entries are joined with commas, and AddLast joins the
    // final one with und and returns the whole text, which AufzaehlGet still returns afterwards.
    AufzaehlTxtStart();
    AufzaehlTxtAdd("Wand");
    AufzaehlTxtAdd("Decke");
    EXPECT_STREQ(AufzaehlTxtAddLast("Dach"), "Wand, Decke und Dach");
    EXPECT_STREQ(AufzaehlGet(), "Wand, Decke und Dach");

    AufzaehlTxtStart();
    // AddLast with nothing before it gives the entry alone, without und.
    EXPECT_STREQ(AufzaehlTxtAddLast("allein"), "allein");

    // The integer variant joins the same way and prints negative values with their sign.
    AufzaehlIntStart();
    AufzaehlIntAdd(3);
    EXPECT_STREQ(AufzaehlIntAddLast(-4), "3 und -4");
}

TEST(Aufzaehl, NumbersWithRuns)
{
    // AufzaehlInt takes a count and an array. Consecutive values before the last collapse into "a
    // bis b", and an empty array gives the empty text.
    struct Fall {
        std::vector<int> werte;
        const char *text;
    } faelle[] = {
        {{}, ""},
        {{7}, "7"},
        {{4, 7}, "4 und 7"},
        {{4, 7, 9}, "4, 7 und 9"},
        {{1, 2, 3, 5}, "1 bis 3 und 5"},
        // The last value never belongs to a run.
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{1, 2, 3, 7, 8, 9, 12}, "1 bis 3, 7 bis 9 und 12"},
    };
    for (const Fall &f : faelle)
        EXPECT_STREQ(AufzaehlInt((int)f.werte.size(), f.werte.data()), f.text);
}

TEST(Aufzaehl, LongEnumerationsStopAtTheirBuffer)
{
    AufzaehlTxtStart();
    std::string lang(120, 'x');
    for (int i = 0; i < 10; i++)
        AufzaehlTxtAdd(lang.c_str());
    // Ten entries of 120 characters would need far more room, so the text stops at exactly 299
    // characters and the rest is lost.
    EXPECT_EQ(strlen(AufzaehlGet()), 299u);
    std::vector<int> v(200);
    for (int i = 0; i < 200; i++)
        v[i] = 1000 * i;
    // Values 1000 apart form no runs, so this text overflows too; only the ceiling of 299 is
    // checked here.
    EXPECT_LE(strlen(AufzaehlInt(200, v.data())), 299u);
}

} // namespace

// Error and note texts of the fastener design: both wordings, the blank text
// of codes without one, the symbol bytes and the code page 850 letters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

// Under each rule set, the error table answers in one of two ways: with a text for codes that have
// one, or with a single blank for codes without one. Code 0 alone returns null.
TEST(VmCodeText, ErrorTexts)
{
    {
        // The braces end this DIN Regelwerk before the EC_DEUTSCHLAND one at the bottom is made,
        // so each block checks one rule set.
        Regelwerk w(DIN);
        EXPECT_EQ(get_error_text(0), nullptr);
        EXPECT_STREQ(get_error_text(5), " ");
        // Code 2000 lies well past the codes with texts, yet it still gets the blank rather than
        // null.
        EXPECT_STREQ(get_error_text(2000), " ");
        EXPECT_STREQ(get_error_text(13), " ");
        EXPECT_STREQ(get_error_text(1002), " "); // EN only
        EXPECT_STREQ(get_error_text(3), "Verbindungen mit Klammern d\x81rfen nur einschnittig ausgef\x81hrt werden");
        // Code 14 has a text under both rule sets, but the cited equation differs: (218) here and
        // (8.19) under EC_DEUTSCHLAND.
        EXPECT_STREQ(get_error_text(14), "Seitenholz zu d\x81nn, Spaltgefahr gem. Gl. (218)");
        EXPECT_STREQ(get_error_text(24),
                     "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, 7.2.3(1)");
        EXPECT_STREQ(get_error_text(57), "gem\x84\xE1 Z-9.1-614, 1.2 d\x81rfen Schrauben \x8C \xF2 8 mm ohne "
                                         "Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt "
                                         "werden");
        // Strings are compared byte for byte, so the trailing space in this and other expected
        // texts is part of the text.
        EXPECT_STREQ(get_error_text(128), "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 "
                                          "\xCB\xCB sein ");
        EXPECT_STREQ(get_error_text(34), "gem\x84\xE1 Z-9.1-449, m\x84ssen bei Holzwerkstoffen mit Schrauben "
                                         ">=12mm Unterlegscheiben verwendet werden");
    }
    Regelwerk w(EC_DEUTSCHLAND);
    EXPECT_EQ(get_error_text(0), nullptr);
    EXPECT_STREQ(get_error_text(5), " ");
    // Codes 24 and 13 swap roles: 24 has a text under DIN and the blank here, while 13 has the
    // blank under DIN and a text here.
    EXPECT_STREQ(get_error_text(24), " ");
    EXPECT_STREQ(get_error_text(13), "Holz zu d\x81nn, Spaltgefahr gem. Gl. (8.18)");
    EXPECT_STREQ(get_error_text(14), "Seitenholz zu d\x81nn, Spaltgefahr gem. Gl. (8.19)");
    EXPECT_STREQ(get_error_text(3), "Verbindungen mit Klammern d\x81rfen nur einschnittig ausgef\x81hrt werden");
    // The literal is split after "\xF3" because a hex escape reads on through any following hex
    // digits, so the 4 would be swallowed into the escape.
    EXPECT_STREQ(get_error_text(60), "Schrauben mit d\xF3" "4 d\x81rfen nur in NKL 1 verwendet werden "
                                     "(ETA-11/0190, 1.2)");
    EXPECT_STREQ(get_error_text(1003), "Bei Verbindungen mit Bolzen darf der charakteristische Wert der "
                                       "Tragf\x84higkeit Fv,Rk infolge der Seilwirkung um einen Anteil \xA3"
                                       "Fv,Rk erh\x94ht werden ");
    EXPECT_STREQ(get_error_text(1019), "Minimaler Abstand a1 unterschritten ");
    EXPECT_STREQ(get_error_text(1020), " ");
    // Percent signs are text, never a format.
    EXPECT_STREQ(get_error_text(1010), "Abminderung von Rax auf 70% gem\x84\xE1 8.4.5(5) ");
    // strstr finds the 70% wording anywhere in the text, so this check holds whatever words
    // surround it.
    EXPECT_NE(std::strstr(get_error_text(1012), "mit 70% in Ansatz"), nullptr);
    // The text lives in one buffer: a second call replaces it.
    const char *erst = get_error_text(1);
    get_error_text(2);
    EXPECT_STREQ(erst, "Klammerdurchmesser muss >= 1,0 und <= 1,6 mm sein");
}

// Note texts follow the same pattern as error texts: null for code 0, and the blank for codes
// without a text under the chosen rule set.
TEST(VmCodeText, NoteTexts)
{
    {
        Regelwerk w(DIN);
        EXPECT_EQ(get_message_text(0), nullptr);
        EXPECT_STREQ(get_message_text(44), " ");
        EXPECT_STREQ(get_message_text(1004), " ");
        EXPECT_STREQ(get_message_text(1014), " ");
        EXPECT_STREQ(get_message_text(105), "N\x84gel zu kurz oder Seitenholz ist zu dick");
        EXPECT_STREQ(get_message_text(157), "Rk nicht ermittelbar ");
        EXPECT_STREQ(get_message_text(119), "Bitte mindestens eine  g\x81ltige Schnittgr\x94\xE1"
                                            "enkombination eingeben");
        EXPECT_STREQ(get_message_text(1000),
                     "gem\x84\xE1 Zulassung Z-9.1-434 f\x81r Fermacellplatten darf bei einschnittigen "
                     "Verbindungen mit N\x84geln oder Klammern bei \x81" "berwiegend kurzzeitiger Beanspruchung "
                     "die charakteristische Tragf\x84higkeit parallel zum Rand der Gipsfaserplatte um einen "
                     "Anteil \xA3Rk erh\x94ht werden ");
        // Under DIN, code 1001 only has to differ from the blank; under EC_EMPFOHLEN below it is
        // the blank.
        EXPECT_NE(std::string(get_message_text(1001)), " ");
        EXPECT_STREQ(get_message_text(1021), "gem\x84\xE1 ETA-12/0114, 4.2.4 m\x81ssen bei Douglasien und bei "
                                             "nicht vorgebohrten Schrauben die Mindestabst\x84nde in "
                                             "Faserrichtung um 50% erh\x94ht werden ");
    }
    Regelwerk w(EC_EMPFOHLEN);
    EXPECT_STREQ(get_message_text(44), "Bei D\x81" "beln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. ");
    EXPECT_STREQ(get_message_text(1000), " ");
    EXPECT_STREQ(get_message_text(1001), " ");
    // Code 105 reads differently from its DIN wording, and the next line shows that the error
    // table gives the very same text for it under this rule set.
    EXPECT_STREQ(get_message_text(105), "N\x84gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick");
    EXPECT_STREQ(get_error_text(105), "N\x84gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick");
    EXPECT_STREQ(get_message_text(157), "Fv,Rk nicht ermittelbar ");
    EXPECT_STREQ(get_message_text(1006), "gem\x84\xE1 ETA-11/0190, 4.2 d\x81rfen Schrauben mit \x8C \xF2 8 mm "
                                         "ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer "
                                         "eingeschraubt werden ");
    EXPECT_STREQ(get_message_text(1022), "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 "
                                         "\xCB\xCB sein ");
    EXPECT_STREQ(get_message_text(1012), "Wenn der Bohrlochdurchmesser nicht gr\x94\xE1"
                                         "er als der Kerndurchmesser des Sondernagels ist, darf gem\x84\xE1 NAD "
                                         "8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht "
                                         "werden ");
    EXPECT_STREQ(get_message_text(2), " ");
    // Error and note buffers are separate.
    const char *fehler = get_error_text(12);
    // A note lookup between reading and checking must leave the error text at fehler as it was.
    get_message_text(6);
    EXPECT_STREQ(fehler, "Stahl-Stahl-Verbindungen k\x94nnen nicht nachgewiesen werden");
}

// Sweeps every rule set in ALLE and codes 1 to 2099, past the 2000 checked above, so that no code
// under any rule set leaves a caller with null or an empty string.
TEST(VmCodeText, EveryCodeHasAnAnswer)
{
    for (Regel r : ALLE) {
        Regelwerk w(r);
        // The sweep starts at 1 because code 0 is the one code that answers null.
        for (int code = 1; code < 2100; ++code) {
            const char *f = get_error_text(code);
            // ASSERT ends the test at the first null, so strlen below is never handed a null
            // pointer.
            ASSERT_NE(f, nullptr) << code;
            EXPECT_GT(std::strlen(f), 0u) << code;
            const char *m = get_message_text(code);
            ASSERT_NE(m, nullptr) << code;
            EXPECT_GT(std::strlen(m), 0u) << code;
        }
    }
}

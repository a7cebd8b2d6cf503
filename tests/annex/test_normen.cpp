// Standards texts: the version text of an installed program and the
// designations of the standards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/nad_set.h"
#include "annex/normen.h"
#include "testutil.h"

namespace {

// Each test gets a temporary folder with a "prog" subfolder. read() writes that folder's VERSION
// file and points EXEC at the temporary folder only while Versionsnummer runs.
class Versionstext : public ::testing::Test {
protected:
    // The mkdir must succeed, so a missing "prog" folder stops the test before read() writes into
    // it.
    void SetUp() override { ASSERT_EQ(system(("mkdir -p " + dir.path() + "/prog").c_str()), 0); }
    // Each call replaces the whole VERSION file, so the cases of one test never see each other's
    // text. The ScopedEnv ends with the call, so EXEC is unset again when the caller checks the
    // result.
    const char *read(const std::string &content)
    {
        testutil::writeBytes(dir.file("prog/VERSION"), content);
        testutil::ScopedEnv exec("EXEC", dir.path().c_str());
        return Versionsnummer("prog");
    }
    testutil::TempDir dir;
};

TEST_F(Versionstext, LaterLinesReplaceTheLastTwoCharacters)
{
    // Each pair is the file's text and the expected version text. In the second case "SP1 <11"
    // turns "V 3.10" into "V 3.11", and "SP2 <12 <13" then ends it in "13". A later line without
    // "<", a first line too short, or a "<" with fewer than two characters behind it leaves the
    // first line unchanged.
    const char *cases[][2] = {
        {"7K-TARV31 1.20a\n", "7K-TARV31 1.20a"},
        {"V 3.10\r\nSP1 <11\r\nSP2 <12 <13\r\n", "V 3.13"},
        {"V 3.10\nkein Zeichen\n", "V 3.10"},
        {"V 3.10", "V 3.10"}, // no line end: nothing of the text is lost
        {"", ""},
        {"x\n<12\n", "x"},       // too short to take two characters
        {"V 1.0\n<1\n", "V 1.0"}, // "<" without two characters behind it
    };
    for (auto &c : cases) {
        const char *v = read(c[0]);
        ASSERT_NE(v, nullptr) << c[0];
        EXPECT_STREQ(v, c[1]) << c[0];
    }
}

// 300 'a' then "<zz": the result is cut to 255 characters, and the cut-off rest of the line is not
// read as a later line, so "zz" replaces nothing.
TEST_F(Versionstext, LongFirstLineIsCutAndItsRestIsNoFurtherLine)
{
    std::string first(300, 'a');
    const char *v = read(first + "<zz\n");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(std::string(v), std::string(255, 'a'));
}

// Null is expected in three cases: EXEC unset, a program folder without VERSION, and a FIFO in its
// place. waited() being false shows that Versionsnummer returned without blocking on the FIFO.
TEST_F(Versionstext, NoEnvironmentValueOrNoFileGivesNull)
{
    {
        testutil::ScopedEnv exec("EXEC", nullptr);
        EXPECT_EQ(Versionsnummer("prog"), nullptr);
    }
    testutil::ScopedEnv exec("EXEC", dir.path().c_str());
    EXPECT_EQ(Versionsnummer("fehlt"), nullptr);
    // A FIFO in the version text's place is not waited for.
    ASSERT_EQ(system(("mkdir -p " + dir.path() + "/fifo").c_str()), 0);
    testutil::Fifo fifo(dir.file("fifo/VERSION"));
    EXPECT_EQ(Versionsnummer("fifo"), nullptr);
    EXPECT_FALSE(fifo.waited());
}

// Each row gives code, date flag, short-form flag and the expected designation. Codes 19 and 40
// and the negative code yield an empty text, not null.
TEST(Normenbezeichnung, FormsAndDates)
{
    struct {
        int code, date, kurz;
        const char *text;
    } cases[] = {
        {4, 0, 0, "EN 1992-1-1 (EC 2, Hochbau)"},
        {4, 1, 1, "EC 2 (1.11)"},
        {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {2, 1, 1, "DIN-Fb 102 (3.03)"},
        {3, 0, 0, "\x99NORM B 4700"},
        {13, 1, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)"},
        {25, 1, 0, "DIN 18800 (11.08)"},
        {11, 1, 0, "EN 1990 (EC 0, 12.10)"},
        {19, 0, 0, ""},
        {19, 1, 0, ""},
        {40, 1, 1, ""},
        {-1, 0, 0, ""},
    };
    for (auto &c : cases)
        EXPECT_STREQ(Normenbezeichnung(c.code, c.date, c.kurz), c.text) << c.code;

    // These settings hold between calls, so the test sets DIN_7_01 back to 1 and ENV_1992_1_2 back
    // to 0. The Normenliteratur tests below rely on DIN_7_01 being 1.
    Set_DIN_7_01(0);
    EXPECT_STREQ(Normenbezeichnung(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Normenbezeichnung(5, 1, 0), "DIN-Fachbericht 101 (3.09)");
    Set_DIN_7_01(1);
    EXPECT_EQ(Get_DIN_7_01(), 1);
    Set_ENV_1992_1_2(1);
    EXPECT_EQ(Get_ENV_1992_1_2(), 1);
    Set_ENV_1992_1_2(0);
}

// The active set's name for one case; the set itself is not loaded.
class AktiverSatz {
public:
    // The constructor keeps the old pointer and points ACTIV_NADNAME at a copy in name_, which
    // snprintf cuts to 63 characters. The destructor restores the old pointer, so the object must
    // live as long as the name is read.
    explicit AktiverSatz(const char *name) : old_(ACTIV_NADNAME)
    {
        snprintf(name_, sizeof name_, "%s", name);
        ACTIV_NADNAME = name_;
    }
    ~AktiverSatz() { ACTIV_NADNAME = old_; }

private:
    // This buffer holds the text ACTIV_NADNAME points to while the object lives.
    char name_[64];
    char *old_;
};

// Normenliteratur fills the pointers in lines and returns how many it set. With "Deutschland",
// code 19 gives 6 lines, national annex lines included. With "deutschland" it gives 3, so the name
// is matched with case.
TEST(Normenliteratur, NationalAnnexLinesOnlyForGermany)
{
    char *lines[10] = {};
    {
        AktiverSatz de("Deutschland");
        ASSERT_EQ(Normenliteratur(19, lines), 6);
        EXPECT_STREQ(lines[0], "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -");
        EXPECT_STREQ(lines[1], "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f\x81r den Hochbau;");
        EXPECT_STREQ(lines[3], "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010");
        EXPECT_STREQ(lines[5], "  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012");
        EXPECT_EQ(Normenliteratur(20, lines), 4);
        EXPECT_EQ(Normenliteratur(12, lines), 5);
        EXPECT_EQ(Normenliteratur(29, lines), 5);
    }
    {
        AktiverSatz klein("deutschland");
        EXPECT_EQ(Normenliteratur(19, lines), 3);
        // The lines may also be taken into an array of const pointers.
        const char *fest[10] = {};
        // The same call also accepts an array of const pointers, with the same count.
        EXPECT_EQ(Normenliteratur(19, fest), 3);
        EXPECT_STREQ(fest[2], "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010");
        EXPECT_EQ(Normenliteratur(12, lines), 4);
        EXPECT_EQ(Normenliteratur(0, lines), 3);
        EXPECT_EQ(Normenliteratur(25, lines), 1);
        EXPECT_STREQ(lines[0], "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008");
    }
}

// The lines for code 1 depend on Set_DIN_7_01: 4 lines with 1, 3 lines with the other edition.
TEST(Normenliteratur, EditionSwitchAndCodesWithoutEntries)
{
    AktiverSatz de("Deutschland");
    char *lines[10] = {};
    EXPECT_EQ(Normenliteratur(1, lines), 4);
    EXPECT_STREQ(lines[1], "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
    Set_DIN_7_01(0);
    EXPECT_EQ(Normenliteratur(1, lines), 3);
    EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
    Set_DIN_7_01(1);

    // The marker shows that a code without entries (6) returns 0 and leaves lines[0] as it was.
    // Code 40 instead sets one empty line.
    char marke[] = "unberuehrt";
    lines[0] = marke;
    EXPECT_EQ(Normenliteratur(6, lines), 0);
    EXPECT_EQ(lines[0], marke);
    EXPECT_EQ(Normenliteratur(40, lines), 1);
    EXPECT_STREQ(lines[0], "");
    EXPECT_EQ(Normenliteratur(2, lines), 1);
    EXPECT_STREQ(lines[0], "DIN-Fachbericht 102: Betonbr\x81" "cken, M\x84rz 2009");
}

} // namespace

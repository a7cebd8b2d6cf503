// Printouts of the national-annex parameters into a calculation document:
// the German set's printouts of every block as expected documents (text
// mode, CR LF), the tables and lines that the part flags and modes call
// for, and names and numbers that can neither become a format nor run past
// their slot.
#include "annex/nad_files.h"
#include "annex/nad_oli.h"
#include "annex/nad_set.h"
#include "platform/kvxstdio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nadfilter.h"
#include "nadfolders.h"
#include "testutil.h"

using nadtest::ProgramFilter;

namespace {

struct NadOli : ::testing::Test {
    nadtest::Folders dirs;
    void SetUp() override
    {
        Load_NADNames();
        Prepare_Activ_NAD_Named("Deutschland");
    }
    void TearDown() override { Prepare_Activ_NAD_Named("Deutschland"); }

    // The printout as it reaches the disk through the text-mode open.
    std::string printed(void (*write)(FILE *))
    {
        std::string path = dirs.tmp.file("druck.oli");
        FILE *f = kvx_fopen(path.c_str(), "w");
        write(f);
        std::fclose(f);
        return testutil::readBytes(path);
    }
    // The same with LF line ends.
    std::string text(void (*write)(FILE *))
    {
        std::string t = printed(write);
        for (size_t p; (p = t.find("\r\n")) != std::string::npos;)
            t.erase(p, 1);
        return t;
    }
};

int count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

bool has(const std::string &text, const std::string &line)
{
    return text.find("\n" + line + "\n") != std::string::npos;
}

} // namespace

TEST_F(NadOli, PrintoutsOfTheGermanSetAreTheExpectedDocuments)
{
    struct {
        void (*write)(FILE *);
        const char *fixture;
    } const cases[] = {
        {Write_NAD_EC0_Params_to_Oli, "annex/fixtures/nad_oli_ec0_de.oli"},
        {Write_NAD_EC2_Params_to_Oli, "annex/fixtures/nad_oli_ec2_de.oli"},
        {Write_NAD_EC3_Params_to_Oli, "annex/fixtures/nad_oli_ec3_de.oli"},
        {Write_NAD_EC5_Params_to_Oli, "annex/fixtures/nad_oli_ec5_de.oli"},
        {Write_NAD_EC6_Params_to_Oli, "annex/fixtures/nad_oli_ec6_de.oli"},
        {Write_NAD_EC9_Params_to_Oli, "annex/fixtures/nad_oli_ec9_de.oli"},
    };
    for (const auto &c : cases) {
        std::string expected = testutil::readBytes(testutil::fixture(c.fixture));
        ASSERT_FALSE(expected.empty()) << c.fixture;
        EXPECT_EQ(printed(c.write), expected) << c.fixture;
    }
    // A null file is left alone.
    for (const auto &c : cases)
        c.write(nullptr);
}

TEST_F(NadOli, TimberCrackFactorAndSwitchesFollowTheBlock)
{
    // Recommended values with the German rule chosen: the crack table by
    // the rule first, then the two values after the clause table.
    Prepare_Activ_NAD_Named("EC-Standardparameter");
    ACTIV_NAD_DATA.EC5.k_cr_modus = 2;
    std::string t = text(Write_NAD_EC5_Params_to_Oli);
    EXPECT_EQ(count(t, "\n Rissfaktor\n"), 2);
    size_t rule = t.find(" k\xCE\\cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n");
    size_t values = t.find(" k\xCE\\cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n");
    ASSERT_NE(rule, std::string::npos);
    ASSERT_NE(values, std::string::npos);
    EXPECT_LT(rule, values);
    EXPECT_LT(t.find("Nagelplatten\n\n\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n"), values);
    EXPECT_EQ(t.substr(t.size() - 27), "#END_OF_TEXT\n\n#END_OF_TEXT\n");
    EXPECT_EQ(t.find("Stahl in Verbindungen"), std::string::npos);

    Prepare_Activ_NAD_Named("Deutschland");
    ACTIV_NAD_DATA.EC5.na_vm_vereinfacht = 1;
    ACTIV_NAD_DATA.EC5.na_kippen = 0;
    t = text(Write_NAD_EC5_Params_to_Oli);
    EXPECT_TRUE(has(t, " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel"));
    EXPECT_TRUE(has(t, " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis"));
}

TEST_F(NadOli, TimberPartFlagsChooseTablesAndColumns)
{
    {
        // Torsion alone: no heading, only the layout calls and its table.
        auto f = ProgramFilter::parts({{5, "000000001"}});
        EXPECT_EQ(text(Write_NAD_EC5_Params_to_Oli),
                  "#~GRFT setFlags 0x380\n#~GRFT setMarginsCM 1 0 0\n#~GRFT reserveSpaceCM 6\n"
                  "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                  " k\xCE\\shape\xCEr = 1 + 0.05 h/b, jedoch maximal 1.30\n0 0 0 0 0\n");
    }
    {
        // A frame program with safety factors and limits: the tables from
        // part 02 on stand right of the safety factors; after the limits the
        // margin returns and the position moves back up.
        auto f = ProgramFilter::parts({{5, "110010000"}});
        std::string t = text(Write_NAD_EC5_Params_to_Oli);
        size_t store = t.find("#~GRFT storeYPosition 4\n"), safety = t.find(" Materialsicherheitsbeiwerte\n"),
               column = t.find("#END_OF_TEXT\n#~GRFT restoreYPosition 4\n#~GRFT setMarginsCM 1 11 0\n"),
               limits = t.find(" Verformungsgrenzwerte\n"),
               back = t.find("#END_OF_TEXT\n#~GRFT setMarginsCM 1 0 0\n#~GRFT setYPositionCM 1 -6.2\n");
        ASSERT_NE(store, std::string::npos);
        EXPECT_LT(store, safety);
        EXPECT_LT(safety, column);
        EXPECT_LT(column, limits);
        EXPECT_LT(limits, back);
        EXPECT_EQ(t.find(" Modifikationsbeiwerte\n"), std::string::npos);
        EXPECT_NE(t.find(" Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.40\n"), std::string::npos);
    }
}

TEST_F(NadOli, LoadFactorPartsFollowTheFilter)
{
    {
        auto f = ProgramFilter::parts({{0, "00"}});
        EXPECT_EQ(printed(Write_NAD_EC0_Params_to_Oli), "");
    }
    auto f = ProgramFilter::parts({{0, "01"}});
    std::string t = text(Write_NAD_EC0_Params_to_Oli);
    // A selected program: the bridge part opens with the common heading.
    EXPECT_EQ(t.find("#~GRFT setFlags 0x380\n#~GRFT reserveSpaceCM 6\n#SHOWTABLE\n1 0 0\n"
                     " Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n"
                     " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n Deutschland\n"),
              0u);
    EXPECT_EQ(t.find("Hochbau"), std::string::npos);
    // Construction works and the accidental and seismic actions are never
    // listed among the bridge partial factors.
    EXPECT_EQ(count(t, "\n Temperatur" + std::string(28, ' ')), 4);
    EXPECT_EQ(t.find("\n Bauausf\x81hrung "), std::string::npos);
    EXPECT_EQ(t.find("au\xE1" "ergw\x94hnliche"), std::string::npos);
}

TEST_F(NadOli, ConcreteLinesFollowPartFlagsAndModes)
{
    std::string all = text(Write_NAD_EC2_Params_to_Oli);
    {
        // Without fire and bridges: the heading and EN 1992-1-1 only.
        std::string mask(33, '1');
        mask[27] = mask[31] = '0';
        auto f = ProgramFilter::parts({{2, mask.c_str()}});
        std::string t = text(Write_NAD_EC2_Params_to_Oli);
        EXPECT_EQ(t.substr(t.size() - 13), "#END_OF_TEXT\n");
        EXPECT_EQ(count(t, "#SHOWTABLE\n"), 3);
        EXPECT_EQ(t.find("Streuung der Vorspannkraft"), std::string::npos);
    }
    {
        // A part cleared removes exactly its lines, the continuation too.
        std::string mask(33, '1');
        mask[20] = '0';
        auto f = ProgramFilter::parts({{2, mask.c_str()}});
        std::string t = text(Write_NAD_EC2_Params_to_Oli);
        std::string gone = " 8.2(2)       k\xCE\\" "1\xCEr = 1.00                     Stababst\x84"
                           "nde: Beiwert f\x81r den lichten Abstand zwischen\n"
                           "                                                          parallelen Beton"
                           "st\x84hlen oder Stahllagen\n";
        ASSERT_NE(all.find(gone), std::string::npos);
        std::string expected = all;
        expected.erase(all.find(gone), gone.size());
        EXPECT_EQ(t, expected);
    }
    // The column minimum without a part of the concrete area: one line.
    ACTIV_NAD_DATA.EC2.As_min_Ac = 0.0001;
    ACTIV_NAD_DATA.EC2.modus_As_min_NEd = 1;
    ACTIV_NAD_DATA.EC2.As_min_NEd = 0.15;
    std::string t = text(Write_NAD_EC2_1_Params_to_Oli);
    EXPECT_TRUE(has(t, " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.15                 Mindestbewehrung f\x81r St\x81tzen [cm\xFD]"));
    EXPECT_EQ(t.find('\xF2'), std::string::npos);
    EXPECT_EQ(t.find("Betonbr\x81"), std::string::npos);
}

TEST_F(NadOli, SteelPartsFollowTheFilterAndTheChoiceOfF)
{
    {
        auto f = ProgramFilter::parts({{3, "0000000000"}});
        EXPECT_EQ(text(Write_NAD_EC3_Params_to_Oli),
                  "#~GRFT setFlags 0x380\n#~GRFT setMarginsCM 1 0 0\n#~GRFT reserveSpaceCM 6\n"
                  "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
                  "0 0 -1 -1\n#END_OF_TEXT\n#~GRFT setYPositionCM 1 -0.5\n"
                  "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
                  "#~GRFT setYPositionCM 1 -0.5\n"
                  "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
                  "#END_OF_TEXT\n");
    }
    {
        // Program 34 without masks: the persistent situation named, M0 and
        // M1 in both situations, nothing else.
        auto f = ProgramFilter::program(34);
        std::string t = text(Write_NAD_EC3_1_Params_to_Oli);
        EXPECT_TRUE(has(t, " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl"));
        EXPECT_EQ(count(t, "\xC0\xCE\\M0\xCEr"), 2);
        EXPECT_EQ(count(t, "\xC0\xCE\\M1\xCEr"), 2);
        EXPECT_EQ(t.find("M2"), std::string::npos);
        EXPECT_EQ(t.find("6.3.2"), std::string::npos);
        EXPECT_EQ(text(Write_NAD_EC3_8_Params_to_Oli), "");
    }
    {
        // The joints' total without the joints part: printed all the same.
        auto f = ProgramFilter::parts({{3, "1001000000"}});
        EXPECT_NE(text(Write_NAD_EC3_8_Params_to_Oli).find(" 2.2(2)  "), std::string::npos);
    }
    EC3_1_PARAMS &s = ACTIV_NAD_DATA.EC3.EC3_1_PARAMS;
    s.f_vorgegeben = 1;
    s.f_LT = 0.85;
    for (int tab : {0, 1}) {
        s.k_c_Tab_6_6 = tab;
        EXPECT_TRUE(has(text(Write_NAD_EC3_1_Params_to_Oli),
                        " 6.3.2.3(2)   Faktor f = 0.85               Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr"));
    }
    s.f_vorgegeben = 0;
    s.k_c_Tab_6_6 = 0;
    s.k_c = 0.9;
    EXPECT_TRUE(has(text(Write_NAD_EC3_1_Params_to_Oli),
                    " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr = 0.900            Berechnung des Abminderungsfaktor \xBC\xCE\\LT\xCEr"));
}

TEST_F(NadOli, MasonryAndAluminiumFactorsFollowTheFilter)
{
    const std::string accidental = "- au\xE1" "ergew\x94hnliche Bemessungssituation";
    for (int p : {100, 94, 220}) {
        auto f = ProgramFilter::program(p);
        std::string t = text(Write_NAD_EC6_Params_to_Oli);
        EXPECT_EQ(t.find(accidental) != std::string::npos, p != 220) << p;
        EXPECT_NE(t.find("im Grenzzustand der Gebrauchstauglichkeit"), std::string::npos) << p;
    }
    {
        auto f = ProgramFilter::parts({{9, "011"}});
        std::string t = text(Write_NAD_EC9_Params_to_Oli);
        EXPECT_NE(t.find(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n              C       = 1.20"),
                  std::string::npos);
        EXPECT_EQ(t.find("6.1.3(1)"), std::string::npos);
        EXPECT_EQ(t.find("8.1.1(2)"), std::string::npos);
    }
}

TEST_F(NadOli, NamesAreNeverFormatsAndStayInTheirSlots)
{
    free(ACTIV_NADNAME);
    ACTIV_NADNAME = strdup("Projekt 100% %s%n%d");
    EC2_PARAMS &b = ACTIV_NAD_DATA.EC2;
    // A class name that fills its slot without its end and a joint name the same.
    std::memcpy(b.expo_klasse[3], "XC2XY", 5);
    std::memcpy(b.fugen_name[1], "rauuuuuuuuu", 11);
    std::string t = text(Write_NAD_EC2_Params_to_Oli);
    EXPECT_NE(t.find("\n Projekt 100% %s%n%d\n"), std::string::npos);
    EXPECT_NE(t.find(", NA Projekt 100% %s%n%d\n"), std::string::npos);
    EXPECT_NE(t.find("\n              XC2XY      2.50"), std::string::npos);
    EXPECT_NE(t.find("         rauuuuuuuuue Fugen\n"), std::string::npos);

    // Numbers with a decimal point whatever the locale.
    testutil::GermanNumericLocale de;
    if (!de.active())
        GTEST_SKIP() << "no German locale available";
    EXPECT_NE(text(Write_NAD_EC9_Params_to_Oli).find("\n              C       = 1.20 "), std::string::npos);
    EXPECT_NE(text(Write_NAD_EC5_Params_to_Oli).find(" k\xCE\\def\xCEr =     0.60  0.80  2.00\n"), std::string::npos);
}

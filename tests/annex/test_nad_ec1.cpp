// Wind and snow tables: building from the definition file, loading sets from
// the values files (shipped and user), writing, nation flag, compare, copy,
// and the bounds on what a file may ask for.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "testutil.h"
#include "annex/nad_ec1.h"
#include "platform/velkwin.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

using testutil::ScopedEnv;
using testutil::TempDir;

namespace {

// A block as an annex record starts: everything zero.
struct Tabs {
    EC1_TABS b;
    Tabs() { std::memset(&b, 0, sizeof b); }
    ~Tabs() { Free_NAD_EC1_Tabs(&b); }
};

const std::string DATA_DIR = std::string(WQLS_SOURCE_DIR) + "/data";

// A table of the given shape with values start, start + 1, ...
EC1_TAB *table(int zeilen, int spalten, double start, int gueltig)
{
    EC1_TAB *t = static_cast<EC1_TAB *>(std::calloc(1, sizeof(EC1_TAB)));
    t->zeilen = zeilen;
    t->spalten = spalten;
    t->gueltig = gueltig;
    t->werte = static_cast<double *>(std::calloc(size_t(zeilen * spalten), sizeof(double)));
    for (int i = 0; i < zeilen * spalten; i++)
        t->werte[i] = start + i;
    t->titel = strdup("alt");
    return t;
}

} // namespace

TEST(NadEC1, ShippedTablesAndSets)
{
    ScopedEnv data("DATA", DATA_DIR.c_str());
    Tabs t;
    ASSERT_EQ(Build_NAD_EC1_Empty_Tabs(&t.b), 7);
    for (int i : {5, 6})
        EXPECT_EQ(t.b.tabs[i], nullptr) << i;
    EC1_TAB *wand = t.b.tabs[1];
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->spalten, 5);
    EXPECT_EQ(wand->zeilen, 3);
    EXPECT_STREQ(wand->kennung, "CPE_WAND");
    EXPECT_EQ(wand->def_b[0], 0);   // stored relative to def_a
    EXPECT_EQ(wand->def_b[1], 30);
    // "Wände" in code page 850, the line end gone
    EXPECT_NE(std::string(wand->zeile_1).find("W\x84nde"), std::string::npos);
    EXPECT_EQ(std::string(wand->zeile_2).find('\r'), std::string::npos);

    ASSERT_EQ(Set_Default_NAD_EC1_Params(&t.b), &t.b);
    EXPECT_EQ(t.b.nation_flag, 1);
    EXPECT_EQ(t.b.data_1, 2);
    EXPECT_TRUE(t.b.tabs[8]->gueltig);
    EXPECT_FALSE(t.b.tabs[7]->gueltig);
    EXPECT_DOUBLE_EQ(wand->werte[4], -0.7);      // h/d = 5, zone E
    EXPECT_DOUBLE_EQ(wand->werte[13], 0.7);      // h/d = 0.25, zone D
    EXPECT_DOUBLE_EQ(t.b.tabs[8]->werte[2], 0.2);  // K

    EXPECT_EQ(Read_NAD_EC1_Params(0, "Deutschland", &t.b), 0);
    EXPECT_EQ(t.b.nation_flag, 2);
    ASSERT_TRUE(t.b.tabs[7]->gueltig);
    EXPECT_DOUBLE_EQ(t.b.tabs[7]->werte[6], 30.0);  // zone 4, vb,0
    EXPECT_DOUBLE_EQ(t.b.tabs[7]->werte[7], 0.56);
    // the Eurocode table stays valid until the nation flag says otherwise
    EXPECT_TRUE(t.b.tabs[8]->gueltig);
    EXPECT_EQ(Set_NationFlag_EC1(&t.b, 1), &t.b);
    EXPECT_EQ(t.b.nation_flag, 2);
    EXPECT_FALSE(t.b.tabs[8]->gueltig);
    EXPECT_EQ(t.b.tabs[8]->titel, nullptr);
    EXPECT_TRUE(t.b.tabs[7]->gueltig);
    Set_NationFlag_EC1(&t.b, 0);
    EXPECT_EQ(t.b.nation_flag, 1);
    EXPECT_FALSE(t.b.tabs[7]->gueltig);
}

TEST(NadEC1, UserFileWrittenAtomicallyAndReadBack)
{
    ScopedEnv data("DATA", DATA_DIR.c_str());
    TempDir dram;
    ScopedEnv user("DRAM", dram.path().c_str());
    Tabs a, b;
    Build_NAD_EC1_Empty_Tabs(&a.b);
    Build_NAD_EC1_Empty_Tabs(&b.b);
    Read_NAD_EC1_Params(0, "Deutschland", &a.b);
    a.b.tab99_werte[3] = 7;
    a.b.tabs[0]->werte[1] = 1.25;

    ASSERT_EQ(Write_NAD_EC1_Params(0, "Meine Werte", &a.b), 0);
    std::string bytes = testutil::readBytes(dram.file("KALO-NADs.def"));
    const std::string head = "#NAD\r\nMeine Werte\r\n2\r\n\r\n~DATA\r\n1 2 2\r\n\r\n~TAB1\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_NE(bytes.find("~TAB8\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("~TAB9\r\n"), std::string::npos);  // invalid: not written
    EXPECT_NE(bytes.find("~TAB99\r\n 10 0 0 0 0 7 0 0 0 0 0 0\r\n\r\n"), std::string::npos);

    // a second record appended; the first stays
    a.b.data_2 = 5;
    ASSERT_EQ(Write_NAD_EC1_Params(1, "Zweite", &a.b), 0);
    EXPECT_EQ(testutil::readBytes(dram.file("KALO-NADs.def")).substr(0, bytes.size()), bytes);
    int files = 0;
    for (auto &e : std::filesystem::directory_iterator(dram.path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // no temporary left behind

    EXPECT_EQ(Read_NAD_EC1_Params(1, "Meine Werte", &b.b), 0);
    a.b.data_2 = 2;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 0);
    EXPECT_DOUBLE_EQ(b.b.tabs[0]->werte[1], 1.25);
    Read_NAD_EC1_Params(1, "Zweite", &b.b);
    EXPECT_EQ(b.b.data_2, 5);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 1);
}

TEST(NadEC1, NamesMatchByPrefixAndTheRecordAfterAMatchIsSkipped)
{
    TempDir dir;
    auto record = [](const char *name, const char *wert) {
        return std::string("#NAD\r\n") + name + "\r\n2\r\n\r\n~TAB1\r\nTitel " + wert + "\r\n " + wert + "\r\n\r\n";
    };
    testutil::writeBytes(dir.file("v.val"), record("Deutschland", "1") + record("Deutschland-Nord", "2")
                                                 + record("Anderes", "3") + record("Deutschland alt", "4")
                                                 + record("Deutschland Neu", "5"));
    Tabs t;
    t.b.tabs[0] = table(1, 1, 0.0, 0);
    EXPECT_EQ(Load_EC1_Data_From_File(dir.file("v.val").c_str(), "Deutschland", &t.b), 0);
    // 1 read, 2 skipped, 4 read, 5 skipped: the last one read wins
    EXPECT_DOUBLE_EQ(t.b.tabs[0]->werte[0], 4.0);
    EXPECT_STREQ(t.b.tabs[0]->titel, "Titel 4");
    EXPECT_EQ(Load_EC1_Data_From_File(dir.file("fehlt.val").c_str(), "Deutschland", &t.b), -1);
}

TEST(NadEC1, EntriesOfARecord)
{
    Tabs t;
    t.b.tabs[1] = table(2, 2, 0.0, 0);
    // CR LF through a binary stream, a count of 12 in "~TAB99", table 3 not defined
    FILE *f = nadtext::stream("~DATA\r\n1 4 6\r\n\r\n~TAB3\r\nnix\r\n 9 9\r\n~TAB2\r\nWind\r\n 1 2\r\n 3 4\r\n\r\n"
                              "~TAB99\r\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\r\n\r\n#NAD\r\n~TAB2\r\nX\r\n 8 8 8 8\r\n");
    Read_NAD_EC1_Data(f, &t.b);
    fclose(f);
    EXPECT_EQ(t.b.data_1, 4);
    EXPECT_EQ(t.b.data_2, 6);
    EXPECT_STREQ(t.b.tabs[1]->titel, "Wind");  // neither CR nor LF kept
    EXPECT_TRUE(t.b.tabs[1]->gueltig);
    EXPECT_DOUBLE_EQ(t.b.tabs[1]->werte[3], 4.0);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(t.b.tab99_werte[i], i + 1) << i;
}

TEST(NadEC1, OverlongLinesAreCutAndTheirRestDropped)
{
    // A title longer than a values line keeps its first 298 characters; the
    // numbers behind it are still the table's values.
    Tabs t;
    t.b.tabs[0] = table(1, 2, 0.0, 0);
    FILE *f = nadtext::stream("~TAB1\r\n" + std::string(400, 'T') + "\r\n 1.5 2.5\r\n\r\n~TAB99\r\n 1 0 7\r\n");
    Read_NAD_EC1_Data(f, &t.b);
    fclose(f);
    EXPECT_EQ(std::string(t.b.tabs[0]->titel), std::string(298, 'T'));
    EXPECT_DOUBLE_EQ(t.b.tabs[0]->werte[0], 1.5);
    EXPECT_DOUBLE_EQ(t.b.tabs[0]->werte[1], 2.5);
    EXPECT_EQ(t.b.tab99_werte[0], 7);

    // the same for the text lines of a definition (198 characters)
    TempDir data;
    std::filesystem::create_directory(data.file("NAD"));
    testutil::writeBytes(data.file("NAD/KALO-Tabs.def"), "#TAB 3\r\n" + std::string(250, 'a') + "\r\nzwei\r\n"
                                                         " 1 2 3 4\r\n 5 6 7 8\r\n 2 1 W\r\n");
    ScopedEnv env("DATA", data.path().c_str());
    Tabs d;
    ASSERT_EQ(Build_NAD_EC1_Empty_Tabs(&d.b), 1);
    EXPECT_EQ(std::string(d.b.tabs[2]->zeile_1), std::string(198, 'a'));
    EXPECT_STREQ(d.b.tabs[2]->zeile_2, "zwei");
    EXPECT_EQ(d.b.tabs[2]->spalten, 2);
}

TEST(NadEC1, DefinitionFileCannotAskForHugeTables)
{
    TempDir data;
    std::filesystem::create_directory(data.file("NAD"));
    std::string langesWort(300, 'K');
    testutil::writeBytes(data.file("NAD/kalo-tabs.DEF"),  // found in any letter case
                         "#TAB 2\r\neins\r\nzwei\r\n 1 2 3 4\r\n 5 6 7 8\r\n 3 2 " + langesWort + "\r\n"
                         "#TAB 11\r\nx\r\ny\r\n 0 0 0 0\r\n 0 0 0 0\r\n 1 1 W\r\n"
                         "#TAB 4\r\ngross\r\nzu\r\n 0 0 0 0\r\n 0 0 0 0\r\n 100000 100000 RIESIG\r\n"
                         "#TAB 5\r\nnie\r\ngelesen\r\n 0 0 0 0\r\n 0 0 0 0\r\n 1 1 W\r\n");
    ScopedEnv env("DATA", data.path().c_str());
    Tabs t;
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&t.b), 1);
    ASSERT_NE(t.b.tabs[1], nullptr);
    EXPECT_EQ(std::strlen(t.b.tabs[1]->kennung), 63u);  // the word is cut, not overflowing
    EXPECT_EQ(t.b.tabs[1]->def_b[0], 4);
    EXPECT_EQ(t.b.tabs[1]->def_b[1], 4);
    EXPECT_EQ(t.b.tabs[1]->def_b[2], 7);
    // the huge table stays as far as it got: no values, no shape; the scan ends there
    ASSERT_NE(t.b.tabs[3], nullptr);
    EXPECT_EQ(t.b.tabs[3]->werte, nullptr);
    EXPECT_EQ(t.b.tabs[3]->zeilen, 0);
    EXPECT_EQ(t.b.tabs[4], nullptr);
    // reading values into it, comparing and copying it are harmless
    FILE *f = nadtext::stream("~TAB4\nT\n 1 2 3\n");
    Read_NAD_EC1_Data(f, &t.b);
    fclose(f);
    Tabs u;
    u.b.tabs[3] = table(2, 2, 1.0, 1);
    EXPECT_EQ(Compare_NAD_EC1_Params(&t.b, &u.b), 0);
    Copy_NAD_EC1_Params(&t.b, &u.b);
    EXPECT_STREQ(t.b.tabs[3]->titel, "benutzerdefiniert, editierbar");
}

TEST(NadEC1, LayoutNumbersFarBeyondAnySheetEndTheScan)
{
    // Subtracting such numbers from each other would overflow an int.
    TempDir data;
    std::filesystem::create_directory(data.file("NAD"));
    testutil::writeBytes(data.file("NAD/KALO-Tabs.def"),
                         "#TAB 1\r\na\r\nb\r\n -1000000 1000000 0 0\r\n 1000000 -1000000 0 0\r\n 1 1 RAND\r\n"
                         "#TAB 2\r\na\r\nb\r\n 0 -2147483648 0 0\r\n 0 2147483647 0 0\r\n 1 1 WEIT\r\n"
                         "#TAB 3\r\nnie\r\ngelesen\r\n 0 0 0 0\r\n 0 0 0 0\r\n 1 1 W\r\n");
    ScopedEnv env("DATA", data.path().c_str());
    Tabs t;
    EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&t.b), 1);
    ASSERT_NE(t.b.tabs[0], nullptr);
    EXPECT_EQ(t.b.tabs[0]->def_b[0], 2000000);  // the largest numbers still taken
    EXPECT_EQ(t.b.tabs[0]->def_b[1], -2000000);
    ASSERT_NE(t.b.tabs[1], nullptr);
    EXPECT_EQ(t.b.tabs[1]->werte, nullptr);
    EXPECT_EQ(t.b.tabs[2], nullptr);
}

TEST(NadEC1, MissingFilesOrFoldersLoadNothing)
{
    TempDir empty;
    Tabs t;
    {
        ScopedEnv env("DATA", empty.path().c_str());
        EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&t.b), 0);
    }
    int old = KVXEnvDefaults(0);
    {
        ScopedEnv data("DATA", nullptr);
        ScopedEnv dram("DRAM", nullptr);
        EXPECT_EQ(Build_NAD_EC1_Empty_Tabs(&t.b), 0);
        EXPECT_EQ(Read_NAD_EC1_Params(0, "Deutschland", &t.b), -1);
        EXPECT_EQ(Read_NAD_EC1_Params(1, "Deutschland", &t.b), -1);
        EXPECT_EQ(Write_NAD_EC1_Params(0, "X", &t.b), -1);
    }
    KVXEnvDefaults(old);
    for (int i = 0; i < EC1_NTABS; i++)
        EXPECT_EQ(t.b.tabs[i], nullptr);
}

TEST(NadEC1, CopyAndCompareWalkTheSmallerShape)
{
    Tabs a, b;
    a.b.tabs[0] = table(2, 3, 10.0, 1);   // 10 11 12 / 13 14 15
    b.b.tabs[0] = table(3, 2, 0.0, 0);    // 0 1 / 2 3 / 4 5
    a.b.tabs[1] = table(1, 1, 1.0, 1);    // only in a: skipped
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 1);  // one valid, one not
    a.b.tab99_werte[9] = 3;
    a.b.data_1 = 8;
    Copy_NAD_EC1_Params(&b.b, &a.b);
    const double expect[6] = { 10, 11, 13, 14, 4, 5 };
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(b.b.tabs[0]->werte[i], expect[i]) << i;
    EXPECT_STREQ(b.b.tabs[0]->titel, "benutzerdefiniert, editierbar");
    EXPECT_EQ(b.b.tab99_werte[9], 3);
    EXPECT_EQ(b.b.data_1, 8);
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 0);
    b.b.tabs[0]->werte[1] += 0.001;
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 1);
    b.b.tabs[0]->werte[1] -= 0.001;
    b.b.tabs[0]->werte[5] = 99;  // outside a's shape
    EXPECT_EQ(Compare_NAD_EC1_Params(&a.b, &b.b), 0);
    // an invalid source invalidates the destination
    a.b.tabs[0]->gueltig = 0;
    Copy_NAD_EC1_Params(&b.b, &a.b);
    EXPECT_FALSE(b.b.tabs[0]->gueltig);
    EXPECT_EQ(Check_NAD_EC1_Params(), 0);
}

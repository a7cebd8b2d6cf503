// Numbers that are not finite in national-annex texts: every block refuses
// them alike through the one shared reader, and a set file that holds one
// does not load.
#include <gtest/gtest.h>
#include "nadfolders.h"
#include "nadtext.h"
#include "testutil.h"
#include "annex/nad_ec0.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"
#include "annex/nad_files.h"
#include "annex/nad_numloc.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

const char *const NOT_FINITE[] = {"nan", "inf", "-inf", "1e999", "-nan(1)"};

// The text with every "BAD" replaced by word.
std::string with(std::string text, const std::string &word)
{
    for (size_t p; (p = text.find("BAD")) != std::string::npos;)
        text.replace(p, 3, word);
    return text;
}

template <class Block, class Read> Block readBlock(const std::string &text, Read read)
{
    Block b;
    std::memset(&b, 0, sizeof b);
    FILE *f = nadtext::stream(text);
    read(f, &b);
    std::fclose(f);
    return b;
}

// A block text with "BAD" at one place of a double, the value found there
// after the read, and what the place must still hold.
struct Place {
    const char *block;
    std::string text;
    std::function<double(const std::string &)> readAt;
    double kept;
};

EC0_PARAMS ec0Defaults()
{
    EC0_PARAMS b;
    Set_Default_NAD_EC0_Params(&b);
    return b;
}

} // namespace

TEST(NadFinite, EveryBlockRefusesNumbersThatAreNotFinite)
{
    EC2_PARAMS d2;
    Set_Default_NAD_EC2_Params(&d2);
    EC3_PARAMS d3;
    Set_Default_NAD_EC3_Params(&d3);
    EC5_PARAMS d5;
    Set_Default_NAD_EC5_Params(&d5);
    EC9_PARAMS d9;
    Set_Default_NAD_EC9_Params(&d9);
    // Nine modes, then dc_dev.
    const std::string ec2 = " 1 1 1 1 1 1 1 1 1 BAD";

    const Place places[] = {
        {"EC0", " 1.2 BAD", [](const std::string &t) {
             EC0_PARAMS b = ec0Defaults();
             FILE *f = nadtext::stream(t);
             Read_NAD_EC0_Params(f, &b, 1);
             std::fclose(f);
             return b.gamma_F_Hochbau[0][0][1];
         }, ec0Defaults().gamma_F_Hochbau[0][0][1]},
        {"EC2", ec2, [](const std::string &t) {
             return readBlock<EC2_PARAMS>(t, Read_NAD_EC2_Params).dc_dev;
         }, d2.dc_dev},
        {"EC3-1", " EC3-1 Parameter\n 0 BAD 1 1\n", [](const std::string &t) {
             return readBlock<EC3_PARAMS>(t, [](FILE *f, EC3_PARAMS *b) { Read_NAD_EC3_Params(f, b, 1); })
                 .EC3_1_PARAMS.gamma_M0;
         }, d3.EC3_1_PARAMS.gamma_M0},
        {"EC3-8", " EC3-1 Parameter\n 0 1 1 1\n EC3-8 Parameter\n 1 BAD 1 1 1 1 1\n", [](const std::string &t) {
             return readBlock<EC3_PARAMS>(t, [](FILE *f, EC3_PARAMS *b) { Read_NAD_EC3_Params(f, b, 1); })
                 .EC3_8_PARAMS.gamma_M3;
         }, d3.EC3_8_PARAMS.gamma_M3},
        // Version 3: the table NA.1 switch, the old crack factors, NA.11,
        // two gamma_M read past, then the first one kept.
        {"EC5", " 3 0 1 1 0 0 0 1 1 1 BAD", [](const std::string &t) {
             return readBlock<EC5_PARAMS>(t, [](FILE *f, EC5_PARAMS *b) { Read_NAD_EC5_Params(f, b, 1); })
                 .gamma_M_LVL_Sperrholz_OSB;
         }, d5.gamma_M_LVL_Sperrholz_OSB},
        {"EC6", " 1 0 1.5 BAD", [](const std::string &t) {
             return readBlock<EC6_PARAMS>(t, Read_NAD_EC6_Params).gamma_M_ausserg;
         }, 0.0},  // an unreadable masonry text leaves zeros
        {"EC9", " 4\n 0\n BAD", [](const std::string &t) {
             return readBlock<EC9_PARAMS>(t, Read_NAD_EC9_Params).gamma_M0;
         }, d9.gamma_M0},
    };
    for (const Place &p : places) {
        for (const char *bad : NOT_FINITE) {
            long before = NAD_Refused_Numbers();
            double v = p.readAt(with(p.text, bad));
            EXPECT_EQ(v, p.kept) << p.block << " " << bad;
            EXPECT_EQ(NAD_Refused_Numbers(), before + 1) << p.block << " " << bad;
        }
        // The same place with a number reads it.
        EXPECT_EQ(p.readAt(with(p.text, "1.75")), 1.75) << p.block;
    }
}

TEST(NadFinite, OldConcreteTextWhoseScaledMinimumShearWouldBeInfinite)
{
    // Before version 7 v_min is scaled by 1.5 after the read: 1.7e308 is a
    // number, 2.55e308 is not.
    auto ones = [](int n) {
        std::string s;
        for (int i = 0; i < n; i++)
            s += " 1";
        return s;
    };
    // Modes and the first records, v_min the fifth value of the third; then
    // the joints, covers, the version 6 and what versions 1 to 6 add.
    const std::string text = ones(9 + 5 + 8) + " 1 1 1 1 VMIN" + ones(5 + 10 + 8 + 24) + " 6"
        + " 1 0.5 0.5 2 0.2 2 0.3 1 0.4 1" + ones(9);
    struct {
        const char *vmin;
        int version;
        double scaled;
        long refused;
    } const cases[] = {{"2", 6, 3.0, 0}, {"1.7e308", 0, 1.7e308, 1}};
    for (const auto &c : cases) {
        std::string t = text;
        t.replace(t.find("VMIN"), 4, c.vmin);
        long before = NAD_Refused_Numbers();
        EC2_PARAMS r = readBlock<EC2_PARAMS>(t, Read_NAD_EC2_Params);
        EXPECT_EQ(r.version, c.version) << c.vmin;
        EXPECT_DOUBLE_EQ(r.v_min, c.scaled) << c.vmin;
        EXPECT_EQ(NAD_Refused_Numbers(), before + c.refused) << c.vmin;
    }
}

TEST(NadFinite, WindAndSnowTableValuesThatAreNotFiniteKeepWhatTheTableHeld)
{
    nadtest::Folders dirs;
    EC1_TABS b;
    std::memset(&b, 0, sizeof b);
    ASSERT_GT(Build_NAD_EC1_Empty_Tabs(&b), 0);
    ASSERT_NE(b.tabs[0], nullptr);
    for (const char *bad : NOT_FINITE) {
        FILE *f = nadtext::stream(with("~TAB1\nT\n 1.5 BAD 2.5\n", bad));
        Read_NAD_EC1_Data(f, &b);
        std::fclose(f);
        EXPECT_EQ(b.tabs[0]->werte[0], 1.5) << bad;
        EXPECT_EQ(b.tabs[0]->werte[1], 0.0) << bad;  // zero after building
        EXPECT_EQ(b.tabs[0]->werte[2], 0.0) << bad;  // the reading ended there
    }
    Free_NAD_EC1_Tabs(&b);
}

TEST(NadFinite, ASetFileHoldingSuchANumberDoesNotLoad)
{
    nadtest::Folders dirs;
    std::filesystem::create_directories(dirs.dram + "/NADS");
    NAD_SET src;
    std::memset(&src, 0, sizeof src);
    src.nad_symbol = 5;
    std::snprintf(src.name, sizeof src.name, "%s", "Verdorben");
    Set_Default_NAD_File_Blocks(&src);
    std::string text = nadtext::written([&](FILE *f) { Write_NAD(f, &src); });

    // The last number of every block is a double.
    for (const char *key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
        size_t start = text.find(key);
        ASSERT_NE(start, std::string::npos) << key;
        size_t end = text.find("\n\n#EC", start);
        if (end == std::string::npos)
            end = text.size();
        size_t last = text.find_last_not_of(" \n", end - 1);
        size_t first = text.find_last_of(" \n", last) + 1;
        std::string broken = text.substr(0, first) + "nan" + text.substr(last + 1);

        NAD_SET set;
        std::memset(&set, 0, sizeof set);
        set.nad_symbol = 19;
        Set_Default_NAD_File_Blocks(&set);
        NAD_SET before = set;
        FILE *f = nadtext::stream(broken);
        EXPECT_EQ(Read_NAD(f, &set), 0) << key;
        std::fclose(f);
        EXPECT_EQ(std::memcmp(&set, &before, sizeof set), 0) << key << ": nothing read";

        testutil::writeBytes(dirs.user(1), broken);
        EXPECT_EQ(Load_NAD(1, nullptr, &set), 0) << key;
        EXPECT_EQ(set.name[0], '\0') << key;
    }
    // The file as written loads.
    testutil::writeBytes(dirs.user(1), text);
    NAD_SET set;
    std::memset(&set, 0, sizeof set);
    Set_Default_NAD_File_Blocks(&set);
    EXPECT_EQ(Load_NAD(1, nullptr, &set), 1);
    EXPECT_STREQ(set.name, "Verdorben");
    Free_NAD_EC1_Tabs(&set.EC1);
}

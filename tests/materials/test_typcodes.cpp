// Material and fastener type codes: every predicate against its code set over the whole code range.
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "materials/typcodes.h"

namespace {

// Adds a..b inclusive to a copy of s, so nested calls build unions. For example, range(34, 46,
// range(2, 24, {0})) is {0, 2..24, 34..46}.
std::set<int> range(int a, int b, std::set<int> s = {})
{
    for (int i = a; i <= b; ++i)
        s.insert(i);
    return s;
}

struct Pred {
    const char *name;
    std::function<int(int)> fn;
    // The codes for which fn must return exactly 1; every other code must give 0.
    std::set<int> wahr;
};

// Each predicate is checked over every code from -1000 to 100, so a stray true outside the set
// fails. A result of 2 instead of 1 fails too.
void checkSets(const std::vector<Pred> &preds)
{
    for (const Pred &p : preds) {
        for (int code = -1000; code <= 100; ++code) {
            int expected = p.wahr.count(code) ? 1 : 0;
            EXPECT_EQ(p.fn(code), expected) << p.name << "(" << code << ")";
        }
    }
}

} // namespace

TEST(TypCodes, FastenerPredicatesMatchTheirCodeSets)
{
    // Codes 1 (staple) and 25..33 are left out of this set.
    std::set<int> nagelSchraube = range(34, 46, range(2, 24, {0}));
    // The special nails: 16..24, 34..42, 45 and 46, without the plain nail 0.
    std::set<int> sonder = range(34, 42, range(16, 24, {45, 46}));
    checkSets({
        {"is_Schraube", is_Schraube, range(2, 10)},
        {"is_SpaxSchraube", is_SpaxSchraube, {11, 12, 13, 44}},
        {"is_AssySchraube", is_AssySchraube, {14, 15, 43}},
        {"is_Sondernagel", is_Sondernagel, sonder},
        {"is_Nagel", is_Nagel, range(34, 42, range(16, 24, {0, 45, 46}))},
        {"is_Nagel_or_Schraube", is_Nagel_or_Schraube, nagelSchraube},
        {"is_Nagel_or_Schraube_or_Klammer", is_Nagel_or_Schraube_or_Klammer, range(34, 46, range(0, 24))},
        {"kann_freie_Abmessungen", kann_freie_Abmessungen, range(34, 46, range(0, 24))},
        {"verbindungsmittel_kann_2seitig", verbindungsmittel_kann_2seitig, range(34, 46, range(0, 24))},
        {"is_Duebel_Scheiben", is_Duebel_Scheiben, {25, 26, 27, 28, 31, 32, 33}},
    });
}

TEST(TypCodes, StapleDowelAndBolt)
{
    // Code 1 belongs only to the widest fastener group.
    EXPECT_TRUE(is_Nagel_or_Schraube_or_Klammer(1));
    EXPECT_FALSE(is_Nagel_or_Schraube(1));
    EXPECT_FALSE(is_Nagel(1));
    // Codes 29 and 30 fall outside all three groups.
    for (int c : {29, 30}) {
        EXPECT_FALSE(is_Nagel_or_Schraube_or_Klammer(c)) << c;
        EXPECT_FALSE(is_Duebel_Scheiben(c)) << c;
        EXPECT_FALSE(is_Schraube(c)) << c;
    }
}

TEST(TypCodes, MaterialPredicatesMatchTheirCodeSets)
{
    // Negative codes are real members: -10 is in the solid wood, wood and wood-based material
    // sets, while -13 and -12 are also the only Steico codes.
    checkSets({
        {"is_Vollholz", is_Vollholz, {0, 1, -10}},
        {"is_Brettschichtholz", is_Brettschichtholz, {2, 3, 17}},
        {"is_holz", is_holz, {-10, 0, 1, 2, 3, 17}},
        {"is_Holzwerkstoff", is_Holzwerkstoff, range(4, 11, {18, 19, -13, -12, -11, -10})},
        {"is_Holzwerkstoff_ohne_Holz", is_Holzwerkstoff_ohne_Holz, {4, 5, 7, 8, 9}},
        {"is_Blech", is_Blech, {12, 16}},
        {"isSteicoTrager", isSteicoTrager, {-13, -12}},
    });
}

TEST(TypCodes, ScrewDesignedAsNailOrBolt)
{
    // Screws give 30 or 0, and other codes come back unchanged (29, 16, 30, 1). Type 11 changes
    // from 0 to 30 between d = 6.001 and 6.01, so a hair over 6 still counts as 6.
    struct { int typ; double d; int expected; } cases[] = {
        {11, 6.0, 0}, {11, 6.001, 0}, {11, 6.01, 30}, {2, 8.0, 30}, {15, 4.0, 0},
        {43, 10.0, 30}, {44, 5.0, 0}, {29, 12.0, 29}, {16, 4.0, 16}, {30, 3.0, 30}, {1, 8.0, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(is_Schraube_871_4_5(c.typ, c.d), c.expected) << c.typ << " d=" << c.d;
}

TEST(TypCodes, FullThreadAndCountersunkHeadByProductAttribute)
{
    // Types 13 to 15 count as full thread whatever the two attributes are.
    for (int t : {13, 14, 15})
        EXPECT_TRUE(is_VollgewindeSchraube(t, 0, 0)) << t;
    EXPECT_FALSE(is_VollgewindeSchraube(11, 2, 2));
    // Type 43 reads only the second argument (1 and 3 are true, 0 and 4 false), and type 44 reads
    // only the third (1 and 2 are true, 0 and 3 false).
    EXPECT_FALSE(is_VollgewindeSchraube(43, 0, 2)); // the SPAX kind does not count for ASSY
    EXPECT_TRUE(is_VollgewindeSchraube(43, 1, 0));
    EXPECT_TRUE(is_VollgewindeSchraube(43, 3, 0));
    EXPECT_FALSE(is_VollgewindeSchraube(43, 4, 0));
    EXPECT_FALSE(is_VollgewindeSchraube(44, 2, 0));
    EXPECT_TRUE(is_VollgewindeSchraube(44, 0, 1));
    EXPECT_TRUE(is_VollgewindeSchraube(44, 0, 2));
    EXPECT_FALSE(is_VollgewindeSchraube(44, 0, 3));

    // Types 11, 13 and 15 are countersunk for any attribute, and types 12 and 14 for none.
    for (int t : {11, 13, 15})
        EXPECT_TRUE(is_Senkkopf(t, 99)) << t;
    EXPECT_FALSE(is_Senkkopf(12, 0));
    EXPECT_FALSE(is_Senkkopf(14, 0));
    // For 43 the attribute values 0 and 3 are true, and 4 and -1 false; for 44 the values 2 and 4
    // are true, and 0 and 3 false.
    EXPECT_TRUE(is_Senkkopf(43, 0));
    EXPECT_TRUE(is_Senkkopf(43, 3));  // "Linsenkopf" of the ASSY list
    EXPECT_FALSE(is_Senkkopf(43, 4));
    EXPECT_FALSE(is_Senkkopf(43, -1));
    EXPECT_TRUE(is_Senkkopf(44, 2));
    EXPECT_FALSE(is_Senkkopf(44, 3)); // "Halbrundkopf"
    EXPECT_TRUE(is_Senkkopf(44, 4));
    EXPECT_FALSE(is_Senkkopf(44, 0));
}

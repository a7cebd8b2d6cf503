// Grade tables of solid timber and glulam: rows as printed, and the table each rule set picks.
#include <gtest/gtest.h>
#include <string>
#include "materials/holzguete.h"
#include "regelwerk.h"

using namespace testregel;

namespace {

// One expected table row: the table, the index into it, the printed grade name and the ten values
// in the column order given on v.
struct Zeile {
    const HOLZ_GUETE *tab;
    int index;
    const char *name;
    double v[10]; // E0, E90, G, rho_k, f_m, f_t0, f_t90, f_c0, f_c90, f_v
};

// Looks up tab[index], compares the name exactly and then each of the ten numeric fields. The
// message carries the grade name and column index, so a failure at column 5 points at ft0k.
void pruefe(const Zeile &z)
{
    const HOLZ_GUETE &g = z.tab[z.index];
    EXPECT_EQ(std::string(g.name), z.name);
    // This order must match the column order on Zeile::v; reordering either side makes every row
    // fail.
    const double ist[10] = {g.E0mean, g.E90mean, g.Gmean, g.rho_k, g.fmk, g.ft0k, g.ft90k, g.fc0k, g.fc90k, g.fvk};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(ist[i], z.v[i]) << z.name << " column " << i;
}

} // namespace

// The row indices are positions within each table, not across tables. For example, row 5 of
// Nadelholz_EC is C24, while code 1's row 5 differs between Laubholz_EC (D50) and Laubholz (D70).
TEST(HolzGuete, RowsAsPrinted)
{
    const Zeile zeilen[] = {
        {Nadelholz_EC, 0, "C14", {7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2, 3}},
        {Nadelholz_EC, 5, "C24", {11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4}},
        {Nadelholz_EC, 8, "C35", {13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4}},
        {Nadelholz_EC, 11, "C50", {16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3, 4}},
        {Nadelholz, 0, "C14", {7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 2}},
        {Nadelholz, 5, "C24", {11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2}},
        {Nadelholz, 6, "C27", {11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2}},
        {Nadelholz, 11, "C50", {16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2}},
        {Laubholz_EC, 0, "D18", {9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5}},
        // EN 338:2016: E90,mean of D50 is 930 N/mm².
        {Laubholz_EC, 5, "D50", {14000, 930, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5}},
        {Laubholz_EC, 6, "D60", {17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8}},
        {Laubholz_EC, 7, "D70", {20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12, 5}},
        {Laubholz, 0, "D30", {10000, 640, 600, 530, 30, 18, 0.5, 23, 8, 3}},
        {Laubholz, 3, "D50", {14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6}},
        {Laubholz, 5, "D70", {20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6}},
        {Brettschicht_EC14080, 0, "GL20h", {8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5}},
        // EN 14080:2013: f_c,0,g,k of GL22h is 22 N/mm².
        {Brettschicht_EC14080, 1, "GL22h", {10500, 300, 650, 370, 22, 17.6, 0.5, 22, 2.5, 3.5}},
        {Brettschicht_EC14080, 4, "GL28h", {12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5}},
        {Brettschicht_EC14080, 7, "GL20c", {10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5}},
        {Brettschicht_EC14080, 13, "GL32c", {13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5}},
        {Brettschicht, 0, "GL24h (BS11)", {11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5}},
        {Brettschicht, 5, "GL32c (BS16)", {13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3, 2.5}},
        {Brettschicht, 7, "GL36c (BS18)", {14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5}},
        {Brettschicht_EC, 1, "GL24c (BS11)", {11600, 320, 590, 350, 24, 14, 0.35, 21, 2.4, 2.2}},
        {Brettschicht_EC, 6, "GL36h (BS18)", {14700, 490, 910, 450, 36, 26, 0.6, 31, 3.6, 4.3}},
        {Baubuche_GL75, 0, "GL75 flachkant", {16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5}},
        {Baubuche_GL75, 1, "GL75 hochkant", {16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5}},
    };
    for (const Zeile &z : zeilen)
        pruefe(z);
}

// For each rule set, Give_Holz_Guete(code, grade) must return the address of the row in the table
// that rule set picks. Codes 0 and 1 switch between the EN and DIN tables, while codes 2, 3 and 17
// map to the same table under all rule sets.
TEST(HolzGuete, RuleSetPicksTheTable)
{
    for (Regel r : ALLE) {
        // Give_Holz_Guete takes no rule set argument, so the choice between tables can only come
        // from rw, which lives until the end of this iteration.
        Regelwerk rw(r);
        // Every rule set other than DIN is expected to use the EN tables.
        const bool ec = r != DIN;
        SCOPED_TRACE(name(r));
        // This compares pointers, so the function must hand back the row inside the static table
        // itself.
        EXPECT_EQ(Give_Holz_Guete(0, 5), ec ? &Nadelholz_EC[5] : &Nadelholz[5]);
        EXPECT_EQ(Give_Holz_Guete(13, 11), ec ? &Nadelholz_EC[11] : &Nadelholz[11]);
        EXPECT_EQ(Give_Holz_Guete(1, 0), ec ? &Laubholz_EC[0] : &Laubholz[0]);
        // D60 is the seventh hardwood grade only in the EN table
        EXPECT_EQ(Give_Holz_Guete(1, 6), ec ? &Laubholz_EC[6] : nullptr);
        // There are 8 hardwood grades in the EN table against 6 in the DIN table, so index 6 or 7
        // under DIN must give null.
        EXPECT_EQ(Give_Holz_Guete_Anzahl(1), ec ? 8 : 6);
        EXPECT_EQ(Give_Holz_Guete(2, 13), &Brettschicht_EC14080[13]);
        EXPECT_EQ(Give_Holz_Guete(3, 7), &Brettschicht[7]);
        EXPECT_EQ(Give_Holz_Guete(17, 1), &Baubuche_GL75[1]);
        // Each pair is out of range. Some have a grade one past the last row (12 softwood, 14 EN
        // 14080 glulam, 8 Brettschicht, 2 Baubuche). Others have a negative grade, or a code (4,
        // 14, -10) that has no grade table here.
        for (auto c : {std::pair<int, int>{0, 12}, {0, -1}, {2, 14}, {3, 8}, {17, 2}, {4, 0}, {14, 0}, {-10, 0}})
            EXPECT_EQ(Give_Holz_Guete(c.first, c.second), nullptr) << c.first << "/" << c.second;
    }
}

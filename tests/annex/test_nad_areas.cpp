// The edit areas of the national-annex blocks built without a person: where
// their sections and rows stand, which rows the part flags and modes show,
// which members react, the number fields' limits, the sketches of the
// timber area and the copies that a break puts back.
#include "annex/nad_area.h"
#include "annex/nad_ec0_area.h"
#include "annex/nad_ec2_area.h"
#include "annex/nad_ec3_area.h"
#include "annex/nad_ec5_area.h"
#include "annex/nad_ec6_area.h"
#include "annex/nad_ec9_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "nadarea.h"
#include "nadfilter.h"
#include "tests/sheets/viewareafixture.h"

using nadtest::ProgramFilter;
using namespace nadarea;

namespace {

const int SPEC_BG = 0xEAFFFB; // the table cells: RGB (234, 255, 251)

// An open flag set for the test and put back afterwards.
struct Flag {
    int *flag, old;
    // Saves the current value before writing v, so the destructor puts back exactly what the flag
    // held before the guard. With copying deleted, each guard restores only once.
    Flag(int *f, int v) : flag(f), old(*f) { *f = v; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;
    ~Flag() { *flag = old; }
};

// A 700 by 700 canvas holding one scrollable view area that every build fills. It also records
// each block built, so TearDown can end that block's edit.
struct NadAreas : viewarea::ViewAreaTest {
    int area = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 700, 700);
        // Every build, headings(), rows() and bound() call below takes this handle. A negative
        // handle ends the test in SetUp, before its body runs.
        area = Add_Scrollable_View_Area(10, 40, 600, 600, 0, 1);
        ASSERT_GE(area, 0);
    }
    // Builds the area on the block; the edit ends with the test.
    template <class Block> void build(void (*fill)(int, Block *, int), Block &block, int editable)
    {
        // One entry is recorded per call, before the fill, so a block built three times is
        // accepted three times in TearDown.
        built.push_back({&block, sizeof block});
        fill(area, &block, editable);
    }
    void TearDown() override
    {
        // Accepting drops the copy a build kept for a break and puts nothing back, as the NadKeep
        // test shows, so no kept copy outlives its test.
        for (auto &b : built)
            NAD_Keep_Accept(b.first, b.second);
        ViewAreaTest::TearDown();
    }
    std::vector<std::pair<const void *, size_t>> built;
    // The open flag of the heading titled title.
    int *opener(const char *title)
    {
        SVA_MEMBER *m = withText(area, title, SVA_LBUT);
        // This is null when no label button carries the title. Callers assert on it before making
        // a Flag, because the Flag constructor dereferences the pointer.
        return m ? m->bound : nullptr;
    }
};

// Returns a concrete block with all 17 listed mode members set to 1. It is returned by value, so
// each test edits its own copy.
EC2_PARAMS ec2Modes1()
{
    EC2_PARAMS b;
    Set_Default_NAD_EC2_Params(&b);
    int *modes[] = {&b.modus_As_min,    &b.modus_As_min_NEd, &b.modus_As_vmin, &b.modus_k2,     &b.modus_k4,
                    &b.modus_v_min,     &b.modus_nu,         &b.modus_v_l_min, &b.modus_nu_l,   &b.modus_nu_1,
                    &b.modus_nu_1l,     &b.modus_rho_w_min,  &b.modus_leitf,   &b.modus_lambda_lim,
                    &b.modus_As_min_br, &b.modus_v_min_br,   &b.modus_nu_1_br};
    for (int *m : modes)
        *m = 1;
    return b;
}

} // namespace

TEST_F(NadAreas, TimberSectionsCostTheirHeightOr25WhenClosed)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    // With all nine sections open, the gaps between headings are the sections' heights, for
    // example 308 - 45 = 263 for the first.
    EXPECT_EQ(headings(area), (std::vector<int>{45, 308, 618, 738, 903, 1088, 1228, 1388, 1468}));
    ASSERT_NE(withText(area, "Parameter f\x81r alle velk-Stabwerksprogramme"), nullptr);

    // Each guard closes one flag and reopens it when the test ends. A deque is used because
    // emplace_back on it never moves existing elements, and Flag can be neither copied nor moved.
    std::deque<Flag> closed;
    for (int *f : {&GAMMAM_LOG, &MODIFY_LOG, &DEFORM_LOG, &GRENZW_LOG, &RISSFC_LOG, &TSHAPE_LOG, &NETTOW_LOG,
                   &KIPFAC_LOG, &grundnorm})
        closed.emplace_back(f, 0);
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    // With every section closed, each heading stands 25 below the one before: 45, 70 and so on up
    // to 220. The last heading stands 40 lower, at 260.
    EXPECT_EQ(headings(area), (std::vector<int>{45, 70, 95, 120, 145, 170, 195, 220, 260}));
    // Closed sections build no number fields at all.
    EXPECT_EQ(floats(area), 0);
}

TEST_F(NadAreas, TimberClauseTableFollowsTheNationFlag)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    b.nation_flag = 0;
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    // The clause table starts at the last heading, and 100000 reaches past the area's end, so
    // every table row below Y is counted. The same Y serves the second build.
    int Y = headings(area).back();
    // Head (two rows) and 18 rows; steel and gypsum not offered.
    EXPECT_EQ(rows(area, SPEC_BG, Y, 100000), 2 + 18);
    EXPECT_EQ(bound(area, &b.gamma_M_Stahl), nullptr);
    EXPECT_EQ(bound(area, &b.gamma_M_Gipskarton), nullptr);
    ASSERT_NE(bound(area, &b.k_cr_andere), nullptr);

    // The flag doubles the table to 36 rows and brings in the steel fields and the clause toggles.
    b.nation_flag = 1;
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    EXPECT_EQ(rows(area, SPEC_BG, Y, 100000), 2 + 36);
    EXPECT_NE(bound(area, &b.gamma_M_Stahl), nullptr);
    EXPECT_NE(bound(area, &b.na_7, SVA_LBUT), nullptr);
}

TEST_F(NadAreas, ReadOnlyAreasLetOnlyTheSectionHeadingsReact)
{
    EC5_PARAMS b5;
    Set_Default_NAD_EC5_Params(&b5);
    b5.nation_flag = 1;
    EC2_PARAMS b2 = ec2Modes1();
    EC3_PARAMS b3;
    Set_Default_NAD_EC3_Params(&b3);
    EC0_PARAMS b0;
    Set_Default_NAD_EC0_Params(&b0);
    EC9_PARAMS b9;
    Set_Default_NAD_EC9_Params(&b9);
    // All five blocks are built read-only on the same area in turn, the concrete one with every
    // mode at 1.
    for (int block = 0; block < 5; ++block) {
        switch (block) {
        case 0: build(Fill_NAD_EC5_Parameters_Area, b5, 0); break;
        case 1: build(Fill_NAD_EC2_Parameters_Area, b2, 0); break;
        case 2: build(Fill_NAD_EC3_Parameters_Area, b3, 0); break;
        case 3: build(Fill_NAD_EC0_Parameters_Area, b0, 0); break;
        default: build(Fill_NAD_EC9_Parameters_Area, b9, 0); break;
        }
        int reacting = 0, members = 0;
        // Only label buttons, value buttons and number fields are counted; every other kind of
        // member is skipped.
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next) {
            if (m->kind != SVA_LBUT && m->kind != SVA_ABUT && m->kind != SVA_FLOAT)
                continue;
            ++members;
            // A heading is a label button at x 26 or 35. The toggle bound to na_tab_1_b is left
            // out even if it stands there.
            bool heading = m->kind == SVA_LBUT && (m->x == 26 || m->x == 35) && m->bound != &b5.na_tab_1_b;
            // A member reacts when it has no active flag or its flag is non-zero. A heading that
            // does not react fails the test.
            if (!m->active || *m->active) {
                ++reacting;
            } else {
                EXPECT_FALSE(heading) << block;
            }
            // Every member other than a heading must carry an active flag that is set to 0.
            if (!heading) {
                EXPECT_TRUE(m->active && *m->active == 0) << block << " member at " << m->x << ", " << m->y;
            }
        }
        // At least one member per block must not react, so a read-only build that left everything
        // active would fail here.
        EXPECT_GT(members, reacting) << block;
    }
}

TEST_F(NadAreas, TimberCrackFactorFollowsItsMode)
{
    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    b.nation_flag = 1;
    b.k_cr_modus = 2;
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    // In mode 2 the value field stands at x 187 but is inactive.
    SVA_MEMBER *kcr = bound(area, &b.k_cr_Vollholz_BSH);
    ASSERT_NE(kcr, nullptr);
    EXPECT_EQ(kcr->x, 187);
    EXPECT_EQ(*kcr->active, 0);
    // The value buttons choose the two values: editable after the next build.
    SVA_MEMBER *values = bound(area, &b.k_cr_modus, SVA_ABUT, 1);
    ASSERT_NE(values, nullptr);
    *values->bound = values->value;
    // Writing the button's value into its bound member is what a click on it does. The rebuild
    // then reads the new mode and enables both values.
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    EXPECT_EQ(*bound(area, &b.k_cr_Vollholz_BSH)->active, 1);
    EXPECT_EQ(*bound(area, &b.k_cr_andere)->active, 1);

    // The switch under 6.1.7 sets the mode at once.
    SVA_MEMBER *rule = nullptr;
    // The switch is found by its police function, not by its position.
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_LBUT && m->police == (SVA_POLICEFUNC)Kcr_Police)
            rule = m;
    ASSERT_NE(rule, nullptr);
    // The switch starts off. Setting it and calling its police as the area would gives mode 2 when
    // it is on and mode 1 when it is off.
    EXPECT_EQ(*rule->bound, 0);
    *rule->bound = 1;
    ((void (*)(int))rule->police)(1);
    EXPECT_EQ(b.k_cr_modus, 2);
    *rule->bound = 0;
    ((void (*)(int))rule->police)(0);
    EXPECT_EQ(b.k_cr_modus, 1);
}

TEST_F(NadAreas, SketchesAreStripsOfTheTimberPicture)
{
    // Indices 0, 10 and -1, and a null index, each drawn at zero size, must draw nothing.
    int none[] = {0, 10, -1};
    KVXDrawClear();
    for (int &p : none)
        Draw_Skizze(30, 40, 0, 0, &p);
    Draw_Skizze(30, 40, 0, 0, nullptr);
    EXPECT_EQ(KVXDrawCount(), 0);
    int sechs = 6;
    // Index 6 draws one strip of the timber bitmap at (30, 40).
    Draw_Skizze(30, 40, 500, 500, &sechs);
    ASSERT_EQ(KVXDrawCount(), 1);
    const PX_PRIMITIVE *p = KVXDrawAt(0);
    EXPECT_EQ(p->kind, PX_PRIM_PDIB);
    EXPECT_STREQ(p->text, "NAD/EC5ZettroNads.bmp");
    // The source strip spans rows 540 to 697, so it is 157 high and 376 wide. The target has the
    // same size: x2 = 30 + 376 and y2 = 40 + 157.
    EXPECT_EQ(p->sy1, 540);
    EXPECT_EQ(p->sy2, 697);
    EXPECT_EQ(p->sx2, 376);
    EXPECT_EQ(p->x2, 30 + 376);
    EXPECT_EQ(p->y2, 40 + 157);
}

TEST_F(NadAreas, TimberPartFlagsFollowTheProgram)
{
    // Each case pairs a program with nine digits, one per part flag 00 to 08, in the order of the
    // flag array below.
    struct {
        int program;
        const char *flags; // parts 00 .. 08
    } const cases[] = {
        {220, "111111100"}, {242, "111111101"}, {73, "000000010"}, {76, "000000010"}, {77, "111111111"},
    };
    int *flag[9] = {&EC5_Part00_Stabwerksprogramm,     &EC5_Part01_Materialsicherheit,
                    &EC5_Part02_Modifikationsbeiwerte, &EC5_Part03_Verformungsbeiwerte,
                    &EC5_Part04_Verformungsgrenzwerte, &EC5_Part05_Rissfaktor,
                    &EC5_Part06_Gebrauchstauglichkeit3, &EC5_Part07_Detailnachweise,
                    &EC5_Part08_TorsionShape};
    for (const auto &c : cases) {
        // The filter guard lives for one loop pass, so Set_Parts_EC5 reads that program's parts.
        auto f = ProgramFilter::program(c.program);
        Set_Parts_EC5();
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(*flag[i], c.flags[i] - '0') << c.program << " part " << i;
    }
    // This uses a part mask for block 5 instead of a program. Digit 0 turns part 00 off and digit
    // 1 turns part 01 on; part 02, beyond the two digits, reads 0 here.
    auto f = ProgramFilter::parts({{5, "01"}});
    Set_Parts_EC5();
    EXPECT_EQ(EC5_Part00_Stabwerksprogramm, 0);
    EXPECT_EQ(EC5_Part01_Materialsicherheit, 1);
    EXPECT_EQ(EC5_Part02_Modifikationsbeiwerte, 0);
    Set_Parts_EC5();
}

TEST_F(NadAreas, LoadFactorBridgeHeadingFollowsTheBuildingPart)
{
    EC0_PARAMS b;
    Set_Default_NAD_EC0_Params(&b);
    build(Fill_NAD_EC0_Parameters_Area, b, 1);
    // headings() finds nothing in this block, so heads collects the label buttons at x 35 itself.
    EXPECT_EQ(headings(area).size(), 0u); // its toggles stand at x 35
    auto heads = [&] {
        std::vector<int> ys;
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            if (m->kind == SVA_LBUT && m->x == 35)
                ys.push_back(m->y);
        return ys;
    };
    // There are two toggles, at 28 and at 1569.
    EXPECT_EQ(heads(), (std::vector<int>{28, 1569}));
    // The earthquake grid leaves its sixth row free; the bridge grids hold
    // 12, 13 and 13 rows, the earthquake action in the thirteenth.
    EXPECT_EQ(floats(area, 613 + 22 * 4), 2);
    // Rows are 22 apart from y 613: rows 4 and 6 hold two fields each, and row 5 holds none.
    EXPECT_EQ(floats(area, 613 + 22 * 5), 0);
    EXPECT_EQ(floats(area, 613 + 22 * 6), 2);
    // A position adds up the second toggle, the grid's offset, the grid head and 22 per row. For
    // example, 1569 + 387 + 94 + 22 * 13 = 2336.
    EXPECT_EQ(bound(area, &b.gamma_F_Bruecke[1][13][0])->y, 1569 + 387 + 94 + 22 * 13);
    EXPECT_EQ(bound(area, &b.gamma_F_Bruecke[2][14][1])->y, 1569 + 795 + 94 + 22 * 13);
    // The first grid has no field at index 11, and the railway grid has none at index 8.
    EXPECT_EQ(bound(area, &b.gamma_F_Bruecke[0][11][0]), nullptr);
    EXPECT_EQ(bound(area, &b.psi_Eisenbahnbruecke[8][1]), nullptr);
    EXPECT_EQ(bound(area, &b.psi_Eisenbahnbruecke[9][1])->y, 1569 + 2211 + 75 + 22 * 9 + 18);
    EXPECT_EQ(bound(area, &b.a_Gleise[2])->y, 1569 + 2211 + 849);
    {
        // With this section closed, the second toggle moves up to 58, 30 below the first. The
        // guard reopens the section when the braces end.
        Flag closed(&HOCHBAU_LOG, 0);
        build(Fill_NAD_EC0_Parameters_Area, b, 1);
        EXPECT_EQ(heads(), (std::vector<int>{28, 58}));
    }
    {
        // Mask 01 for block 0 leaves one toggle, at 28.
        auto f = ProgramFilter::parts({{0, "01"}});
        build(Fill_NAD_EC0_Parameters_Area, b, 1);
        EXPECT_EQ(heads(), (std::vector<int>{28}));
    }
    auto f = ProgramFilter::parts({{0, "00"}});
    build(Fill_NAD_EC0_Parameters_Area, b, 1);
    // With both parts off, the block builds no member at all.
    EXPECT_EQ(SCVIEW[area].first, nullptr);
}

TEST_F(NadAreas, ConcreteSectionsHoldTheirRows)
{
    EC2_PARAMS b = ec2Modes1();
    build(Fill_NAD_EC2_Parameters_Area, b, 1);
    int *brand = opener("EN 1992-1-2 (Eurocode 2, Brandfall)");
    ASSERT_NE(brand, nullptr);
    // Opens the fire section for this test only; after the rebuild, all three headings appear.
    Flag open(brand, 1);
    build(Fill_NAD_EC2_Parameters_Area, b, 1);
    std::vector<int> h = headings(area);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], 20);
    // Head (two rows), then the rows of each section.
    EXPECT_EQ(rows(area, SPEC_BG, h[0], h[1]) - 2, 94);
    // The two head rows are subtracted from each count, leaving 94, 10 and 35 rows in the three
    // sections.
    EXPECT_EQ(rows(area, SPEC_BG, h[1], h[2]) - 2, 10);
    EXPECT_EQ(rows(area, SPEC_BG, h[2], 100000) - 2, 35);

    // A function instead of a value: the number moves to the second line.
    SVA_MEMBER *k2 = bound(area, &b.k2_umlag);
    ASSERT_NE(k2, nullptr);
    // The row of k2_umlag in mode 1 is kept to compare against after the switch to mode 2.
    int y = k2->y;
    EXPECT_EQ(k2->x, 136);
    b.modus_k2 = 2;
    b.modus_v_min = 2;
    build(Fill_NAD_EC2_Parameters_Area, b, 1);
    // In mode 2 the number drops one 18-pixel line.
    EXPECT_EQ(bound(area, &b.k2_umlag)->y, y + 18);
    EXPECT_EQ(bound(area, &b.v_min)->x, 121);
    // A number field's text holds its print format, so in mode 2 v_min shows four decimals at x
    // 121.
    EXPECT_STREQ(bound(area, &b.v_min)->text, "%6.4f");
    // The torsion value follows the choice made for shear.
    SVA_MEMBER *torsion = bound(area, &b.modus_nu, SVA_ABUT);
    ASSERT_NE(torsion, nullptr);
    EXPECT_EQ(*torsion->active, 1);
    // Exactly two of the torsion mode's value buttons must be inactive.
    int follow = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        follow += m->kind == SVA_ABUT && m->bound == &b.modus_nu && *m->active == 0;
    EXPECT_EQ(follow, 2);
}

TEST_F(NadAreas, ConcreteRowsFollowBuildingsAndBridges)
{
    EC2_PARAMS b = ec2Modes1();
    // A 33-digit mask for block 2 with every part on except the one at index 30.
    std::string mask(33, '1');
    mask[30] = '0';
    {
        // With that part off, the building heading stays, but the listed rows are gone, while nu_V
        // and alpha_cc_br remain.
        auto f = ProgramFilter::parts({{2, mask.c_str()}});
        build(Fill_NAD_EC2_Parameters_Area, b, 1);
        EXPECT_NE(withText(area, "EN 1992-1-1 (Eurocode 2, Hochbau)"), nullptr);
        for (const void *v : {(const void *)&b.alpha_cc, (const void *)&b.C_Rd_c, (const void *)&b.cot_theta_min,
                              (const void *)&b.k1_ermuedung, (const void *)&b.As_min_NEd})
            EXPECT_EQ(bound(area, v), nullptr);
        EXPECT_NE(bound(area, &b.nu_V), nullptr);
        EXPECT_NE(bound(area, &b.alpha_cc_br), nullptr);
    }
    // Programs 114 and 115 show the bridge section: gamma_c stays and alpha_cc does not.
    for (int p : {114, 115}) {
        auto f = ProgramFilter::program(p);
        build(Fill_NAD_EC2_Parameters_Area, b, 1);
        EXPECT_NE(withText(area, "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)"), nullptr) << p;
        EXPECT_EQ(bound(area, &b.alpha_cc), nullptr) << p;
        EXPECT_NE(bound(area, &b.gamma_c[0]), nullptr) << p;
    }
}

TEST_F(NadAreas, SteelSectionsEndWhereTheyShould)
{
    EC3_PARAMS b;
    Set_Default_NAD_EC3_Params(&b);
    build(Fill_NAD_EC3_Parameters_Area, b, 1);
    // Each of these four sections is opened by its heading before the parts are filled one at a
    // time.
    std::deque<Flag> open;
    for (const char *t : {"EN 1993-1-2 (Eurocode 3, Brandfall)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
                          "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)", "EN 1993-6 (Eurocode 3, Kranbahnen)"}) {
        int *o = opener(t);
        ASSERT_NE(o, nullptr) << t;
        open.emplace_back(o, 1);
    }
    // Each part filler takes y, fills from that row and leaves y below its last row. The area is
    // cleared first so that only their members are counted.
    Clear_Scrollable_View_Area(area);
    int y = 20;
    Fill_NAD_EC3_1_Parameters_Area(area, &y, &b.EC3_1_PARAMS, 1);
    // The first part spans y 20 to 668, with headings at 20 and 542.
    EXPECT_EQ(headings(area), (std::vector<int>{20, 542}));
    EXPECT_EQ(y, 668);
    Fill_NAD_EC3_8_Parameters_Area(area, &y, &b.EC3_8_PARAMS, 1);
    // The second part starts at 668, ends at 1393 and adds four headings.
    EXPECT_EQ(y, 1393);
    EXPECT_EQ(headings(area), (std::vector<int>{20, 542, 668, 919, 1093, 1267}));

    // Closes every heading at x 26, six in all. This deque is destroyed before open, so the flags
    // go back to 1 first and then to their values from before the test.
    std::deque<Flag> closed;
    for (int Y : headings(area))
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            if (m->kind == SVA_LBUT && m->x == 26 && m->y == Y)
                closed.emplace_back(m->bound, 0);
    Clear_Scrollable_View_Area(area);
    // Starting from y 100, each closed section costs 30: 100 + 6 * 30 = 280.
    y = 100;
    Fill_NAD_EC3_1_Parameters_Area(area, &y, &b.EC3_1_PARAMS, 1);
    Fill_NAD_EC3_8_Parameters_Area(area, &y, &b.EC3_8_PARAMS, 1);
    EXPECT_EQ(y, 100 + 6 * 30);
}

TEST_F(NadAreas, SteelRowsFollowThePartsAndTheGivenFactor)
{
    EC3_PARAMS b;
    Set_Default_NAD_EC3_Params(&b);
    {
        // With all ten parts of block 3 off, the first part still writes the text 6.1 but no
        // number field. The second part adds nothing and leaves y unchanged.
        auto f = ProgramFilter::parts({{3, "0000000000"}});
        Clear_Scrollable_View_Area(area);
        int y = 20;
        Fill_NAD_EC3_1_Parameters_Area(area, &y, &b.EC3_1_PARAMS, 1);
        EXPECT_NE(withText(area, "6.1"), nullptr);
        EXPECT_EQ(floats(area), 0);
        int before = y;
        Fill_NAD_EC3_8_Parameters_Area(area, &y, &b.EC3_8_PARAMS, 1);
        EXPECT_EQ(y, before);
        EXPECT_EQ(headings(area).size(), 1u);
    }
    {
        // Program 150: M0 to M2 with the screw and weld lines, the joints,
        // no accidental rows and no stability block.
        auto f = ProgramFilter::program(150);
        build(Fill_NAD_EC3_Parameters_Area, b, 1);
        EXPECT_NE(bound(area, &b.EC3_1_PARAMS.gamma_M2), nullptr);
        EXPECT_NE(withText(area, "Schwei\xE1naht, Blech auf Lochleibung"), nullptr);
        EXPECT_EQ(bound(area, &b.EC3_1_PARAMS.gamma_M0_ausserg), nullptr);
        EXPECT_EQ(bound(area, &b.EC3_1_PARAMS.lambda_LT_0), nullptr);
        EXPECT_NE(bound(area, &b.EC3_8_PARAMS.gamma_M3), nullptr);
    }
    // With f_vorgegeben set, f_LT becomes editable, while k_c and both of its table buttons do
    // not.
    b.EC3_1_PARAMS.f_vorgegeben = 1;
    build(Fill_NAD_EC3_Parameters_Area, b, 1);
    EXPECT_EQ(*bound(area, &b.EC3_1_PARAMS.f_LT)->active, 1);
    EXPECT_EQ(*bound(area, &b.EC3_1_PARAMS.k_c)->active, 0);
    EXPECT_EQ(*bound(area, &b.EC3_1_PARAMS.k_c_Tab_6_6, SVA_ABUT, 0)->active, 0);
    EXPECT_EQ(*bound(area, &b.EC3_1_PARAMS.k_c_Tab_6_6, SVA_ABUT, 1)->active, 0);
    // The label c at x 73 is found by its text, and its colour is checked below.
    SVA_MEMBER *c = nullptr;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_TEXT && m->x == 73 && m->text && std::strcmp(m->text, "c") == 0)
            c = m;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->colour, 0xC0C0C0);
}

TEST_F(NadAreas, MasonryAndAluminiumRowsFollowTheParts)
{
    EC6_PARAMS b6;
    Set_Default_NAD_EC6_Params(&b6);
    for (int p : {100, 94, 33}) {
        auto f = ProgramFilter::program(p);
        build(Fill_NAD_EC6_Parameters_Area, b6, 1);
        // Program 33 drops the gamma_M_ausserg and gamma_M_Erdbeben rows, while 100 and 94 keep
        // them. The gamma_M_GZG row appears for all three programs.
        EXPECT_EQ(bound(area, &b6.gamma_M_ausserg) != nullptr, p != 33) << p;
        EXPECT_EQ(bound(area, &b6.gamma_M_Erdbeben) != nullptr, p != 33) << p;
        EXPECT_NE(bound(area, &b6.gamma_M_GZG), nullptr) << p;
    }
    {
        int *open = opener("EN 1996-1-1 (Eurocode 6)");
        ASSERT_NE(open, nullptr);
        // With the section closed, only its band and its heading are left.
        Flag closed(open, 0);
        build(Fill_NAD_EC6_Parameters_Area, b6, 1);
        int n = 0;
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            ++n;
        EXPECT_EQ(n, 2); // band and heading
    }

    EC9_PARAMS b9;
    Set_Default_NAD_EC9_Params(&b9);
    struct {
        const char *mask;
        int y62;
        bool joints;
    } const cases[] = {{"111", 184, true}, {"101", 166, true}, {"011", 83, false}, {"110", 184, false}};
    for (const auto &c : cases) {
        auto f = ProgramFilter::parts({{9, c.mask}});
        build(Fill_NAD_EC9_Parameters_Area, b9, 1);
        ASSERT_NE(withText(area, "6.2"), nullptr) << c.mask;
        EXPECT_EQ(withText(area, "6.2")->y, c.y62) << c.mask;
        EXPECT_NE(bound(area, &b9.C_Gl_6_15), nullptr) << c.mask;
        EXPECT_EQ(bound(area, &b9.gamma_Ma) != nullptr, c.joints) << c.mask;
    }
}

TEST_F(NadAreas, NumberFieldsKeepTheirValuesWithinTheirLimits)
{
    struct {
        const char *format;
        int positive;
        double lo, hi;
    } const ranges[] = {
        {"%4.2f", 0, 0.0, 9.99},   {"%5.2f", 1, 0.01, 99.99}, {"%3.0f", 1, 1.0, 999.0},
        {"%6.4f", 0, 0.0, 9.9999}, {"%5.0f", 1, 1.0, 99999.0}, {"%5.3f", 0, 0.0, 9.999},
    };
    // The bounds are read from the format: the largest value that fits its width and decimals and,
    // for a positive field, one step of the last decimal as the floor. So %5.2f gives 0.01 to
    // 99.99.
    for (const auto &r : ranges) {
        double lo, hi;
        NAD_Limit_Range(r.format, r.positive, &lo, &hi);
        EXPECT_DOUBLE_EQ(lo, r.lo) << r.format;
        EXPECT_DOUBLE_EQ(hi, r.hi) << r.format;
    }

    EC5_PARAMS b;
    Set_Default_NAD_EC5_Params(&b);
    build(Fill_NAD_EC5_Parameters_Area, b, 1);
    // What the short editor stores, then the field's police.
    auto enter = [&](double *field, double value) {
        // The field must have a police. The lambda stores the raw value first and then calls the
        // police with the field's address.
        SVA_MEMBER *m = bound(area, field);
        EXPECT_NE(m, nullptr);
        EXPECT_NE(m->police, nullptr);
        *field = value;
        ((void (*)(double *))m->police)(field);
        return *field;
    };
    // Kept because a NaN must end as this value, not as the 0.01 entered just before it.
    const double gamma = b.gamma_M_Vollholz;
    // Values outside 0.01 to 9.99 are clamped to the nearer limit, and zero is raised to 0.01.
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, 25.0), 9.99);
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, -1.0), 0.01);
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, 0.0), 0.01);
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, NAN), gamma);
    // Infinity is clamped to the upper limit like any large value.
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, INFINITY), 9.99);
    EXPECT_DOUBLE_EQ(enter(&b.gamma_M_Vollholz, 1.45), 1.45);
    // k_mod allows zero, so only negative values are raised. w_grenz is held to the range 1 to
    // 999.
    EXPECT_DOUBLE_EQ(enter(&b.k_mod[0][0], -0.5), 0.0);
    EXPECT_DOUBLE_EQ(enter(&b.w_grenz[2][1], 5000.0), 999.0);
    EXPECT_DOUBLE_EQ(enter(&b.w_grenz[2][1], 0.0), 1.0);
}

TEST(NadKeep, ABreakPutsBackTheBlockAsItWasBeforeItsFirstChange)
{
    EC3_PARAMS b, before;
    Set_Default_NAD_EC3_Params(&b);
    before = b;
    // This first call keeps a copy of b as it stands now.
    NAD_Keep_Block(&b, sizeof b);
    b.EC3_1_PARAMS.gamma_M0 = 2.0;
    NAD_Keep_Block(&b, sizeof b); // a later build keeps the first copy
    b.EC3_8_PARAMS.eta = 3.0;
    // The break copies the first kept copy back over both changes and returns 1. The copy is then
    // gone, so a second break returns 0.
    EXPECT_EQ(NAD_Keep_Break(&b, sizeof b), 1);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
    EXPECT_EQ(NAD_Keep_Break(&b, sizeof b), 0);

    // Accepted: the values stay and no copy is left.
    NAD_Keep_Block(&b, sizeof b);
    b.EC3_1_PARAMS.gamma_M1 = 1.3;
    // Accept drops the copy and leaves the values as they are.
    NAD_Keep_Accept(&b, sizeof b);
    EXPECT_EQ(NAD_Keep_Break(&b, sizeof b), 0);
    EXPECT_DOUBLE_EQ(b.EC3_1_PARAMS.gamma_M1, 1.3);

    // The builders of the parts keep their parts: a break of the whole puts
    // them back.
    before = b;
    NAD_Keep_Block(&b.EC3_1_PARAMS, sizeof b.EC3_1_PARAMS);
    NAD_Keep_Block(&b.EC3_8_PARAMS, sizeof b.EC3_8_PARAMS);
    b.EC3_1_PARAMS.beta_LT = 0.5;
    b.EC3_8_PARAMS.gamma_M5 = 1.5;
    // A break of the whole block finds both part copies inside it, puts them back and returns 1.
    EXPECT_EQ(NAD_Keep_Break(&b, sizeof b), 1);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
    // The part copies went with that break, so a later break of one part returns 0.
    EXPECT_EQ(NAD_Keep_Break(&b.EC3_1_PARAMS, sizeof b.EC3_1_PARAMS), 0);
}

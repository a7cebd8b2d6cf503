// The scripted edits of the national-annex edit areas: a sheet with one
// register whose area a builder fills, steps that type, click and open
// sections (each run when the area has been built anew), pictures of the
// area page by page, and the run that changes a block, breaks, and changes
// it again and accepts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_area.h"
#include "nadarea.h"
#include "nadsheet.h"
#include "sheets/varegister.h"

namespace nadscript {

using namespace nadarea;
using Step = std::function<void(int area)>;

// The script of one sheet: the area's builder, the steps, and where it stands.
struct Script {
    std::function<void(int area)> build;
    std::vector<Step> steps;
    size_t next = 0;
};
inline Script *g = nullptr;

inline void fill(int area, int)
{
    g->build(area);
    if (KVXScriptPending() != 0 || g->next >= g->steps.size())
        return;
    g->steps[g->next++](area);
    // Ends the sheet's edit once the step's own events are taken, so that
    // the area is built again before the next step looks at it; a step
    // with nothing to do clicks where nothing is.
    int x, y;
    empty(area, &x, &y);
    if (KVXScriptPending() == 0)
        KVXScriptClick(x, y);
    KVXScriptMove(x, y + 10);
}

// Runs the script on a sheet with one register; 1 for OK, 0 for a break.
inline int run(Script &s)
{
    g = &s;
    s.next = 0;
    VA_PS ps;
    InitVA_PS(&ps);
    snprintf(ps.title, sizeof ps.title, "%s", "Parameter");
    ps.width = 560;
    ps.height = 480;
    VA_REG reg;
    InitVA_REG(1, &reg);
    reg.fill = fill;
    reg.vslider = 1;
    int result = VA_EditPropertySheetRegister2(&ps, 1, &reg);
    EXPECT_EQ(s.next, s.steps.size()) << "steps left";
    KVXScriptClear();
    g = nullptr;
    return result;
}

// ---- Steps -----------------------------------------------------------------------------

// Pictures of the area as the sheet shows it, page by page (name_1.png ...).
inline Step pictures(const std::string &name)
{
    return [=](int area) {
        int w = 0, h = 0;
        Inquire_Scrollable_View_Area_Size(area, &w, &h);
        for (int page = 0; page * (h - 40) < SCVIEW[area].content_h && page < 12; ++page) {
            SCVIEW[area].origin_y = page * (h - 40);
            Refresh_Scrollable_View_Area(area);
            std::string file = name + "_" + std::to_string(page + 1) + ".png";
            KVXSheetCanvasSave(viewarea::screenshot(file.c_str()).c_str());
        }
        SCVIEW[area].origin_y = 0;
        Refresh_Scrollable_View_Area(area);
    };
}

inline Step typed(double *field, const char *text)
{
    return [=](int area) {
        SVA_MEMBER *m = bound(area, field);
        ASSERT_NE(m, nullptr) << text;
        type(area, m, text);
    };
}

inline Step toggled(int *flag)
{
    return [=](int area) {
        SVA_MEMBER *m = bound(area, flag, SVA_LBUT);
        ASSERT_NE(m, nullptr);
        click(area, m);
    };
}

inline Step chosen(int *target, int value)
{
    return [=](int area) {
        SVA_MEMBER *m = bound(area, target, SVA_ABUT, value);
        ASSERT_NE(m, nullptr) << value;
        click(area, m);
    };
}

// Opens a section (closed ones stay closed between sheets).
inline Step opened(const char *title)
{
    return [=](int area) {
        SVA_MEMBER *m = withText(area, title, SVA_LBUT);
        ASSERT_NE(m, nullptr) << title;
        if (*m->bound == 0)
            click(area, m);
    };
}

// The buttons of the sheet below its one area: break left, OK right.
inline void button(int area, bool ok)
{
    int ax = 0, ay = 0, w = 0, h = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    Inquire_Scrollable_View_Area_Size(area, &w, &h);
    // The area's size leaves out its slider (17) and edge.
    KVXScriptClick(ok ? ax + w + 6 : ax + 9, ay + h + 18);
}

// The block's bytes.
template <class Block> bool same(const Block &a, const Block &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Runs the changes twice on a block with its defaults: broken off, the
// block is as it was; confirmed, it holds exactly what `expect` sets.
template <class Block>
void breakThenAccept(Block &block, void (*builder)(int, Block *, int), std::vector<Step> changes,
                     const std::function<void(Block &)> &expect, const char *shot)
{
    Block defaults, expected;
    std::memcpy(&defaults, &block, sizeof block);
    std::memcpy(&expected, &block, sizeof block);
    expect(expected);
    ASSERT_FALSE(same(expected, defaults));

    Script s;
    s.build = [&](int area) { builder(area, &block, 1); };
    s.steps = changes;
    s.steps.insert(s.steps.begin(), pictures(shot));
    s.steps.push_back([&](int area) {
        EXPECT_TRUE(same(block, expected)) << "the changes were not all made";
        button(area, false);
    });
    EXPECT_EQ(run(s), 0);
    // The sheet writes nothing back itself; the area's copy does.
    EXPECT_TRUE(same(block, expected));
    EXPECT_EQ(NAD_Keep_Break(&block, sizeof block), 1);
    EXPECT_TRUE(same(block, defaults)) << "a break leaves the block changed";

    s.steps = changes;
    s.steps.push_back([&](int area) { button(area, true); });
    EXPECT_EQ(run(s), 1);
    NAD_Keep_Accept(&block, sizeof block);
    EXPECT_TRUE(same(block, expected)) << "OK does not keep exactly the changes";
    EXPECT_EQ(NAD_Keep_Break(&block, sizeof block), 0);
}

struct NadAreaEdit : viewarea::ViewAreaTest {
    nadtest::SheetFolders dirs;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        // The areas' pictures of the build.
        for (const char *f : {"EC5ZettroNads.bmp", "NAD-Kbws.bmp", "NAD_bridge_str_b.bmp", "NAD_bridge_ausser.bmp",
                              "NAD_bridge_erdbeben.bmp", "NAD_bridge_gebrauch.bmp", "NAD_bridge_str_psi.bmp",
                              "NAD_bridge_fuss_psi.bmp", "NAD_bridge_bahn_psi.bmp", "NAD_Func1.bmp",
                              "NAD_Func2a.bmp", "NAD_Func2b.bmp", "NAD_Func2c.bmp", "NAD_Func2d.bmp",
                              "NAD_Func3a.bmp", "NAD_Func3b.bmp", "NAD_Func4.bmp", "NAD_Func5.bmp", "NAD_Func6.bmp",
                              "NAD_Func7a.bmp", "NAD_Func7b.bmp", "NAD_Func8.bmp"})
            dirs.copy(std::string(WQLS_BUILD_DATA_DIR) + "/NAD/" + f, dirs.data + "/NAD/" + f);
    }
};

} // namespace nadscript

// Concrete and steel selection: the grade lists with their separators,
// codes and kinds, the inline parameters of a freely defined concrete, and
// the parameter sheets, whose break gives the caller's values back.
#include <gtest/gtest.h>

#include "screenshot.h"

#include <cstring>
#include <string>

#include "materials/beton.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/vamaterial.h"
#include "sheets/varegister.h"
#include "sheets/vatext.h"

namespace {

using testutil::screenshot;

// The row texts form one block of rows, each `len` characters long, so row i starts at i*len.
std::string rowText(const VA_STRLST_MATERIAL *l, int i)
{
    return std::string(l->texts + (size_t)i * l->len);
}

TEST(MaterialLists, ConcreteRowsByFlags)
{
    // The flags (0, 0) give an empty list, and (0, 1) gives the five old grades of kind 1.
    VA_STRLST_MATERIAL *s = VA_StrLstMaterial_Create_Beton(0, 0);
    EXPECT_EQ(s->count, 0);
    VA_StrLstMaterial_Destroy(s);
    s = VA_StrLstMaterial_Create_Beton(0, 1);
    ASSERT_EQ(s->count, 5);
    EXPECT_EQ(rowText(s, 0), "B15");
    EXPECT_EQ(rowText(s, 4), "B55");
    EXPECT_EQ(s->kinds[2], 1);
    VA_StrLstMaterial_Destroy(s);

    // The flags (1, 7) give 35 rows, with a separator at row 5 of kind 0x1000 and code -1; "frei"
    // comes last with code 20 in blue.
    VA_STRLST_MATERIAL *f = VA_StrLstMaterial_Create_Beton(1, 7);
    ASSERT_EQ(f->count, 35);
    EXPECT_EQ(rowText(f, 5), "-------");
    EXPECT_EQ(f->kinds[5], 0x1000);
    EXPECT_EQ(f->codes[5], -1);
    EXPECT_EQ(rowText(f, 6), "C12/15");
    EXPECT_EQ(f->codes[6], 5);
    EXPECT_EQ(rowText(f, 34), "frei");
    EXPECT_EQ(f->codes[34], 20);
    EXPECT_EQ(f->colours[34], Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(f->alpha, 0);

    // Asking for the separator row yields code 4 and kind 1, not the separator's own -1 and
    // 0x1000.
    int code = 0, kinds = 0;
    VA_StrLstMaterial_GetIndex(f, 5, &code, &kinds); // the separator after the old grades
    EXPECT_EQ(code, 4);
    EXPECT_EQ(kinds, 1);
    VA_StrLstMaterial_GetIndex(f, 0, &code, &kinds);
    EXPECT_EQ(code, 0);
    // An index past the last row (35) yields code -1 and kind 0.
    VA_StrLstMaterial_GetIndex(f, 35, &code, &kinds);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(kinds, 0);
    // GetZeile finds a row by code and kind: code 5 with kind 2 is "LC12/13", with kind 0
    // "C12/15". An unknown code gives row 0.
    EXPECT_EQ(rowText(f, VA_StrLstMaterial_GetZeile(f, 5, 2)), "LC12/13");
    EXPECT_EQ(rowText(f, VA_StrLstMaterial_GetZeile(f, 5, 0)), "C12/15");
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(f, 99, 0), 0);
    VA_StrLstMaterial_Destroy(f);

    // The flags (1, 8) give only the 15 rows with codes 5..19, and alpha is 1.
    VA_STRLST_MATERIAL *n = VA_StrLstMaterial_Create_Beton(1, 8);
    ASSERT_EQ(n->count, 15);
    EXPECT_EQ(n->codes[0], 5);
    EXPECT_EQ(n->codes[14], 19);
    EXPECT_EQ(n->alpha, 1);
    VA_StrLstMaterial_Destroy(n);
    // Destroying a null list is accepted.
    VA_StrLstMaterial_Destroy(nullptr);
}

TEST(MaterialLists, SteelRowsByMode)
{
    // Modes 0 and 2 give 3 and 8 rows; mode 1 names its fifth row differently from mode 2.
    VA_STRLST_MATERIAL *s = VA_StrLstMaterial_Create_Stahl(0);
    ASSERT_EQ(s->count, 3);
    EXPECT_EQ(rowText(s, 0), "BSt 220/340");
    EXPECT_EQ(s->kinds[0], 0x10);
    VA_StrLstMaterial_Destroy(s);
    VA_STRLST_MATERIAL *e = VA_StrLstMaterial_Create_Stahl(2);
    ASSERT_EQ(e->count, 8);
    EXPECT_EQ(rowText(e, 4), "B500A");
    EXPECT_EQ(rowText(e, 5), "B500B");
    EXPECT_EQ(e->kinds[7], 32);
    EXPECT_EQ(e->codes[7], 5);
    VA_StrLstMaterial_Destroy(e);
    VA_STRLST_MATERIAL *d = VA_StrLstMaterial_Create_Stahl(1);
    EXPECT_EQ(rowText(d, 4), "BSt 500 (A)");
    VA_StrLstMaterial_Destroy(d);
}

// A register sheet whose fill shows a concrete list with "frei" chosen.
struct Shown {
    VA_STRLST_MATERIAL *list = nullptr;
    CONCRET_1_PARAM rec;
    int sel = 0;
    int height = -1;
    int area = -1;
};
// The fill callback only receives the area and an int, so it reads its list, record and selection
// from this global.
Shown g_shown;

void fillConcrete(int area, int)
{
    g_shown.area = area;
    // The height that `VA_CONCRET_1` returns is kept for the test to check.
    g_shown.height = VA_CONCRET_1(area, 20, 30, &g_shown.rec, g_shown.list, &g_shown.sel);
}

void shootMaterial()
{
    KVXSheetCanvasSave(screenshot("concrete_inline.png").c_str());
}

TEST(MaterialSheets, FreeConcreteShowsItsParametersInline)
{
    // KVXSheetPresenter returns the presenter in use before, and the test restores it at the end.
    int presenter = KVXSheetPresenter(0);
    KVXScriptClear();
    g_shown.list = VA_StrLstMaterial_Create_Beton(1, 7);
    InitBetonDIN1045_1(&g_shown.rec, 3, 0, 2200.0);
    // Row 34 is "frei", which shows the concrete's parameters inline.
    g_shown.sel = 34;
    VA_PS ps;
    InitVA_PS(&ps);
    snprintf(ps.title, sizeof ps.title, "%s", "Beton");
    ps.height = 260;
    ps.width = 480;
    VA_REG reg;
    InitVA_REG(1, &reg);
    snprintf(reg.name, sizeof reg.name, "%s", "Material");
    reg.fill = fillConcrete;
    KVXScriptMove(5, 5);
    // The canvas is saved from inside the running sheet. The hook is reset afterwards so that
    // later sheets do not call it.
    Set_CallSometimesFunc_to_PS(shootMaterial);
    VA_EditPropertySheetRegister2(&ps, 1, &reg);
    Set_CallSometimesFunc_to_PS(nullptr);
    // The list and the inline parameters take 183 pixels.
    EXPECT_EQ(g_shown.height, 183);
    // Broken off, the displayed units went back: f_ck is in kN/m² again.
    EXPECT_DOUBLE_EQ(g_shown.rec.f_ck, 25000.0);
    VA_StrLstMaterial_Destroy(g_shown.list);
    KVXScriptClear();
    KVXSheetPresenter(presenter);
}

TEST(MaterialSheets, BreakGivesTheCallersValuesBack)
{
    int presenter = KVXSheetPresenter(0);
    KVXScriptClear();
    CONCRET_1_PARAM c;
    InitBetonDIN1045_1(&c, 7, 0, 2200.0);
    c.f_ck = 41000.0;
    c.alpha = 0.7;
    CONCRET_1_PARAM before = c;
    // With nothing scripted the sheet ends with 0, and every value the caller changed, its name
    // too, is left as it was.
    EXPECT_EQ(Edit_CONCRET_1_PARAM(&c), 0);
    EXPECT_DOUBLE_EQ(c.f_ck, before.f_ck);
    EXPECT_DOUBLE_EQ(c.alpha, 0.7);
    EXPECT_STREQ(c.name, before.name);

    STEEL_1_PARAM s;
    InitStahlDIN1045_1(&s, 1);
    s.f_yk = 555000.0;
    EXPECT_EQ(Edit_STEEL_1_PARAM(&s), 0);
    EXPECT_DOUBLE_EQ(s.f_yk, 555000.0);
    KVXSheetPresenter(presenter);
}

} // namespace

// Table heads, legends and the program hint display of the view areas:
// column defaults and widths, where titles, units and the rule go, which
// legend lines are written, and the hint counts with their button.
#include "viewareafixture.h"

#include <string>
#include <vector>

#include "base/kvxalloc.h"
#include "sheets/vatabkopf.h"

using namespace viewarea;

namespace {

// The head starts zeroed, so each test fills only what it needs, and TearDown frees whatever a
// test allocated into it.
struct Head : ViewAreaTest {
    int area = -1;
    VA_TAB_KOPF head{};
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(100, 100, 600, 500);
        area = Add_Scrollable_View_Area(110, 110, 590, 490, 0, 0);
        VA_Area(area);
    }
    void TearDown() override
    {
        VA_Tab_Kopf_Free(&head);
        ViewAreaTest::TearDown();
    }
    // The text members of the area, by text.
    std::vector<SVA_MEMBER *> texts(const char *text = nullptr)
    {
        std::vector<SVA_MEMBER *> out;
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            if (m->kind == SVA_TEXT && (!text || std::string(m->text) == text))
                out.push_back(m);
        return out;
    }
};

TEST_F(Head, ColumnsLineUpFromTheHeadsOrigin)
{
    // Allocation gives every column its defaults ("Welcher Faktor ?", x 136 for the third) and no
    // rule end (-1).
    VA_InitAlloc_Tab_Kopf2(&head, 3);
    EXPECT_STREQ(head.columns[2].description, "Welcher Faktor ?");
    EXPECT_EQ(head.columns[2].x, 136);
    EXPECT_EQ(head.lineend, -1);
    head.x0 = 10;
    // Only added columns count toward the width. With none added it is x0 + 8 = 18, which is also
    // where the first column starts.
    EXPECT_EQ(VA_Tab_Kopf_Breite(&head), 18);
    // Adding restarts at the first column. Each column of 63 with a gap of 5 moves the next by 68,
    // giving 18, 86 and 154, and a width of 18 + 3 · 68 = 222.
    for (const char *t : {"a", "b", "c"})
        VA_Tab_Kopf_AddSpalte(&head, "", t, "", "", 0, 63, 5);
    EXPECT_EQ(VA_Tab_Kopf_Breite(&head), 222);
    EXPECT_EQ(head.columns[0].x, 18);
    EXPECT_EQ(head.columns[1].x, 86);
    EXPECT_EQ(head.columns[2].x, 154);

    VA_TAB_SPALTE *columns = nullptr;
    VA_TAB_KOPF other{};
    other.x0 = 33;
    // The older form hands the columns back through the pointer and leaves the head's columns null
    // and x0 as it was. The caller frees them.
    VA_InitAlloc_Tab_Kopf(&other, 2, &columns);
    EXPECT_EQ(other.columns, nullptr);
    EXPECT_EQ(other.x0, 33);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns[1].width, 63);
    iFreeN_(&columns);
}

TEST_F(Head, TitlesWithoutSecondRowsSitLower)
{
    VA_InitAlloc_Tab_Kopf2(&head, 2);
    VA_Tab_Kopf_AddSpalte(&head, "", "Last", "", "", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&head, "", "Dauer", "", "", 0, 63, 5);
    // With no unit row the titles sit at 84 for a call at y 100. The rule is the third member and
    // ends at x + the head's width.
    VA_Refresh_Tab_Kopf2(10, 100, &head);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts("Last")[0]->y, 84);
    EXPECT_EQ(memberCount(area, SVA_LINE), 1);
    EXPECT_EQ(member(area, 2)->x2, 10 + VA_Tab_Kopf_Breite(&head));

    Clear_Scrollable_View_Area(area);
    snprintf(head.columns[1].unit, sizeof head.columns[1].unit, "%s", "kN");
    // A unit in any column lifts every title to 69 and puts the grey unit at 85. A set rule end
    // replaces the computed one.
    head.lineend = 400;
    VA_Refresh_Tab_Kopf2(10, 100, &head);
    EXPECT_EQ(texts("Last")[0]->y, 69);
    ASSERT_EQ(texts("kN").size(), 1u);
    EXPECT_EQ(texts("kN")[0]->y, 85);
    EXPECT_EQ(texts("kN")[0]->colour, Nearest_RGB_Color(160, 160, 164));
    EXPECT_EQ(SCVIEW[area].last->x2, 400);
}

TEST_F(Head, TheFirstHeadDrawsTitlesUnitsAndItsRule)
{
    VA_TAB_SPALTE *columns = nullptr;
    VA_InitAlloc_Tab_Kopf(&head, 2, &columns);
    snprintf(columns[0].index, sizeof columns[0].index, "%s", "d");
    VA_Refresh_Tab_Kopf(20, 60, 0, 2, columns);
    EXPECT_EQ(texts("???").size(), 4u); // two titles, two units
    EXPECT_EQ(texts("d").size(), 1u);  // the first title's index
    EXPECT_EQ(memberCount(area, SVA_LINE), 1);
    EXPECT_EQ(SCVIEW[area].last->x2, 20 + 68 + 63 + 5);
    EXPECT_EQ(VA_GetFnt(), 0x1000);
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
    Clear_Scrollable_View_Area(area);
    // With no columns nothing is drawn.
    VA_Refresh_Tab_Kopf(20, 60, 0, 0, columns);
    EXPECT_EQ(memberCount(area), 0);
    iFreeN_(&columns);
}

TEST_F(Head, TheLegendListsDescribedColumnsOnly)
{
    VA_InitAlloc_Tab_Kopf2(&head, 2);
    head.columns[0].description[0] = head.columns[1].description[0] = '\0';
    // With every description empty no line is written, but the grey colour is still set.
    VA_Refresh_Tab_Legende(10, 30, 2, head.columns);
    EXPECT_EQ(memberCount(area), 0);
    EXPECT_EQ(VA_GetFgc(), Nearest_RGB_Color(128, 128, 128));

    snprintf(head.columns[0].title, sizeof head.columns[0].title, "%s", "Festigkeit");
    snprintf(head.columns[0].index, sizeof head.columns[0].index, "%s", "mk");
    snprintf(head.columns[0].description, sizeof head.columns[0].description, "%s", "Biegefestigkeit");
    VA_Refresh_Tab_Legende(10, 30, 2, head.columns);
    ASSERT_EQ(texts("Biegefestigkeit").size(), 1u);
    EXPECT_EQ(texts("Biegefestigkeit")[0]->x, 10 + 97); // 8 * 10 + 6 * 2 + 5
}

TEST_F(Head, HintsCountWhatIsSwitchedOffAndTheButtonSwitchesThemOn)
{
    // All four hints on gives "keiner" and an inactive button offering 0.
    VA_HINWEISE hints = {{1, 1, 1, 1}};
    VA_Hinweis_Refresh(area, &hints, 480);
    EXPECT_EQ(texts("Von insgesamt vier m\x94glichen Programmhinweisen ist").size(), 1u);
    EXPECT_EQ(texts("keiner").size(), 1u);
    SVA_MEMBER *button = nullptr;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_ACTIONBUTTON)
            button = m;
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->text2, "0 Hinweis wieder aktivieren");
    EXPECT_EQ(*button->active, 0);

    // Two hints off gives the plural wording, "zwei", and an active button offering 2.
    hints.hint[1] = hints.hint[3] = 0;
    Clear_Scrollable_View_Area(area);
    VA_Hinweis_Refresh(area, &hints, 480);
    EXPECT_EQ(texts("Von insgesamt vier m\x94glichen Programmhinweisen sind").size(), 1u);
    EXPECT_EQ(texts("zwei").size(), 1u);
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_ACTIONBUTTON)
            button = m;
    EXPECT_STREQ(button->text2, "2 Hinweise wieder aktivieren");
    EXPECT_EQ(*button->active, 1);
    KVXScrollAreaCanvasSave(SCVIEW[area].ps_handle, screenshot("vahinweis.png").c_str());
    Refresh_Scrollable_View_Area(area);
    KVXScrollAreaCanvasSave(SCVIEW[area].ps_handle, screenshot("vahinweis.png").c_str());

    // The button pressed: the next display has every hint on again.
    *button->bound = button->font;
    Clear_Scrollable_View_Area(area);
    VA_Hinweis_Refresh(area, &hints, 480);
    EXPECT_EQ(hints.hint[1] + hints.hint[3], 2);
    EXPECT_EQ(VA_GetFgc(), Nearest_Color_Index(0, 95, 0));
    EXPECT_EQ(VA_GetBgc(), Nearest_RGB_Color(255, 251, 240));
}

} // namespace

// Scrollable tables: their lines, the rows and buttons a refresh adds, the
// input step that deletes, duplicates and appends lines, sorting a column,
// filling a column on its sheet (bounded by the table's own lines), the
// table records running out; and boxed text.
#include "viewareafixture.h"

#include <cstddef>
#include <vector>

#include "sheets/boxtext.h"
#include "sheets/sctable.h"
#include "sheets/sctable_p.h"
#include "sheets/vafields.h"

using namespace viewarea;

namespace {

// One record per table line; the table is created with sizeof(Line). wert is the value the tests
// read back, and nummer keeps the 1-based fill order so the sort test can tell equal values apart.
struct Line {
    double wert;
    int nummer;
};

// Counts the row callback's calls with mode 1; tests reset it before a refresh.
int g_rows = 0;
// Its address is the last argument of every number field the row callback makes, and it stays 1
// for the whole run.
int g_edit = 1;
// A row with a number field on the line's value.
void field_row(int, int, int x, int y, void *line)
{
    // The field is placed 30 pixels right and 15 down from the row origin the table passes in.
    VA_Float(x + 30, y + 15, &((Line *)line)->wert, 6, 1, &g_edit);
}
// Set once a screenshot of the column sheet was saved, so later calls of shoot do nothing; a save
// that does not return 1 is tried again on the next call.
bool g_shot = false;
void shoot()
{
    if (!g_shot)
        g_shot = KVXSheetCanvasSave(screenshot("sctable_column_sheet.png").c_str()) == 1;
}
// A refresh with two lines calls this twice with mode 1 (first test below); the other calls and
// arguments are ignored.
void row(int mode, int, int, int, void *)
{
    g_rows += mode == 1;
}

// The area starts at (110, 110), so a content point (x, y) is the screen point (110 + x, 110 + y)
// while the area is not scrolled.
struct Table : ViewAreaTest {
    int area = -1, table = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(100, 100, 500, 400);
        area = Add_Scrollable_View_Area(110, 110, 490, 390, 0, 0);
        // A negative handle means no table record was free (see RecordsRunOutAfter55).
        table = Add_Tabel_to_Scrollable_View_Area(area, 30, 10, 300, 20, sizeof(Line), row);
        ASSERT_GE(table, 0);
    }
    void TearDown() override
    {
        // Freeing every table here keeps records from piling up across tests; RecordsRunOutAfter55
        // counts the free records and expects only the fixture's own table to be in use.
        Free_All_Tabels_of_Scrollable_View_Area(area);
        ViewAreaTest::TearDown();
    }
    void fill(std::vector<double> values)
    {
        int k = 0;
        for (double v : values) {
            Line l = {v, ++k};
            Fill_Line_of_Scrollable_Table(table, &l);
        }
    }
    // Walks the lines from first to last through the table's own cursor; an empty table gives an
    // empty vector.
    std::vector<double> values()
    {
        std::vector<double> out;
        for (void *l = First_Line_of_Scrollable_Table(table); l; l = Next_Line_of_Scrollable_Table(table))
            out.push_back(((Line *)l)->wert);
        return out;
    }
    // The area is emptied first so members from the previous refresh are not counted again; the
    // table then adds its rows and buttons as members, and the area draws them.
    void refresh()
    {
        Clear_Scrollable_View_Area(area);
        Refresh_Scrollable_Table(table);
        Refresh_Scrollable_View_Area(area);
    }
    // Buttons are told apart by the image pointer their member shows.
    int images(const void *image)
    {
        int n = 0;
        for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
            n += m->kind == SVA_TREEVIEW_IMAGE && m->image == image;
        return n;
    }
    // A click on a content point, and the table's input step.
    int click(int x, int y)
    {
        // Both events are taken from the script here so that the press is the current event when
        // the input step runs; the step returns 2 for a button hit and 0 outside the rows.
        KVXScriptClick(110 + x, 110 + y);
        Get_Mouse_Event(); // the move
        Get_Mouse_Event(); // the press
        return Edit_Scrollable_Table(table);
    }
};

TEST_F(Table, RowsAndButtonsUntilTheMaximumIsReached)
{
    Use_Function_in_Scrollable_Table(table, SCVT_DELETE, 250, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_DUPLICATE, 270, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_APPEND, 10, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_LINENUMBERS, 20, 15);
    // Three lines is the limit: with two, the single append button still shows; at three it goes
    // and every duplicate button shows the other image.
    Set_Maximum_Size_of_Scrollable_Tabel(table, 3);
    fill({1, 2});
    g_rows = 0;
    refresh();
    EXPECT_EQ(g_rows, 2);
    EXPECT_EQ(images(_SCVT_Remove_IMAGE), 2);
    EXPECT_EQ(images(_SCVT_Duplic_IMAGE), 2);
    EXPECT_EQ(images(_SCVT_Create_IMAGE), 1);
    fill({3});
    refresh();
    EXPECT_EQ(images(_SCVT_Create_IMAGE), 0);
    EXPECT_EQ(images(_SCVT_Duplic_IMAGE), 0);
    EXPECT_EQ(images(_SCVT_DuplicX_IMAGE), 3);
    // Line numbers start at 1.
    EXPECT_EQ(Inquire_LineNumber_of_Scrollable_Table_Line(table, First_Line_of_Scrollable_Table(table)), 1);
    KVXScrollAreaCanvasSave(SCVIEW[area].ps_handle, screenshot("sctable_full.png").c_str());
}

TEST_F(Table, DeleteDuplicateAndAppendThroughTheInputStep)
{
    Use_Function_in_Scrollable_Table(table, SCVT_DELETE, 250, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_DUPLICATE, 270, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_APPEND, 10, 2);
    Line neu = {9, 0};
    // The record appended by the append button is a copy of these default data, hence the 9 below.
    Set_DefaultData_of_Scrollable_Table(table, &neu);
    fill({5});
    Refresh_Scrollable_View_Area(area);
    refresh();
    // Duplicating the last line appends the copy at the end.
    EXPECT_EQ(click(289, 40), 2);
    EXPECT_EQ(values(), (std::vector<double>{5, 5}));
    refresh();
    // y is 30 plus two 20-pixel rows plus 10, the middle of the row under the two lines, where the
    // single append button sits.
    EXPECT_EQ(click(37, 30 + 2 * 20 + 10), 2);
    EXPECT_EQ(values(), (std::vector<double>{5, 5, 9}));
    // Deleting every line leaves an empty table.
    for (int n = 3; n > 0; --n) {
        refresh();
        // Each pass hits the first row's delete button again, since the rows below move up after a
        // deletion.
        EXPECT_EQ(click(267, 40), 2);
    }
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(table), 0);
    EXPECT_EQ(First_Line_of_Scrollable_Table(table), nullptr);
    // Outside the table's rows nothing happens.
    refresh();
    EXPECT_EQ(click(350, 200), 0);
}

TEST_F(Table, DownInAFieldGoesOnInTheRowBelow)
{
    Free_Tabel_of_Scrollable_View_Area(table);
    // This table's rows carry number fields, so the input step edits values instead of only
    // pressing buttons.
    table = Add_Tabel_to_Scrollable_View_Area(area, 30, 10, 300, 20, sizeof(Line), field_row);
    fill({1, 2, 3});
    VA_Area(area);
    refresh();
    // The second row's field (content 47, 65), a value, Down, a value, and
    // a click elsewhere.
    KVXScriptClick(110 + 55, 110 + 61);
    KVXScriptText("7");
    // Down moves editing to the same field in the third row, which then takes 9.
    KVXScriptKey(KVX_KEY_DOWN);
    KVXScriptText("9");
    // The click outside the table ends editing; the two events taken below belong to the first
    // click, and the step then reads the rest of the script.
    KVXScriptClick(110 + 350, 110 + 250);
    Get_Mouse_Event();
    Get_Mouse_Event();
    EXPECT_EQ(Edit_Scrollable_Table(table), 1);
    EXPECT_EQ(values(), (std::vector<double>{1, 7, 9}));
    // The last click was consumed, so no left button is left pending.
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Table, SortingByAColumn)
{
    fill({3, 1, 2, 1});
    Add_ColumnMenue_t0_Scrollable_Table(table, 50, 10, 0, 1, nullptr, offsetof(Line, wert));
    // The sort functions take the table and column from these globals, so both are set first and
    // cleared at the end to leave no pointers for later tests.
    WORK_TAB = scvt_table(table);
    WORK_COLUMN_MENUE = WORK_TAB->first_column;
    SortUp_TabColumn();
    EXPECT_EQ(values(), (std::vector<double>{1, 1, 2, 3}));
    // Equal values need no exchange: the first 1 was line 2.
    EXPECT_EQ(((Line *)First_Line_of_Scrollable_Table(table))->nummer, 2);
    SortDown_TabColumn();
    EXPECT_EQ(values(), (std::vector<double>{3, 2, 1, 1}));
    // A column beyond the line record is left alone.
    Add_ColumnMenue_t0_Scrollable_Table(table, 90, 10, 0, 1, nullptr, sizeof(Line));
    WORK_COLUMN_MENUE = WORK_TAB->last_column;
    SortUp_TabColumn();
    EXPECT_EQ(values(), (std::vector<double>{3, 2, 1, 1}));
    WORK_TAB = nullptr;
    WORK_COLUMN_MENUE = nullptr;
}

TEST_F(Table, FillingAColumnOnItsSheetStaysWithinTheTable)
{
    fill({0, 0, 0});
    Add_ColumnMenue_t0_Scrollable_Table(table, 50, 10, 0, 3, "%6.1f", offsetof(Line, wert));
    // Define_TabColumn also works on the globals, as in the sort test.
    WORK_TAB = scvt_table(table);
    WORK_COLUMN_MENUE = WORK_TAB->first_column;
    // The sheet (326 x 238) opens centred on the screen.
    const int x = 512 - 163, y = 384 - 119;
    struct {
        const char *keys;
        std::vector<double> expected;
    } cases[] = {
        {"2\r3\r10\r5\r", {0, 10, 15}},         // lines 2 to 3
        {"2\r1000\r1\r1\r", {0, 1, 2}},         // beyond the last line: up to it
        {nullptr, {4, 6, 8}},                   // the whole column
    };
    for (auto &c : cases) {
        if (c.keys) {
            KVXScriptClick(x + 116, y + 73); // "Zeilenausschnitt"
            KVXScriptClick(x + 114, y + 100);
            KVXScriptText(c.keys);
        } else {
            KVXScriptClick(x + 116, y + 56); // "gesamte Spalte"
            KVXScriptClick(x + 260, y + 142);
            KVXScriptText("4\r2\r");
        }
        // The sheet's closing click is queued after the keys, so the sheet returns only once every
        // value was typed.
        KVXScriptClick(x + 285 + 12, y + 210 + 11);
        // shoot runs while the sheet is open and is removed afterwards so later sheets save
        // nothing.
        Set_CallSometimesFunc_to_PS(shoot);
        Define_TabColumn();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(values(), c.expected);
        EXPECT_EQ(KVXScriptPending(), 0);
    }
    // Filling never adds lines, not even with an end line of 1000.
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(table), 3);
    WORK_TAB = nullptr;
    WORK_COLUMN_MENUE = nullptr;
}

TEST_F(Table, RecordsRunOutAfter55)
{
    std::vector<int> made;
    int h;
    // Adding stops at the first negative handle, when no record is free.
    while ((h = Add_Tabel_to_Scrollable_View_Area(area, 0, 0, 10, 20, 8, nullptr)) >= 0)
        made.push_back(h);
    EXPECT_EQ(made.size() + 1, (size_t)SCVT_MAX); // the fixture holds one
    // A negative handle or SCVT_MAX is outside the records and gives an empty answer.
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(-1), 0);
    EXPECT_EQ(First_Line_of_Scrollable_Table(SCVT_MAX), nullptr);
    Free_Tabel_of_Scrollable_View_Area(made[0]);
    // The freed record is handed out again.
    EXPECT_EQ(Add_Tabel_to_Scrollable_View_Area(area, 0, 0, 10, 20, 8, nullptr), made[0]);
}

TEST(BoxText, FrameFillAndTextInsideTheFrame)
{
    KVXDrawClear();
    int colour = pxQFgc();
    Draw_Box_Text(10, 10, 110, 40, "Text", 209, 3, 0x1000, BLACK_CI, 0xFFFFFF);
    bool fill = false, text = false;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (p->kind == PX_PRIM_RECT)
            fill = p->x1 == 12 && p->y1 == 12 && p->x2 == 108 && p->y2 == 38;
        if (p->kind == PX_PRIM_BTXT)
            text = p->x1 == 15 && p->x2 == 107 && p->mode == 209 && p->font == 0x1000;
    }
    EXPECT_TRUE(fill);
    EXPECT_TRUE(text);
    // The foreground colour is put back after drawing.
    EXPECT_EQ(pxQFgc(), colour);
    KVXDrawClear();
    // With no colour for the fill or the text, only the frame's lines are drawn.
    Draw_Box_Text(10, 10, 110, 40, "Text", 209, 1, -1, BOX_TEXT_NONE, BOX_TEXT_NONE);
    for (int i = 0; i < KVXDrawCount(); ++i)
        EXPECT_EQ(KVXDrawAt(i)->kind, PX_PRIM_LINE);
    EXPECT_GT(KVXDrawCount(), 0);
}

} // namespace

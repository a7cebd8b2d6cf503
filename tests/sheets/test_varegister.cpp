// A register sheet with two registers (number fields with limits, a list,
// on/off, alternative and picture buttons, a read-only field shown in
// another unit; a table of loads with its buttons) edited by a script
// through the editor's event loop: values within their limits are taken,
// values beyond them are refused with the router's message, a break leaves
// the caller's data as it was, OK takes the values over. Its drawing is
// compared with an expected picture; the Qt presenter shows it offscreen.
#include "notbremse.h"
#include "viewareafixture.h"

#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "sheets/msg.h"
#include "sheets/sctable.h"
#include "sheets/vaareainfo.h"
#include "sheets/vafields.h"
#include "sheets/varegister.h"
#include "sheets/varollover.h"

using namespace viewarea;

namespace {

struct Last {
    double wert;
    double dauer;
};

struct Wand {
    double laenge = 2.5; // m, edited in cm
    int anzahl = 3;
    int art = 0;
    int verklebt = 0;
    int seite = 1;
    double dicke = 0.015; // m, shown in mm, read-only
    Last lasten[4] = {{1.5, 10}, {2.5, 20}};
    int nlasten = 2;
};

char MATERIAL[3][20] = {"Nadelholz C24", "Brettschichtholz", "OSB/3"};

// The scenario the callbacks work on: the caller's working copy, the steps
// of the script and what the fills saw.
struct Scenario {
    Wand work;
    std::vector<std::function<void()>> steps;
    size_t step = 0;
    int area[2] = {-1, -1};
    int ax = 0, ay = 0; // screen position of the areas' content
    int bild = 0;
    int table = -1;
    bool shot = false;
    std::string picOn, picOff;
};
Scenario *g = nullptr;
int ON = 1, EDIT = 1, READONLY = -1;

// Screen position of a content point of the areas.
int sx(int x)
{
    return g->ax + x;
}
int sy(int y)
{
    return g->ay + y;
}

// The next step's checks and script, once the last one's events are taken.
// Every script ends with the mouse moving over the area, which ends the
// sheet's edit after the step's own events, so that the area is filled
// again and the next step can look at it.
void next_step()
{
    if (KVXScriptPending() != 0 || g->step >= g->steps.size())
        return;
    g->steps[g->step++]();
    KVXScriptMove(sx(395), sy(245));
}

void fill_wand(int area, int)
{
    g->area[0] = area;
    Inquire_Scrollable_View_Area_Position(area, &g->ax, &g->ay);
    Wand &w = g->work;
    VA_Text(10, 25, "L\x84nge", &ON);
    VA_FloatFMM(110, 25, &w.laenge, 100.0, 8, 1, 10.0, 1000.0, (char *)"Wandl\x84nge", &EDIT);
    VA_Text(200, 25, "cm", &ON);
    VA_Text(10, 50, "Anzahl", &ON);
    VA_IntMM(110, 50, &w.anzahl, 4, 1, 20, &EDIT);
    VA_Text(10, 75, "Material", &ON);
    VA_StrLst(110, 75, MATERIAL[0], nullptr, 20, 3, &w.art, &EDIT);
    VA_LogBut(10, 100, "Fugen verklebt", &w.verklebt, &EDIT);
    VA_RollOverAddComment("Platten auf den Rippen verklebt", 1, 0);
    const char *on = g->picOn.c_str(), *off = g->picOff.c_str();
    VAAddAltBildButton(area, 10, 125, 1, &w.seite, on, off, on, off, &ON);
    VA_Text(30, 125, "oben", &ON);
    VAAddAltBildButton(area, 90, 125, 2, &w.seite, on, off, on, off, &ON);
    VA_Text(110, 125, "unten", &ON);
    VAAddBildButton(area, 250, 100, 40, 35, 0, 0, on, nullptr, WHITE_CI, 7, &g->bild, 1);
    VA_Text(10, 160, "Dicke", &ON);
    VA_FloatF(110, 160, &w.dicke, 1000.0, 8, 1, &READONLY);
    VA_Text(200, 160, "mm", &ON);
    next_step();
}

void line_last(int, int, int x, int y, void *line)
{
    Last *l = (Last *)line;
    VA_Float(x + 30, y + 15, &l->wert, 8, 2, &EDIT);
    VA_Float(x + 130, y + 15, &l->dauer, 6, 1, &EDIT);
}

void init_lasten(int table)
{
    g->table = table;
    Use_Function_in_Scrollable_Table(table, SCVT_DELETE, 300, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_DUPLICATE, 320, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_APPEND, 10, 2);
    Use_Function_in_Scrollable_Table(table, SCVT_LINENUMBERS, 25, 15);
    Set_Maximum_Size_of_Scrollable_Tabel(table, 4);
    Last neu = {1.0, 5.0};
    Set_DefaultData_of_Scrollable_Table(table, &neu);
    Add_ColumnMenue_t0_Scrollable_Table(table, 100, 18, 0, 3, "%8.2f", offsetof(Last, wert));
    for (int i = 0; i < g->work.nlasten; ++i)
        Fill_Line_of_Scrollable_Table(table, &g->work.lasten[i]);
}

void fill_lasten(int area, int)
{
    g->area[1] = area;
    VA_Fnt(0x11000);
    VA_Text(40, 12, "Last", &ON);
    VA_Text(160, 12, "Dauer", &ON);
    VA_Fnt(0x1000);
    next_step();
}

// Takes the table's lines over into the working copy.
int check_lasten(int table)
{
    Wand &w = g->work;
    w.nlasten = 0;
    for (void *l = First_Line_of_Scrollable_Table(table); l && w.nlasten < 4;
         l = Next_Line_of_Scrollable_Table(table))
        w.lasten[w.nlasten++] = *(Last *)l;
    return 0;
}

void info(char *text)
{
    snprintf(text, 200, "%s", "L\x84ngen in cm, Lasten in kN/m");
}

void shoot()
{
    if (g && !g->shot) {
        g->shot = true;
        KVXSheetCanvasSave(screenshot("varegister_sheet.png").c_str());
    }
}

struct RegisterSheet : ViewAreaTest {
    testutil::TempDir dir;
    Scenario scenario;
    VA_PS ps;
    VA_REG regs[2];
    int mode = 0;

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        mode = OUTPUT_MODE;
        MsgModeSet(0);
        g = &scenario;
        scenario.picOn = bitmap(dir, "an.bmp", 13, 13, [](QPainter &p) {
            p.setBrush(QColor(40, 140, 40));
            p.drawEllipse(1, 1, 10, 10);
        });
        scenario.picOff = bitmap(dir, "aus.bmp", 13, 13, [](QPainter &p) {
            p.setBrush(QColor(220, 220, 220));
            p.drawEllipse(1, 1, 10, 10);
        });
        InitVA_PS(&ps);
        snprintf(ps.title, sizeof ps.title, "%s", "Wand bearbeiten");
        ps.width = 420;
        ps.height = 260;
        ps.info = info;
        InitVA_REG(2, regs);
        snprintf(regs[0].name, sizeof regs[0].name, "%s", "Wand");
        snprintf(regs[1].line1, sizeof regs[1].line1, "%s", "horizontal");
        snprintf(regs[1].name, sizeof regs[1].name, "%s", "Lasten");
        regs[0].fill = fill_wand;
        regs[1].fill = fill_lasten;
        regs[1].init = init_lasten;
        regs[1].check = check_lasten;
        regs[1].linesize = sizeof(Last);
        regs[1].linefunc = line_last;
        regs[1].tabley = 30;
    }

    void TearDown() override
    {
        Set_CallSometimesFunc_to_PS(nullptr);
        g = nullptr;
        MsgModeSet(mode);
        ViewAreaTest::TearDown();
    }

    // The caller's way: edit a copy, take it over when confirmed.
    int edit(Wand &w)
    {
        scenario.work = w;
        int r = VA_EditPropertySheetRegister2(&ps, 2, regs);
        if (r)
            w = scenario.work;
        return r;
    }

    // A number typed into the field at a content point, taken by a click
    // on empty space.
    static void type_into(int x, int y, const char *text)
    {
        KVXScriptClick(sx(x), sy(y));
        KVXScriptText(text);
        KVXScriptClick(sx(380), sy(235));
    }

    // The tabs: the bar lies 40 pixels above the content, 10 left of it.
    static void click_tab(int k) { KVXScriptClick(sx(-10) + k * 220 + 60, sy(-40) + 15); }
    // OK and break: the button row at the sheet's bottom.
    static void click_ok() { KVXScriptClick(sx(-18) + 455 - 23 - 8 + 12, sy(-81) + 385 - 29 + 11); }
    static void click_break() { KVXScriptClick(sx(-18) + 8 - 3 + 12, sy(-81) + 385 - 29 + 11); }
};

// The lines the table of the second register holds.
std::vector<Last> table_lines()
{
    std::vector<Last> out;
    for (void *l = First_Line_of_Scrollable_Table(g->table); l; l = Next_Line_of_Scrollable_Table(g->table))
        out.push_back(*(Last *)l);
    return out;
}

TEST_F(RegisterSheet, ScriptTakesValuesWithinLimitsRefusesOthersAndOkTakesThemOver)
{
    int messages = KVXMessageCount();
    auto &s = scenario.steps;
    // A length beyond its limit is refused with the router's message and
    // set to the limit.
    s.push_back([] { type_into(125, 21, "1500"); });
    s.push_back([&] {
        EXPECT_EQ(KVXMessageCount(), messages + 1);
        EXPECT_STREQ(KVXMessageLast(), "HINWEIS: Wandl\x84nge darf den Wert 1000.0 nicht \x81" "berschreiten.");
        EXPECT_DOUBLE_EQ(g->work.laenge, 1000.0);
        type_into(125, 21, "450");
    });
    // Within the limits: taken without a message.
    s.push_back([&] {
        EXPECT_EQ(KVXMessageCount(), messages + 1);
        EXPECT_DOUBLE_EQ(g->work.laenge, 450.0);
        type_into(125, 46, "25");
    });
    // The count is held to its limits.
    s.push_back([] {
        EXPECT_EQ(VA_Int_Getvalue(&g->work.anzahl), 20);
        KVXScriptClick(sx(130), sy(71));
        KVXScriptKey(KVX_KEY_DOWN);
        KVXScriptKey(KVX_KEY_ENTER);
    });
    s.push_back([] {
        EXPECT_EQ(g->work.art, 1);
        KVXScriptClick(sx(16), sy(96));   // on/off button
        KVXScriptClick(sx(96), sy(121));  // the second alternative
        KVXScriptClick(sx(270), sy(118)); // the picture button
    });
    s.push_back([] {
        EXPECT_EQ(g->work.verklebt, 1);
        EXPECT_EQ(g->work.seite, 2);
        EXPECT_EQ(g->bild, 7);
        click_tab(1);
    });
    // The table: duplicate the first line, append one (the maximum of four
    // is reached), delete the first, then edit the second.
    s.push_back([] {
        EXPECT_EQ(Get_VA_REG_CURRENT_REG(), 1);
        ASSERT_EQ(table_lines().size(), 2u);
        KVXScriptClick(sx(30 + 320 + 9), sy(30 + 10));
    });
    s.push_back([] {
        std::vector<Last> l = table_lines();
        ASSERT_EQ(l.size(), 3u);
        EXPECT_DOUBLE_EQ(l[1].wert, 1.5);
        KVXScriptClick(sx(30 + 10 + 17), sy(30 + 3 * 20 + 10));
    });
    s.push_back([] {
        std::vector<Last> l = table_lines();
        ASSERT_EQ(l.size(), 4u);
        EXPECT_DOUBLE_EQ(l[3].dauer, 5.0);
        KVXSheetCanvasSave(screenshot("varegister_table_full.png").c_str());
        KVXScriptClick(sx(30 + 300 + 7), sy(30 + 10));
    });
    s.push_back([] {
        ASSERT_EQ(table_lines().size(), 3u);
        type_into(75, 30 + 20 + 11, "7,5");
    });
    s.push_back([] {
        std::vector<Last> l = table_lines();
        ASSERT_EQ(l.size(), 3u);
        EXPECT_DOUBLE_EQ(l[1].wert, 7.5);
        click_ok();
    });

    Set_CallSometimesFunc_to_PS(shoot);
    Wand w;
    EXPECT_EQ(edit(w), 1);
    EXPECT_EQ(scenario.step, s.size());
    EXPECT_DOUBLE_EQ(w.laenge, 4.5);
    EXPECT_EQ(w.anzahl, 20);
    EXPECT_EQ(w.art, 1);
    EXPECT_EQ(w.verklebt, 1);
    EXPECT_EQ(w.seite, 2);
    EXPECT_DOUBLE_EQ(w.dicke, 0.015);
    ASSERT_EQ(w.nlasten, 3);
    EXPECT_DOUBLE_EQ(w.lasten[0].wert, 1.5);
    EXPECT_DOUBLE_EQ(w.lasten[1].wert, 7.5);
    EXPECT_DOUBLE_EQ(w.lasten[2].wert, 1.0);
    // Nothing of the sheet is left behind.
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(NFL, 0);
    EXPECT_EQ(NINT, 0);
    EXPECT_EQ(NAREA, 0);
    EXPECT_EQ(ROLLOVER_AKITV, 0);
    EXPECT_EQ(ps.startreg, 1);
}

TEST_F(RegisterSheet, BreakLeavesTheCallersDataAsItWas)
{
    auto &s = scenario.steps;
    s.push_back([] { type_into(125, 21, "300"); });
    s.push_back([] { type_into(125, 46, "5"); });
    s.push_back([] {
        EXPECT_DOUBLE_EQ(g->work.laenge, 300.0);
        click_tab(1);
    });
    s.push_back([] { KVXScriptClick(sx(30 + 300 + 7), sy(30 + 10)); });
    s.push_back([] { click_break(); });

    Wand w, before;
    EXPECT_EQ(edit(w), 0);
    EXPECT_EQ(scenario.step, s.size());
    EXPECT_DOUBLE_EQ(w.laenge, before.laenge);
    EXPECT_EQ(w.anzahl, before.anzahl);
    EXPECT_EQ(w.nlasten, 2);
    // The working copy got its values back in its own units, and nothing
    // stays registered.
    EXPECT_DOUBLE_EQ(scenario.work.laenge, 3.0);
    EXPECT_EQ(scenario.work.anzahl, 5);
    EXPECT_DOUBLE_EQ(scenario.work.dicke, 0.015);
    EXPECT_EQ(NFL, 0);
    EXPECT_EQ(NINT, 0);
    EXPECT_EQ(NPS, 0);
}

TEST_F(RegisterSheet, DrawingMatchesTheExpectedPicture)
{
    // No script: the sheet is drawn, taken at its first edit, and ends
    // with its break code.
    Set_CallSometimesFunc_to_PS(shoot);
    Wand w;
    EXPECT_EQ(edit(w), 0);
    QImage drawn(QString::fromStdString(screenshot("varegister_sheet.png")));
    ASSERT_FALSE(drawn.isNull());
    QImage expected(QString::fromStdString(testutil::fixture("sheets/fixtures/varegister_sheet.png")));
    ASSERT_FALSE(expected.isNull()) << "expected picture missing";
    long off = differingPixels(drawn, expected, 40);
    EXPECT_GE(off, 0) << "sizes differ";
    EXPECT_LT(off, drawn.width() * drawn.height() / 500);
}

TEST_F(RegisterSheet, PresenterShowsTheSheetOffscreen)
{
    KVXSheetPresenter(2);
    bool seen = false;
    QTimer::singleShot(100, [&] {
        QWidget *window = KVXSheetWindow();
        ASSERT_NE(window, nullptr);
        seen = window->isVisible();
        window->grab().save(QString::fromStdString(screenshot("varegister_presenter.png")));
        KVXScriptClose();
    });
    const testutil::Notbremse notbremse(5000, [] { KVXScriptClose(); });
    Wand w;
    EXPECT_EQ(edit(w), 0);
    EXPECT_TRUE(seen);
}

} // namespace

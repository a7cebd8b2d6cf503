// A sheet with a view area holding members of every kind, driven headless
// by a script of clicks, wheel and keys through the sheet's edit loop and the
// area's input step; and its drawing compared with an expected picture.
#include "viewareafixture.h"

#include <cstring>

#include "platform/velkgrft.h"
#include "sheets/textbox.h"

using namespace viewarea;

namespace {

// The sheet's geometry: the area (110, 140) to (570, 430) less its slider.
const int X0 = 110, Y0 = 140;
const int BREAK_CODE = 3, OK_CODE = 2, AREA_CODE = 1;

const unsigned short TICK[13] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                 0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
const SVA_RASTERDEF RASTER = {13, 13, 2, TICK};
const TREEVIEW_IMAGE TREE = {13, 13, TICK, nullptr};

void cross(int x1, int y1, int x2, int y2, void *data)
{
    ++*(int *)data;
    pxFgc(0x0000C0);
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

struct SheetWithEverything : ViewAreaTest {
    testutil::TempDir dir;
    std::string picture, buttons, symbols;
    int area = -1, escape = 0;
    int toggle = 0, choice = 0, selected = 0, picked = 0, action = 0, index = 2, symbol = 1, drawn = 0;
    int yes = 1;
    double number = 12.5;
    char name[16] = "Wand 1";
    char note[200] = "Erste Zeile\nzweite Zeile ist l\x84nger und wird umbrochen\n";
    STRINGLIST_EINTRAG entries[3] = {{0x000000, (char *)"Nadelholz"},
                                     {0xC00000, (char *)"Laubholz"},
                                     {0x0000C0, (char *)"Brettschichtholz"}};

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        picture = bitmap(dir, "haus.bmp", 40, 35, [](QPainter &p) {
            p.fillRect(5, 15, 30, 20, QColor(200, 80, 40));
            p.setBrush(QColor(90, 90, 90));
            p.drawPolygon(QPolygon({QPoint(2, 16), QPoint(20, 2), QPoint(38, 16)}));
        });
        // Four states side by side (inactive, plain, hover, pressed), 40 x 30.
        buttons = bitmap(dir, "knopf.bmp", 160, 30, [](QPainter &p) {
            const QColor face[4] = {QColor(200, 200, 200), QColor(120, 170, 230), QColor(150, 200, 255),
                                    QColor(60, 110, 170)};
            for (int s = 0; s < 4; ++s) {
                p.fillRect(s * 40 + 2, 2, 36, 26, face[s]);
                p.setPen(Qt::black);
                p.drawText(QRect(s * 40, 0, 40, 30), Qt::AlignCenter, QStringLiteral("OK"));
            }
        });
        // Four symbols of 16 x 16 in a strip; the right column is grey.
        symbols = bitmap(dir, "symbole.bmp", 32, 64, [](QPainter &p) {
            for (int k = 0; k < 4; ++k) {
                for (int col = 0; col < 2; ++col) {
                    p.setBrush(col ? QColor(160, 160, 160) : QColor(30 + 60 * k, 120, 200 - 40 * k));
                    p.setPen(Qt::NoPen);
                    p.drawEllipse(col * 16 + 2, k * 16 + 2, 12, 12);
                }
            }
        });
        define(100, 100, 580, 480, "Ansicht");
        Add_Single_Button_to_PS(110, 442, 1, BREAK_CODE, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(544, 442, 1, OK_CODE, nullptr, SYMBOLIC_OK_RASTER, 0);
        escape = Add_Escape_Area_to_PS(110, 140, 553, 430, 1, AREA_CODE);
        Set_Escape_Area_to_KeyboardEvent(escape, 1);
        area = Add_Scrollable_View_Area(110, 140, 570, 430, 0, 1);
        ASSERT_EQ(area, 0);
        fill();
        Refresh_Scrollable_View_Area(area);
        Activate_Prop_Sheet();
    }

    void fill()
    {
        Clear_Scrollable_View_Area(area);
        Add_Text_to_Scrollable_View_Area(area, 10, 20, "Wandl\x84nge und Beplankung", 0x11000, 0x000000, 0);
        Add_Text_to_Scrollable_View_Area(area, 300, 20, "schattiert", 0x21000, 0x800000, 0);
        Add_LBUT_to_Scrollable_View_Area(area, 30, 42, "Fugen verklebt", 0x1000, 0x000000, &toggle, &yes);
        Add_ABUT_to_Scrollable_View_Area(area, 30, 62, "Nagel", 0x1000, 0x000000, 0, &choice, &yes);
        Add_ABUT_to_Scrollable_View_Area(area, 160, 62, "Klammer", 0x1000, 0x000000, 1, &choice, &yes);
        Add_SingleSelectableText_to_Scrollable_View_Area(area, 30, 84, "Auswahl A", 0x1000, 0x000000, 0, 0xFFFF80,
                                                         5, &selected);
        Add_Float_to_Scrollable_View_Area(area, 30, 110, &number, "%8.2f", 0x1000, 0x000000, &yes);
        Add_EditText_to_Scrollable_View_Area(area, 150, 110, name, 0x1000, 0x000000, &yes);
        Add_Stringlist_to_Scrollable_View_Area(area, 260, 110, entries, 0x1000, 16, 3, &index, &yes);
        Add_Symbollist_to_Scrollable_View_Area(area, 30, 128, symbols.c_str(), 16, 16, 4, 0, &symbol, &yes);
        Add_ActionButton_to_Scrollable_View_Area(area, 120, 128, 40, 30, buttons.c_str(), 0, 0xFFFFFF, 18,
                                                 "ausf\x81hren", 42, &action, &yes);
        Add_Picture_to_Scrollable_View_Area(area, picture.c_str(), 180, 126, 219, 160, 0xFFFFFF);
        Add_Rotated_Text_to_Scrollable_View_Area(area, 240, 160, "senkrecht", 0x1000, 0x006000, 90);
        Add_RasterDef_to_Scrollable_View_Area(area, 270, 130, &RASTER, 0x008000);
        Add_TreeViewImage_to_Scrollable_View_Area(area, &TREE, 300, 130, 312, 142, 0x000080);
        Add_Line_to_Scrollable_View_Area(area, 10, 172, 420, 172, 0x808080);
        Add_Rectangle_to_Scrollable_View_Area(area, 10, 176, 60, 186, 0xC0E0C0);
        Add_TextBox_to_Scrollable_View_Area(area, 10, 195, 250, 265, note, 199, 0x000000, 0xFFFFFF, 1, &yes);
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, 280, 195, 420, 225, 9, &picked);
        Add_DrawFunc_to_Scrollable_View_Area(area, 280, 235, 420, 265, &drawn, cross);
        Add_Text_to_Scrollable_View_Area(area, 10, 600, "Ende der Liste", 0x1000, 0x000000, 0);
    }

    // One edit of the sheet: the code, and for the area's code the input
    // step, refilling the area when it reports a change.
    int step(int *changed = nullptr)
    {
        int code = Edit_Prop_Sheet();
        int c = 0;
        if (code == AREA_CODE) {
            c = Check_Buttons_in_Scrollable_View_Area(area);
            if (c) {
                fill();
                Refresh_Scrollable_View_Area(area);
            }
        }
        if (changed)
            *changed = c;
        return code;
    }

    // Screen position of a content point (no scrolling).
    static int sx(int x) { return X0 + x; }
    static int sy(int y) { return Y0 + y; }
};

TEST_F(SheetWithEverything, ScriptedClicksWheelAndKeysChangeTheBoundValues)
{
    int changed = 0;
    // The on/off button's box lies left of its text.
    KVXScriptClick(sx(30) - 14, sy(42) - 4);
    EXPECT_EQ(step(&changed), AREA_CODE);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(toggle, 1);

    KVXScriptClick(sx(160) + 10, sy(62) - 4);
    step(&changed);
    EXPECT_EQ(choice, 1);

    KVXScriptClick(sx(30) + 5, sy(84) - 4);
    step(&changed);
    EXPECT_EQ(selected, 5);
    // Empty space clears the selection and still reports a change.
    KVXScriptClick(sx(420), sy(150));
    step(&changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(selected, 0);

    // The number field, then, each left with Enter, the text field and the
    // list; Escape leaves the symbol list and ends the chain.
    KVXScriptClick(sx(30) + 10, sy(110) - 4);
    KVXScriptText("7,25\r");
    KVXScriptText("Wand 2\r");
    KVXScriptKey(KVX_KEY_UP);
    KVXScriptKey(KVX_KEY_ENTER);
    KVXScriptKey(KVX_KEY_ESCAPE);
    step(&changed);
    EXPECT_EQ(changed, 1);
    EXPECT_DOUBLE_EQ(number, 7.25);
    EXPECT_STREQ(name, "Wand 2");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(symbol, 1);

    KVXScriptClick(sx(130), sy(140));
    step(&changed);
    EXPECT_EQ(action, 42);

    KVXScriptClick(sx(300), sy(210));
    step(&changed);
    EXPECT_EQ(picked, 9);
    EXPECT_GT(drawn, 0);

    // The wheel scrolls the area within its content; the dry script then
    // ends the edit with the break code.
    int ox = -1, oy = -1;
    KVXScriptWheel(sx(200), sy(100), -2);
    EXPECT_EQ(step(), BREAK_CODE);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_GT(oy, 0);
    // A refill keeps the position; moving the view onto the top brings it
    // back.
    fill();
    Refresh_Scrollable_View_Area(area);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    EXPECT_GT(oy, 0);
    Move_ViewPort_of_Scrollable_View_Area(area, 0, 0, 100, 40);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    EXPECT_EQ(oy, 0);

    // Escape with the break short key on stores its value; without a target
    // it stays for the sheet, which ends with its break code.
    int saved = USE_BREAK_SHORTKEY, shortBreak = 0;
    USE_BREAK_SHORTKEY = 1;
    Add_ShortKey_BreakEvent_to_Scrollable_View_Area(area, 77, &shortBreak);
    KVXScriptMove(sx(200), sy(250));
    KVXScriptKey(KVX_KEY_ESCAPE);
    EXPECT_EQ(step(&changed), AREA_CODE);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(shortBreak, 77);
    Add_ShortKey_BreakEvent_to_Scrollable_View_Area(area, 0, nullptr);
    KVXScriptKey(KVX_KEY_ESCAPE);
    EXPECT_EQ(step(&changed), AREA_CODE);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(hitkey(), KVX_KEY_ESCAPE);
    EXPECT_EQ(step(), BREAK_CODE);
    USE_BREAK_SHORTKEY = saved;

    // A text box edit changes the caller's buffer and reports no change.
    KVXScriptClick(sx(10) + 40, sy(195) + 12);
    KVXScriptKey(KVX_KEY_HOME);
    KVXScriptText(">>");
    KVXScriptClick(sx(420), sy(150));
    step(&changed);
    EXPECT_EQ(changed, 0);
    EXPECT_STREQ(note, ">>Erste Zeile\nzweite Zeile ist l\x84nger und wird umbrochen\n");

    // Enter on the sheet, away from the area, is its OK; the OK button too.
    KVXScriptMove(sx(200), 460);
    KVXScriptKey(KVX_KEY_ENTER);
    EXPECT_EQ(step(), OK_CODE);
    KVXScriptClick(550, 450);
    EXPECT_EQ(step(), OK_CODE);
}

// Pictures of the open editors for people to look at: taken by the
// function the sheet calls before each input event, once the editor's
// colour shows.
int g_shots = 0;
const char *g_shotName = nullptr;
QRgb g_shotColour = 0;
void shoot()
{
    if (!g_shotName)
        return;
    QImage c = KVXSheetCanvas();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((c.pixel(x, y) & 0xFFFFFF) == g_shotColour) {
                KVXSheetCanvasSave(screenshot(g_shotName).c_str());
                ++g_shots;
                g_shotName = nullptr;
                return;
            }
}

TEST_F(SheetWithEverything, OpenEditorsAsPeopleSeeThem)
{
    Define_Call_Allways_Function(shoot);
    Activate_Call_Allways_Function(1);
    struct Shot {
        const char *name;
        QRgb colour;
        int x, y;
    } shots[] = {{"viewarea_list_open.png", 0xEBFFFF, sx(270), sy(110) - 4},
                 {"viewarea_textbox_mark.png", 0x99B4D1, sx(10) + 20, sy(195) + 12}};
    for (const Shot &s : shots) {
        g_shotName = s.name;
        g_shotColour = s.colour;
        KVXScriptClick(s.x, s.y);
        if (s.name == shots[1].name) {
            KVXScriptKey(1); // all marked
            KVXScriptKey(KVX_KEY_RIGHT);
        }
        KVXScriptKey(KVX_KEY_ESCAPE);
        KVXScriptClick(sx(420), sy(150));
        while (KVXScriptPending())
            step();
    }
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    g_shotName = nullptr;
    EXPECT_EQ(g_shots, 2);
}

TEST_F(SheetWithEverything, DrawingMatchesTheExpectedPicture)
{
    QImage bild = KVXSheetCanvas();
    ASSERT_FALSE(bild.isNull());
    KVXSheetCanvasSave(screenshot("viewarea_sheet.png").c_str());
    KVXScrollAreaCanvasSave(SCVIEW[area].ps_handle, screenshot("viewarea_area.png").c_str());
    QImage expected(QString::fromStdString(testutil::fixture("sheets/fixtures/viewarea_sheet.png")));
    ASSERT_FALSE(expected.isNull()) << "expected picture missing";
    // Small differences of the font rasteriser are allowed; a changed
    // drawing shows in many pixels.
    long off = differingPixels(bild, expected, 40);
    EXPECT_GE(off, 0) << "sizes differ";
    EXPECT_LT(off, bild.width() * bild.height() / 500);
}

} // namespace

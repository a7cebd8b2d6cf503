// The sheet engine without a person: break and OK codes, buttons, escape
// areas (press, mouse movement, keys), clicks outside, help, the event
// queue's readers, the sheet font's drawn widths, pictures, the small
// editors and a sheet kept on the screen.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/velkdraw.h"
#include "platform/velkedit.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "screenshot.h"
#include "testutil.h"

namespace {

struct Engine : ::testing::Test {
    int presenter = KVXSheetPresenter(0);
    int defined = 0;
    void SetUp() override { KVXScriptClear(); }
    void TearDown() override
    {
        while (defined-- > 0)
            Undefine_Prop_Sheet();
        KVXScriptClear();
        KVXSheetPresenter(presenter);
    }
    void define(int elements = 16)
    {
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Blatt", elements, 1), 1);
        ++defined;
    }
};

TEST_F(Engine, BreakCodeOfASheet)
{
    struct Case {
        const char *what;
        int breakButton, okSet, breakSet, expected;
    } cases[] = {
        {"the element count + 1", 0, 0, 0, 17},
        {"the OK code of a sheet that can only be confirmed", 0, 2, 0, 2},
        {"the break button's code", 5, 2, 0, 5},
        {"the code set for the break", 5, 2, 9, 9},
    };
    for (const Case &c : cases) {
        define();
        if (c.breakButton)
            Add_Single_Button_to_PS(110, 260, 1, c.breakButton, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        if (c.okSet)
            Set_Windows_OK_Button(c.okSet);
        if (c.breakSet)
            Set_Windows_Break_Button(c.breakSet);
        EXPECT_EQ(Edit_Prop_Sheet(), c.expected) << c.what;
        KVXScriptKey(KVX_KEY_ESCAPE);
        EXPECT_EQ(Edit_Prop_Sheet(), c.expected) << c.what << " (Escape)";
        KVXScriptClose();
        EXPECT_EQ(Edit_Prop_Sheet(), c.expected) << c.what << " (window closed)";
        Undefine_Prop_Sheet();
        --defined;
    }
    EXPECT_EQ(Edit_Prop_Sheet(), -1); // no sheet
}

TEST_F(Engine, ButtonsEscapeAreasAndClicksOutside)
{
    define();
    int ok = Add_Single_Button_to_PS(360, 260, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    int weiter = Add_Single_Button_to_PS(200, 260, 1, 4, "Weiter", nullptr, 0);
    int area = Add_Escape_Area_to_PS(110, 130, 390, 250, 1, 7);
    int moving = Add_Escape_Area_to_PS(300, 130, 390, 160, 1, 8);
    Set_Escape_Area_to_MouseMoveEvent(moving, 1);
    Set_ClickOutsideEvent_to_PS(99);
    Activate_Prop_Sheet();

    KVXScriptClick(370, 270);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    // A text button: its text's width + 16 wide; a press that is released
    // elsewhere does not count.
    KVXScriptPress(1, 210, 270);
    KVXScriptRelease(1, 150, 200);
    KVXScriptClick(200 + 6 * 8 + 15, 270);
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    // The press into an escape area ends the edit with the button held.
    KVXScriptPress(1, 150, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Get_Mouse_Event(), 0); // nothing more comes: released
    EXPECT_EQ(M_LEFT, 0);
    KVXScriptMove(320, 140);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    KVXScriptClick(20, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    // Inactive elements do not answer.
    Change_Activity_PS(ok, -1);
    Change_Activity_PS(area, -1);
    EXPECT_EQ(ActivState_of_Button_PS(ok), 0);
    EXPECT_EQ(ActivState_of_Button_PS(weiter), 1);
    KVXScriptClick(370, 270);
    KVXScriptClick(150, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), 17);
}

TEST_F(Engine, KeysReachAKeyboardAreaOnceThenTheSheet)
{
    define();
    Set_Windows_OK_Button(2);
    Set_Windows_Break_Button(3);
    int area = Add_Escape_Area_to_PS(110, 130, 390, 250, 1, 7);
    Set_Escape_Area_to_KeyboardEvent(area, 1);
    KVXScriptMove(150, 150);
    KVXScriptKey('a');
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(hitkey(), 'a');
    EXPECT_EQ(getkey(), 'a');
    // A key the area's owner leaves in the queue goes to the sheet next.
    KVXScriptKey(KVX_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(Engine, ReadersOfTheQueue)
{
    KVXScriptKey('x');
    KVXScriptMove(10, 20);
    KVXScriptWheel(15, 25, -1);
    KVXScriptPress(2, 30, 40);
    // Mouse readers pass over keys and leave them.
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(hitkey(), 'x');
    KVX_MESSAGE m;
    InitKVXMessage(&m);
    EXPECT_EQ(m.timeout, 50);
    // The wheel is taken although the mask does not name it; the right
    // button ends the wait.
    EXPECT_EQ(GetKVXMessage(KVX_MSG_RIGHT_DOWN, &m), KVX_MSG_RIGHT_DOWN);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(m.x, 30);
    EXPECT_EQ(GetKVXMessage(KVX_MSG_KEY, &m), KVX_MSG_KEY);
    EXPECT_EQ(m.key, 'x');
    EXPECT_EQ(getkey(), 'x');
    EXPECT_EQ(GetKVXMessage(0x14022, &m), 0);
    EXPECT_EQ(M_RIGHT, 0);
    EXPECT_EQ(getkey(), -1);
    KVXScriptClose();
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(GetKVXMessage(KVX_MSG_MOVE, &m), KVX_MSG_SHEET);
    KVXScriptClear();
    EXPECT_EQ(getkeymask(), 0);
}

TEST_F(Engine, DrawnTextIsAsWideAsItsExtent)
{
    define();
    for (int font : {0, 0x1000, 0x10000}) {
        pxSFnt(font);
        pxFgc(0xD4D0C8);
        pxRect(100, 100, 400, 300);
        pxFgc(0x000000);
        const char *text = "MWMWMW";
        pxText(120, 200, text, -1);
        int width = pxQTxX(text, -1, nullptr, nullptr, nullptr, nullptr);
        QImage c = KVXSheetCanvas();
        int right = -1;
        for (int x = 0; x < c.width(); ++x)
            for (int y = 80; y < 110; ++y)
                if ((c.pixel(x, y) & 0xFFFFFF) == 0)
                    right = x;
        ASSERT_GE(right, 20) << "nothing drawn in font " << font;
        EXPECT_LE(right - 20, width - 1) << font;
        EXPECT_GE(right - 20, width - 3) << font; // the last glyph fills its cell
    }
    pxSFnt(0);
}

// Pictures of the data folder on a sheet: a picture is drawn; a FIFO in the
// place of one is not waited for, the sheet draws no picture, and one line on
// standard error names the file and why, once however often it is drawn.
TEST_F(Engine, APictureIsDrawnAndAFifoInItsPlaceIsNot)
{
    testutil::TempDir d;
    QImage rot(20, 20, QImage::Format_RGB32);
    rot.fill(QColor(255, 0, 0));
    ASSERT_TRUE(rot.save(QString::fromStdString(d.file("rot.bmp")), "BMP"));
    testutil::Fifo rohr(d.file("rohr.bmp"));
    define();
    auto leer = [] {
        pxFgc(0xFFFFFF);
        pxRect(100, 100, 400, 300);
    };
    auto rotePunkte = [] {
        const QImage c = KVXSheetCanvas();
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                n += (c.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return n;
    };
    leer();
    EXPECT_EQ(pxDrawDIB(d.file("rot.bmp").c_str(), 150, 180, 169, 199), 1);
    EXPECT_EQ(rotePunkte(), 400);
    EXPECT_EQ(KVXSheetCanvasSave(testutil::screenshot("sheet_bild.png").c_str()), 1);

    leer();
    testing::internal::CaptureStderr();
    pxDrawDIB(d.file("rohr.bmp").c_str(), 150, 180, 169, 199);
    pxDrawDIB(d.file("rohr.bmp").c_str(), 150, 180, 169, 199);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Die Datei " + d.file("rohr.bmp") + " kann nicht gelesen werden: keine gew\x94hnliche Datei.\n");
    EXPECT_EQ(rotePunkte(), 0);
    EXPECT_FALSE(rohr.waited());
}

TEST_F(Engine, ShortNumberEditor)
{
    define();
    double v = 3.5;
    KVXScriptText("12,25\r");
    EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 12.25);
    KVXScriptText("99");
    KVXScriptKey(KVX_KEY_ESCAPE);
    EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 12.25);
    KVXScriptText("abc\r");
    EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 12.25);

    char text[16] = "Wand";
    Set_Short_Edit_Text_Scrollmode(10);
    KVXScriptKey(KVX_KEY_END);
    KVXScriptText(" 12345678\r");
    EXPECT_EQ(Short_Edit_Text(150, 150, text, 4, 0), 1);
    EXPECT_STREQ(text, "Wand 12345"); // at most 10 characters
}

TEST_F(Engine, RegisterTabsAndNumberFields)
{
    define();
    int bar = Add_Register_to_PS(110, 130, 390, 290, 150);
    EXPECT_EQ(Add_Member_to_Register(bar, 110, 180, 1, 1000), 1);
    EXPECT_EQ(Add_Member_to_Register(bar, 181, 250, -1, 1001), 2); // hidden
    EXPECT_EQ(Add_Member_to_Register(bar, 251, 320, 1, 1002), 3);
    Set_Selected_Register_Member(bar, 1);
    KVXScriptClick(200, 140);
    KVXScriptClick(300, 140);
    EXPECT_EQ(Edit_Prop_Sheet(), 1002);
    EXPECT_EQ(Inquire_Selected_Register_Member(bar), 3);

    double count = 4, other = 1;
    int a = Add_Float_to_PS(120, 200, 3, "%3.0f", &count, 5);
    int b = Add_Float_to_PS(220, 200, 3, "%3.0f", &other, 6);
    Add_SingleStep_to_Float(a, 0, 99, 1);
    Add_SingleStep_to_Float(b, 0, 10, 2);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // Enter goes on to the next field; values keep to their limits and steps.
    KVXScriptClick(125, 205);
    KVXScriptText("150\r7\r");
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(count, 99);
    EXPECT_EQ(other, 8);
    // Up ends a field with the value taken and leaves the key for the caller.
    KVXScriptClick(225, 205);
    KVXScriptText("3");
    KVXScriptKey(KVX_KEY_UP);
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_EQ(other, 4);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, KVX_KEY_UP);
}

int g_chosen = 0;
void choose() { ++g_chosen; }

TEST_F(Engine, MenuCallsTheChosenEntry)
{
    define();
    MENUE_ENTRY entries[2] = {{"Eins", "_1", choose, nullptr, 1}, {"Zwei", "_2", choose, nullptr, 0}};
    MENUE menu = {10, 2, entries};
    msStCu(150, 150);
    KVXScriptClick(160, 152 + 18 + 5); // the disabled second entry: nothing
    KVXScriptClick(160, 152 + 5);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(g_chosen, 1);
    KVXScriptKey(KVX_KEY_ESCAPE);
    EXPECT_EQ(Menue_Manager(&menu), -1);
    EXPECT_EQ(g_chosen, 1);
}

int g_sometimes = 0, g_always = 0;
void sometimes() { ++g_sometimes; }
void always() { ++g_always; }

TEST_F(Engine, FunctionsCalledWhileTheSheetWaits)
{
    define();
    Set_CallSometimesFunc_to_PS(sometimes);
    Define_Call_Allways_Function(always);
    Activate_Call_Allways_Function(1);
    KVXScriptMove(10, 10);
    KVXScriptMove(20, 20);
    Edit_Prop_Sheet();
    EXPECT_EQ(g_sometimes, 1);
    EXPECT_EQ(g_always, 3); // before each event and before finding none
    Activate_Call_Allways_Function(0);
    Set_CallSometimesFunc_to_PS(nullptr);
    Edit_Prop_Sheet();
    EXPECT_EQ(g_sometimes, 1);
    EXPECT_EQ(g_always, 3);
    Define_Call_Allways_Function(nullptr);
}

TEST_F(Engine, SheetsStayOnTheScreenAndFollowTheirDisplacement)
{
    int x0 = -20, y0 = 700, x1 = 180, y1 = 900;
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1), 1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 200);
    EXPECT_EQ(y1, NPIXEL_Y - 1);
    EXPECT_EQ(y1 - y0, 200);
    define();
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

} // namespace

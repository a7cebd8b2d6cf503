// The selection sheet "Nationale Anwendungsdokumente" driven by scripts: a
// click on a set makes it active, cancel gives back the set active before,
// the set editor gets the active name as one argument and its new set shows
// at once; the list's drawing and the flag pictures.
#include "annex/nad_files.h"
#include "annex/nad_select.h"
#include "annex/nad_set.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <string>

#include "nadsheet.h"

namespace fs = std::filesystem;
using nadtest::SheetFolders;
using nadtest::userSetText;
using testutil::readBytes;
using testutil::writeBytes;
using viewarea::ViewAreaTest;

namespace {

// The sheet stands at the screen's centre (1024 x 768): its corner, the
// list's content origin and the buttons.
const int X1 = 512 - 145, Y1 = 384 - 145;
const int LIST_X = X1 + 12, LIST_Y = Y1 + 60;
const int CANCEL_X = X1 + 16 + 12, OK_X = X1 + 250 + 12, BUTTON_Y = Y1 + 261 + 11;
// The small edit button of the top strip.
const int EDIT_X = X1 + 12 + 255, EDIT_Y = Y1 + 35 + 10;

void clickRow(int i)
{
    KVXScriptClick(LIST_X + 100, LIST_Y + 5 + 25 * i + 10);
}

// The sheet's canvas as it stood at its first edit.
QImage g_canvas;
void keepCanvas()
{
    if (g_canvas.isNull())
        g_canvas = KVXSheetCanvas();
}

struct NadSelection : ViewAreaTest {
    SheetFolders dirs;

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        Load_NADNames(); // makes the user's set folder
        writeBytes(dirs.user(1), userSetText(5, "Mein Satz"));
        Load_NADNames();
        Prepare_Activ_NAD_Named("Deutschland");
    }
};

TEST_F(NadSelection, AClickedSetBecomesActiveOnOk)
{
    clickRow(2);
    KVXScriptClick(OK_X, BUTTON_Y);
    EXPECT_EQ(NAD_Selection(), 1);
    EXPECT_EQ(KVXScriptPending(), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Mein Satz");
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 1);
    EXPECT_EQ(Inquire_ActivNadSymbol(), 5);
    // The sheet is gone.
    EXPECT_EQ(Edit_Prop_Sheet(), -1);

    // Edit_EC2_NADs is the same sheet; the last click counts.
    clickRow(2);
    clickRow(0);
    KVXScriptClick(OK_X, BUTTON_Y);
    EXPECT_EQ(Edit_EC2_NADs(), 1);
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_EQ(ACTIV_NAD_DATA.nad_nation, 0);
}

TEST_F(NadSelection, CancelEscapeOrNobodyKeepTheSetActiveBefore)
{
    struct Case {
        const char *what;
        void (*end)();
    } const cases[] = {
        {"cancel button", [] { KVXScriptClick(CANCEL_X, BUTTON_Y); }},
        {"escape", [] { KVXScriptKey(KVX_KEY_ESCAPE); }},
        {"window closed", [] { KVXScriptClose(); }},
        {"script runs dry", [] {}},
    };
    for (const Case &c : cases) {
        clickRow(2);
        c.end();
        EXPECT_EQ(NAD_Selection(), 1) << c.what;
        EXPECT_STREQ(ACTIV_NADNAME, "Deutschland") << c.what;
        EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 0) << c.what;
        EXPECT_EQ(ACTIV_NAD_DATA.nad_nation, 1) << c.what;
    }
}

TEST_F(NadSelection, ALongNameIsShortenedAndSelectableUnderItsFullName)
{
    const std::string longName = "Projektparameter Nordbauabschnitt mit sehr langem Namen";
    writeBytes(dirs.user(2), userSetText(3, longName));
    KVXDrawClear();
    clickRow(3);
    KVXScriptClick(OK_X, BUTTON_Y);
    NAD_Selection();
    EXPECT_EQ(std::string(ACTIV_NADNAME), longName);

    // The row's text: as much of the name as fits in 180 pixels of the list
    // font (7 pixels a character), then "...".
    std::string shown;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        if (p->kind == PX_PRIM_TEXT && std::strncmp(p->text, "Projekt", 7) == 0)
            shown = p->text;
    }
    EXPECT_EQ(shown, longName.substr(0, 22) + "...");
}

TEST_F(NadSelection, TheEditorGetsTheNameAsOneArgumentAndItsNewSetShowsAtOnce)
{
    // The active name would do harm in a shell.
    const std::string odd = "Satz; touch 'x' && $(echo y)";
    writeBytes(dirs.user(2), userSetText(7, odd));
    Load_NADNames();
    Prepare_Activ_NAD_Named(odd.c_str());
    ASSERT_EQ(std::string(ACTIV_NADNAME), odd);
    // The set the editor makes.
    writeBytes(dirs.dram + "/neu.NAD", userSetText(9, "Neuer Satz"));
    const std::string editor = dirs.exec + "/Annexor";
    writeBytes(editor, "#!/bin/sh\n"
                       "printf '%s\\n' \"$#\" \"$1\" > \"$DRAM/argumente\"\n"
                       "cp \"$DRAM/neu.NAD\" \"$DRAM/NADS/3.NAD\"\n");
    fs::permissions(editor, fs::perms::owner_all);

    KVXScriptClick(EDIT_X, EDIT_Y);
    clickRow(4);
    KVXScriptClick(OK_X, BUTTON_Y);
    EXPECT_EQ(NAD_Selection(), 1);
    EXPECT_EQ(readBytes(dirs.dram + "/argumente"), "1\n" + odd + "\n");
    EXPECT_FALSE(fs::exists(dirs.tmp.file("x")));
    EXPECT_EQ(N_NADNAMES, 5);
    EXPECT_STREQ(ACTIV_NADNAME, "Neuer Satz");
    EXPECT_EQ(Inquire_ActivNadSymbol(), 9);
}

TEST_F(NadSelection, WithoutTheEditorTheUserIsTold)
{
    int before = KVXMessageCount();
    KVXScriptClick(EDIT_X, EDIT_Y);
    KVXScriptClick(OK_X, BUTTON_Y);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Selection(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(KVXMessageCount(), before + 1);
    EXPECT_NE(std::string(KVXMessageLast()).find("ist nicht installiert."), std::string::npos);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
}

TEST_F(NadSelection, DrawingMatchesTheExpectedPicture)
{
    writeBytes(dirs.user(2), userSetText(0, "Belgien (Entwurf)"));
    g_canvas = QImage();
    Set_CallSometimesFunc_to_PS(keepCanvas);
    KVXScriptMove(0, 0);
    NAD_Selection();
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_FALSE(g_canvas.isNull());
    g_canvas.save(QString::fromStdString(viewarea::screenshot("nad_selection.png")));
    QImage expected(QString::fromStdString(testutil::fixture("annex/fixtures/nad_selection.png")));
    ASSERT_FALSE(expected.isNull()) << "expected picture missing";
    long off = viewarea::differingPixels(g_canvas, expected, 40);
    EXPECT_GE(off, 0) << "sizes differ";
    EXPECT_LT(off, g_canvas.width() * g_canvas.height() / 500);
}

TEST(NadFlagDrawing, TheFlagOfAnIndexComesFromItsRowsOfTheStrip)
{
    SheetFolders dirs;
    Load_NADNames();
    Prepare_Activ_NAD_Named("EC-Standardparameter");
    const std::string strip = dirs.data + "/NAD/EuroFlags.bmp";
    int k = 18;
    struct Case {
        const char *what;
        void (*draw)(int *);
        int flag, x, y;
    } const cases[] = {
        {"list row", [](int *f) { Draw_NAD_Symbol(10, 20, 99, 99, f); }, 18, 10, 20},
        {"active set", [](int *) { Draw_ActivNadSymbol(30, 40); }, 19, 30, 40},
        {"draw function", [](int *) { SCView_Activ_NAD_Symbol_DrawFunc(50, 60, 0, 0, nullptr); }, 19, 50, 60},
    };
    for (const Case &c : cases) {
        KVXDrawClear();
        c.draw(&k);
        ASSERT_EQ(KVXDrawCount(), 1) << c.what;
        const PX_PRIMITIVE *p = KVXDrawAt(0);
        EXPECT_EQ(p->kind, PX_PRIM_PDIB) << c.what;
        EXPECT_EQ(std::string(p->text), strip) << c.what;
        EXPECT_EQ(p->found, 1) << c.what;
        EXPECT_EQ(p->sx1, 0);
        EXPECT_EQ(p->sy1, 19 * c.flag) << c.what;
        EXPECT_EQ(p->sx2, 25);
        EXPECT_EQ(p->sy2, 19 * c.flag + 18) << c.what;
        EXPECT_EQ(p->x1, c.x);
        EXPECT_EQ(p->y1, c.y);
        EXPECT_EQ(p->x2, c.x + 24);
        EXPECT_EQ(p->y2, c.y + 18);
        EXPECT_EQ(p->mode, 201);
        EXPECT_EQ(p->flag, -1);
        EXPECT_EQ(p->r, 255);
        EXPECT_EQ(p->g, 251);
        EXPECT_EQ(p->b, 240);
    }
    // Without a data folder there is nothing to draw.
    int defaults = KVXEnvDefaults(0);
    {
        testutil::ScopedEnv noData("DATA", nullptr);
        KVXDrawClear();
        Draw_NAD_Symbol(10, 20, 0, 0, &k);
        Draw_ActivNadSymbol(10, 20);
        EXPECT_EQ(KVXDrawCount(), 0);
    }
    KVXEnvDefaults(defaults);
    KVXDrawClear();
}

} // namespace

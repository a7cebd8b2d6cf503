// The sheet "Darstellungsoptionen" driven by scripts: optimising the display
// for one program takes its groups on OK; cancel leaves every choice as it
// was; a program can only be chosen while the display is optimised.
#include "annex/nad_filter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "nadsheet.h"

using testutil::writeBytes;

namespace {

// Two programs: a sheet of 18 * 2 + 130 pixels at the screen's centre; its
// list and button areas.
const int LIST_X = 512 - 160 + 10, LIST_Y = 384 - 83 + 39;
const int BUTTONS_X = 512 - 160 + 10, BUTTONS_Y = 384 - 83 + 165 - 28;

void clickChoice(int x, int y)
{
    KVXScriptClick(LIST_X + x + 10, LIST_Y + y - 4);
}
void clickCancel()
{
    KVXScriptClick(BUTTONS_X + 250, BUTTONS_Y + 10);
}
void clickOk()
{
    KVXScriptClick(BUTTONS_X + 272, BUTTONS_Y + 10);
}

QImage g_canvas;
void keepCanvas()
{
    if (g_canvas.isNull())
        g_canvas = KVXSheetCanvas();
}

struct FilterSheet : viewarea::ViewAreaTest {
    nadtest::SheetFolders dirs;
};

// One program table per process: the steps build on each other.
TEST_F(FilterSheet, OptimisingForAProgramTakesItsGroupsOnOkOnly)
{
    auto dir = [&](const std::string &d) {
        std::filesystem::create_directories(dirs.exec + "/" + d);
        return dirs.exec + "/" + d + "/";
    };
    writeBytes(dir("A_holz") + "APP0042.DEF",
               "#NADS 33\r\n#NAME\r\n\xAEschubfeld\xAF\r\n#SERVICE\r\n\xAEHolzbau\xAF\r\n");
    writeBytes(dir("B_stahl") + "APP0007.DEF", "#NADS 9\r\n");
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 2);
    ASSERT_EQ(BASE, 0);

    // "Darstellung optimieren für", the second program, OK.
    clickChoice(30, 38);
    clickChoice(50, 76);
    clickOk();
    g_canvas = QImage();
    Set_CallSometimesFunc_to_PS(keepCanvas);
    EXPECT_EQ(Select_ProgFilter(), 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(KVXScriptPending(), 0);
    EXPECT_EQ(BASE, 1);
    EXPECT_EQ(APP, 1);
    EXPECT_EQ(SELECTIONCODE, 9);
    EXPECT_EQ(ACTIV_APPNUM, 7);
    EXPECT_EQ(ALL_PROGS, 0);
    ASSERT_FALSE(g_canvas.isNull());
    g_canvas.save(QString::fromStdString(viewarea::screenshot("nad_filter.png")));

    // Every way out but OK gives back what was chosen before.
    for (void (*end)() : {clickCancel, +[] { KVXScriptKey(KVX_KEY_ESCAPE); }, +[] {}}) {
        clickChoice(50, 58);
        clickChoice(30, 20);
        end();
        EXPECT_EQ(Select_ProgFilter(), 0);
        EXPECT_EQ(BASE, 1);
        EXPECT_EQ(APP, 1);
        EXPECT_EQ(SELECTIONCODE, 9);
        EXPECT_EQ(ACTIV_APPNUM, 7);
    }

    // All rules: the programs cannot be chosen then.
    clickChoice(30, 20);
    clickChoice(50, 58);
    clickOk();
    EXPECT_EQ(Select_ProgFilter(), 1);
    EXPECT_EQ(BASE, 0);
    EXPECT_EQ(APP, 1);
    EXPECT_EQ(SELECTIONCODE, NAD_SELECTION_ALL);
    EXPECT_EQ(ACTIV_APPNUM, 0);
    EXPECT_EQ(ALL_PROGS, 1);
    EXPECT_EQ(ShowPartMethod(), 1);
}

} // namespace

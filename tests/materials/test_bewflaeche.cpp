// The bar-area sheet "Bew.fläche Stabstahl" driven by scripts: bar counts
// typed into its fields give the areas and their sum, counts stay within 0 to
// 99, and cancelling returns -1 but keeps the counts for the next call.
#include "materials/bewehrung.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/sheets/viewareafixture.h"

namespace {

// The sheet of 218 x 330 pixels at the screen's centre.
const int X1 = 512 - 109, Y1 = 384 - 165, X2 = X1 + 217;

void typeCount(int row, const char *keys)
{
    KVXScriptClick(X1 + 14 + 10, Y1 + 36 + 25 * row + 9);
    KVXScriptText(keys);
}
void clickCancel()
{
    KVXScriptClick(X1 + 23, Y1 + 310);
}
void clickOk()
{
    KVXScriptClick(X2 - 22, Y1 + 310);
}

// The last texts drawn that end in "cm²".
std::string lastArea(int skip = 0)
{
    for (int i = KVXDrawCount() - 1; i >= 0; --i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        std::string t = p->text;
        if (p->kind == PX_PRIM_TEXT && t.size() > 3 && t.compare(t.size() - 3, 3, "cm\xFD") == 0 && skip-- == 0)
            return t;
    }
    return "";
}

// The sheet as it stood at its latest edit.
QImage g_canvas;
void keepCanvas()
{
    g_canvas = KVXSheetCanvas();
}

using BarAreaSheet = viewarea::ViewAreaTest;

// One set of counts per process: the steps build on each other.
TEST_F(BarAreaSheet, CountsGiveTheAreasAndCancelKeepsThem)
{
    // Nobody there: cancelled.
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), -1.0);

    // 4 bars of 10 mm, Enter goes on to 12 mm: 1 bar; 2 bars of 28 mm.
    //   4 pi 0.010² / 4 = 0.000314159 -> 0.000314 m²
    //   1 pi 0.012² / 4 = 0.000113097 -> 0.000113 m²
    //   2 pi 0.028² / 4 = 0.001231504 -> 0.001232 m²   sum 0.001659 m²
    typeCount(2, "4\r1");
    KVXScriptKey(KVX_KEY_DOWN);
    typeCount(8, "2");
    KVXScriptKey(KVX_KEY_DOWN);
    clickOk();
    KVXDrawClear();
    g_canvas = QImage();
    Set_CallSometimesFunc_to_PS(keepCanvas);
    double sum = EditCalcAsStabstahlPropertySheet();
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(KVXScriptPending(), 0);
    EXPECT_NEAR(sum, 0.001659, 1e-12);
    EXPECT_EQ(lastArea(), " 16.59 cm\xFD");  // the sum row
    EXPECT_EQ(lastArea(1), " 12.32 cm\xFD"); // 2 x 28 mm
    ASSERT_FALSE(g_canvas.isNull());

    // 150 bars of 6 mm are more than the field takes: 99, that is
    // 99 pi 0.006² / 4 = 0.002799159 -> 0.002799 m². Cancelled, but kept.
    typeCount(0, "150");
    KVXScriptKey(KVX_KEY_DOWN);
    clickCancel();
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), -1.0);
    KVXDrawClear();
    clickOk();
    EXPECT_NEAR(EditCalcAsStabstahlPropertySheet(), 0.001659 + 0.002799, 1e-12);
    EXPECT_EQ(lastArea(), " 44.58 cm\xFD");

    // A count below zero is none.
    typeCount(0, "-3");
    KVXScriptKey(KVX_KEY_DOWN);
    clickOk();
    EXPECT_NEAR(EditCalcAsStabstahlPropertySheet(), 0.001659, 1e-12);

    // With the counts of the first edit, as people see the sheet.
    g_canvas.save(QString::fromStdString(viewarea::screenshot("bewehrung_stabstahl.png")));
}

} // namespace

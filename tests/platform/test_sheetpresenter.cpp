// The Qt presenter of the property sheets on the offscreen platform: it
// shows the sheet, a click on its OK button ends the edit with 2 and Escape
// with the break code; without a presenter, or in a batch run, the edit
// ends with the break code at once.
#include <gtest/gtest.h>

#include "notbremse.h"
#include "screenshot.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

namespace {

const int X1 = 200, Y1 = 150, X2 = 460, Y2 = 330;
const int OK_X = 420, OK_Y = 290, BREAK_X = 210;

struct Presenter : ::testing::Test {
    int mode = KVXSheetPresenter(2);
    // Should a test's input get lost, the window is closed after a while
    // instead of waiting for ever.
    testutil::Notbremse notbremse{5000, [] { KVXScriptClose(); }};
    void SetUp() override
    {
        KVXScriptClear();
        ASSERT_EQ(Define_Prop_Sheet(X1, Y1, X2, Y2, 1, 0, "Pr\x81" "fung", 16, 1), 1);
        Add_Single_Button_to_PS(BREAK_X, OK_Y, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(OK_X, OK_Y, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Add_Single_Button_to_PS(X1 + 90, OK_Y, 1, 4, "Weiter", nullptr, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Undefine_Prop_Sheet();
        KVXScriptClear();
        KVXSheetPresenter(mode);
    }
};

TEST_F(Presenter, OkButtonEndsWithTwoAndEscapeWithTheBreakCode)
{
    QPoint ok(OK_X - X1 + 12, OK_Y - Y1 + 11);
    QTimer::singleShot(50, [ok] {
        QWidget *w = KVXSheetWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, ok);
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 2);

    QTimer::singleShot(50, [] { QTest::keyClick(KVXSheetWindow(), Qt::Key_Escape); });
    EXPECT_EQ(Edit_Prop_Sheet(), 3);

    QWidget *w = KVXSheetWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(X2 - X1 + 1, Y2 - Y1 + 1));
    testutil::saveScreenshot(w, "sheet_presenter");
}

TEST_F(Presenter, WithoutPresenterOrInBatchTheBreakCodeComesAtOnce)
{
    KVXSheetPresenter(1); // offscreen is no display
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(KVXSheetWindow(), nullptr);
    KVXSheetPresenter(2);
    int batch = KVXSetNoWindows(1);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(KVXSheetWindow(), nullptr);
    KVXSetNoWindows(batch);
}

} // namespace

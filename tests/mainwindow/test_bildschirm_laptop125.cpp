// The main window and its dialogs on a laptop's screen of 1366 x 768 with a
// task bar along its left edge, the program scaled by 1.25 (the free area
// starts 32 of the program's pixels from the screen's corner): each frame
// lies whole in the free area, its buttons in sight; a form the area cannot
// hold scrolls.
#include "schirmrunde.h"
#include "xschirm.h"

#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1366, 768, 40, "1.25", true);

TEST(LaptopSkaliert, FensterUndDialogeImFreienBereich)
{
    schirmtest::skaliert_pruefen(1.25, "laptop125");
}

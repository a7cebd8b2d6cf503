// The main window and its dialogs on a screen of 1920 x 1080 with a task bar,
// the program scaled by 1.5 (as a desktop set to 150 % scales it): each frame
// lies whole in the free area, reckoned in the screen's own pixels.
#include "schirmrunde.h"
#include "xschirm.h"

#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1920, 1080, 40, "1.5");

TEST(Skaliert, FensterUndDialogeImFreienBereich)
{
    schirmtest::skaliert_pruefen(1.5, "skala150");
}

// The main window and its dialogs on a screen of 1920 x 1080 with a task bar,
// the program scaled by 1.25 (as a desktop set to 125 % scales it): each frame
// lies whole in the free area, reckoned in the screen's own pixels.
#include "beispielfenster.h"
#include "bildschirm.h"
#include "schirmrunde.h"
#include "xschirm.h"

#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1920, 1080, 40, "1.25");

using namespace fenstertest;
using namespace schirmtest;

TEST(Skaliert, FensterUndDialogeImFreienBereich)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    ASSERT_DOUBLE_EQ(w.devicePixelRatioF(), 1.25);
    ASSERT_EQ(testutil::XSchirm::frei(), QRect(0, 0, 1920, 1040));
    ganz_im_schirm(&w, "Hauptfenster");
    EXPECT_TRUE(bild("skala125_hauptfenster"));
    alle_dialoge(w, "skala125");
}

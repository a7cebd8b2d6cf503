// Where a window's frame goes on the screen's free area: a window that fits
// stays as it is; one that does not gives way on the side that is too long,
// the other side taking the scroll bar in; the frame moves whole onto the
// area, never below the window's least size.
#include <gtest/gtest.h>

#include "dialogs/schirmplatz.h"

namespace {

// A screen of 1280 x 720 with a panel of 30 at the top, an openbox frame.
const QRect FREI(0, 30, 1280, 690);
const QMargins RAHMEN(1, 20, 1, 5);

struct Fall {
    const char *was;
    QPoint oben_links;
    QSize wunsch, kleinst;
    QRect rahmen;
};

} // namespace

TEST(Schirmplatz, RahmenImFreienBereich)
{
    const Fall faelle[] = {
        {"passt: bleibt", {100, 60}, {800, 500}, {0, 0}, {100, 60, 802, 525}},
        {"passt genau", {0, 30}, {1278, 665}, {0, 0}, {0, 30, 1280, 690}},
        {"zu hoch: gekuerzt, breiter um den Rollbalken", {100, 60}, {800, 900}, {0, 0}, {100, 30, 817, 690}},
        {"zu breit: schmaler, hoeher um den Rollbalken", {100, 60}, {1400, 400}, {0, 0}, {0, 60, 1280, 440}},
        {"zu hoch, darueber, mit Rollbalken breit genug", {34, -78}, {1246, 875}, {0, 0}, {17, 30, 1263, 690}},
        {"zu breit und zu hoch", {34, -78}, {1400, 875}, {0, 0}, {0, 30, 1280, 690}},
        {"Rollbalken nur so weit Platz ist", {0, 30}, {1270, 900}, {0, 0}, {0, 30, 1280, 690}},
        {"ueber den rechten und unteren Rand", {900, 600}, {600, 300}, {0, 0}, {678, 395, 602, 325}},
        {"links ueber den Rand und unter dem Feld", {-50, 10}, {600, 300}, {0, 0}, {0, 30, 602, 325}},
        {"die kleinste Groesse geht vor", {100, 60}, {800, 900}, {800, 700}, {100, 30, 817, 725}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Schirm_Rahmen(FREI, RAHMEN, f.oben_links, f.wunsch, f.kleinst, 15), f.rahmen) << f.was;
}

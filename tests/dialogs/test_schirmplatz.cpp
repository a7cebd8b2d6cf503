// Where a window goes on the screen's free area: a window that fits stays as
// it is; one that does not gives way on the side that is too long, the other
// side taking the scroll bar in; the frame moves whole onto the area, never
// below the window's least size. Scaled, the frame lies in the free area in
// the screen's own pixels, however they round.
#include <gtest/gtest.h>

#include "dialogs/schirmplatz.h"

namespace {

struct Fall {
    const char *was;
    QPoint ort;
    QSize wunsch, kleinst;
    QRect platz;
};

} // namespace

TEST(Schirmplatz, RahmenImFreienBereich)
{
    // A screen of 1280 x 720 with a panel of 30 at the top, an openbox
    // frame: the window's own rectangle is the frame's less 1, 20, 1 and 5.
    const QRect frei(0, 30, 1280, 690);
    const QMargins rand(1, 20, 1, 5);
    const Fall faelle[] = {
        {"passt: bleibt", {101, 80}, {800, 500}, {0, 0}, {101, 80, 800, 500}},
        {"passt genau", {1, 50}, {1278, 665}, {0, 0}, {1, 50, 1278, 665}},
        {"zu hoch: gekuerzt, breiter um den Rollbalken", {101, 80}, {800, 900}, {0, 0}, {101, 50, 815, 665}},
        {"zu breit: schmaler, hoeher um den Rollbalken", {101, 80}, {1400, 400}, {0, 0}, {1, 80, 1278, 415}},
        {"zu hoch, darueber, mit Rollbalken breit genug", {35, -58}, {1246, 875}, {0, 0}, {18, 50, 1261, 665}},
        {"zu breit und zu hoch", {35, -58}, {1400, 875}, {0, 0}, {1, 50, 1278, 665}},
        {"Rollbalken nur so weit Platz ist", {1, 50}, {1270, 900}, {0, 0}, {1, 50, 1278, 665}},
        {"ueber den rechten und unteren Rand", {901, 620}, {600, 300}, {0, 0}, {679, 415, 600, 300}},
        {"links ueber den Rand und unter dem Feld", {-49, 30}, {600, 300}, {0, 0}, {1, 50, 600, 300}},
        {"die kleinste Groesse geht vor", {101, 80}, {800, 900}, {800, 700}, {101, 50, 815, 700}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Schirm_Platz(frei, rand, f.ort, f.wunsch, f.kleinst, 15), f.platz) << f.was;
}

// A screen of 1920 x 1080 with a panel of 40 at the bottom: free are its
// pixels 0 to 1919 and 0 to 1039, and openbox's frame has 1, 20, 1 and 5 of
// them around the window. Qt tells the program the free area and the frame
// in pixels of its own, each the screen's divided by the scale and rounded;
// it puts a place p of the program's at round(p * scale) of the screen's, a
// length l at round(l * scale). Worked by hand:
// - At 1.5 the free area is told as 1280 x 693 (1040 / 1.5 = 693.3), the
//   frame as 1, 13, 1 and 3. Of the screen, 0 to 1038 are surely free (693
//   is told for heights from 1039 to 1040), and the frame is at most 2, 20,
//   2 and 5 (13.5 * 1.5 = 20.25; 3.5 * 1.5 = 5.25; 1.5 * 1.5 = 2.25).
//   The main window (1248 x 875) is too tall: its top at 13 (19.5 rounds to
//   20, the title bar's 20 above it), its height 676 (1014 of the screen:
//   20 + 1014 + 5 = 1039), its width 1248 + 15 = 1263 (1895 of the screen,
//   with 2 + 2 of frame 1899 <= 1920), its left at 15 at most (22.5 rounds
//   to 23: 23 + 1895 + 2 = 1920). Before, the height 677 made 1015.5, which
//   rounds to 1016: the frame reached to 20 + 1016 + 5 = 1041.
//   A window of 400 x 300 (600 x 450 of the screen) at the lower right
//   corner: its top 389 (583.5 rounds to 584; 584 + 450 + 5 = 1039), its
//   left 878 (1317; 1317 + 600 + 2 = 1919; 879 makes 1318.5, 1319).
// - At 1.25 the free area is told as 1536 x 832 exactly, the frame as 1, 16,
//   1 and 4 (0.8, 16 and 4), at most 1, 20, 1 and 5 of the screen
//   (1.5 * 1.25 = 1.875, 16.5 * 1.25 = 20.6, 4.5 * 1.25 = 5.6). The main
//   window: its top at 16 (20), its height 812 (1015: 20 + 1015 + 5 = 1040;
//   813 makes 1016.25), its width 1263 fits, and it keeps its left.
// - At 1.75 the free area is told as 1097 x 594 (1919.75 and 594.3 of the
//   screen's 1920 and 1040), the frame as 1, 11, 1 and 3 (0.57, 11.4, 2.9).
//   Of the screen, 0 to 1918 and 0 to 1038 are surely free (594 is told for
//   1039 and 1040, 1097 for 1919 and 1920); the frame is at most 2, 20, 2
//   and 6 (2 / 1.75 = 1.14 is told as 1, 21 / 1.75 = 12; 6 / 1.75 = 3.4,
//   7 / 1.75 = 4): the margins are the largest that round to what Qt tells,
//   not what Qt tells times the scale (19.25 and 5.25, which round to 19
//   and 5). The main window is too tall and too wide: its top at 12 (21;
//   11 makes 19.25, 19, below the title bar's 20), its height 578 (1011.5
//   rounds to 1012: 21 + 1012 + 6 = 1039), its width 1094 (1914.5 rounds to
//   1915: 2 + 1915 + 2 = 1919), its left at 1 (1.75, 2).
//   A window of 400 x 300 (700 x 525) at the lower right: its top 290
//   (507.5 rounds to 508; 508 + 525 + 6 = 1039; 291 makes 509.25, 509), its
//   left 695 (1216.25, 1216; 1216 + 700 + 2 = 1918; 696 makes 1218).
// - At 2.5 the free area is told as 768 x 416, the frame as 0, 8, 0 and 2
//   (0.4, 8, 2). Surely free are 1 to 1917 and 1 to 1037: 0 is told for
//   the screen's 0 and 1 (0.4), 768 for 1919 and 1920, 416 for 1039 and
//   1040. The frame is at most 1, 21, 1 and 6 (1 / 2.5 = 0.4 is told as 0;
//   21 / 2.5 = 8.4, 8; 6 / 2.5 = 2.4, 2). A window of 300 x 200 (750 x 500)
//   at the lower right: its top 212 (530; 530 + 500 + 6 = 1036 <= 1038; 213
//   makes 532.5, 533, and 1039), its left 466 (1165; 1165 + 750 + 1 = 1916;
//   467 makes 1167.5, 1168, and 1919).
TEST(Schirmplatz, SkaliertLiegtDerRahmenImFreienBereichDesSchirms)
{
    const struct {
        const char *was;
        double massstab;
        QRect frei;
        QMargins rand;
        QPoint ort;
        QSize wunsch;
        QRect platz;
    } faelle[] = {
        {"1.5: zu hoch", 1.5, {0, 0, 1280, 693}, {1, 13, 1, 3}, {16, 0}, {1248, 875}, {15, 13, 1263, 676}},
        {"1.5: passt, bleibt", 1.5, {0, 0, 1280, 693}, {1, 13, 1, 3}, {100, 100}, {600, 300}, {100, 100, 600, 300}},
        {"1.5: ueber die rechte untere Ecke", 1.5, {0, 0, 1280, 693}, {1, 13, 1, 3}, {900, 500}, {400, 300},
         {878, 389, 400, 300}},
        {"1.25: zu hoch", 1.25, {0, 0, 1536, 832}, {1, 16, 1, 4}, {144, 0}, {1248, 875}, {144, 16, 1263, 812}},
        {"1.75: zu hoch und zu breit", 1.75, {0, 0, 1097, 594}, {1, 11, 1, 3}, {16, 0}, {1248, 875},
         {1, 12, 1094, 578}},
        {"1.75: ueber die rechte untere Ecke", 1.75, {0, 0, 1097, 594}, {1, 11, 1, 3}, {900, 500}, {400, 300},
         {695, 290, 400, 300}},
        {"2.5: ueber die rechte untere Ecke", 2.5, {0, 0, 768, 416}, {0, 8, 0, 2}, {700, 400}, {300, 200},
         {466, 212, 300, 200}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Schirm_Platz(f.frei, f.rand, f.ort, f.wunsch, QSize(0, 0), 15, f.massstab), f.platz) << f.was;
}

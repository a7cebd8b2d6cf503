/* Edit area of the load factor block: the number fields of the partial
   factors and combination factors placed on the grids of the table
   pictures NAD-Kbws.bmp (buildings) and NAD_bridge_*.bmp (bridges). */
#include "annex/nad_ec0_area.h"

#include "annex/nad_area.h"
#include "annex/nad_filter.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

int HOCHBAU_LOG = 1;
int BRIDGE_LOG = 1;

static int activ = 0;
static int eins = 1;
static int col_dark_blue = 0;

// A heading: band, a toggle over it (blanks, so that the band takes the
// click) and the title.
static void kopf(int area, int y, const char *title, int *open)
{
    Add_Rectangle_to_Scrollable_View_Area(area, 10, y - 14, 350, y + 5, col_dark_blue);
    Add_LBUT_to_Scrollable_View_Area(area, 35, y, "                         ", 0, BLACK_CI, open, &eins);
    Add_Text_to_Scrollable_View_Area(area, 35, y + 1, title, 0x11004, BLACK_CI, 0);
}

static void gamma(int area, int y, double *sup_inf)
{
    NAD_Limit_Float(area, 262, y, &sup_inf[0], "%5.2f", NAD_FONT_NORMAL, BLACK_CI, &activ, 0);
    NAD_Limit_Float(area, 321, y, &sup_inf[1], "%5.2f", NAD_FONT_NORMAL, BLACK_CI, &activ, 0);
}

static void psi(int area, int x, int y, double *value)
{
    NAD_Limit_Float(area, x, y, value, "%4.2f", NAD_FONT_NORMAL, BLACK_CI, &activ, 0);
}

static void bild(int area, const char *file, int top, int bottom)
{
    Add_Picture_to_Scrollable_View_Area(area, file, 0, top, 381, bottom, Nearest_RGB_Color(255, 255, 255));
}

static void hochbau(int area, EC0_PARAMS *b)
{
    Add_Picture_to_Scrollable_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, Nearest_RGB_Color(255, 255, 255));
    for (int a = 0; a < 5; a++)
        gamma(area, 124 + 22 * a, b->gamma_F_Hochbau[0][a]);
    for (int a = 0; a < 6; a++)
        gamma(area, 369 + 22 * a, b->gamma_F_Hochbau[1][a]);
    // The earthquake grid has no row for accidental actions.
    for (int a = 0; a < 7; a++)
        if (a != 5)
            gamma(area, 613 + 22 * a, b->gamma_F_Hochbau[2][a]);
    for (int a = 0; a < 5; a++)
        gamma(area, 861 + 22 * a, b->gamma_F_Hochbau[3][a]);
    for (int c = 0; c < 12; c++) {
        int g = c < 3 ? 0 : c < 6 ? 1 : 2;
        for (int k = 0; k < 4; k++)
            psi(area, 231 + 50 * k, 1113 + 22 * (c + g), &b->psi_Hochbau[c][k]);
    }
}

// A grid of bridge factors: rows 0 .. 10 and 12, and up to two more rows
// (-1: none) in the places of 12 and 13.
static void bruecke_gamma(int area, int first, double (*rows)[2], int row13, int in_place_of)
{
    for (int a = 0; a <= 12; a++)
        if (a != 11)
            gamma(area, first + 22 * a, rows[a]);
    if (row13 >= 0)
        gamma(area, first + 22 * in_place_of, rows[row13]);
}

static void bruecke(int area, int Y, EC0_PARAMS *b)
{
    const int top[7] = {Y + 1, Y + 387, Y + 795, Y + 1203, Y + 1589, Y + 1977, Y + 2211};
    bild(area, "NAD\\NAD_bridge_str_b.bmp", top[0], top[0] + 375);
    bruecke_gamma(area, top[0] + 94, b->gamma_F_Bruecke[0], -1, 0);
    bild(area, "NAD\\NAD_bridge_ausser.bmp", top[1], top[1] + 400);
    bruecke_gamma(area, top[1] + 94, b->gamma_F_Bruecke[1], 13, 13);
    bild(area, "NAD\\NAD_bridge_erdbeben.bmp", top[2], top[2] + 400);
    bruecke_gamma(area, top[2] + 94, b->gamma_F_Bruecke[2], 14, 13);
    bild(area, "NAD\\NAD_bridge_gebrauch.bmp", top[3], top[3] + 375);
    bruecke_gamma(area, top[3] + 94, b->gamma_F_Bruecke[3], -1, 0);

    bild(area, "NAD\\NAD_bridge_str_psi.bmp", top[4], top[4] + 400);
    for (int r = 0; r < 14; r++)
        for (int k = 0; k < 3; k++)
            psi(area, 231 + 50 * k, top[4] + 75 + 22 * r, &b->psi_Strassenbruecke[r][k]);
    bild(area, "NAD\\NAD_bridge_fuss_psi.bmp", top[5], top[5] + 241);
    for (int r = 0; r < 7; r++)
        for (int k = 0; k < 3; k++)
            psi(area, 231 + 50 * k, top[5] + 75 + 22 * r, &b->psi_Fussgaengerbruecke[r][k]);
    bild(area, "NAD\\NAD_bridge_bahn_psi.bmp", top[6], top[6] + 864);
    for (int r = 0; r < 31; r++) {
        // Row 8's label takes two lines; the picture holds psi1 of the rows
        // 0, 1 and 8.
        int y = top[6] + 75 + 22 * r + (r >= 9 ? 18 : 0);
        for (int k = 0; k < 3; k++)
            if (k != 1 || (r != 0 && r != 1 && r != 8))
                psi(area, 231 + 50 * k, y, &b->psi_Eisenbahnbruecke[r][k]);
    }
    for (int i = 0; i < 3; i++)
        psi(area, 281, top[6] + 805 + 22 * i, &b->a_Gleise[i]);
}

void Fill_NAD_EC0_Parameters_Area(int area, EC0_PARAMS *block, int editable)
{
    activ = editable ? 1 : 0;
    col_dark_blue = Nearest_RGB_Color(83, 217, 190);
    if (!NAD_Frame_Begin(area, block, sizeof *block, editable))
        return;
    int Y = 28;
    if (ShowPart(0, 0)) {
        kopf(area, 28, "Faktoren für den Hochbau", &HOCHBAU_LOG);
        if (HOCHBAU_LOG) {
            hochbau(area, block);
            Y = 1569;
        } else {
            Y = 58;
        }
    }
    if (ShowPart(0, 1)) {
        kopf(area, Y, "Faktoren für den Brückenbau", &BRIDGE_LOG);
        if (BRIDGE_LOG)
            bruecke(area, Y, block);
    }
    Refresh_Scrollable_View_Area(area);
}

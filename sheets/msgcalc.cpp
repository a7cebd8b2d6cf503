// The progress sheet of a calculation (MsgCalc...): a sheet with a view area
// holding up to five labelled bars with counters, redrawn as they move.
#include "msgcalc.h"
#include "pixround_p.h"

#include <stdio.h>
#include <string.h>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "psmenue.h"
#include "scview.h"
#include "vatext.h"

// A caller's MSG_CALC_INFO array is handed to MsgCalcInfoStart, which copies the bar count and
// largest values into file state, places a sheet around the remembered centre, adds a view area
// and draws it. The array itself stays referenced through CLC_INFO, and every redraw reads the
// labels, wording flags and width from it, so it must live until MsgCalcInfoEnde. Each bar call
// changes g_value, g_largest or g_text2 and redraws the whole area. MsgCalcInfoEnde shifts the
// stored centre by the window's displacement and frees the sheet.
int MSG_CALC_AKTIV = 1;
MSG_CALC_INFO *CLC_INFO = nullptr;

namespace {

int g_area = -1;
int g_bars = 0;
int g_value[MSG_CALC_BARS], g_largest[MSG_CALC_BARS];
char g_text2[MSG_CALC_BARS][100];
// The sheet's centre: the screen's at first, then where it last stood
// (the displacement follows a move of its window).
bool g_centreSet = false;
int g_cx = 0, g_cy = 0;
int g_dx = 0, g_dy = 0;

bool shown()
{
    // MsgCalcSetInaktiv turns drawing off through this test without closing a sheet already on
    // screen.
    return CLC_INFO && MSG_CALC_AKTIV && g_area >= 0;
}

void outline(int x1, int y1, int x2, int y2, int colour)
{
    Add_Line_to_Scrollable_View_Area(g_area, x1, y1, x2, y1, colour);
    Add_Line_to_Scrollable_View_Area(g_area, x2, y1, x2, y2, colour);
    Add_Line_to_Scrollable_View_Area(g_area, x2, y2, x1, y2, colour);
    Add_Line_to_Scrollable_View_Area(g_area, x1, y2, x1, y1, colour);
}

void redraw()
{
    if (!shown())
        return;
    // The width comes from the caller's entry 0 on each redraw, not from the clamped width used to
    // size the sheet.
    int w = CLC_INFO[0].n;
    Clear_Scrollable_View_Area(g_area);
    VA_Area(g_area);
    Set_Scrollable_View_Area_BackgroundColor(g_area, Nearest_RGB_Color(233, 240, 245));
    VA_Bgc(Nearest_RGB_Color(233, 240, 245));
    const int black = Nearest_RGB_Color(0, 0, 0), barColour = Nearest_RGB_Color(0, 88, 176);
    for (int i = 0; i < g_bars; ++i) {
        // Bars are placed 47 pixels apart from y 30, so bar 2 sits at y 124.
        int y = 30 + 47 * i;
        // Only a bar whose largest value is above 0 is drawn active; MsgCalcBalkenSetInaktiv sets
        // that value to -1.
        bool active = g_largest[i] > 0;
        VA_Fnt(0x1000);
        VA_Fgc(active ? black : Nearest_RGB_Color(120, 120, 120));
        VA_Text(20, y, CLC_INFO[i + 1].text, nullptr);
        if (active) {
            VA_Fgc(black);
            if (g_text2[i][0]) {
                VA_Fnt(0x1002);
                // The second text is centred between x 20 and w-40: with w 400 it is centred at x
                // 190.
                VA_TextAlign(round_away((w - 60) / 2.0) + 20, y, g_text2[i], 2, 4, nullptr);
            }
            char counter[64];
            snprintf(counter, sizeof counter, CLC_INFO[i + 1].flag == 1 ? "%d von maximal %d" : "%d von %d",
                     g_value[i], g_largest[i]);
            VA_Fnt(0);
            VA_TextAlign(w - 40, y, counter, 2, 1, nullptr);
            Add_Rectangle_to_Scrollable_View_Area(g_area, 20, y + 7, w - 40, y + 22, Nearest_RGB_Color(255, 255, 225));
            outline(20, y + 7, w - 40, y + 22, black);
            // The value is scaled to the inner width w-64: for example, 3 of 12 at w 400 gives
            // round(0.25 × 336) = 84 pixels.
            int length = round_away((double)g_value[i] / g_largest[i] * (w - 64));
            // Seven bands, each lighter than the one outside it: the bar
            // shades from its edges to its middle.
            for (int k = 0; k < 7; ++k)
                Add_Rectangle_to_Scrollable_View_Area(g_area, 22, y + 9 + k, 22 + length, y + 20 - k,
                                                      FarbHelligkeit(barColour, 10.0 * k));
        } else {
            // An inactive bar gets a grey outline and an empty light grey fill, with no counter.
            outline(20, y + 7, w - 40, y + 22, Nearest_RGB_Color(80, 80, 80));
            Add_Rectangle_to_Scrollable_View_Area(g_area, 22, y + 9, w - 42, y + 20, Nearest_RGB_Color(225, 225, 225));
        }
    }
    Set_ActivState_of_Scrollable_View_Area(g_area, 1);
    Refresh_Scrollable_View_Area(g_area);
}

bool validBar(int bar)
{
    return bar >= 0 && bar < MSG_CALC_BARS;
}

} // namespace

extern "C" {

void MsgCalcSetAktiv(void)
{
    MSG_CALC_AKTIV = 1;
}

void MsgCalcSetInaktiv(void)
{
    MSG_CALC_AKTIV = 0;
}

void Init_MSG_CALC_INFO(MSG_CALC_INFO *info, int n)
{
    if (!info)
        return;
    // The head stores the bar count in flag and -1 as width, and MsgCalcInfoStart raises that
    // width to 200.
    info[0].text[0] = info[0].text2[0] = '\0';
    info[0].n = -1;
    info[0].flag = n;
    for (int i = 1; i <= n; ++i) {
        info[i].text[0] = '\0';
        info[i].n = 0;
        info[i].flag = 0;
    }
}

int MsgCalcInfoAktiv(void)
{
    return shown() ? 1 : 0;
}

int MsgCalcInfoArea(void)
{
    return shown() ? g_area : -1;
}

void MsgCalcInfoStart(MSG_CALC_INFO *info)
{
    if (!MSG_CALC_AKTIV || !info)
        return;
    CLC_INFO = info;
    // The bar count is clamped to 0..5.
    g_bars = info[0].flag < 0 ? 0 : (info[0].flag > MSG_CALC_BARS ? MSG_CALC_BARS : info[0].flag);
    for (int i = 0; i < MSG_CALC_BARS; ++i) {
        g_value[i] = 0;
        g_text2[i][0] = '\0';
        // Largest values are copied only here; after the start they change only through the bar
        // calls.
        g_largest[i] = i < g_bars ? info[i + 1].n : 0;
    }
    // The screen centre is used only at the first start; after that, the centre where the last
    // sheet stood is used.
    if (!g_centreSet) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_centreSet = true;
    }
    int w = info[0].n;
    if (w < 200)
        w = 200;
    if (w > NPIXEL_X - 44)
        w = NPIXEL_X - 44;
    // The height is 48 per bar plus 31 (for example, 175 for three bars), capped at NPIXEL_Y-87.
    int h = g_bars * 48 + 31;
    if (h > NPIXEL_Y - 87)
        h = NPIXEL_Y - 87;
    // The frame adds 14 pixels left and right, 42 above and 14 below the view area, which matches
    // the offsets used in Add_Scrollable_View_Area.
    int x0 = g_cx - (w + 14) / 2, x1 = x0 + w + 13;
    int y0 = g_cy - (h + 42) / 2, y1 = y0 + h + 41;
    // When the frame check moves the frame, the centre is moved with it.
    if (Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1)) {
        g_cx = x0 + (w + 14) / 2;
        g_cy = y0 + (h + 42) / 2;
    }
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, info[0].text, 40, 1);
    g_area = Add_Scrollable_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    Activate_Prop_Sheet();
    g_dx = g_dy = 0;
    Prop_Sheet_Displacement(&g_dx, &g_dy);
    redraw();
}

void MsgCalcTitel2Set(int bar, const char *text)
{
    if (!validBar(bar) || !text)
        return;
    snprintf(g_text2[bar], sizeof g_text2[bar], "%s", text);
    redraw();
}

void MsgCalcBalkenReset(int bar, int largest)
{
    if (!validBar(bar))
        return;
    g_largest[bar] = largest;
    g_value[bar] = 0;
    redraw();
}

void MsgCalcBalkenInc(int bar)
{
    // Increments of an inactive bar are ignored.
    if (!validBar(bar) || g_largest[bar] <= 0)
        return;
    ++g_value[bar];
    redraw();
}

void MsgCalcBalkenIncT2(int bar, const char *text)
{
    if (!validBar(bar))
        return;
    // The text is stored even for an inactive bar, but it appears only when an active bar is
    // redrawn.
    if (text)
        snprintf(g_text2[bar], sizeof g_text2[bar], "%s", text);
    if (g_largest[bar] > 0) {
        ++g_value[bar];
        redraw();
    }
}

void MsgCalcBalkenSet(int bar, int value)
{
    if (!validBar(bar) || g_largest[bar] <= 0)
        return;
    // The value is not bounded by the largest value.
    g_value[bar] = value;
    redraw();
}

int MsgCalcBalkenGet(int bar)
{
    // -1 is returned for a bar number outside 0..4.
    return validBar(bar) ? g_value[bar] : -1;
}

void MsgCalcBalkenSetInaktiv(int bar)
{
    if (!validBar(bar))
        return;
    g_value[bar] = 0;
    g_largest[bar] = -1;
    redraw();
}

void MsgCalcInfoEnde(void)
{
    if (shown()) {
        // Where the sheet stood is where the next one appears.
        g_cx += g_dx;
        g_cy += g_dy;
        Free_Scrollable_View_Area(g_area);
        Undefine_Prop_Sheet();
    }
    // After this, shown() is false, so any further bar calls draw nothing until the next start.
    g_area = -1;
    CLC_INFO = nullptr;
}

} // extern "C"

// The view-area display of a message buffer (MsgBufferVA_...): the lines on
// a register sheet of one register, drawn line by line by the message
// router's mode 4, with an optional check button below them.
#include "msgbuffer.h"
#include "pixround_p.h"

#include <stdio.h>
#include <string.h>

#include "platform/velkinput.h"
#include "platform/velkwin.h"
#include "scview.h"
#include "vafields.h"
#include "varegister.h"
#include "vatext.h"

namespace {

VA_REG g_reg;
bool g_regInit = false;
// What the refresh shows below the lines, and the button's value.
int g_fixed = 0;
const char *g_question = nullptr;
int g_answer = 0;
int g_width = 0;
int g_editable = 1;

void refresh(int area, int)
{
    int bg = MSG_VIEWAREA_BGC == -1 ? Nearest_RGB_Color(255, 245, 220) : MSG_VIEWAREA_BGC;
    VA_Area(area);
    Set_Scrollable_View_Area_BackgroundColor(area, bg);
    VA_Bgc(bg);
    const int black = Nearest_RGB_Color(0, 0, 0);
    VA_Fgc(black);
    MSG_VA_X = 15;
    MSG_VA_Y = 20;
    // Line by line down the area: mode 4 without resetting the position
    // for each line; every stored line is a text, never a format.
    int mode = OUTPUT_MODE;
    OUTPUT_MODE = 4;
    for (int i = 0; i < MsgBufferNrGetLines(MSGBUFFERNR_VA); ++i)
        Msg("%s", MsgBufferNrLine(MSGBUFFERNR_VA, i));
    OUTPUT_MODE = mode;
    const char *text = nullptr;
    if (g_fixed) {
        text = g_question;
        if (!text) {
            text = "Diesen Hinweis nicht nochmal anzeigen";
            VA_Fgc(Nearest_RGB_Color(130, 130, 130));
        }
    } else {
        text = g_question;
    }
    if (text) {
        MSG_VA_Y += 25;
        VA_LogBut(round_away((g_width - 245) / 2.0), MSG_VA_Y, text, &g_answer, &g_editable);
    }
    VA_Fgc(black);
}

} // namespace

extern "C" {

int MsgBufferVA_Display(int n, int fixed, const char *question, int *answer)
{
    if (MsgBufferNrGetLines(n) < 0 || n < 0 || n >= MSGBUFFER_N || MSGBUFFERFREE[n])
        return 0;
    MSGBUFFERNR_VA = n;
    g_fixed = fixed;
    g_question = question;
    g_answer = 0;
    MSG_VA_X = 15;
    MSG_VA_Y = 20;

    VA_PS ps;
    InitVA_PS(&ps);
    if (!g_regInit) {
        InitVA_REG(1, &g_reg);
        g_regInit = true;
    }
    ps.type = 1;
    snprintf(ps.title, sizeof ps.title, "%.99s", MSGBUFFERTITEL[n]);
    int lines = MsgBufferNrGetLines(n);
    ps.height = lines * 16 + 70 - (fixed || question ? 0 : 20);
    int widest = 0;
    for (int i = 0; i < lines; ++i) {
        int w = VATxtPixLen(MsgBufferNrLine(n, i), 0x1000);
        if (w > widest)
            widest = w;
    }
    g_reg.hslider = 0;
    int width = lines ? widest + 40 : 40;
    if (width > 800) {
        width = 800;
        g_reg.hslider = 1;
    }
    ps.width = width;
    g_width = width;
    g_reg.vslider = 1;
    g_reg.fill = refresh;

    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
    int result = VA_EditPropertySheetRegister2(&ps, 1, &g_reg);
    if (answer)
        *answer = g_answer;
    return result;
}

} // extern "C"

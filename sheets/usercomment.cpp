// User comments (..._User_Comment...): the editing sheet, the printout as a
// wrapped paragraph beside a logo, and the wrapped display in a view area.
#include "usercomment.h"

#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "oli/olipara.h"
#include "platform/velkdraw.h"
#include "platform/velkgrft.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "scview.h"
#include "textboxtext.h"

// Prints, shows and edits free-text user comments. wrap() breaks a text into lines by pixel width
// in the font selected at the time; the printouts pass its lines to the paragraph text output with
// the width in UCOM_MAXL, which each print function sets before use, and the view display adds one
// text item per line. Edit_User_Comment builds a property sheet around a text box on a larger
// private buffer and returns either the original pointer or a fresh copy of the edited text.
int UCOM_MAXL = 600;

namespace {

// Colours and the sheet centre are computed on the first edit only; the centre then follows where
// the last sheet was placed.
bool g_sheetInit = false;
int g_sheetXm = 0, g_sheetYm = 0;
int g_invisi = 0, g_white = 0;

int width(const char *text, int n)
{
    int left = 0, right = 0;
    pxQTxX(text, n, &left, nullptr, &right, nullptr);
    return right - left;
}

// The lines of text wrapped at limit pixels in the current font: a line
// ends before a line feed, or at the last blank before the width is
// exceeded, or (a word wider than the limit) right after the first
// character that exceeds it.
std::vector<std::string> wrap(const char *text, int limit)
{
    std::vector<std::string> lines;
    const char *p = text;
    // A null text yields no lines.
    while (p && *p) {
        // A feed at the current position gives an empty line.
        if (*p == '\n') {
            lines.emplace_back();
        } else {
            int i = 0, w = 0;
            bool ended = false;
            // Grows i while the first i characters fit; when the next character is the end or a
            // feed, everything up to it becomes the line.
            while (w <= limit) {
                if (p[i + 1] == '\0' || p[i + 1] == '\n') {
                    lines.emplace_back(p, (size_t)(i + 1));
                    p += i + 1;
                    ended = true;
                    break;
                }
                ++i;
                w = width(p, i);
            }
            // The width was exceeded at i characters: breaks after the last blank at index 1 to i,
            // e.g. "ab cd" with "ab c" too wide gives "ab " then "cd"; with no such blank the
            // first i characters are taken.
            if (!ended) {
                int k = i;
                while (k >= 1 && p[k] != ' ')
                    --k;
                int take = k >= 1 ? k + 1 : i;
                lines.emplace_back(p, (size_t)take);
                p += take;
            }
        }
        // The feed ending a line is consumed, so only a feed right after a feed adds an empty
        // line: "a\n\nb" gives "a", "", "b".
        if (*p == '\n')
            ++p;
    }
    return lines;
}

bool blank(const char *comment)
{
    // A null, empty, single-blank or single-feed comment counts as nothing to print.
    return !comment || !*comment || strcmp(comment, " ") == 0 || strcmp(comment, "\n") == 0;
}

void paragraph(FILE *file, const char *comment)
{
    // Selects a print font for the paragraph and restores the previous one afterwards; the text
    // state is reset before and the paragraph closed after.
    Pop_RFont(4096);
    OLI_PRINTF_TEXT_Reset_State();
    Print_User_Comment_Paragraph_Text(file, comment);
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT_End_Paragraph(file);
    Push_RFont();
}

} // namespace

extern "C" {

void Print_User_Comment_Paragraph_Text(FILE *file, const char *text)
{
    // Wraps at UCOM_MAXL in the current font, so the caller sets both first; empty lines are
    // printed as a single blank.
    for (const std::string &line : wrap(text, UCOM_MAXL)) {
        if (line.empty())
            OLI_PRINTF_TEXT(file, " \n");
        else
            OLI_PRINTF_TEXT(file, "%s\n", line.c_str());
    }
}

void Print_User_Comment(FILE *file, const char *comment)
{
    if (!file || blank(comment))
        return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 0x200);
    // The y position is stored before the logo and restored after the margins are set, so the
    // paragraph starts level with the logo's top beside it.
    OLI_storeYPosition(file, 1);
    // The logo: a picture of the environment's font folder in a 1.2 cm
    // square at the left margin.
    fprintf(file, "#SHOWGRAFIC\n");
    fprintf(file, "0 0 0\n");
    fprintf(file, "0 0 0\n");
    fprintf(file, "-1\n");
    fprintf(file, "0.0 1.2 1.2 0.0\n");
    fprintf(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    fprintf(file, "-1\n");
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(file, 1);
    // The width is set before each printout because the two differ: 600 beside the logo, 675
    // without it.
    UCOM_MAXL = 600;
    paragraph(file, comment);
    OLI_popMargins(file);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setFlags(file, 0x2000000);
}

void Print_User_Comment0(FILE *file, const char *comment)
{
    if (!file || blank(comment))
        return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 0x200);
    UCOM_MAXL = 675;
    paragraph(file, comment);
    OLI_setFlags(file, 0x2000000);
}

void Show_User_Comment(int area, int x, int limit, int *y, const char *text, int font, int colour, int height)
{
    // A null y shows nothing. Otherwise y advances by height for every line, empty ones included,
    // leaving it below the comment.
    if (!y)
        return;
    Pop_RFont(font);
    for (const std::string &line : wrap(text, limit)) {
        if (!line.empty())
            Add_Text_to_Scrollable_View_Area(area, x, *y, line.c_str(), font, colour, 0);
        *y += height;
    }
    Push_RFont();
}

char *Edit_User_Comment(char *comment, const char *title)
{
    if (!g_sheetInit) {
        g_sheetXm = NPIXEL_X / 2;
        g_sheetYm = NPIXEL_Y / 2;
        g_invisi = Nearest_RGB_Color(255, 251, 240);
        g_white = Nearest_RGB_Color(255, 255, 255);
        g_sheetInit = true;
    }
    int buffering = pxBuff(-1);
    // The sheet is 600 wide, or the screen width less 50 on screens under 650, and is narrowed to
    // the screen height less 50 when that is smaller; its height is always 400.
    int w = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (NPIXEL_Y - 49 <= w)
        w = NPIXEL_Y - 50;
    int left = g_sheetXm - w / 2, right = g_sheetXm + w - w / 2 - 1;
    int top = g_sheetYm - 200, bottom = g_sheetYm + 199;
    // Frame adjustment may move the sheet; the centre is recomputed from the result and reused by
    // the next call.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    g_sheetXm = left + w / 2;
    g_sheetYm = top + 200;

    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 10, 1);
    int escape = Add_Escape_Area_to_PS(left + 5, top + 34, right - 5, bottom - 5, 1, 1);
    int area = Add_Scrollable_View_Area(left + 5, top + 34, right - 5, bottom - 5, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Set_Windows_Break_Button(2);

    int length = comment ? (int)strlen(comment) : 0;
    // Four times the comment's length, at least 5000, so the edited text has room to grow; e.g. a
    // 2000-character comment gets 8000.
    int size = 4 * length > 5000 ? 4 * length : 5000;
    char *buffer = Create_TextBoxBuffer(comment, size);

    int aw = 0, ah = 0, action = 0;
    Inquire_Scrollable_View_Area_Size(area, &aw, &ah);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Picture_to_Scrollable_View_Area(area, "UComment.bmp", 14, 5, 14 + 75, 5 + 70, g_invisi);
    Add_Text_to_Scrollable_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, black, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, black, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, black, 0);
    const char *labels[3] = {"abbrechen", "Hilfe", "bestätigen"};
    for (int k = 0; k < 3; ++k)
        Add_ActionButton_to_Scrollable_View_Area(area, aw - 120 + 40 * k, 15, 36, 36, "Glory3.bmp", 36 * k, g_invisi,
                                                 18, labels[k], k + 1, &action, nullptr);
    // Without a buffer the sheet opens with no text box, and confirming keeps the original
    // comment.
    if (buffer)
        Add_TextBox_to_Scrollable_View_Area(area, 5, 60, aw - 5, ah - 5, buffer, size, black, g_white, 1, nullptr);
    Activate_Prop_Sheet();
    Refresh_Scrollable_View_Area(area);
    pxBuff(buffering);

    // Stays the caller's pointer unless confirming succeeds in copying the buffer; then the old
    // comment is freed and the copy returned, so comment must be null or a heap block.
    char *result = comment;
    for (;;) {
        // A result of 2 ends editing with the comment unchanged.
        if (Edit_Prop_Sheet() == 2)
            break;
        // Cleared before each check, so only a button pressed in this round counts: 1 cancels, 2
        // shows help and keeps editing, 3 confirms.
        action = 0;
        if (!Check_Buttons_in_Scrollable_View_Area(area))
            continue;
        if (action == 2) {
            Helpview("USER_COMMENT");
            continue;
        }
        if (action == 3 && buffer) {
            char *copy = strdup(buffer);
            if (copy) {
                free(comment);
                result = copy;
            }
            break;
        }
        if (action == 1)
            break;
    }
    // The edit buffer is freed in every case; only a copy of it can leave.
    free(buffer);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

} // extern "C"

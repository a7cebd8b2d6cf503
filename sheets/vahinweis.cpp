// The display of the program hints in a view area: how many of the four
// hints the user switched off, and a button that switches them on again.
#include "vatabkopf.h"
#include "pixround_p.h"

#include "scview.h"
#include "sheettools.h"
#include "vadraw.h"
#include "vatext.h"

#include "base/zahlwort.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <string.h>

// Set to 1 by the button while the display is shown.
static int s_response = 0;
// The button is handed a pointer to s_on while at least one hint is switched off (b >= 1) and to
// s_off while none is, so its activity follows the count.
static int s_on = 1;
static int s_off = 0;

// x of a text centred in width pixels.
static int centre_x(const char *text, int width)
{
    // A null or empty text gives the middle of the width itself.
    if (!text || !*text)
        return width / 2;
    // The text length is measured in the view area's font (VA_GetFnt).
    Pop_RFont(VA_GetFnt());
    int L = Get_TextLength(text);
    Push_RFont();
    // Example: width 400 and a text of 200 pixels give (400 - 200 - 3) / 2.0 = 98.5, which
    // round_away turns into a whole pixel.
    return round_away((width - L - 3) / 2.0);
}

extern "C" void VA_Hinweis_Refresh(int area, VA_HINWEISE *hints, int width)
{
    VA_Area(area);
    if (!hints)
        return;
    // A click seen since the last refresh sets every hint back to 1. Clearing s_response
    // afterwards makes one click act only once.
    if (s_response == 1)
        for (int &h : hints->hint)
            h = 1;
    s_response = 0;
    // b counts the hints whose value is 0, that is, the ones switched off.
    int b = 0;
    for (int h : hints->hint)
        b += h == 0;

    const int green = Nearest_Color_Index(0, 95, 0);
    VA_Fnt(0x1000);
    VA_Fgc(BLACK_CI);
    char line[160];
    snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s", IntZahlText(4),
             b > 1 ? "sind" : "ist");
    VA_Text(centre_x(line, width), 50, line, nullptr);
    VA_Fgc(green);
    char word[32];
    snprintf(word, sizeof word, "%s", IntZahlText(b));
    VA_TextB(centre_x(word, width), 75, word, nullptr);
    VA_Fgc(BLACK_CI);
    VA_Text(centre_x("deaktiviert.", width), 100, "deaktiviert.", nullptr);

    char info[64];
    snprintf(info, sizeof info, "%d %s wieder aktivieren", b, b > 1 ? "Hinweise" : "Hinweis");
    // The button is 212 pixels wide and is centred the same way as the texts.
    Add_ActionButton_to_Scrollable_View_Area(area, round_away((width - 212) / 2.0), 130, 212, 21,
                                             "but_hinweise_reaktivieren.bmp", 0, Nearest_RGB_Color(255, 251, 240),
                                             18, info, 1, &s_response, b >= 1 ? &s_on : &s_off);

    VA_Bgc(Nearest_RGB_Color(240, 240, 240));
    VA_Fgc(green);
    // The frame is 365 pixels wide, running from w - 3 to w + 362.
    int w = round_away((width - 365) / 2.0);
    VA_RechteckFill(w - 3, 202, w + 362, 262);
    VA_Linie(w - 3, 202, w + 362, 202);
    VA_Linie(w + 362, 202, w + 362, 262);
    VA_Linie(w + 362, 262, w - 3, 262);
    VA_Linie(w - 3, 262, w - 3, 202);

    VA_Bgc(Nearest_RGB_Color(255, 251, 240));
    // Without a current area (VA_GetArea() below 0), the heading and the explanation are not
    // drawn.
    if (VA_GetArea() < 0)
        return;
    // The fill behind the heading spans y 193 to 210 and so covers the frame's top line at y 202
    // under the text.
    VA_RechteckFill(w + 2, 210, w + 8 + VATxtPixLen("Programmhinweise", VA_GetFnt()), 193);
    VA_TextB(w + 5, 205, "Programmhinweise", nullptr);
    static const char *const LINES[4] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                                         "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                                         "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
                                         "führen."};
    int font = VA_GetFnt();
    VA_Fnt(font | 2);
    for (int k = 0; k < 4; ++k)
        VA_Text(w + 5, 221 + 10 * k, LINES[k], nullptr);
    VA_Fnt(font);
}

// Action buttons of the view areas for recurring purposes: deleting the
// load cases of a table, importing internal forces from a program of the
// environment or from a file, and finding a file.
#include "varollover.h"

#include "scview.h"
#include "vatext.h"

#include "platform/velkwin.h"

#include <stdio.h>
#include <string>
#include <unistd.h>

// The two import buttons keep their activity here: the members point to it
// after the call.
static int s_velk_active = 0;
static int s_file_active = 0;

static const char *const BUTTONS = "SniGrImportButton.bmp";

extern "C" {

// The internal-force import answers the same where it is linked; this one
// stands in for it.
__attribute__((weak)) int BeamCutImportEnabled(void)
{
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec)
        return 0;
    std::string path = std::string(exec) + "/Rusomat.exe";
    return access(path.c_str(), F_OK) == 0 ? 1 : 0;
}

int VA_ButtonTabelleLoeschen(int x, int y, const char *info, int code, int *result, int *active)
{
    int area = VA_GetArea();
    if (area < 0)
        return area;
    Add_ActionButton_to_Scrollable_View_Area(area, x, y, 51, 36, BUTTONS, 36, Nearest_RGB_Color(198, 222, 228), 18,
                                             info, code, result, active);
    return VA_Text(x + 51, y + 12, ".... alle Lastkollektive löschen", active);
}

int VA_ButtonSchnittgroessenimportVELK(int x, int y, const char *label, int code, int *result, int *active)
{
    int on = active ? *active : 1;
    s_velk_active = on && BeamCutImportEnabled() ? on : 0;
    int area = VA_GetArea();
    int e = x + 21;
    if (area >= 0) {
        int w = VA_Text(x, y, label ? label : "Lagergrößen importieren aus ", &s_velk_active);
        e = x + w + 21;
        if (on)
            Add_Picture_to_Scrollable_View_Area(area, "Sni7K.bmp", x + w, y - 12, x + w + 55, y + 2, WHITE_CI);
        else
            VA_Text(x + w, y, "7K-", &s_velk_active);
        e += VA_Text(e, y, "Programmen ...", &s_velk_active);
    }
    Add_ActionButton_to_Scrollable_View_Area(area, e + 3, y - 23, 51, 33, BUTTONS, 0,
                                             Nearest_RGB_Color(255, 255, 255), 18,
                                             "Werte aus KVX-Bauteil\nimportieren", code, result, &s_velk_active);
    return e - x + 54;
}

int VA_ButtonSchnittgroessenimportDatei(int x, int y, const char *label, int code, int *result, int *active)
{
    s_file_active = active ? *active : 1;
    char text[256];
    snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    int e = x + VA_Text(x, y, text, &s_file_active);
    Add_ActionButton_to_Scrollable_View_Area(VA_GetArea(), e + 3, y - 16, 51, 36, BUTTONS, 76,
                                             Nearest_RGB_Color(255, 255, 255), 18,
                                             "Werte aus ASCII-Datei\nimportieren", code, result, &s_file_active);
    return e - x + 54;
}

void VA_ButtonDateiFinden(int x, int y, int code, int *result, int *active)
{
    Add_ActionButton_to_Scrollable_View_Area(VA_GetArea(), x, y, 38, 38, "deskbuts.bmp", 250,
                                             Nearest_RGB_Color(255, 251, 240), 18,
                                             "Aufruf Eplorer um Datei zu finden", code, result, active);
}

} // extern "C"

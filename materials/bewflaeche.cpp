/* The bar-area sheet "Bew.fläche Stabstahl": adds up the cross-section area
 * of a chosen number of bars of each diameter from 6 to 28 mm. */
#include "materials/bewehrung.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "base/velksym.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "sheets/pxdraw.h"

namespace {

const int ZEILEN = 9;
// The rows' labels behind the diameter sign; the diameters are the first nine
// of the standard table.
const char *const LABEL[ZEILEN] = {"  6 =", "  8 =", " 10 =", " 12 =", " 14 =", " 16 =", " 20 =", " 25 =", " 28 ="};
enum { ABBRECHEN = 1, UEBERNEHMEN = 2, FELD = 10 };

// Kept for the whole run: where the sheet was left and the counts entered.
int g_cx = -1, g_cy = -1;
double g_anzahl[ZEILEN];

// An area in m² as "%6.2f cm²" at (x, y), over what stood there before.
void flaeche_zeigen(int x, int y, double A)
{
    char text[32];
    snprintf(text, sizeof text, "%6.2f cm²", A * 10000.0);
    PSClrTextLine(x, y, 11);
    PSDrawText(x, y, text, 0, 1);
}

} // namespace

double EditCalcAsStabstahlPropertySheet(void)
{
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int buff = pxBuff(-1);
    int x1 = g_cx - 109, y1 = g_cy - 165, x2 = x1 + 217, y2 = y1 + 329;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bew.fläche Stabstahl", ZEILEN + 2, 1);

    const int xFeld = x1 + 14, xLabel = x1 + 52, xWert = x1 + 106;
    for (int i = 0; i < ZEILEN; i++) {
        int y = y1 + 36 + 25 * i;
        char label[16];
        snprintf(label, sizeof label, "%s%s", VELK_Durchmesser, LABEL[i]);
        Draw_Funny_Text_to_PS(xLabel, y + 14, label, 0, 1);
        int feld = Add_Float_to_PS(xFeld, y, 2, "%2.0f", &g_anzahl[i], FELD + i);
        Add_SingleStep_to_Float(feld, 0, 99, 1);
    }
    const int ySumme = y1 + 280;
    pxFgc(GetKVXColor(-3));
    pxLine(x1 + 10, y1 + 262, x2 - 10, y1 + 262);
    Draw_Funny_Text_to_PS(xLabel + 24, ySumme, VELK_Sigma " =", 0, 1);

    int abbrechen = Add_Single_Button_to_PS(x1 + 10, y1 + 298, 1, ABBRECHEN, NULL, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbrechen, "abbrechen");
    int ok = Add_Single_Button_to_PS(x2 - 35, y1 + 298, 1, UEBERNEHMEN, NULL, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    msStCu(x1 + 23, y1 + 310);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buff);
    // The values are drawn where the sheet stands now: the user may have
    // moved it meanwhile.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    double ergebnis;
    for (;;) {
        double summe = 0.0;
        for (int i = 0; i < ZEILEN; i++) {
            double A = KonAsVorh((int)lround(g_anzahl[i]), DSTABSTAHL[i]);
            summe += A;
            flaeche_zeigen(xWert + dx, y1 + 50 + 25 * i + dy, A);
        }
        flaeche_zeigen(xWert + dx, ySumme + dy, summe);
        int code = Edit_Prop_Sheet();
        if (code == ABBRECHEN) {
            ergebnis = -1.0;
            break;
        }
        if (code == UEBERNEHMEN) {
            ergebnis = summe;
            break;
        }
    }
    // Measured from the corner the way the rectangle was made: the midpoint
    // of its even size would let the sheet creep a pixel every time.
    g_cx = x1 + 109 + dx;
    g_cy = y1 + 165 + dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

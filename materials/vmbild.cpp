/* The picture member of a fastener type on a view area. */
#include "materials/vmbild.h"

#if __has_include("sheets/scview.h")
#include "sheets/scview.h"
#else
// Picture member of the sheet views' scrollable view areas: the y below it.
extern "C" int Add_Picture_to_Scrollable_View_Area(int handle, const char *file, int x1, int y1,
                                                   int x2, int y2, int colour);
#endif

int Add_Picture_Verbindungsmittel(int typ, int area, int x, int y, int wert)
{
    const char *datei = Give_Verbindungsmittel_Bild(typ);
    if (!datei)
        return 0;
    return Add_Picture_to_Scrollable_View_Area(area, datei, x, y, x + VM_BILD_BREITE,
                                               y + VM_BILD_HOEHE, wert);
}

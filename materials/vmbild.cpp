/* The picture member of a fastener type on a view area. */
#include "materials/vmbild.h"

#include "sheets/scview.h"

int Add_Picture_Verbindungsmittel(int typ, int area, int x, int y, int wert)
{
    const char *datei = Give_Verbindungsmittel_Bild(typ);
    if (!datei)
        return 0;
    return Add_Picture_to_Scrollable_View_Area(area, datei, x, y, x + VM_BILD_BREITE,
                                               y + VM_BILD_HOEHE, wert);
}

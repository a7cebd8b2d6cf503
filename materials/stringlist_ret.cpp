/* A coded picker list shown on a view area, answering with the code of the
   selected entry. */
#include "materials/picklisten.h"

#include "sheets/scview.h"

int Add_Stringlist_RET(int area, int x, int y, STRINGLIST_CODE_EINTRAG *codes,
                       STRINGLIST_EINTRAG *anzeige, int font, int width, int count, int *selected,
                       int *changed)
{
    if (count >= 100 || !selected || *selected < 0 || *selected >= count || !codes || !anzeige)
        return -1;
    for (int i = 0; i < count; ++i)
        anzeige[i].colour = codes[i].colour;
    Add_Stringlist_to_Scrollable_View_Area(area, x, y, anzeige, font, width, count, selected,
                                           changed);
    return codes[*selected].code;
}

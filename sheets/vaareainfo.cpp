// Registration of view areas for comments and roll-over buttons: the table
// of registered areas and the registration of the area being filled.
#include "vaareainfo.h"

VA_AREAINFO AREAINFO[VA_AREAINFO_MAX];
int NAREA = 0;
int ESC_COM = -1;
int XA_COM = -1000;
int YA_COM = -1000;
int *DX = nullptr;
int *DY = nullptr;
int NCOM = 0;
int N_RO_BUT = 0;

const VA_AREAINFO *VA_AreaInfo(int area)
{
    const VA_AREAINFO *found = nullptr;
    for (int i = 0; i < NAREA && i < VA_AREAINFO_MAX; ++i)
        if (AREAINFO[i].area == area)
            found = &AREAINFO[i];
    return found;
}

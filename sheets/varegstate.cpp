// State of the register sheet editors that their callbacks reach: the
// definitions' defaults, the registers' kinds, the current register, the
// table activity, the requests to end a sheet, and the taking over of the
// edited values with the checks of the registers.
#include "varegister_p.h"

#include "vafields.h"

#include "platform/velksheet.h"

#include <string.h>

int NPS = 0;
int XA = 0;
int YA = 0;
int VA_PS_REG_ABBRECHEN = 0;
int VA_PS_REG_BESTAETIGEN = 0;
int VA_SECREFR = 0;
int VA_POS_MAUSZEIGER = 1;
int VA_VERLASSEN = 1;

VaLevel VA_LEVEL[VA_PS_MAX_LEVELS];

VaLevel *va_level_inner()
{
    return NPS >= 1 && NPS <= VA_PS_MAX_LEVELS ? &VA_LEVEL[NPS - 1] : nullptr;
}

// Register i of the innermost sheet, or null.
static VA_REG *inner_register(int i)
{
    VaLevel *l = va_level_inner();
    return l && l->R && i >= 0 && i < l->NREG ? &l->R[i] : nullptr;
}

// The checks of a level's registers: the first non-zero result.
static int checks(int index)
{
    if (index < 0 || index >= VA_PS_MAX_LEVELS)
        return 0;
    VaLevel &l = VA_LEVEL[index];
    for (int i = 0; l.R && i < l.NREG; ++i)
        if (l.R[i].check) {
            int r = l.R[i].check(l.TAB ? l.TAB[i] : -1);
            if (r)
                return r;
        }
    return 0;
}

static void take_over(int index)
{
    VA_FieldsDivideFactors(index + 1);
    VA_FieldsWriteInts(index + 1, VA_VERLASSEN);
}

extern "C" {

VA_PS *InitVA_PS(VA_PS *ps)
{
    if (!ps)
        return ps;
    memset(ps, 0, sizeof *ps);
    ps->id = 40;
    ps->height = 150;
    ps->width = 200;
    ps->top = ps->bottom = ps->left = ps->right = 8;
    ps->startreg = -1;
    ps->pending = -1;
    return ps;
}

void InitVA_REG(int n, VA_REG *regs)
{
    for (int i = 0; regs && i < n; ++i) {
        VA_REG &r = regs[i];
        memset(&r, 0, sizeof r);
        r.kind = 1;
        r.colour = -9;
        r.inactivecolour = -6;
        r.x = r.y = r.w = r.h = -1;
        r.sliderx = r.slidery = -1;
        r.tablewidth = -1;
        r.tablex = 30;
        r.tabley = 10;
    }
}

void Set_VA_REG_Aktivety(int i, int kind)
{
    if (VA_REG *r = inner_register(i))
        r->kind = kind;
}

int Get_VA_REG_Aktivety(int i)
{
    VA_REG *r = inner_register(i);
    return r ? r->kind : 0;
}

void Set_VA_REG_CURRENT_REG(int i)
{
    VaLevel *l = va_level_inner();
    if (!l || i < 0 || i >= l->NREG || i == l->CURRENT_REG)
        return;
    int old = l->CURRENT_REG;
    l->CURRENT_REG = i;
    if (!l->PS)
        return; // the older editor refills at its next pass, and asks nobody
    if (l->bar)
        Set_Selected_Register_Member(l->bar, i + 1);
    if (l->PS->change && l->PS->change(old, i)) {
        l->CURRENT_REG = old;
        if (l->bar)
            Set_Selected_Register_Member(l->bar, old + 1);
    }
}

int Get_VA_REG_CURRENT_REG(void)
{
    VaLevel *l = va_level_inner();
    return l ? l->CURRENT_REG : 0;
}

void VA_EditPropertySheetRegister_SetTableActivity(int i, int on)
{
    VaLevel *l = va_level_inner();
    if (l && l->ACTIVE && i >= 0 && i < l->NREG)
        l->ACTIVE[i] = on;
}

int _GetAllValuesRegister(int index)
{
    if (index < 0 || index >= VA_PS_MAX_LEVELS)
        return 0;
    take_over(index);
    return checks(index);
}

int VA_EditPropertySheetRegister_GetAllValues(void)
{
    if (NPS < 1)
        return 0;
    VA_VERLASSEN = 0;
    take_over(NPS - 1);
    int r = 0;
    for (int index = NPS - 1; index >= 0 && !r; --index)
        r = checks(index);
    VA_VERLASSEN = 1;
    return r;
}

void VA_EditPropertySheetRegister_GetXYA(int *x, int *y)
{
    if (x)
        *x = XA;
    if (y)
        *y = YA;
}

void VA_EditPropertySheetRegisterAbbrechen(void)
{
    VA_PS_REG_ABBRECHEN = 1;
}

void VA_EditPropertySheetRegisterBestaetigen(void)
{
    VA_PS_REG_BESTAETIGEN = 1;
}

void VA_SecondRefresh(void)
{
    VA_SECREFR = 1;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos(int on)
{
    VA_POS_MAUSZEIGER = on;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos_ON(void)
{
    VA_POS_MAUSZEIGER = 1;
}

void VA_EditPropertySheetRegister_SetMausZeigerPos_OFF(void)
{
    VA_POS_MAUSZEIGER = 0;
}

} // extern "C"

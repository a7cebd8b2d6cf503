/* The parameter sheet of a national-annex set: a register sheet whose
   registers are the edit areas of the set's blocks. The sheet fills the
   current register anew after every event, so a changed value, mode or
   section shows at once; the areas keep the blocks as they were, and a
   break puts them back. */
#include "annex/nad_paramsheet.h"

#include <stdio.h>

#include "annex/nad_area.h"
#include "annex/nad_ec0_area.h"
#include "annex/nad_ec2_area.h"
#include "annex/nad_ec3_area.h"
#include "annex/nad_ec5_area.h"
#include "annex/nad_ec6_area.h"
#include "annex/nad_ec9_area.h"
#include "sheets/varegister.h"

// The fill callbacks of the registers get only an area and an int, so the set being edited and its
// mode reach them through these two statics.
static NAD_SET *nad_sheet_set = NULL;
static int nad_sheet_editable = 0;

// The second argument is not used; each fill draws the area from the set's block of its register
// in the current mode.
static void fill_ec0(int area, int)
{
    Fill_NAD_EC0_Parameters_Area(area, &nad_sheet_set->EC0, nad_sheet_editable);
}

static void fill_ec2(int area, int)
{
    Fill_NAD_EC2_Parameters_Area(area, &nad_sheet_set->EC2, nad_sheet_editable);
}

static void fill_ec3(int area, int)
{
    Fill_NAD_EC3_Parameters_Area(area, &nad_sheet_set->EC3, nad_sheet_editable);
}

static void fill_ec5(int area, int)
{
    Fill_NAD_EC5_Parameters_Area(area, &nad_sheet_set->EC5, nad_sheet_editable);
}

static void fill_ec6(int area, int)
{
    Fill_NAD_EC6_Parameters_Area(area, &nad_sheet_set->EC6, nad_sheet_editable);
}

static void fill_ec9(int area, int)
{
    Fill_NAD_EC9_Parameters_Area(area, &nad_sheet_set->EC9, nad_sheet_editable);
}

int Edit_NAD_Parameters(NAD_SET *set, int start, int editable)
{
    if (!set)
        return 0;
    static const struct {
        const char *line1, *name;
        void (*fill)(int, int);
    } REGISTER[NAD_REG_N] = {
        {"Einwirkungen", "EC 0", fill_ec0}, {"Beton", "EC 2", fill_ec2},     {"Stahl", "EC 3", fill_ec3},
        {"Holz", "EC 5", fill_ec5},         {"Mauerwerk", "EC 6", fill_ec6}, {"Aluminium", "EC 9", fill_ec9},
    };
    // Kept and put back at the end, so a call made while another sheet is open leaves that sheet's
    // set and mode as they were.
    NAD_SET *outer_set = nad_sheet_set;
    int outer_editable = nad_sheet_editable;
    nad_sheet_set = set;
    nad_sheet_editable = editable ? 1 : 0;

    VA_PS ps;
    InitVA_PS(&ps);
    // At most NAD_NAME_LEN bytes of the name are read, so the title stays bounded even if the name
    // fills its whole field.
    snprintf(ps.title, sizeof ps.title, "Nationaler Anhang: %.*s", NAD_NAME_LEN, set->name);
    ps.width = 560;
    ps.height = 480;
    // A start outside the registers opens the timber register: -1 or 6 gives NAD_REG_EC5, which is
    // 3.
    ps.startreg = start >= 0 && start < NAD_REG_N ? start : NAD_REG_EC5;
    VA_REG regs[NAD_REG_N];
    InitVA_REG(NAD_REG_N, regs);
    for (int i = 0; i < NAD_REG_N; i++) {
        snprintf(regs[i].line1, sizeof regs[i].line1, "%s", REGISTER[i].line1);
        snprintf(regs[i].name, sizeof regs[i].name, "%s", REGISTER[i].name);
        regs[i].fill = REGISTER[i].fill;
        regs[i].vslider = 1;
    }
    // Nonzero when the sheet was left with OK; that value decides below, for every block, whether
    // its changes are kept or taken back.
    int ok = VA_EditPropertySheetRegister2(&ps, NAD_REG_N, regs);

    struct {
        void *block;
        size_t size;
    } const blocks[NAD_REG_N] = {
        {&set->EC0, sizeof set->EC0}, {&set->EC2, sizeof set->EC2}, {&set->EC3, sizeof set->EC3},
        {&set->EC5, sizeof set->EC5}, {&set->EC6, sizeof set->EC6}, {&set->EC9, sizeof set->EC9},
    };
    // Each block is handled with its own size, so all six are accepted or all six restored
    // together.
    for (const auto &b : blocks) {
        if (ok)
            NAD_Keep_Accept(b.block, b.size);
        else
            NAD_Keep_Break(b.block, b.size);
    }
    nad_sheet_set = outer_set;
    nad_sheet_editable = outer_editable;
    return ok;
}

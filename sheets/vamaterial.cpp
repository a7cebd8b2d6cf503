// Concrete and steel selection in view areas (VA_StrLstMaterial...,
// VA_CONCRET..., VA_STEEL...): the grade lists, their displays and the
// parameters of a freely defined material, inline or on their own sheet.
#include "vamaterial.h"

#include <stdio.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "platform/velkwin.h"
#include "scview.h"
#include "vafields.h"
#include "varegister.h"
#include "vatext.h"

int VA_MATERIAL_PARAM_NEW_SHEET = 0;
// These are set only while editParams runs a sheet, and the refresh functions draw nothing while
// they are null.
CONCRET_1_PARAM *C1_EDIT = nullptr;
STEEL_1_PARAM *S1_EDIT = nullptr;

namespace {

// Rows with this text carry the VA_MAT_SEPARATOR kind and the code -1.
const char SEPARATOR[] = "-------";

// Fields of these displays are always editable.
int g_editable = 1;
// Set by a click on the link of a display: the parameter sheet opens when
// the area is filled next.
int g_concreteLink = 0, g_steelLink = 0;

// The sheet and register definitions are initialised on first use (g_concreteInit, g_steelInit)
// and reused by every later call.
VA_PS g_concretePs, g_steelPs;
VA_REG g_concreteReg, g_steelReg;
bool g_concreteInit = false, g_steelInit = false;

// rows is the capacity of every array, and row() appends without checking it, so each creator has
// to pass at least as many rows as it adds.
VA_STRLST_MATERIAL *create(int rows, int len)
{
    VA_STRLST_MATERIAL *list = (VA_STRLST_MATERIAL *)iRealloc_(nullptr, sizeof *list, 1);
    list->len = len;
    list->texts = (char *)iRealloc_(nullptr, (size_t)rows * len, 1);
    list->colours = (int *)iRealloc_(nullptr, (size_t)rows * sizeof(int), 1);
    list->kinds = (int *)iRealloc_(nullptr, (size_t)rows * sizeof(int), 1);
    list->codes = (int *)iRealloc_(nullptr, (size_t)rows * sizeof(int), 1);
    // Every slot starts with code -1, the same code separators carry.
    for (int i = 0; i < rows; ++i)
        list->codes[i] = -1;
    return list;
}

void row(VA_STRLST_MATERIAL *list, const char *text, int colour, int kind, int code)
{
    // The row goes in at count. snprintf cuts the text to len - 1 characters, so each row stays
    // terminated inside its len bytes: with len 9, at most 8 characters.
    int i = list->count++;
    snprintf(list->texts + (size_t)i * list->len, (size_t)list->len, "%s", text);
    list->colours[i] = colour;
    list->kinds[i] = kind;
    list->codes[i] = code;
}

void separator(VA_STRLST_MATERIAL *list)
{
    row(list, SEPARATOR, Nearest_Color_Index(234, 164, 0), VA_MAT_SEPARATOR, -1);
}

// A selection on a separator moves up to the row above it (row 0 at most).
void offSeparator(VA_STRLST_MATERIAL *list, int *sel)
{
    if (!list || !sel)
        return;
    // Example: row 0 is a grade and row 1 a separator, so sel 1 becomes 0. A separator in row 0,
    // or a sel outside 0 .. count - 1, is left as it is.
    while (*sel > 0 && *sel < list->count && (list->kinds[*sel] & VA_MAT_SEPARATOR))
        --*sel;
}

void label(int x, int y, const char *text)
{
    int font = VA_GetFnt();
    // The font is restored after the text so that the fields drawn next are unaffected by bit
    // 0x20000.
    VA_Fnt(font | 0x20000);
    VA_Text(x, y, text, nullptr);
    VA_Fnt(font);
}

// Label with index at lx, the field at fx, the unit 3 pixels behind it.
int paramRow(int lx, int fx, int y, const char *symbol, const char *index, double *value, double factor,
             int decimals, const char *unit, int *state)
{
    VA_TextIndex(lx, y, symbol, index, nullptr);
    // VA_FloatF handles the factor. The width it returns places the unit.
    int w = VA_FloatF(fx, y, value, factor, 8, decimals, state);
    if (unit && *unit)
        w += 3 + VA_Text(fx + w + 3, y, unit, nullptr);
    return w;
}

const char MN_M2[] = "MN/m²";
const char PROMILLE[] = "\x89";
const char KG_M3[] = "kg/m\xFA";

// One parameter sheet: its static definitions, the record pointer its
// fill reads, and its texts and size.
template <class Rec>
struct ParamSheet {
    VA_PS *ps;
    VA_REG *reg;
    bool *init;
    Rec **editing;
    const char *name;
    const char *title;
    int height, width;
    void (*fill)(int area, int table);
};

// Shows a standard grade on the sheet; confirmed, the record keeps the
// edits. The backup is taken before the record is reset, so that a break
// gives the caller's values back.
template <class Rec, class Reset>
int editParams(const ParamSheet<Rec> &sheet, Rec *rec, Reset reset)
{
    // A null record returns 0, the same as a cancelled sheet.
    if (!rec)
        return 0;
    if (!*sheet.init) {
        InitVA_PS(sheet.ps);
        InitVA_REG(1, sheet.reg);
        *sheet.init = true;
    }
    Rec backup = *rec;
    reset(rec);
    snprintf(sheet.reg->name, sizeof sheet.reg->name, "%s", sheet.name);
    sheet.reg->hslider = sheet.reg->vslider = 0;
    sheet.reg->fill = sheet.fill;
    snprintf(sheet.ps->title, sizeof sheet.ps->title, "%s", sheet.title);
    sheet.ps->height = sheet.height;
    sheet.ps->width = sheet.width;
    // The previous record pointer is saved and restored, so a sheet opened while another is being
    // edited hands the outer one its record back when it closes.
    Rec *outer = *sheet.editing;
    *sheet.editing = rec;
    // The register editor calls fill, which reads *sheet.editing, to draw the sheet's area.
    int result = VA_EditPropertySheetRegister2(sheet.ps, 1, sheet.reg);
    *sheet.editing = outer;
    // A result of 0 means the sheet was broken off, and the record gets back the values it had
    // before the reset.
    if (!result)
        *rec = backup;
    return result;
}

} // namespace

extern "C" {

VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Beton(int full, unsigned flags)
{
    // full gives 35 rows of 9 bytes and the short list 5. Bit 0 of flags adds the old grades, bit
    // 1 the lightweight grades, bit 2 the "frei" row and bit 3 the alpha_c field.
    VA_STRLST_MATERIAL *list = create(full ? 35 : 5, 9);
    list->full = full;
    list->alpha = (flags >> 3) & 1;
    const int green = Nearest_Color_Index(0, 164, 0);
    if (flags & 1)
        for (int i = 0; i < N_CONCRETBEZ; ++i) {
            char name[6];
            // The names of the old grades are cut to 5 characters.
            snprintf(name, sizeof name, "%.5s", CONCRETBEZ[i]);
            row(list, name, green, VA_MAT_OLD_CONCRETE, i);
        }
    // The short list ends after the old grades, so without bit 0 it is empty.
    if (!full)
        return list;
    if (flags & 1)
        separator(list);
    for (int i = 0; i < N_CONCRETBEZ_1; ++i)
        row(list, CONCRETBEZ_1[i], BLACK_CI, 0, 5 + i);
    if (flags & 2) {
        separator(list);
        for (int i = 0; i < N_CONCRETBEZ_L1; ++i)
            row(list, CONCRETBEZ_L1[i], Nearest_Color_Index(155, 126, 66), VA_MAT_LIGHTWEIGHT, 5 + i);
    }
    if (flags & 4) {
        separator(list);
        // The code 20 of this row is the one VA_CONCRET_1_Liste tests for.
        row(list, "frei", Nearest_Color_Index(0, 0, 255), VA_MAT_FREE_CONCRETE, 20);
    }
    return list;
}

VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Stahl(int mode)
{
    // Mode 0 gives only the old grades in 3 rows. Other modes give 8 rows: the old grades, a
    // separator, the two grade 500 steels (codes 3 and 4), a separator, and "frei" (code 5).
    VA_STRLST_MATERIAL *list = create(mode == 0 ? 3 : 8, 13);
    list->full = mode;
    const int green = Nearest_Color_Index(0, 164, 0);
    for (int i = 0; i < N_STEELBEZ; ++i)
        row(list, STEELBEZ[i], green, VA_MAT_OLD_STEEL, i);
    if (mode == 0)
        return list;
    separator(list);
    row(list, mode == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    row(list, mode == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    separator(list);
    row(list, "frei", Nearest_Color_Index(0, 0, 255), VA_MAT_FREE_STEEL, 5);
    return list;
}

// Returns the first row with the code whose kinds share a bit with kindmask, or any row with the
// code when kindmask is 0. Example: code 5 with VA_MAT_LIGHTWEIGHT skips the standard grade that
// also has code 5. Not found, or no list, gives row 0, the same as a hit in the first row.
int VA_StrLstMaterial_GetZeile(VA_STRLST_MATERIAL *list, int code, int kindmask)
{
    if (!list)
        return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->codes[i] == code && (kindmask == 0 || (list->kinds[i] & kindmask)))
            return i;
    return 0;
}

void VA_StrLstMaterial_GetIndex(VA_STRLST_MATERIAL *list, int row, int *code, int *kinds)
{
    // A missing list or a row out of range leaves the code at -1 and the kinds at 0.
    if (code)
        *code = -1;
    if (kinds)
        *kinds = 0;
    if (!list || row < 0 || row >= list->count)
        return;
    // A separator row reports the row above it, the same as offSeparator does.
    while (row > 0 && (list->kinds[row] & VA_MAT_SEPARATOR))
        --row;
    if (code)
        *code = list->codes[row];
    if (kinds)
        *kinds = list->kinds[row];
}

void VA_StrLstMaterial_Destroy(VA_STRLST_MATERIAL *list)
{
    if (!list)
        return;
    iFreeN_(&list->texts);
    iFreeN_(&list->colours);
    iFreeN_(&list->kinds);
    iFreeN_(&list->codes);
    iFreeN_(&list);
}

int VA_StrLstMaterial(int x, int y, VA_STRLST_MATERIAL *list, int *sel, int *state)
{
    if (!list)
        return 0;
    offSeparator(list, sel);
    return VA_StrLst(x, y, list->texts, list->colours, list->len, list->count, sel, state);
}

static int gradeList(int x, int y, const char *text, VA_STRLST_MATERIAL *list, int *sel)
{
    VA_Fgc(BLACK_CI);
    label(x, y, text);
    // The label takes 75 pixels before the list. Returning 0 means the display adds no rows below
    // the list.
    VA_StrLstMaterial(x + 75, y, list, sel, &g_editable);
    return 0;
}

// The first and fourth parameters are not used.
int VA_CONCRET(int, int x, int y, int, VA_STRLST_MATERIAL *list, int *sel)
{
    return gradeList(x, y, "Betongüte", list, sel);
}

int VA_STEEL(int, int x, int y, int, VA_STRLST_MATERIAL *list, int *sel)
{
    return gradeList(x, y, "Stahlgüte", list, sel);
}

int VA_CONCRET_1(int area, int x, int y, CONCRET_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel)
{
    VA_Fgc(BLACK_CI);
    label(x, y, "Betongüte");
    return VA_CONCRET_1_Liste(area, x + 75, y, rec, list, sel);
}

int VA_CONCRET_1_Liste(int area, int x, int y, CONCRET_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel)
{
    if (g_concreteLink && rec)
        Edit_CONCRET_1_PARAM(rec);
    // The flag is cleared even without a record, so a click made while rec is null is dropped.
    g_concreteLink = 0;
    VA_StrLstMaterial(x, y, list, sel, &g_editable);
    // result is the height added below the list: 0, or 23 for a link or density row, plus 23 for
    // the alpha_c row.
    int result = 0;
    if (list && sel && *sel >= 0 && *sel < list->count && rec) {
        int code = -1, kinds = 0;
        VA_StrLstMaterial_GetIndex(list, *sel, &code, &kinds);
        if (code == 20) {
            if (VA_MATERIAL_PARAM_NEW_SHEET == 0)
                return VA_CONCRET_1_PARAM(area, x - 75, y - 34, rec);
            VA_Fgc(Nearest_Color_Index(0, 0, 255));
            VA_TextLink(x - 75, y + 23, "-> Betonparameter definieren", 1, &g_concreteLink, nullptr);
            VA_Fgc(BLACK_CI);
            result = 23;
        } else if (kinds & VA_MAT_LIGHTWEIGHT) {
            VA_Text(x - 75, y + 23, "Rohdichte", nullptr);
            int w = _FloatMM2(x, y + 23, &rec->rho, &g_editable);
            VA_Text(x + w + 3, y + 23, KG_M3, nullptr);
            result = 23;
        }
    }
    if (list && list->alpha && rec) {
        // The alpha_c row follows whatever row came before it: at y + 23 without an extra row, at
        // y + 46 with one.
        int ya = y + result + 23;
        paramRow(x - 75, x, ya, "\xBA", "c", &rec->alpha, 1.0, 3, nullptr, &g_editable);
        result += 23;
    }
    return result;
}

int VA_STEEL_1(int area, int x, int y, STEEL_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel)
{
    if (g_steelLink && rec)
        Edit_STEEL_1_PARAM(rec);
    g_steelLink = 0;
    VA_Fgc(BLACK_CI);
    label(x, y, "Stahlgüte");
    VA_StrLstMaterial(x + 75, y, list, sel, &g_editable);
    if (!list || !sel || *sel < 0 || *sel >= list->count || !rec)
        return 0;
    int code = -1;
    VA_StrLstMaterial_GetIndex(list, *sel, &code, nullptr);
    if (code != 5)
        return 0;
    if (VA_MATERIAL_PARAM_NEW_SHEET == 0)
        return VA_STEEL_1_PARAM(area, x, y, rec);
    VA_Fgc(Nearest_Color_Index(0, 0, 255));
    VA_TextLink(x, y + 23, "-> Stahlparameter definieren", 1, &g_steelLink, nullptr);
    VA_Fgc(BLACK_CI);
    return 23;
}

int VA_CONCRET_1_PARAM(int area, int x, int y, CONCRET_1_PARAM *rec)
{
    // A null record still returns 183, so the caller's layout does not depend on it.
    if (!rec)
        return 183;
    Add_Picture_to_Scrollable_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                                        Nearest_RGB_Color(239, 253, 238));
    int fx = x + 75;
    VA_Text(x, y + 57, "Rohdichte", nullptr);
    int w = _FloatMM2(fx, y + 57, &rec->rho, &g_editable);
    VA_Text(fx + w + 3, y + 57, KG_M3, nullptr);
    paramRow(x, fx, y + 80, "\xBA", "c", &rec->alpha, 1.0, 3, nullptr, &g_editable);
    paramRow(x, fx, y + 103, "f", "ck", &rec->f_ck, 0.001, 2, MN_M2, &g_editable);
    // Compressive strains are stored negative and shown as positive values
    // behind a minus sign.
    paramRow(x, fx, y + 126, "\xBE", "c2", &rec->eps_c2, -1000.0, 3, PROMILLE, &g_editable);
    VA_Text(x + 65, y + 126, "-", nullptr);
    VA_Text(x + 68, y + 126, "-", nullptr);
    paramRow(x, fx, y + 149, "\xBE", "c2u", &rec->eps_c2u, -1000.0, 3, PROMILLE, &g_editable);
    VA_Text(x + 65, y + 149, "-", nullptr);
    VA_Text(x + 68, y + 149, "-", nullptr);
    paramRow(x, fx, y + 172, "n", "c2", &rec->n, 1.0, 2, nullptr, &g_editable);
    static int readOnly = -1;
    // While E_cm_auto is set the E_cm field is read-only (state -1), because the value is computed
    // from f_ck.
    int *state = rec->E_cm_auto ? &readOnly : &g_editable;
    w = paramRow(x, fx, y + 207, "E", "cm", &rec->E_cm, 0.001, 1, MN_M2, state);
    // f_ck and E_cm are in MN/m² while the sheet shows them.
    if (rec->E_cm_auto)
        rec->E_cm = Ecm(rec->f_ck * 1000.0) * 0.001;
    // The check button sits 15 pixels behind the E_cm field.
    VA_LogBut(fx + w + 15, y + 207, "E-Modul automatisch ermitteln", &rec->E_cm_auto, &g_editable);
    return 183;
}

int VA_STEEL_1_PARAM(int area, int x, int y, STEEL_1_PARAM *rec)
{
    // A null record still returns the block's height of 107.
    if (!rec)
        return 107;
    Add_Picture_to_Scrollable_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                                        Nearest_RGB_Color(239, 253, 238));
    int fx = x + 75;
    paramRow(x, fx, y + 23, "f", "yk", &rec->f_yk, 0.001, 2, MN_M2, &g_editable);
    paramRow(x, fx, y + 46, "f", "tk", &rec->f_tk, 0.001, 2, MN_M2, &g_editable);
    // The factor here is +1000, so eps_uk is shown without the minus sign the concrete strains
    // get.
    paramRow(x, fx, y + 69, "\xBE", "su", &rec->eps_uk, 1000.0, 3, PROMILLE, &g_editable);
    paramRow(x, fx, y + 92, "E", "s", &rec->E_s, 0.001, 1, MN_M2, &g_editable);
    return 107;
}

void _Refresh_CONCRET_1_PARAM(int area, int)
{
    // The function draws only while Edit_CONCRET_1_PARAM has a record on its sheet.
    if (C1_EDIT)
        VA_CONCRET_1_PARAM(area, 20, 0, C1_EDIT);
}

void _Refresh_STEEL_1_PARAM(int area, int)
{
    if (S1_EDIT)
        VA_STEEL_1_PARAM(area, 20, 15, S1_EDIT);
}

int Edit_CONCRET_1_PARAM(CONCRET_1_PARAM *rec)
{
    // The sheet is 220 pixels high and 440 wide. Its fill is _Refresh_CONCRET_1_PARAM, which reads
    // C1_EDIT.
    const ParamSheet<CONCRET_1_PARAM> sheet = {&g_concretePs, &g_concreteReg, &g_concreteInit, &C1_EDIT,
                                               "Betonparameter", "Freie Definition des Betons", 220, 440,
                                               _Refresh_CONCRET_1_PARAM};
    // The record is reset through InitBetonDIN1045_1 before the sheet opens, so the sheet starts
    // from those values and not from the caller's.
    return editParams(sheet, rec, [](CONCRET_1_PARAM *r) { InitBetonDIN1045_1(r, 3, 0, 2200.0); });
}

int Edit_STEEL_1_PARAM(STEEL_1_PARAM *rec)
{
    const ParamSheet<STEEL_1_PARAM> sheet = {&g_steelPs, &g_steelReg, &g_steelInit, &S1_EDIT, "Stahlparameter",
                                             "Freie Definition des Stahls", 170, 470, _Refresh_STEEL_1_PARAM};
    return editParams(sheet, rec, [](STEEL_1_PARAM *r) { InitStahlDIN1045_1(r, 0); });
}

void Set_VA_MATERIAL_PARAM_NEW_SHEET(int flag)
{
    // The flag takes effect at the next fill of a display.
    VA_MATERIAL_PARAM_NEW_SHEET = flag;
}

} // extern "C"

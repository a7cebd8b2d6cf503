// Input fields of the view areas: text fields, on/off and alternative
// buttons, string lists, float and integer fields, the limited density
// field, and the per-level registration of fields whose values the register
// sheet editor writes back when a sheet ends.
#include "vafields.h"
#include "pixround_p.h"

#include "msg.h"
#include "psmenue.h"
#include "scview.h"
#include "sheettools.h"
#include "vadraw.h"
#include "varegister.h"
#include "vatext.h"

#include "base/iround.h"
#include "base/kvxalloc.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <string.h>

// Each table is a stack: a level's slots sit on top of those of lower levels, the N counter holds
// the total and the DN array the count per level, with NPS (clamped) naming the level.
VA_FFL_SLOT FFL[VA_FIELD_SLOTS];
int NFL = 0;
int DNFL[VA_FIELD_LEVELS];
VA_INTL_SLOT INTL[VA_FIELD_SLOTS];
int NINT = 0;
int DNINT[VA_FIELD_LEVELS];
// FMM holds the fixed limits of density fields, which _FloatMM_Police applies.
VA_FMM_SLOT FMM[VA_FIELD_SLOTS];
int NFMM = 0;
int DNFMM[VA_FIELD_LEVELS];

// Box and activity of the member placed last, rewritten by most field functions here and by the
// picture buttons.
int XL_COM = 0;
int XR_COM = 0;
int YO_COM = 0;
int YU_COM = 0;
int ACTIVE_COM = 0;

// The active flags the members point to: editable fields and the others.
static int _active = 1;
static int _inactive = 0;

// STYLE_BITS keeps only the style part of the font for float members; KONST_MAX bounds
// fixed-length texts.
enum { STYLE_BITS = 0x70000, BOLD = 0x10000, KONST_MAX = 266 };

// ---- Registration tables ------------------------------------------------------

static int level_now()
{
    // Levels past the last share its counter, and a negative NPS counts as level 0.
    return NPS < 0 ? 0 : NPS >= VA_FIELD_LEVELS ? VA_FIELD_LEVELS - 1 : NPS;
}

static int level_of(int level)
{
    return level < 0 ? 0 : level >= VA_FIELD_LEVELS ? VA_FIELD_LEVELS - 1 : level;
}

// The slot of a variable among the current level's slots (the top ones of
// the table), or -1.
template <class Slot, class Var>
static int find_on_level(const Slot *slots, int count, const int *per_level, const Var *variable)
{
    int level = level_now();
    // Only the top per_level[level] slots are searched: with 7 slots and 3 on this level, slots 4
    // to 6. A variable already shown on a lower sheet therefore gets a fresh slot here.
    int first = count - per_level[level];
    for (int i = first < 0 ? 0 : first; i < count; ++i)
        if (slots[i].variable == variable)
            return i;
    return -1;
}

template <class Slot, class Var>
static int find_anywhere(const Slot *slots, int count, const Var *variable)
{
    // Searches every level and finds the lowest slot first.
    for (int i = 0; i < count; ++i)
        if (slots[i].variable == variable)
            return i;
    return -1;
}

// A new slot on the current level, or -1 when the table is full (said
// through the message router).
static int take_slot(int *count, int *per_level)
{
    if (*count >= VA_FIELD_SLOTS) {
        // When the table is full the caller skips the member but still returns its width, so the
        // layout does not move.
        MsgError("Zu viele Eingabefelder auf den offenen Blättern (%d), das Feld wird nicht gezeigt",
                 VA_FIELD_SLOTS);
        return -1;
    }
    ++per_level[level_now()];
    return (*count)++;
}

static void drop_level(int *count, int *per_level, int level)
{
    // Takes the level's count off the top, so levels must be dropped from the highest down for the
    // right slots to go.
    level = level_of(level);
    *count -= per_level[level];
    if (*count < 0)
        *count = 0;
    per_level[level] = 0;
}

// ---- Colours and boxes --------------------------------------------------------

struct Look {
    int colour;
    int *active;
    bool readonly;
};

// Colour and active flag by state; numeric fields (floats, integers, lists)
// show a read-only value lighter on grey.
static Look look_of(const int *state, bool numeric)
{
    // A null state counts as 1 (editable). State -1 is read-only; any other value is disabled and
    // shown grey, without the grey ground.
    int s = state ? *state : 1;
    if (s == 1)
        return {VA_GetFgc(), &_active, false};
    if (s == -1)
        return {numeric ? FarbHelligkeit(VA_GetFgc(), 40.0) : VA_GetFgc(), &_inactive, true};
    return {Nearest_RGB_Color(198, 195, 198), &_inactive, false};
}

static void set_box(int x1, int x2, int y, int active)
{
    XL_COM = x1;
    XR_COM = x2;
    // The box runs from 13 pixels above the text line to 5 below it.
    YO_COM = y - 13;
    YU_COM = y + 5;
    ACTIVE_COM = active;
}

// The grey ground of a read-only field; the background colour stays grey.
static void readonly_ground(int x1, int y1, int x2, int y2)
{
    VA_Bgc(Nearest_RGB_Color(220, 220, 220));
    VA_RechteckFill(x1, y1, x2, y2);
}

static int button_width(const char *text)
{
    // 13 pixels for an empty text, otherwise the text width plus the 20-pixel offset of the label.
    return !text || !*text ? 13 : VATxtPixLen(text, VA_GetFnt()) + 20;
}

static void free_entries(void *entries)
{
    iFreeN_(&entries);
}

// A float member on a double with the format "%<width>.<decimals>f".
static void add_float(int x, int y, double *value, int width, int decimals, int colour, int *active)
{
    char format[32];
    // Width 8 and 2 decimals give "%8.2f".
    snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    Add_Float_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, value, format, VA_GetFnt() & STYLE_BITS, colour,
                                      active);
}

// The start of a number field: nothing without an area or a width; its
// look by state, a read-only field on its grey ground. The field's width,
// or 0.
static int number_field(int x, int y, const void *value, int width, const int *state, Look *l)
{
    // Width 6 gives a field of 63 pixels, at 8 per character plus 15.
    if (VA_GetArea() < 0 || width < 1 || !value)
        return 0;
    *l = look_of(state, true);
    if (l->readonly)
        readonly_ground(x, y + 5, x + width * 8 + 14, y - 13);
    return width * 8 + 15;
}

static int int_field(int x, int y, int *value, int width, int *state, bool limited, int min, int max)
{
    Look l;
    int w = number_field(x, y, value, width, state, &l);
    if (!w)
        return 0;
    // The member edits the double shadow in INTL, not the int itself. The shadow is taken from the
    // variable only when the slot is new on this level.
    int slot = find_on_level(INTL, NINT, DNINT, value);
    bool known = slot >= 0;
    if (!known) {
        slot = take_slot(&NINT, DNINT);
        if (slot < 0)
            return w;
        INTL[slot].variable = value;
        INTL[slot].value = (double)*value;
    }
    // A limited field copies the shadow back only once it is known, so its first call leaves the
    // variable untouched. With *value 5 and limits 10 to 20, the variable stays 5 while the shadow
    // shows 10; the next call on this level sets 10.
    if (!limited || known)
        *value = round_away(INTL[slot].value);
    if (limited) {
        if (INTL[slot].value < min)
            INTL[slot].value = min;
        if (INTL[slot].value > max)
            INTL[slot].value = max;
    }
    char format[32];
    snprintf(format, sizeof format, "%%%d.0f", width);
    Add_Float_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, &INTL[slot].value, format, VA_GetFnt() & STYLE_BITS,
                                      l.colour, l.active);
    set_box(x, x + w, y, state ? *state : 1);
    return w;
}

extern "C" {

// ---- Text fields ------------------------------------------------------------------

int VA_EditText(int x, int y, char *text, int, int *state)
{
    if (VA_GetArea() < 0 || !text)
        return 0;
    Look l = look_of(state, false);
    // Font 0 is used both for the member and for the width, whatever VA_GetFnt returns; the
    // unnamed length argument is not used.
    Add_EditText_to_Scrollable_View_Area(VA_GetArea(), x + 7, y, text, 0, l.colour, l.active);
    int L = Get_TextLength_Using_Font(text, 0);
    int w = L > 0 ? L + 16 : 13;
    XL_COM = x;
    XR_COM = x + w;
    YO_COM = y - 13;
    YU_COM = y + 5;
    return w;
}

int VA_EditTextKonstLen(int x, int y, char *text, int n, int *state)
{
    if (!text)
        return 0;
    if (n > KONST_MAX)
        n = KONST_MAX;
    if (n < 0)
        n = 0;
    char format[32], fitted[KONST_MAX + 1];
    // Pads with spaces or cuts to exactly n characters and writes n + 1 bytes back, so the buffer
    // must hold them: n 5 turns "ab" into "ab   ".
    snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    snprintf(fitted, sizeof fitted, format, text);
    memcpy(text, fitted, (size_t)n + 1);
    return VA_EditText(x, y, text, n, state);
}

int VA_EditTextViewLen(int x, int y, char *text, int n, int view, int *state)
{
    // The text is fitted to the larger of n and view, then shown view characters wide; the width
    // is returned even without an area.
    VA_EditTextKonstLen(x, y, text, n > view ? n : view, state);
    if (VA_GetArea() >= 0)
        Reduce_VisibleSize_to_Last_EditText_of_SVA(VA_GetArea(), view);
    return view * 8 + 19;
}

// ---- Buttons ------------------------------------------------------------------------

int VA_LogBut(int x, int y, const char *text, int *value, int *state)
{
    if (VA_GetArea() < 0)
        return 0;
    int s = state ? *state : 1;
    Look l = look_of(state, false);
    int bg = VA_GetBgc();
    // On the cream ground, an editable or read-only button gets a white square behind its box; the
    // ground colour is restored afterwards.
    if (bg == Nearest_RGB_Color(255, 251, 240) && (s == 1 || s == -1)) {
        VA_Bgc(Nearest_RGB_Color(255, 255, 255));
        VA_RechteckFill(x, y, x + 10, y - 10);
        VA_Bgc(bg);
    }
    int font = VA_GetFnt();
    // Bold only when the value is set and the state is not 0.
    if (value && *value && s)
        font |= BOLD;
    Add_LBUT_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, text, font, l.colour, value, l.active);
    // A read-only button also gets its label as a plain text member.
    if (l.readonly && text)
        Add_Text_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, text, font, l.colour, 0);
    int w = button_width(text);
    set_box(x, x + w, y, s);
    return w;
}

int VA_AltBut(int x, int y, const char *text, int value, int *choice, int *active)
{
    if (VA_GetArea() < 0)
        return 0;
    int on = active ? *active : 1;
    int colour = on ? VA_GetFgc() : Nearest_RGB_Color(198, 195, 198);
    int font = VA_GetFnt();
    if (choice && value == *choice && on)
        font |= BOLD;
    // Unlike VA_LogBut, this passes the caller's active pointer to the member as it is.
    Add_ABUT_to_Scrollable_View_Area(VA_GetArea(), x + 20, y, text ? text : "", font, colour, value, choice,
                                     active);
    int w = button_width(text);
    set_box(x, x + w, y, on);
    return w;
}

// ---- String lists ----------------------------------------------------------------------

int VA_StrLstDX(char *texts, int stride, int count, int font)
{
    if (count < 1 || !texts)
        return 33;
    int m = 0;
    for (int i = 0; i < count; ++i) {
        int w = VATxtPixLen(texts + (size_t)i * (size_t)stride, font);
        if (w > m)
            m = w;
    }
    // The widest text, rounded down to 8 pixels, plus 33: widths 30 and 45 give 73, and no texts
    // give 33.
    return m / 8 * 8 + 33;
}

int VA_StrLst(int x, int y, char *texts, int *colours, int stride, int count, int *sel, int *state)
{
    if (VA_GetArea() < 0 || count < 1 || stride < 2 || !texts)
        return 0;
    Look l = look_of(state, true);
    STRINGLIST_EINTRAG *entries =
        (STRINGLIST_EINTRAG *)iRealloc_(nullptr, (size_t)count * sizeof(STRINGLIST_EINTRAG), 1);
    for (int i = 0; i < count; ++i) {
        entries[i].colour = colours ? colours[i] : l.colour;
        // Rows are stride bytes apart in one block, and each entry points into the caller's block.
        entries[i].text = texts + (size_t)i * (size_t)stride;
    }
    // Counts 8-pixel characters: 73 gives 5.
    int c = (VA_StrLstDX(texts, stride, count, VA_GetFnt()) - 33) / 8;
    if (l.readonly)
        readonly_ground(x, y + 5, x + c * 8 + 32, y - 13);
    int area = VA_GetArea();
    Add_Stringlist_to_Scrollable_View_Area(area, x + 7, y, entries, VA_GetFnt(), c, count, sel, l.active);
    // The list member owns its entries from now on.
    SVA_MEMBER *m = SCVIEW[area].last;
    // If the last member is not the list holding these entries, the entries are freed at once.
    if (m && m->kind == SVA_STRINGLIST && m->entries == entries) {
        m->data = entries;
        m->free_data = free_entries;
    } else {
        iFreeN_(&entries);
    }
    set_box(x, x + c * 8 + 33, y, state ? *state : 1);
    return c * 8 + 33;
}

// ---- Float fields -----------------------------------------------------------------------

int VA_FloatF(int x, int y, double *value, double factor, int width, int decimals, int *state)
{
    Look l;
    int w = number_field(x, y, value, width, state, &l);
    if (!w)
        return 0;
    // A factor other than 0 and 1 scales the variable once per level for display: 2.5 with factor
    // 1000 shows 2500, and VA_FieldsDivideFactors divides it back. Later calls on the same level
    // find the slot and do not scale again.
    if (factor != 1.0 && factor != 0.0 && find_on_level(FFL, NFL, DNFL, value) < 0) {
        int slot = take_slot(&NFL, DNFL);
        if (slot < 0)
            return w;
        FFL[slot].variable = value;
        FFL[slot].factor = factor;
        *value *= factor;
    }
    add_float(x, y, value, width, decimals, l.colour, l.active);
    set_box(x, x + w, y, state ? *state : 1);
    return w;
}

int VA_Float(int x, int y, double *value, int width, int decimals, int *state)
{
    return VA_FloatF(x, y, value, 1.0, width, decimals, state);
}

int VA_FloatC(int x, int y, double *value, int width, int decimals, int colour, int *state)
{
    int old = VA_GetFgc();
    VA_Fgc(colour);
    int w = VA_FloatF(x, y, value, 1.0, width, decimals, state);
    VA_Fgc(old);
    return w;
}

int VA_FloatFMM(int x, int y, double *value, double factor, int width, int decimals, double min, double max,
                char *name, int *state)
{
    int w = VA_FloatF(x, y, value, factor, width, decimals, state);
    if (!name || !value)
        return w;
    // The limit is formatted first; the name goes in as a text, so that a
    // per-cent sign in it is shown as it is.
    char format[32], limit[64];
    snprintf(format, sizeof format, "%%.%df", decimals);
    // The check works in displayed units after the factor, on the difference rounded by roundXY to
    // the decimals. The clamp below uses the raw value, so a small excess is cut without a
    // message.
    if (roundXY(*value - max, decimals) > 0) {
        snprintf(limit, sizeof limit, format, max);
        MsgMHinweis(0, "%s darf den Wert %s nicht überschreiten", name, limit);
    } else if (roundXY(*value - min, decimals) < 0) {
        snprintf(limit, sizeof limit, format, min);
        MsgMHinweis(0, "%s darf den Wert %s nicht unterschreiten", name, limit);
    }
    if (*value > max)
        *value = max;
    if (*value < min)
        *value = min;
    return w;
}

// The label, a gap of 3, the field, and the unit after another gap of 3.
static int labelled(int x, int y, int label_width, double *value, double factor, int width, int decimals,
                    const char *unit, int *state)
{
    // With x 100, a label 40 wide, field width 8 (79 pixels) and a unit 20 wide, the field is at
    // 143, the unit at 225, and the result is 145.
    int at = x + (label_width > 0 ? label_width + 3 : 0);
    at += VA_FloatF(at, y, value, factor, width, decimals, state);
    if (unit && *unit)
        at += 3 + VA_Text(at + 3, y, unit, state);
    return at - x;
}

int VA_TxtFloatTxt(int x, int y, const char *label, double *value, int width, int decimals, const char *unit,
                   int *state)
{
    if (VA_GetArea() < 0)
        return 0;
    // An empty or missing label takes no room and no gap.
    int lw = label && *label ? VA_Text(x, y, label, state) : 0;
    return labelled(x, y, lw, value, 1.0, width, decimals, unit, state);
}

int VA_TxtIxFloatFTxt(int x, int y, const char *label, const char *index, double *value, double factor,
                      int width, int decimals, const char *unit, int *state)
{
    if (VA_GetArea() < 0)
        return 0;
    int lw = label && *label ? VA_TextIndex(x, y, label, index, state) : 0;
    return labelled(x, y, lw, value, factor, width, decimals, unit, state);
}

// ---- Integer fields ----------------------------------------------------------------------

int VA_Int(int x, int y, int *value, int width, int *state)
{
    return int_field(x, y, value, width, state, false, 0, 0);
}

int VA_IntMM(int x, int y, int *value, int width, int min, int max, int *state)
{
    return int_field(x, y, value, width, state, true, min, max);
}

void VA_Int_Update(int *value, int v)
{
    // Searches every level and sets the shadow as well, since the next integer field call copies
    // the shadow back over the variable.
    int slot = find_anywhere(INTL, NINT, value);
    if (slot < 0 || !value)
        return;
    *value = v;
    INTL[slot].value = v;
}

int VA_Int_Getvalue(int *value)
{
    // -99999999 stands for a null or unregistered variable.
    return value && find_anywhere(INTL, NINT, value) >= 0 ? *value : -99999999;
}

// ---- The density field -----------------------------------------------------------------------

void _FloatMM_Police(double *value)
{
    // Clamps to the limits of the slot on the current level; a variable without such a slot is
    // left as it is.
    int slot = find_on_level(FMM, NFMM, DNFMM, value);
    if (slot < 0 || !value)
        return;
    if (*value < FMM[slot].minimum)
        *value = FMM[slot].minimum;
    if (*value > FMM[slot].maximum)
        *value = FMM[slot].maximum;
}

int _FloatMM2(int x, int y, double *value, int *active)
{
    if (VA_GetArea() < 0 || !value)
        return 0;
    if (find_on_level(FMM, NFMM, DNFMM, value) < 0) {
        int slot = take_slot(&NFMM, DNFMM);
        // With the table full there is no member, but the usual width of 79 for an 8-character
        // field is returned.
        if (slot < 0)
            return 79;
        FMM[slot].variable = value;
        // The first call on a level fixes the limits at 500 and 2200; later calls keep the slot.
        FMM[slot].minimum = 500.0;
        FMM[slot].maximum = 2200.0;
    }
    int on = active ? *active : 1;
    add_float(x, y, value, 8, 1, on ? VA_GetFgc() : Nearest_RGB_Color(198, 195, 198), active);
    Add_PoliceFunc_to_last_Member_of_SVA(VA_GetArea(), _FloatMM_Police);
    set_box(x, x + 79, y, on);
    return 79;
}

// ---- For the register sheet editor ------------------------------------------------------------

int VA_FieldLevel(void)
{
    return level_now();
}

void VA_FieldsDivideFactors(int level)
{
    level = level_of(level);
    // Divides back only this level's float variables, then drops their slots, so a second call
    // finds nothing to divide.
    for (int i = NFL - DNFL[level]; i < NFL; ++i)
        if (i >= 0 && FFL[i].variable && FFL[i].factor != 0)
            *FFL[i].variable /= FFL[i].factor;
    drop_level(&NFL, DNFL, level);
}

void VA_FieldsWriteInts(int level, int drop)
{
    level = level_of(level);
    for (int i = NINT - DNINT[level]; i < NINT; ++i)
        if (i >= 0 && INTL[i].variable)
            *INTL[i].variable = round_away(INTL[i].value);
    // The shadows are written back in any case, but the slots stay when drop is 0.
    if (drop)
        drop_level(&NINT, DNINT, level);
}

void VA_FieldsDropLimits(int level)
{
    // The limits need no write-back; their slots are simply dropped.
    drop_level(&NFMM, DNFMM, level);
}

} // extern "C"

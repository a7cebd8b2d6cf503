/* Paragraph blocks of an OLI document ("#SHOWPARA" heads, text lines,
 * "#END_OF_TEXT" and trailers) and the printf layer that keeps the pending
 * and the open paragraph arguments of the whole program. */
#include "olipara.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "platform/velkwin.h"

// With these defaults the head is just the word "0x0" and the font line "4": no writers are set,
// every space, indent and attribute is 0 and the line height factor is 1.0, so `write_head` adds
// no optional section.
const OLI_TEXT_Paragraph_Args OLI_TEXT_beginParagraph_DEFAULT_Args = {
    0, NULL, NULL, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, NULL, NULL};
// Default end record: no flags, no space after; `write_trailer` then writes "0x0" for a final end
// or "0x4" for a continuation.
const OLI_TEXT_endParagraph_Args OLI_TEXT_endParagraph_DEFAULT_Args = {0, 0.0, 2};

int OLI_PRINTF_TEXT_STATE = 0;
OLI_TEXT_Paragraph_Args OLI_PRINTF_TEXT_beginParagraph_Args;
OLI_TEXT_Paragraph_Args OLI_PRINTF_TEXT_currentParagraph_Args;
int N_OLI_PRINTF_TEXT_TABS = 0;
double OLI_PRINTF_TEXT_POS[OLI_PRINTF_TEXT_MAX_TABS];
int OLI_PRINTF_TEXT_SIZE_TYPE[OLI_PRINTF_TEXT_MAX_TABS];
// Counts changes to the pending tab list; `printf_prepare` compares it with the next counter to
// see whether the open paragraph's head still carries the current list.
int OLI_PRINTF_TEXT_TABS_ID = 0;
// Value of the counter above when the open paragraph's head was written.
int CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;

/* Every line of a paragraph goes through the fprintf of the stdio table that
 * the window library holds, so the bytes land in the program's own FILE
 * object; without a table (tests, tools) plain fprintf does the same. */
#define para_printf KVXFprintf

/* Piece of a text of the given length, written as it stands. */
static int para_write_piece(FILE *file, const char *text, size_t len)
{
    return KVXFprintf(file, "%.*s", (int)len, text);
}

// Bit 0x2 wins over bit 0x1, and 4 is the code when neither is set. For example, unit flags 3 give
// 2, and 0 gives 4.
static int unit_code(int unitFlags)
{
    if (unitFlags & 0x2)
        return 2;
    if (unitFlags & 0x1)
        return 1;
    return 4;
}

/* Head of a paragraph (without the keyword line); 0 or -1. */
static int write_head(FILE *file, const OLI_TEXT_Paragraph_Args *a)
{
    // The section bits are cleared and then rebuilt from the record's own fields, so a set flag
    // can never announce a section that is not written. Other bits, such as 0x8, 0x80, 0x100 and
    // 0x2000, pass through.
    int w = a->flags & ~(0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800);
    if (a->headWriter1)
        w |= 0x1;
    if (a->headWriter2)
        w |= 0x2;
    if (a->spaceBefore != 0.0)
        w |= 0x10;
    if (a->indentLeft != 0.0 || a->indentRight != 0.0)
        w |= 0x20;
    if (a->tabWriter)
        w |= 0x40;
    if (a->attribute1 != 0 || a->attribute2 != 0)
        w |= 0x200;
    if (a->lineHeightFactor != 1.0)
        w |= 0x400;
    if (a->lineSpace != 0.0)
        w |= 0x800;

    // Sections follow in this fixed order, which differs from the bit order: the attribute line
    // (0x200) comes last. Writer callbacks report success with nonzero and failure with 0, the
    // reverse of this function's own return.
    if (para_printf(file, "0x%x\n", w) < 0)
        return -1;
    if ((w & 0x1) && !a->headWriter1(file, a->userData))
        return -1;
    if ((w & 0x2) && !a->headWriter2(file, a->userData))
        return -1;
    if (para_printf(file, "%d\n", a->font) < 0)
        return -1;
    if ((w & 0x10) && para_printf(file, "%d %.6g\n", unit_code(a->spaceBeforeUnit), a->spaceBefore) < 0)
        return -1;
    if ((w & 0x20) && para_printf(file, "%d %.6g %d %.6g\n", unit_code(a->indentLeftUnit), a->indentLeft,
                                  unit_code(a->indentRightUnit), a->indentRight) < 0)
        return -1;
    if ((w & 0x40) && !a->tabWriter(file, a->userData))
        return -1;
    if ((w & 0x400) && para_printf(file, "%.6g\n", a->lineHeightFactor) < 0)
        return -1;
    if ((w & 0x800) && para_printf(file, "%d %.6g\n", unit_code(a->lineSpaceUnit), a->lineSpace) < 0)
        return -1;
    if ((w & 0x200) && para_printf(file, "%d %d\n", a->attribute1, a->attribute2) < 0)
        return -1;
    return 0;
}

/* ---- record-driven layer ---- */

int OLI_TEXT_Paragraph_begin(FILE *file, const OLI_TEXT_Paragraph_Args *args)
{
    if (!file)
        return -1;
    if (para_printf(file, "\n#SHOWPARA\n") < 0)
        return -1;
    // A null record writes the default head.
    return write_head(file, args ? args : &OLI_TEXT_beginParagraph_DEFAULT_Args);
}

int OLI_TEXT_Paragraph_Begin_Of_Text(FILE *file)
{
    if (!file)
        return -1;
    return para_printf(file, "-1\n") < 0 ? -1 : 0;
}

int OLI_TEXT_Paragraph_End_Of_Text(FILE *file)
{
    if (!file)
        return -1;
    return para_printf(file, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

/* Trailer word and space line of a paragraph that ends or continues. */
static int write_trailer(FILE *file, const OLI_TEXT_endParagraph_Args *e, int continues)
{
    // Without an end record, only the word is written: 0x4 for a paragraph that continues, 0x0 for
    // one that ends.
    if (!e)
        return para_printf(file, "0x%x\n", continues ? 0x4 : 0x0) < 0 ? -1 : 0;
    int w;
    // 0x1000 announces a space line and 0x4 marks a continuation. For example, flags 0x4 with
    // spaceAfter 0.5 at a final end give (0x4|0x1000)&~0x4 = 0x1000, followed by "2 0.5" when the
    // unit is 2.
    if (e->spaceAfter != 0.0)
        w = continues ? (e->flags | 0x1004) : ((e->flags | 0x1000) & ~0x4);
    else
        w = continues ? ((e->flags & ~0x1000) | 0x4) : (e->flags & ~(0x1000 | 0x4));
    if (para_printf(file, "0x%x\n", w) < 0)
        return -1;
    if (e->spaceAfter != 0.0 &&
        para_printf(file, "%d %.6g\n", unit_code(e->spaceAfterUnit), e->spaceAfter) < 0)
        return -1;
    return 0;
}

// Writes the same sequence that `printf_prepare` writes after "#END_OF_TEXT": a continuing
// trailer, then a new head without a "#SHOWPARA" keyword.
int OLI_TEXT_Paragraph_next(FILE *file, const OLI_TEXT_endParagraph_Args *endArgs,
                            const OLI_TEXT_Paragraph_Args *args)
{
    if (!file)
        return -1;
    if (write_trailer(file, endArgs, 1) < 0)
        return -1;
    return write_head(file, args ? args : &OLI_TEXT_beginParagraph_DEFAULT_Args);
}

int OLI_TEXT_Paragraph_end(FILE *file, const OLI_TEXT_endParagraph_Args *endArgs)
{
    if (!file)
        return -1;
    if (write_trailer(file, endArgs, 0) < 0)
        return -1;
    // The trailing -1 closes the paragraph block.
    return para_printf(file, "%d\n", -1) < 0 ? -1 : 0;
}

// Returns 1 or 0 so it can serve directly as an `OLI_TEXT_Writer` in a tabWriter. The list starts
// with the word 0 and the count, and a negative count is written as 0.
int OLI_TEXT_Print_Tabulator_List(FILE *file, int unitFlags, const int *unitFlagsEach,
                                  const double *positions, int count)
{
    if (!file)
        return 0;
    if (count < 0)
        count = 0;
    if (para_printf(file, "0x%x %d\n", 0, count) < 0)
        return 0;
    for (int i = 0; i < count && positions; i++) {
        int u = unitFlagsEach ? unitFlagsEach[i] : unitFlags;
        if (para_printf(file, "%d %.6g\n", unit_code(u), positions[i]) < 0)
            return 0;
    }
    return 1;
}

int OLI_TEXT_Print_Equidistant_Tabulator_List(FILE *file, int unitFlags, double step)
{
    if (!file)
        return 0;
    // Word 2 marks an equidistant list, followed by a single step line.
    if (para_printf(file, "0x%x\n", 2) < 0)
        return 0;
    return para_printf(file, "%d %.6g\n", unit_code(unitFlags), step) < 0 ? 0 : 1;
}

/* ---- printf layer ---- */

static void printf_init(void)
{
    OLI_PRINTF_TEXT_beginParagraph_Args = OLI_TEXT_beginParagraph_DEFAULT_Args;
    OLI_PRINTF_TEXT_currentParagraph_Args = OLI_TEXT_beginParagraph_DEFAULT_Args;
    OLI_PRINTF_TEXT_STATE = 1;
    N_OLI_PRINTF_TEXT_TABS = 0;
    OLI_PRINTF_TEXT_TABS_ID = 0;
    CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
}

static void printf_lazy_init(void)
{
    if (OLI_PRINTF_TEXT_STATE == 0)
        printf_init();
}

/* Field by field: the records hold padding whose bytes mean nothing. */
static int args_equal(const OLI_TEXT_Paragraph_Args *a, const OLI_TEXT_Paragraph_Args *b)
{
    // Pointers are compared by address, so two records that use different writer functions count
    // as different.
    return a->flags == b->flags && a->headWriter1 == b->headWriter1 &&
           a->headWriter2 == b->headWriter2 && a->font == b->font &&
           a->spaceBefore == b->spaceBefore && a->lineSpace == b->lineSpace &&
           a->spaceBeforeUnit == b->spaceBeforeUnit && a->lineSpaceUnit == b->lineSpaceUnit &&
           a->indentLeft == b->indentLeft && a->indentRight == b->indentRight &&
           a->indentLeftUnit == b->indentLeftUnit && a->indentRightUnit == b->indentRightUnit &&
           a->lineHeightFactor == b->lineHeightFactor && a->attribute1 == b->attribute1 &&
           a->attribute2 == b->attribute2 && a->tabWriter == b->tabWriter &&
           a->userData == b->userData;
}

/* Opens or continues the paragraph as the pending arguments ask; 0 or -1. */
static int printf_prepare(FILE *file)
{
    OLI_TEXT_Paragraph_Args *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;
    OLI_TEXT_Paragraph_Args *open = &OLI_PRINTF_TEXT_currentParagraph_Args;
    printf_lazy_init();
    switch (OLI_PRINTF_TEXT_STATE) {
    // No paragraph is open, so a full block is written: keyword, head from the pending arguments,
    // and the "-1" that starts the text.
    case 1:
        if (para_printf(file, "\n#SHOWPARA\n") < 0 || write_head(file, pend) < 0 ||
            para_printf(file, "-1\n") < 0)
            return -1;
        OLI_PRINTF_TEXT_STATE = 2;
        // The space before is used once. It is zeroed before the copy, so later text compares
        // equal until `OLI_PRINTF_TEXT_SpaceCM` adds more.
        pend->spaceBefore = 0.0;
        *open = *pend;
        // A new block starts both tab counters at 0, so they match again.
        OLI_PRINTF_TEXT_TABS_ID = 0;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
        return 0;
    case 2:
    case 3: {
        // Same arguments and the same tab list: the text goes on in the open paragraph.
        if (args_equal(pend, open) && OLI_PRINTF_TEXT_TABS_ID == CURRENT_OLI_PRINTF_TEXT_TABS_ID)
            return 0;
        // A line that is still open is finished first, so "#END_OF_TEXT" starts a line of its own.
        if (OLI_PRINTF_TEXT_STATE == 3) {
            if (para_printf(file, "\n") < 0)
                return -1;
            OLI_PRINTF_TEXT_STATE = 2;
        }
        // The pending space before goes into the trailer of the paragraph being closed, always
        // with unit code 2. `write_head` then sees 0 and writes no 0x10 section.
        double space = pend->spaceBefore;
        pend->spaceBefore = 0.0;
        if (para_printf(file, "#END_OF_TEXT\n") < 0)
            return -1;
        int w = 0x4;
        // 0x100 is set only when both the pending and the open record have 0x80. For example,
        // pending 0x80, open 0x2080 and space 0.3 give the word 0x4|0x100|0x2000|0x1000 = 0x3104,
        // then "2 0.3".
        if ((pend->flags & 0x80) && (open->flags & 0x80))
            w |= 0x100;
        w |= open->flags & 0x2000;
        if (space != 0.0)
            w |= 0x1000;
        if (para_printf(file, "0x%x\n", w) < 0)
            return -1;
        if ((w & 0x1000) && para_printf(file, "%d %.6g\n", 2, space) < 0)
            return -1;
        if (write_head(file, pend) < 0 || para_printf(file, "-1\n") < 0)
            return -1;
        *open = *pend;
        // The open head now carries the current tab list.
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = OLI_PRINTF_TEXT_TABS_ID;
        return 0;
    }
    default:
        return -1;
    }
}

/* Writes the text into the open paragraph: every text line starts with one
 * blank, a line end returns to the start of a line. */
static int printf_text(FILE *file, const char *text)
{
    // Each text line starts with one blank in state 2 and stays in state 3 until a newline. For
    // example, "ab\ncd" written in state 2 gives " ab\n" and " cd" and leaves state 3. An empty
    // text writes nothing.
    const char *p = text;
    while (*p) {
        if (OLI_PRINTF_TEXT_STATE != 3) {
            if (para_printf(file, " ") < 0)
                return -1;
            OLI_PRINTF_TEXT_STATE = 3;
        }
        const char *nl = strchr(p, '\n');
        size_t len = nl ? (size_t)(nl - p) : strlen(p);
        if (len > 0 && para_write_piece(file, p, len) < 0)
            return -1;
        p += len;
        if (nl) {
            if (para_printf(file, "\n") < 0)
                return -1;
            OLI_PRINTF_TEXT_STATE = 2;
            p++;
        }
    }
    return 0;
}

int OLI_PRINTF_TEXT(FILE *file, const char *format, ...)
{
    // Text that does not fit into 999 characters is rejected before anything is written. A
    // formatting failure also leaves the paragraph state untouched.
    char text[1000];
    if (!file || !format)
        return -1;
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || (size_t)n >= sizeof text)
        return -1;
    if (printf_prepare(file) < 0)
        return -1;
    return printf_text(file, text);
}

char *OliProzentEinfach(char *text)
{
    if (!text)
        return text;
    char *w = text;
    // Compacts in place, since the result is never longer than the input. For example, "5%%x"
    // becomes "5%x", and "%%%" becomes "%%" because the last "%" has no partner.
    for (const char *r = text; *r; r++) {
        *w++ = *r;
        if (r[0] == '%' && r[1] == '%')
            r++;
    }
    *w = 0;
    return text;
}

int OLI_PRINTF_TEXT_Text(FILE *file, const char *text)
{
    if (!file || !text)
        return -1;
    int r = printf_prepare(file);
    // If preparing the paragraph fails, its -1 is returned and no text is written.
    return r == 0 ? printf_text(file, text) : r;
}

int OLI_PRINTF_TEXT_Line(FILE *file, const char *line)
{
    if (!file || !line)
        return -1;
    // The line is copied because `OliProzentEinfach` rewrites its argument and the caller's line
    // is const.
    char *copy = strdup(line);
    if (!copy)
        return -1;
    int r = OLI_PRINTF_TEXT_Text(file, OliProzentEinfach(copy));
    free(copy);
    return r;
}

// The defaults also drop the tabWriter, so pending tabs are gone. The counter is raised so that an
// open paragraph whose head had tabs no longer matches.
static void printf_reset_pending(void)
{
    OLI_PRINTF_TEXT_beginParagraph_Args = OLI_TEXT_beginParagraph_DEFAULT_Args;
    N_OLI_PRINTF_TEXT_TABS = 0;
    OLI_PRINTF_TEXT_TABS_ID++;
}

int OLI_PRINTF_TEXT_End_Paragraph(FILE *file)
{
    OLI_TEXT_Paragraph_Args *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;
    OLI_TEXT_Paragraph_Args *open = &OLI_PRINTF_TEXT_currentParagraph_Args;
    int result = -1;
    // Nothing has been written yet: the open record is set to the defaults and the result stays
    // -1.
    if (OLI_PRINTF_TEXT_STATE == 0) {
        *open = OLI_TEXT_beginParagraph_DEFAULT_Args;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
    } else if (file && (OLI_PRINTF_TEXT_STATE == 2 || OLI_PRINTF_TEXT_STATE == 3)) {
        result = 0;
        // The result of this newline is not checked, unlike the later writes.
        if (OLI_PRINTF_TEXT_STATE == 3)
            para_printf(file, "\n");
        // No 0x4, so this trailer ends the paragraph. The pending space before becomes its space
        // line, as in `printf_prepare`.
        int w = 0;
        if ((pend->flags & 0x80) && (open->flags & 0x80))
            w |= 0x100;
        w |= open->flags & 0x2000;
        if (pend->spaceBefore != 0.0)
            w |= 0x1000;
        if (para_printf(file, "#END_OF_TEXT\n") < 0 || para_printf(file, "0x%x\n", w) < 0 ||
            ((w & 0x1000) && para_printf(file, "%d %.6g\n", 2, pend->spaceBefore) < 0) ||
            para_printf(file, "%d\n", -1) < 0)
            result = -1;
    }
    // Reached in every state, even with a null file or a failed write. The layer then counts as
    // having no open paragraph.
    printf_reset_pending();
    OLI_PRINTF_TEXT_STATE = 1;
    return result;
}

void OLI_PRINTF_TEXT_Reset_State(void)
{
    // Only the first call sets up the state. After that, an open paragraph stays open and only the
    // pending arguments go back to the defaults, so the next text may start a continuation.
    if (OLI_PRINTF_TEXT_STATE == 0) {
        OLI_PRINTF_TEXT_currentParagraph_Args = OLI_TEXT_beginParagraph_DEFAULT_Args;
        OLI_PRINTF_TEXT_STATE = 1;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
        OLI_PRINTF_TEXT_TABS_ID = 0;
    }
    printf_reset_pending();
}

void OLI_PRINTF_TEXT_Font(int font)
{
    printf_lazy_init();
    OLI_PRINTF_TEXT_beginParagraph_Args.font = font;
}

void OLI_PRINTF_TEXT_SpaceCM(double cm)
{
    printf_lazy_init();
    // Adds rather than sets: repeated calls add up until the next head uses the total.
    OLI_PRINTF_TEXT_beginParagraph_Args.spaceBefore += cm;
}

void OLI_PRINTF_TEXT_LineSpaceCM(double cm)
{
    printf_lazy_init();
    OLI_PRINTF_TEXT_beginParagraph_Args.lineSpace = cm;
}

void OLI_PRINTF_TEXT_LineHeightFactor(double f)
{
    printf_lazy_init();
    OLI_PRINTF_TEXT_beginParagraph_Args.lineHeightFactor = f;
}

void OLI_PRINTF_TEXT_IndentLeftCM(double cm)
{
    printf_lazy_init();
    OLI_PRINTF_TEXT_beginParagraph_Args.indentLeft = cm;
}

void OLI_PRINTF_TEXT_IndentRightCM(double cm)
{
    printf_lazy_init();
    OLI_PRINTF_TEXT_beginParagraph_Args.indentRight = cm;
}

int OLI_PRINTF_TEXT_Flags(int bits)
{
    const int callerBits = 0x8 | 0x80 | 0x100;
    printf_lazy_init();
    OLI_TEXT_Paragraph_Args *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;
    // Only bits 0x8, 0x80 and 0x100 are taken, and the other pending bits are kept. For example,
    // bits 0x1FF give 0x188 when nothing else is set.
    pend->flags = (pend->flags & ~callerBits) | (bits & callerBits);
    return pend->flags;
}

void OLI_PRINTF_TEXT_StdSpace(void)
{
    printf_lazy_init();
    // Changes the open record, not the pending one. The two then differ, so the next text closes
    // the paragraph with 0x2000 in its trailer, as does `OLI_PRINTF_TEXT_End_Paragraph`.
    OLI_PRINTF_TEXT_currentParagraph_Args.flags |= 0x2000;
}

int OLI_PRINTF_TEXT_GetFont(void)
{
    printf_lazy_init();
    // Getters read the pending arguments, which can differ from those of the open paragraph.
    return OLI_PRINTF_TEXT_beginParagraph_Args.font;
}

double OLI_PRINTF_TEXT_GetLineSpaceCM(void)
{
    printf_lazy_init();
    return OLI_PRINTF_TEXT_beginParagraph_Args.lineSpace;
}

double OLI_PRINTF_TEXT_GetLineHeightFactor(void)
{
    printf_lazy_init();
    return OLI_PRINTF_TEXT_beginParagraph_Args.lineHeightFactor;
}

double OLI_PRINTF_TEXT_GetIndentLeftCM(void)
{
    printf_lazy_init();
    return OLI_PRINTF_TEXT_beginParagraph_Args.indentLeft;
}

double OLI_PRINTF_TEXT_GetIndentRightCM(void)
{
    printf_lazy_init();
    return OLI_PRINTF_TEXT_beginParagraph_Args.indentRight;
}

static void tabs_changed(void)
{
    OLI_PRINTF_TEXT_TABS_ID++;
    // Installing `OLI_PRINTF_TEXT_Print_Tabs` makes the next head write the 0x40 tab section.
    OLI_PRINTF_TEXT_beginParagraph_Args.tabWriter = OLI_PRINTF_TEXT_Print_Tabs;
}

void OLI_PRINTF_TEXT_Tabulator_List(int unitFlags, const int *unitFlagsEach,
                                    const double *positions, int count)
{
    if (count > 0 && positions) {
        // At most `OLI_PRINTF_TEXT_MAX_TABS` stops are kept, and extra positions are ignored.
        int n = count < OLI_PRINTF_TEXT_MAX_TABS ? count : OLI_PRINTF_TEXT_MAX_TABS;
        for (int i = 0; i < n; i++) {
            OLI_PRINTF_TEXT_POS[i] = positions[i];
            OLI_PRINTF_TEXT_SIZE_TYPE[i] = unitFlagsEach ? unitFlagsEach[i] : unitFlags;
        }
        N_OLI_PRINTF_TEXT_TABS = n;
        tabs_changed();
    } else if (N_OLI_PRINTF_TEXT_TABS != 0) {
        N_OLI_PRINTF_TEXT_TABS = 0;
        tabs_changed();
    }
}

void OLI_PRINTF_TEXT_Equidistant_Tabulator_List(int unitFlags, double step)
{
    if (step > 0.0) {
        // -1 marks an equidistant list, whose step and unit flags sit in the first slots. A step
        // of 0 or less clears the list instead.
        N_OLI_PRINTF_TEXT_TABS = -1;
        OLI_PRINTF_TEXT_POS[0] = step;
        OLI_PRINTF_TEXT_SIZE_TYPE[0] = unitFlags;
        tabs_changed();
    } else if (N_OLI_PRINTF_TEXT_TABS != 0) {
        N_OLI_PRINTF_TEXT_TABS = 0;
        tabs_changed();
    }
}

void OLI_PRINTF_TEXT_No_Tabulator_List(void)
{
    if (N_OLI_PRINTF_TEXT_TABS != 0) {
        N_OLI_PRINTF_TEXT_TABS = 0;
        tabs_changed();
    }
}

int OLI_PRINTF_TEXT_Print_Tabs(FILE *file, void *userData)
{
    (void)userData;
    // Reads the global list when the head is written, not when the list was set.
    if (N_OLI_PRINTF_TEXT_TABS == -1)
        return OLI_TEXT_Print_Equidistant_Tabulator_List(file, OLI_PRINTF_TEXT_SIZE_TYPE[0],
                                                         OLI_PRINTF_TEXT_POS[0]);
    return OLI_TEXT_Print_Tabulator_List(file, 0, OLI_PRINTF_TEXT_SIZE_TYPE, OLI_PRINTF_TEXT_POS,
                                         N_OLI_PRINTF_TEXT_TABS);
}

/* Frame of the parameter edit areas: the colours and fonts of an edit file,
   the rows of its clause tables, the headings of its sections, the texts of
   the Erläuterung column and the start of every build. */
#include "annex/nad_area.h"

#include "platform/velkwin.h"
#include "sheets/scview.h"

// A spec_bg of 0 marks a style whose colours are not yet computed, so only the first build of a
// file sets colours and fonts, and later calls keep them.
void NAD_Frame_Style(NAD_AREA_STYLE *style, int grey)
{
    if (style->spec_bg != 0)
        return;
    style->spec_bg = Nearest_RGB_Color(234, 255, 251);
    style->dark_bg = Nearest_RGB_Color(205, 254, 244);
    style->grey_ci = Nearest_RGB_Color(grey, grey, grey);
    style->fett = NAD_FONT_FETT;
    style->normal = NAD_FONT_NORMAL;
    style->small = NAD_FONT_SMALL;
}

// A null or empty text is skipped, so callers pass NULL for any column that shows nothing.
static void nad_frame_text(int area, int x, int y, const char *text, int font)
{
    if (text && text[0])
        Add_Text_to_Scrollable_View_Area(area, x, y, text, font, BLACK_CI, 0);
}

int NAD_Frame_Zeile(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y, int h, const char *col1,
                    const char *col2, const char *col3, int font)
{
    // EC5 draws cells only for a positive height, the other kinds for any nonzero one. The widened
    // h is also what the row returns: EC3_1 in the small font at y 100 with h 1 fills from 92 to
    // 102 and returns 102.
    int cells = art == NAD_ZEILE_EC5 ? h > 0 : h != 0;
    if (cells) {
        if (h == 1 && art != NAD_ZEILE_EC2)
            h = 2;
        int top = y - 10;
        if (art == NAD_ZEILE_EC2)
            top = y - 5;
        else if (art == NAD_ZEILE_EC3_1 && font == style->small)
            top = y - 8;
        Add_Rectangle_to_Scrollable_View_Area(area, 4, top, 56, y + h, style->spec_bg);
        Add_Rectangle_to_Scrollable_View_Area(area, 200, top, 382, y + h, style->spec_bg);
    }
    nad_frame_text(area, 10, y, col1, font);
    nad_frame_text(area, 67, y, col2, font);
    nad_frame_text(area, 206, y, col3, font);
    return y + h;
}

void NAD_Frame_Heading(const NAD_AREA_STYLE *style, int area, int y, const char *title, int *open, int *always)
{
    Add_Rectangle_to_Scrollable_View_Area(area, 4, y - 13, 382, y + 6, style->dark_bg);
    Add_LBUT_to_Scrollable_View_Area(area, 26, y, title, style->fett, BLACK_CI, open, always);
}

void NAD_Frame_TableHead(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y_empty, int h_empty,
                         int y_head)
{
    NAD_Frame_Zeile(art, style, area, y_empty, h_empty, NULL, NULL, NULL, style->normal);
    NAD_Frame_Zeile(art, style, area, y_head, 30, "Kapitel", "Parameter", "Erläuterung", style->fett);
    Add_Line_to_Scrollable_View_Area(area, 4, y_head + 6, 382, y_head + 6, BLACK_CI);
}

void NAD_Frame_Explain(const NAD_AREA_STYLE *style, int area, int y, const char *line1, const char *line2,
                       const char *line3)
{
    // With no second line, the one text sits at y. Otherwise the lines spread around y, and a null
    // third line is left out by nad_frame_text.
    if (!line2) {
        nad_frame_text(area, 206, y, line1, style->small);
        return;
    }
    nad_frame_text(area, 206, y - 5, line1, style->small);
    nad_frame_text(area, 206, y + 6, line2, style->small);
    nad_frame_text(area, 206, y + 16, line3, style->small);
}

int NAD_Frame_Klausel(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y, int h, const char *number,
                      const char *line1, const char *line2, const char *line3)
{
    // The number goes into the Kapitel column. The Erläuterung texts come from NAD_Frame_Explain,
    // whose offsets allow up to three lines instead of the single col3.
    NAD_Frame_Zeile(art, style, area, y, h, number, NULL, NULL, style->normal);
    NAD_Frame_Explain(style, area, y, line1, line2, line3);
    return y + h;
}

int NAD_Frame_Begin(int area, const void *block, size_t size, int editable)
{
    // The area and its field limits are cleared before the null check, so even a null block leaves
    // no fields or limits from the previous build. NAD_Keep_Block is asked at every build, but it
    // keeps only the first copy.
    Clear_Scrollable_View_Area(area);
    NAD_Limit_Clear(area);
    if (!block) {
        Refresh_Scrollable_View_Area(area);
        return 0;
    }
    if (editable)
        NAD_Keep_Block(block, size);
    return 1;
}

/* Edit area of the masonry block: one section, EN 1996-1-1, with the
   partial factors of the ultimate and the serviceability limit state. */
#include "annex/nad_ec6_area.h"

#include "annex/nad_area.h"
#include "annex/nad_filter.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// EC6_Parts starts with both parts on, and Set_Parts_EC6 overwrites it at each area fill and each
// printout, so any reader sees the flags of the latest call.
EC6_PARTS EC6_Parts = {1, 1};

// grundnorm and eins are passed by address to NAD_Frame_Heading, and the section's rows are drawn
// only while grundnorm is 1.
static int grundnorm = 1;
static int eins = 1;
// NAD_Limit_Float takes the address of activ, so it lives at file scope; each fill sets it to 1 or
// 0 from editable.
static int activ = 0;
// Each fill sets style through NAD_Frame_Style, and Print_Zeile and situation read it for fonts
// and colours.
static NAD_AREA_STYLE style;

void Set_Parts_EC6(void)
{
    EC6_Parts.Teilsicherheitsbeiwerte = 0;
    EC6_Parts.Teilsicherheitsbeiwerte_spec_Bemsit = 0;
    if (ShowPartMethod()) {
        EC6_Parts.Teilsicherheitsbeiwerte = ShowPart(6, 0) != 0;
        EC6_Parts.Teilsicherheitsbeiwerte_spec_Bemsit = ShowPart(6, 1) != 0;
        return;
    }
    int p = Wer_soll_ich_sein();
    EC6_Parts.Teilsicherheitsbeiwerte = 1;
    EC6_Parts.Teilsicherheitsbeiwerte_spec_Bemsit = p == 100 || p == 94;
}

// The result is used as a y position: the serviceability clause below is placed at the value this
// returns for its spacer row.
static int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    return NAD_Frame_Zeile(NAD_ZEILE_EC2, &style, area, y, h, col1, col2, col3, font);
}

// One design-situation row gives the name in the third column, the value field at x 106, and the
// next y 18 further down.
static int situation(int area, int y, const char *name, double *value)
{
    Print_Zeile(area, y, 18, NULL, NULL, name, style.small);
    NAD_Limit_Float(area, 106, y, value, "%5.2f", style.normal, BLACK_CI, &activ, 1);
    return y + 18;
}

// The part flags and the style are set before NAD_Frame_Begin; when Begin fails, nothing is drawn
// and the area is not refreshed.
void Fill_NAD_EC6_Parameters_Area(int area, EC6_PARAMS *block, int editable)
{
    Set_Parts_EC6();
    NAD_Frame_Style(&style, 130);
    activ = editable ? 1 : 0;
    if (!NAD_Frame_Begin(area, block, sizeof *block, editable))
        return;
    NAD_Frame_Heading(&style, area, 20, "EN 1996-1-1 (Eurocode 6)", &grundnorm, &eins);
    if (grundnorm == 1) {
        NAD_Frame_TableHead(NAD_ZEILE_EC2, &style, area, 39, 11, 50);
        if (EC6_Parts.Teilsicherheitsbeiwerte) {
            NAD_Frame_Klausel(NAD_ZEILE_EC2, &style, area, 80, 23, "2.4.3", "Materialsicherheitsbeiwerte",
                              "im Grenzzustand der Tragfähigkeit", NULL);
            Print_Zeile(area, 103, 24, "(1)", NULL, NULL, style.normal);
            Add_Text_to_Scrollable_View_Area(area, 127, 103, "\xC0", style.normal, BLACK_CI, 0);
            Add_Text_to_Scrollable_View_Area(area, 135, 105, "M", style.small, BLACK_CI, 0);
            Add_Text_to_Scrollable_View_Area(area, 206, 109, "Bemessungssituation:", style.small, BLACK_CI, 0);
            Add_Line_to_Scrollable_View_Area(area, 67, 110, 186, 110, style.grey_ci);
            // Trace: the persistent row at 127 returns 145, and the accidental and seismic rows
            // then give 163 and 181, so the serviceability clause follows at the spacer's result.
            int y = situation(area, 127, "ständig und vorübergehend", &block->gamma_M_staendig);
            if (EC6_Parts.Teilsicherheitsbeiwerte_spec_Bemsit) {
                y = situation(area, y, "außergewöhnlich", &block->gamma_M_ausserg);
                y = situation(area, y, "Erdbeben", &block->gamma_M_Erdbeben);
            }
            int f = Print_Zeile(area, y, 7, NULL, NULL, NULL, style.normal);
            NAD_Frame_Klausel(NAD_ZEILE_EC2, &style, area, f, 23, "2.4.4", "Materialsicherheitsbeiwert",
                              "im Grenzzustand der Gebrauchstaugl.", NULL);
            NAD_Limit_Float(area, 106, f, &block->gamma_M_GZG, "%5.2f", style.normal, BLACK_CI, &activ, 1);
            // The closing spacer goes one row height (18) below the serviceability clause.
            Print_Zeile(area, f + 18, 7, NULL, NULL, NULL, style.normal);
        }
    }
    Refresh_Scrollable_View_Area(area);
}

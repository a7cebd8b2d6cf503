/* Edit area of the aluminium block: the clause table of EN 1999-1-1 with the
   partial factors of members and joints and the constant C of (6.15). */
#include "annex/nad_ec9_area.h"

#include <stdio.h>

#include "annex/nad_area.h"
#include "annex/nad_filter.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// All three parts are on until Set_Parts_EC9 runs at each fill and printout.
EC9_PARTS EC9_Parts = {1, 1, 1};

// NAD_Limit_Float takes the address of activ; each fill sets it from editable.
static int activ = 0;
static NAD_AREA_STYLE style;

// Unlike the masonry block, there is no program check: without filter parts all three are on.
void Set_Parts_EC9(void)
{
    if (ShowPartMethod()) {
        EC9_Parts.Teilsicherheitsbeiwerte = ShowPart(9, 0) != 0;
        EC9_Parts.Teilsicherheitsbeiwerte_Zug = ShowPart(9, 1) != 0;
        EC9_Parts.Teilsicherheitsbeiwerte_Anschluesse = ShowPart(9, 2) != 0;
        return;
    }
    EC9_Parts.Teilsicherheitsbeiwerte = 1;
    EC9_Parts.Teilsicherheitsbeiwerte_Zug = 1;
    EC9_Parts.Teilsicherheitsbeiwerte_Anschluesse = 1;
}

static int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    return NAD_Frame_Zeile(NAD_ZEILE_EC2, &style, area, y, h, col1, col2, col3, font);
}

// A row of a partial factor: γ with its index, the value and what it is for.
static int faktor(int area, int y, const char *index, double *value, const char *explain)
{
    Print_Zeile(area, y, 18, NULL, NULL, explain, style.small);
    Add_Text_to_Scrollable_View_Area(area, 67, y, "\xC0", style.normal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 75, y + 2, index, style.small, BLACK_CI, 0);
    // The value field stands at x 136; the next row starts 18 further down.
    NAD_Limit_Float(area, 136, y, value, "%5.2f", style.normal, BLACK_CI, &activ, 1);
    return y + 18;
}

// Clause row with a number and one line of explanation; the second text and the fourth are null.
static void klausel(int area, int y, int h, const char *number, const char *explain)
{
    NAD_Frame_Klausel(NAD_ZEILE_EC2, &style, area, y, h, number, explain, NULL, NULL);
}

void Fill_NAD_EC9_Parameters_Area(int area, EC9_PARAMS *block, int editable)
{
    // These names are indexed like wert and the index strings M0, M1, M2, so the three arrays must
    // stay in step.
    static const char *const member[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                           "Bruchversagen infolge Zug"};
    Set_Parts_EC9();
    NAD_Frame_Style(&style, 130);
    activ = editable ? 1 : 0;
    // When NAD_Frame_Begin fails, nothing is drawn and the area is not refreshed.
    if (!NAD_Frame_Begin(area, block, sizeof *block, editable))
        return;
    NAD_Frame_TableHead(NAD_ZEILE_EC2, &style, area, 24, 6, 30);
    klausel(area, 60, 23, "6.1.3", "Teilsicherheitsbeiwerte");
    // b is where clause 6.2 starts: 83 when the partial factors are hidden, else 18 below the last
    // factor row.
    int b = 83;
    if (EC9_Parts.Teilsicherheitsbeiwerte) {
        Print_Zeile(area, 83, 18, "(1)", NULL, NULL, style.normal);
        NAD_Frame_Explain(&style, area, 83, "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile", NULL);
        double *wert[3] = {&block->gamma_M0, &block->gamma_M1, &block->gamma_M2};
        // With the tension part off, only M0 and M1 are shown; gamma_M2 keeps its value but has no
        // field.
        int n = EC9_Parts.Teilsicherheitsbeiwerte_Zug ? 3 : 2;
        int y = 112;
        for (int i = 0; i < n; i++) {
            char index[8];
            // "M0" to "M2" need three bytes of the eight.
            snprintf(index, sizeof index, "M%d", i);
            y = faktor(area, y, index, wert[i], member[i]);
        }
        // Trace: with three rows, y runs 112, 130, 148 and ends at 166, so b = 166 - 18 + 36 =
        // 184; with two rows it ends at 148 and b = 166.
        b = y - 18 + 36;
    }
    klausel(area, b, 23, "6.2", "Beanspruchbarkeit der Querschnitte");
    Print_Zeile(area, b + 23, 18, "(5)", NULL, "Konstante C, Gleichnung 6.15", style.small);
    Add_Text_to_Scrollable_View_Area(area, 67, b + 23, "C", style.normal, BLACK_CI, 0);
    // C gets 0 as the last argument of NAD_Limit_Float, where every partial factor gets 1.
    NAD_Limit_Float(area, 136, b + 23, &block->C_Gl_6_15, "%5.2f", style.normal, BLACK_CI, &activ, 0);
    // The joints need the first and the third flag; the third alone shows nothing.
    if (EC9_Parts.Teilsicherheitsbeiwerte && EC9_Parts.Teilsicherheitsbeiwerte_Anschluesse) {
        klausel(area, b + 41, 23, "8", "Bemessung von Anschlüssen");
        klausel(area, b + 64, 23, "8.1.1", "Einführung");
        Print_Zeile(area, b + 87, 18, "(2)", NULL, NULL, style.normal);
        NAD_Frame_Explain(&style, area, b + 87, "Teilsicherheitsbeiwerte für", "Anschlüsse", NULL);
        // The joint rows start 116 below b and are 18 apart: with b = 184 the six rows stand at
        // 300 to 390.
        int y = b + 116;
        y = faktor(area, y, "Mp", &block->gamma_Mp, "Bolzenverbindungen");
        y = faktor(area, y, "Mw", &block->gamma_Mw, "Schweißverbindungen");
        y = faktor(area, y, "Ms,ser", &block->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        y = faktor(area, y, "Ms,ult", &block->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        y = faktor(area, y, "Ma", &block->gamma_Ma, "Geklebte Verbindungen");
        faktor(area, y, "Mp,ser", &block->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    Refresh_Scrollable_View_Area(area);
}

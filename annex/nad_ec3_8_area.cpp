/* Edit area of the steel block, second part: the joints of EN 1993-1-8,
   plated elements (EN 1993-1-5), fatigue (EN 1993-1-9) and crane runways
   (EN 1993-6), appended to the area of the first part. */
#include "annex/nad_ec3_area.h"

#include "annex/nad_area.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// Open state of the four section headings, kept across fills. NAD_Frame_Heading gets the address
// of one of them, and the builder reads it right after that call to choose between the full
// section and a collapsed 30-high row. Only the joints start open.
static int anschluesse = 1;
static int beulen = 0;
static int ermued = 0;
static int lastein = 0;
static int eins = 1;
// Enabling flag that every input field of this area receives by address. Each fill sets it to 0 or
// 1 from editable, so it always reflects the most recent fill.
static int activ = 0;
// Fonts and colours of this area, set by NAD_Frame_Style at the top of each fill. Every helper
// below reads it, so it must be set before any of them runs.
static NAD_AREA_STYLE style;

static int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    return NAD_Frame_Zeile(NAD_ZEILE_EC3_8, &style, area, y, h, col1, col2, col3, font);
}

static void text(int area, int x, int y, const char *t, int font)
{
    Add_Text_to_Scrollable_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

static int zeile(int area, int y, int h, const char *number, const char *explain)
{
    return NAD_Frame_Klausel(NAD_ZEILE_EC3_8, &style, area, y, h, number, explain, NULL, NULL);
}

// A row of a partial factor, the explanation drawn by the row itself.
static int faktor(int area, int y, const char *number, const char *index, double *value, const char *explain)
{
    // The symbol sits at x 67, with its index 2 lower at x 75 as a subscript. The value field at x
    // 136 shows two decimals. The returned y + 18 lets callers chain rows.
    Print_Zeile(area, y, 18, number, NULL, explain, style.small);
    text(area, 67, y, "\xC0", style.normal);
    text(area, 75, y + 2, index, style.small);
    NAD_Limit_Float(area, 136, y, value, "%5.2f", style.normal, BLACK_CI, &activ, 1);
    return y + 18;
}

static void kopf(int area, int Y, int first)
{
    // Only the joints section passes first = 1 and gets the same table-head offsets as the EN
    // 1993-1-1 head of the other builder. The later sections use the offsets of its fire head.
    // Both variants end at Y + 30.
    if (first)
        NAD_Frame_TableHead(NAD_ZEILE_EC3_8, &style, area, Y + 24, 6, Y + 30);
    else
        NAD_Frame_TableHead(NAD_ZEILE_EC3_8, &style, area, Y + 19, 11, Y + 30);
}

static int anschluss(int area, int Y, EC3_8_PARAMS *s)
{
    kopf(area, Y, 1);
    zeile(area, Y + 60, 23, "2.2", "Allgemeine Anforderungen");
    zeile(area, Y + 83, 18, "(2)", NULL);
    text(area, 206, Y + 78, "Teilsicherheitsbeiwerte für", style.small);
    text(area, 206, Y + 89, "Anschlüsse", style.small);
    int y = Y + 106;
    y = faktor(area, y, NULL, "M3", &s->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    y = faktor(area, y, NULL, "M3,ser", &s->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    y = faktor(area, y, NULL, "M4", &s->gamma_M4, "Injektionsschrauben");
    y = faktor(area, y, NULL, "M6,ser", &s->gamma_M6_ser, "Bolzen (GZG)");
    y = faktor(area, y, NULL, "M7", &s->gamma_M7, "Vorspannung hochfester Schrauben");
    y = faktor(area, y, NULL, "M5", &s->gamma_M5, "Hohlprofile in Fachwerken");
    Print_Zeile(area, y, 7, NULL, NULL, NULL, style.normal);
    // The six factor rows run from Y + 106 to Y + 214, and the 7-high closing row ends at Y + 221.
    // The returned Y + 251 adds the same 30 gap that a collapsed heading takes.
    return Y + 251;
}

static int plattenbeulen(int area, int Y, EC3_8_PARAMS *s)
{
    kopf(area, Y, 0);
    zeile(area, Y + 60, 18, "3.3", "Schubverzerrungen");
    zeile(area, Y + 78, 30, "(1)", "Anmerkungen");
    text(area, 67, Y + 78, "Anmerk.", style.normal);
    // Both buttons share anmerkung_3_1 and stand for the values 2 and 3. The printout writes the
    // stored value as the note number.
    Add_ABUT_to_Scrollable_View_Area(area, 142, Y + 78, "2", style.normal, BLACK_CI, 2, &s->anmerkung_3_1, &activ);
    Add_ABUT_to_Scrollable_View_Area(area, 182, Y + 78, "3", style.normal, BLACK_CI, 3, &s->anmerkung_3_1, &activ);
    zeile(area, Y + 108, 18, "5.1", "Schubbeulen");
    zeile(area, Y + 126, 18, "(2)", "Beiwert");
    text(area, 67, Y + 126, "\xC1", style.normal);
    NAD_Limit_Float(area, 136, Y + 126, &s->eta, "%5.2f", style.normal, BLACK_CI, &activ, 1);
    // The last 18-high row starts at Y + 126 and so ends at Y + 144; the returned value adds the
    // 30 gap.
    return Y + 174;
}

static int ermuedung(int area, int Y, EC3_8_PARAMS *s)
{
    kopf(area, Y, 0);
    zeile(area, Y + 60, 23, "3", "Bemessungskonzepte");
    zeile(area, Y + 83, 25, "(7)", NULL);
    text(area, 206, Y + 78, "Teilsicherheitsbeiwerte für", style.small);
    text(area, 206, Y + 89, "die Ermüdungsfestigkeit", style.small);
    text(area, 67, Y + 78, "     Schadensfolgen       ", style.small);
    text(area, 67, Y + 89, "  niedrig             hoch", style.small);
    static const char *const art[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"};
    for (int j = 0; j < 2; j++) {
        int y = Y + 108 + 18 * j;
        zeile(area, y, 18, NULL, art[j]);
        // The first index is the column: 0 for low consequences at x 67, 1 for high at x 136. The
        // second index is the row taken from art. The printout uses the same order.
        NAD_Limit_Float(area, 67, y, &s->gamma_Mf[0][j], "%5.2f", style.normal, BLACK_CI, &activ, 1);
        NAD_Limit_Float(area, 136, y, &s->gamma_Mf[1][j], "%5.2f", style.normal, BLACK_CI, &activ, 1);
    }
    // Drawn once at Y + 117, midway between the rows at Y + 108 and Y + 126, as the symbol for
    // both.
    text(area, 37, Y + 117, "\xC0", style.normal);
    text(area, 45, Y + 119, "Mf", style.small);
    return Y + 174;
}

static int lasteinleitung(int area, int Y, EC3_8_PARAMS *s)
{
    kopf(area, Y, 0);
    zeile(area, Y + 60, 18, "7.5", "Elastisches Verhalten");
    faktor(area, Y + 78, "(1)", "M,ser", &s->gamma_M_ser, "Materialsicherheit (GZG)");
    return Y + 126;
}

void Fill_NAD_EC3_8_Parameters_Area(int area, int *y, EC3_8_PARAMS *sub, int editable)
{
    NAD_Frame_Style(&style, 130);
    Set_Parts_EC3();
    // Style, part flags and activ are refreshed before the null check, so even a call with null y
    // or sub updates them. Such a call then draws nothing and leaves *y as it was.
    activ = editable ? 1 : 0;
    if (!y || !sub)
        return;
    if (editable)
        NAD_Keep_Block(sub, sizeof *sub);
    const EC3_PARTS &p = EC3_Parts;
    struct Abschnitt {
        int shown;
        int *open;
        const char *title;
        int (*fill)(int, int, EC3_8_PARAMS *);
    } const abschnitte[4] = {
        {p.Teilsicherheitsbeiwerte && p.Teilsicherheitsbeiwerte_Anschluesse &&
             p.Teilsicherheitsbeiwerte_Anschluesse_Gesamt,
         &anschluesse, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", anschluss},
        {p.Plattenbeulen, &beulen, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", plattenbeulen},
        {p.Ermuedung, &ermued, "EN 1993-1-9 (Eurocode 3, Ermüdung)", ermuedung},
        {p.Lasteinleitung, &lastein, "EN 1993-6 (Eurocode 3, Kranbahnen)", lasteinleitung},
    };
    int Y = *y;
    // A hidden section takes no space, a collapsed one 30, and an open one whatever its fill
    // returns. For example, from Y = 500 with the joints open and plate buckling closed, Y becomes
    // 751 and then 781.
    for (const Abschnitt &a : abschnitte) {
        if (!a.shown)
            continue;
        NAD_Frame_Heading(&style, area, Y, a.title, a.open, &eins);
        Y = *a.open ? a.fill(area, Y, sub) : Y + 30;
    }
    *y = Y;
}

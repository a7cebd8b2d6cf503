/* Edit area of the steel block, EN 1993-1-1 with EN 1993-1-2: the partial
   factors of members, the lateral-torsional buckling rules and the fire
   factor; the whole steel area; the part flags of the steel block. */
#include "annex/nad_ec3_area.h"

#include <stddef.h>

#include "annex/nad_area.h"
#include "annex/nad_filter.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/sheettools.h"

// All ten flags start at 1, but Set_Parts_EC3 overwrites every one of them. Both area builders and
// every printout writer call it before reading a flag.
EC3_PARTS EC3_Parts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Open state of the two headings, kept across fills. The EN 1993-1-1 heading starts open and the
// fire section closed.
static int grundnorm = 1;
static int brand = 0;
static int eins = 1;
// Given to input fields instead of activ when their value does not count, so they stay disabled
// whatever editable is.
static int null = 0;
static int activ = 0;
static NAD_AREA_STYLE style;
static const char *const ERLAEUTERUNG[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                             "Bruchversagen infolge Zug"};

void Set_Parts_EC3(void)
{
    // Member pointers in struct order: index i is part i of block 3 in the filter. The program
    // table below names flags by these indices.
    int EC3_PARTS::*const flag[10] = {
        &EC3_PARTS::Teilsicherheitsbeiwerte,
        &EC3_PARTS::Teilsicherheitsbeiwerte_Zug,
        &EC3_PARTS::Teilsicherheitsbeiwerte_Anschluesse,
        &EC3_PARTS::Teilsicherheitsbeiwerte_Anschluesse_Gesamt,
        &EC3_PARTS::Teilsicherheitsbeiwerte_spec_Bemsit,
        &EC3_PARTS::Stabilitaet,
        &EC3_PARTS::Plattenbeulen,
        &EC3_PARTS::Ermuedung,
        &EC3_PARTS::Lasteinleitung,
        &EC3_PARTS::Brandschutz,
    };
    // Every flag is cleared first, so a program that matches no entry below ends with all parts
    // off unless ALL_PROGS is set.
    for (int i = 0; i < 10; i++)
        EC3_Parts.*flag[i] = 0;
    if (ShowPartMethod()) {
        for (int i = 0; i < 10; i++)
            EC3_Parts.*flag[i] = ShowPart(3, i) != 0;
        return;
    }
    // Each entry matches one or two program numbers and lists flag indices up to a -1. For
    // example, program 151 sets flags 0, 1, 4 and 5: the factors, the tension factor, the
    // exceptional situation and stability. No entry sets flags 7 to 9; only the filter or
    // ALL_PROGS turns them on.
    static const struct {
        int program[2];
        int flags[5]; // ends with -1
    } PROGRAMME[] = {
        {{34, 242}, {0, 4, -1}},     {{150, 150}, {0, 1, 2, 3, -1}}, {{151, 151}, {0, 1, 4, 5, -1}},
        {{152, 153}, {0, 1, 2, -1}}, {{154, 154}, {0, 1, 2, 6, -1}},
    };
    int p = Wer_soll_ich_sein();
    for (const auto &e : PROGRAMME)
        if (p == e.program[0] || p == e.program[1])
            for (const int *f = e.flags; *f >= 0; f++)
                EC3_Parts.*flag[*f] = 1;
    // ALL_PROGS switches every flag on over the program table, but only on this path.
    if (ALL_PROGS)
        for (int i = 0; i < 10; i++)
            EC3_Parts.*flag[i] = 1;
}

static int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    return NAD_Frame_Zeile(NAD_ZEILE_EC3_1, &style, area, y, h, col1, col2, col3, font);
}

static void text(int area, int x, int y, const char *t, int font)
{
    Add_Text_to_Scrollable_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

// The index of a symbol that ends a text: at x, or right behind the text
// where the text reaches further in the sheet font.
static void index_after(int area, int x_text, const char *t, int x, int y, const char *index)
{
    int end = x_text + Get_TextLength_Using_Font(t, style.small);
    // For example, a text 30 wide in the small font starting at 67 puts the index at 97 rather
    // than 94.
    text(area, end > x ? end : x, y, index, style.small);
}

// A row with its number and a one-line explanation.
static int zeile(int area, int y, int h, const char *number, const char *explain)
{
    return NAD_Frame_Klausel(NAD_ZEILE_EC3_1, &style, area, y, h, number, explain, NULL, NULL);
}

static int faktor(int area, int y, const char *number, const char *index, double *value, const char *explain)
{
    // Unlike the row of the same name in the 1-8 area, this one draws the explanation through a
    // clause row.
    zeile(area, y, 18, number, explain);
    text(area, 67, y, "\xC0", style.normal);
    text(area, 75, y + 2, index, style.small);
    NAD_Limit_Float(area, 136, y, value, "%5.2f", style.normal, BLACK_CI, &activ, 1);
    return y + 18;
}

// The two cells of a row of the stability block.
static void zellen(int area, int top, int bottom)
{
    // Two background bands in spec_bg: the number column from x 4 to 56 and the explanation column
    // from x 200 to 382.
    Add_Rectangle_to_Scrollable_View_Area(area, 4, top, 56, bottom, style.spec_bg);
    Add_Rectangle_to_Scrollable_View_Area(area, 200, top, 382, bottom, style.spec_bg);
}

// Draws the stability rows from e0 - 10 down to e0 + 210, and the caller adds that 210. Field
// enabling is fixed from the values at the time of the fill. f_LT is enabled only when
// f_vorgegeben is set, and the k_c choice only when it is not. k_c itself is enabled only when f
// is not given and Table 6.6 is not chosen. The printout keeps the same order of precedence.
static void stabilitaet(int area, int e0, EC3_1_PARAMS *s, int editable)
{
    const int S = style.small, N = style.normal;
    zellen(area, e0 - 10, e0 + 30);
    text(area, 10, e0 + 10, "6.3.2.2", N);
    text(area, 206, e0 + 10, "Biegedrillknicken", S);

    zellen(area, e0 + 18, e0 + 51);
    text(area, 10, e0 + 28, "(2)", N);
    text(area, 67, e0 + 23, "Faktor f zur Modifizierung", S);
    text(area, 67, e0 + 34, "von \xBC      ansetzen", S);
    index_after(area, 67, "von \xBC", 94, e0 + 35, "LT");
    text(area, 206, e0 + 23, "Allgemeiner Fall", S);
    Add_LBUT_to_Scrollable_View_Area(area, 62, e0 + 28, "", N, BLACK_CI, &s->f_chi_LT, &activ);

    zellen(area, e0 + 41, e0 + 69);
    text(area, 10, e0 + 51, "6.3.2.3", N);
    text(area, 206, e0 + 43, "Biegedrillknicken gewalzter oder", S);
    text(area, 206, e0 + 54, "gleichartig geschweißter Querschnitte", S);

    zellen(area, e0 + 59, e0 + 87);
    text(area, 10, e0 + 69, "(1)", N);
    text(area, 67, e0 + 69, "\xC5", N);
    text(area, 76, e0 + 71, "LT,0", S);
    text(area, 206, e0 + 69, "Schlankheitsgrad Gl. (6.57)", S);
    NAD_Limit_Float(area, 136, e0 + 69, &s->lambda_LT_0, "%5.2f", N, BLACK_CI, &activ, 0);

    zellen(area, e0 + 77, e0 + 110);
    text(area, 67, e0 + 87, "\xBB", N);
    text(area, 206, e0 + 87, "Korrekturfaktor Gl. (6.57)", S);
    NAD_Limit_Float(area, 136, e0 + 87, &s->beta_LT, "%5.2f", N, BLACK_CI, &activ, 0);

    zellen(area, e0 + 100, e0 + 128);
    text(area, 10, e0 + 110, "(2)", N);
    text(area, 67, e0 + 110, "Faktor f vorgeben", S);
    text(area, 206, e0 + 110, "Abminderungsfaktor \xBC", S);
    index_after(area, 206, "Abminderungsfaktor \xBC", 309, e0 + 111, "LT");
    Add_LBUT_to_Scrollable_View_Area(area, 67, e0 + 110, "", N, BLACK_CI, &s->f_vorgegeben, &activ);

    zellen(area, e0 + 118, e0 + 151);
    text(area, 67, e0 + 128, "f", N);
    NAD_Limit_Float(area, 136, e0 + 128, &s->f_LT, "%5.3f", N, BLACK_CI, s->f_vorgegeben ? &activ : &null, 1);

    // The choice of k_c counts only while f is not given.
    int *kc_choice = s->f_vorgegeben == 0 ? &activ : &null;
    zellen(area, e0 + 141, e0 + 187);
    text(area, 10, e0 + 151, "(2)", N);
    Add_ABUT_to_Scrollable_View_Area(area, 67, e0 + 151, "aus Tabelle 6.6", S, BLACK_CI, 1, &s->k_c_Tab_6_6, kc_choice);
    Add_ABUT_to_Scrollable_View_Area(area, 67, e0 + 169, "k   vorgeben", S, BLACK_CI, 0, &s->k_c_Tab_6_6, kc_choice);
    // Black exactly when the two buttons above are live (f not given and the area editable), grey
    // otherwise.
    Add_Text_to_Scrollable_View_Area(area, 73, e0 + 171, "c", S,
                                     s->f_vorgegeben == 0 && editable ? BLACK_CI : Nearest_RGB_Color(192, 192, 192),
                                     0);
    text(area, 206, e0 + 151, "Abminderungsfaktor \xBC", S);
    index_after(area, 206, "Abminderungsfaktor \xBC", 309, e0 + 152, "LT");
    text(area, 206, e0 + 162, "Korrekturbeiwert k", S);
    index_after(area, 206, "Korrekturbeiwert k", 294, e0 + 163, "c");

    zellen(area, e0 + 177, e0 + 210);
    text(area, 67, e0 + 187, "k", N);
    text(area, 75, e0 + 189, "c", S);
    NAD_Limit_Float(area, 136, e0 + 187, &s->k_c, "%5.3f", N, BLACK_CI,
                    s->f_vorgegeben == 0 && s->k_c_Tab_6_6 == 0 ? &activ : &null, 1);
}

static int grundnorm_zeilen(int area, int Y, EC3_1_PARAMS *s, int editable)
{
    const EC3_PARTS &p = EC3_Parts;
    // e starts at what the clause row returns and then advances by hand. It moves 29 past the
    // heading row and 18 per factor, or 40 for M2 when the joints flag adds the two continuation
    // lines. For example, three factors with joints take 18 + 18 + 40 = 76.
    int e = zeile(area, Y + 60, 23, "6.1", "Allgemeines");
    if (p.Teilsicherheitsbeiwerte) {
        zeile(area, e, 18, "(1)", NULL);
        // The situation label appears only without the joints flag, as in the printout.
        if (!p.Teilsicherheitsbeiwerte_Anschluesse) {
            text(area, 67, e - 5, "ständige und vorüber-", style.small);
            text(area, 67, e + 6, "gehende Situation", style.small);
        }
        text(area, 206, e - 5, "Teilsicherheitsbeiwerte für", style.small);
        text(area, 206, e + 6, "Baustahl", style.small);
        e += 29;
        double *wert[3] = {&s->gamma_M0, &s->gamma_M1, &s->gamma_M2};
        // M2 is listed only with the tension flag, both here and in the exceptional block below,
        // which reuses n.
        int n = p.Teilsicherheitsbeiwerte_Zug ? 3 : 2;
        for (int i = 0; i < n; i++) {
            static const char *const index[3] = {"M0", "M1", "M2"};
            faktor(area, e, NULL, index[i], wert[i], ERLAEUTERUNG[i]);
            if (i == 2 && p.Teilsicherheitsbeiwerte_Anschluesse) {
                Print_Zeile(area, e + 11, 18, NULL, NULL, "Beanspruchbarkeit von Schraube,", style.small);
                Print_Zeile(area, e + 22, 18, NULL, NULL, "Schweißnaht, Blech auf Lochleibung", style.small);
                e += 40;
            } else {
                e += 18;
            }
        }
        if (p.Teilsicherheitsbeiwerte_spec_Bemsit) {
            Print_Zeile(area, e + 11, 18, NULL, NULL, NULL, style.normal);
            text(area, 67, e + 6, "außergewöhnliche", style.small);
            text(area, 67, e + 17, "Situation", style.small);
            e += 40;
            double *ausserg[3] = {&s->gamma_M0_ausserg, &s->gamma_M1_ausserg, &s->gamma_M2_ausserg};
            for (int i = 0; i < n; i++) {
                static const char *const index[3] = {"M0", "M1", "M2"};
                e = faktor(area, e, NULL, index[i], ausserg[i], ERLAEUTERUNG[i]);
            }
        }
    }
    if (p.Stabilitaet) {
        stabilitaet(area, e, s, editable);
        e += 210;
    }
    return e;
}

void Fill_NAD_EC3_1_Parameters_Area(int area, int *y, EC3_1_PARAMS *sub, int editable)
{
    NAD_Frame_Style(&style, 130);
    Set_Parts_EC3();
    activ = editable ? 1 : 0;
    if (!y || !sub)
        return;
    if (editable)
        NAD_Keep_Block(sub, sizeof *sub);
    int Y = *y;
    NAD_Frame_Heading(&style, area, Y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &grundnorm, &eins);
    // The EN 1993-1-1 heading is always drawn, whatever the part flags. When open, the builder
    // continues at the end of its rows plus 30; when closed, 30 below the heading.
    if (grundnorm) {
        NAD_Frame_TableHead(NAD_ZEILE_EC3_1, &style, area, Y + 24, 6, Y + 30);
        Y = grundnorm_zeilen(area, Y, sub, editable) + 30;
    } else {
        Y += 30;
    }
    // The fire section is drawn only with its flag. When open, its single factor row ends at Y +
    // 96 and Y advances by 126, for example from 400 to 526.
    if (EC3_Parts.Brandschutz) {
        NAD_Frame_Heading(&style, area, Y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &brand, &eins);
        if (brand) {
            NAD_Frame_TableHead(NAD_ZEILE_EC3_1, &style, area, Y + 19, 11, Y + 30);
            zeile(area, Y + 60, 18, "2.3", "Mechanisches Verhalten");
            faktor(area, Y + 78, "(1)", "M,fi", &sub->gamma_M_fi, "Materialsicherheit (Brandfall)");
            Y += 126;
        } else {
            Y += 30;
        }
    }
    *y = Y;
}

void Fill_NAD_EC3_Parameters_Area(int area, EC3_PARAMS *block, int editable)
{
    // Builds only when NAD_Frame_Begin allows it. Both builders share one y starting at 20, with
    // EN 1993-1-1 first so the 1-8 sections follow below it. The refresh runs in either case.
    if (NAD_Frame_Begin(area, block, sizeof *block, editable)) {
        int y = 20;
        Fill_NAD_EC3_1_Parameters_Area(area, &y, &block->EC3_1_PARAMS, editable);
        Fill_NAD_EC3_8_Parameters_Area(area, &y, &block->EC3_8_PARAMS, editable);
    }
    Refresh_Scrollable_View_Area(area);
}

/* Edit area of the timber block: the sections of an EC5_PARAMS record laid
   over the sketches of EC5ZettroNads.bmp, and the clause table of
   EN 1995-1-1 with its German national-annex switches. */
#include "annex/nad_ec5_area.h"

#include "annex/nad_area.h"
#include "annex/nad_filter.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// All nine part flags start at 1, so every section shows until Set_Parts_EC5 narrows them. The
// edit area and the printout both read them.
int EC5_Part00_Stabwerksprogramm = 1;
int EC5_Part01_Materialsicherheit = 1;
int EC5_Part02_Modifikationsbeiwerte = 1;
int EC5_Part03_Verformungsbeiwerte = 1;
int EC5_Part04_Verformungsgrenzwerte = 1;
int EC5_Part05_Rissfaktor = 1;
int EC5_Part06_Gebrauchstauglichkeit3 = 1;
int EC5_Part07_Detailnachweise = 1;
int EC5_Part08_TorsionShape = 1;

// Each open flag pairs with one entry of the section table in Fill_NAD_EC5_Parameters_Area.
// grundnorm belongs to the clause table, which is drawn outside that loop.
int GAMMAM_LOG = 1;
int MODIFY_LOG = 1;
int DEFORM_LOG = 1;
int GRENZW_LOG = 1;
int RISSFC_LOG = 1;
int TSHAPE_LOG = 1;
int NETTOW_LOG = 1;
int KIPFAC_LOG = 1;
int grundnorm = 1;

// Null until the first build. Kcr_Police does nothing while it is null.
EC5_PARAMS *ACTIV_EC5_PARAMS = NULL;

// Active flag shared by every field and switch: 1 in an editable area, else 0. All members hold
// its address, so the value set at build time governs them all.
static int activ = 0;
// Constant 1 given to the section headings as their active flag, so headings open and close even
// when activ is 0.
static int eins = 1;
// Active flag of the two k_cr value fields only. It is 1 when the area is editable and k_cr_modus
// was 1 at build time, so the explicit values can be typed only under mode 1.
static int actriss = 0;
// Checkbox state for the German k_cr rule: 1 exactly when k_cr_modus is 2. The clause-table switch
// writes here, and Kcr_Police carries the change back into the block.
static int kcr_NAD = 1;
// Filled by NAD_Frame_Style at each build and read by every row helper for its fonts.
static NAD_AREA_STYLE style;
// The data of the drawing members: the sketch numbers.
static int bilder[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// First sets all flags to 1. A part method then decides each flag through ShowPart(5, i).
// Otherwise, unless ALL_PROGS is set, the program number narrows the set.
void Set_Parts_EC5(void)
{
    // Addresses in part order, so index i here is the same i that ShowPart receives.
    int *flag[9] = {&EC5_Part00_Stabwerksprogramm,     &EC5_Part01_Materialsicherheit,
                    &EC5_Part02_Modifikationsbeiwerte, &EC5_Part03_Verformungsbeiwerte,
                    &EC5_Part04_Verformungsgrenzwerte, &EC5_Part05_Rissfaktor,
                    &EC5_Part06_Gebrauchstauglichkeit3, &EC5_Part07_Detailnachweise,
                    &EC5_Part08_TorsionShape};
    // Resetting first keeps an earlier narrowing from surviving into this call.
    for (int i = 0; i < 9; i++)
        *flag[i] = 1;
    if (ShowPartMethod()) {
        for (int i = 0; i < 9; i++)
            *flag[i] = ShowPart(5, i) != 0;
        return;
    }
    // The number is fetched before the ALL_PROGS test. With ALL_PROGS set, all nine flags stay 1.
    int p = Wer_soll_ich_sein();
    if (ALL_PROGS)
        return;
    // For 220 and 242 the detail clause table is hidden, and torsion stays only for 242. For
    // example, p = 220 gives Part07 = 0 and Part08 = 0, with the other seven at 1.
    if (p == 220 || p == 242) {
        EC5_Part07_Detailnachweise = 0;
        EC5_Part08_TorsionShape = p == 242;
    } else if (p >= 73 && p <= 76) {
        for (int i = 0; i < 9; i++)
            *flag[i] = i == 7;
    }
}

// Binds the EC5 row kind and this file's style. The result of NAD_Frame_Zeile is passed through
// unchanged.
int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    return NAD_Frame_Zeile(NAD_ZEILE_EC5, &style, area, y, h, col1, col2, col3, font);
}

// The strips of EC5ZettroNads.bmp: top row, bottom row, width, height.
static const int skizze[9][4] = {
    {0, 130, 368, 130},   {142, 237, 368, 95},  {244, 304, 368, 60},  {310, 415, 368, 105}, {418, 541, 368, 123},
    {540, 697, 376, 157}, {700, 829, 376, 129}, {832, 944, 376, 112}, {940, 1049, 376, 109},
};

// The picture number selects row picture - 1 of skizze. The strip is copied to a rectangle of the
// table's width and height at (x1, y1), so x2 and y2 play no part. For example, sketch 1 fills
// (x1, y1) to (x1 + 368, y1 + 130).
void Draw_Skizze(int x1, int y1, int x2, int y2, int *picture)
{
    (void)x2;
    (void)y2;
    // Zero, negative, above 9 or null draws nothing.
    if (!picture || *picture < 1 || *picture > 9)
        return;
    const int *s = skizze[*picture - 1];
    pxDrawPartialTransparentDIB("NAD\\EC5ZettroNads.bmp", 0, s[0], s[2], s[1], x1, y1, x1 + s[2], y1 + s[3], 201, -1,
                                255, 251, 240);
}

// Adapter to the view area's callback type. data is the address of a bilder entry.
static void draw_skizze(int x1, int y1, int x2, int y2, void *data)
{
    Draw_Skizze(x1, y1, x2, y2, (int *)data);
}

// Registered as the police function of the k_cr switch. Any nonzero value gives mode 2, zero gives
// mode 1.
void Kcr_Police(int value)
{
    if (ACTIV_EC5_PARAMS)
        ACTIV_EC5_PARAMS->k_cr_modus = value ? 2 : 1;
}

// picture is 1-based. The member keeps the address of a static bilder entry, so that address
// outlives this call. The right edge is always 410.
static void skizze_at(int area, int x1, int y1, int y2, int picture)
{
    Add_DrawFunc_to_Scrollable_View_Area(area, x1, y1, 410, y2, &bilder[picture - 1], draw_skizze);
}

static void untertitel(int area, int y, const char *text)
{
    Add_Text_to_Scrollable_View_Area(area, 16, y, text, NAD_FONT_UNTERTITEL, BLACK_CI, 0);
}

// Thin wrapper that supplies the normal font and black colour to NAD_Limit_Float.
static void wert(int area, int x, int y, double *value, const char *format, int *active, int positive)
{
    NAD_Limit_Float(area, x, y, value, format, style.normal, BLACK_CI, active, positive);
}

// ---- Rows of the clause table ------------------------------------------------

static int klausel(int area, int y, const char *number, const char *title)
{
    // Section row of the clause table, always 23 high. The next y comes from NAD_Frame_Klausel.
    return NAD_Frame_Klausel(NAD_ZEILE_EC5, &style, area, y, 23, number, title, NULL, NULL);
}

// The frame cell is 18 high, the text sits at x 67, the explanation at x 206 and the checkbox at x
// 62, bound to value and governed by activ. The row always advances 23.
static int schalter(int area, int y, const char *number, int *value, const char *text, const char *explain)
{
    Print_Zeile(area, y, 18, number, NULL, NULL, style.normal);
    Add_Text_to_Scrollable_View_Area(area, 67, y, text, style.small, BLACK_CI, 0);
    if (explain)
        Add_Text_to_Scrollable_View_Area(area, 206, y, explain, style.small, BLACK_CI, 0);
    Add_LBUT_to_Scrollable_View_Area(area, 62, y, "", style.normal, BLACK_CI, value, &activ);
    return y + 23;
}

// The index is drawn 2 lower than the symbol, beside it. The value field at x 136 uses %5.2f, and
// the row advances 18.
static int wertzeile(int area, int y, const char *kapitel, const char *symbol, const char *index, double *value,
                     const char *explain)
{
    Print_Zeile(area, y, 18, kapitel, NULL, explain, style.small);
    Add_Text_to_Scrollable_View_Area(area, 67, y, symbol, style.normal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 75, y + 2, index, style.small, BLACK_CI, 0);
    wert(area, 136, y, value, "%5.2f", &activ, 1);
    return y + 18;
}

// wertzeile with the constant symbol string and the index "M", so all material rows look alike.
static int gamma_m(int area, int y, const char *kapitel, double *value, const char *explain)
{
    return wertzeile(area, y, kapitel, "\xC0", "M", value, explain);
}

// Header at Y + 19, first row at Y + 60. Each helper returns the next y, so the call order is the
// screen order. The table takes one of two shapes, depending on nation_flag.
static void grundnorm_tabelle(int area, int Y, EC5_PARAMS *b)
{
    NAD_Frame_TableHead(NAD_ZEILE_EC5, &style, area, Y + 19, 11, Y + 30);
    int y = Y + 60;
    y = klausel(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    y = schalter(area, y, "(2)P", &b->na_tab_1, "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    y = klausel(area, y, "2.4.1", "Teilsicherheitsbeiwerte");
    y = gamma_m(area, y, "Tab. 2.3", &b->gamma_M_Vollholz, "Vollholz");
    y = gamma_m(area, y, NULL, &b->gamma_M_Brettschichtholz, "Brettschichtholz");
    y = gamma_m(area, y, NULL, &b->gamma_M_Brettsperrholz, "Brettsperrholz");
    y = gamma_m(area, y, NULL, &b->gamma_M_LVL_Sperrholz_OSB, "LVL, Sperrholz, OSB");
    y = gamma_m(area, y, NULL, &b->gamma_M_Spanplatten, "Spanplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_Faser_hart, "Harte Faserplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_Faser_mittelhart, "Mittelharte Faserplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_MDF, "MDF-Faserplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_Faser_weich, "Weiche Faserplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_Verbindungen, "Verbindungen");
    y = gamma_m(area, y, NULL, &b->gamma_M_Nagelplatten, "Nagelplatten");
    y = gamma_m(area, y, NULL, &b->gamma_M_ausserg, "Außergewöhnliche Kombinationen");
    // Without the national annex the table ends with the two k_cr values, edited as numbers.
    if (!b->nation_flag) {
        y = klausel(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        // The clause number is drawn by hand here because wertzeile gets a null chapter.
        Add_Text_to_Scrollable_View_Area(area, 10, y, "(2)", style.normal, BLACK_CI, 0);
        y = wertzeile(area, y, NULL, "k", "cr", &b->k_cr_Vollholz_BSH, "Voll- und Brettschichtholz");
        wertzeile(area, y, NULL, "k", "cr", &b->k_cr_andere, "Andere");
        return;
    }
    // Syncs the checkbox with the block right before the switch is bound to it.
    kcr_NAD = b->k_cr_modus == 2;
    y = gamma_m(area, y, NULL, &b->gamma_M_Stahl, "Stahl in Verbindungen");
    y = gamma_m(area, y, NULL, &b->gamma_M_Gipskarton, "Gipskarton, etc.");
    y = klausel(area, y, "3.1.3", "Modifikationsbeiwerte");
    y = schalter(area, y, NULL, &b->na_tab_4, "Tabelle NA.4 anwenden", NULL);
    y = klausel(area, y, "8.3.2", "fax, fhead für profilierte Nägel");
    y = schalter(area, y, NULL, &b->na_tab_15, "Tabelle NA.15 anwenden", NULL);
    y = klausel(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = schalter(area, y, "(2)P", &b->na_11, "NA.11 anwenden", "Einschlagtiefen > 4 d");
    y = klausel(area, y, "6.1.7", "GZT: Schub");
    // The "k" is drawn 2 above the switch row, and the switch text starts with blanks, so together
    // they read as k with its index.
    Add_Text_to_Scrollable_View_Area(area, 67, y - 2, "k", style.normal, BLACK_CI, 0);
    y = schalter(area, y, "(2)", &kcr_NAD, "   cr nach NA-DE anwenden", NULL);
    // Attaches to the member added last, so it must follow the k_cr switch directly.
    Add_PoliceFunc_to_last_Member_of_SVA(area, Kcr_Police);
    y = klausel(area, y, "8.5.3", "Gewindestangen zulassen");
    y = schalter(area, y, "(2)", &b->na_gewindestangen, "Gewindestangen nach NA-DE", NULL);
    y = klausel(area, y, "6.3.3", "Biegedrillknicknachweis");
    y = schalter(area, y, "(7)", &b->na_kippen, "Biegedrillknicken nach NA-DE", NULL);
    y = klausel(area, y, "8.2.4", "Verbindungsmittel");
    y = schalter(area, y, "(1)", &b->na_vm_vereinfacht, "Vereinfachtes Verfahren nach NA-DE", NULL);
    y = klausel(area, y, "9.2.4.2", "Wandscheiben Verfahren A");
    y = schalter(area, y, NULL, &b->na_20, "NA.20 anwenden", "Abminderung d. Tragfähigkeit");
    y = schalter(area, y, NULL, &b->na_21, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit");
    y = schalter(area, y, NULL, &b->na_8_1_6, "NA.8.1.6 anwenden", "Zugverbindungen");
    schalter(area, y, NULL, &b->na_7, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
}

// ---- The sections -----------------------------------------------------------

static void materialsicherheit(int area, int Y, EC5_PARAMS *b)
{
    // The fields sit over cells of sketches 5 and 8. Section height is 263.
    skizze_at(area, 16, Y + 13, Y + 153, 5);
    wert(area, 201, Y + 49, &b->gamma_M_Vollholz, "%4.2f", &activ, 1);
    wert(area, 201, Y + 71, &b->gamma_M_Brettschichtholz, "%4.2f", &activ, 1);
    wert(area, 201, Y + 125, &b->gamma_M_ausserg, "%4.2f", &activ, 1);
    skizze_at(area, 17, Y + 148, Y + 288, 8);
    wert(area, 201, Y + 183, &b->gamma_M_Brand, "%4.2f", &activ, 1);
}

// Row i is the load-duration class and column j the service class, at x = 94 + 54 j and y = Y + 86
// + 18 i. For example, k_mod[2][1] lies at (148, Y + 122).
static void modifikation(int area, int Y, EC5_PARAMS *b)
{
    untertitel(area, Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    skizze_at(area, 16, Y + 35, Y + 175, 1);
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 3; j++)
            wert(area, 94 + 54 * j, Y + 86 + 18 * i, &b->k_mod[i][j], "%4.2f", &activ, 0);
    untertitel(area, Y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    skizze_at(area, 16, Y + 195, Y + 285, 2);
    // Blanks as text, so that a click anywhere on the sketch's line counts.
    Add_LBUT_to_Scrollable_View_Area(area, 38, Y + 208, "                                   ", 0, BLACK_CI,
                                     &b->na_tab_1_b, &activ);
}

static void verformung(int area, int Y, EC5_PARAMS *b)
{
    untertitel(area, Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    skizze_at(area, 16, Y + 35, Y + 175, 3);
    // k_def[j] sits at x = 92 + 54 j, so service class 3 is at x 200.
    for (int j = 0; j < 3; j++)
        wert(area, 92 + 54 * j, Y + 87, &b->k_def[j], "%4.2f", &activ, 0);
}

static void grenzwerte(int area, int Y, EC5_PARAMS *b)
{
    untertitel(area, Y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
    skizze_at(area, 16, Y + 35, Y + 140, 4);
    // Rows lie 21 apart, with the span divisor at x 106 and the cantilever at x 170. %3.0f shows
    // 300 as "300".
    for (int i = 0; i < 3; i++) {
        wert(area, 106, Y + 90 + 21 * i, &b->w_grenz[i][0], "%3.0f", &activ, 1);
        wert(area, 170, Y + 90 + 21 * i, &b->w_grenz[i][1], "%3.0f", &activ, 1);
    }
}

static void rissfaktor(int area, int Y, EC5_PARAMS *b)
{
    skizze_at(area, 16, Y + 10, Y + 170, 6);
    // Radio buttons writing 1 or 2 into k_cr_modus. The value fields below depend on actriss,
    // which only a rebuild recomputes.
    Add_ABUT_to_Scrollable_View_Area(area, 114, Y + 73, "        ", 0, BLACK_CI, 1, &b->k_cr_modus, &activ);
    Add_ABUT_to_Scrollable_View_Area(area, 114, Y + 116, "        ", 0, BLACK_CI, 2, &b->k_cr_modus, &activ);
    wert(area, 187, Y + 72, &b->k_cr_Vollholz_BSH, "%4.2f", &actriss, 1);
    wert(area, 187, Y + 90, &b->k_cr_andere, "%4.2f", &actriss, 1);
}

static void torsion(int area, int Y, EC5_PARAMS *b)
{
    skizze_at(area, 16, Y + 10, Y + 170, 9);
    wert(area, 290, Y + 90, &b->k_shape_faktor, "%4.2f", &activ, 0);
    wert(area, 290, Y + 108, &b->k_shape_max, "%4.2f", &activ, 1);
}

static void nettodurchbiegung(int area, int Y, EC5_PARAMS *b)
{
    skizze_at(area, 16, Y + 10, Y + 140, 7);
    // Radio buttons writing 1 or 2 into w_net_fin_modus, over sketch 7.
    Add_ABUT_to_Scrollable_View_Area(area, 160, Y + 94, "                  ", 0, BLACK_CI, 1, &b->w_net_fin_modus,
                                     &activ);
    Add_ABUT_to_Scrollable_View_Area(area, 160, Y + 115, "                  ", 0, BLACK_CI, 2, &b->w_net_fin_modus,
                                     &activ);
}

static void kippfaktor(int area, int Y, EC5_PARAMS *b)
{
    untertitel(area, Y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
    Add_Text_to_Scrollable_View_Area(area, 16, Y + 45, "Faktor                   (nur für Brettschichtholz)",
                                     style.normal, BLACK_CI, 0);
    // The field at x 76 lands in the run of blanks inside the text line above.
    wert(area, 76, Y + 45, &b->kipp_faktor, "%4.2f", &activ, 0);
}

// Order matters: style and part flags come first, then the active block and activ, then
// NAD_Frame_Begin. When that returns 0, ACTIV_EC5_PARAMS is already set but nothing is added.
void Fill_NAD_EC5_Parameters_Area(int area, EC5_PARAMS *block, int editable)
{
    NAD_Frame_Style(&style, 130);
    Set_Parts_EC5();
    ACTIV_EC5_PARAMS = block;
    activ = editable ? 1 : 0;
    if (!NAD_Frame_Begin(area, block, sizeof *block, editable))
        return;
    // block is dereferenced only after NAD_Frame_Begin succeeded.
    actriss = activ == 1 && block->k_cr_modus == 1;
    kcr_NAD = block->k_cr_modus == 2;

    // Each entry holds a part flag, an open flag, a heading, its height when open and the fill
    // function. The array order is the screen order, so torsion comes before net deflection and
    // the tilt factor comes last.
    struct Abschnitt {
        int *part, *open;
        const char *title;
        int height;
        void (*fill)(int, int, EC5_PARAMS *);
    } const abschnitte[8] = {
        {&EC5_Part01_Materialsicherheit, &GAMMAM_LOG, "Materialsicherheitsbeiwerte", 263, materialsicherheit},
        {&EC5_Part02_Modifikationsbeiwerte, &MODIFY_LOG, "Modifikationsbeiwerte", 310, modifikation},
        {&EC5_Part03_Verformungsbeiwerte, &DEFORM_LOG, "Verformungsbeiwerte", 120, verformung},
        {&EC5_Part04_Verformungsgrenzwerte, &GRENZW_LOG, "Verformungsgrenzwerte", 165, grenzwerte},
        {&EC5_Part05_Rissfaktor, &RISSFC_LOG, "Tragfähigkeit: Rissfaktor", 185, rissfaktor},
        {&EC5_Part08_TorsionShape, &TSHAPE_LOG, "Tragfähigkeit: Nachweis der Torsionsspannungen", 140, torsion},
        {&EC5_Part06_Gebrauchstauglichkeit3, &NETTOW_LOG, "Gebrauchstauglichkeit: 3. Teilnachweis", 160,
         nettodurchbiegung},
        {&EC5_Part00_Stabwerksprogramm, &KIPFAC_LOG, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65,
         kippfaktor},
    };
    // Sections start at 20, or at 45 below the title.
    int y = 20;
    if (EC5_Part00_Stabwerksprogramm) {
        Add_Text_to_Scrollable_View_Area(area, 6, 20, "Parameter für alle velk-Stabwerksprogramme", NAD_FONT_TITEL,
                                         BLACK_CI, 0);
        y = 45;
    }
    // A hidden section takes no room, a closed one 25 and an open one its height. With all
    // sections open: 45, 308, 618, 738, 903, 1088, 1228, 1388, ending at 1453.
    for (const Abschnitt &a : abschnitte) {
        if (!*a.part)
            continue;
        NAD_Frame_Heading(&style, area, y, a.title, a.open, &eins);
        if (*a.open) {
            a.fill(area, y, block);
            y += a.height;
        } else {
            y += 25;
        }
    }
    if (EC5_Part07_Detailnachweise) {
        // After 15 more, the clause table's heading follows. With everything open that is 1468,
        // and grundnorm_tabelle measures from there.
        y += 15;
        NAD_Frame_Heading(&style, area, y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &grundnorm, &eins);
        if (grundnorm)
            grundnorm_tabelle(area, y, block);
    }
    // Refresh only after every member is added.
    Refresh_Scrollable_View_Area(area);
}

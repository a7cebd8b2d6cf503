/* Edit area of the concrete block: three sections (EN 1992-1-1 for
   buildings, EN 1992-1-2 for fire, EN 1992-2 for bridges), each a clause
   table whose rows the part flags of the concrete block select; a value
   that the annex may also give as a function has a pair of buttons that
   choose between the two. */
#include "annex/nad_ec2_area.h"

#include <stdio.h>
#include <string.h>

#include "annex/nad_area.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/sheettools.h"

// Open state of the three sections, kept in file statics so a section stays open or closed between
// fills of the area. The building and bridge sections start open and the fire section starts
// closed. Fill_NAD_EC2_Parameters_Area passes their addresses to NAD_Frame_Heading and reads them
// to decide whether the section's rows are drawn.
static int grundnorm = 1;
static int brand = 0;
static int bruecke = 1;
// Constants passed by address where a call takes a pointer. null is given as the activity of
// fields that only show a value or follow another row's choice, such as the torsion rows and the
// fire k values; eins is given to every section heading.
static int eins = 1;
static int null = 0;
// Activity shared by every editable value field and choice button of the area.
// Fill_NAD_EC2_Parameters_Area sets it from its editable argument before any row is drawn, so all
// widgets that hold its address follow that one switch.
static int activ = 0;
// Fonts, grey colour and frame settings, filled by NAD_Frame_Style at the start of each fill;
// every row helper reads style.normal, style.small or style.grey_ci, so it must be filled before
// the first row.
static NAD_AREA_STYLE style;

static int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font)
{
    // Frames a row of the EC2 table with up to three column texts, for rows whose content is then
    // placed by hand at fixed x positions.
    return NAD_Frame_Zeile(NAD_ZEILE_EC2, &style, area, y, h, col1, col2, col3, font);
}

// ---- Pieces of a row ---------------------------------------------------------

static void text(int area, int x, int y, const char *t, int font)
{
    Add_Text_to_Scrollable_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

// A symbol: its letter in the normal font, its index in the small one two
// pixels lower (led by blanks that step over the letter when both start at
// the same x).
static void symbol(int area, int x_letter, int x_index, int y, const char *letter, const char *index)
{
    // The index is drawn two pixels below the letter in the small font; a NULL index draws the
    // letter alone. For example, symbol(area, 67, 67, y, "k", "   1") starts both at x 67, and the
    // blanks of the index carry the "1" past the "k".
    text(area, x_letter, y, letter, style.normal);
    if (index)
        text(area, x_index, y + 2, index, style.small);
}

// The symbol of a value-or-function row: the letter (led by blanks) at
// x 55, its index at x 75 or, where the letter itself reaches further in
// the sheet font, right behind it. Returns where the symbol ends.
static int wahl_symbol(int area, int y, const char *letter, const char *index)
{
    // Measures the letter without its trailing blanks, so the index is placed behind the visible
    // letter and not behind the padding; the letter itself is drawn untrimmed. For example, if the
    // trimmed letter is 15 pixels wide, end is 70, which is under 75, so the index goes to x 75; a
    // 30-pixel letter gives end 85 and the index starts at 85.
    char shown[32];
    // The copy holds at most 31 characters, so a longer letter is measured only by its first 31.
    snprintf(shown, sizeof shown, "%s", letter);
    // The loop stops at an empty string, so an all-blank letter measures as zero width and end is
    // 55.
    for (size_t n = strlen(shown); n > 0 && shown[n - 1] == ' '; n--)
        shown[n - 1] = '\0';
    int end = 55 + Get_TextLength_Using_Font(shown, style.normal);
    int x = end > 75 ? end : 75;
    symbol(area, 55, x, y, letter, index);
    // With an index the symbol ends behind the index; without one it ends behind the trimmed
    // letter. Callers use this as the end for text_nach.
    return index ? x + Get_TextLength_Using_Font(index, style.small) : end;
}

// A text right of a symbol: at x, or a blank behind the symbol's end.
static void text_nach(int area, int x, int end, int y, const char *t, int font)
{
    // Takes the larger of x and end + 4. For example, x 87 with end 80 draws at 87, and x 87 with
    // end 90 draws at 94, so a long symbol is never overdrawn.
    text(area, end + 4 > x ? end + 4 : x, y, t, font);
}

static void wert(int area, int x, int y, double *value, const char *format, int *active, int positive)
{
    // An editable number field bound to a double of the block; the format sets how it is shown.
    // positive is passed through unchanged: the partial factor rows give 1, the rest 0. The active
    // pointer decides whether the field can be edited.
    NAD_Limit_Float(area, x, y, value, format, style.normal, BLACK_CI, active, positive);
}

// A row with its number and an explanation of up to three lines.
static int zeile(int area, int y, int h, const char *number, const char *l1, const char *l2 = NULL,
                 const char *l3 = NULL)
{
    // Callers that write y = zeile(...) take its result as the next row's y. Callers that ignore
    // it place symbols and values on the row just framed and then advance y themselves.
    return NAD_Frame_Klausel(NAD_ZEILE_EC2, &style, area, y, h, number, l1, l2, l3);
}

// A row of one value: symbol at x 67, the value at x 136.
static int wertzeile(int area, int y, int h, const char *number, const char *letter, const char *index,
                     double *value, const char *format, const char *l1, const char *l2 = NULL,
                     const char *l3 = NULL)
{
    // Frames the clause row, then puts the symbol at x 67 and the value at x 136. It returns y + h
    // itself, whatever zeile returned.
    zeile(area, y, h, number, l1, l2, l3);
    symbol(area, 67, 67, y, letter, index);
    wert(area, 136, y, value, format, &activ, 0);
    return y + h;
}

// The picture of a function in the Erläuterung column.
static void funktionsbild(int area, int y, int h, const char *file)
{
    // The picture is boxed from x 206 to 381 and from 4 pixels above the row top to 6 pixels above
    // its bottom. The nearest colour to white is passed as the last argument.
    Add_Picture_to_Scrollable_View_Area(area, file, 206, y - 4, 381, y + h - 6, Nearest_RGB_Color(255, 255, 255));
}

// How a value-or-function row shows its function.
enum Art {
    STANDARD, // "= Funktion von x", the factor x on the second line
    MINDEST,  // v_min: "= Funkt. von x", x as "%6.4f" divided by gamma_c
    NED,      // As_min_NEd: "= Funkt. von x", x as "%5.3f"
    NA_DE,    // the national rule: "(Fkt. wird ignoriert)", "s. NA-DE"
    // Unlike the other kinds, LEITF shows no value field while the fixed value is chosen; it shows
    // the text "=  Grenzwert" instead.
    LEITF,    // thermal conductivity: the limit values or the factor x
};

// Built with brace initialisers at each call, so the members are filled by position: modus,
// buttons, letter, index, value, format, art, bild, nach, nach_index. A change of order must be
// made in every call.
struct Wahl {
    // Mode flag of the block that both buttons set: value 1 for the fixed value, 2 for the
    // function. Two rows may share one flag, as the shear and torsion rows of nu do.
    int *modus;
    // &activ for the row that owns the choice; &null for a row that only shows a choice made in
    // another row.
    int *buttons; // activity of the two buttons
    const char *letter, *index;
    double *value;
    const char *format;
    Art art;
    // Picture file of the function, or NULL for no picture.
    const char *bild;
    const char *nach, *nach_index; // a factor right of the value (eta_1 of lightweight concrete)
};

static int wert_oder_funktion(int area, int y, int h, const char *number, const Wahl &w)
{
    Print_Zeile(area, y, h, number, NULL, NULL, style.normal);
    // The blank label leaves the button area free for the symbol that wahl_symbol draws on top of
    // it.
    Add_ABUT_to_Scrollable_View_Area(area, 55, y, "    ", style.normal, BLACK_CI, 1, w.modus, w.buttons);
    Add_ABUT_to_Scrollable_View_Area(area, 55, y + 18, "    ", style.normal, BLACK_CI, 2, w.modus, w.buttons);
    int end = wahl_symbol(area, y, w.letter, w.index);
    // Fixed value chosen: the value (or the limit text) is on the first line and the second line
    // notes that the function is ignored.
    if (*w.modus != 2) {
        if (w.art == LEITF)
            text_nach(area, 87, end, y, "=  Grenzwert", style.normal);
        else
            wert(area, 136, y, w.value, w.format, &activ, 0);
        if (w.nach)
            symbol(area, 172, 186, y, w.nach, w.nach_index);
        text(area, 55, y + 18, "   x", style.normal);
        text(area, 82, y + 18, "(Funktion wird ignoriert)", style.small);
    } else if (w.art == NA_DE) {
        text_nach(area, 105, end, y, "(Fkt. wird ignoriert)", style.small);
        wahl_symbol(area, y + 18, w.letter, w.index);
        // Reuses end from the first line; the symbol drawn on the second line is the same, so its
        // end is the same.
        text_nach(area, 105, end, y + 18, "s. NA-DE", style.normal);
    } else {
        // STANDARD text starts at x 87 and the shorter forms at x 99, each moved behind the symbol
        // when the symbol reaches further.
        text_nach(area, w.art == STANDARD ? 87 : 99, end, y,
                  w.art == STANDARD ? "= Funktion von x" : "= Funkt. von x", style.normal);
        text(area, 55, y + 18, "   mit x =", style.normal);
        // MINDEST ignores w.format: the factor is always shown at x 121 with four decimals,
        // followed by a divisor symbol with index "c".
        if (w.art == MINDEST) {
            wert(area, 121, y + 18, w.value, "%6.4f", &activ, 0);
            text(area, 178, y + 18, "/\xC0", style.normal);
            text(area, 193, y + 20, "c", style.small);
        } else {
            // NED always shows three decimals; the other kinds use the row's own format.
            wert(area, 136, y + 18, w.value, w.art == NED ? "%5.3f" : w.format, &activ, 0);
            if (w.nach)
                symbol(area, 172, 186, y + 18, w.nach, w.nach_index);
        }
    }
    // The picture is drawn in every mode, not only when the function is chosen.
    if (w.bild)
        funktionsbild(area, y, h, w.bild);
    return y + h;
}

// ---- Section 1: EN 1992-1-1 -------------------------------------------------------

// The head of the partial factors: gamma_c and gamma_s over their columns.
static void gamma_kopf(int area, int y, const char *l, const char *li, const char *r, const char *ri)
{
    // Letters go at x 80 and 140 with their indices 8 pixels to the right, above the value columns
    // at x 76 and 136 that gamma_zeile and the prestress rows use.
    symbol(area, 80, 88, y, l, li);
    symbol(area, 140, 148, y, r, ri);
}

// One design situation: the concrete factor at x 76 and the steel factor at x 136, both with the
// positive flag set.
static int gamma_zeile(int area, int y, double *c, double *s, const char *situation)
{
    zeile(area, y, 18, NULL, situation);
    wert(area, 76, y, c, "%5.2f", &activ, 1);
    wert(area, 136, y, s, "%5.2f", &activ, 1);
    return y + 18;
}

// Same order as the four entries of gamma_c, gamma_s and their bridge arrays: persistent, fatigue,
// seismic, accidental.
static const char *const SITUATION[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben", "außergewöhnlich"};

// The partial factors of the ultimate limit state per design situation
// (the other situations than the persistent one when the part asks for them).
static int gamma_tabelle(int area, int y, const char *title2, double *c, double *s)
{
    // The title row advances y. The "(1)" row does not, because the column head is drawn onto it;
    // y then moves by its 24 pixels.
    y = zeile(area, y, 23, "2.4.2.4", "Teilsicherheitsbeiwerte für", title2);
    zeile(area, y, 24, "(1)", "im Grenzzustand der Tragfähigkeit", "Bemessungssituation:");
    gamma_kopf(area, y, "\xC0", "c", "\xC0", "s");
    y += 24;
    // The persistent situation is always listed; the other three are listed only when the part
    // flag asks for them, and hidden entries keep their values in the block. This makes the table
    // 23 + 24 + 18 = 65 pixels high with the flag off and 23 + 24 + 72 = 119 with it on.
    for (int i = 0; i < 4; i++)
        if (i == 0 || EC2_Parts.Teilsicherheitsbeiwerte_spec_Bemsit)
            y = gamma_zeile(area, y, &c[i], &s[i], SITUATION[i]);
    return y;
}

static int teilsicherheit(int area, int y, EC2_PARAMS *b)
{
    y = gamma_tabelle(area, y, "Beton und Betonstahl", b->gamma_c, b->gamma_s);
    // The serviceability row is framed first, so its two values are placed at y - 24, back on that
    // row.
    y = zeile(area, y, 24, "(2)", "im Grenzzustand der", "Gebrauchstauglichkeit");
    wert(area, 76, y - 24, &b->gamma_c_GZG, "%5.2f", &activ, 1);
    wert(area, 136, y - 24, &b->gamma_s_GZG, "%5.2f", &activ, 1);
    return y;
}

static int deckung(int area, int y, EC2_PARAMS *b)
{
    y = zeile(area, y, 24, "4.4.1.2", "Mindestbetondeckung");
    // y5 is the head row of (5). The twelve class rows and the (6) label and explanation are then
    // placed into one framed row 216 pixels high.
    int y5 = y;
    zeile(area, y5, 24, "(5)", "Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]");
    text(area, 59, y5, "Exp.", style.normal);
    symbol(area, 94, 102, y5, "C", "min,dur");
    symbol(area, 150, 165, y5, "\xA3" "c", "dur,\xC0");
    Add_Line_to_Scrollable_View_Area(area, 59, y5 + 7, 197, y5 + 7, style.grey_ci);
    // The twelve exposure classes are one row of the table.
    y = y5 + 24;
    Print_Zeile(area, y, 12 * 18, NULL, NULL, NULL, style.normal);
    text(area, 10, y5 + 54, "(6)", style.normal);
    text(area, 206, y5 + 49, "Mindestbetondeckung: additives", style.small);
    text(area, 206, y5 + 60, "Sicherheitselement [cm]", style.small);
    for (int i = 0; i < 12; i++) {
        // Each name is a fixed five-character field that need not end in a terminator. "%.*s" with
        // the field size copies at most five characters into a six-byte buffer, so the text is
        // always terminated. "XC1" stops at its own terminator; a full five-character name is
        // copied whole.
        char klasse[sizeof b->expo_klasse[i] + 1];
        snprintf(klasse, sizeof klasse, "%.*s", (int)sizeof b->expo_klasse[i], b->expo_klasse[i]);
        text(area, 59, y + 18 * i, klasse, 0);
        wert(area, 94, y + 18 * i, &b->c_min_dur[i], "%5.2f", &activ, 0);
        wert(area, 150, y + 18 * i, &b->dc_dur_gamma[i], "%5.2f", &activ, 0);
    }
    // Moves past the 12 × 18 = 216 pixels of the class rows.
    y += 12 * 18;
    y = wertzeile(area, y, 30, "(7)", "\xA3" "c", "     dur,st", &b->dc_dur_st, "%5.2f", "Mindestbetondeckung: Verwendung",
                  "von rostfreiem Stahl [cm]");
    y = wertzeile(area, y, 30, "(8)", "\xA3" "c", "     dur,add", &b->dc_dur_add, "%5.2f",
                  "Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]");
    y = zeile(area, y, 24, "4.4.1.3", "Vorhaltemaß");
    return wertzeile(area, y, 30, "(1)P", "\xA3" "c", "     dev", &b->dc_dev, "%5.2f", "Vorhaltemaß für die",
                     "Betondeckung [cm]");
}

// k1, k3, k5 and k6 are plain value rows. k2 and k4 follow as value-or-function rows, and only k4
// has a picture.
static int umlagerung(int area, int y, EC2_PARAMS *b)
{
    y = zeile(area, y, 24, "5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
    y = wertzeile(area, y, 22, "(4)", "k", "   1", &b->k1_umlag, "%5.2f", "Linear-elastische Berechnung mit",
                  "begrenzter Umlagerung: Beiwerte");
    y = wertzeile(area, y, 22, NULL, "k", "   3", &b->k3_umlag, "%5.2f", "zur Ermittlung des erlaubten",
                  "Umlagerungsverhältnisses");
    y = wertzeile(area, y, 22, NULL, "k", "   5", &b->k5_umlag, "%5.2f", NULL);
    y = wertzeile(area, y, 24, NULL, "k", "   6", &b->k6_umlag, "%5.2f", NULL);
    y = wert_oder_funktion(area, y, 40, NULL, {&b->modus_k2, &activ, "   k", "2", &b->k2_umlag, "%5.2f", STANDARD, NULL, NULL, NULL});
    return wert_oder_funktion(area, y, 50, NULL,
                              {&b->modus_k4, &activ, "   k", "4", &b->k4_umlag, "%5.2f", STANDARD, "NAD\\NAD_Func1.bmp", NULL, NULL});
}

// The row of C_Rd,c / gamma_c (the index says which one).
static int crd_zeile(int area, int y, const char *number, const char *index, double *value, const char *l1,
                     const char *l2)
{
    // The value sits at x 121 with a divisor symbol behind it at x 160, since the row shows C
    // divided by the partial factor. Returns y + 23.
    zeile(area, y, 23, number, l1, l2);
    symbol(area, 67, 67, y, "C", index);
    wert(area, 121, y, value, "%5.2f", &activ, 0);
    symbol(area, 160, 175, y, "/\xC0", "c");
    return y + 23;
}

// hochbau selects the (1) rows (C_Rd,c, v_min, k1). The (6) rows for nu are drawn whenever the
// function is called.
static int querkraft_ohne(int area, int y, EC2_PARAMS *b, int hochbau)
{
    // EC2_Parts is read here after Set_Parts_EC2 has run at the start of the fill.
    const EC2_PARTS &p = EC2_Parts;
    y = zeile(area, y, 23, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    if (hochbau) {
        y = crd_zeile(area, y, "(1)", "   Rd,c", &b->C_Rd_c, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
        y = wert_oder_funktion(area, y, 41, NULL,
                               {&b->modus_v_min, &activ, "   \xC7     ", "min", &b->v_min, "%5.3f", MINDEST,
                                "NAD\\NAD_Func2a.bmp", NULL, NULL});
        y = wertzeile(area, y, 24, NULL, "k", "   1", &b->k1_querkraft, "%5.2f", NULL);
    }
    y = zeile(area, y, 23, "(6)", "Festigkeitsabminderungsbeiwert", "für Querkraft");
    y = wert_oder_funktion(area, y, 50, NULL,
                           {&b->modus_nu, &activ, "   \xC7     ", NULL, &b->nu_V, "%5.3f", STANDARD,
                            "NAD\\NAD_Func2b.bmp", NULL, NULL});
    if (p.Torsionsbemessung) {
        // The torsion row is bound to modus_nu, the flag the shear row sets, with &null as its
        // button activity. Its buttons and mode therefore always match the shear choice, while
        // nu_T has its own value.
        y = zeile(area, y, 23, "6.3.2(4)", "Festigkeitsabminderungsbeiwert", "für Torsion");
        // The torsion value follows the choice made for shear.
        y = wert_oder_funktion(area, y, 50, NULL,
                               {&b->modus_nu, &null, "   \xC7     ", NULL, &b->nu_T, "%5.3f", STANDARD,
                                "NAD\\NAD_Func2b.bmp", NULL, NULL});
    }
    return y;
}

// The shear rows and the torsion row are gated separately. The torsion row shares modus_nu_l with
// the shear row in the same way nu_T shares modus_nu.
static int leichtbeton_querkraft(int area, int y, EC2_PARAMS *b)
{
    const EC2_PARTS &p = EC2_Parts;
    y = zeile(area, y, 23, "11.6.1", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    if (p.Querkraftbemessung_Leichtbeton) {
        y = crd_zeile(area, y, "(1)", "   lRd,c", &b->C_lRd_c, "Beiwerte zur Ermittlung des Quer-",
                      "kraftwiderstandes bei Leichtbeton");
        y = wert_oder_funktion(area, y, 41, NULL,
                               {&b->modus_v_l_min, &activ, "   \xC7     ", "l,min", &b->v_l_min, "%5.3f", MINDEST,
                                "NAD\\NAD_Func2c.bmp", NULL, NULL});
        y = wertzeile(area, y, 24, NULL, "k", "   l1", &b->k_l1, "%5.2f", NULL);
        y = zeile(area, y, 23, "(2)", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft");
        y = wert_oder_funktion(area, y, 50, NULL,
                               {&b->modus_nu_l, &activ, "   \xC7     ", "l", &b->nu_l_V, "%5.3f", STANDARD,
                                "NAD\\NAD_Func2d.bmp", " \xC1", "1"});
    }
    if (p.Torsionsbemessung_Leichtbeton) {
        y = zeile(area, y, 23, NULL, "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion");
        y = wert_oder_funktion(area, y, 50, NULL,
                               {&b->modus_nu_l, &null, "   \xC7     ", "l", &b->nu_l_T, "%5.3f", STANDARD,
                                "NAD\\NAD_Func2d.bmp", " \xC1", "1"});
    }
    return y;
}

// Takes all of its values and the mode flag by pointer so that the building and bridge sections
// share this layout. The bridge section passes "(103)" and no picture.
static int querkraft_mit(int area, int y, double *cot_min, double *cot_max, const char *nr_cw, double *alpha_cw,
                         int *modus_nu_1, double *nu_1, const char *bild)
{
    y = zeile(area, y, 23, "6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    y = zeile(area, y, 20, "(2)", "Grenzen für die Druckstrebenneigung");
    zeile(area, y, 21, NULL, "untere Grenze");
    text(area, 67, y, "min  cot \xB0", style.normal);
    // Both cot theta limits are at x 142, right of their hand-drawn labels; each row advances y by
    // its own height, 21 and 30.
    wert(area, 142, y, cot_min, "%5.2f", &activ, 0);
    y += 21;
    zeile(area, y, 30, NULL, "obere Grenze");
    text(area, 67, y, "max cot \xB0", style.normal);
    wert(area, 142, y, cot_max, "%5.2f", &activ, 0);
    y += 30;
    y = zeile(area, y, 25, nr_cw, "Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit");
    y = wertzeile(area, y, 25, NULL, "\xE0", "   cw", alpha_cw, "%5.2f", "Beiwert zur Berücksichtigung des",
                  "Spannungszustands im Druckgurt");
    y = zeile(area, y, 21, NULL, "Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton");
    return wert_oder_funktion(area, y, 50, NULL,
                              {modus_nu_1, &activ, "   \xC7     ", "1", nu_1, "%5.3f", STANDARD, bild, NULL, NULL});
}

// Minimum reinforcement of columns: the value or the function of N_Ed, and
// the lower bound as a part of the concrete area.
static int stuetze(int area, int y, int *modus, double *nEd, double *ac)
{
    // The value-or-function part and the lower bound share one 60-pixel row. Its result is not
    // used, and the lower bound line is placed by hand at y + 36, below the two button lines.
    wert_oder_funktion(area, y, 60, "(2)", {modus, &activ, "   A     ", "s,min", nEd, "%5.2f", NED,
                                            "NAD\\NAD_Func3a.bmp", NULL, NULL});
    text(area, 10, y + 36, "(2)", style.normal);
    // The index starts at x 111 because the letter carries its own leading blanks and "min".
    symbol(area, 55, 111, y + 36, "   min A", "s,min");
    wert(area, 152, y + 36, ac, "%5.3f", &activ, 0);
    symbol(area, 195, 203, y + 36, "A", "c");
    return y + 60;
}

// One framed row 117 pixels high: the column heads are at y + 18 and the four surfaces at y + 36 +
// 18 × i. The last one ends at y + 108, inside the row.
static int fugen(int area, int y, EC2_PARAMS *b)
{
    zeile(area, y, 117, "(1)", "Rauhigkeitsbeiwerte c, \xC6 und \xC7", "in Abhängigkeit von der", "Oberflächenkategorie");
    text(area, 66, y + 18, "c", style.normal);
    text(area, 114, y + 18, "\xC6", style.normal);
    text(area, 162, y + 18, "\xC7", style.normal);
    for (int i = 0; i < 4; i++) {
        int r = y + 36 + 18 * i;
        wert(area, 62, r, &b->fuge_c[i], "%4.2f", &activ, 0);
        wert(area, 110, r, &b->fuge_mu[i], "%4.2f", &activ, 0);
        wert(area, 158, r, &b->fuge_nu[i], "%4.2f", &activ, 0);
        // Same bounded copy as the exposure class names: at most ten characters into an
        // eleven-byte buffer.
        char name[sizeof b->fugen_name[i] + 1];
        snprintf(name, sizeof name, "%.*s", (int)sizeof b->fugen_name[i], b->fugen_name[i]);
        text(area, 206, r, name, style.small);
    }
    return y + 117;
}

// Each block is drawn only when its part flag is set, and y is threaded through, each helper
// returning the next row's y. Q gates every shear block.
static int abschnitt_hochbau(int area, int y, EC2_PARAMS *b)
{
    const EC2_PARTS &p = EC2_Parts;
    const int Q = p.Querkraftbemessung;
    if (p.Teilsicherheitsbeiwerte)
        y = teilsicherheit(area, y, b);
    // alpha_cc and alpha_ct are shown here only for buildings; the bridge section shows its own
    // alpha values on the strength flags alone.
    int druck = p.Hochbau && p.Betondruckfestigkeit, zug = p.Hochbau && p.Betonzugfestigkeit;
    if (druck || zug) {
        y = zeile(area, y, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        if (druck)
            y = wertzeile(area, y, 34, "(1)P", "\xE0", "   cc", &b->alpha_cc, "%5.2f", "Abminderungsbeiwert für die",
                          "Betondruckfestigkeit");
        if (zug)
            y = wertzeile(area, y, 50, "(2)P", "\xE0", "   ct", &b->alpha_ct, "%5.2f", "Abminderungsbeiwert für die",
                          "Betonzugfestigkeit");
    }
    if (p.Betondruckzugfesigkeit_Leichtbeton) {
        y = zeile(area, y, 23, "11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        y = wertzeile(area, y, 34, "(1)", "\xE0", "   lcc", &b->alpha_lcc, "%5.2f", "Abminderungsbeiwert für die",
                      "Betondruckfestigkeit bei", "Leichtbeton");
        y = wertzeile(area, y, 38, "(2)", "\xE0", "   lct", &b->alpha_lct, "%5.2f", "Abminderungsbeiwert für die",
                      "Betonzugfestigkeit bei", "Leichtbeton");
    }
    if (p.Betondruckzugfestigkeit_unbewehrt) {
        y = zeile(area, y, 23, "12.3.1", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        y = wertzeile(area, y, 34, "(1)", "\xE0", "   cc,pl", &b->alpha_cc_pl, "%5.2f", "Abminderungsbeiwert für die",
                      "Betondruckfestigkeit bei", "unbewehrtem Beton");
        y = wertzeile(area, y, 38, NULL, "\xE0", "   ct,pl", &b->alpha_ct_pl, "%5.2f", "Abminderungsbeiwert für die",
                      "Betonzugfestigkeit bei", "unbewehrtem Beton");
    }
    if (p.Mindestbetondeckung)
        y = deckung(area, y, b);
    if (p.Imperfektion) {
        y = zeile(area, y, 24, "5.2", "Imperfektionen");
        zeile(area, y, 23, "(5)", "Grundwert der Schiefstellung");
        symbol(area, 67, 67, y, "\xB0", "   0");
        text(area, 120, y, "1/", style.normal);
        // The base tilt is edited as its denominator behind a fixed "1/". For example, a value of
        // 200 gives theta_0 = 1/200 = 0.005. It is shown without decimals and with the positive
        // flag set.
        wert(area, 141, y, &b->theta_0_nenner, "%5.0f", &activ, 1);
        y += 23;
    }
    if (p.Umlagerung)
        y = umlagerung(area, y, b);
    if (p.Schlankheit_Einzeldruckglieder) {
        y = zeile(area, y, 23, "5.8.3.1", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
        // No value field and no buttons: lambda_lim and modus_lambda_lim cannot be edited here,
        // and the row only points to the national annex beside the symbol and picture.
        Print_Zeile(area, y, 50, "(1)", NULL, NULL, style.normal);
        text_nach(area, 99, wahl_symbol(area, y, "   \xC5", "lim"), y, "s. NA-DE", style.normal);
        funktionsbild(area, y, 50, "NAD\\NAD_Func8.bmp");
        y += 50;
    }
    if (p.Knicksicherheit_EModul) {
        y = zeile(area, y, 23, "5.8.6", "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
        y = wertzeile(area, y, 40, "(3)", "\xC0", "   cE", &b->gamma_cE, "%5.2f", "Sicherheitsbeiwert für den E-Modul",
                      "zur Berechnung von Formänderungen");
    }
    if (Q)
        y = querkraft_ohne(area, y, b, p.Hochbau);
    if (Q && (p.Querkraftbemessung_Leichtbeton || p.Torsionsbemessung_Leichtbeton))
        y = leichtbeton_querkraft(area, y, b);
    if (Q && p.Querkraftbemessung_unbewehrt) {
        y = zeile(area, y, 23, "12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
        zeile(area, y, 30, "(2)", "Beiwert für die Bemessungs-", "spannung");
        symbol(area, 67, 67, y, "k", "   p");
        // k_p shows only a reference text; no field of the block is bound to it.
        text(area, 136, y, "s. NA-DE", style.normal);
        y += 30;
    }
    if (Q && p.Hochbau)
        y = querkraft_mit(area, y, &b->cot_theta_min, &b->cot_theta_max, "(3)", &b->alpha_cw, &b->modus_nu_1, &b->nu_1,
                          "NAD\\NAD_Func7a.bmp");
    if (Q && p.Querkraftbemessung_Leichtbeton) {
        y = zeile(area, y, 23, "11.6.2", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        y = zeile(area, y, 21, "(1)", "Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton");
        y = wert_oder_funktion(area, y, 50, NULL,
                               {&b->modus_nu_1l, &activ, "   \xC7     ", "1l", &b->nu_1l, "%5.3f", STANDARD,
                                "NAD\\NAD_Func7b.bmp", " \xC1", "1"});
    }
    if (Q && p.Querkraftbemessung_Balkensteg_und_Gurt) {
        y = zeile(area, y, 23, "6.2.4", "Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
        zeile(area, y, 21, "(4)", "Druckstrebenneigung für Zuggurte");
        symbol(area, 67, 103, y, "cot \xB0", "fz");
        wert(area, 136, y, &b->cot_theta_fz, "%5.2f", &activ, 0);
        y += 21;
        zeile(area, y, 21, NULL, "Druckstrebenneigung für Druckgurte");
        symbol(area, 67, 103, y, "cot \xB0", "fd");
        wert(area, 136, y, &b->cot_theta_fd, "%5.2f", &activ, 0);
        y += 21;
        // With a NULL index, symbol draws only the letter "k".
        y = wertzeile(area, y, 30, "(6)", "k", NULL, &b->k_anschluss, "%5.2f", "Beiwert für die aufnehmbare Zug-",
                      "spannung ohne Anschlussbewehrung");
    }
    if (Q && p.Querkraftbemessung_Fuge) {
        y = zeile(area, y, 24, "6.2.5", "Schubkraftübertragung in Fugen");
        y = fugen(area, y, b);
    }
    if (p.Nachweis_Ermuedung) {
        y = zeile(area, y, 25, "6.8.4", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
        y = wertzeile(area, y, 30, "(1)", "\xC0", "   F,fat", &b->gamma_F_fat, "%5.2f", "Sicherheitsbeiwert für die",
                      "Einwirkungen");
    }
    if (p.Nachweis_Ermuedung && p.Hochbau) {
        y = zeile(area, y, 36, "6.8.7", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung");
        y = wertzeile(area, y, 30, "(1)", "k", "   1", &b->k1_ermuedung, "%5.2f", "Beiwert zur Ermittlung der",
                      "Bemessungsfestigkeit des Betons");
    }
    if (p.Nachweis_Rissbreite) {
        y = zeile(area, y, 21, "7.3.4", "Berechnung der Rissbreite");
        zeile(area, y, 51, "(3)", "Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild");
        symbol(area, 67, 67, y, "k", "   3");
        wert(area, 136, y, &b->k3_riss, "%5.2f", &activ, 0);
        symbol(area, 67, 67, y + 18, "k", "   4");
        // k4 is shown with three decimals, while k3 on the same row uses two.
        wert(area, 136, y + 18, &b->k4_riss, "%5.3f", &activ, 0);
        y += 51;
    }
    if (p.Nachweis_Verformungen) {
        // Order matches K_schlankheit[0..4]; each name is drawn as the index of K.
        static const char *const SYSTEM[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        y = zeile(area, y, 24, "7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
        zeile(area, y, 95, "(2)", "Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems");
        for (int i = 0; i < 5; i++) {
            symbol(area, 67, 75, y + 18 * i, "K", SYSTEM[i]);
            wert(area, 141, y + 18 * i, &b->K_schlankheit[i], "%5.2f", &activ, 0);
        }
        y += 95;
    }
    if (p.Stababstaende) {
        y = zeile(area, y, 21, "8.2", "Stababstände von Betonstählen");
        y = wertzeile(area, y, 95, "(2)", "k", "   1", &b->k1_stababstand, "%5.2f", "Beiwert für den lichten Abstand zw.",
                      "parellelen Einzelstählen od. Stahllagen");
    }
    if (p.Mindestbewehrung_Balken) {
        y = zeile(area, y, 23, "9.2.1.1", "Mindestbewehrung für Balken [cm²]");
        // In mode 2 the value As_min_fctm is not shown (NA_DE), but it stays in the block.
        y = wert_oder_funktion(area, y, 50, "(1)",
                               {&b->modus_As_min, &activ, "   A     ", "s,min", &b->As_min_fctm, "%5.2f", NA_DE,
                                "NAD\\NAD_Func5.bmp", NULL, NULL});
    }
    if (p.Mindeststuetzmomente) {
        y = zeile(area, y, 23, "9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern");
        y = wertzeile(area, y, 30, "(1)", "\xBB", "   1", &b->beta_1, "%5.3f", "Anteil des größten Feldmoments",
                      "am Stützmoment");
    }
    if (p.Mindestanteil_Feldbewehrung) {
        y = zeile(area, y, 23, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern");
        y = wertzeile(area, y, 30, "(1)", "\xBB", "   2", &b->beta_2, "%5.3f", "Mindestanteil der Feldbewehrung",
                      "an der unteren Bewehrung");
    }
    if (p.Mindestbewehrung_Querkraft) {
        y = zeile(area, y, 20, "9.2.2", "Querkraftbewehrung");
        y = zeile(area, y, 20, "(5)", "Mindestbewehrungsgrad der", "Querkraftbewehrung");
        y = wert_oder_funktion(area, y, 50, NULL,
                               {&b->modus_rho_w_min, &activ, "   \xCB     ", "w,min", &b->rho_w_min, "%5.3f", NA_DE,
                                "NAD\\NAD_Func6.bmp", NULL, NULL});
    }
    if (p.Mindestbewehrung_Stuetze && p.Hochbau) {
        y = zeile(area, y, 23, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        // The building column rows use the building fields; the bridge section calls stuetze with
        // its own mode flag and values.
        y = stuetze(area, y, &b->modus_As_min_NEd, &b->As_min_NEd, &b->As_min_Ac);
    }
    if (p.Mindestbewehrung_Waende) {
        y = zeile(area, y, 23, "9.6.2", "Vertikale Mindestbewehrung", "für Wände [cm²]");
        y = wert_oder_funktion(area, y, 30, "(1)",
                               {&b->modus_As_vmin, &activ, "   A     ", "s,vmin", &b->As_vmin, "%5.2f", NA_DE,
                                "NAD\\NAD_Func3b.bmp", NULL, NULL});
    }
    return y;
}

// ---- Section 2: EN 1992-1-2 ------------------------------------------------------

static int abschnitt_brand(int area, int y, EC2_PARAMS *b)
{
    const EC2_PARTS &p = EC2_Parts;
    y = zeile(area, y, 21, "3.2.3", "Betonstahl");
    zeile(area, y, 30, "(5)", "Betonstahl-Klasse");
    text(area, 67, y, "Klasse", style.normal);
    // The steel class buttons carry the values 0 and 1 for stahlklasse_brand; the header names 1
    // class X and any other value class N.
    Add_ABUT_to_Scrollable_View_Area(area, 132, y, "N", style.normal, BLACK_CI, 0, &b->stahlklasse_brand, &activ);
    Add_ABUT_to_Scrollable_View_Area(area, 182, y, "X", style.normal, BLACK_CI, 1, &b->stahlklasse_brand, &activ);
    y += 30;
    y = zeile(area, y, 23, "3.3.3", "thermische Leitfähigkeit des Betons");
    // In mode 1 only the limit text is shown, and x_leitf appears as the factor only when mode 2
    // is chosen.
    y = wert_oder_funktion(area, y, 50, "(1)",
                           {&b->modus_leitf, &activ, "   \xC5     ", "c", &b->x_leitf, "%5.3f", LEITF,
                            "NAD\\NAD_Func4.bmp", NULL, NULL});
    y = zeile(area, y, 21, "6.1", "Hochfester Beton");
    zeile(area, y, 30, "(5)", "Beton-Klasse für hochfesten Beton");
    text(area, 67, y, "Klasse", style.normal);
    static const char *const KLASSE[3] = {"1", "2", "3"};
    // Buttons 1, 2 and 3 for hfb_klasse at x 127, 157 and 187.
    for (int k = 0; k < 3; k++)
        Add_ABUT_to_Scrollable_View_Area(area, 127 + 30 * k, y, KLASSE[k], style.normal, BLACK_CI, k + 1,
                                         &b->hfb_klasse, &activ);
    y += 30;
    if (p.Brandbemessung_Stuetze) {
        y = zeile(area, y, 21, "6.4.2.1", "Stützen und Wände");
        zeile(area, y, 30, "(3)", "Beiwert für die Querschnittsreduktion", "bei hochfestem Beton");
        text(area, 67, y, "   k     ", style.normal);
        // Given &null, so k_hfb is shown but not edited; the header notes that
        // Check_NAD_EC2_Params sets it to 1 for a national block. The same holds for k_m_hfb
        // below.
        wert(area, 136, y, &b->k_hfb, "%5.3f", &null, 0);
        y += 30;
    }
    if (p.Brandbemessung_Balken) {
        y = zeile(area, y, 21, "6.4.2.2", "Balken und Platten");
        zeile(area, y, 30, "(2)", "Beiwert für die Momententragfähigkeit", "bei hochfestem Beton");
        symbol(area, 67, 75, y, "   k     ", "m");
        wert(area, 136, y, &b->k_m_hfb, "%5.3f", &null, 0);
        y += 30;
    }
    return y;
}

// ---- Section 3: EN 1992-2 ------------------------------------------------------------

static int abschnitt_bruecke(int area, int y, EC2_PARAMS *b)
{
    const EC2_PARTS &p = EC2_Parts;
    if (p.Teilsicherheitsbeiwerte) {
        // Same table as in section 1, filled from the bridge arrays.
        y = gamma_tabelle(area, y, "Beton und Betonstahl nach Tab. 2.1DE", b->gamma_c_bruecke, b->gamma_s_bruecke);
        y = zeile(area, y, 23, "5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
        zeile(area, y, 24, "(1)P", "und der Ermüdung");
        // The two factor columns of the table head are reused for the prestress factors.
        gamma_kopf(area, y, "r", "sup", "r", "inf");
        y += 24;
        zeile(area, y, 18, NULL, "sofortiger oder ohne Verbund");
        wert(area, 76, y, &b->P_sup_sofort, "%5.2f", &activ, 0);
        wert(area, 136, y, &b->P_inf_sofort, "%5.2f", &activ, 0);
        y += 18;
        // Like the other design situations, the bonded prestress row is listed only when the part
        // flag asks for it.
        if (p.Teilsicherheitsbeiwerte_spec_Bemsit) {
            zeile(area, y, 18, NULL, "Nachträglicher Verbund");
            wert(area, 76, y, &b->P_sup_nachtr, "%5.2f", &activ, 0);
            wert(area, 136, y, &b->P_inf_nachtr, "%5.2f", &activ, 0);
            y += 18;
        }
    }
    // No building flag is checked here, unlike the strength rows of section 1.
    if (p.Betondruckfestigkeit || p.Betonzugfestigkeit) {
        y = zeile(area, y, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        if (p.Betondruckfestigkeit)
            y = wertzeile(area, y, 34, "(101)P", "\xE0", "   cc", &b->alpha_cc_br, "%5.2f", "Abminderungsbeiwert für die",
                          "Betondruckfestigkeit");
        if (p.Betonzugfestigkeit)
            y = wertzeile(area, y, 50, "(102)P", "\xE0", "   ct", &b->alpha_ct_br, "%5.2f", "Abminderungsbeiwert für die",
                          "Betonzugfestigkeit");
    }
    if (p.Querkraftbemessung) {
        y = zeile(area, y, 23, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        y = crd_zeile(area, y, "(101)", "   Rd,c", &b->C_Rd_c_br, "Beiwerte zur Ermittlung des",
                      "Querkraftwiderstandes");
        y = wert_oder_funktion(area, y, 41, NULL,
                               {&b->modus_v_min_br, &activ, "   \xC7     ", "min", &b->v_min_br, "%5.3f", MINDEST,
                                "NAD\\NAD_Func2a.bmp", NULL, NULL});
        y = wertzeile(area, y, 24, NULL, "k", "   1", &b->k1_br, "%5.2f", NULL);
        y = querkraft_mit(area, y, &b->cot_theta_min_br, &b->cot_theta_max_br, "(103)", &b->alpha_cw_br,
                          &b->modus_nu_1_br, &b->nu_1_br, NULL);
    }
    if (p.Nachweis_Ermuedung) {
        y = zeile(area, y, 36, "6.8.7", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung");
        y = wertzeile(area, y, 30, "(101)", "k", "   1", &b->k1_ermuedung_br, "%5.2f", "Beiwert zur Ermittlung der",
                      "Bemessungsfestigkeit des Betons");
    }
    if (p.Betondruckfestigkeit) {
        // Row i edits k_kriechen[i], so the table order must match the array order k1 .. k5. The
        // rows are gated by the compressive strength flag.
        static const struct {
            const char *number, *index, *l1, *l2;
        } KRIECHEN[5] = {
            {"(102)", "   1", "Faktor für zulässige", "Betondruckspannung"},
            {"(3)", "   2", "Faktor fü Betondruckspannung", "(lineares Kriechen)"},
            {"(5)", "   3", "Faktor fü Stahlspannung", NULL},
            {"(5)", "   4", "Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"},
            {"(5)", "   5", "Faktor fü Spannstahlspannung", NULL},
        };
        y = zeile(area, y, 23, "7.2", "Begrenzung der Spannungen");
        for (int i = 0; i < 5; i++)
            y = wertzeile(area, y, 34, KRIECHEN[i].number, "k", KRIECHEN[i].index, &b->k_kriechen[i], "%5.2f",
                          KRIECHEN[i].l1, KRIECHEN[i].l2);
    }
    if (p.Mindestbewehrung_Stuetze) {
        y = zeile(area, y, 23, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        y = stuetze(area, y, &b->modus_As_min_br, &b->As_min_NEd_br, &b->As_min_Ac_br);
    }
    return y;
}

void Fill_NAD_EC2_Parameters_Area(int area, EC2_PARAMS *block, int editable)
{
    // The style must be filled and the parts refreshed before anything else: the section table
    // below reads EC2_Parts, and every row reads style.
    NAD_Frame_Style(&style, 130);
    Set_Parts_EC2();
    // Set before any widget is added, since every editable field and button holds the address of
    // activ.
    activ = editable ? 1 : 0;
    // The block and its size go to NAD_Frame_Begin; when it returns 0 the area is left unfilled
    // and no refresh follows.
    if (!NAD_Frame_Begin(area, block, sizeof *block, editable))
        return;
    // Per section: whether its part is present, a pointer to its open state, its heading and the
    // function that draws its rows and returns the y below them.
    struct Abschnitt {
        int shown;
        int *open;
        const char *title;
        int (*rows)(int, int, EC2_PARAMS *);
    } const abschnitte[3] = {
        {1, &grundnorm, "EN 1992-1-1 (Eurocode 2, Hochbau)", abschnitt_hochbau},
        {EC2_Parts.Brandbemessung, &brand, "EN 1992-1-2 (Eurocode 2, Brandfall)", abschnitt_brand},
        {EC2_Parts.Betonbruecke, &bruecke, "EN 1992-2 (Eurocode 2, Betonbrücken)", abschnitt_bruecke},
    };
    // Layout: a shown heading at Y; when open, the table head at Y + 19, rows from Y + 60, and 30
    // pixels of gap after the last row; when closed, only 30 pixels. For example, an open first
    // section whose rows end at y 500 puts the next heading at 530. Sections whose part is absent
    // take no space.
    int Y = 20;
    for (const Abschnitt &a : abschnitte) {
        if (!a.shown)
            continue;
        // The heading gets &eins rather than &activ, so it does not follow the editable switch the
        // way the fields do.
        NAD_Frame_Heading(&style, area, Y, a.title, a.open, &eins);
        if (*a.open) {
            NAD_Frame_TableHead(NAD_ZEILE_EC2, &style, area, Y + 19, 11, Y + 30);
            Y = a.rows(area, Y + 60, block) + 30;
        } else {
            Y += 30;
        }
    }
    // Refreshes once after all sections have been added.
    Refresh_Scrollable_View_Area(area);
}

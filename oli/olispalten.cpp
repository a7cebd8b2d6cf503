/* Column text of an OLI document: a block of n columns sets its tab stops on
 * the paragraph writer; every cell but a first one at the margin follows the
 * tab code, and the last cell of a line ends the line. */
#include "olispalten.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "base/iround.h"
#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/olitxt.h"

int OLISPALTEN_FONT = 7;
int OLI_SPALTEN_NSP = 0;
int OLI_SPALTEN_ISP = -1;
int OLI_SPALTEN_AKTIV = 0;
int OLI_SPALTEN_ABSCHALTEN = 0;
int OLI_SPALTEN_ZUERST_NULLTAB = 0;

/* Stops of the two- and three-column starts. */
static double TAB2[2];
static double TAB3[3];

/* Stops of the active block as set on the paragraph writer, kept so that a
 * block started while another one was open can set them again after the
 * open paragraph has ended (which clears them). */
static double BLOCK_TABS[OLI_PRINTF_TEXT_MAX_TABS];
static int BLOCK_NTABS = 0;

/* One cell of the formatting entries is at most this long. */
#define SPALTE_TXT_MAX 254

static void block_tabs_setzen(void)
{
    OLI_PRINTF_TEXT_Font(OLISPALTEN_FONT);
    OLI_PRINTF_TEXT_Tabulator_List(2, NULL, BLOCK_TABS, BLOCK_NTABS);
}

static void block_zuruecksetzen(void)
{
    OLI_SPALTEN_NSP = 0;
    OLI_SPALTEN_ISP = -1;
    OLI_SPALTEN_AKTIV = 0;
    OLI_SPALTEN_ABSCHALTEN = 0;
    OLI_SPALTEN_ZUERST_NULLTAB = 0;
}

void OliSpaltenStart(int n, const double *tabs)
{
    if (n < 1 || !tabs) {
        block_zuruecksetzen();
        return;
    }
    OLI_SPALTEN_ZUERST_NULLTAB = 0;
    const double *stops = tabs;
    int count = n;
    if (roundXY(tabs[0], 2) == 0.0) {
        /* The first column starts at the margin: no stop for it. */
        stops = tabs + 1;
        count = n - 1;
        OLI_SPALTEN_ZUERST_NULLTAB = 1;
    }
    BLOCK_NTABS = count < OLI_PRINTF_TEXT_MAX_TABS ? count : OLI_PRINTF_TEXT_MAX_TABS;
    if (BLOCK_NTABS > 0)
        memcpy(BLOCK_TABS, stops, (size_t)BLOCK_NTABS * sizeof(double));
    block_tabs_setzen();
    if (OLI_SPALTEN_AKTIV)
        OLI_SPALTEN_ABSCHALTEN = 1;
    OLI_SPALTEN_AKTIV = 1;
    OLI_SPALTEN_ISP = 0;
    OLI_SPALTEN_NSP = n;
}

void Oli2SpaltenStart(double tab1, double tab2)
{
    TAB2[0] = tab1;
    TAB2[1] = tab2;
    OliSpaltenStart(2, TAB2);
}

void Oli3SpaltenStart(double tab1, double tab2, double tab3)
{
    TAB3[0] = tab1;
    TAB3[1] = tab2;
    TAB3[2] = tab3;
    OliSpaltenStart(3, TAB3);
}

void _OliSpaltenTxt(FILE *file, const char *text)
{
    if (!OLI_SPALTEN_AKTIV)
        return;
    if (OLI_SPALTEN_ABSCHALTEN) {
        /* The paragraph of the block before ends here; the new block goes on
         * with its own stops. */
        OLI_PRINTF_TEXT_End_Paragraph(file);
        OLI_SPALTEN_ABSCHALTEN = 0;
        block_tabs_setzen();
    }
    OLI_PRINTF_TEXT_Font(OLISPALTEN_FONT);

    int tab = OLI_SPALTEN_ISP != 0 || !OLI_SPALTEN_ZUERST_NULLTAB;
    int last = OLI_SPALTEN_NSP == OLI_SPALTEN_ISP + 1;
    size_t len = text ? strlen(text) : 0;
    char *cell = (char *)malloc(len + 4);
    if (cell) {
        snprintf(cell, len + 4, "%s%s%s", tab ? OLI_TABULATOR_TEXT : "", text ? text : "", last ? "\n" : "");
        OLI_PRINTF_TEXT_Text(file, cell);
        free(cell);
    }
    OLI_SPALTEN_ISP = last ? 0 : OLI_SPALTEN_ISP + 1;
}

/* A formatted cell: at most 254 characters, never cut inside a code. */
static void spalte_vformat(FILE *file, const char *format, va_list ap)
{
    char text[2 * SPALTE_TXT_MAX];
    if (vsnprintf(text, sizeof text, format ? format : "", ap) < 0)
        text[0] = 0;
    _OliSpaltenTxt(file, OliTxtKuerzen(text, SPALTE_TXT_MAX));
}

void OliSpaltenTxt(FILE *file, const char *format, ...)
{
    if (!OLI_SPALTEN_AKTIV)
        return;
    va_list ap;
    va_start(ap, format);
    spalte_vformat(file, format, ap);
    va_end(ap);
}

/* A text used as the format of its cell: only its "%%" pairs become "%". */
static void spalte_text(FILE *file, const char *text)
{
    char *cell = strdup(text ? text : "");
    if (!cell)
        return;
    _OliSpaltenTxt(file, OliTxtKuerzen(OliProzentEinfach(cell), SPALTE_TXT_MAX));
    free(cell);
}

void Oli3SpaltenTxt(FILE *file, const char *text1, const char *text2, const char *format, ...)
{
    spalte_text(file, text1);
    spalte_text(file, text2);
    va_list ap;
    va_start(ap, format);
    spalte_vformat(file, format, ap);
    va_end(ap);
}

/* The comparison of the third cell: formatA of a, the sign, formatB of b. */
static void vergleich(char *out, size_t size, const char *formatA, double a, int sign, const char *formatB,
                      double b)
{
    char ta[SPALTE_TXT_MAX + 1], tb[SPALTE_TXT_MAX + 1];
    snprintf(ta, sizeof ta, formatA ? formatA : "", a);
    snprintf(tb, sizeof tb, formatB ? formatB : "", b);
    snprintf(out, size, "%s %c %s", ta, sign, tb);
}

void Oli3SpaltenTxtCmp(FILE *file, const char *text1, const char *text2, const char *formatA, double a,
                       int sign, const char *formatB, double b)
{
    char third[3 * SPALTE_TXT_MAX];
    vergleich(third, sizeof third, formatA, a, sign, formatB, b);
    /* The built cell is the format of the third cell: one more step. */
    spalte_text(file, text1);
    spalte_text(file, text2);
    spalte_text(file, third);
}

void Oli3SpaltenTxtCeck(FILE *file, const char *text1, const char *text2, const char *formatA, double a,
                        int sign, const char *formatB, double b, int ok, const char *failText)
{
    if (ok) {
        Oli3SpaltenTxtCmp(file, text1, text2, formatA, a, sign, formatB, b);
        return;
    }
    char cmp[3 * SPALTE_TXT_MAX], third[4 * SPALTE_TXT_MAX];
    vergleich(cmp, sizeof cmp, formatA, a, sign, formatB, b);
    snprintf(third, sizeof third, OLI_CODE_FETT "%s" OLI_CODE_FETT "  %s", cmp, failText ? failText : "");
    spalte_text(file, text1);
    spalte_text(file, text2);
    spalte_text(file, third);

    /* The "!!" mark: the paragraph goes on with new arguments, one line up
     * and at the right edge. */
    double indent = OLI_PRINTF_TEXT_GetIndentLeftCM();
    OLI_PRINTF_TEXT_SpaceCM(-OLI_ZEILENHOEHE_CM);
    OLI_PRINTF_TEXT_IndentLeftCM(OLI_BREITE_CM);
    OLI_PRINTF_TEXT(file, OLI_CODE_FETT "!!\n");
    OLI_PRINTF_TEXT_IndentLeftCM(indent);
}

void OliSpaltenLinePos(FILE *file, double lines)
{
    (void)file;
    OLI_PRINTF_TEXT_SpaceCM(lines * OLI_ZEILENHOEHE_CM);
}

int OliSpaltenEnde(FILE *file)
{
    int r = OLI_PRINTF_TEXT_End_Paragraph(file);
    block_zuruecksetzen();
    return r;
}

void OliSpaltenTxtFont(int font)
{
    OLISPALTEN_FONT = font;
}

int OliSpaltenTxtGetFont(void)
{
    return OLISPALTEN_FONT;
}

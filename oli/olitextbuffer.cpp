/* Text buffers of an OLI document: eleven buffers of up to 100 lines, each
 * line as long as its text; written as a text block (plain, bulleted,
 * numbered or marked), as small text lines or as column text, and boxed in a
 * frame drawn as a graphic block. */
#include "olitextbuffer.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "base/kvxutil.h"
#include "oli/olipara.h"
#include "oli/oliplot.h"
#include "oli/olipos.h"
#include "oli/olirechteck.h"
#include "oli/olispalten.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"

// Allocated on the first start of any buffer. Until then no buffer is active. TXTBUFFER_SPALTEN
// holds the column count of each buffer, 1 by default.
int *TXTBUFFER_AKTIV = NULL;
int *TXTBUFFER_SPALTEN = NULL;
int NTEXTZEILEN[OLI_TEXTBUFFER_ANZ];
int NLEERZEILEN[OLI_TEXTBUFFER_ANZ];
double TXTBUFFERMAXTXTLEN[OLI_TEXTBUFFER_ANZ];
// Column stops shared by all buffers. The latest two- or three-column start sets them.
double TXTBUFFER_TAB1 = 0.0;
double TXTBUFFER_TAB2 = 50.0;
double TXTBUFFER_TAB3 = -1.0;

/* The lines of each buffer (counted blocks, each as long as its text) and
 * whether a line counts as blank. */
static char *TEXT[OLI_TEXTBUFFER_ANZ][OLI_TEXTBUFFER_ZEILEN];
static int LEER[OLI_TEXTBUFFER_ANZ][OLI_TEXTBUFFER_ZEILEN];

/* A format whose first 99 characters are blanks makes a blank line. */
#define LEER_PRUEFLAENGE 99

static int gueltig(int i)
{
    return i >= 0 && i < OLI_TEXTBUFFER_ANZ;
}

// Lines stored so far, blank and text alike. This is also the index of the next line.
static int anzahl(int i)
{
    return NTEXTZEILEN[i] + NLEERZEILEN[i];
}

static void felder_anlegen(void)
{
    if (TXTBUFFER_AKTIV)
        return;
    TXTBUFFER_AKTIV = (int *)iRealloc_(NULL, OLI_TEXTBUFFER_ANZ * sizeof(int), 1);
    TXTBUFFER_SPALTEN = (int *)iRealloc_(NULL, OLI_TEXTBUFFER_ANZ * sizeof(int), 1);
    for (int k = 0; k < OLI_TEXTBUFFER_ANZ; k++)
        TXTBUFFER_SPALTEN[k] = 1;
}

// Frees the lines of the previous use of the buffer. The column count is not reset here, which
// lets the column starts set it just before calling.
void StartOliTextbuffer(int i)
{
    if (!gueltig(i))
        return;
    felder_anlegen();
    for (int k = 0; k < anzahl(i); k++)
        iFreeN_(&TEXT[i][k]);
    TXTBUFFER_AKTIV[i] = 1;
    NTEXTZEILEN[i] = 0;
    NLEERZEILEN[i] = 0;
    TXTBUFFERMAXTXTLEN[i] = 0.0;
}

void StartOli2SpaltenTextbuffer(int i, double tab1, double tab2)
{
    if (!gueltig(i))
        return;
    felder_anlegen();
    TXTBUFFER_TAB1 = tab1;
    TXTBUFFER_TAB2 = tab2;
    TXTBUFFER_SPALTEN[i] = 2;
    StartOliTextbuffer(i);
}

void StartOli3SpaltenTextbuffer(int i, double tab1, double tab2, double tab3)
{
    if (!gueltig(i))
        return;
    felder_anlegen();
    TXTBUFFER_TAB1 = tab1;
    TXTBUFFER_TAB2 = tab2;
    TXTBUFFER_TAB3 = tab3;
    TXTBUFFER_SPALTEN[i] = 3;
    StartOliTextbuffer(i);
}

int IstOliTextbufferAktiv(int i)
{
    return gueltig(i) && TXTBUFFER_AKTIV && TXTBUFFER_AKTIV[i] ? 1 : 0;
}

// Only the format is tested, not the formatted result. An empty format is blank, while "%s" with a
// blank argument makes a text line.
static int format_leer(const char *format)
{
    size_t n = strlen(format);
    if (n > LEER_PRUEFLAENGE)
        n = LEER_PRUEFLAENGE;
    for (size_t k = 0; k < n; k++)
        if (format[k] != ' ')
            return 0;
    return 1;
}

// Ignored when the buffer is inactive or already holds OLI_TEXTBUFFER_ZEILEN lines.
void AddOliTextbuffer(int i, const char *format, ...)
{
    if (!IstOliTextbufferAktiv(i) || anzahl(i) >= OLI_TEXTBUFFER_ZEILEN)
        return;
    if (!format)
        format = "";
    va_list ap;
    va_start(ap, format);
    char *line = OliTxtFormatNeu(format, ap);
    va_end(ap);
    int k = anzahl(i);
    TEXT[i][k] = line;
    LEER[i][k] = format_leer(format);
    if (LEER[i][k]) {
        NLEERZEILEN[i]++;
        return;
    }
    NTEXTZEILEN[i]++;

    /* The width that a frame round the buffer needs: in column buffers only
     * the last column's lines count, from that column's stop. */
    double w = -1.0;
    // Text lines fill the columns in turn, so in a two-column buffer the 2nd, 4th and later text
    // lines are in the last column. For example, with TAB2 50 a 12-character line there needs 62.
    switch (TXTBUFFER_SPALTEN[i]) {
    case 2:
        if (NTEXTZEILEN[i] % 2 == 0)
            w = MT_String_Length(line) + TXTBUFFER_TAB2;
        break;
    case 3:
        if (NTEXTZEILEN[i] % 3 == 0)
            w = MT_String_Length(line) + TXTBUFFER_TAB3;
        break;
    default:
        w = MT_String_Length(line);
        break;
    }
    if (w > TXTBUFFERMAXTXTLEN[i])
        TXTBUFFERMAXTXTLEN[i] = w;
}

const char *GetOliTextbuffer(int i, int line)
{
    if (!IstOliTextbufferAktiv(i) || line < 0 || line >= anzahl(i) || !TEXT[i][line])
        return "?????";
    return TEXT[i][line];
}

int AnzLineOliTextbuffer(int i)
{
    return gueltig(i) ? anzahl(i) : 0;
}

/* A stored line as the format of a further step: only "%%" becomes "%". */
static char *zeile_schritt(const char *line)
{
    char *copy = iStrdup(line ? line : "");
    return OliProzentEinfach(copy);
}

// A blank line becomes a vertical space of 0.19 cm instead of a cell. After writing, the buffer
// reverts to one column.
static void spalten_schreiben(int i, FILE *file)
{
    if (TXTBUFFER_SPALTEN[i] == 3)
        Oli3SpaltenStart(TXTBUFFER_TAB1, TXTBUFFER_TAB2, TXTBUFFER_TAB3);
    else
        Oli2SpaltenStart(TXTBUFFER_TAB1, TXTBUFFER_TAB2);
    for (int k = 0; k < anzahl(i); k++) {
        if (LEER[i][k]) {
            OLI_PRINTF_TEXT_SpaceCM(0.19);
            continue;
        }
        char *cell = zeile_schritt(TEXT[i][k]);
        _OliSpaltenTxt(file, cell);
        iFreeN_(&cell);
    }
    OliSpaltenEnde(file);
    TXTBUFFER_SPALTEN[i] = 1;
}

static void zeile_schreiben(FILE *file, int type, int k, const char *line, int leer)
{
    if (leer) {
        fprintf(file, " \n");
        return;
    }
    // A line starting with "+" continues the previous item: its rest is indented to the item text,
    // with no bullet, number or marker. The small text type drops such lines.
    if (line[0] == '+') {
        const char *rest = line + 1;
        switch (type) {
        case 1:
            fprintf(file, "   %s\n", rest);
            break;
        case 2:
            fprintf(file, "    %s\n", rest);
            break;
        case 3:
            fprintf(file, "     %s !\n", rest);
            break;
        case 4:
            break;
        default:
            fprintf(file, " %s\n", rest);
            break;
        }
        return;
    }
    switch (type) {
    case 1:
        fprintf(file, " " OLI_CODE_HOCH "o" OLI_CODE_REGULAR " %s\n", line);
        break;
    case 2:
        // The number is the 0-based index among all stored lines, blank ones included.
        fprintf(file, " %2d %s\n", k, line);
        break;
    case 3:
        fprintf(file, " >>> %s !\n", line);
        break;
    case 4: {
        char *text = zeile_schritt(line);
        _OliTxtZeileS(file, text);
        iFreeN_(&text);
        break;
    }
    default:
        fprintf(file, " %s\n", line);
        break;
    }
}

// Types below 4 are written in one table block, while type 4 writes small text lines without one.
// The buffer is deactivated even with no file. Its lines stay stored until the next start.
void WriteOliTextbuffer(int i, int type, FILE *file)
{
    if (!IstOliTextbufferAktiv(i))
        return;
    if (file) {
        if (TXTBUFFER_SPALTEN[i] == 2 || TXTBUFFER_SPALTEN[i] == 3) {
            spalten_schreiben(i, file);
        } else {
            int block = type < 4;
            if (block)
                fprintf(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
            for (int k = 0; k < anzahl(i); k++)
                zeile_schreiben(file, type, k, TEXT[i][k] ? TEXT[i][k] : "", LEER[i][k]);
            if (block)
                fprintf(file, "#END_OF_TEXT\n");
        }
    }
    TXTBUFFER_AKTIV[i] = 0;
}

/* The frame and the buffer inside it; zeile is the height of a text line. */
static void boxed(FILE *file, int i, double widthCM, double zeile, int type)
{
    if (!IstOliTextbufferAktiv(i))
        return;
    // The estimated height is text lines per column plus 0.8, times the line height, plus the
    // blank lines. Blank lines count 0.19 cm in column buffers and a full line height otherwise.
    // For example, 4 text lines and 1 blank line in one column give 4.8 × zeile +
    // OLI_ZEILENHOEHE_CM.
    double t = NTEXTZEILEN[i], b = NLEERZEILEN[i];
    double h;
    switch (TXTBUFFER_SPALTEN[i]) {
    case 2:
        h = (t / 2 + 0.8) * zeile + b * 0.19;
        break;
    case 3:
        h = (t / 3 + 0.8) * zeile + b * 0.19;
        break;
    default:
        h = (t + 0.8) * zeile + b * OLI_ZEILENHOEHE_CM;
        break;
    }
    // A negative width is taken from the widest line measure at 0.18 cm per character.
    if (widthCM < 0)
        widthCM = TXTBUFFERMAXTXTLEN[i] * 0.18;
    OLI_reserveSpaceCM(file, (float)(h + 0.5));
    if (file) {
        // The frame is drawn as a plot, and then the stored vertical position is restored so that
        // the text lands inside the frame, 0.19 cm below its top. The left margin is moved 0.3 cm
        // in for the text and put back afterwards.
        int slot = OliStoreYPos(file);
        StartMasOliPlot(file, 0.0, 0.0, widthCM, h, 1.0, 0.0, NULL);
        OliRechteck(0.0, 0.0, widthCM, h);
        CFprintf(OFP, " -1\n");
        if (slot >= 0)
            OliRestoreYPos(file, slot);
        OLI_setYPositionCM(file, 1, 0.19f);
    }
    double links = LINKERRAND;
    OliSetLinkenRand(file, links + 0.3);
    WriteOliTextbuffer(i, type, file);
    OliSetLinkenRand(file, links);
}

void WriteOliTextbufferBoxed(FILE *file, int i, double widthCM)
{
    boxed(file, i, widthCM, OLI_ZEILENHOEHE_CM, 0);
}

// The small text flag holds only for this call and is then restored.
void WriteOliTextbufferBoxedS(FILE *file, int i, double widthCM)
{
    int old = OLIWRT_TEXT_SMALL;
    OLIWRT_TEXT_SMALL = 1;
    boxed(file, i, widthCM, OLI_ZEILENHOEHE_KLEIN_CM, 4);
    OLIWRT_TEXT_SMALL = old;
}

/* Headings of an OLI document: numbers per level, heading paragraphs (or the
 * older drawn headings), and the bookmark blocks that level-1 headings open. */
#include "oliueber.h"

#include <stdarg.h>
#include <string.h>

#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/oliversion.h"
#include "platform/velkgrft.h"

// Current number of each heading level, index 0 for level 1; zaehlen raises one entry and zeroes
// the deeper ones.
int NR[OLI_UEBERSCHRIFT_EBENEN];
int ZIFFERBREITE[OLI_UEBERSCHRIFT_EBENEN] = {1, 1, 1, 1, 1, 1};
// Width of one level's number, derived from ZIFFERBREITE by ziffer_dhn; it sets the number column
// and the x positions of drawn numbers.
double DHN[OLI_UEBERSCHRIFT_EBENEN];
// Deepest numbered level; it grows to any deeper level that is counted, and it picks the gap of
// the number column.
int MAXE = 3;
// Only headings of this level or higher get a bookmark.
int MAXEBOOK = 2;
int MAXEBLOCK = 3;
// Level of the last opened bookmark block; -1 means none is open.
int LAST_BOOKMARK_E = -1;
int UEBERSCHRIFT_ON = 1;
char LAST_UE_NUMMER[100] = "???";
int KEINENR = 0;
int TEXTLINKS = 0;

/* Left margin that headings return to; level-1 headings set it to 0. */
static double UEBERSCHRIFT_LINKERRAND = 0.0;

// UE_BOOKMARK lets ueberschrift choose the bookmark mode and open blocks, UE_OHNE_BOOKMARK sets no
// bookmark, and UE_BOOKMARK_MODUS passes the caller's mode on.
enum { UE_BOOKMARK, UE_OHNE_BOOKMARK, UE_BOOKMARK_MODUS };

#define UE_TEXT_MAX 255

// One digit gives 0.28, any other digit count 0.48.
static double ziffer_dhn(int digits)
{
    return digits == 1 ? 0.28 : 0.48;
}

/* Width of the number column that a tab after the number reaches. */
static double nummern_spaltenbreite(void)
{
    // Gap after the numbers, chosen by the level count. With MAXE 3 and one digit per level: 0.35
    // + 3 × 0.28 = 1.19.
    static const double LUECKE[7] = {0.35, 0.35, 0.35, 0.3, 0.2, 0.35, 0.35};
    if (MAXE <= 0)
        return LUECKE[0];
    int n = MAXE < OLI_UEBERSCHRIFT_EBENEN ? MAXE : OLI_UEBERSCHRIFT_EBENEN;
    double w = LUECKE[n];
    for (int i = 0; i < n; i++)
        w += DHN[i];
    return w;
}

/* "%d." of the numbers of the levels 1..n joined, such as "3.1.". */
static void nummern_text(int n, char *out, size_t size)
{
    size_t len = 0;
    out[0] = 0;
    // A cut snprintf returns more than the room left, so len reaches size and the loop stops. NR
    // {3, 1} with n 2 gives "3.1.".
    for (int i = 0; i < n && len < size; i++) {
        int k = snprintf(out + len, size - len, "%d.", NR[i]);
        if (k < 0)
            break;
        len += (size_t)k;
    }
}

/* Counts the heading of level n (1..6) and its deeper levels. */
static void zaehlen(int n)
{
    if (MAXE < 1)
        MAXE = 1;
    if (n > MAXE)
        MAXE = n;
    // With NR {2, 4, 1}, zaehlen(2) gives {2, 5, 0}, so the next level-3 heading is numbered 1
    // again.
    NR[n - 1]++;
    for (int i = n; i < OLI_UEBERSCHRIFT_EBENEN; i++)
        NR[i] = 0;
}

/* Display text, bookmark text and whether a tab follows the number. */
static int texte(int n, const char *title, char *display, char *bookmark, size_t size)
{
    // Without numbers, LAST_UE_NUMMER keeps its old text.
    if (KEINENR) {
        snprintf(display, size, "%s", title);
        snprintf(bookmark, size, "%s", title);
        return 0;
    }
    char nummer[100];
    nummern_text(n, nummer, sizeof nummer);
    snprintf(LAST_UE_NUMMER, sizeof LAST_UE_NUMMER, "%s", nummer);
    // The display text has a tab code between number and title unless TEXTLINKS asks for a space;
    // the bookmark text always has a space.
    snprintf(display, size, OLI_CODE_NUMMER "%s%s%s", nummer, TEXTLINKS ? " " : OLI_TABULATOR_TEXT, title);
    snprintf(bookmark, size, OLI_CODE_NUMMER "%s %s", nummer, title);
    return TEXTLINKS ? 0 : 1;
}

static int absatz_ueberschrift(FILE *file, int level, const char *title, int withBookmark, int mode)
{
    // Levels deeper than OLI_UEBERSCHRIFT_EBENEN are counted as the deepest level.
    int n = level < OLI_UEBERSCHRIFT_EBENEN ? level : OLI_UEBERSCHRIFT_EBENEN;
    zaehlen(n);
    int font = 4;
    const char *format = OLI_CODE_HEADING "%s" OLI_CODE_REGULAR "\n";
    if (level == 1) {
        font = 5;
        format = "%s\n";
        UEBERSCHRIFT_LINKERRAND = 0.0;
    }
    int r = 0;
    // With UEBERSCHRIFT_ON 0 the heading is still counted and bookmarked, but nothing is printed
    // and the margin stays.
    if (UEBERSCHRIFT_ON) {
        OliSetLinkenRand(file, UEBERSCHRIFT_LINKERRAND);
        r = OLI_setYPositionCM(file, 1, 0.254f);
        r = OLI_reserveSpaceCM(file, 3.0f);
    }
    // Twice the title size leaves room for the number and the codes in front of a title of up to
    // 254 characters.
    char display[2 * UE_TEXT_MAX], bookmark[2 * UE_TEXT_MAX];
    int tab = texte(n, title, display, bookmark, sizeof display);
    if (withBookmark && n <= MAXEBOOK)
        r = OLI_setBookmark(file, mode, bookmark);
    if (UEBERSCHRIFT_ON) {
        double spalte = nummern_spaltenbreite();
        OLI_PRINTF_TEXT_Font(font);
        if (tab)
            OLI_PRINTF_TEXT_Tabulator_List(17, NULL, &spalte, 1);
        OLI_PRINTF_TEXT(file, format, display);
        if (level == 1) {
            OLI_PRINTF_TEXT_SpaceCM(0.1);
            OLI_PRINTF_TEXT_End_Paragraph(file);
            r = OLI_setYPositionCM(file, 1, 0.1f);
        } else {
            OLI_PRINTF_TEXT_End_Paragraph(file);
        }
        /* Text after a tab-separated heading hangs under its title. */
        OliSetLinkenRand(file, UEBERSCHRIFT_LINKERRAND + (tab ? spalte : 0.0));
    }
    // r holds the result of the last position or bookmark call made.
    return r;
}

static void grafik_text(FILE *file, double x, double y, const char *text, int fett)
{
    // The text goes between the two delimiter bytes. Bold is made by drawing it three more times,
    // each offset by 0.01 in x, y or both.
    fprintf(file, " 2 %lf %lf \xAE%s\xAF\n", x, y, text);
    if (!fett)
        return;
    fprintf(file, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y, text);
    fprintf(file, " 2 %lf %lf \xAE%s\xAF\n", x, y + 0.01, text);
    fprintf(file, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y + 0.01, text);
}

static int gezeichnete_ueberschrift(FILE *file, int level, const char *title, int withBookmark, int mode)
{
    int n = level < OLI_UEBERSCHRIFT_EBENEN ? level : OLI_UEBERSCHRIFT_EBENEN;
    zaehlen(n);
    double hoehe = 0.7, basis = 0.1;
    int font = 4, fett = 1;
    if (level == 1) {
        hoehe = 0.8;
        basis = 0.2;
        font = 5;
        fett = 0;
        UEBERSCHRIFT_LINKERRAND = 0.0;
    }
    char display[2 * UE_TEXT_MAX], bookmark[2 * UE_TEXT_MAX];
    texte(n, title, display, bookmark, sizeof display);
    // Without numbers, or with the title right after them, the title starts at 0; otherwise it
    // starts at the number column.
    double titelX = (KEINENR || TEXTLINKS) ? 0.0 : nummern_spaltenbreite();
    int r = 0;
    if (UEBERSCHRIFT_ON) {
        OliSetLinkenRand(file, UEBERSCHRIFT_LINKERRAND);
        r = OLI_reserveSpaceCM(file, 3.0f);
        fprintf(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
        fprintf(file, "%d\n", -1);
        fprintf(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, hoehe);
        fprintf(file, " 7 %d\n", font);
        if (KEINENR) {
            grafik_text(file, 0.0, basis, title, fett);
        } else if (TEXTLINKS) {
            char text[2 * UE_TEXT_MAX];
            snprintf(text, sizeof text, "%s %s", LAST_UE_NUMMER, title);
            grafik_text(file, 0.0, basis, text, fett);
        } else {
            for (int i = 0; i < n; i++) {
                char zahl[16];
                snprintf(zahl, sizeof zahl, "%d.", NR[i]);
                // The number of level i + 1 is drawn at i times that level's width.
                grafik_text(file, i * DHN[i], basis, zahl, fett);
            }
            grafik_text(file, titelX, basis, title, fett);
        }
        fprintf(file, " -1\n");
    }
    if (withBookmark && n <= MAXEBOOK) {
        r = OLI_setBookmark(file, mode, bookmark);
        r = OLI_setBookmark(file, 15, "");
    }
    if (UEBERSCHRIFT_ON) {
        r = OLI_setYPositionCM(file, 1, -0.6f);
        // Following text starts under the title unless TEXTLINKS is set or the kept margin is not
        // 0.
        OliSetLinkenRand(file, (TEXTLINKS || UEBERSCHRIFT_LINKERRAND != 0.0) ? 0.0 : titelX);
    }
    return r;
}

static int ueberschrift(FILE *file, int level, int art, int mode, const char *format, va_list ap)
{
    if (!file || level < 0)
        return 0;
    if (art == UE_BOOKMARK) {
        // With the defaults, min(3, 2 - 1) = 1, so only level-1 headings open bookmark blocks;
        // other levels get mode 0.
        int blockMax = MAXEBLOCK < MAXEBOOK - 1 ? MAXEBLOCK : MAXEBOOK - 1;
        mode = 0;
        if (level >= 1 && level <= blockMax) {
            int schliessen = 0;
            // Each open block of the same or a deeper level is closed with mode 17. If the last
            // block was level 3 and this heading is level 1, three blocks are closed.
            if (LAST_BOOKMARK_E == level)
                schliessen = 1;
            else if (LAST_BOOKMARK_E > level)
                schliessen = LAST_BOOKMARK_E - level + 1;
            for (int i = 0; i < schliessen; i++)
                OLI_setBookmark(file, 17, NULL);
            LAST_BOOKMARK_E = level;
            mode = 16;
        }
    }
    char title[UE_TEXT_MAX];
    if (vsnprintf(title, sizeof title, format, ap) < 0)
        title[0] = 0;

    int r;
    // Level 0 is an unnumbered heading paragraph in font 4 without a bookmark; the previous font
    // is set again afterwards.
    if (level == 0) {
        r = OLI_setYPositionCM(file, 1, 0.114f);
        int font = OLI_PRINTF_TEXT_GetFont();
        OLI_PRINTF_TEXT_Font(4);
        OLI_PRINTF_TEXT(file, OLI_CODE_HEADING "%s" OLI_CODE_REGULAR "\n", title);
        OLI_PRINTF_TEXT_Font(font);
        OLI_PRINTF_TEXT_End_Paragraph(file);
        return r;
    }
    int withBookmark = art != UE_OHNE_BOOKMARK;
    if (OliGetKVXVersion() > OLI_KVX_VERSION_ALTFORM)
        r = absatz_ueberschrift(file, level, title, withBookmark, mode);
    else
        r = gezeichnete_ueberschrift(file, level, title, withBookmark, mode);
    if (level == 1)
        r = OLI_setYPositionCM(file, 1, -0.19f);
    return r;
}

void OliUeberschriftStart(int maxLevel, int digits, int flags)
{
    // Must run before a document's first heading: it zeroes every number and gives all levels the
    // same digit count.
    for (int i = 0; i < OLI_UEBERSCHRIFT_EBENEN; i++) {
        NR[i] = 0;
        ZIFFERBREITE[i] = digits;
        DHN[i] = ziffer_dhn(digits);
    }
    MAXE = maxLevel < OLI_UEBERSCHRIFT_EBENEN ? maxLevel : OLI_UEBERSCHRIFT_EBENEN;
    LAST_BOOKMARK_E = -1;
    // Bit 0 of flags puts the title right after the number, and bit 1 turns numbering off.
    TEXTLINKS = flags & 1;
    KEINENR = (flags >> 1) & 1;
}

int OliUeberschrift(FILE *file, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = ueberschrift(file, level, UE_BOOKMARK, 0, format, ap);
    va_end(ap);
    return r;
}

int OliUeberschrift_No_Bookmark(FILE *file, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = ueberschrift(file, level, UE_OHNE_BOOKMARK, 0, format, ap);
    va_end(ap);
    return r;
}

int OliUeberschriftBMT(FILE *file, int level, int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = ueberschrift(file, level, UE_BOOKMARK_MODUS, mode, format, ap);
    va_end(ap);
    return r;
}

int OliBookmarkOnly(FILE *file, int level, const char *format, ...)
{
    char title[UE_TEXT_MAX];
    va_list ap;
    va_start(ap, format);
    if (vsnprintf(title, sizeof title, format, ap) < 0)
        title[0] = 0;
    va_end(ap);
    /* The formatted title is never a format again; its "%%" pairs still
     * become "%" as they would have. */
    OliProzentEinfach(title);
    // Counts the heading and sets its bookmark without printing it; afterwards UEBERSCHRIFT_ON is
    // set to 1, not to its former value.
    UEBERSCHRIFT_ON = 0;
    int r = OliUeberschrift(file, level, "%s", title);
    UEBERSCHRIFT_ON = 1;
    return r;
}

void OliUeberschriftEnde(FILE *file)
{
    // Closes as many blocks as the level of the last opened one; LAST_BOOKMARK_E itself keeps its
    // value until OliUeberschriftStart.
    for (int i = 0; i < LAST_BOOKMARK_E; i++)
        OLI_setBookmark(file, 17, NULL);
}

void OliUeberschriftSetNummerierungOff(void)
{
    KEINENR = 1;
}

void OliUeberschriftSetNummerierungOn(void)
{
    KEINENR = 0;
}

void OliUeberschriftSetBookmarkEbene(int level)
{
    MAXEBOOK = level;
}

void OliUeberschriftSetBookmarkMaxBlockEbene(int level)
{
    MAXEBLOCK = level;
}

static int ebene(int level)
{
    // Clamps any level into 1..OLI_UEBERSCHRIFT_EBENEN, so NR is never indexed outside its range.
    if (level < 1)
        return 1;
    if (level > OLI_UEBERSCHRIFT_EBENEN)
        return OLI_UEBERSCHRIFT_EBENEN;
    return level;
}

int OliUeberschriftGetNr(int level)
{
    return NR[ebene(level) - 1];
}

int OlieUberschriftSetNr(int level, int number)
{
    int l = ebene(level);
    // The next heading of this level is numbered number + 1, because zaehlen increments first.
    NR[l - 1] = number;
    return l;
}

int OliUeberschriftInc(int level)
{
    int l = ebene(level);
    NR[l - 1]++;
    return l;
}

void OliUeberschrifteSetZiffernbreite(const int *digitsPerLevel)
{
    int n = MAXE < OLI_UEBERSCHRIFT_EBENEN ? MAXE : OLI_UEBERSCHRIFT_EBENEN;
    // Only the first MAXE entries are read; a null array leaves the digit counts as they are, and
    // all widths are derived again.
    for (int i = 0; i < n && digitsPerLevel; i++)
        ZIFFERBREITE[i] = digitsPerLevel[i];
    for (int i = 0; i < OLI_UEBERSCHRIFT_EBENEN; i++)
        DHN[i] = ziffer_dhn(ZIFFERBREITE[i]);
}

char *OliUberschrift_LetzteNummerierung(void)
{
    // A null result means numbering is off.
    return KEINENR ? NULL : LAST_UE_NUMMER;
}

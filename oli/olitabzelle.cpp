/* Cells of OLI table rows and the footnote register of the tables: every
 * cell of a row is formatted here, numbers through the window library's
 * number formatting, with the special values printed as their texts. */
#include "olitabzelle.h"

#include <math.h>
#include <string.h>

#include "base/iround.h"
#include "base/kvxalloc.h"
#include "base/velksym.h"
#include "materials/bewehrung.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"
#include "platform/velkwin.h"

// Footnote register shared by all tables. The four arrays are parallel, with one entry per
// registered footnote in the order added. Only the first N_OLITAB_FUSSNOTEN entries are valid, and
// MEM_SIZE_OLITAB_FUSSNOTEN entries are allocated.
int N_OLITAB_FUSSNOTEN = 0;
int MEM_SIZE_OLITAB_FUSSNOTEN = 0;
char (*OLITAB_FUSSNOTE_BEZ)[10] = NULL;
char (*OLITAB_FUSSNOTE_ERL)[200] = NULL;
int *OLITAB_FUSSNOTE_ID = NULL;
int *OLITAB_FUSSNOTE_ANZ_AUFRUFE = NULL;

/* Widest number field that formatNumber gets here. */
#define ZELLE_ZAHL_MAX 1000

// The difference is rounded before it is compared with zero. A value counts as the special value s
// when it lies within the rounding step of s, not only when it is bit-equal.
int OliTabSonderwert(double value, double s)
{
    return roundXY(value - s, 2) == 0.0;
}

int OliTabIstSonderwert(double value)
{
    return OliTabSonderwert(value, OLITAB_MINUS_UNENDLICH) || OliTabSonderwert(value, OLITAB_UNENDLICH) ||
           OliTabSonderwert(value, OLITAB_NICHT_ERF) || OliTabSonderwert(value, OLITAB_AUTO) ||
           OliTabSonderwert(value, OLITAB_STRICHE) || OliTabSonderwert(value, OLITAB_LEER);
}

/* Text of a special value, or null for an ordinary number. */
static const char *sonderwert_text(double v)
{
    if (OliTabSonderwert(v, OLITAB_MINUS_UNENDLICH))
        return "-\xEC  ";
    if (OliTabSonderwert(v, OLITAB_UNENDLICH))
        return " \xEC  ";
    if (OliTabSonderwert(v, OLITAB_NICHT_ERF))
        return "n.e. ";
    if (OliTabSonderwert(v, OLITAB_AUTO))
        return "auto";
    if (OliTabSonderwert(v, OLITAB_STRICHE))
        return "---";
    if (OliTabSonderwert(v, OLITAB_LEER))
        return "    ";
    return NULL;
}

static int ist_art(const char *kind, const char *art)
{
    return kind && strncmp(kind, art, strlen(art)) == 0;
}

// Any kind that does not start with one of the four word kinds is a number column, and its data is
// read as an array of double. Matching is by prefix, so a kind such as "TXT2" still counts as
// text.
int OliTabSpalteDouble(const OLITABSPALTE *column)
{
    if (!column)
        return 0;
    const char *k = column->kind;
    return !(ist_art(k, "TXT") || ist_art(k, "CHAR") || ist_art(k, "GEW") || ist_art(k, "ZZ"));
}

// Gives the column width that a text needs. The printed length is reduced for the characters set
// small. An 0xCE byte starts a markup code: "/" or "\" switches small print on, "r" switches it
// off, and "{" skips a braced code up to its "}". Code bytes are never counted as small. For
// example, 6 small characters give (int)(6 * 0.19999999999999996) = 1 character less.
int OliTabelle_TXT_erfSpaltenbreite(const char *text)
{
    if (!text)
        return 0;
    /* Characters set in superscript or subscript print smaller. */
    int klein = 0, an = 0;
    for (const char *p = text; *p; p++) {
        if ((unsigned char)*p == 0xCE) {
            if (!p[1])
                break;
            p++;
            if (*p == '/' || *p == '\\')
                an = 1;
            else if (*p == 'r')
                an = 0;
            else if (*p == '{') {
                while (p[1] && p[1] != '}')
                    p++;
                if (p[1])
                    p++;
            }
            continue;
        }
        if (an)
            klein++;
    }
    return MT_String_Length(text) - (int)(klein * 0.19999999999999996);
}

// Appends text to out and cuts it at OLITAB_ZELLE_MAX - 1 bytes. Returns the new byte length of
// out.
static int zelle_append(char *out, const char *text)
{
    size_t n = strlen(out);
    snprintf(out + n, OLITAB_ZELLE_MAX - n, "%s", text);
    return (int)strlen(out);
}

// A count of zero or less adds nothing. The buffer limit can stop the padding early.
static void zelle_blanks(char *out, int n)
{
    size_t len = strlen(out);
    while (n-- > 0 && len + 1 < OLITAB_ZELLE_MAX)
        out[len++] = ' ';
    out[len] = 0;
}

// Keeps every format width between 0 and ZELLE_ZAHL_MAX, so that a number field fits the
// ZELLE_ZAHL_MAX + 1 byte buffers below.
static int begrenzt(int width)
{
    if (width < 0)
        return 0;
    return width > ZELLE_ZAHL_MAX ? ZELLE_ZAHL_MAX : width;
}

// The data holds one fixed slot of slotLength bytes per row. A decimals value larger than the slot
// becomes both the slot and the field width, and the surplus over the column width is cut from the
// end. For example, width 10, slot 8 and decimals 12 read 12-byte slots, print "  " plus 11
// characters and then cut 2 bytes.
static void zelle_txt(const char *data, int row, int width, int slotLength, int decimals, char *out)
{
    int w = width, kuerzen = 0;
    if (slotLength < decimals) {
        slotLength = decimals;
        w = decimals;
        kuerzen = decimals - width;
    }
    const char *text = data ? data + (size_t)row * (size_t)(slotLength > 0 ? slotLength : 0) : "";
    if (strnlen(text, 1000) >= 1000)
        text = "?????";
    int p = begrenzt(w - 1);
    snprintf(out, OLITAB_ZELLE_MAX, "  %-*.*s", p, p, text);
    /* Markup bytes print nothing: one blank each keeps the width. */
    zelle_blanks(out, (int)strlen(out) - MT_String_Length(out));
    if (kuerzen > 0) {
        size_t n = strlen(out);
        out[n > (size_t)kuerzen ? n - (size_t)kuerzen : 0] = 0;
    } else if (kuerzen < 0) {
        /* A column wider than its text slot: the cell still fills it. */
        zelle_blanks(out, -kuerzen);
    }
}

// One byte per row, placed in the middle of a field of w blanks that follows one leading blank.
// For example, width 5 gives six bytes with the character at index 3. A width of 0 gives a single
// blank.
static void zelle_char(const char *data, int row, int width, char *out)
{
    int w = begrenzt(width);
    out[0] = ' ';
    memset(out + 1, ' ', (size_t)w);
    out[w + 1] = 0;
    if (w > 0 && data)
        out[1 + w / 2] = data[row];
}

// A negative count prints dashes and a count of zero prints nothing. A positive count prints the
// count and the diameter, taken from DSTABSTAHL and scaled by 1000 with no decimals, plus the
// bundle size when it is 2 or more. A diameter index out of range prints 0. The text is
// right-aligned in width + 1 by leading blanks.
static void zelle_gew(const GEWAEHLTE_BEWEHRUNG *data, int row, int width, char *out)
{
    static const GEWAEHLTE_BEWEHRUNG KEINE = {0, 1, 0};
    const GEWAEHLTE_BEWEHRUNG *g = data ? &data[row] : &KEINE;
    char text[200];
    text[0] = 0;
    if (g->anzahl < 0) {
        snprintf(text, sizeof text, "---  ");
    } else if (g->anzahl > 0) {
        double d = (g->durchmesser >= 0 && g->durchmesser < N_DSTABSTAHL) ? DSTABSTAHL[g->durchmesser] : 0.0;
        if (g->buendel >= 2)
            snprintf(text, sizeof text, " \xCE" "b%s%d %s %.0f %der Bnd.\xCE" "r", OLI_CODE_U, g->anzahl,
                     VELK_Durchmesser, d * 1000.0, g->buendel);
        else
            snprintf(text, sizeof text, " \xCE" "b%s%d %s %.0f\xCE" "r", OLI_CODE_U, g->anzahl,
                     VELK_Durchmesser, d * 1000.0);
    }
    out[0] = 0;
    zelle_blanks(out, begrenzt(width) - MT_String_Length(text) + 1);
    zelle_append(out, text);
}

/* Wraps the inner text of a numeric or counter cell; drop characters of the
 * cell's start make room for a footnote label. */
static void zelle_rahmen(char *out, const char *inner, int e1, int e2, int drop)
{
    if (drop > 0) {
        size_t n = strlen(inner);
        size_t d = (size_t)(drop - 1) < n ? (size_t)(drop - 1) : n;
        inner += d;
    }
    const char *blank = drop > 0 ? "" : " ";
    if (e1)
        snprintf(out, OLITAB_ZELLE_MAX, "%s" OLI_CODE_U "%s" OLI_CODE_REGULAR, blank, inner);
    else if (e2)
        snprintf(out, OLITAB_ZELLE_MAX, "%s" OLI_CODE_FETT "%s" OLI_CODE_REGULAR, blank, inner);
    else
        snprintf(out, OLITAB_ZELLE_MAX, "%s%s", blank, inner);
}

// Linear search by key; -1 when the key is not registered.
static int fussnote_index(int key)
{
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
        if (OLITAB_FUSSNOTE_ID[i] == key)
            return i;
    return -1;
}

int OliTabelle_MaxFussnotenLaenge(void)
{
    int m = 0;
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++) {
        int n = (int)strlen(OLITAB_FUSSNOTE_BEZ[i]);
        if (n > m)
            m = n;
    }
    return m;
}

// Builds one cell in out, which must hold OLITAB_ZELLE_MAX bytes, and returns out. Only the
// counter and number branches make room for a footnote label. For a text, character or
// reinforcement cell the label widens the cell.
char *_OliTabZelleSchreiben(const char *kind, const void *data, int row, int width, int slotLength,
                            int decimals, double factor, int emphasis1, int emphasis2, char *out,
                            const int *footnoteKey)
{
    out[0] = 0;
    int drop = footnoteKey ? OliTabelle_MaxFussnotenLaenge() : 0;
    if (ist_art(kind, "TXT")) {
        zelle_txt((const char *)data, row, width, slotLength, decimals, out);
    } else if (ist_art(kind, "CHAR")) {
        zelle_char((const char *)data, row, width, out);
    } else if (ist_art(kind, "GEW")) {
        zelle_gew((const GEWAEHLTE_BEWEHRUNG *)data, row, width, out);
    } else if (ist_art(kind, "ZZ")) {
        char n[ZELLE_ZAHL_MAX + 1];
        // The counter starts at decimals when it is above 1, otherwise at 1. For example, decimals
        // 5 prints 5 on row 0 and 6 on row 1.
        formatNumber((double)(row + (decimals > 1 ? decimals : 1)), 16, begrenzt(width), 0, 0, n);
        zelle_rahmen(out, n, emphasis1, !emphasis1 && emphasis2, drop);
    } else {
        // Without data every row reads as the blank special value.
        double v = data ? ((const double *)data)[row] : OLITAB_LEER;
        int w = begrenzt(width);
        char n[ZELLE_ZAHL_MAX + 1];
        const char *sonder = sonderwert_text(v);
        // A special value is right-aligned in the field, or printed whole when it is as long as
        // the field or longer. It can be bold but is never printed with the emphasis1 code.
        if (sonder) {
            int len = (int)strlen(sonder);
            if (len >= w)
                snprintf(n, sizeof n, "%s", sonder);
            else
                snprintf(n, sizeof n, "%*s", w, sonder);
            zelle_rahmen(out, n, 0, emphasis2, drop);
        } else {
            formatNumber(v * factor, decimals == 0 ? 16 : 0, w, 0, decimals, n);
            // An area column in cm² shows a zero as blanks with one dash in the middle. The test
            // uses the unscaled value.
            if (strstr(kind, "cm" OLI_CODE_HOCH "2") && fabs(v) < 1e-8) {
                size_t len = strlen(n);
                memset(n, ' ', len);
                n[len / 2] = '-';
            }
            zelle_rahmen(out, n, emphasis1, emphasis2, drop);
        }
    }
    // Every cell that carries a key raises that footnote's call count. An unknown key gets an
    // empty label. Padding to the longest label keeps all cells of the column aligned.
    if (footnoteKey) {
        int i = fussnote_index(*footnoteKey);
        const char *bez = i >= 0 ? OLITAB_FUSSNOTE_BEZ[i] : "";
        if (i >= 0)
            OLITAB_FUSSNOTE_ANZ_AUFRUFE[i]++;
        char label[32];
        snprintf(label, sizeof label, OLI_CODE_HOCH "%s" OLI_CODE_REGULAR, bez);
        zelle_append(out, label);
        zelle_blanks(out, OliTabelle_MaxFussnotenLaenge() - (int)strlen(bez));
    }
    return out;
}

// The label is cut to 9 characters. A key or label that is already registered is ignored, so the
// first text stays. The arrays grow by 5 entries at a time.
void OliTabelle_AddFussnote(int key, const char *label, const char *text)
{
    char bez[10];
    snprintf(bez, sizeof bez, "%s", label ? label : "");
    for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
        if (OLITAB_FUSSNOTE_ID[i] == key || strcmp(OLITAB_FUSSNOTE_BEZ[i], bez) == 0)
            return;
    if (N_OLITAB_FUSSNOTEN >= MEM_SIZE_OLITAB_FUSSNOTEN) {
        int cap = MEM_SIZE_OLITAB_FUSSNOTEN + 5;
        OLITAB_FUSSNOTE_BEZ = (char(*)[10])iRealloc_(OLITAB_FUSSNOTE_BEZ, (size_t)cap * 10, 0);
        OLITAB_FUSSNOTE_ERL = (char(*)[200])iRealloc_(OLITAB_FUSSNOTE_ERL, (size_t)cap * 200, 0);
        OLITAB_FUSSNOTE_ID = (int *)iRealloc_(OLITAB_FUSSNOTE_ID, (size_t)cap * sizeof(int), 0);
        OLITAB_FUSSNOTE_ANZ_AUFRUFE =
            (int *)iRealloc_(OLITAB_FUSSNOTE_ANZ_AUFRUFE, (size_t)cap * sizeof(int), 0);
        MEM_SIZE_OLITAB_FUSSNOTEN = cap;
    }
    int i = N_OLITAB_FUSSNOTEN++;
    memcpy(OLITAB_FUSSNOTE_BEZ[i], bez, sizeof bez);
    snprintf(OLITAB_FUSSNOTE_ERL[i], 200, "%s", text ? text : "");
    OLITAB_FUSSNOTE_ID[i] = key;
    OLITAB_FUSSNOTE_ANZ_AUFRUFE[i] = 0;
}

int OliTabelle_AnzFussnoten(void)
{
    return N_OLITAB_FUSSNOTEN;
}

// Frees the whole register. The next footnote added starts a fresh allocation.
void OliTabelle_ClrFussnoten(void)
{
    N_OLITAB_FUSSNOTEN = 0;
    MEM_SIZE_OLITAB_FUSSNOTEN = 0;
    iFreeN_(&OLITAB_FUSSNOTE_BEZ);
    iFreeN_(&OLITAB_FUSSNOTE_ERL);
    iFreeN_(&OLITAB_FUSSNOTE_ID);
    iFreeN_(&OLITAB_FUSSNOTE_ANZ_AUFRUFE);
}

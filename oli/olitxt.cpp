/* Text lines of an OLI document and the inline attribute codes of OLI text:
 * one formatted line becomes one paragraph; the superscript bytes 0xFD and
 * 0xFA become inline codes, with the attributes that were on put back. */
#include "olitxt.h"

#include <ctype.h>
#include <stdarg.h>
#include <string.h>

#include "annex/normen.h"
#include "base/kvxalloc.h"
#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/oliversion.h"
#include "platform/velkgrft.h"

int OLITXTZEILE_FONT = 7;
int OLIWRT_TEXT = 1;
int OLIWRT_TEXT_SMALL = 1;
int VALUE_SPACE_OPTIMIERUNG = 0;

/* Line buffer of OliTxtZeile, kept for the whole run. */
static char *OLITXTZEILE_BUF = NULL;
static size_t OLITXTZEILE_BUF_LEN = 0;

/* One text line is at most this many characters after formatting. */
#define OLITXT_ZEILE_MAX 255

static int paragraph_form(void)
{
    return OliGetKVXVersion() > OLI_KVX_VERSION_ALTFORM;
}

static int ends_with_newline(const char *text)
{
    size_t n = strlen(text);
    return n > 0 && text[n - 1] == '\n';
}

static void line_buffer_grow(size_t len)
{
    if (len > OLITXTZEILE_BUF_LEN || !OLITXTZEILE_BUF) {
        OLITXTZEILE_BUF = (char *)iRealloc_(OLITXTZEILE_BUF, len, 0);
        OLITXTZEILE_BUF_LEN = len;
    }
}

/* Copy with the trailing zeros of decimals removed: "2.50 m" -> "2.5 m",
 * "3.00" -> "3"; a point that is not between digits stays. */
static void copy_value_space_opt(char *out, const char *in)
{
    size_t i = 0;
    while (in[i]) {
        if (in[i] == '.' && i > 0 && isdigit((unsigned char)in[i - 1]) &&
            isdigit((unsigned char)in[i + 1])) {
            size_t j = i + 1;
            while (isdigit((unsigned char)in[j]))
                j++;
            size_t k = j;
            while (k > i + 1 && in[k - 1] == '0')
                k--;
            if (k > i + 1) {
                memcpy(out, in + i, k - i);
                out += k - i;
            }
            i = j;
        } else {
            *out++ = in[i++];
        }
    }
    *out = 0;
}

/* The paragraph of one line: the line passes its second formatting step
 * (only "%%" becomes "%") and gets a line end when it has none. */
static void write_paragraph_line(FILE *file, int font, const char *line)
{
    OLI_PRINTF_TEXT_Font(font);
    OLI_PRINTF_TEXT_Line(file, line);
    if (!ends_with_newline(line))
        OLI_PRINTF_TEXT(file, "\n");
    OLI_PRINTF_TEXT_End_Paragraph(file);
}

/* First formatting step of a line: at most 254 characters. */
static void zeile_formatieren(char *text, size_t size, const char *format, va_list ap)
{
    if (vsnprintf(text, size, format ? format : "", ap) < 0)
        text[0] = 0;
}

/* The line of OliTxtZeile after its first formatting step. */
static void txtzeile_text(FILE *file, const char *text)
{
    size_t len = strlen(text);
    line_buffer_grow(len + 20);
    if (VALUE_SPACE_OPTIMIERUNG)
        copy_value_space_opt(OLITXTZEILE_BUF, text);
    else
        memcpy(OLITXTZEILE_BUF, text, len + 1);

    /* Superscript 2 and 3: the replacement grows the line, so the buffer
     * grows with it and nothing of the line is cut. */
    char *r2 = _StringReplaceNeu(OLITXTZEILE_BUF, "\xFD", OLI_CODE_HOCH "2" OLI_CODE_REGULAR);
    char *r3 = _StringReplaceNeu(r2, "\xFA", OLI_CODE_HOCH "3" OLI_CODE_REGULAR);
    size_t rlen = strlen(r3);
    line_buffer_grow(rlen + 20);
    memcpy(OLITXTZEILE_BUF, r3, rlen + 1);
    iFreeN_((void **)&r2);
    iFreeN_((void **)&r3);

    if (!file || !OLIWRT_TEXT)
        return;
    const char *line = OLITXTZEILE_BUF;
    if (paragraph_form()) {
        write_paragraph_line(file, OLITXTZEILE_FONT, line);
        return;
    }
    int underline = strstr(line, OLI_CODE_UNTERSTREICHEN) != NULL;
    fprintf(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    fprintf(file, " %s%s", line, ends_with_newline(line) ? "" : "\n");
    if (underline)
        fprintf(file, " \n");
    fprintf(file, "#END_OF_TEXT\n");
    if (underline)
        OLI_setYPositionCM(file, 1, -0.38f);
    OLI_setYPositionCM(file, 1, -0.6011333f);
}

void OliTxtZeile(FILE *file, const char *format, ...)
{
    char text[OLITXT_ZEILE_MAX];
    va_list ap;
    va_start(ap, format);
    zeile_formatieren(text, sizeof text, format, ap);
    va_end(ap);
    txtzeile_text(file, text);
}

void _OliTxtZeile(FILE *file, const char *text)
{
    if (text)
        txtzeile_text(file, text);
}

void OliTxtZeileCheck(FILE *file, const char *text, int ok)
{
    /* The text has been formatted by the caller: it goes through the one
     * step its "%%" pairs still expect, never through a format again. */
    char line[OLITXT_ZEILE_MAX];
    snprintf(line, sizeof line, "%s", text ? text : "");
    OliProzentEinfach(line);
    txtzeile_text(file, line);
    if (ok || !file)
        return;
    OLI_setYPositionCM(file, 1, -0.38f);
    OLI_setMarginsCM(file, 1, (float)OLI_BREITE_CM, RECHTERRAND);
    OliTxtZeile(file, OLI_CODE_FETT "!!");
    OLI_setMarginsCM(file, 1, LINKERRAND, RECHTERRAND);
}

/* Small (font 3) line of OliTxtZeileS and OliTxtZeileSExplizit. */
static void txtzeile_s(FILE *file, const char *text)
{
    if (!file)
        return;
    if (paragraph_form()) {
        write_paragraph_line(file, 3, text);
        return;
    }
    fprintf(file, "#SHOWTABLE\n 0 0 1\n");
    fprintf(file, " %s%s", text, ends_with_newline(text) ? "" : "\n");
    fprintf(file, " 0 0 0 0\n");
    OLI_setYPositionCM(file, 1, -0.85f);
}

void OliTxtZeileS(FILE *file, const char *format, ...)
{
    char text[OLITXT_ZEILE_MAX];
    if (!OLIWRT_TEXT_SMALL)
        return;
    va_list ap;
    va_start(ap, format);
    zeile_formatieren(text, sizeof text, format, ap);
    va_end(ap);
    txtzeile_s(file, text);
}

void _OliTxtZeileS(FILE *file, const char *text)
{
    if (OLIWRT_TEXT_SMALL && text)
        txtzeile_s(file, text);
}

void OliTxtZeileSExplizit(FILE *file, const char *format, ...)
{
    char text[OLITXT_ZEILE_MAX];
    va_list ap;
    va_start(ap, format);
    zeile_formatieren(text, sizeof text, format, ap);
    va_end(ap);
    int old = OLIWRT_TEXT_SMALL;
    OLIWRT_TEXT_SMALL = 1;
    txtzeile_s(file, text);
    OLIWRT_TEXT_SMALL = old;
}

void OliTxtZeileB(FILE *file, const char *format, ...)
{
    char text[OLITXT_ZEILE_MAX + 1];
    va_list ap;
    va_start(ap, format);
    zeile_formatieren(text, OLITXT_ZEILE_MAX, format, ap);
    va_end(ap);
    if (!ends_with_newline(text))
        strcat(text, "\n"); /* room kept: the text has at most 254 characters */
    if (!file)
        return;
    if (paragraph_form()) {
        write_paragraph_line(file, 5, text);
        return;
    }
    fprintf(file, "#SHOWTABLE\n 1 0 0\n");
    fprintf(file, " %s", text);
    fprintf(file, " 0 0 0 0\n");
    OLI_setYPositionCM(file, 1, -0.9f);
}

void _OliTxtTabZeile(FILE *file, double tabCM, const char *text)
{
    if (!file || !text)
        return;
    OLI_PRINTF_TEXT_Font(OLITXTZEILE_FONT);
    OLI_PRINTF_TEXT_Tabulator_List(50, NULL, &tabCM, 1);
    OLI_PRINTF_TEXT_Line(file, text);
    OLI_PRINTF_TEXT_End_Paragraph(file);
}

void OliTxtTabZeile(FILE *file, double tabCM, const char *format, ...)
{
    char text[OLITXT_ZEILE_MAX];
    va_list ap;
    va_start(ap, format);
    zeile_formatieren(text, sizeof text, format, ap);
    va_end(ap);
    _OliTxtTabZeile(file, tabCM, text);
}

void OliTxtZeileFont(int font)
{
    OLITXTZEILE_FONT = font;
}

int OliTxtZeileGetFont(void)
{
    return OLITXTZEILE_FONT;
}

void OliTxtValSpaceOpt(int on)
{
    VALUE_SPACE_OPTIMIERUNG = on;
}

int OliTxtValSpaceOptStatus(void)
{
    return VALUE_SPACE_OPTIMIERUNG;
}

void OliVersionsnummer(FILE *file, const char *program)
{
    char name[100];
    char text[300];
    if (!file)
        return;
    snprintf(name, sizeof name, "%s", program ? program : "");
    const char *version = Versionsnummer(name);
    if (version) {
        snprintf(text, sizeof text, "%s", version);
    } else {
        for (char *p = name; *p; p++)
            *p = (char)toupper((unsigned char)*p);
        snprintf(text, sizeof text, "%s Version: ???", name);
    }
    if (!text[0])
        return;
    /* The text ends about 1 cm right of the text width. */
    float left = LINKERRAND;
    OLI_setMarginsCM(file, 1, (float)(left - 0.13333 * (double)strlen(text) + OLI_BREITE_CM + 1.0),
                     RECHTERRAND);
    OliTxtZeileS(file, "%s", text);
    OLI_setMarginsCM(file, 1, left, RECHTERRAND);
}

/* Last occurrence of code in [text, end), or null. */
static const char *last_code_before(const char *text, const char *end, const char *code)
{
    size_t n = strlen(code);
    if (n == 0 || (size_t)(end - text) < n)
        return NULL;
    for (const char *p = end - n;; p--) {
        if (memcmp(p, code, n) == 0)
            return p;
        if (p == text)
            return NULL;
    }
}

int OliTxtPosAtribut(const char *text, const char *code, const char *position)
{
    if (!text || !code || !position || position < text)
        return 0;
    /* A position past the text's end means the whole text. */
    size_t len = strlen(text);
    if ((size_t)(position - text) > len)
        position = text + len;
    const char *occ = last_code_before(text, position, code);
    if (!occ)
        return 0;
    const char *after = occ + strlen(code);
    return last_code_before(after, position, OLI_CODE_REGULAR) ? 0 : 1;
}

int OliTxtPosTief(const char *text, const char *position)
{
    return OliTxtPosAtribut(text, OLI_CODE_TIEF, position);
}

int OliTxtPosHoch(const char *text, const char *position)
{
    return OliTxtPosAtribut(text, OLI_CODE_HOCH, position);
}

int OliTxtPosUnterstreichen(const char *text, const char *position)
{
    return OliTxtPosAtribut(text, OLI_CODE_UNTERSTREICHEN, position);
}

int OliTxtPosFett(const char *text, const char *position)
{
    return OliTxtPosAtribut(text, OLI_CODE_FETT, position);
}

int OliTxtPosKlein(const char *text, const char *position)
{
    return OliTxtPosAtribut(text, OLI_CODE_KLEIN, position);
}

/* Growing result text of _StringReplaceNeu. */
typedef struct {
    char *text;
    size_t len, cap;
} ErsatzText;

static void ersatz_append(ErsatzText *e, const char *s, size_t n)
{
    if (e->len + n + 1 > e->cap) {
        size_t cap = e->cap ? e->cap : 64;
        while (e->len + n + 1 > cap)
            cap *= 2;
        e->text = (char *)iRealloc_(e->text, cap, 0);
        e->cap = cap;
    }
    memcpy(e->text + e->len, s, n);
    e->len += n;
    e->text[e->len] = 0;
}

char *_StringReplaceNeu(const char *text, const char *search, const char *replacement)
{
    /* The replacement ends with a return to regular text: every attribute
     * that was on at the replaced place is switched on again after it. */
    static const char *const ATTRIBUTE[] = {OLI_CODE_TIEF, OLI_CODE_HOCH, OLI_CODE_UNTERSTREICHEN,
                                            OLI_CODE_U, OLI_CODE_FETT, OLI_CODE_KLEIN};
    ErsatzText e = {NULL, 0, 0};
    ersatz_append(&e, "", 0);
    if (!text)
        return e.text;
    size_t slen = search ? strlen(search) : 0;
    size_t rlen = replacement ? strlen(replacement) : 0;
    const char *p = text;
    const char *hit;
    while (slen > 0 && (hit = strstr(p, search)) != NULL) {
        ersatz_append(&e, p, (size_t)(hit - p));
        ersatz_append(&e, replacement ? replacement : "", rlen);
        for (size_t i = 0; i < sizeof ATTRIBUTE / sizeof ATTRIBUTE[0]; i++)
            if (OliTxtPosAtribut(text, ATTRIBUTE[i], hit))
                ersatz_append(&e, ATTRIBUTE[i], strlen(ATTRIBUTE[i]));
        p = hit + slen;
    }
    ersatz_append(&e, p, strlen(p));
    return e.text;
}

char *_StringReplace(char *text, const char *search, const char *replacement, int capacity)
{
    if (!text || capacity <= 0)
        return text;
    char *result = _StringReplaceNeu(text, search, replacement);
    snprintf(text, (size_t)capacity, "%s", result);
    iFreeN_((void **)&result);
    return text;
}

char *OliTxtKuerzen(char *text, int maxLen)
{
    if (!text)
        return text;
    size_t max = maxLen > 0 ? (size_t)maxLen : 0;
    size_t len = strlen(text);
    if (len <= max)
        return text;
    size_t cut = max;
    for (size_t i = 0; i < cut;) {
        if ((unsigned char)text[i] != 0xCE) {
            i++;
            continue;
        }
        size_t end = i + 2;
        if (text[i + 1] == '{') {
            /* A drawing group ends at its "}" (or, unclosed, at a line end). */
            while (end < len && text[end] != '}' && text[end] != '\n')
                end++;
            if (end < len && text[end] == '}')
                end++;
        }
        if (end > cut) {
            cut = i;
            break;
        }
        i = end;
    }
    text[cut] = 0;
    return text;
}

char *OliTxtFormatNeu(const char *format, va_list ap)
{
    va_list aq;
    va_copy(aq, ap);
    int n = vsnprintf(NULL, 0, format ? format : "", aq);
    va_end(aq);
    if (n < 0)
        n = 0;
    char *text = (char *)iRealloc_(NULL, (size_t)n + 1, 1);
    if (n > 0) {
        va_copy(aq, ap);
        vsnprintf(text, (size_t)n + 1, format, aq);
        va_end(aq);
    }
    return text;
}

/* Explanation lists and the source list of an OLI document: explanations are
 * collected without duplicates and written packed into lines or in two
 * columns; cited sources are numbered in the order of their first citation. */
#include "olierl.h"

#include <math.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/olispalten.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"

char ERLAEUTPARAM[OLI_ERL_MAX][26];
char ERLAEUTTEXT[OLI_ERL_MAX][201];
char ERLAEUT[OLI_ERL_MAX][236];
int NERL = 0;
int NERL_OLD = 0;
char QUELLE[OLI_QUELLEN_MAX][201];
int NQUELLEN = 0;
int OLIWRT_ERL = 1;
int OLIWRT_QUELLEN = 1;

/* Bytes of the formatted symbol at the start of each entry line: the two
 * columns show the formatted symbol and text, not their formats. */
static int ERL_SYMBOL_LEN[OLI_ERL_MAX];

/* Longest line of the packed list. */
#define ERL_ZEILE_MAX 159

/* Copies text into a slot of size bytes, cut where no inline code splits. */
static void slot_copy(char *slot, size_t size, const char *text)
{
    size_t n = strlen(text);
    char *copy = (char *)malloc(n + 1);
    if (!copy) {
        slot[0] = 0;
        return;
    }
    memcpy(copy, text, n + 1);
    OliTxtKuerzen(copy, (int)size - 1);
    memcpy(slot, copy, strlen(copy) + 1);
    free(copy);
}

static char *format_neu_args(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    char *text = OliTxtFormatNeu(format, ap);
    va_end(ap);
    return text;
}

/* A text that has been formatted once, as part of a format: its "%%"
 * pairs take their second step and give "%", every other byte stands. */
static char *als_format(const char *text)
{
    size_t n = strlen(text);
    char *step = (char *)iRealloc_(NULL, n + 1, 0);
    memcpy(step, text, n + 1);
    OliProzentEinfach(step);
    char *out = (char *)iRealloc_(NULL, 2 * strlen(step) + 1, 0);
    char *w = out;
    for (const char *p = step; *p; p++) {
        *w++ = *p;
        if (*p == '%')
            *w++ = '%';
    }
    *w = 0;
    iFreeN_(&step);
    return out;
}

void StartOliErl(void)
{
    NERL = 0;
}

int AnzOliErl(void)
{
    return NERL;
}

void StoreOliNerl(void)
{
    NERL_OLD = NERL;
}

void RestoreOliNerl(void)
{
    NERL = NERL_OLD;
}

int RMOliErl(int k)
{
    NERL -= k;
    if (NERL < 0)
        NERL = 0;
    return NERL;
}

/* Adds an entry. symbol and text are formats of the arguments, or (with the
 * ...Text flags) texts formatted before, which are not formats any more. */
static int erl_add(const char *symbol, int symbolText, const char *text, int textText, va_list ap)
{
    char key[sizeof ERLAEUTPARAM[0]];
    symbol = symbol ? symbol : "";
    text = text ? text : "";
    slot_copy(key, sizeof key, symbol);
    for (int i = 0; i < NERL; i++)
        if (!strcmp(ERLAEUTPARAM[i], key))
            return 0;
    if (NERL >= OLI_ERL_MAX)
        return 0;

    char *fs = symbolText ? als_format(symbol) : iStrdup(symbol);
    char *ft = textText ? als_format(text) : iStrdup(text);
    char *fmt = format_neu_args("%s" OLI_CODE_REGULAR " - %s" OLI_CODE_REGULAR, fs, ft);
    char *zeile = OliTxtFormatNeu(fmt, ap);
    char *sym = OliTxtFormatNeu(fs, ap);

    int n = NERL;
    memcpy(ERLAEUTPARAM[n], key, sizeof key);
    slot_copy(ERLAEUTTEXT[n], sizeof ERLAEUTTEXT[n], text);
    slot_copy(ERLAEUT[n], sizeof ERLAEUT[n], zeile);
    int len = (int)strlen(ERLAEUT[n]);
    int slen = (int)strlen(sym);
    ERL_SYMBOL_LEN[n] = slen < len ? slen : len;
    NERL++;

    iFreeN_(&fs);
    iFreeN_(&ft);
    iFreeN_(&fmt);
    iFreeN_(&zeile);
    iFreeN_(&sym);
    return len;
}

static int erl_add_args(const char *symbol, int symbolText, const char *text, int textText, ...)
{
    va_list ap;
    va_start(ap, textText);
    int r = erl_add(symbol, symbolText, text, textText, ap);
    va_end(ap);
    return r;
}

int AddOliErl(const char *symbol, const char *text, ...)
{
    va_list ap;
    va_start(ap, text);
    int r = erl_add(symbol, 0, text, 0, ap);
    va_end(ap);
    return r;
}

int AddOliErlG(const char *format, const char *text, int value)
{
    char *symbol = format_neu_args(format ? format : "", value);
    int r = erl_add_args(symbol, 1, text, 0, value);
    iFreeN_(&symbol);
    return r;
}

int AddOliErlQ(const char *format, const char *sourceFormat, const char *source)
{
    int n = AddOliQuelle(source);
    char *text = format_neu_args(sourceFormat ? sourceFormat : "", n);
    int r = erl_add_args(format, 0, text, 1, source);
    iFreeN_(&text);
    return r;
}

int AddOliErlGQ(const char *format, const char *sourceFormat, int value, const char *source)
{
    char *symbol = format_neu_args(format ? format : "", value);
    int n = AddOliQuelle(source);
    char *text = format_neu_args(sourceFormat ? sourceFormat : "", n);
    int r = erl_add_args(symbol, 1, text, 1, value, source);
    iFreeN_(&symbol);
    iFreeN_(&text);
    return r;
}

/* The start of WriteOliErl and WriteOliErl2Sp: 1 when entries follow. */
static int erl_beginn(FILE *file)
{
    if (!file)
        return 0;
    if (!OLIWRT_ERL) {
        OLI_setYPositionCM(file, 1, 0.19f);
        return 0;
    }
    return NERL > 0;
}

/* One packed line: it is the small line's format, so its "%%" pairs take
 * that step before the line writer takes the next. */
static void erl_zeile(FILE *file, char *line, size_t len, int last)
{
    line[len >= 3 ? len - 3 : 0] = 0;
    if (last)
        OliTxtKuerzen(line, ERL_ZEILE_MAX);
    _OliTxtZeileS(file, OliProzentEinfach(line));
}

void WriteOliErl(FILE *file)
{
    if (!erl_beginn(file))
        return;
    double breite = OLI_BREITE_CM;
    double k = breite > 0.0 ? 160.0 * (breite - LINKERRAND) / breite : 160.0;
    int kapazitaet = (int)(k < 0 ? -floor(-k + 0.5) : floor(k + 0.5));

    /* A line holds whole entries (each followed by five blanks), so it can
     * be longer than the capacity when one entry alone is. */
    size_t cap = 0;
    for (int i = 0; i < NERL; i++)
        cap += strlen(ERLAEUT[i]) + 5;
    char *line = (char *)iRealloc_(NULL, cap + 1, 1);
    size_t len = 0;
    int count = 0;

    OLI_setYPositionCM(file, 1, 0.1f);
    for (int i = 0; i < NERL; i++) {
        size_t n = strlen(ERLAEUT[i]);
        int c = (int)n + 4;
        if (len > 0 && count + c > kapazitaet) {
            erl_zeile(file, line, len, 0);
            len = 0;
            count = 0;
        }
        memcpy(line + len, ERLAEUT[i], n);
        memcpy(line + len + n, "     ", 6);
        len += n + 5;
        count += c;
    }
    erl_zeile(file, line, len, 1);
    OLI_setYPositionCM(file, 1, 0.4f);
    iFreeN_(&line);
}

void WriteOliErl2Sp(FILE *file)
{
    if (!erl_beginn(file))
        return;
    OLI_setYPositionCM(file, 1, 0.1f);

    char symbol[sizeof ERLAEUT[0]];
    int w = 0;
    for (int i = 0; i < NERL; i++) {
        snprintf(symbol, sizeof symbol, "%.*s", ERL_SYMBOL_LEN[i], ERLAEUT[i]);
        int l = MT_String_Length(symbol);
        if (l > w)
            w = l;
    }
    OLISPALTEN_FONT = 3;
    Oli2SpaltenStart(0.0, w + 1);

    /* The cells are the formatted symbol and text of each entry line, which
     * is symbol, regular, " - ", text, regular. */
    const size_t trenn = strlen(OLI_CODE_REGULAR " - ");
    for (int i = 0; i < NERL; i++) {
        const char *zeile = ERLAEUT[i];
        size_t len = strlen(zeile), s = (size_t)ERL_SYMBOL_LEN[i];
        snprintf(symbol, sizeof symbol, "%.*s", (int)s, zeile);
        char text[sizeof ERLAEUT[0]] = "";
        if (len > s + trenn) {
            size_t tl = len - s - trenn;
            const size_t rl = strlen(OLI_CODE_REGULAR);
            if (tl >= rl && !strcmp(zeile + len - rl, OLI_CODE_REGULAR))
                tl -= rl;
            snprintf(text, sizeof text, "%.*s", (int)tl, zeile + s + trenn);
        }
        _OliSpaltenTxt(file, symbol);
        _OliSpaltenTxt(file, text);
    }
    OliSpaltenEnde(file);
}

void StartOliQuellenVerz(void)
{
    NQUELLEN = 0;
}

int AddOliQuelle(const char *source)
{
    char key[sizeof QUELLE[0]];
    slot_copy(key, sizeof key, source ? source : "");
    for (int i = 0; i < NQUELLEN; i++)
        if (!strcmp(QUELLE[i], key))
            return i + 1;
    if (NQUELLEN >= OLI_QUELLEN_MAX)
        return -1;
    memcpy(QUELLE[NQUELLEN], key, sizeof key);
    return ++NQUELLEN;
}

void WriteOliQuellen(FILE *file)
{
    if (!file || !OLIWRT_QUELLEN || NQUELLEN < 1)
        return;
    int n = NQUELLEN;
    OLI_reserveSpaceCM(file, (float)((n + 3) * OLI_ZEILENHOEHE_KLEIN_CM));
    fprintf(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    fprintf(file, "0 0 -1 -1\n");
    fprintf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.8f);
    OLI_setConvertionFlags(file, 1);
    fprintf(file, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; i++)
        fprintf(file, "  [%d] %s\n", i + 1, QUELLE[i]);
    fprintf(file, "0 0 -1 -1\n");
    fprintf(file, "#END_OF_TEXT\n");
    OLI_setConvertionFlags(file, 0);
}

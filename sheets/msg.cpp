// Message router: formats a message once and sends it where the output mode
// says (message sheet, console, message buffer, nowhere or a view area).
#include "msg.h"

#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/velkwin.h"
#include "scview.h"
#include "vatext.h"

int OUTPUT_MODE = 0;
int MSG_ON = 1;
int ONLY_QT_MSG = 0;
int MSG_VA_X = 15;
int MSG_VA_Y = 20;

static MSG_BUFFER_HOOKS g_bufHooks;
static int g_bufHooksSet = 0;
static MSG_VIEWAREA_HOOKS g_vaHooks;
static int g_vaHooksSet = 0;

// Mode 4 writes into the current view area through the view-area tools
// unless a caller has put its own drawing in their place.
static int vaText(int x, int y, const char *text)
{
    return VA_Text(x, y, text, nullptr);
}

static int vaTextB(int x, int y, const char *text)
{
    return VA_TextB(x, y, text, nullptr);
}

static const MSG_VIEWAREA_HOOKS VA_TOOLS = {VA_Fnt, VA_GetFgc, VA_Fgc, vaText, vaTextB};

static int viewAreaOpen(void)
{
    int area = VA_GetArea();
    return area >= 0 && area < SCVIEW_MAX && SCVIEW[area].ps_handle >= 0;
}

void MsgSetBufferHooks(const MSG_BUFFER_HOOKS *hooks)
{
    if (hooks) {
        g_bufHooks = *hooks;
        g_bufHooksSet = hooks->lineCount && hooks->line && hooks->add;
    } else {
        memset(&g_bufHooks, 0, sizeof g_bufHooks);
        g_bufHooksSet = 0;
    }
}

void MsgSetViewAreaHooks(const MSG_VIEWAREA_HOOKS *hooks)
{
    if (hooks) {
        g_vaHooks = *hooks;
        g_vaHooksSet = hooks->fnt && hooks->getFgc && hooks->fgc && hooks->text && hooks->textB;
    } else {
        memset(&g_vaHooks, 0, sizeof g_vaHooks);
        g_vaHooksSet = 0;
    }
}

static void resetTextPosition(void)
{
    MSG_VA_X = 15;
    MSG_VA_Y = 20;
}

/* A leading pair is a caret and a letter or digit. */
static int isPair(const char *p)
{
    return p[0] == '^' && p[1] && isalnum((unsigned char)p[1]);
}

static const char *skipPairs(const char *p)
{
    while (isPair(p))
        p += 2;
    return p;
}

/* Draws one part of a mode-4 line and returns the width it took. */
static int vaPart(const MSG_VIEWAREA_HOOKS *h, int bold, int x, int y, const char *from, size_t n)
{
    char part[MSG_MAXLEN + 1];
    if (n > MSG_MAXLEN)
        n = MSG_MAXLEN;
    memcpy(part, from, n);
    part[n] = '\0';
    return bold ? h->textB(x, y, part) : h->text(x, y, part);
}

static void viewAreaLine(const MSG_VIEWAREA_HOOKS *h, const char *msg)
{
    char line[MSG_MAXLEN + 1];
    snprintf(line, sizeof line, "%s", msg);
    size_t len = strlen(line);
    if (len && line[len - 1] == '\n')
        line[--len] = '\0';

    int font = 0x1000, step = 16;
    const char *p = line;
    while (isPair(p)) {
        if (p[1] == 'b')
            font |= 0x10000;
        else if (p[1] == 'p')
            font ^= 0x1000;
        else if (p[1] == '2')
            step = 8;
        p += 2;
    }
    h->fnt(font);

    const unsigned char CODE = 0xCE;
    int x = MSG_VA_X, y = MSG_VA_Y;
    const char *end = line + len;
    const char *c = (const char *)memchr(p, CODE, (size_t)(end - p));
    if (!c)
        c = end;
    if (c > p)
        x += vaPart(h, 0, x, y, p, (size_t)(c - p));
    p = c;
    while (p < end) {
        // p is at an opening code: its letter, then the coded part up to the
        // next code byte, which is skipped with the byte after it.
        char code = p + 1 < end ? (char)toupper((unsigned char)p[1]) : '\0';
        const char *body = p + 2 <= end ? p + 2 : end;
        const char *close = (const char *)memchr(body, CODE, (size_t)(end - body));
        const char *bodyEnd = close ? close : end;
        if (code == 'C') {
            int colour = 0;
            if (sscanf(body, "%d", &colour) == 1) {
                const char *blank = (const char *)memchr(body, ' ', (size_t)(bodyEnd - body));
                int old = h->getFgc();
                h->fgc(colour);
                if (blank)
                    x += vaPart(h, 0, x, y, blank + 1, (size_t)(bodyEnd - blank - 1));
                h->fgc(old);
            }
        } else if (code == 'B') {
            x += vaPart(h, 1, x, y, body, (size_t)(bodyEnd - body));
        }
        if (!close || end - close < 2)
            break;
        p = close + 2;
        const char *next = (const char *)memchr(p, CODE, (size_t)(end - p));
        if (!next)
            next = end;
        if (next > p)
            x += vaPart(h, 0, x, y, p, (size_t)(next - p));
        p = next;
    }
    MSG_VA_Y += step;
}

/* Mode 2: into the current message buffer, once per text of more than two
 * characters. */
static void bufferLine(const char *msg)
{
    if (!g_bufHooksSet)
        return;
    int n = g_bufHooks.lineCount();
    if (n < 0)
        return;
    size_t len = strlen(msg);
    if (len > 2) {
        for (int i = 0; i < n; ++i) {
            const char *l = g_bufHooks.line(i);
            if (l && strncmp(l, msg, len) == 0)
                return;
        }
    }
    char slot[MSG_MAXLEN];
    snprintf(slot, sizeof slot, "%.*s\n", MSG_MAXLEN - 2, msg);
    g_bufHooks.add(slot);
}

static void console(const char *text)
{
    puts(skipPairs(text));
}

void MsgText(const char *text)
{
    // Only an empty format is ignored (in Msg); a message that formats to
    // nothing is routed like any other.
    if (!MSG_ON || !text)
        return;
    char msg[MSG_MAXLEN + 1];
    snprintf(msg, sizeof msg, "%s", text);

    int mode = OUTPUT_MODE;
    if (mode < 0 || mode > 4)
        mode = 0;
    if (ONLY_QT_MSG && (mode == 0 || mode == 4)) {
        OUTPUT_MODE = 1;
        mode = 1;
    }
    switch (mode) {
    case 0:
        PrintMessage("%s", skipPairs(msg));
        break;
    case 1:
        console(msg);
        break;
    case 2:
        bufferLine(msg);
        break;
    case 3:
        break;
    case 4:
        // Without a view area to write into the message goes to the
        // console rather than nowhere.
        if (g_vaHooksSet)
            viewAreaLine(&g_vaHooks, msg);
        else if (viewAreaOpen())
            viewAreaLine(&VA_TOOLS, msg);
        else
            console(msg);
        break;
    }
}

static void formatInto(char *buf, size_t size, const char *format, va_list ap)
{
    vsnprintf(buf, size, format, ap);
}

void Msg(const char *format, ...)
{
    if (!MSG_ON || !format || !*format)
        return;
    char buf[MSG_MAXLEN + 1];
    va_list ap;
    va_start(ap, format);
    formatInto(buf, sizeof buf, format, ap);
    va_end(ap);
    MsgText(buf);
}

void MsgModeSet(int mode)
{
    OUTPUT_MODE = mode;
    if (mode == 4)
        resetTextPosition();
}

/* Routes a text with the mode set for this one message. */
static void routeInMode(int mode, const char *text)
{
    int old = OUTPUT_MODE;
    OUTPUT_MODE = mode;
    if (mode == 4)
        resetTextPosition();
    MsgText(text);
    OUTPUT_MODE = old;
    if (old == 4)
        resetTextPosition();
}

void MsgM(int mode, const char *format, ...)
{
    if (!MSG_ON || !format || !*format)
        return;
    char buf[MSG_MAXLEN + 1];
    va_list ap;
    va_start(ap, format);
    formatInto(buf, sizeof buf, format, ap);
    va_end(ap);
    routeInMode(mode, buf);
}

/* Formats and wraps ("^bFEHLER: %s!" and its kin), then routes: a negative
 * mode in the current one, any other for this message only. */
static void wrapped(int mode, const char *wrap, const char *format, va_list ap)
{
    if (!MSG_ON || !format || !*format)
        return;
    char text[MSG_MAXLEN + 1], out[MSG_MAXLEN + 1];
    formatInto(text, sizeof text, format, ap);
    snprintf(out, sizeof out, wrap, text);
    if (mode < 0)
        MsgText(out);
    else
        routeInMode(mode, out);
}

#define WRAP_FEHLER "^bFEHLER: %s!"
#define WRAP_WARNUNG "^bWARNUNG: %s!"
#define WRAP_HINWEIS "^bHINWEIS: %s."

void MsgError(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(-1, WRAP_FEHLER, format, ap);
    va_end(ap);
}

void MsgWarning(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(-1, WRAP_WARNUNG, format, ap);
    va_end(ap);
}

void MsgHinweis(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(-1, WRAP_HINWEIS, format, ap);
    va_end(ap);
}

void MsgMError(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(mode, WRAP_FEHLER, format, ap);
    va_end(ap);
}

void MsgMWarning(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(mode, WRAP_WARNUNG, format, ap);
    va_end(ap);
}

void MsgMHinweis(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    wrapped(mode, WRAP_HINWEIS, format, ap);
    va_end(ap);
}

void iMsgSetOff(void)
{
    MSG_ON = 0;
}

void iMsgSetOn(void)
{
    MSG_ON = 1;
}

void iMsgSetQt(int on)
{
    ONLY_QT_MSG = on;
}

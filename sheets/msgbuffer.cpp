// Message buffers (MsgBuffer...): ten buffers of line slots that mode 2 of
// the message router fills, and their outputs on the console, the message
// sheet, as a Yes/No question and boxed in an OLI document.
#include "msgbuffer.h"

#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <string>

#include "base/kvxalloc.h"
#include "oli/olitextbuffer.h"
#include "platform/velkwin.h"

// Mode 2 of the router reaches these buffers only through the hooks that MsgBufferOpen installs:
// it claims the first free buffer, makes it current (AKTBUFFER), and hookAdd then appends each
// routed line to that buffer. A buffer's lines live in one block of MSGBUFFER_LINE-byte slots, and
// MsgBufferNrLine addresses slot i inside it. The outputs read the lines back and pass each one as
// a "%s" argument. MsgBufferClose frees the block and marks the buffer free but leaves AKTBUFFER
// unchanged, so later mode-2 messages aimed at that closed buffer are dropped.
int MSGBUFFERFREE[MSGBUFFER_N] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int MSGLINE[MSGBUFFER_N];
int MAXMSGLINE[MSGBUFFER_N];
char *MSGBUFFER[MSGBUFFER_N];
char MSGBUFFERTITEL[MSGBUFFER_N][200];
int MSGBUFFERSYMBOL[MSGBUFFER_N] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int AKTBUFFER = 0;
int MSG_VIEWAREA_BGC = -1;
int MSGBUFFERNR_VA = 0;

namespace {

bool valid(int n)
{
    return n >= 0 && n < MSGBUFFER_N;
}

bool open(int n)
{
    return valid(n) && !MSGBUFFERFREE[n];
}

// The router's side of mode 2: the current buffer's lines and the adding
// of one stored line.
int hookCount(void)
{
    // Returning -1 tells the router that no buffer is open, and the router then drops the message.
    return open(AKTBUFFER) ? MSGLINE[AKTBUFFER] : -1;
}

const char *hookLine(int i)
{
    return MsgBufferNrLine(AKTBUFFER, i);
}

void hookAdd(const char *line)
{
    int n = AKTBUFFER;
    if (!open(n))
        return;
    // The block grows by 10 slots at a time: with MAXMSGLINE 0 the first add reallocates to 10
    // slots (5000 bytes), and the 11th add grows it to 20.
    if (MSGLINE[n] >= MAXMSGLINE[n]) {
        MSGBUFFER[n] = (char *)iRealloc_(MSGBUFFER[n], (size_t)(MAXMSGLINE[n] + 10) * MSGBUFFER_LINE, 0);
        MAXMSGLINE[n] += 10;
    }
    snprintf(MSGBUFFER[n] + (size_t)MSGLINE[n] * MSGBUFFER_LINE, MSGBUFFER_LINE, "%s", line);
    ++MSGLINE[n];
}

const MSG_BUFFER_HOOKS HOOKS = {hookCount, hookLine, hookAdd};

// A stored line as shown: without its leading caret pairs and line feed.
std::string shown(const char *line)
{
    // Each caret followed by a letter or digit is skipped as a pair, so "^a^1Text\n" is shown as
    // "Text"; a caret followed by anything else stays.
    while (line[0] == '^' && line[1] && isalnum((unsigned char)line[1]))
        line += 2;
    std::string s(line);
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

void fillMessageSheet(int n)
{
    Init_Message();
    for (int i = 0; i < MSGLINE[n]; ++i)
        Fill_Message(shown(MsgBufferNrLine(n, i)).c_str());
}

int ask(int deflt)
{
    // The answer is No (0) without asking when messages are off, no current buffer is open, or
    // console mode is set.
    if (!MSG_ON || !open(AKTBUFFER) || OUTPUT_MODE == 1)
        return 0;
    fillMessageSheet(AKTBUFFER);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(deflt);
}

} // namespace

extern "C" {

const char *MsgBufferNrLine(int n, int i)
{
    // Null is returned for a closed buffer, an index outside 0..lines-1, or a buffer that has no
    // block yet.
    if (!open(n) || i < 0 || i >= MSGLINE[n] || !MSGBUFFER[n])
        return nullptr;
    return MSGBUFFER[n] + (size_t)i * MSGBUFFER_LINE;
}

int MsgBufferOpen(void)
{
    for (int n = 0; n < MSGBUFFER_N; ++n) {
        if (!MSGBUFFERFREE[n])
            continue;
        MSGBUFFERFREE[n] = 0;
        MSGLINE[n] = 0;
        // The slots of an earlier use are taken again as the buffer grows.
        MAXMSGLINE[n] = 0;
        MSGBUFFERSYMBOL[n] = -1;
        // The new buffer becomes current, and the hooks are installed again at every open.
        AKTBUFFER = n;
        MsgSetBufferHooks(&HOOKS);
        return n;
    }
    return -1;
}

int MsgBufferSet(int n)
{
    // Results are 2 for a number outside 0..9, 1 for a buffer that is not open, and 0 when done;
    // MsgBufferTitel uses the same codes.
    if (!valid(n))
        return 2;
    if (MSGBUFFERFREE[n])
        return 1;
    AKTBUFFER = n;
    return 0;
}

int MsgBufferTitel(int n, const char *title)
{
    if (!valid(n))
        return 2;
    if (MSGBUFFERFREE[n])
        return 1;
    snprintf(MSGBUFFERTITEL[n], sizeof MSGBUFFERTITEL[n], "%s", title ? title : "");
    return 0;
}

int MsgBufferNrGetLines(int n)
{
    // A closed buffer counts as 0 lines, so an empty open buffer and a closed one give the same
    // count.
    return open(n) ? MSGLINE[n] : 0;
}

int MsgBufferGetLines(void)
{
    return MsgBufferNrGetLines(AKTBUFFER);
}

void MsgBufferSetViewareaBgc(int colour)
{
    MSG_VIEWAREA_BGC = colour;
}

int MsgBufferSetSymbol(int n, int symbol)
{
    // The symbol is stored even for a closed buffer, and MsgBufferOpen resets it to -1; n is
    // returned either way.
    if (valid(n))
        MSGBUFFERSYMBOL[n] = symbol;
    return n;
}

void MsgAddBuffer(const char *format, ...)
{
    if (!format)
        return;
    char text[MSG_MAXLEN + 1];
    va_list ap;
    va_start(ap, format);
    // The text is formatted once here, cut at MSG_MAXLEN characters, and then passed as an
    // argument of "%s" so the router never formats it again.
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    MsgM(2, "%s", text);
}

int MsgBufferNrOut(int n, int mode)
{
    if (!MSG_ON || !open(n))
        return 0;
    MsgModeSet(mode);
    if (mode == 1) {
        // Each line as a text of its own, never as a format.
        for (int i = 0; i < MSGLINE[n]; ++i) {
            std::string line(MsgBufferNrLine(n, i));
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            Msg("%s", line.c_str());
        }
        return 0;
    }
    if (mode == 4)
        return MsgBufferVA_Display(n, 0, nullptr, nullptr);
    fillMessageSheet(n);
    // Only a symbol above 0 is placed; both -1 and 0 leave the sheet without one.
    if (MSGBUFFERSYMBOL[n] > 0)
        Set_Message_Symbol(MSGBUFFERSYMBOL[n], 1, 0, 0);
    Draw_Message();
    return 0;
}

int MsgBufferOut(int mode)
{
    return MsgBufferNrOut(AKTBUFFER, mode);
}

int MsgBufferVA_QuestionAgain(void)
{
    // 1 is also the result when nothing is shown; otherwise the result is 0 only if the check
    // button below the lines was ticked.
    if (!MSG_ON || !open(AKTBUFFER))
        return 1;
    int ticked = 0;
    MsgModeSet(4);
    MsgBufferVA_Display(AKTBUFFER, 1, nullptr, &ticked);
    return ticked ? 0 : 1;
}

int MsgBufferVA_Question(const char *text)
{
    if (!MSG_ON || !open(AKTBUFFER))
        return 0;
    int ticked = 0;
    MsgModeSet(4);
    MsgBufferVA_Display(AKTBUFFER, 0, text, &ticked);
    return ticked ? 1 : 0;
}

int MsgBufferFrageJa(void)
{
    return ask(1);
}

int MsgBufferFrageNein(void)
{
    return ask(0);
}

void MsgBufferOliOut(FILE *file)
{
    // Nothing is written for a null file or when no current buffer is open.
    if (!file || !open(AKTBUFFER))
        return;
    StartOliTextbuffer(4);
    for (int i = 0; i < MSGLINE[AKTBUFFER]; ++i) {
        std::string line(MsgBufferNrLine(AKTBUFFER, i));
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        AddOliTextbuffer(4, "\xCE" "b%s", line.c_str());
    }
    WriteOliTextbufferBoxed(file, 4, -1);
}

void MsgBufferClose(int n)
{
    if (!open(n))
        return;
    MSGBUFFERTITEL[n][0] = '\0';
    if (MSGBUFFER[n])
        iFreeN_(&MSGBUFFER[n]);
    MAXMSGLINE[n] = 0;
    MSGLINE[n] = 0;
    MSGBUFFERFREE[n] = 1;
}

} // extern "C"

// Guillemet strings and quoted strings: readers and writers over an open
// FILE, and white-space trimming. A carriage return counts as white space, so
// files that still carry CR LF read the same as LF files.
#include "guillemet.h"
#include "kvxctype.h"

#include <string.h>

static const int GUILLEMET_OPEN = 0xAE;
static const int GUILLEMET_CLOSE = 0xAF;
static const int VELK_STRING_MAX = 99; // text bytes; the buffer holds 100

extern "C" {

int Get_Next_VELK_Character(FILE *file)
{
    if (!file)
        return EOF;
    int c;
    do
        c = getc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

int Get_VELK_String(FILE *file, char *buffer)
{
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    if (Get_Next_VELK_Character(file) != GUILLEMET_OPEN)
        return 0;
    int n = 0;
    for (;;) {
        int c = getc(file);
        if (c == EOF || c == GUILLEMET_CLOSE)
            break;
        if (n == VELK_STRING_MAX) {
            // The 100th byte is not the closing one: the text is cut to 99
            // bytes and the reader stops here, the rest of it unread.
            break;
        }
        buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

int Put_VELK_String(FILE *file, const char *text)
{
    if (!file)
        return 1;
    return fprintf(file, "\xAE%s\xAF", text ? text : "") > 0 ? 0 : 1;
}

int Get_Quoted_String(FILE *file, char *buffer, int size, int open, int close)
{
    if (!buffer || size <= 0 || !file)
        return -1;
    buffer[0] = '\0';
    int c;
    do
        c = getc(file);
    while (c != EOF && kvx_isspace(c));
    if (c == EOF || c != (unsigned char)open)
        return 0;
    int n = 0;
    while ((c = getc(file)) != EOF && c != (unsigned char)close) {
        if (n < size - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

int Put_Quoted_String(FILE *file, const char *text, int open, int close)
{
    if (!file)
        return 1;
    return fprintf(file, "%c%s%c", (char)open, text ? text : "", (char)close) > 0 ? 0 : 1;
}

int Remove_String_Spaces(char *text, int flags)
{
    if (!text || !*text)
        return 0;
    size_t len = strlen(text);
    if (flags & 2) {
        while (len > 0 && kvx_isspace(text[len - 1]))
            --len;
        text[len] = '\0';
    }
    if (flags & 1) {
        size_t skip = 0;
        while (skip < len && kvx_isspace(text[skip]))
            ++skip;
        memmove(text, text + skip, len - skip + 1);
        len -= skip;
    }
    return (int)len;
}

int Copy_String_Spaces(const char *source, char *target, int size, int flags)
{
    if (!target || size <= 0)
        return 0;
    snprintf(target, (size_t)size, "%s", source ? source : "");
    int len = Remove_String_Spaces(target, flags & 3);
    if (flags & 4) {
        while (len < size - 1)
            target[len++] = ' ';
        target[len] = '\0';
    }
    return len;
}

} // extern "C"

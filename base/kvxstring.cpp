// String tools: trimming, fill characters, white space, substitution, search,
// word splitting and the eight-slot result pool of left, right and mid.
#include "kvxstring.h"
#include "kvxctype.h"

#include "platform/velkgrft.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern "C" {

// Only the blank is stepped over, so a tab or line feed before the blanks stops the cut; for "ab
// " len is 4, end stops at 2, and 2 is returned.
int strtrimr(char *text)
{
    if (!text)
        return 0;
    size_t len = strlen(text), end = len;
    while (end > 0 && text[end - 1] == ' ')
        --end;
    text[end] = '\0';
    return (int)(len - end);
}

// The loop starts at index strlen, so the terminator is passed over first; for "ab \n", indices 4
// and 3 are skipped, index 2 becomes a zero byte and index 1 stops the loop, so 1 is returned and
// the text reads "ab".
int StrClrEndeBlanks(char *text)
{
    if (!text)
        return -1;
    int i = (int)strlen(text);
    for (; i >= 0; --i) {
        char c = text[i];
        if (c == '\0' || c == '\n')
            continue;
        if (c != ' ')
            break;
        text[i] = '\0';
    }
    return i;
}

// Bytes are handled as unsigned char so that the values 0xFE, 0xFD and 0xFC compare and store
// exactly; every byte is visited, so the count equals strlen.
int t_insert_fillchar(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (unsigned char *p = (unsigned char *)text; *p; ++p, ++n) {
        if (*p == ' ')
            *p = 0xFE;
        else if (*p == '\n')
            *p = 0xFD;
        else if (*p == '\r')
            *p = 0xFC;
    }
    return n;
}

// This is the exact inverse of t_insert_fillchar, so any 0xFE, 0xFD or 0xFC that stood in the text
// before the insert also comes back as a blank, line feed or carriage return.
int t_clear_fillchar(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (unsigned char *p = (unsigned char *)text; *p; ++p, ++n) {
        if (*p == 0xFE)
            *p = ' ';
        else if (*p == 0xFD)
            *p = '\n';
        else if (*p == 0xFC)
            *p = '\r';
    }
    return n;
}

// dst never runs ahead of src, so one buffer serves as both input and output; a leading or
// trailing run also becomes one blank, so " a\t\n b" gives " a b".
char *del_whitespace_string(char *text)
{
    if (!text)
        return text;
    char *dst = text;
    for (const char *src = text; *src;) {
        if (kvx_isspace(*src)) {
            *dst++ = ' ';
            while (kvx_isspace(*src))
                ++src;
        } else {
            *dst++ = *src++;
        }
    }
    *dst = '\0';
    return text;
}

char *del_whitespace_copy(const char *text)
{
    if (!text)
        return NULL;
    // A null from strdup passes through del_whitespace_string unchanged, so a failed copy gives
    // null.
    char *copy = strdup(text);
    return del_whitespace_string(copy);
}

// Only the first byte of zeichen is matched; the first pass counts the hits so that the output can
// be sized exactly before the second pass copies.
char *substitute_zeichen_string(const char *text, const char *zeichen, const char *replacement,
                                int *count)
{
    int found = 0;
    if (text && zeichen) {
        for (const char *p = text; *p; ++p)
            if (*p == *zeichen)
                ++found;
    }
    if (count)
        *count = found;
    if (!text || found == 0)
        return (char *)text; // the caller's own text, not a copy
    if (!replacement)
        replacement = "";
    size_t rlen = strlen(replacement);
    // Each hit trades one byte for rlen bytes: "a,b,c" with "," and "; " needs 5 - 2 + 2·2 + 1 = 8
    // bytes for "a; b; c".
    size_t size = strlen(text) - (size_t)found + (size_t)found * rlen + 1;
    char *out = (char *)malloc(size);
    if (!out)
        return NULL;
    char *dst = out;
    for (const char *p = text; *p; ++p) {
        if (*p == *zeichen) {
            memcpy(dst, replacement, rlen);
            dst += rlen;
        } else {
            *dst++ = *p;
        }
    }
    *dst = '\0';
    return out;
}

// Either way, text[n] is written, so the buffer needs n + 1 bytes even when the text is shorter
// than n.
void set_string_constantsize(char *text, int n)
{
    if (!text || n < 0)
        return;
    size_t len = strlen(text);
    if (len < (size_t)n)
        memset(text + len, ' ', (size_t)n - len);
    text[n] = '\0';
}

// A hit gives its index from the start of text, not from start; the unsigned cast sends a negative
// start past strlen, so that case also gives 0.
int instr(int start, const char *text, const char *pattern)
{
    if (!text || !pattern)
        return -1;
    if ((unsigned)start > strlen(text))
        return 0;
    const char *hit = strstr(text + start, pattern);
    return hit ? (int)(hit - text) : -1;
}

// Each count marks the start of a run of non-space bytes; string_split depends on this same
// kvx_isspace test to find exactly these runs again.
int str_count_args(const char *text)
{
    int n = 0;
    if (!text)
        return 0;
    for (const char *p = text; *p;) {
        while (kvx_isspace(*p))
            ++p;
        if (!*p)
            break;
        ++n;
        while (*p && !kvx_isspace(*p))
            ++p;
    }
    return n;
}

int string_split(const char *text, int *count, char ***words)
{
    int n = str_count_args(text);
    if (n == 0)
        return 0;
    char **list = (char **)malloc((size_t)n * sizeof *list);
    if (!list)
        return 0;
    int i = 0;
    // Bounded by i < n, the second scan takes the words in the same order as the count, so list is
    // filled exactly.
    for (const char *p = text; *p && i < n;) {
        while (kvx_isspace(*p))
            ++p;
        const char *begin = p;
        while (*p && !kvx_isspace(*p))
            ++p;
        size_t len = (size_t)(p - begin);
        list[i] = (char *)malloc(len + 1);
        // When a word cannot be allocated, every earlier word and the array are freed, and count
        // and words stay untouched.
        if (!list[i]) {
            while (i > 0)
                free(list[--i]);
            free(list);
            return 0;
        }
        memcpy(list[i], begin, len);
        list[i][len] = '\0';
        ++i;
    }
    if (count)
        *count = n;
    if (words)
        *words = list;
    else {
        for (i = 0; i < n; ++i)
            free(list[i]);
        free(list);
    }
    return 1;
}

// The pool: results stay valid for the next seven calls of the three tools.
enum { POOL_SLOTS = 8 };
// Each slot owns a buffer of this file; string_tag is -1 where the last store allocated the buffer
// and 0 where it reused one, and str_free frees only the first kind.
static char *strings[POOL_SLOTS];
static int string_tag[POOL_SLOTS];
static int string_next;

// Slots are taken round-robin, so the ninth store reuses the first slot's buffer and overwrites
// its earlier result.
static char *pool_store(const char *src, size_t k)
{
    int i = string_next;
    string_next = (string_next + 1) % POOL_SLOTS;
    // The source may be an earlier result held in this very slot (left of a
    // left eight calls back): keep its place across the growth and copy with
    // memmove.
    size_t len = strings[i] ? strlen(strings[i]) : 0;
    uintptr_t at = (uintptr_t)src, base = (uintptr_t)strings[i];
    int inside = strings[i] && at >= base && at <= base + len;
    size_t offset = inside ? (size_t)(src - strings[i]) : 0;
    if (strings[i] && len >= k + 1) {
        string_tag[i] = 0;
    } else {
        char *grown = (char *)realloc(strings[i], k + 1);
        if (!grown) {
            fputs("Assertion failed: NULL != strings[i]\n", stderr);
            abort();
        }
        strings[i] = grown;
        string_tag[i] = -1;
        // realloc may move the buffer, so a source lying inside it is rebased by its offset before
        // the copy.
        if (inside)
            src = grown + offset;
    }
    memmove(strings[i], src, k);
    strings[i][k] = '\0';
    return strings[i];
}

char *left(const char *text, int n)
{
    if (!text)
        text = "";
    size_t len = strlen(text);
    // k is clamped to the range 0..strlen: left("abc", 5) copies 3 bytes, and a negative n gives
    // "".
    size_t k = n <= 0 ? 0 : ((size_t)n < len ? (size_t)n : len);
    return pool_store(text, k);
}

char *right(const char *text, int n)
{
    if (!text)
        text = "";
    size_t len = strlen(text);
    size_t k = n <= 0 ? 0 : ((size_t)n < len ? (size_t)n : len);
    // The source begins k bytes before the end: right("abcdef", 2) starts at index 4 and gives
    // "ef".
    return pool_store(text + len - k, k);
}

char *mid(const char *text, int start, int n)
{
    if (!text || start < 0)
        return NULL;
    size_t len = strlen(text);
    if ((size_t)start >= len)
        return NULL;
    // The text's last character is never part of the result.
    size_t avail = len - (size_t)start - 1;
    // For mid("abcdef", 1, 10), avail is 6 - 1 - 1 = 4, so k is 4 and the result is "bcde".
    size_t k = n <= 0 ? 0 : ((size_t)n < avail ? (size_t)n : avail);
    return pool_store(text + start, k);
}

// Matching is by address only, so a text not from the pool, or a slot reused since its allocation,
// is left alone.
void str_free(char *text)
{
    if (!text)
        return;
    for (int i = 0; i < POOL_SLOTS; ++i) {
        if (strings[i] == text && string_tag[i] != 0) {
            free(strings[i]);
            strings[i] = NULL;
            string_tag[i] = 0;
            return;
        }
    }
}

int StringLaengeNetto(const char *text)
{
    return MT_String_Length(text);
}

} // extern "C"

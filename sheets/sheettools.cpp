// Text and file tools of the sheet code: keyword lines, guillemet texts,
// name trimming, text widths, code page conversion of German letters,
// file-name checks and the out-of-memory stop.
#include "sheettools.h"

#include "base/guillemet.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

#include <stdlib.h>
#include <string.h>

// Each routine's static buffer has 512 bytes, so converted texts keep at most 511 bytes; special
// strings keep at most 255.
enum { TOOL_BUFFER = 512, TOOL_TEXT_MAX = TOOL_BUFFER - 1, SPECIAL_MAX = 255 };

// Copies at most 511 bytes of text into a routine's static buffer.
static char *copy_in(char *buffer, const char *text)
{
    // A null text becomes empty; longer texts are cut at 511 bytes.
    snprintf(buffer, TOOL_BUFFER, "%s", text ? text : "");
    return buffer;
}

// Replaces bytes by a table of pairs (from, to) in place.
static char *map_bytes(char *text, const unsigned char (*pairs)[2], int n)
{
    for (unsigned char *p = (unsigned char *)text; *p; ++p) {
        for (int i = 0; i < n; ++i) {
            // Each byte is looked up once and stops at its first match, so a byte produced by one
            // pair is not mapped again by a later pair.
            if (*p == pairs[i][0]) {
                *p = pairs[i][1];
                break;
            }
        }
    }
    return text;
}

// Windows-1252 -> code page 850: Ä Ö Ü ß ä ö ü.
static const unsigned char WIN_TO_OEM[][2] = {
    {196, 142}, {214, 153}, {220, 154}, {223, 225}, {228, 132}, {246, 148}, {252, 129},
};

// Replaces every from by to in place; the length.
static int replace_char(char *text, char from, char to)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == from)
            text[n] = to;
    return n;
}

static void show_message(const char *const *lines, int n)
{
    Init_Message();
    for (int i = 0; i < n; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}

extern "C" {

// Searches from the file's start for the first line beginning with key; 1 when found, else 0. An
// integer right after the key goes to value: key "WIDTH" on line "WIDTH 40" stores 40. Without a
// number value keeps its content, but the result is still 1.
int Spool_to_Keyword(const char *key, FILE *file, int *value)
{
    if (!key || !file)
        return 0;
    rewind(file);
    size_t klen = strlen(key);
    char line[TOOL_BUFFER];
    // Lines over 511 bytes arrive in pieces, and each piece is tested as if it began a line.
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, key, klen) != 0)
            continue;
        int v;
        if (value && sscanf(line + klen, "%d", &v) == 1)
            *value = v;
        return 1;
    }
    return 0;
}

char *fgets_nl(char *buffer, int size, FILE *file)
{
    if (!buffer || size <= 0 || !file)
        return NULL;
    if (!fgets(buffer, size, file))
        return NULL;
    size_t len = strlen(buffer);
    // Removes one trailing newline and a carriage return just before it; a lone carriage return
    // stays.
    if (len > 0 && buffer[len - 1] == '\n') {
        buffer[--len] = '\0';
        if (len > 0 && buffer[len - 1] == '\r')
            buffer[--len] = '\0';
    }
    return buffer;
}

int Get_Next_Special_Character(FILE *file)
{
    return Get_Next_VELK_Character(file);
}

// Reads into buffer, which needs 256 bytes, and returns the length, or -1 when
// Get_Next_VELK_Character does not return 0xAE. The text ends at 0xAF, at end of file or after 255
// bytes; the closing byte is not stored.
int Get_Special_String(FILE *file, char *buffer)
{
    if (!file || !buffer)
        return -1;
    if (Get_Next_VELK_Character(file) != 0xAE)
        return -1;
    int n = 0;
    for (;;) {
        if (n == SPECIAL_MAX) {
            // Cut here; a closing byte that follows at once still belongs
            // to this text.
            int c = getc(file);
            if (c != 0xAF && c != EOF)
                ungetc(c, file);
            break;
        }
        int c = getc(file);
        if (c == EOF || c == 0xAF)
            break;
        buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

// Trims spaces at both ends; the result lives in a static buffer that the next call overwrites.
char *Stripname(const char *text)
{
    static char buffer[TOOL_BUFFER];
    copy_in(buffer, text);
    size_t len = strlen(buffer);
    while (len > 0 && buffer[len - 1] == ' ')
        buffer[--len] = '\0';
    size_t lead = strspn(buffer, " ");
    memmove(buffer, buffer + lead, len - lead + 1);
    return buffer;
}

// Cuts or pads with spaces to exactly length bytes, length clamped to 0 to 511: "ab" with 5 gives
// "ab   ", "abcdef" with 3 gives "abc".
char *Expand_Name(const char *text, int length)
{
    static char buffer[TOOL_BUFFER];
    int n = length < 0 ? 0 : (length > TOOL_TEXT_MAX ? TOOL_TEXT_MAX : length);
    snprintf(buffer, (size_t)n + 1, "%s", text ? text : "");
    size_t len = strlen(buffer);
    // len never exceeds n, because snprintf wrote at most n bytes before the terminator.
    memset(buffer + len, ' ', (size_t)n - len);
    buffer[n] = '\0';
    return buffer;
}

int Significant_Text_Length(const char *text)
{
    if (!text)
        return 0;
    int len = (int)strlen(text);
    while (len > 0 && text[len - 1] == ' ')
        --len;
    return len;
}

// Width in pixels in the current font, taken from the text's extent box as right minus left.
int Get_TextLength(const char *text)
{
    if (!text)
        return 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(text, (int)strlen(text), &left, &top, &right, &bottom);
    return right - left;
}

int Get_TextLength_Using_Font(const char *text, int font)
{
    // The library's naming: Pop selects a font and keeps the one before,
    // Push brings that one back.
    Pop_RFont(font);
    int width = Get_TextLength(text);
    Push_RFont();
    return width;
}

// Works on a copy in its own static buffer; WinCharName maps back with the reverse pairs.
char *VelkCharName(const char *text)
{
    static char buffer[TOOL_BUFFER];
    return map_bytes(copy_in(buffer, text), WIN_TO_OEM, 7);
}

char *WinCharName(const char *text)
{
    static char buffer[TOOL_BUFFER];
    static const unsigned char OEM_TO_WIN[][2] = {
        {129, 252}, {132, 228}, {142, 196}, {148, 246}, {153, 214}, {154, 220}, {225, 223},
    };
    return map_bytes(copy_in(buffer, text), OEM_TO_WIN, 7);
}

char *HTMLCharName(const char *text)
{
    static char buffer[TOOL_BUFFER];
    size_t pos = 0;
    // Copying stops once more than 503 bytes are written, so the longest entity of 7 bytes still
    // fits: at worst 503 + 7 = 510, with the terminator at byte 510.
    for (const unsigned char *p = (const unsigned char *)(text ? text : ""); *p && pos <= 503; ++p) {
        const char *entity = NULL;
        switch (*p) {
        case 129: entity = "&uuml;"; break;
        case 132: entity = "&auml;"; break;
        case 142: entity = "&Auml;"; break;
        case 148: entity = "&ouml;"; break;
        case 153: entity = "&Ouml;"; break;
        case 154: entity = "&Uuml;"; break;
        case 225: entity = "&szlig;"; break;
        default: break;
        }
        if (entity) {
            size_t n = strlen(entity);
            memcpy(buffer + pos, entity, n);
            pos += n;
        } else {
            buffer[pos++] = (char)*p;
        }
    }
    buffer[pos] = '\0';
    return buffer;
}

char *FORTRAN_String(const char *text)
{
    static char buffer[TOOL_BUFFER];
    // Every apostrophe is replaced by byte 0xB4.
    static const unsigned char APOSTROPHE[][2] = {{'\'', 0xB4}};
    return map_bytes(copy_in(buffer, text), APOSTROPHE, 1);
}

// Turns spaces into '?' and returns the text length, 0 for null; unpacking turns every '?' into a
// space, including any that were in the text before packing.
int Pack_SendingString(char *text)
{
    return replace_char(text, ' ', '?');
}

int UnPack_SendingString(char *text)
{
    return replace_char(text, '?', ' ');
}

int ValidWinFileName(const char *name, int show)
{
    // A null or empty name is accepted; only "." and ".." and names with one of the nine listed
    // characters are refused, with a message when show is set.
    if (!name || !*name)
        return 1;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (show) {
            const char *lines[] = {"Eine Datei darf weder '.' noch '..' heißen!"};
            show_message(lines, 1);
        }
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|")) {
        if (show) {
            const char *lines[] = {"Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"};
            show_message(lines, 1);
        }
        return 0;
    }
    return 1;
}

// Zero counts as positive and gives 1.
int signum(double value)
{
    return value >= 0 ? 1 : -1;
}

void Malloc_Exit(void)
{
    const char *lines[] = {
        "Die Aktion erfordert eine Speicherkapazität, die",
        "vom Rechner zur Zeit nicht zur Verfügung gestellt",
        "wird. Die Sitzung muß leider abgebrochen werden.",
    };
    show_message(lines, 3);
    // Ends the program with status 0 once the message has been drawn.
    exit(0);
}

} // extern "C"

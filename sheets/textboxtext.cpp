// Multi-line texts in text files: the length line and the quoted chunks of
// at most 100 characters, written and read back.
#include "textboxtext.h"
#include "sheettools.h"

#include <stdlib.h>
#include <string.h>

enum { CHUNK = 100, MAX_CHUNKS = 100000, QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF, NEWLINE_BYTE = 1 };

extern "C" {

char *Create_TextBoxBuffer(const char *source, int n)
{
    if (n < 0)
        n = 0;
    // Room for the newline of a new box even when n is 0.
    size_t size = (size_t)(n > 0 ? n : 1) + 1;
    char *buffer = (char *)calloc(size, 1);
    if (!buffer)
        return nullptr;
    if (source)
        strncpy(buffer, source, (size_t)n);
    else
        buffer[0] = '\n';
    return buffer;
}

void Write_TextBoxText(FILE *file, const char *text)
{
    if (!file)
        return;
    size_t len = text ? strlen(text) : 0;
    fprintf(file, "TXB%d\n", (int)len);
    for (size_t at = 0; at < len; at += CHUNK) {
        fputc(QUOTE_OPEN, file);
        for (size_t i = at; i < len && i < at + CHUNK; ++i)
            fputc(text[i] == '\n' ? (int)NEWLINE_BYTE : (unsigned char)text[i], file);
        fputc(QUOTE_CLOSE, file);
        fputc('\n', file);
    }
}

char *Read_TextBoxText(FILE *file)
{
    if (!file)
        return nullptr;
    if (Get_Next_Special_Character(file) != 'T')
        return nullptr;
    int n = 0;
    // A length beyond what the chunks of the form can carry marks a damaged
    // file: refused before anything is allocated.
    if (fscanf(file, "XB%d", &n) != 1 || n <= 0 || n > CHUNK * MAX_CHUNKS)
        return nullptr;
    char *text = (char *)calloc((size_t)n + 1, 1);
    if (!text)
        return nullptr;
    int remaining = n;
    size_t used = 0;
    char chunk[256];
    for (int k = 0; k < MAX_CHUNKS && remaining > 0; ++k) {
        int len = Get_Special_String(file, chunk);
        // A chunk that the form does not allow ends the text read so far,
        // so that nothing is written beyond the announced length.
        if (len < 0 || len > CHUNK || len > remaining)
            break;
        for (int i = 0; i < len; ++i)
            text[used++] = chunk[i] == NEWLINE_BYTE ? '\n' : chunk[i];
        remaining -= len;
    }
    text[used] = '\0';
    return text;
}

int Sizeof_TextBoxText(const char *text)
{
    return text ? (int)strlen(text) + 1 : 0;
}

char *Free_TextBoxText(char *text)
{
    free(text);
    return nullptr;
}

} // extern "C"

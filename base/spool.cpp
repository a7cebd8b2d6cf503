// Keyword spooling over open text files: SpoolFILE reads a line in pieces of
// the keyword's length, so lines of any length are passed over without a
// line buffer; Spool_Forward_Until looks ahead and returns to where it began.
#include "spool.h"

#include <string.h>

extern "C" {

int IODUMP = 0;

enum { SPOOL_KEY_MAX = 100, FORWARD_LINE = 300 };

int SpoolFILE(FILE *file, const char *keyword, int fromStart)
{
    if (!file || !keyword || !*keyword)
        return 0;
    size_t k = strlen(keyword);
    if (k > SPOOL_KEY_MAX)
        k = SPOOL_KEY_MAX;
    if (fromStart)
        rewind(file);
    char piece[SPOOL_KEY_MAX + 1];
    while (fgets(piece, (int)k + 1, file)) {
        size_t n = strlen(piece);
        if (n < k)
            continue; // a whole short line
        if (piece[n - 1] != '\n')
            SkipLineFILE(file);
        if (memcmp(piece, keyword, k) == 0)
            return 1;
    }
    return 0;
}

void SkipLineFILE(FILE *file)
{
    if (!file)
        return;
    int c;
    while ((c = getc(file)) != EOF && c != '\n')
        ;
}

int ReadLineFILE(FILE *file, char *buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!file)
        return 1;
    int n = 0, c;
    while ((c = getc(file)) != EOF && c != '\n') {
        if (c == '\r') {
            // A CR that ends the line belongs to the line end, not the text.
            int next = getc(file);
            if (next == '\n' || next == EOF)
                break;
            ungetc(next, file);
        }
        if (n < size - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n + 1;
}

int Spool_Forward_Until(FILE *file, const char *keyword, const char *stopKeyword, int *number)
{
    if (!file || !keyword)
        return 0;
    fpos_t start;
    if (fgetpos(file, &start) != 0)
        return 0;
    size_t klen = strlen(keyword);
    size_t slen = stopKeyword ? strlen(stopKeyword) : 0;
    char line[FORWARD_LINE];
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, keyword, klen) == 0) {
            int value;
            if (number && sscanf(line + klen, "%d", &value) == 1)
                *number = value;
            return 1;
        }
        if (slen > 0 && strncmp(line, stopKeyword, slen) == 0) {
            fsetpos(file, &start);
            return 2;
        }
        if (IODUMP && strlen(line) > 1)
            printf("***** Spooling *****: %s", line);
    }
    clearerr(file);
    fsetpos(file, &start);
    return 0;
}

} // extern "C"

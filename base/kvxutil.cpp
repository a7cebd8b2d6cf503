// Utility services: optional-FILE and console printing, the presence test of
// the cross-section program, version texts, text replacement in a file and
// the computing-time measurement.
#include "kvxutil.h"

#include "ifile.h"
#include "platform/kvxstdio.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

extern "C" {

int CONSOLEPRINTF = 1;

int CFprintf(FILE *file, const char *format, ...)
{
    if (!file || !format)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(file, format, ap);
    va_end(ap);
    return n;
}

int consolePrintf(const char *format, ...)
{
    if (!CONSOLEPRINTF || !format)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = vprintf(format, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

void setConsolePrintfOn(int on)
{
    CONSOLEPRINTF = on;
}

int SiebenK_Xsec_Vorhanden(void)
{
    static int first = 1;
    static int present = 0;
    if (!first)
        return present;
    first = 0;
    const char *exec = getenv("EXEC");
    if (!exec)
        return present;
    char path[1024];
    int n = snprintf(path, sizeof path, "%s/7K-XSEC/X.exe", exec);
    if (n > 0 && n < (int)sizeof path) {
        kvx_path_slashes(path);
        struct stat st;
        present = stat(path, &st) == 0 && S_ISREG(st.st_mode);
    }
    return present;
}

} // extern "C"

// Reads the version text into the two numbers and the suffix of up to four
// characters (5 bytes, "???" when none was read).
static void version_parts(const char *text, int *first, int *second, char suffix[5])
{
    int a = 0, b = 0;
    char sep1, sep2;
    snprintf(suffix, 5, "???");
    if (text) {
        int len = (int)strlen(text);
        for (int i = len - 3; i >= 1; --i) {
            if (text[i] != ' ')
                continue;
            char read[5] = "";
            if (sscanf(text + i + 1, "%d%c%d%c%4s", &a, &sep1, &b, &sep2, read) == 5)
                memcpy(suffix, read, sizeof read);
            break;
        }
    }
    *first = a;
    *second = b;
}

extern "C" {

void VrnsNrAnalyse(const char *text, int *first, int *second, char *suffix)
{
    int a, b;
    char suf[5];
    version_parts(text, &a, &b, suf);
    if (first)
        *first = a;
    if (second)
        *second = b;
    // The caller's suffix holds 4 bytes: a suffix of four characters is cut
    // to the three that fit before the zero byte.
    if (suffix) {
        suf[3] = '\0';
        memcpy(suffix, suf, 4);
    }
}

int VrnsNrCmp(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char as[5], bs[5];
    version_parts(a, &a1, &a2, as);
    version_parts(b, &b1, &b2, bs);
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return strcmp(as, bs);
}

// Writes one line of len bytes with its replacements; the count, -1 on a
// write error. The line is taken by its length, so a zero byte in it is
// copied like any other.
static int replace_line(FILE *out, const char *line, size_t len, const char *pattern, size_t plen,
                        const char *replacement)
{
    int count = 0;
    size_t rlen = strlen(replacement);
    const char *p = line, *end = line + len;
    for (const char *hit; (hit = (const char *)memmem(p, (size_t)(end - p), pattern, plen)) != NULL;
         p = hit + plen) {
        if (fwrite(p, 1, (size_t)(hit - p), out) != (size_t)(hit - p) ||
            fwrite(replacement, 1, rlen, out) != rlen)
            return -1;
        ++count;
    }
    if (fwrite(p, 1, (size_t)(end - p), out) != (size_t)(end - p))
        return -1;
    return count;
}

int DateiReplace(const char *path, const char *pattern, const char *replacement)
{
    if (!path || !pattern || !*pattern)
        return 0;
    if (!replacement)
        replacement = "";
    // Bytes in and bytes out: the lines keep their own line ends, CR LF or
    // LF, and only the replaced texts change.
    FILE *in = IFILE_OeffneLesen(path, "rb", NULL);
    if (!in)
        return 0;
    // The new text goes to "_" + the file's own name in the same folder, so
    // that the final rename never crosses a file system.
    char tmp[4096];
    const char *slash = strrchr(path, '/');
    const char *bslash = strrchr(path, '\\');
    if (bslash && (!slash || bslash > slash))
        slash = bslash;
    int dirlen = slash ? (int)(slash - path + 1) : 0;
    int n = snprintf(tmp, sizeof tmp, "%.*s_%s", dirlen, path, path + dirlen);
    if (n < 0 || n >= (int)sizeof tmp) {
        fclose(in);
        return 0;
    }
    kvx_path_slashes(tmp);
    FILE *out = kvx_fopen(tmp, "wb");
    if (!out) {
        fclose(in);
        return 0;
    }
    size_t plen = strlen(pattern);
    char *line = NULL;
    size_t cap = 0;
    int total = 0, failed = 0;
    ssize_t got;
    while ((got = getline(&line, &cap, in)) >= 0) {
        int c = replace_line(out, line, (size_t)got, pattern, plen, replacement);
        if (c < 0) {
            failed = 1;
            break;
        }
        total += c;
    }
    free(line);
    if (ferror(in))
        failed = 1;
    fclose(in);
    if (fclose(out) != 0)
        failed = 1;
    char target[4096];
    snprintf(target, sizeof target, "%s", path);
    kvx_path_slashes(target);
    if (failed || total == 0 || rename(tmp, target) != 0) {
        unlink(tmp);
        return 0;
    }
    return total;
}

// Computing time: start and end readings of the processor clock per slot.
enum { RZ_SLOTS = 100 };
static int rz_on = 0;
static int rz_first = 1;
static clock_t rz_start[RZ_SLOTS], rz_end[RZ_SLOTS];

void RechenzeitSetOn(int on)
{
    if (on)
        consolePrintf("\n>> Rechenzeitmessung aktiviert\n");
    else if (rz_on)
        consolePrintf("\n>> Rechenzeitmessung deaktiviert\n");
    rz_on = on;
}

void RechenzeitStart(int slot)
{
    if (!rz_on || slot < 0 || slot >= RZ_SLOTS)
        return;
    if (rz_first) {
        memset(rz_start, 0, sizeof rz_start);
        rz_first = 0;
    }
    rz_start[slot] = clock();
}

void RechenzeitEnde(int slot, const char *text)
{
    if (!rz_on || slot < 0 || slot >= RZ_SLOTS)
        return;
    rz_end[slot] = clock();
    double sec = (double)(rz_end[slot] - rz_start[slot]) / CLOCKS_PER_SEC;
    if (text)
        consolePrintf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, sec, text);
    else
        consolePrintf(">> Rechenzeit %2d: %10.2f sec\n", slot, sec);
}

} // extern "C"

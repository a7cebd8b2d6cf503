// Writing of versioned data files: version lines, comments and the typed
// values, each with a blank before and after it.
#include "irw.h"

#include <stdarg.h>
#include <string.h>

static FILE *fpOut = NULL;

// 0 when the text went out, 1 on a write error or without a file.
static int schreibe(const char *format, ...) __attribute__((format(printf, 1, 2)));
static int schreibe(const char *format, ...)
{
    if (!fpOut)
        return 1;
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(fpOut, format, ap);
    va_end(ap);
    return n < 0 || ferror(fpOut) ? 1 : 0;
}

// A text value cut to its longest form; an empty one becomes the marker, so
// that it still stands as one word in the file.
static int schreibeText(const char *text, int fuellen)
{
    char buf[IRW_TEXTMAX + 1];
    snprintf(buf, sizeof buf, "%s", text ? text : "");
    if (!buf[0])
        return schreibe(" %s ", IRW_LEERTEXT);
    if (fuellen)
        StringSpacesFill(buf);
    return schreibe(" %s ", buf);
}

extern "C" {

int SchreibStart(FILE *file, double dataVersion)
{
    fpOut = file;
    return schreibe(" %lf  # Datenversionsnummer\n", dataVersion);
}

int SchreibStructStart(double structVersion)
{
    return schreibe(" %lf # Strukturversionsnummer\n", structVersion);
}

int SchreibStructEnd(void)
{
    return 0;
}

int SchreibKommentar(const char *text)
{
    return schreibe("# %s\n", text ? text : "");
}

int _Schreib(const void *source, int type)
{
    if (!source)
        return 1;
    switch (type) {
    case 'c':
        return schreibe(" %c ", *(const char *)source);
    case 'd':
        return schreibe(" %e ", *(const double *)source);
    case 'i':
        return schreibe(" %d ", *(const int *)source);
    case 's':
        return schreibeText((const char *)source, 0);
    case 't':
        return schreibeText((const char *)source, 1);
    default:
        return 1;
    }
}

int SchreibDum(int type)
{
    switch (type) {
    case 'c':
        return schreibe(" %c ", '*');
    case 'd':
        return schreibe(" %e ", -1.0);
    case 'i':
        return schreibe(" %d ", 0);
    case 's':
    case 't':
        return schreibe(" %s ", "***");
    default:
        return 1;
    }
}

int SchreibLEnd(void)
{
    return schreibe("\n");
}

int SchreibText(char **text)
{
    if (!fpOut)
        return 1;
    const char *t = text && *text ? *text : "";
    size_t len = strlen(t);
    if (schreibe(" %d ", (int)len))
        return 1;
    if (len && fwrite(t, 1, len, fpOut) != len)
        return 1;
    return schreibe("\n");
}

FILE *IRW_GetFpOut(void)
{
    return fpOut;
}

int StringSpacesFill(char *text)
{
    if (!text)
        return 0;
    if (!text[0]) {
        text[0] = ' ';
        text[1] = '\0';
    }
    int len = (int)strlen(text);
    for (int i = 0; i < len; i++)
        if (text[i] == ' ')
            text[i] = IRW_BLANKERSATZ;
    return len;
}

} // extern "C"

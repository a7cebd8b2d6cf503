// Writing into a FILE through the stdio table that the program handed to the
// window library: the library's own document writers print this way.
#include "velkwin.h"

#include <cstdarg>
#include <cstdlib>

int KVXFprintf(FILE *file, const char *format, ...)
{
    if (!file || !format)
        return -1;
    char small[256];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
    if (n < 0)
        return -1;
    char *text = small;
    if ((size_t)n >= sizeof small) {
        text = static_cast<char *>(malloc((size_t)n + 1));
        if (!text)
            return -1;
        va_start(ap, format);
        vsnprintf(text, (size_t)n + 1, format, ap);
        va_end(ap);
    }
    int r = (KVX_STDIO_FCT && KVX_STDIO_FCT->fprintf) ? KVX_STDIO_FCT->fprintf(file, "%s", text)
                                                       : fprintf(file, "%s", text);
    if (text != small)
        free(text);
    return r;
}

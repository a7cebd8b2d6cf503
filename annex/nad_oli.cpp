/* Line writer of the national-annex printouts: every line is formatted in
   the C numeric locale into a bounded buffer first and then written as a
   plain text, so that a name holding "%" or a long value can neither be
   taken for a format nor run past the buffer. */
#include "annex/nad_oli.h"

#include <stdarg.h>

#include "annex/nad_numloc.h"
#include "annex/nad_set.h"
#include "annex/normen.h"
#include "platform/velkgrft.h"

enum { NAD_OLI_LINE = 512 };

void NAD_Oli_Printf(FILE *file, const char *format, ...)
{
    if (!file || !format)
        return;
    char text[NAD_OLI_LINE];
    NAD_CNUMERIC c;
    NAD_CNumeric_Begin(&c);
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    NAD_CNumeric_End(&c);
    fputs(text, file);
}

void NAD_Oli_Lines(FILE *file, const char *const *lines, int n)
{
    if (!file)
        return;
    for (int i = 0; i < n; i++) {
        fputs(lines[i], file);
        fputc('\n', file);
    }
}

const char *NAD_Oli_SetName(void)
{
    const char *active = Inquire_ActivNadName();
    return active ? active : "";
}

void NAD_Oli_Faktor(FILE *file, const char *index, double value, const char *explain)
{
    char symbol[64];
    snprintf(symbol, sizeof symbol, "\xC0\xCE\\%s\xCEr", index);
    NAD_Oli_Printf(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, explain);
}

void NAD_Oli_Norm(FILE *file, int standard, int with_set)
{
    fputs("#SHOWTABLE\n0 0 1\n", file);
    NAD_Oli_Printf(file, " %s", Normenbezeichnung(standard, 0, 0));
    if (with_set)
        NAD_Oli_Printf(file, ", NA %s", NAD_Oli_SetName());
    fputs("\n0 0 -1 -1\n#END_OF_TEXT\n", file);
    OLI_setYPositionCM(file, 1, -0.5f);
}

void NAD_Oli_Heading(FILE *file, const char *title)
{
    NAD_Oli_Printf(file, "#SHOWTABLE\n1 1 0\n%s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", title, NAD_Oli_SetName());
}

void NAD_Oli_TableHead(FILE *file)
{
    fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n", file);
}

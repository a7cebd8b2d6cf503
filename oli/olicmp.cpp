/* Comparison texts of design checks: value, relation sign, limit and the
 * verdict, as texts and as a document line that shows a failure bold with
 * the "!!" mark at the right edge. */
#include "olicmp.h"

#include <math.h>
#include <stdarg.h>
#include <string.h>

#include "base/iround.h"
#include "oli/olipara.h"
#include "oli/olitxt.h"
#include "sheets/sheettools.h"

/* Room of the comparison texts built here. */
#define CMP_TXT_LEN 200

int CmpSignTol(double a, double b, int decimals, double tolerance)
{
    double d = a - b;
    if (roundXY(fabs(d), decimals) == 0.0)
        return '=';
    if (roundXY(d, decimals) > 0.0)
        return '>';
    if (roundXY(fabs(d) - tolerance, decimals) <= 0.0)
        return OLI_CMP_UNGEFAEHR;
    return '<';
}

int CmpSign(double a, double b, int decimals)
{
    return CmpSignTol(a, b, decimals, 0.0);
}

/* Appends to a text of size bytes, cut at its end. */
static void anhaengen(char *text, size_t size, const char *format, ...)
{
    size_t len = strlen(text);
    va_list ap;
    va_start(ap, format);
    vsnprintf(text + len, size - len, format, ap);
    va_end(ap);
}

/* A caller's name or unit went into a format in this text's first form: it
 * keeps that one step (its "%%" pairs become "%") and is never a format. */
static void text_step(char *out, size_t size, const char *text)
{
    snprintf(out, size, "%s", text ? text : "");
    OliProzentEinfach(out);
}

/* The sign as the document shows it: 0xF7 for approximately equal. */
static int sign_char(int sign)
{
    return sign == OLI_CMP_UNGEFAEHR ? 247 : sign;
}

char *CmpTxtMode(double a, double b, int decimals, double tolerance, int type, const char *name,
                 const char *unit)
{
    static char text[CMP_TXT_LEN];
    char u[CMP_TXT_LEN], n[CMP_TXT_LEN];
    int d = decimals < 0 ? 0 : decimals;
    int sign = sign_char(CmpSignTol(a, b, decimals, tolerance));
    text_step(u, sizeof u, unit);
    text[0] = 0;
    if (unit)
        anhaengen(text, sizeof text, "%.*f %s %c %.*f %s", d, a, u, sign, d, b, u);
    else
        anhaengen(text, sizeof text, "%.*f %c %.*f", d, a, sign, d, b);
    if (!name)
        return text;

    double diff = roundXY(a - b, decimals);
    int note;
    double value;
    switch (type) {
    case 2:
        note = diff > 0.0, value = a;
        break;
    case 3:
        note = diff < 0.0, value = b;
        break;
    case 4:
        note = diff > 0.0, value = b;
        break;
    default:
        note = diff < 0.0, value = a;
        break;
    }
    if (note) {
        text_step(n, sizeof n, name);
        anhaengen(text, sizeof text, "  \x88 %s = %.*f %s", n, d, value, unit ? u : "");
    }
    return text;
}

/* 1 when the relation holds for a - b rounded at decimals; -1 for a
 * relation text that is none of the known ones. */
static int relation_holds(const char *relation, double a, double b, int decimals)
{
    double d = roundXY(a - b, decimals);
    if (!relation)
        return -1;
    if (!strcmp(relation, "<=") || !strcmp(relation, "=<"))
        return d <= 0.0;
    if (!strcmp(relation, ">=") || !strcmp(relation, "=>"))
        return d >= 0.0;
    if (!strcmp(relation, "<"))
        return d < 0.0;
    if (!strcmp(relation, ">"))
        return d > 0.0;
    return -1;
}

/* "a sign b" at the decimals. */
static void cmp_text(char *out, size_t size, double a, double b, int decimals)
{
    int d = decimals < 0 ? 0 : decimals;
    snprintf(out, size, "%.*f %c %.*f", d, a, CmpSign(a, b, decimals), d, b);
}

char *OliTxtCmp(const char *name, double a, const char *relation, double b, int decimals, char *out)
{
    if (!out)
        return out;
    char text[CMP_TXT_LEN];
    cmp_text(text, sizeof text, a, b, decimals);
    strcpy(out, text);
    if (relation_holds(relation, a, b, decimals) == 0)
        sprintf(out + strlen(out), "  \x88  %s = %.*f", name ? name : "", decimals < 0 ? 0 : decimals, b);
    return out;
}

int OliTxtZeileCmp(FILE *file, const char *label, double a, const char *relation, double b,
                   int decimals, const char *unit, const char *okText, const char *failText)
{
    char cmp[CMP_TXT_LEN];
    cmp_text(cmp, sizeof cmp, a, b, decimals);
    int holds = relation_holds(relation, a, b, decimals) == 1;
    const char *emphasis = holds ? "" : OLI_CODE_FETT;
    const char *tail = holds ? okText : failText;

    /* The line is the text line's format, so it keeps both of its steps
     * (the check line writer takes them); the mark only with a failText. */
    char line[4 * CMP_TXT_LEN] = "";
    anhaengen(line, sizeof line, "%s %s%s" OLI_CODE_REGULAR " %s %s%s", label ? label : "", emphasis, cmp,
              unit ? unit : "", emphasis, tail ? tail : "");
    OliTxtZeileCheck(file, line, holds || !failText);
    return holds;
}

int StrLenOB(const char *text)
{
    return Significant_Text_Length(text);
}

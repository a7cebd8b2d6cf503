// Reading of versioned data files: the version stack, comment skipping and
// the typed values with their defaults for values younger than the file.
#include "irw.h"

#include "iround.h"
#include "kvxalloc.h"
#include "sheets/msg.h"

#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

static FILE *fpIn = NULL;
static double versionen[IRW_MAXTIEFE];
static int tiefe = 0;
// Levels opened beyond the stack; they are closed first.
static int ueberTiefe = 0;

static const char NEUERE_DATEI[] = "Alte Programmversion -> kann Daten nicht lesen!";

// Skips white space, control bytes and comment lines up to the next value.
// 0 when a value follows, 1 at the end of the file.
static int ueberspringen(void)
{
    if (!fpIn)
        return 1;
    int c;
    while ((c = fgetc(fpIn)) != EOF) {
        if (c < 0x21)
            continue;
        if (c == '#') {
            // The whole comment line goes, however long it is.
            while ((c = fgetc(fpIn)) != EOF && c != '\n') {
            }
            continue;
        }
        ungetc(c, fpIn);
        return 0;
    }
    return 1;
}

// The next int: 0 when read, 1 when none can be.
static int leseInt(int *v)
{
    return ueberspringen() || fscanf(fpIn, "%d", v) != 1;
}

// Half away from zero, held inside the int range.
static int rundeInt(double v)
{
    if (!(v == v))
        return 0;
    v = v >= 0.0 ? v + 0.5 : v - 0.5;
    if (v >= (double)INT_MAX)
        return INT_MAX;
    if (v <= (double)INT_MIN)
        return INT_MIN;
    return (int)v;
}

// One word (up to white space) into buf of IRW_TEXTMAX + 1 bytes. A longer
// word is read to its end and refused, so the values behind it stay in step.
static int leseWort(char *buf)
{
    if (ueberspringen())
        return 1;
    int c, len = 0, zuLang = 0;
    while ((c = fgetc(fpIn)) != EOF && !isspace(c)) {
        if (len < IRW_TEXTMAX)
            buf[len++] = (char)c;
        else
            zuLang = 1;
    }
    buf[len] = '\0';
    return zuLang || len == 0;
}

// A version number into *ziel: 0, 1 when none can be read, 2 (and the
// message) when it is newer than the program's; -1 for the file marker -1
// when minusEins is set.
static int leseVersion(double programVersion, double *ziel, int minusEins)
{
    double v;
    if (ueberspringen() || fscanf(fpIn, "%lf", &v) != 1)
        return 1;
    *ziel = v;
    if (minusEins && v == -1.0)
        return -1;
    if (v > programVersion) {
        MsgM(0, "%s", NEUERE_DATEI);
        return 2;
    }
    return 0;
}

// A value of the current version's file, with the type's absent rule.
static int lies(void *target, int type, int vorhanden, double deflt)
{
    if (type != 'c' && type != 'd' && type != 'i' && type != 's' && type != 't')
        return 1;
    if (!vorhanden) {
        if (!target)
            return 0;
        if (type == 'd')
            *(double *)target = deflt;
        else if (type == 'i')
            *(int *)target = rundeInt(deflt);
        else
            *(char *)target = '\0';
        return 0;
    }
    switch (type) {
    case 'c': {
        if (ueberspringen())
            return 1;
        int c = fgetc(fpIn);
        if (c == EOF)
            return 1;
        if (target)
            *(char *)target = (char)c;
        return 0;
    }
    case 'd': {
        double v;
        if (ueberspringen() || fscanf(fpIn, "%lf", &v) != 1)
            return 1;
        if (target)
            *(double *)target = v;
        return 0;
    }
    case 'i': {
        int v;
        if (leseInt(&v))
            return 1;
        if (target)
            *(int *)target = v;
        return 0;
    }
    default: {
        char buf[IRW_TEXTMAX + 1];
        if (leseWort(buf))
            return 1;
        if (strcmp(buf, IRW_LEERTEXT) == 0)
            buf[0] = '\0';
        else if (type == 't')
            StringSpacesClear(buf);
        if (target)
            memcpy(target, buf, strlen(buf) + 1);
        return 0;
    }
    }
}

extern "C" {

int LiesStart(FILE *file, double programVersion)
{
    fpIn = file;
    tiefe = 0;
    ueberTiefe = 0;
    return leseVersion(programVersion, &versionen[0], 1);
}

int LiesStructStart(double programStructVersion)
{
    if (tiefe >= IRW_MAXTIEFE - 1) {
        ueberTiefe++;
        return 1;
    }
    tiefe++;
    return leseVersion(programStructVersion, &versionen[tiefe], 0);
}

void LiesStructEnd(void)
{
    if (ueberTiefe > 0)
        ueberTiefe--;
    else if (tiefe > 0)
        tiefe--;
}

double GetDVersnr(void)
{
    return versionen[tiefe];
}

void SetDVersnr(double version)
{
    versionen[tiefe] = version;
}

int _Lies(void *target, int type, double sinceVersion, double deflt)
{
    return lies(target, type, !(sinceVersion > GetDVersnr()), deflt);
}

int LiesDumV(int type, double sinceVersion)
{
    double platz[(IRW_TEXTMAX + 1) / sizeof(double) + 1];
    return _Lies(platz, type, sinceVersion, 0.0);
}

int LiesDum(int type)
{
    return LiesDumV(type, -1e300);
}

// Texts use the version difference to 2 decimals, so that 2.1 read back as
// 2.0999999 still counts as 2.1.
static int textVorhanden(double sinceVersion)
{
    return roundXY(GetDVersnr() - sinceVersion, 2) >= 0.0;
}

int LiesTextV(char *target, double sinceVersion, const char *deflt)
{
    if (textVorhanden(sinceVersion))
        return lies(target, 't', 1, 0.0);
    if (target)
        snprintf(target, IRW_TEXTMAX + 1, "%s", deflt ? deflt : "");
    return 0;
}

int LiesTextReallocV(char **text, double sinceVersion, const char *deflt)
{
    if (!text)
        return 1;
    if (!textVorhanden(sinceVersion)) {
        iFreeN_(text);
        *text = deflt ? iStrdup(deflt) : NULL;
        return 0;
    }
    int len;
    if (leseInt(&len))
        return 1;
    if (len <= 0) {
        iFreeN_(text);
        return 0;
    }
    if (fgetc(fpIn) == EOF)
        return 1;
    // The bytes are gathered as they come, so a damaged length asks for no
    // more memory than the file holds; the old text goes only when the new
    // one is whole.
    size_t soll = (size_t)len, hat = 0, cap = 0;
    char *puffer = NULL;
    while (hat < soll) {
        if (hat == cap) {
            size_t neu = cap ? cap * 2 : 4096;
            if (neu > soll)
                neu = soll;
            char *p = (char *)realloc(puffer, neu);
            if (!p)
                break;
            puffer = p;
            cap = neu;
        }
        size_t n = fread(puffer + hat, 1, cap - hat, fpIn);
        if (n == 0)
            break;
        hat += n;
    }
    if (hat < soll) {
        free(puffer);
        return 1;
    }
    char *neu = (char *)iRealloc_(NULL, soll + 1, 0);
    memcpy(neu, puffer, soll);
    neu[soll] = '\0';
    free(puffer);
    iFreeN_(text);
    *text = neu;
    return 0;
}

int LiesEnum(void)
{
    int v;
    return leseInt(&v) ? 1 : v;
}

int LiesEnumV(double sinceVersion, double deflt)
{
    if (sinceVersion > GetDVersnr())
        return rundeInt(deflt);
    return LiesEnum();
}

long GetINPosition(void)
{
    return fpIn ? ftell(fpIn) : -1L;
}

int SetINPsoition(long position)
{
    return fpIn ? fseek(fpIn, position, SEEK_SET) : -1;
}

FILE *IRW_GetFpIn(void)
{
    return fpIn;
}

int StringSpacesClear(char *text)
{
    if (!text)
        return 0;
    int len = (int)strlen(text);
    for (int i = 0; i < len; i++)
        if (text[i] == IRW_BLANKERSATZ)
            text[i] = ' ';
    if (len == 1 && text[0] == ' ')
        text[0] = '\0';
    return len;
}

} // extern "C"

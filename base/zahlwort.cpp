// German words for numbers, built from the words below twenty and the tens
// upwards; the parts are written together without blanks.
#include "zahlwort.h"

#include <stdio.h>
#include <string.h>

static const char FEHLER[] = "-Fehler-";

static const char *const UNTER20[] = {
    "", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
    "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechszehn",
    "siebzehn", "achtzehn", "neunzehn"};

static const char *const ZEHNER[] = {
    "", "", "zwanzig", "dreissig", "vierzig", "fünfzig", "sechzig", "siebzig",
    "achtzig", "neunzig"};

// Big enough for the longest word an unsigned int gives (about 190 bytes).
enum { WORT_MAX = 512 };

static char buf100[WORT_MAX], buf1000[WORT_MAX], bufTausend[WORT_MAX], bufMillion[WORT_MAX],
    bufMilliarde[WORT_MAX], bufZahlwort[WORT_MAX], bufIntZahl[32];

// The smaller words are copied out before the next call overwrites them.
static char *setze(char *buf, const char *a, const char *b, const char *c)
{
    snprintf(buf, WORT_MAX, "%s%s%s", a, b, c);
    return buf;
}

// A step of a million or a milliard: "eine" + singular for one of them,
// else the count's word and the plural; the rest through the next smaller
// step, which also takes numbers below this one.
static char *gross(char *buf, unsigned int n, unsigned int stufe, const char *einzahl,
                   const char *mehrzahl, char *(*kleiner)(unsigned int))
{
    if (n < stufe)
        return setze(buf, kleiner(n), "", "");
    unsigned int m = n / stufe;
    char vorn[WORT_MAX];
    if (m == 1)
        snprintf(vorn, sizeof vorn, "eine%s", einzahl);
    else
        snprintf(vorn, sizeof vorn, "%s%s", unter1000((int)m, 0), mehrzahl);
    if (n % stufe == 0)
        return setze(buf, vorn, "", "");
    return setze(buf, vorn, kleiner(n % stufe), "");
}

extern "C" {

const char *unter20(int n, int final)
{
    if (n < 1 || n > 19)
        return FEHLER;
    if (n == 1 && final)
        return "eins";
    return UNTER20[n];
}

const char *zehner(int n)
{
    int z = n / 10;
    if (n < 0 || z < 2 || z > 9)
        return FEHLER;
    return ZEHNER[z];
}

char *unter100(int n, int final)
{
    if (n < 1 || n > 99)
        return setze(buf100, FEHLER, "", "");
    if (n < 20)
        return setze(buf100, unter20(n, final), "", "");
    if (n % 10 == 0)
        return setze(buf100, zehner(n), "", "");
    return setze(buf100, unter20(n % 10, 0), "und", zehner(n));
}

char *unter1000(int n, int final)
{
    if (n < 100)
        return setze(buf1000, unter100(n, final), "", "");
    if (n > 999)
        return setze(buf1000, FEHLER, "", "");
    char hundert[WORT_MAX];
    snprintf(hundert, sizeof hundert, "%shundert", unter20(n / 100, 0));
    if (n % 100 == 0)
        return setze(buf1000, hundert, "", "");
    return setze(buf1000, hundert, unter100(n % 100, final), "");
}

char *tausend(unsigned int n)
{
    if (n < 1000)
        return setze(bufTausend, unter1000((int)n, 1), "", "");
    char vorn[WORT_MAX];
    snprintf(vorn, sizeof vorn, "%stausend", unter1000((int)(n / 1000), 0));
    if (n % 1000 == 0)
        return setze(bufTausend, vorn, "", "");
    return setze(bufTausend, vorn, unter1000((int)(n % 1000), 1), "");
}

char *million(unsigned int n)
{
    return gross(bufMillion, n, 1000000u, "million", "millionen", tausend);
}

char *milliarde(unsigned int n)
{
    return gross(bufMilliarde, n, 1000000000u, "milliarde", "milliarden", million);
}

char *Zahlwort(unsigned int n)
{
    if (n == 0)
        return setze(bufZahlwort, "Null", "", "");
    setze(bufZahlwort, milliarde(n), "", "");
    // Every word starts with a plain ASCII letter.
    if (bufZahlwort[0] >= 'a' && bufZahlwort[0] <= 'z')
        bufZahlwort[0] = (char)(bufZahlwort[0] - 'a' + 'A');
    return bufZahlwort;
}

char *IntZahlText(int n)
{
    if (n == 0)
        snprintf(bufIntZahl, sizeof bufIntZahl, "keiner");
    else if (n == 1)
        snprintf(bufIntZahl, sizeof bufIntZahl, "einer");
    else if (n >= 2 && n <= 9)
        snprintf(bufIntZahl, sizeof bufIntZahl, "%s", UNTER20[n]);
    else
        snprintf(bufIntZahl, sizeof bufIntZahl, "%d", n);
    return bufIntZahl;
}

} // extern "C"

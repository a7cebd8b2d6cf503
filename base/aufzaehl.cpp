// Enumerations of texts and numbers in one static text with its count of
// entries.
#include "aufzaehl.h"

#include <stdio.h>
#include <string.h>

enum { AUFZAEHL_MAX = 300 };

static char aufzaehlText[AUFZAEHL_MAX];
static int aufzaehlAnzahl = 0;

// Appends what fits; the text stays terminated.
static void anhaengen(const char *text)
{
    size_t len = strlen(aufzaehlText);
    snprintf(aufzaehlText + len, sizeof aufzaehlText - len, "%s", text ? text : "");
}

static void anhaengenInt(int n)
{
    char zahl[16];
    snprintf(zahl, sizeof zahl, "%d", n);
    anhaengen(zahl);
}

// Removes the ", " that follows the last entry.
static void kommaWeg(void)
{
    size_t len = strlen(aufzaehlText);
    if (len >= 2 && aufzaehlText[len - 2] == ',' && aufzaehlText[len - 1] == ' ')
        aufzaehlText[len - 2] = '\0';
}

extern "C" {

void AufzaehlTxtStart(void)
{
    aufzaehlText[0] = '\0';
    aufzaehlAnzahl = 0;
}

void AufzaehlIntStart(void)
{
    AufzaehlTxtStart();
}

void AufzaehlTxtAdd(const char *text)
{
    anhaengen(text);
    anhaengen(", ");
    aufzaehlAnzahl++;
}

void AufzaehlIntAdd(int n)
{
    anhaengenInt(n);
    anhaengen(", ");
    aufzaehlAnzahl++;
}

char *AufzaehlTxtAddLast(const char *text)
{
    if (aufzaehlAnzahl > 0) {
        kommaWeg();
        anhaengen(" und ");
    }
    anhaengen(text);
    aufzaehlAnzahl++;
    return aufzaehlText;
}

char *AufzaehlIntAddLast(int n)
{
    char zahl[16];
    snprintf(zahl, sizeof zahl, "%d", n);
    return AufzaehlTxtAddLast(zahl);
}

char *AufzaehlGet(void)
{
    return aufzaehlText;
}

char *AufzaehlInt(int n, const int *values)
{
    AufzaehlIntStart();
    if (n <= 0 || !values)
        return aufzaehlText;
    anhaengenInt(values[0]);
    anhaengen(", ");
    // A run of consecutive values is written "first bis last"; the last value
    // of the list never belongs to a run, so that it can take the " und ".
    int lauf = 0;
    for (int i = 1; i < n; i++) {
        if (i < n - 1 && (long long)values[i] - values[i - 1] == 1) {
            if (!lauf) {
                kommaWeg();
                anhaengen(" bis ");
                lauf = 1;
            }
            continue;
        }
        if (lauf) {
            anhaengenInt(values[i - 1]);
            anhaengen(", ");
        }
        anhaengenInt(values[i]);
        anhaengen(", ");
        lauf = 0;
    }
    kommaWeg();
    aufzaehlAnzahl = n;
    // The last comma becomes " und"; the blank behind it stays.
    int len = (int)strlen(aufzaehlText);
    for (int i = len - 2; i >= 1; i--) {
        if (aufzaehlText[i] != ',')
            continue;
        char rest[AUFZAEHL_MAX];
        snprintf(rest, sizeof rest, "%s", aufzaehlText + i + 1);
        aufzaehlText[i] = '\0';
        anhaengen(" und");
        anhaengen(rest);
        break;
    }
    return aufzaehlText;
}

} // extern "C"

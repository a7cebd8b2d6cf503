/* The code lists of one fastener design: appending with a bound that tells
   the caller when a list is full, and the reset at the start of a design. */
#include "checks/verbindungsmittel.h"

struct HOLZ_VERBINDUNGSMITTEL_MESSAGES HOLZ_VERBINDUNGSMITTEL_MESSAGES;

/* Codes refused since the last reset; a full list must not go unnoticed. */
static int verloren = 0;

static int anhaengen(int *liste, int *n, int code)
{
    if (*n < 0)
        *n = 0;
    if (*n >= VM_MELDUNGEN_MAX) {
        ++verloren;
        return -1;
    }
    liste[(*n)++] = code;
    return 0;
}

int VM_Meldung_Fehler(int code)
{
    return anhaengen(HOLZ_VERBINDUNGSMITTEL_MESSAGES.fehler, &HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler, code);
}

int VM_Meldung_Hinweis(int code)
{
    return anhaengen(HOLZ_VERBINDUNGSMITTEL_MESSAGES.hinweise, &HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_hinweise,
                     code);
}

void VM_Meldung_Reset(void)
{
    HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler = 0;
    HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_hinweise = 0;
    verloren = 0;
}

int VM_Meldung_Verloren(void)
{
    return verloren;
}

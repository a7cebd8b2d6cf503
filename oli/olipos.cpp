/* Page positions, margins and line widths of the OLI writer: the margins are
 * remembered here, so every writer that changes one goes through these. */
#include "olipos.h"

#include <math.h>

#include "base/kvxutil.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"

// The full text width in cm; OliMaxZeichenZeileFnt scales character counts by it.
double OLI_BREITE_CM = 17.0;
// Each margin setter sends both values, so the one not being changed is kept.
float LINKERRAND = 0.0f;
float RECHTERRAND = 0.0f;
// One flag per stored page position: 1 while the slot is in use.
int OLIYPOS[OLI_ANZ_YPOS];

/* Characters on a full text width, by font 0..10. */
static const int ZEICHEN_PRO_BREITE[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

double OliDarstellungsbreite(void)
{
    return OLI_BREITE_CM;
}

void OliSetDarstellungsbreite(double cm)
{
    OLI_BREITE_CM = cm;
}

void OliSetLinkenRand(FILE *file, double cm)
{
    LINKERRAND = (float)cm;
    OLI_setMarginsCM(file, 1, LINKERRAND, RECHTERRAND);
}

void OliSetRechtenRand(FILE *file, double cm)
{
    RECHTERRAND = (float)cm;
    OLI_setMarginsCM(file, 1, LINKERRAND, RECHTERRAND);
}

double OliGetLinkenRand(void)
{
    return LINKERRAND;
}

double OliGetRechtenRand(void)
{
    return RECHTERRAND;
}

void OliLinePos(FILE *file, double lines)
{
    // Lines are converted to cm by the line height; a null file does nothing.
    if (file)
        OLI_setYPositionCM(file, 1, (float)(lines * OLI_ZEILENHOEHE_CM));
}

void OliLineReserve(FILE *file, double lines)
{
    if (file)
        OLI_reserveSpaceCM(file, (float)(lines * OLI_ZEILENHOEHE_CM));
}

void OliLineReserveS(FILE *file, double lines)
{
    if (file)
        OLI_reserveSpaceCM(file, (float)(lines * OLI_ZEILENHOEHE_KLEIN_CM));
}

void OliSetYPosCM(FILE *file, double cm)
{
    if (file)
        OLI_setYPositionCM(file, 1, (float)cm);
}

void OliSetMaxYPos(FILE *file)
{
    if (file)
        OLI_setYPositionCM(file, 4, 0.0f);
}

int OliStoreYPos(FILE *file)
{
    if (!file)
        return -1;
    // The first free slot is taken. When all are in use, a message is printed and -1 is returned.
    for (int i = 0; i < OLI_ANZ_YPOS; i++) {
        if (!OLIYPOS[i]) {
            OLIYPOS[i] = 1;
            OLI_storeYPosition(file, i);
            return i;
        }
    }
    consolePrintf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(NULL);
    return -1;
}

void OliRestoreYPos(FILE *file, int slot)
{
    if (!file || slot < 0 || slot >= OLI_ANZ_YPOS)
        return;
    // Restoring also frees the slot; a free slot is only cleared, not restored.
    if (OLIYPOS[slot])
        OLI_restoreYPosition(file, slot);
    OLIYPOS[slot] = 0;
}

void OliRestoreYPos2(FILE *file, int slot)
{
    if (!file || slot < 0 || slot >= OLI_ANZ_YPOS)
        return;
    // The slot stays taken, so the same position can be restored again.
    if (OLIYPOS[slot])
        OLI_restoreYPosition(file, slot);
}

void OliClrYpos(int slot)
{
    if (slot >= 0 && slot < OLI_ANZ_YPOS)
        OLIYPOS[slot] = 0;
}

int OliClrAllYpos(void)
{
    for (int i = 0; i < OLI_ANZ_YPOS; i++)
        OLIYPOS[i] = 0;
    return 0;
}

int OliMaxZeichenZeileFnt(int font)
{
    // Fonts outside 0..10 count as 96 characters. The count shrinks by the share of the left
    // margin and is rounded half away from zero. Font 4 with width 17 and margin 1.7 gives
    // 96·15.3/17 = 86.4, so 86.
    int n = (font >= 0 && font <= 10) ? ZEICHEN_PRO_BREITE[font] : 96;
    double z = n * (OLI_BREITE_CM - LINKERRAND) / OLI_BREITE_CM;
    return (int)(z < 0 ? -floor(-z + 0.5) : floor(z + 0.5));
}

int OliMaxZeichenZeile(void)
{
    // Uses the font of the current text line.
    return OliMaxZeichenZeileFnt(OliTxtZeileGetFont());
}

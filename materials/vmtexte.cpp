/* Display texts of the fastener type codes: specific and general names, their
   ISO 8859-1 twins and the approvals of the approved screws. */
#include "materials/vmtexte.h"

#include <stdio.h>

#include "annex/nad_pointer.h"

namespace {

// Codes run from -2 to 46, so VM_ANZAHL is 49 and a code's slot is typ - VM_ERSTER; code 0 sits in
// slot 2. VM_TEXT limits each stored text to 31 characters plus its terminator.
const int VM_ERSTER = -2;
const int VM_LETZTER = 46;
const int VM_ANZAHL = VM_LETZTER - VM_ERSTER + 1;
const int VM_TEXT = 32; // longest name 27 characters

// Specific names by code -2 .. 46.
char SPEZIFISCH[VM_ANZAHL][VM_TEXT] = {
    "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer",
    "Schraube 1A", "Schraube 1B", "Schraube 1C", "Schraube 2A", "Schraube 2B",
    "Schraube 2C", "Schraube 3A", "Schraube 3B", "Schraube 3C",
    "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
    "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfräst.kopf",
    "Sondernagel 1A", "Sondernagel 1B", "Sondernagel 1C", "Sondernagel 2A", "Sondernagel 2B",
    "Sondernagel 2C", "Sondernagel 3A", "Sondernagel 3B", "Sondernagel 3C",
    "Ringdübel A1", "Scheibendübel C1", "Scheibendübel C5", "Scheibendübel C10",
    "Stabdübel", "Bolzen", "Scheibendübel B1", "Scheibendübel C2", "Scheibendübel C11",
    "Sondernagel 1D", "Sondernagel 1E", "Sondernagel 1F", "Sondernagel 2D", "Sondernagel 2E",
    "Sondernagel 2F", "Sondernagel 3D", "Sondernagel 3E", "Sondernagel 3F",
    "ASSY benutzerdefiniert", "SPAX benutzerdefiniert", "Simpson CNA", "Simpson CSA",
};

// General names, where they differ from the specific ones (filled on first use).
char ALLGEMEIN[VM_ANZAHL][VM_TEXT];
// Set once ALLGEMEIN is filled. Nothing clears it, so the general names are built only on the
// first call with a nonzero form.
int allgemein_bereit = 0;

char NICHT_DEFINIERT[] = "nicht definiert";
char QT_NICHT_DEFINIERT[] = "nicht definiert";
char QT_TEXTE[2][VM_ANZAHL][VM_TEXT];
char LEER[] = "";
char ZULASSUNG[32];

// Returns null where a code has no general name, which tells allgemein_fuellen to copy the
// specific one. Screws 2..10 all share one name, and each connector names itself with its twin, as
// 25 does with B1.
const char *allgemeiner_name(int typ)
{
    if (typ >= 2 && typ <= 10)
        return "Holzschraube";
    if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42))
        return "Sondernagel";
    switch (typ) {
    case 25: return "Ringdübel A1/B1";
    case 26: return "Scheibendübel C1/C2";
    case 28: return "Scheibendübel C10/C11";
    case 31: return "Scheibendübel B1/A1";
    case 32: return "Scheibendübel C2/C1";
    case 33: return "Scheibendübel C11/C10";
    default: return 0;
    }
}

// Code 7, 'Schraube 2A', is stored as 'Holzschraube', while code 29 keeps 'Stabdübel'. snprintf
// cuts any text at 31 bytes.
void allgemein_fuellen()
{
    if (allgemein_bereit)
        return;
    for (int typ = VM_ERSTER; typ <= VM_LETZTER; ++typ) {
        const char *a = allgemeiner_name(typ);
        snprintf(ALLGEMEIN[typ - VM_ERSTER], VM_TEXT, "%s", a ? a : SPEZIFISCH[typ - VM_ERSTER]);
    }
    allgemein_bereit = 1;
}

// Code page 850 to ISO 8859-1 for the letters the German texts hold.
unsigned char latin1(unsigned char c)
{
    // Bytes other than the listed letters pass through unchanged, so plain ASCII is copied as is.
    switch (c) {
    case 0x81: return 0xFC; // ü
    case 0x84: return 0xE4; // ä
    case 0x94: return 0xF6; // ö
    case 0x8E: return 0xC4; // Ä
    case 0x99: return 0xD6; // Ö
    case 0x9A: return 0xDC; // Ü
    case 0xE1: return 0xDF; // ß
    default: return c;
    }
}

} // namespace

// Form 0 gives the specific name and any other value the general one. The result points into a
// shared static table, so writing into it changes the text for every later caller.
char *Give_Verbindungsmittel_NameString(int typ, int form)
{
    if (typ < VM_ERSTER || typ > VM_LETZTER)
        return NICHT_DEFINIERT;
    if (form == 0)
        return SPEZIFISCH[typ - VM_ERSTER];
    allgemein_fuellen();
    return ALLGEMEIN[typ - VM_ERSTER];
}

char *Give_Verbindungsmittel_NameString_Qt(int typ, int form)
{
    if (typ < VM_ERSTER || typ > VM_LETZTER)
        return QT_NICHT_DEFINIERT;
    const char *q = Give_Verbindungsmittel_NameString(typ, form);
    // Each form and code has its own buffer, so results for different codes or forms stay valid
    // side by side. A repeat call rewrites the same slot.
    char *z = QT_TEXTE[form != 0][typ - VM_ERSTER];
    int i = 0;
    // Copies at most 31 bytes and always terminates the copy.
    for (; q[i] && i < VM_TEXT - 1; ++i)
        z[i] = (char)latin1((unsigned char)q[i]);
    z[i] = 0;
    return z;
}

char *Give_Verbindungsmittel_ZulassungString(int typ)
{
    // A nonzero NAD_EC5_PARAMS selects the second text set. With it, code 13 gives ',
    // ETA-12/0114'; without it, ', ABZ-9.1-519'.
    const int ec5 = NAD_EC5_PARAMS != 0;
    const char *z;
    switch (typ) {
    case 11: case 12: z = "ABZ-9.1-449"; break;
    case 13: z = ec5 ? "ETA-12/0114" : "ABZ-9.1-519"; break;
    case 14: case 15: z = ec5 ? "ETA-11/0190" : "Z-9.1-614"; break;
    case 45: case 46: z = ec5 ? "ETA-04/0013" : 0; break;
    default: z = 0; break;
    }
    // Codes without an approval, and 45 or 46 without the EC5 setting, get the empty string, never
    // null.
    if (!z)
        return LEER;
    // ZULASSUNG is one static buffer, so each call overwrites the text a previous call returned.
    snprintf(ZULASSUNG, sizeof ZULASSUNG, ", %s", z);
    return ZULASSUNG;
}

/* Display texts of materials: full names of code and grade, grade names alone
   and the names of user-defined materials. */
#include "materials/holztexte.h"

#include <stdio.h>

#include "base/kvxstring.h"
#include "materials/alguete.h"
#include "materials/holzguete.h"
#include "materials/picklisten.h"
#include "materials/stguete.h"
#include "materials/typcodes.h"

namespace {

// Fixed text that Give_Holz_NameString and Give_Holz_GueteString return for a code they do not
// handle, instead of their own buffers, which then keep their previous content.
char NICHT_DEFINIERT[] = "nicht definiertes Material";
// Buffer behind every result of Give_Holz_NameString except the undefined text.
char NAME[320];
// Holds a name of at most 99 bytes plus the 20 bytes of " (benutzerdefiniert)" and its zero,
// within the 32 spare bytes.
char NAME2[MATFREI_NAME_SIZE + 32];
char GUETE[320];

// Group words of the codes whose grades stand in a picker list; code 4 shows
// the list entry alone.
const char *listen_gruppe(int holztyp)
{
    switch (holztyp) {
    case 5: return "Gipskarton ";
    case 6: return "Sperrholz ";
    case 7: return "Spanplatte ";
    case 8: return "Faserplatte ";
    case 9: return "Fermacell ";
    case 10: return "Kerto-S ";
    case 11: return "Kerto-Q ";
    case 18: return "Baubuche ";
    case 19: return "Steico LVL ";
    case -11: return "Steico GLVL ";
    case -12: return "Steico Wall ";
    case -13: return "Steico Joist ";
    default: return 0;
    }
}

// Group words of the codes whose grades stand in a grade table.
const char *tabellen_gruppe(int holztyp)
{
    switch (holztyp) {
    case 0: return "Nadelvollholz";
    case 1: return "Laubholz";
    case 2: return "Brettschichtholz EC";
    case 3: return "Brettschichtholz DIN";
    case 17: return "Baubuche GL75";
    default: return 0;
    }
}

// Steel plates name two grades only: 0 is S235, 1 .. 3 S355, higher values
// are steel grade ids.
int blech_stahlguete(int guete)
{
    // Example: grade 0 gives 5, grades 1, 2 and 3 give 7, grade 8 stays 8.
    return guete == 0 ? 5 : (guete <= 3 ? 7 : guete);
}

} // namespace

char *Give_Holz_NameString(int holztyp, int guete)
{
    // The picker lists must be filled before any grade text is taken from them.
    Init_Holz_SCView_Stringlist();
    // Table codes are tried first; a grade the table does not find leaves the group word alone.
    if (const char *gruppe = tabellen_gruppe(holztyp)) {
        const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
        if (g)
            snprintf(NAME, sizeof NAME, "%s %s", gruppe, g->name);
        else
            snprintf(NAME, sizeof NAME, "%s", gruppe);
        return NAME;
    }
    // OSB shows the list entry without a group word and falls back to "OSB" for a grade outside
    // its list.
    if (holztyp == 4) {
        const char *e = Give_Holz_SCView_Stringlist_Text(4, guete);
        snprintf(NAME, sizeof NAME, "%s", e ? e : "OSB");
        return NAME;
    }
    // A grade outside the list leaves the group word with its trailing blank, e.g. "Sperrholz ".
    if (const char *gruppe = listen_gruppe(holztyp)) {
        const char *e = Give_Holz_SCView_Stringlist_Text(holztyp, guete);
        snprintf(NAME, sizeof NAME, "%s%s", gruppe, e ? e : "");
        return NAME;
    }
    switch (holztyp) {
    case 12:
        // A negative grade gives "Stahlblech " with a trailing blank; other grades go through
        // blech_stahlguete first.
        snprintf(NAME, sizeof NAME, "Stahlblech %s",
                 guete >= 0 ? Get_StGuete_Text(blech_stahlguete(guete)) : "");
        return NAME;
    case 14:
        snprintf(NAME, sizeof NAME, "frei ");
        return NAME;
    case 15:
        snprintf(NAME, sizeof NAME, "ohne");
        return NAME;
    case 16:
        snprintf(NAME, sizeof NAME, "Aluminiumblech %s", guete >= 0 ? Get_AlGuete_Text(guete) : "");
        return NAME;
    default:
        return NICHT_DEFINIERT;
    }
}

char *Give_Holz_NameString2(int holztyp, int guete, const MATFREI_DATA *frei)
{
    // Only the two user-defined codes or the grade -999 reach the record; everything else takes
    // the ordinary name.
    if (holztyp != HOLZTYP_FREI_RECHNUNG && holztyp != HOLZTYP_FREI && guete != -999)
        return Give_Holz_NameString(holztyp, guete);
    if (!frei)
        return 0;
    char name[MATFREI_NAME_SIZE];
    // The precision bounds the copy to 99 bytes even when the record's name carries no zero inside
    // its field.
    snprintf(name, sizeof name, "%.*s", MATFREI_NAME_SIZE - 1, frei->name);
    // Trailing blanks go before the suffix is added, so the suffix follows the last visible
    // character.
    strtrimr(name);
    snprintf(NAME2, sizeof NAME2, "%s (benutzerdefiniert)", name);
    strtrimr(NAME2);
    return NAME2;
}

char *Give_Holz_GueteString(int holztyp, int guete)
{
    Init_Holz_SCView_Stringlist();
    const char *text;
    // Unlike the full name, codes -12, -13 and 16 are not handled here and give the undefined
    // text.
    if (tabellen_gruppe(holztyp)) {
        const HOLZ_GUETE *g = Give_Holz_Guete(holztyp, guete);
        text = g ? g->name : "";
    } else if ((holztyp >= 4 && holztyp <= 11) || holztyp == 18 || holztyp == 19 || holztyp == -11) {
        const char *e = Give_Holz_SCView_Stringlist_Text(holztyp, guete);
        text = e ? e : "";
    } else if (holztyp == 12) {
        // The grade goes to the steel text lookup as it stands, without the mapping that
        // blech_stahlguete applies for the full name.
        text = Get_StGuete_Text(guete);
    } else if (holztyp == 14) {
        text = "frei ";
    } else if (holztyp == 15) {
        text = "--- ";
    } else {
        return NICHT_DEFINIERT;
    }
    // The chosen text is copied, so the caller always receives GUETE and not the table, list or
    // literal itself.
    snprintf(GUETE, sizeof GUETE, "%s", text);
    return GUETE;
}

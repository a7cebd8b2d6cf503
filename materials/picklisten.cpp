/* The program-wide picker lists of the material and fastener catalogue: filled
   once, coloured by each request, handed out with display width and count. */
#include "materials/picklisten.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "annex/nad_pointer.h"
#include "materials/alguete.h"
#include "materials/holzguete.h"
#include "materials/schraubenattribute.h"
#include "materials/steico.h"
#include "materials/stguete.h"
#include "materials/vmlibget.h"
#include "materials/vmtexte.h"
#include "platform/velkwin.h"

namespace {

// Width of each formatted text buffer and the limit handed to every snprintf into it.
const int PUFFER = 50; // the formatted diameters and lengths are far shorter
const int N_VM_ARTEN = 20;
const int N_VM_LISTE = 50;

// Holds the 19 texts of ART, indexed by material code; material_listen_faerben colours all 20
// entries.
STRINGLIST_EINTRAG art[20];
STRINGLIST_EINTRAG ntz[3];
STRINGLIST_EINTRAG richtung4[4];
STRINGLIST_EINTRAG nadel[12], nadel_ec[12];
STRINGLIST_EINTRAG laub[6], laub_ec[8];
STRINGLIST_EINTRAG bsh_ec14080[14], bsh[8];
STRINGLIST_EINTRAG baubuche_GL75[2];
STRINGLIST_EINTRAG osb[3], gipskarton[3], sperrholz[6], spanplatte[4], faserplatte[2];
STRINGLIST_EINTRAG fermacell[5], kerto_s[1], kerto_q[2], baubuche_pl[3], steico_lvl[3];
// Lists owned by the Steico module; either may be null, and the counts are only used with a
// non-null list.
STRINGLIST_EINTRAG *steico_wall, *steico_joist;
int n_steico_wall, n_steico_joist;
STRINGLIST_EINTRAG stahlblech[2];
STRINGLIST_EINTRAG aluminiumblech[N_ALGUETE_WERTE];
// Single dash entry offered for the free and the none codes.
STRINGLIST_EINTRAG null_list[1];
STRINGLIST_EINTRAG verbindungsmittel[N_VM_ARTEN];
STRINGLIST_EINTRAG verbindungsmittel_Durchmesser[N_VM_LISTE];
STRINGLIST_EINTRAG verbindungsmittel_Durchmesser2[N_VM_LISTE];
STRINGLIST_EINTRAG verbindungsmittel_Laenge[N_VM_LISTE];
// The fastener entries point into these rows, so each request rewrites the texts in place.
char vm_puffer[N_VM_ARTEN][PUFFER];
char d_puffer[N_VM_LISTE][PUFFER], d2_puffer[N_VM_LISTE][PUFFER], l_puffer[N_VM_LISTE][PUFFER];
STRINGLIST_CODE_EINTRAG beplankung[7];
STRINGLIST_CODE_EINTRAG beplankung2[10];
// Set at the end of rest_fuellen so that the material lists are filled only once.
int rest_bereit = 0;

// Fastener kinds: the text of each kind number is the name of one fastener
// code (the general form except for the first four), and the flag bits pick
// the groups in this order.
struct VmArt {
    int typ, form;
};
// The index into this table is the kind number handed back to callers; typ and form pick the name
// from the fastener texts.
const VmArt VM_ARTEN[N_VM_ARTEN] = {
    {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1},
    {16, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}};
struct VmGruppe {
    int bit, erste, letzte;
};
// Groups are emitted in this order, not by kind number: flags 0x03 yield kinds 2..10 and then
// 15..16, 11 entries; all six bits give all 20 kinds.
const VmGruppe VM_GRUPPEN[] = {
    {0x20, 0, 0}, {0x10, 1, 1}, {0x01, 2, 10}, {0x02, 15, 16}, {0x04, 11, 14}, {0x08, 17, 19}};
const char *vm_art_text[N_VM_ARTEN];

// Indexed by material code 0..18; the sheathing lists take their texts from here by code.
const char *const ART[19] = {
    "Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB", "Gipskarton",
    "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Kerto-S", "Kerto-Q", "Stahlblech",
    "Furnierschichtholz", "Frei", "Ohne", "Aluminiumblech", "Baubuche GL75", "Baubuche Platte"};
// The material lists have no text for Steico LVL (code 19); the sheathing
// list shows its group name.
const char STEICO_LVL_TEXT[] = "Steico LVL";

// On a failed strdup the constant itself is kept, so a text is never null;
// Give_Beplankung_SCView_Stringlist2 relies on this when it decides what to free.
char *kopie(const char *text)
{
    char *k = strdup(text);
    return k ? k : const_cast<char *>(text);
}

void kopien(STRINGLIST_EINTRAG *liste, const char *const *texte, int n)
{
    for (int i = 0; i < n; ++i)
        liste[i].text = kopie(texte[i]);
}

// Points into the grade tables without copying, so the entries live as long as those tables.
void tabelle(STRINGLIST_EINTRAG *liste, const HOLZ_GUETE *zeilen, int n)
{
    for (int i = 0; i < n; ++i)
        liste[i].text = const_cast<char *>(zeilen[i].name);
}

void puffer(STRINGLIST_EINTRAG *liste, char (*texte)[PUFFER], int n)
{
    for (int i = 0; i < n; ++i)
        liste[i].text = texte[i];
}

// A null list is skipped, which covers a Steico list that could not be made.
void faerben(STRINGLIST_EINTRAG *liste, int n, int colour)
{
    for (int i = 0; liste && i < n; ++i)
        liste[i].colour = colour;
}

void steico_listen()
{
    steico_wall = Give_SteicoWall_SCView_Stringlist(0, &n_steico_wall, BLACK_CI);
    steico_joist = Give_SteicoJoist_SCView_Stringlist(0, &n_steico_joist, BLACK_CI);
}

void rest_fuellen()
{
    static const char *const NTZ[3] = {" 1", " 2", " 3"};
    static const char *const RICHTUNG[4] = {"Platte parallel", "Platte senkrecht",
                                            "Scheibe parallel", "Scheibe senkrecht"};
    static const char *const OSB[3] = {"OSB 2", "OSB 3", "OSB 4"};
    static const char *const GIPS[3] = {"GKB", "GKF", "GKBi"};
    static const char *const SPERR[6] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
    static const char *const SPAN[4] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
    static const char *const FASER[2] = {"Hart", "Mittelhart"};
    static const char *const FERMA[5] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
    static const char *const KERTO_S[1] = {"21-75 mm"};
    static const char *const KERTO_Q[2] = {"21-24 mm", "27-69 mm"};
    static const char *const BAUBUCHE[3] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
    static const char *const LVL[3] = {"R", "X t\xF3" "24", "X t\xF2" "27"};
    static const char *const NULL_LIST[1] = {"-----"};

    // The fastener entries are bound to their buffers once; the requests then write into the bound
    // buffers.
    kopien(ntz, NTZ, 3);
    kopien(art, ART, 19);
    puffer(verbindungsmittel, vm_puffer, N_VM_ARTEN);
    puffer(verbindungsmittel_Durchmesser, d_puffer, N_VM_LISTE);
    puffer(verbindungsmittel_Durchmesser2, d2_puffer, N_VM_LISTE);
    puffer(verbindungsmittel_Laenge, l_puffer, N_VM_LISTE);
    // Kind names are fetched once and kept as pointers for every later request.
    for (int k = 0; k < N_VM_ARTEN; ++k)
        vm_art_text[k] = Give_Verbindungsmittel_NameString(VM_ARTEN[k].typ, VM_ARTEN[k].form);
    kopien(richtung4, RICHTUNG, 4);
    // The counts must match the sizes of the grade tables and of the lists declared above.
    tabelle(nadel, Nadelholz, 12);
    tabelle(nadel_ec, Nadelholz_EC, 12);
    tabelle(laub, Laubholz, 6);
    tabelle(laub_ec, Laubholz_EC, 8);
    tabelle(bsh_ec14080, Brettschicht_EC14080, 14);
    tabelle(bsh, Brettschicht, 8);
    tabelle(baubuche_GL75, Baubuche_GL75, 2);
    kopien(osb, OSB, 3);
    kopien(gipskarton, GIPS, 3);
    kopien(sperrholz, SPERR, 6);
    kopien(spanplatte, SPAN, 4);
    kopien(faserplatte, FASER, 2);
    kopien(fermacell, FERMA, 5);
    kopien(kerto_s, KERTO_S, 1);
    kopien(kerto_q, KERTO_Q, 2);
    kopien(baubuche_pl, BAUBUCHE, 3);
    kopien(steico_lvl, LVL, 3);
    steico_listen();
    // Grade ids 5 and 7 are the same two that blech_stahlguete uses for plate names.
    stahlblech[0].text = const_cast<char *>(Get_StGuete_Text(5));
    stahlblech[1].text = const_cast<char *>(Get_StGuete_Text(7));
    for (int i = 0; i < N_ALGUETE_WERTE; ++i)
        aluminiumblech[i].text = const_cast<char *>(Get_AlGuete_Text(i));
    kopien(null_list, NULL_LIST, 1);
    rest_bereit = 1;
}

// A list of the material catalogue with its display width and count.
struct Liste {
    STRINGLIST_EINTRAG *eintraege;
    int breite, anzahl;
};

// Fills l for a selector and returns 1, or returns 0 for an unknown selector such as 13; selectors
// 0 and 1 switch to the EC lists when an EC5 annex set is active. Negative selectors serve
// dialogs: -1 and -5 the first four material names, -3 the first nine, -2 service classes, -4
// directions.
int liste_zu(int selector, Liste *l)
{
    const int ec5 = NAD_EC5_PARAMS != 0;
    switch (selector) {
    case 0: *l = {ec5 ? nadel_ec : nadel, 7, 12}; return 1;
    case 1: *l = ec5 ? Liste{laub_ec, 3, 8} : Liste{laub, 3, 6}; return 1;
    case 2: *l = {bsh_ec14080, 10, 14}; return 1;
    case 3: *l = {bsh, 10, 8}; return 1;
    case 4: *l = {osb, 6, 3}; return 1;
    case 5: *l = {gipskarton, 6, 3}; return 1;
    case 6: *l = {sperrholz, 6, 6}; return 1;
    case 7: *l = {spanplatte, 7, 4}; return 1;
    case 8: *l = {faserplatte, 7, 2}; return 1;
    case 9: *l = {fermacell, 5, 5}; return 1;
    case 10: *l = {kerto_s, 7, 1}; return 1;
    case 11: *l = {kerto_q, 7, 2}; return 1;
    case 12: *l = {stahlblech, 9, 2}; return 1;
    case 14: case 15: *l = {null_list, 4, 1}; return 1;
    case 16: *l = {aluminiumblech, 15, N_ALGUETE_WERTE}; return 1;
    case 17: *l = {baubuche_GL75, 8, 2}; return 1;
    case 18: *l = {baubuche_pl, 11, 3}; return 1;
    case 19: case -11: *l = {steico_lvl, 7, 3}; return 1;
    // A Steico list that is still null is reported with count 0.
    case -12: *l = {steico_wall, 16, steico_wall ? n_steico_wall : 0}; return 1;
    case -13: *l = {steico_joist, 17, steico_joist ? n_steico_joist : 0}; return 1;
    case -1: case -5: *l = {art, 14, 4}; return 1;
    case -2: *l = {ntz, 2, 3}; return 1;
    case -3: *l = {art, 14, 9}; return 1;
    case -4: *l = {richtung4, 14, 4}; return 1;
    default: return 0;
    }
}

// Every material list is recoloured on each request, which also undoes the grey set for selector
// -5.
void material_listen_faerben(int colour)
{
    STRINGLIST_EINTRAG *listen[] = {art, ntz, richtung4, nadel, nadel_ec, laub, laub_ec,
                                    bsh_ec14080, bsh, baubuche_GL75, osb, gipskarton, sperrholz,
                                    spanplatte, faserplatte, fermacell, kerto_s, kerto_q,
                                    baubuche_pl, steico_lvl, stahlblech, aluminiumblech};
    const int anzahl[] = {20, 3, 4, 12, 12, 6, 8, 14, 8, 2, 3, 3, 6, 4, 2, 5, 1, 2, 3, 3, 2,
                          N_ALGUETE_WERTE};
    for (size_t i = 0; i < sizeof anzahl / sizeof anzahl[0]; ++i)
        faerben(listen[i], anzahl[i], colour);
    faerben(steico_wall, n_steico_wall, colour);
    faerben(steico_joist, n_steico_joist, colour);
}

// The count is stored after capping at N_VM_LISTE, and each text is written into the buffer its
// entry is bound to.
STRINGLIST_EINTRAG *durchmesser(STRINGLIST_EINTRAG *liste, int typ, int colour, int *count)
{
    Init_Holz_SCView_Stringlist();
    int n = Verbindungsmittel_get_n_d(typ);
    if (n > N_VM_LISTE)
        n = N_VM_LISTE;
    if (count)
        *count = n;
    for (int i = 0; i < n; ++i) {
        liste[i].colour = colour;
        snprintf(liste[i].text, PUFFER, "%6.2lf mm", Verbindungsmittel_get_d(typ, i));
    }
    return liste;
}

} // namespace

// The fastener and Steico modules are initialised on every call; the lists of this file are built
// only once.
void Init_Holz_SCView_Stringlist(void)
{
    Init_Assy_SCView_Stringlists();
    Init_Spax_SCView_Stringlists();
    Init_SteicoWall(1000);
    Init_SteicoJoist(1000);
    if (rest_bereit) {
        // A Steico list that could not be made at the first fill is tried again.
        if (!steico_wall || !steico_joist)
            steico_listen();
        return;
    }
    rest_fuellen();
}

STRINGLIST_EINTRAG *Give_Verbindungsmittel_SCView_Stringlist(int flags, int colour, int *count,
                                                             int *kinds)
{
    Init_Holz_SCView_Stringlist();
    // All 20 entries are coloured before the chosen groups are packed from the front.
    faerben(verbindungsmittel, N_VM_ARTEN, colour);
    int n = 0;
    for (const VmGruppe &g : VM_GRUPPEN) {
        if (!(flags & g.bit))
            continue;
        // n runs across groups, so entries follow each other without gaps; kinds, when given,
        // needs room for up to 20 values.
        for (int k = g.erste; k <= g.letzte; ++k, ++n) {
            snprintf(verbindungsmittel[n].text, PUFFER, "%s", vm_art_text[k]);
            if (kinds)
                kinds[n] = k;
        }
    }
    if (count)
        *count = n;
    return verbindungsmittel;
}

STRINGLIST_CODE_EINTRAG *Give_Beplankung_SCView_Stringlist(int *width, int *count, int colour)
{
    Init_Holz_SCView_Stringlist();
    static const int CODES[7] = {4, 5, 6, 7, 8, 9, 19};
    for (int i = 0; i < 7; ++i) {
        beplankung[i].colour = colour;
        beplankung[i].code = CODES[i];
        beplankung[i].text = CODES[i] == 19 ? const_cast<char *>(STEICO_LVL_TEXT) : art[CODES[i]].text;
    }
    if (width)
        *width = 11;
    if (count)
        *count = 7;
    return beplankung;
}

STRINGLIST_CODE_EINTRAG *Give_Beplankung_SCView_Stringlist2(int *width, int *count, int colour)
{
    Init_Holz_SCView_Stringlist();
    static const int CODES[10] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    for (int i = 0; i < 10; ++i) {
        // Frees the copy left by the previous call, but not a fallback that points to the
        // constant; every call then copies anew.
        if (beplankung2[i].text && beplankung2[i].text != ART[CODES[i]])
            free(beplankung2[i].text);
        beplankung2[i].colour = colour;
        beplankung2[i].code = CODES[i];
        beplankung2[i].text = kopie(ART[CODES[i]]);
    }
    if (width)
        *width = 11;
    if (count)
        *count = 10;
    return beplankung2;
}

STRINGLIST_EINTRAG *Give_Holz_SCView_Stringlist(int selector, int *width, int *count, int colour)
{
    Init_Holz_SCView_Stringlist();
    const int grau = Nearest_RGB_Color(190, 190, 190);
    material_listen_faerben(colour);
    // The user-defined material has no picker list: width 4, count 1 and a null list.
    if (selector == -999) {
        if (width)
            *width = 4;
        if (count)
            *count = 1;
        return 0;
    }
    Liste l;
    if (!liste_zu(selector, &l))
        return 0;
    // Selector -5 shows the same four entries as -1, with the EC glulam entry greyed until the
    // next request recolours it.
    if (selector == -5)
        art[2].colour = grau;
    if (width)
        *width = l.breite;
    if (count)
        *count = l.anzahl;
    return l.eintraege;
}

char *Give_Holz_SCView_Stringlist_Text(int selector, int i)
{
    Init_Holz_SCView_Stringlist();
    Liste l;
    // A null Steico list or an index outside the list gives null.
    if (!liste_zu(selector, &l) || !l.eintraege || i < 0 || i >= l.anzahl)
        return 0;
    return l.eintraege[i].text;
}

STRINGLIST_EINTRAG *Give_Verbindungsmittel_D_SCView_Stringlist(int typ, int colour, int *count)
{
    return durchmesser(verbindungsmittel_Durchmesser, typ, colour, count);
}

STRINGLIST_EINTRAG *Give_Verbindungsmittel_D2_SCView_Stringlist(int typ, int colour, int *count)
{
    return durchmesser(verbindungsmittel_Durchmesser2, typ, colour, count);
}

// The lengths depend on both the type and the diameter index i; a negative count from the fastener
// data is clamped to 0.
STRINGLIST_EINTRAG *Give_Verbindungsmittel_L_SCView_Stringlist(int typ, int i, int colour,
                                                               int *count)
{
    Init_Holz_SCView_Stringlist();
    int n = Verbindungsmittel_get_n_l(typ, i);
    if (n > N_VM_LISTE)
        n = N_VM_LISTE;
    if (n < 0)
        n = 0;
    if (count)
        *count = n;
    for (int j = 0; j < n; ++j) {
        verbindungsmittel_Laenge[j].colour = colour;
        snprintf(verbindungsmittel_Laenge[j].text, PUFFER, "%3.0lf mm",
                 Verbindungsmittel_get_l(typ, i, j));
    }
    return verbindungsmittel_Laenge;
}

/* Head forms, threads, tips and nominal diameters of the user-defined ASSY and
   SPAX screws, as texts and as picker lists, and the ASSY head diameters. */
#include "materials/schraubenattribute.h"

#include <math.h>

#include "platform/velkwin.h"

namespace {

// Position in each of these text arrays is the attribute number, so reordering or inserting an
// entry changes the meaning of stored screw records. The texts are string literals: callers of the
// Give_* text and list functions must never write through the returned char pointers, since the
// const is cast away.
const char *const ASSY_KOPFFORM[N_ASSY_KOPFFORM] = {
    "Senkkopf", "Senkfrästaschenkopf", "Senkfräsrippenkopf", "Linsenkopf", "Scheibenkopf",
    "Scheibenkopf II", "Zylinderkopf", "Panhead Kopf", "Kombi-/Sechskantkopf",
    "Balkenschuhschraubenkopf", "Top Head Kopf"};
const char *const ASSY_GEWINDE[N_ASSY_GEWINDE] = {
    "Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"};
const char *const ASSY_SPITZE[N_ASSY_SPITZE] = {
    "Spitzengewinde", "Ring- / Gegengewinde", "Plus Bohrspitze Pyramidenform",
    "Plus Bohrspitze Spitzenform"};
const char *const ASSY_DURCHMESSER[N_ASSY_DURCHMESSER] = {
    "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};
const char *const SPAX_KOPFFORM[N_SPAX_KOPFFORM] = {
    "Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf", "Linsenkopf", "Rückwandkopf",
    "Zierkopf"};
const char *const SPAX_GEWINDE[N_SPAX_GEWINDE] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
const char *const SPAX_SPITZE[N_SPAX_SPITZE] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};
const char *const SPAX_DURCHMESSER[N_SPAX_DURCHMESSER] = {
    "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

// Head diameters of ASSY screws 3.0 and 3.5 mm by head form.
const double ASSY_DK[N_ASSY_KOPFFORM] = {5.9, 5.9, 5.9, 4.9, 7.8, -1.0, -1.0, 5.8, -1.0, -1.0, 5.25};

// The picker lists hold pointers into the text arrays, not copies; they stay valid for the whole
// run and are filled only once.
STRINGLIST_EINTRAG sva_assy_kopfform[N_ASSY_KOPFFORM];
STRINGLIST_EINTRAG sva_assy_gewinde[N_ASSY_GEWINDE];
STRINGLIST_EINTRAG sva_assy_spitze[N_ASSY_SPITZE];
STRINGLIST_EINTRAG sva_assy_durchmesser[N_ASSY_DURCHMESSER];
STRINGLIST_EINTRAG sva_spax_kopfform[N_SPAX_KOPFFORM];
STRINGLIST_EINTRAG sva_spax_gewinde[N_SPAX_GEWINDE];
STRINGLIST_EINTRAG sva_spax_spitze[N_SPAX_SPITZE];
STRINGLIST_EINTRAG sva_spax_durchmesser[N_SPAX_DURCHMESSER];
// Each family has its own flag, so asking for a SPAX list never fills the ASSY lists and the
// reverse.
int assy_bereit = 0;
int spax_bereit = 0;

// Only the pointer is stored, so the text shown is always the literal in the matching array; n
// must not exceed the length of either array.
void fuellen(STRINGLIST_EINTRAG *liste, const char *const *texte, int n, int colour)
{
    for (int i = 0; i < n; ++i) {
        liste[i].colour = colour;
        liste[i].text = const_cast<char *>(texte[i]);
    }
}

// Any i outside 0 .. n-1, negative included, yields null instead of reading past the array.
char *text(const char *const *texte, int n, int i)
{
    return i >= 0 && i < n ? const_cast<char *>(texte[i]) : 0;
}

} // namespace

char *Give_Assy_Kopf_string(int i) { return text(ASSY_KOPFFORM, N_ASSY_KOPFFORM, i); }
char *Give_Spax_Kopf_string(int i) { return text(SPAX_KOPFFORM, N_SPAX_KOPFFORM, i); }
char *Give_Assy_Gewinde_string(int i) { return text(ASSY_GEWINDE, N_ASSY_GEWINDE, i); }
char *Give_Spax_Gewinde_string(int i) { return text(SPAX_GEWINDE, N_SPAX_GEWINDE, i); }
char *Give_Assy_Spitze_string(int i) { return text(ASSY_SPITZE, N_ASSY_SPITZE, i); }
char *Give_Spax_Spitze_string(int i) { return text(SPAX_SPITZE, N_SPAX_SPITZE, i); }

void Init_Assy_SCView_Stringlists(void)
{
    if (assy_bereit)
        return;
    fuellen(sva_assy_kopfform, ASSY_KOPFFORM, N_ASSY_KOPFFORM, 0);
    fuellen(sva_assy_gewinde, ASSY_GEWINDE, N_ASSY_GEWINDE, 0);
    fuellen(sva_assy_spitze, ASSY_SPITZE, N_ASSY_SPITZE, 0);
    // Diameter entries get BLACK_CI while head form, thread and tip entries get colour 0.
    fuellen(sva_assy_durchmesser, ASSY_DURCHMESSER, N_ASSY_DURCHMESSER, BLACK_CI);
    assy_bereit = 1;
}

void Init_Spax_SCView_Stringlists(void)
{
    if (spax_bereit)
        return;
    fuellen(sva_spax_kopfform, SPAX_KOPFFORM, N_SPAX_KOPFFORM, 0);
    fuellen(sva_spax_gewinde, SPAX_GEWINDE, N_SPAX_GEWINDE, 0);
    fuellen(sva_spax_spitze, SPAX_SPITZE, N_SPAX_SPITZE, 0);
    fuellen(sva_spax_durchmesser, SPAX_DURCHMESSER, N_SPAX_DURCHMESSER, BLACK_CI);
    spax_bereit = 1;
}

// Each getter fills its family first, so the returned array is ready even on the first call; its
// length is the matching N_ constant, since no count is returned.
STRINGLIST_EINTRAG *Give_Assy_Kopfform_SCView_Stringlist(void)
{
    Init_Assy_SCView_Stringlists();
    return sva_assy_kopfform;
}

STRINGLIST_EINTRAG *Give_Assy_Gewinde_SCView_Stringlist(void)
{
    Init_Assy_SCView_Stringlists();
    return sva_assy_gewinde;
}

STRINGLIST_EINTRAG *Give_Assy_Spitze_SCView_Stringlist(void)
{
    Init_Assy_SCView_Stringlists();
    return sva_assy_spitze;
}

STRINGLIST_EINTRAG *Give_Assy_Durchmesser_SCView_Stringlist(void)
{
    Init_Assy_SCView_Stringlists();
    return sva_assy_durchmesser;
}

STRINGLIST_EINTRAG *Give_Spax_Kopfform_SCView_Stringlist(void)
{
    Init_Spax_SCView_Stringlists();
    return sva_spax_kopfform;
}

STRINGLIST_EINTRAG *Give_Spax_Gewinde_SCView_Stringlist(void)
{
    Init_Spax_SCView_Stringlists();
    return sva_spax_gewinde;
}

STRINGLIST_EINTRAG *Give_Spax_Spitze_SCView_Stringlist(void)
{
    Init_Spax_SCView_Stringlists();
    return sva_spax_spitze;
}

STRINGLIST_EINTRAG *Give_Spax_Durchmesser_SCView_Stringlist(void)
{
    Init_Spax_SCView_Stringlists();
    return sva_spax_durchmesser;
}

double Give_Assy_dk(int kopfform, double d)
{
    // The diameter test comes first, so a bad diameter with a bad head form gives -20.0, not
    // -10.0. With a tolerance of 0.1, d = 3.05 passes, while d = 3.1 fails (|3.1 − 3.0| = 0.1 is
    // not below 0.1). Example: head form 3 with d 3.5 gives 4.9, head form 5 gives -1.0.
    if (fabs(d - 3.0) >= 0.1 && fabs(d - 3.5) >= 0.1)
        return -20.0;
    if (kopfform < 0 || kopfform >= N_ASSY_KOPFFORM)
        return -10.0;
    return ASSY_DK[kopfform];
}

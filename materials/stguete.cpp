// Steel grades: the EC3 and DIN 18800 tables, the default records, the
// user-defined grades of the run (each owning a copy of its name) and the lookups.
#include "materials/stguete.h"

#include <math.h>
#include <string.h>

#include "base/kvxalloc.h"
#include "materials/gueteliste.h"

// name_freigeben compares names with this array by address, so the shared placeholder must be this
// object itself, not a string with equal text.
const char DEFAULT_STGUETE_WERTE_TEXT[] = "?????";

// Row numbers equal the id field and the low 16 bits of a table grade id. It differs from
// STD_STGUETE_WERTE in some yield values (235 vs 240 in row 0, 355 vs 360 in row 4) and in the
// names of rows 5 to 7.
const STGUETE_WERTE EC3_STGUETE_WERTE[N_STGUETE_WERTE] = {
    {0, "S235JR (St37-2)", 210000, 81000, 0.3, 1.2e-05, 235, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", 210000, 81000, 0.3, 1.2e-05, 235, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", 210000, 81000, 0.3, 1.2e-05, 235, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", 210000, 81000, 0.3, 1.2e-05, 235, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", 210000, 81000, 0.3, 1.2e-05, 355, 335, 40, 80, 490, 0.8},
    {5, "S235", 210000, 81000, 0.3, 1.2e-05, 235, 215, 40, 100, 360, 0.95},
    {6, "S275", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 410, 0.95},
    {7, "S355", 210000, 81000, 0.3, 1.2e-05, 355, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", 210000, 81000, 0.3, 1.2e-05, 355, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", 210000, 81000, 0.3, 1.2e-05, 355, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", 210000, 81000, 0.3, 1.2e-05, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", 210000, 81000, 0.3, 1.2e-05, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", 210000, 81000, 0.3, 1.2e-05, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", 210000, 81000, 0.3, 1.2e-05, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", 210000, 81000, 0.3, 1.2e-05, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", 210000, 81000, 0.3, 1.2e-05, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", 210000, 81000, 0.3, 1.2e-05, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", 210000, 81000, 0.3, 1.2e-05, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", 210000, 81000, 0.3, 1.2e-05, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", 210000, 81000, 0.3, 1.2e-05, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", 210000, 81000, 0.3, 1.2e-05, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", 210000, 81000, 0.3, 1.2e-05, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", 210000, 81000, 0.3, 1.2e-05, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", 210000, 81000, 0.3, 1.2e-05, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", 210000, 81000, 0.3, 1.2e-05, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", 210000, 81000, 0.3, 1.2e-05, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", 210000, 81000, 0.3, 1.2e-05, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", 210000, 81000, 0.3, 1.2e-05, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", 210000, 81000, 0.3, 1.2e-05, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", 210000, 81000, 0.3, 1.2e-05, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", 210000, 81000, 0.3, 1.2e-05, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", 210000, 81000, 0.3, 1.2e-05, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", 210000, 81000, 0.3, 1.2e-05, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", 210000, 81000, 0.3, 1.2e-05, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", 210000, 81000, 0.3, 1.2e-05, 550, 550, 40, 100, 560, 0.6},
};

const STGUETE_WERTE STD_STGUETE_WERTE[N_STGUETE_WERTE] = {
    {0, "S235JR (St37-2)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 490, 0.8},
    {5, "S235 (St37)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {6, "S275 (St44)", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 410, 0.95},
    {7, "S355 (St52)", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", 210000, 81000, 0.3, 1.2e-05, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", 210000, 81000, 0.3, 1.2e-05, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", 210000, 81000, 0.3, 1.2e-05, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", 210000, 81000, 0.3, 1.2e-05, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", 210000, 81000, 0.3, 1.2e-05, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", 210000, 81000, 0.3, 1.2e-05, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", 210000, 81000, 0.3, 1.2e-05, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", 210000, 81000, 0.3, 1.2e-05, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", 210000, 81000, 0.3, 1.2e-05, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", 210000, 81000, 0.3, 1.2e-05, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", 210000, 81000, 0.3, 1.2e-05, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", 210000, 81000, 0.3, 1.2e-05, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", 210000, 81000, 0.3, 1.2e-05, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", 210000, 81000, 0.3, 1.2e-05, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", 210000, 81000, 0.3, 1.2e-05, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", 210000, 81000, 0.3, 1.2e-05, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", 210000, 81000, 0.3, 1.2e-05, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", 210000, 81000, 0.3, 1.2e-05, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", 210000, 81000, 0.3, 1.2e-05, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", 210000, 81000, 0.3, 1.2e-05, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", 210000, 81000, 0.3, 1.2e-05, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", 210000, 81000, 0.3, 1.2e-05, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", 210000, 81000, 0.3, 1.2e-05, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", 210000, 81000, 0.3, 1.2e-05, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", 210000, 81000, 0.3, 1.2e-05, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", 210000, 81000, 0.3, 1.2e-05, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", 210000, 81000, 0.3, 1.2e-05, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", 210000, 81000, 0.3, 1.2e-05, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", 210000, 81000, 0.3, 1.2e-05, 550, 550, 40, 100, 560, 0.6},
};

const STGUETE_WERTE DEFAULT_STGUETE_WERTE_EC3 = {N_STGUETE_WERTE, DEFAULT_STGUETE_WERTE_TEXT, 210000, 81000, 0.3,
                                                 1.2e-05, 235, 215, 40, 100, 360, 0.95};
const STGUETE_WERTE DEFAULT_STGUETE_WERTE_18800 = {N_STGUETE_WERTE, DEFAULT_STGUETE_WERTE_TEXT, 210000, 81000, 0.3,
                                                   1.2e-05, 240, 215, 40, 100, 360, 0.95};

// User grades of the run: N_USER_STGUETE_WERTE records in use, USER_STGUETE_WERTE_SIZE the room
// handed to Guete_Liste_Platz, and LAST_USER_STGUETE_WERTE the index of the latest hit, or -1
// after a removal.
STGUETE_WERTE *_USER_STGUETE_WERTE = nullptr;
int N_USER_STGUETE_WERTE = 0;
int USER_STGUETE_WERTE_SIZE = 0;
int LAST_USER_STGUETE_WERTE = -1;

namespace {

// True only when the bits from 16 upward equal exactly 1, so any further high bit makes the id
// count as DIN 18800.
bool ist_ec3(int id) { return ((unsigned)id >> 16) == 1; }

const STGUETE_WERTE *vorgabe(int id) { return ist_ec3(id) ? &DEFAULT_STGUETE_WERTE_EC3 : &DEFAULT_STGUETE_WERTE_18800; }

int user_index(int id)
{
    // A negative result means not found; only a hit updates the cached last index.
    int i = Guete_Liste_Suche(_USER_STGUETE_WERTE, N_USER_STGUETE_WERTE, sizeof(STGUETE_WERTE), id);
    if (i >= 0)
        LAST_USER_STGUETE_WERTE = i;
    return i;
}

// Names of user grades are heap copies, except the shared "?????".
void name_freigeben(STGUETE_WERTE *w)
{
    // The name is set back to the placeholder, so a second call on the same record frees nothing.
    if (w->name && w->name != DEFAULT_STGUETE_WERTE_TEXT)
        KVXFree((void *)w->name);
    w->name = DEFAULT_STGUETE_WERTE_TEXT;
}

const char *name_kopie(const char *name)
{
    // A null name or a failed copy both give the shared placeholder, so a user record never holds
    // a null name.
    const char *kopie = name ? KVXStrdup(name) : nullptr;
    return kopie ? kopie : DEFAULT_STGUETE_WERTE_TEXT;
}

} // namespace

const STGUETE_WERTE *Get_StGuete_Werte(int id)
{
    // A user id that is not found falls back to a default record, never to null, so callers can
    // always dereference the result.
    if (id & STGUETE_USER) {
        int i = user_index(id);
        return i >= 0 ? &_USER_STGUETE_WERTE[i] : vorgabe(id);
    }
    // Example: 0x10007 has high bits 1, so it gives EC3 row 7 "S355"; 7 gives STD row 7 "S355
    // (St52)"; a row at or past N_STGUETE_WERTE gives the matching default record.
    int zeile = id & 0xffff;
    if (zeile >= N_STGUETE_WERTE)
        return vorgabe(id);
    return ist_ec3(id) ? &EC3_STGUETE_WERTE[zeile] : &STD_STGUETE_WERTE[zeile];
}

double Get_StGuete_fyk(int id, double t)
{
    const STGUETE_WERTE *w = Get_StGuete_Werte(id);
    // A thickness of exactly t1 that arrives as a sum of layers (13.3 x 3 + 0.1)
    // may exceed t1 by a rounding hair; it still takes the value up to t1.
    return t > w->t1 + 1e-9 ? w->fyk_t2 : w->fyk_t1;
}

double Get_StGuete_Emod(int id, double *G)
{
    const STGUETE_WERTE *w = Get_StGuete_Werte(id);
    if (G)
        *G = w->G;
    return w->E;
}

const char *Get_StGuete_Text(int id)
{
    const char *name = Get_StGuete_Werte(id)->name;
    // Guards a record whose name is null; the tables and user records shown always have one.
    return name ? name : DEFAULT_STGUETE_WERTE_TEXT;
}

int Get_StGuete_zul_Spannungen(int id, double t, double gamma, double *out)
{
    if (!out)
        return 0;
    double fy = Get_StGuete_fyk(id, t);
    double sigma = 0.0, tau = 0.0;
    // A gamma of 0 yields zeros instead of dividing by zero. Example: fy 235 and gamma 1.1 give
    // sigma 213.64 and tau 235 / (1.1 × √3) = 123.34.
    if (gamma != 0.0) {
        sigma = fy / gamma;
        tau = fy / (gamma * sqrt(3.0));
    }
    out[0] = sigma;
    out[1] = sigma;
    out[2] = tau;
    out[3] = sigma;
    // The outputs are still written for an unknown table row, from the default record, but the
    // return value 0 marks them; a user id that is not found still returns 1.
    if (!(id & STGUETE_USER) && (id & 0xffff) >= N_STGUETE_WERTE)
        return 0;
    return 1;
}

int Set_User_StGuete(const STGUETE_WERTE *werte)
{
    if (!werte)
        return 0;
    // Copy first: the record given may be one of the list itself.
    STGUETE_WERTE neu = *werte;
    // Only the low 15 bits of the given id are kept, with the user flag added, so ids that differ
    // only above bit 14 map to the same user grade.
    neu.id = (werte->id & 0x7fff) | STGUETE_USER;
    neu.name = name_kopie(werte->name);
    int i = user_index(neu.id);
    if (i >= 0) {
        // Replacing a record frees its old name first; the new copy already exists, so a record
        // passed in from this list keeps a valid name.
        name_freigeben(&_USER_STGUETE_WERTE[i]);
    } else {
        void *p = Guete_Liste_Platz(_USER_STGUETE_WERTE, N_USER_STGUETE_WERTE, &USER_STGUETE_WERTE_SIZE,
                                    sizeof(STGUETE_WERTE));
        if (!p) {
            // On failure the new name copy is released, so nothing leaks and the list is
            // unchanged.
            name_freigeben(&neu);
            return 0;
        }
        _USER_STGUETE_WERTE = (STGUETE_WERTE *)p;
        i = N_USER_STGUETE_WERTE++;
    }
    _USER_STGUETE_WERTE[i] = neu;
    LAST_USER_STGUETE_WERTE = i;
    return neu.id;
}

int Remove_User_StGuete(int id)
{
    int i = user_index(id);
    if (i < 0)
        return 0;
    name_freigeben(&_USER_STGUETE_WERTE[i]);
    // Guete_Liste_Entfernen receives the count by address; the cached index is cleared because
    // later records may move.
    Guete_Liste_Entfernen(_USER_STGUETE_WERTE, &N_USER_STGUETE_WERTE, sizeof(STGUETE_WERTE), i);
    LAST_USER_STGUETE_WERTE = -1;
    return 1;
}

void Remove_All_User_StGuete(void)
{
    for (int i = 0; i < N_USER_STGUETE_WERTE; ++i)
        name_freigeben(&_USER_STGUETE_WERTE[i]);
    // Only the names are released; the array itself stays allocated.
    N_USER_STGUETE_WERTE = 0;
    LAST_USER_STGUETE_WERTE = -1;
}

int N_User_StGuete(void) { return N_USER_STGUETE_WERTE; }

const STGUETE_WERTE *Get_User_StGuete_Werte(int i)
{
    // An index outside the list gives the EC3 default record, not null.
    if (i < 0 || i >= N_USER_STGUETE_WERTE)
        return &DEFAULT_STGUETE_WERTE_EC3;
    return &_USER_STGUETE_WERTE[i];
}

const STGUETE_WERTE *Get_Default_StGuete_Werte(int flag)
{
    // Only flag 1 selects EC3; any other value gives the DIN 18800 record.
    return flag == 1 ? &DEFAULT_STGUETE_WERTE_EC3 : &DEFAULT_STGUETE_WERTE_18800;
}

int Fill_StGuete_Stringlist(STRINGLIST_EINTRAG *list, const int *ids, int n, int key)
{
    return Guete_Stringlist_Fuellen(list, ids, n, key, Get_StGuete_Text);
}

int Get_Stringlist_StGuete(int position, const int *ids, int n)
{
    return Guete_Stringlist_Id(position, ids, n, 5);
}

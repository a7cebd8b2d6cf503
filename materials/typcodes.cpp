/* Material and fastener type codes: the classification predicates.
   Pure functions of their arguments; they read no program-wide state. */
#include "materials/typcodes.h"

/* Nails and screws of every class, the staple excluded: 0, 2 .. 24, 34 .. 46. */
static int nagel_schraube_klasse(int typ)
{
    // The union of is_Nagel, is_Schraube, is_SpaxSchraube and is_AssySchraube; code 1, the staple,
    // and the codes 25 .. 33 between the two ranges fall outside.
    return typ == 0 || (typ >= 2 && typ <= 24) || (typ >= 34 && typ <= 46);
}

int is_Schraube(int typ)
{
    return typ >= 2 && typ <= 10;
}

int is_SpaxSchraube(int typ)
{
    return (typ >= 11 && typ <= 13) || typ == 44;
}

int is_AssySchraube(int typ)
{
    return typ == 14 || typ == 15 || typ == 43;
}

int is_Sondernagel(int typ)
{
    // Codes 25 .. 33 between the two ranges are connectors, dowel and bolt, so the special nails
    // resume at 34.
    return (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 || typ == 46;
}

int is_Nagel(int typ)
{
    return typ == 0 || is_Sondernagel(typ);
}

int is_Nagel_or_Schraube(int typ)
{
    return nagel_schraube_klasse(typ);
}

int is_Nagel_or_Schraube_or_Klammer(int typ)
{
    return typ == 1 || nagel_schraube_klasse(typ);
}

int kann_freie_Abmessungen(int typ)
{
    // Same set as is_Nagel_or_Schraube_or_Klammer, so the staple is included here.
    return is_Nagel_or_Schraube_or_Klammer(typ);
}

int verbindungsmittel_kann_2seitig(int typ)
{
    return is_Nagel_or_Schraube_or_Klammer(typ);
}

int is_Duebel_Scheiben(int typ)
{
    // The dowel 29 and the bolt 30 between the two ranges are not counted.
    return (typ >= 25 && typ <= 28) || (typ >= 31 && typ <= 33);
}

int is_VollgewindeSchraube(int typ, int assy_gewinde, int spax_gewinde)
{
    // Only the attribute that matches the code is read: assy_gewinde for 43, spax_gewinde for 44.
    switch (typ) {
    case 13: case 14: case 15:
        return 1;
    case 43: /* "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde" */
        return assy_gewinde >= 1 && assy_gewinde <= 3;
    case 44: /* "Doppelgewinde", "Vollgewinde" */
        return spax_gewinde == 1 || spax_gewinde == 2;
    default:
        return 0;
    }
}

int is_Senkkopf(int typ, int kopfform)
{
    switch (typ) {
    case 11: case 13: case 15:
        return 1;
    case 43: /* Senkkopf, Senkfrästaschenkopf, Senkfräsrippenkopf, Linsenkopf */
        return kopfform >= 0 && kopfform <= 3;
    case 44: /* Senkkopf, Linsenkopf */
        // For 44 the positions are not contiguous: 2 and 4 answer 1, 3 answers 0.
        return kopfform == 2 || kopfform == 4;
    default:
        return 0;
    }
}

int is_Schraube_871_4_5(int typ, double d)
{
    // Example: code 5 with d = 8 gives 30, with d = 6 gives 0; a code that is not a screw, such as
    // 29, comes back unchanged.
    if ((typ >= 2 && typ <= 15) || typ == 43 || typ == 44)
        return d > 6.001 ? 30 : 0; /* a 6 mm screw still counts as a nail */
    return typ;
}

int is_Vollholz(int holztyp)
{
    return holztyp == 0 || holztyp == 1 || holztyp == -10;
}

int is_Brettschichtholz(int holztyp)
{
    return holztyp == 2 || holztyp == 3 || holztyp == 17;
}

int is_holz(int holztyp)
{
    return is_Vollholz(holztyp) || is_Brettschichtholz(holztyp);
}

int is_Holzwerkstoff(int holztyp)
{
    // -10 lies in the range -13 .. -10, so it counts both as solid timber and as a wood-based
    // material.
    return (holztyp >= 4 && holztyp <= 11) || holztyp == 18 || holztyp == 19
        || (holztyp >= -13 && holztyp <= -10);
}

int is_Holzwerkstoff_ohne_Holz(int holztyp)
{
    return holztyp == 4 || holztyp == 5 || holztyp == 7 || holztyp == 8 || holztyp == 9;
}

int is_Blech(int holztyp)
{
    return holztyp == 12 || holztyp == 16;
}

int isSteicoTrager(int holztyp)
{
    // -11, the GLVL code, is not included.
    return holztyp == -13 || holztyp == -12;
}

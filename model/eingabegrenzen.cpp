// The ranges of the position's numbers, by the form's fields (mainwindow.ui,
// the fastener and the material dialog, the wall and load tables), and the
// message of a value beyond its range.
#include "model/eingabegrenzen.h"

#include <cmath>

#include "materials/matfrei.h"
#include "materials/typcodes.h"

namespace {

int beplankung(int typ)
{
    return typ == HOLZTYP_FREI_RECHNUNG || (typ >= HOLZTYP_OSB && typ <= HOLZTYP_KERTO_Q);
}

// The kinds of the material dialog, or none yet.
int material_art(int typ)
{
    return typ == 0 || (typ >= HOLZTYP_OSB && typ <= HOLZTYP_FASERPLATTE);
}

QString zahl(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

bool Bereich_Enthaelt(const Bereich &b, double v)
{
    if (!(v >= b.min && v <= b.max))
        return false;
    if (!b.ganz)
        return true;
    return v == std::floor(v) && (!b.zulaessig || b.zulaessig((int)v));
}

QString Bereich_Verstoss(const Bereich &b, double v, const QString &text)
{
    if (Bereich_Enthaelt(b, v))
        return QString();
    const QString feld = QStringLiteral("(%1): %2 ").arg(QString::fromUtf8(b.was), text);
    if (b.ganz && std::isfinite(v) && v != std::floor(v))
        return feld + QStringLiteral("ist keine ganze Zahl.");
    if (b.werte)
        return feld + QStringLiteral("ist keiner der Werte %1.").arg(QString::fromUtf8(b.werte));
    return feld + QStringLiteral("liegt nicht zwischen %1 und %2.").arg(zahl(b.min), zahl(b.max));
}

QString Bereich_Verstoss(const Bereich &b, double v)
{
    return Bereich_Verstoss(b, v, zahl(v));
}

bool Bereich_Verschieden(double a, double b, double tol)
{
    return std::fabs(a - b) > tol + 1e-5 * std::fmax(std::fabs(a), std::fabs(b));
}

const Bereich GRENZE_TAFEL_B = {0.2, 594.0, "Tafelbreite [m]"};
const Bereich GRENZE_TAFEL_H = {0.2, 594.0, "Tafelhöhe [m]"};
const Bereich GRENZE_TAFEL_B_EFF = {0.0, 594.0, "wirksame Tafelhöhe in x-Richtung [m]"};
const Bereich GRENZE_TAFEL_H_EFF = {0.0, 594.0, "wirksame Tafelhöhe in y-Richtung [m]"};

// A wall made in the program without the wall table, as the walls of a
// position before it had wall numbers, has the number 0.
const Bereich GRENZE_WAND_NUMMER = {0, 9999, "Wandnummer", true};
const Bereich GRENZE_WAND_MATERIAL = {0, 4, "Wandmaterial", true};
const Bereich GRENZE_WAND_ANFANG = {-9999.9, 9999.0, "Wandanfang [m]"};
const Bereich GRENZE_WAND_ENDE = {-19999.8, 19998.0, "Wandende [m]"};
const Bereich GRENZE_WAND_LAENGE = {-9999.9, 9999.0, "Wandlänge [m]"};
const Bereich GRENZE_WAND_DICKE = {0.0, 10.0, "Wanddicke [m]"};
const Bereich GRENZE_WAND_STEIFIGKEIT = {0.0, 1e12, "Wandsteifigkeit"};
const Bereich GRENZE_WAND_RICHTUNG = {0, 2, "Wandrichtung", true};
const Bereich GRENZE_ANZAHL_WAENDE = {0, 9999, "Anzahl der Wände", true};
const Bereich GRENZE_ANZAHL_LASTEN = {0, 9999, "Anzahl der Lastfälle", true};

const Bereich GRENZE_LAST_W = {-9999.0, 9999.0, "Linienlast [kN/m]"};
const Bereich GRENZE_LAST_E = {-9999.9, 9999.0, "Exzentrizität [m]"};
const Bereich GRENZE_LAST_RICHTUNG = {0, 1, "Lastrichtung", true};
const Bereich GRENZE_LAST_KLED = {0, 7, "Lasteinwirkungsdauer", true};
const Bereich GRENZE_LAST_NUMMER = {0, 9999, "Nummer der Last", true};

const Bereich GRENZE_NKL = {1, 3, "Nutzungsklasse", true};
// An edge rib is at least a quarter as wide as it is high.
const Bereich GRENZE_RIPPE = {2.0, 999.0, "Rippenmaß [mm]"};
const Bereich GRENZE_RIPPEN_HOLZART = {0, 3, "Holzart der Rippen", true};
const Bereich GRENZE_BPL_TYP = {HOLZTYP_FREI_RECHNUNG, HOLZTYP_KERTO_Q, "Material der Beplankung", true, beplankung,
                                "4 bis 11 und -999 (freies Material)"};
const Bereich GRENZE_BPL_T = {1.0, 999.0, "Dicke der Beplankung [mm]"};
const Bereich GRENZE_BPL_B = {0.1, 99.99, "Plattenbreite der Beplankung [m]"};
const Bereich GRENZE_BPL_H = {0.1, 99.99, "Plattenlänge der Beplankung [m]"};
const Bereich GRENZE_RIPPENABSTAND = {0.2, 99.99, "Rippenabstand [m]"};
const Bereich GRENZE_KNICKLAENGE = {0.1, 99.99, "Knicklänge [m]"};

Bereich Grenze_Rippen_Guete(int holzart)
{
    // The grade lists of the form: softwood C14 .. C50, hardwood D18 .. D70,
    // glulam to EN 14080 and to DIN 1052.
    static const int ANZAHL[] = {12, 8, 14, 8};
    const int n = holzart >= 0 && holzart < 4 ? ANZAHL[holzart] : 1;
    return {0, (double)(n - 1), "Festigkeitsklasse der Rippen", true};
}

Bereich Grenze_Beplankung_Guete(int typ)
{
    // The grade lists of the form, OSB .. Kerto-Q. The user-defined material
    // has none: the grade of the material chosen before stays, the largest
    // list counts.
    static const int ANZAHL[] = {3, 3, 6, 4, 2, 5, 1, 2};
    int n = 6;
    if (typ >= HOLZTYP_OSB && typ <= HOLZTYP_KERTO_Q)
        n = ANZAHL[typ - HOLZTYP_OSB];
    return {0, (double)(n - 1), "Sorte der Beplankung", true};
}

// The kinds that the fastener dialog offers for the sheathing: nails,
// staples and screws.
const Bereich GRENZE_VM_TYP = {0, 46, "Art des Verbindungsmittels", true, is_Nagel_or_Schraube_or_Klammer,
                               "der Nägel, Klammern und Schrauben (0 bis 24, 34 bis 46)"};
// The arrangement list offers 1 to 9 rows; the file holds the index.
const Bereich GRENZE_VM_REIHIG = {0, 8, "Reihen der Verbindungsmittel (0 = einreihig)", true};
const Bereich GRENZE_VM_TFK_1 = {0, 2, "Tragfähigkeitsklasse der Sondernägel", true};
const Bereich GRENZE_VM_TFK_A = {0, 5, "Ausziehklasse der Sondernägel", true};
const Bereich GRENZE_VM_SCHRAUBE_TFK_A = {0, 2, "Ausziehklasse der Schrauben", true};
const Bereich GRENZE_VM_AV = {1.0, 150.0, "Abstand der Verbindungsmittel a_v [mm]"};
// The dialog's 30 diameter and 10 length buttons.
const Bereich GRENZE_VM_D_INDEX = {0, 29, "Durchmesser aus der Bibliothek (Index)", true};
const Bereich GRENZE_VM_L_INDEX = {0, 9, "Länge aus der Bibliothek (Index)", true};
// The check box's state: 2 when checked.
const Bereich GRENZE_VM_UNTERLEG_AUTO = {0, 2, "Unterlegscheibe automatisch", true};
const Bereich GRENZE_VM_UNTERLEG_ART = {0, 2, "Art der Unterlegscheibe (1 gepresst, 2 gedreht)", true};
const Bereich GRENZE_VM_VERFAHREN = {0, 2, "Nachweisverfahren der Verbindungsmittel", true};
const Bereich GRENZE_VM_D = {0.0, 99.99, "Durchmesser des Verbindungsmittels [mm]"};
const Bereich GRENZE_VM_L = {0.0, 1000.0, "Länge des Verbindungsmittels [mm]"};
const Bereich GRENZE_VM_MASS = {0.0, 9999.0, "Maß des Verbindungsmittels"};

const Bereich GRENZE_MAT_TYP = {0, HOLZTYP_FASERPLATTE, "Art des freien Materials", true, material_art,
                                "0 (keine) und 4 bis 8"};
const Bereich GRENZE_MAT_RHO = {0.0, 99999.0, "Rohdichte [kg/m³]"};
const Bereich GRENZE_MAT_STEIFIGKEIT = {0.0, 99999.0, "Steifigkeitskennwert [N/mm²]"};
const Bereich GRENZE_MAT_FESTIGKEIT = {0.0, 99.99, "Festigkeitskennwert [N/mm²]"};
// EN 1995-1-1 Table 3.1 gives no k_mod above 1.10. A material written by
// this program holds 0 in every class it was not given for (the record
// starts at zero, and a material used in some service classes only leaves
// the others empty): 0 reads as "no value".
const Bereich GRENZE_MAT_KMOD = {0.0, MATFREI_KMOD_MAX, "k_mod"};
const Bereich GRENZE_MAT_KDEF = {0.0, 99.99, "k_def"};
const Bereich GRENZE_MAT_GAMMA = {0.0, 99.0, "Teilsicherheitsbeiwert"};
const Bereich GRENZE_MAT_FHAK = {0.0, 9999.0, "Lochleibungsbeiwert"};
const Bereich GRENZE_MAT_EXPONENT = {-99.0, 99.0, "Lochleibungsexponent"};

// The switches of check boxes and the choices of button groups and lists
// that the calculation or the answer reads: any other number would switch
// an option on, pick a method the document does not name, or be handed to
// the wall and load program as a lock.
const Bereich GRENZE_SCHALTER = {0, 1, "Schalter", true};
// Fields that are only stored; this program writes 0 or 1 in them.
const Bereich GRENZE_RESERVE = {0, 1, "Reservefeld", true};
const Bereich GRENZE_VERTEILUNG = {0, 3, "Berechnungsmodell der Wandlasten", true};
const Bereich GRENZE_RICHTUNG = {0, 1, "Richtung (0 x, 1 y)", true};
const Bereich GRENZE_BB_LAST = {0.0, 99.99, "Flächenlast [kN/m²]"};
const Bereich GRENZE_BB_KATEGORIE = {0, 5, "Kategorie der Nutzlast", true};
// The print sizes of the plan and the sheathing sketch [cm], and the
// switches of the print settings; the reserved places alike.
const Bereich GRENZE_DRUCK_MASS = {0.0, 99.99, "Druckmaß [cm]"};
const Bereich GRENZE_DRUCK_SCHALTER = {0, 1, "Druckeinstellung", true};

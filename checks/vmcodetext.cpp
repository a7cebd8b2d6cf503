/* Texts of the codes a fastener design returns or raises: the error texts
   and the note texts, each in the wording of DIN 1052 (no EC5 block active)
   and of EN 1995-1-1 (a block active). */
#include "checks/verbindungsmittel.h"

#include <stddef.h>
#include <stdio.h>

#include "annex/nad_pointer.h"
#include "base/velksym.h"

/* One code: its DIN wording, its EN wording (WIE_DIN: the same text); a null
   wording has no text under that rule set. */
typedef struct VM_CODETEXT {
    // The number a check returns or raises, compared with == in codetext; codes need not be
    // contiguous or in order, but if a number appeared twice in one table only its first entry
    // would ever be found.
    int code;
    // The wording used while NAD_EC5_PARAMS is null, and also under EN wherever en is WIE_DIN.
    // NULL here means the code has no DIN text, so codetext answers LEER for it; code 13, for
    // example, has no text without an EC5 block.
    const char *din;
    // The wording used while an EC5 block is active. WIE_DIN here falls back to din; NULL means no
    // EN text, so code 24 in FEHLERTEXTE and code 1000 in HINWEISTEXTE answer LEER under EN.
    // check_Verbindungsmittel returns 24 only when no block is active, where din supplies the
    // text.
    const char *en;
} VM_CODETEXT;

// Marks entries by address: codetext tests en != WIE_DIN as a pointer comparison, so only entries
// that name this array take the DIN wording. Its contents are never read or printed. Any other
// string, whatever its characters, counts as a real EN text.
static const char WIE_DIN[] = "";

/* What a code without a text answers. */
static const char LEER[] = " ";

// Error texts, read only by get_error_text. The lookup is linear, so entry order does not affect
// results, and a number with no entry, such as 84 to 88 or 133, answers LEER. The codes of
// check_Verbindungsmittel are here. For example, 160 is returned only with an EC5 block active,
// and its text exists only under EN; 21 and 24 are returned only without a block and carry DIN
// texts. The VELK_ macros join their neighbouring literals at compile time, so each wording stays
// one constant string.
static const VM_CODETEXT FEHLERTEXTE[] = {
    {1, "Klammerdurchmesser muss >= 1,5 und <= 2 mm sein", WIE_DIN},
    {2, "Klammerdurchmesser muss >= 1,0 und <= 1,6 mm sein", WIE_DIN},
    {3, "Verbindungen mit Klammern dürfen nur einschnittig ausgeführt werden", WIE_DIN},
    {4, "Durchmesser des Verbindungsmittels <= 0", WIE_DIN},
    {6, "Verbindungsmittel ist zu kurz ", WIE_DIN},
    {7, "Verbindungsmittel ist zu kurz für zweischnittige Verbindung", WIE_DIN},
    {8, "Einschlagtiefe < 4 d ", WIE_DIN},
    {9, "Einschraubtiefe < 4 d ", WIE_DIN},
    {10, "Nägel, Schrauben oder Klammern können nur in einschnittiger Verbindung mit Blechen ausgeführt werden", WIE_DIN},
    {11, "Verbindungsmittel ist zu lang", WIE_DIN},
    {12, "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden", WIE_DIN},
    {13, NULL, "Holz zu dünn, Spaltgefahr gem. Gl. (8.18)"},
    {14, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (218)", "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"},
    {15, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (218)", "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)"},
    {16, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (218)", "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"},
    {17, NULL, "Hholz zu dünn, Spaltgefahr gem. Gl. (8.19)"},
    {18, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (219)", "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"},
    {19, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (219)", "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.18)"},
    {20, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (219)", "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"},
    {21, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)", WIE_DIN},
    {22, "Mindestabstand a1 unterschritten ", WIE_DIN},
    {23, "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten ", "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "},
    {24, "Mindestholzdicke (24mm) des Mittenholz unterschritten, gem. DIN 1052, 7.2.3(1)", NULL},
    {25, "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. DIN 1052, 13.3.3(10)", "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"},
    {26, "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. DIN 1052, 13.3.3(10)", "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)"},
    {27, "SPAX-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 3.1 nicht zulässig", "SPAX-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 1.2 nicht zulässig"},
    {28, "SPAX-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 3.1 nicht zulässig", "SPAX-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 1.2 nicht zulässig"},
    {29, "ASSY-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 3.1 nicht zulässig", "ASSY-Schrauben in Verbindung mit Gipskarton gemäß ETA-11/0190, 1.2 nicht zulässig"},
    {30, NULL, "Holzwerkstoffe dürfen sich nur auf der Seite des Schraubenkopfes befinden (ETA-11/0190, 1.2)"},
    {31, "ASSY-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 3.1 nicht zulässig", "ASSY-Schrauben in Verbindung mit Fermacell gemäß ETA-11/0190, 1.2 nicht zulässig"},
    {32, "Keine kraftschlüssige Verbindung zum Stahlblech bei Verwendung von Zylinder- oder Tellerkopfschrauben", WIE_DIN},
    {33, "gemäß ETA-11/0190, 4.2 muss die Holzdicke mindestens 1,2d betragen", "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen"},
    {34, "gemäß Z-9.1-449, mässen bei Holzwerkstoffen mit Schrauben >=12mm Unterlegscheiben verwendet werden", WIE_DIN},
    {35, "gemäß ETA-11/0190 A.1.3.2 muss die Holzdicke mindestens 1,2d betragen", WIE_DIN},
    {36, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 30 mm betragen", WIE_DIN},
    {37, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 40 mm betragen", WIE_DIN},
    {38, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 80 mm betragen", WIE_DIN},
    {39, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 30 mm betragen", WIE_DIN},
    {40, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 40 mm betragen", WIE_DIN},
    {41, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 80 mm betragen", WIE_DIN},
    {42, NULL, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"},
    {43, NULL, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"},
    {44, "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. ", WIE_DIN},
    {45, NULL, "Bei Dübeln besonderer Bauart sind nur fär Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "},
    {46, "Vorderer/Hinterer Mindestrandabstand (e1c, e1t) unterschritten", WIE_DIN},
    {47, NULL, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 24 mm betragen"},
    {48, NULL, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 24 mm betragen"},
    {49, "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 30 mm betragen", "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 30 mm betragen"},
    {50, "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm betragen", "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 40 mm betragen"},
    {51, "gemäß Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 80 mm betragen", "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm betragen"},
    {52, NULL, "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 100 mm betragen"},
    {53, "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 30 mm betragen", "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 30 mm betragen"},
    {54, "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 40 mm betragen", "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 40 mm betragen"},
    {55, "gemäß Z-9.1-614, 4.5 muss die Mittenholzdicke mindestens 80 mm betragen", "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 80 mm betragen"},
    {56, NULL, "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 100 mm betragen"},
    {57, "gemäß Z-9.1-614, 1.2 dürfen Schrauben " VELK_Durchmesser " " VELK_GEQ " 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden", "gemäß ETA-11/0190, 4.2 dürfen Schrauben " VELK_Durchmesser " " VELK_GEQ " 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"},
    {58, "gemäß ETA-11/0190, 4.2 dürfen Schrauben " VELK_Durchmesser " " VELK_GEQ " 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden", WIE_DIN},
    {59, NULL, "Schrauben mit d>4 dürfen nur in NKL 1 und 2 verwendet werden (ETA-11/0190, 1.2)"},
    {60, NULL, "Schrauben mit d" VELK_LEQ "4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)"},
    {61, NULL, "gemäß ETA-11/0190, A.2.4.2 muss OSB mindestens 12 mm dick sein"},
    {62, NULL, "gemäß ETA-11/0190, A.2.4.2 muss die Spanplatte mindestens 13 mm dick sein"},
    {63, "SPAX-Schrauben in Laubholz nur mit Vorbohren gemäß Z-9.1-449, 4.3", WIE_DIN},
    {64, NULL, "Holzwerkstoff- und Stahlplatten sollten gemäß ETA-12/0114, 4.2.2 nur auf der Schraubenkopfseite angebracht sein"},
    {65, NULL, "Mindestdicke gemäß ETA-12/0114, 4.2.2 unterschritten"},
    {66, "Klammerdurchmesser muss >= 1 und <= 2 mm sein", WIE_DIN},
    {67, "Bei einseitiger Beplankung muss Rippenbreite/-höhe >= 0.25 sein", WIE_DIN},
    {68, "av muss bei Klammern <= 150 mm sein", WIE_DIN},
    {69, "av muss bei Nägeln <= 150 mm sein", WIE_DIN},
    {70, "av muss bei Schrauben <= 200 mm sein", WIE_DIN},
    {71, "Schraubendurchmesser muss >= 4.0 mm sein", WIE_DIN},
    {72, "Schraubenverbindungen in Fermacell nicht zulässig", WIE_DIN},
    {73, "Nagelabstand < 20 d", WIE_DIN},
    {74, "Nagelabstand a1 zu klein", WIE_DIN},
    {75, "Tafelmindestbreite muss >= H/4 sein", WIE_DIN},
    {76, "Bemessungslast Ed muss <= 5.0 KN/m sein", WIE_DIN},
    {77, "Verbindungsmittel zu kurz", WIE_DIN},
    {78, "Vertikale Rippe zu schmal", "Vertikale Rippe/Lamelle zu schmal"},
    {79, "Horizontale Rippe zu schmal", "Horizontale Rippe/Lamelle zu schmal"},
    {80, NULL, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten"},
    {81, "Nach DIN 1052 dürfen Ring- und Scheibdübel aus Aluminiumlegierung nur in Nutzungsklasse 1 und 2 verwendet werden", "Nach NAD dürfen Ring- und Scheibdübel aus Aluminiumlegierung nur in Nutzungsklasse 1 und 2 verwendet werden"},
    {82, "fuk = 0", WIE_DIN},
    {83, "A = 0", WIE_DIN},
    {89, NULL, "Berechnung von Sondernägeln nur mit NAD möglich"},
    {90, "Seitenholz zu kurz", WIE_DIN},
    {91, "Mindestabstand a2,tc überschritten, Holz nicht hoch genug", "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"},
    {92, "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick", WIE_DIN},
    {93, "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!", WIE_DIN},
    {94, "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!", WIE_DIN},
    {95, "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!", WIE_DIN},
    {96, "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!", WIE_DIN},
    {97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt ", WIE_DIN},
    {98, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt ", WIE_DIN},
    {99, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt ", WIE_DIN},
    {100, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt ", WIE_DIN},
    {101, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt ", WIE_DIN},
    {102, "Nagelabstände zu groß (Seitenholz ist zu lang)", WIE_DIN},
    {103, NULL, "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden"},
    {104, "Nagelabstände zu groß, Seitenholz ist zu hoch", WIE_DIN},
    {105, "NägelVerbindungsmittel ist zu kurz oder Seitenholz zu dick", WIE_DIN},
    {106, "Mindestdicke des Mittelholz unterschritten", WIE_DIN},
    {107, "Dübel zu hoch", WIE_DIN},
    {108, "Seitenholz zu dünn bzw. Nageldurchmesser zu groß", WIE_DIN},
    {109, "Mindestholzdicke im Seitenholz (24 mm) unterschritten", WIE_DIN},
    {110, "Mindestabstand a3,t in Faserrichtung zum beanspruchten Rand unterschritten ", WIE_DIN},
    {111, "Mindestabstand a3,c in Faserrichtung zum unbeanspruchten Rand unterschritten ", WIE_DIN},
    {112, "Mindestabstand a4,t senkrecht zur Faserrichtung zum beanspruchten Rand unterschritten ", WIE_DIN},
    {113, "Mindestabstand a4,c senkrecht zur Faserrichtung zum unbeanspruchten Rand unterschritten ", WIE_DIN},
    {114, "Vorderer/Hinterer Mindestrandabstand (a1c, a1t) unterschritten", "Vorderer/Hinterer Mindestrandabstand (a3c, a3t) unterschritten"},
    {115, "Oberer/Unterer Mindestrandabstand (a2c, a2t) unterschritten", WIE_DIN},
    {116, NULL, "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten"},
    {117, NULL, "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"},
    {118, NULL, "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"},
    {119, "Bitte mindestens eine gültige Schnittgrößenkombination eingeben", WIE_DIN},
    {120, NULL, "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt"},
    {121, NULL, "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt"},
    {122, "Seitenholz 1 nicht hoch genung ", WIE_DIN},
    {123, "Seitenholz 2 nicht hoch genung ", WIE_DIN},
    {124, "Der Steg ist zu schmal ", WIE_DIN},
    {125, "Mindesteblechdicke (3mm) unterschritten", WIE_DIN},
    {126, "Blechrandabstand e2 oder e3 zu klein", WIE_DIN},
    {127, NULL, "Mindestdurchmesser 4mm unterschritten"},
    {128, "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 " VELK_rho VELK_rho " sein ", WIE_DIN},
    {129, "Der Durchmesser muss >= 4mm sein ", WIE_DIN},
    {130, "Die Eindringtiefe von lef muss >= 8d sein ", WIE_DIN},
    {131, "Der charaktistische Wert des Ausziehparameters fax,k muss >= 4,5 sein ", WIE_DIN},
    {132, "Der muss mindestens 3 Schichten durchdringen ", WIE_DIN},
    {134, NULL, "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt "},
    {135, NULL, "Rechtes Seitenholz nicht hoch genug "},
    {136, NULL, "Mittenholz nicht hoch genug "},
    {137, NULL, "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "},
    {138, NULL, "Achtung! Eindringtiefe ist < 4d "},
    {139, NULL, "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "},
    {140, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "},
    {141, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "},
    {142, NULL, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "},
    {143, NULL, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "},
    {144, NULL, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "},
    {145, NULL, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "},
    {146, NULL, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "},
    {147, NULL, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "},
    {148, NULL, "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "},
    {149, NULL, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "},
    {150, NULL, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "},
    {151, NULL, "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "},
    {152, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "},
    {153, NULL, "Bei Klammern darf nur die beharzte Länge zur Ermittling von Rax angesetzt werden "},
    {154, NULL, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen "},
    {155, NULL, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen "},
    {156, NULL, "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt "},
    {157, NULL, "Fv,Rk nicht ermittelbar "},
    {158, NULL, "Lochleibungsspannung im Seitenholz nicht ermittelbar "},
    {159, NULL, "Lochleibungsspannung im Mittenholz nicht ermittelbar "},
    {160, NULL, "Kerndurchmesser d1 der Holzschraube fehlt oder liegt nicht zwischen 0 und d, der wirksame Durchmesser gem. 8.7.1 ist nicht ermittelbar "},
    {1002, NULL, "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil " VELK_Delta "Rk erhöht werden "},
    {1003, NULL, "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil " VELK_Delta "Fv,Rk erhöht werden "},
    {1004, NULL, "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "},
    {1005, NULL, "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "},
    {1006, NULL, "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit " VELK_Durchmesser " " VELK_GEQ " 8 mm nur in die Vollholzarten Fichte, Tanne oder Kiefer eingeschraubt werden "},
    {1007, NULL, "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "},
    {1008, NULL, "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt "},
    {1009, NULL, "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "},
    {1010, NULL, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "},
    {1011, NULL, "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "},
    {1012, NULL, "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "},
    {1013, NULL, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "},
    {1014, NULL, "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "},
    {1015, NULL, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"},
    {1016, NULL, "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt "},
    {1017, NULL, "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung "},
    {1018, NULL, "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "},
    {1019, NULL, "Minimaler Abstand a1 unterschritten "},
};

// Note texts, read only by get_message_text. Many numbers also appear in FEHLERTEXTE but differ in
// which rule set has a text. Code 44 has a DIN error text, but here it has only an EN text. Codes
// 1000 and 1001 have text only under DIN, because their en is NULL. A code absent here, such as 1,
// answers LEER from get_message_text even though get_error_text has a text for it.
static const VM_CODETEXT HINWEISTEXTE[] = {
    {6, "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. Wählen Sie ein längeres Verbindungsmittel ", WIE_DIN},
    {11, "Das Verbindungsmittel ist zu lang und durchdringt das äußere Seitenholz ", WIE_DIN},
    {14, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten ", "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "},
    {15, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten ", "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "},
    {16, "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 12.5.2(13), Gl. (218) einhalten ", "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "},
    {23, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten ", "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "},
    {44, NULL, "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. "},
    {45, NULL, "Bei Dübeln besonderer Bauart sind nur fär Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "},
    {90, "Seitenholz zu kurz", WIE_DIN},
    {91, "Mindestabstand a2tc überschritten, Holz nicht hoch genug", "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"},
    {92, "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick", WIE_DIN},
    {93, "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!", WIE_DIN},
    {94, "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!", WIE_DIN},
    {95, "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!", WIE_DIN},
    {96, "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!", WIE_DIN},
    {97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt", "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
    {98, NULL, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
    {99, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt", "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
    {100, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt", "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
    {101, NULL, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "},
    {102, "Nagelabstände zu groß (Seitenholz ist zu lang)", WIE_DIN},
    {103, "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden", WIE_DIN},
    {104, "Nagelabstände zu groß, Seitenholz ist zu hoch", WIE_DIN},
    {105, "Nägel zu kurz oder Seitenholz ist zu dick", "NägelVerbindungsmittel ist zu kurz oder Seitenholz zu dick"},
    {106, "Mindestdicke des Mittelholz unterschritten", WIE_DIN},
    {107, "Dübel zu hoch", WIE_DIN},
    {108, "Seitenholz zu dünn bzw. Nageldurchmesser zu groß", WIE_DIN},
    {109, "Mindestholzdicke im Seitenholz (24 mm) unterschritten", WIE_DIN},
    {116, "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten", WIE_DIN},
    {117, "Oberer/Unterer Mindestrandabstand am Kehlbalken (a2c, a2t) unterschritten", "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"},
    {118, "Oberer/Unterer Mindestrandabstand am Sparren (a2c, a2t) unterschritten", "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"},
    {119, "Bitte mindestens eine  gültige Schnittgrößenkombination eingeben", WIE_DIN},
    {120, "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt", WIE_DIN},
    {121, "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt", WIE_DIN},
    {124, "Der Steg ist zu schmal ", WIE_DIN},
    {134, "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt ", WIE_DIN},
    {135, "Rechtes Seitenholz nicht hoch genug ", WIE_DIN},
    {136, "Mittenholz nicht hoch genug ", WIE_DIN},
    {137, NULL, "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "},
    {138, NULL, "Achtung! Eindringtiefe ist < 4d "},
    {139, NULL, "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "},
    {140, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "},
    {141, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "},
    {142, NULL, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "},
    {143, NULL, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "},
    {144, NULL, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "},
    {145, NULL, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "},
    {146, NULL, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "},
    {147, NULL, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "},
    {148, NULL, "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "},
    {149, NULL, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "},
    {150, NULL, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "},
    {151, NULL, "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "},
    {152, NULL, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "},
    {153, "Bei Klammern darf nur die beharzte Länge zur Ermittlung von Rax angesetzt werden (s. DIN 1052, 12.8.3(1) ", "Bei Klammern darf nur die beharzte Länge zur Ermittling von Rax angesetzt werden "},
    {154, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen ", WIE_DIN},
    {155, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen ", WIE_DIN},
    {156, "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt ", WIE_DIN},
    {157, "Rk nicht ermittelbar ", "Fv,Rk nicht ermittelbar "},
    {158, "Lochleibungsspannung im Seitenholz nicht ermittelbar ", WIE_DIN},
    {159, "Lochleibungsspannung im Mittenholz nicht ermittelbar ", WIE_DIN},
    {1000, "gemäß Zulassung Z-9.1-434 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil " VELK_Delta "Rk erhöht werden ", NULL},
    {1001, "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Rk nach Gl. (226) um einen Anteil " VELK_Delta "Rk erhöht werden ", NULL},
    {1002, "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Rk infolge des Einhängeeffektes um einen Anteil " VELK_Delta "Rk erhöht werden ", "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil " VELK_Delta "Rk erhöht werden "},
    {1003, "Bei Verbindungen mit Passbolzen darf der charakteristische Wert der Tragfähigkeit Rk infolge des Einhängeeffektes um einen Anteil " VELK_Delta "Rk erhöht werden ", "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil " VELK_Delta "Fv,Rk erhöht werden "},
    {1004, NULL, "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "},
    {1005, "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden ", WIE_DIN},
    {1006, "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit " VELK_Durchmesser " " VELK_GEQ " 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ", WIE_DIN},
    {1007, "gemäß DIN 1052, 12.8.1(3) dürfen Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden ", "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "},
    {1008, "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt ", WIE_DIN},
    {1009, "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052, 12.8.3(2) ", "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "},
    {1010, "Abminderung von Rax auf 70% gemäß DIN 1052, 12.8.3(3) ", "Abminderung von Rax auf 70% gemäß 8.4.5(5) "},
    {1011, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1), => Rk=0 ", "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "},
    {1012, "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf der Ausziehparameter f1,k mit 70% in Ansatz gebracht werden ", "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "},
    {1013, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114 2.1) ", "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "},
    {1014, NULL, "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "},
    {1015, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190 A.1.3.1)", "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"},
    {1016, "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt ", WIE_DIN},
    {1017, "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung ", WIE_DIN},
    {1018, "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (219) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden ", "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "},
    {1019, "Minimaler Abstand a1 in Faserrichtung unterschritten ", "Minimaler Abstand a1 unterschritten "},
    {1020, "gemäß ETA-12/0114, 4.2.2 dürfen Schrauben mit " VELK_Durchmesser " " VELK_GEQ " 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ", WIE_DIN},
    {1021, "gemäß ETA-12/0114, 4.2.4 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden ", WIE_DIN},
    {1022, "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 " VELK_rho VELK_rho " sein ", WIE_DIN},
};


/* The text of a code under the rule set in force, copied into buf. The
   percent signs of the texts stay as they are: no text is used as a format. */
static const char *codetext(const VM_CODETEXT *tab, size_t n, int code, char *buf, size_t size)
{
    // Stays NULL when no entry matches. It also ends up NULL when the matching entry's chosen
    // wording is NULL. In both cases the function answers LEER.
    const char *t = NULL;
    // size_t to match n, the entry count that callers compute with sizeof.
    size_t i;

    // Code 0 stands for nothing to report, so the answer is a null pointer rather than LEER.
    // Callers can thus tell "no code" apart from "a code without text". Neither table holds a 0
    // entry, so without this test a 0 would fall through the scan to LEER.
    if (code == 0)
        return NULL;
    // Scans at most all n entries and stops at the first match. Each call costs up to one pass
    // over the table.
    for (i = 0; i < n; ++i) {
        if (tab[i].code == code) {
            // The DIN wording is taken first. It stands as the answer whenever no EC5 block is
            // active or the entry defers to it with WIE_DIN.
            t = tab[i].din;
            // With a block active, the EN wording replaces the DIN one unless it is WIE_DIN; an EN
            // NULL replaces it too, leaving the code without text. For example, code 23 in
            // FEHLERTEXTE takes "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten ",
            // while code 1 keeps its DIN text. NAD_EC5_PARAMS is read on each call, so the same
            // code can yield different wording once the rule set changes.
            if (NAD_EC5_PARAMS && tab[i].en != WIE_DIN)
                t = tab[i].en;
            // Ends the scan at the first entry with the code, so later entries with the same
            // number would be ignored.
            break;
        }
    }
    // Answers with the single-space LEER for an unknown code or a missing wording. The pointer
    // goes to the static array, not to buf, so buf keeps whatever an earlier call copied into it.
    if (!t)
        return LEER;
    // snprintf writes at most size-1 bytes plus the terminating null. A wording longer than the
    // buffer is therefore cut at that length rather than written past buf.
    snprintf(buf, size, "%s", t);
    // Hands back the caller's buffer. The pointer stays valid, but its contents change with the
    // next call that copies into the same buffer.
    return buf;
}

// Gives the error text of a code: NULL for 0, LEER for a code with no entry or no wording under
// the active rule set, and otherwise a copy in this function's own buffer. For example, 12 answers
// "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden" under both rule sets, because its en
// is WIE_DIN.
const char *get_error_text(int code)
{
    // One buffer serves every call, so a second call to get_error_text overwrites the text the
    // first call returned. A caller that needs two error texts at once must copy the first.
    // get_message_text has its own buffer, so one result of each can be held together. The 1024
    // bytes include the terminator.
    static char puffer[1024];
    // sizeof of the array divided by sizeof of one entry gives the entry count at compile time.
    // Entries can be added without touching this call. This works only because FEHLERTEXTE is an
    // array defined in this file, not a pointer.
    return codetext(FEHLERTEXTE, sizeof FEHLERTEXTE / sizeof FEHLERTEXTE[0], code, puffer, sizeof puffer);
}

// Gives the note text of a code from HINWEISTEXTE, under the same rules as get_error_text. For
// example, 1000 has a DIN text, but with an EC5 block active it answers LEER.
const char *get_message_text(int code)
{
    // Kept apart from the buffer of get_error_text, so a note and an error for the same code can
    // be shown side by side. A later note call still overwrites the earlier note.
    static char puffer[1024];
    // The entry count of HINWEISTEXTE, found by sizeof at compile time like the error table's
    // count.
    return codetext(HINWEISTEXTE, sizeof HINWEISTEXTE / sizeof HINWEISTEXTE[0], code, puffer, sizeof puffer);
}

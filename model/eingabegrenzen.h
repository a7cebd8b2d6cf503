// The ranges of the position's numbers: one table that the reader of the
// position input file, the save and the take-over of the data handed over
// by the wall and load program share, so that whatever is saved or taken
// over reads again.
#ifndef MODEL_EINGABEGRENZEN_H
#define MODEL_EINGABEGRENZEN_H

#include <QString>

// The range of one field: the limits that the form gives the value where a
// person types it. Where the window widens a limit while it runs, the
// widest one counts.
struct Bereich {
    double min, max;
    const char *was;                 // the field as the messages name it
    bool ganz = false;               // whole numbers only
    int (*zulaessig)(int) = nullptr; // the whole numbers from min to max that are values of the field
    const char *werte = nullptr;     // those values in words, for the message
};

// Whether v is a value of the field.
bool Bereich_Enthaelt(const Bereich &b, double v);
// Why v, written as text, is no value of the field: "(what): text liegt nicht
// zwischen min und max.", "... ist keine ganze Zahl." or "... ist keiner der
// Werte ..."; empty when it is one.
QString Bereich_Verstoss(const Bereich &b, double v, const QString &text);
// The same with v written as the program writes numbers.
QString Bereich_Verstoss(const Bereich &b, double v);
// Whether two values of a field differ beyond tol and beyond the six
// significant digits in which the input file keeps a number: a value handed
// over and saved with the position is the same value when read again.
bool Bereich_Verschieden(double a, double b, double tol);

// The plate [m]. It keeps an aspect ratio of at most 6, so either side may
// reach 6 x 99 m; the effective sizes follow the plate.
extern const Bereich GRENZE_TAFEL_B, GRENZE_TAFEL_H, GRENZE_TAFEL_B_EFF, GRENZE_TAFEL_H_EFF;
// The walls: number and material as the wall table and the plan know them;
// start point and length [m] as the wall table takes them, the end point is
// the start plus the length. The thickness [m] and stiffness that the wall
// and load program hands over, which the form does not show, are bound only
// to what a wall can be.
extern const Bereich GRENZE_WAND_NUMMER, GRENZE_WAND_MATERIAL, GRENZE_WAND_ANFANG, GRENZE_WAND_ENDE,
    GRENZE_WAND_LAENGE, GRENZE_WAND_DICKE, GRENZE_WAND_STEIFIGKEIT, GRENZE_WAND_RICHTUNG;
// As many walls and load cases as the wall numbers reach.
extern const Bereich GRENZE_ANZAHL_WAENDE, GRENZE_ANZAHL_LASTEN;
// The load cases. Loads handed over by the wall and load program are not
// bound by the load table's editors (±99 kN/m, ±10 m): the bounds are those
// of the walls.
extern const Bereich GRENZE_LAST_W, GRENZE_LAST_E, GRENZE_LAST_RICHTUNG, GRENZE_LAST_KLED, GRENZE_LAST_NUMMER;
// Ribs and sheathing.
extern const Bereich GRENZE_NKL, GRENZE_RIPPE, GRENZE_RIPPEN_HOLZART, GRENZE_BPL_TYP, GRENZE_BPL_T,
    GRENZE_BPL_B, GRENZE_BPL_H, GRENZE_RIPPENABSTAND, GRENZE_KNICKLAENGE;
// The grade index of a timber kind of the ribs (0 .. 3) or of a sheathing
// material code; the range of a code without grades is 0 .. 0.
Bereich Grenze_Rippen_Guete(int holzart);
Bereich Grenze_Beplankung_Guete(int typ);
// The sheathing's fastener.
extern const Bereich GRENZE_VM_TYP, GRENZE_VM_REIHIG, GRENZE_VM_TFK_1, GRENZE_VM_TFK_A,
    GRENZE_VM_SCHRAUBE_TFK_A, GRENZE_VM_AV, GRENZE_VM_D_INDEX, GRENZE_VM_L_INDEX, GRENZE_VM_UNTERLEG_AUTO,
    GRENZE_VM_UNTERLEG_ART, GRENZE_VM_VERFAHREN, GRENZE_VM_D, GRENZE_VM_L, GRENZE_VM_MASS;
// The user-defined sheathing material.
extern const Bereich GRENZE_MAT_TYP, GRENZE_MAT_RHO, GRENZE_MAT_STEIFIGKEIT, GRENZE_MAT_FESTIGKEIT,
    GRENZE_MAT_KMOD, GRENZE_MAT_KDEF, GRENZE_MAT_GAMMA, GRENZE_MAT_FHAK, GRENZE_MAT_EXPONENT;
// Options, the bending check and the print settings.
extern const Bereich GRENZE_SCHALTER, GRENZE_RESERVE, GRENZE_VERTEILUNG, GRENZE_RICHTUNG, GRENZE_BB_LAST,
    GRENZE_BB_KATEGORIE, GRENZE_DRUCK_MASS, GRENZE_DRUCK_SCHALTER;

#endif

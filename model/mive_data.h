// The data that the wall and load program hands over in the exchange file:
// its system extent, the plate rectangle, its walls and its loads, held in
// the one global record HDATA.
#ifndef MODEL_MIVE_DATA_H
#define MODEL_MIVE_DATA_H

#include <QList>
#include <QObject>
#include <QStringList>

#include "model/wand.h"

// One load of the wall and load program: resultants and point of application.
struct MIVE_LAST {
    double w_x = 0;      // resultant in x [kN]
    double w_y = 0;      // resultant in y [kN]
    double x_last = 0;   // point of application [m], the program's coordinates
    double y_last = 0;
    int kled = 0;        // load-duration class 0..7
    int nr = 0;          // number in the program's list
    char name[256] = {}; // at most 99 characters
};

// Where a wall record stands in the exchange file: its line (from 1, 0
// where unknown) and how a note names it, "Zeile 9 (#WAENDE, Wand 2)".
struct MIVE_ORT {
    int zeile = 0;
    QString text;
};

// A wall record handed over that the take-over leaves out: its number,
// where it stands and why, "ohne Dicke" (the note adds that it is no
// bracing wall).
struct MIVE_AUSGELASSEN {
    int nr = 0;
    MIVE_ORT ort;
    QString warum;
};

class MIVE_DATA : public QObject {
    Q_OBJECT
public:
    explicit MIVE_DATA(QObject *parent = nullptr);

    // System extent (first group of "#SYSTEM") [m].
    double sys_xa = 0, sys_ya = 0, sys_xe = 0, sys_ye = 0;
    // The plate rectangle in the program's coordinates (second group) [m].
    double xa = 0, ya = 0, xe = 0, ye = 0;
    QList<Wand> waende;
    // Where each of waende was read, for the take-over note on a wall that
    // the position cannot use.
    QList<MIVE_ORT> wand_orte;
    QList<MIVE_LAST> lasten;
    // The wall records handed over that are no bracing walls (no thickness
    // or no stiffness) and were left out when they were read, in the
    // file's order.
    QList<MIVE_AUSGELASSEN> ausgelassene_waende;
};

// Filled once by main from the exchange file, read afterwards.
extern MIVE_DATA HDATA;

#endif

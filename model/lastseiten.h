// The attack side of the load cases taken over from the wall and load
// program: which load case of the position each one handed over is, where
// that can be told, and from which it takes a one-sided attack where not.
#ifndef MODEL_LASTSEITEN_H
#define MODEL_LASTSEITEN_H

#include <QString>
#include <QVector>

struct H_LAST;

// What a load case handed over shares with one of the position that acts
// in the same direction: its name, its number (a 0, which a load case
// entered by hand carries, is no number and agrees with none) and its
// values. Nothing across directions.
enum { GETEILT_NAME = 1, GETEILT_NR = 2, GETEILT_WERTE = 4 };

// The stages of the pairing, rows of what a load case shares, the most
// first; the first three tell a load case clearly, where nothing else can
// be it. Beyond them, a load case shares nothing but its place in the list.
extern const int LASTSEITEN_STUFEN[7];
enum { LASTSEITEN_KLARE_STUFEN = 3, LASTSEITEN_NUR_PLATZ = 7 };

// How a load case handed over comes by its attack side.
struct Lastseite {
    int paar = -1;       // the position's load case it is, clearly; -1 where that cannot be told
    int von = -1;        // the position's load case its one-sided attack comes from; -1 both edges
    int stufe = -1;      // what it shares with that one (a row of the stages, or only the place);
                         // -1 for a clear pair
    bool einzig = false; // that one is the only load case of the position left free that it shares anything with
    int mehrfach = 0;    // its name (GETEILT_NAME) and number (GETEILT_NR), where the caller hands over
                         // either with more than one load case of its direction
    int wie = -1;        // the load case handed over under its name or number whose side it takes; -1 none
    QVector<int> ueber;  // where that one is no neighbour of it, the load cases handed over in between,
                         // from its neighbour on, at most LASTSEITEN_WEG_GENANNT + 1 of them
};

// How many load cases in between a note names at most; where the way is
// longer, it names one more, whose note goes on from there. So a long chain
// of names and numbers makes no note longer than a few lines.
enum { LASTSEITEN_WEG_GENANNT = 8 };

// The attack side of each load case handed over (neu) from the position's
// load cases (alt); the rule stands at its definition.
QVector<Lastseite> lastseiten(const QVector<H_LAST> &neu, const QVector<H_LAST> &alt);

// A load name as the position keeps it: in the system's 8-bit code page, a
// line break a blank (its line in the input file).
QString lastseiten_name(const QString &name);
// A name as the user knows a load by it: letter case and the blanks around
// and between its words make no other name ("WIND", "Wind ").
QString lastseiten_namenskern(const QString &name);
// The values of a load case handed over: line load, eccentricity and
// load-duration class, each as the input file keeps it.
bool lastseiten_gleiche_werte(const H_LAST &a, const H_LAST &b);

#endif

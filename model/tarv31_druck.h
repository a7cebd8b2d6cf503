// The calculation document of a position: the name texts its chapters print,
// the forms in which users' texts enter its lines, the plan of the walls, the
// wall forces and the closing summary. The chapters themselves are members of
// the model (Print_Eingabedaten, Print_Ergebnisse, Print_Error).
#ifndef MODEL_TARV31_DRUCK_H
#define MODEL_TARV31_DRUCK_H

#include <QString>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

class TARV31_DATA;
struct Schnitt_Feld;

// Name texts in code page 850, each in a static buffer that its next call
// overwrites.
// Service class 1..3 as "NKL 1" .. "NKL 3", any other "undefiniert".
char *Give_NKL_NameString(int nkl);
// Kind of a user-defined sheathing material: 4 "OSB" .. 8 "Faserplatte",
// any other "nicht definiertes Material".
char *Give_BPL_NameString(int typ);
// Load category of the sheathing bending check 0..5; "nicht definiert" else.
char *Give_Kategorie_NameString(int kategorie);
// Governing mode of the diaphragm check: 0 "Verbindungsmittel",
// 1 "Schubbeanspruchung", 2 "Beulen", any other "unbekannt".
char *Give_Nachweis_Scheibe_NameString(int mode);
// Load-duration class 0..5; "nicht definiert" else.
char *Give_kled_NameString(int kled);
// Load-distribution model 0..3 by the input form's text; "nicht definiert"
// else.
char *Give_Verteilung_NameString(int last_verteilung);

// A text that a document line takes through "%s": the line is formatted a
// second time in the writer, where only "%%" becomes "%", so every per-cent
// sign of the text is doubled and the text reaches the document as it stands.
std::string druck_zeilentext(const char *text);
// A Qt text in code page 850, as document texts are.
std::string druck_cp850(const QString &text);
// A text of the system's 8-bit code page (a material record's name) in code
// page 850.
std::string druck_cp850_ansi(const char *text);
// Both: a Qt text for a document line.
std::string druck_zeilentext(const QString &text);

// The names the load cases are titled by, one per load case, the same in
// every section and table of the document: the running numbers 1, 2, ...,
// or, for loads taken over unchanged from the wall and load program, their
// own numbers, the parts in x and y of one load marked "a" and "b" (as "3a"
// and "3b"); running numbers where those would not tell two apart. Results
// beyond the load cases (at least mindestens names) take running numbers.
std::vector<std::string> druck_lastnamen(const TARV31_DATA &m, int mindestens = 0);
// Whether a line of walls (of felder_x when in_x, else of felder_y) lies on
// the plate; a line beyond its edge is made of walls that are refused and is
// neither listed nor drawn as a support.
bool druck_achse_auf_platte(const TARV31_DATA &m, const Schnitt_Feld &f, bool in_x);
// Whether the document says that data taken over from the wall and load
// program were changed: outside interactive runs, with the part's lock open
// and only where the position differs from what was handed over in one of
// the parts (bits of compare_MIVE_DATA: 0 plate, 1 walls, 2 loads).
bool druck_mive_geaendert(const TARV31_DATA &m, int lock, int teile);
// The take-over notes of a run called by the wall and load program, one
// line each (MIVE_Wandhinweise, MIVE_Lasthinweise); nothing in interactive
// runs.
void druck_mive_hinweise(FILE *file, const QStringList &hinweise);

// How the last write of the calculation document ended (Print_Dokument and
// the other document actions): 0 when the file was written, else the reason as
// an errno value; plan the same for the plan file that the document's plan
// of the walls is drawn into (0 also when the document drew no plan).
struct DRUCK_STAND {
    int dokument = 0;
    int plan = 0;
};
extern DRUCK_STAND druck_stand;

// The plan of the plate with its walls, dimension chains, centre of the wall
// weights, axes and supports, drawn into the document and into the project's
// plan file beside it (how that file ended: druck_stand.plan).
void Plot_Waende(FILE *file, const TARV31_DATA &m);
// The name of that plan file: the document's folder, the project name and
// "01.SPF"; 0 when it does not fit into size bytes.
int Plan_Dateiname(char *out, size_t size);
// The scales of that plan in paper cm per m: the value fitted to the drawing
// size and the one the drawing uses (a standard scale unless fitting is on).
double Plan_Masstab_angepasst(double b, double h, double papier_b, double papier_h);
double Plan_Masstab(double b, double h, double papier_b, double papier_h, int angepasst);

// The section "Wandkräfte": per load case the forces of the walls and the
// results of the strips between lines of walls.
void Print_Wandkraefte(FILE *file, const TARV31_DATA &m);
// The closing chapter with the largest utilisation of all checks; always 0,
// a null file writes nothing.
int Print_Zusammenfassung(FILE *file, double U_max);

#endif

// The position's coming alive at the start of a run, which the batch run and
// the main window share: the fastener libraries, the position input file
// read into QDATA, and the data handed over by the wall and load program
// taken over by start mode.
#ifndef MODEL_POSITIONSSTART_H
#define MODEL_POSITIONSSTART_H

// Results of Start_Position.
enum {
    START_WEITER = 0,      // the position is ready: designed in batch mode, shown by the window
    START_LESEFEHLER = -1  // the input file cannot be read whole (QDATA.lese_fehler)
};

// The parts of a position that the wall and load program hands over, as
// bits of the sets of differing and chosen parts below.
enum { START_TEIL_PLATTE = 0, START_TEIL_WAENDE = 1, START_TEIL_LASTEN = 2 };

// The import question, asked when the wall and load program hands over data
// that differ from the stored position (start mode 1 only).
//   unterschiede  the parts that differ: bit 0 plate, 1 walls, 2 loads;
//   alte_datei    1 when the position comes from a file of version 21 or
//                 older (its loads always count as changed; the question
//                 says so);
//   neu           out: the parts the user wants taken anew (same bits; only
//                 differing parts can be chosen).
// Returns 1 when the user accepted the question, 0 when it was closed
// without accepting.
typedef int (*START_IMPORTFRAGE)(int unterschiede, int alte_datei, int *neu);

// The nine fastener libraries of the sheathing's fastener choice, read once
// per run from the object's data folder; a library that cannot be read stays
// empty or partly filled, and the run goes on.
void Start_Bibliotheken();

// The position comes alive: the fastener libraries (Start_Bibliotheken), the
// position input file read into QDATA, then the data of HDATA taken over by
// the start mode in ProgramModus:
//   2 (interactive)   nothing is taken over;
//   new position      (no input file) in any other mode: both sheathing sides
//                     active with the default fastener (staples, library row
//                     1, length 5); in mode 0 and 1 all of HDATA taken over;
//   stored position   mode 0: every part that differs is taken over;
//                     mode 1: when parts differ, frage decides per part; a
//                     differing part that is kept opens its lock (plate and
//                     walls lock_waende, loads lock_lasten); a question
//                     closed without accepting takes nothing and opens the
//                     lock of every differing part. A null frage counts as
//                     closed without accepting.
// Returns START_WEITER, or START_LESEFEHLER when the input file cannot be
// read whole (nothing is taken over then).
//
// The batch run calls it with no question; the main window calls it in its
// constructor (after its form and its settings, before its dialogs and
// change tracking) with its import question.
int Start_Position(START_IMPORTFRAGE frage);

// The lock of the walls and of the loads as the input file that the last
// Start_Position read stores them: 1 when it read one, 0 with both locks 0
// when it read none (a new position, an input file that cannot be read, or
// no Start_Position yet).
int Start_Gespeicherte_Sperren(int *lock_waende, int *lock_lasten);
// Forgets what an earlier Start_Position read: a run that begins has read
// no position yet.
void Start_Position_Vergessen();

#endif

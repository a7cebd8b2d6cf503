// The run of one position once the application exists, by start mode: the
// batch run (read and check the input, calculate, write the document, write
// the answer), the window run, and the answers to the caller.
#ifndef START_LAUF_H
#define START_LAUF_H

#include <QString>

class MainWindow;

// The main window of a window run while it is shown, else null.
extern MainWindow *mainWin;

// The run by the start mode in ProgramModus: batch (0) is Start_Batchlauf;
// every other mode builds the main window, shows it and runs the event loop
// until the program ends; a run called by the wall and load program (1) is
// then answered as a batch run is (Start_Antworten).
// An exchange file that the last MIVE_Datei_Lesen refused is told
// (Start_Abbruch) and answered in its error form before anything else,
// whatever the start mode. Before any window opens the input is checked
// (Start_Eingabe_Pruefen): what keeps it from being designed is told and
// answered in the error form, except in an interactive run, which answers
// nobody.
// Returns the exit code: WQLS_ENDE_GELAUFEN, or WQLS_ENDE_ANTWORT_FEHLT
// (said on standard error) when the answer cannot be written.
int Start_Lauf();

// The batch run, step by step: the input read and checked (the exchange
// file's data, the input file, the data handed over taken into the position,
// its national-annex set), then calculated, its document written and the
// caller answered (Start_Antworten). Nothing waits for a person and no
// window is built. The exit code as Start_Lauf's.
int Start_Batchlauf();

// What keeps the position from being designed for its caller, as the text
// of the error answer; empty when nothing does. In every start mode: an
// exchange file that the last MIVE_Datei_Lesen refused, an input file that
// cannot be read whole. In modes 0 and 1 also: data handed over with a
// value beyond the input file's ranges (TARV31_DATA::MIVE_Bereichsfehler)
// and a national-annex set that the position names but that cannot be used
// as itself (TARV31_DATA::Annex_Lesefehler).
QString Start_Eingabe_Pruefen();

// Calculates QDATA as it is held in memory, writes its calculation document
// and answers the caller in the exchange file at path (MIVE_Antwort_*):
// the end of a batch run and of a run called by the wall and load program.
// The answer's new file is made first: where the exchange file cannot be
// written, nothing is calculated and no document is written. 0 when
// answered; 1 when not (errno tells why).
int Start_Antworten(const char *path);

// The error answer (MIVE_Antwort_Fehler) of text: WQLS_ENDE_GELAUFEN, or
// WQLS_ENDE_ANTWORT_FEHLT after Start_Antwort_Fehlt.
int Start_Fehlerantwort(const QString &text);
// Says on standard error that the answer cannot be written, with the
// reason errno holds; WQLS_ENDE_ANTWORT_FEHLT.
int Start_Antwort_Fehlt();
// The text of a national-annex set that cannot be loaded.
QString Start_Annex_Fehlt();

#endif

// Start-up of one position run: what main does before the main window exists
// (the object's data folder, the position title, the Qt translations) and the
// position's coming alive that main and the main window share (fastener
// libraries, reading the position, the take-over of the data handed over by
// the wall and load program by start mode).
#ifndef MAINWINDOW_START_H
#define MAINWINDOW_START_H

#include <QByteArray>
#include <QString>

class QCoreApplication;
class QTranslator;

// Results of Start_Position.
enum {
    START_WEITER = 0,      // go on building the window
    START_BATCH_ENDE = 1,  // batch mode: the position is ready, no window follows
    START_LESEFEHLER = -1  // the input file cannot be read whole (QDATA.lese_fehler)
};

// Exit codes of wqls.
enum {
    WQLS_ENDE_GELAUFEN = 1,      // a run that got past its start (and answered, where it answers)
    WQLS_ENDE_ABGELEHNT = 2,     // refused before any file of the position was written (the usage
                                 // text included)
    WQLS_ENDE_ANTWORT_FEHLT = 3  // the answer could not be written into the exchange file
};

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
//                     closed without accepting takes and changes nothing.
//                     A null frage counts as closed without accepting.
// Returns START_BATCH_ENDE in batch mode (mode 0), where nothing else of the
// window is built, else START_WEITER.
//
// main calls it itself in batch mode, where it builds no window. The main
// window calls it in its constructor, where it reads the position (after its
// form and its settings, before its dialogs and change tracking), with
// Start_Importfrage_Dialog as frage, and returns at once on START_BATCH_ENDE.
int Start_Position(START_IMPORTFRAGE frage);

// The run of the position once the application exists, by the start mode
// in ProgramModus: batch (0) builds no window and only takes the data over
// (Start_Position); every other mode builds the main window, shows it and
// runs the event loop until the program ends. Every mode but the interactive
// one (2) then answers the caller in the exchange file MIVE_FILENAME.
// An exchange file that the last MIVE_Datei_Lesen refused (MIVE_Datei_Fehler)
// is told (Start_Abbruch) and answered in its error form before anything
// else, whatever the start mode; no window opens. An input file that cannot
// be read whole is told and, in modes 0 and 1, answered the same way. So are, in
// modes 0 and 1, data handed over with a value beyond the input file's
// ranges (TARV31_DATA::MIVE_Bereichsfehler) and a national-annex set that
// the position names but that cannot be used as itself
// (TARV31_DATA::Annex_Lesefehler); in batch mode also a built-in set that
// cannot be loaded.
// Returns the exit code: WQLS_ENDE_GELAUFEN, or WQLS_ENDE_ANTWORT_FEHLT
// (said on standard error) when the answer cannot be written.
int Start_Lauf();

// The error answer (MIVE_Antwort_Fehler) of text: WQLS_ENDE_GELAUFEN, or
// WQLS_ENDE_ANTWORT_FEHLT after Start_Antwort_Fehlt.
int Start_Fehlerantwort(const QString &text);
// Says on standard error that the answer cannot be written, with the
// reason errno holds.
void Start_Antwort_Fehlt();
// The text of a national-annex set that cannot be loaded.
QString Start_Annex_Fehlt();
// A warning titled "ABBRUCH" with text: a message box where a window can
// open, else on standard error (code page 850, as every message there).
void Start_Abbruch(const QString &text);

// The import question as a modal dialog ("Datenimport") without parent.
// When the walls differ, their group says what taking them anew does to the
// walls of QDATA (MainWindow::mive_waende_uebergabe).
int Start_Importfrage_Dialog(int unterschiede, int alte_datei, int *neu);

// The object's data folder of the window library handed back to it as the
// object's and the library's data path. 1 when there is one; 0 when it is
// missing or empty: then the warning "ABBRUCH" is shown (written to standard
// error where no window can open) and the program is to end.
int Start_Datenpfad();

// The position title fname from the title file "%s_%02d.txt" of PROJECT and
// the position number: "7K-WQLS, Position " and the file's first line (at
// most 81 characters, without its line end); the title file's name when the
// file cannot be read.
void Start_Titel();

// Loads the Qt translations for the system locale from the folder
// "translations" below plugin_path ("qt_" and "qtbase_" files) and installs
// on app the ones that loaded. An empty plugin_path means Qt's own
// translations folder. qt and qtbase receive the translators; they must
// outlive the application's use of them.
void Start_Uebersetzungen(QCoreApplication *app, const QString &plugin_path, QTranslator *qt,
                          QTranslator *qtbase);

#endif

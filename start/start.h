// Start-up of wqls before any position is read: the exit codes, the object's
// data folder, the position title, the Qt translations, and how a run that
// is refused says so.
#ifndef START_START_H
#define START_START_H

#include <QString>

class QCoreApplication;
class QTranslator;

// Exit codes of wqls.
enum {
    WQLS_ENDE_GELAUFEN = 1,      // a run that got past its start (and answered, where it answers)
    WQLS_ENDE_ABGELEHNT = 2,     // refused before any file of the position was written (the usage
                                 // text included)
    WQLS_ENDE_ANTWORT_FEHLT = 3  // the answer could not be written into the exchange file
};

// A warning titled "ABBRUCH" with text: a message box where a window can
// open, else on standard error (code page 850, as every message there).
void Start_Abbruch(const QString &text);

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

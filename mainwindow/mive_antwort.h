// The answer to the wall and load program in the exchange file: the position's
// largest utilisation, or the error texts that prevented it, and the lock
// state of the data it handed over.
#ifndef MAINWINDOW_MIVE_ANTWORT_H
#define MAINWINDOW_MIVE_ANTWORT_H

#include <QByteArray>
#include <QString>

// Calculates QDATA as it is held in memory, writes its calculation document
// (cal_Print) and then replaces the exchange file at path by the answer:
//   "#AUSNUTZUNG", then " %lf" with the largest utilisation, or " -1.0" and
//   the error texts of the calculation in code page 850; "#LOCK", then
//   " %d %d" with lock_waende and lock_lasten (text mode: CR LF).
// A document or plan file that cannot be written gives " -1.0" as well,
// with the file and the reason before any error texts (also said on
// standard error): no utilisation stands without its document. The file
// that stays in its place was made from earlier input and is removed (a
// link is kept, and the answer says so).
// The answer goes into a new file beside the exchange file, which is renamed
// over it only when complete: a run that breaks off leaves the exchange file
// as it was. 0 when answered; 1 when the exchange file cannot be written
// (then neither the answer nor the document is written) or the answer could
// not be completed (the exchange file then stays as it was).
int MIVE_Antwort_Schreiben(const char *path);

// The answer of a run that cannot calculate (an unreadable input file, a
// call that names no start mode, a national-annex set that cannot be
// loaded): "#AUSNUTZUNG", " -1.0", then text laid out as the calculation's
// error texts (a line feed before it, one after it), "#LOCK" and the lock
// line of QDATA. Replaces the exchange file as MIVE_Antwort_Schreiben does
// and writes no document; 0 when answered, 1 when it cannot be written.
int MIVE_Antwort_Fehler(const char *path, const QString &text);

// A text of the program as the answer holds it: the system's 8-bit code
// page with its German letters turned into code page 850.
QByteArray MIVE_Antwort_Text(const QString &text);

#endif

// The answer to the wall and load program in the exchange file: the position's
// largest utilisation, or the error texts that prevented it, and the lock
// state of the data it handed over.
#ifndef START_MIVE_ANTWORT_H
#define START_MIVE_ANTWORT_H

#include <QByteArray>
#include <QString>

#include "base/ifile.h"

// An answer being written: its new file beside the exchange file.
struct MIVE_ANTWORT {
    IFILE_NEU neu;
    QString datei;  // the exchange file, as the answer names it
};

// The first step of the answer, taken before anything is calculated: the new
// file beside the exchange file at path (the answer replaces the whole
// exchange file when it is complete, so a run that breaks off leaves the
// exchange file as it was). 0 when it was made; 1 when the exchange file
// cannot be written (no path, a write-protected file, no new file in its
// folder; errno tells why): then nothing is to be calculated or documented.
int MIVE_Antwort_Beginnen(MIVE_ANTWORT *a, const char *path);

// The answer of the calculation of QDATA that ended with nachweis_fehler and
// err_vm and whose document (cal_nachweise, Print_Dokument) was written or
// not (druck_stand), into a's file, which then replaces the exchange file:
//   "#AUSNUTZUNG", then " %lf" with the largest utilisation, or " -1.0" and
//   the error texts of the calculation in code page 850 (after a line that
//   says so where the exchange file handed over no walls or no loads and
//   the position has none); "#LOCK", then " %d %d" with lock_waende and
//   lock_lasten, each 1 only where the walls and plate (the loads) of QDATA
//   are those handed over (TARV31_DATA::MIVE_Unterschiede) (text mode: CR LF).
// A document or plan file that cannot be written gives " -1.0" as well,
// with the file and the reason before any error texts (also said on
// standard error): no utilisation stands without its document. The file
// that stays in its place was made from earlier input and stays (the answer
// says so). A utilisation that is no finite number below 1e6 is no result
// either. 0 when answered; 1 when the answer could not be completed (the
// exchange file then stays as it was; errno tells why).
int MIVE_Antwort_Beenden(MIVE_ANTWORT *a, int nachweis_fehler, int err_vm);

// The answer of a run that cannot calculate (an unreadable input file, a
// call that names no start mode, a national-annex set that cannot be
// loaded): "#AUSNUTZUNG", " -1.0", then text laid out as the calculation's
// error texts (a line feed before it, one after it), "#LOCK" and the lock
// line of the stored position (Start_Gespeicherte_Sperren: "0 0" when none
// was read). Replaces the exchange file as MIVE_Antwort_Beenden does; 0 when
// answered, 1 when it cannot be written.
int MIVE_Antwort_Fehler(const char *path, const QString &text);

// A text of the program as the answer holds it: the system's 8-bit code
// page with its German letters turned into code page 850.
QByteArray MIVE_Antwort_Text(const QString &text);

#endif

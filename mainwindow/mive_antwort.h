// The answer to the wall and load program in the exchange file: the position's
// largest utilisation, or the error texts that prevented it, and the lock
// state of the data it handed over.
#ifndef MAINWINDOW_MIVE_ANTWORT_H
#define MAINWINDOW_MIVE_ANTWORT_H

// Calculates QDATA as it is held in memory, writes its calculation document
// (cal_Print) and then replaces the exchange file at path by the answer:
//   "#AUSNUTZUNG", then " %lf" with the largest utilisation, or " -1.0" and
//   the error texts of the calculation in code page 850; "#LOCK", then
//   " %d %d" with lock_waende and lock_lasten (text mode: CR LF).
// The answer goes into a new file beside the exchange file, which is renamed
// over it only when complete: a run that breaks off leaves the exchange file
// as it was. 0 when answered; 1 when the exchange file cannot be written
// (then neither the answer nor the document is written) or the answer could
// not be completed (the exchange file then stays as it was).
int MIVE_Antwort_Schreiben(const char *path);

#endif

// The files of a position that a run reads once, the input file and the
// annex choice file: the first reading of each is kept while the run lasts.
#ifndef MODEL_EINGABELAUF_H
#define MODEL_EINGABELAUF_H

#include <QByteArray>

// One reading of a file of the position: grund IFILE_LESBAR with the bytes
// as text mode reads them (LF line ends); else why there are none
// (IFILE_FEHLT: no such file, or no name), with the system's errno of an
// open or read that failed (IFILE_GESPERRT).
struct Dateilesung {
    int grund = 0;
    int sys_errno = 0;
    QByteArray daten;
};

// The input file and the annex choice file are read once per run. While an
// object of this class lives (a run of start/lauf.cpp holds one from its
// start to its end), the first reading of each file is kept and every later
// one (the check before the run, read_data, the return to the saved input
// at the end) takes it, or what write_data wrote since: a file exchanged on
// disk while the run goes on cannot make the check and the model differ.
// Outside such a run every reading reads the file. Objects may nest; the
// outermost one ends the keeping.
class EingabeLauf {
public:
    EingabeLauf();
    ~EingabeLauf();
    EingabeLauf(const EingabeLauf &) = delete;
    EingabeLauf &operator=(const EingabeLauf &) = delete;

    // The file pfad read whole in text mode (IFILE_LiesGanz); within a run
    // the reading that the run keeps of it.
    static Dateilesung lesen(const char *pfad);
    // A save of the run wrote daten (as text mode reads them) into pfad:
    // the run's later readings of it take them. Nothing outside a run.
    static void gespeichert(const char *pfad, const QByteArray &daten);
};

#endif

// The exchange file with the wall and load program, as start-up reads it:
// the caller and start mode ("#CALL"), the system extent and plate ("#SYSTEM"),
// the walls ("#WAENDE") and the loads ("#LOADS").
#ifndef MAINWINDOW_MIVE_DATEI_H
#define MAINWINDOW_MIVE_DATEI_H

// Results of MIVE_Datei_Lesen.
enum {
    MIVE_DATEI_UNLESBAR = -1,   // there, but no regular file, too large or locked
    MIVE_DATEI_FEHLT = 0,       // no exchange file: an interactive run
    MIVE_DATEI_GELESEN = 1,
    MIVE_DATEI_AUFRUF_FEHLT = 2 // the line after "#CALL" names no start mode 0 or 1
};

// Reads the exchange file at path into HDATA and the caller's name and start
// mode into ProgramModus. MIVE_DATEI_GELESEN when the file was read;
// MIVE_DATEI_FEHLT when there is none (then nothing changes: the start mode
// stays as it was, HDATA empty); MIVE_DATEI_UNLESBAR (said on standard
// error) when it is no regular file, too large or cannot be opened;
// MIVE_DATEI_AUFRUF_FEHLT when the line after "#CALL" is not a caller's
// name and a start mode of 0 or 1 and nothing else (an empty line, a keyword
// line, a mode such as "0.5" or "0abc"): the start mode and the caller's
// name then stay as they were and nothing else is read. A file without "#CALL", such as one that already holds an
// answer, is an interactive run. A UTF-8 byte-order mark at the start of the
// file is no part of it.
// Blocks that are missing leave their part as it was; a wall record that
// cannot be read whole, or has no thickness or stiffness, is left out, a
// load whose six values cannot be read too. The walls block ends at the end
// of the file whatever its count says.
int MIVE_Datei_Lesen(const char *path);

#endif

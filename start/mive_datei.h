// The exchange file with the wall and load program, as start-up reads it:
// the caller and start mode ("#CALL"), the system extent and plate ("#SYSTEM"),
// the walls ("#WAENDE") and the loads ("#LOADS").
#ifndef START_MIVE_DATEI_H
#define START_MIVE_DATEI_H

#include <QString>

// Results of MIVE_Datei_Lesen.
enum {
    MIVE_DATEI_UNLESBAR = -1,    // there, but no regular file, too large or locked
    MIVE_DATEI_FEHLT = 0,        // no exchange file: an interactive run
    MIVE_DATEI_GELESEN = 1,
    MIVE_DATEI_AUFRUF_FEHLT = 2, // no start mode 0 or 1 can be read
    MIVE_DATEI_BESCHAEDIGT = 3   // a call whose data are damaged or cut
};

// Reads the exchange file at path into HDATA and the caller's name and start
// mode into ProgramModus, as strictly as the position's input file is read:
//   MIVE_DATEI_FEHLT      there is none (nothing changes: the start mode
//                         stays as it was, HDATA empty);
//   MIVE_DATEI_UNLESBAR   no regular file, too large or cannot be opened
//                         (said on standard error);
//   MIVE_DATEI_GELESEN    a call read whole; or a file without a "#CALL"
//                         line that holds no block of a call either (one
//                         that holds an answer, an empty one), which is no
//                         call: an interactive run, nothing of it read;
//   MIVE_DATEI_AUFRUF_FEHLT  the line after "#CALL" is not a caller's name
//                         and a start mode of 0 or 1 and nothing else (or
//                         holds a control character); a file without
//                         "#CALL" that holds a block of a call ("#SYSTEM",
//                         "#WAENDE", "#LOADS") or a "#CALL" line damaged
//                         (" #CALL", "#Call", "CALL", a NUL or byte-order
//                         mark before it), or that ends inside its last
//                         line: the start mode and the caller's name stay
//                         as they were;
//   MIVE_DATEI_BESCHAEDIGT  the call's lines are damaged or the file is cut
//                         (the start mode is read, HDATA stays as it was).
// In a call nothing but blank lines stands before "#CALL", a keyword line
// holds its keyword alone ("#WAENDE" and its wall count), every record
// stands on a line of its own with exactly its fields, separated by blanks
// and tabs, no line holds another control character (the CRs of a line end
// aside), and every number is finite and within the range the input file
// gives the value; "#SYSTEM" is required, "#WAENDE" and "#LOADS" may be left
// out (no walls, no loads handed over). The file ends with a line end. A
// UTF-8 byte-order mark at the start of the file is no part of it.
int MIVE_Datei_Lesen(const char *path);

// Why the last MIVE_Datei_Lesen refused the file (MIVE_DATEI_AUFRUF_FEHLT,
// MIVE_DATEI_BESCHAEDIGT), naming the file, the line, its block and record
// and the field: the text of the error answer. Empty after any other result.
QString MIVE_Datei_Fehler();

#endif

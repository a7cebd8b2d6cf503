// The exchange file with the wall and load program, as start-up reads it:
// the caller and start mode ("#CALL"), the system extent and plate ("#SYSTEM"),
// the walls ("#WAENDE") and the loads ("#LOADS").
#ifndef MAINWINDOW_MIVE_DATEI_H
#define MAINWINDOW_MIVE_DATEI_H

// Reads the exchange file at path into HDATA and the caller's name and start
// mode into ProgramModus. 1 when the file was read, 0 when it cannot be
// opened (then nothing changes: the start mode stays as it was, HDATA empty).
// Blocks that are missing leave their part as it was; a wall record that
// cannot be read whole, or has no thickness or stiffness, is left out, a
// load whose six values cannot be read too. The walls block ends at the end
// of the file whatever its count says.
int MIVE_Datei_Lesen(const char *path);

#endif
